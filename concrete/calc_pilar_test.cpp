#include "concrete/calc_pilar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "concrete/listado_pilares.h"
#include "concrete/pilar_prueba.h"
#include "core/ehe_interaccion.h"
#include "core/globales.h"
#include "core/mensajes.h"

namespace zv {
namespace {

class CalcPilar : public testing::Test {
 protected:
  prueba::PaqueteMsgPrueba msg_;
  std::string sep_ = SepDecimal;
  CalcPilar() { SepDecimal = ","; }
  ~CalcPilar() override { SepDecimal = sep_; }
};

TEST_F(CalcPilar, HandWorkedColumns) {
  // (a) EHE-98: Nc = 0.09 * 1666.67 = 150 t, cN = (150 + 32.974)/62.85 =
  // 2.91; K 45, omega 0.21983, beta' 0.35333: 1.93 needs 0.21675 (passes),
  // 1.94 needs 0.22390 (fails) -> 1.94. lambda = 3/sqrt(0.09/12) = 34.64 < 35.
  ResultadoPilar r = Calc_Pilar(prueba::PilarA(), 1998, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_DOUBLE_EQ(r.CoefFcd, 0.85);
  EXPECT_NEAR(r.CapHormigon, 150.0, 1e-3);
  EXPECT_NEAR(r.CapArmaduraTotal, 32.974, 1e-3);
  EXPECT_NEAR(r.CoefGlobal, 1.94, 1e-9);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 34.64);
  EXPECT_DOUBLE_EQ(r.EsbeltezLimite, 35.0);
  EXPECT_EQ(r.indice_esviada, -1);
  TextosResultadoPilar t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "1,94");
  EXPECT_EQ(t.TxtRes2, "2,91");
  EXPECT_EQ(t.TxtRes3, Msg(294));
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector{Msg(419) + "34,64 < 35,00" + Msg(420)}));

  // (b) (a) under EHE-08 with M2 1: nu0 = 62.85/150 = 0.419 -> item 3
  // ("0.9"), M = 2 + 0.9 * 1 * 0.3/0.3 = 2.9 -> 2.07 (search with 1.0);
  // lambda inf = 35 * sqrt((0.2/0.419)(1 + 0.24 * 0.3/0.04614 + 3.4 * 2.25)) = 77.27.
  EntradaPilar b = prueba::PilarA();
  b.Md2 = 1;
  r = Calc_Pilar(b, 2008, 0.0f);
  EXPECT_EQ(r.indice_esviada, 3);
  EXPECT_NEAR(r.MomentoCalculo, 2.9, 1e-6);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "2,07");
  EXPECT_NEAR(r.EsbeltezLimite, 77.27, 5e-3);

  // (c) circular, EHE-08: Md1 = sqrt(16 + 9) = 5; Nc = pi * 0.09/4 * 1666.67
  // = 117.81, cN = (117.81 + 49.46)/62.85 = 2.66. Strain compatibility (the
  // six bars on a radius of 0.106): with a bar on the compressed side,
  // pivot B, -2.118 per mil at the other face (neutral axis 0.1869 m):
  // bars 8.244 + 2 * 6.770 - 2 * 1.213 - 5.204 = 14.155 t, concrete 59.577
  // t at 3.594 t*m; N 73.73 = 1.173 * 62.85 (M 5.866 = 1.173 * 5); the ring
  // turned a little further holds 1.172: "1,17" (the circle formula's
  // pi/2 on all the bars gave 1.57).
  // lambda = 3/(0.30/4) = 40; lambda inf = 35 * sqrt((0.2/0.5335)(1 + 0.24 *
  // 0.30/0.07955 + 7.65)) = 66.24.
  r = Calc_Pilar(prueba::PilarC(), 2008, 0.0f);
  EXPECT_NEAR(r.Md1, 5.0, 1e-6);
  t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes2, "2,66");
  EXPECT_EQ(t.TxtRes1, "1,17");
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector{Msg(419) + "40,00 < 66,24" + Msg(420)}));
}

