// The lintel listing for the hand lintels of the check's tests
// (calc_dintel_test.cpp carries the arithmetic of the design values); the
// pack's message n reads "M<n>"; '#' in an expected text stands for the
// user's separator. Technical units: t·0.1 → kg/cm2 for stresses, forces in
// t, moments in m·t.
#include "masonry/listado_dintel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/materiales.h"
#include "masonry/calc_dintel.h"
#include "masonry/dintel_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"

namespace zv {
namespace {

using Ln = listado::Linea;
using namespace prueba_dintel;

// Line by line, so that a failure names the line.
void Iguales(const std::vector<Ln>& v, const std::vector<Ln>& esperado) {
  for (size_t i = 0; i < std::max(v.size(), esperado.size()); ++i) {
    const Ln a = i < v.size() ? v[i] : Ln{"(none)", "", ""};
    const Ln b = i < esperado.size() ? esperado[i] : Ln{"(none)", "", ""};
    EXPECT_EQ(a.tipo + "|" + a.texto + "|" + a.texto2, b.tipo + "|" + b.texto + "|" + b.texto2)
        << "line " << i;
  }
}

class ListadoDintelPrueba : public prueba::ListadoMarcadoPrueba {
 protected:
  TextosVentanaDintel Textos() const {
    TextosVentanaDintel t;
    t.titulo = "Dintel 1";
    t.cota2 = S("1#20");
    t.cota3 = S("2#40");
    t.espesor = "24";
    t.densidad = "1900";
    t.coef_min = S("1#70");
    t.clase_resistente = "C24";
    t.clase_servicio = "Clase 1";
    t.perfil_num = "2";
    t.perfil_serie = "IPE";
    t.perfil_tamano = "120";
    t.perfil_canto = S("12#0");
    return t;
  }
  // The opening and the masonry, common to every type (fk 33 kg/cm2 prints
  // with one decimal; typed texts as typed).
  std::vector<Ln> Fabrica(const std::string& tension) const {
    return {{"Tit3", "M1080", ""},
            {"Tex1", "M1081", "2#50M57"},
            {"Tex1", "M1082", "0#20M57"},
            {"Tex1", "M1083", "2#40M57"},
            {"Tex1", "M1087", "24 cm."},
            {"Tex1", "M1088", "1900 kg/m3."},
            {"Tex1", "M909", "33#0 " + tension},
            {"Tex1", "M1089", "1#70"}};
  }
  static std::vector<Ln> Une(std::vector<Ln> a, const std::vector<Ln>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_P(ListadoDintelPrueba, Concrete) {
  const EntradaDintel e = Hormigon();
  const ResultadoDintel r = CalcDintel(e);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = u.Tension, m = " " + u.Momento;
  std::vector<Ln> esperado = Une(
      {{"Cabe", "", ""},
       {"Tit1", "M1078", ""},
       {"Tit2", "M1079Dintel 1", ""},
       {"Tit3", "M48", ""},
       {"Tex1", "M310", "250 " + t},   // 2500 t/m2 · 0.1
       {"Tex1", "M311", "4000 " + t},  // technical: fyk itself, B 400 S 40000 t/m2
       {"Tex1", "M312", "M170"},       // intense control
       {"Tex1", "M307", "30 M425"},
       {"Tex1", "M52", "M531#35M541#50"}},  // the factors the check took
      Fabrica(t));
  esperado = Une(esperado, {
      {"Tex1", "M470", "0#24M57"},
      {"Tex1", "M471", "0#30M57"},
      {"Tex1", "M472", "M3337#87 t."},  // 2Ø12 · 34782.61 = 7.86764
      {"Tex1", "M473", "M3337#87 t."},
      {"Tex1", "M474", "M3337#87 t."},
      {"Tit3", "M104", ""},
      {"Tex1", "M342", "2#05" + m},     // 2.04689 at each end and midspan
      {"Tex1", "M343", "2#05" + m},
      {"Tex1", "M344", "2#05" + m},
      {"Tex1", "M478", "1#81"},         // 2.04689/1.130198 = 1.8111
      {"Tit3", "M106", ""},
      {"Tex1", "M348", "32#40 t."},
      {"Tex1", "M479", " "},
      {"Tex1", "M480", "1#55 t."},      // 1.240272 · 1.25
      {"Tex1", "M481", "1#22 t."},      // 1.21547
      {"Tex1", "M482", "2#48 t."},      // Vcu 2.4823
      {"Tex1", "M483", "4#25 t."},      // Vsu 0.9·0.27·3.49673·100/20 = 4.24853
      {"Tex1", "M484", "5#54"},         // (2.4823 + 4.24853)/1.21547 = 5.53764
      {"Tex1", "M485", " "},
      {"Tex1", "M480", "1#55 t."},
      {"Tex1", "M481", "1#22 t."},
      {"Tex1", "M482", "2#48 t."},
      {"Tex1", "M483", "4#25 t."},
      {"Tex1", "M484", "5#54"},
      {"Tex1", "M488", "5#54"},
      {"Tex1", "M1095", "2 t."},        // R′ 1.67437 whole
      {"Tex1", "M1093", "5#56"},
      {"Tit3", "M29", ""},
      {"Tex1", "M448(95#19% )", ""},
      {"FinD", "", ""}});
  Iguales(ListadoDintel(e, r, Textos()), Esperado(esperado));
}

TEST_P(ListadoDintelPrueba, ConcreteEndCoefficientsAndSiMaterials) {
  // No bottom bars run to the ends (the span's extra bars stop short: Vcu =
  // 0) and stirrup forces that make Vsu/Vd at d exactly 1.236 at the left
  // and 2 at the right: Vsu = 0.9·0.27·F·100/20 = 1.215 F, so F =
  // c·1.21547/1.215. The listing rounds them to 1.24 and 2.
  EntradaDintel e = Hormigon();
  e.FuerzaRefInf = e.FuerzaArmInf;
  e.FuerzaArmInf = 0;
  const double Vd = 1.35 * e.carga_perm * (2.50 - 0.54) / 2;
  e.FuerzaCercosIzq = 1.236 * Vd / (0.9 * 0.27 * 100 / 20);
  e.FuerzaCercosDer = 2 * Vd / (0.9 * 0.27 * 100 / 20);
  ResultadoDintel r = CalcDintel(e);
  std::vector<Ln> v = ListadoDintel(e, r, Textos());
  std::vector<std::string> coefs;
  for (const Ln& l : v)
    if (l.texto == "M484") coefs.push_back(l.texto2);
  EXPECT_EQ(coefs, (std::vector<std::string>{S("1#24"), "2"}));
  // SI: B 500 S of 50000 t/m2 lists as 500 N/mm2, HA-25 as 25; fk typed
  // 3.3 N/mm2 is 330 t/m2 and lists as 3.3.
  e = Hormigon();
  e.unidades = 0;
  e.fk = 3.3;
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  r = CalcDintel(e);
  v = ListadoDintel(e, r, Textos());
  const std::string t = listado::UnidadesDeSistema(0).Tension;
  EXPECT_EQ(Valor(v, "M310"), "25 " + t);
  EXPECT_EQ(Valor(v, "M311"), "500 " + t);
  EXPECT_EQ(Valor(v, "M909"), S("3#3 ") + t);
}

TEST_P(ListadoDintelPrueba, SteelNamedAndUserDefinedProfiles) {
  const EntradaDintel e = Acero();
  const ResultadoDintel r = CalcDintel(e);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = u.Tension, m = " " + u.Momento;
  const std::vector<Ln> cola = {
      {"Tex1", "M115", "12#80 cm."},             // the two flanges 2·6.4 bear on 24 cm
      {"Tex1", "M116", "2#64 e-03 " + u.M2},  // 26.40 cm2
      {"Tex1", "M117", "636 cm4"},     // as given, in cm4
      {"Tex1", "M118", S("55#40 cm4")},  // two decimals below 100 cm4
      {"Tit3", "M104", ""},
      {"Tex1", "M1090", "0#88" + m},     // Md 0.883607
      {"Tex1", "M105", "2#78" + m},      // 26190.48 · 1.06e-4 = 2.77619
      {"Tex1", "M73", "834 " + t},       // 8335.91 · 0.1
      {"Tex1", "M74", "3#14"},
      {"Tit3", "M106", ""},
      {"Tex1", "M1091", "15#97 t."},     // 0.4·26.4e-4 · 26190.48/√3 = 15.9679
      {"Tex1", "M76", "1#28 t."},        // 1.281562
      {"Tex1", "M74", "12#46"},
      {"Tex1", "M1095", "1 t."},         // R′ 1.384087
      {"Tex1", "M1093", "3#59"},         // on the flanges, 0.128·0.20 m2
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""}};
  std::vector<Ln> esperado = Une({{"Cabe", "", ""},
                                  {"Tit1", "M1078", ""},
                                  {"Tit2", "M1079Dintel 1", ""},
                                  {"Tit3", "M48", ""},
                                  {"Tex1", "M51", "S 275"}},
                                 Fabrica(t));
  esperado.push_back({"Tex1", "M114", "2 IPE-120"});
  Iguales(ListadoDintel(e, r, Textos()), Esperado(Une(esperado, cola)));
  // A user-defined section: its series "otro" lists the section and its
  // depth in place of the profile line.
  TextosVentanaDintel tx = Textos();
  tx.perfil_serie = "otro";
  esperado.pop_back();
  esperado.push_back({"Tex1", "M89", "M882"});
  esperado.push_back({"Tex1", "M881", "12#0 cm."});
  // No thickest plate typed: the thin band assumed, S 275's 275 N/mm2 =
  // 2750 kg/cm2.
  esperado.push_back({"Tex1", "M3162", "M3163"});
  esperado.push_back({"Tex1", "M3164", "2750 " + t});
  Iguales(ListadoDintel(e, r, tx), Esperado(Une(esperado, cola)));
  // On a 10 cm wall, centred under the pair's 20 cm, the flanges at its
  // outer edges keep 10 − (20 − 12.8) = 2.8 cm on it.
  EntradaDintel d = e;
  d.espesor_muro = 10;
  EXPECT_EQ(Valor(ListadoDintel(d, CalcDintel(d), Textos()), "M115"), S("2#80 cm."));
}

TEST_P(ListadoDintelPrueba, TimberWholeAndBurntThrough) {
  EntradaDintel e = Madera();
  ResultadoDintel r = CalcDintel(e);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = u.Tension, m = " " + u.Momento;
  std::vector<Ln> esperado = Une({{"Cabe", "", ""},
                                  {"Tit1", "M1078", ""},
                                  {"Tit2", "M1079Dintel 1", ""},
                                  {"Tit3", "M48", ""},
                                  {"Tex1", "M798", "C24"},
                                  {"Tex1", "M799", "Clase 1"}},
                                 Fabrica(t));
  esperado = Une(esperado, {
      {"Tex1", "M470", "0#24M57"},
      {"Tex1", "M471", "0#30M57"},
      // No floor load: 1.35 G with kmod 0.60 (fmd 1107.69, fvd 184.615).
      {"Tex1", "M1765", "M1768"},
      {"Tit3", "M104", ""},
      {"Tex1", "M1340", "0#97" + m},     // Md 0.970766
      {"Tex1", "M73", "27 " + t},        // σ 269.657 · 0.1
      {"Tex1", "M74", "4#11"},           // 1107.69/269.657
      {"Tit3", "M106", ""},
      {"Tex1", "M76", "1#33 t."},        // V 1.33164
      // over the cracked width: τ = 1.5·1.33164/(0.67·0.072) = 41.4067
      {"Tex1", "M73", "4 " + t},         // τ 41.4067 · 0.1
      {"Tex1", "M74", "4#46"},           // 184.615/41.4067 = 4.459
      {"Tit3", "M822", ""},
      {"Tex1", "M823", "60M813"},
      {"Tex1", "M824", "M80113M80225M825"},  // 13 × 24.5 → 25 cm
      {"Tit3", "M815", ""},
      {"Tex1", "M826", "0#72" + m},      // η·Md/1.35 = 0.970766/1.35 = 0.719086
      {"Tex1", "M73", "55 " + t},        // σfi 552.912 · 0.1
      {"Tex1", "M74", "5#43"},
      {"Tit3", "M817", ""},
      {"Tex1", "M818", "0#99 t."},       // 1.33164/1.35 = 0.986400
      // τfi = 0.986400·1.5/(0.67·0.13·0.245) = 69.336
      {"Tex1", "M73", "7 " + t},         // τfi 69.336 · 0.1
      {"Tex1", "M74", "7#21"},           // 500/69.336 = 7.211
      {"Tex1", "M1095", "1 t."},         // R′ 1.438171
      {"Tex1", "M1093", "6#48"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""}});
  Iguales(ListadoDintel(e, r, Textos()), Esperado(esperado));

  // 10 cm wide: 0.10 − 2·0.055 < 0. No fire moment, shear or stress lines;
  // both fire coefficients read "Sección consumida"; 784 and 789 listed.
  e.ancho = 0.10;
  r = CalcDintel(e);
  const std::vector<Ln> v = ListadoDintel(e, r, Textos());
  EXPECT_FALSE(Tiene(v, "M826"));
  EXPECT_FALSE(Tiene(v, "M818"));
  EXPECT_EQ(Valor(v, "M824"), "M801-1M80225M825");  // 0.10 − 0.11 = −1 cm
  int coeficientes = 0, tensiones = 0;
  for (const Ln& l : v) {
    if (l.texto == "M74" && l.texto2 == "M786") ++coeficientes;
    if (l.texto == "M73") ++tensiones;
  }
  EXPECT_EQ(coeficientes, 2);
  EXPECT_EQ(tensiones, 2);  // the cold bending and shear stresses only
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ(v[v.size() - 3], (Ln{"Tex1", "M784", ""}));
  EXPECT_EQ(v[v.size() - 2], (Ln{"Tex1", "M789", ""}));
}

TEST_P(ListadoDintelPrueba, ReinforcedMasonryWithFloor) {
  const EntradaDintel e = FabricaArmada();
  const ResultadoDintel r = CalcDintel(e);
  TextosVentanaDintel tx = Textos();
  tx.forjado = true;
  tx.q_forjado_perm = 1.2;
  tx.q_forjado_var = 1.0;
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = u.Tension, m = " " + u.Momento;
  std::vector<Ln> esperado = {{"Cabe", "", ""},
                              {"Tit1", "M1078", ""},
                              {"Tit2", "M1079Dintel 1", ""},
                              {"Tit3", "M48", ""},
                              {"Tex1", "M311", "4000 " + t},
                              {"Tex1", "M312", "M170"},
                              {"Tex1", "M307", "30 M425"}};
  std::vector<Ln> fab = Fabrica(t);
  // The floor's three lines follow the masonry height, in kg/m.
  fab.insert(fab.begin() + 4, {{"Tex1", "M1084", "1#20M57"},
                               {"Tex1", "M1085", "1200#00 kg/m"},
                               {"Tex1", "M1086", "1000#00 kg/m"}});
  esperado = Une(esperado, fab);
  esperado = Une(esperado, {
      {"Tit3", "M104", ""},
      {"Tex1", "M105", "0#99" + m},          // Md 0.992909
      {"Tex1", "M1092", "1#50M57"},          // z
      {"Tex1", "M1094", "1 t."},             // 0.992909/1.50 = 0.66194
      {"Tex1", "M474", "M3337#87 t."},      // 2Ø12 · 34782.61 = 7.86764
      {"Tex1", "M74", "11#89"},              // 7.86764/0.66194 = 11.886
      {"Tex1", "M1338", "70#86" + m},        // 0.4·194.1176·0.24·1.95²
      {"Tex1", "M1093", "71#37"},
      {"Tit3", "M106", ""},
      {"Tex1", "M480", "1#36 t."},           // 1.089612·2.50/2 = 1.362015
      {"Tex1", "M3096", "1#50 " + t},        // fvk 0.15 N/mm2, the least unit's
      {"Tex1", "M3170", "1#95M57"},          // d = 1.3 z = 1.3·1.50
      {"Tex1", "M3097", "4#13 t."},          // 15/1.7·0.24·1.95 = 4.129412
      {"Tex1", "M74", "3#03"},               // 4.129412/1.362015 = 3.0318
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""}});
  Iguales(ListadoDintel(e, r, tx), Esperado(esperado));
}

TEST_P(ListadoDintelPrueba, TitleWithPeriodsNamesTheFile) {
  prueba::CarpetaTemporal carpeta;
  TextosVentanaDintel tx = Textos();
  tx.titulo = "Dintel 1.5";
  const EntradaDintel e = Acero();
  ASSERT_TRUE(GrabaListadoDintel(carpeta.ruta(), e, CalcDintel(e), tx));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(carpeta.ruta()) / "Dintel 1.5.lMI"));
  // A check that did not complete writes nothing.
  EXPECT_FALSE(GrabaListadoDintel(carpeta.ruta(), e, ResultadoDintel{}, Textos()));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(carpeta.ruta()) / "Dintel 1.lMI"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoDintelPrueba, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv
