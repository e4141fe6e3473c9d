#pragma once
// The strip footing under a wall continuous over its slabs, shared by the
// basement and the anchored wall: rigid (strut and tie) or flexible
// (cantilevers in bending and shear), per metre of wall. t, m, m*t, t/m2.
#include <optional>
#include <string>

#include "foundations/muro_sotano_entrada.h"

namespace zv::muro_sotano {

// From the footing's bottom face to the axis of its bars (m).
inline constexpr double kRecubZapataMuro = 0.07;

struct DatosZapataMuro {
  double B = 0, Hz = 0;  // width and depth (m)
  double E = 0;          // thickness of the wall on it (m)
  double talon = 0;      // overhang under the backfill (m); the toe is B - E - talon
  double Nd = 0;         // design vertical load (t), on the wall's axis
  // Design base moment (m*t) with its sign: positive moves the resultant
  // from the wall's axis towards the toe (the characteristic base moment's
  // sign, Mbase).
  double Md = 0;
  // Design load standing on the heel (t/m2, uniform over it): the fill and
  // the surcharge. It loads the footing beside Nd, and the soil under it.
  double carga_talon = 0;
  double Fz1 = 0;        // main bars, As fyd (t)
  double Fck = 0;
  float Fcd = 0, Fyd = 0;
  int ehe = 1998;
  const char* fuente = "Calc_MuroSotano";  // the name its errors are raised under
};

struct ZapataMuro {
  TipoZapata tipo = TipoZapata::Rigida;
  double d = 0, Td = 0;
  double Mz = 0, Vz = 0, xi = 0, VuA = 0, VuB = 0;  // flexible only
  double vuelo = 0;  // flexible: the cantilever Mz belongs to (m)
  // The strut-and-tie model, rigid and flexible alike (a footing with no
  // projection beyond the wall: none): its forces and its tie.
  ModeloBielas bielas;
  double Td_bielas = 0;
  double Fz1_tirante = 0;  // the main bars as a tie, As min(fyd, 400 N/mm2) (t)
  // Rigid: Fz1_tirante / Td (1000 without tie demand); flexible: the
  // smallest of Fz1 / Td, Fz1_tirante / Td_bielas and min(VuA, VuB) / Vz.
  double coef = 1000;
};

// The load on the heel adds W = carga_talon·talon to Nd and W (talon +
// E)/2 towards the heel to Md; it loads the footing where it stands.
// One pressure law for both types: Nd on the wall's axis with Md (the
// soil check's resultant; LeyPresionBase: linear within the middle third,
// else the no-tension triangle; a resultant beyond an edge puts Nd at
// that edge). Rigid when Hz >= max(heel, toe)/2. Effective depth d = Hz - 0.07.
// Strut and tie (EHE art. 58.4.1.1), computed for both types when the
// footing projects beyond the wall (B > E; otherwise no tie, told by the
// geometry): the wall's struts start 0.25 E either side of its axis, and
// each side of the axis takes the force R and moment M of the pressure on
// it about the axis (CargaEnTramo), the heel side netted of W at its
// centroid; T = (M - 0.25 E R)/(0.85 d) on each side, never negative;
// Td_bielas the larger. The rigid footing's Td is that tie. Flexible: both
// cantilevers from the wall's faces to the free edges (heel and toe); Mz
// the larger moment of the pressure about its face, Vz the larger force on
// a cantilever beyond d from its face, Td = Mz/(0.9 d). On a section 1 m
// wide web crushing VuA (EHE art. 44.2.3.1) and VuB without shear
// reinforcement (EHE art. 44.2.3.2.1) with rho = Fz1/(Fyd d) <= 0.02.
// Raises AppError (named `fuente`) when d is not positive.
ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z);

// The longer of the heel and the toe, each from the wall's face (m).
double VueloMayorZapataMuro(const DatosZapataMuro& z);

// The bound a flexible wall footing (its longer overhang above twice its
// depth) keeps: its coefficient never above the toe's shear check at d
// from the wall's face, V from the toe side's pressure as the result lists
// it (its force and point from the wall's axis, as a linear law to the
// toe's end) and Vu2 without shear reinforcement (EHE art. 44.2.3.2.1).
// What breaches it, or nothing. `talon` the heel the footing has.
// The footing called rigid only while its longer overhang v, from the
// wall's face, is at most twice its depth (EHE art. 58.2.1.1), both from
// the typed sizes: width B, wall E at its base, heel `talon`, depth Hz.
// What breaches it, or nothing.
std::optional<std::string> CotaRigidezZapataMuro(double B, double E, double talon, double Hz,
                                                 TipoZapata tipo);

std::optional<std::string> CotaCortanteZapataMuro(const EntradaMuroSotano& e, double talon,
                                                  const ResultadoMuroSotano& r);

// The soil under the wall's footing within the statics about its toe: the
// wall's weight (2.5 t/m3 over each level's span, from the typed heights and
// slabs), the crest load N and the anchors' downward pull `V_anclajes` on
// the wall's axis, the footing's own weight (2.3 t/m3) at its centre, the
// fill and the surcharge on the heel at the heel's centre, and the wall's
// characteristic base moment as the result lists it (the one figure taken
// from the wall's analysis: positive, it moves the resultant towards the
// toe). Whatever the pressure law, the reference pressure is never below
// V/(B - 2e), so the coefficient is never above sigma_adm (B - 2e)/V, with
// the surcharge on the heel and without it; a resultant at or past an edge
// leaves no passing soil. What breaches it, or nothing.
std::optional<std::string> CotaTerrenoZapataMuro(const EntradaMuroSotano& e, double V_anclajes,
                                                 const ResultadoMuroSotano& r);

// Least force of the main bars, rho B d Fyd with the one slab and footing
// ratio (halved under EHE-08), t.
double MinimoZapataMuro(double B, double d, double Fyk, float Fyd, int ehe);

}  // namespace zv::muro_sotano
