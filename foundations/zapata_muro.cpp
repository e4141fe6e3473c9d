#include "foundations/zapata_muro.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/mensajes.h"
#include "foundations/presion_terreno.h"

namespace zv::muro_sotano {

ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z) {
  const auto Div = [&z](double a, double b) { return Divide(a, b, z.fuente); };
  ZapataMuro r;
  r.tipo = z.Hz >= (z.B - z.E) / 4.0 ? TipoZapata::Rigida : TipoZapata::Flexible;
  r.d = z.Hz - kRecubZapataMuro;
  if (!(r.d > 0.0) || !(z.B > 0.0)) throw AppError(err::InvalidProperty, Msg(1553), z.fuente);
  const double Nd = z.Nd, Md = std::fabs(z.Md), B = z.B;
  if (r.tipo == TipoZapata::Rigida && B - z.E <= 0.0) {
    r.Td = 0.0;
  } else if (r.tipo == TipoZapata::Rigida) {
    const double R1d = Nd / 2.0 + 1.5 * Md / B;
    const double x1 = (B / 4.0) * Div(Nd / 2.0 + 4.0 * Md / B, R1d);
    r.Td = Div(R1d * (x1 - 0.25 * z.E), 0.85 * r.d);
  } else {
    // From the heel's edge: the heel 0..talon, the wall, the toe to B.
    const double talon = z.talon, puntera = B - z.E - talon;
    const double x_eje = talon + z.E / 2.0;
    const double xr = x_eje + Div(z.Md, Nd);
    const LeyPresion ley = LeyPresionBase(Nd, B, xr);
    // The pressure on the stretch a..b of a cantilever whose free edge is
    // `borde`: its force and moment about `cara`.
    const auto Tramo = [&](double a, double b, double cara, double borde) {
      if (!(b > a)) return CargaTramo{};
      if (!ley.fuera) return CargaEnTramo(ley, a, b, cara);
      // Beyond an edge: the whole load at it, on the cantilever of that side.
      const bool aqui = xr <= 0.0 ? borde == 0.0 : borde == B;
      return aqui ? CargaTramo{Nd, Nd * std::fabs(borde - cara)} : CargaTramo{};
    };
    const double cara_t = talon, cara_p = talon + z.E;
    const double mt = Tramo(0.0, cara_t, cara_t, 0.0).momento;
    const double mp = Tramo(cara_p, B, cara_p, B).momento;
    const bool por_talon = mt > mp;
    r.Mz = por_talon ? mt : mp;
    r.vuelo = por_talon ? talon : puntera;
    // Shear a depth d from each face (EHE art. 44, the footing's section).
    r.Vz = std::max(Tramo(0.0, cara_t - r.d, cara_t, 0.0).fuerza,
                    Tramo(cara_p + r.d, B, cara_p, B).fuerza);
    r.Td = Div(r.Mz, 0.9 * r.d);
    r.xi = XiCanto(r.d, z.ehe);
    r.VuA = CortanteAgotamientoAlma(z.Fcd, 1.0, r.d);
    const double rho = std::min(Div(z.Fz1, z.Fyd * r.d), 0.02);
    r.VuB = CortanteSinCercos(1.0, r.d, z.Fck, rho, z.ehe);
  }
  r.Td = Finite(r.Td, z.fuente);
  r.coef = r.Td > 0.0 ? Div(z.Fz1, r.Td) : 1000.0;
  return r;
}

double MinimoZapataMuro(double B, double d, double Fyk, float Fyd, int ehe) {
  const double rho = CuantiaMinimaLosa(Fyk) * (ehe == 2008 ? 0.5 : 1.0);
  return rho * B * d * Fyd;
}

}  // namespace zv::muro_sotano
