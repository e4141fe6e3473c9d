#include "foundations/zapata_muro.h"

#include <algorithm>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/mensajes.h"

namespace zv::muro_sotano {

ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z) {
  const auto Div = [&z](double a, double b) { return Divide(a, b, z.fuente); };
  ZapataMuro r;
  r.tipo = z.Hz >= (z.B - z.E) / 4.0 ? TipoZapata::Rigida : TipoZapata::Flexible;
  r.d = z.Hz - kRecubZapataMuro;
  if (!(r.d > 0.0) || !(z.B > 0.0)) throw AppError(err::InvalidProperty, Msg(1553), z.fuente);
  const double Nd = z.Nd, Md = z.Md, B = z.B;
  if (r.tipo == TipoZapata::Rigida && B - z.E <= 0.0) {
    r.Td = 0.0;
  } else if (r.tipo == TipoZapata::Rigida) {
    const double R1d = Nd / 2.0 + 1.5 * Md / B;
    const double x1 = (B / 4.0) * Div(Nd / 2.0 + 4.0 * Md / B, R1d);
    r.Td = Div(R1d * (x1 - 0.25 * z.E), 0.85 * r.d);
  } else {
    const double v = (B - z.E) / 2.0;
    const double xs = B / 2.0 - v;
    const double ss = Nd / B + 12.0 * Md * xs / (B * B * B);
    const double se = Nd / B + 6.0 * Md / (B * B);
    r.Mz = v * v * (ss / 2.0 + (se - ss) / 3.0);
    r.Vz = v * (ss + se) / 2.0;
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
