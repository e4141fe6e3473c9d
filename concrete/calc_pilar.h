#pragma once
// The check of one reinforced-concrete column section (rectangular or
// circular) against EHE (1998 or 2008 edition) and the detailing rules of
// NCSE-02: minimum size and bar spacing, steel amounts, axial coefficient,
// load factor (a rectangle by strain compatibility with each main face's
// bars at their place, the moment either way round, biaxial bending
// reduced onto the governing side by a coefficient table; a circle by
// strain compatibility with each bar at its place), ties and the
// slenderness class. A pure function of its arguments.
#include <array>
#include <string>

#include "concrete/pilar_entrada.h"
#include "core/compresion.h"  // the biaxial-bending list (kItemsEsviada)
#include "core/cota_pilar.h"

namespace zv {

// Refuses, with a message and nothing computed, what the check cannot work
// on: a cover that durability does not admit ("NO"), a tensile axial force,
// a column length or section size not above 0, a mechanical cover reaching
// the section's centre, numbers that are not numbers, negative or too
// large. Otherwise checks the column. ac_sismo: design seismic acceleration
// of the work, fraction of g.
ResultadoPilar Calc_Pilar(const EntradaPilar& e, int ehe, float ac_sismo);

// The circular column's capacity in a capacity-mode existing column: the
// bars are not known, the ring is taken with the fewest bars a circular
// column may have (EHE art. 54).
inline constexpr int kPilarBarrasCirculoMin = 6;

// The column as the sound bound of its load factor sees it (CotaPilar):
// its bars at their places (a circle of unknown bars with the fewest a
// circle may have, as the check takes it) and the design forces the check
// rated, each direction's moment with its minimum and additional
// eccentricity.
PilarCota CotaDePilar(const EntradaPilar& e, const ResultadoPilar& r, int ehe);

// Whether the check's failure (its load factor times N) lies at or below
// the balance point of the section it rated (AxilEquilibrio): where more
// axial force raises the bending capacity, and so the load factor, by
// statics. The self-check harness's condition for that rise.
bool PilarBajoElEquilibrio(const EntradaPilar& e, const ResultadoPilar& r);

}  // namespace zv
