#include "section_checker/calc_torsion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globales.h"
#include "core/mensajes.h"
#include "section_checker/listado_secc_fis.h"

namespace zv::talmor {
namespace {

class CalcTorsionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, ',');
    // The small section's two warnings told apart whatever the pack holds.
    avisos_ = {Msg(3280), Msg(3382)};
    Msg(3280) = "#3280";
    Msg(3382) = "#3382";
  }
  void TearDown() override {
    SepDecimal = sep_;
    Msg(3280) = avisos_[0];
    Msg(3382) = avisos_[1];
  }
  std::string sep_;
  std::array<std::string, 2> avisos_;
};

// Defaults with HA-25 and B-500-S: b 30, h 50, cover 25, 1 set O 8 at 10,
// 4 O 10 longitudinal, Td 16 kN*m; fyd = 50000/1.15 = 43478 capped at 40000 (400 N/mm2).
TEST_F(CalcTorsionTest, TorsionSola) {
  const ResultadoTorsion r = CalcTorsion(EntradaTorsion{});
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.fyd, 40000.0);
  // he = max(min(0.15/1.60, 0.06), 2 * (0.025 + 0.008)) = 0.066; Ae = 0.434 * 0.234 = 0.101556;
  // ue = 2 * (0.434 + 0.234) = 1.336.
  EXPECT_NEAR(r.he, 0.066, 1e-12);
  EXPECT_NEAR(r.Ae, 0.101556, 1e-9);
  // Tu1 = 0.36 * 1666.67 * 0.101556 * 0.066 = 4.0216; Tu2 = 2 * 0.101556 * (pi 0.004^2 * 40000 =
  // 2.01062) / 0.10 = 4.0838; Tu3 = 2 * 0.101556 * (4 pi 0.005^2 * 40000 = 12.5664) / 1.336 =
  // 1.9105 t*m; C = Tu / 1.6: 2.514, 2.552, 1.194.
  EXPECT_NEAR(r.Tu1, 4.02162, 1e-4);
  EXPECT_NEAR(r.Tu2, 4.08381, 1e-4);
  EXPECT_NEAR(r.Tu3, 1.91046, 1e-4);
  EXPECT_TRUE(r.avisos.empty());
  const TextosTorsion t = TextosResultadoTorsion(r, false);
  EXPECT_EQ(t.txtHe, "6,6");
  EXPECT_EQ(t.txtAe, "1016");
  EXPECT_EQ(t.txtPe, "133,6");
  EXPECT_EQ(t.txtTors1, "40,22");
  EXPECT_EQ(t.txtTors2, "40,84");
  EXPECT_EQ(t.txtTors3, "19,1");
  EXPECT_EQ(t.TxtRes1, "2,51");
  EXPECT_EQ(t.TxtRes2, "2,55");
  EXPECT_EQ(t.TxtRes3, "1,19");
  EXPECT_EQ(t.TxtVcu, "");  // the shear boxes keep what they held
}

// The same section under Td 0.4 kN*m (0.04 t*m): C1 = 4.02162/0.04 =
// 100.54 and C2 = 4.08381/0.04 = 102.10 read ">100" in the boxes and the
// listing; C3 = 1.91046/0.04 = 47.76 shows.
TEST_F(CalcTorsionTest, CoefficientsAbove100ReadAsSuch) {
  EntradaTorsion e;
  e.Td = 0.4;
  const TextosTorsion t = TextosResultadoTorsion(CalcTorsion(e), false);
  EXPECT_EQ(t.TxtRes1, ">100");
  EXPECT_EQ(t.TxtRes2, ">100");
  EXPECT_EQ(t.TxtRes3, "47,76");
  EXPECT_EQ(CoefListadoTalmor(t.TxtRes1), ">100");
  EXPECT_EQ(CoefListadoTalmor(t.TxtRes3), t.TxtRes3);
}

