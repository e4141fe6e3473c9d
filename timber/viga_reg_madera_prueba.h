#pragma once
// The hand-worked regular timber beam of the check's and the listing's
// tests: C24 (fm,k 24, fv,k 4, E0,mean 11, beta 0.8), class 1, 20 x 40 cm,
// L 6, q 2 t/m, "Tabiques", 60 min dwellings, both ends in a continuing
// frame, with frame results given by hand. The floor is the timber tests'
// 0.3/0.14/0.2/0.1 t/m2 of use A (viga_madera_prueba.h).
#include <algorithm>
#include <array>

#include "timber/calc_viga_reg_madera.h"
#include "timber/viga_madera_prueba.h"

namespace zv::prueba {

inline EntradaVigaRegMadera VigaRegMaderaMano() {
  EntradaVigaRegMadera e;
  e.luz = 6;
  e.vuelo_izq = e.vuelo_der = 1.1;
  e.q = 2;
  e.P_vuelo_izq = e.P_vuelo_der = 2.88;
  e.ancho = 0.20;
  e.canto = 0.40;
  e.extremo_izq = e.extremo_der = kRegMaderaExtremoContinuo;
  e.clase_resistente = 6;
  e.clase_servicio = 1;
  e.particion = kTabiques;
  e.tiempo_fuego = 60;
  e.MomIzq = -3.2f;
  e.MomVano = 2.1f;
  e.MomDer = -2.8f;
  e.CorIzq = -4.1f;
  e.CorDer = 3.9f;
  e.GiroIzq = 0.001f;
  e.GiroDer = -0.001f;
  return e;
}

// One bay of L 4.00 between two cantilevers of 1.10 carrying q (t/m) with a
// tip load P (t) at each, otherwise the hand beam; the frame's results are
// the cantilevers' statics, determinate whatever the frame: each root
// M = q 1.1^2/2 + 1.1 P hogging, the span's shears q L/2, and the use
// share's run (the cantilevers' line loads off) 1.1 P at each root.
inline EntradaVigaRegMadera VigaRegMaderaEntreVoladizos(double q, double P) {
  EntradaVigaRegMadera e = VigaRegMaderaMano();
  e.luz = 4;
  e.q = q;
  e.P_vuelo_izq = e.P_vuelo_der = P;
  e.extremo_izq = e.extremo_der = kRegMaderaExtremoVoladizo;
  const double M = q * 1.1 * 1.1 / 2 + 1.1 * P;
  e.MomIzq = e.MomDer = static_cast<float>(-M);
  e.MomVano = static_cast<float>(q * 4 * 4 / 8 - M);
  e.CorIzq = static_cast<float>(-2 * q);
  e.CorDer = static_cast<float>(2 * q);
  e.GiroIzq = e.GiroDer = 0;
  e.MomFlechaUso = std::array<double, 2>{-1.1 * std::min(P, 0.0), -1.1 * std::min(P, 0.0)};
  e.MomFlechaUsoSube = std::array<double, 2>{-M, -M};
  return e;
}

}  // namespace zv::prueba
