#pragma once
// The strip footing under a wall continuous over its slabs, shared by the
// basement and the anchored wall: rigid (strut and tie) or flexible
// (cantilevers in bending and shear), per metre of wall. t, m, m*t, t/m2.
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
  ModeloBielas bielas;  // rigid only
  // Fz1 / Td (1000 without tie demand); a flexible footing's the smaller
  // of that and min(VuA, VuB) / Vz.
  double coef = 1000;
};

// The load on the heel adds W = carga_talon·talon to Nd and W (talon +
// E)/2 towards the heel to Md; the flexible heel carries it down.
// Rigid when Hz >= (B - E)/4. Effective depth d = Hz - 0.07. A footing
// with no projection beyond the wall (B <= E) carries no tie: Td = 0, told
// by the geometry, since x1 - 0.25 E is then rounding noise of either sign.
// Rigid: one strut-and-tie model (EHE art. 58.4.1.1) about the footing's
// centre line, where the wall's struts start 0.25 E either side, lever arm
// 0.85 d. Down: the wall's Nd with Md, and the heel's load W at its
// centroid (B - talon)/2 from the centre, both at the footing's factor;
// the soil carries V = Nd + W with M = Md - W (B - talon)/2 about the
// centre, each half's reaction R = V/2 ± 1.5 M/B acting at x = (B/4)(V/2
// ± 4 M/B)/R from the centre (the footing's half rule). The heel's load on
// each half stands on it at its own centroid (a heel longer than half the
// footing reaches past the centre). Each half's tie is that of its net
// upward force, T = [R x - W xw - 0.25 E (R - W)]/(0.85 d), never
// negative; Td the larger (ModeloBielas). Flexible: the pressure of Nd on the wall's axis with Md
// (LeyPresionBase: linear within the middle
// third, else the no-tension triangle), both cantilevers from the wall's
// faces to the free edges (heel and toe); Mz the larger moment of that
// pressure about its face, Vz the larger force on a cantilever beyond d
// from its face, Td =
// Mz/(0.9 d). A resultant beyond an edge puts Nd at that edge. On a section
// 1 m wide web crushing VuA (EHE art. 44.2.3.1) and VuB without shear
// reinforcement (EHE art. 44.2.3.2.1) with rho = Fz1/(Fyd d) <= 0.02.
// Raises AppError (named `fuente`) when d is not positive.
ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z);

// Least force of the main bars, rho B d Fyd with the one slab and footing
// ratio (halved under EHE-08), t.
double MinimoZapataMuro(double B, double d, double Fyk, float Fyd, int ehe);

}  // namespace zv::muro_sotano
