#include "concrete/viga_barras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zv {
namespace {

// EHE art. 66.5.2 basic anchorage length, lb in cm, phi in cm, fyk N/mm2.
TEST(Anclajes, LongitudBasicaPorPosicion) {
  struct Caso {
    double phi, fck, fyk;
    int pos;
    double lb;
  } casos[] = {
      // HA-25, B 400 S, m = 12, phi 1.2: position I max(12*1.44 = 17.28,
      // 400*1.2/20 = 24) = 24; position II max(1.4*12*1.44 = 24.19,
      // 400*1.2/14 = 34.29) = 34.29.
      {1.2, 2500, 40000, 1, 24.0},
      {1.2, 2500, 40000, 2, 480.0 / 14.0},
      // HA-30, B 500 S, m = 13, phi 2.5: max(13*6.25 = 81.25, 500*2.5/20 = 62.5).
      {2.5, 3000, 50000, 1, 81.25},
      // HA-30, B 500 S held as 50000 t/m2 reads fy = 500 N/mm2, phi 1.2,
      // position I: max(13*1.44 = 18.72, 500*1.2/20 = 30) = 30 (490 would give 29.4).
      {1.2, 3000, 50000, 1, 30.0},
      // HA-40, B 500 S, m = 11, phi 2.5, position II: 1.4*11*6.25 = 96.25 >
      // 500*2.5/14 = 89.29.
      {2.5, 4000, 50000, 2, 96.25},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(anclajes(c.phi, c.pos, c.fck, c.fyk), c.lb, 1e-9) << c.phi << " " << c.fck;
}

// Below 25 N/mm2 m(25) grows with (25/fck)^(2/3), rounded up:
// (25/20)^(2/3) = 1.1604, (25/15)^(2/3) = 1.4057, (25/10)^(2/3) = 1.8420.
// B 400 S: 12*1.1604 = 13.92 -> 14; 12*1.4057 = 16.87 -> 17; 12*1.842 = 22.10 -> 23.
// B 500 S: 15*1.1604 = 17.41 -> 18; 15*1.4057 = 21.09 -> 22; 15*1.842 = 27.63 -> 28.
TEST(Anclajes, FactorDeHormigonesPobresYTabla) {
  struct Caso {
    double fck, fyk;
    int m;
  } casos[] = {{2000, 40000, 14}, {1500, 40000, 17}, {1000, 40000, 23}, {2000, 50000, 18},
               {1500, 50000, 22}, {1000, 50000, 28}, {2500, 40000, 12}, {3000, 40000, 10},
               {3500, 40000, 9},  {4000, 40000, 8},  {4500, 40000, 7},  {5000, 40000, 7},
               {2500, 50000, 15}, {3000, 50000, 13}, {3500, 50000, 12}, {4000, 50000, 11},
               {4500, 50000, 10}, {5000, 50000, 10},
               // between rows the weaker row's factor: 27 N/mm2 as 25
               {2700, 40000, 12}};
  for (const auto& c : casos) EXPECT_EQ(FactorAnclaje(c.fck, c.fyk), c.m) << c.fck << " " << c.fyk;
}

TEST(LongitudesBarras, CadaReglaYSusLimites) {
  // L = 6, half 3. Resistances: top alone 4, with group 1 6, with 1+2 8;
  // right side 4, 5, 7; bottom 3.
  const MomentosBarras R = {4, 6, 8, 0, 4, 5, 7, 3};
  struct Caso {
    double x, M;
    AbscisasBarras esperado;
  } casos[] = {
      // hogging 9 on the left: beyond every combination -> A1..A3
      {1.0, -9.0, {0, 1, 1, 1, 6, 6, 6, 0, 6}},
      // hogging 5 on the left: only the bars below group 1 are short
      {1.0, -5.0, {0, 1, 0, 0, 6, 6, 6, 0, 6}},
      // hogging 4.5 on the right: below group 5's and 6's combinations only
      {5.0, -4.5, {0, 0, 0, 0, 6, 5, 5, 0, 6}},
      // sagging below the bottom bars bounds their zone on either half;
      // above them it lies inside the zone and bounds nothing
      {1.0, 2.0, {0, 0, 0, 0, 6, 6, 6, 1, 6}},
      {5.0, 2.0, {0, 0, 0, 0, 6, 6, 6, 0, 5}},
      {1.0, 3.5, {0, 0, 0, 0, 6, 6, 6, 0, 6}},
      {5.0, 3.5, {0, 0, 0, 0, 6, 6, 6, 0, 6}},
      // the middle station and a zero moment change nothing
      {3.0, -9.0, {0, 0, 0, 0, 6, 6, 6, 0, 6}},
      {1.0, 0.0, {0, 0, 0, 0, 6, 6, 6, 0, 6}},
      // equal to a resistance: strict comparisons
      {1.0, -6.0, {0, 1, 0, 0, 6, 6, 6, 0, 6}},
  };
  for (const auto& c : casos) {
    AbscisasBarras A = {0, 0, 0, 0, 6, 6, 6, 0, 6};
    Longitudes_Barras(c.x, c.M, 6.0, R, A);
    EXPECT_EQ(A, c.esperado) << c.x << " " << c.M;
  }
  // A sagging law over the stations 0.5 .. 5.5, the bottom bars' zone 2 to
  // 4 (M above 3): the left bound the last station before it (1.5), the
  // right the first after it (4.5), as the same law read from its other end.
  AbscisasBarras A = {0, 0, 0, 0, 6, 6, 6, 0, 6};
  for (int i = 1; i <= 11; ++i) {
    const double x = 0.5 * i;
    Longitudes_Barras(x, 4.0 - (x - 3.0) * (x - 3.0) / 2.0, 6.0, R, A);
  }
  EXPECT_EQ(A[7], 1.5);
  EXPECT_EQ(A[8], 4.5);
}

// A continuous span's top groups by the furthest of several load
// arrangements. L 6.00, stations every 0.02, the 4 o 16 below each group
// carry R0 = 75.70 kN m; each group ends where the law falls to R0 on the
// chord between the bracketing stations. Whole load, qd 86.0 between qd
// L2/9 = 344.0: at 1.32 the hogging is 344 - 43*1.32*4.68 = 78.363, at 1.34
// 344 - 43*1.34*4.66 = 75.491 -> 1.32 + 0.02*(78.363 - 75.70)/(78.363 -
// 75.491) = 1.3385 (right 4.6615; the law's own root 3 - sqrt(9 - 6.2395)
// = 1.3385, the chord a hair beyond). Use load off the span, on both
// neighbours, g 26.67 at 1.00: M_B = 0.1*26.67*36 + 0.05*50*36 = 96.01 + 90
// = 186.01; at 2.14 186.01 - 13.335*2.14*3.86 = 75.860, at 2.16 75.406 ->
// 2.14 + 0.02*0.1596/0.4534 = 2.1470 (right 3.8530). gamma_G 1.35
// throughout, gd 36.0: M_B = 129.6 + 90 = 219.6; at 1.98 219.6 -
// 18*1.98*4.02 = 76.327, at 2.00 75.600 -> 1.98 + 0.02*0.6272/0.7272 =
// 1.9972 (right 4.0028).
TEST(LongitudesBarras, GruposSuperioresPorLaDisposicionMasLarga) {
  LeyMomentos iso;
  for (int i = 0; i <= 300; ++i) {
    const double x = i * 0.02;
    iso.emplace_back(x, x * (6.0 - x) / 2.0);  // 1 kN/m
  }
  MomentosBarras R{};
  R[0] = R[4] = 75.70;
  R[1] = R[2] = R[5] = R[6] = 1e9;  // only the first group's run is looked at
  const LeyMomentos hoy = LeyDisenoVano(iso, 86.0, 344.0, 344.0, 6.0);
  const double MB1 = 0.1 * 26.67 * 36.0 + 0.05 * 50.0 * 36.0;
  const double MBg = 0.1 * 36.0 * 36.0 + 0.05 * 50.0 * 36.0;
  const LeyMomentos sin_uso = LeyDisenoVano(iso, 26.67, MB1, MB1, 6.0);
  const LeyMomentos sin_uso_gG = LeyDisenoVano(iso, 36.0, MBg, MBg, 6.0);
  struct Caso {
    const char* que;
    std::vector<LeyMomentos> leyes;
    double izq, der;
  };
  const Caso casos[] = {
      {"whole load only", {hoy}, 1.3385, 4.6615},
      {"with gamma_G throughout", {hoy, sin_uso_gG}, 1.9972, 4.0028},
      {"with the permanent load at 1.00", {hoy, sin_uso, sin_uso_gG}, 2.1470, 3.8530},
      {"order does not matter", {sin_uso_gG, sin_uso, hoy}, 2.1470, 3.8530},
  };
  for (const Caso& c : casos) {
    AbscisasBarras A{};
    AbscisasBarrasSuperiores(c.leyes, R, A);
    EXPECT_NEAR(A[1], c.izq, 1e-4) << c.que;
    EXPECT_NEAR(A[4], c.der, 1e-4) << c.que;
  }
  // The single law gives the same as the list of one.
  AbscisasBarras uno{};
  AbscisasBarrasSuperiores(hoy, R, uno);
  EXPECT_NEAR(uno[1], 1.3385, 1e-4);
}

// The crossing between two stations. L 4.00, stations every 1.00, 10 kN/m
// between 20 kN m at each support: M = 5 x (4 - x) - 20, hogging 20 at 0, 5
// at 1, 0 at 2. A group over bars carrying 8 kN m ends on the chord 0 + 1 *
// (20 - 8)/(20 - 5) = 0.80 (the parabola's own root 2 - sqrt(1.6) = 0.735
// lies nearer the support), the right one at 4 - 0.80 = 3.20; bars carrying
// 20 tie the support's hogging: no run, 0 and 4; bars carrying 0 are
// exceeded up to 2.00 (hogging 0 there, not above), from both sides.
// And a beam told from its other end: M = 5 x (4 - x) - 20 - 2 x, hogging
// 20, 7, 4, 11, 28 at 0..4, the left group over bars carrying 7: tie at 1,
// ends at 0 + 1*(20 - 7)/(20 - 7) = 1.00. Reversed (hogging 28, 11, 4, 7,
// 20), the right group's capacity computed along another path two ulps
// under 7: the run takes x = 3 in and ends on the chord 3 - 1*(7 - R)/(7 -
// 4), a hair short of 3, mirrored 1.00 again, not the next station 2.00.
TEST(LongitudesBarras, GruposSuperioresCortanEntreEstaciones) {
  LeyMomentos ley;
  for (int i = 0; i <= 4; ++i) ley.emplace_back(i, 5.0 * i * (4.0 - i) - 20.0);
  const struct {
    double R, izq, der;
  } casos[] = {{8.0, 0.80, 3.20}, {20.0, 0.0, 4.0}, {0.0, 2.0, 2.0}};
  for (const auto& c : casos) {
    MomentosBarras R{};
    R.fill(1e9);
    R[0] = R[4] = c.R;
    AbscisasBarras A{};
    AbscisasBarrasSuperiores(ley, R, A);
    EXPECT_NEAR(A[1], c.izq, 1e-12) << c.R;
    EXPECT_NEAR(A[4], c.der, 1e-12) << c.R;
  }
  // The mirror: the law's hogging 5 at x = 1 ties the left's capacity; the
  // reversed law's at x = 3 stands a few ulps above the right's.
  LeyMomentos izq, der;
  for (int i = 0; i <= 4; ++i) izq.emplace_back(i, 5.0 * i * (4.0 - i) - 20.0 - 2.0 * i);
  for (int i = 0; i <= 4; ++i) der.emplace_back(i, izq[static_cast<size_t>(4 - i)].second);
  MomentosBarras R{};
  R.fill(1e9);
  R[0] = -izq[1].second;                     // 20 + 2 - 15 = 7, a tie at x = 1
  R[4] = std::nextafter(std::nextafter(R[0], 0.0), 0.0);  // the same 7, two ulps under
  AbscisasBarras A{}, B{};
  AbscisasBarrasSuperiores(izq, R, A);
  AbscisasBarrasSuperiores(der, R, B);
  EXPECT_NEAR(A[1], 4.0 - B[4], 1e-9);
  EXPECT_NEAR(A[1], 1.0, 1e-9);
}

}  // namespace
}  // namespace zv
