#pragma once
// The hand-worked existing column of the check's and the listing's tests
// (not part of the library).
#include "concrete/pilar_entrada.h"

namespace zv::prueba {

// 30 x 30 cm, measured fck 17.5 and fyk 220 MPa, gammaC 1.5, gammaS 1.15
// (fcd 1166.67, fyd 22000/1.15 = 19130.43 t/m2), cover 30 mm, 3 o 16 on
// each face of the larger moment (U1 = U2 = 3 * 2.0106e-4 * 19130.43 =
// 11.539 t), ties o 6 at 15 cm (d' = 0.030 + 0.006 + 0.008 = 0.044 m),
// bars (0.30 - 0.06)/3 = 0.08 m apart, L 3.10 m, Nd 40 t, Md1 2 t*m, Md2 0.
inline EntradaPilar RhPilarR() {
  EntradaPilar e;
  e.ancho = e.canto = 0.30;
  e.recub_nominal = 0.030;
  e.recub = 0.044;
  e.indice_recub = 3;
  const double fyd = 22000.0 / 1.15f;
  const double U = 3 * 3.14159265358979 * 0.008 * 0.008 * fyd;
  e.cap_armadura = {U, U, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.separacion_barras = 0.08;
  e.diam_barra_max = e.diam_barra_min = 16;
  e.diam_cercos = 6;
  e.sep_cercos = 15;
  e.longitud = 3.10;
  e.Nd = 40, e.Md1 = 2, e.Md2 = 0;
  e.Fck = 1750, e.Fyk = 22000, e.Fcd = 1750 / 1.5f, e.Fyd = fyd;
  return e;
}

}  // namespace zv::prueba
