// The steel joist listing for the hand joists of the check's tests
// (calc_forj_acer_test.cpp carries the arithmetic); the pack's message n
// reads "M<n>"; '#' in an expected text stands for the user's separator.
#include "steel/listado_forjado_acer.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/globales.h"
#include "listing/linea_rtf.h"
#include "steel/calc_forj_acer.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::acero {
namespace {

using Ln = listado::Linea;

EntradaForjadoAcer ViguetaListado() {
  EntradaForjadoAcer e;
  e.luz = 4.5;
  e.distancia_carga = 2;
  e.vuelo_izq = e.vuelo_der = 1.1;
  e.separacion = 0.7;
  e.situacion = 5;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.G = 0.378;
  e.Q = 0.14;
  e.ancho_cm = 8.2;
  e.canto_cm = 16;
  e.esp_ala_cm = 0.74;
  e.esp_alma_cm = 0.5;
  e.area_cm2 = 20.1;
  e.ix_cm4 = 869;
  e.iy_cm4 = 68.3;
  e.grado_acero = 4;
  return e;
}

DatosPlanta PlantaListado() {
  DatosPlanta o;
  o.peso_propio = 0.3;
  o.concargas = 0.14;
  o.sobrecarga = 0.2;
  o.tabiqueria = 0.1;
  o.categoria_uso = "A";
  return o;
}

const TextosVentanaForjAcer kTextosForjAcer{"Forjado {1}", "Planta 1", "Tabiques",
                                            "1",           "IPE",      "160", "0"};

class ListadoForjAcerPrueba : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    marcados_.emplace("M");
    sep_ = SepDecimal;
    SepDecimal.assign(1, GetParam()[0]);
  }
  void TearDown() override {
    marcados_.reset();
    SepDecimal = sep_;
  }
  std::vector<Ln> Lista(const EntradaForjadoAcer& e, int unidades = 1) {
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaListado());
    EXPECT_TRUE(r.calculado) << r.rechazo.msg;
    return ListadoForjadoAcer(e, r, kTextosForjAcer, unidades);
  }
  std::string S(std::string s) const {
    for (auto& c : s)
      if (c == '#') c = SepDecimal[0];
    return s;
  }
  static int Cuenta(const std::vector<Ln>& v, const std::string& etiqueta) {
    int n = 0;
    for (const auto& l : v)
      if (l.texto == etiqueta) ++n;
    return n;
  }
  static std::string Valor(const std::vector<Ln>& v, const std::string& etiqueta) {
    for (const auto& l : v)
      if (l.texto == etiqueta) return l.texto2;
    return "(none)";
  }

 private:
  std::optional<prueba::MensajesMarcados> marcados_;
  std::string sep_;
};

TEST_P(ListadoForjAcerPrueba, HandJoistLines) {
  const std::vector<Ln> v = Lista(ViguetaListado());
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v.front().tipo, "Cabe");
  EXPECT_EQ(v[1], (Ln{"Tit1", "M46", ""}));
  EXPECT_EQ(v[2], (Ln{"Tit2", "M47Forjado \\{1\\}", ""}));
  EXPECT_EQ(v.back().tipo, "FinD");
  EXPECT_EQ(Valor(v, "M56"), S("4#50M57"));
  EXPECT_EQ(Valor(v, "M58"), "1 IPE-160");
  EXPECT_EQ(Valor(v, "M59"), "M600");
  EXPECT_EQ(Valor(v, "M61"), "M45");  // a floor joist: lateral bending prevented
  // Technical: kg/m from t/m (x 1000): 378, 140.
  EXPECT_EQ(Valor(v, "M62").substr(0, 6), S("378#00"));
  EXPECT_EQ(Valor(v, "M63").substr(0, 6), S("140#00"));
  EXPECT_EQ(Cuenta(v, "M64"), 0);  // no point load
  EXPECT_EQ(Cuenta(v, "M65"), 0);
  EXPECT_EQ(Valor(v, "M69"), "M18");
  EXPECT_EQ(Cuenta(v, "M98"), 0);
  EXPECT_EQ(Cuenta(v, "M920"), 0);
  EXPECT_EQ(Cuenta(v, "M1132 (x-x') "), 1);
  EXPECT_EQ(Cuenta(v, std::string(33, ' ')), 1);
  // Mel x = 1.08625e-4 x 26190.48 = 2.84494 m t; coefficient 1.56.
  EXPECT_EQ(Valor(v, "M1132 (x-x') ").substr(0, 4), S("2#84"));
  EXPECT_EQ(Valor(v, "M74"), S("1#56"));
  // Active (the whole use load) 0.0090116 m: cut to 0.901 cm, two decimals
  // 0.90; 4.5/0.0090116 = 499.4.
  EXPECT_EQ(Valor(v, "M490"), S("0#90M83(1/ 499)"));
  // The frequent one beyond L/350: its line, and the joist's own warning
  // that some deflection is beyond its limit.
  EXPECT_EQ(Cuenta(v, "M1114"), 1);
  EXPECT_EQ(Cuenta(v, "M944"), 0);
  EXPECT_EQ(Cuenta(v, "M84"), 0);
  EXPECT_EQ(v[v.size() - 2], (Ln{"Tex1", "M1915", ""}));
}

