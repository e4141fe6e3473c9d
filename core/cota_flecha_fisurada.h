#pragma once
// A sound figure for the self-check harness (Autocomprobacion::ComoSube):
// the L/f a span's deflection cannot fall below once its section has
// cracked, built from the section alone, apart from any window's
// deflection routine. Where a weaker input (a lower fyk read as more
// steel area, a narrower section with a larger ratio of compressed bars)
// may rightly raise a window's L/f, the rise is excused only as far as
// this figure rises on the same step.
//
// The ratio is the sound section's: the active deflection is a + b lambda
// times M L2/(E Ie) (EHE art. 50.2.2.3, a and b >= 0 the load stages'
// shares), so on a step that keeps the span's moments it falls by no more
// than lambda and the inertia allow; and Ie = c Ib + (1 - c) If (EHE art.
// 50.2.2.2) rises by no more than the cracked If, the gross Ib not rising
// with the steel. The figure is 48 E If/(50 lambda M0 L): L over ten times
// lambda times the cracked simple span's 5 M0 L2/(48 E If), M0 the typed
// loads' largest simple moment. Ten lambda is above the 1 + 2 lambda of
// any stage mix while lambda stays above 1/8 (rho' below 0.3), so the
// figure's level lies below any sound L/f of the span pushed down.
// Units t, m.
#include <optional>

namespace zv {

struct SeccionFisuradaCota {
  double b = 0, h = 0;       // m
  double d = 0, d_prima = 0;  // the tension bars' depth, the compressed ones' (m)
  double As = 0, As_comp = 0;  // m2
  double fck = 0;              // t/m2 (100 x N/mm2)
};

// The cracked second moment of area (m4): the neutral axis from the first
// moments, b x2/2 + n A's (x - d') = n As (d - x), each layer at its own
// depth; Icr = b x3/3 + n As (d - x)2 + n A's (x - d')2, n = Es/Ec with
// the bars' Es 2.0e7 t/m2 and Ec = 8500 (fck + 8)^(1/3) N/mm2 (EHE art.
// 39.6). Nothing where the section or its tension bars are none.
std::optional<double> InerciaFisuradaCota(const SeccionFisuradaCota& s);
// lambda = xi/(1 + 50 rho'), xi = 2 (five years or more), rho' = A's/(b d).
double LambdaCota(const SeccionFisuradaCota& s);
// The figure for span L (m) under the typed loads' largest simple moment
// M0 (t m); nothing where it is undefined.
std::optional<double> FiguraFlechaFisuradaCota(const SeccionFisuradaCota& s, double M0,
                                               double L);

}  // namespace zv
