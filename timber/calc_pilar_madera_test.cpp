#include "timber/calc_pilar_madera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "timber/base_madera.h"

namespace zv {
namespace {

int IndiceClasePilar(const std::string& nombre) {
  for (int i = 1; i <= 24; ++i)
    if (NombreClaseMadera(i) == nombre) return i;
  return 0;
}

std::vector<int> AvisosPilarMadera(const ResultadoPilarMadera& r) {
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  return v;
}

// C24 (fc,0,k 21 N/mm2, E0,05 7.4 kN/mm2, charring 0.8 mm/min), service
// class 1, 20 x 20 cm, L 3.00, beta 1 / 1, Nd 20 t, Md1 1, Md2 0.5 t*m;
// permanent load only (G 1, Q 0: weighted factor 1.35, eta_fi 1); 30 min
// of fire, whole perimeter exposed.
EntradaPilarMadera PilarMaderaMano() {
  EntradaPilarMadera e;
  e.ancho = e.canto = 0.20;
  e.clase_resistente = IndiceClasePilar("C24");
  e.clase_servicio = 1;
  e.longitud = 3.0;
  e.beta_x = e.beta_y = 1;
  e.Nd = 20, e.Md1 = 1, e.Md2 = 0.5;
  e.G = 1, e.Q = 0;
  e.tiempo_fuego = 30;
  e.caras_fuego = kCarasFuegoCuatro;
  return e;
}

// CTE DB SE-M 6.3.2 by hand. The load is permanent only: the combination
// 1.35 G with kmod "P" 0.6 (CTE DB SE-M 2.2.3) governs every coefficient.
//   f_c,0,d = 21 x 100 x 0.6 / 1.3 = 969.231 t/m2; N_R = 0.04 x 969.231 =
//   38.769 t; axial 38.769 / 20 = 1.93846;
//   f_m,d = 24 x 100 x 0.6 / 1.3 = 1107.692 t/m2;
//   lambda = 3 / sqrt(0.04 / 12) = 51.96 in both planes; lambda_rel = 51.96 /
//   pi x sqrt(21 / 7400) = 0.8811; k = 0.5 (1 + 0.2 x 0.5811 + 0.7764) =
//   0.94628; kc = 1 / (0.94628 + sqrt(0.94628^2 - 0.8811^2)) = 0.77436;
//   sigma_c = 20 / 0.04 = 500, sigma_m,x = 1 / 0.0013333 = 750, sigma_m,y =
//   375 (sum 1625);
//   (DB SE-M 6.3.2.3) x: 500 / (0.77436 x 969.231) + 750 / 1107.692 + 0.7 x
//   375 / 1107.692 = 0.666197 + 0.677083 + 0.236979 = 1.580259;
//   y: 0.666197 + 0.7 x 0.677083 + 0.338542 = 1.478697;
//   global = 1 / 1.580259 = 0.63281 (below 1: 794).
// Fire (CTE DB SI E.2): d_ef = 0.8 x 30 / 1000 + 0.007 = 0.031; b_fi = h_fi =
//   0.138; A_fi = 0.019044; lambda_fi = 3 / (0.138 / sqrt 12) = 75.31,
//   rel 1.27696, k = 1.41302, kc,fi = 0.49555; f_c,fi = 0.49555 x 1.25 x 2100
//   = 1300.82; sigma_fi = 20 / 1.35 / 0.019044 = 777.93; with the moments
//   (DB SE-M 6.3.2.3, f_m,fi = 1.25 x 2400 = 3000, W_fi = 0.138^3 / 6 =
//   4.38012e-4): sigma_m1 = 1 / 1.35 / W_fi = 1691.14, sigma_m2 = 845.57;
//   777.93 / 1300.82 + (1691.14 + 0.7 x 845.57) / 3000 = 0.59803 + 0.76101 =
//   1.35904 (the other expression 1.27448): fire 1 / 1.35904 = 0.73581.
TEST(CalcPilarMadera, HandCase) {
  const ResultadoPilarMadera r = CalcPilarMadera(PilarMaderaMano());
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.nombre_clase, "C24");
  EXPECT_EQ(r.CombinacionAxil, 1);
  EXPECT_EQ(r.CombinacionGlobal, 1);
  EXPECT_NEAR(r.ResCompresionDiseno, 969.2308, 1e-3);
  EXPECT_NEAR(r.ResFlexionDiseno, 1107.6923, 1e-3);
  EXPECT_NEAR(r.AxilResistente, 38.7692, 1e-4);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_NEAR(*r.CoefAxil, 1.93846, 1e-5);
  EXPECT_NEAR(r.Esbeltez, 51.9615, 1e-4);
  EXPECT_NEAR(r.EsbeltezRel, 0.881101, 1e-5);
  EXPECT_NEAR(r.Kc, 0.774355, 1e-5);
  EXPECT_NEAR(r.TensionFlexion, 1625.0, 1e-6);
  EXPECT_NEAR(r.SumaX, 1.580259, 1e-5);
  EXPECT_NEAR(r.SumaY, 1.478697, 1e-5);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.632808, 1e-5);
  // The charring rate is a single value: 0.8f.
  EXPECT_NEAR(r.d_ef, 0.031, 1e-9);
  EXPECT_NEAR(r.AreaFuego, 0.019044, 1e-9);
  EXPECT_NEAR(r.EsbeltezFuego, 75.3066, 1e-4);
  EXPECT_NEAR(r.KcFuego, 0.495550, 1e-5);
  EXPECT_NEAR(r.TensionFuego, 777.926, 1e-3);
  EXPECT_NEAR(r.TensionFlexionFuego, 1691.143 + 845.571, 1e-2);
  ASSERT_TRUE(r.CoefFuego);
  EXPECT_NEAR(*r.CoefFuego, 0.73581, 1e-4);
  EXPECT_EQ(AvisosPilarMadera(r), (std::vector<int>{794, 796}));
}

