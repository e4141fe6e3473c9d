#include "core/flecha.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/ehe_servicio.h"
#include "core/seccion_globales.h"

namespace zv {
namespace {

// Rectangle b 0.30, h 0.50, r 0.04, fck 2500, As 0.0010, As' 0.0002, sm 0.15:
//   Ec  = 8500 * 25^(1/3) * 100 = 8500 * 2.924018 * 100 = 2 485 415 t/m2
//   n   = Es / Ec = 2.0e7 / 2485415 = 8.04695 (bars at 200 000 N/mm2)
//   fct = 0.37 * 25^(2/3) * 100 = 0.37 * 8.549880 * 100 = 316.3456 t/m2
//   Ib  = 0.30 * 0.5^3 / 12 = 0.003125;  Mf = 2 * 316.3456 * 0.003125 / 0.5 = 3.95432
//   d = 0.46; rho1 = 0.001/0.138 = 0.0072464; rho2 = 0.0002/0.138 = 0.0014493; rho2/rho1 = 0.2
//   n rho1 = 0.0583112; n rho1 (1.2) = 0.0699734; rho2 r / (rho1 d) = 0.2 * 0.04/0.46 = 0.0173913
//   x = 0.46 * 0.0699734 * (sqrt(1 + 2 * 1.0173913 / (0.0583112 * 1.44)) - 1)
//     = 0.0321878 * (sqrt(1 + 24.2329) - 1) = 0.0321878 * 4.023245 = 0.129499
//   If = n As (d - x)(d - x/3) + n As' (x - r)(x/3 - r)
//      = 0.00804695 * 0.330501 * 0.416834 + 0.00160939 * 0.089499 * 0.003166
//      = 0.00110858 + 0.00000046 = 0.00110904
// The crack width's sigma_sr cracks the concrete at EHE-08's fct,m,fl (art. 49.2.4, 39.1):
//   fct,m = 0.30 * 25^(2/3) * 100 = 256.4964; fct,m,fl = (1.6 - 500/1000) * 256.4964 = 282.1460
//   Mf_fisura = 2 * 282.1460 * 0.003125 / 0.5 = 3.526825
//   sigma_sr = n Mf_fisura (d - x) / If = 8.04695 * 3.526825 * 0.330501 / 0.00110904 = 8457.5
// The deflection's cracking moment above is EHE-98's (art. 50.2.2.2).
const SeccionFlecha kRect{0.30f, 0.50f, 0.04f, 2500.0f, 0, 0, 0, 0, 282.1460f, 1998};

// T-section bw 0.10, bf 0.70, hf 0.05, h 0.25, r 0.03, fck 2500 (n 8.04695, fct 316.3456):
//   d = 0.22, delta = 0.05/0.22 = 0.227273; web h - hf = 0.20
//   axis in the flange when n rho1 <= delta^2 / (2 (1 - delta)) = 0.0516529 / 1.545455 = 0.0334225
//   crack width's strength EHE-08: (1.6 - 250/1000) * 256.4964 = 346.2701
const SeccionFlecha kTe{0.10f, 0.25f, 0.03f, 2500.0f, 0.10f, 0.05f, 0.70f, 0, 346.2701f, 1998};

TEST(CalcFlechaTest, RectangleUnderThreeServiceMoments) {
  struct Caso {
    double Ma, sigma_s, wk;
  };
  const Caso casos[] = {
      // sigma_s = 8.04695 * 10 * 0.330501 / 0.00110904 = 23980.5;
      // esm = 23980.5/2e7 * (1 - 0.5 * (8457.5/23980.5)^2) = 0.00119903 * 0.937806 = 0.00112446
      //   (above 0.4 * 0.00119903 = 0.00047961); wk = 1.7 * 0.15 * 0.00112446 * 1000 = 0.28674
      //   (at 210 000 it was 0.27360: the softer bars strain more and widen the crack)
      {10, 23980.5, 0.28674},
      // Below the cracking moment: sigma_s = 7194.2; 1 - 0.5 * (8457.5/7194.2)^2 < 0.4,
      // under the bound 0.4 * 7194.2 / 2e7 = 0.00014388;
      // wk = 1.7 * 0.15 * 0.00014388 * 1000 = 0.036690
      {3, 7194.2, 0.036690},
      // No moment: no stress, no strain, no width, and no division by sigma_s.
      {0, 0.0, 0.0},
      // A moment whose stress underflows single precision (8.45 * 1e-300 *
      // 284.4 rounds to 0): the same, not a division by zero.
      {1e-300, 0.0, 0.0},
  };
  for (const auto& c : casos) {
    ResultadoFlecha r = CalcFlecha(kRect, 1, 0.0010, 0.0002, c.Ma, 0.15, "Calc_viga");
    EXPECT_EQ(r.tipo, 1);
    EXPECT_NEAR(r.Ec, 2485415.0, 1.0);
    EXPECT_NEAR(r.n, 8.04695, 1e-5);
    EXPECT_NEAR(r.fct, 316.3456, 1e-3);
    EXPECT_NEAR(r.Ib, 0.003125, 1e-9);
    EXPECT_NEAR(r.Mf, 3.95432, 1e-4);
    EXPECT_NEAR(r.Mf_fisura, 3.526825, 1e-4);
    EXPECT_NEAR(r.rho1, 0.0072464, 1e-7);
    EXPECT_NEAR(r.rho2, 0.0014493, 1e-7);
    EXPECT_NEAR(r.x, 0.129499, 1e-5);
    EXPECT_NEAR(r.If, 0.00110904, 1e-8);
    EXPECT_NEAR(r.sigma_sr, 8457.5, 0.5);
    EXPECT_NEAR(r.sigma_s, c.sigma_s, 0.5) << c.Ma;
    EXPECT_NEAR(r.wk, c.wk, 2e-5) << c.Ma;
    EXPECT_FLOAT_EQ(r.d, 0.46f);
  }
}

TEST(CalcFlechaTest, ModularRatioTheCallerFixes) {
  // n 7.70245 (a cantilever block's 2.1e7 / (850000 * 33^(1/3))) on kRect:
  // n rho1 = 0.0558159, times 1.2 = 0.0669791;
  // x = 0.46 * 0.0669791 * (sqrt(1 + 2 * 1.0173913 / (0.0558159 * 1.44)) - 1)
  //   = 0.0308104 * (sqrt(26.3164) - 1) = 0.0308104 * 4.12995 = 0.127244;
  // If = 0.00770245 * 0.332756 * 0.417585 + 0.00154049 * 0.087245 * 0.002415
  //    = 0.00107028 + 0.00000032 = 0.00107060. Ec, fct and Mf stay fck's.
  SeccionFlecha s = kRect;
  s.n = 7.70245f;
  const ResultadoFlecha r = CalcFlecha(s, 1, 0.0010, 0.0002, 10, 0.15, "Calc_viga");
  EXPECT_NEAR(r.n, 7.70245, 1e-5);
  EXPECT_NEAR(r.Ec, 2485415.0, 1.0);
  EXPECT_NEAR(r.Mf, 3.95432, 1e-4);
  EXPECT_NEAR(r.x, 0.127244, 2e-6);
  EXPECT_NEAR(r.If, 0.00107060, 2e-8);
}

// The deflection's cracking moment at each edition's flexural tensile strength
// (art. 50.2.2.2). HA-25: EHE-98 fct,fl = 0.37 * 25^(2/3) = 0.37 * 8.549880
// = 3.163456 N/mm2 = 316.3456 t/m2 at every depth; EHE-08 (art. 39.1)
// fct,m = 0.30 * 8.549880 = 2.564964 N/mm2, fct,m,fl = max((1.6 - h/1000)
// fct,m, fct,m), h in mm. Rectangles b 0.30, Mf = 2 fct Ib / h = fct b h^2/6:
//   h 0.50: (1.6 - 0.5) * 256.4964 = 282.1460, above fct,m and kept;
//           Mf = 282.1460 * 0.30 * 0.25/6 = 3.526825; EHE-98 316.3456 * 0.0125 = 3.954320
//   h 0.80: 0.8 * 256.4964 is below fct,m: 256.4964; Mf = 256.4964 * 0.30 * 0.64/6
//           = 8.207885; EHE-98 316.3456 * 0.032 = 10.123059
//   h 0.30: 1.3 * 256.4964 = 333.4453, above EHE-98's; Mf = 333.4453 * 0.30 * 0.09/6
//           = 1.500504; EHE-98 316.3456 * 0.0045 = 1.423555
// T-section kTe (h 0.25, Ib 0.000324540, ybar 0.173258, type 3): EHE-08
//   (1.6 - 0.25) * 256.4964 = 346.2701; Mf = 346.2701 * 0.000324540/0.173258 = 0.648621
TEST(CalcFlechaTest, DeflectionCracksAtTheEditionsFlexuralStrength) {
  struct Caso {
    float h;
    int ehe;
    double fct, Mf;
  } casos[] = {
      {0.50f, 2008, 282.1460, 3.526825}, {0.50f, 1998, 316.3456, 3.954320},
      {0.80f, 2008, 256.4964, 8.207885}, {0.80f, 1998, 316.3456, 10.123059},
      {0.30f, 2008, 333.4453, 1.500504}, {0.30f, 1998, 316.3456, 1.423555},
  };
  for (const auto& c : casos) {
    SeccionFlecha s{0.30f, c.h, 0.04f, 2500.0f};
    s.ehe = c.ehe;
    const ResultadoFlecha r = CalcFlecha(s, 1, 0.0010, 0.0, 5.0, 0.0, "Calc_viga");
    EXPECT_NEAR(r.fct, c.fct, 2e-3) << c.h << " " << c.ehe;
    EXPECT_NEAR(r.Mf, c.Mf, 2e-5 * c.Mf) << c.h << " " << c.ehe;
    EXPECT_NEAR(r.fct, ResistenciaTraccionFlecha(s.fck, s.h, c.ehe), 1e-3) << c.h << " " << c.ehe;
  }
  SeccionFlecha te = kTe;
  te.ehe = 2008;
  EXPECT_NEAR(CalcFlecha(te, 2, 0.0003, 0, 1.0, 0.0, "Calc_viga").Mf, 0.648621, 2e-5);
}

TEST(CalcFlechaTest, TSectionWithTheAxisInTheFlange) {
  // As 0.0003: nAs = 8.04695 * 0.0003 = 0.00241408
  //   ybar = (0.1 * 0.2^2/2 + 0.225 * 0.05 * 0.7 + 0.00241408 * 0.03) / (0.02 + 0.035 + 0.00241408)
  //        = (0.002 + 0.007875 + 0.0000724) / 0.0574141 = 0.0099474 / 0.0574141 = 0.173258
  //   Ib = 0.1 * 0.2^3/12 + (0.073258)^2 * 0.02 + 0.05^3 * 0.7/12 + (-0.051742)^2 * 0.035
  //        + (0.143258)^2 * 0.00241408
  //      = 0.0000666667 + 0.0001073334 + 0.0000072917 + 0.0000937038 + 0.0000495447 = 0.000324540
  //   rho1 = 0.0003 / (0.7 * 0.22) = 0.00194805; n rho1 = 0.0156759 <= 0.0334225: type 3
  //   Mf = 316.3456 * 0.000324540 / max(0.173258, 0.076742) = 0.592568
  //   x = 0.22 * 0.0156759 * (sqrt(1 + 2/0.0156759) - 1) = 0.00344869 * 10.33948 = 0.0356578
  //   If = 0.00241408 * (0.22 - 0.0356578) * (0.22 - 0.0118859) = 0.00241408 * 0.184342 * 0.208114
  //      = 0.0000926144
  //   Ma 1: sigma_s = 8.04695 * 1 * 0.184342 / 0.0000926144 = 16016.9
  ResultadoFlecha r = CalcFlecha(kTe, 2, 0.0003, 0, 1.0, 0.15, "Calc_viga");
  EXPECT_EQ(r.tipo, 3);
  EXPECT_NEAR(r.ybar, 0.173258, 1e-5);
  EXPECT_NEAR(r.Ib, 0.000324540, 1e-8);
  EXPECT_NEAR(r.rho1, 0.00194805, 1e-8);
  EXPECT_NEAR(r.Mf, 0.592568, 1e-4);
  EXPECT_NEAR(r.x, 0.0356578, 1e-5);
  EXPECT_NEAR(r.If, 0.0000926144, 1e-9);
  EXPECT_NEAR(r.sigma_s, 16016.9, 1.0);
}

TEST(CalcFlechaTest, TSectionWithTheAxisInTheWeb) {
  // As 0.0020, As' 0, Ma 3, sm 0.15: nAs = 8.04695 * 0.002 = 0.0160939
  //   ybar = (0.009875 + 0.0160939 * 0.03) / (0.055 + 0.0160939) = 0.0103578 / 0.0710939 = 0.145692
  //   Ib = 0.0000666667 + (0.045692)^2 * 0.02 + 0.0000072917 + (-0.079308)^2 * 0.035
  //        + (0.115692)^2 * 0.0160939
  //      = 0.0000666667 + 0.0000417552 + 0.0000072917 + 0.0002201422 + 0.0002154102 = 0.000551266
  //   rho1 = 0.002 / 0.154 = 0.0129870; n rho1 = 0.104506 > 0.0334225: stays type 2
  //   Mf = 316.3456 * 0.000551266 / max(0.145692, 0.104308) = 1.196980
  //   psi = (7 - 1) * 0.227273 = 1.363636; A = 1.363636 + 0.104506 * 7 = 2.095177
  //   B = 1.363636 * 0.227273 + 2 * 0.104506 * 7 = 0.309917 + 1.463081 = 1.772998
  //   xi = -2.095177 + sqrt(4.389767 + 1.772998) = -2.095177 + 2.482492 = 0.387315; x = 0.0852092
  //   If = 0.035 * (0.05^2/12 + (0.0602092)^2) + 0.1 * (0.0352092)^3 / 3 + 0.0160939 *
  //   (0.1347908)^2
  //      = 0.035 * 0.00383348 + 0.0000014550 + 0.000292405 = 0.000428030
  //   sigma_s = 8.04695 * 3 * 0.1347908 / 0.000428030 = 7602.2
  //   Mf_fisura = 346.2701 * 0.000551266 / 0.145692 = 1.310208
  //   sigma_sr = 8.04695 * 1.310208 * 0.1347908 / 0.000428030 = 3320.1
  //   esm = 7602.2/2e7 * (1 - 0.5 * (3320.1/7602.2)^2) = 0.000380109 * 0.904635 = 0.000343859
  //   wk = 1.7 * 0.15 * 0.000343859 * 1000 = 0.087684 (a shallow member's fct,m,fl, above
  //   the deflection's 316.3456, narrows the width)
  ResultadoFlecha r = CalcFlecha(kTe, 2, 0.0020, 0, 3.0, 0.15, "Calc_viga");
  EXPECT_EQ(r.tipo, 2);
  EXPECT_NEAR(r.ybar, 0.145692, 1e-5);
  EXPECT_NEAR(r.Ib, 0.000551266, 1e-8);
  EXPECT_NEAR(r.Mf, 1.196980, 1e-4);
  EXPECT_NEAR(r.x, 0.0852092, 1e-5);
  EXPECT_NEAR(r.If, 0.000428030, 1e-8);
  EXPECT_NEAR(r.sigma_s, 7602.2, 1.0);
  EXPECT_NEAR(r.Mf_fisura, 1.310208, 1e-4);
  EXPECT_NEAR(r.sigma_sr, 3320.1, 1.0);
  EXPECT_NEAR(r.wk, 0.087684, 2e-5);
  // A type 3 handed back by an earlier call is read as the same T-section.
  ResultadoFlecha otra = CalcFlecha(kTe, 3, 0.0020, 0, 3.0, 0.15, "Calc_viga");
  EXPECT_EQ(otra.tipo, 2);
  EXPECT_NEAR(otra.x, 0.0852092, 1e-5);
}

// The compressed bars work at their own depth d' (EHE art. 42.1), not at the
// tension bars' cover. n fixed at 8; each cracked section from the first
// moments about the axis, If = the compressed concrete + n As (d - x)^2 +
// n As' (x - d')^2:
// - rectangle b 0.30, h 0.50, r 0.04 (d 0.46), As 15 cm2, As' 10 cm2 at d'
//   0.08: 0.15 x^2 + 0.008 (x - 0.08) = 0.012 (0.46 - x), 0.15 x^2 + 0.020 x
//   - 0.00616 = 0, x = (-0.02 + sqrt(0.0004 + 0.003696))/0.3 = (-0.02 +
//   0.064)/0.3 = 0.146667; If = 0.30*0.146667^3/3 + 0.012*0.313333^2 +
//   0.008*0.066667^2 = 3.15496e-4 + 1.178133e-3 + 3.5556e-5 = 1.529185e-3;
//   Ma 10: sigma_s = 8*10*0.313333/1.529185e-3 = 16392.2. With As' at the
//   cover 0.04: x 0.141607, If 1.583039e-3, 3.5 % stiffer than the bars are.
// - T bf 0.60, hf 0.10, bw 0.20, h 0.50, r 0.04, As 30 cm2, As' 5 cm2 at d'
//   0.07: at x = hf the flange and bars 0.6*0.01/2 + 0.004*0.03 = 0.00312 <
//   0.024*0.36 = 0.00864, so the axis is in the web: 0.06 (x - 0.05) + 0.1 (x
//   - 0.1)^2 + 0.004 (x - 0.07) = 0.024 (0.46 - x), 0.1 x^2 + 0.068 x -
//   0.01332 = 0, x = (-0.068 + sqrt(0.004624 + 0.005328))/0.2 = (-0.068 +
//   0.0997597)/0.2 = 0.158799; If = 0.06 (0.1^2/12 + 0.108799^2) + 0.2 *
//   0.058799^3/3 + 0.024*0.301201^2 + 0.004*0.088799^2 = 7.60228e-4 +
//   1.3552e-5 + 2.177335e-3 + 3.1541e-5 = 2.982656e-3 (at the cover 0.04:
//   x 0.157594, If 3.007423e-3).
TEST(CalcFlechaTest, CompressedBarsAtTheirOwnDepth) {
  SeccionFlecha rect{0.30f, 0.50f, 0.04f, 2500.0f};
  SeccionFlecha te{0.20f, 0.50f, 0.04f, 2500.0f, 0.20f, 0.10f, 0.60f};
  struct Caso {
    SeccionFlecha s;
    int tipo;
    float r_comp;
    double As, As2, x, If;
  } casos[] = {
      {rect, 1, 0.08f, 0.0015, 0.0010, 0.146667, 1.529185e-3},
      {te, 2, 0.07f, 0.0030, 0.0005, 0.158799, 2.982656e-3},
  };
  for (Caso k : casos) {
    k.s.n = 8.0f;
    k.s.ehe = 2008;
    k.s.r_comp = k.r_comp;
    const ResultadoFlecha r = CalcFlecha(k.s, k.tipo, k.As, k.As2, 10.0, 0.0, "Calc_viga");
    EXPECT_EQ(r.tipo, k.tipo) << k.tipo;
    EXPECT_NEAR(r.x, k.x, 2e-6) << k.tipo;
    EXPECT_NEAR(r.If, k.If, 2e-9) << k.tipo;
  }
  SeccionFlecha s = rect;
  s.n = 8.0f, s.ehe = 2008, s.r_comp = 0.08f;
  EXPECT_NEAR(CalcFlecha(s, 1, 0.0015, 0.0010, 10.0, 0.0, "Calc_viga").sigma_s, 16392.2, 0.5);
}

// The crack width's sigma_sr at the clause's strength, not the deflection's.
// Rectangle b 0.30, h 0.60, r 0.05 (d 0.55), HA-25, As 3 phi 16 = 6.03 cm2, a
// beam's span with the beam window's spacing (EHE art. 49.2.4):
//   s = (0.30 - 2 * 0.05 - 0.016) / 2 = 0.092; Ac = (7.5 * 0.016 + 0.05) * 0.30 = 0.051
//   sm = 2 * 0.05 + 0.2 * 0.092 + 0.05 * 0.016 * 0.051 / 0.000603 = 0.1 + 0.0184 + 0.067662
//      = 0.186062
//   n = 2.0e7 / 2485415 = 8.04695; rho = 0.000603 / 0.165 = 0.00365455; n rho = 0.0294079
//   x = 0.55 * 0.0294079 * (sqrt(1 + 2 / 0.0294079) - 1) = 0.0161743 * 7.30716 = 0.118189
//   If = n As (d - x)(d - x/3) = 0.00485231 * 0.431811 * 0.510604 = 0.00106986
//   Ma 7.5 m t: sigma_s = 8.04695 * 7.5 * 0.431811 / 0.00106986 = 24359 t/m2 (244 N/mm2)
//   Ib = 0.30 * 0.6^3 / 12 = 0.0054; W = 2 Ib / h = 0.018
// Old, at the deflection's 0.37 fck^(2/3) = 316.3456: Mf = 5.694220,
//   sigma_sr = 24359 * 5.694220 / 7.5 = 18494; esm = 24359/2e7 * (1 - 0.5 * (18494/24359)^2)
//   = 0.00121795 * 0.711785 = 0.000866920; wk = 1.7 * 0.186062 * 0.000866920 * 1000 = 0.2742
//   <= 0.3 mm (class IIa): a pass.
// EHE-08 art. 49.2.4: fct,m,fl = max((1.6 - 600/1000) * 256.4964, 256.4964) = 256.4964;
// EHE-98 art. 49.2.5: fct,m = 256.4964, the same at this depth. Mf = 4.616935,
//   sigma_sr = 24359 * 4.616935 / 7.5 = 14995; esm = 0.00121795 * (1 - 0.5 * 0.615591^2)
//   = 0.00121795 * 0.810524 = 0.000987178; wk = 1.7 * 0.186062 * 0.000987178 * 1000 = 0.3122
//   > 0.3 mm: the section fails. (The moment is 7.5, not 8: at 8 the bars' 200 000
//   would widen even the old figure past 0.3, 0.3068, and the two would not part.)
TEST(CalcFlechaTest, CrackWidthCracksTheConcreteAtTheClausesStrength) {
  SeccionFlecha viga{0.30f, 0.60f, 0.05f, 2500.0f};
  viga.ehe = 1998;
  const double As = 0.000603, sm = 0.186062;
  SeccionFlecha antigua = viga;
  antigua.fct_fisura = 316.3456f;
  const ResultadoFlecha a = CalcFlecha(antigua, 1, As, 0, 7.5, sm, "Calc_viga");
  EXPECT_NEAR(a.sigma_s, 24359, 1.0);
  EXPECT_NEAR(a.sigma_sr, 18494, 1.0);
  EXPECT_NEAR(a.wk, 0.2742, 1e-4);
  EXPECT_LE(a.wk, 0.3);
  // The deflection keeps its own cracking moment (art. 50.2.2.2): EHE-98's
  // 0.37 fck^(2/3) the 5.694220 above; EHE-08's fct,m,fl at h 0.60 is fct,m,
  // the crack width's 4.616935.
  for (const auto& [ehe, Mf] : {std::pair{2008, 4.616935}, std::pair{1998, 5.694220}}) {
    SeccionFlecha s = viga;
    s.ehe = ehe;
    s.fct_fisura = static_cast<float>(ResistenciaTraccionFisura(s.fck, s.h, ehe));
    const ResultadoFlecha r = CalcFlecha(s, 1, As, 0, 7.5, sm, "Calc_viga");
    EXPECT_NEAR(r.x, 0.118189, 1e-5) << ehe;
    EXPECT_NEAR(r.If, 0.00106986, 1e-8) << ehe;
    EXPECT_NEAR(r.sigma_s, 24359, 1.0) << ehe;
    EXPECT_NEAR(r.Mf, Mf, 1e-4) << ehe;
    EXPECT_NEAR(r.Mf_fisura, 4.616935, 1e-4) << ehe;
    EXPECT_NEAR(r.sigma_sr, 14995, 1.0) << ehe;
    EXPECT_NEAR(r.wk, 0.3122, 1e-4) << ehe;
    EXPECT_GT(r.wk, 0.3) << ehe;
  }
  // A crack width without the clause's strength is refused, not worked at
  // the deflection's; a deflection (sm 0) needs none.
  EXPECT_THROW(CalcFlecha(viga, 1, As, 0, 8.0, sm, "Calc_viga"), AppError);
  EXPECT_NO_THROW(CalcFlecha(viga, 1, As, 0, 8.0, 0.0, "Calc_viga"));
}

TEST(CalcFlechaTest, WrapperReadsAndWritesTheSectionGlobals) {
  AnchoSeccion = 0.10f;
  CantoSeccion = 0.25f;
  Recub = 0.03f;
  Fck = 2500.0f;
  AnchoNervio = 0.10f;
  CantoAla = 0.05f;
  AnchoAla = 0.70f;
  int tipo = 2;
  double rho1, rho2, x, If, Mf, ss, ssr, wk;
  CalcFlecha(tipo, 0.0003, 0, rho1, rho2, 1.0, x, If, Mf, ss, ssr, 0.15, wk, "Calc_Forjado");
  EXPECT_EQ(tipo, 3);  // written back to the caller
  EXPECT_NEAR(x, 0.0356578, 1e-5);  // kTe with As 0.0003, worked above
  EXPECT_FLOAT_EQ(static_cast<float>(CantoUtil), 0.22f);
  EXPECT_NEAR(InerciaBruta, 0.000324540, 1e-8);
}

TEST(CalcFlechaTest, ImpossibleInputsRaiseUnderTheCallersName) {
  struct Caso {
    const char* nombre;
    SeccionFlecha s;
    int tipo;
    double As;
    int numero;
  };
  SeccionFlecha sin_ancho = kRect, sin_fck = kRect, sin_canto = kRect, sin_alma = kTe,
                ala_total = kTe, sin_edicion = kRect;
  sin_edicion.ehe = 0;
  sin_ancho.b = 0;
  sin_fck.fck = 0;
  sin_canto.r = 0.5f;
  sin_alma.bw = 0;
  ala_total.hf = 0.25f;
  const Caso casos[] = {
      {"As 0", kRect, 1, 0.0, err::DivisionByZero},
      {"b 0", sin_ancho, 1, 0.001, err::DivisionByZero},
      {"fck 0", sin_fck, 1, 0.001, err::DivisionByZero},
      {"r = h", sin_canto, 1, 0.001, err::InvalidProperty},
      {"bw 0", sin_alma, 2, 0.001, err::DivisionByZero},
      {"hf = h", ala_total, 2, 0.001, err::InvalidProperty},
      {"type 4", kRect, 4, 0.001, err::InvalidProperty},
      {"As < 0", kRect, 1, -0.001, err::InvalidProperty},
      {"no edition", sin_edicion, 1, 0.001, err::InvalidProperty},
  };
  for (const auto& c : casos) {
    try {
      CalcFlecha(c.s, c.tipo, c.As, 0, 5.0, 0.15, "Calc_viga");
      ADD_FAILURE() << c.nombre;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), c.numero) << c.nombre;
      EXPECT_EQ(e.source(), "Calc_viga") << c.nombre;
    }
  }
  // A failed call leaves the caller's variables as they were.
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.50f;
  Recub = 0.04f;
  Fck = 2500.0f;
  int tipo = 1;
  double rho1 = -1, rho2 = -1, x = -1, If = -1, Mf = -1, ss = -1, ssr = -1, wk = -1;
  EXPECT_THROW(CalcFlecha(tipo, 0.0, 0, rho1, rho2, 5, x, If, Mf, ss, ssr, 0.15, wk, "Calc_viga"),
               AppError);
  EXPECT_EQ(wk, -1);
  EXPECT_EQ(x, -1);
}

