#include "steel/calc_pilar_met.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "steel/listado_pilar_met.h"

namespace zv::acero {
namespace {

// A section of the user's own, 20 x 20 cm (A 78.1 cm2, Ix 5696, Iy 2003
// cm4), S 275, curves b and c, L 3.10 m, beta 1 / 1, Nd 40 t, Mx 2, My 0.5 m t.
EntradaPilarMet PilarMetCaso() {
  EntradaPilarMet e;
  e.canto_mm = 200;
  e.area_cm2 = 78.1;
  e.ix_cm4 = 5696;
  e.iy_cm4 = 2003;
  e.ancho_cm = 20;
  e.grado_acero = 4;
  e.curva_x = "b";
  e.curva_y = "c";
  e.longitud = 3.10;
  e.Nd = 40, e.Md1 = 2, e.Md2 = 0.5;
  return e;
}

std::vector<int> Mensajes(const ResultadoPilarMet& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

// CTE DB SE-A 6.3.2.1 and 6.3.4.2, by hand:
//   ix = sqrt(5696 / 78.1) = 8.5400 cm, iy = sqrt(2003 / 78.1) = 5.0642 cm;
//   lambda 310 / 8.54 = 36.30, 310 / 5.0642 = 61.21; lambda1 = pi sqrt(21e6 /
//   27500) = 86.815; rel 0.4181, 0.7051;
//   chi_b: phi = 0.5 (1 + 0.34 x 0.2181 + 0.4181^2) = 0.6245, chi = 0.9188;
//   chi_c: phi = 0.5 (1 + 0.49 x 0.5051 + 0.7051^2) = 0.8723, chi = 0.7215;
//   sigma = 40 / (0.7215 x 0.00781) + 2 / 5.696e-4 + 0.5 / 2.003e-4
//         = 7098.3 + 3511.2 + 2496.3 = 13105.8 t/m2;
//   fyd = 27500 / 1.05 = 26190.48: global 1.9984, axial 26190.48 x 0.00781
//   / 40 = 5.1137.
TEST(CalcPilarMet, UserSectionByHand) {
  const ResultadoPilarMet r = CalcPilarMet(PilarMetCaso());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.RadioX * 100, 8.5400, 1e-4);
  EXPECT_NEAR(r.RadioY * 100, 5.0642, 1e-4);
  EXPECT_NEAR(r.EsbeltezX, 36.30, 5e-3);
  EXPECT_NEAR(r.EsbeltezY, 61.21, 5e-3);
  EXPECT_NEAR(r.EsbeltezMax, 61.21, 5e-3);
  EXPECT_NEAR(r.EsbeltezRelX, 0.4181, 1e-4);
  EXPECT_NEAR(r.EsbeltezRelY, 0.7051, 1e-4);
  EXPECT_NEAR(r.ReduccionPandeoX, 0.9188, 1e-4);
  EXPECT_NEAR(r.ReduccionPandeoY, 0.7215, 1e-4);
  EXPECT_NEAR(r.ReduccionPandeo, 0.7215, 1e-4);
  EXPECT_NEAR(r.TensionFlexion, 13105.8, 0.5);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 1.9984, 1e-3);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_NEAR(*r.CoefAxil, 5.1137, 1e-3);
  EXPECT_NEAR(r.AxilPlastico, 204.548, 1e-2);
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_FALSE(r.presillas);
}

// Lateral-torsional buckling in compression with bending (CTE DB SE-A
// 6.3.3.2, 6.3.4.2): IPE 300 (A 53.8, Iy 8360, Iz 604 cm4; h 300, b 150,
// tf 10.7, tw 7.1, r 15 mm), S 275, class 1, L 4.00, beta 1 / 1, curves a
// (strong) and b (weak), Nd 10 t, Mx 10 m t.
//   It = 2/3 15 1.07^3 + 27.86 0.71^3 / 3 - 0.42 1.07^4 + 2 alpha1 D1^4 =
//   12.2504 + 3.3238 - 0.5505 + 2 x 0.18182 x 1.91547^4 = 19.92 cm4;
//   Iw = 604 x 28.93^2 / 4 = 126379 cm6; Wpl = 15 x 1.07 x 28.93 + 0.71 x
//   27.86^2 / 4 + 4 x 0.2146 x 2.25 x 13.595 = 628.4 cm3;
//   Mcr = pi / 4 sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (16 G It)) with E
//   2.1e7, G = E / 2.6 t/m2: 15.94 m t (156 kN m);
//   lambda_LT = sqrt(6.284e-4 x 27500 / 15.94) = 1.0413, curve a (h/b = 2):
//   phi 1.1307, chi_LT 0.6367;
//   chi_y (lambda_rel 0.3696, curve a) 0.9606; chi_z (1.3751, curve b)
//   0.3924; A fyd = 140.90 t; ny = 10 / (0.9606 x 140.90) = 0.07388;
//   ky = 1 + (0.3696 - 0.2) x 0.07388 = 1.01253;
//   (6.51): 0.07388 + 1.01253 x 10 / (0.6367 x 6.2836e-4 x 26190.48) =
//   0.07388 + 0.96633 = 1.0402;
//   the member is prone to torsional buckling, so in place of (6.52):
//   nz = 10 / (0.3924 x 140.90) = 0.1809; k_yLT = 1 - 0.1 x 1.3751 x
//   0.1809 / 0.75 = 0.9668, not below 1 - 0.1 x 0.1809 / 0.75 = 0.9759:
//   0.9759; 0.1809 + 0.9759 x 0.60765 / 0.6367 = 0.1809 + 0.9313 = 1.1122:
//   global 1 / 1.1122 = 0.899 (Msg 39). (6.52) gave 0.5500 and 0.961.
//   Without lateral buckling the elastic stress sum gave 1.15.
TEST(CalcPilarMet, LateralTorsionalBucklingOfAnOpenProfile) {
  EntradaPilarMet e;
  e.canto_mm = 300, e.area_cm2 = 53.8, e.ix_cm4 = 8360, e.iy_cm4 = 604, e.ancho_cm = 15;
  e.ala_cm = 15, e.esp_ala_cm = 1.07, e.esp_alma_cm = 0.71, e.radio_cm = 1.5;
  e.grado_acero = 4;
  e.curva_x = "a", e.curva_y = "b";
  e.longitud = 4.0;
  e.Nd = 10, e.Md1 = 10, e.Md2 = 0;
  e.clase = 1;
  for (double signo : {1.0, -1.0}) {
    e.Md1 = 10 * signo;
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.pandeo_lateral);
    EXPECT_NEAR(r.LongitudLateral, 4.0, 1e-12);
    EXPECT_NEAR(r.MomentoCritico, 15.94, 0.01);
    EXPECT_NEAR(r.EsbeltezRelLateral, 1.0413, 1e-3);
    EXPECT_NEAR(r.ReduccionLateral, 0.6367, 1e-3);
    EXPECT_NEAR(r.Interaccion1, 1.0402, 1e-3);
    EXPECT_NEAR(r.kyLT, 0.9759, 1e-3);
    EXPECT_NEAR(r.Interaccion2, 1.1122, 1e-3);
    ASSERT_TRUE(r.CoefGlobal);
    EXPECT_NEAR(*r.CoefGlobal, 0.899, 2e-3);
    EXPECT_EQ(Mensajes(r).back(), kAvisoGlobalPilar);
  }
  // The same section typed as the user's own (no plates known) is taken as
  // not prone to lateral buckling, with its elastic moduli and (6.52):
  // (6.51) 0.07388 + 1.01253 x 10 / (5.5733e-4 x 26190.48) = 0.7676; (6.52)
  // 0.1809 + 0.6 x 1.01253 x 0.68510 = 0.5971; the stress sum's 1.15 stays
  // the smaller coefficient.
  e.ala_cm = e.esp_ala_cm = e.esp_alma_cm = e.radio_cm = 0;
  const ResultadoPilarMet r = CalcPilarMet(e);
  EXPECT_FALSE(r.pandeo_lateral);
  EXPECT_NEAR(r.Interaccion1, 0.7676, 1e-3);
  EXPECT_NEAR(r.Interaccion2, 0.5971, 1e-3);
  EXPECT_NEAR(*r.CoefGlobal, 1.1548, 1e-3);
}

