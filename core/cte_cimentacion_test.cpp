// The CTE DB-SE-C bearing clauses against hand values of the formulas.
#include "core/cte_cimentacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zv {
namespace {

double Rad(double grados) { return grados * std::numbers::pi / 180; }

TEST(CteCimentacionTest, BearingCapacityFactors) {
  // Nq = tan^2(45 + phi/2) e^(pi tan phi); Nc = (Nq - 1)/tan phi; Ng = 1.5 (Nq - 1) tan phi.
  // phi 30: tan^2 60 = 3, e^(pi 0.57735) = 6.1337: Nq 18.401, Nc 17.401/0.57735 = 30.140,
  // Ng 1.5 17.401 0.57735 = 15.070.
  struct Caso {
    double phi, nq, nc, ng;
  };
  const Caso casos[] = {
      {30, 18.401, 30.140, 15.070},
      {32, 23.177, 35.490, 20.786},
      {20, 6.399, 14.835, 2.948},
      {0, 1, 5.14, 0},  // Nc: the limit pi + 2 of the clause, as 5.14
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(Nq(Rad(c.phi)), c.nq, 5e-4) << c.phi;
    EXPECT_NEAR(Nc(Rad(c.phi)), c.nc, 5e-4) << c.phi;
    EXPECT_NEAR(Ngamma(Rad(c.phi)), c.ng, 5e-4) << c.phi;
  }
  // Just above 0 Nc runs into the limit, not a division by zero.
  EXPECT_NEAR(Nc(1e-9), std::numbers::pi + 2, 1e-6);
}

TEST(CteCimentacionTest, RockFactorTakesItsRatiosAsGiven) {
  // (3 + s/B) / (10 sqrt(1 + 300 a/s)):
  struct Caso {
    double a_s, s_B, k;
  };
  const Caso casos[] = {
      {5.0 / 300, 0.15, 3.15 / (10 * std::sqrt(6.0))},  // 0.12860
      {0.02, 2, 5 / (10 * std::sqrt(7.0))},              // 0.18898
      {0, 0.05, 0.305},
      {0.05, 3, 6 / (10 * std::sqrt(16.0))},  // beyond the clause's limits: no cap here
  };
  for (const Caso& c : casos) EXPECT_NEAR(Ksp(c.a_s, c.s_B), c.k, 1e-12) << c.a_s << " " << c.s_B;
  EXPECT_NEAR(Ksp(5.0 / 300, 0.15), 0.1286, 5e-5);
}

TEST(CteCimentacionTest, CorrectionFactors) {
  // Shape, phi 30, square (r 1): 1.2, 1 + 1.5 0.57735 = 1.866, 0.7; r 2/3: 1.1333, 1.5774, 0.8.
  FactoresHundimiento s = FactoresForma(1, Rad(30));
  EXPECT_NEAR(s.c, 1.2, 1e-12);
  EXPECT_NEAR(s.q, 1.8660, 1e-4);
  EXPECT_NEAR(s.g, 0.7, 1e-12);
  s = FactoresForma(2.0 / 3, Rad(30));
  EXPECT_NEAR(s.c, 1.1333, 1e-4);
  EXPECT_NEAR(s.q, 1.5774, 1e-4);
  EXPECT_NEAR(s.g, 0.8, 1e-12);

  // Depth, D = B (atan 1 = 0.7854), phi 30, Nq 22.456, Nc 37.162: dc 1 + 0.34 0.7854 = 1.2670,
  // dq 1 + 2 (22.456/37.162) 0.25 0.7854 = 1.2373, dg 1.
  const FactoresHundimiento d = FactoresProfundidad(std::atan(1.0), Rad(30), 22.456, 37.162);
  EXPECT_NEAR(d.c, 1.2670, 1e-4);
  EXPECT_NEAR(d.q, 1.2373, 1e-4);
  EXPECT_EQ(d.g, 1);

  // Inclination, H/V 0.1 both ways, Nq 22.456: iq 0.93^3 0.9 = 0.72392, ig 0.9^3 0.9 = 0.6561,
  // ic (22.456 0.72392 - 1)/21.456 = 0.71105.
  FactoresHundimiento i = FactoresInclinacion(0.1, 0.1, 22.456);
  EXPECT_NEAR(i.q, 0.72392, 1e-5);
  EXPECT_NEAR(i.g, 0.6561, 1e-9);
  EXPECT_NEAR(i.c, 0.71105, 1e-5);
  // Along the length only the last bracket: 0.9, 0.9, (22.456 0.9 - 1)/21.456 = 0.89534.
  i = FactoresInclinacion(0, 0.1, 22.456);
  EXPECT_NEAR(i.q, 0.9, 1e-12);
  EXPECT_NEAR(i.g, 0.9, 1e-12);
  EXPECT_NEAR(i.c, 0.89534, 1e-5);
  // No horizontal force: all 1. A load flatter than 45 degrees along B: no bearing from ig.
  i = FactoresInclinacion(0, 0, 22.456);
  EXPECT_DOUBLE_EQ(i.c, 1);
  EXPECT_DOUBLE_EQ(i.q, 1);
  EXPECT_DOUBLE_EQ(i.g, 1);
  i = FactoresInclinacion(2, 0, 22.456);
  EXPECT_EQ(i.g, 0);
  EXPECT_EQ(i.q, 0);
  EXPECT_EQ(i.c, 0);

  // Slope 10 degrees, phi 30: tc e^(-2 0.17453 0.57735) = 0.8175, tq = tg = 1 - sin 20 = 0.6580.
  const FactoresHundimiento t = FactoresTalud(Rad(10), Rad(30));
  EXPECT_NEAR(t.c, 0.8175, 1e-4);
  EXPECT_NEAR(t.q, 0.6580, 1e-4);
  EXPECT_NEAR(t.g, 0.6580, 1e-4);
  // 44 degrees: 1 - sin 88 = 0.000609; from 45 on the overburden and weight
  // terms give nothing (1 - sin 120 = 0.134 and 1 - sin 180 = 1 would rise
  // again), tc still falls: e^(-2 (pi/2) 0.57735) = 0.1630 at 90.
  EXPECT_NEAR(FactoresTalud(Rad(44), Rad(30)).q, 0.000609, 1e-6);
  for (double b : {45.0, 60.0, 89.0, 90.0}) {
    const FactoresHundimiento s = FactoresTalud(Rad(b), Rad(30));
    EXPECT_EQ(s.q, 0) << b;
    EXPECT_EQ(s.g, 0) << b;
  }
  EXPECT_NEAR(FactoresTalud(Rad(90), Rad(30)).c, 0.1630, 1e-4);
}

}  // namespace
}  // namespace zv
