// Load laws of the regular-frame beam, against statics worked by hand.
#include "concrete/viga_reg_leyes.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(VigaRegLeyes, RedistributionMovesTheEndsShareToTheSpan) {
  // -10 and -8 at the ends, 6 in the span, 15 %: 0.85*-10 = -8.5,
  // 0.85*-8 = -6.8. The span's law 2 t/m on 5 m (M0 6.25) peaks at
  // M0 - (a + b)/2 + (a - b)^2/(2 q L^2): from 6.25 - 9 + 4/100 to
  // 6.25 - 7.65 + 2.89/100 (at x = 2.7 and 2.67), + 1.35 - 0.0111 = 1.3389:
  // 7.3389 (the mean of what the ends gave up, 0.15*18/2, gave 7.35).
  std::vector<std::pair<double, double>> ley;
  for (int i = 0; i <= 2000; ++i) {
    const double x = 5.0 * i / 2000;
    ley.emplace_back(x, x * (5.0 - x));
  }
  const MomentosRedistribuidos m = Redistribuye(-10, -8, 6, 0.15, 0.15, 5.0, ley);
  EXPECT_DOUBLE_EQ(m.izq, -8.5);
  EXPECT_DOUBLE_EQ(m.der, -6.8);
  EXPECT_NEAR(m.vano, 7.3389, 1e-9);
  // A point load by the stronger support: 10 t at 4 m on 5 m (law 2x up to
  // 4, peak 8), ends 0 and -6: the frame's span 8 - 6*0.8 = 3.2 under the
  // load; 15 % off the ends lifts it there by 0.15*6*0.8 = 0.72 to 3.92,
  // where the mean, 0.15*6/2 = 0.45, gave 3.65.
  std::vector<std::pair<double, double>> puntual;
  for (int i = 0; i <= 2000; ++i) {
    const double x = 5.0 * i / 2000;
    puntual.emplace_back(x, x <= 4.0 ? 2.0 * x : 8.0 * (5.0 - x));
  }
  EXPECT_NEAR(Redistribuye(0, -6, 3.2, 0.15, 0.15, 5.0, puntual).vano, 3.92, 1e-9);
  const MomentosRedistribuidos n = Redistribuye(-10, -8, 6, 0, 0, 5.0, ley);
  EXPECT_DOUBLE_EQ(n.izq, -10);
  EXPECT_DOUBLE_EQ(n.vano, 6);
  // Each support its own share: 15 % at the left, none at the right (a
  // section that admits none). Ends -8.5 and -8; the law's peak between
  // them 6.25 - (8.5 + 8)/2 + 0.5^2/(2*2*25) = -1.9975 against -2.71
  // between -10 and -8: the span gains 0.7125, 6.7125.
  const MomentosRedistribuidos u = Redistribuye(-10, -8, 6, 0.15, 0, 5.0, ley);
  EXPECT_DOUBLE_EQ(u.izq, -8.5);
  EXPECT_DOUBLE_EQ(u.der, -8);
  EXPECT_NEAR(u.vano, 6.7125, 1e-9);
}

TEST(VigaRegLeyes, UniformPatternLaw) {
  // q = 2, L = 6: M(x) = x(6 - x); station 150 at x = 3 gives 9 = qL^2/8.
  CargasVigaReg c;
  c.L = 6;
  c.q1 = 2;
  const LeyMomentosViga r = LeyMomentosVigaReg(c);
  ASSERT_EQ(r.estaciones.size(), 301u);
  EXPECT_DOUBLE_EQ(r.MomIsoViga[150], 9);
  EXPECT_DOUBLE_EQ(r.MomIsoViga[50], 1.0 * 5);  // x = 1: 1*5
  EXPECT_DOUBLE_EQ(r.MomIsoMax, 9);
  EXPECT_DOUBLE_EQ(r.carga_izq, 2);
  // A load typed as 0 still gives a law: 1e-8*36/8.
  c.q1 = 0;
  EXPECT_DOUBLE_EQ(LeyMomentosVigaReg(c).MomIsoMax, 4.5e-8);
}