// One rolled IPE or HEB column of S 275, class 1, as the catalogue gives it
// (h, b, tf, tw, r in mm; A cm2; Iy, Iz cm4).
EntradaPilarMet PilarLaminado(double h, double b, double tf, double tw, double r, double A,
                              double Iy, double Iz) {
  EntradaPilarMet e;
  e.canto_mm = h, e.area_cm2 = A, e.ix_cm4 = Iy, e.iy_cm4 = Iz, e.ancho_cm = b / 10;
  e.ala_cm = b / 10, e.esp_ala_cm = tf / 10, e.esp_alma_cm = tw / 10, e.radio_cm = r / 10;
  e.grado_acero = 4;
  e.clase = 1;
  return e;
}
EntradaPilarMet Ipe(int n) {
  if (n == 240) return PilarLaminado(240, 120, 9.8, 6.2, 15, 39.1, 3892, 284);
  if (n == 300) return PilarLaminado(300, 150, 10.7, 7.1, 15, 53.8, 8360, 604);
  return PilarLaminado(400, 180, 13.5, 8.6, 21, 84.5, 23130, 1318);
}

// The axes apart and together, CTE DB SE-A 6.3.2 and 6.3.4.2, on the IPE
// 300 above (S 275, class 1, L 4.00; A fyd = 140.905 t, lambda1 86.815,
// rel 0.36962 strong and 1.37512 weak at beta 1, chi_LT 0.6367 as above):
//   the strong axis buckling: beta 3 / 0.5, curves a / b: rel 3 x 0.36962 =
//   1.10886, phi = 0.5 (1 + 0.21 x 0.90886 + 1.10886^2) = 1.21021, chi_y =
//   0.58996; rel 0.5 x 1.37512 = 0.68756, phi 0.81925, chi_z 0.79069 (the
//   curves swapped read 0.52995 and 0.85350); N 30 t alone: 0.58996 x
//   140.905 / 30 = 2.7709.
//   Wpl,z = tf b2/2 + (h - 2 tf) tw2/4 + 4 (1 - pi/4) r2 (tw/2 + 0.2234 r)
//   = 120.375 + 3.5111 + 1.3329 = 125.219 cm3, Wel,z = 2 x 604 / 15 =
//   80.533 cm3; chi_y 0.96061, chi_z 0.39239 at beta 1.
//   N 10, Mz 2 (the weak axis alone): ny = 10 / (0.96061 x 140.905) =
//   0.07388, nz = 0.18087; kz = min(1 + (2 x 1.37512 - 0.6) 0.18087, 1 +
//   1.4 x 0.18087) = 1.25321; mz = 2 / (125.219e-6 x 26190.48) = 0.60984;
//   (6.51) 0.07388 + 0.6 x 1.25321 x 0.60984 = 0.53244, torsional 0.18087
//   + 1.25321 x 0.60984 = 0.94513 (1.0581); the stress sum 10 / (0.39239 x
//   53.8e-4) + 2 / 80.533e-6 = 4736.8 + 24834.4 = 29571.2: 0.8857 governs.
//   N 10, Mx 10, Mz 2 (both at once): my = 10 / (628.4e-6 x 26190.48) =
//   0.60760, ky 1.01253, k_yLT 0.97588; (6.51) 0.07388 + 1.01253 x 0.60760
//   / 0.6367 + 0.6 x 1.25321 x 0.60984 = 1.49870, torsional 0.18087 +
//   0.97588 x 0.60760 / 0.6367 + 1.25321 x 0.60984 = 1.87642: 0.5329,
//   below the stress sum's 26190.48 / (4736.8 + 10 / 557.33e-6 + 24834.4)
//   = 0.5512.
//   Mz 2 alone (no axial force): 1 / 0.60984 = 1.6398 plastic, the stress
//   sum 26190.48 / 24834.4 = 1.0546 governs.
TEST(CalcPilarMet, EachAxisAloneAndBothAtOnce) {
  struct Caso {
    const char* que;
    double beta_x, beta_y, N, Mx, Mz, coef, tol;
  };
  const Caso casos[] = {
      {"the strong axis buckles", 3, 0.5, 30, 0, 0, 2.7709, 5e-4},
      {"the weak axis's moment alone", 1, 1, 10, 0, 2, 0.8857, 5e-4},
      {"both moments at once", 1, 1, 10, 10, 2, 0.5329, 1e-3},
      {"weak-axis bending without axial force", 1, 1, 0, 0, 2, 1.0546, 5e-4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilarMet e = Ipe(300);
    e.curva_x = "a", e.curva_y = "b";
    e.longitud = 4.0;
    e.beta_x = c.beta_x, e.beta_y = c.beta_y;
    e.Nd = c.N, e.Md1 = c.Mx, e.Md2 = c.Mz;
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado);
    ASSERT_TRUE(r.CoefGlobal);
    EXPECT_NEAR(*r.CoefGlobal, c.coef, c.tol);
    if (c.beta_x == 3) {
      EXPECT_NEAR(r.ReduccionPandeoX, 0.58996, 1e-4);
      EXPECT_NEAR(r.ReduccionPandeoY, 0.79069, 1e-4);
    }
  }
}

