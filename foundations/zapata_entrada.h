#pragma once
// The check of an isolated footing under one column, centred, at an edge
// with one centring beam or at a corner with two: what it takes from the
// footing window and the work data, and what it gives back to the window
// and the listing. Plain numbers (t, m, m·t, t/m2), no texts.
#include <vector>

#include "core/aviso.h"

namespace zv::zapata {

enum class Posicion { Centro = 0, Borde = 1, Esquina = 2 };

// Warnings, in the order each position finds them.
inline constexpr int kAvisoVecinoLevanta = 1224;    // a neighbour does not hold its beam down (corner: valores {0} x-x', {1} y-y')
inline constexpr int kAvisoAnchoViga = 1222;        // beam width under 40 cm
inline constexpr int kAvisoCantoViga = 1223;        // beam depth under 40 cm
inline constexpr int kAvisoCortanteZapata = 501;    // Vu2 below the shear at d
inline constexpr int kAvisoCompresionZapata = 502;  // Vu1 below the shear at the face
inline constexpr int kAvisoMinimoX = 531;           // bars of the second set (x-x') below the minimum
inline constexpr int kAvisoMinimoY = 532;           // bars of the first set (y-y') below the minimum
inline constexpr int kAvisoTerreno = 505;           // soil pressure above the allowable
inline constexpr int kAvisoZapata = 506;            // footing bars short
inline constexpr int kAvisoRiostra = 941;           // a tie beam passes its moment to the footing
inline constexpr int kAvisoRiostraZapata = 3180;    // a tie beam's top bars short inside the footing
inline constexpr int kAvisoRiostraZapataEmpuje =
    3300;  // the footing's bottom bars along it short under its push
inline constexpr int kAvisoVigaEmpujaZapata =
    3320;  // the footing's bottom bars along a centring beam short under its push
inline constexpr int kAvisoFlexionViga = 540;       // beam bending coefficient 1 or less
inline constexpr int kAvisoCortanteViga = 541;      // beam shear coefficient below 1
inline constexpr int kAvisoPunzonamiento = 1969;    // centred flexible: punching stress 2d from the column above the strength
// The beam warnings of a corner footing name their beam: valores {0} x-x', {1} y-y'.
inline constexpr double kVigaX = 0, kVigaY = 1;

// Refusals (nothing computed).
inline constexpr int kRechazoDimensiones = 1273;  // a size, strength or factor 0 or less, or not finite
inline constexpr int kRechazoAxil = 1560;         // N of the checked column 0 or less
inline constexpr int kRechazoVuelo = 1561;        // column as wide as the footing
inline constexpr int kRechazoExcentricidad = 1562;  // resultant at or beyond the footing's edge
inline constexpr int kRechazoVecino = 1563;       // edge: neighbour not beyond the footing
inline constexpr int kRechazoEsquina = 1564;      // corner: Lx <= a or Ly <= b
inline constexpr int kRechazoSeparacion = 1565;   // beam stirrup spacing 0 or less
inline constexpr int kRechazoReaccion = 1566;     // edge: the beam leaves the soil no load

// A bar picker: count and diameter (mm); the stirrups also their spacing (cm).
struct Barras {
  double n = 0, diam = 0;
};
struct Cercos {
  double ramas = 0, diam = 0, sep = 0;
};

// A centring beam: section (m), distance between the two column axes it
// ties (m), bars and stirrups.
struct Viga {
  double b = 0, h = 0, L = 0;
  Barras traccion, compresion;
  Cercos cercos;
};

struct EntradaZapata {
  Posicion posicion = Posicion::Centro;
  // The footing of the chosen position: sides along X and Y, depth, column
  // sides (m); its bottom bars, "X:" spread over a and "Y:" spread over b.
  double a = 0, b = 0, h = 0, a0 = 0, b0 = 0;
  Barras armX, armY;
  // Service loads of the checked column (t, m·t); the neighbour N0 (t) the
  // edge beam, or the corner's beam along X, ties to, and the corner's
  // neighbour along Y N0y (t). Moments as typed.
  double N = 0, Mx = 0, My = 0, N0 = 0, N0y = 0;
  bool riostra = false;  // edge: the beam is a plain tie beam
  Viga vigaX, vigaY;     // edge: vigaX only; corner: both
  // Work data.
  int ehe = 1998;
  int unidades = 1;  // 1 technical, anything else SI
  int control = 2;   // 0 reduced, 1 normal, 2 intense (the listing prints it under EHE-98)
  double coef_may = 0;         // CoefMayPonderado
  double cuota_permanente = 0;  // CargaPerm / (CargaPerm + CargaVar) of the building
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;  // t/m2
  double SigAdm = 0;                           // allowable soil stress, t/m2
  double recub = 0;                            // cover to the bars, m
};

struct ResultadoZapata {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;
  Posicion posicion = Posicion::Centro;
  // A beam's shear above its web-crushing strength (the box Msg 538).
  bool aplastamiento_viga = false;

