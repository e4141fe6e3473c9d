#pragma once
// The unrounded figures behind an element window's coefficient boxes, for
// the self-check harness (Autocomprobacion::SinRedondear), read from the
// last result the window calculated, the one its boxes were formatted from.
// Two runs (the two EHE editions) are then compared on the figures instead
// of on texts rounded to the hundredth, which on a coefficient of 0.27
// hide a difference of 3 %.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/autocomprobacion.h"
#include "core/ventana_elemento.h"

namespace zv {

using CifrasSinRedondear = std::vector<std::optional<double>>;

// For window class V, the boxes `cajas` and `f(entrada, resultado)`, which
// gives each box's figure in the same order: nothing for a box the result
// fills with no figure of its own (a verdict, a check that does not apply).
// The harness reads a figure only where its box shows one, and holds it to
// round to what the box shows, so a figure paired with the wrong box fails
// on the first run.
template <class V, class F>
void SinRedondearDeUltimoCalculo(Autocomprobacion& a, const std::vector<std::string>& cajas, F f) {
  for (std::size_t i = 0; i < cajas.size(); ++i)
    a.SinRedondear(cajas[i], FiguraDeUltimoCalculo<V>(
                                 [f, i](const auto& e, const auto& r) -> std::optional<double> {
                                   const CifrasSinRedondear v = f(e, r);
                                   return i < v.size() ? v[i] : std::nullopt;
                                 }));
}

}  // namespace zv
