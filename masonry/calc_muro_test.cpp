#include "masonry/calc_muro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "masonry/muro_prueba.h"

namespace zv {
namespace {

using namespace prueba_muro;

std::vector<int> Numeros(const ResultadoMuro& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

// Mid-height takes the accidental eccentricity and half the storey's own
// weight; fk, density 1500 and γM 1.70 as typed, a 0.60 m pier between
// openings of 1.30 (k = 1.90/0.60 = 3.16667), bracing head and base only.
int Cuenta(const ResultadoMuro& r, int msg) {
  const std::vector<int> v = Numeros(r);
  return static_cast<int>(std::count(v.begin(), v.end(), msg));
}

TEST(CalcMuro, MidHeightWithAccidentalEccentricityAndHalfTheWallsWeight) {
  // (a) Interior top wall, SI, fk 2.9 N/mm2 (fd = 290/1.7 = 170.588 t/m2),
  // roof 0.40/0.10 (q 0.69), spans 5.00/5.00, t 14, h1 4.00.
  EntradaMuro a = Cubierta(3);
  a.unidades = 2;
  a.fk = 2.9;
  a.cota[1] = 0.60;
  a.cota[3] = 1.90;
  a.cota[8] = 14;
  a.cota[18] = a.cota[19] = 5.00;
  a.cota[21] = 4.00;
  const ResultadoMuro ra = CalcMuro(a);
  ASSERT_TRUE(ra.calculado);
  // Nd = 2·5/8·0.69·5.00·3.16667 = 13.6563 (both far ends free governs the
  // load); half of Nown, carried onto the pier like the roof, =
  // 1.35·4.00·0.14·1.5·3.16667/2 = 1.7955: Nm 15.4518.
  // ea = 4.00/500 = 0.008 ≥ 0.05·0.14 = 0.007. The spans go on both sides:
  // one far end fixed, the other free, leaves the sides unequal (M_B·3.5 L
  // = 3/8 q L³, M_B = 3/28 q L², M_A = q L²/8 − M_B/2 = 1/14 q L²: 15/28 and
  // 17/28 q L, imbalance 2/32 = 0.0625): e_top = 0.0625·0.14/4 = 0.0021875,
  // e_bot half, em = 0.0021875/4 + 0.008 = 0.0085469.
  // ρ 0.75, hd/t = 3.00/0.14 = 21.4286:
  // Φm = 1 − 2·(0.0085469 + 0.00035·0.14·21.4286²)/0.14 = 0.55647;
  // NRdc = 0.14·0.55647·170.588 = 13.2899; /15.4518 = 0.8601 (0.8722 with
  // the sides taken equal).
  EXPECT_NEAR(ra.ea, 0.008, 1e-12);
  EXPECT_NEAR(ra.em, 0.0085469, 1e-6);
  EXPECT_NEAR(ra.Nm, 15.4518, 1e-3);
  EXPECT_NEAR(ra.coef_centro, 0.8601, 2e-3);
  EXPECT_EQ(Cuenta(ra, kAvisoMuroCentro), 1);
  // (b) Edge top wall, technical, fk 26 kg/cm2 (fd 152.941), roof 0.45/0.14
  // (q = 0.6075 + 0.21 = 0.8175), t 14 bearing 14, h1 3.50, L 5.50.
  EntradaMuro b = Cubierta(0);
  b.fk = 26;
  b.cota[1] = 0.60;
  b.cota[3] = 1.90;
  b.cota[4] = b.cota[6] = 14;
  b.cota[17] = 5.50;
  b.cota[21] = 3.50;
  b.carga_perm = b.carga_perm_planta = 0.45;
  b.carga_var = b.carga_var_planta = 0.14;
  const ResultadoMuro rb = CalcMuro(b);
  ASSERT_TRUE(rb.calculado);
  // e_top = 0.14/4 = 0.035, e_bot 0.0175: em = 0.00875 + 3.50/500 = 0.01575.
  // e1 = 0.042 ≥ t/4: free head, ρ 1.0, hd/t = 25:
  // Φm = 1 − 2·(0.01575 + 0.00035·0.14·625)/0.14 = 0.3375.
  // R = 0.8175·5.50·3.16667/2 = 7.1190; + 1.35·3.50·0.14·1.5·3.16667/2 =
  // 1.5711: 8.6901; NRdc = 0.14·0.3375·152.941 = 7.2265; /8.6901 = 0.8316.
  EXPECT_NEAR(rb.em, 0.01575, 1e-9);
  EXPECT_NEAR(rb.Nm, 8.6901, 1e-3);
  EXPECT_NEAR(rb.coef_centro, 0.8316, 2e-3);
  EXPECT_EQ(Cuenta(rb, kAvisoMuroCentro), 1);
}

// An interior wall carries its two spans' interior reaction on every storey,
// not one span's continuity only: a two-span floor's where the far ends are
// free, more where a far end held by the floor going on governs.
TEST(CalcMuro, InteriorWallUnderATwoSpanFloorOnALowerStorey) {
  // Second storey, fk 16 kg/cm2 (fd = 160/1.7 = 94.1176), floor 0.60/0.20
  // (q 1.11) under a roof 0.40/0.10 (qa 0.69), k 1.677419, t 24 with 24
  // above, offset 0, floor 25, L1 = L2 = 5.00, storeys 2.80.
  EntradaMuro e = Caso2();
  e.tramo = 2;
  e.fk = 16;
  e.cota[13] = e.cota[16] = 24;
  e.cota[14] = 0;
  e.cota[15] = 25;
  e.cota[18] = e.cota[19] = 5.00;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, kNudoPlantaInterior);
  EXPECT_TRUE(r.reaccion_dos_vanos);
  // R = 5/8·1.11·1.677419·10 = 11.6371; Nd = 5/8·0.69·1.677419·10 + Nw
  // (1.35·0.24·2.80·1.5·1.677419 = 2.2826) = 9.5165; N + Nown (2.2826) =
  // 23.4362.
  EXPECT_NEAR(r.R, 11.6371, 1e-3);
  EXPECT_NEAR(r.Nd, 9.5165, 1e-3);
  // Equal spans: no node moment; e2 = 0.05·0.24 = 0.012 (ea 0.0056 below it):
  // NRd2 = 0.24·(1 − 2·0.012/0.24)·94.1176 = 20.3294; /23.4362 = 0.8674.
  EXPECT_NEAR(r.coef_extremo, 0.8674, 2e-3);
  EXPECT_EQ(Cuenta(r, kAvisoMuroExtremo), 1);
  EXPECT_FALSE(r.reaccion_sigue);

  // The spans' statics over q·k (1.11·1.677419 = 1.861935), by the
  // three-moment equation, each far end free or fixed ("2": the second's
  // only; "3": either):
  //  5/5 free: M_B = 250/80 = 3.125, R = 5 + 3.125·0.4 = 6.25; the second
  //  fixed: M_B (10 + 7.5) = 31.25 + 15.625, M_B = 2.678571, M_C = 3.125 −
  //  1.339286 = 1.785714, R = 5 + 2.678571/5 + (2.678571 − 1.785714)/5 =
  //  5.714286; both fixed q L = 5. 6.25 governs (1.11·1.677419·10/2 =
  //  9.3097 before for "3").
  //  6/2 free: M_B = 224/64 = 3.5, R = 4 + 3.5·(1/6 + 1/2) = 6.33333; the
  //  second fixed: 15 M_B = 54 + 1, M_B = 3.666667, M_C = 0.5 − 1.833333 =
  //  −1.333333 (the clamp holds the short span down), R = 4 + 3.666667/6 +
  //  (3.666667 + 1.333333)/2 = 7.11111.
  //  2/6: free 6.33333; the second fixed: 13 M_B = 2 + 27, M_B = 2.230769,
  //  M_C = 4.5 − 1.115385, R = 4 + 2.230769/2 + (2.230769 − 3.384615)/6 =
  //  4.92308; in "3" the first fixed mirrors 6/2's 7.11111.
  struct Caso {
    int tramo;
    double L1, L2, R;
    bool sigue;
  };
  for (const Caso& c : {Caso{3, 5, 5, 6.25, false}, Caso{2, 6, 2, 7.11111, true},
                        Caso{3, 6, 2, 7.11111, true}, Caso{2, 2, 6, 6.33333, false},
                        Caso{3, 2, 6, 7.11111, true}}) {
    e.tramo = c.tramo;
    e.cota[18] = c.L1;
    e.cota[19] = c.L2;
    const ResultadoMuro m = CalcMuro(e);
    ASSERT_TRUE(m.calculado);
    EXPECT_TRUE(m.reaccion_dos_vanos);
    EXPECT_EQ(m.reaccion_sigue, c.sigue) << c.tramo << " " << c.L1 << "/" << c.L2;
    EXPECT_NEAR(m.R, 1.861935 * c.R, 1e-3) << c.tramo << " " << c.L1 << "/" << c.L2;
    EXPECT_NEAR(m.Nd - m.Nw, 0.69 * 1.677419 * c.R, 1e-3) << c.tramo;
  }
}

// Stepping one span from 1 to 9 m in steps of 0.05: the wall never carries
// less than the two-span floor's interior reaction (the far ends free), and
// the worse bound takes over from it without a jump (both bounds are smooth
// in the span: no step moves R by more than 1.5 times the larger of the
// steps either side, plus a hair).
TEST(CalcMuro, InteriorReactionStepsWithOneSpan) {
  EntradaMuro e = Caso2();
  e.fk = 16;
  e.cota[13] = e.cota[16] = 24;
  e.cota[14] = 0;
  e.cota[15] = 25;
  const double qk = 1.11 * 1.677419;
  for (int tramo : {2, 3})
    for (int cual : {18, 19}) {
      std::vector<double> R;
      for (int paso = 0; paso <= 160; ++paso) {
        e.tramo = tramo;
        e.cota[18] = e.cota[19] = 5.00;
        e.cota[cual] = 1.0 + 0.05 * paso;
        const ResultadoMuro m = CalcMuro(e);
        ASSERT_TRUE(m.calculado);
        // Two-span statics by hand: M_B = (L1³ + L2³)/(8 (L1 + L2)).
        const double L1 = e.cota[18], L2 = e.cota[19];
        const double MB = (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
        const double dos = (L1 + L2) / 2 + MB * (1 / L1 + 1 / L2);
        EXPECT_GE(m.R, qk * dos - 1e-9) << tramo << " " << L1 << "/" << L2;
        R.push_back(m.R);
      }
      for (size_t i = 1; i + 1 < R.size(); ++i) {
        const double antes = i >= 2 ? std::abs(R[i - 1] - R[i - 2]) : 0.0;
        const double despues = std::abs(R[i + 1] - R[i]);
        EXPECT_LE(std::abs(R[i] - R[i - 1]), 1.5 * std::max(antes, despues) + 1e-3)
            << tramo << " " << cual << " step " << i;
      }
    }
}

TEST(CalcMuro, InteriorTopWallWithEqualSpans) {
  const ResultadoMuro r = CalcMuro(Caso3());
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, kNudoCubiertaInterior);
  // R1 = R2 = 5/8·0.69·5.00·1.677419 = 3.61694; Nd = 7.23387; R = 0.
  EXPECT_NEAR(r.q, 0.69, 1e-12);
  EXPECT_NEAR(r.Nd, 7.23387, 1e-4);
  EXPECT_TRUE(r.reaccion_dos_vanos);
  EXPECT_EQ(r.R, 0);
  // Equal spans: e_top = e_bot = 0; ea = 2.80/500 = 0.0056 < 0.05·0.24 = 0.012.
  EXPECT_NEAR(r.e1, 0.012, 1e-12);
  EXPECT_NEAR(r.e2, 0.012, 1e-12);
  // NRd = 0.24·(1 − 2·0.012/0.24)·400 = 86.40; Nown, on the pier,
  // = 1.35·2.80·0.24·1.5·1.677419 = 2.28263.
  EXPECT_NEAR(r.NRd1, 86.40, 1e-9);
  EXPECT_NEAR(r.NRd2, 86.40, 1e-9);
  EXPECT_NEAR(r.Nown, 2.28263, 1e-5);
  // min(86.40/7.23387, 86.40/9.51650) = 9.0790.
  EXPECT_NEAR(r.coef_extremo, 9.0790, 1e-3);
  // Interior wall: i = 2, m = 0: ρ 0.75, hd = 2.10, hd/t = 8.75; em = 0 + ea
  // 0.0056, at least 0.05·0.24 = 0.012:
  // NRdc = 0.24·(1 − 2·(0.012 + 0.00035·0.24·8.75²)/0.24)·400 = 81.255;
  // over Nd + Nown/2 = 7.23387 + 1.14132 = 8.37519: 9.7019.
  EXPECT_EQ(r.i, 2);
  EXPECT_DOUBLE_EQ(r.rho, 0.75);
  EXPECT_NEAR(r.esbeltez, 8.75, 1e-12);
  EXPECT_NEAR(r.NRdc, 81.255, 1e-3);
  EXPECT_NEAR(r.coef_centro, 9.7019, 1e-3);
  EXPECT_TRUE(r.avisos.empty());
}

// The node of a lower storey as a sub-frame: the walls 4 E I/h, the floor
// n E I/L with its k metres on the metre of pier, its fixed-end moment
// w L²/8 (an end span) shared by stiffness and reduced by (1 − k_m/4), k_m
// the floors' n E I/L over the walls' 4 E I/h (EN 1996-1-1 C.2).
TEST(CalcMuro, EdgeWallOfALowerStoreyThroughTheNode) {
  const ResultadoMuro r = CalcMuro(Caso2());
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, kNudoPlantaBorde);
  // R = 1.11·4.90·k/2 = 4.56174; Nw = 1.35·0.24·2.80·1.5·k = 1.3608·k =
  // 2.28263 (k = 2.60/1.55 = 1.677419).
  EXPECT_NEAR(r.q, 1.11, 1e-12);
  EXPECT_NEAR(r.qa, 0.69, 1e-12);
  EXPECT_NEAR(r.R, 4.56174, 1e-4);
  EXPECT_NEAR(r.Nw, 2.28263, 1e-5);
  // Em = 0.6·1000·68·10 = 408000; K1 = 4·Em·0.32³/12/2.80 = 1591.589;
  // K2 = 4·Em·0.24³/12/2.80 = 671.451; Ec = 8500·33^(1/3)·100 = 2726404,
  // the floor's E I on the pier 2726404·0.25³/12·k = 5954.848, K3 =
  // 3·5954.848/4.90 = 3645.825 (an end span).
  EXPECT_NEAR(r.Em, 408000, 1e-6);
  EXPECT_NEAR(r.K1, 1591.589, 0.01);
  EXPECT_NEAR(r.K2, 671.451, 0.01);
  EXPECT_NEAR(r.K3, 3645.825, 0.01);
  // M0 = 1.11·4.90²/8·k = 5.588134 (it read q·(L − t/2)²·r = 5.1509, the
  // walls' share applied twice over E I/h).
  // Head: k_m = 3645.825/(1591.589 + 671.451) = 1.611027: M1 =
  // 5.588134·1591.589/5908.865·(1 − 0.402757) = 0.898968. Foot, the wall
  // below taken as the one checked: k_m = 3645.825/3183.178 = 1.145341, M2
  // = 5.588134·1591.589/6829.002·(1 − 0.286335) = 0.929468. (Without the
  // n's, E I/L over E I/h, k_m read 2.148 and 1.527: 0.752599 and 0.805162,
  // 13 % below the sub-frame at the foot.)
  EXPECT_NEAR(r.M0, 5.588134, 1e-5);
  EXPECT_NEAR(r.k_m_cabeza, 1.611027, 1e-5);
  EXPECT_NEAR(r.k_m_pie, 1.145341, 1e-5);
  EXPECT_NEAR(r.M1, 0.898968, 1e-5);
  EXPECT_NEAR(r.M2, 0.929468, 1e-5);
  // The floors above without their use load govern the ends (qa 0.54): Nd =
  // 0.54·4.90·k/2 + 2.28263 = 4.501858, N = 9.063600; Nown =
  // 1.35·2.80·0.32·1.5·k = 3.04351. e_top = 0.898968/9.0636 = 0.099184;
  // e_bot = 0.929468/12.10711 = 0.076770. ea = 2.80/500 = 0.0056, d 0.06:
  // e1 = 0.104784, NRd1 = 0.32·(1 − 2·0.104784/0.32)·400 = 44.173 → 4.87;
  // e2 = 0.082370, Φ2 = 1 − 2·(0.082370 + 0.06)/0.32 = 0.110187, NRd2 =
  // 14.1040 → /12.10711 = 1.1649 (with the floors above loaded, N 9.680052,
  // e_bot 0.073051: 17.080/12.72356 = 1.342; the old k_m read 1.8433).
  EXPECT_TRUE(r.superiores_sin_uso);
  EXPECT_NEAR(r.Nd, 4.501858, 1e-4);
  EXPECT_NEAR(r.e_top, 0.099184, 1e-5);
  EXPECT_NEAR(r.e_bot, 0.076770, 1e-5);
  EXPECT_NEAR(r.coef_extremo, 1.1649, 1e-3);
  // Mid-height (the floors above loaded govern): e1 ≥ t/4 = 0.08: i = 1, ρ
  // 1.0, hd/t = 8.75; em = |0.092868 − 0.073051|/2 + 0.0056 = 0.015509,
  // below 0.05·0.32 = 0.016; NRdc = 0.32·(1 − 2·(0.016 + 0.00035·0.32·
  // 8.75²)/0.32)·400 = 108.34, over 9.680052 + 1.521755: 9.6717.
  EXPECT_EQ(r.i, 1);
  EXPECT_DOUBLE_EQ(r.rho, 1.0);
  EXPECT_NEAR(r.NRdc, 108.34, 1e-2);
  EXPECT_NEAR(r.coef_centro, 9.6717, 1e-3);
  EXPECT_TRUE(r.avisos.empty());
}

TEST(CalcMuro, TopEdgeWallUncoveredPartAtTheFoot) {
  struct Caso {
    double t_cm, extremo, centro;
    std::vector<int> avisos;
  };
  // R = 0.69·4.90·k/2 = 2.83573, Nd = 0. a 20:
  // t 32: d 0.12, e_top = 0.08 + 0.03 = 0.11, e_bot 0.055, e2 = 0.0606,
  //   Φ2 = 1 − 2·0.1806/0.32 = −0.1287 → negative; em 0.0275, i = 1 (t − d =
  //   0.20 ≤ 2t/3); with ea 2.80/500 = 0.0056 em = 0.0331,
  //   NRdc = 0.32·(1 − 2·(0.0331 + 0.008575)/0.32)·400 = 94.66, over
  //   2.83573 + 1.35·2.80·0.32·1.5·k/2 (1.52176) = 4.35749: 21.72.
  // t 24: d 0.04, e_top 0.07, e_bot 0.035, e2 = 0.0406, Φ2 = 0.32833,
  //   NRd2 = 31.52 → /(2.83573 + 1.3608·k = 2.28263) = 6.16; e1 0.0756 ≥
  //   0.06: i = 1, hd/t = 11.667, em = 0.0175 + 0.0056 = 0.0231,
  //   NRdc = 0.24·(1 − 2·(0.0231 + 0.011433)/0.24)·400 = 68.373, over
  //   2.83573 + 1.14132 = 3.97705: 17.19.
  for (const Caso& c : {Caso{32, -0.8, 21.72, {kAvisoMuroExtremo}}, Caso{24, 6.16, 17.19, {}}}) {
    EntradaMuro e = Cubierta(0);
    e.cota[6] = c.t_cm;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado) << c.t_cm;
    EXPECT_NEAR(r.R, 2.83573, 1e-4);
    EXPECT_EQ(r.Nd, 0);
    if (c.extremo > 0)
      EXPECT_NEAR(r.coef_extremo, c.extremo, 0.005) << c.t_cm;
    else
      EXPECT_LT(r.coef_extremo, 0) << c.t_cm;
    EXPECT_NEAR(r.coef_centro, c.centro, 0.005) << c.t_cm;
    EXPECT_EQ(Numeros(r), c.avisos) << c.t_cm;
  }
  EntradaMuro e = Cubierta(0);
  const ResultadoMuro r = CalcMuro(e);
  EXPECT_NEAR(1 - 2 * (r.e2 + r.d) / r.t, -0.1287, 1e-4);
  EXPECT_NEAR(r.NRdc, 94.66, 0.01);
}

