#pragma once
// The checks of an isolated footing (EHE art. 58): the soil under service
// loads, the bottom bars as a strut-and-tie model in a rigid footing or in
// bending in a flexible one, shear, minimum steel and, at an edge or a
// corner, the centring beams. Pure functions of their input.
//
//   zapata::EntradaZapata e;     // from the footing window and the work data
//   zapata::ResultadoZapata r = zapata::CalcZapata(e);
#include <optional>
#include <string>

#include "foundations/presion_terreno.h"
#include "foundations/zapata_entrada.h"

namespace zv::zapata {

// Foundation concrete, t/m3: the footing's own weight on the soil.
inline constexpr double kPesoHormigonZapata = 2.3;

// The design soil pressure along one side of a centred footing, as a load
// per metre of that side (t/m): q(t) = qe - s t from the loaded edge (t = 0)
// to `fin`, nothing beyond. Up to e_d = side/6 the linear law over the whole
// side; beyond it the no-tension triangle over 3 (side/2 - e_d), which
// carries Nd at e_d from the centre line. Where the soil bears from `ini`
// on only (a footing whose bearing length stops short of this edge), the
// law acts over [ini, fin].
struct BloquePresion {
  double qe = 0, s = 0, fin = 0, ini = 0;
  // Resultant between the loaded edge and t, and its moment about t.
  double Resultante(double t) const;
  double Momento(double t) const;
};
// The design block of a side under Nd with Md >= 0 (e_d = Md/Nd < side/2):
// linear while e_d <= side/6, beyond it the no-tension triangle over
// 3 (side/2 - e_d) (LeyPresionBase).
BloquePresion BloqueDiseno(double lado, double Nd, double Md);
// The block of a pressure law seen from its edge x = 0, whichever edge the
// resultant loads: the contact's start and end and the linear pressure
// between them (no law: no block).
BloquePresion BloqueDeLey(const LeyPresion& ley);

// One direction of a centred footing from its pressure block: EHE-98 and
// EHE-08 tie forces, the moment at 0.15 a0 inside the column face, the
// shears at the face and at d from it.
struct EsfuerzosDireccion {
  double Td98 = 0, Td08 = 0, Md = 0, V1 = 0, V2 = 0;
};
EsfuerzosDireccion EsfuerzosCentrada(const BloquePresion& q, double lado, double pilar, double d);

// The bottom tie of a rigid footing (EHE art. 58.4.1.1) under the soil
// between an edge and a column's axis: the reaction R1 of that stretch and
// its moment about the axis, Td = (M1 - 0.25 a R1)/(0.85 d) = R1 (x1 -
// 0.25 a)/(0.85 d). A reaction closer to the axis than a/4 pulls no tie.
double TiranteBiela(double R1, double M1, double pilar, double d);

// The tie of the stretch of block `q` between its edge and the column
// axis at `eje` from that edge: EHE-98 by TiranteBiela, EHE-08 the block's
// moment about the section a/4 inside the axis over 0.85 d; with the
// reaction each form balances.
struct TiranteEje {
  double R98 = 0, Td98 = 0, R08 = 0, Td08 = 0;
};
TiranteEje TiranteHastaEje(const BloquePresion& q, double eje, double pilar, double d);

// A centred footing is rigid when both overhangs are at most 2h (EHE art.
// 58.2): the longer overhang decides.
bool ZapataCentradaRigida(const EntradaZapata& e);

// Whether a centred footing's bars may ease as N grows under its kept
// moments. The design block carries N alone, its eccentricity M/N: more N
// steepens the strut from the column to the block's resultant, and a
// side's bars ease only while the block's moment over their own stretch
// falls with N (MomentoTramoBajaConLaCarga), which the peak's quarter of
// the side does not decide. The tie (EHE-98 art. 59.4.1.1: the half
// block's moment about a0/4 off the axis; EHE-08 art. 58.4.1.1: the moment
// at that section) and, in a flexible footing, the bending at the column's
// face plus 0.15 a0 (EHE art. 58.4.2.1.1): both must fall, on a side of
// either direction. False at an edge or a corner.
bool BarrasCentradaBajanConLaCarga(const EntradaZapata& e);

// Refused (r.calculado false, r.rechazo) for what EntradaZapata's refusal
// messages list; otherwise every value of the position.
ResultadoZapata CalcZapCentral(const EntradaZapata& e);
ResultadoZapata CalcZapBorde(const EntradaZapata& e);
ResultadoZapata CalcZapEsquina(const EntradaZapata& e);
// The one of e.posicion.
ResultadoZapata CalcZapata(const EntradaZapata& e);

// The statics of the footing as its result shows it (the self-check
// harness's bound, core/cota_equilibrio.h): the soil's reaction on the
// effective area balances, in force and moment, the column, its moments,
// the footing's weight and the pulls the neighbours hold the beams down
// with (service loads). What breaks the balance, or nothing.
std::optional<std::string> EquilibrioZapata(const EntradaZapata& e, const ResultadoZapata& r);

// A centred footing's ties as its result shows them against its statics
// (the self-check harness's bound): each direction's plane pressure of the
// design loads, from the inputs alone, integrated from the loaded edge to
// the column's axis gives its tie the least force (core/cota_equilibrio.h,
// TiranteMinimoCota). What falls short by more than 0.5 %, or nothing; an
// edge or corner footing is left to its balance bound.
std::optional<std::string> TirantesZapata(const EntradaZapata& e, const ResultadoZapata& r);

// Each beam's forces within what its bars take (the self-check harness's
// bound), rebuilt from the typed loads' statics, never the window's
// figures: at an edge the pull with N factored and the column's moment
// only where it adds, the push with the moment factored and N not; at a
// corner each beam's share of R = N / (1 - xc/Lx - yc/Ly), factored. Each
// force on the lever from the neighbour's axis to the footing's inner
// edge, L - a + a0/2, bends the beam, and no bars take more than their
// most favourable block allows by the code's figures
// (MomentoUltimoMaximoCota, the layer the force pulls in tension). A tie
// beam hands the footing no more of the service pull R - N than that
// moment over the design one; a centring beam shows a bending coefficient
// no higher than that moment over the design one. Inside an edge footing
// the force of each sense its design arrangements give bends the footing
// along the beam on a longer lever: a pull on the beam's top bars over the
// deeper of the footing and the beam, a push on the footing's bottom bars
// along it, no coefficient above theirs by the code's figures from the
// loads' statics. Across the beam the edge footing's bars carry no less
// than the column's factored load and the beam's force that loads it
// most, a tie beam's pull no more than the least its bars take. What
// breaches it by more than 0.5 %, or nothing.
std::optional<std::string> RiostrasZapata(const EntradaZapata& e, const ResultadoZapata& r);

// A flexible edge footing's bending coefficient across its tie beam under
// the beam's push with N and the weight at 1.0 and a relieving moment at
// gamma, by the code's figures and the loads' statics alone (the
// self-check harness's sound figure): the most the bars across take over
// the moment of the widest block the most the beam's bottom bars hand on
// leaves. Nothing where the beam does not push that way, the footing is
// rigid (v <= 2h) or those loads overturn it.
std::optional<double> FiguraZapataBajoEmpuje(const EntradaZapata& e);

// Whether an edge beam's push governs its bending box: the beam's own
// figure a push, or the footing's bars inside under the push holding the
// least coefficient. More column load takes that push off and may raise
// the box; while the pull governs it never does.
bool EmpujeGobiernaFlexionViga(const ResultadoZapata& r);

}  // namespace zv::zapata
