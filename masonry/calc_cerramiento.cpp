#include "masonry/calc_cerramiento.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/cte_combinacion.h"

namespace zv {

namespace {

// Moments of the four mechanisms, x the horizontal span, y the vertical.
// Held on all four edges (symmetric in x and y).
double P(double q, double x, double y) { return q * x * y / (8 * (1 + x / y + y / x)); }
// Free top, supported base, low panel.
double Q1(double q, double x, double y) { return q * x * y / (12 * y / x + 3); }
// Free top, tall panel.
double Q2(double q, double x, double y) { return q * x * y / (2 * (4 * y / x + x / y + 2)); }
// Free top, fixed base, low panel.
double Q3(double q, double x, double y) { return q * x * y / (12 * y / x + 3 + 2 * (x / y + 1)); }

// Free top, sides held over x, height y: the mechanism with a vertical
// yield line down from the free edge at mid-length to a point y0 above the
// base and two diagonals from there to the base's corners. Work equation
// with a unit deflection there: the side panels turn by 2/x and the base
// triangle by 1/y0, so m (4 y/x + c x/y0) = q x (y/2 − y0/6), c 1 with the
// base held and 2 with it fixed (its hogging line works as well). y0 at the
// maximum, (4y/x) y0² + 2 c x y0 − 3 c x y = 0, within the panel. Below the
// switch to the tall formula the low formulas fall under this mechanism
// as y nears x.
double MecanismoBordeLibre(double q, double x, double y, bool base_empotrada) {
  const double A = 4 * y / x, B = (base_empotrada ? 2.0 : 1.0) * x;
  const double y0 = std::min(y, (-B + std::sqrt(B * B + 3 * A * B * y)) / A);
  return q * x * (y / 2 - y0 / 6) / (A + B / y0);
}
// The low formula, never below the mechanism.
double BajoBordeLibre(double q, double x, double y, bool base_empotrada) {
  return std::max(base_empotrada ? Q3(q, x, y) : Q1(q, x, y),
                  MecanismoBordeLibre(q, x, y, base_empotrada));
}

ResultadoCerramiento Rechaza(int msg) {
  ResultadoCerramiento r;
  r.rechazo = Aviso{msg, {}};
  return r;
}

}  // namespace

double MomentoCerramiento(int c, bool alto, double Lp, double h, double qd) {
  // Johansen's reduced spans: 2l/(1 + √2) with one fixed end, l/√2 with two
  // (and for a fixed end opposite a free edge).
  const double r2 = std::sqrt(2.0);
  const double a1 = 2 * Lp / (r2 + 1), a2 = Lp / r2;
  const double h1 = 2 * h / (r2 + 1), h2 = h / r2;
  const double q = qd;
  if (!alto) {
    switch (c) {
      case 1: return P(q, Lp, h);
      case 2: case 4: return P(q, Lp, h1);
      case 3: return BajoBordeLibre(q, Lp, h, false);
      case 5: return P(q, Lp, h2);
      case 6: return BajoBordeLibre(q, Lp, h, true);
      case 7: return P(q, a1, h);
      case 8: case 10: return P(q, a1, h1);
      case 9: return BajoBordeLibre(q, a1, h, false);
      case 11: return P(q, a1, h2);
      // Q3 holds the fixed base already: h, as in cases 6 and 18.
      case 12: return BajoBordeLibre(q, a1, h, true);
      case 13: return P(q, a2, h);
      case 14: case 16: return P(q, a2, h1);
      case 15: return BajoBordeLibre(q, a2, h, false);
      case 17: return P(q, a2, h2);
      case 18: return BajoBordeLibre(q, a2, h, true);
      default: return 0;
    }
  }
  switch (c) {
    case 1: return P(q, Lp, h);
    case 2: case 4: return P(q, Lp, h1);
    case 3: return Q2(q, Lp, h);
    // Top and base fixed, sides supported: the height is the fixed span.
    case 5: return P(q, Lp, h2);
    case 6: return Q2(q, Lp, h2);
    case 7: return P(q, a1, h);
    case 8: case 10: return P(q, a1, h1);
    case 9: return Q2(q, a1, h);
    case 11: return P(q, a1, h2);
    case 12: return Q2(q, a1, h);
    case 13: return P(q, Lp, h2);
    case 14: case 16: return P(q, Lp, h1);
    case 15: return Q2(q, a2, h);
    case 17: return P(q, a2, h2);
    case 18: return Q2(q, a2, h);
    default: return 0;
  }
}

ResultadoCerramiento CalcCerramiento(const EntradaCerramiento& e) {
  for (double v : {e.L, e.h, e.t, e.gamma_m, e.fxk1, e.fxk2, e.fk, e.N, e.q})
    if (!std::isfinite(v)) return Rechaza(kRechazoCerramientoDimensiones);
  if (e.L < 0 || e.h < 0 || e.t < 0 || e.N < 0) return Rechaza(kRechazoCerramientoNegativo);
  if (!(e.L > 0 && e.h > 0 && e.t > 0 && e.gamma_m > 0))
    return Rechaza(kRechazoCerramientoDimensiones);
  const auto Borde = [](int b, int ultimo) { return b >= 0 && b <= ultimo; };
  if (!Borde(e.cabeza, kBordeLibre) || !Borde(e.base, kBordeEmpotrado) ||
      !Borde(e.izquierda, kBordeEmpotrado) || !Borde(e.derecha, kBordeEmpotrado) ||
      (e.metodo != kMetodoPlaca && e.metodo != kMetodoArco))
    return Rechaza(kRechazoCerramientoDimensiones);
  if (!(e.fxk1 > 0 && e.fxk2 > 0)) return Rechaza(kRechazoCerramientoSinFlexion);
  if (e.metodo == kMetodoArco && !(e.fk > 0)) return Rechaza(kRechazoCerramientoSinFk);

  ResultadoCerramiento r;
  r.fxd1 = e.fxk1 / e.gamma_m;
  r.fxd2 = e.fxk2 / e.gamma_m;
  r.s = (e.izquierda == kBordeEmpotrado) + (e.derecha == kBordeEmpotrado);
  r.caso = 1 + e.cabeza + 3 * e.base + 6 * r.s;
  // Suction bends the panel the other way: the section and the edges are
  // symmetric, so its magnitude is checked. Wind is a variable action.
  r.q = std::fabs(e.q);
  if (r.q == 0) r.q = 0.001;
  r.qd = kGammaQ * r.q;
  // The yield-line mechanism shares the pressure between the two
  // directions by the ratio of the moments they resist (its orthotropy),
  // through the equivalent isotropic panel of length L' = L/sqrt(k).
  const auto Reparte = [&](double k) {
    r.k = k;
    r.Lp = e.L * std::sqrt(1 / r.k);
    const double r2 = std::sqrt(2.0);
    r.a1 = 2 * r.Lp / (r2 + 1);
    r.a2 = r.Lp / r2;
    r.h1 = 2 * e.h / (r2 + 1);
    r.h2 = e.h / r2;
    r.alto = e.h >= r.Lp;
    r.m = MomentoCerramiento(r.caso, r.alto, r.Lp, e.h, r.qd);
    r.m2 = r.k * r.m;
  };
  Reparte(e.fxk2 / e.fxk1);

  if (e.metodo == kMetodoPlaca) {
    // The crown load is a favourable permanent action; its compression
    // raises only the strength with the failure plane parallel to the bed
    // joints (EN 1996-1-1 6.3.1).
    r.sigma = kGammaGFavorable * e.N / e.t;
    r.MR1 = e.t * e.t * (r.sigma + r.fxd1) / 6;
    r.MR2 = e.t * e.t * r.fxd2 / 6;
  } else {
    // The arch's lever arm drops from 0.9·t to 0.65·t beyond a slenderness
    // of 25, each arch on the span it really bridges (the height, the
    // length between the sides: L' is a plate-bending device); no vertical
    // arch forms against a free top.
    // An arch carries no tension: its moment is its thrust times its rise,
    // the thrust bounded by crushing at the abutments, a block t/10 deep
    // at 1.5 fd. The flexural strengths' figure meets that bound only
    // where fk = 5 fxk; for lightweight blocks it is the crushing that
    // governs.
    r.fd = e.fk / e.gamma_m;
    const double d1 = e.h / e.t > 25 ? e.t / 4 : 0;
    if (e.cabeza != kBordeLibre) {
      r.MR1_aplastamiento = 1.5 * r.fd * e.t / 10 * (0.9 * e.t - d1);
      r.MR1 = std::min(1.5 * r.fxd1 * e.t * (0.9 * e.t - d1) / 2, r.MR1_aplastamiento);
    }
    const double d2 = e.L / e.t > 25 ? e.t / 4 : 0;
    r.MR2_aplastamiento = 1.5 * r.fd * e.t / 10 * (0.9 * e.t - d2);
    r.MR2 = std::min(1.5 * r.fxd2 * e.t * (0.9 * e.t - d2) / 2, r.MR2_aplastamiento);
    // The arches' own capacities set the share: by the flexural strengths'
    // ratio, where crushing or a shorter lever bounds one arch, it would
    // be handed more than it can carry while the other is left with less.
    if (r.MR1 > 0) Reparte(r.MR2 / r.MR1);
    // The mechanism's moments share the pressure between two directions;
    // with nothing resisting the vertical one, the horizontal arch takes
    // all of it as a beam over the real length, whatever the sides' fixity
    // (an arch thrusts on its abutments; it is not restrained in bending).
    if (r.MR1 == 0) {
      r.solo_arco_horizontal = true;
      r.m = 0;
      r.m2 = r.qd * e.L * e.L / 8;
    }
  }
  r.SF1 = r.solo_arco_horizontal ? 0 : r.MR1 / r.m;
  r.SF2 = r.MR2 / r.m2;
  for (double v : {r.Lp, r.m, r.m2, r.MR1, r.MR2, r.SF1, r.SF2})
    if (!std::isfinite(v)) return Rechaza(kRechazoCerramientoDimensiones);
  if (!((r.solo_arco_horizontal || r.m > 0) && r.m2 > 0))
    return Rechaza(kRechazoCerramientoDimensiones);

  // Both directions must carry their share, by plate bending or by arching;
  // a lone horizontal arch carries the whole pressure by itself.
  const bool paralela = r.solo_arco_horizontal || r.SF1 >= 1;
  r.valido = paralela && r.SF2 >= 1;
  if (r.MR1 == 0) r.avisos.push_back({kAvisoCerramientoSinArco, {}});
  if (r.solo_arco_horizontal) r.avisos.push_back({kAvisoCerramientoArcoTodo, {}});
  if (!paralela) r.avisos.push_back({kAvisoCerramientoParalela, {}});
  if (r.SF2 < 1) r.avisos.push_back({kAvisoCerramientoPerpend, {}});
  if (e.viento_sin_calcular) r.avisos.push_back({kAvisoCerramientoSinViento, {}});
  r.calculado = true;
  return r;
}

}  // namespace zv
