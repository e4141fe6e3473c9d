#include "core/clase_acero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/interaccion_recorder.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

TEST(ClaseSeccionTest, ClassesInCompressionAndBending) {
  struct Caso {
    const char* nombre;
    const char* familia;
    float fy, h, b, tw, tf, r;
    int axil, flexion;
  };
  const Caso casos[] = {
      // fy 23500: eps = 1. The web between the fillets (DB SE-A table 5.3):
      // cw = (0.2 - 0.017 - 0.024)/0.0056 = 28.39 < 33 (and < 72): web class 1;
      // cf = ((0.1 - 0.0056)/2 - 0.012)/0.0085 = 0.0352/0.0085 = 4.14 < 9: flange class 1.
      {"IPE fy 23500", "IPE", 23500, 0.2f, 0.1f, 0.0056f, 0.0085f, 0.012f, 1, 1},
      // fy 35500: eps = sqrt(23500/35500) = 0.81362; compression web limits 26.85, 30.92, 34.17:
      // 28.39 lies between the first two -> 2 (h - 2 tf alone gave 32.68 -> 3); bending
      // 72 eps = 58.58 -> 1; flange 9 eps = 7.32 -> 1.
      {"IPE fy 35500", "IPE", 35500, 0.2f, 0.1f, 0.0056f, 0.0085f, 0.012f, 2, 1},
      // IPE 300 and IPE 400 of S 275 (eps = 0.92442; 38 eps = 35.13, 42 eps = 38.83):
      // (300 - 21.4 - 30)/7.1 = 35.01 -> class 2 in compression (h - 2 tf alone: 39.24 -> 4);
      // (400 - 27 - 42)/8.6 = 38.49 -> 3 (43.37 -> 4). Flanges (75 - 3.55 - 15)/10.7 = 5.28,
      // (90 - 4.3 - 21)/13.5 = 4.79 -> 1; bending webs below 72 eps = 66.56 -> 1.
      {"IPE 300 S275", "IPE", 27500, 300, 150, 7.1f, 10.7f, 15, 2, 1},
      {"IPE 400 S275", "IPE", 27500, 400, 180, 8.6f, 13.5f, 21, 3, 1},
      // A ratio equal to a limit falls in the next class: cw = (35 - 2)/1 = 33 -> 2 in
      // compression; cf = ((19 - 1)/2 - 0)/1 = 9 -> flange 2; bending web 33 < 72 -> 1.
      {"limits", "HEB", 23500, 35, 19, 1, 1, 0, 2, 2},
      // Channel: one outstand, cf = (0.105 - 0.01 - 0)/0.01 = 9.5 -> flange class 2; the same
      // flange on an I-section: (0.095/2)/0.01 = 4.75 -> 1. Web (0.2 - 0.02)/0.01 = 18 -> 1.
      {"UPN", "UPN", 23500, 0.2f, 0.105f, 0.01f, 0.01f, 0, 2, 2},
      {"IPN", "IPN", 23500, 0.2f, 0.105f, 0.01f, 0.01f, 0, 1, 1},
      // Slender web: cw = (1.0 - 0.02 - 0.04)/0.007 = 134.3 >= 124 -> class 4 in both; flange
      // ((0.3 - 0.007)/2 - 0.02)/0.01 = 12.65 -> 3.
      {"slender", "HEA", 23500, 1.0f, 0.3f, 0.007f, 0.01f, 0.02f, 4, 4},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ClaseSeccionAxil(c.familia, c.fy, c.h, c.b, c.tw, c.tf, c.r), c.axil) << c.nombre;
    EXPECT_EQ(ClaseSeccionFlexion(c.familia, c.fy, c.h, c.b, c.tw, c.tf, c.r), c.flexion)
        << c.nombre;
  }
}

