#include "concrete/calc_mens_corta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zv {
namespace {

// One bar of 16 mm: pi 0.016^2 / 4 = 2.0106e-4 m2.
constexpr double kArea16 = 3.14159265358979 * 0.016 * 0.016 / 4;
constexpr double kArea8 = 3.14159265358979 * 0.008 * 0.008 / 4;

// The window's default simple corbel: h 90, h1 60, a 60, c 15, b1 40,
// b 50 cm, Fvd 40 t, Fhd 0, r 0.04 m, cot 1.4; HA-24 fictitious so that
// fcd = 2400/1.5 = 1600 t/m2; B 500 S (fyk 50000) normal control; 4 o 16
// main bars, 4 o 8 stirrups.
EntradaMensula MensulaDefecto() {
  EntradaMensula e;
  e.caso = CasoMensula::Simple;
  e.h = 0.90;
  e.h1 = 0.60;
  e.a = 0.60f;
  e.c = 0.15;
  e.b1 = 0.40;
  e.b = 0.50;
  e.recub = 0.04;
  e.recub_nominal = 0.03;
  e.Fvd = 40;
  e.cot_theta = 1.4;
  e.area_principal = 4 * kArea16;
  e.area_cercos = 4 * kArea8;
  e.area_cuelgue = 2 * kArea16;
  e.Fck = 2400;
  e.Fyk = 50000;
  e.control = 1;
  return e;
}

bool Tiene(const ResultadoMensula& r, AvisoMensula a) {
  for (AvisoMensula x : r.avisos)
    if (x == a) return true;
  return false;
}

// EHE-08 art. 64.1.2 (EHE-98 art. 63.2) by hand, simple corbel:
// d = 0.90 - 0.04 = 0.86 m; d1 = 0.60 - 0.04 = 0.56 >= d/2 = 0.43 (no
// Msg(673)). Strut: a cot/0.85 = 0.6 x 1.4 / 0.85 = 0.988 m > d, so
// cot = 0.85 d / a = 0.85 x 0.86 / 0.6 = 1.21833 ("1.22").
// T1d = Fvd tg(theta) + Fhd = 40 / 1.21833 = 32.83 t; T2d = 0.20 Fvd = 8 t.
// Node under the bearing: sigma = 40 / (0.40 x 0.15) = 666.67 t/m2 <=
// f1cd = 0.70 fcd: 0.7 x 1600 / 666.67 = 1.68.
// Ties at fyd <= 400 N/mm2 (art. 40.2): 50000/1.15 = 43478.26 capped to
// 40000; A1 = 4 x 2.0106e-4 x 40000 = 32.170 t, 32.170 / 32.832 = 0.9798
// (fails: Msg(675)); uncapped it would be 34.967 t and 1.065.
// A2 = 4 x 5.0265e-5 x 40000 = 8.0425 t, 8.0425 / 8 = 1.0053.
TEST(CalcMensCorta, DefaultSimpleCorbelByHand) {
  const ResultadoMensula r = Calc_Mens_Corta(MensulaDefecto());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.86, 1e-12);
  EXPECT_NEAR(r.d1, 0.56, 1e-12);
  EXPECT_TRUE(r.cot_limitada);
  EXPECT_NEAR(r.cot_theta, 1.21833, 1e-5);
  EXPECT_DOUBLE_EQ(r.cot_texto, 1.22);
  EXPECT_NEAR(r.T1d, 32.8317, 1e-4);
  EXPECT_NEAR(r.T2d, 8.0, 1e-12);
  EXPECT_NEAR(r.sigma, 666.667, 1e-3);
  EXPECT_NEAR(r.Fcd, 1600, 1e-9);
  EXPECT_NEAR(r.coef_bielas, 1.68, 1e-9);
  EXPECT_NEAR(r.Fyd, 43478.26, 1e-2);
  EXPECT_EQ(r.fyd_tirante, 40000);
  EXPECT_NEAR(r.A1, 32.170, 1e-3);
  EXPECT_NEAR(r.coef_principal, 0.9798, 1e-4);
  EXPECT_NEAR(r.coef_cercos, 1.0053, 1e-4);
  EXPECT_EQ(r.avisos, std::vector<AvisoMensula>{AvisoMensula::Principal});
  EXPECT_FLOAT_EQ(r.luz_calculo, 0.675f);  // a + c/2
  EXPECT_FLOAT_EQ(r.ancho, 0.50f);
  EXPECT_FLOAT_EQ(r.canto, 0.90f);
}

