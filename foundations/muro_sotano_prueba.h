#pragma once
// The common inputs of the basement wall's hand cases, for its tests.
#include "foundations/muro_sotano_entrada.h"

namespace zv::muro_sotano {

// Common inputs: every level E 30, H 260, T 30 cm; 1500 kg/m3, 30 degrees,
// q 0.3 t/m2, N 10 t; 5 bars of 12 mm per metre in every picker; HA-25,
// B 400 S, normal control, EHE-98, cover 50 mm. Fcd = 2500/1.5 =
// 1666.667, Fyd = 40000/1.15 = 34782.61; 5 O12 = 5.6549e-4 m2 -> 19.6691 t.
inline EntradaMuroSotano ComunMuroSotano(int niveles) {
  EntradaMuroSotano e;
  e.niveles = niveles;
  for (NivelMuro& n : e.nivel) n = {0.30, 2.60, 0.30};
  e.densidad = 1.5;
  e.angulo = 30;
  e.q = 0.3;
  e.N = 10;
  e.sigma_adm = 20;
  e.forjado_coronacion = true;
  e.plastificacion = false;
  e.talon = 0.6;
  e.puntera = 0.6;
  e.B = 1.5;
  e.Hz = 0.5;
  for (BarrasMetro& b : e.barras) b = {5, 12};
  e.zapata_principal = e.zapata_reparto = {5, 12};
  e.Fck = 2500;
  e.Fyk = 40000;
  e.Fcd = 2500.0f / 1.5f;
  e.Fyd = 40000.0f / 1.15f;
  e.ehe = 1998;
  e.control = 1;
  e.recub = 0.05;
  return e;
}

}  // namespace zv::muro_sotano