// Size and spacing warnings (EHE and NCSE-02), single-precision limits.
TEST_F(CalcPilar, DetailingWarnings) {
  struct Caso {
    const char* nombre;
    double lado, sep;
    float ac;
    std::vector<AvisoPilar> esperados;
  } casos[] = {
      {"22 cm, 0.14 g", 0.22, 0.12, 0.14f,
       {AvisoPilar::DimensionEHE, AvisoPilar::DimensionSismo25}},
      // Exactly 0.16 is not above 0.16: the 0.12 g rule.
      {"22 cm, 0.16 g", 0.22, 0.12, 0.16f,
       {AvisoPilar::DimensionEHE, AvisoPilar::DimensionSismo25}},
      {"28 cm, 0.20 g", 0.28, 0.12, 0.20f, {AvisoPilar::DimensionSismo30}},
      {"bars 0.30 apart", 0.30, 0.30, 0.0f, {}},
      {"bars 0.31, 0.14 g", 0.30, 0.31, 0.14f,
       {AvisoPilar::SeparacionEHE, AvisoPilar::SeparacionSismo20}},
      {"bars 0.16, 0.17 g", 0.30, 0.16, 0.17f, {AvisoPilar::SeparacionSismo15}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilar e = prueba::PilarA();
    e.ancho = e.canto = c.lado;
    e.separacion_barras = c.sep;
    const ResultadoPilar r = Calc_Pilar(e, 1998, c.ac);
    ASSERT_TRUE(r.calculado);
    std::vector<AvisoPilar> antes(r.avisos.begin(), r.avisos.end() - 1);  // the slenderness line last
    EXPECT_EQ(antes, c.esperados);
  }
  EntradaPilar e = prueba::PilarA();
  e.ancho = e.canto = 0.22;
  const auto textos = TextosAvisosPilar(Calc_Pilar(e, 1998, 0.14f));
  EXPECT_EQ(textos[0], Msg(1410) + " 25 cm (EHE)");
  EXPECT_EQ(textos[1], Msg(1410) + " 25 cm (NCSE-02; ac > 0,12g)");
}

TEST_F(CalcPilar, SteelAmountsTiesAndCoefficients) {
  // 6 mm ties with a 25 mm bar: 6 < 25/4; spacing 15 cm with a 10 mm bar
  // passes (15 <= 1.5 * 10).
  EntradaPilar e = prueba::PilarA();
  e.diam_barra_max = 25, e.diam_barra_min = 10;
  ResultadoPilar r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(TextosResultado(r).TxtRes3, Msg(27));
  EXPECT_EQ(r.avisos.front(), AvisoPilar::DiametroCercos);
  e.diam_cercos = 8, e.sep_cercos = 15.5;  // 15.5 > 15
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(r.avisos.front(), AvisoPilar::SeparacionCercos);

  // A moment the section cannot carry at the first factor: at 0.10, mu =
  // 0.1 * 100/45 = 0.2222, nu = 0.0419, omega_req = (0.2222 - 0.55 * 0.0419
  // * 0.8081)/0.35333 = 0.576 > 0.21983: "0,10" and the warning.
  e = prueba::PilarA();
  e.Md1 = 100;
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,10");
  EXPECT_EQ(r.avisos, (std::vector{AvisoPilar::EsbeltezInferior, AvisoPilar::GlobalInsuficiente}));
  EXPECT_EQ(TextoAvisoPilar(r.avisos.back(), r), Msg(39));
  // No steel: U' = 0 below 0.1 N and below 0.004 Ac fyd.
  e = prueba::PilarA();
  e.cap_armadura = {0, 0, 0, 0};
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(r.avisos[0], AvisoPilar::CuantiaMinimaAxil);
  EXPECT_EQ(r.avisos[1], AvisoPilar::CuantiaMinimaGeometrica);
  // cN exactly 10: 50 x 50 at fcd 1000 gives Nc 250, U 50, N 30.
  e = prueba::PilarA();
  e.ancho = e.canto = 0.5;
  e.Fcd = 1000;
  e.cap_armadura = {25, 25, 0, 0};
  e.Nd = 30;
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_DOUBLE_EQ(r.CoefAxil, 10.0);
  EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
  // Steel above the concrete's capacity: U = 300 > Nc = 250.
  e.cap_armadura = {150, 150, 0, 0};
  EXPECT_TRUE(Calc_Pilar(e, 1998, 0).cuantia_excesiva);
  // No axial force: ">10", no division, the EHE-08 limit 100.
  e = prueba::PilarA();
  e.Nd = 0;
  r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
  EXPECT_DOUBLE_EQ(r.EsbeltezLimite, 100.0);
  // Tiny moments never fail up to 4: ">4".
  e = prueba::PilarA();
  e.Nd = 1, e.Md1 = 0;
  EXPECT_EQ(TextosResultado(Calc_Pilar(e, 1998, 0)).TxtRes1, ">4");
}

TEST_F(CalcPilar, BiaxialCoefficientItem) {
  // Fix(10 nu0 + 0.5) - 1, nu0 capped at 1.2 and the item clamped to the list.
  EXPECT_EQ(IndiceEsviada(0.42f), 3);
  EXPECT_EQ(IndiceEsviada(2.0f), 11);
  EXPECT_EQ(IndiceEsviada(0.03f), 0);
  EXPECT_EQ(IndiceEsviada(-0.5f), 0);
  // Moments by magnitude: a typed -2 / -1 acts as 2 / 1.
  EntradaPilar e = prueba::PilarA();
  e.Md1 = -2, e.Md2 = -1;
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).MomentoCalculo, 2.9, 1e-6);
}