TEST(ClaseSeccionTest, FamiliesWithoutAClass) {
  GrabadoraInstalada ui;
  using Fn = std::optional<int> (*)(const std::string&, float, float, float, float, float, float);
  for (Fn f : {&ClaseSeccionAxil, &ClaseSeccionFlexion}) {
    ui->Limpia();
    EXPECT_EQ(f("otro", 23500, 0.2f, 0.1f, 0.0056f, 0.0085f, 0.012f), std::nullopt);
    EXPECT_EQ(ui->registros().size(), 0u);
    // Names are compared exactly: a trailing blank is not the family.
    for (const char* familia : {"HEB ", "ipe", "L"}) {
      ui->Limpia();
      EXPECT_EQ(f(familia, 23500, 0.2f, 0.1f, 0.0056f, 0.0085f, 0.012f), std::nullopt);
      ASSERT_EQ(ui->registros().size(), 1u) << familia;
      EXPECT_EQ(ui->registros()[0].tipo, Tipo::MsgBox);
      EXPECT_EQ(ui->registros()[0].texto, "Sección no soportada");
    }
  }
}

TEST(ClaseSeccionTest, ZeroDimensionsRaise) {
  EXPECT_THROW(ClaseSeccionAxil("IPE", 0, 0.2f, 0.1f, 0.0056f, 0.0085f, 0.012f), AppError);
  EXPECT_THROW(ClaseSeccionFlexion("IPE", 23500, 0.2f, 0.1f, 0, 0.0085f, 0.012f), AppError);
  try {
    ClaseSeccionAxil("UPN", 23500, 0.2f, 0.1f, 0.0056f, 0, 0.012f);
    ADD_FAILURE();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), err::DivisionByZero);
    EXPECT_EQ(e.source(), "ClaseSeccionAxil");
  }
}

TEST(CoefPandeoTest, ReductionFactorOnEachCurve) {
  // lambda_rel = lambda / (pi sqrt(E/fy)); with E 2.1e7 and fy 23500, lambda_rel 1 at
  // lambda = pi * sqrt(893.617) = 93.9130.
  // phi = 0.5 (1 + alpha (l - 0.2) + l^2); chi = 1 / (phi + sqrt(phi^2 - l^2))
  const float E = 21000000.0f;
  const float l1 = 93.9130f;
  struct Caso {
    const char* curva;
    float lambda, fy;
    double chi;
  };
  const Caso casos[] = {
      // l 1: phi = 0.5 (1 + 0.34 * 0.8 + 1) = 1.136; sqrt(1.290496 - 1) = 0.538977;
      // chi = 1 / 1.674977 = 0.597023
      {"b", l1, 23500, 0.597023},
      // The characteristic strength sets the slenderness: with fy 35500 lambda_rel 1 falls at
      // pi * sqrt(2.1e7 / 35500) = 76.4091, and chi is again 0.597023.
      {"b", 76.4091f, 35500, 0.597023},
      // l 0.5: phi = 0.5 (1 + 0.21 * 0.3 + 0.25) = 0.6565; sqrt(0.430992 - 0.25) = 0.425432;
      // chi = 1 / 1.081932 = 0.924273
      {"a", 0.5f * l1, 23500, 0.924273},
      // l 2: phi = 0.5 (1 + 0.13 * 1.8 + 4) = 2.617; sqrt(6.848689 - 4) = 1.687806;
      // chi = 1 / 4.304806 = 0.232299
      {"a0", 2.0f * l1, 23500, 0.232299},
      // l 1.2: phi = 0.5 (1 + 0.49 * 1.0 + 1.44) = 1.465; sqrt(2.146225 - 1.44) = 0.840372;
      // chi = 1 / 2.305372 = 0.433769
      {"c", 1.2f * l1, 23500, 0.433769},
      // l 0.1: phi = 0.5 (1 - 0.076 + 0.01) = 0.467; sqrt(0.218089 - 0.01) = 0.456168;
      // 1 / 0.923168 = 1.0832 -> capped at 1. l 0: 1 / (1 - 0.2 * 0.76) = 1.179 -> 1.
      {"d", 0.1f * l1, 23500, 1.0},
      {"d", 0.0f, 23500, 1.0},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(CoefPandeo(c.lambda, E, c.fy, c.curva), c.chi, 2e-5) << c.curva << " " << c.lambda;
}

TEST(CoefPandeoTest, UnknownCurveAndZeroModulusRaise) {
  for (const char* curva : {"B", "e", "", "b "}) {
    try {
      CoefPandeo(90, 21000000.0f, 23500, curva);
      ADD_FAILURE() << curva;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::InvalidProperty) << curva;
      EXPECT_EQ(e.source(), "CoefPandeo");
    }
  }
  EXPECT_THROW(CoefPandeo(90, 0, 23500, "b"), AppError);
  EXPECT_THROW(CoefPandeo(90, 21000000.0f, 0, "b"), AppError);
  // Finite inputs whose relative slenderness overflows a float:
  // 3e38 / (pi * sqrt(1e-30 / 1e30)) = 3e38 / (pi * 1e-30) ~ 1e68. No NaN:
  // the factor's limit, 0.
  EXPECT_EQ(CoefPandeo(3e38f, 1e-30f, 1e30f, "b"), 0.0f);
}

