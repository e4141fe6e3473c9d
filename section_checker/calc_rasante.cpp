#include "section_checker/calc_rasante.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/app_error.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"

namespace zv::talmor {

namespace {

constexpr double kRasPi = 3.14159265358979;

ResultadoRasante RasRefusa(int msg) {
  ResultadoRasante r;
  r.rechazo = {msg, {}};
  return r;
}

std::string RasCaja(double v, int decimales) { return FormatoLibreUsuario(Redondea(v, decimales)); }

// Friction coefficient of the joint by its roughness (the three factors of
// the roughness list; a typed factor takes the middle row) and by whether
// the stress exceeds the cohesion limit.
double RasRozamiento(double beta, bool sobre_limite) {
  const auto b = static_cast<float>(beta);
  if (b == 0.2f) return sobre_limite ? 0.6 : 0.3;
  if (b == 0.8f) return sobre_limite ? 0.9 : 0.6;
  return sobre_limite ? 0.75 : 0.45;
}

ResultadoRasante RasCalcula(const EntradaRasante& e) {
  // Every refusal before anything is computed: a refused check writes nothing.
  if (!(e.tau > 0)) return RasRefusa(kRasRechazoTension);
  if (!(e.perimetro > 0)) return RasRefusa(kRasRechazoPerimetro);
  if (!(e.horm1 > 0)) return RasRefusa(kRasRechazoHormigon);
  if (!(e.beta > 0)) return RasRefusa(kRasRechazoBeta);
  if (e.barras && !(e.cosido_sep > 0)) return RasRefusa(kRasRechazoSepCosido);
  if (e.barras && (e.cosido.n < 0 || e.cosido.diametro < 0)) return RasRefusa(kCortRechazoBarras);
  if (!(e.fck > 0) || !(e.fyk > 0) || !std::isfinite(e.sigma) || (e.barras && !std::isfinite(e.angulo)))
    return RasRefusa(kCortRechazoRango);

  ResultadoRasante r;
  r.fcd = e.fck / 1.5;
  r.fyd = std::min(e.fyk / 1.15, kFyCercosMax);
  r.FckJunta = ResistenciaJunta(e.fck, e.horm1);
  r.FctdJunta = TraccionJunta(r.FckJunta, false);
  const double fctd = r.FctdJunta / 100.0;
  r.K = FactorCohesionJunta(r.FckJunta, e.ehe);
  const double p = e.perimetro / 100.0;
  const double tau_d = e.tau / 1000.0;
  const double sigma = e.sigma / 1000.0;

  // A joint is stitched only by the steel the check counts: below the least
  // ratio (EHE art. 47.2) the bars are dropped, and with them the friction
  // they mobilise, so the joint is one without stitching.
  bool cosida = false;
  if (e.barras) {
    // The hidden picker counts only while the bars are ticked.
    r.FuerzaCosido = AreaBarras(e.cosido.n, e.cosido.diametro, static_cast<float>(r.fyd));
    r.SepCosido = e.cosido_sep / 100.0;
    r.rho = (r.FuerzaCosido / r.fyd) / (r.SepCosido * p);
    r.rho_min = CuantiaMinimaCosido(r.fyd / 100.0, e.ehe);
    if (r.rho < r.rho_min) {
      r.FuerzaCosido = 0;
      r.avisos.push_back({kRasAvisoCuantia, {r.rho_min}});
    } else {
      cosida = true;
    }
  }
  if (cosida) {
    const double alfa = e.angulo * kRasPi / 180.0;
    r.L = 2.5 * e.beta * r.K * fctd;
    // rho fyd from t/m2 to N/mm2.
    const double q = r.FuerzaCosido * 10000.0 / (r.SepCosido * p * 1000000.0);
    // A joint whose strength up to L falls short of L slides before the
    // stress reaches it: the range above L (no cohesion, more friction)
    // never credits it more than that strength, so more stress never passes
    // a joint that fails at less (a low-roughness joint's mu 0.3 against 0.6).
    const double tope = 0.25 * r.FckJunta / 1.5;
    // Each range's cohesion and stitching-and-friction shares (EHE art.
    // 47.2), written once for the choice and the result: up to L the
    // cohesion K beta fct,d, 0.9 of the bars' share and the friction mu
    // sigma; above it no cohesion and 0.9 of both. The strut crushing
    // limit 0.25 fcd of the weaker concrete caps either range (EHE-08 art.
    // 47.2): the design strength, not fck.
    struct Tramo {
      double mu, tau_c, tau_s;
      double tau_R(double tope) const { return std::min(tau_c + tau_s, tope); }
    };
    const auto tramo = [&](bool rango_alto) {
      const double mu = RasRozamiento(e.beta, rango_alto);
      const double acero = q * (mu * std::sin(alfa) + std::cos(alfa));
      return rango_alto ? Tramo{mu, 0, 0.9 * (acero + mu * sigma)}
                        : Tramo{mu, r.K * e.beta * fctd, 0.9 * acero + mu * sigma};
    };
    const double hasta_L = tramo(false).tau_R(tope);
    const bool sobre = tau_d > r.L && !(hasta_L < r.L && hasta_L < tramo(true).tau_R(tope));
    const Tramo t = tramo(sobre);
    r.mu = t.mu;
    r.tau_c = t.tau_c;
    r.tau_s = t.tau_s;
    r.metodo = sobre ? kRasMetodoFriccion : kRasMetodoCohesion;
    r.tau_R = t.tau_R(tope);
  } else {
    // EHE-08 art. 47.2.1: beta (1.30 - 0.30 fck/25) fct,d, never below
    // 0.70 beta fct,d; 0.70 is a floor the cohesion keeps past HA-50.
    // EHE-98 art. 47.2: beta fct,d (K = 1).
    r.tau_c = std::max(r.K, 0.70) * e.beta * fctd;
    r.tau_R = r.tau_c;
    r.metodo = kRasMetodoSinBarras;
  }
  r.coef = r.tau_R / tau_d;
  if (r.coef < 1) r.avisos.push_back({kRasAvisoCoef, {}});

  for (double v : {fctd, r.K, r.FuerzaCosido, r.rho, r.L, r.tau_c, r.tau_s, r.tau_R, r.coef})
    if (!std::isfinite(v)) return RasRefusa(kCortRechazoRango);
  // The boxes must be writable too.
  (void)TextosResultadoRasante(r);
  r.calculado = true;
  return r;
}

}  // namespace

float ResistenciaJunta(double fck_nuevo, double horm1) {
  return static_cast<float>(std::min(horm1, fck_nuevo / 100.0));
}

float TraccionJunta(float fck_junta, bool media) {
  if (!(fck_junta > 0)) return 0;
  const double f23 = std::pow(static_cast<double>(fck_junta), 2.0 / 3.0);
  return static_cast<float>(media ? 0.30 * f23 * 100.0 : 0.21 * f23 * 100.0 / 1.5);
}

std::string TextoTraccionJunta(float fctd_junta) { return RasCaja(fctd_junta / 100.0, 2); }

ResultadoRasante CalcRasante(const EntradaRasante& e) {
  try {
    return RasCalcula(e);
  } catch (const AppError& x) {
    if (x.number() != err::Overflow) throw;
    return RasRefusa(kCortRechazoRango);
  }
}

TextosRasante TextosResultadoRasante(const ResultadoRasante& r) {
  TextosRasante t;
  t.txtHorm = TextoTraccionJunta(r.FctdJunta);
  t.txtRoz = FormatoLibreUsuario(r.mu);
  t.txtRas0 = RasCaja(1000.0 * r.tau_c, 2);
  t.txtRas1 = RasCaja(1000.0 * r.tau_s, 2);
  t.txtRas2 = RasCaja(1000.0 * r.tau_R, 2);
  t.txtRes1 = TextoCoefSeguridad(r.coef);
  return t;
}

std::string TextoAvisoRasante(const Aviso& a) {
  switch (a.msg) {
    case kRasAvisoCuantia:
      // The least ratio, to five decimals: 0.001, 0.00109.
      return Msg(503) + " < " +
             FormatoLibre(Redondea(a.valores.empty() ? 0.001 : a.valores[0], 5)) + " )";
    case kRasAvisoCoef:
      return Msg(1460);
    default:
      return {};
  }
}

std::string TextoRechazoRasante(const Aviso& a) {
  switch (a.msg) {
    case kRasRechazoTension:
      return Msg(1673);
    case kRasRechazoPerimetro:
      return Msg(1674);
    case kRasRechazoHormigon:
      return Msg(1675);
    case kRasRechazoBeta:
      return Msg(1676);
    case kRasRechazoSepCosido:
      return Msg(1677);
    default:
      return TextoRechazoCortante(a);
  }
}

}  // namespace zv::talmor
