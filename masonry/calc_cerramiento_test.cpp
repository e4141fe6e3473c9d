// The enclosure panel check against hand calculations of its mechanisms
// and resisting moments (t, m; moments in t·m per metre).
#include "masonry/calc_cerramiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "masonry/cerramiento_prueba.h"

namespace zv {
namespace {

using namespace prueba_cerramiento;

std::vector<int> NumerosCerr(const ResultadoCerramiento& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

// Hand case, plate bending: k = 2, L' = 6/√2 = 4.2426 > h = 2.60 (low),
// case 1: m = P(L', h) under qd = 1.5·0.05 = 0.075:
//   L'·h = 11.0309, L'/h = 1.63178, h/L' = 0.61283, 8·(1 + …) = 25.9569,
//   m = 0.075·11.0309/25.9569 = 0.031873; m2 = 2·m = 0.063745.
// σ = 0.8·0.1/0.12 = 0.66667; fxd1 = 10/1.7 = 5.88235, fxd2 = 11.76471;
//   MR1 = 0.12²/6·(5.88235 + 0.66667) = 0.0024·6.54902 = 0.015718,
//   MR2 = 0.0024·11.76471 = 0.028235 (no σ).
// SF1 = 0.493, SF2 = 0.443: not valid, warnings 1214 and 1215.
TEST(CalcCerramiento, HandPanelPlateBending) {
  const ResultadoCerramiento r = CalcCerramiento(PanoMano());
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, 1);
  EXPECT_DOUBLE_EQ(r.k, 2);
  EXPECT_NEAR(r.Lp, 4.242641, 1e-6);
  EXPECT_FALSE(r.alto);
  EXPECT_NEAR(r.qd, 0.075, 1e-12);
  EXPECT_NEAR(r.m, 0.031873, 1e-6);
  EXPECT_NEAR(r.m2, 0.063745, 1e-6);
  EXPECT_NEAR(r.sigma, 0.08 / 0.12, 1e-12);
  EXPECT_NEAR(r.MR1, 0.015718, 1e-6);
  EXPECT_NEAR(r.MR2, 0.028235, 1e-6);
  EXPECT_NEAR(r.SF1, 0.4931, 1e-3);
  EXPECT_NEAR(r.SF2, 0.4429, 1e-3);
  EXPECT_FALSE(r.valido);
  EXPECT_EQ(NumerosCerr(r), (std::vector<int>{1214, 1215}));
}

// Hand case, arching: h/t = 21.7 ≤ 25: MR1 = 1.5·5.88235·0.12·(0.9·0.12)/2
// = 0.057176; L/t = 50 > 25: lever arm 0.9·t − t/4 = 0.078, MR2 =
// 1.5·11.76471·0.12·0.078/2 = 0.082588. Shared by the arches' capacities,
// μ = 0.082588/0.057176 = 1.44444: L' = 6/1.20185 = 4.99230 > h, P(L', h)
// = 0.075·12.97998/(8·(1 + 1.92012 + 0.52080)) = 0.97350/27.52738 =
// 0.035365, m2 = 1.44444·0.035365 = 0.051082: SF1 = 0.057176/0.035365 =
// 1.6168 = SF2: valid, no warnings (fxk2/fxk1 = 2 handed the shorter-
// levered horizontal arch 0.063745: 1.79 and 1.30).
TEST(CalcCerramiento, HandPanelArching) {
  const ResultadoCerramiento r = CalcCerramiento(PanoMano(kMetodoArco));
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MR1, 0.057176, 1e-6);
  EXPECT_NEAR(r.MR2, 0.082588, 1e-6);
  EXPECT_NEAR(r.m, 0.035365, 1e-6);
  EXPECT_NEAR(r.m2, 0.051082, 1e-6);
  EXPECT_NEAR(r.SF1, 1.6168, 1e-3);
  EXPECT_NEAR(r.SF2, 1.6168, 1e-3);
  EXPECT_TRUE(r.valido);
  EXPECT_TRUE(r.avisos.empty());
}

// Arching where crushing governs: the two arches share the pressure by
// their capacities, the orthotropy of the yield-line mechanism being the
// ratio of the moments the two directions resist, so a weaker arch never
// takes more than it can and one load factor holds for both. Hand panel
// at L 4.80, fk 50 t/m2 (5 kg/cm2), all edges supported, qd = 1.5·0.05 =
// 0.075. fd = 50/1.7 = 29.41176. h/t = 21.7 ≤ 25, lever 0.9·0.12 = 0.108:
// MR1 = min(1.5·5.88235·0.12·0.108/2, 1.5·29.41176·0.012·0.108) =
// 0.057176 (both alike, fk = 5 fxk1); L/t = 40 > 25, lever 0.078: MR2 =
// min(1.5·11.76471·0.12·0.078/2 = 0.082588, 1.5·29.41176·0.012·0.078 =
// 0.041294) = 0.041294, crushing. μ = MR2/MR1 = 0.078/0.108 = 0.72222; L' =
// 4.80/√0.72222 = 5.64815 > h: low, P(L', h) = 0.075·14.68519/(8·(1 +
// 2.17236 + 0.46033)) = 1.10139/29.06152 = 0.037898, m2 = 0.72222·0.037898
// = 0.027371: SF1 = 0.057176/0.037898 = 1.5087 and SF2 = 0.041294/0.027371
// = 1.5087. The flexural ratio fxk2/fxk1 = 2 gave L' 3.39411, m 0.026936,
// m2 0.053872: 2.12 and 0.77; fxk2 1.9, leaving the crushing bound as it
// was, gave 0.78. Both fxk2 read the same by the capacities.
TEST(CalcCerramiento, ArchesShareThePressureByTheirCapacities) {
  for (const double fxk2 : {20.0, 19.0}) {
    SCOPED_TRACE(fxk2);
    EntradaCerramiento e = PanoMano(kMetodoArco);
    e.L = 4.80;
    e.fk = 50;
    e.fxk2 = fxk2;
    const ResultadoCerramiento r = CalcCerramiento(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MR1, 0.057176, 1e-6);
    EXPECT_NEAR(r.MR2, 0.041294, 1e-6);
    EXPECT_NEAR(r.Lp, 5.64815, 1e-5);
    EXPECT_NEAR(r.m, 0.037898, 1e-6);
    EXPECT_NEAR(r.m2, 0.027371, 1e-6);
    EXPECT_NEAR(r.SF1, 1.5087, 2e-4);
    EXPECT_NEAR(r.SF2, 1.5087, 2e-4);
    EXPECT_TRUE(r.valido);
  }
}

// A square isotropic panel supported all round: P(L, L) = qd·L²/(8·3),
// qd = 1.5·q: m = 1.5·0.08·3²/24 = 0.045. m2 = m and L' = L.
TEST(CalcCerramiento, SquareIsotropicPanel) {
  EntradaCerramiento e = PanoMano();
  e.L = e.h = 3;
  e.fxk1 = e.fxk2 = 15;
  e.q = 0.08;
  const ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.Lp, 3);
  EXPECT_TRUE(r.alto);
  EXPECT_NEAR(r.m, 1.5 * 0.08 * 9 / 24, 1e-12);
  EXPECT_DOUBLE_EQ(r.m2, r.m);
}

