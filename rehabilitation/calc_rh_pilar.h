#pragma once
// The check of an existing reinforced-concrete column: the new-design
// column's check (concrete/calc_pilar.h) on the measured strengths and the
// reduced partial factors of the safety-coefficient panel, with the bars in
// it or the capacities As fyd the engineer measured. What differs: the
// slenderness is classed rounded to a whole number, and the bar spacing is
// only warned of when the bars were given.
//
//   EntradaPilar e = ...;              // as the window reads it
//   ResultadoPilar r = Calc_Rh_Pilar(e, /*barras=*/true, EHE, AcSismo);
#include <initializer_list>

#include "concrete/pilar_entrada.h"

namespace zv {

// Refusals as Calc_Pilar's; `barras`: the reinforcement was given as bars
// ("Dar diámetros"), not as capacities.
ResultadoPilar Calc_Rh_Pilar(EntradaPilar e, bool barras, int ehe, float ac_sismo);

// The tie diameter (mm) that a typed tie capacity stands for: the box holds
// As fyd of one tie bar in the work's force unit (kN in SI, t otherwise),
// divided by u like every capacity box: phi = 1000 sqrt(4 (A/u) / (pi fyd)),
// fyd in t/m2. 0 for a capacity or a strength not above 0.
double DiametroCercoDeCapacidad(double capacidad, int unidades, double fyd);

// The smallest bar made (mm): the thinnest stirrup a capacity can stand for.
inline constexpr double kCercoMinimoRh = 6.0;

// The stirrup diameter (mm) a member given by its capacities stands its
// bars inside: the largest that any of `capacidades` (each As fyd of one
// bar, as DiametroCercoDeCapacidad takes it) stands for, 6 mm, the smallest
// bar made, where none is typed.
double DiametroCercoDeCapacidades(std::initializer_list<double> capacidades, int unidades,
                                  double fyd);

}  // namespace zv