TEST_F(CalcTorsionTest, TorsionConCortante) {
  EntradaTorsion e;
  e.con_cortante = true;
  const ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  // d = 0.5 - (0.025 + 0.008 + 0.0125) = 0.4545; Vu1 = 68.175 t; Vcu 7.4888 t as in the shear check;
  // Vsu, both legs: 2 * 2.01062 * 0.9 * 0.4545 * 100 / 10 = 16.4489 t.
  EXPECT_NEAR(r.d, 0.4545, 1e-12);
  EXPECT_NEAR(r.Vu1, 68.175, 1e-9);
  EXPECT_NEAR(r.Vsu, 16.4489, 1e-4);
  // beta = 2 (1 - 0.066/0.30) = 1.56; both actions grown by C1 meet the curve:
  // C1 = (0.23744 + 0.10423)^(-1/1.56) = 1.99.
  // Fv = (14 - 7.4888) * 0.10 / (0.9 * 0.4545) = 1.5918 over the set's two legs (EHE-08 art.
  // 45.3.2.2 adds the demands per leg); Ft = 1.6 * 0.10 / (2 * 0.101556) = 0.7877 on the outer
  // leg: C2 = 2.01062 / (0.7877 + 0.7959) = 1.270 (the whole Fv on one leg read 0.85 with
  // Msg 1446).
  EXPECT_NEAR(r.C1, 1.9905, 1e-3);
  EXPECT_NEAR(r.C2, 2.01062 / (0.78774 + 1.59180 / 2), 1e-4);
  EXPECT_TRUE(r.avisos.empty());
  const TextosTorsion t = TextosResultadoTorsion(r, true);
  EXPECT_EQ(t.txtRo, "1,44 %");
  EXPECT_EQ(t.txtChi, "1,663");
  EXPECT_EQ(t.TxtVcu, "74,89");
  EXPECT_EQ(t.TxtVsu, "164,49");
  EXPECT_EQ(t.txtVd, "239,38");
  EXPECT_EQ(t.TxtRes1, "1,99");
  EXPECT_EQ(t.TxtRes2, "1,27");
  EXPECT_EQ(t.TxtRes3, "1,19");
}

// Shear stepped with Vd1 = Vd2 + 20 kN on the stored section (Ø8/10, one
// set): the stirrup coefficient with the shear per leg, 1 / (Ft/Frama +
// (Vd2 - Vcu)·s/(0.9 d)/2/Frama), Frama = pi 0.004^2 * 40000 = 2.01062 t,
// Ft = 0.78771 t, 0.9 d = 0.40905 m:
//   Vd2 170 kN: Fv = (17 - 7.4888)·0.10/0.40905 = 2.3252, C2 = 2.01062/
//     (0.78771 + 1.16262) = 1.031: passes;
//   Vd2 185 kN: Fv = 2.6919, C2 = 2.01062/(0.78771 + 1.34596) = 0.942:
//     fails with Msg 1446;
// and the coefficient never rises as the shear grows.
TEST_F(CalcTorsionTest, ShearSharedByTheLegs) {
  EntradaTorsion e;
  e.con_cortante = true;
  double anterior = 1e9;
  for (double V2 : {140.0, 155.0, 170.0, 185.0, 200.0}) {
    SCOPED_TRACE(V2);
    e.Vd2 = V2, e.Vd1 = V2 + 20;
    const ResultadoTorsion r = CalcTorsion(e);
    ASSERT_TRUE(r.calculado);
    const double Fv = (V2 / 10 - r.Vcu) * 0.10 / (0.9 * r.d);
    const double Frama = 3.14159265358979 * 0.004 * 0.004 * r.fyd;
    EXPECT_NEAR(r.C2, Frama / (0.78771 + Fv / 2), 1e-4);
    if (V2 == 170.0) {
      EXPECT_NEAR(r.C2, 1.04, 0.02);
    } else if (V2 == 185.0) {
      EXPECT_NEAR(r.C2, 0.95, 0.02);
    }
    EXPECT_EQ(std::count_if(r.avisos.begin(), r.avisos.end(),
                            [](const Aviso& a) { return a.msg == 1446; }),
              r.C2 < 1 ? 1 : 0);
    EXPECT_LE(r.C2, anterior);
    anterior = r.C2;
  }
}

// The stirrups' bound on the defaults with the shear, Vd2 185 kN (fyd
// 40000): Frama = pi 0.004² · 40000 = 2.01062 t, Ft = 1.6 · 0.10 / (2 ·
// 0.101556) = 0.78771 t, Fv = (18.5 - 7.4888) · 0.10 / 0.40905 = 2.69190 t
// shared by the set's two legs: at most 2.01062 / (0.78771 + 1.34595) =
// 0.9423. The torsion alone's 2.01062 / 0.78771 = 2.5525 breaches it; the
// whole Fv on the outer leg, 2.01062 / (0.78771 + 2.69190) = 0.5778, lies
// on the safe side and does not.
TEST_F(CalcTorsionTest, StirrupBoundWithTheShearPerLeg) {
  EntradaTorsion e;
  e.con_cortante = true;
  e.Vd2 = 185, e.Vd1 = 205;
  const ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.C2, 0.9423, 2e-4);
  EXPECT_FALSE(CotaCercosTorsion(e, r).has_value());
  struct Caso {
    const char* que;
    double C2;
    bool fuera;
  } casos[] = {
      {"0.4 % above", 0.9423 * 1.004, false},
      {"0.7 % above", 0.9423 * 1.007, true},
      {"the torsion alone", 2.5525, true},
      {"the whole shear on one leg", 0.5778, false},
  };
  for (const Caso& c : casos) {
    ResultadoTorsion f = r;
    f.C2 = c.C2;
    EXPECT_EQ(CotaCercosTorsion(e, f).has_value(), c.fuera) << c.que;
  }
}