// h = L' counts as tall: L 5.00, fxk1 10, fxk2 40 t/m2 (k 4, L' = 2.50
// exactly), h 2.50, case 14 (top fixed, base supported, both sides fixed),
// qd = 1.5·0.12 = 0.18: tall P(L', h1), h1 = 5/(1 + √2) = 2.07107:
//   2.5·2.07107 = 5.17767; 8·(1 + 1.20711 + 0.82843) = 24.2843;
//   m = 0.18·5.17767/24.2843 = 0.038378. The low entry P(a2, h1) with
//   a2 = 2.5/√2 = 1.76777 would give 0.18·3.66117/(8·(1 + 0.85355 +
//   1.17157)) = 0.0272.
TEST(CalcCerramiento, HeightEqualToTheIsotropicLengthIsTall) {
  EntradaCerramiento e = PanoMano();
  e.L = 5;
  e.h = 2.5;
  e.fxk1 = 10;
  e.fxk2 = 40;
  e.q = 0.12;
  e.cabeza = kBordeEmpotrado;
  e.izquierda = e.derecha = kBordeEmpotrado;
  const ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.Lp, 2.5);
  EXPECT_EQ(r.caso, 14);
  EXPECT_TRUE(r.alto);
  EXPECT_NEAR(r.m, 0.038378, 1e-6);
  EXPECT_NEAR(MomentoCerramiento(14, false, 2.5, 2.5, 0.18), 0.0272, 1e-4);
}

// Suction is taken by its magnitude: −0.05 gives the boxes of +0.05; a
// pressure of 0 becomes 0.001.
TEST(CalcCerramiento, SuctionByMagnitudeAndZeroPressure) {
  EntradaCerramiento e = PanoMano();
  e.q = -0.05;
  const ResultadoCerramiento s = CalcCerramiento(e);
  const ResultadoCerramiento p = CalcCerramiento(PanoMano());
  ASSERT_TRUE(s.calculado);
  EXPECT_DOUBLE_EQ(s.m, p.m);
  EXPECT_DOUBLE_EQ(s.SF1, p.SF1);
  EXPECT_DOUBLE_EQ(s.SF2, p.SF2);
  EXPECT_EQ(s.valido, p.valido);
  e.q = 0;
  const ResultadoCerramiento z = CalcCerramiento(e);
  ASSERT_TRUE(z.calculado);
  EXPECT_DOUBLE_EQ(z.qd, 1.5 * 0.001);
  EXPECT_TRUE(std::isfinite(z.SF1));
}

// Arching with a free top: no vertical arch (MR1 = 0), so the horizontal
// arch alone carries the whole pressure as a beam over the real length,
// whatever the sides' fixity: m2 = qd·L²/8, SF1 no criterion. Hand panel
// with a free top and a fixed base: m2 = 0.075·36/8 = 0.3375; L/t = 50 >
// 25: MR2 = 0.082588; SF2 = 0.2447, "NO" (the yield-line share m2 =
// 2·Q3(L', h) = 0.105948 would have read 0.78). With q = 0.02 (qd 0.03):
// m2 = 0.135, SF2 = 0.612, still "NO"; fixing both sides changes nothing.
TEST(CalcCerramiento, ArchingWithAFreeTopTakesTheWholePressureHorizontally) {
  EntradaCerramiento e = PanoMano(kMetodoArco);
  e.cabeza = kBordeLibre;
  e.base = kBordeEmpotrado;
  ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.solo_arco_horizontal);
  EXPECT_EQ(r.MR1, 0);
  EXPECT_EQ(r.m, 0);
  EXPECT_NEAR(r.m2, 0.3375, 1e-12);
  EXPECT_NEAR(r.MR2, 0.082588, 1e-6);
  EXPECT_NEAR(r.SF2, 0.2447, 1e-4);
  EXPECT_FALSE(r.valido);
  EXPECT_EQ(NumerosCerr(r), (std::vector<int>{1339, 1577, 1215}));
  e.q = 0.02;
  r = CalcCerramiento(e);
  EXPECT_NEAR(r.m2, 0.135, 1e-12);
  EXPECT_NEAR(r.SF2, 0.6118, 1e-4);
  EXPECT_FALSE(r.valido);
  e.izquierda = e.derecha = kBordeEmpotrado;
  const ResultadoCerramiento fijo = CalcCerramiento(e);
  EXPECT_DOUBLE_EQ(fijo.m2, r.m2);
  EXPECT_DOUBLE_EQ(fijo.SF2, r.SF2);
  // A light pressure the lone arch carries: q = 0.005 (qd 0.0075), m2 =
  // 0.03375, SF2 = 2.447: "SÍ" with no SF1 to reach.
  e.q = 0.005;
  r = CalcCerramiento(e);
  EXPECT_NEAR(r.SF2, 2.447, 1e-3);
  EXPECT_TRUE(r.valido);
  EXPECT_EQ(NumerosCerr(r), (std::vector<int>{1339, 1577}));
}

