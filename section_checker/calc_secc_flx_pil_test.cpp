// The column-section check against hand calculations. Defaults: rectangle
// 30 x 30 cm, cover 25 mm, HA-25, B-500-S, 2 Ø25 on face 1 (and face 2), ties
// Ø8 / 15 cm, N 80 t, M1 17.5 t·m, M2 0, EHE-08:
//   fcd = 1666.67; fyd = min(50000/1.15, 40000) = 40000 t/m2 (400 N/mm2)
//   Recub = 0.025 + (8 + 12.5)/1000 = 0.0455; CapArm1 = 2·π·0.0125²·40000 = 39.27 t
//   Uc = 0.09·1666.67 = 150 t; K = 0.3²·0.3·1666.67 = 45; ω_a = 78.54/150 = 0.5236
//   (the simplified-interaction steps quoted below were worked with the
//   former 41000 t/m2, ω_a 0.5367; the figures checked are the strain-
//   compatibility ones, redone at 40000 by an independent integration)
//   δ' = 0.5 − 0.0455/0.3 = 0.34833
//   EHE art. 42.2.1, one direction at a time: pair 1 (17.5, 0) gives 17.5;
//   pair 2 (17.5 kept, 80·0.02 = 1.6 about b): 17.5/0.3 > 1.6/0.3, about h,
//   ν' = 80/150 = 0.533, past the list's peak at 0.4, so β holds the peak
//   0.9 (the falling row 0.8 read less): M = 17.5 + 0.9·1.6 = 18.94 governs.
#include "section_checker/calc_secc_flx_pil.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ehe_interaccion.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "section_checker/listado_secc_flx_pil.h"
#include "core/cota_pilar.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

EntradaSeccFlxPil PilDefecto(bool circular = false) {
  EntradaSeccFlxPil e;
  e.circular = circular;
  e.b = e.h = 0.30;
  e.D = 0.30;
  e.recub_nominal = 0.025;
  e.cara1 = {2, 25};
  e.cara2 = {2, 25};
  e.laterales = {2, 12};
  e.adicionales = {2, 12};
  e.circulo = {6, 12};
  e.diametro_cercos = 8;
  e.separacion_cercos = 15;
  e.fck = 2500;
  e.fyk = 50000;
  e.Nd = 80;
  e.Md1 = 17.5;
  return e;
}

TEST(CalcSeccFlxPil, DefaultRectangle) {
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(PilDefecto());
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.recub, 0.0455, 1e-12);
  EXPECT_NEAR(r.CapArm[0], 39.27, 0.005);
  EXPECT_NEAR(r.CapArm[1], 39.27, 0.005);
  EXPECT_NEAR(r.CapHormigon, 150, 1e-9);
  EXPECT_NEAR(r.omega_a, 0.5236, 0.0005);
  // M 18.94 (β 0.9 at ν' 0.533). By strain compatibility (EHE art. 42.1,
  // the faces' bars at their depths), an independent integration of the
  // parabola-rectangle with 2Ø25 (39.27 t) at 0.0455 from each face gives
  // 0.708 for (80, 18.94) (0.715 for the falling row's 18.78; pair 1
  // alone, 17.5, read 0.80 by the simplified interaction).
  EXPECT_NEAR(r.MomentoCalculo, 18.94, 1e-9);
  EXPECT_NEAR(r.gamma, 0.708, 0.005);
  EXPECT_FALSE(r.gamma_supera);
  // (150 + 78.54)/80 = 2.857
  EXPECT_NEAR(r.coef_axil, 2.857, 0.005);
  EXPECT_TRUE(r.cercos_cumplen);
  EXPECT_EQ(r.avisos, (std::vector<int>{39}));
}

TEST(CalcSeccFlxPil, DefaultCircle) {
  // 6 Ø12: Recub = 0.025 + (8 + 6)/1000 = 0.039; Uc = π·0.0225·1666.67 = 117.81;
  // Us = 6·π·0.006²·40000 = 27.14; ω_a = 27.14·π/2/117.81 = 0.3619.
  // Strain compatibility (EHE art. 42.1; an independent integration of the
  // parabola-rectangle over the circle, the six bars on the radius 0.111 m,
  // every turn of the ring): the ray 17.5/80 meets the boundary at 0.244
  // (0.248 at 41000; the table's linear fit gave 0.23).
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(PilDefecto(true));
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.recub, 0.039, 1e-12);
  EXPECT_NEAR(r.CapHormigon, 117.81, 0.005);
  EXPECT_NEAR(r.Us, 27.14, 0.005);
  EXPECT_NEAR(r.omega_a, 0.3619, 0.0005);
  EXPECT_NEAR(r.gamma, 0.244, 0.005);
  // (117.81 + 27.14)/80 = 1.812
  EXPECT_NEAR(r.coef_axil, 1.812, 0.005);
  EXPECT_EQ(r.avisos, (std::vector<int>{39}));
}

