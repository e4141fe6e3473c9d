#pragma once
// The soil's reference pressure under a wall or strip footing, per metre:
// the one rule the retaining, basement and anchored walls and the strip
// footing report against the allowable bearing pressure.
namespace zv {

struct PresionTerreno {
  // The resultant falls on or outside the base's edge (e >= B/2): there is
  // no pressure to compare, and each caller reports it (Msg 579).
  bool fuera = false;
  // B/6 < e < B/2: the base is partly lifted and sigma is the uniform
  // pressure over B - 2e (label Msg 497); otherwise the trapezoid's value
  // (label Msg 496).
  bool triangular = false;
  double sigma = 0;  // same units as V / B
};

// V the vertical load per metre, B the base width, e the eccentricity of
// the resultant from the base's centre (its sign only says which edge is
// loaded, so its magnitude is taken). Up to the middle third (e <= B/6) the
// pressure at B/4 from the loaded edge, (3 sigma_max + sigma_min)/4 =
// (V/B)(1 + 3e/B); beyond it the same quantity of the triangular block,
// 4V/(3(B - 2e)) * 3/4 = V/(B - 2e), which meets the trapezoid's 1.5 V/B at
// e = B/6 without a jump and is the equivalent-width pressure of CTE DB-SE-C.
// Raises AppError for B <= 0 or values that are not finite.
PresionTerreno PresionReferenciaTerreno(double V, double B, double e);

}  // namespace zv
