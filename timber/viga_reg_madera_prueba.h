#pragma once
// The hand-worked regular timber beam of the check's and the listing's
// tests: C24 (fm,k 24, fv,k 4, E0,mean 11, beta 0.8), class 1, 20 x 40 cm,
// L 6, q 2 t/m, "Tabiques", 60 min dwellings, both ends in a continuing
// frame, with frame results given by hand. The floor is the timber tests'
// 0.3/0.14/0.2/0.1 t/m2 of use A (viga_madera_prueba.h).
#include <algorithm>

#include <gtest/gtest.h>
#include <array>

#include "tests/support/portico_prueba.h"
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

// A roof of G 0.25 + 0.20, Q 0.10 + 0.04 t/m2 (snow), use A.
inline DatosPlanta PlantaRaizVoladizo() {
  DatosPlanta o;
  o.peso_propio = 0.25, o.concargas = 0.20, o.sobrecarga = 0.10, o.tabiqueria = 0.04;
  o.categoria_uso = "A";
  return o;
}

// A bay of 4.00 at q 1.50 t/m beside a 0.40 cantilever with a tip load P
// (t), C14, 10 x 60, `fuego` minutes: the left bay of a frame of five, or
// the right one of two; the frame's runs as the window makes them, on the
// floor `o`.
inline EntradaVigaRegMadera VigaRegMaderaJuntoAVoladizo(const DatosPlanta& o, bool derecha,
                                                        double P, double fuego) {
  EntradaPortico p = PorticoMaderaCincoMetros(derecha ? 2 : 0, 0, 10, 60, 7e5);
  p.q = 1.5;
  p.cotas = derecha ? std::array<double, 6>{0, 4, 4, 0, 0, 0.40}
                    : std::array<double, 6>{0.40, 4, 4, 4, 4, 0};
  (derecha ? p.P_vuelo_der : p.P_vuelo_izq) = P;
  // The bay beside the cantilever: the second of two.
  p.vano = derecha ? 2 : 1;
  const ResultadoPortico lleno = Portico(p);
  EXPECT_EQ(lleno.error, 0) << lleno.mensaje;
  EntradaVigaRegMadera e = VigaRegMaderaMano();
  e.luz = 4;
  e.q = 1.5;
  e.vuelo_izq = derecha ? 0 : 0.40;
  e.vuelo_der = derecha ? 0.40 : 0;
  e.P_vuelo_izq = derecha ? 0 : P;
  e.P_vuelo_der = derecha ? P : 0;
  e.extremo_izq = derecha ? kRegMaderaExtremoContinuo : kRegMaderaExtremoVoladizo;
  e.extremo_der = derecha ? kRegMaderaExtremoVoladizo : kRegMaderaExtremoContinuo;
  e.clase_resistente = 1;
  e.ancho = 0.10, e.canto = 0.60;
  e.tiempo_fuego = fuego;
  e.MomIzq = lleno.MomIzq, e.MomVano = lleno.MomVano, e.MomDer = lleno.MomDer;
  e.CorIzq = lleno.CorIzq, e.CorDer = lleno.CorDer;
  e.GiroIzq = lleno.GiroIzq, e.GiroDer = lleno.GiroDer;
  EXPECT_EQ(VoladizosFavorablesMadera(p, o, e).error, 0);
  EXPECT_EQ(EnvolventeVivaMadera(p, o, e).error, 0);
  EXPECT_EQ(IncendioMadera(p, o, e).error, 0);
  return e;
}

}  // namespace zv::prueba