// The roof parapet as the window opens on it (technical): fxk1 2.00, fxk2
// 3.00 kg/cm2 (20, 30 t/m2), γM 2.20, q 0.084 t/m2 (qd 0.126), L 6.00,
// h 1.00, t 0.12, N 0.1 t/m, top free, base fixed, sides supported.
// Plate bending, case 6 low: L' = 6/√1.5 = 4.89898, Q3 = 0.126·4.89898/
//   (12/4.89898 + 3 + 2·5.89898) = 0.61727/17.24745 = 0.035789, m2 =
//   1.5·m = 0.053684; σ = 0.8·0.1/0.12 = 0.66667, MR1 = 0.0024·(9.09091 +
//   0.66667) = 0.023418, MR2 = 0.0024·13.63636 = 0.032727: 0.65 / 0.61.
// Arching: no vertical arch; m2 = 0.126·36/8 = 0.567; L/t = 50 > 25:
//   MR2 = 1.5·13.63636·0.12·(0.108 − 0.03)/2 = 0.095727; SF2 = 0.1688, "NO".
// L 2.00: m2 = 0.126·4/8 = 0.063; L/t = 16.7 ≤ 25 keeps the lever arm
//   0.9·t: MR2 = 1.5·13.63636·0.12·0.108/2 = 0.132545, SF2 = 2.104, "SÍ".
TEST(CalcCerramiento, RoofParapetByPlateBendingAndByArching) {
  EntradaCerramiento e;
  e.L = 6.00;
  e.h = 1.00;
  e.t = 0.12;
  e.gamma_m = 2.20;
  e.fxk1 = 20;
  e.fxk2 = 30;
  e.N = 0.1;
  e.q = 0.084;
  e.cabeza = kBordeLibre;
  e.base = kBordeEmpotrado;
  ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, 6);
  EXPECT_NEAR(r.m, 0.035789, 1e-6);
  EXPECT_NEAR(r.SF1, 0.023418 / 0.035789, 1e-4);
  EXPECT_NEAR(r.SF2, 0.032727 / 0.053684, 1e-4);
  EXPECT_FALSE(r.valido);
  // Arching, a masonry of fk 30 kg/cm2 (above 5 fxk2: the flexural figure
  // stands).
  e.metodo = kMetodoArco;
  e.fk = 300;
  r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.m2, 0.567, 1e-9);
  EXPECT_NEAR(r.MR2, 0.095727, 1e-6);
  EXPECT_NEAR(r.SF2, 0.1688, 1e-4);
  EXPECT_FALSE(r.valido);
  e.L = 2.00;
  r = CalcCerramiento(e);
  EXPECT_NEAR(r.m2, 0.063, 1e-9);
  EXPECT_NEAR(r.MR2, 0.132545, 1e-6);
  EXPECT_NEAR(r.SF2, 2.1039, 1e-4);
  EXPECT_TRUE(r.valido);
}

// Both arches: "SÍ" only when both reach 1, as with plate bending. Shared
// by their capacities, the hand panel's arches reach their limit together
// (1.6168 both at q 0.05): q 0.075 reads 1.6168/1.5 = 1.0779 on both, "SÍ";
// q 0.06, 1.6168/1.2 = 1.3473; q 0.09, 1.6168/1.8 = 0.8982 on both: "NO"
// with 1214 and 1215.
TEST(CalcCerramiento, TwoArchesMustBothCarryTheirShare) {
  const struct {
    double q, SF;
    bool valido;
    std::vector<int> avisos;
  } casos[] = {{0.06, 1.3473, true, {}}, {0.075, 1.0779, true, {}}, {0.09, 0.8982, false, {1214, 1215}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.q);
    EntradaCerramiento e = PanoMano(kMetodoArco);
    e.q = c.q;
    const ResultadoCerramiento r = CalcCerramiento(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_FALSE(r.solo_arco_horizontal);
    EXPECT_NEAR(r.SF1, c.SF, 1e-3);
    EXPECT_NEAR(r.SF2, c.SF, 1e-3);
    EXPECT_EQ(r.valido, c.valido);
    EXPECT_EQ(NumerosCerr(r), c.avisos);
  }
}

// The arch's slenderness: h/t = 25 exactly keeps the lever arm 0.9·t; just
// above it drops to 0.65·t. t = 0.125, h = 3.125 (25·t, exact in binary)
// and 3.126; isotropic fxk 10, γM 1: MR1 = 1.5·10·0.125·(0.9·0.125)/2 =
// 0.10547, then with 0.65·0.125 = 0.07617.
// An arch's moment is its thrust times its rise, the thrust bounded by
// crushing at the abutments. Top free, base fixed, sides supported: the
// horizontal arch alone. L 5.00, h 1.20, t 0.20; fxk1 0.10, fxk2 0.40
// N/mm2 (10, 40 t/m2), γM 2.20; light concrete blocks, fk = 0.50·3^0.65·
// 5^0.25 = 1.53 N/mm2 (153 t/m2); wind 0.90 kN/m2 (0.09 t/m2).
//   m2 = 1.5·0.09·5.00²/8 = 0.421875 t·m/m. Flexural figure: 1.5·(40/2.2)·
//   0.20·0.18/2 = 0.490909 (1.16). Crushing: fd = 153/2.2 = 69.545; the
//   thrust 1.5·69.545·0.20/10 = 2.08636 t/m over the rise 0.9·0.20 = 0.18:
//   0.375545; 0.375545/0.421875 = 0.8902 with 1215.
//   Wind 0.80: m2 0.375, 1.0015 (passes); 1.00: 0.46875, 0.8012.
//   A clay brick, fk 10 N/mm2 (1000 t/m2 > 5·40): crushing 2.45455, the
//   flexural 0.490909 stands (1.1636).
TEST(CalcCerramiento, ArchBoundedByCrushingAtItsAbutments) {
  EntradaCerramiento e = PanoMano(kMetodoArco);
  e.L = 5.00;
  e.h = 1.20;
  e.t = 0.20;
  e.cabeza = kBordeLibre;
  e.base = kBordeEmpotrado;
  e.fxk1 = 10;
  e.fxk2 = 40;
  e.gamma_m = 2.20;
  e.fk = 153;
  struct Caso {
    double fk, q, MR2, SF2;
    bool aviso;
  };
  const Caso casos[] = {{153, 0.09, 0.375545, 0.8902, true},
                        {153, 0.08, 0.375545, 1.0015, false},
                        {153, 0.10, 0.375545, 0.8012, true},
                        {1000, 0.09, 0.490909, 1.1636, false}};
  for (const Caso& c : casos) {
    e.fk = c.fk;
    e.q = c.q;
    const ResultadoCerramiento r = CalcCerramiento(e);
    ASSERT_TRUE(r.calculado) << c.fk << " " << c.q;
    EXPECT_TRUE(r.solo_arco_horizontal);
    EXPECT_NEAR(r.MR2, c.MR2, 1e-6) << c.fk << " " << c.q;
    EXPECT_NEAR(r.MR2_aplastamiento, 1.5 * c.fk / 2.2 * 0.02 * 0.18, 1e-9);
    EXPECT_NEAR(r.SF2, c.SF2, 1e-4) << c.fk << " " << c.q;
    EXPECT_EQ(r.valido, !c.aviso);
    const bool perpend = std::any_of(r.avisos.begin(), r.avisos.end(),
                                     [](const Aviso& a) { return a.msg == kAvisoCerramientoPerpend; });
    EXPECT_EQ(perpend, c.aviso) << c.fk << " " << c.q;
  }
  // The wind stepped 0.80 to 1.00 kN/m2: the coefficient never rises.
  e.fk = 153;
  double antes = 1e9;
  for (int i = 0; i <= 20; ++i) {
    e.q = 0.08 + 0.001 * i;
    const double sf = CalcCerramiento(e).SF2;
    EXPECT_LE(sf, antes + 1e-12) << e.q;
    antes = sf;
  }
  // Arching with no compressive strength is refused; plate bending never
  // reads it.
  e.fk = 0;
  EXPECT_EQ(CalcCerramiento(e).rechazo.msg, kRechazoCerramientoSinFk);
  e.metodo = kMetodoPlaca;
  EXPECT_TRUE(CalcCerramiento(e).calculado);
}

TEST(CalcCerramiento, ArchSlendernessOf25TakesNoReduction) {
  EntradaCerramiento e = PanoMano(kMetodoArco);
  e.t = 0.125;
  e.h = 3.125;
  e.gamma_m = 1;
  e.fxk1 = e.fxk2 = 10;
  ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.MR1, 1.5 * 10 * 0.125 * (0.9 * 0.125) / 2);
  e.h = 3.126;
  r = CalcCerramiento(e);
  EXPECT_NEAR(r.MR1, 1.5 * 10 * 0.125 * (0.65 * 0.125) / 2, 1e-12);
  // The same rule on L'/t for MR2: L' = 6 > 25·0.125 reduces.
  EXPECT_NEAR(r.MR2, 1.5 * 10 * 0.125 * (0.65 * 0.125) / 2, 1e-12);
}

