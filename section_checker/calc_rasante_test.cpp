#include "section_checker/calc_rasante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/globales.h"
#include "core/mensajes.h"

namespace zv::talmor {
namespace {

class CalcRasanteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, ',');
  }
  void TearDown() override { SepDecimal = sep_; }
  std::string sep_;
};

// 1 O 8 every 10 cm across the default 30 cm joint, at 90 degrees.
EntradaRasante ConCosido() {
  EntradaRasante e;
  e.barras = true;
  return e;
}

// Defaults: HA-25, B-500-S, old concrete 17.5, "Alta" (beta 0.4), no bars, tau_d 160 kN/m2.
// f = min(17.5, 25) = 17.5; 17.5^(2/3) = 6.74050; fct,d = 0.21 * 6.74050 / 1.5 = 0.94367 N/mm2;
// K = 1.30 - 0.30 * 17.5 / 25 = 1.09; EHE-08 art. 47.2.1 makes 0.70 a floor: tau_c =
// max(1.09, 0.70) * 0.4 * 0.94367 = 0.411440 N/mm2 -> 411.44 kN/m2; coefficient 0.411440 / 0.16 =
// 2.5715 -> 2.57 (the factor 0.70 as a ceiling gave 264.23 and 1.65).
TEST_F(CalcRasanteTest, SinCosidoLaCohesionConSuMinimo) {
  const ResultadoRasante r = CalcRasante(EntradaRasante{});
  ASSERT_TRUE(r.calculado);
  EXPECT_FLOAT_EQ(r.FckJunta, 17.5f);
  EXPECT_NEAR(r.FctdJunta, 94.367, 1e-3);
  EXPECT_NEAR(r.K, 1.09, 1e-6);
  EXPECT_NEAR(r.tau_c, 0.411440, 1e-6);
  EXPECT_EQ(r.metodo, kRasMetodoSinBarras);
  EXPECT_TRUE(r.avisos.empty());
  const TextosRasante t = TextosResultadoRasante(r);
  EXPECT_EQ(t.txtHorm, "0,94");
  EXPECT_EQ(t.txtRoz, "0");
  EXPECT_EQ(t.txtRas0, "411,44");
  EXPECT_EQ(t.txtRas1, "0");
  EXPECT_EQ(t.txtRas2, "411,44");
  EXPECT_EQ(t.txtRes1, "2,57");
  // tau_d 350: 0.411440 / 0.35 = 1.1755 -> 1.18, no warning (the ceiling gave 0.75 and Msg 1460).
  EntradaRasante e;
  e.tau = 350;
  const ResultadoRasante s = CalcRasante(e);
  ASSERT_TRUE(s.calculado);
  EXPECT_NEAR(s.coef, 1.1755, 1e-4);
  EXPECT_TRUE(s.avisos.empty());
  // Past HA-50 the floor holds: f 60 -> K = 1.30 - 0.72 = 0.58 < 0.70, so 0.70 beta fct,d.
  e.fck = 6000;
  e.horm1 = 60;
  const ResultadoRasante a = CalcRasante(e);
  ASSERT_TRUE(a.calculado);
  EXPECT_NEAR(a.tau_c, 0.70 * 0.4 * a.FctdJunta / 100.0, 1e-9);
}

// The weaker concrete governs: 30 typed against HA-25 works with 25; 25^(2/3) = 8.54988,
// fct,d = 0.21 * 8.54988 / 1.5 = 1.19698 -> "1,2"; K = 1.0, so tau_c = 1.0 * 0.4 * 1.19698 =
// 0.478792 -> 478.79. The box shows the mean 0.30 * 17.5^(2/3) = 2.022 -> "2,02" as typed.
TEST_F(CalcRasanteTest, HormigonMasDebilYResistenciaMedia) {
  EntradaRasante e;
  e.horm1 = 30;
  const ResultadoRasante r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FLOAT_EQ(r.FckJunta, 25.0f);
  EXPECT_EQ(TextosResultadoRasante(r).txtHorm, "1,2");
  EXPECT_EQ(TextosResultadoRasante(r).txtRas0, "478,79");
  EXPECT_EQ(TextoTraccionJunta(TraccionJunta(ResistenciaJunta(2500, 17.5), true)), "2,02");
  EXPECT_EQ(TextoTraccionJunta(TraccionJunta(ResistenciaJunta(2500, 17.5), false)), "0,94");
  EXPECT_EQ(TraccionJunta(0.0f, true), 0.0f);  // no strength typed yet: no tensile strength
}

