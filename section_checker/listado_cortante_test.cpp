#include "section_checker/listado_cortante.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::talmor {
namespace {

class ListadoCortanteTest : public ::testing::Test {
 protected:
  void SetUp() override { sep_ = SepDecimal; }
  void TearDown() override { SepDecimal = sep_; }
  std::vector<listado::Linea> Lineas(const EntradaCortante& e, int sistema = 0) {
    const ResultadoCortante r = CalcCortante(e);
    EXPECT_TRUE(r.calculado);
    return LineasListadoCortante("Viga {1}", e, r, TextosResultadoCortante(r), "160", "140", sistema);
  }
  std::string sep_;
  prueba::MensajesMarcados msg_;
};

// The defaults with HA-25 and B-500-S, SI units: fyk 50000 t/m2 -> 500 N/mm2; F' = 2 pi 0.006^2
// 40000 = 9.0478 t -> 90.48 kN; F1 = 4 pi 0.0125^2 40000 = 78.540 t -> 785.40 kN; Vsu 109.66,
// Vu2 184.55 kN, c1 4.261, c2 1.318 as their boxes read (calc_cortante_test.cpp).
TEST_F(ListadoCortanteTest, EjemploConAmbosSeparadores) {
  const std::string N = listado::UnidadesDeSistema(0).Tension;
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    SepDecimal.assign(1, sep);
    const std::string s(1, sep);
    const std::vector<listado::Linea> esperado = {
        {"Cabe", "", ""},
        {"Tit1", "#1421", ""},
        {"Tit2", "#1425Viga \\{1\\}", ""},
        {"Tit3", "#48", ""},
        {"Tex1", "#307", "25 #425"},
        {"Tex1", "#310", "25" + s + "0 " + N},
        {"Tex1", "#311", "500 " + N},
        {"Tit3", "#1456", ""},
        {"Tex1", "#470", "0" + s + "30#57"},
        {"Tex1", "#471", "0" + s + "50#57"},
        {"Tex1", "#1921", "#33390" + s + "48 kN"},
        {"Tex1", "#1922", "#333785" + s + "40 kN"},
        {"Tit3", "#1472", ""},
        {"Tex1", "#1436", "160 kN"},
        {"Tex1", "#1437", "140 kN"},
        {"Tit3", "#1473", ""},
        {"Tex1", "#349", "74" + s + "89 kN"},
        {"Tex1", "#350", "109" + s + "66 kN"},
        {"Tex1", "#351", "184" + s + "55 kN"},
        // 68.175/16 = 4.2609 and 18.4547/14 = 1.3182: two decimals.
        {"Tex1", "#74", "4" + s + "26   #1448"},
        {"Tex1", "#74", "1" + s + "32   #1449"},
        {"Tit3", "#29", ""},
        {"Tex1", "#84", ""},
        {"FinD", "", ""},
    };
    EXPECT_EQ(Lineas(EntradaCortante{}), esperado);
  }
}

// Spacing 35: smax 60 * 0.4545 = 27.27 cm, then c2 = (7.4888 + 10.9659 * 15/35)/14 = 12.188/14 =
// 0.871: two warning lines.
TEST_F(ListadoCortanteTest, AvisosAlFinalEnSuOrden) {
  SepDecimal.assign(1, ',');
  EntradaCortante e;
  e.cercos_sep = 35;
  const std::vector<listado::Linea> L = Lineas(e);
  ASSERT_EQ(L.size(), 25u);
  EXPECT_EQ(L[20], (listado::Linea{"Tex1", "#74", "0,87   #1449"}));
  EXPECT_EQ(L[22], (listado::Linea{"Tex1", "#1476 27.27#452", ""}));
  EXPECT_EQ(L[23], (listado::Linea{"Tex1", "#1440", ""}));
  EXPECT_EQ(L[24].tipo, "FinD");
}

// Technical units: fyk listed as held, 50000 * 0.1 = 5000 kg/cm2; forces in t: 9.05 and 78.54.
TEST_F(ListadoCortanteTest, SistemaTecnico) {
  SepDecimal.assign(1, ',');
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::vector<listado::Linea> L = Lineas(EntradaCortante{}, 1);
  EXPECT_EQ(L[6].texto2, "5000 " + u.Tension);
  EXPECT_EQ(L[10].texto2, "#3339,05 t.");
  EXPECT_EQ(L[11].texto2, "#33378,54 t.");
  EXPECT_EQ(L[13].texto2, "160 kN");  // the shears as typed, in kN
}

// Stirrups 1 O 6 at 30, Vd1 120 and Vd2 100 kN (calc_cortante_test.cpp): the shear passes, the
// least transverse reinforcement fails, 2 pi 0.003^2 * 40000 / 0.30 = 7.5398 t/m -> 75.40 kN/m
// against 10.2599 t/m -> 102.60
// kN/m, a failing line and the only warning.
TEST_F(ListadoCortanteTest, ArmaduraTransversalMinimaNoCumple) {
  SepDecimal.assign(1, ',');
  EntradaCortante e;
  e.cercos_diam = 6;
  e.cercos_sep = 30;
  e.Vd1 = 120;
  e.Vd2 = 100;
  const std::vector<listado::Linea> l = Lineas(e);
  const std::vector<listado::Linea> fin = {
      {"Tex1", "#1978", "75,40 < 102,60 kN/m   #943"},
      {"Tit3", "#29", ""},
      {"Tex1", "#1978", ""},
      {"FinD", "", ""},
  };
  ASSERT_GE(l.size(), fin.size());
  EXPECT_EQ(std::vector<listado::Linea>(l.end() - 4, l.end()), fin);
}

}  // namespace
}  // namespace zv::talmor
