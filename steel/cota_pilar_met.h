#pragma once
// The sound bound of the steel column's buckling, rebuilt from the code's
// own figures and none of the check's routines: fy of the named grade at
// the profile's plate (the bound's own table), gamma_M1 1.05 (CTE DB SE-A
// 2.3.3), the structural steel's E, each plane's relative slenderness and its
// reduction chi by the curve's imperfection factor (6.3.2.1, table 6.3).
// A column under its axial force and moments never carries a larger factor
// than under the axial force alone: chi_min A fyd / N. A class 3 section
// bends with its elastic moduli and factors k, k_y and k_z not below 1 in
// expression (6.51), so there the moments add by M / (W_el fyd) too.
// Built-up sections (their plates) and class 4 (not checked) are left out.
//
//   const auto f = FactorCotaPilarMet(e);   // nothing where it does not apply
//   if (r.CoefGlobal > *f) ...              // above what the code allows
#include <optional>
#include <string>

#include "steel/calc_pilar_met.h"

namespace zv::acero {

std::optional<double> FactorCotaPilarMet(const EntradaPilarMet& e);

// The breach of the bound (the column's figures, the window's coefficient
// and the bound's factor) or nothing: the global coefficient may exceed
// the factor by 0.5 % at most.
std::optional<std::string> CotaPilarMet(const EntradaPilarMet& e, const ResultadoPilarMet& r);

}  // namespace zv::acero