TEST_F(CalcPilar, Refusals) {
  struct Caso {
    const char* nombre;
    void (*aplica)(EntradaPilar&);
    int msg;  // 0: the durability text
  } casos[] = {
      {"NO", [](EntradaPilar& e) { e.indice_recub = 9; }, 0},
      {"tension", [](EntradaPilar& e) { e.Nd = -1; }, 1657},
      {"length", [](EntradaPilar& e) { e.longitud = 0; }, 1658},
      {"size", [](EntradaPilar& e) { e.canto = 0; }, 1659},
      {"cover", [](EntradaPilar& e) { e.recub = 0.15; }, 1660},
      {"huge", [](EntradaPilar& e) { e.Md2 = 1e9; }, 1656},
      {"negative bars", [](EntradaPilar& e) { e.cap_armadura[2] = -1; }, 1656},
  };
  for (const Caso& c : casos)
    for (int ehe : {1998, 2008}) {
      SCOPED_TRACE(testing::Message() << c.nombre << " " << ehe);
      EntradaPilar e = prueba::PilarA();
      c.aplica(e);
      const ResultadoPilar r = Calc_Pilar(e, ehe, 0);
      EXPECT_FALSE(r.calculado);
      EXPECT_EQ(r.rechazo, c.msg ? Msg(c.msg) : std::string("Hormigón incompatible por durabilidad"));
    }
}

// Every numeric input swept over odd values: a result or a refusal, never
// inf or NaN.
TEST_F(CalcPilar, NoNaNSweep) {
  const double valores[] = {-1, 0, 1e-9, 0.01, 0.3, 50, 1e5};
  for (bool circular : {false, true})
    for (int campo = 0; campo < 14; ++campo)
      for (double v : valores) {
        EntradaPilar e = circular ? prueba::PilarC() : prueba::PilarA();
        double* campos[] = {&e.ancho, &e.canto, &e.recub, &e.cap_armadura[0], &e.cap_armadura[3],
                            &e.separacion_barras, &e.diam_barra_max, &e.diam_cercos,
                            &e.sep_cercos, &e.longitud, &e.Nd, &e.Md1, &e.Md2, &e.Fcd};
        *campos[campo] = v;
        const ResultadoPilar r = Calc_Pilar(e, 2008, 0.2f);
        if (!r.calculado) continue;
        for (double x : {r.CapHormigon, r.CapArmaduraTotal, r.CoefAxil, r.Md1, r.MomentoCalculo,
                         r.CoefGlobal, r.EsbeltezMecanica, r.EsbeltezLimite})
          EXPECT_TRUE(std::isfinite(x)) << campo << " " << v;
      }
}

