#pragma once
// The check of a deep beam (EHE-08 art. 63, EHE-98 art. 62) by a
// strut-and-tie model with the article's coefficients: the design
// line load, a lever arm within the depth, the bottom tie, the top ties over
// continuous supports, the struts at the bearings and the distribution
// meshes. A pure function of its input.
#include "concrete/viga_pared_entrada.h"

namespace zv {

// Refuses, with the number of its message and nothing computed: a cover
// durability does not admit ("NO"), numbers that are not numbers, a width,
// depth or span not above 0, a column depth not above 0 or columns whose
// half depths leave no clear span, a floor whose loads sum to 0, a
// negative load, P1 beyond the span, and a beam that is not deep
// (Msg(780), its ratio in cociente). Otherwise checks the beam.
ResultadoVigaPared Calc_viga_pared(const EntradaVigaPared& e);

// The effective span (m): the smaller of L and 1.15 times the clear span
// L - (c1 + c2)/2, column depths in m.
double LuzEfectivaVigaPared(double L, double c1, double c2);

}  // namespace zv
