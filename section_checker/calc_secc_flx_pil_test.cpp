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
//   ν' = 80/150 = 0.533 → entry 4, β 0.8: M = 17.5 + 0.8·1.6 = 18.78 governs.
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
  // M 18.78. The single-precision step 0.75 is 0.7499996: ν = 0.39999 < 0.4,
  // f 1: μ = 0.3130, (0.3130 − 0.55·0.4·0.6)/0.34833 = 0.5196 ≤ 0.537;
  // γ 0.76: μ = 0.76·18.78/45 = 0.31717, ν = 0.40533, f 0.93:
  //   (0.31717 − 0.55·0.40533·0.59467)/(0.93·0.34833) = 0.5698 > 0.537.
  // (Pair 1 alone, the old rule, gave 0.80.) That was the simplified
  // interaction; by strain compatibility (EHE art. 42.1, the faces' bars at their depths), an independent integration
  // of the parabola-rectangle with 2Ø25 (39.27 t) at 0.0455 from each face
  // gives 0.715 for (80, 18.78) (0.727 at 41000).
  EXPECT_NEAR(r.MomentoCalculo, 18.78, 1e-9);
  EXPECT_NEAR(r.gamma, 0.715, 0.005);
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
// M1 ±17.5: the default's 18.78 and 0.76. M1 17.5 with M2 ±10: ν' = 80/150 = 0.533 →
// entry Fix(5.83) − 1 = 4, β 0.8; M = 17.5 + 0.8·10 = 25.5 (a signed −10
// would give 9.5 and an unsafe 1.33). γ 0.53: μ = 0.30033, ν = 0.28267, f 1:
// (0.30033 − 0.55·0.28267·0.71733)/0.34833 = 0.5420 > 0.5367; at 0.52:
// (0.29467 − 0.11023)/0.34833 = 0.5295 (both pairs alike: 10 > 1.6). Circle M1 −17.5: the resultant 17.5,
// not 80·0.02 = 1.6 over a negative moment (1.62): the default's 0.248. The
// rectangle by strain compatibility (EHE art. 42.1, the faces' bars at their depths, 39.27 t a
// face): 0.715 (M 18.78) and 0.488 (M 25.5); the circle 0.244.
TEST(CalcSeccFlxPil, NegativeMomentsTakenByMagnitude) {
  struct Caso {
    bool circular;
    double M1, M2, gamma, momento;
  };
  const Caso casos[] = {
      {false, -17.5, 0, 0.715, 18.78}, {false, 17.5, -10, 0.488, 25.5},
      {false, -17.5, -10, 0.488, 25.5}, {true, -17.5, 0, 0.244, 17.5},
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
// pair keeps M1 and takes 80·0.02 = 1.6 about b: M = 10 + 0.8·1.6 = 11.28
// about h. The weaker face on both: ω_a = 2·9.0478/150 = 0.12064 (the
// simplified steps below, at 41000, read 0.12365). γ 0.67:
// μ = 0.16795, ν = 0.35733 (f 1): (0.16795 − 0.55·0.35733·0.64267)/0.34833
// = 0.11954 ≤ 0.12365; γ 0.68: μ = 0.17045, ν = 0.36267: (0.17045 −
// 0.12819)/0.34833 = 0.12438 > 0.12365 → 0.68 with Msg(39) (M 10 alone, the
// old rule, gave 0.79; face 1 on both faces gave 1.28). The axial
// capacity and the limits take each face's own bars: (150 + 39.270 + 9.048)/80 = 2.479.
// Those were the simplified interaction's steps; by strain compatibility (EHE art. 42.1, the faces' bars at their depths),
// 2Ø12 at each face's depth: 0.594 (0.600 at 41000); face 2 bare leaves plain concrete at
// e = 11.28/80 = 0.141 m, within 0.15 of the centre only just: 0.072.
TEST(CalcSeccFlxPil, BothFacesCount) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara2 = {2, 12};
  e.Nd = 80, e.Md1 = 10;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.omega_a, 0.12064, 5e-5);
  EXPECT_NEAR(r.gamma, 0.594, 0.005);
  EXPECT_EQ(r.avisos, (std::vector<int>{39}));
  EXPECT_NEAR(r.Us, 39.270 + 9.0478, 0.002);
  EXPECT_NEAR(r.CapArmAxil, 39.270 + 9.0478, 0.002);
  EXPECT_NEAR(r.coef_axil, 2.479, 0.005);
  // The faces swapped: the same section.
  std::swap(e.cara1, e.cara2);
  EXPECT_NEAR(CalculaSeccFlxPil(e).gamma, 0.594, 0.005);
  // Face 2 bare: ω_a 0, the concrete alone; ω_r turns positive once
  // (11.28/45)·γ > 0.55·0.5333·γ·(1 − 0.5333·γ), γ > 0.2727: 0.28 (at 0.27
  // (0.06768 − 0.55·0.144·0.856)/0.34833 < 0; at 0.28 (0.07019 −
  // 0.06986)/0.34833 > 0); M 10 alone gave 0.46. Plain concrete by strain
  // compatibility at e = 0.141 m of 0.15: 0.072.
  e = PilDefecto();
  e.cara2 = {0, 12};
  e.Nd = 80, e.Md1 = 10;
  EXPECT_NEAR(CalculaSeccFlxPil(e).gamma, 0.072, 0.005);
}