// The 18 edge cases against the mechanisms written out, low (L' 2, h 1)
// and tall (L' 1, h 2), under qd = 1: a1 = 2L'/(1 + √2), a2 = L'/√2,
// h1 = 2h/(1 + √2), h2 = h/√2.
TEST(CalcCerramiento, EighteenCasesLowAndTall) {
  const double r2 = std::sqrt(2.0);
  const auto P = [](double x, double y) { return x * y / (8 * (1 + x / y + y / x)); };
  const auto Q1 = [](double x, double y) { return x * y / (12 * y / x + 3); };
  const auto Q2 = [](double x, double y) { return x * y / (2 * (4 * y / x + x / y + 2)); };
  const auto Q3 = [](double x, double y) { return x * y / (12 * y / x + 3 + 2 * (x / y + 1)); };
  struct Tramos {
    double L, h, a1, a2, h1, h2;
  };
  const auto T = [&](double L, double h) {
    return Tramos{L, h, 2 * L / (1 + r2), L / r2, 2 * h / (1 + r2), h / r2};
  };
  const Tramos b = T(2, 1), a = T(1, 2);
  const double bajo[18] = {
      P(b.L, b.h),   P(b.L, b.h1),  Q1(b.L, b.h),  P(b.L, b.h1),  P(b.L, b.h2),  Q3(b.L, b.h),
      P(b.a1, b.h),  P(b.a1, b.h1), Q1(b.a1, b.h), P(b.a1, b.h1), P(b.a1, b.h2), Q3(b.a1, b.h),
      P(b.a2, b.h),  P(b.a2, b.h1), Q1(b.a2, b.h), P(b.a2, b.h1), P(b.a2, b.h2), Q3(b.a2, b.h)};
  const double alto[18] = {
      P(a.L, a.h),   P(a.L, a.h1),  Q2(a.L, a.h),  P(a.L, a.h1),  P(a.L, a.h2),  Q2(a.L, a.h2),
      P(a.a1, a.h),  P(a.a1, a.h1), Q2(a.a1, a.h), P(a.a1, a.h1), P(a.a1, a.h2), Q2(a.a1, a.h),
      P(a.L, a.h2),  P(a.L, a.h1),  Q2(a.a2, a.h), P(a.L, a.h1),  P(a.a2, a.h2), Q2(a.a2, a.h)};
  for (int c = 1; c <= 18; ++c) {
    EXPECT_NEAR(MomentoCerramiento(c, false, 2, 1, 1), bajo[c - 1], 1e-12) << "low " << c;
    EXPECT_NEAR(MomentoCerramiento(c, true, 1, 2, 1), alto[c - 1], 1e-12) << "tall " << c;
  }
  // The two replaced entries in numbers: case 5 tall (1 × 2) P(1, 2/√2) =
  // 1.41421/(8·3.12132) = 0.05664 (the table's P(a2, h) gave 0.0423); case 12
  // low (2 × 1) Q3(a1, 1) = 1.65685/15.5563 = 0.10651 (Q3(a1, h2) gave 0.0791).
  EXPECT_NEAR(MomentoCerramiento(5, true, 1, 2, 1), 0.05664, 1e-5);
  EXPECT_NEAR(MomentoCerramiento(12, false, 2, 1, 1), 0.10651, 1e-5);
  EXPECT_NEAR(P(a.a2, a.h), 0.0423, 1e-4);
  EXPECT_NEAR(Q3(b.a1, b.h2), 0.0791, 1e-4);
}

