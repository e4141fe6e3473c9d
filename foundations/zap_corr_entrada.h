#pragma once
// The check of a strip footing under a concrete or masonry wall, per metre
// of wall: what it takes from the strip-footing window and the work data,
// and what it gives back to the window and the listing. Plain numbers (t,
// m, m·t, t/m2), no texts.
#include <vector>

#include "core/aviso.h"
#include "foundations/zapata_entrada.h"

namespace zv::zap_corr {

// The wall the footing carries: it sets the bending section k a inside the
// wall's face (EHE art. 58.4.2.1.1).
enum class TipoMuro { Hormigon = 0, Fabrica = 1 };

// Warnings, in the order the check finds them.
inline constexpr int kAvisoCortante = 501;      // flexible: Vcu below the shear at d
inline constexpr int kAvisoCompresion = 502;    // flexible: Vu1 below the shear at the face
inline constexpr int kAvisoMinimoT = 1521;      // transverse bars below their minimum (percent follows)
inline constexpr int kAvisoMinimoL = 504;       // longitudinal bars below their minimum (percent follows)
inline constexpr int kAvisoTerreno = 505;       // soil pressure above the allowable
inline constexpr int kAvisoZapata = 506;        // footing bars short

// Refusals (nothing computed).
inline constexpr int kRechazoDimensiones = 1273;    // a size, strength or factor 0 or less, or not finite
inline constexpr int kRechazoAxil = 1522;           // N 0 or less
inline constexpr int kRechazoVuelo = 1523;          // wall as wide as the footing
inline constexpr int kRechazoExcentricidad = 1562;  // design resultant at or beyond the edge

using zapata::Barras;

struct EntradaZapCorr {
  TipoMuro tipo_muro = TipoMuro::Hormigon;
  // Wall thickness, footing width and depth (m).
  double a = 0, B = 0, h = 0;
  // Service load and moment per metre of wall at the wall's foot (t, m·t);
  // the moment as typed.
  double N = 0, M = 0;
  Barras longitudinal;  // UCArmZap(0): over the whole width B
  Barras transversal;   // UCArmZap(1): per metre of wall
  // Work data.
  int ehe = 1998;
  int unidades = 1;  // 1 technical, anything else SI
  int control = 2;   // 0 reduced, 1 normal, 2 intense (printed in every edition)
  double coef_may = 0;                        // CoefMayPonderado
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;  // t/m2; Fyd before the rigid footing's cap
  double SigAdm = 0;                          // allowable soil stress, t/m2
  double recub = 0;                           // cover to the bars, m
};

struct ResultadoZapCorr {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;

  // Soil (service loads): total load with the footing's weight, |M| / Ntot,
  // the width B - 2|e| the listing prints, the reference pressure.
  double Ntot = 0, e = 0, ancho_reducido = 0, sigma_ref = 0;
  bool triangular = false;  // label Msg 497, else Msg 496
  double coef_terreno = 0;

  double d = 0;
  double Fyd = 0;        // the steel strength used (a rigid footing's cap applied)
  double TL = 0, TT = 0;  // capacities of the longitudinal and transverse bars, t
  // A flexible footing's transverse bars as a tie (at most 400 N/mm2), t
  double TT_tirante = 0;
  double rhoT = 0;
  bool rigida = false;
  double Td = 0;                      // rigid: the tie force of the edition
  double R1d = 0, x1 = 0;             // rigid, EHE-98: half block's resultant and its lever
  double s = 0, Mds = 0, Mu = 0;      // flexible: bending section from the edge, its moment, Mu
  double Vcara = 0, Vd = 0, Vu1 = 0, Vcu = 0, xi = 0;  // flexible: shear
  double TminT = 0, TminL = 0;        // minimum capacities
  double coef_zapata = 0;
};

}  // namespace zv::zap_corr