// The combined mode takes the shear check's d: three layers of 4 O 25 20 mm apart put the
// centroid at 0.4095 m (calc_cortante_test.cpp): Vu1 = 0.30 * 1666.67 * 0.30 * 0.4095 = 61.425 t;
// Vsu = 2 * 0.9 * 0.4095 * 100 * pi 0.004^2 * 40000 / 10 = 14.8203 t (both legs of the set). A layer 3 under
// an unticked layer 2 counts for nothing.
TEST_F(CalcTorsionTest, CortanteConElCantoDeLasCapas) {
  EntradaTorsion e;
  e.con_cortante = true;
  e.capa2_activa = e.capa3_activa = true;
  e.capa2 = e.capa3 = e.capa1;
  e.sep_capas = 20;
  ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.4095, 1e-12);
  EXPECT_NEAR(r.Vu1, 61.425, 1e-9);
  EXPECT_NEAR(r.Vsu, 14.8203, 1e-3);
  e.capa2_activa = false;
  e.capa3.g1 = {4, 32};
  r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.4545, 1e-12);
  EXPECT_NEAR(r.rho, 0.0144, 1e-5);
}

// The torsion stirrups no further apart than ue/8 (EHE art. 45.2.3). 30 x 50, cover 25, stirrups
// O 12 at 25: c = 0.025 + 0.012 = 0.037, he = 2c = 0.074 (A/u = 0.094 is larger), ue = 2 (0.426 +
// 0.226) = 1.304 m, ue/8 = 16.3 cm < 25: Msg 1968 with 16,3 cm. The defaults (O 8 at 10, he
// 0.066, ue/8 = 16.7 cm) pass. With the shear, O 6 at 30 also falls below the web's least
// transverse reinforcement: 2 pi 0.003^2 * 40000 / 0.30 = 7.540 t/m < 0.30 * 25^(2/3) * 100 *
// 0.30 / 7.5 = 10.26 t/m (Msg 1978); its spacing 30 > ue/8 = (1.6 - 4 * 0.062) / 8 = 16.9 cm.
TEST_F(CalcTorsionTest, SeparacionYCuantiaMinimaDeCercos) {
  EntradaTorsion e;
  e.cercos_diam = 12;
  e.cercos_sep = 25;
  ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.ue, 1.304, 1e-12);
  EXPECT_NEAR(r.sep_max, 16.3, 1e-9);
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.back().msg, kTorsAvisoSepCercos);
  EXPECT_EQ(TextoAvisoTorsion(r.avisos.back()), Msg(1968) + " 16,3" + Msg(452));
  EXPECT_TRUE(CalcTorsion(EntradaTorsion{}).avisos.empty());
  EntradaTorsion c;
  c.con_cortante = true;
  const std::vector<Aviso> defecto = CalcTorsion(c).avisos;
  EXPECT_TRUE(std::none_of(defecto.begin(), defecto.end(),
                           [](const Aviso& a) { return a.msg == 1968 || a.msg == 1978; }));
  c.cercos_diam = 6;
  c.cercos_sep = 30;
  r = CalcTorsion(c);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.cuantia_transversal, 7.5398, 1e-4);
  EXPECT_NEAR(r.cuantia_minima, 10.2599, 1e-4);
  EXPECT_NEAR(r.sep_max, 16.9, 1e-9);
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[r.avisos.size() - 2].msg, kTorsAvisoSepCercos);
  EXPECT_EQ(r.avisos.back().msg, kCortAvisoMinimaTransversal);
}