// Compression with bending of members prone to torsional buckling (CTE DB
// SE-A 6.3.4.2): every single rolled I or H profile; the curves a (x) and
// b (y), beta 1 / 1 but for the cantilever. Wpl and chi_LT as above, A fyd =
// A x 26190.48; k_yLT = max(1 - 0.1 lz nz / 0.75, 1 - 0.1 nz / 0.75).
//   IPE 400 (Wpl 1307.2 cm3; It 51.28 cm4, Iw 492215 cm6), L 6.00, Nd 34 t,
//   Mx 12 m t: Mcr 23.01 m t, lambda_LT sqrt(1.3072e-3 x 27500 / 23.01) =
//   1.250, chi_LT 0.4518; lz = 600 / 3.9494 / 86.815 = 1.750, chi_z 0.2646,
//   nz = 34 / (0.2646 x 221.31) = 0.5806; k_yLT = max(0.8645, 0.9226) =
//   0.9226; my = 12 / (1.3072e-3 x 26190.48) = 0.3505:
//   0.5806 + 0.9226 x 0.3505 / 0.4518 = 1.2964: 0.77 (shown 1.02 with (6.52)).
//   IPE 240 (Wpl 366.6 cm3), L 4.50, Nd 12 t, Mx 4 m t: Mcr 6.450 m t,
//   lambda_LT 1.2503, chi_LT 0.4991; lz 1.9233, chi_z 0.2245, nz 0.5220;
//   k_yLT 0.9304; my 0.4166: 0.5220 + 0.9304 x 0.4166 / 0.4991 = 1.2985: 0.77.
//   The cantilever IPE 300 of L 2.50, beta 2 / 2, Nd 5 t, Mx 11 m t: its top
//   free to move, Mcr over 2 x 2.50 = 5.00 m: pi / 5 sqrt(E Iz G It)
//   sqrt(1 + pi^2 E Iw / (25 G It)) = 11.53 m t (34.08 over 2.50 m),
//   lambda_LT sqrt(6.284e-4 x 27500 / 11.534) = 1.224, chi_LT 0.5150;
//   chi_y (0.4620, a) 0.9357, ny 0.0379, ky 1.0099, my = 11 / (6.2836e-4 x
//   26190.48) = 0.6684: (6.51) 0.0379 + 1.0099 x 0.6684 / 0.5150 = 1.3486
//   (0.74 with (6.51) alone, 1.13 over 2.50 m); lz 1.7189, chi_z 0.2729, nz
//   0.1300, k_yLT 0.9827: 0.1300 + 0.9827 x 0.6684 / 0.5150 = 1.4053: 0.71.
TEST(CalcPilarMet, MembersProneToTorsionalBuckling) {
  struct Caso {
    const char* nombre;
    int ipe;
    double L, beta, Nd, Mx;
    double Llt, Mcr, chiLT, kyLT, i1, i2, coef;
  };
  const Caso casos[] = {
      {"IPE 400", 400, 6.0, 1, 34, 12, 6.0, 23.01, 0.4518, 0.9226, 0.9653, 1.2964, 0.7714},
      {"IPE 240", 240, 4.5, 1, 12, 4, 4.5, 6.450, 0.4991, 0.9304, 0.9962, 1.2985, 0.7701},
      {"voladizo", 300, 2.5, 2, 5, 11, 5.0, 11.534, 0.5150, 0.9827, 1.3486, 1.4053, 0.7116},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilarMet e = Ipe(c.ipe);
    e.curva_x = "a", e.curva_y = "b";
    e.longitud = c.L;
    e.beta_x = e.beta_y = c.beta;
    e.Nd = c.Nd, e.Md1 = c.Mx;
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.pandeo_lateral);
    EXPECT_NEAR(r.LongitudLateral, c.Llt, 1e-12);
    EXPECT_NEAR(r.MomentoCritico, c.Mcr, 0.01);
    EXPECT_NEAR(r.ReduccionLateral, c.chiLT, 1e-3);
    EXPECT_NEAR(r.kyLT, c.kyLT, 1e-3);
    EXPECT_NEAR(r.Interaccion1, c.i1, 2e-3);
    EXPECT_NEAR(r.Interaccion2, c.i2, 2e-3);
    ASSERT_TRUE(r.CoefGlobal);
    EXPECT_NEAR(*r.CoefGlobal, c.coef, 2e-3);
    EXPECT_EQ(Mensajes(r), std::vector<int>{kAvisoGlobalPilar});
  }
  // A beta_y of 1 or less keeps the forks at both ends: the length itself
  // (a beta of 0.7 does not shorten Mcr's length below the column's).
  EntradaPilarMet e = Ipe(300);
  e.longitud = 4.0, e.beta_x = e.beta_y = 0.7, e.Nd = 10, e.Md1 = 10;
  const ResultadoPilarMet r = CalcPilarMet(e);
  EXPECT_NEAR(r.LongitudLateral, 4.0, 1e-12);
  EXPECT_NEAR(r.MomentoCritico, 15.94, 0.01);
}

