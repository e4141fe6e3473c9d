#pragma once
// The sound bound of a foundation's reactions: whatever pressure law or
// share a window gives the soil or the piles, the reactions it shows must
// balance the loads it carries, vertical forces and moments about any
// point (statics of the rigid body). The self-check harness holds every
// footing and pile cap to it (Autocomprobacion::Cota). Units t, m.
//
//   std::vector<FuerzaVertical> cargas = {{N, 0, 0}, {peso, 0, 0}};
//   std::vector<FuerzaVertical> reacciones = {{sigma * a1 * b1, ex, ey}};
//   if (auto fuera = CotaEquilibrio(cargas, Mx, My, reacciones)) ...
#include <optional>
#include <string>
#include <vector>

namespace zv {

// A vertical force at (x, y) on the plan: a load downwards or a reaction
// upwards, each positive in its own list (t, m).
struct FuerzaVertical {
  double F = 0, x = 0, y = 0;
};

// What breaks the balance beyond 0.5 % (the sums and both figures), or
// nothing: the forces' sum, and their moments about the origin, a couple
// Mx adding to the loads' sum of F·x and My to that of F·y (t·m). The
// moments' tolerance is 0.5 % of the loads' force times the plan's extent
// plus the couples.
std::optional<std::string> CotaEquilibrio(const std::vector<FuerzaVertical>& cargas, double Mx,
                                          double My, const std::vector<FuerzaVertical>& reacciones);

// The reactions of piles under a rigid cap at the given places (centroid
// of the group at the origin or not), carrying V at the origin with the
// couples Mx (with F·x) and My (with F·y): V/n plus each couple over the
// group's second moment about its centroid, by statics; a couple a group
// in one line cannot carry across it is left out (the tie beams take it).
std::vector<double> ReaccionesGrupoRigido(const std::vector<FuerzaVertical>& pilotes, double V,
                                          double Mx, double My);

}  // namespace zv