// Beam framed into the corbel (a 80, c 30): T1d = 0.5 Fvd a / (0.8 d) + Fhd
// = 0.5 x 40 x 0.8 / (0.8 x 0.86) = 23.26 t. Hanging bars: e = a - c/2 + r
// = 0.8 - 0.15 + 0.04 = 0.69 m, rising d1 = 0.60 - 0.04 = 0.56 m, L =
// sqrt(0.56^2 + 0.69^2) = 0.8887 m; a bar lifts T d1 / L, so its share
// 0.6 Fvd needs T3d = 0.6 x 40 x 0.88865 / 0.56 = 38.085 t (cos a = 0.63017
// to the vertical); 2 o 16: 2 x 2.0106e-4 x 40000 = 16.085 t, 16.085 /
// 38.085 = 0.4223 < 1.
// The strut limit still runs: 0.8 x 1.4 / 0.85 = 1.318 > 0.86, cot =
// 0.85 x 0.86 / 0.8 = 0.91375.
TEST(CalcMensCorta, FramedBeamHangingBarsByHand) {
  EntradaMensula e = MensulaDefecto();
  e.caso = CasoMensula::VigaEmbrochalada;
  e.a = 0.80f;
  e.c = 0.30;
  const ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.T1d, 23.2558, 1e-4);
  EXPECT_NEAR(r.e, 0.69, 1e-7);
  EXPECT_NEAR(r.L, 0.88865, 1e-5);
  EXPECT_NEAR(r.cos_alfa, 0.63017, 1e-5);
  EXPECT_NEAR(r.T3d, 38.085, 1e-3);
  EXPECT_NEAR(r.A3, 16.085, 1e-3);
  EXPECT_NEAR(r.coef_cuelgue, 0.4223, 1e-4);
  EXPECT_NEAR(r.cot_theta, 0.91375, 1e-6);
  EXPECT_DOUBLE_EQ(r.cot_texto, 0.91);
  EXPECT_EQ(r.avisos, std::vector<AvisoMensula>{AvisoMensula::Cuelgue});
}