// The weak axis by the class (CTE DB SE-A table 6.12): HEB 200 (h = b 200,
// tf 15, tw 9, r 18 mm; A 78.1, Iy 5696, Iz 2003 cm4), S 275, class 1, curves
// b / c, L 6.00, beta 1 / 0.5, N 40 t, Mx 8, My 0.5 m t.
//   Wpl,z = tf b^2 / 2 + (h - 2 tf) tw^2 / 4 + 4 (1 - pi/4) r^2 (tw/2 +
//   0.2234 r) = 300 + 3.4425 + 2.370 = 305.8 cm3 (Wel,z 200.3);
//   Wpl,y 642.6 cm3; Mcr over 6.00 m 25.88 m t, lambda_LT 0.8263, chi_LT
//   (curve a) 0.7803; lx 600 / 8.540 / 86.815 = 0.8093, chi_y (b) 0.7187;
//   lz 300 / 5.064 / 86.815 = 0.6824, chi_z (c) 0.7356; ny = 40 / (0.7187 x
//   204.55) = 0.2721, ky = 1 + 0.6093 x 0.2721 = 1.1658; kz = 1 + (1.3648 -
//   0.6) x 0.2658 = 1.2033; my = 8 / (6.4255e-4 x 26190.48) = 0.4754;
//   mz = 0.5 / (3.0581e-4 x 26190.48) = 0.0624;
//   (6.51) 0.2721 + 1.1658 x 0.4754 / 0.7803 + 0.6 x 1.2033 x 0.0624 =
//   0.2721 + 0.7102 + 0.0451 = 1.0273: 0.973 (Msg 39); with Wel,z the last
//   term was 0.0688 and the coefficient 0.95. Torsional: 0.2658 + 0.9758 x
//   0.6093 + 1.2033 x 0.0624 = 0.9354.
TEST(CalcPilarMet, WeakAxisPlasticModulusForClassOneAndTwo) {
  EntradaPilarMet e = PilarLaminado(200, 200, 15, 9, 18, 78.1, 5696, 2003);
  e.curva_x = "b", e.curva_y = "c";
  e.longitud = 6.0, e.beta_x = 1, e.beta_y = 0.5;
  e.Nd = 40, e.Md1 = 8, e.Md2 = 0.5;
  ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Interaccion1, 1.0273, 2e-3);
  EXPECT_NEAR(r.Interaccion2, 0.9354, 2e-3);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.973, 2e-3);
  EXPECT_EQ(Mensajes(r), std::vector<int>{kAvisoGlobalPilar});
  // Class 3 keeps the elastic moduli (and table 6.13's class 3 factors):
  // Wel,y 569.6, Wel,z 200.3 cm3: my 0.5363, mz 0.0953; ky = 1 + 0.6 x
  // 0.8093 x 0.2721 = 1.1321; kz = 1 + 0.6 x 0.6824 x 0.2658 = 1.1088;
  // lambda_LT sqrt(5.696e-4 x 27500 / 25.88) = 0.7780, chi_LT 0.8081;
  // (6.51) 0.2721 + 1.1321 x 0.5363 / 0.8081 + 1.1088 x 0.0953 = 1.1291.
  e.clase = 3;
  r = CalcPilarMet(e);
  EXPECT_NEAR(r.Interaccion1, 1.1291, 2e-3);
}

// Plates about their own centroid moved to the section's axes:
//   HEB 200 (A 78.1, Ix 5696, Iy 2003, h = b = 20 cm) with 10 mm lateral
//   plates: A + 2 x 20 x 1 = 118.1; Ix + 2 x 1 x 20^3 / 12 = 7029.33; Iy +
//   2 x 20 x 1 x 10.5^2 = 6413; Wy = 2 x 6413 / 22 = 583.0 cm3, Wx = 2 x
//   7029.33 / 20 = 702.93 cm3.
//   Two HEB 200 (A 156.2, Ix 11392, Iy 9000) with 10 mm x 30 cm cover
//   plates: A + 60 = 216.2; Ix + 2 x 30 x 1 x 10.5^2 = 18007; Iy + 2 x 1 x
//   30^3 / 12 = 13500; Wx = 2 x 18007 / 22 = 1637.0 cm3, Wy = 2 x 13500 /
//   40 = 675 cm3.
// The section is doubly symmetric: a moment of either sign stresses one
// flange alike, sigma = Nd/(chi A) + |Mx|/Wx + |My|/Wy = 7098.3 + 2/5.696e-4
// + 0.5/2.003e-4 = 13105.8 t/m2 for every sign, global 26190.48/13105.8 =
// 1.9984 (signed, -2 and -0.5 gave 7098.3 - 3511.2 - 2496.3 = 1090.8 and a
// global of 24.0).
TEST(CalcPilarMet, MomentsOfEitherSignGiveTheSameCoefficients) {
  for (double sx : {1.0, -1.0})
    for (double sy : {1.0, -1.0}) {
      SCOPED_TRACE(std::to_string(sx) + " " + std::to_string(sy));
      EntradaPilarMet e = PilarMetCaso();
      e.Md1 = 2 * sx;
      e.Md2 = 0.5 * sy;
      const ResultadoPilarMet r = CalcPilarMet(e);
      ASSERT_TRUE(r.calculado);
      EXPECT_NEAR(r.TensionFlexion, 13105.8, 0.5);
      ASSERT_TRUE(r.CoefGlobal);
      EXPECT_NEAR(*r.CoefGlobal, 1.9984, 1e-3);
      // Listed as typed.
      EXPECT_EQ(r.Md1, 2 * sx);
    }
}

TEST(CalcPilarMet, PlatesAddTheirSteinerTerms) {
  EntradaPilarMet e = PilarMetCaso();
  e.compuesto = true;
  e.espesor_lateral_mm = 10;
  e.espesor_chapa_mm = 99;  // a pair's box: ignored for one profile
  ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.AreaSeccion * 1e4, 118.1, 1e-9);
  EXPECT_NEAR(r.InerciaX * 1e8, 7029.333, 1e-3);
  EXPECT_NEAR(r.InerciaY * 1e8, 6413.0, 1e-6);
  EXPECT_NEAR(r.ModuloY * 1e6, 583.0, 0.05);
  EXPECT_NEAR(r.ModuloX * 1e6, 702.933, 1e-3);

  e = PilarMetCaso();
  e.num_perfiles = 2;
  e.area_cm2 = 156.2, e.ix_cm4 = 11392, e.iy_cm4 = 9000, e.ancho_cm = 40;
  e.compuesto = true;
  e.union_perfiles = kUnionChapa;
  e.espesor_chapa_mm = 10;
  e.ancho_chapa_cm = 30;
  e.espesor_lateral_mm = 99;  // the single profile's box: ignored for a pair
  r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.AreaSeccion * 1e4, 216.2, 1e-9);
  EXPECT_NEAR(r.InerciaX * 1e8, 18007.0, 1e-6);
  EXPECT_NEAR(r.InerciaY * 1e8, 13500.0, 1e-6);
  EXPECT_NEAR(r.ModuloX * 1e6, 1637.0, 0.05);
  EXPECT_NEAR(r.ModuloY * 1e6, 675.0, 1e-6);

  // The box clear: nothing added, whatever the plate boxes hold.
  e.compuesto = false;
  r = CalcPilarMet(e);
  EXPECT_NEAR(r.AreaSeccion * 1e4, 156.2, 1e-9);
  EXPECT_NEAR(r.ModuloX * 1e6, 2 * 11392.0 / 20, 1e-6);
}

