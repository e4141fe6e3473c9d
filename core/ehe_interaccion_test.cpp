#include "core/ehe_interaccion.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// A 30 x 50 rectangle, fcd 1666.67 t/m2, a bar of 20 t (As fyd) 0.20 m
// above and below the centre, fyd 40000 t/m2 (its yield strain 2 per mil).
SeccionInteraccion RectanguloPrueba() {
  SeccionInteraccion s;
  s.ancho = 0.30, s.canto = 0.50, s.fcd = 2500.0 / 1.5, s.fyd = 40000;
  s.barras = {{0.20, 20}, {-0.20, 20}};
  return s;
}

// The ends of the diagram: pure compression 0.15 * 1666.67 + 2 * 20 = 290 t
// (2 per mil yields both bars), pure tension the bars alone, 40 t; a load
// on the axis reaches them at 290/100 and 40/10.
TEST(EheInteraccion, EndsOfTheDiagram) {
  const SeccionInteraccion s = RectanguloPrueba();
  const EsfuerzosInteraccion c = EsfuerzosDeformacion(s, 0.002, 0.002);
  EXPECT_NEAR(c.N, 290.0, 0.05);
  EXPECT_NEAR(c.M, 0.0, 1e-9);
  EXPECT_NEAR(FactorCargaInteraccion(s, 100, 0), 2.90, 5e-4);
  EXPECT_NEAR(FactorCargaInteraccion(s, -10, 0), 4.0, 1e-9);
  EXPECT_GT(FactorCargaInteraccion(s, 0, 0), 1e20);
}

// Compressed bars capped below fyd (EHE art. 40.2: 400 N/mm2 against B 500 S's
// 434.78): the same rectangle with fyd 43478.26 and fyc 40000, each bar
// As fyd = 20 t. Pure compression, 2 per mil = 40000 t/m2 in every bar:
// 250 + 2 * 20 * 40000/43478.26 = 250 + 36.8 = 286.8 t (with no cap 2 per
// mil still gives 40000: the same). At 3.5 per mil top and bottom the
// bars would reach fyd, 2 * 20 = 40 t; capped, 36.8. In tension they keep
// fyd: -40 t at -10 per mil. The pivot B end (3.5 top, 0 bottom): the top
// bar at 3.15 per mil stops at 40000, 18.4 t instead of 20 (M 3.68 instead
// of 4.0), the bottom one at 0.35 per mil is 7000/43478.26 of 20 = 3.22 t.
TEST(EheInteraccion, CompressedBarsStopAtTheirCap) {
  SeccionInteraccion s = RectanguloPrueba();
  s.fyd = 50000 / 1.15;
  s.fyc = 40000;
  struct Caso {
    double sup, inf, N, M;
  } casos[] = {
      {0.002, 0.002, 286.8, 0.0},
      {-0.010, -0.010, -40.0, 0.0},
  };
  for (const Caso& c : casos) {
    const EsfuerzosInteraccion r = EsfuerzosDeformacion(s, c.sup, c.inf);
    EXPECT_NEAR(r.N, c.N, 0.05) << c.sup;
    EXPECT_NEAR(r.M, c.M, 1e-9) << c.sup;
  }
  // Bars alone (no concrete strength to speak of): 3.5 per mil both ends.
  SeccionInteraccion barras = s;
  barras.fcd = 1e-9;
  EXPECT_NEAR(EsfuerzosDeformacion(barras, 0.0035, 0.0035).N, 36.8, 0.01);
  barras.fyc = 0;  // no cap: fyd
  EXPECT_NEAR(EsfuerzosDeformacion(barras, 0.0035, 0.0035).N, 40.0, 0.01);
  // The pivot B end: the bars' share 18.4 + 3.22 = 21.62 t and 3.68 - 0.644
  // = 3.036 t*m, against 23.22 and 3.356 uncapped.
  SeccionInteraccion sin_tope = RectanguloPrueba();
  sin_tope.fyd = s.fyd;
  const EsfuerzosInteraccion con = EsfuerzosDeformacion(s, 0.0035, 0.0);
  const EsfuerzosInteraccion sin = EsfuerzosDeformacion(sin_tope, 0.0035, 0.0);
  EXPECT_NEAR(sin.N - con.N, 23.22 - 21.62, 0.01);
  EXPECT_NEAR(sin.M - con.M, 3.356 - 3.036, 0.002);
}