// The moment across b governs when it loads b the more: 25 x 50 (b x h),
// N 40, M1 0, M2 5. Pair 1: M1 raised to 40 · 0.025 = 1 (1/0.5 = 2), M2 5
// (5/0.25 = 20): about b, ν' = 40/208.33 = 0.192 → entry 1, β 0.7: M = 5 +
// 0.7 · 1 · 0.25/0.5 = 5.35; pair 2 (0, 5): 5. Recub 0.0455, δ' = 0.5 -
// 0.0455/0.25 = 0.318; K = 0.25² · 0.5 · 1666.67 = 52.083, Uc 208.33; the
// side faces hold a corner bar of each face: 19.635 + 19.635 (π·0.0125²·
// 40000), ω_a = 2 · 39.270/208.33 = 0.37699 (0.38642 at 41000, the figure
// the simplified steps that follow were worked with). γ 2.44: μ = 0.25064, ν = 0.46848 (f 0.93):
// (0.25064 - 0.55 · 0.46848 · 0.53152)/(0.93 · 0.318) = 0.38440 ≤ 0.38642;
// γ 2.45: μ = 0.25166, ν = 0.47040: 0.38766 > 0.38642 → 2.45 (M 5 alone, the
// old rule, 2.63). Reduced onto h (0.7 · 5 · 0.5/0.25 + 1 = 8 over K 104.17)
// it showed 3.43. By strain compatibility (EHE art. 42.1, the faces' bars at their depths): 2.301
// (2.318 at 41000).
TEST(CalcSeccFlxPil, BiaxialReducedOntoTheSideItLoadsMore) {
  EntradaSeccFlxPil e = PilDefecto();
  e.b = 0.25, e.h = 0.50;
  e.Nd = 40, e.Md1 = 0, e.Md2 = 5;
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 5.35, 1e-9);
  EXPECT_NEAR(r.omega_a, 0.37699, 5e-5);
  EXPECT_NEAR(r.gamma, 2.301, 0.005);
  // A cover that does not fit within b is refused when b bends.
  e.b = 0.09;
  EXPECT_EQ(CalculaSeccFlxPil(e).rechazo, kPilRechazoRecubRect);
}

// EHE art. 42.2.1: the minimum eccentricity acts in one direction at a
// time, the other moment kept. 25 x 50 (b x h), N 220 t, M1 10 t·m, M2 0:
// Uc = 0.125·1666.67 = 208.33 t, ν' = 1.056 → entry Fix(10.56 + 0.5) − 1 =
// 10, β 0.5; K = 0.5²·0.25·1666.67 = 104.17; δ' = 0.5 − 0.0455/0.5 = 0.409;
// main faces ω_a = 2·39.270/208.33 = 0.37699 (0.38642 at 41000, the
// figure of the simplified steps below).
//   pair 1 (max(10, 0.025·220 = 5.5), 0): about h, M = 10 (the old rule's
//   only pair): γ 1.06 (at 1.05 ν 1.1088, μ 0.10080: 0.10080/(0.93·0.409) +
//   0.1088 = 0.3738; at 1.06 ν 1.1194, μ 0.10176: 0.2675 + 0.1194 = 0.3869 >
//   0.38642), a pass;
//   pair 2 (10, 0.02·220 = 4.4): 10/0.5 = 20 > 4.4/0.25 = 17.6 loads h the
//   more; a pair of two moments is reduced onto both sides (the side faces'
//   corner bars 20.126 + 20.126 give the same ω 0.38642) and the worse
//   governs. Onto h M = 10 + 0.5·4.4·0.5/0.25 = 14.4: at 0.97 ν 1.0243, μ
//   0.13409: 0.13409/0.38037 + 0.0243 = 0.3769 ≤ 0.38642; at 0.98 ν 1.0349,
//   μ 0.13548: 0.3562 + 0.0349 = 0.3911 > 0.38642 → 0.98. Onto b M = 4.4 +
//   0.5·10·0.25/0.5 = 6.9, K = 0.25²·0.5·1666.67 = 52.083, δ' = 0.5 −
//   0.0455/0.25 = 0.318: at 0.92 μ 0.12188, ν 0.97152 (f 0.88): (0.12188 −
//   0.55·0.97152·0.02848)/0.27984 = 0.38116 ≤ 0.38642; at 0.93 μ 0.12321,
//   ν 0.98208: (0.12321 − 0.55·0.98208·0.01792)/0.27984 = 0.40569 → γ 0.93
//   < 1, Msg(39), listed with the accidental 4.4 t·m across b (by the
//   moments' side alone it read 0.98). By strain compatibility (EHE art. 42.1, the faces' bars at their depths)
//   the reduction onto b reads 0.950 (0.957 at 41000), still below 1 and still governing.
TEST(CalcSeccFlxPil, AccidentalEccentricityOfTheThinSideWithTheDeepMomentKept) {
  EntradaSeccFlxPil e = PilDefecto();
  e.b = 0.25, e.h = 0.50;
  e.Nd = 220, e.Md1 = 10, e.Md2 = 0;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_EQ(r.indice_esviada, 10);
  EXPECT_NEAR(r.MomentoCalculo, 6.9, 1e-9);
  EXPECT_NEAR(r.Md1, 4.4, 1e-9);  // the governing side's moment, raised
  EXPECT_TRUE(r.momento_elevado);
  EXPECT_NEAR(r.omega_a, 0.37699, 5e-5);
  EXPECT_NEAR(r.gamma, 0.950, 0.005);
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), 39), r.avisos.end());
}