// Stitching bars: As fyd = pi 0.004^2 40000 = 2.01062 t per 10 cm (fyd 50000/1.15 capped at
// 40000 t/m2, 400 N/mm2); rho = 5.0265e-5 / (0.10 * 0.30) = 0.001676; q = 2.01062e4 /
// (0.10 * 0.30 * 1e6) = 0.670206 N/mm2; sin 90 = 1, cos 90 = 0.
// L = 2.5 beta K fct,d = 2.5 * 0.4 * 1.09 * 0.94367 = 1.02860 (beta 0.8: 2.05720; 0.5: 1.28575;
// 0.2: 0.51430). tau_d <= L: tau_c = K beta fct,d, tau_s = 0.9 q mu; tau_d > L: tau_c = 0,
// tau_s = 0.9 q mu. Cap 0.25 * 17.5 / 1.5 = 2.9167 N/mm2 not reached.
TEST_F(CalcRasanteTest, ConCosidoTablaDeRozamiento) {
  struct Caso {
    double beta, tau;
    const char *roz, *c, *s, *total, *coef;
    int metodo;
    bool aviso_coef;
  } casos[] = {
      // 0.411440 + 0.9 * 0.670206 * 0.45 = 0.411440 + 0.271433 = 0.682873; / 0.16 = 4.268.
      {0.4, 160, "0,45", "411,44", "271,43", "682,87", "4,27", kRasMetodoCohesion, false},
      // 0.9 * 0.670206 * 0.75 = 0.452389; / 1.1 = 0.4113 < 1.
      {0.4, 1100, "0,75", "0", "452,39", "452,39", "0,41", kRasMetodoFriccion, true},
      // 1.09 * 0.8 * 0.94367 = 0.822880; 0.9 * 0.670206 * 0.6 = 0.361911; 1.184791 / 0.16 =
      // 7.4049, with two decimals as every coefficient.
      {0.8, 160, "0,6", "822,88", "361,91", "1184,79", "7,40", kRasMetodoCohesion, false},
      // A typed factor takes the middle row: 1.09 * 0.5 * 0.94367 = 0.514300; + 0.271433 =
      // 0.785733; / 0.16 = 4.911. At 1500: 0.452389 / 1.5 = 0.3016.
      {0.5, 160, "0,45", "514,3", "271,43", "785,73", "4,91", kRasMetodoCohesion, false},
      {0.5, 1500, "0,75", "0", "452,39", "452,39", "0,30", kRasMetodoFriccion, true},
      // "Baja": 1.09 * 0.2 * 0.94367 = 0.205720; 0.9 * 0.670206 * 0.3 = 0.180956; 0.386676 / 0.16
      // = 2.417.
      {0.2, 160, "0,3", "205,72", "180,96", "386,68", "2,42", kRasMetodoCohesion, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.beta << " " << c.tau);
    EntradaRasante e = ConCosido();
    e.beta = c.beta;
    e.tau = c.tau;
    const ResultadoRasante r = CalcRasante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.metodo, c.metodo);
    const TextosRasante t = TextosResultadoRasante(r);
    EXPECT_EQ(t.txtRoz, c.roz);
    EXPECT_EQ(t.txtRas0, c.c);
    EXPECT_EQ(t.txtRas1, c.s);
    EXPECT_EQ(t.txtRas2, c.total);
    EXPECT_EQ(t.txtRes1, c.coef);
    const std::vector<Aviso> avisos =
        c.aviso_coef ? std::vector<Aviso>{{kRasAvisoCoef, {}}} : std::vector<Aviso>{};
    EXPECT_EQ(r.avisos, avisos);
  }
}

// Bars at 60 degrees: 0.9 * 0.670206 * (0.45 sin 60 + cos 60) = 0.9 * 0.670206 * 0.889711 = 0.536661.
TEST_F(CalcRasanteTest, AnguloDeLasBarras) {
  EntradaRasante e = ConCosido();
  e.angulo = 60;
  const ResultadoRasante r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(TextosResultadoRasante(r).txtRas1, "536,66");
}

