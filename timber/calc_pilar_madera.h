#pragma once
// The check of one timber column: compression with buckling and bending
// about both axes (CTE DB SE-M 6.3.2), the compression of the section, and
// the compression of the section reduced by fire on the faces that burn
// (CTE DB SI annex E). A pure function of its argument.
//
//   EntradaPilarMadera e;   // filled from the window
//   ResultadoPilarMadera r = CalcPilarMadera(e);
//   if (!r.calculado) { /* show r.rechazo */ }
#include "timber/pilar_madera_entrada.h"

namespace zv {

// Buckling factor kc of CTE DB SE-M 6.3.2 for relative slenderness lrel and
// imperfection factor bc: 1 up to lrel 0.3, never above 1.
double KcPandeoMadera(double lrel, double bc);

// The arrangement of burning faces a column stored with only the exposed
// share of its perimeter (%) opens with: the one that leaves the least
// section among those exposing at least that share (100 four, 75 three, 50
// two opposite, 25 one; between them the next larger).
int CarasFuegoDePorcentaje(double porcentaje);

// Refuses, with a message number and nothing computed, an input the check
// cannot work on; otherwise checks the column.
ResultadoPilarMadera CalcPilarMadera(const EntradaPilarMadera& e);

}  // namespace zv
