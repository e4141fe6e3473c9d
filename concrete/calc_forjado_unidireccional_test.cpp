// Hand cases of the one-way floors' statics: the span's coefficient at
// every section, the top bars past the span's hogging, the support shear
// with the end moments, the concrete's shear share, the deflection's
// service moment and shares, and the long-term deflection's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "concrete/calc_forjado.h"
#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_pasos.h"
#include "concrete/forjado_prueba.h"

namespace zv::forjado::unidireccional {

bool AvisaUni(const ResultadoForjado& r, int n) {
  return std::any_of(r.avisos.begin(), r.avisos.end(), [n](const Aviso& a) { return a.msg == n; });
}

// Floor A (10/70, 25 + 5, HA-25, B 500 S, EHE-98, d 0.264) with the loads
// per joist G 0.385 (0.315 + 0.07), Q 0.28 (0.21 + 0.07) t/m:
// q = 0.385 x 1.5 + 0.28 x 1.6 = 1.0255 t/m, gm = 1.0255/0.665 = 1.5421.
[[maybe_unused]] EntradaForjado ForjadoB() {
  EntradaForjado e = ForjadoA();
  e.ppro = 0.315, e.conc = 0.07, e.sobr = 0.21, e.stab = 0.07;
  e.coef_may_ponderado = 1.0255 / 0.665;
  return e;
}

// Item: the span's coefficient at every section, not half of each support
// moment at the section of M0.
// "Primer tramo" (left simple, right continuous), L 4.50, floor A's loads
// (q 0.756, gm 0.756/0.49 = 1.5429), point load 2 t x 1.5429 = 3.0857 t at
// 0.90 m. Simply supported law at the load: 0.756 x 0.9 x 3.6/2
// + 3.0857 x 0.9 x 3.6/4.5 = 1.2247 + 2.2217 = 3.4464. mR = min(Mu 2Ø12 on
// the web 2.293, qL²/12 + P a/4 = 1.2758 + 0.6943 = 1.9701) = 1.9701.
// At the load: (2.5975 + 1.9701 x 0.9/4.5)/3.4464 = 2.9915/3.4464 = 0.868
// (beyond the load the law peaks at x = 1.434: 3.554, (2.5975 + 0.628)/3.554
// = 0.91). The span's largest design moment 3.4464 - 0.3940 = 3.0524.
TEST(ForjadoUnidireccional, VanoConCoeficienteEnCadaSeccion) {
  EntradaForjado e = ForjadoA();
  e.tipo_tramo = 2;
  e.luz = 4.5;
  e.P = 2.0, e.pos_carga = 0.9;
  e.sup_der[0] = GrupoBarras{true, 2, 12};
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MuVano, 2.5975, 5e-4);
  EXPECT_NEAR(r.mR, 1.9701, 1e-3);
  EXPECT_NEAR(r.CoefFlexionGlobal, 0.868, 0.005);
  EXPECT_NEAR(r.CoefFlexion, 0.868, 0.005);
  EXPECT_NEAR(r.MdVanoMax, 3.0524, 2e-3);
  EXPECT_TRUE(AvisaUni(r, 40));
  // The rib floor shares the step.
  const VanoForjado v = CoeficienteVano(0.756, 3.0857, 4.5, 0.9, 2.5975, 0.0, 1.9701);
  EXPECT_NEAR(v.Coef, 0.868, 0.005);
  EXPECT_NEAR(v.x, 0.9, 1e-9);
}

}  // namespace zv::forjado::unidireccional