// The hanging bars by the load's lever: HA-25, B 400 S normal control (ties
// at 400/1.15 = 34783 t/m2), r 0.033 m, h 90, h1 60, c 30, b1 40, b 50,
// Fvd 40 t, 3 o 20 hanging: A3 = 3 x 3.1416e-4 x 34783 = 32.78 t; d1 =
// 0.60 - 0.033 = 0.567 m, e = a - 0.15 + 0.033:
//   a 0.40: e 0.283, L 0.63370, T3d = 24 x 0.63370 / 0.567 = 26.82 t, 1.22;
//   a 0.68: e 0.563 ~ d1 (45 deg), L 0.79906, T3d = 33.82 t, 0.97 (the
//           run over the rise agreed with the rise over the run only here);
//   a 0.80: e 0.683, L 0.88768, T3d = 24 x 0.88768 / 0.567 = 37.57 t, 0.87.
// The farther the load, the more the bars must pull: the coefficient never
// rises with a (it read 1.05 at 0.80 against 0.99 at 0.40).
TEST(CalcMensCorta, HangingBarsPullMoreAsTheLoadMovesOut) {
  EntradaMensula e = MensulaDefecto();
  e.caso = CasoMensula::VigaEmbrochalada;
  e.c = 0.30;
  e.recub = 0.033;
  e.Fck = 2500;
  e.Fyk = 40000;
  e.area_cuelgue = 3 * 3.14159265358979 * 0.02 * 0.02 / 4;
  struct Caso {
    float a;
    double T3d, coef;
  };
  for (const Caso c : {Caso{0.40f, 26.82, 1.222}, Caso{0.68f, 33.82, 0.969}, Caso{0.80f, 37.57, 0.8725}}) {
    e.a = c.a;
    const ResultadoMensula r = Calc_Mens_Corta(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.A3, 32.78, 0.01);
    EXPECT_NEAR(r.T3d, c.T3d, 0.01) << "a " << c.a;
    EXPECT_NEAR(r.coef_cuelgue, c.coef, 0.002) << "a " << c.a;
  }
  double antes = 1e9;
  for (int i = 0; i <= 40; ++i) {
    e.a = static_cast<float>(0.40 + 0.01 * i);
    const ResultadoMensula r = Calc_Mens_Corta(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_LE(r.coef_cuelgue, antes + 1e-12) << "a " << e.a;
    antes = r.coef_cuelgue;
  }
}

// A column on the corbel or an eccentric one: the moment, of either sign,
// is a couple over 0.8 d whose tension the tie takes: |Md| 5 ->
// 5 / (0.8 x 0.86) = 7.267 t more. The simple corbel hides the box and
// never reads it.
TEST(CalcMensCorta, ColumnMomentAddsByMagnitude) {
  EntradaMensula e = MensulaDefecto();
  const double simple = Calc_Mens_Corta(e).T1d;
  e.Md = -5;
  EXPECT_DOUBLE_EQ(Calc_Mens_Corta(e).T1d, simple);
  for (CasoMensula caso : {CasoMensula::PilarEnVuelo, CasoMensula::PilarExcentrico})
    for (double md : {5.0, -5.0}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(caso)) + " " + std::to_string(md));
      e.caso = caso;
      e.Md = md;
      EXPECT_NEAR(Calc_Mens_Corta(e).T1d, simple + 7.2674, 1e-4);
    }
}

// The strut is no flatter than the concreting lets it (EHE-08 art.
// 64.1.2.1.1): with a = 0.25 the lever-arm limit 0.85 x 0.86 / 0.25 = 2.924
// is far above every joint's value, so the typed 3.0 drops to 1.4, 1.0,
// 0.6 and T1d = 40 / cot; a cotangent typed below the joint's stays.
TEST(CalcMensCorta, CotangentBoundedByTheConcreting) {
  EntradaMensula e = MensulaDefecto();
  e.a = 0.25f;
  const double cot_junta[3] = {1.4, 1.0, 0.6};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    e.hormigonado = j;
    e.cot_theta = 3.0;
    ResultadoMensula r = Calc_Mens_Corta(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.cot_limitada);
    EXPECT_DOUBLE_EQ(r.cot_theta, cot_junta[j]);
    EXPECT_DOUBLE_EQ(r.cot_texto, cot_junta[j]);
    EXPECT_NEAR(r.T1d, 40 / cot_junta[j], 1e-9);
    e.cot_theta = 0.5;
    r = Calc_Mens_Corta(e);
    EXPECT_FALSE(r.cot_limitada);
    EXPECT_DOUBLE_EQ(r.cot_theta, 0.5);
  }
  e.hormigonado = 3;
  EXPECT_EQ(Calc_Mens_Corta(e).mensaje_rechazo, 1889);
}

