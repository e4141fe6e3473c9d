/*
 * Computes slenderness limits, by table or by formula, and the reinforcement ratios they read, the
 * crack-width limit by class, and the concrete's tensile strengths for the EHE-08 rules and the
 * others. Strengths arrive in t/m2 and are divided by 100 to N/mm2 wherever a formula needs it.
 * The functions keep no state.
 */
#include "core/ehe_servicio.h"

#include <algorithm>
#include <cmath>

#include "core/materiales.h"
#include "core/validacion.h"

namespace zv {

double EsbeltezTabla(int fila, double rho, double Fyk) {
  // {strongly reinforced (rho >= 1.2 %), lightly reinforced (rho <= 0.4 %)},
  // first B 400 S, then B 500 S.
  static const double kTabla[7][2][2] = {
      {{0, 0}, {0, 0}},   {{18, 25}, {14, 20}}, {{23, 32}, {18, 24}}, {{25, 35}, {20, 30}},
      {{23, 32}, {16, 22}}, {{21, 30}, {17, 25}}, {{7, 10}, {6, 9}}};
  // Any Fyk that EsB400S rejects reads the second, B 500 S, column.
  const int s = EsB400S(Fyk) ? 0 : 1;
  const double T1 = kTabla[fila][s][0], T2 = kTabla[fila][s][1];
  if (rho >= 0.012) return T1;
  if (rho <= 0.004) return T2;
  // Linear between the two ends. Row 1, B 400 S at rho 0.008 gives 18 + 0.004 · 7 / 0.008 = 21.5.
  return T1 + (0.012 - rho) * (T2 - T1) / 0.008;
}

double EsbeltezFormula(double K, double rho, double rho2, double Fck, double Fyk, bool& separadas) {
  const double fck = Fck / 100.0, raiz = std::sqrt(fck);
  const double rho0 = 0.001 * raiz;
  double lambda;
  // Below rho0 = 0.001·√fck, for example 0.005 at fck 25, the first expression applies.
  if (rho <= rho0) {
    lambda = K * (11.0 + 1.5 * raiz * rho0 / rho + 3.2 * raiz * std::pow(rho0 / rho - 1.0, 1.5));
  } else {
    // When rho2 reaches rho, both ratios are replaced and `separadas` is set for the caller.
    if (rho2 >= rho) {
      rho2 = rho;
      rho = rho2 + 0.1;
      separadas = true;
    }
    lambda = K * (11.0 + 1.5 * raiz * rho0 / (rho - rho2) + raiz * std::sqrt(rho2 / rho0) / 12.0);
  }
  // The formula is written for B 500 S, stored as 50000 t/m2.
  return lambda * 50000.0 / Fyk;
}

CuantiasEsbeltez CuantiasNecesariasEsbeltez(const SeccionRectangular& s, double Md, double area,
                                            const std::string& fuente) {
  const FuerzasNecesarias f = ArmaduraNecesaria(s, Md, fuente);
  // The ratios are forces over fyd·area; ExigePositivo checks the divisor, naming `fuente`.
  const double den = ExigePositivo(static_cast<double>(s.fyd) * area, fuente);
  return {f.T / den, f.C / den};
}

double FactorEsbeltez(int extremos_continuos) {
  // Only 0 and 1 are singled out; any other count gives 1.5.
  return extremos_continuos == 0 ? 1.0 : extremos_continuos == 1 ? 1.3 : 1.5;
}

float AberturaMaxima(int g, int s) {
  // Later rows win: a specific class stricter than the general one rules.
  float w = 0.0f;
  // With g 1 and s 5 the third test overrides the second, giving 0.2; if nothing matches, the
  // result is 0.
  if (g == 0 && (s == 0 || s == 6)) w = 0.4f;
  if (g == 1 || g == 2 || s == 4) w = 0.3f;
  if (g == 3 || g == 4 || g == 6 || s == 5) w = 0.2f;
  if (g == 5 || s == 1 || s == 2 || s == 3) w = 0.1f;
  return w;
}

double ResistenciaTraccionMedia(double Fck, int ehe) {
  const double fck = Fck / 100.0;  // N/mm2
  if (ehe == 2008 && fck > 50.0) return 100.0 * (0.58 * std::sqrt(fck));
  // fck 25 gives 0.30 · 8.55 = 2.565 N/mm2, returned as 256.5 t/m2.
  return 100.0 * (0.30 * std::cbrt(fck * fck));
}

double ResistenciaTraccionFisura(double Fck, double h, int ehe) {
  const double fctm = ResistenciaTraccionMedia(Fck, ehe);
  if (ehe != 2008) return fctm;
  // (1.6 - h/1000) with h in mm is 1.6 - h with h in m.
  return std::max((1.6 - h) * fctm, fctm);
}

double ResistenciaTraccionFlecha(double Fck, double h, int ehe) {
  if (ehe == 2008) return ResistenciaTraccionFisura(Fck, h, ehe);
  const double fck = Fck / 100.0;  // N/mm2
  return 100.0 * (0.37 * std::cbrt(fck * fck));
}

}  // namespace zv
