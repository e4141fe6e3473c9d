#pragma once
// Existing in-situ ribs shared by the check's and the listing's tests.
#include "concrete/forjado_prueba.h"
#include "rehabilitation/calc_rh_forjado.h"

namespace zv::prueba {

// Rib (a): the new-design rib (a) (12/70/15+5, 2 bars 14 below, 2 bars 12
// over each support, loads per rib 0.245 + 0.21 t/m, use A, EHE-08) as an
// existing interior span (code 4) of 6.00 m between spans of 6.00 m, fck
// 25 and fyk 500 measured, the panel's EHE-08 factors 1.5/1.15/1.35/1.5,
// nominal cover 25 mm + 12/2 (r = 0.031), stirrups ("Cercos") 1 bar 6 at
// 15 cm at both ends.
inline EntradaRhForjSitu RhForjSituA() {
  EntradaRhForjSitu e;
  e.forjado = forjado::NervioA();
  forjado::EntradaForjadoSitu& f = e.forjado;
  f.tipo_tramo = 4;
  f.luz = 6.0;
  f.luz_adyacente_izq = f.luz_adyacente_der = 6.0;
  f.fck = 2500, f.fyk = 50000;
  f.cercos = forjado::kCercos90;
  f.cercos_izq = f.cercos_der = forjado::GrupoBarras{true, 1, 6};
  f.sep_cercos_izq = f.sep_cercos_der = 15;
  e.diametros_sup = {12, 12, 12, 12};
  e.recub_nominal = 0.025;
  e.gammaC = 1.5, e.gammaS = 1.15, e.gammaG = 1.35, e.gammaQ = 1.5;
  return e;
}

// Rib (b): rib (a)'s section and loads as a first span (code 2) of 4.50 m
// with a left cantilever of 1.10 m carrying 0.2 t at its tip, fck 20 and
// fyk 400 measured, capacities typed in kN (SI): 60 over the left support,
// 100 over the right one, 140 in the span (70 of them known to run over
// the supports); "Ninguno" (no shear
// reinforcement); 12 mm bars shown beside the capacities, below and above
// (r = 0.025 + 0.006 = 0.031 at every face: no stirrup).
inline EntradaRhForjSitu RhForjSituB() {
  EntradaRhForjSitu e = RhForjSituA();
  forjado::EntradaForjadoSitu& f = e.forjado;
  f.tipo_tramo = 2;
  f.luz = 4.5;
  f.luz_adyacente_izq = f.luz_adyacente_der = 0;
  f.voladizo_izq = true, f.long_voladizo_izq = 1.10, f.P_voladizo_izq = 0.2;
  f.fck = 2000, f.fyk = 40000;
  f.cercos = forjado::kSinCercos;
  e.por_fuerzas = true;
  e.fuerza_sup_izq = {60, 0};
  e.fuerza_sup_der = {100, 0};
  e.fuerza_inferior = 140;
  e.fuerza_inferior_continua = 70;
  e.diam_inferior = 12, e.diam_superior = {12, 12};
  return e;
}

}  // namespace zv::prueba