TEST(InerciaSeccionTest, RectangleAndCompletedTSection) {
  // 0.5^3 * 0.30 / 12 = 0.125 * 0.30 / 12 = 0.003125
  EXPECT_NEAR(InerciaSeccion(kRect, 1, 0, "Calc_Forjado"), 0.003125, 1e-9);
  // Concrete T-section alone: ybar0 = (0.002 + 0.007875) / (0.02 + 0.035) = 0.179545
  //   I = web term + (0.079545)^2 * 0.02 + 0.05^3 * 0.7/12 + (-0.045455)^2 * 0.035
  //     = I_web + 0.000126550 + 0.000007292 + 0.000072314 = I_web + 0.000206156
  // with a joist term of 0.0000666667 (the web's own b h^3/12): 0.000272822
  EXPECT_NEAR(InerciaSeccion(kTe, 2, 0.0000666667, "Calc_Forjado"), 0.000272822, 1e-9);
  EXPECT_NEAR(InerciaSeccion(kTe, 2, 0.0, "Calc_Forjado"), 0.000206156, 1e-9);
  try {
    InerciaSeccion(kTe, 3, 0.001, "Calc_Forjado");
    ADD_FAILURE();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), err::InvalidProperty);
    EXPECT_EQ(e.source(), "Calc_Forjado");
  }
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.50f;
  Recub = 0.04f;
  double I = 99;
  InerciaSeccion(1, I, "Calc_Forjado");
  EXPECT_NEAR(I, 0.003125, 1e-9);
  EXPECT_FLOAT_EQ(static_cast<float>(CantoUtil), 0.46f);
}

