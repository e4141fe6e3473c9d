#pragma once
// Existing precast-joist floors shared by the check's and the listing's
// tests.
#include "concrete/forjado_prueba.h"
#include "rehabilitation/calc_rh_forjado.h"

namespace zv::prueba {

// The new-design floor (a) as an existing one with its bars: reinforced
// joists 10/70/25+5, isolated span of 5.00 m, fck 25 and fyk 500 measured,
// the panel's defaults under EHE-98 (1.5, 1.15, 1.5, 1.6), nominal cover
// 30 mm to a 12 mm top bar (r = 0.036, as the floor's).
inline EntradaRhForjUnid RhForjadoA() {
  EntradaRhForjUnid e;
  e.forjado = forjado::ForjadoA();
  e.recub_nominal = 0.030;
  e.gammaC = 1.5, e.gammaS = 1.15, e.gammaG = 1.5, e.gammaQ = 1.6;
  return e;
}

// Joist (a): floor (a) under EHE-08 with fck 20 and fyk 400 measured and
// the panel's EHE-08 load factors 1.35/1.5; its bars, a lattice 1 bar 6
// every 20 cm at 60 degrees.
inline EntradaRhForjUnid RhForjUnidA() {
  EntradaRhForjUnid e = RhForjadoA();
  e.forjado.ehe = 2008;
  e.forjado.fck = 2000, e.forjado.fyk = 40000;
  e.gammaG = 1.35, e.gammaQ = 1.5;
  return e;
}

// Joist (b): an interior span (code 4) of 5.00 m between spans of 5.00 m,
// fck 25 and fyk 500, forces typed in kN (SI): 80 kN over each support and
// in the span (40 of them known to run over the supports), stirrups 5 kN
// every 30 cm as shown (the hidden picker's 10 cm not read), solid zones
// of 20 cm at both supports; per joist g 0.50 and q 0.30 t/m; cover 30 mm
// + 8 mm.
inline EntradaRhForjUnid RhForjUnidB() {
  EntradaRhForjUnid e = RhForjUnidA();
  forjado::EntradaForjado& f = e.forjado;
  f.tipo_tramo = 4;
  f.luz_adyacente_izq = f.luz_adyacente_der = 5.0;
  f.fck = 2500, f.fyk = 50000;
  f.ppro = 0.35, f.conc = 0.15, f.sobr = 0.20, f.stab = 0.10;
  f.macizado_izq = f.macizado_der = true;
  f.long_macizado_izq = f.long_macizado_der = 20;
  f.sep_cercos = 10;
  e.por_fuerzas = true;
  e.fuerza_sup_izq = {80, 0};
  e.fuerza_sup_der = {80, 0};
  e.fuerza_inferior = 80;
  e.fuerza_inferior_continua = 40;
  e.fuerza_cercos = 5;
  e.sep_cercos_fuerzas = 30;
  return e;
}

// Joist (c): prestressed joists 10/70/20+5, isolated span of 5.00 m on
// 25 cm supports, fck 30 and fyk 500, top bars 1 bar 10 at each support
// (cover 30 mm + 5 mm), "M=" 1950 m*kg and "Cortante máximo:" 2000 kg per
// joist, unfactored; loads of floor (a).
inline EntradaRhForjUnid RhForjUnidC() {
  EntradaRhForjUnid e = RhForjUnidA();
  forjado::EntradaForjado& f = e.forjado;
  f.tipo_forjado = forjado::kPretensado;
  f.canto = 25;
  f.apoyo_izq = f.apoyo_der = 25;
  f.fck = 3000, f.fyk = 50000;
  f.sup_izq = {forjado::GrupoBarras{true, 1, 10}, forjado::GrupoBarras{false, 1, 10}};
  f.sup_der = {forjado::GrupoBarras{true, 1, 10}, forjado::GrupoBarras{false, 1, 10}};
  f.positivo_barras = false;
  f.momento_dado = 1950;
  f.cortante_armadura = false;
  f.cortante_dado = 2000;
  return e;
}

}  // namespace zv::prueba