// An existing column of measured strengths, either face in tension: 30 x 30,
// fck 17.5, fyk 220 MPa (fcd 1750/1.5 = 1166.67, fyd 22000/1.15 = 19130.4
// t/m2), cover 30, ties o6 (d' = 0.030 + 0.006 + 0.008 = 0.044), 3.10 m,
// face 1 3o16 (3 * 2.0106e-4 * 19130.4 = 11.539 t), face 2 2o8 (2 * 0.5027e-4
// * 19130.4 = 1.923 t), N 20, M 4.
// Nc = 0.09 * 1166.67 = 105, K = 31.5, delta = 0.5 - 0.044/0.3 = 0.35333.
// The weaker face: omega = 2 * 1.923/105 = 0.03663. At 0.42: mu = 0.05333,
// nu = 0.08, omega_r = (0.05333 - 0.55 * 0.08 * 0.92)/0.35333 = 0.03637 <=
// 0.03663; at 0.43: mu = 0.05460, nu = 0.08190, (0.05460 - 0.04136)/0.35333
// = 0.03748 > 0.03663: 0.43 and Msg 39. Face 1 alone (the old rule) held to
// 1.50. Face 2 bare: 0.10 (omega_r 0.0069 > 0 at once).
EntradaPilar PilarCarasDesiguales() {
  EntradaPilar e = prueba::PilarA();
  e.Fck = 1750, e.Fyk = 22000, e.Fcd = 1750.0 / 1.5, e.Fyd = 22000.0 / 1.15;
  const double a8 = 3.14159265358979 * 0.004 * 0.004;
  e.cap_armadura = {3 * prueba::kArea16 * e.Fyd, 2 * a8 * e.Fyd, 0, 0};
  e.num_barras = {0, 3, 2, 0, 0};
  e.diam_barra_min = 8;
  e.sep_cercos = 10;
  e.longitud = 3.10;
  e.Nd = 20, e.Md1 = 4, e.Md2 = 0;
  return e;
}

TEST_F(CalcPilar, CapacityFromTheWeakerFace) {
  EntradaPilar e = PilarCarasDesiguales();
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CuantiaDisponible, 0.03663, 5e-5);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,43");
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  // The faces swapped: the same column, the same factor.
  std::swap(e.cap_armadura[0], e.cap_armadura[1]);
  EXPECT_EQ(TextosResultado(Calc_Pilar(e, 2008, 0)).TxtRes1, "0,43");
  e.cap_armadura[0] = 0;
  EXPECT_EQ(TextosResultado(Calc_Pilar(e, 2008, 0)).TxtRes1, "0,10");
  // The axial capacity keeps each face's own bars: (105 + 13.462)/20 = 5.92.
  EXPECT_EQ(TextosResultado(r).TxtRes2, "5,92");
  // The listing gives the faces apart.
  const std::vector<LineaListadoPilar> L = Listado_pilares(PilarCarasDesiguales(), r, {}, 2008, 1);
  const auto fila =
      std::find_if(L.begin(), L.end(), [](const auto& l) { return l.texto == Msg(430); });
  ASSERT_NE(fila, L.end());
  EXPECT_EQ(fila->texto2, Msg(333) + "11,54 + 1,92 t.");
}

