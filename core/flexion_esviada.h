#pragma once
// A rectangular reinforced-concrete section under an axial force and
// bending about both its axes, by strain compatibility (EHE art. 42.1):
// plane sections whose neutral axis may lie at any angle, the
// parabola-rectangle diagram at alpha·fcd (2 ‰ at its peak, 3.5 ‰ at
// failure, 2 ‰ at 3/7 of the depth in pure compression), every bar at its
// place, elastic and perfectly plastic at ±fyd down to 10 ‰ in tension.
// The reduction of a biaxial pair to one direction (a β from a table of
// the reduced axial force alone) knows nothing of where the bars stand: a
// section with its steel at the corners takes more of the second moment
// than the table credits, one with its steel spread along the faces less.
// The column windows and the section checker take the lower of the two.
// Pure functions; units t, m.
//
//   ArmadoEsviada a;  // 30 x 30, a bar of 32 at each corner
//   a.b = a.h = 0.30;
//   a.grupos = {CapaFlexion{64.3, 0.054}, CapaFlexion{64.3, 0.054}, {}, {}};
//   a.n1 = a.n2 = 2;
//   a.recub = 0.054;
//   const SeccionEsviada s = SeccionEsviadaPilar(a, fcd, 0.85, 40000);
//   double g = FactorCargaParesEsviada(s, 18, MomentosConMinima(18, 8.82, 0.30),
//                                      MomentosConMinima(18, 8.82, 0.30));
#include <array>
#include <vector>

#include "core/compresion.h"

namespace zv {

// A bar at its place from the section's centre: x along b, y along h (m);
// its capacity As·fyd (t).
struct BarraEsviada {
  double x = 0, y = 0;
  double capacidad = 0;
};

struct SeccionEsviada {
  double b = 0, h = 0;  // m
  double fcd = 0;       // t/m2
  double alfa = 1;      // the plateau is alfa·fcd (0.85 under EHE-98)
  double fyd = 0;       // t/m2, every bar's yield
  std::vector<BarraEsviada> barras;
};

// The factor g at which (g·N, g·Mh, g·Mb) reaches the section's failure
// surface: N compression positive, Mh bending across h (positive
// compressing the face at y = +h/2), Mb across b (positive compressing
// x = +b/2); the ray from the origin met on the surface that the strain
// planes at every angle of the neutral axis trace, every failure state of
// each. 1e30 without load; 0 where the section resists nothing that way (a
// section without steel in tension).
double FactorCargaEsviada(const SeccionEsviada& s, double N, double Mh, double Mb);

// A rectangular column's bars as the column windows describe them: `grupos`
// the As·fyd (t) and own mechanical cover of face 1 (at +h/2), face 2 (at
// -h/2), each side face's bars and each main face's additional bars; n1,
// n2 the main faces' bar counts, n_laterales, n_adicionales each side
// face's and each main face's additional bars; `recub` the cover of the
// corners the bars between are spread from.
struct ArmadoEsviada {
  double b = 0, h = 0;
  std::array<CapaFlexion, 4> grupos;
  int n1 = 0, n2 = 0, n_laterales = 0, n_adicionales = 0;
  double recub = 0;
  // A main face of unknown count still has a bar at each corner (EHE art.
  // 54): the smallest it can hold, As·fyd (t), as the one-direction rating
  // credits it (EsquinaLateral).
  double esquina = 0;
};
// Each main face's bars corner to corner, each side face's and each main
// face's additional bars evenly between the corners. A count not known (a
// column given by its capacities) keeps a main face's corner bars
// (`esquina`) and stands the rest of each group at its face's middle,
// where it bends least, as the one-direction rating takes it.
SeccionEsviada SeccionEsviadaPilar(const ArmadoEsviada& a, double fcd, double alfa, double fyd);

// The lower factor of the two pairs of EHE art. 42.2.1 (the minimum
// eccentricity in one direction at a time, the other moment kept), each
// with both its moments: (h_dir.con_minima, b_dir.mantenido) and
// (h_dir.mantenido, b_dir.con_minima). A pair of one moment is left to
// the one-direction rating (1e30 where neither pair has two).
double FactorCargaParesEsviada(const SeccionEsviada& s, double N, const MomentoDireccion& h_dir,
                               const MomentoDireccion& b_dir);

}  // namespace zv