// Every 20 cm: rho = 5.0265e-5 / (0.20 * 0.30) = 0.00084 < 0.001 (EHE art. 47.2): the steel is
// dropped with its warning, and with it the friction: the joint is one without stitching, whatever
// the compression across it. 2000 kN/m2 across, tau_d 1200: tau_R = beta K fct,d = 0.4 * 1.09 *
// 0.94367 = 0.411440 N/mm2, 0.411440 / 1.2 = 0.343 with Msg 503 and Msg 1460 (the stitched formula
// above L gave 0.9 * 0.75 * 2 = 1.35 -> 1.13). The same picker unticked is not read at all.
TEST_F(CalcRasanteTest, CosidoBajoLaCuantiaMinimaEsJuntaSinCosido) {
  EntradaRasante e = ConCosido();
  e.cosido_sep = 20;
  e.sigma = 2000;
  e.tau = 1200;
  ResultadoRasante r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.rho, 0.00083776, 1e-8);
  EXPECT_EQ(r.FuerzaCosido, 0.0);
  EXPECT_EQ(r.metodo, kRasMetodoSinBarras);
  EXPECT_EQ(r.mu, 0.0);
  EXPECT_NEAR(r.coef, 0.3429, 1e-4);
  EXPECT_EQ(r.avisos, (std::vector<Aviso>{{kRasAvisoCuantia, {0.001}}, {kRasAvisoCoef, {}}}));
  EXPECT_EQ(TextoAvisoRasante(r.avisos[0]), Msg(503) + " < 0.001 )");
  const TextosRasante t = TextosResultadoRasante(r);
  EXPECT_EQ(t.txtRoz, "0");
  EXPECT_EQ(t.txtRas0, "411,44");
  EXPECT_EQ(t.txtRas1, "0");
  EXPECT_EQ(t.txtRas2, "411,44");
  EXPECT_EQ(t.txtRes1, "0,34");

  e.barras = false;
  r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.avisos, (std::vector<Aviso>{{kRasAvisoCoef, {}}}));
  EXPECT_EQ(r.rho, 0.0);
  // Unticked, even a zero spacing in the hidden picker calculates.
  e.cosido_sep = 0;
  EXPECT_TRUE(CalcRasante(e).calculado);
}

// EHE-98 art. 47.2 takes the cohesion as beta fct,d and counts stitching from
// Ast / (s p) >= 0.38 / fyalpha,d; EHE-08 keeps (1.30 - 0.30 fck/25) and 0.001.
// (a) No bars, "Alta" (0.4), old concrete 12.5, HA-25, 30 cm, 330 kN/m2:
//     fct,d = 0.21 x 12.5^(2/3) / 1.5 = 0.21 x 5.3861 / 1.5 = 0.75405 N/mm2.
//     EHE-98: 0.4 x 0.75405 = 0.30162 -> 301.62 kN/m2, 301.62 / 330 = 0.914,
//     Msg 1460. EHE-08: K = 1.30 - 0.30 x 12.5 / 25 = 1.15, 346.86 kN/m2, 1.05.
// (b) B 400 S, 1 O 8 every 16 cm over 30 cm, old concrete 17.5, 500 kN/m2:
//     rho = 0.50265 / (16 x 30) = 0.0010472; fyd = 400 / 1.15 = 347.83 N/mm2.
//     EHE-98: 0.38 / 347.83 = 0.0010925 > rho: the bars do not count, Msg
//     503; the joint unstitched 0.4 x 0.94367 = 0.37747 -> 377.47 / 500 =
//     0.755, Msg 1460. EHE-08: 0.0010472 >= 0.001, the stitched joint; 0.5
//     is below L = 2.5 x 0.4 x 1.09 x 0.94367 = 1.0286, so tau_c = 1.09 x
//     0.4 x 0.94367 = 0.41144 and tau_s = 0.9 x rho fyd x mu 0.45 = 0.9 x
//     0.0010472 x 347.83 x 0.45 = 0.14752: 0.55896 / 0.5 = 1.118.
TEST_F(CalcRasanteTest, EdicionDeLaCohesionYDeLaCuantiaMinima) {
  struct Caso {
    const char* que;
    int ehe;
    bool barras;
    double coef;
    std::vector<int> avisos;
  };
  const Caso casos[] = {
      {"(a) EHE-98", 1998, false, 0.30162 / 0.33, {kRasAvisoCoef}},
      {"(a) EHE-08", 2008, false, 1.15 * 0.30162 / 0.33, {}},
      {"(b) EHE-98", 1998, true, 0.37747 / 0.5, {kRasAvisoCuantia, kRasAvisoCoef}},
      {"(b) EHE-08", 2008, true, 0.55896 / 0.5, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaRasante e;
    e.ehe = c.ehe;
    if (c.barras) {
      e.barras = true;
      e.fyk = 40000;
      e.cosido_sep = 16;
      e.tau = 500;
    } else {
      e.horm1 = 12.5;
      e.tau = 330;
    }
    const ResultadoRasante r = CalcRasante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.coef, c.coef, 2e-3);
    std::vector<int> avisos;
    for (const Aviso& a : r.avisos) avisos.push_back(a.msg);
    EXPECT_EQ(avisos, c.avisos);
    if (c.barras && c.ehe == 1998) {
      EXPECT_NEAR(r.rho_min, 0.0010925, 1e-7);
      EXPECT_EQ(TextoAvisoRasante(r.avisos[0]), Msg(503) + " < 0.00109 )");
    }
  }
}