// Plastic moduli with the fillets (catalogue IPE 300: Wpl,y 628.4, Wpl,z 125.2 cm3;
// HEB 200: 642.5, 305.8), section in cm:
//   IPE 300 Wpl,z = 1.07 x 15^2 / 2 + 27.86 x 0.71^2 / 4 + 4 x 0.21460 x 1.5^2 x (0.355 +
//   0.3351) = 120.375 + 3.511 + 1.333 = 125.22;
//   HEB 200 Wpl,z = 1.5 x 20^2 / 2 + 17 x 0.9^2 / 4 + 4 x 0.21460 x 1.8^2 x (0.45 + 0.40212)
//   = 300 + 3.4425 + 2.3696 = 305.81.
// Lateral-torsional buckling of IPE 300 (Iz 604 cm4) in S 275 over 5.00 m, C1 1, W = Wpl:
//   It 19.92 cm4, Iw 126379 cm6; Mcr = pi / 5 sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (25 G It))
//   with E 2.1e7, G = E / 2.6 t/m2: 0.62832 x sqrt(2.1e7 x 6.04e-6 x 8.0769e6 x 1.992e-7)
//   x sqrt(1 + 9.8696 x 2.1e7 x 1.26379e-7 / (25 x 8.0769e6 x 1.992e-7)) = 0.62832 x 14.267
//   x 1.2866 = 11.53 m t; lambda_LT = sqrt(6.2836e-4 x 27500 / 11.534) = 1.224; curve a:
//   phi 0.5 (1 + 0.21 x 1.024 + 1.4982) = 1.3566, chi 0.5150. C1 1.88 raises Mcr in
//   proportion: 21.68 m t, lambda 0.8927; phi 0.5 (1 + 0.21 x 0.6927 + 0.7969) = 0.9712,
//   chi 0.7387.
TEST(PandeoLateralTest, PlasticModuliAndCriticalMoment) {
  const SeccionDobleT ipe = PropiedadesDobleT(30, 15, 1.07, 0.71, 1.5, 604);
  EXPECT_NEAR(ipe.Wpl, 628.4, 0.1);
  EXPECT_NEAR(ipe.Wplz, 125.22, 0.02);
  EXPECT_NEAR(PropiedadesDobleT(20, 20, 1.5, 0.9, 1.8, 2003).Wplz, 305.81, 0.02);
  PandeoLateral p = PandeoLateralDobleT(30, 15, 1.07, 0.71, 1.5, 604, 5.0, 1.0, 628.36e-6,
                                        27500, 2.1e7);
  EXPECT_NEAR(p.Mcr, 11.534, 0.005);
  EXPECT_NEAR(p.esbeltez_rel, 1.2240, 5e-4);
  EXPECT_NEAR(p.chi, 0.5150, 5e-4);
  p = PandeoLateralDobleT(30, 15, 1.07, 0.71, 1.5, 604, 5.0, 1.88, 628.36e-6, 27500, 2.1e7);
  EXPECT_NEAR(p.Mcr, 1.88 * 11.534, 0.01);
  EXPECT_NEAR(p.esbeltez_rel, 0.8927, 5e-4);
  EXPECT_NEAR(p.chi, 0.7387, 1e-3);
  // No weak-axis inertia: Mcr 0, no resistance to lateral buckling left.
  p = PandeoLateralDobleT(30, 15, 1.07, 0.71, 1.5, 0, 5.0, 1.0, 628.36e-6, 27500, 2.1e7);
  EXPECT_EQ(p.Mcr, 0.0);
  EXPECT_EQ(p.chi, 0.0);
}