// A circle by strain compatibility: D 30, 6o16 (8.2435 t each at fyd 41000),
// d' 0.044 (bars on a radius of 0.106), HA-25 (fcd 1666.67), N 40, M 7. The
// bending formula of the circle credited 1.57 times the bars' ratio (1.41).
// The boundary point, a bar on the compressed side: pivot B, 3.5 per mil at
// the compressed face, -4.093 per mil at the other (neutral axis 0.1383 m
// deep). Bars at y = 0.106, 0.053 (x2), -0.053 (x2), -0.106: strains 2.386,
// 1.045, -1.638, -2.979 per mil (Es 2e7, yield at 2.05): forces 8.244,
// 4.202 (x2), -6.586 (x2), -8.244 t: N -4.769, M 1.748 + 0.445 + 0.698 =
// 2.891 t*m. Concrete segment (parabola-rectangle integrated over the
// circle's strips): 40.252 t at 3.318 t*m. Together 35.48 t, 6.21 t*m,
// which is 0.887 * (40, 7). Rings turned up to half a bar spacing hold a
// little more (to 0.896): the weakest, 0.89 with Msg 39, governs.
TEST_F(CalcPilar, CircleByStrainCompatibility) {
  EntradaPilar e = prueba::PilarC();
  e.num_barras = {6, 0, 0, 0, 0};
  e.Nd = 40, e.Md1 = 7, e.Md2 = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CoefGlobal, 0.887, 0.005);
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  // The boundary point reached is a strain state of the section.
  const SeccionInteraccion s = SeccionCircularBarras(0.30, 2500.0 / 1.5, 1.0, 41000, 6,
                                                     prueba::kArea16 * 41000, 0.106, 0.0);
  EXPECT_NEAR(FactorCargaInteraccion(s, 40, 7), 0.887, 0.005);
  // Pure compression: 0.0707 m2 * 1666.67 + 6 * 8.2435 (2 per mil * Es =
  // 40000 t/m2 < 41000: 0.9756 of each bar) = 117.81 + 48.25 = 166.06.
  const EsfuerzosInteraccion c = EsfuerzosDeformacion(s, 0.002, 0.002);
  EXPECT_NEAR(c.N, 117.81 + 6 * prueba::kArea16 * 40000, 0.2);
  EXPECT_NEAR(c.M, 0.0, 1e-6);
  // Capacities without the bars' count: the fewest a circle may have.
  e.num_barras = {};
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).CoefGlobal, r.CoefGlobal, 1e-9);
}

// Biaxial bending reduced onto the side it loads the more. Edge column
// 25 x 50, 3o16 on each 25 cm face (24.730 t), HA-25, fyd 41000, d' 0.044,
// N 50, Md1 8 (across h), Md2 7 (across b) t*m: 7/0.25 = 28 > 8/0.5 = 16, so
// about b: nu' = 50/(0.125 * 1666.67) = 0.24 -> beta 0.7; M = 7 + 0.7 * 8 *
// 0.25/0.5 = 9.8; K = 0.25^2 * 0.5 * 1666.67 = 52.083; Nc = 208.33; beta' =
// 0.5 - 0.044/0.25 = 0.324; the side faces hold the two corner bars:
// omega = 2 * 16.487/208.33 = 0.15828. At 0.66: mu = 0.12419, nu = 0.1584,
// (0.12419 - 0.55 * 0.1584 * 0.8416)/0.324 = 0.15701 <= 0.15828; at 0.67:
// mu = 0.12607, nu = 0.1608, (0.12607 - 0.07422)/0.324 = 0.16003: 0.67 and
// Msg 39 (about h, the old rule: 1.25). Typed 50 x 25 (2o16 a face, one
// side bar 8.2435 t, Md1 7, Md2 8) it is the same column: 0.67.
TEST_F(CalcPilar, BiaxialReducedOntoTheGoverningSide) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.Nd = 50, e.Md1 = 8, e.Md2 = 7;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 9.8, 1e-4);
  EXPECT_NEAR(r.CuantiaDisponible, 0.15828, 5e-5);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,67");
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);

  EntradaPilar g = e;
  g.ancho = 0.50, g.canto = 0.25;
  g.cap_armadura = {2 * prueba::kArea16 * 41000, 2 * prueba::kArea16 * 41000,
                    prueba::kArea16 * 41000, 0};
  g.num_barras = {0, 2, 2, 1, 0};
  g.Md1 = 7, g.Md2 = 8;
  const ResultadoPilar q = Calc_Pilar(g, 2008, 0);
  EXPECT_FALSE(q.reducida_al_ancho);
  EXPECT_NEAR(q.MomentoCalculo, 9.8, 1e-4);
  EXPECT_EQ(TextosResultado(q).TxtRes1, "0,67");
  // Either sign of either moment.
  for (double s1 : {1.0, -1.0})
    for (double s2 : {1.0, -1.0}) {
      EntradaPilar x = e;
      x.Md1 *= s1, x.Md2 *= s2;
      EXPECT_EQ(TextosResultado(Calc_Pilar(x, 2008, 0)).TxtRes1, "0,67") << s1 << " " << s2;
    }
}

