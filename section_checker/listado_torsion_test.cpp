#include "section_checker/listado_torsion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::talmor {
namespace {

class ListadoTorsionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, ',');
  }
  void TearDown() override { SepDecimal = sep_; }
  std::vector<listado::Linea> Lineas(const EntradaTorsion& e) {
    const ResultadoTorsion r = CalcTorsion(e);
    EXPECT_TRUE(r.calculado);
    return LineasListadoTorsion("T1", e, r, TextosResultadoTorsion(r, e.con_cortante), "16", "160", "140", 0);
  }
  std::string sep_;
  prueba::MensajesMarcados msg_;
};

// Torsion alone, defaults (HA-25, B-500-S): Tu 40.22 / 41.86 / 19.58 kN*m, coefficients
// 4.0216/1.6 = 2.51, 4.1859/1.6 = 2.62, 1.9582/1.6 = 1.22; the hidden pickers still listed
// (F' = 92.74 kN, F1 = 805.03 kN).
TEST_F(ListadoTorsionTest, TorsionSola) {
  const std::string N = listado::UnidadesDeSistema(0).Tension;
  const std::vector<listado::Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "#1421", ""},
      {"Tit2", "#1425T1", ""},
      {"Tit3", "#48", ""},
      {"Tex1", "#307", "25 #425"},
      {"Tex1", "#310", "25.0 " + N},
      {"Tex1", "#311", "500 " + N},
      {"Tit3", "#1456", ""},
      {"Tex1", "#470", "0,30#57"},
      {"Tex1", "#471", "0,50#57"},
      {"Tex1", "#474", "#33392,74 kN"},
      {"Tex1", "#1426", "#333805,03 kN"},
      {"Tit3", "#1472", ""},
      {"Tex1", "#1434", "16 m.kN"},
      {"Tit3", "#1473", ""},
      {"Tex1", "#1442", "40,22 m.kN"},
      {"Tex1", "#1443", "41,86 m.kN"},
      {"Tex1", "#1444", "19,58 m.kN"},
      {"Tex1", "#74", "2.51   #1448"},
      {"Tex1", "#74", "2.62   #1449"},
      {"Tex1", "#74", "1.22   #1450"},
      {"Tit3", "#29", ""},
      {"Tex1", "#84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Lineas(EntradaTorsion{}), esperado);
}

// Combined: shears after the moment, Vcu 74.89, Vsu 84.3, 159.19 kN after Tu3; C1 2.93, C2 0.87
// and its warning.
TEST_F(ListadoTorsionTest, ConCortante) {
  EntradaTorsion e;
  e.con_cortante = true;
  const std::vector<listado::Linea> L = Lineas(e);
  ASSERT_EQ(L.size(), 29u);
  EXPECT_EQ(L[14], (listado::Linea{"Tex1", "#1436", "160 kN"}));
  EXPECT_EQ(L[15], (listado::Linea{"Tex1", "#1437", "140 kN"}));
  EXPECT_EQ(L[20], (listado::Linea{"Tex1", "#349", "74,89 kN"}));
  EXPECT_EQ(L[21], (listado::Linea{"Tex1", "#350", "84,3 kN"}));
  EXPECT_EQ(L[22], (listado::Linea{"Tex1", "#351", "159,19 kN"}));
  EXPECT_EQ(L[23], (listado::Linea{"Tex1", "#74", "2.93   #1448"}));
  EXPECT_EQ(L[24], (listado::Linea{"Tex1", "#74", "0.87   #1449"}));
  EXPECT_EQ(L[27], (listado::Linea{"Tex1", "#1446", ""}));
}

}  // namespace
}  // namespace zv::talmor