TEST_F(CalcTorsionTest, Variantes) {
  // 15 x 20: A/u = 0.03/0.70 = 4.29 cm < 2c = 6.6 cm: he 6.6 cm, Ae = 0.134 * 0.084 = 0.011256.
  EntradaTorsion e;
  e.ancho = 15;
  e.canto = 20;
  ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.he, 0.066, 1e-12);
  EXPECT_NEAR(r.Ae, 0.011256, 1e-9);
  // Two sets: Tu2 keeps one leg of the outer stirrup, Vsu counts the four legs: 2 * 16.4489.
  e = EntradaTorsion{};
  e.con_cortante = true;
  e.cercos_n = 2;
  r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Tu2, 4.08381, 1e-4);
  EXPECT_NEAR(r.Vsu, 32.8978, 1e-3);
  // B-400-S: fyd = 40000/1.15 = 34782.61 below the cap; Tu3 = 2 * 0.101556 * (4 * pi * 0.005^2 *
  // 34782.61 = 10.92728) / 1.336 = 1.66127 t*m.
  e = EntradaTorsion{};
  e.fyk = 40000;
  r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.fyd, 34782.61, 0.01);
  EXPECT_NEAR(r.Tu3, 1.66127, 1e-4);
  // 6 O 25 with the shear: rho 0.0216 -> 0.02.
  e = EntradaTorsion{};
  e.con_cortante = true;
  e.capa1.g1.n = 6;
  r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.rho, 0.02);
  EXPECT_EQ(TextosResultadoTorsion(r, true).txtRo, "2 %");
  // Below 1 %, a zero before the separator (once " .72 %"): 2 O 25, rho = 9.8175e-4 / (0.30 *
  // 0.4545) = 0.0072 -> "0,72 %".
  e.capa1.g1.n = 2;
  r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(TextosResultadoTorsion(r, true).txtRo, "0,72 %");
}

// Where the two editions differ for the combined check, each its own
// clause (HA-25, B-500-S, one set o 8, 4 o 25 tension bars, Td 16 kN*m, Vd2
// 140 kN):
// - the size factor (EHE art. 44.2.3.2.2): EHE-08 holds xi = 1 + sqrt(200/d)
//   to 2, EHE-98 does not. 30 x 20: d = 0.20 - (0.025 + 0.008 + 0.0125) =
//   0.1545, rho = 4 x 4.9087e-4/(0.30 x 0.1545) = 0.0424 -> 0.02, Vcu = 10
//   xi cbrt(0.02 x 2500) 0.30 x 0.1545 = 1.707548 xi t: EHE-98 xi =
//   2.137760, Vcu 3.650330 t; EHE-08 xi 2, Vcu 3.415097 t. he = 2 x 0.033 =
//   0.066, Ae = 0.234 x 0.134 = 0.031356, the outer leg's wall force Ft = 1.6
//   x 0.10/(2 x 0.031356) = 2.551346 t; the shear left over the two legs,
//   (14 - Vcu) 0.10/(0.9 x 0.1545)/2: EHE-98 3.721564, C2 = 2.010619/
//   6.272910 = 0.320524; EHE-08 3.806150, C2 = 2.010619/6.357496 = 0.316260.
// - the web's least stirrups (EHE art. 44.2.3.4.1): EHE-98 0.02 fcd b0 =
//   0.02 x 1666.67 x 0.30 = 10.0000 t/m, EHE-08 fct,m b0/7.5 = 0.30 x
//   25^(2/3) x 100 x 0.30/7.5 = 10.2599 t/m. 30 x 50 with o 6 at 22.3 cm:
//   2 x 2.8274e-5 x 40000/0.223 = 10.1433 t/m, enough for EHE-98 only.
TEST_F(CalcTorsionTest, EachEditionItsOwnClause) {
  struct Caso {
    int ehe;
    double xi, Vcu, C2;
    bool minima;  // the least stirrups warned at o 6 every 22.3 cm
  };
  const Caso casos[] = {{1998, 2.137760, 3.650330, 0.320524, false},
                        {2008, 2.0, 3.415097, 0.316260, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ehe);
    EntradaTorsion e;
    e.ehe = c.ehe;
    e.con_cortante = true;
    e.canto = 20;
    const ResultadoTorsion r = CalcTorsion(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.d, 0.1545, 1e-12);
    EXPECT_DOUBLE_EQ(r.rho, 0.02);
    EXPECT_NEAR(r.Ae, 0.031356, 1e-9);
    EXPECT_NEAR(r.xi, c.xi, 1e-6);
    EXPECT_NEAR(r.Vcu, c.Vcu, 1e-5);
    EXPECT_NEAR(r.C2, c.C2, 1e-5);
    EntradaTorsion m;
    m.ehe = c.ehe;
    m.con_cortante = true;
    m.cercos_diam = 6;
    m.cercos_sep = 22.3;
    const ResultadoTorsion q = CalcTorsion(m);
    ASSERT_TRUE(q.calculado);
    EXPECT_NEAR(q.cuantia_minima, c.ehe == 1998 ? 10.0 : 10.2599, 1e-4);
    EXPECT_NEAR(q.cuantia_transversal, 10.1433, 1e-4);
    const bool aviso = std::any_of(q.avisos.begin(), q.avisos.end(),
                                   [](const Aviso& a) { return a.msg == kCortAvisoMinimaTransversal; });
    EXPECT_EQ(aviso, c.minima);
  }
}