  // Soil (service loads).
  double SigAdm = 0, SigTerreno = 0, AxilZapata = 0, CargaTotalZapata = 0;
  double LadoEfectivoX = 0, LadoEfectivoY = 0;
  double coef_terreno = 0;
  // Footing: sides and column sides in the order of the governing
  // direction (centred) or a, b (edge, corner); depth and effective depth.
  double LadoZapata1 = 0, LadoZapata2 = 0, LadoPilar1 = 0, LadoPilar2 = 0;
  double h = 0, d = 0;
  Barras arm1, arm2;                      // the position's "X:" and "Y:" sets
  double Fyd = 0;                         // the footing steel strength used
  double TraccionArmZap1 = 0, TraccionArmZap2 = 0;
  bool rigida = false;
  double TraccionDiseno = 0;              // rigid: the larger tie force
  double Td_x = 0, Td_y = 0;              // centred rigid, per direction
  double MomentoZapata = 0;               // flexible: the larger moment
  double Md_x = 0, Md_y = 0, Mu_x = 0, Mu_y = 0;
  double V1_x = 0, V1_y = 0, Vu1_x = 0, Vu1_y = 0;
  double CortanteZapX = 0, CortanteZapY = 0, CortanteResZapX = 0, CortanteResZapY = 0;
  double CoefZapata = 0;
  // Centred flexible: punching 2d from the column faces when that perimeter
  // lies inside the footing: its length (m), the force on it with the soil
  // reaction inside deducted (t), the stress and the strength (t/m2) and
  // their coefficient, which CoefZapata also takes.
  bool punzonamiento = false;
  double u1_punz = 0, Fsd_punz = 0, tau_sd_punz = 0, tau_rd_punz = 0, coef_punz = 0;
  // The pair that gave the coefficient of a rigid footing (listing line 27r).
  double td_coef = 0, capacidad_coef = 0;
  // Edge and corner: the design soil reaction gamma R / (a_eff b).
  double R = 0, sigma_d = 0;
  // An edge tie beam's push, with N at 1.0, bears the highest of those
  // design pressures: more N rights the footing and lowers it.
  bool presion_empuje = false;
  // Beams: edge (and the corner's beam along Y) in MomentoViga /
  // CortanteViga, the corner's beam along X in MomentoVigaX / CortanteVigaX.
  // An edge beam pulled one way and pushed the other under the design
  // combinations shows the sense of its lower bending coefficient (a tie
  // beam: of its service pull) in MomentoViga, Mu_v, and of its lower
  // shear coefficient in CortanteViga, Vcu, Vsu.
  double MomentoViga = 0, CortanteViga = 0, MomentoVigaX = 0, CortanteVigaX = 0;
  double MomentoRiostra = 0, MomResViga = 0, e_riostra = 0;
  // Edge with a tie beam: the design moment along the beam inside the
  // footing, where the force's lever grows and, under a pull, the
  // footing's weight beyond the soil's block hangs on it (t·m, top tension
  // positive: a pull's, negative under a push), and what takes it there:
  // under a pull the beam's top bars over the deeper of the footing and
  // the beam, under a push the footing's bottom bars along the beam.
  double MomentoRiostraZapata = 0, MuRiostraZapata = 0;
  // Edge: the service pull the beam delivers to the footing, t (R - N for a
  // centring beam; for a tie beam the share Mu_v / |MomentoViga| of it
  // where its bars bend under less than the design force).
  double TiroRiostra = 0;
  double Mu_v = 0, Vcu = 0, Vsu = 0;  // edge beam
  double kf = 0, kv = 0, kfy = 0, kvy = 0;  // edge: kf, kv; corner: X kf, kv and Y kfy, kvy
  // Corner: the service pull each beam puts on its neighbour (t), R (a -
  // a0)/(2 Lx) along X and R (b - b0)/(2 Ly) along Y.
  double TiroVecinoX = 0, TiroVecinoY = 0;
};

}  // namespace zv::zapata