// Branson (EHE art. 50.2.2.2) with Ib = 8, If = 2: Mf/Ma = 0.5 gives
// 0.125·8 + 0.875·2 = 2.75; a section that does not crack under Ma (Mf ≥ Ma),
// or no tension (Ma ≤ 0), keeps Ib.
TEST(InerciaBransonTest, CrackedUncrackedAndUnloaded) {
  EXPECT_DOUBLE_EQ(InerciaBranson(8, 2, 1, 2), 2.75);
  EXPECT_DOUBLE_EQ(InerciaBranson(8, 2, 2, 2), 8);
  EXPECT_DOUBLE_EQ(InerciaBranson(8, 2, 3, 2), 8);
  EXPECT_DOUBLE_EQ(InerciaBranson(8, 2, 1, 0), 8);
  // A 10 x 30 cm rib with much steel: the cracked inertia 2.340e-4 m4 above
  // the gross 2.250e-4, Mf 0.4224 far above Ma 0.0376 (uncracked). (Mf/Ma)^3
  // = 1418 would give 1418 2.25e-4 - 1417 2.34e-4 = -0.0126 m4: the gross
  // section stands. Cracked with that steel it never exceeds the gross one.
  EXPECT_DOUBLE_EQ(InerciaBranson(2.25e-4, 2.34e-4, 0.4224, 0.0376), 2.25e-4);
  EXPECT_DOUBLE_EQ(InerciaBranson(2.25e-4, 2.34e-4, 0.02, 0.0376), 2.25e-4);
}