// The limits are strict: d1 = d/2 warns nothing, cot = 0.85 d / a is not
// limited. With r = 0, a = 0.5, cot 1.4 (monolithic) and h = d =
// 0.5 x 1.4 / 0.85: a cot / 0.85 = d exactly; h1 = d/2.
TEST(CalcMensCorta, LimitsAreStrict) {
  EntradaMensula e = MensulaDefecto();
  e.recub = 0;
  e.a = 0.5f;
  e.h = 0.5 * 1.4 / 0.85;
  e.h1 = e.h / 2;
  e.cot_theta = 1.4;
  ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.cot_limitada);
  EXPECT_DOUBLE_EQ(r.cot_theta, 1.4);
  EXPECT_FALSE(Tiene(r, AvisoMensula::CantoExtremo));
  e.h1 = e.h / 2 - 0.01;
  e.h -= 1e-6;
  r = Calc_Mens_Corta(e);
  EXPECT_TRUE(r.cot_limitada);
  EXPECT_LT(r.cot_theta, 1.4);
  EXPECT_TRUE(Tiene(r, AvisoMensula::CantoExtremo));
}

// A coefficient of exactly 1 warns nothing; just below warns. Stirrups of
// 0.25 m2 at 40000: A2 = 10000 t; Fvd = 50000 t: T2d = 0.2 x 50000 = 10000.
TEST(CalcMensCorta, CoefficientOfExactlyOneWarnsNothing) {
  EntradaMensula e = MensulaDefecto();
  e.Fvd = 50000;
  e.area_cercos = 0.25;
  ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.coef_cercos, 1.0);
  EXPECT_FALSE(Tiene(r, AvisoMensula::Cercos));
  e.area_cercos = 0.25 * 0.999;
  r = Calc_Mens_Corta(e);
  EXPECT_TRUE(Tiene(r, AvisoMensula::Cercos));
}

// Every warning at once, in the order the listing prints them.
TEST(CalcMensCorta, WarningsInOrder) {
  EntradaMensula e = MensulaDefecto();
  e.caso = CasoMensula::VigaEmbrochalada;
  e.a = 0.8f;
  e.c = 0.30;
  e.h1 = 0.30;  // d1 0.26 < 0.43
  e.Fvd = 300;  // sigma 2500 > 1120
  e.area_principal = e.area_cercos = e.area_cuelgue = 0;
  const ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.avisos, (std::vector<AvisoMensula>{AvisoMensula::CantoExtremo, AvisoMensula::Bielas,
                                                 AvisoMensula::Principal, AvisoMensula::Cercos,
                                                 AvisoMensula::Cuelgue}));
  EXPECT_EQ(r.coef_principal, 0.0);
}

// Reduced control: fcd = min(fck/1.5, 1000), three quarters of fyd (below
// the tie cap: 0.75 x 50000 / 1.15 = 32608.70 t/m2).
TEST(CalcMensCorta, ReducedControlStrengths) {
  EXPECT_DOUBLE_EQ(FcdMensula(2500, 0), 1000);
  EXPECT_NEAR(FcdMensula(1000, 0), 666.667, 1e-3);
  EXPECT_NEAR(FcdMensula(2500, 1), 1666.667, 1e-3);
  EntradaMensula e = MensulaDefecto();
  e.control = 0;
  const ResultadoMensula r = Calc_Mens_Corta(e);
  EXPECT_NEAR(r.fyd_tirante, 32608.70, 1e-2);
  EXPECT_NEAR(r.A1, 4 * kArea16 * 32608.70, 1e-3);
}