// chi_LT meets 1 where its curve does, at a relative slenderness of 0.2,
// with no step at 0.4 (h/b 2: curve a, alpha 0.21; h/b 2.5: curve b,
// 0.34): phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2),
// chi = 1 / (phi + sqrt(phi^2 - lambda^2)):
//   0.3, a: phi 0.5555, chi 1 / (0.5555 + 0.467526) = 0.977492; b: phi
//   0.562, chi 0.964106; 0.4, a: phi 0.601, chi 0.952785; b: phi 0.614,
//   chi 0.926073.
TEST(PandeoLateralTest, ReductionFactorHasNoStep) {
  const struct {
    double lambda, h, chi;
  } casos[] = {{0.1, 20, 1.0},       {0.2, 20, 1.0},       {0.3, 20, 0.977492},
               {0.3, 25, 0.964106}, {0.4, 20, 0.952785}, {0.4, 25, 0.926073}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lambda);
    EXPECT_NEAR(CoefPandeoLateral(c.lambda, c.h, 10), c.chi, 2e-6);
  }
  EXPECT_LT(CoefPandeoLateral(0.2 + 1e-9, 20, 10), 1.0);
  EXPECT_GT(CoefPandeoLateral(0.2 + 1e-9, 20, 10), 1.0 - 1e-6);
}

// C1 of a span held by forks at both ends, by the closed form of Lopez, Yong
// and Serna, C1 = 1 / sqrt(A1), A1 = (Mmax^2 + 5 M2^2 + 10 M3^2 + 5 M4^2) /
// (21 Mmax^2), the moments at the quarter points read off each diagram (in
// units of its largest moment).
TEST(PandeoLateralTest, FactorC1FromTheWholeDiagram) {
  const double L = 6.0;
  struct Caso {
    const char* nombre;
    std::function<double(double)> M;
    double C1;
  };
  const Caso casos[] = {
      // M2 = M3 = M4 = Mmax: A1 = 21 / 21.
      {"uniform moment", [](double) { return -2.0; }, 1.0},
      // 4 x (L - x) / L^2: 0.75, 1, 0.75: A1 = (1 + 2.8125 + 10 + 2.8125) / 21 =
      // 16.625 / 21, C1 = 1.12389.
      {"simple span, uniform load", [&](double x) { return 4.0 * x * (L - x) / (L * L); },
       1.12389},
      // Linear to zero (psi 0): 0.75, 0.5, 0.25: A1 = (1 + 2.8125 + 2.5 + 0.3125) / 21 =
      // 6.625 / 21, C1 = 1.78044.
      {"linear, psi 0", [&](double x) { return -(1.0 - x / L); }, 1.78044},
      // psi 0.5: 0.875, 0.75, 0.625: A1 = (1 + 3.828125 + 5.625 + 1.953125) / 21 =
      // 12.40625 / 21, C1 = 1.30104 (1.31 by 1.88 - 1.40 psi + 0.52 psi^2).
      {"linear, psi 0.5", [&](double x) { return -(1.0 - 0.5 * x / L); }, 1.30104},
      // psi -1: 0.5, 0, -0.5: A1 = (1 + 1.25 + 0 + 1.25) / 21 = 3.5 / 21, C1 = 2.44949.
      {"linear, psi -1", [&](double x) { return 1.0 - 2.0 * x / L; }, 2.44949},
      // Fixed ends, uniform load w = 1: -wL2/12 = -3 at the ends, +wL2/96 = 0.375 at
      // the quarter points, +wL2/24 = 1.5 at mid: in units of 3, 1/8, 1/2, 1/8:
      // A1 = (1 + 5/64 + 2.5 + 5/64) / 21 = 234 / 1344, C1 = 2.39656.
      {"fixed ends, uniform load", [&](double x) { return x * (L - x) / 2.0 - 3.0; }, 2.39656},
      // End moments -Mc and a uniform load whose wL2/8 is Mc: -Mc/4, 0, -Mc/4:
      // A1 = (1 + 5/16 + 0 + 5/16) / 21 = 1.625 / 21, C1 = 3.59487.
      {"hogging ends, mid-span at zero",
       [&](double x) { return 4.5 * 4.0 * x * (L - x) / (L * L) - 4.5; }, 3.59487},
      // An upward point load at mid-span: 0.5, 1, 0.5: A1 = (1 + 1.25 + 10 + 1.25) / 21 =
      // 13.5 / 21, C1 = 1.24722.
      {"point load at mid-span", [&](double x) { return -std::min(x, L - x); }, 1.24722},
      {"no moment", [](double) { return 0.0; }, 1.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_NEAR(FactorC1Diagrama(c.M, L), c.C1, 5e-5);
    // The sign of the law does not matter.
    EXPECT_NEAR(FactorC1Diagrama([&](double x) { return -c.M(x); }, L), c.C1, 5e-5);
  }
}

// A span that hogs is one stretch between the forks at its supports, Md its
// largest hogging moment; the point of zero moment holds no flange.
TEST(PandeoLateralTest, HoggingSpanIsOneStretchBetweenItsSupports) {
  const double L = 6.0;
  struct Caso {
    const char* nombre;
    std::function<double(double)> M;
    double ML, MR;
    bool tramo;
    double C1, Md;
  };
  const Caso casos[] = {
      // Fixed ends, w = 1: C1 2.39656 (above), Md wL2/12 = 3.
      {"fixed ends", [&](double x) { return x * (L - x) / 2.0 - 3.0; }, 3.0, 3.0, true, 2.39656,
       3.0},
      // Propped, w = 1, ML = wL2/8 = 4.5: M = x (6 - x) / 2 - 4.5 (1 - x / 6): at L/4
      // 3.375 - 3.375 = 0, at L/2 4.5 - 2.25 = 2.25, at 3L/4 3.375 - 1.125 = 2.25;
      // Mmax 4.5: A1 = (1 + 0 + 10 x 0.25 + 5 x 0.25) / 21 = 4.75 / 21, C1 = 2.10263.
      {"propped", [&](double x) { return x * (L - x) / 2.0 - 4.5 * (1.0 - x / L); }, 4.5, 0.0,
       true, 2.10263, 4.5},
      // Hogging ends at 1.2 beside a sagging span of wL2/8 = 4.5: Mmax is the span's
      // 3.3 at mid, M2 = M4 = 3.375 - 1.2 = 2.175: A1 = (3.3^2 + 10 x 2.175^2 + 10 x
      // 3.3^2) / (21 x 3.3^2) = (10.89 + 47.30625 + 108.9) / 228.69 = 0.730667,
      // C1 = 1.16988; Md the ends' 1.2.
      {"sagging span, hogging ends", [&](double x) { return x * (L - x) / 2.0 - 1.2; }, 1.2,
       1.2, true, 1.16988, 1.2},
      {"only sags", [&](double x) { return x * (L - x) / 2.0; }, 0.0, 0.0, false, 0.0, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<TramoLateral> t = TramosFlectorNegativo(c.M, L, c.ML, c.MR);
    if (!c.tramo) {
      EXPECT_TRUE(t.empty());
      continue;
    }
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].longitud, L);
    EXPECT_NEAR(t[0].C1, c.C1, 5e-5);
    EXPECT_NEAR(t[0].Md, c.Md, 1e-9);
  }
}