// A low panel with a free top never takes less than the mechanism with a
// vertical yield line down from the free edge (sides held over L', base
// held or fixed): m = qd·L'·(h/2 − y0/6)/(4h/L' + c·L'/y0), c 1 held, 2
// fixed, at its maximum (4h/L')·y0² + 2cL'·y0 − 3cL'h = 0.
// Technical, fxk1 2 / fxk2 3 kg/cm2 (k 1.5, L' = 4/√1.5 = 3.265986), γM
// 2.2, plate bending, top free, sides held, t 0.24, L 4.00, no crown load:
// MR1 = 0.24²·(20/2.2)/6 = 0.087273 and SF2 = SF1 (k m against k fxd1).
//   h 3.24, base held, q 0.0795 (qd 0.11925): Q1 = 3.265986·3.24/(12·0.99204
//   + 3) = 0.709972; y0 = 2.1227, mechanism 3.265986·(1.62 − 0.35378)/
//   (3.96817 + 1.53861) = 0.750974 governs: SF 0.087273/(0.11925·0.750974)
//   = 0.9745 with 1214, 1215 (Q1 gave 1.03).
//   h 3.24, base fixed, q 0.100 (qd 0.15): Q3 = 0.559275; y0 = 2.6794,
//   mechanism 3.265986·(1.62 − 0.44656)/(3.96817 + 2.43787) = 0.598252:
//   SF 0.9725 (Q3 gave 1.04).
//   h 2.00 (h/L' 0.61), base held, q 0.0795: Q1 = 6.531973/10.34847 =
//   0.631202 above the mechanism's 0.536173 (y0 1.7936): SF 1.1594 as
//   before.
TEST(CalcCerramiento, LowFreeTopPanelNeverBelowItsMechanism) {
  struct Caso {
    double h, q;
    int base;
    double m, sf;
    std::vector<int> avisos;
  };
  for (const Caso& c : {Caso{3.24, 0.0795, kBordeApoyado, 0.750974, 0.9745, {1214, 1215}},
                        Caso{3.24, 0.100, kBordeEmpotrado, 0.598252, 0.9725, {1214, 1215}},
                        Caso{2.00, 0.0795, kBordeApoyado, 0.631202, 1.1594, {}}}) {
    EntradaCerramiento e = PanoMano();
    e.L = 4.00;
    e.h = c.h;
    e.t = 0.24;
    e.gamma_m = 2.2;
    e.fxk1 = 20;
    e.fxk2 = 30;
    e.N = 0;
    e.q = c.q;
    e.cabeza = kBordeLibre;
    e.base = c.base;
    const ResultadoCerramiento r = CalcCerramiento(e);
    ASSERT_TRUE(r.calculado) << c.h;
    EXPECT_FALSE(r.alto) << c.h;
    EXPECT_NEAR(r.m, c.m * 1.5 * c.q, 1e-6) << c.h;
    EXPECT_NEAR(r.SF1, c.sf, 1e-3) << c.h;
    EXPECT_NEAR(r.SF2, c.sf, 1e-3) << c.h;
    EXPECT_EQ(r.valido, c.avisos.empty()) << c.h;
    EXPECT_EQ(NumerosCerr(r), c.avisos) << c.h;
  }
}

