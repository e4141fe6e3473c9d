#pragma once
// The check of a load-bearing masonry wall under the vertical loads of the
// floors it carries (CTE DB SE-F 5.2): the floor-wall node at its head
// gives the axial load and the eccentricities at head and foot; the ends are
// checked with the accidental eccentricity, mid-height with the slenderness
// term. A pure function of its argument.
//
//   EntradaMuro e;          // from the wall window and the building data
//   ResultadoMuro r = CalcMuro(e);   // r.coef_extremo, r.coef_centro
#include "masonry/muro_entrada.h"

namespace zv {

// The reduction factor ρ of the height by the head restraint i (1 or 2), the
// bracing j (1 head and base, with or without one vertical edge; 2 with both
// edges) and m, the whole part of h / Lb; m of 6 or more reads row 5. A
// free head (i = 1) never reads below the restrained one.
double FactorArriostramiento(int i, int j, int m);

// Refuses with 1273 (a value that is not finite, γM of 0 or less, a negative
// density or thickness above, a thickness, height, span or bracing distance
// that the formulas divide by at 0 or less), 1855 (the loads carried sum to
// zero) or 1856 (a negative floor load), nothing computed.
ResultadoMuro CalcMuro(const EntradaMuro& e);

}  // namespace zv