TEST(CalcSeccFlxPil, DecidedCases) {
  // N 2 t, M1 5, M2 5 t·m: ν' = 2/150 = 0.0133 → first entry β 0.6 (never 0):
  // M = 5 + 0.6·5·0.30/0.30 = 8. γ 1.10: μ = 0.19556, ν = 0.01467:
  // (0.19556 − 0.55·0.01467·0.98533)/0.34833 = 0.5386 > 0.5367; at 1.09: 0.5337.
  EntradaSeccFlxPil e = PilDefecto();
  e.Nd = 2, e.Md1 = 5, e.Md2 = 5;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  EXPECT_EQ(r.indice_esviada, 0);
  EXPECT_NEAR(r.MomentoCalculo, 8, 1e-12);
  // By strain compatibility (EHE art. 42.1, the faces' bars at their depths, 39.27 t a face): 1.117.
  EXPECT_NEAR(r.gamma, 1.117, 0.005);

  // N −10 t, M1 5: γ 1.40: ν = −0.0933, μ = 0.15556: 0.15556/0.34833 + 0.0933 = 0.540 > 0.537;
  // at 1.39: 0.4434 + 0.0927 = 0.536. Axial: the steel alone, 78.54/10 = 7.854.
  e = PilDefecto();
  e.Nd = -10, e.Md1 = 5;
  r = CalculaSeccFlxPil(e);
  // By strain compatibility (EHE art. 42.1, the faces' bars at their depths): 1.437.
  EXPECT_NEAR(r.gamma, 1.437, 0.005);
  EXPECT_NEAR(r.coef_axil, 7.854, 0.005);
  EXPECT_FALSE(r.axil_supera);

  // Circle D 30, 12 Ø32, N 300 t, M 1 t·m raised to 300·0.02 = 6: Us =
  // 12·π·0.016²·40000 = 386.0 > Ac·fcd = 117.81: Msg(415). Strain
  // compatibility, squash load 117.81 + 386.0 = 503.8 t: at 300 t the
  // eccentricity 0.02 m costs little, γ 1.33 (399 t at 8.0 t·m; the table,
  // whose last row is ν 1.8, failed it at 0.75 for want of rows).
  e = PilDefecto(true);
  e.circulo = {12, 32};
  e.Nd = 300, e.Md1 = 1;
  r = CalculaSeccFlxPil(e);
  EXPECT_NEAR(r.MomentoCalculo, 6, 1e-12);
  EXPECT_NEAR(r.gamma, 1.33, 0.01);
  EXPECT_LE(r.gamma * 300, 117.81 + 386.0);
  EXPECT_EQ(r.avisos, (std::vector<int>{415}));
}

// The reinforcement is symmetric: a moment of either sign gives the same γ.
// M1 ±17.5: the default's 18.94. M1 17.5 with M2 ±10: ν' = 80/150 = 0.533,
// past the peak, β 0.9; M = 17.5 + 0.9·10 = 26.5 (a signed −10 would give
// 17.5 − 9 = 8.5 and an unsafe figure; both pairs alike: 10 > 1.6). Circle
// M1 −17.5: the resultant 17.5, not 80·0.02 = 1.6 over a negative moment
// (1.62): the default's 0.244. The rectangle by strain compatibility (EHE
// art. 42.1, the faces' bars at their depths, 39.27 t a face): 0.708 (M
// 18.94) and 0.463 (M 26.5; the falling row's 25.5 read 0.488); the circle
// 0.244.
TEST(CalcSeccFlxPil, NegativeMomentsTakenByMagnitude) {
  struct Caso {
    bool circular;
    double M1, M2, gamma, momento;
  };
  const Caso casos[] = {
      {false, -17.5, 0, 0.708, 18.94}, {false, 17.5, -10, 0.463, 26.5},
      {false, -17.5, -10, 0.463, 26.5}, {true, -17.5, 0, 0.244, 17.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.circular << " " << c.M1 << " " << c.M2);
    EntradaSeccFlxPil e = PilDefecto(c.circular);
    e.Md1 = c.M1, e.Md2 = c.M2;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.MomentoCalculo, c.momento, 1e-9);
    EXPECT_NEAR(r.gamma, c.gamma, 0.005);
  }
}

// Both faces count, either may be the tensioned one: face 1 2Ø25 (39.270 t),
// face 2 2Ø12 (2·π·0.006²·40000 = 9.0478 t), N 80 t, M 10 t·m; the governing
// pair keeps M1 and takes 80·0.02 = 1.6 about b, ν' 0.533 past the peak, β
// 0.9: M = 10 + 0.9·1.6 = 11.44 about h. The weaker face on both: ω_a =
// 2·9.0478/150 = 0.12064. By strain compatibility (EHE art. 42.1), each
// face's bars at their own depth, face 1 at 0.0455, face 2's Ø12 at 0.025
// + 0.008 + 0.006 = 0.039, the weaker sense face 1 compressed: at 0.73, N
// 58.4, Mu 8.3877 >= 0.73·11.44 = 8.3512; at 0.74, N 59.2, Mu 8.4607 <
// 8.4656: 0.739 with Msg(39). The weaker face on both faces (an older
// rule) read 0.597 (at 0.59, N 47.2, Mu 6.7991 >= 6.7496; at 0.60 6.8408 <
// 6.8640); M 10 alone 0.79 by the simplified interaction; face 1 on both
// faces 1.28). The axial
// capacity and the limits take each face's own bars: (150 + 39.270 +
// 9.048)/80 = 2.479. Face 2 bare leaves plain concrete at e = 11.44/80 =
// 0.143 m, within 0.15 of the centre only just: 0.046 (0.072 at 11.28).
TEST(CalcSeccFlxPil, BothFacesCount) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara2 = {2, 12};
  e.Nd = 80, e.Md1 = 10;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.omega_a, 0.12064, 5e-5);
  EXPECT_NEAR(r.gamma, 0.739, 0.003);
  EXPECT_EQ(r.avisos, (std::vector<int>{39}));
  EXPECT_NEAR(r.Us, 39.270 + 9.0478, 0.002);
  EXPECT_NEAR(r.CapArmAxil, 39.270 + 9.0478, 0.002);
  EXPECT_NEAR(r.coef_axil, 2.479, 0.005);
  // The faces swapped: the same section.
  std::swap(e.cara1, e.cara2);
  EXPECT_NEAR(CalculaSeccFlxPil(e).gamma, 0.739, 0.003);
  // Face 2 bare: face 1's two bars still stand at its corners, one on each
  // side face, and bend about b with them: above plain concrete (by strain
  // compatibility at e = 0.143 m of 0.15: 0.046), within the section's
  // capacity bent each way alone.
  e = PilDefecto();
  e.cara2 = {0, 12};
  e.Nd = 80, e.Md1 = 10;
  r = CalculaSeccFlxPil(e);
  EXPECT_GT(r.gamma, 0.046 + 0.005);
  PilarCota p;
  p.b = p.h = 0.30, p.recub = r.recub, p.fcd = r.fcd, p.fyd = r.fyd, p.ehe = 2008;
  p.cara1 = r.CapArm[0], p.n1 = 2;
  p.N = 80, p.M1 = r.Md1, p.M2 = 0.02 * 80, p.coef = r.gamma;
  EXPECT_LE(r.gamma, FactorCargaPilarCota(p));
}

