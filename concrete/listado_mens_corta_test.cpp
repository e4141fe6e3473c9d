#include "concrete/listado_mens_corta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "concrete/calc_mens_corta.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

constexpr double kListArea16 = 3.14159265358979 * 0.016 * 0.016 / 4;
constexpr double kListArea8 = 3.14159265358979 * 0.008 * 0.008 / 4;

class ListadoMensula : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  ListadoMensula() { SepDecimal = ","; }
  ~ListadoMensula() override { SepDecimal = sep_; }

  // The window's default corbel: HA-25, B 500 S, normal control, cover 30
  // mm plus half a bar of 16, Fvd 40 t, cot 1.4; 4 o 16, 4 o 8, 2 o 12.
  static EntradaMensula Defecto(CasoMensula caso) {
    EntradaMensula e;
    e.caso = caso;
    e.h = 0.90, e.h1 = 0.60, e.b1 = 0.40, e.b = 0.50;
    const bool simple = caso == CasoMensula::Simple;
    e.a = simple ? 0.60f : 0.80f;
    e.c = simple ? 0.15 : 0.30;
    e.recub_nominal = 0.03, e.recub = 0.038;
    e.Fvd = 40, e.cot_theta = 1.4;
    e.area_principal = 4 * kListArea16;
    e.area_cercos = 4 * kListArea8;
    e.area_cuelgue = 2 * 3.14159265358979 * 0.012 * 0.012 / 4;
    e.Fck = 2500, e.Fyk = 50000, e.control = 1;
    return e;
  }
  static TextosVentanaMensula Textos() {
    TextosVentanaMensula t;
    t.titulo = "Ménsula {1}";
    t.ambiente_general = "IIa";
    t.ambiente_especifico = "Qb";
    t.indice_ambiente_especifico = 0;
    t.caso = "Ménsula simple";
    t.hormigonado = "Hormigonado monolítico";
    t.TxtQ0 = "40", t.TxtQ1 = "0", t.TxtQ2 = "0";
    t.TextCtg = "1,4";
    return t;
  }
  static std::vector<std::string> Etiquetas(const std::vector<listado::Linea>& v) {
    std::vector<std::string> r;
    for (const auto& l : v) r.push_back(l.texto);
    return r;
  }
  static bool Tiene(const std::vector<listado::Linea>& v, int n) {
    const std::vector<std::string> e = Etiquetas(v);
    return std::find(e.begin(), e.end(), Msg(n)) != e.end();
  }
};

// Written from the listing's table, line by line: the simple corbel,
// technical units, EHE-98. d = 0.90 - 0.038 = 0.862; a cot / 0.85 = 0.988 >
// d: cot = 0.85 x 0.862 / 0.6 = 1.22117 ("1,22"); T1d = 40 / 1.22117 =
// 32.7555 ("32.76"); T2d 8; sigma = 666.67; fcd 1666.67: 0.7 x 1666.67 /
// 666.67 = 1.75. Ties at the 400 N/mm2 cap (50000 / 1.15 = 43478 >
// 40000): A1 = 4 x 2.0106e-4 x 40000 = 32.17 -> 32.17 / 32.76 = 0.982
// ("0,98", and Msg(675) in place of Msg(84)); A2 = 4 x 5.0265e-5 x 40000 =
// 8.04 -> 8.04 / 8 = 1.005 ("1,01"). The steel line prints the grade held,
// 50000 t/m2 = 5000 kp/cm2.
TEST_F(ListadoMensula, SimpleCorbelTechnicalUnits) {
  const EntradaMensula e = Defecto(CasoMensula::Simple);
  const ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  const std::string kgcm2 = "kg/cm" + Superindice("2");
  const std::vector<listado::Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", Msg(677), ""},
      {"Tit2", Msg(678) + "Ménsula \\{1\\}", ""},
      {"Tit3", Msg(48), ""},
      {"Tex1", Msg(307), "30 " + Msg(425)},
      {"Tex1", Msg(1234), "IIa"},  // specific class at index 0: not printed
      {"Tex1", Msg(310), "250 " + kgcm2},
      {"Tex1", Msg(311), "5000 " + kgcm2},
      {"Tex1", Msg(312), Msg(169)},
      {"Tit3", Msg(679), ""},
      {"Tex1", Msg(1342), "Ménsula simple"},
      {"Tex1", Msg(1343), "Hormigonado monolítico"},
      {"Tex1", Msg(680), "0,68" + Msg(57)},  // 0.6 + 0.15/2 = 0.675
      {"Tex1", Msg(681), "0,50" + Msg(57)},
      {"Tex1", Msg(682), "0,90" + Msg(57)},
      {"Tex1", Msg(683), "0,60" + Msg(57)},
      {"Tex1", Msg(935), "0,40" + Msg(57)},
      {"Tex1", Msg(936), "0,15" + Msg(57)},
      {"Tex1", Msg(684), Msg(333) + "32,17 t."},
      {"Tex1", Msg(685), Msg(333) + "8,04 t."},
      {"Tit3", Msg(686), ""},
      {"Tex1", Msg(687), "40,00 t."},
      {"Tex1", Msg(688), "0,00 t."},
      {"Tex1", Msg(932), "0,00 m\xC2\xB7t"},
      {"Tex1", Msg(689), "1,22"},
      {"Tit3", Msg(690), ""},
      {"Tex1", Msg(691), "1,75"},
      {"Tex1", Msg(692), "32,76 t."},
      {"Tex1", Msg(693), "0,98"},
      {"Tex1", Msg(694), "8,00 t."},
      {"Tex1", Msg(695), "1,01"},
      {"Tit3", Msg(29), ""},
      {"Tex1", Msg(675), ""},
      {"FinD", "", ""},
  };
  const std::vector<listado::Linea> v = Listado_MensCorta(e, r, Textos(), 1998, 1);
  ASSERT_EQ(v.size(), esperado.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(v[i].tipo, esperado[i].tipo);
    EXPECT_EQ(v[i].texto, esperado[i].texto);
    EXPECT_EQ(v[i].texto2, esperado[i].texto2);
  }
}

