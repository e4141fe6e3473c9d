#include "section_checker/esquema_cosido.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

int Visibles(const std::array<LineaCosido, 5>& l) {
  int n = 0;
  for (const LineaCosido& x : l) n += x.visible ? 1 : 0;
  return n;
}

// Body 2295 wide from 200, lines 1485 high. n = 100 / s: 20 cm -> 5, every 459; 25 cm -> 4, every
// 573.75, the fifth on the right edge (200 + 2295); 50 cm -> 2, the third on the edge, two beyond it;
// 10 cm -> 10, drawn as 5; 200 cm -> 0.5 -> 0 (halves to even), drawn as 2.
TEST(LineasCosidoTest, CuantasBarrasCabenYLaUltimaEnElBorde) {
  struct Caso {
    double sep;
    int visibles;
    double ultima;  // x of the last visible bar
  } casos[] = {{20, 5, 200 + 4 * 459.0}, {25, 5, 2495}, {50, 3, 2495}, {10, 5, 200 + 4 * 459.0},
               {200, 3, 2495}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sep);
    const auto l = LineasCosido(200, 2295, 1485, c.sep, 90);
    ASSERT_TRUE(l);
    EXPECT_EQ(Visibles(*l), c.visibles);
    EXPECT_NEAR((*l)[static_cast<std::size_t>(c.visibles - 1)].x1, c.ultima, 1e-9);
    EXPECT_EQ((*l)[0].x1, 200.0);
  }
}

// Leaning at the angle: 45 degrees rises 1485 across 1485; 60 degrees 1485 / tan 60 = 857.37;
// 89 still leans (1485 / tan 89 = 25.92), above 89 the bars stand upright.
TEST(LineasCosidoTest, InclinacionYBarrasVerticales) {
  struct Caso {
    double angulo, dx;
  } casos[] = {{45, 1485}, {60, 857.365}, {89, 25.921}, {89.5, 0}, {90, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.angulo);
    const auto l = LineasCosido(200, 2295, 1485, 10, c.angulo);
    ASSERT_TRUE(l);
    EXPECT_NEAR((*l)[1].x2 - (*l)[1].x1, c.dx, 1e-3);
  }
}

// What gives no drawing keeps the last one: no number, a zero or negative spacing or angle, an angle
// so flat that the bar leaves the drawing.
TEST(LineasCosidoTest, SinDibujoNoDivide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, std::nullopt, 90));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, 10, std::nullopt));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, 0, 90));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, -10, 90));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, nan, 90));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, 10, 0));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, 10, nan));
  EXPECT_FALSE(LineasCosido(200, 2295, 1485, 10, 1e-6));
  // Tiny and huge spacings still draw between two and five bars.
  EXPECT_EQ(Visibles(*LineasCosido(200, 2295, 1485, 1e-300, 90)), 5);
  EXPECT_EQ(Visibles(*LineasCosido(200, 2295, 1485, 1e300, 90)), 3);
}

}  // namespace
}  // namespace zv
