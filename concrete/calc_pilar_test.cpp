#include "concrete/calc_pilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "concrete/listado_pilares.h"
#include "concrete/pilar_prueba.h"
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
  // = 117.81, cN = (117.81 + 49.46)/62.85 = 2.66; K = (pi/4 * 0.3) * 117.81
  // = 27.758, omega = pi * 49.46/(2 * 117.81) = 0.65948: 1.57;
  // lambda = 3/(0.30/4) = 40; lambda inf = 35 * sqrt((0.2/0.5335)(1 + 0.24 *
  // 0.30/0.07955 + 7.65)) = 66.24.
  r = Calc_Pilar(prueba::PilarC(), 2008, 0.0f);
  EXPECT_NEAR(r.Md1, 5.0, 1e-6);
  t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes2, "2,66");
  EXPECT_EQ(t.TxtRes1, "1,57");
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

}  // namespace
}  // namespace zv