// The lines each case prints.
TEST_F(ListadoMensula, LinesByCase) {
  struct Caso {
    CasoMensula caso;
    std::vector<int> con, sin;
  };
  const Caso casos[] = {
      {CasoMensula::Simple, {683, 935, 936}, {937, 938, 428, 429, 939, 933, 934}},
      {CasoMensula::VigaEmbrochalada, {937, 938, 939, 933, 934}, {683, 935, 936, 428, 429}},
      {CasoMensula::PilarEnVuelo, {683, 428, 429}, {935, 936, 937, 938, 939, 933, 934}},
      {CasoMensula::PilarExcentrico, {683, 428, 429}, {935, 936, 937, 938, 939, 933, 934}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.caso));
    const EntradaMensula e = Defecto(c.caso);
    const ResultadoMensula r = Calc_Mens_Corta(e);
    ASSERT_TRUE(r.calculado);
    const auto v = Listado_MensCorta(e, r, Textos(), 2008, 1);
    for (int n : c.con) EXPECT_TRUE(Tiene(v, n)) << n;
    for (int n : c.sin) EXPECT_FALSE(Tiene(v, n)) << n;
  }
}

// SI: B 500 S prints 500 N/mm2 (50000 t/m2 held), forces in kN, the
// cement line under EHE-08, the specific class appended, and the warnings
// in place of Msg(84). The framed beam: 2 o 12 = 2.2619e-4 x 40000 = 9.048
// t = 90.48 kN against T3d = 0.6 x 40 x L / d1 = 37.94 t (Msg(1191)), the
// hanging bars at atan(e / d1) = atan(0.688 / 0.562) = 50.76 deg to the
// vertical (e = 0.80 - 0.15 + 0.038, d1 = 0.60 - 0.038).
TEST_F(ListadoMensula, SiUnitsCementAndWarnings) {
  const EntradaMensula e = Defecto(CasoMensula::VigaEmbrochalada);
  const ResultadoMensula r = Calc_Mens_Corta(e);
  TextosVentanaMensula t = Textos();
  t.indice_ambiente_especifico = 2;
  t.cemento = "Otros";
  t.TxtQ0 = "400";
  const auto v = Listado_MensCorta(e, r, t, 2008, 0);
  const std::string nmm2 = "N/mm" + Superindice("2");
  auto valor = [&v](int n) {
    for (const auto& l : v)
      if (l.texto == Msg(n)) return l.texto2;
    return std::string("(none)");
  };
  EXPECT_EQ(valor(311), "500 " + nmm2);
  EXPECT_EQ(valor(310), "25 " + nmm2);
  EXPECT_EQ(valor(1235), "Otros");
  EXPECT_FALSE(Tiene(v, 312));
  EXPECT_EQ(valor(1234), "IIa + Qb");
  EXPECT_EQ(valor(687), "400,00 kN");
  EXPECT_EQ(valor(939), Msg(333) + "90,48 kN");
  EXPECT_EQ(valor(2460), "50,76 º");
  EXPECT_EQ(valor(933), "379,37 kN");
  EXPECT_FALSE(Tiene(v, 84));
  EXPECT_TRUE(Tiene(v, 1191));
  EXPECT_EQ(v.back().tipo, "FinD");
}

// A load far below what the corbel carries: Fvd = 0.00001 t on the framed
// beam. sigma = 1e-5 / (0.40 x 0.15) = 1.67e-4 t/m2, 0.7 x 1666.67 / sigma =
// 7.0e6 for the struts; the ties 32.17 t against T1d = 0.5 x 1e-5 x 0.8 /
// (0.8 x 0.862) + 0 = 5.8e-6 t, and so on: every coefficient is far above
// a hundred, and box and listing show ">100", never the figure. A corbel
// whose coefficients are readable keeps them (1.75 / 0.98 / 1.01 above).
TEST_F(ListadoMensula, CoefficientsAboveAHundredShowAsMoreThanAHundred) {
  EntradaMensula e = Defecto(CasoMensula::VigaEmbrochalada);
  e.Fvd = 0.00001;
  const ResultadoMensula r = Calc_Mens_Corta(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_GT(r.coef_bielas, 1e6);
  const TextosResultadoMensula t = TextosResultado(e, r, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.TxtRes1[i], ">100") << i;
  const std::vector<listado::Linea> v = Listado_MensCorta(e, r, Textos(), 1, 0);
  for (int n : {691, 693, 695, 934}) {
    const auto it = std::find_if(v.begin(), v.end(),
                                 [n](const listado::Linea& l) { return l.texto == Msg(n); });
    ASSERT_NE(it, v.end()) << n;
    EXPECT_EQ(it->texto2, ">100") << n;
  }
  EXPECT_TRUE(r.avisos.empty());
}

}  // namespace
}  // namespace zv