// A column with no typed moment is checked about its thinner side too:
// the 25 x 50 column above with N 200, Md1 = Md2 = 0. Minimum eccentricities
// 0.50/20 = 0.025 about h (5 t*m, 5/0.5 = 10) and 0.02 about b (4 t*m,
// 4/0.25 = 16 > 10): about b, M = 4, K 52.083, Nc 208.33, beta' 0.324, the
// corner bars' omega 0.15828. At 0.98: mu = 0.07526, nu = 0.9408 (factor
// 0.88): (0.07526 - 0.55 * 0.9408 * 0.0592)/(0.88 * 0.324) = 0.15653 <=
// 0.15828; at 0.99: mu = 0.07603, nu = 0.9504: (0.07603 - 0.02593)/0.28512
// = 0.17573 > 0.15828: 0.99 with Msg 39 (about h alone it passed, 1.15).
// Given by capacities only (no bar counts) and bent about b (the case above
// with Md1 8, Md2 7, one side bar of 8.2435 t): no corner bar is known, the
// side bar alone bends: omega = 2 * 8.2435/208.33 = 0.07914. At 0.37:
// mu = 0.06962, nu = 0.0888: (0.06962 - 0.55 * 0.0888 * 0.9112)/0.324 =
// 0.07752 <= 0.07914; at 0.38: mu = 0.07150, nu = 0.0912: (0.07150 -
// 0.04559)/0.324 = 0.07998 > 0.07914: 0.38 (a whole face as corners: 1.12).
TEST_F(CalcPilar, MinimumEccentricityAboutEitherSide) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.Nd = 200, e.Md1 = 0, e.Md2 = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 4.0, 1e-4);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,99");
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);

  e.Nd = 50, e.Md1 = 8, e.Md2 = 7;
  e.cap_armadura[2] = prueba::kArea16 * 41000;
  e.num_barras = {};
  r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.CuantiaDisponible, 0.07914, 5e-5);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,38");
}

// Ties that do not exist never pass: no ties fail with their own warning
// whatever their spacing; a spacing of 0 for ties that exist is refused.
TEST_F(CalcPilar, TiesThatDoNotExist) {
  EntradaPilar e = prueba::PilarA();
  e.sin_cercos = true;
  e.sep_cercos = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_FALSE(r.cercos_cumplen);
  EXPECT_EQ(TextosResultado(r).TxtRes3, Msg(27));
  EXPECT_EQ(TextoAvisoPilar(r.avisos.front(), r), Msg(1596));
  e.sin_cercos = false;
  e.sep_cercos = 0;
  r = Calc_Pilar(e, 2008, 0);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo, Msg(1688));
}

// Adjacent bars: 45 x 45, 2o20 a face, ties o6, cover 30: a = 3.0 + 0.6 +
// 1.0 = 4.6 cm, 45 - 9.2 = 35.8 cm both ways (the bar count gave 19.5);
// three bars a face 17.9 across b, h still 35.8; one side bar halves it to
// 17.9; one bar a face spans b - 2a. 30 x 30 with 2o16 and o6: a 4.4, 21.2
// cm: the NCSE-02 20 cm line at 0.14 g, not the 30 cm one.
TEST_F(CalcPilar, SpacingOfAdjacentBars) {
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 2, 0), 0.358, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 3, 0), 0.358, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 3, 1), 0.179, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.25, 0.046, 1, 0), 0.358, 1e-12);
  EXPECT_TRUE(std::isinf(SeparacionBarrasPilar(0.45, 0.45, 0.046, 0, 0)));
  EntradaPilar e = prueba::PilarA();
  e.separacion_barras = SeparacionBarrasPilar(0.30, 0.30, 0.044, 2, 0);
  const ResultadoPilar r = Calc_Pilar(e, 1998, 0.14f);
  EXPECT_EQ(r.avisos.front(), AvisoPilar::SeparacionSismo20);
  EXPECT_EQ(r.avisos.size(), 2u);  // and the slenderness line
}

}  // namespace
}  // namespace zv
