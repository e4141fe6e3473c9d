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
      // HA-25, B 500 S (50000, read as 500 N/mm2, never 490), m 15, 16 mm:
      // 15*2.56 = 38.4 < 500*1.6/20 = 40.
      {1.6, 2500, 50000, 1, 40.0},
      // 1.4*38.4 = 53.76 < 500*1.6/14 = 57.142857.
      {1.6, 2500, 50000, 2, 57.142857},
      // HA-35, B 500 S, m 12, 25 mm: 12*6.25 = 75 > 500*2.5/20 = 62.5;
      // 1.4*75 = 105 > 500*2.5/14 = 89.29.
      {2.5, 3500, 50000, 1, 75.0},
      {2.5, 3500, 50000, 2, 105.0},
      // HA-30, B 400 S (40000), m 10, 20 mm: 10*4 = 40 = 400*2/20.
      {2.0, 3000, 40000, 1, 40.0},
      // An existing beam's bars, a typed 400 N/mm2 held as 40000: B 400 S.
      // fck 25, m 12, 16 mm: 12*2.56 = 30.72 < 400*1.6/20 = 32;
      // 1.4*30.72 = 43.008 < 400*1.6/14 = 45.714286.
      {1.6, 2500, 40000, 1, 32.0},
      {1.6, 2500, 40000, 2, 45.714286},
      // fck 25, B 500 S, 20 mm: 15*4 = 60 > 500*2/20 = 50; 1.4*60 = 84 > 71.43.
      {2.0, 2500, 50000, 1, 60.0},
      {2.0, 2500, 50000, 2, 84.0},
      // A measured 410 N/mm2 is not the B 400 S grade, so it takes the
      // B 500 S row's m (the longer): m 15, 10 mm: 15*1 = 15 < 410*1.0/20 = 20.5.
      {1.0, 2500, 41000, 1, 20.5},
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
    EXPECT_EQ(FactorAnclaje(c.fck, 40000), c.m400) << c.fck;
    EXPECT_EQ(FactorAnclaje(c.fck, 50000), c.m500) << c.fck;
  }
  // A measured 17.5 N/mm2: (25/17.5)^(2/3) = 1.2684; 12*1.2684 = 15.22 -> 16,
  // 15*1.2684 = 19.03 -> 20 (any steel but exactly the B 400 S grade, 40000;
  // a measured 410 included).
  EXPECT_EQ(FactorAnclaje(1750, 40000), 16);
  EXPECT_EQ(FactorAnclaje(1750, 41000), 20);
  EXPECT_EQ(FactorAnclaje(1750, 22000), 20);
}

}  // namespace
}  // namespace zv
