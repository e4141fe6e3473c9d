#pragma once
// The common inputs of the anchored wall's hand cases, for its tests.
#include "foundations/muro_anclado_entrada.h"
#include "foundations/muro_sotano_prueba.h"

namespace zv::muro_anclado {

// The basement wall's common inputs (every level E 30, H 260, T 30 cm;
// 30 degrees, q 0.3 t/m2, N 10 t; 5 O12 per metre in every picker, 20.1608
// t; HA-25, B 400 S, normal control, EHE-98, cover 50) on ground of 1800
// kg/m3, CheckFM ticked and Check2 not, toe 60 (B 90 cm), Hz 50, sigma_adm
// 25 t/m2, at rest, and anchors of 40 t at 25 degrees every 300 cm.
inline EntradaMuroAnclado ComunMuroAnclado(int niveles) {
  EntradaMuroAnclado e;
  e.muro = muro_sotano::ComunMuroSotano(niveles);
  e.muro.densidad = 1.8;
  e.muro.B = 0.9;
  e.muro.Hz = 0.5;
  e.muro.sigma_adm = 25;
  e.muro.forjado_coronacion = true;
  e.muro.plastificacion = false;
  e.empuje = Empuje::Reposo;
  e.caso = CasoTerzaghi::Arenas;
  for (Anclaje& a : e.anclaje) a = {40, 25, 300};
  return e;
}

}  // namespace zv::muro_anclado