TEST(CalcMuro, AccidentalEccentricityByExecutionCategory) {
  // A 3 m storey: 3/500 = 0.006, 3/450 = 0.00667, C 0.02, unknown 0.
  const struct {
    int cat;
    double ea;
  } casos[] = {{0, 0.006}, {1, 3.0 / 450}, {2, 0.02}, {5, 0}};
  for (const auto& c : casos) {
    EntradaMuro e = Caso3();
    e.cota[21] = 3.00;
    e.cat_ejec = c.cat;
    EXPECT_NEAR(CalcMuro(e).ea, c.ea, 1e-12) << c.cat;
  }
}

TEST(CalcMuro, BracingFactor) {
  struct Caso {
    int arr;
    double h1, Lb;
    int i, m;
    double rho;
  };
  // Case 3 is interior (i = 2). h1/Lb = 2.40/1.00 = 2.4: m 2, both edges:
  // 0.25; one edge: i = 2, j = 1, m 2: 0.70. Head and base only: m = 0,
  // 0.75 whatever Lb. h1 3.00 on Lb 0.50: m 6 reads row 5: 0.1.
  for (const Caso& c : {Caso{2, 2.40, 1.00, 2, 2, 0.25}, Caso{1, 2.40, 1.00, 2, 2, 0.70},
                        Caso{0, 2.40, 1.00, 2, 0, 0.75}, Caso{0, 2.40, 0.50, 2, 0, 0.75},
                        Caso{2, 3.00, 0.50, 2, 6, 0.1}}) {
    EntradaMuro e = Caso3();
    e.arriostramiento = c.arr;
    e.cota[21] = c.h1;
    e.cota[22] = c.Lb;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.i, c.i);
    EXPECT_EQ(r.m, c.m);
    EXPECT_DOUBLE_EQ(r.rho, c.rho) << c.arr << " " << c.h1 << " " << c.Lb;
  }
  // The top edge wall with the window's t 32: i = 1, ρ 1.0.
  EXPECT_DOUBLE_EQ(CalcMuro(Cubierta(0)).rho, 1.0);
  // The table's rows fall with m; beyond row 5 the last row holds: a free
  // head on one vertical edge reads the restrained head's 0.5, not 0.3.
  EXPECT_DOUBLE_EQ(FactorArriostramiento(1, 1, 9), 0.5);
  EXPECT_DOUBLE_EQ(FactorArriostramiento(2, 2, 0), 0.75);
  // Every row: a free head never below a restrained one (CTE DB SE-F
  // 5.2.3, rho3 grows with rho2: at h = 3L, 1/(1 + 1) = 0.50 against
  // 0.75/(1 + 0.75^2) = 0.48).
  for (int j : {1, 2})
    for (int m = 0; m <= 6; ++m)
      EXPECT_GE(FactorArriostramiento(1, j, m), FactorArriostramiento(2, j, m)) << j << " " << m;
}

