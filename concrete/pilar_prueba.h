#pragma once
// The building and the message pack shared by the tests of the column
// take-down and check (not part of the library).
#include <array>
#include <string>

#include "columns/edificio_pilares_prueba.h"
#include "concrete/pilar_entrada.h"

namespace zv::prueba {

// One 16 mm bar (m2).
inline constexpr double kArea16 = 3.14159265358979 * 0.008 * 0.008;

// Column (a): 30 x 30, 2 o 16 on each face of the larger moment, ties o 6 at
// 15 cm, cover 30 mm (d' = 0.030 + 0.006 + 0.008 = 0.044 m), HA-25, B 500 S
// (fyk 50000) normal control (fcd 2500/1.5 = 1666.67), 3.00 m long, N 62.85
// t, M1 2 t*m, M2 0; bars (0.30 - 0.06)/2 = 0.12 m apart. The bars' design
// strength is a plain input of 41000 t/m2 (the check's figures are worked at
// it): U1 = U2 = 2 * 2.0106e-4 * 41000 = 16.487 t.
inline EntradaPilar PilarA() {
  EntradaPilar e;
  e.ancho = e.canto = 0.30;
  e.recub_nominal = 0.030;
  e.recub = 0.044;
  e.indice_recub = 3;
  e.cap_armadura = {2 * kArea16 * 41000, 2 * kArea16 * 41000, 0, 0};
  e.num_barras = {0, 2, 2, 0, 0};
  e.separacion_barras = 0.12;
  e.diam_barra_max = e.diam_barra_min = 16;
  e.diam_cercos = 6;
  e.sep_cercos = 15;
  e.longitud = 3.0;
  e.Nd = 62.85, e.Md1 = 2, e.Md2 = 0;
  e.Fck = 2500, e.Fyk = 50000, e.Fcd = 2500.0f / 1.5f, e.Fyd = 41000;
  e.control = 1;
  return e;
}

// Column (c): circular, D 30, 6 o 16 (U1 = 49.461 t), the same ties and
// cover, bars (0.30 - 0.06) * pi/6 = 0.1257 m apart, M1 4, M2 3.
inline EntradaPilar PilarC() {
  EntradaPilar e = PilarA();
  e.circular = true;
  e.canto = -1;
  e.cap_armadura = {6 * kArea16 * 41000, 0, 0, 0};
  e.num_barras = {6, 0, 0, 0, 0};
  e.separacion_barras = 0.24 * 3.14159265358979 / 6;
  e.Md1 = 4, e.Md2 = 3;
  return e;
}

// 30 x 60, 4o20 on each main face, 1o12 on each side face, ties o8, cover
// 30 (d' 0.048), HA-25 / B 500 S as PilarA, short at 2.00 m, no moment:
// the column whose biaxial pair changes side at M1 = 0.04 N.
inline EntradaPilar Pilar30x60() {
  EntradaPilar e = PilarA();
  e.ancho = 0.30, e.canto = 0.60;
  const double a20 = 3.14159265358979 * 0.01 * 0.01, a12 = 3.14159265358979 * 0.006 * 0.006;
  e.cap_armadura = {4 * a20 * 41000, 4 * a20 * 41000, a12 * 41000, 0};
  e.num_barras = {0, 4, 4, 1, 0};
  e.recub = 0.048;
  e.diam_barra_max = 20, e.diam_barra_min = 12;
  e.diam_cercos = 8;
  e.longitud = 2.0;
  e.Md2 = 0;
  return e;
}

// A 30 x 30 column bent both ways: 3 o 20 on each main face (B 500 S at
// the 40000 cap: 3 * 3.1416e-4 * 40000 = 37.699 t), the side faces holding
// the corner bars alone (2 * 12.566 = 25.133 t), ties o 8, d' 0.046, HA-25
// (fcd 1666.67), 1.50 m (short), N 66, Md1 = Md2 = 8 t*m.
inline EntradaPilar PilarEsviado() {
  EntradaPilar e = PilarA();
  const double a20 = 3.14159265358979 * 0.01 * 0.01;
  e.cap_armadura = {3 * a20 * 40000, 3 * a20 * 40000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.recub = 0.046;
  e.diam_barra_max = e.diam_barra_min = 20;
  e.diam_cercos = 8;
  e.Fyk = 50000, e.Fyd = 40000;
  e.longitud = 1.5;
  e.Nd = 66, e.Md1 = 8, e.Md2 = 8;
  return e;
}

}  // namespace zv::prueba