// fy by the thickest plate the section counts (CTE DB SE-A table 4.1,
// S 275: 275 up to 16 mm, 265 up to 40, 255 up to 63), fyd = fy / 1.05:
// 27500 / 1.05 = 26190.48, 26500 / 1.05 = 25238.10, 25500 / 1.05 =
// 24285.71 t/m2. A plate box the section does not use (a pair's cover
// plates on one profile, one profile's side plates on a pair) moves
// nothing.
TEST(CalcPilarMet, YieldStrengthOfTheThickestPlateCounted) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaPilarMet&)> cambia;
    double fyd;
  };
  const auto par = [](EntradaPilarMet& e, int union_perfiles, double chapa) {
    e.num_perfiles = 2;
    e.area_cm2 = 156.2, e.ix_cm4 = 11392, e.iy_cm4 = 9000, e.ancho_cm = 40;
    e.compuesto = true;
    e.union_perfiles = union_perfiles;
    e.espesor_chapa_mm = chapa, e.canto_presilla_mm = 150;
    e.ancho_chapa_cm = 20, e.separacion_presillas_cm = 300;
    e.area_cordon_cm2 = 78.1, e.iy_cordon_cm4 = 2003;
  };
  const Caso casos[] = {
      {"typed section", [](EntradaPilarMet&) {}, 26190.48},
      {"IPE 300 flange 10.7", [](EntradaPilarMet& e) { e.chapa_perfil_mm = 10.7; }, 26190.48},
      {"HEB 300 flange 19", [](EntradaPilarMet& e) { e.chapa_perfil_mm = 19; }, 25238.10},
      {"side plates 20 on a 10.7 flange",
       [](EntradaPilarMet& e) {
         e.chapa_perfil_mm = 10.7, e.compuesto = true, e.espesor_lateral_mm = 20;
       },
       25238.10},
      {"cover plates 45 on a pair", [&](EntradaPilarMet& e) { par(e, kUnionChapa, 45); },
       24285.71},
      {"battens 19 on a pair", [&](EntradaPilarMet& e) { par(e, kUnionPresillas, 19); },
       25238.10},
      {"side plate box on a welded pair",
       [&](EntradaPilarMet& e) {
         par(e, kUnionSoldados, 45);
         e.espesor_lateral_mm = 45;
       },
       26190.48},
      {"cover plate box on one profile",
       [](EntradaPilarMet& e) {
         e.compuesto = true, e.espesor_lateral_mm = 10, e.espesor_chapa_mm = 45;
       },
       26190.48},
  };
  for (const Caso& c : casos) {
    EntradaPilarMet e = PilarMetCaso();
    c.cambia(e);
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado) << c.nombre;
    EXPECT_NEAR(r.Fyd, c.fyd, 0.01) << c.nombre;
  }
  // The HEB 300's section resistance to its axial force (A 149.1 cm2, Nd
  // 40 t): A fyd / Nd = 0.01491 x 25238.10 / 40 = 9.4075 (fy 275 would
  // read 0.01491 x 26190.48 / 40 = 9.7625, 3.8 % more).
  EntradaPilarMet e = PilarMetCaso();
  e.canto_mm = 300, e.area_cm2 = 149.1, e.ix_cm4 = 25166, e.iy_cm4 = 8563, e.ancho_cm = 30;
  e.chapa_perfil_mm = 19;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_NEAR(*r.CoefAxil, 9.4075, 1e-4);
  // Past the table's 63 mm a plate has no figure: refused, naming why.
  e = PilarMetCaso();
  e.compuesto = true, e.espesor_lateral_mm = 70;
  EXPECT_EQ(CalcPilarMet(e).rechazo.msg, kRechazoEspesorAcero);
}

// A battened pair (A 100 cm2, Iy 10000 cm4: iy = 10 cm; chords A 50, Iy 200:
// i1 = 2 cm), battens 10 x 150 mm every 300 cm, a = 20, L 3 m, beta 1:
//   lambda_y = sqrt((300 / 10)^2 + (300 / 2)^2) = sqrt(900 + 22500) = 152.97;
//   k = 3 / (20 x 0.1) = 1.5 -> 1; V = 26190.48 x 0.01 / 80 = 3.27381 t;
//   M = V x 3 / 4 = 2.45536; R = 20 x 2.45536 / 200 = 0.245536;
//   sigma_b = 6e6 x 0.245536 / (1 x 15^2) = 6547.62; 26190.48 / 6547.62 = 4.00.
TEST(CalcPilarMet, BattenedPair) {
  EntradaPilarMet e = PilarMetCaso();
  e.num_perfiles = 2;
  e.area_cm2 = 100, e.ix_cm4 = 20000, e.iy_cm4 = 10000, e.ancho_cm = 30;
  e.compuesto = true;
  e.union_perfiles = kUnionPresillas;
  e.espesor_chapa_mm = 10, e.canto_presilla_mm = 150;
  e.ancho_chapa_cm = 20, e.separacion_presillas_cm = 300;
  e.area_cordon_cm2 = 50, e.iy_cordon_cm4 = 200;
  e.longitud = 3;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.presillas);
  EXPECT_NEAR(r.EsbeltezY, 152.97, 5e-3);
  EXPECT_NEAR(r.CortantePresilla, 3.27381, 1e-4);
  EXPECT_NEAR(r.MomentoPresilla, 2.45536, 1e-4);
  EXPECT_NEAR(r.TensionPresilla, 6547.62, 0.01);
  EXPECT_NEAR(r.CoefPresilla, 4.0, 5e-4);
  // Nothing added to the section by battens.
  EXPECT_NEAR(r.AreaSeccion * 1e4, 100.0, 1e-9);
}