// The free-top cases stepped in height across the switch to the tall
// formula (h = L' = 3.265986) in steps of 0.02: the moment never falls as
// the panel grows taller (the coefficient never rises), on either side of
// the switch nor across it (the tall formula jumps up at h = L').
TEST(CalcCerramiento, FreeTopMomentNeverFallsAcrossTheTallSwitch) {
  const double Lp = 4 / std::sqrt(1.5);
  for (int c : {3, 6, 9, 12, 15, 18}) {
    double antes = 0;
    for (int i = 0; i <= 40; ++i) {
      const double h = 2.80 + 0.02 * i;
      const double m = MomentoCerramiento(c, h >= Lp, Lp, h, 1.0);
      EXPECT_GE(m, antes - 1e-12) << "case " << c << " h " << h;
      antes = m;
    }
  }
}

// The case number from the edges: c = 1 + top + 3·base + 6·fixed sides.
TEST(CalcCerramiento, CaseFromTheEdges) {
  const struct {
    int cab, base, izq, der, caso;
  } casos[] = {{0, 0, 0, 0, 1},  {2, 0, 0, 0, 3},  {1, 1, 0, 0, 5},  {2, 1, 1, 0, 12},
               {0, 0, 0, 1, 7},  {1, 0, 1, 1, 14}, {2, 1, 1, 1, 18}};
  for (const auto& c : casos) {
    EntradaCerramiento e = PanoMano();
    e.cabeza = c.cab, e.base = c.base, e.izquierda = c.izq, e.derecha = c.der;
    EXPECT_EQ(CalcCerramiento(e).caso, c.caso);
  }
}

TEST(CalcCerramiento, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* que;
    double EntradaCerramiento::*campo;
    double valor;
    int msg;
  } casos[] = {
      {"L < 0", &EntradaCerramiento::L, -1, kRechazoCerramientoNegativo},
      {"t < 0", &EntradaCerramiento::t, -0.1, kRechazoCerramientoNegativo},
      {"N < 0", &EntradaCerramiento::N, -0.1, kRechazoCerramientoNegativo},
      {"L = 0", &EntradaCerramiento::L, 0, kRechazoCerramientoDimensiones},
      {"h = 0", &EntradaCerramiento::h, 0, kRechazoCerramientoDimensiones},
      {"t = 0", &EntradaCerramiento::t, 0, kRechazoCerramientoDimensiones},
      {"γM = 0", &EntradaCerramiento::gamma_m, 0, kRechazoCerramientoDimensiones},
      {"γM < 0", &EntradaCerramiento::gamma_m, -1.7, kRechazoCerramientoDimensiones},
      {"q nan", &EntradaCerramiento::q, nan, kRechazoCerramientoDimensiones},
      {"fxk1 = 0", &EntradaCerramiento::fxk1, 0, kRechazoCerramientoSinFlexion},
      {"fxk2 < 0", &EntradaCerramiento::fxk2, -1, kRechazoCerramientoSinFlexion},
  };
  for (const auto& c : casos) {
    EntradaCerramiento e = PanoMano();
    e.*c.campo = c.valor;
    const ResultadoCerramiento r = CalcCerramiento(e);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
  }
  // A tiny panel of huge strength: finite or refused, never inf.
  EntradaCerramiento e = PanoMano();
  e.L = e.h = e.t = 1e-30;
  e.fxk1 = 1e30;
  const ResultadoCerramiento r = CalcCerramiento(e);
  if (r.calculado) {
    EXPECT_TRUE(std::isfinite(r.SF1) && std::isfinite(r.SF2));
  }
}

}  // namespace
}  // namespace zv
