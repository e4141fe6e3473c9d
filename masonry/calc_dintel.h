#pragma once
// The check of a lintel over an opening in a masonry wall: a reinforced-
// concrete beam (EHE bending, minimum steel, stirrups, struts, shear and
// Branson's deflection), a rolled steel profile, a timber section with its
// fire check (CTE DB SI annex E), or reinforced masonry working as a deep
// beam (CTE DB SE-F: its bars, the masonry's compression block and its
// shear). Every type checks its bearing on the masonry. A pure
// function of its argument; the inputs are documented in dintel_entrada.h.
//
//   EntradaDintel e;                    // LeeEntrada of the lintel window
//   ResultadoDintel r = CalcDintel(e);  // r.TxtRes1, r.avisos
#include "masonry/dintel_entrada.h"

namespace zv {

// The name its errors are reported under, and the one of its section routine.
inline constexpr const char* kFuenteDintel = "Calc_Dintel";
inline constexpr const char* kFuentePeritajeDintel = "Peritaje - Calc_Dintel_fabr";

// The inputs are those the lintel window lets through. Anything else (a
// type outside 0..3, a width, depth, span, bearing, γM, strength or stirrup
// spacing of 0 or less, negative loads, loads that sum to zero, a timber
// class outside the tables, a value that is not finite, or a result that
// would not be) raises AppError under kFuenteDintel (the section routine's
// under its own name); nothing is returned.
ResultadoDintel CalcDintel(const EntradaDintel& e);

// The text of one warning: 443 and 448 with "(p% )", 451/453/454 with the
// limit in cm and Msg(452); the others their message.
std::string TextoAvisoDintel(const Aviso& a);
std::vector<std::string> TextosAvisosDintel(const ResultadoDintel& r);

}  // namespace zv