// The moment across b governs when it loads b the more: 25 x 50 (b x h),
// N 40, M1 0, M2 5. Pair 1: M1 raised to 40 · 0.025 = 1 (1/0.5 = 2), M2 5
// (5/0.25 = 20): about b, ν' = 40/208.33 = 0.192, between the rows 0.1
// (0.6) and 0.2 (0.7): β = 0.6 + 0.92·(0.7 − 0.6) = 0.692 (the nearest row
// read 0.7): M = 5 + 0.692 · 1 · 0.25/0.5 = 5.346; pair 2 (0, 5): 5. Recub
// 0.0455; the side faces hold a corner bar of each face: 19.635 + 19.635
// (π·0.0125²·40000), ω_a = 2 · 39.270/208.33 = 0.37699. By strain
// compatibility (EHE art. 42.1, the faces' bars at their depths, 39.27 t
// at 0.0455 from each face, depth 0.25 across 0.50): 2.302 (2.301 at the
// row's 5.35; pair 2's 5 alone 2.426). Reduced onto h (1 + 0.692 · 5 ·
// 0.5/0.25 = 7.92, depth 0.50) it reads 3.214.
TEST(CalcSeccFlxPil, BiaxialReducedOntoTheSideItLoadsMore) {
  EntradaSeccFlxPil e = PilDefecto();
  e.b = 0.25, e.h = 0.50;
  e.Nd = 40, e.Md1 = 0, e.Md2 = 5;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 5.346, 1e-9);
  EXPECT_NEAR(r.omega_a, 0.37699, 5e-5);
  EXPECT_NEAR(r.gamma, 2.302, 0.005);
  // A cover that does not fit within b is refused when b bends.
  e.b = 0.09;
  EXPECT_EQ(CalculaSeccFlxPil(e).rechazo, kPilRechazoRecubRect);
}

// EHE art. 42.2.1: the minimum eccentricity acts in one direction at a
// time, the other moment kept. 25 x 50 (b x h), N 220 t, M1 10 t·m, M2 0:
// Uc = 0.125·1666.67 = 208.33 t, ν' = 1.056, past the list's peak: β 0.9
// (the falling rows read 0.5), shown on the peak's row 3; main faces and
// side faces alike 2·39.270 t, ω_a = 2·39.270/208.33 = 0.37699; Recub
// 0.0455. By strain compatibility (EHE art. 42.1, the faces' bars at their
// depths, an independent integration of the parabola-rectangle):
//   pair 1 (max(10, 0.025·220 = 5.5), 0): about h, M = 10 (the old rule's
//   only pair), depth 0.50 across 0.25: 1.054, a pass;
//   pair 2 (10, 0.02·220 = 4.4): 10/0.5 = 20 > 4.4/0.25 = 17.6 loads h the
//   more; a pair of two moments is reduced onto both sides and the worse
//   governs. Onto h M = 10 + 0.9·4.4·0.5/0.25 = 17.92: 0.908. Onto b M =
//   4.4 + 0.9·10·0.25/0.5 = 8.9, depth 0.25 across 0.50: 0.872 < 1,
//   Msg(39), listed with the accidental 4.4 t·m across b (at the falling
//   row's β 0.5, M 6.9, it read 0.950).
TEST(CalcSeccFlxPil, AccidentalEccentricityOfTheThinSideWithTheDeepMomentKept) {
  EntradaSeccFlxPil e = PilDefecto();
  e.b = 0.25, e.h = 0.50;
  e.Nd = 220, e.Md1 = 10, e.Md2 = 0;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_EQ(r.indice_esviada, 3);
  EXPECT_NEAR(r.MomentoCalculo, 8.9, 1e-9);
  EXPECT_NEAR(r.Md1, 4.4, 1e-9);  // the governing side's moment, raised
  EXPECT_TRUE(r.momento_elevado);
  EXPECT_NEAR(r.omega_a, 0.37699, 5e-5);
  EXPECT_NEAR(r.gamma, 0.872, 0.005);
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), 39), r.avisos.end());
}

// The main program's 30 x 60 column (calc_pilar_test
// AccidentalEccentricityEachDirectionInTurn) in the section checker: 4Ø20 a
// main face, 1Ø12 a side face, ties Ø8, cover 30 (d' 0.048), HA-25, B 500 S.
// At N 300, ν' = 300/(0.18·1666.67) = 1.0, past the list's peak: β 0.9.
// M1 12.1: the pair (12.1, 6) is rated by its reduction onto b, M = 6 +
// 0.9·12.1·0.3/0.6 = 11.445, not onto h's M = 12.1 + 0.9·6·0.6/0.3 = 22.9.
// By strain compatibility (EHE art. 42.1, the faces' bars at their depths),
// the side faces' 2Ø20 + 1Ø12 = 7.414e-4·40000 = 29.657 t each at 0.048
// from the faces, ω_a = 2·29.657/300 = 0.19771: onto b (depth 0.30 across
// 0.60) 0.875, onto h (depth 0.60 across 0.30) 0.893 (the column's 0.879
// and 0.897 with its bars at 41000; at the falling row's β 0.5, M 9.025,
// it read 0.932). With the main faces' middle bars (2Ø20 a face, 12.566 t
// each, at 0.034 either side of the axis across b) credited between the
// side faces, as the main program's column credits them where its
// reinforcement factor counts them, an independent integration of the
// parabola-rectangle reads 0.976 onto b. Across the change of side (M1 = 0.04 N), M1 from 11.0 to
// 13.0 by 0.05 at N 280 … 320 (ν' 0.93 … 1.07, β 0.9 throughout), γ never
// rises with the moment.
TEST(CalcSeccFlxPil, BiaxialPairNeverGainsAcrossTheChangeOfSide) {
  EntradaSeccFlxPil e = PilDefecto();
  e.b = 0.30, e.h = 0.60;
  e.recub_nominal = 0.030;
  e.cara1 = e.cara2 = {4, 20};
  e.laterales = {1, 12};
  e.con_laterales = true;
  e.con_adicionales = false;
  e.diametro_cercos = 8;
  e.Nd = 300, e.Md1 = 12.1, e.Md2 = 0;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.recub, 0.048, 1e-12);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 11.445, 1e-9);
  EXPECT_NEAR(r.omega_a, 0.19771, 5e-5);
  EXPECT_NEAR(r.gamma, 0.976, 0.005);
  for (double N : {280.0, 290.0, 300.0, 310.0, 320.0}) {
    e.Nd = N;
    float anterior = 5.0f;
    for (int i = 0; i <= 40; ++i) {
      e.Md1 = 11.0 + 0.05 * i;
      SCOPED_TRACE(testing::Message() << "N " << N << " M1 " << e.Md1);
      const ResultadoSeccFlxPil q = CalculaSeccFlxPil(e);
      ASSERT_EQ(q.rechazo, 0);
      EXPECT_LE(q.gamma, anterior);
      anterior = q.gamma;
    }
  }
}