// The main program's 30 x 60 column (calc_pilar_test
// AccidentalEccentricityEachDirectionInTurn) in the section checker: 4Ø20 a
// main face, 1Ø12 a side face, ties Ø8, cover 30 (d' 0.048), HA-25, B 500 S.
// At N 300, M1 12.1 the pair (12.1, 6) is rated by its reduction onto b,
// M = 6 + 0.5·12.1·0.3/0.6 = 9.025 (0.94, the column's hand figure), not
// onto h's 0.96. By strain compatibility (EHE art. 42.1, the faces' bars at their depths), the
// side faces' 2Ø20 + 1Ø12 = 7.414e-4·40000 = 29.657 t each at 0.048 from
// the faces, ω_a = 2·29.657/300 = 0.19771: 0.932 (0.936 at 41000). Across
// the change of side (M1 = 0.04 N), M1 from 11.0 to
// 13.0 by 0.05 at N 280 … 320, γ never rises with the moment.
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
  EXPECT_NEAR(r.MomentoCalculo, 9.025, 1e-9);
  EXPECT_NEAR(r.omega_a, 0.19771, 5e-5);
  EXPECT_NEAR(r.gamma, 0.932, 0.005);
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
  // Face-2 bars of Ø6 are the weaker face, standing for both: 2·π·0.003²·40000
  // = 2.2619 t, ω_a = 2·2.2619/150 = 0.03016; at γ 0.10 μ = 0.03889, ν =
  // 0.05333: (0.03889 − 0.55·0.05333·0.94667)/0.34833 = 0.03192 > 0.03016,
  // the first step fails (by strain compatibility (EHE art. 42.1, the faces' bars at their depths), 2Ø6 at each
  // face's depth: 0.074, 0.076 at 41000). Ties: 1.5·6 = 9 < 15 cm → Msg(418).
  e = PilDefecto();
  e.cara2 = {2, 6};
  r = CalculaSeccFlxPil(e);
  EXPECT_NEAR(r.CapArm[1], 2.2619, 5e-4);
  EXPECT_NEAR(r.gamma, 0.074, 0.005);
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
// 2 * (19.635 + 3.142)/150 = 0.30369; K 45, Uc 150, beta' 0.34833, EHE-08
// (0.88). The simplified steps below were worked at 41000 (omega 0.08587).
// - 89.9 t: pair (1.80, 1.798) about h, nu' 0.599 -> beta 0.7, M = 1.80 +
//   0.7 * 1.798 = 3.0586: at 1.41 mu 0.09584, nu 0.84506, (0.09584 - 0.55 *
//   0.84506 * 0.15494)/0.30653 = 0.0777 <= 0.08587; at 1.42 mu 0.09652, nu
//   0.85105, (0.09652 - 0.06972)/0.30653 = 0.0874 > 0.08587: 1.42.
// - 90.1 t: pair (1.80, 1.802) about b, M = 1.802 + 0.7 * 1.80 = 3.062; on
//   the side faces it read 1.55; on the weaker main faces at 1.42 mu
//   0.09662, nu 0.85295, (0.09662 - 0.06898)/0.30653 = 0.0902 > 0.08587:
//   1.42.
// By strain compatibility (EHE art. 42.1, the faces' bars at their depths) on the weaker (main) faces: 1.365 and
// 1.362 (1.367 and 1.365 at 41000).
TEST(CalcSeccFlxPil, BiaxialPairOnTheWeakerFaces) {
  EntradaSeccFlxPil e = PilDefecto();
  e.cara2 = {2, 10};
  e.Md1 = 1.8;
  for (double N : {89.9, 90.1}) {
    e.Nd = N;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.gamma, N < 90 ? 1.365 : 1.362, 0.005) << N;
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

}  // namespace
}  // namespace zv
