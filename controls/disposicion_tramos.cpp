/*
 * Turns the typed segment lengths into twip positions along the beam outline. DisponeTramos clamps
 * the count to 1..3, gives up on an unusable span, widens short segments by one of two rules, then
 * splits the outline width x0 in proportion to the adjusted lengths. Blocks, captions, value boxes
 * and boundary marks are placed from those splits. EscalaBloques separately scales three load
 * heights against the largest.
 */
#include "controls/disposicion_tramos.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// A segment keeps at least its share of the span; the quotient is compared
// in single precision, so a length a hair below the share is not raised.
double TramoMinimo(double tramo, double luz, double fraccion) {
  return static_cast<float>(tramo / luz) < static_cast<float>(fraccion) ? fraccion * luz : tramo;
}

}  // namespace

DisposicionTramos DisponeTramos(const EntradaTramos& e) {
  DisposicionTramos d;
  const int n = std::clamp(e.tramos, 1, 3);
  d.tramos = n;
  const double S = std::isfinite(e.luz) ? std::fabs(e.luz) : 0;
  if (!(S > 0)) return d;
  d.aplicable = true;
  const auto finito = [](double v) { return std::isfinite(v) ? std::fabs(v) : 0.0; };
  double L1 = finito(e.tramo1), L2 = finito(e.tramo2), L3 = 0;
  if (e.regla_pared) {
    // A short stretch is widened so that its caption and box fit, and the
    // total grows with it: the drawing is a scheme, not to scale.
    double total = S;
    double* L[3] = {&L1, &L2, &L3};
    for (int k = 0; k < 3; ++k) {
      // Example: lengths 2, 1, 0 on 3.5. Only L3 falls under 0.12, so total = 0.525 + 2 + 1 =
      // 3.525 and L3 = 0.423.
      if (!(static_cast<float>(*L[k] / total) < 0.12f)) continue;
      total = 0.15 * total + *L[(k + 1) % 3] + *L[(k + 2) % 3];
      *L[k] = 0.12 * total;
    }
  } else {
    // Remainders are taken before any raise, so they may be negative. For 6 on 5.5, L2 = -0.5 is
    // raised to 0.55.
    if (n == 2) L2 = S - L1;
    if (n == 3) L3 = S - L1 - L2;
    L1 = TramoMinimo(L1, S, e.fraccion_minima);
    L2 = TramoMinimo(L2, S, e.fraccion_minima);
    L3 = TramoMinimo(L3, S, e.fraccion_minima);
    // Unused segments are zeroed after the raise, which would otherwise lift their 0 to the
    // minimum share.
    if (n == 1) L2 = L3 = 0;
    if (n == 2) L3 = 0;
  }
  const double T = L1 + L2 + L3;
  const double x0 = e.x0, x1 = e.x1, x4 = x1 + x0;
  d.x4 = static_cast<float>(x4);
  for (int i = 2; i <= 3; ++i) d.visible[i] = i <= n;
  d.visible[1] = true;
  const auto rotulo = [&](int i, double a, double b) {
    // The caption is centred 330 twips left of the segment's midpoint, and its value box follows
    // 20 twips after the caption's width.
    const double izq = (a + b) / 2 - 330;
    d.rotulo_izq[i] = static_cast<float>(izq);
    d.valor_izq[i] = static_cast<float>(izq + e.ancho_rotulo[i] + 20);
  };
  const auto bloque = [&](int i, double a, double b) {
    d.bloque_izq[i] = static_cast<float>(a);
    d.bloque_ancho[i] = static_cast<float>(b - a);
    rotulo(i, a, b);
  };
  const auto frontera = [&](int i, double x, double inicio, bool ultima) {
    d.puntual_izq[i] = static_cast<float>(x - 100);
    d.linea_x1[i] = static_cast<float>(inicio);
    d.linea_x2[i] = static_cast<float>(ultima ? x + 100 : x);
    d.oblicua_x1[i] = static_cast<float>(x - 75);
    d.oblicua_x2[i] = static_cast<float>(x + 75);
  };
  if (n == 1) {
    d.x2 = d.x3 = d.x4;
    bloque(1, x1, x4);
    return d;
  }
  d.oblicua_inicio = true;
  // For 2, 2, 1.5 on 5.5: T = 5.5, so x2 = 915 + 7005 * 2 / 5.5 = 3462.27.
  const double x2 = x1 + x0 * L1 / T;
  const double x3 = n == 3 ? x1 + x0 * (L1 + L2) / T : x4;
  d.x2 = static_cast<float>(x2);
  d.x3 = static_cast<float>(x3);
  bloque(1, x1, x2);
  frontera(2, x2, x1, n == 2);
  d.cota_izq[2] = d.rotulo_izq[1];
  bloque(2, x2, x3);
  if (n == 3) {
    frontera(3, x3, x2, true);
    d.cota_izq[3] = d.rotulo_izq[2];
    bloque(3, x3, x4);
  }
  return d;
}

AlturasBloques EscalaBloques(double q1, double q2, double q3, double base, double alto) {
  AlturasBloques r;
  const auto finito = [](double v) { return std::isfinite(v) ? std::fabs(v) : 0.0; };
  const double q[4] = {0, finito(q1), finito(q2), finito(q3)};
  double m = std::max({q[1], q[2], q[3]});
  // With every load at 0, this divisor keeps the heights at 0 instead of NaN.
  if (m == 0) m = 0.0001;
  for (int k = 1; k <= 3; ++k) {
    r.alto[k] = static_cast<float>(alto * q[k] / m);
    r.arriba[k] = static_cast<float>(base - r.alto[k]);
  }
  return r;
}

}  // namespace zv