// Glued laminated GL28h (fc,0,k 26.5, fm,k 28 N/mm2, E0,05 10.2 kN/mm2,
// beta_c 0.1, charring 0.7 mm/min, k_fi 1.15), service class 3 (kmod 0.65
// with the use load, 0.5 permanent), a 16 x 24 cm rectangle, L 3.50, beta
// 1 / 1, Nd 15 t and only the weak plane's moment Md2 0.8 t*m.
//   A 0.0384, sigma_c 390.625; W about the 16 cm side 0.24 x 0.16^2 / 6 =
//   0.001024, sigma_m 781.25 t/m2.
//   lambda_x = 3.5 / (0.24 / sqrt 12) = 50.52, rel 50.52 / pi x sqrt(26.5 /
//   10200) = 0.81963: k = 0.5 (1 + 0.1 x 0.51963 + 0.67180) = 0.86188,
//   kc,x = 0.88620; lambda_y = 75.78, rel 1.22945: k = 1.30227, kc,y =
//   1 / (1.30227 + sqrt(1.30227^2 - 1.22945^2)) = 0.57752.
//   kmod 0.65: f_c,0,d = 26.5 x 100 x 0.65 / 1.3 = 1325, f_m,d = 1400:
//     x: 390.625 / (0.8862 x 1325) + 0.7 x 781.25 / 1400 = 0.72329;
//     y: 390.625 / (0.57752 x 1325) + 781.25 / 1400 = 1.06852.
//   kmod 0.5 (f_c,0,d 1019.23, f_m,d 1076.92) at the permanent share
//     1.35 G / (1.35 G + 1.5 Q): every ratio times share x 0.65 / 0.5.
// G 1, Q 0.1: share 1.35 / 1.5 = 0.9: y 1.06852 x 0.9 x 1.3 = 1.25017,
//   global 0.79989 by the permanent-only combination; axial 1019.23 /
//   (0.9 x 390.625) = 2.89915 (whole load 1325 / 390.625 = 3.392).
//   Fire, 30 min on two opposite faces (psi_fi 0.7): d_ef = 0.7 x 30 / 1000
//   + 0.007 = 0.028; gamma 1.5 / 1.1 = 1.36364, eta_fi 1.07 / 1.1 =
//   0.97273: N_fi = 15 x 0.71333 = 10.7 t, M_fi 0.57067 t*m. The 16 cm
//   faces burnt leave 0.104 x 0.24: lambda 3.5 / (0.104 / sqrt 12) =
//   116.58, rel 1.89146, k = 2.36838, kc 0.26359; 10.7 / 0.02496 = 428.69
//   against 0.26359 x 1.15 x 2650 = 803.29; 0.57067 / (0.24 x 0.104^2 / 6)
//   = 1319.03 against 1.15 x 2800 = 3220: 0.53367 + 0.40964 = 0.94331,
//   fire 1.0601 (the 24 cm faces burnt leave 0.16 x 0.184: 2.313).
// G 0.6, Q 0.2: share 0.81 / 1.11 = 0.72973, the permanent ratios times
//   0.94865: the whole load governs, global 1 / 1.06852 = 0.93588, axial
//   3.392 (permanent 3.5757).
TEST(CalcPilarMadera, GluedLaminatedServiceClassThreeWeakPlane) {
  struct Caso {
    const char* que;
    double G, Q;
    double global, axil, fuego;
    int combinacion;
  };
  const Caso casos[] = {
      {"permanent-only governs", 1.0, 0.1, 0.79989, 2.89915, 1.0601, 1},
      {"whole load governs", 0.6, 0.2, 0.93588, 3.39200, -1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilarMadera e;
    e.clase_resistente = IndiceClasePilar("GL28");
    e.clase_servicio = 3;
    e.ancho = 0.16, e.canto = 0.24;
    e.longitud = 3.5;
    e.beta_x = e.beta_y = 1;
    e.Nd = 15, e.Md1 = 0, e.Md2 = 0.8;
    e.G = c.G, e.Q = c.Q;
    e.vivienda = false;
    e.tiempo_fuego = 30;
    e.caras_fuego = kCarasFuegoOpuestas;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.KcX, 0.88620, 1e-4);
    EXPECT_NEAR(r.KcY, 0.57752, 1e-4);
    ASSERT_TRUE(r.CoefGlobal && r.CoefAxil && r.CoefFuego);
    EXPECT_NEAR(*r.CoefGlobal, c.global, 2e-4);
    EXPECT_NEAR(*r.CoefAxil, c.axil, 2e-4);
    EXPECT_EQ(r.CombinacionGlobal, c.combinacion);
    EXPECT_EQ(r.CombinacionAxil, c.combinacion);
    if (c.fuego > 0) {
      EXPECT_NEAR(*r.CoefFuego, c.fuego, 2e-4);
    }
  }
}