// Switch: the edge wall's head taken as free once e1 reaches t/4 (or the
// floor bears on 2t/3 or less). The lower edge wall, held on one vertical
// edge, h1/Lb = 2.80/0.90 = 3.11: m 3, restrained head 0.6, free head the
// table's 0.5. At the window's loads (q 1.11) e1 = 0.098468 >= 0.32/4:
// the head is free (below G 0.33 it is held). Once, with em = 0.03184 and rho 0.6:
// hd/t = 0.6*2.80/0.32 = 5.25, Phi = 1 - 2*(0.03184 + 0.00035*0.32*
// 5.25^2)/0.32 = 0.78171, NRdc = 0.32*0.78171*400 = 100.06, /11.20178 =
// 8.93; with 0.5 (hd/t 4.375: Phi 0.78760, 100.81) it read 9.00 while the
// slightly lighter floor, its head still restrained at 0.6, read below
// 8.94: more load, higher coefficient. The free head now takes 0.6. The
// centre coefficient must never rise as the floor load grows, nor as the
// floor's bearing shrinks past 2t/3 (d from 4 to 14 cm, t/3 = 10.67).
// Whole checks by hand across the unit system, the bracing's slenderness
// reduction, the loaded width and the sides: case 3 (interior top wall, t
// 24, h1 2.80, spans 5.00/5.00 that may go on beyond), roof G 0.40 without
// use load (q = 1.35·0.40 = 0.54), fd = 68/1.70 = 40 t/m2 from 6.8 kg/cm2 or
// 0.68 N/mm2.
// - Floor: free far ends give the most, 1.25·0.54·5.00 = 3.375 t/m; one far
//   end fixed the sides' most unequal split, 15/28 against 17/28 of w L:
//   imbalance 2/32, e_top = 0.0625·0.24/4 = 0.00375, e_bot 0.001875; ea =
//   2.80/500 = 0.0056: e1 = e2 = max(ea + e, 0.05·0.24) = 0.012, Φ 0.9,
//   NRd = 0.24·0.9·40 = 8.64; em = max(0.00375/4 + 0.0056, 0.012) = 0.012.
// - Loaded width 2.60 on a 1.55 pier, k 1.677419: N = 5.661290, own wall
//   1.35·2.80·0.24·1.5·k = 2.282632; ends min(8.64/5.661290, 8.64/7.943922)
//   = 1.087623; Nm = 5.661290 + 1.141316 = 6.802606.
//   Head and base: ρ 0.75, hd/t = 8.75, 0.00035·0.24·76.5625 = 0.00643125,
//   NRdc = 40·(0.24 − 2·0.01843125) = 8.1255: 1.194469.
//   Both edges at 1.20 (2.80/1.20 = 2.33, m 2): ρ 0.25, hd/t = 2.916667,
//   0.000714583: 40·(0.24 − 2·0.012714583) = 8.582833: 1.261698.
//   One edge at 1.20: ρ 0.70, hd/t = 8.166667, 0.005602333: 40·(0.24 −
//   2·0.017602333) = 8.191813: 1.204216.
// - k 1 (2.60 → 1.55): N 3.375, own wall 1.3608: ends 8.64/4.7358 =
//   1.824401; Nm 4.0554: 8.1255/4.0554 = 2.003625.
// - k 0.5 (0.775): the floor's half, 1.6875, on the whole pier's own wall
//   1.3608: ends 8.64/3.0483 = 2.834367; Nm 2.3679: 3.431521.
// Spans 6.00/4.00 read as 4.00/6.00: the same wall from its other face.
TEST(CalcMuro, HandWallsAcrossUnitsBracingLoadedWidthAndSides) {
  struct Caso {
    const char* que;
    int unidades;
    double fk;
    int arriostramiento;
    double ancho_cargado;
    double extremo, centro;
  };
  const Caso casos[] = {
      {"technical", 1, 6.8, 0, 2.60, 1.087623, 1.194469},
      {"SI", 2, 0.68, 0, 2.60, 1.087623, 1.194469},
      {"both edges braced", 1, 6.8, 2, 2.60, 1.087623, 1.261698},
      {"one edge braced, SI", 2, 0.68, 1, 2.60, 1.087623, 1.204216},
      {"loaded width of the pier", 1, 6.8, 0, 1.55, 1.824401, 2.003625},
      {"loaded width half the pier", 2, 0.68, 0, 0.775, 2.834367, 3.431521},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaMuro e = Caso3();
    e.carga_var = e.carga_var_planta = 0;
    e.unidades = c.unidades;
    e.fk = c.fk;
    e.arriostramiento = c.arriostramiento;
    e.cota[22] = 1.20;
    e.cota[3] = c.ancho_cargado;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.coef_extremo, c.extremo, 2e-6);
    EXPECT_NEAR(r.coef_centro, c.centro, 2e-6);
  }
  EntradaMuro e = Caso3();
  e.fk = 6.8;
  e.cota[18] = 6.00;
  e.cota[19] = 4.00;
  const ResultadoMuro a = CalcMuro(e);
  std::swap(e.cota[18], e.cota[19]);
  const ResultadoMuro b = CalcMuro(e);
  ASSERT_TRUE(a.calculado && b.calculado);
  EXPECT_NEAR(a.coef_extremo, b.coef_extremo, 1e-9);
  EXPECT_NEAR(a.coef_centro, b.coef_centro, 1e-9);
}

