#pragma once
// The sound bound of the corbel's check, from the statics of its ties and
// the code's figures, never from the check's routines: the ties work at
// fyd = fyk/1.15 of the grade as named, at most 400 N/mm2; each tie
// carries at least its share of the loads. The main tie balances the load
// at its lever over the lever arm 0.85 d the strut's node allows (or over
// the joint's flattest strut, cot 1.4, 1.0, 0.6 by how the corbel is
// concreted), plus the horizontal force, plus a column's moment over no
// more than d; the horizontal stirrups 0.2 Fvd; a framed beam's hanging
// bars lift their share 0.6 Fvd by their vertical component T cos(alpha),
// the bar rising d1 = h1 - r over the run e = a - c/2 + r (cos(alpha) =
// d1 / L, L = sqrt(d1^2 + e^2)). The framed beam's main tie is left to the
// check: part of the column face's moment goes up the hanging bars.
//
//   if (auto fuera = CotaMensula(e, r)) ...   // a coefficient above its tie's statics
#include <optional>
#include <string>

#include "concrete/mens_corta_entrada.h"

namespace zv {

// The largest coefficient each tie can show (the bars' capacity over the
// tie's least force), nothing where the tie carries nothing or the input is
// refused.
struct FactoresMensula {
  std::optional<double> principal, cercos, cuelgue;
};
std::optional<FactoresMensula> FactoresCotaMensula(const EntradaMensula& e);

// The breach (the corbel's figures, the window's coefficient and the
// bound's) or nothing: no coefficient above its factor by more than 0.5 %.
std::optional<std::string> CotaMensula(const EntradaMensula& e, const ResultadoMensula& r);

}  // namespace zv
