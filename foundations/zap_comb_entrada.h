#pragma once
// The check of a rectangular combined footing under two columns P1 and P2
// standing one behind the other along its length: what it takes from the
// combined-footing window and the work data, and what it gives back to the
// window and the listing. Plain numbers (t, m, m·t, t/m2), no texts.
#include <array>
#include <vector>

#include "core/aviso.h"
#include "foundations/zapata_entrada.h"

namespace zv::zap_comb {

using Barras = zapata::Barras;

// Warnings, in the order they are raised.
inline constexpr int kAvisoCortante = 501;      // Vu2 below the largest design shear
inline constexpr int kAvisoCompresion = 502;    // Vu1 below the largest design shear
inline constexpr int kAvisoSinSuperior = 1404;  // top bars needed, none given
inline constexpr int kAvisoMinimoLong = 504;    // bottom longitudinal bars below the minimum
inline constexpr int kAvisoMinimoTrans = 542;   // a transverse band below the minimum (P1, P2)
inline constexpr int kAvisoTerreno = 505;       // soil pressure above the allowable
inline constexpr int kAvisoInferior = 506;      // bottom longitudinal bars short
inline constexpr int kAvisoSuperior = 2050;     // top longitudinal bars given but short
inline constexpr int kAvisoBandaP1 = 2051;      // transverse band under P1 short
inline constexpr int kAvisoBandaP2 = 2052;      // transverse band under P2 short
// The band a minimum warning names: valores {p, kBandaP1 or kBandaP2}.
inline constexpr double kBandaP1 = 1, kBandaP2 = 2;

// Refusals (nothing computed).
inline constexpr int kRechazoDimensiones = 1273;    // a size, strength or factor 0 or less, or not finite
inline constexpr int kRechazoCargas = 1532;         // N1 < 0, N2 < 0 or N1 + N2 = 0
inline constexpr int kRechazoExcentricidad = 1562;  // resultant at or beyond an end (2e >= L)
inline constexpr int kRechazoLargo = 1533;          // L differs from c1 + a1 + s + a2 + c2
// A column's load with its moment (x - M/N) off the footing, past the
// other column's, or a moment on a column with no load.
inline constexpr int kRechazoMomentoPilar = 1585;

// The window's box of the top coefficient when no top bars are needed.
inline constexpr int kTextoSinSuperior = 1531;

// How far the typed length may stand from the sum of its parts (m).
inline constexpr double kToleranciaLargo = 0.005;

struct EntradaZapComb {
  // Columns: side along the length a and across b (m).
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  // Cantilever c1 from the end to the face of P1, clear gap s between the
  // faces, cantilever c2 beyond P2, depth h, length L, width B (m).
  double c1 = 0, s = 0, c2 = 0, h = 0, L = 0, B = 0;
  // Service loads (t, m·t); a positive moment moves the resultant towards
  // the end of P1.
  double N1 = 0, M1 = 0, N2 = 0, M2 = 0;
  // Bars: 0 transverse band under P1, 1 under P2, 2 top longitudinal,
  // 3 bottom longitudinal.
  std::array<Barras, 4> barras{};
  bool arm_sup = false;  // ChArmSup: the footing has top bars
  // Work data.
  int ehe = 1998;
  int unidades = 1;  // 1 technical, anything else SI
  int control = 2;   // 0 reduced, 1 normal, 2 intense
  double coef_may = 0;                        // CoefMayPonderado
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;  // t/m2
  double SigAdm = 0;                          // allowable soil stress, t/m2
  double recub = 0;                           // cover to the bars, m
};

// One arrangement of the design loads, each column's couple at gamma or at
// 1.0 (f1, f2 the factors on M1, M2): its resultant, bearing length, load
// places (x - f M/(gamma N)) and pressure on the plan, and the bar forces it
// gives, as ResultadoZapComb names them.
struct DisposicionZapComb {
  double f1 = 0, f2 = 0;
  double xR = 0, e = 0, L_apoyo = 0, x1e = 0, x2e = 0, q = 0;
  double T1 = 0, T2 = 0, Tir1 = 0, Tir2 = 0, Msp = 0;
};

struct ResultadoZapComb {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;

  // Geometry: axes from the end of P1, the places of the column loads with
  // their moments (x - M/N), distance between those, axis of P2 to the
  // other end, effective depth.
  double x1 = 0, x2 = 0, x1e = 0, x2e = 0, l = 0, r2 = 0, d = 0;
  // Soil (service loads): column loads N, their moments M, the load with
  // the footing's weight, the resultant's place and eccentricity, the
  // bearing length and the pressure.
  double N = 0, M = 0, Ntot = 0, xR = 0, e = 0, L_apoyo = 0, sigma = 0;
  // The bearing check's eccentricity and length: the resultant of every
  // service load, the footing's weight at its centre included (the
  // columns' e shrinks to N e / Ntot); sigma stands on L_terreno.
  double e_terreno = 0, L_terreno = 0;
  double coef_terreno = 0;
  // Characteristic length and the kind of footing.
  double Le = 0;
  bool rigida = false;
  double Fyd = 0;  // the steel strength used (capped at 40000 in a rigid footing)
  // Design pressure on the plan over the bearing length (t/m2).
  double q = 0;
  // Longitudinal: rigid tie forces F1, F2 and T1, T2, or flexible
  // cantilever moments Mc1, Mc2 and T1, T2; the span's largest top-tension
  // moment (negative when the top is nowhere in tension) and the top force.
  double F1 = 0, F2 = 0, T1 = 0, T2 = 0, Tbot = 0;
  // A flexible footing's larger strut-and-tie tie and its bottom bars at
  // the tie's strength (at most 400 N/mm2), t: its coefficient takes the
  // worse of the two models.
  double Tbot_tirante = 0, Cap_tirante = 0;
  // That tie at each end (P1's, P2's), t.
  double Tir1 = 0, Tir2 = 0;
  double Mc1 = 0, Mc2 = 0, Msp = 0, Ttop = 0;
  // Flexible shear: cantilever shears, shears between the columns at d
  // from the inner faces, the largest, the strengths.
  double V1 = 0, V2 = 0, Vs1 = 0, Vs2 = 0, Vd = 0, Vu1 = 0, Vu2 = 0;
  // Transverse bands: widths, moments and forces.
  double W1 = 0, W2 = 0, Mt1 = 0, Mt2 = 0, Tt1 = 0, Tt2 = 0;
  // Bar capacities (t) in the order of EntradaZapComb::barras.
  std::array<double, 4> Cap{};
  // Coefficients: bottom and top longitudinal, bands under P1 and P2.
  double coef_inf = 0, coef_sup = 0, coef_p1 = 0, coef_p2 = 0;
  // Every arrangement the design figures above are the worst of.
  std::vector<DisposicionZapComb> disposiciones;
};

}  // namespace zv::zap_comb