// What the check cannot work on is refused, each by its message.
TEST(CalcMensCorta, RefusesZeroDivisorsAndBadInput) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaMensula&);
    int mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](EntradaMensula& e) { e.indice_recub = 9; }, 1871},
      {"nan", [](EntradaMensula& e) { e.Fvd = std::nan(""); }, 1889},
      {"inf", [](EntradaMensula& e) { e.h = INFINITY; }, 1889},
      {"c 0", [](EntradaMensula& e) { e.c = 0; }, 1880},
      {"b1 0", [](EntradaMensula& e) { e.b1 = 0; }, 1881},
      {"a 0", [](EntradaMensula& e) { e.a = 0; }, 1882},
      {"d 0", [](EntradaMensula& e) { e.h = 0.04; }, 1883},
      {"Fvd 0", [](EntradaMensula& e) { e.Fvd = 0; }, 1884},
      {"cot 0", [](EntradaMensula& e) { e.cot_theta = 0; }, 1885},
      {"Fhd < 0", [](EntradaMensula& e) { e.Fhd = -0.01; }, 1886},
      {"framed e 0", [](EntradaMensula& e) {
         e.caso = CasoMensula::VigaEmbrochalada;
         e.a = 0.25f;
         e.c = 0.60;  // 0.25 - 0.30 + 0.04 = -0.01
       }, 1887},
      {"b1 > b", [](EntradaMensula& e) { e.b1 = 0.51; }, 940},
      {"a > d", [](EntradaMensula& e) { e.a = 0.87f; }, 670},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaMensula e = MensulaDefecto();
    c.cambia(e);
    const ResultadoMensula r = Calc_Mens_Corta(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.mensaje_rechazo, c.mensaje);
  }
  // a = d passes (a short corbel is a <= d), compared to 0.1 mm: h 0.90 -
  // r 0.40 = 0.5 = a; h 0.638 - (0.030 + 0.016/2) = 0.600 against the
  // single 0.6f = 0.60000002; a 0.6001 m is 0.1 mm beyond d and refused.
  struct Igual {
    double h, recub;
    float a;
    bool pasa;
  };
  for (const Igual& c : {Igual{0.90, 0.40, 0.5f, true}, Igual{0.638, 0.038, 0.6f, true},
                         Igual{0.638, 0.038, 0.6001f, false}}) {
    SCOPED_TRACE(c.a);
    EntradaMensula e = MensulaDefecto();
    e.h = c.h;
    e.recub = c.recub;
    e.a = c.a;
    const ResultadoMensula r = Calc_Mens_Corta(e);
    EXPECT_EQ(r.calculado, c.pasa);
    if (!c.pasa) {
      EXPECT_EQ(r.mensaje_rechazo, 670);
    }
  }
}

// Every switch stepped across with a growing load or a shrinking depth (the
// strut's cotangent bounded by the depth, the 0.20 Fvd floor of the
// horizontal ties, the hanging bars, each case's T1d): no coefficient rises.
TEST(CalcMensCorta, NoSwitchLetsMoreLoadPass) {
  struct Paso {
    const char* nombre;
    void (*fija)(EntradaMensula&, double);
    double desde, hasta, paso;
  };
  const Paso pasos[] = {
      {"Fvd", [](EntradaMensula& e, double x) { e.Fvd = x; }, 1, 150, 0.5},
      {"Fhd", [](EntradaMensula& e, double x) { e.Fhd = x; }, 0, 50, 0.25},
      {"Md", [](EntradaMensula& e, double x) { e.Md = x; }, 0, 30, 0.1},
      {"h shrinks", [](EntradaMensula& e, double x) { e.h = 1.2 - x; }, 0, 0.6, 0.01},
  };
  for (CasoMensula caso : {CasoMensula::Simple, CasoMensula::VigaEmbrochalada,
                           CasoMensula::PilarEnVuelo, CasoMensula::PilarExcentrico})
    for (const Paso& p : pasos) {
      double antes[4] = {1e9, 1e9, 1e9, 1e9};
      for (double x = p.desde; x <= p.hasta; x += p.paso) {
        SCOPED_TRACE(::testing::Message() << p.nombre << " " << x << " case " << int(caso));
        EntradaMensula e = MensulaDefecto();
        e.caso = caso;
        p.fija(e, x);
        const ResultadoMensula r = Calc_Mens_Corta(e);
        if (!r.calculado) continue;  // a depth below the cover is refused
        const double c[4] = {r.coef_bielas, r.coef_principal, r.coef_cercos, r.coef_cuelgue};
        for (int k = 0; k < 4; ++k) {
          EXPECT_LE(c[k], antes[k] + 1e-9) << k;
          antes[k] = c[k];
        }
      }
    }
}

}  // namespace
}  // namespace zv
