#include "core/cota_portico.h"

#include <gtest/gtest.h>

#include "tests/support/portico_prueba.h"

namespace zv {
namespace {

// The three-moment equation on pins: spans 4, 2, 2 under w 1, M_B (4 + 2)
// 2 + 2 M_C = -(64 + 8)/4, 2 M_B + 2 M_C (2 + 2) = -(8 + 8)/4: 12 M_B + 2
// M_C = -18, 2 M_B + 8 M_C = -4, M_B = -17/11.5 = -1.478261, M_C =
// (-4 + 2.956522)/8 = -0.130435. Five spans of 6.00 with w 1 on spans 2,
// 3 and 5 (the right support of span 2 at its most hogging): per a = 36/4,
// C = -0.444976 a = -4.004785, B = -0.138756 a = -1.248804. An upward tip
// load's root moment stands at the end as typed (+2 at the left end of a
// single span).
TEST(CotaPortico, ThreeMomentSupports) {
  const std::array<double, 2> a = MomentosTresMomentos({4, 2, 2}, {1, 1, 1}, 2, 0, 0);
  EXPECT_NEAR(a[0], -1.478261, 1e-6);
  EXPECT_NEAR(a[1], -0.130435, 1e-6);
  const std::array<double, 2> b =
      MomentosTresMomentos({6, 6, 6, 6, 6}, {0, 1, 1, 0, 1}, 2, 0, 0);
  EXPECT_NEAR(b[0], -1.248804, 1e-6);
  EXPECT_NEAR(b[1], -4.004785, 1e-6);
  const std::array<double, 2> c = MomentosTresMomentos({5}, {1}, 1, 2, 0);
  EXPECT_DOUBLE_EQ(c[0], 2);
  EXPECT_DOUBLE_EQ(c[1], 0);
}

// The influence bound on a frame on pins (the timber frame's): five spans
// of 5.00, the second chosen, q 3 t/m, half permanent, 1.35 / 1.5: G
// 2.025 on every span, Q 2.25 where it hogs. Per a = w 25/4, C (right of
// span 2): every span -6/19 = -0.315789, spans 2, 3 and 5 -0.444976:
// -0.315789 x 12.65625 - 0.444976 x 14.0625 = -10.2542 t m. B (left):
// every span -0.421053, spans 1, 2 and 4 -0.478469: -0.421053 x 12.65625
// - 0.478469 x 14.0625 = -12.0573.
TEST(CotaPortico, SupportsByTheirInfluenceOnPins) {
  EntradaPortico p = prueba::PorticoMaderaCincoMetros(0, 0, 30, 39.3, 1.1e6);
  p.vano = 2;
  const CotaInfluenciaPortico c = InfluenciaMinimaApoyosPortico(p, 1.35, 1.5, 0.5, 0.8, 0.4);
  ASSERT_EQ(c.error, 0);
  EXPECT_NEAR(c.MomDer, -10.2542, 0.01);
  EXPECT_NEAR(c.MomIzq, -12.0573, 0.01);
  // A window's figure 1 % short of it breaches; its own passes.
  EXPECT_TRUE(CotaInfluenciaApoyos(c, 0.99 * c.MomIzq, c.MomDer, c.CorIzq, c.CorDer));
  EXPECT_TRUE(CotaInfluenciaApoyos(c, c.MomIzq, c.MomDer, c.CorIzq, 0.99 * c.CorDer));
  EXPECT_FALSE(CotaInfluenciaApoyos(c, c.MomIzq, c.MomDer, c.CorIzq, c.CorDer));
}

}  // namespace
}  // namespace zv
