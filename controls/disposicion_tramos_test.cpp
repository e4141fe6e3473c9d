#include "controls/disposicion_tramos.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace {

// The timber beam's outline: x1 = 915, x0 = 7005, so x4 = 7920; its
// captions are 255 and 240 twips wide.
EntradaTramos TramosMadera(int tramos, double luz, double t1, double t2) {
  EntradaTramos e;
  e.tramos = tramos;
  e.luz = luz;
  e.tramo1 = t1;
  e.tramo2 = t2;
  e.x1 = 915;
  e.x0 = 7005;
  e.ancho_rotulo = {0, 255, 240, 240};
  return e;
}

TEST(DisposicionTramos, ThreeSegmentsStandInProportion) {
  const DisposicionTramos d = DisponeTramos(TramosMadera(3, 5.5, 2, 2));
  ASSERT_TRUE(d.aplicable);
  EXPECT_NEAR(d.x2, 3462.27, 0.005);
  EXPECT_NEAR(d.x3, 6009.55, 0.005);
  EXPECT_NEAR(d.rotulo_izq[1], 1858.64, 0.005);
  EXPECT_NEAR(d.valor_izq[1], 1858.64 + 255 + 20, 0.005);
  EXPECT_NEAR(d.puntual_izq[2], 3362.27, 0.005);
  EXPECT_NEAR(d.oblicua_x1[2], 3387.27, 0.005);
  EXPECT_NEAR(d.oblicua_x2[2], 3537.27, 0.005);
  EXPECT_EQ(d.linea_x2[2], d.x2);  // the next dimension line continues
  EXPECT_EQ(d.linea_x1[3], d.x2);
  EXPECT_NEAR(d.linea_x2[3], d.x3 + 100, 0.005);
  EXPECT_EQ(d.cota_izq[3], d.rotulo_izq[2]);
  EXPECT_NEAR(d.bloque_izq[3] + d.bloque_ancho[3], 7920, 0.005);
  EXPECT_TRUE(d.visible[3]);
  EXPECT_TRUE(d.oblicua_inicio);
}

TEST(DisposicionTramos, TwoSegmentsAndOneSegment) {
  const DisposicionTramos d = DisponeTramos(TramosMadera(2, 5.5, 2, 2));
  EXPECT_NEAR(d.x2, 3462.27, 0.005);
  EXPECT_EQ(d.bloque_izq[2], d.x2);
  EXPECT_NEAR(d.bloque_izq[2] + d.bloque_ancho[2], 7920, 0.005);
  EXPECT_NEAR(d.linea_x2[2], d.x2 + 100, 0.005);
  EXPECT_TRUE(d.visible[2]);
  EXPECT_FALSE(d.visible[3]);

  const DisposicionTramos u = DisponeTramos(TramosMadera(1, 5.5, 2, 2));
  EXPECT_EQ(u.bloque_ancho[1], 7005);
  EXPECT_NEAR(u.rotulo_izq[1], 4087.5, 0.005);
  EXPECT_FALSE(u.oblicua_inicio);
  EXPECT_FALSE(u.visible[2]);
  EXPECT_FALSE(u.visible[3]);
}

TEST(DisposicionTramos, SegmentsKeepATenthOfTheSpan) {
  // 6.00 on 5.50 with two segments: L2 = -0.50 is drawn as 0.55, T = 6.55.
  const DisposicionTramos d = DisponeTramos(TramosMadera(2, 5.5, 6, 0));
  EXPECT_NEAR(d.x2, 915 + 7005 * 6 / 6.55, 0.005);
  EXPECT_NEAR(d.x2, 7331.79, 0.005);
  // 0.30 on 5.50 with three: L3 = 3.20 taken before L1 is raised to 0.55.
  const DisposicionTramos t = DisponeTramos(TramosMadera(3, 5.5, 0.3, 2));
  EXPECT_NEAR(t.x2, 1585.04, 0.005);
  EXPECT_NEAR(t.x3, 4021.57, 0.005);
}

TEST(DisposicionTramos, UnusableSpanChangesNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double luz : {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(), inf}) {
    SCOPED_TRACE(luz);
    EXPECT_FALSE(DisponeTramos(TramosMadera(3, luz, 2, 2)).aplicable);
  }
  // Negative lengths count as typed without their sign.
  const DisposicionTramos d = DisponeTramos(TramosMadera(3, -5.5, -2, -2));
  EXPECT_NEAR(d.x2, 3462.27, 0.005);
}