// One shallow section by hand in both editions and both steels: b 25, h 22,
// cover 20, 1 set O 8 at 10, 4 O 12 longitudinal, layer 1 3 O 16, HA-25,
// Td 5 kN*m, with the shear Vd1 40 and Vd2 35 kN.
// Wall: A/u = 0.055/0.94 = 0.058511 below 0.06 and above 2c = 2 (0.020 +
// 0.008) = 0.056, he = 0.058511; Ae = 0.191489 * 0.161489 = 0.030923 m2,
// ue = 2 (0.191489 + 0.161489) = 0.705957 m, ue/8 = 8.82 cm < 10 (warned).
// Tu1 = 2 K alpha f1cd Ae he cot/(1 + cot^2) = 2 * 0.60 * 0.60 fcd * 0.5 Ae he
// = 0.36 * 1666.67 * 0.030923 * 0.058511 = 1.08561 t*m in both editions.
// fyd: B 400 S 40000/1.15 = 34782.6; B 500 S 43478 held at 400 N/mm2 = 40000.
// O 8 leg pi 0.004^2 fyd = 1.748365 / 2.010619 t; 4 O 12 = 15.735281 / 18.095574 t.
// Tu2 = 2 Ae At fyd / s = 1.081311 / 1.243508; Tu3 = 2 Ae Al fyd / ue =
// 1.378525 / 1.585303 t*m: alone C = Tu/0.5: 2.1712, 2.1626/2.4870, 2.7570/3.1706.
// Shear: d = 0.22 - (0.020 + 0.008 + 0.008) = 0.184, Vu1 = 0.30 fcd b d =
// 23.0 t, rho = 3 pi 0.008^2 / (0.25 * 0.184) = 0.013113, xi = 1 +
// sqrt(200/184) = 2.042572 (EHE-98) or held at 2 (EHE-08); Vcu = 0.10 xi
// (100 rho 25)^(1/3) b d * 100 = 3.007089 / 2.944414 t. beta = 2 (1 - he/b)
// = 1.531915: C1 = ((0.5/1.08561)^beta + (4/23)^beta)^(-1/beta) = 1.90189.
// Outer leg: Ft = 0.5 * 0.10 / (2 Ae) = 0.808447, Fv = (3.5 - Vcu) 0.10 /
// (0.9 d) = 0.297651 / 0.335499 over the set's two legs: C2 = At fyd / (Ft +
// Fv/2) = 1.826402 (98, B400), 1.790997 (08, B400), 2.100363 (98, B500),
// 2.059647 (08, B500). Least stirrups 2 At fyd / s = 34.97 / 40.21 t/m above
// 0.02 fcd b = 8.333 (98) and fctm b / 7.5 = 256.49 * 0.25 / 7.5 = 8.550 (08).
TEST_F(CalcTorsionTest, ShallowSectionByHandInBothEditionsAndSteels) {
  struct Caso {
    int ehe;
    double fyk, Tu2, Tu3, xi, Vcu, C2, minima;
  };
  const Caso casos[] = {{1998, 40000, 1.081311, 1.378525, 2.042572, 3.007089, 1.826402, 8.333333},
                        {2008, 40000, 1.081311, 1.378525, 2.0, 2.944414, 1.790997, 8.549880},
                        {1998, 50000, 1.243508, 1.585303, 2.042572, 3.007089, 2.100363, 8.333333},
                        {2008, 50000, 1.243508, 1.585303, 2.0, 2.944414, 2.059647, 8.549880}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "EHE-" << c.ehe << " fyk " << c.fyk);
    EntradaTorsion e;
    e.ehe = c.ehe;
    e.fyk = c.fyk;
    e.ancho = 25;
    e.canto = 22;
    e.recub = 20;
    e.longitudinal = {4, 12};
    e.capa1 = {{3, 16}, false, {2, 12}};
    e.Td = 5;
    e.Vd1 = 40;
    e.Vd2 = 35;
    const ResultadoTorsion sola = CalcTorsion(e);
    ASSERT_TRUE(sola.calculado);
    EXPECT_NEAR(sola.he, 0.0585106, 1e-6);
    EXPECT_NEAR(sola.Ae, 0.0309235, 1e-6);
    EXPECT_NEAR(sola.Tu1, 1.085612, 1e-5);
    EXPECT_NEAR(sola.Tu2, c.Tu2, 1e-5);
    EXPECT_NEAR(sola.Tu3, c.Tu3, 1e-5);
    EXPECT_NEAR(sola.C1, 1.085612 / 0.5, 1e-4);
    EXPECT_NEAR(sola.C2, c.Tu2 / 0.5, 1e-4);
    EXPECT_NEAR(sola.C3, c.Tu3 / 0.5, 1e-4);
    ASSERT_EQ(sola.avisos.size(), 1u);
    EXPECT_EQ(sola.avisos[0].msg, kTorsAvisoSepCercos);
    EXPECT_NEAR(sola.avisos[0].valores[0], 8.824468, 1e-5);
    e.con_cortante = true;
    const ResultadoTorsion r = CalcTorsion(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.d, 0.184, 1e-12);
    EXPECT_NEAR(r.Vu1, 23.0, 1e-9);
    EXPECT_NEAR(r.xi, c.xi, 1e-6);
    EXPECT_NEAR(r.Vcu, c.Vcu, 1e-5);
    EXPECT_NEAR(r.C1, 1.901895, 1e-5);
    EXPECT_NEAR(r.C2, c.C2, 1e-5);
    EXPECT_NEAR(r.C3, c.Tu3 / 0.5, 1e-4);
    EXPECT_NEAR(r.cuantia_minima, c.minima, 1e-5);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].msg, kTorsAvisoSepCercos);
  }
}