// A main face of one bar has no corner bar: the pair of two moments (M1,
// e_min N) is rated onto b with the two bars where they stand, at their
// faces' middles, and onto h with the main faces alone, never on a bare
// side set as plain concrete. HA-25, B 500 S, 30 x 30, cover 25, ties o8,
// 1o25 a face, N 500 kN, M1 40 kN m: read 1.08 where strain compatibility
// of the section, biaxial, gives 1.86.
TEST(CalcSeccFlxPil, OneBarFaceRatedWithTheBarsItHas) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara1 = e.cara2 = {1, 25};
  e.con_laterales = e.con_adicionales = false;
  e.Nd = 50, e.Md1 = 4, e.Md2 = 0;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_GE(r.gamma, 1.0f);
  EXPECT_LE(r.gamma, 1.86f);
}

TEST(CalcSeccFlxPil, MaterialsLimitsAndTies) {
  // No axial force: ">10", no axial warning.
  EntradaSeccFlxPil e = PilDefecto();
  e.Nd = 0;
  EXPECT_TRUE(CalculaSeccFlxPil(e).axil_supera);
  // A strong section: ">4" and no Msg(39).
  e = PilDefecto();
  e.Nd = 1, e.Md1 = 0.1;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  EXPECT_TRUE(r.gamma_supera);
  EXPECT_EQ(r.avisos, std::vector<int>{});
  // Face-2 bars of Ø6, 2·π·0.003²·40000 = 2.2619 t, ω_a = 2·2.2619/150 =
  // 0.03016; at γ 0.10 μ = 0.03889, ν = 0.05333: (0.03889 −
  // 0.55·0.05333·0.94667)/0.34833 = 0.03192 > 0.03016, the first step fails.
  // By strain compatibility (EHE art. 42.1), each face at its own depth
  // (face 1's 2Ø25 at 0.0455, the Ø6 at 0.036), face 1 compressed: at 0.08,
  // N 6.4, Mu 1.5560 >= 0.08·18.94 = 1.5152; at 0.09, N 7.2, Mu 1.6456 <
  // 1.7046: 0.084 (2Ø6 on both faces read 0.074). Ties: 1.5·6 = 9 < 15 cm
  // → Msg(418).
  e = PilDefecto();
  e.cara2 = {2, 6};
  r = CalculaSeccFlxPil(e);
  EXPECT_NEAR(r.CapArm[1], 2.2619, 5e-4);
  EXPECT_NEAR(r.gamma, 0.084, 0.003);
  EXPECT_FALSE(r.cercos_cumplen);
  EXPECT_EQ(r.avisos, (std::vector<int>{39, 418}));
  // Side bars: twice in the limits' steel, once in the axial capacity, not in bending.
  e = PilDefecto();
  // 2 Ø12: 2·π·0.006²·40000 = 9.048 t; faces 2·39.270 = 78.540 t.
  e.con_laterales = true;
  r = CalculaSeccFlxPil(e);
  EXPECT_NEAR(r.Us, 78.540 + 2 * 9.048, 0.002);
  EXPECT_NEAR(r.CapArmAxil, 78.540 + 9.048, 0.002);
  EXPECT_NEAR(r.omega_a, 0.5236, 0.0005);
  // B-400-S keeps 40000/1.15 = 34783, below the cap; EHE-98 takes 0.85.
  e = PilDefecto();
  e.fyk = 40000;
  e.ehe = 1998;
  r = CalculaSeccFlxPil(e);
  EXPECT_NEAR(r.fyd, 34782.61, 0.01);
  EXPECT_EQ(r.coef_fcd, 0.85);
}

// A pair of two moments bends both face sets and is rated with the weaker,
// as the main program's columns rate it. Faces 2o25 (39.27 t) and 2o10
// (2 pi 0.005^2 * 40000 = 6.283 t), Md1 1.8 t*m (18 kN*m), N stepped across
// e_min N = 1.80: main faces omega = 2 * 6.283/150 = 0.08378, side faces
// 2 * (19.635 + 3.142)/150 = 0.30369; Uc 150, nu' = N/150 about 0.6, past
// the list's peak: beta 0.9 (the falling row read 0.7).
// - 89.9 t: pair (1.80, 1.798) about h, M = 1.80 + 0.9 * 1.798 = 3.4182
//   (pair 1, (1.80, 0), 1.523);
// - 90.1 t: pair (1.80, 1.802) about b, M = 1.802 + 0.9 * 1.80 = 3.422
//   (pair 1, (1.802, 0), 1.520).
// By strain compatibility (EHE art. 42.1, the faces' bars at their depths,
// 6.283 t at 0.0455 from each face, an independent integration of the
// parabola-rectangle) on the weaker (main) faces: 1.320 and 1.318 (at the
// falling row's 0.7, 1.365 and 1.362).
TEST(CalcSeccFlxPil, BiaxialPairOnTheWeakerFaces) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara2 = {2, 10};
  e.Md1 = 1.8;
  for (double N : {89.9, 90.1}) {
    e.Nd = N;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.gamma, N < 90 ? 1.320 : 1.318, 0.005) << N;
    EXPECT_NEAR(r.omega_a, 0.08378, 5e-5) << N;
  }
  float anterior = 10.0f;
  for (int i = 850; i <= 950; ++i) {
    e.Nd = i / 10.0;
    const float g = CalculaSeccFlxPil(e).gamma;
    EXPECT_LE(g, anterior) << e.Nd;
    anterior = g;
  }
}

