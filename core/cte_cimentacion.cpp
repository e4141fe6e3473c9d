#include "core/cte_cimentacion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

double Nq(double phi) {
  const double s = std::sin(phi);
  return std::exp(std::numbers::pi * std::tan(phi)) * (1 + s) / (1 - s);
}

double Nc(double phi) {
  if (phi == 0) return 5.14;
  return (Nq(phi) - 1) / std::tan(phi);
}

double Ngamma(double phi) { return 1.5 * (Nq(phi) - 1) * std::tan(phi); }

double Ksp(double a_s, double s_B) { return (3 + s_B) / (10 * std::sqrt(1 + 300 * a_s)); }

FactoresHundimiento FactoresForma(double r, double phi) {
  return {1 + 0.2 * r, 1 + 1.5 * std::tan(phi) * r, 1 - 0.3 * r};
}

FactoresHundimiento FactoresProfundidad(double atan_D_B, double phi, double Nq, double Nc) {
  const double u = 1 - std::sin(phi);
  return {1 + 0.34 * atan_D_B, 1 + 2 * (Nq / Nc) * u * u * atan_D_B, 1};
}

FactoresHundimiento FactoresInclinacion(double tan_dB, double tan_dL, double Nq) {
  const double l = std::max(0.0, 1 - tan_dL);
  const double bq = std::max(0.0, 1 - 0.7 * tan_dB), bg = std::max(0.0, 1 - tan_dB);
  const double iq = bq * bq * bq * l;
  const double ic = Nq > 1 ? std::max(0.0, (Nq * iq - 1) / (Nq - 1)) : 1.0;
  return {ic, iq, bg * bg * bg * l};
}

double FactorInclinacionSinDrenaje(double H, double area, double cu) {
  if (!(H > 0)) return 1;
  const double resiste = area * cu;
  // A force no cohesion can hold (cu = 0, or H beyond A' cu) reads the
  // formula's end, as does H = A' cu.
  const double r = resiste > 0 ? std::max(0.0, 1 - H / resiste) : 0.0;
  return 0.5 * (1 + std::sqrt(r));
}

FactoresHundimiento FactoresTalud(double beta, double phi) {
  // 1 - sin 2 beta reaches 0 at 45 degrees and would climb back to 1 at 90:
  // a steeper slope never gives more bearing than 45 degrees does.
  const double t = beta >= 0.7853981633974483 ? 0 : 1 - std::sin(2 * beta);
  return {std::exp(-2 * beta * std::tan(phi)), t, t};
}

}  // namespace zv