// A 20 x 20 section too small for the clause's wall: cover 20 + stirrup O 8,
// c = 0.028, 2c = 0.056 above A/u = 0.04/0.80 = 0.050, so no he satisfies
// 2c <= he <= A/u. HA-25 (fcd 1666.67), B 500 S (fyd 40000), 1 set O 8 at 7,
// 4 O 12, Td 3 kN*m = 0.3 t*m.
// Wall through the bars, he = 0.056: Ae = 0.144^2 = 0.020736, ue = 0.576;
//   Tu1 = 0.36 * 1666.67 * 0.020736 * 0.056 = 0.696730 t*m.
// Wall A/u, he = 0.050: Ae = 0.150^2 = 0.0225; Tu1 = 600 * 0.0225 * 0.05 = 0.675 t*m,
//   3.2 % below: the struts read 0.675, C1 = 0.675 / 0.3 = 2.25 (2.3224 on 2c alone).
// The steel keeps the wall through the bars (the lesser Ae): Tu2 = 2 * 0.020736 *
//   (pi 0.004^2 * 40000 = 2.010619) / 0.07 = 1.191206, Tu3 = 2 * 0.020736 * (4 pi
//   0.006^2 * 40000 = 18.095574) / 0.576 = 1.302881 t*m; ue/8 = 7.2 cm >= 7.
// With the shear, layer 3 O 12: d = 0.20 - 0.020 - 0.008 - 0.006 = 0.166, Vu1 =
//   0.30 * 1666.67 * 0.20 * 0.166 = 16.6 t, Vd1 2 t: on A/u beta = 2 (1 - 0.05/0.2)
//   = 1.5, (0.3/0.675)^1.5 = 0.296296, (2/16.6)^1.5 = 0.041820, k = 0.338116^(-1/1.5)
//   = 2.060421; on 2c beta = 1.44, (0.3/0.696730)^1.44 = 0.297195, (2/16.6)^1.44 =
//   0.047482, k = 0.344677^(-1/1.44) = 2.095276: the lesser, 2.060421.
TEST_F(CalcTorsionTest, SectionTooSmallForTheWallReadsTheLesserStruts) {
  EntradaTorsion e;
  e.ancho = 20;
  e.canto = 20;
  e.recub = 20;
  e.cercos_sep = 7;
  e.longitudinal = {4, 12};
  e.capa1 = {{3, 12}, false, {2, 12}};
  e.Td = 3;
  e.Vd1 = 20;
  e.Vd2 = 15;
  const auto sin_pared = [](const ResultadoTorsion& r) {
    return std::find_if(r.avisos.begin(), r.avisos.end(),
                        [](const Aviso& a) { return a.msg == kTorsAvisoSinPared; });
  };
  for (bool combinado : {false, true}) {
    SCOPED_TRACE(combinado);
    e.con_cortante = combinado;
    const ResultadoTorsion r = CalcTorsion(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.he, 0.056, 1e-12);
    EXPECT_NEAR(r.Ae, 0.020736, 1e-12);
    EXPECT_NEAR(r.Tu1, 0.675, 1e-9);
    EXPECT_NEAR(r.Tu2, 1.191206, 1e-6);
    EXPECT_NEAR(r.Tu3, 1.302881, 1e-6);
    EXPECT_NEAR(r.C1, combinado ? 2.060421 : 2.25, 1e-6);
    const auto a = sin_pared(r);
    ASSERT_NE(a, r.avisos.end());
    ASSERT_EQ(a->valores.size(), 1u);
    EXPECT_NEAR(a->valores[0], 5.0, 1e-9);  // A/u, cm
    EXPECT_EQ(TextoAvisoTorsion(*a), "#3280 5" + Msg(452));
  }
  // The struts' bound holds the figure and breaches the wall through the bars
  // alone: 0.696730 is 3.2 % above 0.675.
  e.con_cortante = false;
  ResultadoTorsion r = CalcTorsion(e);
  EXPECT_FALSE(CotaBielasTorsion(e, r).has_value());
  r.Tu1 = 0.696730;
  EXPECT_TRUE(CotaBielasTorsion(e, r).has_value());
  // Cover 16: 2c = 0.048 below A/u = 0.050, an admissible wall, no warning.
  e.recub = 16;
  const ResultadoTorsion admisible = CalcTorsion(e);
  ASSERT_TRUE(admisible.calculado);
  EXPECT_EQ(sin_pared(admisible), admisible.avisos.end());
}

