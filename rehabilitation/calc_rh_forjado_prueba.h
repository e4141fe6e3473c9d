#pragma once
// Existing precast-joist floors shared by the check's and the listing's
// tests.
#include "concrete/forjado_prueba.h"
#include "rehabilitation/calc_rh_forjado.h"

namespace zv::prueba {

// The new-design floor (a) as an existing one with its bars: reinforced
// joists 10/70/25+5, isolated span of 5.00 m, fck 25 and fyk 510 measured,
// the panel's defaults under EHE-98 (1.5, 1.15, 1.5, 1.6), nominal cover
// 30 mm to a 12 mm top bar (r = 0.036, as the floor's).
inline EntradaRhForjUnid RhForjadoA() {
  EntradaRhForjUnid e;
  e.forjado = forjado::ForjadoA();
  e.recub_nominal = 0.030;
  e.gammaC = 1.5, e.gammaS = 1.15, e.gammaG = 1.5, e.gammaQ = 1.6;
  return e;
}

}  // namespace zv::prueba