// A main face of one bar has it at its middle: bent across b it stands on
// the axis, no corner of the side faces. Default 30 x 30, face 1 2o25, face
// 2 1o25 (19.635 t a bar), no side bars, N 0, M2 17.5 (both pairs bend
// across b alone): the side faces bend with face 1's corner bars, one each,
// omega = 2 * 19.635/150 = 0.2618 (face 2's bar counted as a corner of both
// side faces doubled it, 0.5236). Pure bending by hand (pivot A, 10 per mil
// at d = 0.2545): 2.4 per mil at the top, x = 0.0024/0.0124 * 0.2545 =
// 0.04926; the block 0.7222 x b fcd = 17.79 t at 0.3878 x = 0.0191 from the
// top; the compressed bar 2.4 (0.04926 - 0.0455)/0.04926 = 0.183 per mil,
// 1.80 t; N = 17.79 + 1.80 - 19.635 = 0; M = 17.79 * 0.1309 + (1.80 +
// 19.635) * 0.1045 = 4.569 t*m: 4.569/17.5 = 0.261. That was the corners
// alone; face 2's bar on the axis bends with them, yielded in tension
// (pivot A, the neutral axis far above the centre), and the larger block
// it calls for raises the moment: an independent integration of the
// parabola-rectangle reads 0.379.
TEST(CalcSeccFlxPil, AFaceOfOneBarHasNoCorner) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara2 = {1, 25};
  e.Nd = 0;
  e.Md1 = 0;
  e.Md2 = 17.5;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.omega_a, 0.2618, 5e-5);
  EXPECT_NEAR(r.gamma, 0.379, 0.005);
}

// A thinner or weaker section never reads safer in biaxial bending, whatever
// its reduced axial force nu' = N/(h b fcd) does to beta. 30 x 30, 3o20 a
// main face, cover 25, ties o8 (Recub 0.025 + 0.008 + 0.010 = 0.043), N 66,
// M1 8 and M2 8, EHE-08: the pair of the two moments is rated on the weaker
// faces, the side faces with a corner bar of each main face, 2 * pi * 0.01^2
// * 40000 = 25.133 t a face (the main faces hold 37.699). By strain
// compatibility (EHE art. 42.1, an independent integration of the
// parabola-rectangle, bars at +-40000 at 0.043 from the faces):
// - 30 x 30, HA-25: nu' = 66/150 = 0.44, past the list's peak: beta 0.9, M
//   = 8 + 0.9 * 8 = 15.2 onto either side: 0.654.
// - b 29: nu' = 66/145 = 0.455, beta 0.9; 8/0.29 > 8/0.30 loads b the more:
//   onto b (depth 0.29) M = 8 + 0.9 * 8 * 0.29/0.30 = 14.96: 0.626; onto h
//   (depth 0.30 across 0.29) M = 8 + 0.9 * 8 * 0.30/0.29 = 15.448: 0.634;
//   the worse, 0.626, governs.
// - HA-20 (fcd 1333.33): nu' = 66/120 = 0.55, beta 0.9, M 15.2: 0.615.
// The list read row by row gave beta 0.9, 0.8 and 0.7: M 14.187 and 13.6,
// 0.672 and 0.704, both weaker sections above the 0.654 of the stronger.
// With the main faces' middle bars (12.566 t each) on the axis of the
// bending across b, as the main program's column credits them: 0.685,
// 0.657 and 0.627, in the same order.
TEST(CalcSeccFlxPil, BiaxialThinnerOrWeakerSectionNeverReadsSafer) {
  struct Caso {
    const char* que;
    double b, fck, momento, gamma;
  } casos[] = {{"30 x 30 HA-25", 0.30, 2500, 15.2, 0.685},
               {"b 29", 0.29, 2500, 14.96, 0.657},
               {"HA-20", 0.30, 2000, 15.2, 0.627}};
  double base = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaSeccFlxPil e = PilDefecto();
    e.b = c.b;
    e.fck = c.fck;
    e.cara1 = e.cara2 = {3, 20};
    e.Nd = 66, e.Md1 = 8, e.Md2 = 8;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.recub, 0.043, 1e-12);
    EXPECT_NEAR(r.MomentoCalculo, c.momento, 1e-9);
    EXPECT_NEAR(r.omega_a, 2 * 25.133 / (c.b * 0.30 * c.fck / 1.5), 5e-5);
    EXPECT_NEAR(r.gamma, c.gamma, 0.005);
    if (base == 0) base = r.gamma;
    EXPECT_LE(r.gamma, base);
  }
}

// Ties and bars by every limit of EHE 42.3.1, the main program's column
// rule, under both editions: 25 x 25, 2o20 a face, ties o6 at 28 cm: limit
// min(15 * 2.0, 25, 30) = 25 cm, Msg 1617 naming 25; 30 x 30, 2o25, ties o8
// at 35: min(37.5, 30, 30) = 30 cm, Msg 1617 naming 30, once; 45 x 45, 2o20,
// ties o6 at 15: the bars stand 45 - 2 * (2.5 + 0.6 + 1.0) = 36.8 cm apart
// > 30, Msg 1359, the ties pass.
TEST(CalcSeccFlxPil, TieAndBarSpacingByEveryLimit) {
  prueba::MensajesMarcados msg("#");
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  struct Caso {
    double lado;
    int diam, cerco;
    double sep;
    std::vector<std::string> avisos;
    bool cercos;
  } casos[] = {
      {0.25, 20, 6, 28, {"1617 25,00 cm"}, false},
      {0.30, 25, 8, 35, {"1617 30 cm"}, false},
      {0.45, 20, 6, 15, {"1359 30 cm (EHE)"}, true},
  };
  for (int ehe : {1998, 2008})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(ehe) + " " + std::to_string(c.lado));
      EntradaSeccFlxPil e = PilDefecto();
      e.ehe = ehe;
      e.b = e.h = c.lado;
      e.cara1 = e.cara2 = {2, c.diam};
      e.diametro_cercos = c.cerco;
      e.separacion_cercos = c.sep;
      e.Nd = 20, e.Md1 = 1;
      const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
      ASSERT_EQ(r.rechazo, 0);
      EXPECT_EQ(r.cercos_cumplen, c.cercos);
      std::vector<std::string> vistos;
      for (const std::string& t : TextosResultadoSeccFlxPil(r).avisos)
        if (t.rfind("#1617", 0) == 0 || t.rfind("#1359", 0) == 0) vistos.push_back(t.substr(1));
      EXPECT_EQ(vistos, c.avisos);
    }
  SepDecimal = sep;
}

