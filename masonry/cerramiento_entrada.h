#pragma once
// The check of a masonry enclosure panel under a horizontal pressure: what
// it takes from the enclosure wall window and what it gives back to the
// window and the listing. Plain numbers (t, m), no texts.
#include <vector>

#include "core/aviso.h"

namespace zv {

// Warnings of the check, in the order found.
inline constexpr int kAvisoCerramientoSinArco = 1339;    // free top: no vertical arch
inline constexpr int kAvisoCerramientoArcoTodo = 1577;   // the horizontal arch takes it all
inline constexpr int kTextoSinArcoVertical = 1576;       // SF1's box with no vertical arch
inline constexpr int kAvisoCerramientoParalela = 1214;   // SF1 below 1
inline constexpr int kAvisoCerramientoPerpend = 1215;    // SF2 below 1
inline constexpr int kAvisoCerramientoSinViento = 2345;  // the work's wind never calculated
// Refusals.
inline constexpr int kRechazoCerramientoNegativo = 7;      // a negative size or crown load
inline constexpr int kRechazoCerramientoDimensiones = 1273;  // L, h, t or γM of 0
inline constexpr int kRechazoCerramientoSinFlexion = 1520;   // fxk1 or fxk2 of 0
inline constexpr int kRechazoCerramientoSinFk = 2427;        // arching without fk

// Edge conditions: the top takes all three, the others the first two.
inline constexpr int kBordeApoyado = 0;
inline constexpr int kBordeEmpotrado = 1;
inline constexpr int kBordeLibre = 2;

inline constexpr int kMetodoPlaca = 0;  // plate bending
inline constexpr int kMetodoArco = 1;   // arching

struct EntradaCerramiento {
  double L = 0, h = 0, t = 0;  // length, height, thickness (m)
  int metodo = kMetodoPlaca;
  double gamma_m = 0;          // partial factor of the masonry
  double fxk1 = 0, fxk2 = 0;   // t/m2: failure plane parallel / perpendicular to the bed joints
  // Characteristic compressive strength (t/m2): an arch's thrust is bounded
  // by crushing at its abutments. Read by the arching method only, where 0
  // (no strength known) is refused.
  double fk = 0;
  int cabeza = kBordeApoyado, base = kBordeApoyado, izquierda = kBordeApoyado,
      derecha = kBordeApoyado;
  double N = 0;  // load on the crown (t/m), unfactored
  double q = 0;  // horizontal pressure (t/m2), unfactored; suction negative
  // A panel above the ground in a work whose wind was never calculated:
  // its pressure is no figure of the building's.
  bool viento_sin_calcular = false;
};

struct ResultadoCerramiento {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;

  double fxd1 = 0, fxd2 = 0;
  // The orthotropy the moments are shared by: fxk2/fxk1 in plate bending,
  // MR2/MR1 with both arches.
  double k = 0;
  double Lp = 0;                // length of the equivalent isotropic panel (m)
  int s = 0, caso = 0;          // fixed sides, edge case 1..18
  bool alto = false;            // h >= L'
  double a1 = 0, a2 = 0, h1 = 0, h2 = 0;  // reduced spans (m)
  double q = 0, qd = 0;         // |q| (0 taken as 0.001) and 1.5·|q| (t/m2)
  double m = 0, m2 = 0;         // design moments (t m per metre)
  double sigma = 0;             // crown stress 0.8·N / t (t/m2), plate bending
  double MR1 = 0, MR2 = 0;      // resisting moments (t m per metre)
  // Arching: fd = fk/γM and each arch's crushing bound 1.5 fd (t/10)(0.9 t
  // − d), which MR1 and MR2 never exceed (t m per metre; 0 for no arch).
  double fd = 0, MR1_aplastamiento = 0, MR2_aplastamiento = 0;
  double SF1 = 0, SF2 = 0;
  // Arching with no vertical arch (MR1 = 0): the horizontal arch alone
  // carries the whole pressure, m2 = qd·L²/8, and SF1 is no criterion.
  bool solo_arco_horizontal = false;
  bool valido = false;
};

}  // namespace zv