TEST(CalcMuro, FreeHeadNeverShortensTheWall) {
  EntradaMuro e = Caso2();
  e.arriostramiento = 1;
  e.cota[22] = 0.90;
  const ResultadoMuro r0 = CalcMuro(e);
  ASSERT_TRUE(r0.calculado);
  EXPECT_EQ(r0.i, 1);
  EXPECT_EQ(r0.m, 3);
  EXPECT_DOUBLE_EQ(r0.rho, 0.6);
  // Caso2's loaded arrangement (EdgeWallOfALowerStoreyThroughTheNode): em
  // 0.016, hd/t = 0.6·2.80/0.32 = 5.25: NRdc = 0.32·400·(0.9 −
  // 2·0.00035·0.32·5.25²/0.32) = 112.7304 over 11.201806: 10.0636.
  EXPECT_NEAR(r0.coef_centro, 10.0636, 0.002);

  std::set<int> cabezas;
  double antes = 1e30;
  for (double G = 0.20; G <= 0.70 + 1e-9; G += 0.005) {
    e.carga_perm_planta = G;
    e.carga_perm = 0.40 + G;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    cabezas.insert(r.i);
    EXPECT_LE(r.coef_centro, antes) << "G = " << G << ", i = " << r.i;
    antes = r.coef_centro;
  }
  EXPECT_EQ(cabezas, (std::set<int>{1, 2}));

  e.carga_perm_planta = 0.25;
  e.carga_perm = 0.65;
  cabezas.clear();
  antes = 1e30;
  for (double d = 4.0; d <= 14.0 + 1e-9; d += 0.5) {
    e.cota[10] = d;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    cabezas.insert(r.i);
    EXPECT_LE(r.coef_centro, antes) << "d = " << d << ", i = " << r.i;
    antes = r.coef_centro;
  }
  EXPECT_EQ(cabezas, (std::set<int>{1, 2}));
}

TEST(CalcMuro, SlendernessLimit) {
  // Interior top wall, ρ 0.75, t 10 cm: hd/t = 0.75·h1/0.10. h1 3.60: 27
  // exactly, passes; h1 3.6036: 27.027, inadmissible, listed once, the
  // check goes on.
  struct Caso {
    double h1;
    bool inadmisible;
  };
  for (const Caso& c : {Caso{3.60, false}, Caso{3.6036, true}}) {
    EntradaMuro e = Caso3();
    e.cota[8] = 10;
    e.cota[21] = c.h1;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.inadmisible, c.inadmisible) << r.esbeltez;
    const std::vector<int> v = Numeros(r);
    EXPECT_EQ(std::count(v.begin(), v.end(), kAvisoMuroEsbeltez), c.inadmisible ? 1 : 0);
    EXPECT_EQ(v.front(), kAvisoMuroDelgado);
    EXPECT_GT(r.coef_extremo, 0);
  }
}

TEST(CalcMuro, ThinWallWarnsOnce) {
  // Case 2 with the wall above and the wall checked both 11 cm: 1105 once.
  EntradaMuro e = Caso2();
  e.cota[9] = 11;
  e.cota[12] = 11;
  e.cota[10] = 0;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  const std::vector<int> v = Numeros(r);
  EXPECT_EQ(std::count(v.begin(), v.end(), kAvisoMuroDelgado), 1);
  EXPECT_EQ(v.front(), kAvisoMuroDelgado);
}

TEST(CalcMuro, ShortBearingWarns) {
  // Node 0 with a 6 cm bearing; node 2 with t − d = 32 − 27 = 5 cm.
  EntradaMuro e = Cubierta(0);
  e.cota[4] = 6;
  EXPECT_EQ(Numeros(CalcMuro(e)).front(), kAvisoMuroEntrega);
  EntradaMuro f = Caso2();
  f.cota[10] = 27;
  EXPECT_EQ(Numeros(CalcMuro(f)).front(), kAvisoMuroEntrega);
}

TEST(CalcMuro, InteriorLowerWallWithTheLongerSpanFirst) {
  // Node 3, L1 5.10 > L2 4.80 (continuous both sides, tramo 3, Le 0):
  // M0 = q·((4.80 − 0.32)² − (5.10 − 0.32)²)·r is negative, and so are the
  // eccentricities; by size they equal those of the mirrored spans.
  EntradaMuro e = Caso2();
  e.tramo = 3;
  e.cota[18] = 5.10;
  e.cota[19] = 4.80;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.caso, kNudoPlantaInterior);
  EXPECT_LT(r.M0, 0);
  EXPECT_LT(r.e_top, 0);
  EXPECT_NEAR(r.e1, std::max(r.ea + std::abs(r.e_top), 0.05 * r.t), 1e-15);
  EntradaMuro g = e;
  g.cota[18] = 4.80;
  g.cota[19] = 5.10;
  const ResultadoMuro s = CalcMuro(g);
  EXPECT_NEAR(s.e1, r.e1, 1e-12);
  EXPECT_NEAR(s.coef_centro, r.coef_centro, 1e-12);
  EXPECT_GT(s.M0, 0);
}