TEST(CalcSeccFlxPil, Refusals) {
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaSeccFlxPil&);
    int rechazo;
  };
  const Caso casos[] = {
      {"cover NO", [](EntradaSeccFlxPil& e) { e.sin_recubrimiento = true; }, kPilRechazoDurabilidad},
      {"b 0", [](EntradaSeccFlxPil& e) { e.b = 0; }, kPilRechazoDimension},
      {"D 0", [](EntradaSeccFlxPil& e) { e.circular = true; e.D = 0; }, kPilRechazoDimension},
      // 2·(0.050 + 0.0205) = 0.141 ≥ 0.14
      {"rectangle 2·Recub ≥ h", [](EntradaSeccFlxPil& e) { e.recub_nominal = 0.05; e.h = 0.14; }, kPilRechazoRecubRect},
      // (0.1 + 0.014)/0.285 = 0.4
      {"circle Recub/D ≥ 0.40", [](EntradaSeccFlxPil& e) { e.circular = true; e.recub_nominal = 0.1; e.D = 0.285; }, kPilRechazoRecubCirc},
      {"tie spacing 0", [](EntradaSeccFlxPil& e) { e.separacion_cercos = 0; }, kPilRechazoCercos},
      // No ties: no spacing to refuse.
      {"no ties", [](EntradaSeccFlxPil& e) { e.sin_cercos = true; e.separacion_cercos = 0; }, 0},
      {"circle in tension", [](EntradaSeccFlxPil& e) { e.circular = true; e.Nd = -1; }, kPilRechazoTraccionCirc},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaSeccFlxPil e = PilDefecto();
    c.cambia(e);
    EXPECT_EQ(CalculaSeccFlxPil(e).rechazo, c.rechazo);
  }
}

// No ties fail the ties with Msg 1596 alone, the diameter and spacing rules not read.
TEST(CalcSeccFlxPil, SinCercosNoCumple) {
  EntradaSeccFlxPil e = PilDefecto();
  const ResultadoSeccFlxPil con = CalculaSeccFlxPil(e);
  ASSERT_EQ(con.rechazo, 0);
  EXPECT_TRUE(con.cercos_cumplen);
  e.sin_cercos = true;
  const ResultadoSeccFlxPil sin = CalculaSeccFlxPil(e);
  ASSERT_EQ(sin.rechazo, 0);
  EXPECT_FALSE(sin.cercos_cumplen);
  ASSERT_FALSE(sin.avisos.empty());
  EXPECT_EQ(sin.avisos.back(), kPilAvisoSinCercos);
  EXPECT_EQ(std::count(sin.avisos.begin(), sin.avisos.end(), 417) +
                std::count(sin.avisos.begin(), sin.avisos.end(), 418),
            0);
}

TEST(CalcSeccFlxPil, SweepGivesFiniteResultsOrARefusal) {
  const double valores[] = {0, -1, 1e-6, 1e6, 1e300, -1e300};
  for (bool circular : {false, true})
    for (double v : valores)
      for (int campo = 0; campo < 7; ++campo) {
        EntradaSeccFlxPil e = PilDefecto(circular);
        switch (campo) {
          case 0: e.b = v; break;
          case 1: e.h = v; break;
          case 2: e.D = v; break;
          case 3: e.recub_nominal = v; break;
          case 4: e.Nd = v; break;
          case 5: e.Md1 = v; break;
          case 6: e.separacion_cercos = v; break;
        }
        const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
        if (r.rechazo) continue;
        for (double x : {r.MomentoCalculo, r.omega_a, r.coef_axil, static_cast<double>(r.gamma)})
          EXPECT_TRUE(std::isfinite(x)) << circular << " " << campo << " " << v;
      }
}

// The axial coefficient takes the concrete at the stress block's plateau,
// 0.85·fcd under EHE-98 (art. 39.5). 30 × 30, 2Ø16 on each main face, ties
// Ø6/15, N 170 t, M 0. Steel at the 400 N/mm2 cap, 40000 t/m2: 4·π·0.008²·
// 40000 = 32.17 t.
//   EHE-98: (0.85·150 + 32.17)/170 = 0.939, Msg 38
//   EHE-08: (150 + 32.17)/170 = 1.072, no Msg 38
// Circle D 30, 8Ø20, N 210 t: (0.85·117.81 + 8·π·0.01²·40000)/210 =
// (100.14 + 100.53)/210 = 0.956.
TEST(CalcSeccFlxPil, AxialCoefficientTakesTheBlockFactor) {
  struct Caso {
    bool circular;
    int ehe;
    double coef;
    bool msg38;
  } casos[] = {
      {false, 1998, 0.939, true}, {false, 2008, 1.072, false}, {true, 1998, 0.956, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.circular << " " << c.ehe);
    EntradaSeccFlxPil e = PilDefecto(c.circular);
    e.cara1 = e.cara2 = {2, 16};
    e.circulo = {8, 20};
    e.diametro_cercos = 6;
    e.ehe = c.ehe;
    e.Nd = c.circular ? 210 : 170;
    e.Md1 = 0;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.coef_axil, c.coef, 0.005);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 38), c.msg38 ? 1 : 0);
  }
}

