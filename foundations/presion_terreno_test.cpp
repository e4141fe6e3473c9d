#include "foundations/presion_terreno.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/app_error.h"

namespace zv {
namespace {

TEST(PresionTerreno, TrapecioTrianguloYFuera) {
  struct Caso {
    double V, B, e;
    bool fuera, triangular;
    double sigma;
  } casos[] = {
      // centred: 12 / 2 = 6
      {12, 2, 0, false, false, 6},
      // e = B/6 = 1/3: (12/2)(1 + 3(1/3)/2) = 6 * 1.5 = 9 = 1.5 V/B
      {12, 2, 1.0 / 3, false, false, 9},
      // just above B/6: 12 / (2 - 2(1/3 + 1e-9)) = 9.0000000135, no jump
      {12, 2, 1.0 / 3 + 1e-9, false, true, 12 / (2 - 2 * (1.0 / 3 + 1e-9))},
      // e = 0.6: 12 / (2 - 1.2) = 15
      {12, 2, 0.6, false, true, 15},
      // the other edge loaded: the magnitude counts
      {12, 2, -0.6, false, true, 15},
      // e = B/2 and beyond: outside
      {12, 2, 1.0, true, false, 0},
      {12, 2, 1.5, true, false, 0},
  };
  for (const Caso& c : casos) {
    const PresionTerreno p = PresionReferenciaTerreno(c.V, c.B, c.e);
    EXPECT_EQ(p.fuera, c.fuera) << c.e;
    EXPECT_EQ(p.triangular, c.triangular) << c.e;
    EXPECT_NEAR(p.sigma, c.sigma, 1e-9) << c.e;
  }
  EXPECT_NEAR(PresionReferenciaTerreno(12, 2, 1.0 / 3 + 1e-9).sigma, 9.0, 1e-7);
}

TEST(PresionTerreno, BaseSinAnchoOValoresNoFinitos) {
  EXPECT_THROW(PresionReferenciaTerreno(10, 0, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, -1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(NAN, 1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, 1, INFINITY), AppError);
}

}  // namespace
}  // namespace zv
