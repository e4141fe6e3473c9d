/*
 * FactoresCotaMensula turns a corbel's input into an upper bound for each tie: the bars' capacity
 * at fyd over the least force the tie must carry. CotaMensula runs it only on a calculated result.
 * It then compares the check's coefficients with those bounds and returns the first breach as
 * text.
 */
#include "concrete/cota_mensula.h"

#include <algorithm>
#include <cmath>

#include "core/cota_pilar.h"
#include "core/numeros.h"

namespace zv {

std::optional<FactoresMensula> FactoresCotaMensula(const EntradaMensula& e) {
  const double fyk = FykGradoCota(e.grado_acero);
  const double a = e.a, d = e.h - e.recub;
  // Also keeps hormigonado within 0 to 2, the indices of cot_junta below.
  if (!(fyk > 0) || !(e.Fvd > 0) || !(a > 0) || !(d > 0) || e.Fhd < 0 || e.hormigonado < 0 ||
      e.hormigonado > 2)
    return std::nullopt;
  // 100 t/m2 = 1 N/mm2: ties at most 400 N/mm2.
  const double fyd = std::min(fyk / 1.15, 40000.0);
  FactoresMensula f;
  f.cercos = e.area_cercos * fyd / (0.2 * e.Fvd);
  if (e.caso == CasoMensula::VigaEmbrochalada) {
    const double d1 = e.h1 - e.recub, run = a - e.c / 2 + e.recub;
    // With no rise or no run the hanging bound stays empty and goes unchecked; the framed beam
    // never gets a main-tie bound.
    if (!(d1 > 0) || !(run > 0)) return f;
    const double cos_alfa = d1 / std::hypot(d1, run);
    f.cuelgue = e.area_cuelgue * fyd * cos_alfa / (0.6 * e.Fvd);
    return f;
  }
  const double cot_junta[3] = {1.4, 1.0, 0.6};
  // The lever governs unless the joint's strut is flatter: a 0.60, d 0.86 gives 0.60 / 0.731 =
  // 0.821 against 1 / 1.4 = 0.714.
  const double T1 = e.Fvd * std::max(a / (0.85 * d), 1.0 / cot_junta[e.hormigonado]) + e.Fhd +
                    (e.caso == CasoMensula::Simple ? 0.0 : std::fabs(e.Md) / d);
  f.principal = e.area_principal * fyd / T1;
  return f;
}

std::optional<std::string> CotaMensula(const EntradaMensula& e, const ResultadoMensula& r) {
  if (!r.calculado) return std::nullopt;
  const std::optional<FactoresMensula> f = FactoresCotaMensula(e);
  if (!f) return std::nullopt;
  const auto fuera = [&](const char* que, double coef, const std::optional<double>& cota)
      -> std::optional<std::string> {
    // A missing bound skips the tie; 0.5 % over the bound is allowed for rounding.
    if (!cota || coef <= 1.005 * *cota) return std::nullopt;
    return "Fvd " + FormatoDec2Punto(e.Fvd) + " t, Fhd " + FormatoDec2Punto(e.Fhd) + " t, a " +
           FormatoDec2Punto(e.a) + " m, d " + FormatoDec2Punto(e.h - e.recub) + " m: " + que +
           " coefficient " + FormatoDec2Punto(coef) + " above its statics' " +
           FormatoDec2Punto(*cota);
  };
  // Ties are tried in order (main, stirrups, hanging), and only the first breach is reported.
  if (auto x = fuera("main tie", r.coef_principal, f->principal)) return x;
  if (auto x = fuera("stirrups'", r.coef_cercos, f->cercos)) return x;
  if (e.caso == CasoMensula::VigaEmbrochalada)
    if (auto x = fuera("hanging bars'", r.coef_cuelgue, f->cuelgue)) return x;
  return std::nullopt;
}

}  // namespace zv