// The suite caps A/u at 6 cm wherever it takes it for the wall, and that
// cap holds for the thin wall the struts read where no wall satisfies 2c <=
// he <= A/u: a section with A/u above 0.06 and 2c above A/u reads the 0.06
// wall, below both of the clause's bounds. Sound on the safe side: Tu1 =
// 0.36 fcd (b - he)(h - he) he rises with he up to A/u (its slope bh -
// 2 (b + h) he + 3 he^2 falls from bh at 0 and is still 3 (A/u)^2 > 0 at
// A/u), so a wall thinner than A/u never reads stronger struts than the
// clause's upper bound. 30 x 30, HA-25 (0.36 fcd = 600), O 8 stirrups, Td
// 16 kN m = 1.6 t m, A/u = 0.09 / 1.2 = 0.075:
//   cover 17, c 0.025, 2c 0.05: he = min(A/u, 0.06) = 0.06, Tu1 = 600 x
//     0.24^2 x 0.06 = 2.0736, C1 = 1.296, no warning;
//   cover 27, c 0.035, 2c 0.07 <= A/u: he = 2c = 0.07, Tu1 = 600 x 0.23^2
//     x 0.07 = 2.2218, C1 = 1.388625, no warning;
//   cover 37, c 0.045, 2c 0.09 > A/u: the boxes' wall through the bars
//     0.09 (Ae 0.21^2 = 0.0441), struts the lesser of 600 x 0.21^2 x 0.09
//     = 2.3814 and the capped wall's 2.0736: 2.0736, C1 1.296, against the
//     clause's A/u wall 600 x 0.225^2 x 0.075 = 2.278125 (9 % above);
//     warned with A/u 7.5 cm, the warning naming the 6 cm wall the struts
//     took (a section with A/u below 6 cm is told of A/u's).
// More cover never reads stronger struts past the threshold (2.2218 ->
// 2.0736), and the struts' bound refuses the A/u wall's figure there.
TEST_F(CalcTorsionTest, ThinWallPastTheClauseKeepsTheSuitesCap) {
  struct Caso {
    double recub, he, Ae, Tu1;
    bool aviso;
  };
  for (const Caso& k : {Caso{17, 0.06, 0.0576, 2.0736, false}, Caso{27, 0.07, 0.0529, 2.2218, false},
                        Caso{37, 0.09, 0.0441, 2.0736, true}}) {
    SCOPED_TRACE(k.recub);
    EntradaTorsion e;
    e.ancho = 30;
    e.canto = 30;
    e.recub = k.recub;
    e.cercos_sep = 7;
    const ResultadoTorsion r = CalcTorsion(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.he, k.he, 1e-12);
    EXPECT_NEAR(r.Ae, k.Ae, 1e-12);
    EXPECT_NEAR(r.Tu1, k.Tu1, 1e-9);
    EXPECT_NEAR(r.C1, k.Tu1 / 1.6, 1e-9);
    const auto a = std::find_if(r.avisos.begin(), r.avisos.end(), [](const Aviso& x) {
      return x.msg == kTorsAvisoSinPared || x.msg == kTorsAvisoSinParedTope;
    });
    ASSERT_EQ(a != r.avisos.end(), k.aviso);
    if (k.aviso) {
      EXPECT_EQ(a->msg, kTorsAvisoSinParedTope);
      ASSERT_EQ(a->valores.size(), 1u);
      EXPECT_NEAR(a->valores[0], 7.5, 1e-9);
      EXPECT_EQ(TextoAvisoTorsion(*a), "#3382 7,5" + Msg(452));
      EXPECT_LT(r.Tu1, 2.278125);
      EXPECT_FALSE(CotaBielasTorsion(e, r).has_value());
      ResultadoTorsion al_limite = r;
      al_limite.Tu1 = 2.278125;
      EXPECT_TRUE(CotaBielasTorsion(e, al_limite).has_value());
    }
  }
}