// Two unequal spans: the interior support of a two-span floor takes
// q [(L1 + L2)/2 + M_B (1/L1 + 1/L2)], M_B = q (L1³ + L2³)/(8 (L1 + L2)),
// not 5/8 q (L1 + L2), on the storey checked and on every storey above.
TEST(CalcMuro, InteriorWallUnderTwoUnequalSpans) {
  // The two-span wall above with L1 6.00, L2 2.00: M_B = (216 + 8)/64 = 3.50 q,
  // R_B = (4 + 3.50·(1/6 + 1/2)) q = 6.33333 q against 5/8·8 = 5.00 q; the
  // second span's far end fixed (the floor going on) governs: 15 M_B = 55,
  // M_B = 3.666667, M_C = −1.333333, R_B = 4 + 0.611111 + 2.5 = 7.11111 q.
  // R = 1.11·1.677419·7.11111 = 13.2404; Nd = 0.69·1.677419·7.11111 +
  // Nw 2.28263 = 10.5132; N = 23.7536, Nown = 2.28263.
  // The node moment is tiny (K3, K4 of the stiff floor): e1 = e2 = 0.012 and
  // em = 0.012, so NRd2 = 20.3294 and NRdc = 0.24·(1 − 2·(0.012 +
  // 0.00035·0.24·8.75²)/0.24)·94.1176 = 19.1188.
  // Ends 20.3294/(23.7536 + 2.28263) = 0.7808 with 624; centre
  // 19.1188/(23.7536 + 1.14132) = 0.7680 with 625 (0.8582 and 0.8480 by the
  // two-span floor; 1.14 and 1.12 by 5/8 q k (L1 + L2)).
  EntradaMuro e = Caso2();
  e.tramo = 2;
  e.fk = 16;
  e.cota[13] = e.cota[16] = 24;
  e.cota[14] = 0;
  e.cota[15] = 25;
  e.cota[18] = 6.00;
  e.cota[19] = 2.00;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.reaccion_dos_vanos);
  EXPECT_NEAR(r.R, 13.2404, 1e-3);
  EXPECT_NEAR(r.Nd, 10.5132, 1e-3);
  EXPECT_NEAR(r.coef_extremo, 0.7808, 2e-3);
  EXPECT_NEAR(r.coef_centro, 0.7680, 2e-3);
  EXPECT_EQ(Numeros(r), (std::vector<int>{kAvisoMuroExtremo, kAvisoMuroCentro}));

  // The top storey's interior node with the same spans under the roof
  // (q 0.69, "3": both may go on), k = 1.677419. The load: the second span's
  // far end fixed, 0.69·k·7.11111 = 8.23054 (7.33032 by the two-span floor).
  // The sides' imbalance, the largest of the bounds: both free |2.75 −
  // 3.58333|/6.33333 = 0.131579; the first fixed (13 M_B = 27 + 2, M_B =
  // 2.230769, M_A = 4.5 − 1.115385 = 3.384615: 3 + (2.230769 − 3.384615)/6
  // = 2.807692 and 1 + 2.230769/2 = 2.115385) 0.692308/4.923077 = 0.140625;
  // the second fixed 0.111111/7.11111 = 0.015625; both fixed 0.0625.
  // e_top = 0.140625·0.24/4 = 0.0084375 (0.007895 before), e1 = 0.0056 +
  // 0.0084375 = 0.0140375: NRd1 = 0.24·(1 − 2·0.0140375/0.24)·400 = 84.77.
  EntradaMuro c = Caso3();
  c.cota[18] = 6.00;
  c.cota[19] = 2.00;
  const ResultadoMuro t = CalcMuro(c);
  ASSERT_TRUE(t.calculado);
  EXPECT_NEAR(t.Nd, 8.23054, 1e-4);
  EXPECT_NEAR(t.e_top, 0.0084375, 1e-6);
  EXPECT_NEAR(t.NRd1, 84.77, 1e-2);
  EXPECT_TRUE(t.reaccion_sigue);
}

// Ground floor, edge wall (node 2, isolated span 5.00), t 24 with 24 above,
// no offset, floor 25, h1 3.20, h2 3.00, three storeys above of 3.00 at 24
// cm, 1800 kg/m3, γM 1.70, category A; floor G 0.55 / Q 0.20, above G 1.65
// / Q 0.49; a pier between openings of 1.30.
EntradaMuro PlantaBajaBajoTresPlantas(double fk, double machon, double ancho_cargado) {
  EntradaMuro e = Comun();
  e.planta = 3;
  e.tramo = 0;
  e.fk = fk;
  e.densidad = 1800;
  e.alturas = {3.00, 3.00, 3.00};
  e.espesores = {24, 24, 24};
  e.carga_perm = 2.20;
  e.carga_var = 0.69;
  e.carga_perm_planta = 0.55;
  e.carga_var_planta = 0.20;
  e.cota[0] = e.cota[2] = 1.30;
  e.cota[1] = machon;
  e.cota[3] = ancho_cargado;
  e.cota[9] = e.cota[12] = 24;
  e.cota[10] = 0;
  e.cota[11] = 25;
  e.cota[17] = 5.00;
  e.cota[20] = 3.00;
  e.cota[21] = 3.20;
  return e;
}

// The walls above and the storey's own wall come down the pier with the
// floors: k (loaded width over pier) on Nw and Nown as on the reactions.
TEST(CalcMuro, MasonryAboveCarriedOntoThePier) {
  // Ground floor, edge wall (node 2, isolated span), t 24 with 24 above,
  // offset 0, floor 25, L1 5.00, h1 3.20, h2 3.00, three storeys above of
  // 3.00 at 24 cm, 1800 kg/m3, γM 1.70, category A, fk 31 kg/cm2 (fd =
  // 310/1.7 = 182.353); floor G 0.55 / Q 0.20 (q = 1.0425), above G 1.65 /
  // Q 0.49 (qa = 2.9625). Ww = 3·0.24·3.00·1.8 = 3.888, 1.35 Ww = 5.2488.
  // Pier 0.80 between openings of 1.30: loaded width 2.10, k = 2.625.
  //   R = 1.0425·5·2.625/2 = 6.84141; Nw = 5.2488·2.625 = 13.7781;
  //   Nd = 2.9625·5·2.625/2 + 13.7781 = 33.2195; N = 40.0609;
  //   Nown = 1.35·3.20·0.24·1.8·2.625 = 4.89888.
  //   The node's eccentricities stay below the minimum: e1 = e2 = em =
  //   0.05·0.24 = 0.012 (ea 3.20/500 = 0.0064 plus about 0.001).
  //   NRd2 = 0.24·0.9·182.353 = 39.3882 → /(40.0609 + 4.89888) = 0.8761;
  //   hd/t = 0.75·3.20/0.24 = 10: NRdc = 0.24·(1 − 2·(0.012 + 0.00035·0.24·
  //   100)/0.24)·182.353 = 36.3247 → /(40.0609 + 2.44944) = 0.8545.
  //   (Per metre it read 39.3882/(24.6900 + 6.8414 + 1.8662) = 1.18 and
  //   36.3247/32.4647 = 1.12; Nw alone on the pier: Nm 40.9940, 0.89.)
  //   (The node: the floor's E I on the pier Ec·0.25³/12·k = 9318.76 takes
  //   k_m to its cap 2; K1 = 4·186000·0.24³/12/3.20 = 267.84, K2 = 285.696,
  //   K3 = 3·9318.76/5 = 5591.26, M0 = 1.0425·25/8·k = 8.551758, M1 =
  //   8.551758·267.84/6144.79·0.5 = 0.186377: e_top 0.0047, below the
  //   minimum.)
  // A pier as wide as the loaded width (2.10, k 1) keeps the per-metre rule:
  //   R = 2.60625, Nd = 7.40625 + 5.2488 = 12.65505, N = 15.2613, Nown =
  //   1.86624. Node: K3 = 2130.003, M0 = 3.257812, k_m held at 2 at both
  //   ends; foot M2 = 3.257812·267.84/(2·267.84 + 2130.003)·0.5 = 0.163668,
  //   e_bot = 0.163668/17.12754 = 0.009556, e2 = 0.015956 (ea 0.0064):
  //   NRd2 = 0.24·(1 − 2·0.015956/0.24)·182.353 = 37.9455 → /17.12754 =
  //   2.2155 (head: M1 0.162579, e1 0.017053, 37.5454/15.2613 = 2.46);
  //   centre em 0.012: 36.3247/16.1944 = 2.2430.
  struct Caso {
    double machon, Nw, extremo, centro;
    std::vector<int> avisos;
  };
  for (const Caso& c : {Caso{0.80, 13.7781, 0.8761, 0.8545, {kAvisoMuroExtremo, kAvisoMuroCentro}},
                        Caso{2.10, 5.2488, 2.2155, 2.2430, {}}}) {
    const EntradaMuro e = PlantaBajaBajoTresPlantas(31, c.machon, 2.10);
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado) << c.machon;
    EXPECT_NEAR(r.Nw, c.Nw, 1e-4) << c.machon;
    EXPECT_NEAR(r.coef_extremo, c.extremo, 2e-3) << c.machon;
    EXPECT_NEAR(r.coef_centro, c.centro, 2e-3) << c.machon;
    EXPECT_EQ(Numeros(r), c.avisos) << c.machon;
  }
}