// The fire check carries the moments too: C24, class 1, 20 x 20, L 3,
// beta 1 / 1, Nd 5 t, Md1 1 t*m, Md2 0, 60 min, whole perimeter; G 0.6,
// Q 0.2 (dwelling): gamma = (0.81 + 0.30) / 0.8 = 1.3875, eta_fi =
// (0.6 + 0.1) / 0.8 = 0.875, ratio 0.63063.
//   d_ef = 0.8 x 60 / 1000 + 0.007 = 0.055 m: residual 0.09 x 0.09, A 0.0081;
//   lambda_fi = 3 / (0.09 / sqrt 12) = 115.47, rel 115.47 / pi x
//   sqrt(21 / 7400) = 1.95800, k = 0.5 (1 + 0.2 x 1.658 + 1.95800^2) =
//   2.58269, kc,fi = 1 / (2.58269 + sqrt(2.58269^2 - 1.958^2)) = 0.23436;
//   N_fi = 5 x 0.63063 = 3.1532 t, M_fi = 0.63063 t*m, W = 0.09^3 / 6 =
//   1.215e-4 m3;
//   389.28 / (0.23436 x 1.25 x 2100) + 5190.4 / (1.25 x 2400) = 0.63276 +
//   1.73013 = 2.36289: fire 0.4232 (796). Without the moment it was 1.58.
TEST(CalcPilarMadera, FireCarriesTheMoments) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.Nd = 5, e.Md1 = 1, e.Md2 = 0;
  e.G = 0.6, e.Q = 0.2;
  e.tiempo_fuego = 60;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.ancho_fi, 0.09, 1e-8);  // the charring rate is a float
  EXPECT_NEAR(r.KcFuego, 0.23436, 1e-5);
  EXPECT_NEAR(r.TensionFlexionFuego, 5190.4, 0.1);
  ASSERT_TRUE(r.CoefFuego);
  EXPECT_NEAR(*r.CoefFuego, 0.4232, 1e-4);
  const std::vector<int> a = AvisosPilarMadera(r);
  EXPECT_NE(std::find(a.begin(), a.end(), 796), a.end());
}

// The section is symmetric: the moments' signs never cancel. Nd 20, Md1 1,
// Md2 0.5 in any sign pair: sigma = 500 + 750 + 375 = 1625, global
// 1 / 1.580259 = 0.6328 (794) for all four (the hand case).
TEST(CalcPilarMadera, MomentsTakenByMagnitude) {
  for (double s1 : {1.0, -1.0})
    for (double s2 : {1.0, -1.0}) {
      EntradaPilarMadera e = PilarMaderaMano();
      e.Md1 = s1 * 1.0, e.Md2 = s2 * 0.5;
      const ResultadoPilarMadera r = CalcPilarMadera(e);
      ASSERT_TRUE(r.CoefGlobal);
      EXPECT_NEAR(r.TensionFlexion, 1625.0, 1e-6) << s1 << " " << s2;
      EXPECT_NEAR(*r.CoefGlobal, 0.632808, 1e-5);
      EXPECT_NEAR(*r.CoefFuego, 0.73581, 1e-4);
      const std::vector<int> a = AvisosPilarMadera(r);
      EXPECT_NE(std::find(a.begin(), a.end(), 794), a.end());
    }
}

// kc = 1 for lambda_rel up to 0.3 (no reduction), solid or glued
// laminated, and never above 1; below 1 beyond.
TEST(CalcPilarMadera, BucklingFactorCapsAtOne) {
  EXPECT_EQ(KcPandeoMadera(0.0, 0.2), 1.0);
  EXPECT_EQ(KcPandeoMadera(0.0, 0.1), 1.0);
  EXPECT_EQ(KcPandeoMadera(0.3, 0.2), 1.0);
  // lambda_rel 0.5, beta_c 0.2: k = 0.5 (1 + 0.04 + 0.25) = 0.645,
  // kc = 1 / (0.645 + sqrt(0.416025 - 0.25)) = 1 / (0.645 + 0.407462) =
  // 0.950153.
  EXPECT_NEAR(KcPandeoMadera(0.5, 0.2), 0.950153, 1e-6);
  for (const char* clase : {"C24", "GL24"}) {
    EntradaPilarMadera e = PilarMaderaMano();
    e.clase_resistente = IndiceClasePilar(clase);
    e.beta_x = e.beta_y = 0;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado) << clase;
    EXPECT_EQ(r.Esbeltez, 0.0);
    EXPECT_EQ(r.Kc, 1.0) << clase;
    EXPECT_EQ(r.BetaC, clase[0] == 'G' ? 0.1 : 0.2);
  }
}