TEST(CalcTorsionRechazos, CadaRechazoSinCalculo) {
  const std::vector<std::pair<std::function<void(EntradaTorsion&)>, int>> casos = {
      {[](EntradaTorsion& e) { e.recub_no = true; }, 1843},
      {[](EntradaTorsion& e) { e.ancho = 0; }, 1782},
      {[](EntradaTorsion& e) { e.canto = -5; }, 1827},
      {[](EntradaTorsion& e) { e.Td = 0; }, 1826},
      {[](EntradaTorsion& e) { e.cercos_sep = 0; }, 1785},
      {[](EntradaTorsion& e) { e.cercos_n = 0; }, 1787},
      {[](EntradaTorsion& e) { e.longitudinal.n = -1; }, 1788},
      // b 6 cm: he = 2 * 0.033 = 0.066 >= 0.06.
      {[](EntradaTorsion& e) { e.ancho = 6; }, 1828},
      {[](EntradaTorsion& e) {
         e.con_cortante = true;
         e.Vd1 = -1;
       },
       1829},
      // r' = 0.025 + 0.008 + 0.1 = 0.133 > h = 0.10 while he = 0.066 < 0.10.
      {[](EntradaTorsion& e) {
         e.con_cortante = true;
         e.canto = 10;
         e.capa1.g1.diametro = 200;
       },
       1783},
      {[](EntradaTorsion& e) { e.ancho = 1e307; }, 1789},
  };
  for (std::size_t k = 0; k < casos.size(); ++k) {
    SCOPED_TRACE(k);
    EntradaTorsion e;
    casos[k].first(e);
    const ResultadoTorsion r = CalcTorsion(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, casos[k].second);
  }
  // A negative shear is not read without the combination; a zero shear is.
  EntradaTorsion e;
  e.Vd1 = -1;
  EXPECT_TRUE(CalcTorsion(e).calculado);
  e = EntradaTorsion{};
  e.con_cortante = true;
  e.Vd1 = e.Vd2 = 0;
  EXPECT_TRUE(CalcTorsion(e).calculado);
}

TEST(CalcTorsionRechazos, BarridoDeExtremos) {
  const std::vector<std::function<double&(EntradaTorsion&)>> campos = {
      [](EntradaTorsion& e) -> double& { return e.fck; },
      [](EntradaTorsion& e) -> double& { return e.fyk; },
      [](EntradaTorsion& e) -> double& { return e.ancho; },
      [](EntradaTorsion& e) -> double& { return e.canto; },
      [](EntradaTorsion& e) -> double& { return e.recub; },
      [](EntradaTorsion& e) -> double& { return e.cercos_n; },
      [](EntradaTorsion& e) -> double& { return e.cercos_diam; },
      [](EntradaTorsion& e) -> double& { return e.cercos_sep; },
      [](EntradaTorsion& e) -> double& { return e.longitudinal.n; },
      [](EntradaTorsion& e) -> double& { return e.longitudinal.diametro; },
      [](EntradaTorsion& e) -> double& { return e.Td; },
      [](EntradaTorsion& e) -> double& { return e.Vd1; },
      [](EntradaTorsion& e) -> double& { return e.Vd2; },
      [](EntradaTorsion& e) -> double& { return e.capa1.g1.diametro; },
  };
  for (bool combinado : {false, true})
    for (std::size_t k = 0; k < campos.size(); ++k)
      for (double v : {0.0, -1.0, 1e-300, 1e-9, 1e9, 1e300}) {
        SCOPED_TRACE(std::to_string(k) + " " + std::to_string(v));
        EntradaTorsion e;
        e.con_cortante = combinado;
        campos[k](e) = v;
        const ResultadoTorsion r = CalcTorsion(e);
        if (!r.calculado) {
          EXPECT_NE(r.rechazo.msg, 0);
          continue;
        }
        for (double x : {r.he, r.Ae, r.Tu1, r.Tu2, r.Tu3, r.C1, r.C2, r.C3, r.Vcu, r.Vsu})
          EXPECT_TRUE(std::isfinite(x));
        EXPECT_NO_THROW(TextosResultadoTorsion(r, combinado));
      }
}

}  // namespace
}  // namespace zv::talmor
