/*
 * Finds the largest simply supported bending moment of a span and the equivalent uniform load 8 M0
 * / L² for one, two or three loaded stretches. MomentoIsostatico checks the input first. It then
 * gets the left support reaction, and for three stretches also the right one, from equilibrium.
 * Next it samples the bending moment formula of each stretch of nonzero length through
 * TramosMaximo and keeps the largest value. A zero stretch load passes through TramosCargaNoNula
 * before any of this.
 */
#include "section_checker/tramos_carga_talmor.h"

#include <algorithm>
#include <cmath>

namespace zv::talmor {

namespace {

// Only an exact 0 is replaced; a tiny nonzero load passes unchanged.
double TramosCargaNoNula(double q) { return q == 0.0 ? 1e-8 : q; }

// Largest moment at the stations start, start + step, ... while x does not
// pass the end: the stations advance by repeated addition, as the moments
// of existing checks were found.
template <class F>
double TramosMaximo(double desde, double hasta, int pasos, F momento) {
  // With 0..2 and 150 steps the step is 0.01333…; the end station is sampled only if the
  // accumulated sum does not overshoot hasta.
  const double paso = (hasta - desde) / pasos;
  double mayor = 0.0;
  for (double x = desde; x <= hasta;) {
    mayor = std::max(mayor, momento(x));
    // A step too small to move x (a stretch of 1e-5 m far from the
    // origin) ends the walk instead of looping for ever.
    const double siguiente = x + paso;
    if (!(siguiente > x)) break;
    x = siguiente;
  }
  return mayor;
}

}  // namespace

MomentoVano MomentoIsostatico(const CargasVano& c) {
  MomentoVano r;
  // The refusal number is set first so that every early return carries it; it is cleared only once
  // the result is finite.
  r.rechazo = 1719;
  for (double v : {c.luz, c.a1, c.a2, c.q1, c.q2, c.q3, c.P1, c.P2})
    if (!std::isfinite(v) || v < 0.0) return r;
  const double L = c.luz;
  if (!(L > 0.0) || c.tramos < 1 || c.tramos > 3) return r;
  // With two stretches a2 is derived as L - a1, so the typed a2 never matters.
  if (c.tramos == 2 && c.a1 > L) return r;
  if (c.tramos == 3 && c.a1 + c.a2 > L) return r;

  const double q1 = TramosCargaNoNula(c.q1);
  if (c.tramos == 1) {
    r.M0 = q1 * L * L / 8.0;
    r.carga_vuelo_izq = r.carga_vuelo_der = q1;
  } else if (c.tramos == 2) {
    // Moments about the right support: for L 5, a1 2, q 2, P1 0, RA = (2·2·4 + 2·9/2)/5 = 5.
    const double a1 = c.a1, a2 = L - a1, q2 = TramosCargaNoNula(c.q2), P1 = c.P1;
    const double RA = (q1 * a1 * (a1 / 2.0 + a2) + q2 * a2 * a2 / 2.0 + P1 * a2) / L;
    // When a1 is 0 this stretch is skipped and M0 keeps its default 0.
    if (a1 > 0.0)
      r.M0 = TramosMaximo(0.0, a1, 150, [&](double x) { return RA * x - q1 * x * x / 2.0; });
    if (a1 < L)
      r.M0 = std::max(r.M0, TramosMaximo(a1, L, 150, [&](double x) {
                        return RA * x - q1 * a1 * (x - a1 / 2.0) - P1 * (x - a1) -
                               q2 * (x - a1) * (x - a1) / 2.0;
                      }));
    r.carga_vuelo_izq = q1;
    r.carga_vuelo_der = q2;
  } else {
    const double a1 = c.a1, a2 = c.a2, a3 = L - a1 - a2;
    const double q2 = TramosCargaNoNula(c.q2), q3 = TramosCargaNoNula(c.q3);
    const double P1 = c.P1, P2 = c.P2;
    const double RA = (q1 * a1 * (L - a1 / 2.0) + q2 * a2 * (a3 + a2 / 2.0) + q3 * a3 * a3 / 2.0 +
                       P1 * (a2 + a3) + P2 * a3) /
                      L;
    // RB comes from vertical equilibrium, so stretch 3 can be measured from the right end.
    const double RB = q1 * a1 + q2 * a2 + q3 * a3 + P1 + P2 - RA;
    if (a1 > 0.0)
      r.M0 = TramosMaximo(0.0, a1, 100, [&](double x) { return RA * x - q1 * x * x / 2.0; });
    if (a2 > 0.0)
      r.M0 = std::max(r.M0, TramosMaximo(a1, a1 + a2, 100, [&](double x) {
                        return RA * x - q1 * a1 * (x - a1 / 2.0) - P1 * (x - a1) -
                               q2 * (x - a1) * (x - a1) / 2.0;
                      }));
    // When a1 + a2 = L stretch 3 is skipped, yet q3 is still reported as the right end load.
    if (a1 + a2 < L)
      r.M0 = std::max(r.M0, TramosMaximo(a1 + a2, L, 100, [&](double x) {
                        return RB * (L - x) - q3 * (L - x) * (L - x) / 2.0;
                      }));
    r.carga_vuelo_izq = q1;
    r.carga_vuelo_der = q3;
  }
  r.q_eq = 8.0 * r.M0 / (L * L);
  // Overflowing inputs give inf here and return still refused with 1719.
  if (!std::isfinite(r.M0) || !std::isfinite(r.q_eq)) return r;
  r.valido = true;
  r.rechazo = 0;
  return r;
}

}  // namespace zv::talmor