// Fire takes d_ef off each face that burns (CTE DB SI E.2): the section
// left is b - n_b d_ef by h - n_h d_ef, with its own area, moduli and
// slendernesses; where one face of a pair burns, the centroid moves d_ef/2
// and N_fi bends it. C14 (f_c,0,k 16, f_m,k 14, E0,05 4.7 kN/mm2, charring
// 0.8 mm/min), class 1, 20 x 20, L 2.50, beta 1 / 1, 60 min, dwellings;
// floor G 0.61 / Q 0.19: eta_fi = (0.61 + 0.5 x 0.19) / 0.80 = 0.88125,
// gamma = (1.35 x 0.61 + 1.5 x 0.19) / 0.80 = 1.385625, N_fi = Nd x 0.63600;
// d_ef = 0.8 x 60 / 1000 + 0.007 = 0.055; f_m,fi = 1.25 x 14 x 100 = 1750.
//   Thin side 0.09: lambda = 2.5 / (0.09 / sqrt 12) = 96.23, lambda_rel =
//   96.23 / pi x sqrt(16 / 4700) = 1.7872, k = 0.5 (1 + 0.2 x 1.4872 +
//   3.1941) = 2.2458, kc = 0.27737, f_c,fi = 0.27737 x 1.25 x 1600 = 554.74;
//   side 0.145: lambda 59.73, kc 0.60839, f_c,fi 1216.78.
//   Two opposite, Nd 20: 0.20 x 0.09 = 0.018, N_fi 12.720, sigma 706.67:
//   0.785, Msg 796 (the share 50 % mixed 0.04 and 0.0081 into 0.02405 and
//   read 1.05).
//   Three, Nd 12.2: 0.09 x 0.145 = 0.01305, N_fi 7.7592, sigma 594.57 /
//   554.74 = 1.0718 (0.93 by the axial stress alone); N e = 7.7592 x 0.0275
//   = 0.21338 t m over W = 0.09 x 0.145^2 / 6 = 3.15375e-4: 676.6 / 1750 =
//   0.3866; 1 / 1.4584 = 0.686, Msg 796.
//   Two adjacent, Nd 12.2: 0.145 x 0.145 = 0.021025, sigma 369.05 / 1216.78
//   = 0.3033; N e about both axes, 0.21338 / 5.0810e-4 = 419.96 each:
//   (419.96 + 0.7 x 419.96) / 1750 = 0.4080; 1 / 0.7113 = 1.406.
//   One, Nd 12.2: 0.145 x 0.20 (either way round), sigma 267.56 / 1216.78
//   = 0.2199; 0.21338 / (0.20 x 0.145^2 / 6 = 7.00833e-4) = 304.47 / 1750
//   = 0.1740; 1 / 0.3939 = 2.539.
//   Four, Nd 10: 0.09 x 0.09 = 0.0081, N_fi 6.360, sigma 785.19: 0.7065,
//   Msg 796, as the whole perimeter exposed always gave.
TEST(CalcPilarMadera, FireTakesTheFacesThatBurn) {
  struct Caso {
    const char* nombre;
    int caras;
    double Nd;
    double area, Ne, coef;
  };
  const Caso casos[] = {
      {"dos opuestas", kCarasFuegoOpuestas, 20.0, 0.018, 0.0, 0.785},
      {"tres", kCarasFuegoTres, 12.2, 0.01305, 0.21338, 0.686},
      {"dos contiguas", kCarasFuegoContiguas, 12.2, 0.021025, 0.21338, 1.406},
      {"una", kCarasFuegoUna, 12.2, 0.029, 0.21338, 2.539},
      {"cuatro", kCarasFuegoCuatro, 10.0, 0.0081, 0.0, 0.7065},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilarMadera e = PilarMaderaMano();
    e.clase_resistente = IndiceClasePilar("C14");
    e.longitud = 2.5;
    e.Nd = c.Nd, e.Md1 = e.Md2 = 0;
    e.G = 0.61, e.Q = 0.19;
    e.tiempo_fuego = 60;
    e.caras_fuego = c.caras;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.d_ef, 0.055, 1e-9);
    EXPECT_NEAR(r.AreaPortante, c.area, 1e-9);
    EXPECT_NEAR(r.MomentoExcentricidadFuego, c.Ne, 1e-4);
    ASSERT_TRUE(r.CoefFuego);
    EXPECT_NEAR(*r.CoefFuego, c.coef, 2e-3);
    const std::vector<int> a = AvisosPilarMadera(r);
    EXPECT_EQ(std::count(a.begin(), a.end(), kAvisoFuegoMadera), c.coef < 1.0 ? 1 : 0);
  }
  // Fewer faces burning never lower the coefficient: four, three, two
  // opposite, one at the same load.
  double antes = 0.0;
  for (int caras : {kCarasFuegoCuatro, kCarasFuegoTres, kCarasFuegoOpuestas, kCarasFuegoUna}) {
    EntradaPilarMadera e = PilarMaderaMano();
    e.clase_resistente = IndiceClasePilar("C14");
    e.tiempo_fuego = 60, e.G = 0.61, e.Q = 0.19, e.Nd = 12.2;
    e.caras_fuego = caras;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.CoefFuego);
    EXPECT_GE(*r.CoefFuego, antes) << caras;
    antes = *r.CoefFuego;
  }
  // A share stored before the list opens with the arrangement that leaves
  // the least section.
  EXPECT_EQ(CarasFuegoDePorcentaje(100), kCarasFuegoCuatro);
  EXPECT_EQ(CarasFuegoDePorcentaje(80), kCarasFuegoCuatro);
  EXPECT_EQ(CarasFuegoDePorcentaje(75), kCarasFuegoTres);
  EXPECT_EQ(CarasFuegoDePorcentaje(60), kCarasFuegoTres);
  EXPECT_EQ(CarasFuegoDePorcentaje(50), kCarasFuegoOpuestas);
  EXPECT_EQ(CarasFuegoDePorcentaje(25), kCarasFuegoUna);
  EXPECT_EQ(CarasFuegoDePorcentaje(0), kCarasFuegoUna);
}

// t 10: k0 0.5, d_ef = 0.8 x 10 / 1000 + 0.5 x 0.007 = 0.0115; 60 min on
// 10 x 10: d_ef 0.055, b_fi = 0.1 - 0.11 < 0: consumed, whichever faces
// burn in both directions (one face leaves 0.045 x 0.10).
TEST(CalcPilarMadera, FireReducedSectionConsumed) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.tiempo_fuego = 10;
  const ResultadoPilarMadera r10 = CalcPilarMadera(e);
  EXPECT_EQ(r10.k0, 0.5);
  EXPECT_NEAR(r10.d_ef, 0.0115, 1e-9);
  for (int caras : {kCarasFuegoCuatro, kCarasFuegoTres, kCarasFuegoOpuestas}) {
    e = PilarMaderaMano();
    e.ancho = e.canto = 0.10;
    e.tiempo_fuego = 60;
    e.caras_fuego = caras;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.consumida) << caras;
    EXPECT_EQ(r.TensionFuego, 0.0);
    EXPECT_EQ(r.EsbeltezFuego, 0.0);
    ASSERT_TRUE(r.CoefFuego);
    EXPECT_EQ(*r.CoefFuego, 0.0);
    ASSERT_FALSE(r.avisos.empty());
    // 790 may come first for so slender a column; 792 before the results'.
    const std::vector<int> a = AvisosPilarMadera(r);
    EXPECT_NE(std::find(a.begin(), a.end(), 792), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), 796), a.end());
  }
}

TEST(CalcPilarMadera, ForcesSlendernessAndWarningOrder) {
  // No axial force: no axial coefficient and no 795; the moments alone
  // against f_m,d (DB SE-M 6.3.2.3, kmod "P" of the permanent load): 750 /
  // 1107.692 + 0.7 x 375 / 1107.692 = 0.914063, 1.094: no 794 (against
  // kc f_c,0,d it was 0.889 with 794); in fire the moments alone: (1691.14 +
  // 0.7 x 845.57) / 3000 = 0.76101, 1.3140.
  EntradaPilarMadera e = PilarMaderaMano();
  e.Nd = 0;
  ResultadoPilarMadera r = CalcPilarMadera(e);
  EXPECT_FALSE(r.CoefAxil);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 1 / 0.914063, 1e-4);
  ASSERT_TRUE(r.CoefFuego);
  EXPECT_NEAR(*r.CoefFuego, 1.3140, 1e-4);
  EXPECT_TRUE(r.avisos.empty());
  // No load at all: no stress, no global coefficient, no warning.
  e.Md1 = e.Md2 = 0;
  r = CalcPilarMadera(e);
  EXPECT_FALSE(r.CoefGlobal);
  EXPECT_TRUE(r.avisos.empty());
  // Tension: a negative axial coefficient, below 1.
  e = PilarMaderaMano();
  e.Nd = -20;
  r = CalcPilarMadera(e);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_LT(*r.CoefAxil, 0);
  const std::vector<int> a = AvisosPilarMadera(r);
  EXPECT_NE(std::find(a.begin(), a.end(), 795), a.end());
  // A circle buckles by its larger factor: D 0.30, L 3, beta 1 / 3: lambda =
  // 3 x 3 / 0.075 = 120 (it took beta_x alone: 40).
  e = PilarMaderaMano();
  e.circular = true;
  e.ancho = 0.30;
  e.canto = -1;
  e.beta_y = 3;
  r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Esbeltez, 120.0, 1e-9);
  // A slender column: 790 first, before the results' warnings.
  e = PilarMaderaMano();
  e.beta_x = e.beta_y = 4;  // lambda = 207.8
  r = CalcPilarMadera(e);
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.front().msg, 790);
  const std::vector<int> esbelto = AvisosPilarMadera(r);
  EXPECT_NE(std::find(esbelto.begin(), esbelto.end(), 794), esbelto.end());
}

