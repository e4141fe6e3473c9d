// The share of a support moment its section's ductility admits, worked by
// hand from x/d and the bound 1 - delta >= 0.44 + 1.25 x/d.
#include "core/redistribucion.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Redistribucion, ShareFallsWithTheNeutralAxisDepth) {
  struct Caso {
    double omega, porcentaje;
    bool ductil;
  };
  const Caso casos[] = {
      {-0.05, 20, true},     // more compression than tension steel: the cap
      {0.10, 20, true},      // x/d = 0.17: 56 - 21.25 = 34.75, capped at 20
      {0.1799, 20, true},    // x/d = 0.25789: 23.76, capped
      {0.18, 20, true},      // x/d = 0.261: 23.375, capped
      {0.20, 19.75, true},   // x/d = 0.29: 56 - 36.25
      {0.25, 10.6875, true}, // x/d = 0.3625: 56 - 45.3125
      {0.30, 1.625, true},   // x/d = 0.435: 56 - 54.375
      {0.31, 0, false},      // x/d = 0.4495: 56 - 56.1875 < 0
      {0.42, 0, false},
  };
  for (const Caso& k : casos) {
    const RedistribucionSeccion r = RedistribucionAdmisible(k.omega);
    EXPECT_NEAR(r.porcentaje, k.porcentaje, 1e-9) << k.omega;
    EXPECT_EQ(r.ductil, k.ductil) << k.omega;
  }
}

TEST(Redistribucion, MoreSteelNeverAdmitsMore) {
  // Stepped across every band: 0.18 (the x/d relation's two branches),
  // about 0.199 (the cap) and about 0.309 (none left).
  double antes = RedistribucionAdmisible(-0.1).porcentaje;
  for (int i = -100; i <= 600; ++i) {
    const double p = RedistribucionAdmisible(i / 1000.0).porcentaje;
    EXPECT_LE(p, antes + 1e-12) << i / 1000.0;
    // No jump: 181.25 per unit of omega is the steepest fall, 0.18 per step.
    EXPECT_LE(antes - p, 0.1813 + 1e-9) << i / 1000.0;
    antes = p;
  }
}

}  // namespace
}  // namespace zv
