#pragma once
// The elastic critical moment of lateral-torsional buckling by the energy
// method, for the self-check: a sound model apart from any closed form of
// the diagram factor C1 a check takes.
#include <functional>

namespace zv {

// A doubly symmetric I span 0..L held by forks at both ends (no sideways
// movement nor twist there, free to warp and to bend sideways) and by
// nothing between, under the moment law M(x) (either sign: nothing holds
// either flange), loaded at its shear centre. Its sideways deflection u
// and twist phi are sine series of `terminos` half-waves each, which meet
// the forks term by term; the total potential energy
//   1/2 int (EIz u''^2 + GIt phi'^2 + EIw phi''^2) dx + lambda int M u'' phi dx
// is stationary at the critical factor lambda of the law, the smallest
// over the series' modes (the largest eigenvalue of the coupled problem,
// by power iteration). The moment integrals by Simpson's rule over
// `intervalos` (even) steps. Returns lambda times the law's largest |M|:
// the critical value of its peak, as a closed-form C1 Mcr gives it. 0 where
// the law has no moment or the section no stiffness.
double MomentoCriticoLateralEnergia(const std::function<double(double)>& M, double L, double EIz,
                                    double GIt, double EIw, int terminos = 24,
                                    int intervalos = 960);

}  // namespace zv