// The strain state at the end of pivot B, 3.5 per mil at the top and 0 at
// the bottom, by hand. Concrete: the rectangle over the top 3/7 h, 1666.67 *
// 0.30 * 0.21429 = 107.14 t at 0.25 - 0.10714 = 0.14286 above the centre
// (15.306 t*m); the parabola over the lower 4/7 h, 2/3 * 1666.67 * 0.30 *
// 0.28571 = 95.24 t with its centroid 0.625 * 0.28571 = 0.17857 from the
// bottom, 0.07143 below the centre (-6.803 t*m). Bars: the top one at 0.9 *
// 3.5 = 3.15 per mil yields, 20 t at 0.20 (4.0 t*m); the bottom one at 0.35
// per mil, 2e7 * 0.00035/40000 = 0.175 of 20 = 3.5 t at -0.20 (-0.7 t*m).
// N = 202.38 + 23.5 = 225.88 t, M = 8.503 + 3.3 = 11.803 t*m. It lies on
// the diagram: the load (112.94, 5.9015) reaches it at 2.
TEST(EheInteraccion, PivotBEndByHand) {
  const SeccionInteraccion s = RectanguloPrueba();
  const EsfuerzosInteraccion p = EsfuerzosDeformacion(s, 0.0035, 0.0);
  EXPECT_NEAR(p.N, 225.88, 0.05);
  EXPECT_NEAR(p.M, 11.803, 0.005);
  EXPECT_NEAR(FactorCargaInteraccion(s, 112.94, 5.9015), 2.0, 0.002);
  // The other bending sense of a symmetric section: the same factor.
  SeccionInteraccion v = s;
  for (BarraInteraccion& b : v.barras) b.y = -b.y;
  EXPECT_NEAR(FactorCargaInteraccion(v, 112.94, 5.9015), 2.0, 0.002);
}

// Faces of different steel, 20 t above and 10 t below: the ends of the
// diagram leave the axis. Pure compression 0.15 · 1666.67 + 30 = 280 t at
// M = (20 - 10) · 0.20 = 2 t·m; pure tension 30 t at M = -2 t·m. The rays
// through them, (140, 1) and (-15, -1), meet them at 2. A flatter ray
// (140, 0.5) passes below the squash point and meets the half where the
// lower face is the more compressed: never beyond N = 280 (g at most 2),
// and the mirrored section reads it with the moment turned.
TEST(EheInteraccion, FacesOfDifferentSteel) {
  SeccionInteraccion s = RectanguloPrueba();
  s.barras = {{0.20, 20}, {-0.20, 10}};
  EXPECT_NEAR(FactorCargaInteraccion(s, 140, 1), 2.0, 0.002);
  EXPECT_NEAR(FactorCargaInteraccion(s, -15, -1), 2.0, 0.002);
  const double g = FactorCargaInteraccion(s, 140, 0.5);
  EXPECT_GT(g, 1.9);
  EXPECT_LE(g, 2.0 + 1e-9);
  SeccionInteraccion v = s;
  for (BarraInteraccion& b : v.barras) b.y = -b.y;
  EXPECT_NEAR(FactorCargaInteraccion(v, 140, -0.5), g, 1e-6);
}

