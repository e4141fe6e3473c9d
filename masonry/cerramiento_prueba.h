#pragma once
// The hand panel of the enclosure wall's tests: all edges supported,
// L 6.00, h 2.60, t 0.12, fxk1 1 and fxk2 2 kg/cm2, γM 1.70, N 0.1 t/m,
// q 0.05 t/m2; fk 15 kg/cm2 (above 5 fxk2: the flexural figure governs
// each arch, as for clay bricks).
#include "masonry/cerramiento_entrada.h"

namespace zv::prueba_cerramiento {

inline EntradaCerramiento PanoMano(int metodo = kMetodoPlaca) {
  EntradaCerramiento e;
  e.L = 6.00;
  e.h = 2.60;
  e.t = 0.12;
  e.metodo = metodo;
  e.gamma_m = 1.70;
  e.fxk1 = 10;  // 1 kg/cm2
  e.fxk2 = 20;
  e.fk = 150;
  e.N = 0.1;
  e.q = 0.05;
  return e;
}

}  // namespace zv::prueba_cerramiento
