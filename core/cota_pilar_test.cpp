#include "core/cota_pilar.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// fcd of HA-25: 2500 / 1.5 = 1666.67 t/m2.
constexpr double kFcd25 = 2500.0 / 1.5;

// A rectangle b x h with cover 0.04 m, each main face 4 cm2 at fyd 40000
// (16 t) in two corner bars.
PilarCota Rectangulo(double b, double h, int ehe = 2008) {
  PilarCota p;
  p.b = b, p.h = h, p.recub = 0.04, p.fcd = kFcd25, p.fyd = 40000, p.ehe = ehe;
  p.cara1 = p.cara2 = 16, p.n1 = p.n2 = 2;
  return p;
}

// The sound factor at the diagram's ends and where only the bars work, by
// hand:
//  - pure compression, all at 2 per mil: 30 x 30, Ac·fcd = 0.09 · 1666.67
//    = 150 t, bars 8 cm2 · 40000 = 32 t: 182 / 100 = 1.82; EHE-98's plateau
//    0.85 · 150 = 127.5: 159.5 / 100 = 1.595;
//  - B 500 S at fyd 43478 (the same 8 cm2, 34.78 t at yield) still carries
//    400 N/mm2 in compression: 1.82 again, not 184.78 / 100;
//  - tension N = -10 t at e = 0.01 m inside the bars (a = 0.15 - 0.04 =
//    0.11 m): the nearer layer yields, the other takes T (a - e) / 2a, so
//    T = 2 a U / (a + e) = 2 · 0.11 · 16 / 0.12 = 29.33 t, g = 2.933 (the
//    far face stays in tension: the far bar at 13.33 t / 4 cm2 = 1.67 per
//    mil, the face 0.04 m beyond it at 1.67 - 0.04 · (10 - 1.67) / 0.22
//    = 0.15 per mil of tension);
//  - the same about b of a 40 x 30 (M2, a = 0.20 - 0.04 = 0.16 m): each
//    side face holds one corner bar of each main face, 8 + 8 = 16 t,
//    T = 2 · 0.16 · 16 / 0.17 = 30.12 t, g = 3.012 (bars placed at the
//    main faces' 0.11 m would give 2.933);
//  - a circle D 0.40, six bars of 4 t (6 cm2), N = 200: Ac·fcd = pi · 0.04
//    · 1666.67 = 209.44 t, + 24 t = 233.44 t, g = 1.167; EHE-98: 0.85 ·
//    209.44 + 24 = 202.02 t, g = 1.010.
TEST(CotaPilar, SoundFactorByHand) {
  struct Caso {
    const char* que;
    PilarCota p;
    double g;
  };
  PilarCota compresion = Rectangulo(0.30, 0.30);
  compresion.N = 100;
  PilarCota compresion98 = Rectangulo(0.30, 0.30, 1998);
  compresion98.N = 100;
  PilarCota b500 = compresion;
  b500.fyd = 43478, b500.cara1 = b500.cara2 = 4e-4 * 43478;
  PilarCota traccion = Rectangulo(0.30, 0.30);
  traccion.N = -10, traccion.M1 = 0.1;
  PilarCota ancho = Rectangulo(0.40, 0.30);
  ancho.N = -10, ancho.M2 = 0.1;
  PilarCota circulo;
  circulo.circular = true, circulo.b = 0.40, circulo.recub = 0.05, circulo.fcd = kFcd25;
  circulo.fyd = 40000, circulo.anillo = 24, circulo.n_anillo = 6, circulo.N = 200;
  PilarCota circulo98 = circulo;
  circulo98.ehe = 1998;
  const Caso casos[] = {
      {"pure compression", compresion, 1.82},
      {"pure compression, EHE-98", compresion98, 1.595},
      {"B 500 S held to 400 N/mm2", b500, 1.82},
      {"tension inside the bars, about h", traccion, 2.9333},
      {"tension inside the bars, about b", ancho, 3.0118},
      {"circle in compression", circulo, 1.1672},
      {"circle in compression, EHE-98", circulo98, 1.0101},
  };
  for (const Caso& c : casos) EXPECT_NEAR(FactorCargaPilarCota(c.p), c.g, 0.003) << c.que;
}

