#pragma once
// The check of a masonry enclosure panel in bending under a uniform
// horizontal pressure (CTE DB SE-F, EN 1996-1-1 6.3): the orthotropic
// masonry is turned into an isotropic panel of length L' = L·√(fxk1/fxk2),
// the design moment comes from the yield-line mechanism of its four edges
// under the factored pressure, the resisting moment from the plain section
// (helped by the crown load) or from an arch inside the thickness. A pure
// function of its argument.
//
//   EntradaCerramiento e;   // from the enclosure wall window
//   ResultadoCerramiento r = CalcCerramiento(e);   // r.SF1, r.SF2, r.valido
#include "masonry/cerramiento_entrada.h"

namespace zv {

// The yield-line moment per metre of the edge case c (1..18) of a panel of
// length Lp (the isotropic one) and height h, under the design pressure qd;
// tall when h >= Lp. A low panel with a free top takes at least the moment
// of the mechanism with a vertical yield line down from the free edge, which
// governs as h nears Lp. 0 for a case outside the table.
double MomentoCerramiento(int c, bool alto, double Lp, double h, double qd);

// Refuses with kRechazoCerramientoNegativo (a negative size or crown load),
// kRechazoCerramientoDimensiones (a value that is not finite, L, h, t or γM
// of 0, an edge outside its options) or kRechazoCerramientoSinFlexion (fxk1
// or fxk2 of 0 or less), nothing computed.
ResultadoCerramiento CalcCerramiento(const EntradaCerramiento& e);

}  // namespace zv