// A loaded width narrower than the pier: the floors come down by k, the
// masonry above and the storey's own wall stand on the whole pier and
// weigh their own metre. The wall above with fk 8.3 kg/cm2 (fd = 83/1.7 =
// 48.8235 t/m2), pier 0.80, loaded width 0.40 (k 0.5):
//   R = 1.0425·5·0.5/2 = 1.303125; the floors above 2.9625·5·0.5/2 =
//   3.703125; Nw = 1.35·3.888 = 5.2488 (by k it read 2.6244); Nown =
//   1.35·3.20·0.24·1.8 = 1.86624, half of it 0.93312:
//   Nm = 1.303125 + 3.703125 + 5.2488 + 0.93312 = 11.18817;
//   em = 0.012 (the minimum), hd/t = 10: NRdc = 0.24·(1 − 2·(0.012 +
//   0.0084)/0.24)·48.8235 = 9.72565: 0.8693 with 625 (by k 1.20).
// The loaded width stepped from 0.40 to 1.20 by 0.05 never raises either
// coefficient.
TEST(CalcMuro, MasonryAboveStandsOnTheWholePier) {
  EntradaMuro e = PlantaBajaBajoTresPlantas(8.3, 0.80, 0.40);
  ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.k, 0.5, 1e-12);
  EXPECT_NEAR(r.Nw, 5.2488, 1e-4);
  EXPECT_NEAR(r.Nown, 1.86624, 1e-5);
  EXPECT_NEAR(r.Nm, 11.18817, 1e-4);
  EXPECT_NEAR(r.NRdc, 9.72565, 1e-4);
  EXPECT_NEAR(r.coef_centro, 0.8693, 2e-3);
  EXPECT_EQ(Cuenta(r, kAvisoMuroCentro), 1);
  double extremo = r.coef_extremo, centro = r.coef_centro;
  for (int paso = 1; paso <= 16; ++paso) {
    e.cota[3] = 0.40 + 0.05 * paso;
    r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_LE(r.coef_extremo, extremo + 1e-12) << e.cota[3];
    EXPECT_LE(r.coef_centro, centro + 1e-12) << e.cota[3];
    extremo = r.coef_extremo;
    centro = r.coef_centro;
  }
}

// An edge wall under a continuous floor: the spans beyond (not typed, taken
// equal, 2 to 5 of them, far end free) with the use load on every span or
// on the odd ones only, the edge's reaction by the three-moment equation,
// the largest kept. Top storey, roof G 0.45 / Q 0.40 (g = 1.35·0.45 =
// 0.6075, q = 1.5·0.40 = 0.60), L1 4.90, t 24 bearing 20 (d 0.04), h1 2.80,
// fk 13.4 kg/cm2 (fd = 134/1.7 = 78.8235), k 1.677419; Nown = 1.35·2.80·
// 0.24·1.5·k = 2.282632.
//   e_top = 0.24/4 + 0.04/4 = 0.07, e_bot 0.035, ea 0.0056: NRd2 =
//   0.24·(1 − 2·(0.0406 + 0.04)/0.24)·78.8235 = 6.211294 (NRd1 6.999529).
//   R in k·4.90 of (g all spans, q odd spans): two 3/8·g + 7/16·q =
//   0.4903125: 4.030052; three 2/5, 9/20: 0.5130: 4.216529; four 11/28,
//   25/56: 4.163250; five 15/38, 17/38: 4.177271; six 41/104, 93/208:
//   4.173496 (below three: 2 to 5 bound it). Three govern: 6.211294/
//   (4.216529 + 2.282632) = 0.9557 with 624 (two spans read 0.9839).
//   fk 13.9: NRd2 = 6.211294·13.9/13.4 = 6.443059: 0.9914, still 624 (two
//   spans read 1.0206, no warning).
//   Isolated (no next span): R = 1.2075·4.90·k/2 = 4.962435: 0.8573.
TEST(CalcMuro, EdgeWallOfAContinuousFloorTakesTheWorstOfTwoToFiveSpans) {
  struct Caso {
    int tramo;
    double fk, R, NRd2, extremo;
    int uso, vanos;
  };
  const Caso casos[] = {{1, 13.4, 4.216529, 6.211294, 0.9557, kUsoVano1, 3},
                        {1, 13.9, 4.216529, 6.443059, 0.9914, kUsoVano1, 3},
                        {0, 13.4, 4.962435, 6.211294, 0.8573, 0, 0}};
  for (const Caso& c : casos) {
    EntradaMuro e = CubiertaBorde(c.tramo);
    e.fk = c.fk;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado) << c.tramo;
    EXPECT_EQ(r.caso, kNudoCubiertaBorde);
    EXPECT_NEAR(r.R, c.R, 1e-5) << c.tramo << " " << c.fk;
    EXPECT_NEAR(r.R_borde, c.R, 1e-5) << c.tramo << " " << c.fk;
    EXPECT_NEAR(r.NRd2, c.NRd2, 1e-5) << c.tramo << " " << c.fk;
    EXPECT_NEAR(r.coef_extremo, c.extremo, 1e-3) << c.tramo << " " << c.fk;
    EXPECT_EQ(r.uso, c.uso) << c.tramo;
    EXPECT_EQ(r.vanos_borde, c.vanos) << c.tramo;
    EXPECT_EQ(Cuenta(r, kAvisoMuroExtremo), 1) << c.tramo << " " << c.fk;
  }
  // No use load: both arrangements alike, three spans' 2/5 of g.
  EntradaMuro e = CubiertaBorde(1);
  e.carga_var = e.carga_var_planta = 0.0;
  EXPECT_NEAR(CalcMuro(e).R, 2.0 / 5 * 0.6075 * 4.90 * 2.60 / 1.55, 1e-9);
  // A lower storey's edge wall takes the same reaction: the head floor of
  // Caso2 continuous, q 1.11 all G 0.81 / Q 0.30: three spans, R = k·4.90·
  // (0.4·0.81 + 0.45·0.30) = 0.459·4.90·k = 3.772684.
  EntradaMuro p = Caso2();
  p.tramo = 1;
  const ResultadoMuro rp = CalcMuro(p);
  ASSERT_TRUE(rp.calculado);
  EXPECT_NEAR(rp.R_borde, 0.459 * 4.90 * 2.60 / 1.55, 1e-5);
  EXPECT_EQ(rp.vanos_borde_max, 3);
}

// The foot of a lower edge wall takes every floor it carries at no less
// than the continuous floor's envelope over 2 to 5 equal spans with the use
// load where it is worst (edge coefficients of w L: every span loaded 3/8,
// 2/5, 11/28, 15/38, the odd spans alone 7/16, 9/20, 25/56, 17/38; the most
// 2/5 g + 9/20 q, three spans). Caso2: L 4.90, k = 2.60/1.55, k L =
// 8.219355; head floor g 0.81 q 0.30, the floors above g 0.54 q 0.15.
//   Head floor: isolated 1.11·kL/2 = 4.561742; continuous, the next span
//   without its use load (the odd spans): (0.4·0.81 + 0.45·0.30)·kL =
//   0.459·kL = 3.772684; every span loaded 0.4·1.11·kL = 3.649394.
//   Floors above, taken as their isolated span's share whatever the head
//   floor's continuity: 0.69·kL/2 = 2.835677 (without their use load
//   0.54·kL/2 = 2.219226), above their envelope (0.4·0.54 + 0.45·0.15)·kL
//   = 2.330187 (0.4·0.54·kL = 1.775381).
TEST(CalcMuro, LowerEdgeWallsFootTakesEveryFloorAtTheEnvelopeOrMore) {
  // The ends' governing arrangements: the isolated span's with the floors
  // above without their use load (less N, more e), the continuous one's
  // with the next span unloaded and the floors above loaded.
  struct Caso {
    int tramo, uso;
    bool sin_uso;
    double R, R_envolvente, superiores, envolvente_superiores;
  };
  for (const Caso& c : {Caso{0, kUsoAmbosVanos, true, 4.561742, 4.561742, 2.219226, 1.775381},
                        Caso{1, kUsoVano1, false, 3.772684, 3.772684, 2.835677, 2.330187}}) {
    SCOPED_TRACE(c.tramo);
    EntradaMuro e = Caso2();
    e.tramo = c.tramo;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.uso, c.uso);
    EXPECT_EQ(r.superiores_sin_uso, c.sin_uso);
    EXPECT_NEAR(r.R, c.R, 1e-5);
    EXPECT_NEAR(r.R_borde, c.R_envolvente, 1e-5);
    EXPECT_NEAR(r.Nd - r.Nw, c.superiores, 1e-5);
    EXPECT_GT(r.Nd - r.Nw, c.envolvente_superiores);
  }
}