// The same pair with shallower battens: only hb changes, V = 3.27381 t,
// M = 2.45536 m t and R = 0.245536 as above; sigma_b = 6e6 R / (tb hb^2):
//   hb 74.9 mm: 1473216 / (1 x 7.49^2) = 1473216 / 56.1001 = 26260.5 t/m2,
//     26190.48 / 26260.5 = 0.9973 -> the batten warning, box "0,99";
//   hb 75.1 mm: 1473216 / 56.4001 = 26120.6, 26190.48 / 26120.6 = 1.0027 ->
//     none.
TEST(CalcPilarMet, BattensBelowOneWarn) {
  EntradaPilarMet e = PilarMetCaso();
  e.num_perfiles = 2;
  e.area_cm2 = 100, e.ix_cm4 = 20000, e.iy_cm4 = 10000, e.ancho_cm = 30;
  e.compuesto = true;
  e.union_perfiles = kUnionPresillas;
  e.espesor_chapa_mm = 10;
  e.ancho_chapa_cm = 20, e.separacion_presillas_cm = 300;
  e.area_cordon_cm2 = 50, e.iy_cordon_cm4 = 200;
  e.longitud = 3;
  auto avisa = [](const ResultadoPilarMet& r) {
    const std::vector<int> v = Mensajes(r);
    return std::count(v.begin(), v.end(), kAvisoPresillaPilar);
  };
  e.canto_presilla_mm = 74.9;
  ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.TensionPresilla, 26260.5, 0.5);
  EXPECT_NEAR(r.CoefPresilla, 0.9973, 2e-4);
  EXPECT_EQ(avisa(r), 1);
  EXPECT_EQ(TextoCoefPresillaPilarMet(r), "0" + SepDecimal + "99");
  EXPECT_EQ(TextoMensajePilarMet(kAvisoPresillaPilar), Msg(2026));

  e.canto_presilla_mm = 75.1;
  r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefPresilla, 1.0027, 2e-4);
  EXPECT_EQ(avisa(r), 0);
}

TEST(CalcPilarMet, WarningsInTheirOrder) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaPilarMet&)> cambia;
    std::vector<int> avisos;
    bool axil;
  };
  const Caso casos[] = {
      // No axial force: no axial coefficient and no axial warning.
      {"Nd 0", [](EntradaPilarMet& e) { e.Nd = 0; }, {}, false},
      // L 15 m: lambda_y 296.2, rel 3.41 >= 2; chi_c 0.08: sigma far above fyd.
      {"esbelto", [](EntradaPilarMet& e) { e.longitud = 15; }, {1192, 39}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilarMet e = PilarMetCaso();
    c.cambia(e);
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(Mensajes(r), c.avisos);
    EXPECT_EQ(r.CoefAxil.has_value(), c.axil);
  }
  // No load at all: no stress, no global coefficient, no warning.
  EntradaPilarMet e = PilarMetCaso();
  e.Nd = e.Md1 = e.Md2 = 0;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.CoefGlobal.has_value());
  EXPECT_TRUE(r.avisos.empty());
}

// Class 4 (CTE DB SE-A 5.2.5): the section's strength needs its effective
// section, which the window does not form, so no coefficient is given and
// warning 2200 says why. IPE 300 in S 450: web c/t = (300 - 2 x 10.7 - 2 x
// 15) / 7.1 = 35.0 > 42 eps = 42 sqrt(235 / 450) = 30.35 (class 4). In
// compression its effective width (EN 1993-1-5 4.4, psi 1, k_sigma 4):
// lambda_p = 35.0 / (28.4 x 0.7226 x 2) = 0.853, rho = (0.853 - 0.055 x 4)
// / 0.853^2 = 0.870, so the web loses 0.130 x 248.6 x 7.1 = 230 mm2 and the
// section keeps 5150 of 5380 mm2: a gross-section figure near 1 is a pass
// the effective section fails. Refused at any load; class 3 (gross Wel)
// still computes.
TEST(CalcPilarMet, Class4IsNotCheckedClass3Is) {
  struct Caso {
    const char* nombre;
    int clase;
    double Md1;
    bool comprobado;
    std::vector<int> avisos;
  };
  const Caso casos[] = {
      // The hand case's section: sigma 13105.8, global 26190.48 / 13105.8 = 2.00.
      {"clase 3", 3, 2, true, {}},
      // Mx 10: 7098.3 + 10 / 5.696e-4 + 2496.3 = 27150.8 > fyd: 0.96, 39.
      {"clase 3, sobrecargado", 3, 10, true, {39}},
      {"clase 4", 4, 2, false, {kAvisoClase4Pilar}},
      {"clase 4, sobrecargado", 4, 10, false, {kAvisoClase4Pilar}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilarMet e = PilarMetCaso();
    e.clase = c.clase;
    e.Md1 = c.Md1;
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.sin_comprobar, !c.comprobado);
    EXPECT_EQ(r.CoefGlobal.has_value(), c.comprobado);
    EXPECT_EQ(r.CoefAxil.has_value(), c.comprobado);
    EXPECT_EQ(Mensajes(r), c.avisos);
    // Box and listing line alike: empty for class 4.
    EXPECT_EQ(TextoCoefGlobalPilarMet(r).empty(), !c.comprobado);
    EXPECT_EQ(TextoCoefAxilPilarMet(r).empty(), !c.comprobado);
    // The section itself is still given for the listing's data.
    EXPECT_NEAR(r.AreaSeccion, 78.1e-4, 1e-9);
  }
}

