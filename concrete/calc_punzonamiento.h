#pragma once
// The punching check of a drop panel round a column of a waffle slab (or
// of a solid slab): crushing of the struts at the column face, punching at
// the critical perimeter 2d from it (EHE art. 46), with or without punching
// reinforcement, and, with ribs, the shear of the ribs where they leave the
// drop panel. A pure function of its arguments.
//
//   punz::EntradaPunz e;                       // from the drop-panel window
//   punz::ResultadoPunz r = punz::CalcPunzonamiento(e);
//   if (!r.calculado) { /* refuse with r.rechazo */ }
#include <array>
#include <optional>
#include <vector>

#include "core/aviso.h"

namespace zv::punz {

// Slab type (cmbTipoFor): ribs over recoverable or lost formers, or none.
inline constexpr int kRecuperable = 0;
inline constexpr int kPerdido = 1;
inline constexpr int kNinguno = 2;

// The input a refusal names (valores[0] of the refusal; valores[1] the row
// or the direction where there are several).
enum CasillaPunz {
  kPunzNinguna = 0,
  kPunzCanto,       // total depth against the mechanical cover
  kPunzNervio,      // rib width (txtForj(0))
  kPunzIntereje,    // rib spacing (txtForj(1))
  kPunzCercos,      // stirrup spacing of a ticked group (valores[1]: 0 X, 1 Y)
  kPunzFila,        // spacing of a ticked punching row (valores[1]: row 0..2)
};

// Refusals.
inline constexpr int kPunzRechazoCargas = 1684;  // floor loads summing to 0, or negative
inline constexpr int kPunzRechazoCanto = 1861;   // d = h - Recub not above 0
inline constexpr int kPunzRechazoNulo = 1864;    // a size that must be above 0 (box follows)
inline constexpr int kPunzRechazoValor = 1697;   // a number not a number, or too large
// A punching row farther than the code lets it count: the first row more
// than 0.5 d from the column face, a further row more than 0.75 d from the
// previous one (EHE art. 46.5); the row's spacing box follows.
inline constexpr int kPunzRechazoFilas = 1957;

// Steel of a group, counted only when ticked (m2).
// The ribs' stirrups below the least transverse reinforcement (EHE art.
// 44.2.3.4.1); value 0 the X ribs', 1 the Y ribs'.
inline constexpr int kPunzAvisoCercosMinimos = 1978;

struct AceroMarcado {
  double area = 0;
  bool marcado = false;
};

struct EntradaPunz {
  int posicion = 1;  // 1 centre, 2 edge, 3 corner
  int ehe = 2008;
  int tipo = kRecuperable;
  // Column force (t) and spans (m): at an edge LuzX1 is the cantilever, at
  // a corner LuzX1 and LuzY2.
  double Nd = 0;
  double LuzX1 = 0, LuzX2 = 0, LuzY1 = 0, LuzY2 = 0;
  double CargaPerm = 0, CargaVar = 0, GammaG = 0, GammaQ = 0;  // t/m2
  // The enclosure on the free edges of an edge or corner column,
  // unfactored (t/m): it stands on the edge ribs too.
  double cerramiento = 0;
  double Fck = 0, Fcd = 0, Fyd = 0;                              // t/m2
  double canto = 0, recub = 0;                                   // h and Recub (m)
  double a = 0, b = 0;                                           // column sides PilX, PilY (m)
  double DimAbacoX = 0, DimAbacoY = 0;                           // drop-panel sides (m)
  double AsSupX = 0, AsSupY = 0;  // top steel over the column, each way (m2)
  // Punching rows 1..3: steel of each row and its spacing (m): the first
  // row with steel from the column face, each further one from the row
  // before; a row of no steel is no row.
  std::array<double, 3> AsPunz{};
  std::array<double, 3> SepPunz{};
  // Ribs (cm), their bottom bars (UCArVig(0) + (1) when ticked in X,
  // (2) + (3) in Y, m2; for the listing: where the ribs leave the panel
  // they hog and their tension steel is AsSupX / AsSupY) and the stirrups
  // of each way (area of the legs m2, spacing cm, "Celosia" at 60 degrees
  // or "Greca" at 90).
  double ancho_nervio = 0, intereje = 0;
  double AsNervioX = 0, AsNervioY = 0;
  AceroMarcado cercos_x, cercos_y;
  double sep_cercos_x = 0, sep_cercos_y = 0;
  bool celosia_x = true, celosia_y = true;
};

struct ResultadoPunz {
  bool calculado = false;
  Aviso rechazo;