// The node of a lower edge wall as a sub-frame. "Planta 2" (two storeys
// of 24 cm at 3.00 above, 1800 kg/m3: Ww = 2·0.24·3.00·1.8 = 2.592), fk 25
// kg/cm2, γM 2.50 (fd 100, Em = 600·250 = 150000), category B (ea =
// 3.00/450 = 0.006667), isolated span 6.00, walls 24 above and below the
// node, no offset, floor 22, both storeys 3.00; pier 1.00 between openings
// of 0.50 (loaded width 1.50, k 1.5). Head floor G 0.54 / Q 0.20 (q =
// 0.729 + 0.30 = 1.029), carried G 1.48 / Q 0.50 (qa = 1.998 + 0.75 −
// 1.029 = 1.719; 1.269 without its use load).
//   R = 1.029·6·1.5/2 = 4.6305; Nw = 1.35·2.592·1.5 = 5.2488; Nd = 1.719·
//   6·1.5/2 + Nw = 12.9843, N = 17.6148; Nown = 1.35·3·0.24·1.8·1.5 =
//   2.6244.
//   Walls 4·150000·0.24³/12/3.00 = 230.4 each; the floor 3·Ec·0.22³/12/6·
//   1.5 = 3·2726404·0.000887333/6·1.5 = 1814.40; its fixed-end moment
//   1.029·36/8·1.5 = 6.945750. k_m = 604.81/(57.6 + 57.6) = 5.25, held at
//   2: M1 = 6.945750·230.4/2275.22·(1 − 2/4) = 0.351680, the foot (the wall
//   below as the one checked) alike. e_top = 0.351680/17.6148 = 0.019965;
//   e_bot = 0.351680/20.2392 = 0.017376; e2 = 0.024043: NRd2 = 0.24·(1 −
//   2·0.024043/0.24)·100 = 19.1914, /20.2392 = 0.9482 with 624 (the head
//   18.6736/17.6148 = 1.0601). Unreduced (M 0.703370): e2 = 0.041420,
//   15.7160/20.2392 = 0.7765. The old node product: 1.04.
// A floor of 12 cm keeps k_m below its cap: the floor's E I/L = 2726404·
//   0.12³/12/6·1.5 = 98.1506, K3 = 294.4517, k_m = 294.4517/460.8 =
//   0.639001, M1 = 6.945750·230.4/755.2517·(1 − 0.159750) = 1.780403.
TEST(CalcMuro, LowerEdgeWallsNodeAsASubFrame) {
  EntradaMuro e = Comun();
  e.planta = 2;
  e.tramo = 0;
  e.fk = 25;
  e.gamma_m = 2.50;
  e.densidad = 1800;
  e.cat_ejec = 1;
  e.alturas = {3.00, 3.00};
  e.espesores = {24, 24};
  e.carga_perm = 1.48;
  e.carga_var = 0.50;
  e.carga_perm_planta = 0.54;
  e.carga_var_planta = 0.20;
  e.cota[0] = e.cota[2] = 0.50;
  e.cota[1] = 1.00;
  e.cota[3] = 1.50;
  e.cota[9] = e.cota[12] = 24;
  e.cota[10] = 0;
  e.cota[11] = 22;
  e.cota[17] = 6.00;
  e.cota[20] = e.cota[21] = 3.00;
  ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.R + r.Nd, 17.6148, 1e-4);
  EXPECT_NEAR(r.Nown, 2.6244, 1e-4);
  EXPECT_NEAR(r.K1, 230.4, 1e-6);
  EXPECT_NEAR(r.K3, 1814.422, 1e-2);
  EXPECT_NEAR(r.M0, 6.94575, 1e-6);
  EXPECT_NEAR(r.M1, 0.351680, 1e-5);
  EXPECT_NEAR(r.M2, 0.351680, 1e-5);
  EXPECT_NEAR(r.e_bot, 0.017376, 1e-5);
  EXPECT_NEAR(r.coef_extremo, 0.9482, 1e-3);
  EXPECT_EQ(Cuenta(r, kAvisoMuroExtremo), 1);
  e.cota[11] = 12;
  r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.K3, 294.4517, 1e-3);
  EXPECT_NEAR(r.k_m_cabeza, 0.639001, 1e-5);
  EXPECT_NEAR(r.M1, 1.780403, 1e-5);
}

TEST(CalcMuro, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaMuro&);
    int msg;
  };
  const Caso casos[] = {
      {"gamma 0", [](EntradaMuro& e) { e.gamma_m = 0; }, kRechazoMuroDimensiones},
      {"density < 0", [](EntradaMuro& e) { e.densidad = -1; }, kRechazoMuroDimensiones},
      {"thickness above < 0", [](EntradaMuro& e) { e.espesores = {-24}; }, kRechazoMuroDimensiones},
      {"wall 0", [](EntradaMuro& e) { e.cota[12] = 0; }, kRechazoMuroDimensiones},
      {"storey above 0", [](EntradaMuro& e) { e.cota[20] = 0; }, kRechazoMuroDimensiones},
      {"no loads", [](EntradaMuro& e) { e.carga_perm = e.carga_var = e.carga_perm_planta = e.carga_var_planta = 0; }, kRechazoCargasCero},
      {"loads cancel", [](EntradaMuro& e) { e.carga_perm = 0.30; e.carga_var = -0.30; }, kRechazoCargasCero},
  };
  for (const Caso& c : casos) {
    EntradaMuro e = Caso2();
    c.cambia(e);
    const ResultadoMuro r = CalcMuro(e);
    EXPECT_FALSE(r.calculado) << c.nombre;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.nombre;
  }
  EntradaMuro e = Caso2();
  e.cota[5] = nan;
  EXPECT_EQ(CalcMuro(e).rechazo.msg, kRechazoMuroDimensiones);
  // Upward floor loads would make tension read as a pass (two negative
  // numbers): refused.
  for (double EntradaMuro::*campo : {&EntradaMuro::carga_perm, &EntradaMuro::carga_var,
                                     &EntradaMuro::carga_perm_planta,
                                     &EntradaMuro::carga_var_planta}) {
    EntradaMuro f = Caso2();
    f.*campo = -2;
    EXPECT_EQ(CalcMuro(f).rechazo.msg, kRechazoCargasNegativas);
  }
}

// The use load may stand on one span and not on the other (CTE DB SE
// 4.2.2, EHE art. 13): the sides' imbalance moves the head's eccentricity
// while N falls, and the worse arrangement governs.
EntradaMuro InteriorLigero(double L, double G, double Q) {
  EntradaMuro e = Caso2();
  e.tramo = 2;
  e.fk = 150;
  e.cota[13] = e.cota[16] = 24;
  e.cota[14] = 0;
  e.cota[15] = 15;
  e.cota[18] = e.cota[19] = L;
  e.carga_perm_planta = G;
  e.carga_var_planta = Q;
  // The roof above, G 0.40 and no use load.
  e.carga_perm = G + 0.40;
  e.carga_var = Q;
  return e;
}