// A low-roughness joint ("Baja", beta 0.2) stitched by 1 O 10 every 10 cm
// across 30 cm at 45 degrees, 100 kN/m2 across it, old concrete 17.5, in
// each edition, the bars counted (EHE-98's least ratio 0.38 / 400 =
// 0.00095, EHE-08's 0.001):
//  fct,d = 0.21 * 17.5^(2/3) / 1.5 = 0.943670; rho = pi 0.005^2 / (0.10 *
//  0.30) = 0.0026180; q = rho * 400 = 1.047198 N/mm2; sin 45 = cos 45 =
//  0.707107.
//  EHE-98 K = 1: L = 2.5 * 0.2 * 0.943670 = 0.471835; EHE-08 K = 1.30 -
//  0.30 * 17.5 / 25 = 1.09: L = 0.514300. 500 kN/m2 lies between them, so
//  the edition chooses the stress range.
//  At or below L (mu 0.3): tau_s = 0.9 * 1.047198 * (0.3 + 1) * 0.707107 +
//  0.3 * 0.1 = 0.866362 + 0.03 = 0.896362; tau_c = K * 0.2 * 0.943670 =
//  0.188734 (EHE-98), 0.205720 (EHE-08).
//  Above L (mu 0.6): tau_s = 0.9 * (1.047198 * 1.6 * 0.707107 + 0.6 * 0.1)
//  = 0.9 * 1.244769 = 1.120292; tau_c = 0.
//  Crushing cap 0.25 * 17.5 / 1.5 = 2.9167 not reached.
TEST_F(CalcRasanteTest, JuntaPocoRugosaCosidaA45GradosEnCadaEdicion) {
  struct Caso {
    int ehe;
    double tau;
    int metodo;
    const char *roz, *c, *s, *total, *coef;
  } casos[] = {
      // 1.085096 / 0.3 = 3.617.
      {1998, 300, kRasMetodoCohesion, "0,3", "188,73", "896,36", "1085,1", "3,62"},
      // 0.5 > 0.471835: 1.120292 / 0.5 = 2.2406.
      {1998, 500, kRasMetodoFriccion, "0,6", "0", "1120,29", "1120,29", "2,24"},
      // 0.5 <= 0.514300: 0.205720 + 0.896362 = 1.102082; / 0.5 = 2.2042.
      {2008, 500, kRasMetodoCohesion, "0,3", "205,72", "896,36", "1102,08", "2,20"},
      // 1.120292 / 0.7 = 1.6004.
      {2008, 700, kRasMetodoFriccion, "0,6", "0", "1120,29", "1120,29", "1,60"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "EHE-" << c.ehe << " " << c.tau);
    EntradaRasante e = ConCosido();
    e.ehe = c.ehe;
    e.beta = 0.2;
    e.cosido = {1, 10};
    e.angulo = 45;
    e.sigma = 100;
    e.tau = c.tau;
    const ResultadoRasante r = CalcRasante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.metodo, c.metodo);
    EXPECT_TRUE(r.avisos.empty());
    const TextosRasante t = TextosResultadoRasante(r);
    EXPECT_EQ(t.txtRoz, c.roz);
    EXPECT_EQ(t.txtRas0, c.c);
    EXPECT_EQ(t.txtRas1, c.s);
    EXPECT_EQ(t.txtRas2, c.total);
    EXPECT_EQ(t.txtRes1, c.coef);
  }
}