// A window's figure against the bound: more than 2 % above the sound one,
// or a factor whose force passes the squash load, is a breach.
//  - pure compression of the 30 x 30 (sound 1.82, squash 182 t): 1.85 is
//    within 2 % (1.82 · 1.02 = 1.856) but implies 185 t; an axial
//    coefficient 1.84 implies 184 t; 1.82 keeps both;
//  - tension about h (sound 2.933): 3.00 is 2.3 % above, 2.98 1.6 %.
TEST(CotaPilar, BreachesOfTheWindowsFigure) {
  struct Caso {
    double N, M1, coef, coef_axil;
    bool fuera;
  };
  const Caso casos[] = {
      {100, 0, 1.85, 0, true},
      {100, 0, 1.80, 1.84, true},
      {100, 0, 1.82, 1.82, false},
      {-10, 0.1, 3.00, 0, true},
      {-10, 0.1, 2.98, 0, false},
  };
  for (const Caso& c : casos) {
    PilarCota p = Rectangulo(0.30, 0.30);
    p.N = c.N, p.M1 = c.M1, p.coef = c.coef, p.coef_axil = c.coef_axil;
    EXPECT_EQ(CotaPilar(p).has_value(), c.fuera) << c.N << " " << c.coef << " " << c.coef_axil;
  }
}

// A biaxial pair held against the section itself, both moments at once:
// 30 x 30, EHE-98, a bar of 32 at each corner (32.17 t each, axes 0.054 m
// in), N 18, M 8.82 each way (both pairs of EHE art. 42.2.1 are (8.82,
// 8.82): e_min N = 0.36 below both). About the diagonal the corners in
// tension give 2 x 32.17 x 0.136 = 8.74 m·t and the compressed corner about
// 2.3 more, 11.0 < sqrt(2) x 8.82 = 12.47: the section's factor is 0.983
// (fibre model). Each direction alone, 8.82 against about 13 m·t, bounds
// nothing near 1: the 1.02 the reduction to one direction read passed the
// old bound and breaches this one; 0.98 keeps it.
TEST(CotaPilar, BiaxialPairAgainstTheSectionItself) {
  PilarCota p;
  p.b = p.h = 0.30, p.recub = 0.054, p.fcd = kFcd25, p.fyd = 40000, p.ehe = 1998;
  p.cara1 = p.cara2 = 64.34, p.n1 = p.n2 = 2;
  p.N = 18, p.M1 = p.M2 = 8.82;
  p.coef = 1.02;
  p.coef_axil = 2.0;
  EXPECT_FALSE(CotaPilar(p)) << "each direction alone";
  p.M1_mantenido = p.M2_mantenido = 8.82;
  const auto fuera = CotaPilar(p);
  ASSERT_TRUE(fuera);
  EXPECT_NE(fuera->find("both moments"), std::string::npos) << *fuera;
  p.coef = 0.98;
  EXPECT_FALSE(CotaPilar(p));
  EXPECT_NEAR(FactorCargaEsviadaCota(p, 8.82, 8.82), 0.983, 0.01);
}

// The bound's own figures from the named grades and the typed boxes.
// HA-25 and B 500 S: fcd = 2500 / 1.5 = 1666.67, fyd = 50000 / 1.15 =
// 43478.26 t/m2; under reduced control 0.75 · 43478.26 = 32608.70. A
// 30 x 30, two corner bars a face (each face's As·fyd 16 t given at 40000,
// 4 cm2), N 80, M1 1.62 typed, l0 6.00:
//  - ic = 0.30 / sqrt(12) = 0.086603, lambda = 6 / 0.086603 = 69.28;
//    nu = 80 / (0.09 · 1666.67) = 0.5333;
//  - across h: e2 = max(1.62, 0.02 · 80) / 80 = 0.02025; lambda_inf =
//    35 sqrt(0.24 / 0.5333 · (1 + 0.24 · 0.30 / 0.02025)) = 50.11: slender;
//    beta 1 (all bars at the faces); eps_y + eps = 43478.26 / 2e7 + 0.004 =
//    0.0061739; ea = 1.12 · 0.0061739 · (0.30 + 20 · 0.02025) / (0.30 + 10
//    · 0.02025) · 36 / (50 · 0.086603) = 1.12 · 0.0061739 · 1.40299 ·
//    8.31384 = 0.080655 m: M1 = 1.62 + 80 · 0.080655 = 8.072, and the typed
//    moment kept in the other pair 8.072 too;
//  - across b: no moment, e2 = 0.02, lambda_inf = 35 sqrt(0.45 · 4.6) =
//    50.36: slender; ea = 0.0069148 · 1.4 · 8.31384 = 0.080484 m: M2 = 1.60
//    + 6.4387 = 8.039, nothing kept (no typed moment);
//  - l0 2.00 (lambda 23.1): short both ways, M1 1.62, M2 1.60;
//  - EHE-98 (lambda_inf 35, eps 0.0035): ea across h = 1.12 · 0.0056739 ·
//    1.40299 · 8.31384 = 0.074123 m, M1 = 1.62 + 5.930 = 7.550.
TEST(CotaPilar, DesignFiguresFromTheNamedGradesAndTheTypedBoxes) {
  EXPECT_DOUBLE_EQ(FckGradoCota(3), 2500);
  EXPECT_DOUBLE_EQ(FykGradoCota(1), 50000);
  EXPECT_DOUBLE_EQ(FykGradoCota(0), 40000);
  const auto columna = [](int ehe, double l0, bool reducido) {
    PilarCota p = Rectangulo(0.30, 0.30, ehe);
    MaterialCota m;
    m.fck = FckGradoCota(3), m.fyk = FykGradoCota(1), m.control_reducido = reducido;
    MaterialesCotaPilar(p, m, 40000);
    p.N = 80;
    MomentosCotaPilar(p, 1.62, 0, l0);
    return p;
  };
  const PilarCota p = columna(2008, 6.0, false);
  EXPECT_NEAR(p.fcd, 1666.67, 0.01);
  EXPECT_NEAR(p.fyd, 43478.26, 0.01);
  EXPECT_NEAR(p.cara1, 4e-4 * 43478.26, 1e-6);
  EXPECT_NEAR(columna(2008, 6.0, true).fyd, 32608.70, 0.01);
  EXPECT_NEAR(ExcentricidadAdicionalCota(p, 0, 1.62, 6.0), 0.080655, 2e-5);
  EXPECT_NEAR(p.M1, 8.072, 0.002);
  EXPECT_NEAR(p.M1_mantenido, 8.072, 0.002);
  EXPECT_NEAR(p.M2, 8.039, 0.002);
  EXPECT_EQ(p.M2_mantenido, 0);
  const PilarCota corto = columna(2008, 2.0, false);
  EXPECT_NEAR(corto.M1, 1.62, 1e-9);
  EXPECT_NEAR(corto.M2, 1.60, 1e-9);
  EXPECT_NEAR(columna(1998, 6.0, false).M1, 7.550, 0.002);
}

