#pragma once
// The hand pile caps of the pile tests: HA-25, B-400-S, cover 50 mm,
// EHE-98, normal control, technical units, type CPI-6 on the site
// "Punta>3Fuste" / "Roca sana 10-20 m prof." / "Gravas, bolos pequeños" /
// "0-200 toneladas" / "<20 pilares", unless a case says otherwise.
#include "foundations/pilotes_entrada.h"

namespace zv::pilotes::prueba_pilotes {

inline EntradaPilotes Base() {
  EntradaPilotes e;
  e.ehe = 1998;
  e.unidades = 1;
  e.control = 1;
  e.Fck = 2500;
  e.Fcd = 2500 / 1.5;
  e.Fyk = 40000;
  e.Fyd = 40000 / 1.15;
  e.recub = 0.05;
  e.sitio.tipo = 4;
  e.L = 12;
  e.br = e.hr = 0.4;
  e.viga_sup = e.viga_inf = {3, 16};
  e.pilote = {6, 16};
  e.encepado = {8, 20};
  return e;
}

// The hand case: Q 50 t; two piles D 45 at 135 cm, column 40 x 40, cap 80
// deep with 8Ø20; N 100 t, Mx 10, My -5 m·t; tie beam 1 of 4 m.
inline EntradaPilotes CasoDos() {
  EntradaPilotes e = Base();
  e.n = 2;
  e.D = 45;
  e.Q = 50;
  e.N = 100;
  e.Mx = 10;
  e.My = -5;
  e.h = 0.8;
  e.s = 1.35;
  e.a = e.b = 0.4;
  e.Lr = {4, 0, 0, 0};
  return e;
}

// One pile D 65 under a 40 x 40 column, cap 70 deep, Q 100 t, N 80 t,
// Mx 6, My 4 m·t; tie beams 1 (4 m), 2 (6 m) and 3 (5 m).
inline EntradaPilotes CasoUno() {
  EntradaPilotes e = Base();
  e.n = 1;
  e.D = 65;
  e.Q = 100;
  e.N = 80;
  e.Mx = 6;
  e.My = 4;
  e.h = 0.7;
  e.s = 0.1;  // the hidden box's stale value: never read for one pile
  e.a = e.b = 0.4;
  e.Lr = {4, 6, 5, 0};
  return e;
}

// Three piles D 45 at 135 cm, column 40 x 40, cap 80 deep, Q 80 t,
// N 150 t, Mx 5, My -3 m·t.
inline EntradaPilotes CasoTres() {
  EntradaPilotes e = CasoDos();
  e.n = 3;
  e.Q = 80;
  e.N = 150;
  e.Mx = 5;
  e.My = -3;
  e.Lr = {};
  return e;
}

}  // namespace zv::pilotes::prueba_pilotes
