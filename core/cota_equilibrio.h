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

// The plane pressure of a rigid base of length L carrying V whose
// resultant stands at xr from the end x = 0 (statics alone: linear while
// the resultant lies in the middle third, beyond it the no-tension triangle
// over 3 (L/2 - |xr - L/2|) from the loaded end, its centroid at xr), as a
// load per metre (t/m). A bound's own model of what the soil gives a
// footing's cantilevers, kept apart from the windows' pressure routines.
struct LeyPlanaCota {
  double L = 0, V = 0, xr = 0;
  // The pressure at x (t/m), 0 outside the contact.
  double Presion(double x) const;
  // Its resultant between the end x = 0 and t, and the moment of that
  // stretch about the section t (t, t·m).
  double Resultante(double t) const;
  double Momento(double t) const;
};

// The least bottom tie of a rigid footing's column at `eje` from the end
// x = 0 carrying the stretch of `ley` between that end and the axis (EHE
// art. 58.4.1.1): its moment about the axis less the strut's a/4 lever
// over 0.85 d, (M - a/4 R) / (0.85 d); EHE-08's form, the moment about
// a/4 inside the axis, is never less. 0 where the stretch pulls none.
double TiranteMinimoCota(const LeyPlanaCota& ley, double eje, double pilar, double d);

// The most a rectangular beam b x h can take in bending (t·m) with As (m2)
// pulled at r from one face and A's (m2) compressed at r from the other,
// by the code's own figures: the grade's fyd = fyk/1.15 (B 400 S or B 500 S,
// EHE art. 38.3), compressed bars at no more than 400 N/mm2 (art. 40.3)
// and the concrete at fck/1.5 over a rectangular block, the higher of
// either edition's plateaus. No stress law nor strain limit gives more:
// the compression As·fyd stands as near the compressed face as the block
// and the compressed bars allow. fyk and fck in t/m2, sizes in m.
double MomentoUltimoMaximoCota(double b, double h, double r, double As, double As_comp,
                               double fyk, double fck);

// The least a rectangular beam b x h takes in bending (t·m) with As (m2)
// pulled at r from one face, by the code's own figures at the control
// level's strengths: the grade's fyd = fyk/1.15 (B 400 S or B 500 S),
// 0.75 of it at the reduced level, fcd = fck/1.5, there at most 10
// N/mm2, over EHE-98's 0.85 fcd block no deeper than the one at which the
// bars reach their yield strain as the face reaches 0.0035 (Es 200000
// N/mm2, the block 0.8 of the neutral axis). Compressed bars, EHE-08's
// fuller block or a stiffer steel only add. fyk and fck in t/m2, sizes in m.
double MomentoUltimoMinimoCota(double b, double h, double r, double As, double fyk, double fck,
                               bool control_reducido);

// The most a rectangular section b wide takes in bending (t·m) on a block
// of `fc` (the edition's k·fcd, t/m2) no deeper than the limit block, at
// which the tension bars reach their yield strain fyd/Es as the face
// reaches 0.0035 (ylim = 0.8 d/(1 + fyd/(0.0035 Es)), Es 2.1e7 t/m2, the
// stiffer of the moduli in use, so the deeper block), with the tension
// force T (t) at d and A's (m2) compressed at d' working at no more than
// 400 N/mm2 (EHE art. 40.3) and only above the limit block's neutral axis:
// the best equilibrium of a block N_c <= fc b ylim and bars C' = T - N_c
// <= A's min(fyd, 400 N/mm2); where even then the tension outruns them,
// the block at ylim and the bars at their cap. fyd is the tension bars'
// (t/m2), sizes in m.
double MomentoBloqueLimiteCota(double b, double d, double d_prima, double T, double As_comp,
                               double fyd, double fc);

}  // namespace zv