// Where the span first sags the stretch and its C1 move with the diagram,
// with no step: hogging ends Mc = 3 and a uniform load whose wL2/8 is f Mc,
// so M2 = M4 = Mc (0.75 f - 1), M3 = Mc (f - 1), Mmax = Mc:
// A1 = (1 + 10 (0.75 f - 1)^2 + 10 (f - 1)^2) / 21:
//   f 0.99: (1 + 0.6630625 + 0.001) / 21 = 1.6640625 / 21, C1 3.55242;
//   f 1.00: 1.625 / 21, C1 3.59487; f 1.01: (1 + 0.5880625 + 0.001) / 21 =
//   1.5890625 / 21, C1 3.63529. The old rule went from one stretch of 6.00 at
//   C1 1 to two stretches ending at the inflection point.
TEST(PandeoLateralTest, NoStepWhereTheSpanFirstSags) {
  const double L = 6.0, Mc = 3.0;
  const struct {
    double f, C1;
  } casos[] = {{0.99, 3.55242}, {1.00, 3.59487}, {1.01, 3.63529}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.f);
    const auto M = [&](double x) { return c.f * Mc * 4.0 * x * (L - x) / (L * L) - Mc; };
    const std::vector<TramoLateral> t = TramosFlectorNegativo(M, L, Mc, Mc);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].longitud, L);
    EXPECT_NEAR(t[0].Md, Mc, 1e-9);
    EXPECT_NEAR(t[0].C1, c.C1, 5e-5);
  }
}

}  // namespace
}  // namespace zv
