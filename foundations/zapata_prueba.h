#pragma once
// The hand footings of the isolated-footing tests: HA-25, B-400-S, cover
// 50 mm, allowable soil stress 25 t/m2, weighted load factor 1.5, EHE-98,
// intense control, technical units, unless a case says otherwise.
#include "foundations/zapata_entrada.h"

namespace zv::zapata::prueba_zapata {

inline EntradaZapata Base() {
  EntradaZapata e;
  e.ehe = 1998;
  e.unidades = 1;
  e.control = 2;
  e.coef_may = 1.5;
  e.cuota_permanente = 0.7;
  e.Fck = 2500;
  e.Fcd = 2500 / 1.5;
  e.Fyk = 40000;
  e.Fyd = 40000 / 1.15;
  e.SigAdm = 25;
  e.recub = 0.05;
  return e;
}

// (a) centred, rigid: 150x150x50, column 30x30, N 40 t, both sets 8Ø12.
inline EntradaZapata CasoA() {
  EntradaZapata e = Base();
  e.posicion = Posicion::Centro;
  e.a = e.b = 1.5;
  e.h = 0.5;
  e.a0 = e.b0 = 0.3;
  e.N = 40;
  e.armX = e.armY = {8, 12};
  return e;
}

// (b) centred, flexible, EHE-08, B-500-S, 20 t/m2: 240x200x40, N 60 t,
// Mx -6 m·t, "X:" 12Ø16, "Y:" 10Ø12.
inline EntradaZapata CasoB() {
  EntradaZapata e = CasoA();
  e.ehe = 2008;
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  e.SigAdm = 20;
  e.a = 2.4;
  e.b = 2.0;
  e.h = 0.4;
  e.N = 60;
  e.Mx = -6;
  e.armX = {12, 16};
  e.armY = {10, 12};
  return e;
}

// The beam of (c) and (d): 40x40, 3Ø16 / 2Ø12, two legs Ø8 at 20 cm.
inline Viga VigaC(double L) {
  Viga v;
  v.b = v.h = 0.4;
  v.L = L;
  v.traccion = {3, 16};
  v.compresion = {2, 12};
  v.cercos = {2, 8, 20};
  return v;
}

// (c) edge, EHE-98: 110x220x50, column 30x30, N 40 t, N0 40 t, L 600 cm,
// "X:" 10Ø12, "Y:" 6Ø12, permanent share 0.7.
inline EntradaZapata CasoC() {
  EntradaZapata e = Base();
  e.posicion = Posicion::Borde;
  e.a = 1.1;
  e.b = 2.2;
  e.h = 0.5;
  e.a0 = e.b0 = 0.3;
  e.N = 40;
  e.N0 = 40;
  e.vigaX = VigaC(6);
  e.armX = {10, 12};
  e.armY = {6, 12};
  return e;
}

// (d) corner, EHE-98: 150x150x50, N 25 t, Lx 600, Ly 500, both beams as
// (c), both sets 8Ø12, both neighbours 40 t (the window's defaults).
inline EntradaZapata CasoD() {
  EntradaZapata e = CasoA();
  e.posicion = Posicion::Esquina;
  e.N = 25;
  e.N0 = e.N0y = 40;
  e.vigaX = VigaC(6);
  e.vigaY = VigaC(5);
  return e;
}

}  // namespace zv::zapata::prueba_zapata
