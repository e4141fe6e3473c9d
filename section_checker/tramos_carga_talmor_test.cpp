#include "section_checker/tramos_carga_talmor.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv::talmor {
namespace {

TEST(MomentoIsostatico, TramosDeCarga) {
  // One stretch, q 2 t/m, L 5: M0 = 2 * 25 / 8 = 6.25, q_eq = 8 * 6.25 / 25 = 2.
  MomentoVano r = MomentoIsostatico({1, 5, 0, 0, 2, 0, 0, 0, 0});
  ASSERT_TRUE(r.valido);
  EXPECT_DOUBLE_EQ(r.M0, 6.25);
  EXPECT_DOUBLE_EQ(r.q_eq, 2.0);
  EXPECT_EQ(r.carga_vuelo_der, 2.0);
  // Two equal stretches (a1 2, P1 0): RA = (2 * 2 * (1 + 3) + 2 * 9 / 2) / 5 = 5;
  // stretch 2 steps by 3 / 150 = 0.02 and meets x = 2.5: M = 5 * 2.5 - 2.5^2 = 6.25.
  // The typed a2 (9) is not used.
  r = MomentoIsostatico({2, 5, 2, 9, 2, 2, 0, 0, 0});
  ASSERT_TRUE(r.valido);
  EXPECT_NEAR(r.M0, 6.25, 1e-9);
  // Three stretches with a1 + a2 = L skip stretch 3 (its load only reaches the
  // right cantilever): stretch 2 steps by 0.03, the nearest station to the
  // mid-span is 2.51: M = 5 * 2.51 - 2.51^2 = 6.2499.
  r = MomentoIsostatico({3, 5, 2, 3, 2, 2, 100, 0, 0});
  ASSERT_TRUE(r.valido);
  EXPECT_NEAR(r.M0, 6.2499, 1e-9);
  EXPECT_EQ(r.carga_vuelo_der, 100.0);
  // A point load of 4 t at mid-span on unloaded stretches: P L / 4 = 5 (plus
  // the 1e-8 t/m that stands for a zero load).
  r = MomentoIsostatico({2, 5, 2.5, 0, 0, 0, 0, 4, 0});
  ASSERT_TRUE(r.valido);
  EXPECT_NEAR(r.M0, 5.0, 1e-6);
  // Nothing loaded: 1e-8 * 25 / 8, still positive.
  r = MomentoIsostatico({1, 5, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_GT(r.M0, 0.0);
}

TEST(MomentoIsostatico, Rechazos) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CargasVano malas[] = {
      {1, 0, 0, 0, 2, 0, 0, 0, 0},     // L 0
      {1, 5, 0, 0, -2, 0, 0, 0, 0},    // negative load
      {2, 5, 6, 0, 2, 2, 0, 0, 0},     // a1 > L
      {3, 5, 3, 3, 2, 2, 2, 0, 0},     // a1 + a2 > L
      {4, 5, 1, 1, 2, 2, 2, 0, 0},     // four stretches
      {1, nan, 0, 0, 2, 0, 0, 0, 0},   // not a number
      {2, 5, 2, 0, 2, 2, 0, -1, 0},    // negative point load
  };
  for (const CargasVano& c : malas) {
    const MomentoVano r = MomentoIsostatico(c);
    EXPECT_FALSE(r.valido) << c.tramos << " " << c.luz << " " << c.a1;
    EXPECT_EQ(r.rechazo, 1719);
  }
  // A stretch too short to advance the stations far from the origin ends.
  const MomentoVano r = MomentoIsostatico({2, 1e10 + 1e-5, 1e10, 0, 2, 2, 0, 0, 0});
  EXPECT_TRUE(r.valido);
}

}  // namespace
}  // namespace zv::talmor