// The circle by strain compatibility (EHE art. 42.1: parabola-rectangle at
// α·fcd, α 1 under EHE-08 and 0.85 under EHE-98, 2 ‰ at 3h/7, bars at their
// places), the minimum eccentricity kept. Hand cases by an independent
// integration of the circle, the bars at 40000 t/m2:
//   D 30, cover 25, ties Ø6, 8Ø20 (axes at 0.041 from the face), N 210 t,
//   M 4.2 t·m (= 0.02·N): EHE-08 0.843, EHE-98 0.773, Msg
//   39. The squash load is 0.0707·1666.67 + 8·π·0.01²·40000 = 117.8 + 100.5
//   = 218.3 t (EHE-98 200.7): the table's 1.06 claimed 222.6 t at 2 cm.
//   D 40, 6Ø16 (axes at 0.039), N 200 t, M 7.5 t·m: EHE-08 0.980,
//   EHE-98 0.861 (the table gave 1.05).
TEST(CalcSeccFlxPil, CircleByStrainCompatibility) {
  struct Caso {
    double D;
    GrupoBarrasSecc barras;
    double N, M;
    int ehe;
    double gamma;
  } casos[] = {
      {0.30, {8, 20}, 210, 4.2, 2008, 0.843}, {0.30, {8, 20}, 210, 4.2, 1998, 0.773},
      {0.40, {6, 16}, 200, 7.5, 2008, 0.980}, {0.40, {6, 16}, 200, 7.5, 1998, 0.861},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.D << " " << c.ehe);
    EntradaSeccFlxPil e = PilDefecto(true);
    e.D = c.D;
    e.circulo = c.barras;
    e.diametro_cercos = 6;
    e.ehe = c.ehe;
    e.Nd = c.N, e.Md1 = c.M;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.gamma, c.gamma, 0.005);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 39), 1);
  }

  // The grid: D 30–50, 6–10 bars Ø16–Ø25, ν 0.2–1.0, e 2–20 cm, both
  // editions. The box is the strain-compatibility factor of the same ring,
  // and γ·N never exceeds the squash load Ac·α·fcd + As·fyd (fyd capped at
  // the compressed bars' 400 N/mm²).
  for (int ehe : {1998, 2008})
    for (double D : {0.30, 0.40, 0.50})
      for (GrupoBarrasSecc g : {GrupoBarrasSecc{6, 16}, GrupoBarrasSecc{8, 20}, GrupoBarrasSecc{10, 25}})
        for (double nu : {0.2, 0.5, 0.8, 1.0})
          for (double exc : {0.02, 0.08, 0.20}) {
            SCOPED_TRACE(testing::Message() << ehe << " D" << D << " " << g.n << "Ø" << g.diametro
                                            << " ν" << nu << " e" << exc);
            EntradaSeccFlxPil e = PilDefecto(true);
            e.D = D;
            e.circulo = g;
            e.ehe = ehe;
            const double alfa = ehe == 1998 ? 0.85 : 1.0;
            const double Ac = 3.14159265358979 * D * D / 4, fcd = 2500 / 1.5;
            e.Nd = nu * Ac * fcd;
            e.Md1 = exc * e.Nd;
            const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
            ASSERT_EQ(r.rechazo, 0);
            // The minimum eccentricity, D/20 from D 40 on, stays.
            EXPECT_NEAR(r.MomentoCalculo, std::max(exc, std::max(D / 20, 0.02)) * e.Nd, 1e-9);
            const double sc = FactorCargaCircular(D, fcd, alfa, r.fyd, g.n, r.Us, D / 2 - r.recub,
                                                  e.Nd, r.MomentoCalculo);
            if (sc <= 4.0) {
              EXPECT_NEAR(r.gamma, sc, 0.01);
            }
            EXPECT_LE(r.gamma * e.Nd, Ac * alfa * fcd + r.Us + 1e-6);
          }
}

// The rectangle by strain compatibility (EHE art. 42.1), each reduced pair
// with its faces' bars at their depths. Hand case, EHE-08: 30 × 30, cover
// 25, ties Ø6, 2Ø16 a face (axes 0.039 from the faces), N 100 t, M 8 t·m:
// an independent integration of the parabola-rectangle with the bars at
// 40000 t/m2 gives 0.968, Msg 39; the simplified interaction, fitted
// to the 0.85·fcd block, read 1.05. The window reads the pair (8, 0) and
// the pair with 100·0.02 = 2 about b; its coefficient is never above the
// first pair's strain-compatibility factor.
TEST(CalcSeccFlxPil, RectangleNeverAboveStrainCompatibility) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara1 = e.cara2 = {2, 16};
  e.diametro_cercos = 6;
  e.Nd = 100, e.Md1 = 8;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_LE(r.gamma, 0.968 + 0.005);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 39), 1);

  // The grid: ν 0.2–1.0, 2Ø12…2Ø25 a face, both editions, e 5 cm.
  for (int ehe : {1998, 2008})
    for (int diam : {12, 16, 20, 25})
      for (double nu : {0.2, 0.4, 0.6, 0.8, 1.0}) {
        SCOPED_TRACE(testing::Message() << ehe << " 2Ø" << diam << " ν" << nu);
        EntradaSeccFlxPil g = PilDefecto();
        g.ehe = ehe;
        g.cara1 = g.cara2 = {2, diam};
        g.Nd = nu * 150;
        g.Md1 = 0.05 * g.Nd;
        const ResultadoSeccFlxPil rg = CalculaSeccFlxPil(g);
        ASSERT_EQ(rg.rechazo, 0);
        SeccionInteraccion s;
        s.ancho = s.canto = 0.30;
        s.fcd = 2500 / 1.5;
        s.alfa = ehe == 1998 ? 0.85 : 1.0;
        s.fyd = rg.fyd;
        const double cara = 2 * 3.14159265358979 * diam * diam / 4e6 * rg.fyd;
        s.barras = {{0.15 - rg.recub, cara}, {rg.recub - 0.15, cara}};
        EXPECT_LE(rg.gamma, FactorCargaInteraccion(s, g.Nd, g.Md1) + 0.01);
      }
}

