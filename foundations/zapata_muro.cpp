#include "foundations/zapata_muro.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/mensajes.h"
#include "foundations/calc_zapata.h"
#include "foundations/presion_terreno.h"

namespace zv::muro_sotano {

ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z) {
  const auto Div = [&z](double a, double b) { return Divide(a, b, z.fuente); };
  ZapataMuro r;
  r.tipo = z.Hz >= (z.B - z.E) / 4.0 ? TipoZapata::Rigida : TipoZapata::Flexible;
  r.d = z.Hz - kRecubZapataMuro;
  if (!(r.d > 0.0) || !(z.B > 0.0)) throw AppError(err::InvalidProperty, Msg(1553), z.fuente);
  const double W_talon = z.carga_talon * z.talon;
  const double Nd = z.Nd + W_talon, B = z.B;
  const double Md_signo = z.Md - W_talon * (z.talon + z.E) / 2.0;
  if (r.tipo == TipoZapata::Rigida && B - z.E <= 0.0) {
    r.Td = 0.0;
  } else if (r.tipo == TipoZapata::Rigida) {
    // The strut-and-tie model about the centre line (see the header): the
    // soil under V = Nd + W with the heel's load's moment taken at its own
    // centroid, the heel's load on each half where it stands.
    const double a_W = (B - z.talon) / 2.0;
    const double V = Nd, M = z.Md - W_talon * a_W;
    const double l_talon = std::min(z.talon, B / 2.0), l_puntera = z.talon - l_talon;
    ModeloBielas& m = r.bielas;
    m.R_puntera = V / 2.0 + 1.5 * M / B;
    m.R_talon = V / 2.0 - 1.5 * M / B;
    const double Rx_puntera = V * B / 8.0 + M, Rx_talon = V * B / 8.0 - M;
    m.x_puntera = m.R_puntera != 0.0 ? Rx_puntera / m.R_puntera : 0.0;
    m.x_talon = m.R_talon != 0.0 ? Rx_talon / m.R_talon : 0.0;
    m.W_talon = z.carga_talon * l_talon;
    m.xw_talon = B / 2.0 - l_talon / 2.0;
    m.W_puntera = z.carga_talon * l_puntera;
    m.xw_puntera = l_puntera / 2.0;
    m.T_puntera = zapata::TiranteBiela(m.R_puntera - m.W_puntera,
                                       Rx_puntera - m.W_puntera * m.xw_puntera, z.E, r.d);
    m.T_talon = zapata::TiranteBiela(m.R_talon - m.W_talon, Rx_talon - m.W_talon * m.xw_talon,
                                     z.E, r.d);
    r.Td = std::max(m.T_puntera, m.T_talon);
  } else {
    // From the heel's edge: the heel 0..talon, the wall, the toe to B.
    const double talon = z.talon, puntera = B - z.E - talon;
    const double x_eje = talon + z.E / 2.0;
    const double xr = x_eje + Div(Md_signo, Nd);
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
    // The heel: the soil up, the load on it down (magnitudes).
    const double mt =
        std::fabs(Tramo(0.0, cara_t, cara_t, 0.0).momento - z.carga_talon * talon * talon / 2.0);
    const double mp = Tramo(cara_p, B, cara_p, B).momento;
    const bool por_talon = mt > mp;
    r.Mz = por_talon ? mt : mp;
    r.vuelo = por_talon ? talon : puntera;
    // Shear a depth d from each face (EHE art. 44, the footing's section).
    const double l_talon = std::max(cara_t - r.d, 0.0);
    r.Vz = std::max(
        std::fabs(Tramo(0.0, cara_t - r.d, cara_t, 0.0).fuerza - z.carga_talon * l_talon),
        Tramo(cara_p + r.d, B, cara_p, B).fuerza);
    r.Td = Div(r.Mz, 0.9 * r.d);
    r.xi = XiCanto(r.d, z.ehe);
    r.VuA = CortanteAgotamientoAlma(z.Fcd, 1.0, r.d);
    const double rho = std::min(Div(z.Fz1, z.Fyd * r.d), 0.02);
    r.VuB = CortanteSinCercos(1.0, r.d, z.Fck, rho, z.ehe);
  }
  r.Td = Finite(r.Td, z.fuente);
  r.coef = r.Td > 0.0 ? Div(z.Fz1, r.Td) : 1000.0;
  // A flexible footing that fails in shear fails: its coefficient is the
  // smaller of the tie's and the shear strength's over Vz.
  if (r.tipo == TipoZapata::Flexible && r.Vz > 0.0)
    r.coef = std::min(r.coef, Div(std::min(r.VuA, r.VuB), r.Vz));
  return r;
}

double MinimoZapataMuro(double B, double d, double Fyk, float Fyd, int ehe) {
  const double rho = CuantiaMinimaLosa(Fyk) * (ehe == 2008 ? 0.5 : 1.0);
  return rho * B * d * Fyd;
}

}  // namespace zv::muro_sotano
