#include "timber/calc_pilar_madera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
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
  e.expuesto = 1;
  return e;
}

// CTE DB SE-M 6.3.2 by hand:
//   f_c,0,d = 21 x 100 x 0.8 / 1.3 = 1292.31 t/m2; N_R = 0.04 x 1292.31 =
//   51.69 t; axial 51.69 / 20 = 2.5846;
//   lambda = 3 / sqrt(0.04 / 12) = 51.96; lambda_rel = 51.96 / pi x
//   sqrt(21 / 7400) = 0.8811; k = 0.5 (1 + 0.2 x 0.5811 + 0.7764) = 0.94628;
//   kc = 1 / (0.94628 + sqrt(0.94628^2 - 0.8811^2)) = 0.77436;
//   sigma = 20 / 0.04 + 1 / 0.0013333 + 0.5 / 0.0013333 = 1625;
//   global = 0.77436 x 1292.31 / 1625 = 0.6158 (below 1: 794).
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
  EXPECT_NEAR(r.ResCompresionDiseno, 1292.3077, 1e-3);
  EXPECT_NEAR(r.AxilResistente, 51.6923, 1e-4);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_NEAR(*r.CoefAxil, 2.58462, 1e-5);
  EXPECT_NEAR(r.Esbeltez, 51.9615, 1e-4);
  EXPECT_NEAR(r.EsbeltezRel, 0.881101, 1e-5);
  EXPECT_NEAR(r.Kc, 0.774355, 1e-5);
  EXPECT_NEAR(r.TensionFlexion, 1625.0, 1e-6);
  ASSERT_TRUE(r.CoefGlobal);
  EXPECT_NEAR(*r.CoefGlobal, 0.615818, 1e-5);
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
// 0.77436 x 1292.31 / 1625 = 0.6158 (794) for all four.
TEST(CalcPilarMadera, MomentsTakenByMagnitude) {
  for (double s1 : {1.0, -1.0})
    for (double s2 : {1.0, -1.0}) {
      EntradaPilarMadera e = PilarMaderaMano();
      e.Md1 = s1 * 1.0, e.Md2 = s2 * 0.5;
      const ResultadoPilarMadera r = CalcPilarMadera(e);
      ASSERT_TRUE(r.CoefGlobal);
      EXPECT_NEAR(r.TensionFlexion, 1625.0, 1e-6) << s1 << " " << s2;
      EXPECT_NEAR(*r.CoefGlobal, 0.615818, 1e-5);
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

// The reduced section on all four faces and the exposed share:
//   t 30: d_ef 0.031, A_fi 0.019044; p 0.5: A_p = 0.04 - 0.5 x (0.04 -
//   0.019044) = 0.029522; p 0: the whole 0.04;
//   t 10: k0 0.5, d_ef = 0.8 x 10 / 1000 + 0.5 x 0.007 = 0.0115;
//   60 min on 10 x 10: d_ef 0.055, b_fi = 0.1 - 0.11 < 0: consumed, at any
//   share exposed.
TEST(CalcPilarMadera, FireReducedSectionAndExposedShare) {
  EntradaPilarMadera e = PilarMaderaMano();
  e.expuesto = 0.5;
  EXPECT_NEAR(CalcPilarMadera(e).AreaPortante, 0.029522, 1e-9);
  e.expuesto = 0;
  EXPECT_NEAR(CalcPilarMadera(e).AreaPortante, 0.04, 1e-12);
  e.tiempo_fuego = 10;
  const ResultadoPilarMadera r10 = CalcPilarMadera(e);
  EXPECT_EQ(r10.k0, 0.5);
  EXPECT_NEAR(r10.d_ef, 0.0115, 1e-9);
  for (double p : {1.0, 0.5}) {
    e = PilarMaderaMano();
    e.ancho = e.canto = 0.10;
    e.tiempo_fuego = 60;
    e.expuesto = p;
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.consumida) << p;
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
  // The use: psi_fi 0.5 for dwellings and offices, 0.7 otherwise; with G 1,
  // Q 1: eta_fi (1 + 0.5) / 2 = 0.75, (1 + 0.7) / 2 = 0.85.
  e = PilarMaderaMano();
  e.Q = 1;
  EXPECT_NEAR(CalcPilarMadera(e).eta_fi, 0.75, 1e-12);
  e.vivienda = false;
  EXPECT_NEAR(CalcPilarMadera(e).eta_fi, 0.85, 1e-12);
}

TEST(CalcPilarMadera, ForcesSlendernessAndWarningOrder) {
  // No axial force: no axial coefficient and no 795 (the moments alone,
  // sigma 1125, still give 0.774 x 1292.31 / 1125 = 0.889: 794); in fire the
  // moments alone: (1691.14 + 0.7 x 845.57) / 3000 = 0.76101, 1.3140.
  EntradaPilarMadera e = PilarMaderaMano();
  e.Nd = 0;
  ResultadoPilarMadera r = CalcPilarMadera(e);
  EXPECT_FALSE(r.CoefAxil);
  ASSERT_TRUE(r.CoefFuego);
  EXPECT_NEAR(*r.CoefFuego, 1.3140, 1e-4);
  EXPECT_EQ(AvisosPilarMadera(r), std::vector<int>{794});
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
  // A circle buckles by beta_x alone: D 0.30, L 3: lambda = 3 / 0.075 = 40.
  e = PilarMaderaMano();
  e.circular = true;
  e.ancho = 0.30;
  e.canto = -1;
  e.beta_y = 3;
  r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Esbeltez, 40.0, 1e-9);
  // A slender column: 790 first, before the results' warnings.
  e = PilarMaderaMano();
  e.beta_x = e.beta_y = 4;  // lambda = 207.8
  r = CalcPilarMadera(e);
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.front().msg, 790);
  const std::vector<int> esbelto = AvisosPilarMadera(r);
  EXPECT_NE(std::find(esbelto.begin(), esbelto.end(), 794), esbelto.end());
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
      {"share", [](EntradaPilarMadera& e) { e.expuesto = 1.5; }, 1815},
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

}  // namespace
}  // namespace zv