TEST_P(ListadoForjAcerPrueba, PointLoadCantileversAndSi) {
  EntradaForjadoAcer e = ViguetaListado();
  e.P = 0.1;
  e.extremo_izq = kForjAcerVoladizo;
  std::vector<Ln> v = Lista(e);
  EXPECT_EQ(Valor(v, "M64"), S("2#00M57"));
  EXPECT_EQ(Cuenta(v, "M98"), 1);
  EXPECT_EQ(Cuenta(v, "M101"), 0);
  EXPECT_EQ(Cuenta(v, "M920"), 1);
  // Both cantilevers: span, left and right blocks, the right one under its
  // own heading M921; every block has its three deflections.
  e.extremo_der = kForjAcerVoladizo;
  v = Lista(e);
  EXPECT_EQ(Cuenta(v, "M920"), 1);
  EXPECT_EQ(Cuenta(v, "M921"), 1);
  EXPECT_EQ(Cuenta(v, "M490"), 3);
  EXPECT_EQ(Cuenta(v, "M103"), 1);
  // SI: kN/m with the factor 10: 0.378 t/m = 3.78 kN/m; P 0.1 t = 1 kN.
  v = Lista(e, 0);
  EXPECT_EQ(Valor(v, "M62"), S("3#78 kN/m"));
  EXPECT_EQ(Valor(v, "M65"), S("1#00 kN"));
}

// A class 2 rolled profile resists with its plastic moduli and the listing
// says so: IPE 160 (b 82, r 9 mm) Wpl,y = 8.2 x 0.74 x 15.26 + 0.5 x 14.52^2
// / 4 + 4 x 0.2146 x 0.81 x (8 - 0.74 - 0.2011) = 92.60 + 26.35 + 4.91 =
// 123.86 cm3: 123.86e-6 x 26190.48 = 3.244 m t.
TEST_P(ListadoForjAcerPrueba, ClassTwoListsItsPlasticResistance) {
  EntradaForjadoAcer e = ViguetaListado();
  e.ala_cm = 8.2, e.radio_cm = 0.9;
  e.clase = 2;
  const std::vector<Ln> v = Lista(e);
  EXPECT_EQ(Cuenta(v, "M1132 (x-x') "), 0);
  EXPECT_EQ(Valor(v, "M1876 (x-x') ").substr(0, 4), S("3#24"));
  EXPECT_EQ(Cuenta(v, "M1876 (y-y') "), 1);
}

// The span's section under a heavy point load whose shear cuts its
// resistance (calc_forj_acer_test, SpanPointLoadBendingWithItsShear): 2.00
// m, P 7.7 t at 0.25: "0#25 m", its moment 2.68413 -> "2#68", Mv 2.47626
// -> "2#48", and the coefficient 0.9226 -> "0#92". A joist without it
// lists none of the three.
TEST_P(ListadoForjAcerPrueba, SpanSectionWithItsShear) {
  EntradaForjadoAcer e = ViguetaListado();
  EXPECT_EQ(Cuenta(Lista(e), "M2071"), 0);
  e.luz = 2, e.P = 7.7, e.distancia_carga = 0.25;
  const std::vector<Ln> v = Lista(e);
  EXPECT_EQ(Valor(v, "M2071"), S("0#25M57"));
  EXPECT_EQ(Valor(v, "M2072").substr(0, 4), S("2#68"));
  EXPECT_EQ(Valor(v, "M2073").substr(0, 4), S("2#48"));
  EXPECT_EQ(Valor(v, "M74"), S("0#92"));
}

