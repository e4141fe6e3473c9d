#pragma once
// The hand combined footings of the tests: the window's defaults (columns
// 30 x 30, c1 = c2 = 40, s = 70, h = 40, L = 210, B = 110 cm, N1 = N2 =
// 20 t, no moments), HA-25, B-400-S, cover 50 mm, allowable soil stress
// 25 t/m2, weighted load factor 1.5, EHE-98, intense control, technical
// units, every bar layer 8Ø12 and no top bars, unless a case says otherwise.
#include "foundations/zap_comb_entrada.h"

namespace zv::zap_comb::prueba_zap_comb {

inline EntradaZapComb Base() {
  EntradaZapComb e;
  e.a1 = e.b1 = e.a2 = e.b2 = 0.3;
  e.c1 = e.c2 = 0.4;
  e.s = 0.7;
  e.h = 0.4;
  e.L = 2.1;
  e.B = 1.1;
  e.N1 = e.N2 = 20;
  e.barras = {Barras{8, 12}, Barras{8, 12}, Barras{8, 12}, Barras{8, 12}};
  e.arm_sup = false;
  e.ehe = 1998;
  e.unidades = 1;
  e.control = 2;
  e.coef_may = 1.5;
  e.Fck = 2500;
  e.Fcd = 2500 / 1.5;
  e.Fyk = 40000;
  e.Fyd = 40000 / 1.15;
  e.SigAdm = 25;
  e.recub = 0.05;
  return e;
}

// A gap of `s` with the length that follows it.
inline EntradaZapComb ConHueco(EntradaZapComb e, double s) {
  e.L += s - e.s;
  e.s = s;
  return e;
}

// Flexible: c1 = 140 cm, so L = 310 cm.
inline EntradaZapComb Flexible() {
  EntradaZapComb e = Base();
  e.c1 = 1.4;
  e.L = 3.1;
  return e;
}

}  // namespace zv::zap_comb::prueba_zap_comb