TEST(CalcPilarMet, RefusesWhatLeavesADivisorAtZero) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaPilarMet&)> cambia;
    int msg;
  };
  auto presillas = [](EntradaPilarMet& e) {
    e.num_perfiles = 2;
    e.compuesto = true;
    e.union_perfiles = kUnionPresillas;
    e.espesor_chapa_mm = 10, e.canto_presilla_mm = 150;
    e.ancho_chapa_cm = 20, e.separacion_presillas_cm = 300;
    e.area_cordon_cm2 = 50, e.iy_cordon_cm4 = 200;
  };
  const Caso casos[] = {
      {"area 0", [](EntradaPilarMet& e) { e.area_cm2 = 0; }, 1273},
      {"Iy 0", [](EntradaPilarMet& e) { e.iy_cm4 = 0; }, 1273},
      {"canto 0", [](EntradaPilarMet& e) { e.canto_mm = 0; }, 1273},
      {"ancho 0", [](EntradaPilarMet& e) { e.ancho_cm = 0; }, 1273},
      {"longitud 0", [](EntradaPilarMet& e) { e.longitud = 0; }, 1273},
      {"curva x", [](EntradaPilarMet& e) { e.curva_x = "x"; }, 1273},
      {"curva e", [](EntradaPilarMet& e) { e.curva_y = "e"; }, 1273},
      {"chapa negativa", [](EntradaPilarMet& e) { e.espesor_lateral_mm = -1; }, 1273},
      {"beta negativa", [](EntradaPilarMet& e) { e.beta_x = -1; }, 1273},
      {"separacion 0", [&](EntradaPilarMet& e) { presillas(e); e.separacion_presillas_cm = 0; }, 1273},
      {"a 0", [&](EntradaPilarMet& e) { presillas(e); e.ancho_chapa_cm = 0; }, 1273},
      {"cordon sin area", [&](EntradaPilarMet& e) { presillas(e); e.area_cordon_cm2 = 0; }, 1273},
      {"presilla sin canto", [&](EntradaPilarMet& e) { presillas(e); e.canto_presilla_mm = 0; }, 1273},
      // An inertia of 1e-300 cm4 is no column: 3.10 m over a radius of
      // sqrt(1e-300 / 78.1) cm = 1.1e-151 cm is a slenderness of 2.7e153,
      // past what a float holds; it reached the error window.
      {"Ix 1e-300", [](EntradaPilarMet& e) { e.ix_cm4 = 1e-300; }, 1273},
      {"Iy 1e-300", [](EntradaPilarMet& e) { e.iy_cm4 = 1e-300; }, 1273},
      {"cordon 1e-300", [&](EntradaPilarMet& e) { presillas(e); e.iy_cordon_cm4 = 1e-300; }, 1273},
      // Tension is not a compression check: -30 t would read as a negative
      // coefficient below 1; even a tiny tension is refused.
      {"Nd -30", [](EntradaPilarMet& e) { e.Nd = -30; }, 1912},
      {"Nd -0.001", [](EntradaPilarMet& e) { e.Nd = -0.001; e.Md1 = e.Md2 = 0; }, 1912},
      {"NaN", [](EntradaPilarMet& e) { e.Nd = std::nan(""); }, 1697},
      {"desmesurado", [](EntradaPilarMet& e) { e.Md1 = 1e9; }, 1697},
      {"grado 7", [](EntradaPilarMet& e) { e.grado_acero = 7; }, 1697},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilarMet e = PilarMetCaso();
    c.cambia(e);
    const ResultadoPilarMet r = CalcPilarMet(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, c.msg);
  }
  // A mechanism's huge beta still gives defined numbers.
  EntradaPilarMet e = PilarMetCaso();
  e.beta_x = 9999;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(std::isfinite(r.TensionFlexion));
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_LT(*r.CoefGlobal, 1.0);
}

// Every switch of the check stepped across with a growing load or length:
// chi = 1 up to a relative slenderness of 0.2, chi_LT = 1 up to 0.4, the
// interaction factors' caps, the plastic or elastic modulus of each class.
// An open H profile (prone to lateral buckling): the global coefficient
// never rises.
TEST(CalcPilarMet, NoSwitchLetsMoreLoadPass) {
  struct Paso {
    const char* nombre;
    void (*fija)(EntradaPilarMet&, double);
    double desde, hasta, paso;
  };
  const Paso pasos[] = {
      {"Nd", [](EntradaPilarMet& e, double x) { e.Nd = x; }, 0, 200, 0.5},
      {"Md1", [](EntradaPilarMet& e, double x) { e.Md1 = x; }, 0, 30, 0.05},
      {"Md2", [](EntradaPilarMet& e, double x) { e.Md2 = x; }, 0, 30, 0.05},
      {"L", [](EntradaPilarMet& e, double x) { e.longitud = x; }, 0.5, 15, 0.05},
  };
  for (int clase : {1, 2, 3})
    for (const Paso& p : pasos) {
      double anterior = 1e9;
      for (double x = p.desde; x <= p.hasta; x += p.paso) {
        SCOPED_TRACE(::testing::Message() << p.nombre << " " << x << " class " << clase);
        EntradaPilarMet e = PilarMetCaso();
        e.ala_cm = 20, e.esp_ala_cm = 1.5, e.esp_alma_cm = 0.9, e.radio_cm = 1.8;
        e.clase = clase;
        p.fija(e, x);
        const ResultadoPilarMet r = CalcPilarMet(e);
        ASSERT_TRUE(r.calculado);
        const double c = r.CoefGlobal.value_or(1e9);
        EXPECT_LE(c, anterior + 1e-9);
        anterior = c;
      }
    }
}

}  // namespace
}  // namespace zv::acero
