#include "core/cota_flecha_fisurada.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// A 30 x 50 span of 5 m under 2 t/m (M0 = 2 x 25/8 = 6.25 t m), fck 25:
// Ec = 8500 x 33^(1/3) = 27264.04 N/mm2, n = 2e7/2726404 = 7.335670.
// Bottom 3 o 16 (6.031858e-4 m2) at d 0.454, top 2 o 12 (2.261947e-4) at
// d' 0.044: 0.15 x2 + 6.084e-3 x - 2.08186e-3 = 0, x = 0.0992619, Icr =
// 0.30 x 0.0992619^3/3 + n 6.031858e-4 (0.354738)^2 + n 2.261947e-4
// (0.0552619)^2 = 6.596786e-4 m4; rho' = 2.261947e-4/(0.30 x 0.454) =
// 1.660754e-3, lambda = 2/1.083038 = 1.846658; the figure 48 x 2726404 x
// 6.596786e-4/(50 x 1.846658 x 6.25 x 5) = 29.9197. Without the top
// bars: x = 0.1019120, Icr = 6.543674e-4, lambda 2, figure 27.4033.
TEST(CotaFlechaFisurada, TheCrackedSpansFigureByHand) {
  struct Caso {
    double As_comp, x_If, lambda, figura;
  };
  for (const Caso c : {Caso{2.261947e-4, 6.596786e-4, 1.846658, 29.9197},
                       Caso{0.0, 6.543674e-4, 2.0, 27.4033}}) {
    SCOPED_TRACE(c.As_comp);
    const SeccionFisuradaCota s{0.30, 0.50, 0.454, 0.044, 6.031858e-4, c.As_comp, 2500};
    ASSERT_TRUE(InerciaFisuradaCota(s).has_value());
    EXPECT_NEAR(*InerciaFisuradaCota(s), c.x_If, 1e-9);
    EXPECT_NEAR(LambdaCota(s), c.lambda, 1e-6);
    ASSERT_TRUE(FiguraFlechaFisuradaCota(s, 6.25, 5.0).has_value());
    EXPECT_NEAR(*FiguraFlechaFisuradaCota(s, 6.25, 5.0), c.figura, 1e-3);
  }
  // Nothing without tension bars, a span or a moment.
  SeccionFisuradaCota sin = {0.30, 0.50, 0.454, 0.044, 0.0, 0.0, 2500};
  EXPECT_FALSE(FiguraFlechaFisuradaCota(sin, 6.25, 5.0).has_value());
  sin.As = 6.031858e-4;
  EXPECT_FALSE(FiguraFlechaFisuradaCota(sin, 0.0, 5.0).has_value());
  EXPECT_FALSE(FiguraFlechaFisuradaCota(sin, 6.25, 0.0).has_value());
}

}  // namespace
}  // namespace zv
