#pragma once
// Hand-worked floors shared by the floor checks' and listings' tests.
#include <map>
#include <string>

#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_entrada.h"

namespace zv::forjado {

// Floor (a): reinforced joists 10/70/25/5/30, isolated span of 5.00 m,
// HA-25, B-500-S, normal control (1.5/1.6), EHE-98, partitions; loads per m2
// 0.30/0.10/0.20/0.10 t/m2 times 0.70 m per joist.
inline EntradaForjado ForjadoA() {
  EntradaForjado e;
  e.tipo_tramo = 1;
  e.tipo_forjado = kArmado;
  e.tipo_tabiqueria = kTabiques;
  e.ancho_vigueta = 10, e.intereje = 70, e.capa = 5, e.canto = 30;
  e.mallas = {Malla{5, 20}, Malla{5, 20}};
  e.luz = 5.0;
  e.pos_carga = 0;
  e.apoyo_izq = 30, e.apoyo_der = 30;
  e.ppro = 0.21, e.conc = 0.07, e.sobr = 0.14, e.stab = 0.07;
  e.sup_izq = {GrupoBarras{true, 1, 12}, GrupoBarras{false, 1, 12}};
  e.sup_der = {GrupoBarras{true, 1, 12}, GrupoBarras{false, 1, 12}};
  e.positivo_barras = true;
  e.inferior = {GrupoBarras{true, 2, 12}, GrupoBarras{}, GrupoBarras{}};
  e.cortante_armadura = true;
  e.celosia = true;
  e.cercos = GrupoBarras{true, 1, 6};
  e.sep_cercos = 20;
  e.fck = 2500, e.fyk = 50000, e.fcd = 2500 / 1.5, e.fyd = 50000 / 1.15;
  e.gamma_c = 1.5, e.gamma_g = 1.5, e.gamma_q = 1.6;
  e.coef_may_ponderado = (0.28 * 1.5 + 0.21 * 1.6) / 0.49;
  e.ehe = 1998;
  e.recub = 0.036;
  e.escalones = {0, 10, 30, 40, 60, 30, 20, 0.5, 0.7, 0.8, 1.0};
  return e;
}

// Rib (a): HA-25, B-500-S, intense control (1.35/1.5), EHE-08; rib
// 12/70/15/5/20, nominal cover 25 mm: the 12 mm top bars at r = 0.031 (d
// 0.169), the 14 mm bottom bars at r = 0.032 (d 0.168); L 4.50,
// supports 30 cm; bottom 2 bars 14, top 2 bars 12 on each side; per m2
// 0.25/0.10/0.20/0.10 t/m2 times 0.70 m; use A; no shear reinforcement.
inline EntradaForjadoSitu NervioA() {
  EntradaForjadoSitu e;
  e.tipo_tramo = 1;
  e.ancho_vigueta = 12, e.intereje = 70, e.capa = 5, e.canto = 20;
  e.mallas = {Malla{5, 15}, Malla{5, 15}};
  e.luz = 4.5;
  e.apoyo_izq = 30, e.apoyo_der = 30;
  e.ppro = 0.175, e.conc = 0.07, e.sobr = 0.14, e.stab = 0.07;
  e.sup_izq = {GrupoBarras{true, 2, 12}, GrupoBarras{false, 1, 12}};
  e.sup_der = {GrupoBarras{true, 2, 12}, GrupoBarras{false, 1, 12}};
  e.inferior = {GrupoBarras{true, 2, 14}, GrupoBarras{}, GrupoBarras{}};
  e.fck = 2500, e.fyk = 50000, e.fcd = 2500 / 1.5, e.fyd = 50000 / 1.15;
  e.gamma_c = 1.5, e.gamma_g = 1.35, e.gamma_q = 1.5;
  e.coef_may_ponderado = 0.64575 / 0.455;
  e.ehe = 2008;
  e.recub = 0.031;
  e.recub_nominal = 0.025;
  e.escalones = {0, 10, 30, 40, 60, 30, 20, 0.5, 0.7, 0.8, 1.0};
  e.uso = "A";
  e.cercos = kSinCercos;
  return e;
}

// The captions by which the floor windows (new-design and existing) name
// their load boxes TxtQ(i) in a refusal.
inline const std::map<int, std::string>& RotulosCargasForjado() {
  static const std::map<int, std::string> r = {
      {0, "Carga puntual en el tramo (P)"},
      {1, "Peso propio"},
      {2, "Cargas permanentes"},
      {5, "Carga en la punta del voladizo izquierdo (P)"},
      {6, "Carga en la punta del voladizo derecho (P)"},
      {7, "Sobrecargas de uso"},
      {8, "Tabiquería y cerramientos"}};
  return r;
}

}  // namespace zv::forjado