// A column bent about its strong axis buckles laterally too (CTE DB SE-M
// 6.3.3.2-3): (sigma_m,d/(kcrit f_m,d))^2 + sigma_c,d/(kc,z f_c,0,d) <= 1,
// kc,z of the plane the section buckles sideways in (about b). C24 8 x 30,
// L 5.00, beta 1/1, Nd 0.1 t, Md1 0.5 t*m, permanent only (kmod 0.6:
// f_c,0,d 969.231, f_m,d 1107.692), no fire:
//   sigma_c = 0.1/0.024 = 4.1667, sigma_m = 0.5/(0.08*0.09/6 = 0.0012) =
//   416.667; kc,x = 0.704904 (lambda 57.735, rel 0.97899), kc,y = 0.070406
//   (lambda 216.51, rel 3.67130); 6.3.2.3: x 4.1667/683.22 + 416.667/1107.692
//   = 0.382256, y 0.061060 + 0.7*0.376157 = 0.324370: 1/0.382256 = 2.61605.
//   Laterally: sigma_crit = 0.78*0.08^2*7400/(0.3*5) = 24.6272, lambda_rel,m
//   = sqrt(24/24.6272) = 0.98718, kcrit = 1.56 - 0.74039 = 0.81961;
//   a = 416.667/(0.81961*1107.692) = 0.458946, c = 0.061060: the load
//   factor S of S^2 a^2 + S c = 1 is (-c + sqrt(c^2 + 4 a^2))/(2 a^2) =
//   (-0.061060 + 0.919923)/0.421264 = 2.03878.
TEST(CalcPilarMadera, StrongAxisBendingBucklesLaterally) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.ancho = 0.08;
  e.canto = 0.30;
  e.longitud = 5.0;
  e.Nd = 0.1, e.Md1 = 0.5, e.Md2 = 0;
  e.tiempo_fuego = 0;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.SumaX, 0.382256, 1e-5);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 2.03878, 2e-4);
  EXPECT_NEAR(r.KcritVuelco, 0.81961, 1e-5);
}

// The strong-axis interaction with compression (CTE DB SE-M 6.3.3.3) stands
// whatever kcrit is: at kcrit 1 its squared bending term still exceeds the
// 6.3.2.3 sums where the compression is weak-axis heavy. C24 10 x 30, L 4.00,
// beta 1/1, Nd 1.2 t, Md1 1.55 t*m, permanent only (f_c,0,d 969.231,
// f_m,d 1107.692):
//   sigma_crit = 0.78*0.10^2*7400/(0.30*4) = 48.1, lambda_rel,m =
//   sqrt(24/48.1) = 0.70637 <= 0.75: kcrit 1.
//   kc,x: lambda 46.188, rel 0.78320, k = 0.5(1 + 0.2*0.48320 + 0.61340)
//   = 0.85480, kc = 1/(0.85480 + 0.34309) = 0.83470; kc,y: lambda 138.564,
//   rel 2.34960, k = 3.46528, kc = 0.166325.
//   sigma_c = 1.2/0.03 = 40, sigma_m = 1.55/0.0015 = 1033.333:
//   a = 1033.333/1107.692 = 0.932870, c_x = 40/(0.83470*969.231) = 0.049443,
//   c_y = 40/(0.166325*969.231) = 0.248128.
//   6.3.2.3: x 0.982313, y 0.248128 + 0.7*0.932870 = 0.901138: 1.01801.
//   6.3.3.3: S^2 a^2 + S c_y = 1, a^2 = 0.870247:
//   S = (-0.248128 + sqrt(0.061568 + 3.480989))/1.740494 = 0.93884.
TEST(CalcPilarMadera, StrongAxisInteractionStandsAtKcritOne) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.ancho = 0.10;
  e.canto = 0.30;
  e.longitud = 4.0;
  e.Nd = 1.2, e.Md1 = 1.55, e.Md2 = 0;
  e.tiempo_fuego = 0;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.SumaX, 0.982313, 1e-5);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.93884, 2e-4);
}

// In fire the residual section buckles laterally on its own sizes (k_fi
// scales fm,k and E0,05 alike). C24 12 x 40, L 6.00, Nd 0.1 t, Md1 0.5 t*m,
// G 1 Q 0 (fi = eta 1 / 1.35 = 0.740741), 30 min on four faces:
//   d_ef 0.031: 0.058 x 0.338, W_fi = 0.058*0.338^2/6 = 0.00110436,
//   sigma_m = 0.370370/W_fi = 335.37, sigma_c = 0.074074/0.019604 = 3.7785;
//   lambda_fi = 6/(0.058/sqrt 12) = 358.36, rel 6.0766, kc 0.026239:
//   3.7785/(0.026239*1.25*2100) = 0.054858; 6.3.2.3: 0.054858 +
//   335.37/3000 = 0.166648, 1/0.166648 = 6.0006.
//   Laterally: sigma_crit = 0.78*0.058^2*7400/(0.338*6) = 9.5745, lambda_rel,m
//   = 1.58325 > 1.4, kcrit = 1/2.50668 = 0.39894; a = 335.37/(0.39894*3000)
//   = 0.280222, S = (-0.054858 + sqrt(0.054858^2 + 4*0.280222^2))/(2*0.280222^2)
//   = 3.23635.
TEST(CalcPilarMadera, ResidualSectionBucklesLaterallyInFire) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.ancho = 0.12;
  e.canto = 0.40;
  e.longitud = 6.0;
  e.Nd = 0.1, e.Md1 = 0.5, e.Md2 = 0;
  e.tiempo_fuego = 30;
  e.caras_fuego = kCarasFuegoCuatro;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.ancho_fi, 0.058, 1e-8);
  EXPECT_NEAR(r.canto_fi, 0.338, 1e-8);
  ASSERT_TRUE(r.CoefFuego);
  EXPECT_NEAR(*r.CoefFuego, 3.23635, 5e-4);
}

