// The timber beam listing, line by line, for the hand beam of the check's
// tests (viga_madera_prueba.h; its arithmetic is in calc_viga_madera_test.cpp
// and repeated here where the listing adds its own: unit factors, rounding,
// deflection texts). The pack's message n reads "M<n>"; '#' in an expected
// text stands for the user's decimal separator.
#include "timber/listado_viga_madera.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "timber/calc_viga_madera.h"
#include "timber/viga_madera_prueba.h"
#include "timber/viga_madera_textos.h"
#include "tests/support/listado_marcado.h"

namespace zv {
namespace {

using L = listado::Linea;
const std::string kKgCm2 = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
const std::string kMt = "m\xC2\xB7t";

const TextosVentanaVigaMadera kTextos{"Viga {M}", "Planta 1", "Tabiques", "Clase 1",
                                      "Elemento aislado", "Aislado"};

class ListadoVigaMaderaPrueba : public prueba::ListadoMarcadoPrueba {
 protected:
  std::vector<L> Lista(const EntradaVigaMadera& e, const DatosPlanta& o = prueba::PlantaMadera(),
                       int unidades = 1) {
    r_ = calcVigaMadera(e, o);
    EXPECT_TRUE(r_.calculado) << r_.rechazo.msg;
    return ListadoVigaMadera(e, r_, kTextos, unidades);
  }
  ResultadoVigaMadera r_;
};

TEST_P(ListadoVigaMaderaPrueba, VigaDeMano) {
  const std::vector<L> v = Lista(prueba::VigaMaderaMano());
  const std::vector<L> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M819", ""},
      {"Tit2", "M47Viga \\{M\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M798", "C24"},
      {"Tex1", "M799", "Clase 1"},
      {"Tex1", "M52", S("M531#35M541#50")},
      {"Tex1", "M820", "Elemento aislado"},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", S("5#50M57")},
      {"Tex1", "M821", "M801 20M802 50 M803"},   // 0.20 and 0.50 m in whole cm
      {"Tex1", "M90", S("2100#00 kg/m")},         // 2.1 t/m * 1000
      {"Tex1", "M69", "Aislado"},
      {"Tit3", "M104", ""},
      {"Tex1", "M1340", S("11#04 ") + kMt},       // Md 11.04176
      {"Tex1", "M73", S("132#50 ") + kKgCm2},    // 1325.01 t/m2 * 0.1 = 132.50
      {"Tex1", "M74", S("1#11")},                 // 1476.923/1325.01
      // 1.35 G alone: 0.985135/1.390541 = 0.7085 of it against kmod 0.6/0.8
      {"Tex1", "M1958", S("1#35 G + 1#50 Q; kmod 0#80")},
      {"Tit3", "M106", ""},
      {"Tex1", "M76", S("8#03 t.")},              // Vd 8.03037
      // over the cracked width: 1.5 * 8.03037 / (0.67 * 0.1) = 179.784 t/m2
      {"Tex1", "M73", S("17#98 ") + kKgCm2},     // 179.784 * 0.1 = 17.978
      {"Tex1", "M74", S("1#37")},                // 246.154 / 179.784 = 1.369
      {"Tex1", "M1958", S("1#35 G + 1#50 Q; kmod 0#80")},
      {"Tit3", "M107", ""},
      {"Tex1", "M108", "M109208333 cm4"},  // 0.5^3*0.2/12 = 2.083333e-3 m4 = 208333.3 cm4
      {"Tex1", "M804", "110000 " + kKgCm2},       // 11 kN/mm2 = 1.1e6 t/m2
      // dG = 0.010918*0.54/0.74 = 0.797 cm, dQ = 0.010918*0.2/0.74 = 0.295 cm
      {"Tex1", "M805", S("0#80M8060#30M807")},
      {"Tex1", "M808", S("0#60")},
      // active 0.010918 x (0.3/0.74 x 0.6 + 0.24/0.74 x 1.6 + 0.2/0.74 x
      // 1.18) = 0.010918 x 0.8/0.74 = 0.0118036: 1.180 cm; 5.5/0.0118036 =
      // 465.96
      {"Tex1", "M490", S("1#18M83(1/ 465)")},
      // instantaneous 0.0094429: 0.944 cm, 582.4; final 0.0136331: 1.363 cm, 403.4
      {"Tex1", "M1130", S("0#94M83(1/ 582)")},
      {"Tex1", "M1131", S("1#36M83(1/ 403)")},
      {"Tit3", "M822", ""},
      {"Tex1", "M823", " 60M813"},
      // 0.09 x 0.445 m: 9 and 44.5 -> 45 cm (half away from zero)
      {"Tex1", "M824", "M801 9M802 45M825"},
      {"Tit3", "M815", ""},
      {"Tex1", "M826", S("6#87 ") + kMt},         // 6.86757
      {"Tex1", "M73", S("231#20 ") + kKgCm2},    // 2312.0 * 0.1
      {"Tex1", "M74", S("1#30")},
      {"Tit3", "M817", ""},
      {"Tex1", "M818", S("4#99 t.")},             // 4.99455
      // 1.5 * 4.99455 / (0.67 * 0.04005) = 279.20 t/m2
      {"Tex1", "M73", S("27#92 ") + kKgCm2},     // 279.20 * 0.1 = 27.920
      {"Tex1", "M74", S("1#79")},                // 500 / 279.20 = 1.791
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
}

TEST_P(ListadoVigaMaderaPrueba, UnidadesTamanosYSeccionConsumida) {
  // SI: 2.1 t/m * 10 = 21 kN/m.
  std::vector<L> v = Lista(prueba::VigaMaderaMano(), prueba::PlantaMadera(), 0);
  EXPECT_EQ(Valor(v, "M90"), S("21#00 kN/m"));
  // 12.5 cm prints 13 (half away from zero).
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.ancho = 0.125;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M821"), "M801 13M802 50 M803");
  // b 0.10 at 60 min: b_fi = -0.01 m prints -1; no fire forces; Msg(786) boxes.
  e.ancho = 0.10;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M824"), "M801-1M802 45M825");
  EXPECT_FALSE(Tiene(v, "M826"));
  EXPECT_FALSE(Tiene(v, "M818"));
  int n786 = 0, n73 = 0;
  for (const auto& l : v) {
    n786 += l.texto == "M74" && l.texto2 == "M786";
    n73 += l.texto == "M73";
  }
  EXPECT_EQ(n786, 2);
  EXPECT_EQ(n73, 2);  // bending and shear stresses of the cold check only
  // The warnings in order, after Msg(29); no Msg(84).
  const auto m29 = std::find(v.begin(), v.end(), L{"Tit3", "M29", ""});
  ASSERT_NE(m29, v.end());
  EXPECT_EQ(std::vector<L>(m29 + 1, v.end()),
            (std::vector<L>{{"Tex1", "M784", ""}, {"Tex1", "M24", ""}, {"Tex1", "M25", ""},
                            {"Tex1", "M789", ""}, {"Tex1", "M26", ""}, {"FinD", "", ""}}));
  // Both fire sizes of 0 at t 0: the full section again.
  e = prueba::VigaMaderaMano();
  e.tiempo_fuego = 0;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M823"), " 0M813");
  EXPECT_EQ(Valor(v, "M824"), "M801 20M802 50M825");
}

TEST_P(ListadoVigaMaderaPrueba, FlechasYLimites) {
  // h 0.25: active 8 x 0.0118036 = 0.0944288 > 5.5/400 = 0.01375 (5.5/ =
  // 58.2); instantaneous
  // 0.075543 > 5.5/350 = 0.015714; final 0.109065 > 5.5/300 = 0.018333.
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.canto = 0.25;
  std::vector<L> v = Lista(e);
  EXPECT_EQ(Valor(v, "M490"), S("9#44M83(1/ 58)"));
  EXPECT_EQ(Valor(v, "M944"), "M943");
  EXPECT_EQ(Valor(v, "M1114"), "M943");
  EXPECT_EQ(Valor(v, "M942"), "M943");
  EXPECT_EQ(TextosResultadoViga(r_).TxtRes4, "M27");
  // An empty load box: the check's 1e-8 t/m gives a ratio far above 1e7:
  // Msg(81) in place of the ratio; the box prints 0.
  e = prueba::VigaMaderaMano();
  e.q1 = 0;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M90"), S("0#00 kg/m"));
  EXPECT_EQ(Valor(v, "M490"), S("0#00M83M81"));
  // Self weight alone: its creep after the partitions, 0.0109183 x 0.6 =
  // 0.0065510 (0.655 cm, 5.5/0.0065510 = 839.6), in the listing and the
  // window, Msg(28).
  DatosPlanta o = prueba::PlantaMadera();
  o.concargas = o.tabiqueria = o.sobrecarga = 0;
  o.categoria_uso = "G";
  v = Lista(prueba::VigaMaderaMano(), o);
  EXPECT_EQ(Valor(v, "M490"), S("0#66M83(1/ 839)"));
  const TextosResultadoVigaMadera t = TextosResultadoViga(r_);
  EXPECT_EQ(t.TxtRes3, "1/ 839");
  EXPECT_EQ(t.TxtRes4, "M28");
}

// One unrounded verdict for the boxes, the warnings and the listing.
//   (a) 2 x 2 cm, L 10, q 10 t/m: EI = 1.1e6 x 0.02^4/12 = 0.0146667;
//   Fc = 5 x 10 x 10^4/(384 EI) = 88778 m; active 88778 x (0.3/0.74 x 0.6
//   + 0.24/0.74 x 1.6 + 0.2/0.74 x 1.18) = 88778 x 0.8/0.74 = 95977 m: L/f
//   = 0.0001, shown "1/ <1", fails L/400.
//   (b) the hand beam (1/ 466.0 under 2.1 t/m) with "Tab. frágil" and the
//   load scaled so that L/f = 499.89: shown "1/ 499" (cut, as the listing's
//   "(1/ 499)"), fails L/500 with the listing's line.
TEST_P(ListadoVigaMaderaPrueba, UnSoloVeredictoSinRedondeo) {
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.ancho = e.canto = 0.02;
  e.luz = 10;
  e.q1 = 10;
  std::vector<L> v = Lista(e);
  EXPECT_NEAR(r_.FlechaActiva, 95977, 1);
  TextosResultadoVigaMadera t = TextosResultadoViga(r_);
  EXPECT_EQ(t.TxtRes3, "1/ <1");
  EXPECT_EQ(t.TxtRes4, "M27");
  EXPECT_TRUE(Tiene(v, "M944"));
  EXPECT_EQ(prueba::NumerosAviso(r_.avisos).back(), 26);

  e = prueba::VigaMaderaMano();
  e.particion = kTabiquesFragiles;
  const double f0 = calcVigaMadera(e, prueba::PlantaMadera()).FlechaActiva;
  e.q1 = 2.1 * (5.5 / f0) / 499.89;  // the deflection follows the load
  v = Lista(e);
  EXPECT_NEAR(5.5 / r_.FlechaActiva, 499.89, 1e-6);
  t = TextosResultadoViga(r_);
  EXPECT_EQ(t.TxtRes3, "1/ 499");  // cut as the listing's ratio
  EXPECT_EQ(t.TxtRes4, "M27");
  EXPECT_EQ(Valor(v, "M490").substr(Valor(v, "M490").size() - 8), "(1/ 499)");
  EXPECT_EQ(Valor(v, "M944"), "M943");
  EXPECT_EQ(prueba::NumerosAviso(r_.avisos).back(), 26);
}

TEST_P(ListadoVigaMaderaPrueba, VoladizosYMomentosDados) {
  // A left cantilever: its group right after the span situation.
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.extremo_izq = kMaderaExtremoVoladizo;
  std::vector<L> v = Lista(e);
  const auto m69 = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M69"; });
  ASSERT_NE(m69, v.end());
  EXPECT_EQ(std::vector<L>(m69 + 1, m69 + 4),
            (std::vector<L>{{"Tex1", "M98", S("1#10M57")},
                            {"Tex1", "M99", S("2100#00 kg/m")},
                            {"Tex1", "M100", S("4#00 t.")}}));
  EXPECT_FALSE(Tiene(v, "M101"));
  // The cantilever root shear is the printed design shear: with the 4 t tip
  // load (permanent) the permanent-only combination governs, 2.1 x 1.1 x
  // 0.985135 + 4 x 1.35 = 7.675662 (kmod 0.6: 0.6 / 7.675662 = 0.0782
  // against 0.8 / 8.61215 = 0.0929 of the whole load), and is named.
  EXPECT_EQ(Valor(v, "M76"), S("7#68 t."));
  const auto m76 = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M76"; });
  ASSERT_NE(m76, v.end());
  EXPECT_EQ(*(m76 + 3), (L{"Tex1", "M1958", S("1#35 G; kmod 0#60")}));
  // Given end moments: the design moment is the factored 9 t*m, 12.51 m*t,
  // and its warning stands with a coefficient below 1.
  e = prueba::VigaMaderaMano();
  e.momentos_dados = true;
  e.M_izq = 9;
  e.M_der = 2;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M1340"), S("12#51 ") + kMt);
  EXPECT_EQ(Valor(v, "M74"), S("0#98"));
  EXPECT_TRUE(Tiene(v, "M1460"));
}

// A line per cantilever after the span's deflections: its active tip
// deflection against twice its length. The hand beam with 2.1 t/m over the
// span and an unloaded right cantilever 1.1: lifted by
// -1.1*2.1*5.5^3/24/2291.667 = -0.0069878 in every share, active 1.081081
// of it (the own weight creeping after the partitions), -0.0075544
// (2.2/0.0075544 = 291.2), printed as its size, 0.755 cm (cut to the
// thousandth) -> "0,76", "hacia arriba" (M2590) and "(1/ 291)", never
// "-0,76 cm (1/-291)"; and
// 2061 with 26 among the warnings. Nothing loaded: no deflection, never
// "1/ 0". No cantilever, no line.
TEST_P(ListadoVigaMaderaPrueba, FlechaDeLaPuntaDelVoladizo) {
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.tramos_carga = 2;
  e.long_carga1 = 5.5;
  e.q2 = e.P1 = 0;
  e.extremo_der = kMaderaExtremoVoladizo;
  e.P_vuelo_der = 0;
  std::vector<L> v = Lista(e);
  const std::string punta = Valor(v, "M921");
  ASSERT_NE(punta, "(none)");
  EXPECT_EQ(punta, S("0#76M2590(1/ 291)"));
  EXPECT_FALSE(Tiene(v, "M920"));
  const auto m921 = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M921"; });
  ASSERT_NE(m921, v.end());
  EXPECT_EQ((m921 + 1)->texto, "M822");  // then the fire block
  EXPECT_TRUE(Tiene(v, "M2061"));
  EXPECT_TRUE(Tiene(v, "M26"));

  e = prueba::VigaMaderaMano();
  e.q1 = 0;
  e.extremo_izq = kMaderaExtremoVoladizo;
  e.P_vuelo_izq = 0;
  v = Lista(e);
  EXPECT_EQ(Valor(v, "M920"), S("0#00M83M81"));
  EXPECT_FALSE(Tiene(v, "M2060"));

  v = Lista(prueba::VigaMaderaMano());
  EXPECT_FALSE(Tiene(v, "M920"));
  EXPECT_FALSE(Tiene(v, "M921"));
}

TEST_P(ListadoVigaMaderaPrueba, SinTensionDeFlexion) {
  // No load typed: the 1e-8 t/m stand-in leaves a design moment that lists
  // as 0,00 and coefficients far above 100: ">100" and no 24 or 787.
  EntradaVigaMadera e = prueba::VigaMaderaMano();
  e.q1 = 0;
  const std::vector<L> v = Lista(e);
  const TextosResultadoVigaMadera t = TextosResultadoViga(r_);
  EXPECT_EQ(t.TxtRes1, ">100");
  EXPECT_EQ(t.txtResF1, ">100");
  EXPECT_EQ(Valor(v, "M1340"), S("0#00 ") + kMt);
  for (const auto& a : r_.avisos) {
    EXPECT_NE(a.msg, 24);
    EXPECT_NE(a.msg, 787);
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoVigaMaderaPrueba, ::testing::Values(",", "."));

TEST(TextoPlano, FormaClasica) {
  struct Caso { double v; const char* t; };
  const Caso casos[] = {{20, " 20"}, {0.5, " .5"}, {-1, "-1"}, {-0.5, "-.5"},
                        {770, " 770"}, {0, " 0"}, {12.75, " 12.75"}};
  for (const auto& c : casos) EXPECT_EQ(TextoPlano(c.v), c.t) << c.v;
}

TEST(GrabaListadoVigaMadera, EscribeElListadoDelTitulo) {
  prueba::CarpetaTemporal dir;
  const EntradaVigaMadera e = prueba::VigaMaderaMano();
  const ResultadoVigaMadera r = calcVigaMadera(e, prueba::PlantaMadera());
  ASSERT_TRUE(GrabaListadoVigaMadera(dir.ruta(), e, r, kTextos, 1));
  std::ifstream f(dir / "Viga {M}.lMB", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str().rfind("{\\rtf", 0), 0u);
  // A refused check writes nothing.
  EntradaVigaMadera mala = e;
  mala.luz = 0;
  TextosVentanaVigaMadera otro = kTextos;
  otro.titulo = "Otra";
  EXPECT_FALSE(GrabaListadoVigaMadera(dir.ruta(), mala, calcVigaMadera(mala, prueba::PlantaMadera()),
                                      otro, 1));
  EXPECT_FALSE(std::filesystem::exists(dir / "Otra.lMB"));
}

}  // namespace
}  // namespace zv