// A floor's cantilever root, the T-section 0.10/0.70, 0.25 + 0.05 in
// hogging: top bars 6.0319 cm2 at 0.038 from the flange's face, bottom
// 3.3929 cm2 at 0.036 from the web's end, fck 2500 (n = 2.0e7/2485415 = 8.04695).
//   Gross, (n - 1) As: areas 0.035 at 0.025, 0.025 at 0.175, 4.25065e-3 at
//   0.038, 2.39096e-3 at 0.264: centroid 0.0906751 from the flange's face;
//   I = 7.2917e-6 + 1.30208e-4 + 1.509629e-4 + 1.777670e-4 + 1.179415e-5
//   + 7.18280e-5 = 5.49852e-4. Mf = 316.3456 x 5.49852e-4/0.0906751 =
//   1.91831 t m.
//   Cracked web, n As (4.85384e-3, 2.73025e-3): 0.05 x^2 + 7.584085e-3 x
//   - 1.369994e-3 = 0, x = 0.106235; If = 0.1 x^3/3 + 4.85384e-3 (0.262 - x)^2
//   + 2.73025e-3 (x - 0.036)^2 = 3.99655e-5 + 1.177669e-4 + 1.346830e-5 = 1.71201e-4.
// Without bars the cracked web holds nothing.
TEST(InerciasNegativoSeccionTTest, RaizDeVoladizoDeForjado) {
  SeccionFlecha s;
  s.h = 0.30f, s.fck = 2500, s.bw = 0.10f, s.hf = 0.05f, s.bf = 0.70f, s.ehe = 1998;
  const InerciasNegativoT r =
      InerciasNegativoSeccionT(s, 6.0319e-4, 0.038, 3.3929e-4, 0.036, "prueba");
  EXPECT_NEAR(r.Ib, 5.49852e-4, 2e-9);
  EXPECT_NEAR(r.Mf, 1.91831, 2e-5);
  EXPECT_NEAR(r.If, 1.71201e-4, 2e-9);
  // EHE-08 (art. 39.1) at h 300 mm: (1.6 - 0.3) * 256.4964 = 333.4453;
  // Mf = 333.4453 x 5.49852e-4/0.0906751 = 2.02200 t m, the same inertias.
  SeccionFlecha s08 = s;
  s08.ehe = 2008;
  EXPECT_NEAR(InerciasNegativoSeccionT(s08, 6.0319e-4, 0.038, 3.3929e-4, 0.036, "prueba").Mf,
              2.02200, 2e-5);
  SeccionFlecha sin_edicion = s;
  sin_edicion.ehe = 0;
  EXPECT_THROW(InerciasNegativoSeccionT(sin_edicion, 6.0319e-4, 0.038, 0, 0.036, "prueba"),
               AppError);
  EXPECT_DOUBLE_EQ(InerciasNegativoSeccionT(s, 0.0, 0.038, 0.0, 0.036, "prueba").If, 0.0);
  SeccionFlecha sin_ala = s;
  sin_ala.hf = 0;
  EXPECT_THROW(InerciasNegativoSeccionT(sin_ala, 6.0319e-4, 0.038, 0, 0.036, "prueba"), AppError);
}

}  // namespace
}  // namespace zv