// The moment a stair slab takes with its axial force held: b 1, h 0.20,
// fcd 1666.67, alpha 1, fyd 35652 (B 400 S), 4 o 10 (11.200 t) at 0.069
// either side of the centre.
//  N = 0: the bottom bars at 10 per mil; the top face at 1.283 per mil, x
//  = 0.0192 m, the top bars (0.031 down) stretched 0.787 per mil: 0.787 /
//  1.7387 x 11.2 = 4.945 t. Cc = 16.145 t, its force 0.0932 m above the
//  centre: Mu = 16.145 x 0.0932 + (11.200 - 4.945) x 0.069 = 1.936 t*m.
//  N = -8.66 (tension): top face 0.925 per mil, top bars 6.782 t, Cc =
//  11.200 + 6.782 - 8.66 = 9.322 t at 0.0950: Mu = 0.886 + 0.305 = 1.191.
//  Beyond pure tension (-22.40) or pure compression (1666.67 x 0.20 +
//  22.40 = 355.7) the section fails whatever the moment: none.
// Compression raises the moment until the concrete nears crushing; each
// pair (N, Mu(N)) lies on the diagram the load factor reads.
TEST(EheInteraccion, MomentWithTheAxialForceHeld) {
  SeccionInteraccion s;
  s.ancho = 1.0, s.canto = 0.20, s.fcd = 2500 / 1.5, s.alfa = 1.0, s.fyd = 41000 / 1.15;
  const double T = 4 * 3.14159265358979 * 0.005 * 0.005 * s.fyd;
  s.barras = {{-0.069, T}, {0.069, T}};
  EXPECT_NEAR(T, 11.200, 1e-3);
  ASSERT_TRUE(MomentoUltimoConAxil(s, 0).has_value());
  EXPECT_NEAR(*MomentoUltimoConAxil(s, 0), 1.936, 0.002);
  EXPECT_NEAR(*MomentoUltimoConAxil(s, -8.66), 1.191, 0.002);
  EXPECT_FALSE(MomentoUltimoConAxil(s, -22.5).has_value());
  EXPECT_FALSE(MomentoUltimoConAxil(s, 356.0).has_value());
  const double m50 = *MomentoUltimoConAxil(s, 50);
  EXPECT_GT(m50, 1.936);
  EXPECT_LT(*MomentoUltimoConAxil(s, 340), m50);
  for (double N : {-15.0, -8.66, 0.0, 50.0, 200.0})
    EXPECT_NEAR(FactorCargaInteraccion(s, N, *MomentoUltimoConAxil(s, N)), 1.0, 2e-3) << N;
}

// The balance point, by hand: 30 x 30, d' 0.044 (d 0.256), 2o16 a face at
// fyd 40000 (16.085 t a layer), fcd 1666.67, alpha 1. The tension bars
// reach their yield 2 per mil as the face reaches 3.5: x_lim = 0.0035/0.0055
// * 0.256 = 0.16291; the block 0.80952 x b fcd = 65.94 t at 0.41597 x; the
// compressed bars at 3.5 (0.16291 - 0.044)/0.16291 = 2.55 per mil, yielded:
// the bars cancel, N = 65.94 t, M = 65.94 (0.15 - 0.06777) + 2 * 16.085 *
// 0.106 = 8.832 t*m. Deeper, the block's moment still grows by 404.8 (0.15
// - 0.832 x) = 5.8 t*m a metre, but the tension bars unload by 2e7 *
// 4.0212e-4 * 0.0035 * 0.256/x^2 = 271 t a metre at 0.106: the moment
// falls; shallower both bars yield and it rises. Under a fixed moment the
// load factor is Mu(gN)/M: more axial force raises it below 65.94 t of
// failure and lowers it above.
TEST(EheInteraccion, BalancePointByHand) {
  const SeccionInteraccion s =
      SeccionRectangularCaras(0.30, 0.30, 0.044, 2500 / 1.5, 1.0, 40000, 2 * 2.0106e-4 * 40000);
  const auto nb = AxilEquilibrio(s);
  ASSERT_TRUE(nb.has_value());
  EXPECT_NEAR(*nb, 65.94, 0.35);
  EXPECT_NEAR(*MomentoUltimoConAxil(s, *nb), 8.832, 0.05);
  // Under M 4 t*m the factor g = Mu(gN)/4 rises with N while gN < 65.94
  // and falls beyond.
  double antes = 0;
  for (double N = 10; N <= 120; N *= 1.05) {
    const double g = FactorCargaInteraccion(s, N, 4);
    if (antes > 0) {
      if (g * N < *nb - 1.0) {
        EXPECT_GT(g, antes) << N;
      }
      if (antes * N / 1.05 > *nb + 1.0) {
        EXPECT_LT(g, antes) << N;
      }
    }
    antes = g;
  }
  SeccionInteraccion vacia = s;
  vacia.fcd = 0;
  EXPECT_FALSE(AxilEquilibrio(vacia).has_value());
}

