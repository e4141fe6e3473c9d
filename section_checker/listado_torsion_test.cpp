#include "section_checker/listado_torsion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ficheros.h"
#include "core/globales.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_talmor_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::talmor {
namespace {

// The moments' unit as every other listing prints it (not "m.kN").
const std::string kMkN = "m\xC2\xB7kN";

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

// Torsion alone, defaults (HA-25, B-500-S, the steel at 40000 t/m2): Tu 40.22 / 40.84 / 19.10
// kN*m, coefficients 4.0216/1.6 = 2.51, 4.0838/1.6 = 2.55, 1.9105/1.6 = 1.19; the hidden pickers
// still listed (F' = 2 pi 0.006^2 40000 = 9.048 t -> 90.48 kN, F1 = 4 pi 0.0125^2 40000 = 78.540 t
// -> 785.40 kN).
TEST_F(ListadoTorsionTest, TorsionSola) {
  const std::string N = listado::UnidadesDeSistema(0).Tension;
  const std::vector<listado::Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "#1421", ""},
      {"Tit2", "#1425T1", ""},
      {"Tit3", "#48", ""},
      {"Tex1", "#307", "25 #425"},
      {"Tex1", "#310", "25,0 " + N},
      {"Tex1", "#311", "500 " + N},
      {"Tit3", "#1456", ""},
      {"Tex1", "#470", "0,30#57"},
      {"Tex1", "#471", "0,50#57"},
      {"Tex1", "#1921", "#33390,48 kN"},
      {"Tex1", "#1922", "#333785,40 kN"},
      {"Tit3", "#1472", ""},
      {"Tex1", "#1434", "16 " + kMkN},
      {"Tit3", "#1473", ""},
      {"Tex1", "#1442", "40,22 " + kMkN},
      {"Tex1", "#1443", "40,84 " + kMkN},
      {"Tex1", "#1444", "19,1 " + kMkN},
      {"Tex1", "#74", "2,51   #1448"},
      {"Tex1", "#74", "2,55   #1449"},
      {"Tex1", "#74", "1,19   #1450"},
      {"Tit3", "#29", ""},
      {"Tex1", "#84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Lineas(EntradaTorsion{}), esperado);
}

// Combined: shears after the moment, Vcu 74.89, Vsu (both legs) 2 * 2.01062 * 0.9 * 0.4545 * 100 / 10
// = 16.449 t -> 164.49, 239.38 kN after Tu3; C1 1.99, C2 1.27 (the shear per leg), no warning.
TEST_F(ListadoTorsionTest, ConCortante) {
  EntradaTorsion e;
  e.con_cortante = true;
  const std::vector<listado::Linea> L = Lineas(e);
  ASSERT_EQ(L.size(), 29u);
  EXPECT_EQ(L[14], (listado::Linea{"Tex1", "#1436", "160 kN"}));
  EXPECT_EQ(L[15], (listado::Linea{"Tex1", "#1437", "140 kN"}));
  EXPECT_EQ(L[20], (listado::Linea{"Tex1", "#349", "74,89 kN"}));
  EXPECT_EQ(L[21], (listado::Linea{"Tex1", "#350", "164,49 kN"}));
  EXPECT_EQ(L[22], (listado::Linea{"Tex1", "#351", "239,38 kN"}));
  EXPECT_EQ(L[23], (listado::Linea{"Tex1", "#74", "1,99   #1448"}));
  EXPECT_EQ(L[24], (listado::Linea{"Tex1", "#74", "1,27   #1449"}));
  EXPECT_EQ(L[27], (listado::Linea{"Tex1", "#84", ""}));
}

// The combined listing whole, in both separators: the shear rows after the moment and after Tu3,
// C2 = 1.27, no warning (calc_torsion_test.cpp has the hand values); the boxes' texts and the
// section's numbers follow the user's separator, the coefficients keep the point.
TEST_F(ListadoTorsionTest, ConCortanteAmbosSeparadores) {
  const std::string N = listado::UnidadesDeSistema(0).Tension;
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    SepDecimal.assign(1, sep);
    const std::string s(1, sep);
    EntradaTorsion e;
    e.con_cortante = true;
    const std::vector<listado::Linea> esperado = {
        {"Cabe", "", ""},
        {"Tit1", "#1421", ""},
        {"Tit2", "#1425T1", ""},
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
        {"Tex1", "#1434", "16 " + kMkN},
        {"Tex1", "#1436", "160 kN"},
        {"Tex1", "#1437", "140 kN"},
        {"Tit3", "#1473", ""},
        {"Tex1", "#1442", "40" + s + "22 " + kMkN},
        {"Tex1", "#1443", "40" + s + "84 " + kMkN},
        {"Tex1", "#1444", "19" + s + "1 " + kMkN},
        {"Tex1", "#349", "74" + s + "89 kN"},
        {"Tex1", "#350", "164" + s + "49 kN"},
        {"Tex1", "#351", "239" + s + "38 kN"},
        {"Tex1", "#74", "1" + s + "99   #1448"},
        {"Tex1", "#74", "1" + s + "27   #1449"},
        {"Tex1", "#74", "1" + s + "19   #1450"},
        {"Tit3", "#29", ""},
        {"Tex1", "#84", ""},
        {"FinD", "", ""},
    };
    EXPECT_EQ(Lineas(e), esperado);
  }
}

// Stirrups O 12 at 25 (calc_torsion_test.cpp): 25 cm > ue/8 = 16.3 cm, a failing line and the
// warning with the limit.
TEST_F(ListadoTorsionTest, SeparacionDeCercosNoCumple) {
  EntradaTorsion e;
  e.cercos_diam = 12;
  e.cercos_sep = 25;
  const std::vector<listado::Linea> l = Lineas(e);
  bool linea = false, aviso = false;
  for (const listado::Linea& x : l) {
    linea = linea || (x.texto == "#1968" && x.texto2 == "25,00 > 16,30 cm   #943");
    aviso = aviso || x.texto == "#1968 16,3#452";
  }
  EXPECT_TRUE(linea);
  EXPECT_TRUE(aviso);
}

// Torsion alone in a point locale: the section's numbers and the boxes with '.'.
TEST_F(ListadoTorsionTest, TorsionSolaConPunto) {
  SepDecimal.assign(1, '.');
  const std::vector<listado::Linea> L = Lineas(EntradaTorsion{});
  ASSERT_EQ(L.size(), 24u);
  EXPECT_EQ(L[8].texto2, "0.30#57");
  EXPECT_EQ(L[10].texto2, "#33390.48 kN");
  EXPECT_EQ(L[15].texto2, "40.22 " + kMkN);
  EXPECT_EQ(L[17].texto2, "19.1 " + kMkN);
}

// Torsion alone with Talmor's own message file, byte for byte, in a comma locale; the pane reads
// every line of it.
TEST(ListadoTorsionFichero, TorsionSolaByteAByteConLosTextosDeTalmor) {
  prueba::MensajesMarcados guarda;
  prueba::CargaTextosTalmor();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  IniciaRtf(0);
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir / "Sección Torsión 01.lST.rtf";
  const EntradaTorsion e;
  const ResultadoTorsion r = CalcTorsion(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(listado::GrabaLineas(ruta, LineasListadoTorsion("Sección Torsión 01", e, r,
                                                              TextosResultadoTorsion(r, false), "16",
                                                              "160", "140", 0)));
  SepDecimal = sep;
  prueba::CompruebaListadoDorado(ruta, "seccion_torsion.lST.rtf", 22);
}
}  // namespace
}  // namespace zv::talmor