TEST(VigaRegLeyes, SegmentedPatternsVisitOnlyTheirStations) {
  // Pattern 2 with a = 0: stations 150..300 over the whole span with q2 = 2
  // and P = 3 at the left end; the simply supported reaction qL/2 + P = 9:
  // M(3) = 27 - 3*3 - 9 = 9.
  CargasVigaReg c2;
  c2.patron = 2;
  c2.L = 6;
  c2.a = 0;
  c2.q1 = 5;
  c2.q2 = 2;
  c2.P1 = 3;
  const LeyMomentosViga r2 = LeyMomentosVigaReg(c2);
  ASSERT_EQ(r2.estaciones.size(), 151u);
  EXPECT_EQ(r2.estaciones.front().j, 150);
  EXPECT_DOUBLE_EQ(r2.estaciones.front().x, 0);
  EXPECT_NEAR(r2.MomIsoViga[225], 9, 1e-12);
  EXPECT_NEAR(r2.MomIsoViga[300], 0, 1e-12);
  EXPECT_NEAR(r2.MomIsoMax, 9, 1e-12);
  // Pattern 3, 1 t/m everywhere, a = 2, b = 2: reactions 3 and 3, M = 3x - x^2/2,
  // continuous across the segments; station 150 (x = 3) 4.5, station 250
  // (x = 5) from the right end: 3*1 - 0.5 = 2.5. Station 100 is visited
  // twice (end of the first, start of the second segment).
  CargasVigaReg c3;
  c3.patron = 3;
  c3.L = 6;
  c3.a = 2;
  c3.b = 2;
  c3.q1 = c3.q2 = c3.q3 = 1;
  const LeyMomentosViga r3 = LeyMomentosVigaReg(c3);
  EXPECT_EQ(r3.estaciones.size(), 303u);
  EXPECT_NEAR(r3.MomIsoViga[150], 4.5, 1e-12);
  EXPECT_NEAR(r3.MomIsoViga[250], 2.5, 1e-12);
  EXPECT_NEAR(r3.MomIsoViga[100], 4, 1e-12);  // 6 - 2
  EXPECT_NEAR(r3.MomIsoMax, 4.5, 1e-12);
  // a + b = L: nothing beyond station 200.
  c3.b = 4;
  const LeyMomentosViga r4 = LeyMomentosVigaReg(c3);
  EXPECT_EQ(r4.estaciones.size(), 202u);
  EXPECT_EQ(r4.estaciones.back().j, 200);
  EXPECT_DOUBLE_EQ(r4.estaciones.back().x, 6);
}

// The span's own loads with the frame's end moments. Pattern 2, L = 5.6,
// a = 2.4, q1 = q2 = 3.1, P1 = 10: RA = 3.1 x 5.6 / 2 + 10 x 3.2 / 5.6 =
// 8.68 + 5.7143 = 14.3943, RB = 17.36 + 10 - 14.3943 = 12.9657; the
// law's M(a) = 14.3943 x 2.4 - 3.1 x 2.4^2 / 2 = 25.618 (station 150).
// End moments ML = -12, MR = -9 (hogging): (MR - ML)/L = 3 / 5.6 = 0.5357
// more at the left, less at the right. Pattern 3 with P2 = 10 at a + b =
// 4.0 (a = 2.4, b = 1.6, q everywhere 3.1) adds 10 x 1.6 / 5.6 = 2.857 to
// RA and 7.143 to RB: a point load the span carries changes its shears.
TEST(VigaRegLeyes, SpanLoadsGiveTheReactionsAndTheLaw) {
  CargasVigaReg c;
  c.patron = 2;
  c.L = 5.6;
  c.a = 2.4;
  c.q1 = c.q2 = 3.1;
  c.P1 = 10;
  ReaccionesVigaReg R = ReaccionesIsostaticas(c);
  EXPECT_NEAR(R.izq, 14.39429, 1e-5);
  EXPECT_NEAR(R.der, 12.96571, 1e-5);
  const LeyMomentosViga ley = LeyMomentosVigaReg(c);
  EXPECT_NEAR(ley.MomIsoViga[150], 25.6183, 1e-4);
  EXPECT_NEAR(ley.MomIsoMax, 25.6183, 1e-4);
  R = CortantesConMomentos(c, -12, -9);
  EXPECT_NEAR(R.izq, 14.39429 + 3 / 5.6, 1e-5);
  EXPECT_NEAR(R.der, 12.96571 - 3 / 5.6, 1e-5);
  c.patron = 3;
  c.b = 1.6;
  c.q3 = 3.1;
  c.P2 = 10;
  R = ReaccionesIsostaticas(c);
  EXPECT_NEAR(R.izq, 14.39429 + 2.85714, 1e-5);
  EXPECT_NEAR(R.der, 12.96571 + 7.14286, 1e-5);
}