// A section whose bars carry nothing is plain concrete: no strength in
// tension, yet a compression ray meets the boundary where the concrete
// takes it, not at the origin the tension pivots leave it at. 30 x 30,
// fcd 1666.67, N 80 t at e 0.02 m: an independent integration of the
// parabola-rectangle gives 1.580 (126.4 t at 2.53 t·m).
TEST(EheInteraccion, PlainConcreteHoldsCompressionOnly) {
  const SeccionInteraccion s =
      SeccionRectangularCaras(0.30, 0.30, 0.046, 2500.0 / 1.5, 1.0, 41000, 0.0);
  EXPECT_NEAR(FactorCargaInteraccion(s, 80, 1.6), 1.580, 0.005);
  EXPECT_NEAR(FactorCargaInteraccion(s, -10, 1.0), 0.0, 1e-9);
}

}  // namespace
// Searches are remembered by everything they read: a section that differs
// in any one figure is searched afresh, never handed the answer of the
// section rated before it (each change below moves the factor), and the
// same section again gets the same answer bit for bit.
TEST(EheInteraccion, ARememberedSearchAnswersOnlyItsOwnSection) {
  SeccionInteraccion s = RectanguloPrueba();
  s.fyd = 50000 / 1.15;
  const double N = 150, M = 12;
  const double g = FactorCargaInteraccion(s, N, M);
  const std::optional<double> mu = MomentoUltimoConAxil(s, N);
  const std::optional<double> nb = AxilEquilibrio(s);
  struct Cambio {
    const char* que;
    void (*aplica)(SeccionInteraccion&);
  } cambios[] = {
      {"circle", [](SeccionInteraccion& x) { x.forma = FormaInteraccion::Circulo; }},
      {"width", [](SeccionInteraccion& x) { x.ancho = 0.35; }},
      {"depth", [](SeccionInteraccion& x) { x.canto = 0.55; }},
      {"fcd", [](SeccionInteraccion& x) { x.fcd = 3000 / 1.5; }},
      {"alfa", [](SeccionInteraccion& x) { x.alfa = 0.85; }},
      {"fyd", [](SeccionInteraccion& x) { x.fyd = 40000; }},
      {"fyc", [](SeccionInteraccion& x) { x.fyc = 40000; }},
      {"a bar's place", [](SeccionInteraccion& x) { x.barras[1].y = -0.18; }},
      {"a bar's capacity", [](SeccionInteraccion& x) { x.barras[1].capacidad = 25; }},
      {"one bar more", [](SeccionInteraccion& x) { x.barras.push_back({0.0, 10}); }},
  };
  for (const Cambio& c : cambios) {
    SeccionInteraccion t = s;
    c.aplica(t);
    EXPECT_NE(FactorCargaInteraccion(t, N, M), g) << c.que;
    EXPECT_NE(MomentoUltimoConAxil(t, N), mu) << c.que;
    EXPECT_NE(AxilEquilibrio(t), nb) << c.que;
  }
  EXPECT_NE(FactorCargaInteraccion(s, N, 1.01 * M), g);
  EXPECT_NE(MomentoUltimoConAxil(s, 1.01 * N), mu);
  EXPECT_EQ(FactorCargaInteraccion(s, N, M), g);
  EXPECT_EQ(MomentoUltimoConAxil(s, N), mu);
  EXPECT_EQ(AxilEquilibrio(s), nb);
}

}  // namespace zv
