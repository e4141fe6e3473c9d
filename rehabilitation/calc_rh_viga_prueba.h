#pragma once
// The existing beams worked by hand in the check's and the listing's tests
// (not part of the library).
#include "concrete/viga_prueba.h"
#include "core/materiales.h"
#include "rehabilitation/calc_rh_viga.h"

namespace zv::prueba {

// (a) Simple span between 30 cm columns, L = 5 m, q = 1 t/m, 30 x 50,
// measured fck 25 and fyk 410 N/mm2, bars: top 2 o 12, bottom 3 o 16,
// stirrups 1 o 8 every 15 cm, cover 30 mm; panel 1.5 / 1.15 / 1.35 / 1.5.
inline EntradaRhViga RhVigaA() {
  EntradaRhViga e;
  e.viga = VigaSimple();
  e.viga.q1 = 1.0;
  e.viga.fck = 2500;
  e.viga.fyk = 41000;
  e.viga.indice_recub = 3;
  e.viga.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 15}};
  for (auto& g : e.grupos) g = {2, 12, false};
  e.grupos[kSupContinua] = {2, 12, true};
  e.grupos[kInfContinua] = {3, 16, true};
  e.gammaC = 1.5;
  e.gammaS = 1.15;
  e.gammaG = 1.35;
  e.gammaQ = 1.5;
  return e;
}

// The same steel given by its capacities, as a user types what the bars
// carry: each group's As fyd and the zone's stirrups' (every leg) in the
// work's force unit, the diameter shown beside each group.
inline EntradaRhViga ComoCapacidades(const EntradaRhViga& barras, int unidades) {
  EntradaRhViga e = barras;
  e.por_fuerzas = true;
  const double u = unidades == kSistemaSI ? 10.0 : 1.0;
  const auto fyd = static_cast<float>(barras.viga.fyk / barras.gammaS);
  for (size_t g = 0; g < e.grupos.size(); ++g) {
    e.fuerzas[g] = AreaBarras(barras.grupos[g].num, barras.grupos[g].diametro, fyd) * u;
    e.diametros_fuerzas[g] = barras.grupos[g].diametro;
  }
  for (size_t z = 0; z < e.fuerza_cercos.size(); ++z)
    e.fuerza_cercos[z] =
        2.0 * AreaBarras(barras.viga.cercos[z].num, barras.viga.cercos[z].diametro, fyd) * u;
  return e;
}

// (b) Both ends continuous, L = 6 m, q = 20 kN/m typed in SI, capacities:
// top 100 kN + 50 kN over each support (o12 shown beside each), bottom
// 200 kN (o16 shown), one stirrup 20 kN every 15 cm; the windows' default
// strengths 17.5 and 220 N/mm2; panel 1.5 / 1.15 / 1.5 / 1.6.
inline EntradaRhViga RhVigaB() {
  EntradaRhViga e = RhVigaA();
  e.viga.luz = 6.0;
  e.viga.q1 = 20.0;
  e.viga.extremo_izq = e.viga.extremo_der = kExtremoContinuo;
  e.viga.fck = 1750;
  e.viga.fyk = 22000;
  e.por_fuerzas = true;
  e.grupos[1].activa = e.grupos[4].activa = true;
  e.fuerzas = {100, 50, 0, 0, 50, 0, 0, 200, 0, 0, 0, 0};
  e.fuerza_cercos = {20, 20, 20};
  // The diameters shown beside the capacities: o12 top, o16 bottom.
  e.diametros_fuerzas[kSupContinua] = e.diametros_fuerzas[1] = e.diametros_fuerzas[4] = 12;
  e.diametros_fuerzas[kInfContinua] = 16;
  e.gammaG = 1.5;
  e.gammaQ = 1.6;
  return e;
}

// (c) Left cantilever (1.5 m, tip load 1 t) with a continuous right end,
// L = 6 m in three segments of 2 m (q 1.5 / 2 / 1.5 t/m, P1 = P2 = 1 t),
// fck 25, fyk 510 N/mm2; top 2 o 16 + 2 o 16 over the left support and
// 2 o 12 over the right, bottom 3 o 16, cantilever 2 o 12; stirrups 1 o 8
// at 15 / 20 / 15; one o 16 bent up at 45 degrees every 50 cm at each end;
// transverse bending with slabs of 5 m and columns 20 cm wide across.
inline EntradaRhViga RhVigaC() {
  EntradaRhViga e = RhVigaA();
  EntradaViga& v = e.viga;
  v.luz = 6.0;
  v.tramos_carga = 3;
  v.long_carga1 = v.long_carga2 = 2.0;
  v.q1 = 1.5, v.q2 = 2.0, v.q3 = 1.5, v.P1 = 1.0, v.P2 = 1.0;
  v.extremo_izq = kExtremoVoladizo;
  v.extremo_der = kExtremoContinuo;
  v.long_izq = 1.5;
  v.P_voladizo_izq = 1.0;
  v.flexion_transversal = true;
  v.pilar_ancho_izq = v.pilar_ancho_der = 20;
  v.fyk = 51000;
  v.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 20}, ZonaCercos{1, 8, 15}};
  e.grupos[kSupContinua] = {2, 16, true};
  e.grupos[1] = {2, 16, true};
  e.grupos[4] = {2, 12, true};
  e.grupos[kRhVoladizoIzq] = {2, 12, true};
  e.grupos[kRhVoladizoDer] = {0, 0, true};
  e.inclinadas = true;
  e.angulo = 45;
  e.barras_incl = {GrupoBarras{1, 16, true}, GrupoBarras{1, 16, true}};
  e.sep_incl = {50, 50};
  return e;
}

}  // namespace zv::prueba