  double d = 0, xi = 0, q = 0;
  double u0 = 0, u1 = 0, un = 0, E = 0, k = 0, beta = 0;
  double wx = 0, wy = 0, rho = 0;
  double Fsd = 0, tau_sd = 0, tau_rd = 0, tau_min = 0, tau0 = 0;
  bool con_armadura = false;  // a punching row with steel
  double VcuPunz = 0, VsuPunz = 0;
  double perimetros_vsu = 0;  // the rows VsuPunz credits, min(k d/s, n)
  double F_out = 0, tau_out = 0;
  int NumNerviosX = 0, NumNerviosY = 0;
  // The design shear of one rib at each face the ribs leave by (the X
  // ribs' faces on the LuzX1 and LuzX2 sides, then the Y ribs' on the LuzY1
  // and LuzY2 sides; 0 where the panel reaches a free edge), and the ribs
  // each way cross (the X ribs nvx per face, the Y ribs nvy). Each face
  // takes the shear the column's own two-span statics brings to it (far
  // supports free and fixed, the larger) less the load between the column
  // axis and the face; the faces together carry no less than the column
  // force less the panel's own load (`VdCaras`, t).
  std::array<double, 4> VdNervioCara{};
  int NervioCaraX = 0, NervioCaraY = 0;
  double VdCaras = 0;
  double VdNervioX = 0, VdNervioY = 0, VdNervioMin = 0;
  // Per rib of each way: the concrete's share (EHE 44.2.3.2.2, the panel's
  // top bars over the face's ribs as its tension steel) and the stirrups'.
  double VcuNervioX = 0, VcuNervioY = 0, VsuNervioX = 0, VsuNervioY = 0, VuBielaNervio = 0;
  // The concrete's share of all the ribs leaving the panel's faces, and
  // its ratio to the force they take out, Fsd less the load within d of
  // the panel: below 1 the ribs need stirrups (Msg 303 when a way has
  // none). The ratio stays 0 with no force to take out.
  double VcuNerviosAbaco = 0, coef_hormigon_nervios = 0;
  // Vu2 of a rib without stirrups (EHE 44.2.3.2.1); the rib's strength is
  // the larger of it and Vcu + Vsu.
  double Vu2NervioX = 0, Vu2NervioY = 0;
  double VuNervioX = 0, VuNervioY = 0;  // the ribs' strength the ratio uses
  // Safety coefficients: struts, punching, ribs. A coefficient whose
  // demand is not positive is none (">100").
  double coef_bielas = 0, coef_punz = 0, coef_nervios = 0;
  bool sin_coef_nervios = false;
  // The outer-perimeter coefficient the check used: d * un * tau_rd / F_out
  // (none when F_out is not positive).
  double coef_exterior = 0;
  bool sin_coef_exterior = false;
  std::vector<Aviso> avisos;  // 301, 302, 303, 285, 946, 947 in that order
};

// The refusal of an input the check cannot work on, or nothing.
std::optional<Aviso> ValidaPunzonamiento(const EntradaPunz& e);

// Validates, then checks. Arithmetic that would give inf or NaN raises
// AppError.
ResultadoPunz CalcPunzonamiento(const EntradaPunz& e);

}  // namespace zv::punz
