#include "section_checker/listado_secc_fis.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

using listado::Linea;

class ListadoSeccFisPrueba : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { sep_ = SepDecimal; SepDecimal.assign(1, GetParam()); }
  void TearDown() override { SepDecimal = sep_; }
  prueba::MensajesMarcados mensajes_{"M"};
  std::string sep_;
};

std::vector<Linea> ListadoFis(const EntradaSeccFis& e, const std::string& mf, const std::string& axil) {
  return LineasListadoSeccFis(CalcSeccFis(e, 3, 1), "Viga 1", mf, axil, 0);
}

// The defaults in SI: cover 25 mm; fck 2500 t/m2 * 0.01 = 25.0 N/mm2;
// fyk 50000 * 0.01 = 500; U = 5 pi 0.0125^2 * 50000/1.15 = 106.712 t * 10 = 1067.12 kN,
// U' = 2 pi 0.006^2 * 43478.26 = 9.8346 t * 10 = 98.35 kN; ratio of the unrounded widths
// 100 * 0.4 / 0.47577 = 84.07 % (TheRatioLineReadsTheUnroundedWidth).
TEST_P(ListadoSeccFisPrueba, ValoresPorDefecto) {
  const std::string c(1, GetParam());
  const std::string mpa = listado::UnidadesDeSistema(0).Tension;
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M1455", ""},
      {"Tit2", "M47Viga 1", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M310", "25" + c + "0 " + mpa},
      {"Tex1", "M311", "500 " + mpa},
      {"Tit3", "M1456", ""},
      {"Tex1", "M470", "0" + c + "30M57"},
      {"Tex1", "M471", "0" + c + "50M57"},
      {"Tex1", "M474", "M3331067" + c + "12 kN"},
      {"Tex1", "M1426", "M33398" + c + "35 kN"},
      {"Tit3", "M1472", ""},
      {"Tex1", "M1474", "400 m\xC2\xB7kN"},  // the moment unit of every listing
      {"Tex1", "M1475", "0 kN"},
      {"Tit3", "M1473", ""},
      {"Tex1", "M1923", "84" + c + "07 %"},
      {"Tit3", "M29", ""},
      {"Tex1", "M916", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(ListadoFis({}, "400", "0"), esperado);
}

TEST_P(ListadoSeccFisPrueba, SinAvisosMomentoNegativoYNulo) {
  // One o 25 at 30 kN*m: wk 0.15 <= 0.4, no warning.
  EntradaSeccFis e;
  e.traccion[0] = {1, 25};
  e.momento = 30;
  std::vector<Linea> l = ListadoFis(e, "30", "0");
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[18], (Linea{"Tex1", "M84", ""}));
  // The boxes print as typed, a compression beside the width it narrowed; a hogging moment
  // is refused, so it has no listing.
  EntradaSeccFis n;
  l = ListadoFis(n, "400", "0");
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[13].texto2, "400 m\xC2\xB7kN");
  EXPECT_EQ(l[14].texto2, "0 kN");
  n.axil = -5;
  l = ListadoFis(n, "400", "-5");
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[14].texto2, "-5 kN");
  n.axil = 0;
  n.momento = -400;
  EXPECT_TRUE(ListadoFis(n, "-400", "0").empty());
  // No moment, no crack: the ratio line says it passes instead of dividing by 0.
  EntradaSeccFis z;
  z.momento = 0;
  l = ListadoFis(z, "0", "0");
  EXPECT_EQ(l[16], (Linea{"Tex1", "M1923", "M294"}));
  // The typed texts are user text: escaped.
  l = LineasListadoSeccFis(CalcSeccFis({}, 3, 1), "a{b}", "400", "0", 0);
  EXPECT_EQ(l[2].texto, "M47a\\{b\\}");
  // A refused check has no listing.
  EntradaSeccFis r;
  r.ancho = 0;
  EXPECT_TRUE(ListadoFis(r, "400", "0").empty());
}

// The ratio line and the verdict from the one unrounded width. The
// defaults' section at 338 m·kN: sigma_s = 41 378*338/400 = 34 964.6 t/m2
// (it scales with the moment), sigma_sr 3 648.3 and sm 0.13580 as at 400
// (CalcSeccFisPrueba, the bars' Es 2e7): esm = (34964.6 -
// 0.5*3648.3^2/34964.6)/2e7 = 1.73871e-3, wk = 1000*1.7*0.13580*1.73871e-3
// = 0.40140 mm > 0.4: it fails and warns, its box shows 0.4, and the line
// reads 100*0.4/0.40140 = 99.65 %, never the boxes' 100 %. The defaults at
// 400 m·kN: wk = 1000*1.7*0.13580*2.06087e-3 = 0.47577, 100*0.4/0.47577 =
// 84.07 % (the boxes' 0.4/0.48 would give 83.33).
TEST_P(ListadoSeccFisPrueba, TheRatioLineReadsTheUnroundedWidth) {
  const std::string c(1, GetParam());
  EntradaSeccFis e;
  e.momento = 338;
  const ResultadoSeccFis r = CalcSeccFis(e, 3, 1);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.wk, 0.40140, 3e-4);
  EXPECT_EQ(TextosResultadoSeccFis(r).txtWk, "0" + c + "4");
  std::vector<Linea> l = ListadoFis(e, "338", "0");
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[16], (Linea{"Tex1", "M1923", "99" + c + "65 %"}));
  EXPECT_EQ(l[18], (Linea{"Tex1", "M916", ""}));
  l = ListadoFis({}, "400", "0");
  EXPECT_EQ(l[16], (Linea{"Tex1", "M1923", "84" + c + "07 %"}));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoSeccFisPrueba, ::testing::Values('.', ','));

}  // namespace
}  // namespace zv