// A joint that slides at a stress below the limit L = 2.5 beta K fct,d never
// reaches the range above it, so more stress cannot pass it. "Baja" (beta
// 0.2, mu 0.3 up to L and 0.6 above), 1 O 10 every 10 cm across 30 cm at 90
// degrees, no compression, EHE-08, old concrete 17.5:
//  K beta fct,d = 1.09 * 0.2 * 0.943670 = 0.205720; L = 2.5 * 0.205720 =
//  0.514300; q = pi 0.005^2 / (0.10 * 0.30) * 400 = 1.047198 N/mm2.
//  Up to L: 0.205720 + 0.9 * 1.047198 * 0.3 = 0.205720 + 0.282743 =
//  0.488463 < L: the joint slides at 488.46 kN/m2.
//  510 kN/m2: 0.488463 / 0.51 = 0.958, a failure. 520 kN/m2 read in the
//  upper range gave 0.9 * 1.047198 * 0.6 = 0.565487 / 0.52 = 1.087, a pass
//  under more stress; it keeps the joint's 0.488463: 0.488463 / 0.52 = 0.939.
//  Two bars (q = 2.094395) reach L below it: 0.205720 + 0.565487 = 0.771207
//  >= 0.514300, so above L the upper range holds: 0.9 * 2.094395 * 0.6 =
//  1.130973; / 0.8 = 1.414.
TEST_F(CalcRasanteTest, MasTensionNoPasaLaJuntaQueYaDesliza) {
  struct Caso {
    double n, tau;
    int metodo;
    double coef;
    bool aviso;
  } casos[] = {
      {1, 510, kRasMetodoCohesion, 0.488463 / 0.51, true},
      {1, 520, kRasMetodoCohesion, 0.488463 / 0.52, true},
      {2, 800, kRasMetodoFriccion, 1.130973 / 0.8, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.n << " bars, " << c.tau);
    EntradaRasante e = ConCosido();
    e.beta = 0.2;
    e.cosido = {c.n, 10};
    e.tau = c.tau;
    const ResultadoRasante r = CalcRasante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.metodo, c.metodo);
    EXPECT_NEAR(r.coef, c.coef, 1e-4);
    const std::vector<Aviso> avisos =
        c.aviso ? std::vector<Aviso>{{kRasAvisoCoef, {}}} : std::vector<Aviso>{};
    EXPECT_EQ(r.avisos, avisos);
  }
  // The verdict never turns from failing to passing as the stress grows,
  // whatever the roughness, the edition or the stitching.
  for (int ehe : {2008, 1998})
    for (double beta : {0.2, 0.4, 0.5})
      for (double n : {1.0, 2.0, 3.0}) {
        EntradaRasante e = ConCosido();
        e.ehe = ehe;
        e.beta = beta;
        e.cosido = {n, 10};
        bool fallo = false;
        for (double tau = 100; tau <= 3000; tau += 5) {
          e.tau = tau;
          const ResultadoRasante r = CalcRasante(e);
          ASSERT_TRUE(r.calculado);
          if (fallo && r.coef >= 1) {
            ADD_FAILURE() << "EHE-" << ehe << " beta " << beta << ", " << n
                          << " bars: fails below " << tau << " kN/m2 and passes at it";
            break;
          }
          fallo = fallo || r.coef < 1;
        }
      }
}

// The crushing limit 0.25 fcd of the weaker concrete: 2 O 16 every 10 cm, "Muy alta", 2000 kN/m2 across,
// tau_d 300. As fyd = 2 pi 0.008^2 40000 = 16.0850 t; q = 16.0850e4 / (0.10 * 0.30 * 1e6) = 5.36165;
// tau_s = 0.9 * 5.36165 * 0.6 + 0.6 * 2 = 4.09529; tau_c 0.82288; the sum 4.92 is capped at
// 0.25 * 17.5 / 1.5 = 2.91667 -> 2916.67; 2.91667 / 0.3 = 9.72. The steel box keeps 4095.29.
TEST_F(CalcRasanteTest, LimiteDeCompresionDelHormigon) {
  EntradaRasante e = ConCosido();
  e.cosido = {2, 16};
  e.beta = 0.8;
  e.sigma = 2000;
  e.tau = 300;
  const ResultadoRasante r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  const TextosRasante t = TextosResultadoRasante(r);
  EXPECT_EQ(t.txtRas0, "822,88");
  EXPECT_EQ(t.txtRas1, "4095,29");
  EXPECT_EQ(t.txtRas2, "2916,67");
  EXPECT_EQ(t.txtRes1, "9,72");
  // Above L the same cap: 0.9 * (5.36165 * 0.9 + 0.9 * 2) = 5.9629 -> 2.91667 at tau_d 2.5.
  e.tau = 2500;
  const ResultadoRasante s = CalcRasante(e);
  ASSERT_TRUE(s.calculado);
  EXPECT_EQ(s.metodo, kRasMetodoFriccion);
  EXPECT_EQ(TextosResultadoRasante(s).txtRas2, "2916,67");
}

TEST_F(CalcRasanteTest, Rechazos) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nombre;
    std::function<void(EntradaRasante&)> cambia;
    int msg;
  } casos[] = {
      {"tau 0", [](EntradaRasante& e) { e.tau = 0; }, kRasRechazoTension},
      {"tau negativa", [](EntradaRasante& e) { e.tau = -160; }, kRasRechazoTension},
      {"perimetro 0", [](EntradaRasante& e) { e.perimetro = 0; }, kRasRechazoPerimetro},
      {"perimetro no numero", [nan](EntradaRasante& e) { e.perimetro = nan; }, kRasRechazoPerimetro},
      {"hormigon antiguo 0", [](EntradaRasante& e) { e.horm1 = 0; }, kRasRechazoHormigon},
      {"beta negativa", [](EntradaRasante& e) { e.beta = -0.4; }, kRasRechazoBeta},
      {"beta 0", [](EntradaRasante& e) { e.beta = 0; }, kRasRechazoBeta},
      {"separacion 0", [](EntradaRasante& e) { e.barras = true, e.cosido_sep = 0; }, kRasRechazoSepCosido},
      {"barras negativas", [](EntradaRasante& e) { e.barras = true, e.cosido.n = -1; }, kCortRechazoBarras},
      {"beta enorme", [](EntradaRasante& e) { e.beta = 1e306; }, kCortRechazoRango},
      {"compresion no numero", [nan](EntradaRasante& e) { e.sigma = nan; }, kCortRechazoRango},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaRasante e;
    c.cambia(e);
    const ResultadoRasante r = CalcRasante(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, c.msg);
  }
}

// Zeros, negatives and extremes over every number: a finite result or a refusal.
TEST_F(CalcRasanteTest, BarridoDeEntradas) {
  const double valores[] = {0, -1, 1e-9, 1e9, 1e300, -1e300};
  const std::function<double&(EntradaRasante&)> campos[] = {
      [](EntradaRasante& e) -> double& { return e.fck; },
      [](EntradaRasante& e) -> double& { return e.fyk; },
      [](EntradaRasante& e) -> double& { return e.horm1; },
      [](EntradaRasante& e) -> double& { return e.beta; },
      [](EntradaRasante& e) -> double& { return e.perimetro; },
      [](EntradaRasante& e) -> double& { return e.cosido.n; },
      [](EntradaRasante& e) -> double& { return e.cosido.diametro; },
      [](EntradaRasante& e) -> double& { return e.cosido_sep; },
      [](EntradaRasante& e) -> double& { return e.angulo; },
      [](EntradaRasante& e) -> double& { return e.sigma; },
      [](EntradaRasante& e) -> double& { return e.tau; },
  };
  for (bool barras : {false, true})
    for (std::size_t i = 0; i < std::size(campos); ++i)
      for (double v : valores) {
        SCOPED_TRACE(testing::Message() << barras << " " << i << " " << v);
        EntradaRasante e;
        e.barras = barras;
        campos[i](e) = v;
        const ResultadoRasante r = CalcRasante(e);
        if (!r.calculado) {
          EXPECT_NE(r.rechazo.msg, 0);
          continue;
        }
        for (double x : {r.tau_c, r.tau_s, r.tau_R, r.coef, r.FuerzaCosido, r.rho})
          EXPECT_TRUE(std::isfinite(x));
      }
}

}  // namespace
}  // namespace zv::talmor