// A purlin nothing holds sideways lists its lateral buckling: the IPE 200
// of the check's hand case (slope 3 deg, L 5.00, G 230, Q 368 kg/m): Mcr
// 3.165 -> "3,17", chi_LT 0.4255 -> "0,43", Mb,Rd 2.459 -> "2,46", (6.51)
// 1.1086 -> "1,11", the member prone to torsional buckling 2.6916 / 2.459 +
// 0.95 x 0.14106 / 1.16836 = 1.2093 -> "1,21"; the coefficient 1 / 1.2093
// = 0.827 -> "0,83".
TEST_P(ListadoForjAcerPrueba, PurlinListsItsLateralBuckling) {
  EntradaForjadoAcer e = ViguetaListado();
  e.luz = 5.0, e.pendiente = 3, e.flexion_lateral = kForjAcerEsviada;
  e.G = 0.23, e.Q = 0.368;
  e.ancho_cm = 10, e.canto_cm = 20, e.esp_ala_cm = 0.85, e.esp_alma_cm = 0.56;
  e.ala_cm = 10, e.radio_cm = 1.2;
  e.area_cm2 = 28.5, e.ix_cm4 = 1943, e.iy_cm4 = 142;
  const std::vector<Ln> v = Lista(e);
  EXPECT_EQ(Valor(v, "M1638").substr(0, 4), S("3#17"));
  EXPECT_EQ(Valor(v, "M1639"), S("0#43"));
  EXPECT_EQ(Valor(v, "M1877").substr(0, 4), S("2#46"));
  EXPECT_EQ(Valor(v, "M1878"), S("1#11"));
  EXPECT_EQ(Valor(v, "M2201"), S("1#21"));
  EXPECT_EQ(Valor(v, "M74"), S("0#83"));
}

// Every line of the hand joist (no point load, no cantilevers), by hand:
// Md1 = 1.823259 m t; Mel x = 2 x 869e-8/0.16 x 27500/1.05 = 2.844940,
// Mel y = 2 x 68.3e-8/0.082 x 26190.48 = 0.436295; V = 1.620675 t; Vrd =
// 0.005 x (0.16 - 0.0148) x 26190.48/sqrt 3 = 10.9779 t; deflections (cm,
// cut at the thousandth): active 0.901 (1/ 499), frequent 1.310 (1/ 343,
// beyond L/350), quasi-permanent fx (0.54 x 0.7 + 0.3 x 0.2 x 0.7)/0.518 =
// 1.228 (1/ 366).
TEST_P(ListadoForjAcerPrueba, HandJoistEveryLine) {
  const std::string mt = " m\xC2\xB7t";
  const std::vector<Ln> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M46", ""},
      {"Tit2", "M47Forjado \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M51", "S 275"},
      {"Tit3", "M55", ""},
      {"Tex1", "M56", S("4#50M57")},
      {"Tex1", "M58", "1 IPE-160"},
      {"Tex1", "M59", "M600"},
      {"Tex1", "M61", "M45"},
      {"Tex1", "M62", S("378#00 kg/m")},
      {"Tex1", "M63", S("140#00 kg/m")},
      {"Tex1", "M69", "M18"},
      {"Tit3", "M70", ""},
      {"Tex1", "M1913", S("1#82") + mt},
      {"Tex1", "M1914", S("0#00") + mt},
      {"Tex1", "M1132 (x-x') ", S("2#84") + mt},
      {"Tex1", "M1132 (y-y') ", S("0#44") + mt},
      {"Tex1", "M74", S("1#56")},
      {"Tit3", "M75", ""},
      {"Tex1", "M76", S("1#62 t.")},
      {"Tex1", "M1133", S("10#98 t.")},
      {"Tex1", "M74", S("6#77")},
      {"Tit3", "M77", ""},
      // Ix 869 and Iy 68.3 cm4 as given: whole, and two decimals below 100.
      {"Tex1", "M78", "M79869 cm4"},
      {"Tex1", std::string(33, ' '), S("M8068#30 cm4")},
      {"Tex1", "M490", S("0#90M83(1/ 499)")},
      {"Tex1", "M1130", S("1#31M83(1/ 343)")},
      {"Tex1", "M1131", S("1#23M83(1/ 366)")},
      {"Tex1", "M1114", "M943"},
      {"Tit3", "M29", ""},
      {"Tex1", "M1915", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Lista(ViguetaListado()), esperado);
}

// Class 4 is not checked: the data, then the warning alone, no figure of
// strength or deflection.
TEST_P(ListadoForjAcerPrueba, ClassFourListsItsDataAndWhyItIsNotChecked) {
  EntradaForjadoAcer e = ViguetaListado();
  e.clase = 4;
  const std::vector<Ln> v = Lista(e);
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ(Valor(v, "M69"), "M18");
  const std::vector<Ln> cola(v.end() - 3, v.end());
  EXPECT_EQ(cola, (std::vector<Ln>{{"Tit3", "M29", ""}, {"Tex1", "M2018", ""}, {"FinD", "", ""}}));
  for (const char* n : {"M70", "M74", "M75", "M77", "M490"}) EXPECT_EQ(Cuenta(v, n), 0) << n;
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoForjAcerPrueba, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv::acero