TEST(CalcPilarMadera, RefusesWhatItCannotCheck) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaPilarMadera&);
    int msg;
  };
  const Caso casos[] = {
      {"class", [](EntradaPilarMadera& e) { e.clase_resistente = 25; }, 176},
      {"service", [](EntradaPilarMadera& e) { e.clase_servicio = 0; }, 1817},
      {"width", [](EntradaPilarMadera& e) { e.ancho = 0; }, 1659},
      {"depth", [](EntradaPilarMadera& e) { e.canto = -0.1; }, 1659},
      {"length", [](EntradaPilarMadera& e) { e.longitud = 0; }, 1658},
      {"beta", [](EntradaPilarMadera& e) { e.beta_y = -1; }, 1656},
      {"no load", [](EntradaPilarMadera& e) { e.G = 0; }, 1684},
      {"fire time", [](EntradaPilarMadera& e) { e.tiempo_fuego = -1; }, 1816},
      {"faces", [](EntradaPilarMadera& e) { e.caras_fuego = 5; }, 1815},
      {"NaN", [](EntradaPilarMadera& e) { e.Nd = std::numeric_limits<double>::quiet_NaN(); }, 1656},
      {"huge", [](EntradaPilarMadera& e) { e.Md1 = 1e300; }, 1656},
  };
  for (const Caso& c : casos) {
    EntradaPilarMadera e = PilarMaderaMano();
    c.cambia(e);
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
  }
}

// A circular column buckles in the plane of its larger buckling factor,
// cold and in fire, whichever box holds it. C24, class 1, D 20 cm, L 3.00,
// beta 1 / 2 (and 2 / 1), Nd 12 t, no moments, 30 min; G 1, Q 0.31: the
// whole load governs (gamma (1.35 + 0.465) / 1.31 = 1.385496; 1.35 G alone
// is 1.030534 / 1.385496 = 0.7438 of it, above kmod 0.6 / 0.8 = 0.75 no).
//   lambda = 2 x 3.00 / (0.20 / 4) = 120; rel 120 / pi x sqrt(21 / 7400) =
//   2.03481; k = 0.5 (1 + 0.2 x 1.73481 + 2.03481^2) = 2.74371; kc =
//   1 / (2.74371 + sqrt(2.74371^2 - 2.03481^2)) = 0.21814;
//   N_b = 0.21814 x 1292.31 x 0.0314159 = 8.856 t: 8.856 / 12 = 0.738 (794).
//   Fire: d_ef 0.031, D_fi 0.138, lambda_fi = 6 / 0.0345 = 173.91 (793);
//   rel 2.94899, k = 5.11317, kc,fi = 0.10764; f = 0.10764 x 1.25 x 2100 =
//   282.56 t/m2; N_fi = 12 x (1 + 0.155) / (1.35 + 0.465) = 7.6364 t over
//   pi 0.138^2 / 4 = 0.0149571 m2: 510.55 t/m2; 282.56 / 510.55 = 0.553
//   (796).
TEST(CalcPilarMadera, CircleBucklesByTheLargerFactor) {
  for (const auto& [bx, by] : {std::pair{1.0, 2.0}, std::pair{2.0, 1.0}}) {
    EntradaPilarMadera e = PilarMaderaMano();
    e.circular = true;
    e.ancho = 0.20;
    e.beta_x = bx, e.beta_y = by;
    e.Nd = 12, e.Md1 = e.Md2 = 0;
    e.G = 1, e.Q = 0.31;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.Esbeltez, 120, 1e-9);
    EXPECT_NEAR(r.Kc, 0.21814, 1e-4);
    EXPECT_EQ(r.CombinacionGlobal, 0);
    ASSERT_TRUE(r.CoefGlobal);
    EXPECT_NEAR(*r.CoefGlobal, 8.856 / 12, 1e-3) << bx;
    EXPECT_NEAR(r.EsbeltezFuego, 173.913, 1e-3);
    EXPECT_NEAR(r.KcFuego, 0.10764, 1e-4);
    ASSERT_TRUE(r.CoefFuego);
    EXPECT_NEAR(*r.CoefFuego, 0.5534, 1e-3);
    EXPECT_EQ(AvisosPilarMadera(r), (std::vector<int>{793, 794, 796}));
  }
}