TEST(CalcMuro, UseLoadOnOneSpanWhereItIsUnfavourable) {
  // Second storey, "2", L1 = L2 = 5.00, t = t2 = 0.24 (no offset), floor
  // hf 0.15, h 2.80, fk 150 (fd = 1500/1.7 = 882.353, Em = 0.6·1000·1500 =
  // 900000), floor G 0.20 Q 0.50 (q 1.02; 0.27 without its use load) under
  // a roof G 0.40 (qa 0.54), k 1.677419; Nw = Nown = 1.35·0.24·2.80·1.5·k
  // = 2.282632; Nd = 6.25·0.54·k + Nw = 7.94392 (the roof as the floor).
  // Node: K1 = K2 = 4·900000·0.24³/12/2.80 = 1481.143; the floor's E I on
  // the pier Ec·0.15³/12·k = 2726404·0.00028125·1.677419 = 1286.247, K3 =
  // 3·1286.247/5 = 771.748 (the first an end span), K4 = 4·1286.247/5 =
  // 1028.998, Σ 4762.032; k_m = (771.748 + 1028.998)/(2·1481.143) =
  // 0.607891, (1 − k_m/4) = 0.848027, the foot's alike (the wall below as
  // the one checked, equal to the one above); M1 = M2 =
  // M0·1481.143/4762.032·0.848027 = 0.263708·M0.
  // Both spans loaded: R = 6.25·1.02·k = 10.6935, N = 18.6375; M0 =
  // k·1.02·25·(1/12 − 1/8) = −1.782258, M1 = −0.470000: e_top = −0.025218,
  // e1 = 0.030818, NRd1 = 0.24·(1 − 2·0.030818/0.24)·882.353 = 157.38 →
  // 8.44; e_bot = −0.470000/20.920132 = −0.022467, e2 = 0.028067, NRd2 =
  // 162.23 → 7.75; centre em = 0.012 (the minimum), hd/t = 8.75:
  // NRdc = 0.24·882.353·(1 − 0.1 − 2·0.00035·0.24·8.75²/0.24) = 179.239
  // over 18.6375 + 1.141316: 9.0622.
  // The use load on the first span only (its far end on the edge wall):
  // R = 4.0875·k = 6.856452, N = 14.800372; M0 = k·(0.27·25/12 −
  // 1.02·25/8) = −4.403226, M1 = −1.161166: e_top = −0.078455, e1 =
  // 0.084055, NRd1 = 0.24·(1 − 2·0.084055/0.24)·882.353 = 63.4320 → /N =
  // 4.2858 (the old k_m 4.5253); centre em < 0.012: 179.239/15.941688 =
  // 11.24.
  // On the second only (R 6.762097, M0 = +2.149194): 8.51 at the ends.
  // The first only governs the ends, mid-height both spans (the most N).
  const ResultadoMuro r = CalcMuro(InteriorLigero(5.00, 0.20, 0.50));
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.uso, kUsoVano1);
  EXPECT_NEAR(r.R, 6.856452, 1e-4);
  EXPECT_NEAR(r.Nd, 7.94392, 1e-4);
  EXPECT_NEAR(r.M0, -4.403226, 1e-4);
  EXPECT_NEAR(r.M1, -1.161166, 1e-4);
  EXPECT_NEAR(r.e_top, -0.078455, 1e-5);
  EXPECT_NEAR(r.coef_extremo, 4.2858, 2e-3);
  EXPECT_NEAR(r.coef_centro, 9.0622, 2e-3);
  EXPECT_EQ(r.uso_centro, kUsoAmbosVanos);
  EXPECT_NEAR(r.Nm, 18.6375 + 1.1413, 1e-3);
  EXPECT_TRUE(r.avisos.empty());

  // The same spans at 6.00, G 0.30 Q 0.40 (q 1.005; 0.405 without), re-
  // derived by the sub-frame: K3 = 3·1286.247/6 = 643.124, K4 = 857.498,
  // Σ 4462.908, k_m = (643.124 + 857.498)/2962.286 = 0.506576, M1 =
  // 0.331878·0.873356·M0 = 0.289848·M0. The use load on the first only: M_B = 1.41·216/96 =
  // 3.1725, R = 1.41·3 + 2·3.1725/6 = 5.2875 (the free far end governs),
  // ·k = 8.869355; Nd = the roof's 1.25·0.54·6·k + Nw = 9.076181, N =
  // 17.945536. M0 = k·(0.405·36/12 − 1.005·36/8) = −5.548065, M1 =
  // −1.608096; e_top = −0.089610, e1 = 0.095210: NRd1 = 0.24·(1 −
  // 2·0.095210/0.24)·882.353 = 43.7474, /17.945536 = 2.4378 (the old node
  // product read 0.0622 here, Φ all but spent).
  const ResultadoMuro f = CalcMuro(InteriorLigero(6.00, 0.30, 0.40));
  ASSERT_TRUE(f.calculado);
  EXPECT_EQ(f.uso, kUsoVano1);
  EXPECT_NEAR(f.R, 8.869355, 1e-4);
  EXPECT_NEAR(f.M1, -1.608096, 1e-4);
  EXPECT_NEAR(f.e_top, -0.089610, 1e-5);
  EXPECT_NEAR(f.coef_extremo, 2.4378, 2e-3);
  EXPECT_TRUE(f.avisos.empty());

  // No use load: every arrangement is the same, and both spans' stands.
  const ResultadoMuro g = CalcMuro(InteriorLigero(6.00, 0.30, 0.0));
  ASSERT_TRUE(g.calculado);
  EXPECT_EQ(g.uso, kUsoAmbosVanos);
  EXPECT_FALSE(g.superiores_sin_uso);
}

// The floors above come down an edge wall centred: without their use load
// N falls and the node's moment, the same, gives a larger e = M/N.
TEST(CalcMuro, FloorsAboveWithoutTheirUseLoadOnAnEdgeWall) {
  // Caso2 (edge, isolated span 4.90, t 0.32 under 0.24, offset 0.06, floor
  // hf 0.25, h 2.80, fk 68: fd 400), floor G 0.60 Q 0.20 (q 1.11) under
  // floors of G 0.40 Q 0.40 (qa 1.14; 0.54 without their use load), k
  // 1.677419. R = 4.561742, Nw = 2.282632, Nown = 3.04351; the node as in
  // EdgeWallOfALowerStoreyThroughTheNode: M1 = 0.898968, M2 = 0.929468;
  // ea = 0.0056.
  // Use load above: Nd = 1.14·4.90·k/2 + Nw = 6.967665, N = 11.529406;
  // e_top = 0.077972, e1 = 0.083572 (t/4 or more: head free, ρ 1.0, hd/t
  // 8.75); foot e_bot = 0.929468/14.572916 = 0.063781, e2 = 0.069381, NRd2
  // = 0.32·(1 − 2·(0.069381 + 0.06)/0.32)·400 = 24.4952, /14.572916 =
  // 1.6809; centre em = 0.007096 + 0.0056 below 0.016 (the minimum): NRdc =
  // 0.32·(1 − 2·(0.016 + 0.00035·0.32·8.75²)/0.32)·400 = 108.34 over
  // 13.051161: 8.3012.
  // Without it: Nd = 0.54·4.90·k/2 + Nw = 4.501858, N = 9.063600; e_top =
  // 0.099184, e_bot = 0.076770: ends 14.1040/12.10711 = 1.1649; mid-height
  // 108.34/10.585355 = 10.2349, above the loaded one's 8.3012.
  EntradaMuro e = Caso2();
  e.carga_perm = 1.00;
  e.carga_var = 0.60;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.superiores_sin_uso);
  EXPECT_FALSE(r.superiores_sin_uso_centro);
  EXPECT_EQ(r.uso, kUsoAmbosVanos);
  EXPECT_NEAR(r.Nd, 4.501858, 1e-4);
  EXPECT_NEAR(r.e_top, 0.099184, 1e-5);
  EXPECT_NEAR(r.coef_extremo, 1.1649, 1e-3);
  EXPECT_NEAR(r.Nm, 11.529406 + 3.043510 / 2, 1e-4);
  EXPECT_NEAR(r.coef_centro, 8.3012, 1e-3);
  EXPECT_EQ(r.i, 1);
  EXPECT_TRUE(r.avisos.empty());
}

// The use load of the head floor (and with it of the floors above) stepped
// up from 0 in steps of 0.02 t/m2: neither coefficient ever rises, top and
// lower storeys, edge walls (their span 4.90) and interior ones under
// equal and unequal spans ("2" and "3"), a stiff floor and a slender one,
// with and without a use load above.
TEST(CalcMuro, UseLoadSteppedUpNeverRaisesTheCoefficient) {
  for (int planta : {0, 1})
    for (int tramo : {0, 1, 2, 3})
      for (const auto& [L1, L2] : {std::pair{5.0, 5.0}, std::pair{6.0, 2.0}, std::pair{2.0, 6.0}})
        for (double hf : {15.0, 25.0})
          for (double fk : {16.0, 150.0})
            for (double arriba : {0.0, 0.10}) {
              double antes_e = std::numeric_limits<double>::infinity(), antes_c = antes_e;
              for (int paso = 0; paso <= 50; ++paso) {
                const double Q = 0.02 * paso;
                EntradaMuro e = InteriorLigero(L1, 0.30, Q);
                e.planta = planta;
                e.tramo = tramo;
                e.fk = fk;
                e.cota[7] = e.cota[15] = hf;
                e.cota[8] = 24;
                e.cota[18] = L1;
                e.cota[19] = L2;
                if (planta == 0) {
                  e.alturas.clear();
                  e.espesores.clear();
                  e.carga_perm = 0.30;
                  e.carga_var = Q;
                } else {
                  e.carga_var = Q + arriba;
                }
                const ResultadoMuro r = CalcMuro(e);
                ASSERT_TRUE(r.calculado);
                // A coefficient of 0 or less is a wall with no capacity left
                // (Msg 579 in its box): more load keeps it there, though the
                // negative capacity over a larger N reads nearer 0.
                EXPECT_LE(r.coef_extremo, antes_e > 0 ? antes_e + 1e-9 : 0.0)
                    << planta << " " << tramo << " " << L1 << "/" << L2 << " hf " << hf << " fk "
                    << fk << " Q " << Q;
                EXPECT_LE(r.coef_centro, antes_c > 0 ? antes_c + 1e-9 : 0.0)
                    << planta << " " << tramo << " " << L1 << "/" << L2 << " hf " << hf << " fk "
                    << fk << " Q " << Q;
                antes_e = r.coef_extremo;
                antes_c = r.coef_centro;
              }
            }
}

}  // namespace
}  // namespace zv