// The window's own strengths held to the named grade's: B 500 S's fyk held
// at 51000 (fyd 44348) breaches, as a fcd of HA-30 for an HA-25; the
// code's figures (fyk 50000, the bars at 40000, the steel's 43478) keep.
TEST(CotaPilar, TheWindowsStrengthsAreTheNamedGrades) {
  PilarCota p = Rectangulo(0.30, 0.30);
  MaterialCota m;
  m.fck = 2500, m.fyk = 50000;
  MaterialesCotaPilar(p, m, 40000);
  p.N = 20, p.coef = 1.0;
  p.fck_ventana = 2500, p.fyk_ventana = 50000, p.fcd_ventana = 1666.67, p.fyd_ventana = 40000;
  p.fyd_acero_ventana = 43478.26;
  EXPECT_FALSE(CotaPilar(p));
  PilarCota falso = p;
  falso.fyk_ventana = 51000, falso.fyd_acero_ventana = 51000 / 1.15;
  const auto fuera = CotaPilar(falso);
  ASSERT_TRUE(fuera);
  EXPECT_NE(fuera->find("fyk 51000"), std::string::npos) << *fuera;
  falso = p;
  falso.fcd_ventana = 2000;
  EXPECT_TRUE(CotaPilar(falso));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// EHE art. 42.3.1 by hand: ties at least a quarter of the largest bar,
// apart at most 15 of the smallest bar, the smaller side and 30 cm.
TEST(CotaCercosPilar, PassOnlyWhereTheClauseLetsIt) {
  struct {
    const char* que;
    bool sin_cercos;
    double diam_cercos, sep, diam_max, diam_min, lado;
    bool rompe;  // a pass breaches
  } casos[] = {
      // o 6 >= 16 / 4 = 4; 15 <= 15 x 1.2 = 18 and <= min(30, 30).
      {"30 x 30, o 16 / o 12, ties o 6 every 15", false, 6, 15, 16, 12, 0.30, false},
      // 20 > 18.
      {"beyond 15 smallest bars", false, 6, 20, 16, 12, 0.30, true},
      // o 6 < 32 / 4 = 8.
      {"thinner than a quarter of the largest bar", false, 6, 15, 32, 32, 0.30, true},
      // 15 x 2.0 = 30 lets 28 pass, the side 25 does not.
      {"beyond the smaller side", false, 8, 28, 20, 20, 0.25, true},
      // 15 x 2.5 = 37.5 and the side 40 let 32 pass, 30 cm does not.
      {"beyond 30 cm", false, 8, 32, 25, 25, 0.40, true},
      {"no ties", true, 0, 0, 16, 12, 0.30, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CotaCercosPilar(true, c.sin_cercos, c.diam_cercos, c.sep, c.diam_max, c.diam_min,
                              c.lado)
                  .has_value(),
              c.rompe)
        << c.que;
    // Failing is never a breach.
    EXPECT_FALSE(CotaCercosPilar(false, c.sin_cercos, c.diam_cercos, c.sep, c.diam_max,
                                 c.diam_min, c.lado))
        << c.que;
  }
}

}  // namespace
}  // namespace zv
