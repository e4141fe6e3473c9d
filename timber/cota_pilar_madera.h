#pragma once
// The sound bound of the timber column's check, rebuilt from the code's
// own figures and none of the check's routines: the strength class's
// characteristic values (core/madera.h), kmod of each persistent
// combination's shortest action, gamma_M of the material (CTE DB SE-M
// table 2.3: 1.30 solid, 1.25 glued laminated), the depth factor kh, the
// buckling factor kc of each plane (CTE DB SE-M 6.3.2.1) and the
// interaction of compression with bending (6.3.2.3; the section's own,
// quadratic in the compression, for a column stocky in both planes). The
// typed design forces are those of the whole load; the permanent-only
// combination takes their share 1.35 G / (1.35 G + 1.5 Q).
//
//   const auto f = FactoresCotaPilarMadera(e);   // nothing for an input refused
//   if (r.CoefGlobal > f->global) ...             // above what the code allows
#include <optional>
#include <string>

#include "timber/pilar_madera_entrada.h"

namespace zv {

struct FactoresPilarMadera {
  // The largest factor on the typed forces the code lets the column carry:
  // with buckling and bending (both planes, both combinations), and by the
  // compression of the section alone. Nothing where no force loads it.
  std::optional<double> global, axil;
};

std::optional<FactoresPilarMadera> FactoresCotaPilarMadera(const EntradaPilarMadera& e);

// The breach of the bound (the column's figures, the window's coefficient
// and the bound's factor) or nothing: neither coefficient may exceed its
// factor by more than 0.5 %.
std::optional<std::string> CotaPilarMadera(const EntradaPilarMadera& e,
                                           const ResultadoPilarMadera& r);

}  // namespace zv
