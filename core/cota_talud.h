#pragma once
// The sound bound of a slope's safety factor: a homogeneous slope (no hard
// stratum, no surcharge) held against the least factor of a circle search
// by Bishop's simplified method, a model of its own kept apart from the
// window's stability chart. The true factor falls as the slope steepens,
// as the friction and the cohesion fall: a tabulated slope no steeper,
// with no less friction and no less cohesion than the checked one bounds
// it from above, and a chart may read at most 5 % above that bound. The
// self-check harness holds the slope window to it (Autocomprobacion::Cota).
//
//   if (auto fuera = CotaTalud(beta, phi, c / (gamma * H), F)) ...
#include <optional>
#include <string>
#include <vector>

namespace zv {

// A row of the bound's table: the slope, its soil and the circle search's
// factor.
struct FactorCirculoTalud {
  double beta = 0, phi = 0, lambda = 0, F = 0;
};
// The table: slopes of 10 to 75 degrees (the simplified method takes too
// little cohesion on the near-vertical bases under a steeper face's crest,
// so a vertical face is bounded by the 75 degree rows), phi 0 to 30
// degrees, lambda = c/(γH) from 1/36 to 1/3. Each F is the least factor
// (c and tan phi both divided by it) of a search of slip circles by
// Bishop's simplified method (core/cota_talud_test.cpp): a circle's factor
// is never below the least one, so a coarse search only errs high.
const std::vector<FactorCirculoTalud>& TablaCirculosTalud();

// What breaches the bound (the slope, the window's factor and the table's),
// or nothing: `F` the window's safety factor (not divided by the required
// one) of a homogeneous slope of angle beta, friction phi and c/(γH)
// lambda. Nothing is bounded where no row is as steep or flatter, with as
// much friction and cohesion or more.
std::optional<std::string> CotaTalud(double beta, double phi, double lambda, double F);

}  // namespace zv