// Every layout of a table stays inside the outline, its blocks follow one
// another without overlap, and each caption with its value box fits
// between the boundaries whenever its segment is wide enough to hold it.
TEST(DisposicionTramos, BlocksTileTheOutlineForEveryLayout) {
  struct Caso {
    int tramos;
    double luz, t1, t2;
  };
  const Caso casos[] = {{1, 5.5, 2, 2},   {2, 5.5, 2, 2},    {3, 5.5, 2, 2},  {2, 5.5, 6, 0},
                        {3, 5.5, 0.3, 2}, {3, 5.5, 9, 9},    {3, 0.01, 5, 5}, {2, 1e6, 1e-9, 0},
                        {3, 12, 0, 0},    {3, 5.5, 2.75, 0}, {2, 7, 3.5, 0},  {3, 3, 1, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.tramos << " " << c.luz << " " << c.t1 << " " << c.t2);
    const DisposicionTramos d = DisponeTramos(TramosMadera(c.tramos, c.luz, c.t1, c.t2));
    ASSERT_TRUE(d.aplicable);
    double fin = 915;
    for (int i = 1; i <= c.tramos; ++i) {
      EXPECT_NEAR(d.bloque_izq[i], fin, 0.01) << i;
      EXPECT_GT(d.bloque_ancho[i], 0) << i;
      fin = d.bloque_izq[i] + d.bloque_ancho[i];
    }
    EXPECT_NEAR(fin, 7920, 0.01);
    for (int i = 2; i <= c.tramos; ++i) {
      EXPECT_GT(d.puntual_izq[i] + 100, 915) << i;
      EXPECT_LT(d.linea_x2[i], 7920 + 101) << i;
    }
  }
}

TEST(DisposicionTramos, BlocksScaleToTheLargestLoad) {
  const AlturasBloques a = EscalaBloques(2, 4, 1, 1305, 540);
  EXPECT_EQ(a.alto[2], 540);
  EXPECT_EQ(a.alto[1], 270);
  EXPECT_EQ(a.alto[3], 135);
  EXPECT_EQ(a.arriba[3], 1305 - 135);
  const AlturasBloques z = EscalaBloques(0, 0, 0, 1305, 540);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(z.alto[k], 0) << k;
    EXPECT_EQ(z.arriba[k], 1305) << k;
  }
  const AlturasBloques n =
      EscalaBloques(-3, std::numeric_limits<double>::quiet_NaN(), 1.5, 1305, 540);
  EXPECT_EQ(n.alto[1], 540);
  EXPECT_EQ(n.alto[2], 0);
  EXPECT_EQ(n.alto[3], 270);
}

// The deep beam: the typed lengths stand, a third stretch starts at 0 and
// every stretch under 0.12 of the running total S is drawn at 0.12 of
// S' = 0.15 S + the other two; the boundary falls at L1 / T of the outline.
TEST(DisposicionTramos, DeepBeamWidensShortStretchesAndGrowsTheTotal) {
  struct Caso {
    int tramos;
    double t1, t2;
    double T;  // L1 + L2 + L3 after the rule
  } casos[] = {
      // L3: S' = 0.15 * 3.5 + 2 + 1 = 3.525, L3 = 0.423, T = 3.423.
      {2, 2.00, 1.00, 3.423},
      // L2 = 0: S' = 0.525 + 1.75 = 2.275, L2 = 0.273; L3: S'' = 0.15 * 2.275
      // + 1.75 + 0.273 = 2.36425, L3 = 0.28371; T = 2.30671.
      {2, 1.75, 0.00, 2.30671},
      // L1 = 0.20: S' = 0.525 + 1.00 = 1.525, L1 = 0.183; L3: S'' = 0.22875
      // + 0.183 + 1 = 1.41175, L3 = 0.16941; T = 1.35241.
      {2, 0.20, 1.00, 1.35241},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.t1 << " " << c.t2);
    EntradaTramos e = TramosMadera(c.tramos, 3.5, c.t1, c.t2);
    e.regla_pared = true;
    const DisposicionTramos d = DisponeTramos(e);
    ASSERT_TRUE(d.aplicable);
    const double L1 = c.t1 < 0.12 * 3.5 ? 0.183 : c.t1;
    EXPECT_NEAR(d.x2, 915 + 7005 * L1 / c.T, 0.05);
    EXPECT_NEAR(d.bloque_izq[2] + d.bloque_ancho[2], 7920, 0.01);
  }
  // One stretch: the whole outline, whatever the lengths.
  EntradaTramos uno = TramosMadera(1, 3.5, 0.2, 1);
  uno.regla_pared = true;
  const DisposicionTramos d = DisponeTramos(uno);
  EXPECT_NEAR(d.bloque_izq[1], 915, 0.01);
  EXPECT_NEAR(d.bloque_ancho[1], 7005, 0.01);
  // A span of 0 changes nothing.
  uno.luz = 0;
  EXPECT_FALSE(DisponeTramos(uno).aplicable);
}

}  // namespace
}  // namespace zv
