#include "core/ehe_anclaje.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(EheAnclaje, LongitudBasicaPorPosicion) {
  // lbI = m phi^2 >= fyk phi/20, lbII = 1.4 m phi^2 >= fyk phi/14 (phi cm).
  struct Caso {
    double phi, fck, fyk;
    int pos;
    double lb;  // cm
  } casos[] = {
      // HA-25, B 500 S, m 15, 16 mm: 15*2.56 = 38.4 < 500*1.6/20 = 40.
      {1.6, 2500, 51000, 1, 40.0},
      // 1.4*38.4 = 53.76 < 500*1.6/14 = 57.142857.
      {1.6, 2500, 51000, 2, 57.142857},
      // HA-35, B 500 S, m 12, 25 mm: 12*6.25 = 75 > 62.5; 1.4*75 = 105 > 89.29.
      {2.5, 3500, 51000, 1, 75.0},
      {2.5, 3500, 51000, 2, 105.0},
      // HA-30, B 400 S, m 10, 20 mm: 10*4 = 40 = 400*2/20.
      {2.0, 3000, 41000, 1, 40.0},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(anclajes(c.phi, c.pos, c.fck, c.fyk), c.lb, 1e-6) << c.phi << " " << c.fck;
}

TEST(EheAnclaje, FactorMPorHormigonYAcero) {
  // Table 66.5.2.a: HA-25 12/15, HA-30 10/13, HA-35 9/12, HA-40 8/11,
  // HA-45 and HA-50 7/10 (B 400 S / B 500 S); HA-27 takes the HA-25 row.
  struct Caso {
    double fck;
    int m400, m500;
  } casos[] = {{2500, 12, 15}, {2700, 12, 15}, {3000, 10, 13}, {3500, 9, 12},
               {4000, 8, 11},  {4500, 7, 10},  {5000, 7, 10}};
  for (const auto& c : casos) {
    EXPECT_EQ(FactorAnclaje(c.fck, 41000), c.m400) << c.fck;
    EXPECT_EQ(FactorAnclaje(c.fck, 51000), c.m500) << c.fck;
  }
}

}  // namespace
}  // namespace zv