TEST(VigaRegLeyes, ShearsAtTheFacesAndOneDepthPast) {
  struct Caso {
    const char* nombre;
    CargasVigaReg c;
    double VL, VR;
    double cara_izq, cara_der, canto_izq, canto_der;
  };
  // Columns 0.30 (left) and 0.40 (right), d = 0.36: xL = 0.15 + 0.36 =
  // 0.51, xR = 0.20 + 0.36 = 0.56.
  const Caso casos[] = {
      // Pattern 1, q = 2, L = 6, frame shears 6.5 and 5.5 (the left end
      // hogs 3 m*t more: (|ML| - |MR|)/L = 0.5). Faces: 6.5 - 2*0.15 = 6.2,
      // 5.5 - 2*0.20 = 5.1; at d: 6.5 - 2*0.51 = 5.48 and 5.5 - 2*0.56 =
      // 4.38 (the simply supported 6 - 1.02 = 4.98 would miss 0.5 at the
      // left end).
      {"uniform", {1, 6, 0, 0, 2, 0, 0, 0, 0}, 6.5, 5.5, 6.2, 5.1, 5.48, 4.38},
      // Pattern 2, a = 0.3 before the left section: q1 = 1 on it, P = 3 at
      // a, q2 = 2 beyond: 10 - 1*0.3 - 3 - 2*(0.51 - 0.3) = 6.28; faces
      // 10 - 0.15 = 9.85 and 8 - 0.4 = 7.6; right l2 = 5.7 > 0.56:
      // 8 - 2*0.56 = 6.88.
      {"block left", {2, 6, 0.3, 0, 1, 2, 0, 3, 0}, 10, 8, 9.85, 7.6, 6.28, 6.88},
      // Pattern 3, a = 2, b = 3.6 (l3 = 0.4 < 0.56): right 8 - 1.5*0.4 - 4
      // - 2*0.16 = 3.08; left a > 0.51: 10 - 1*0.51 = 9.49; right face
      // 8 - 1.5*0.2 = 7.7.
      {"block right", {3, 6, 2, 3.6, 1, 2, 1.5, 3, 4}, 10, 8, 9.85, 7.7, 9.49, 3.08},
      // Each stretch only as far as it reaches. Pattern 3, a = b = 3, the
      // third stretch of no length: under the right half column stands
      // q2 = 2, not q3 = 10: face 8 - 2*0.2 = 7.6 (8 - 10*0.2 = 6.0 read it
      // 21 % short); left 10 - 0.15 = 9.85, at d 10 - 0.51 = 9.49 and
      // 8 - 2*0.56 = 6.88.
      {"empty end stretch", {3, 6, 3, 3, 1, 2, 10, 0, 0}, 10, 8, 9.85, 7.6, 9.49, 6.88},
      // Pattern 3, a = b = 0.1: the middle 10 t/m ends at 0.2, q3 = 1
      // beyond: at d 10 - 1*0.1 - 10*0.1 - 1*(0.51 - 0.2) = 8.59 (the middle
      // load taken on to d, 10 - 0.1 - 10*0.41 = 5.8, 32 % short); face 10 -
      // 0.1 - 10*0.05 = 9.4; right 8 - 0.2 = 7.8 and 8 - 0.56 = 7.44.
      {"short middle stretch", {3, 6, 0.1, 0.1, 1, 10, 1, 0, 0}, 10, 8, 9.4, 7.8, 8.59, 7.44},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const CortantesVigaReg v = CortantesExtremos(k.c, k.VL, k.VR, 0.30, 0.40, 0.36);
    EXPECT_NEAR(v.cara_izq, k.cara_izq, 1e-12);
    EXPECT_NEAR(v.cara_der, k.cara_der, 1e-12);
    EXPECT_NEAR(v.canto_izq, k.canto_izq, 1e-12);
    EXPECT_NEAR(v.canto_der, k.canto_der, 1e-12);
  }
}

TEST(VigaRegLeyes, CantileverRootValues) {
  // l = 1.5, q = 2, P = 3, column 0.30, d = 0.36: 2*2.25/2 + 3*1.5 = 6.75;
  // 3 + 2*(1.5 - 0.15) = 5.7; 3 + 2*(1.35 - 0.36) = 4.98.
  const ValoresVoladizo v = Voladizo(1.5, 2, 3, 0.30, 0.36);
  EXPECT_DOUBLE_EQ(v.momento, 6.75);
  EXPECT_NEAR(v.cortante_cara, 5.7, 1e-12);
  EXPECT_NEAR(v.cortante_canto, 4.98, 1e-12);
}


// Reviewer's red: a block shorter than half the column loads the face only
// over its own length (the steel beam reads it so since this stop). Pattern
// 2, L 6, a = 0.10 of 20 t/m, then 2 t/m; frame shears 10 and 8; columns
// 0.30 and 0.40, d 0.36. Left face 10 - 20 x 0.10 - 2 x (0.15 - 0.10) =
// 7.9 (the block over the whole half column: 10 - 3 = 7.0); right face 8 -
// 2 x 0.20 = 7.6; at d: 10 - 20 x 0.10 - 2 x (0.51 - 0.10) = 7.18, 8 - 2 x
// 0.56 = 6.88.
TEST(VigaRegLeyes, ABlockShorterThanHalfTheColumnLoadsItsFaceOnlyOverItself) {
  const CargasVigaReg c{2, 6, 0.1, 0, 20, 2, 0, 0, 0};
  const CortantesVigaReg v = CortantesExtremos(c, 10, 8, 0.30, 0.40, 0.36);
  EXPECT_NEAR(v.cara_izq, 7.9, 1e-9);
  EXPECT_NEAR(v.cara_der, 7.6, 1e-9);
  EXPECT_NEAR(v.canto_izq, 7.18, 1e-9);
  EXPECT_NEAR(v.canto_der, 6.88, 1e-9);
}

}  // namespace
}  // namespace zv
