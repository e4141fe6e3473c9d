#include "concrete/calc_mens_corta.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv {

namespace {

// Largest magnitude any input may have: far beyond any corbel.
constexpr double kMensulaMaximo = 1e7;

bool MensulaValido(double v) { return std::isfinite(v) && std::fabs(v) <= kMensulaMaximo; }

// The message number of the refusal, or nothing.
std::optional<int> MensulaRefusa(const EntradaMensula& e) {
  // No cover is admissible for the exposure: nothing is computed from it,
  // under either edition.
  if (e.indice_recub == 9) return 1871;
  const double todos[] = {e.h, e.h1, e.a, e.c, e.b, e.b1, e.recub, e.recub_nominal, e.Fvd,
                          e.Fhd, e.Md, e.cot_theta, e.area_principal, e.area_cercos,
                          e.area_cuelgue, e.Fck / 1000.0, e.Fyk / 1000.0};
  for (double v : todos)
    if (!MensulaValido(v)) return 1889;
  const int caso = static_cast<int>(e.caso);
  if (caso < 0 || caso > 3 || e.hormigonado < 0 || e.hormigonado > 2 || e.indice_recub < 0 || e.indice_recub > 9 || e.control < 0 ||
      e.control > 2 || !(e.Fck > 0) || !(e.Fyk > 0) || e.recub < 0 || e.area_principal < 0 ||
      e.area_cercos < 0 || e.area_cuelgue < 0 || e.h1 < 0 || e.b < 0)
    return 1889;
  // The divisors of the check, each refused where it is typed.
  if (!(e.c > 0)) return 1880;       // sigma = Fvd / (b1 c)
  if (!(e.b1 > 0)) return 1881;
  if (!(e.a > 0)) return 1882;       // the strut limit 0.85 d / a
  if (!(e.h - e.recub > 0)) return 1883;
  if (!(e.Fvd > 0)) return 1884;     // sigma and T2d divide the coefficients
  if (!(e.cot_theta > 0)) return 1885;
  if (e.Fhd < 0) return 1886;        // the tie takes Fhd as tension
  if (e.caso == CasoMensula::VigaEmbrochalada && !(e.a - e.c / 2 + e.recub > 0)) return 1887;
  if (e.b1 > e.b) return 940;
  // Not a short corbel (a > d): the strut-and-tie model of the article
  // does not apply. Compared to 0.1 mm, below what is typed, so that the
  // single-precision lever never makes d = a fail.
  if (std::round(1e4 * (e.h - e.recub)) < std::round(1e4 * static_cast<double>(e.a))) return 670;
  return std::nullopt;
}

}  // namespace

double CotMaximaHormigonado(int hormigonado) {
  constexpr double kCot[3] = {1.4, 1.0, 0.6};
  return hormigonado >= 0 && hormigonado < 3 ? kCot[hormigonado] : 0.0;
}

double FcdMensula(double Fck, int control) {
  return control == 0 ? std::min(Fck / 1.5, 1000.0) : Fck / 1.5;
}

double FydMensula(double Fyk, int control) {
  return control == 0 ? 0.75 * Fyk / 1.15 : Fyk / 1.15;
}

ResultadoMensula Calc_Mens_Corta(const EntradaMensula& e) {
  ResultadoMensula r;
  if (const auto m = MensulaRefusa(e)) {
    r.mensaje_rechazo = *m;
    return r;
  }
  r.calculado = true;
  r.Fcd = FcdMensula(e.Fck, e.control);
  r.Fyd = FydMensula(e.Fyk, e.control);
  // Ties work at fyd <= 400 N/mm2 (EHE art. 40.2, and the corbel article
  // of both editions); the window's fyd is left as it is.
  r.fyd_tirante = std::min(r.Fyd, kFydTiranteMax);
  r.A1 = e.area_principal * r.fyd_tirante;
  r.A2 = e.area_cercos * r.fyd_tirante;
  r.A3 = e.area_cuelgue * r.fyd_tirante;
  const double a = e.a;
  r.luz_calculo = static_cast<float>(a + e.c / 2);
  r.ancho = static_cast<float>(e.b);
  r.canto = static_cast<float>(e.h);

  r.d = e.h - e.recub;
  r.d1 = e.h1 - e.recub;
  if (r.d1 < r.d / 2) r.avisos.push_back(AvisoMensula::CantoExtremo);

  // The strut may be no flatter than the joint with the column lets it
  // (a typed 3.0 on a monolithic corbel would take half the tie force
  // the clause asks for), nor than d = 0.85 a cot(theta): the node at the
  // load must stay within the corbel's lever arm.
  double cot = e.cot_theta;
  const double cot_junta = CotMaximaHormigonado(e.hormigonado);
  if (cot > cot_junta) {
    cot = cot_junta;
    r.cot_limitada = true;
  }
  if (r.d < a * cot / 0.85) {
    cot = 0.85 * r.d / a;
    r.cot_limitada = true;
  }
  if (r.cot_limitada) r.cot_texto = std::trunc(100.0 * cot + 0.5) / 100.0;
  r.cot_theta = cot;

  r.sigma = e.Fvd / (e.b1 * e.c);
  r.T1d = e.Fvd / cot + e.Fhd;
  r.T2d = 0.2 * e.Fvd;
  switch (e.caso) {
    case CasoMensula::VigaEmbrochalada: {
      // The load hangs from the bottom of the corbel: half of it goes up
      // the lever arm 0.8 d, 0.6 Fvd along the oblique hanging bars.
      r.T1d = 0.5 * e.Fvd * a / (0.8 * r.d) + e.Fhd;
      r.e = a - e.c / 2 + e.recub;
      r.L = std::sqrt(r.d1 * r.d1 + r.e * r.e);
      // A bar rising d1 over the run e lifts T d1 / L of its pull: its
      // angle is measured from the vertical, the load's direction, so the
      // farther the load the flatter the bar and the more it must pull.
      r.cos_alfa = r.d1 / r.L;
      r.T3d = 0.6 * e.Fvd / r.cos_alfa;
      break;
    }
    case CasoMensula::PilarEnVuelo:
    case CasoMensula::PilarExcentrico:
      // The column's moment, either way, is a couple over the lever arm
      // 0.8 d whose tension the top tie carries.
      r.T1d += std::fabs(e.Md) / (0.8 * r.d);
      break;
    default:
      break;
  }

  r.coef_bielas = 0.7 * r.Fcd / r.sigma;
  r.coef_principal = r.A1 / r.T1d;
  r.coef_cercos = r.A2 / r.T2d;
  if (e.caso == CasoMensula::VigaEmbrochalada) r.coef_cuelgue = r.A3 / r.T3d;

  if (r.coef_bielas < 1) r.avisos.push_back(AvisoMensula::Bielas);
  if (r.coef_principal < 1) r.avisos.push_back(AvisoMensula::Principal);
  if (r.coef_cercos < 1) r.avisos.push_back(AvisoMensula::Cercos);
  if (e.caso == CasoMensula::VigaEmbrochalada && r.coef_cuelgue < 1)
    r.avisos.push_back(AvisoMensula::Cuelgue);
  return r;
}

}  // namespace zv
