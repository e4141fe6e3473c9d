#include "timber/listado_pilar_madera.h"

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <string>
#include <vector>

#include "columns/edificio_pilares_prueba.h"
#include "core/globales.h"
#include "core/numeros.h"
#include "timber/base_madera.h"
#include "timber/calc_pilar_madera.h"

namespace zv {
namespace {

using listado::Linea;

class ListadoPilarMaderaTest : public ::testing::Test {
 protected:
  void TearDown() override { SepDecimal = sep_; }
  std::string sep_ = SepDecimal;
  prueba::PaqueteMsgPrueba msg_;
};

int ClasePilarListado(const std::string& nombre) {
  for (int i = 1; i <= 24; ++i)
    if (NombreClaseMadera(i) == nombre) return i;
  return 0;
}

// C24, class 1, L 3.00, beta 1 / 1, Nd 20 t, Md1 1, Md2 0.5 t*m, G 1, Q 0,
// 30 min of fire on the whole perimeter (the check's hand case,
// timber/calc_pilar_madera_test.cpp).
EntradaPilarMadera PilarListado() {
  EntradaPilarMadera e;
  e.ancho = 0.30;
  e.canto = 0.25;
  e.clase_resistente = ClasePilarListado("C24");
  e.clase_servicio = 1;
  e.longitud = 3.0;
  e.Nd = 20, e.Md1 = 1, e.Md2 = 0.5;
  e.G = 1;
  e.tiempo_fuego = 30;
  return e;
}

TextosVentanaPilarMadera TextosListado() {
  TextosVentanaPilarMadera t;
  t.titulo = "Pilar {1}";
  t.planta = "Planta 1";
  t.clase_resistente = "C24";
  t.clase_servicio = "Clase 1";
  t.posicion = 1;
  t.N = "20";
  t.Mx = "1";
  t.My = "0,5";
  return t;
}

// 30 x 25 cm, technical units, comma separator: b, h in whole cm with the
// short text's blank; the typed forces with their units; the stress in
// kg/cm2 (a tenth of t/m2) with the work's comma.
TEST_F(ListadoPilarMaderaTest, RectangleTechnicalUnits) {
  SepDecimal.assign(1, ',');
  const EntradaPilarMadera e = PilarListado();
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  const std::vector<Linea> v = ListadoPilarMadera(e, r, TextosListado(), 1);
  ASSERT_GE(v.size(), 30u);
  // In a comma work no figure of the listing carries a point.
  for (const auto& l : v)
    EXPECT_FALSE(std::regex_search(l.texto2, std::regex(R"([0-9 ]\.[0-9])"))) << l.texto << l.texto2;
  EXPECT_EQ(v.front().tipo, "Cabe");
  EXPECT_EQ(v[1], (Linea{"Tit1", "M827", ""}));
  EXPECT_EQ(v[2], (Linea{"Tit2", "M111Pilar \\{1\\}", ""}));
  EXPECT_EQ(v[5], (Linea{"Tex1", "M798", "C24"}));
  EXPECT_EQ(v[7], (Linea{"Tex1", "M52", "M531,35M541,50"}));
  EXPECT_EQ(v[9], (Linea{"Tex1", "M113", "3,00M57"}));
  EXPECT_EQ(v[10], (Linea{"Tex1", "M828", "M801 30M802 25M825"}));
  EXPECT_EQ(v[14], (Linea{"Tex1", "M122", "M120"}));
  EXPECT_EQ(v[16], (Linea{"Tex1", "M124", "20 t."}));
  EXPECT_EQ(v[18], (Linea{"Tex1", "M126", "0,5 " + listado::UnidadesDeSistema(1).Momento}));
  // Fire lines present: the residual section carries a stress.
  bool fuego = false;
  for (const Linea& l : v) fuego = fuego || l.texto == "M831";
  EXPECT_TRUE(fuego);
  // The stress in kg/cm2 with the work's separator: sigma / 10.
  const std::string tension = FormatoDec2(0.1 * r.TensionFlexion);
  EXPECT_NE(tension.find(','), std::string::npos);
  EXPECT_EQ(v[24], (Linea{"Tex1", "M131", tension + " " + listado::UnidadesDeSistema(1).Tension}));
  // The load is permanent only: 1.35 G with kmod 0.6 governs both
  // coefficients and is named after each; f_m,d = 24 x 60 / 1.3 = 1107.69
  // t/m2 (110.77 kg/cm2); both expressions of DB SE-M 6.3.2.3.
  EXPECT_EQ(v[22], (Linea{"Tex1", "M1958", "1,35 G; kmod 0,60"}));
  EXPECT_EQ(v[25], (Linea{"Tex1", "M1962", "110,77 " + listado::UnidadesDeSistema(1).Tension}));
  EXPECT_EQ(v[26], (Linea{"Tex1", "M1963", FormatoDec2(r.SumaX) + " / " + FormatoDec2(r.SumaY)}));
  EXPECT_EQ(v[27].texto, "M132");
  EXPECT_EQ(v[28], (Linea{"Tex1", "M1958", "1,35 G; kmod 0,60"}));
  EXPECT_EQ(v.back().tipo, "FinD");
}

// A circle of 30 cm: the diameter line in metres, no rectangle line; SI
// units with the work's separator; a consumed fire section prints
// no fire stress and the consumed text; the warnings in their order.
TEST_F(ListadoPilarMaderaTest, CircleSiAndConsumedSection) {
  SepDecimal.assign(1, ',');
  EntradaPilarMadera e = PilarListado();
  e.circular = true;
  e.canto = -1;
  e.tiempo_fuego = 200;  // d_ef = 0.167: D_fi < 0
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(r.consumida);
  TextosVentanaPilarMadera t = TextosListado();
  t.N = "200";
  const std::vector<Linea> v = ListadoPilarMadera(e, r, t, 0);
  EXPECT_EQ(v[10], (Linea{"Tex1", "M829", "0,30M57"}));
  for (const Linea& l : v) {
    EXPECT_NE(l.texto, "M828");
    EXPECT_NE(l.texto, "M831");
  }
  EXPECT_EQ(v[16], (Linea{"Tex1", "M124", "200 kN"}));
  // Axial resistance in kN: ten times the t value.
  EXPECT_EQ(v[20], (Linea{"Tex1", "M1916",
                          FormatoDec2(10.0f * static_cast<float>(r.AxilResistente)) + " kN"}));
  EXPECT_EQ(v[24].texto2.find('.'), std::string::npos);
  EXPECT_NE(v[24].texto2.find("N/mm"), std::string::npos);
  // After the fire heading only the consumed text, then the warnings.
  std::size_t i = 0;
  while (i < v.size() && v[i].texto != "M830") ++i;
  ASSERT_LT(i + 2, v.size());
  EXPECT_EQ(v[i + 1], (Linea{"Tex1", "M132", "M786"}));
  EXPECT_EQ(v[i + 2], (Linea{"Tit3", "M29", ""}));
  EXPECT_EQ(v[i + 3].texto, "M792");
}

TEST_F(ListadoPilarMaderaTest, NoWarningsAndCoefficientTexts) {
  SepDecimal.assign(1, '.');
  EntradaPilarMadera e = PilarListado();
  e.ancho = e.canto = 0.40;
  e.Md1 = e.Md2 = 0;
  e.Nd = 5;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(r.avisos.empty());
  const std::vector<Linea> v = ListadoPilarMadera(e, r, TextosListado(), 1);
  EXPECT_EQ(v[v.size() - 2], (Linea{"Tex1", "M84", ""}));
  // Axial 0.16 x 1292.31 / 5 = 41.4: ">10"; global above 4: ">4".
  EXPECT_EQ(TextoCoefAxilPilarMadera(r), ">10");
  EXPECT_EQ(TextoCoefGlobalPilarMadera(r), ">4");
  ResultadoPilarMadera c = r;
  c.CoefAxil = 10.0;
  EXPECT_EQ(TextoCoefAxilPilarMadera(c), ">10");
  c.CoefAxil = 9.994;
  EXPECT_EQ(TextoCoefAxilPilarMadera(c), "9.99");
  c.CoefGlobal = 4.5;
  EXPECT_EQ(TextoCoefGlobalPilarMadera(c), ">4");
  c.CoefGlobal = 4.0;
  EXPECT_EQ(TextoCoefGlobalPilarMadera(c), "4.00");
  // A refused check lists nothing.
  EXPECT_TRUE(ListadoPilarMadera(e, ResultadoPilarMadera{}, TextosListado(), 1).empty());
}

// An axial coefficient just under 1 (0.996, which two decimals round to
// "1,00") reads 0,99 in its box and on its listing line alike; the global
// and fire lines print their boxes' texts.
// Lateral buckling's line shows only where it gives the global
// coefficient: the check's hand case 8 x 30, L 5, Md1 0.5, Nd 0.1 (kcrit
// 1.56 - 0.75 sqrt(24/24.6272) = 0.81961, "0.82"); the 30 x 25 column none.
TEST_F(ListadoPilarMaderaTest, LateralBucklingLineWhereItGoverns) {
  SepDecimal.assign(1, '.');
  const auto linea = [](const std::vector<Linea>& v) {
    for (const Linea& l : v)
      if (l.texto == "M2294") return l.texto2;
    return std::string("(none)");
  };
  EntradaPilarMadera e = PilarListado();
  e.ancho = 0.08;
  e.canto = 0.30;
  e.longitud = 5.0;
  e.Nd = 0.1, e.Md1 = 0.5, e.Md2 = 0;
  e.tiempo_fuego = 0;
  const ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(linea(ListadoPilarMadera(e, r, TextosListado(), 1)), "0.82");
  const EntradaPilarMadera g = PilarListado();
  EXPECT_EQ(linea(ListadoPilarMadera(g, CalcPilarMadera(g), TextosListado(), 1)), "(none)");
}

TEST_F(ListadoPilarMaderaTest, AFailingAxialCoefficientNeverReadsOne) {
  SepDecimal.assign(1, ',');
  EntradaPilarMadera e = PilarListado();
  ResultadoPilarMadera r = CalcPilarMadera(e);
  ASSERT_TRUE(r.calculado);
  r.CoefAxil = 0.996;
  r.CoefGlobal = 0.996;
  EXPECT_EQ(TextoCoefAxilPilarMadera(r), "0,99");
  EXPECT_EQ(TextoCoefGlobalPilarMadera(r), "0,99");
  const std::vector<Linea> v = ListadoPilarMadera(e, r, TextosListado(), 1);
  EXPECT_NE(std::find(v.begin(), v.end(), Linea{"Tex1", "M129", "0,99"}), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), Linea{"Tex1", "M132", "0,99"}), v.end());
}

}  // namespace
}  // namespace zv