// A biaxial pair is never rated above the section's own strain
// compatibility. 30 x 30, a bar of 32 at each corner (2 o 32 a face, 8.042
// cm2 x 40000 = 32.17 t each), ties o8, cover 30: axes 30 + 8 + 16 = 54
// mm in (+-0.096 m). N 18, M 8.82 each way; e_min N = 0.36 below both:
// both pairs (8.82, 8.82).
// - EHE-98 (block 0.85 fcd): the reduction, beta 0.62 at nu 18/150 = 0.12,
//   read 1.02. The section about its diagonal: the two corners in tension
//   yielded give 2 x 32.17 x 0.136 = 8.74 m·t, the compressed corner about
//   2.3 more, 11.0 < sqrt(2) x 8.82 = 12.47; a fibre model with every
//   neutral-axis angle gives 0.983: "0,98" with Msg 39.
// - EHE-08 (block fcd): the section 1.024 by the fibre model: passing,
//   no warning.
// - 4 o 25 at the corners (4.909 cm2 x 40000 = 19.63 t each), EHE-98, N
//   18, M 6 each way: the section (fibre model 1.05) above the reduction,
//   which keeps its figure.
TEST(CalcSeccFlxPil, BiaxialPairWithinTheSectionsStrainCompatibility) {
  struct Caso {
    int ehe, diam;
    double M;
    double lo, hi;
    bool aviso;
  };
  for (const Caso c : {Caso{1998, 32, 8.82, 0.975, 0.985, true},
                       Caso{2008, 32, 8.82, 1.0, 1.03, false}}) {
    SCOPED_TRACE(testing::Message() << c.ehe << " o" << c.diam);
    EntradaSeccFlxPil e = PilDefecto();
    e.ehe = c.ehe;
    e.recub_nominal = 0.030;
    e.cara1 = e.cara2 = {2, c.diam};
    e.Nd = 18, e.Md1 = e.Md2 = c.M;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_GE(r.gamma, c.lo);
    EXPECT_LE(r.gamma, c.hi);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 39), c.aviso ? 1 : 0);
    EXPECT_FLOAT_EQ(r.gamma, static_cast<float>(std::min(r.coef_reduccion,
                                                         r.coef_esviada_seccion)));
  }
  EntradaSeccFlxPil e = PilDefecto();
  e.ehe = 1998;
  e.recub_nominal = 0.030;
  e.cara1 = e.cara2 = {2, 25};
  e.Nd = 18, e.Md1 = e.Md2 = 6;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_GT(r.coef_esviada_seccion, r.coef_reduccion);
  EXPECT_FLOAT_EQ(r.gamma, static_cast<float>(r.coef_reduccion));
}

// The squash load with the minimum eccentricity, the neutral axis below
// the section, by hand from EHE art. 42.1 (parabola-rectangle at α·fcd,
// 2 ‰ at 3h/7 of the compressed face, bars at Es·ε up to the column's
// fyd = min(fyk/1.15, 400 N/mm²)). 30 × 30, cover 30, ties Ø6, 2Ø20 a face
// (6.283 cm² each, axes 0.030 + 0.006 + 0.010 = 0.046 from the faces),
// N 100 t, no moment: e = 0.02·N about either side (h/20 = 1.5 cm < 2).
// The failure state whose M/N is 0.02:
//  - EHE-08, B 500 S (bars at 40000): εc 3.17 ‰ / 0.44 ‰; near face
//    2.75 ‰ → 40000 → 25.13 t, far face 0.86 ‰ → 17111 → 10.75 t; block
//    132.52 t at 0.0141 above the centre: N = 168.41, M = 132.52·0.0141 +
//    (25.13 − 10.75)·0.104 = 1.87 + 1.50 = 3.37 = 0.02·168.4; γ 1.684.
//  - EHE-08, B 400 S (34782.6): εc 3.22 / 0.37 ‰; 21.86 t and 16114 →
//    10.13 t; block 130.97 at 0.0156: N 162.95, M 3.26; γ 1.629.
//  - EHE-98 (0.85·fcd), B 500 S: εc 3.15 / 0.47 ‰; 25.13 and 17595 →
//    11.06; block 113.27 at 0.0135: N 149.45, M 2.99; γ 1.495.
//  - EHE-98, B 400 S: εc 3.21 / 0.39 ‰; 21.86 and 16464 → 10.35; block
//    111.79 at 0.0151: N 143.99, M 2.88; γ 1.440.
// And in tension, N −25 t (no minimum eccentricity: it bends nothing): the
// four bars, 12.566 cm², alone: B 400 S 12.566·3.478 = 43.71 t, γ 1.748;
// B 500 S at the columns' 400 N/mm², 50.27 t, γ 2.011 (fyk/1.15 would give
// 54.64 t, 2.186: the cap keeps it on the safe side by 8 %).
TEST(CalcSeccFlxPil, SquashWithTheMinimumEccentricityByEditionAndGrade) {
  struct Caso {
    int ehe;
    double fyk, N, gamma;
  } casos[] = {
      {2008, 50000, 100, 1.684}, {2008, 40000, 100, 1.629}, {1998, 50000, 100, 1.495},
      {1998, 40000, 100, 1.440}, {2008, 40000, -25, 1.748}, {2008, 50000, -25, 2.011},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ehe << " fyk " << c.fyk << " N " << c.N);
    EntradaSeccFlxPil e = PilDefecto();
    e.recub_nominal = 0.030;
    e.diametro_cercos = 6;
    e.cara1 = e.cara2 = {2, 20};
    e.ehe = c.ehe;
    e.fyk = c.fyk;
    e.Nd = c.N;
    e.Md1 = e.Md2 = 0;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.recub, 0.046, 1e-12);
    EXPECT_NEAR(r.gamma, c.gamma, 0.01 * c.gamma);
  }
}

}  // namespace
}  // namespace zv
