#include "concrete/dibujo_placa.h"

#include <gtest/gtest.h>

namespace zv::placa {
namespace {

// Every picture has strokes, all inside its box whatever the size.
TEST(DibujoPlaca, EveryPictureDrawsInsideItsBox) {
  for (int d = kDibujoPlanCentro; d <= kDibujoBandaCentral; ++d)
    for (auto [w, h] : {std::pair{4320, 3000}, std::pair{300, 900}}) {
      const auto v = DibujoPlaca(d, w, h);
      EXPECT_GE(v.size(), 3u) << d;
      for (const TrazoPlaca& t : v) {
        for (int x : {t.x1, t.x2}) EXPECT_TRUE(x >= 0 && x <= w) << d;
        for (int y : {t.y1, t.y2}) EXPECT_TRUE(y >= 0 && y <= h) << d;
      }
    }
  EXPECT_TRUE(DibujoPlaca(kDibujoBandaCentral + 1, 100, 100).empty());
  EXPECT_TRUE(DibujoPlaca(kDibujoPlanCentro, 0, 100).empty());
}

TEST(DibujoPlaca, SpanBoxesOfAPlanLieInsideIt) {
  // An 800 x 285 twip box on the 4320 x 3000 plan of the windows.
  for (int caja = 0; caja < 4; ++caja) {
    const SitioCaja s = SitioCajaPlan(caja);
    EXPECT_LE(s.x * 4320 + 800, 4320) << caja;
    EXPECT_LE(s.y * 3000 + 285, 3000) << caja;
  }
}

// The plans draw the column bands' limits dashed at a quarter of the
// shorter drawn span from the column lines: centre spans 0.50 x 0.58 of
// the box, so 0.125 each side of the column at 0.72.
TEST(DibujoPlaca, PlanDrawsTheColumnBands) {
  EXPECT_DOUBLE_EQ(AnchoBandaPlan(kDibujoPlanCentro), 0.25 * 0.5);
  const int w = 10000, h = 10000;
  const auto v = DibujoPlaca(kDibujoPlanCentro, w, h);
  int limites = 0;
  for (const TrazoPlaca& t : v)
    if (t.tipo == TrazoPlaca::Linea && t.discontinua && t.x1 == t.x2 &&
        (t.x1 == static_cast<int>((0.72 - 0.125) * w) ||
         t.x1 == static_cast<int>((0.72 + 0.125) * w)))
      ++limites;
  EXPECT_EQ(limites, 2);
}

}  // namespace
}  // namespace zv::placa