// Compression with bending against f_m,d by the two expressions of CTE DB
// SE-M 6.3.2.3; the whole sum over kc f_c,0,d passed a C14 column, whose
// f_c,0,k 16 exceeds its f_m,k 14. C14 (E0,05 4.7), class 1, 30 x 30, L 2.50,
// beta 1 / 1, Nd 3 t, Md1 3.93 t*m; G 0.54, Q 0.2 (1.35 G alone is 0.7085 of
// the whole load: below 0.75, the whole load governs):
//   f_c,0,d = 16 x 80 / 1.3 = 984.615, f_m,d = 14 x 80 / 1.3 = 861.538;
//   lambda = 2.5 / (0.3 / sqrt 12) = 28.8675, rel 9.18881 x sqrt(16 / 4700)
//   = 0.536130, k = 0.5 (1 + 0.2 x 0.23613 + 0.287435) = 0.667331, kc =
//   1 / (0.667331 + 0.397361) = 0.939237;
//   sigma_c = 3 / 0.09 = 33.333, sigma_m = 3.93 / 0.0045 = 873.333;
//   x: 33.333 / (0.939237 x 984.615) + 873.333 / 861.538 = 0.036044 +
//   1.013690 = 1.049734: 0.9526 (794); y: 0.036044 + 0.7 x 1.013690 =
//   0.745627. (Shown before: 0.939237 x 984.615 / 906.667 = 1.02.)
// Bending alone, C24 20 x 20, L 3.00, Nd 0, Md1 1: 1476.923 / 750 = 1.969.
// A heavy permanent load: the C14 column with G 1, Q 0.1; 1.35 G alone is
// 1.35 / 1.5 = 0.9 of the whole load, with kmod 0.6: Nd 2.7, Md1 3.537;
// f_c,0,d 738.462, f_m,d 646.154; 30 / (0.939237 x 738.462) + 786.0 /
// 646.154 = 0.043253 + 1.216428 = 1.259681: 0.7939, "1.35 G" governs.
TEST(CalcPilarMadera, BendingAgainstTheBendingStrength) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.clase_resistente = IndiceClasePilar("C14");
  e.ancho = e.canto = 0.30;
  e.longitud = 2.5;
  e.Nd = 3, e.Md1 = 3.93, e.Md2 = 0;
  e.G = 0.54, e.Q = 0.2;
  e.tiempo_fuego = 0;
  ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.CombinacionGlobal, 0);
  EXPECT_NEAR(r.ResFlexionDiseno, 861.538, 1e-3);
  EXPECT_NEAR(r.KcX, 0.939237, 1e-5);
  EXPECT_NEAR(r.SumaX, 1.049734, 1e-5);
  EXPECT_NEAR(r.SumaY, 0.745627, 1e-5);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.9526, 1e-4);
  EXPECT_EQ(AvisosPilarMadera(r), std::vector<int>{794});

  e.G = 1, e.Q = 0.1;
  r = CalcPilarMadera(e);
  EXPECT_EQ(r.CombinacionGlobal, 1);
  EXPECT_NEAR(r.ResFlexionDiseno, 646.154, 1e-3);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.7939, 1e-4);

  e = PilarMaderaMano();
  e.Nd = 0, e.Md1 = 1, e.Md2 = 0;
  e.G = 0.54, e.Q = 0.2;
  r = CalcPilarMadera(e);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 1476.923 / 750, 1e-4);
  EXPECT_TRUE(r.avisos.empty());
}

// Every switch of the check stepped across with a growing load or a
// shrinking section: kc = 1 up to a relative slenderness of 0.3, the
// combination that governs (permanent only or with the use load), the
// charred section in fire. The cold and fire coefficients never rise, square
// or circular.
TEST(CalcPilarMadera, NoSwitchLetsMoreLoadPass) {
  struct Paso {
    const char* nombre;
    void (*fija)(EntradaPilarMadera&, double);
    double desde, hasta, paso;
  };
  const Paso pasos[] = {
      {"Nd", [](EntradaPilarMadera& e, double x) { e.Nd = x; }, 0, 100, 0.25},
      {"Md1", [](EntradaPilarMadera& e, double x) { e.Md1 = x; }, 0, 10, 0.02},
      {"Md2", [](EntradaPilarMadera& e, double x) { e.Md2 = x; }, 0, 10, 0.02},
      {"L", [](EntradaPilarMadera& e, double x) { e.longitud = x; }, 0.3, 12, 0.02},
      {"b shrinks", [](EntradaPilarMadera& e, double x) { e.ancho = 0.5 - x; }, 0, 0.45, 0.005},
      {"minutes", [](EntradaPilarMadera& e, double x) { e.tiempo_fuego = x; }, 0, 120, 1},
  };
  for (bool circular : {false, true})
    for (const Paso& p : pasos) {
      double global = 1e9, fuego = 1e9;
      for (double x = p.desde; x <= p.hasta; x += p.paso) {
        SCOPED_TRACE(::testing::Message() << p.nombre << " " << x << " circular " << circular);
        EntradaPilarMadera e = PilarMaderaMano();
        e.Q = 0.5;
        e.circular = circular;
        p.fija(e, x);
        const ResultadoPilarMadera r = CalcPilarMadera(e);
        ASSERT_TRUE(r.calculado);
        const double g = r.CoefGlobal.value_or(1e9), f = r.CoefFuego.value_or(1e9);
        EXPECT_LE(g, global + 1e-9);
        EXPECT_LE(f, fuego + 1e-9);
        global = g;
        fuego = f;
      }
    }
}

}  // namespace
}  // namespace zv
