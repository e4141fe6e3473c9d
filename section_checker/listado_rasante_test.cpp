#include "section_checker/listado_rasante.h"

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

class ListadoRasanteTest : public ::testing::Test {
 protected:
  void SetUp() override { sep_ = SepDecimal; }
  void TearDown() override { SepDecimal = sep_; }
  std::vector<listado::Linea> Lineas(const EntradaRasante& e, int sistema = 0) {
    const ResultadoRasante r = CalcRasante(e);
    EXPECT_TRUE(r.calculado);
    return LineasListadoRasante("Junta {1}", e, r, TextosResultadoRasante(r), sistema);
  }
  std::string sep_;
  prueba::MensajesMarcados msg_;
};

// The defaults (no bars), SI: f 17.5 N/mm2, HA-25, fct,d 0.94367 -> "0.94", B-500-S as 500;
// width 0.30 m, method Msg(1461); compression 0 and tau_d 160 kN/m2; total = concrete =
// max(1.09, 0.70) * 0.4 * 0.94367 = 411.44, coefficient 0.41144 / 0.16 = 2.57; no steel lines, no
// warning.
TEST_F(ListadoRasanteTest, DefectosConAmbosSeparadores) {
  const std::string N = listado::UnidadesDeSistema(0).Tension;
  const std::string kN = " kN/m" + Superindice("2");
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    SepDecimal.assign(1, sep);
    const std::string s(1, sep);
    const std::vector<listado::Linea> esperado = {
        {"Cabe", "", ""},
        {"Tit1", "#1454", ""},
        {"Tit2", "Junta \\{1\\}", ""},
        {"Tit3", "#48", ""},
        {"Tex1", "#1458", "17" + s + "5 " + N},
        {"Tex1", "#310", "25" + s + "0 " + N},
        {"Tex1", "#1459", "0" + s + "94 " + N},
        {"Tex1", "#311", "500 " + N},
        {"Tit3", "#1456", ""},
        {"Tex1", "#1457", "0" + s + "30#57"},
        {"Tex1", "#1464", "#1461"},
        {"Tit3", "#1472", ""},
        {"Tex1", "#1465", "0" + s + "00" + kN},
        {"Tex1", "#1466", "160" + s + "00" + kN},
        {"Tit3", "#1473", ""},
        {"Tex1", "#1467", "411" + s + "44" + kN},
        {"Tex1", "#1468", "411" + s + "44" + kN},
        {"Tex1", "#74", "2" + s + "57"},
        {"Tit3", "#29", ""},
        {"Tex1", "#84", ""},
        {"FinD", "", ""},
    };
    EXPECT_EQ(Lineas(EntradaRasante{}), esperado);
  }
}

// Bars ticked, 1 O 8 every 10 cm, tau_d 1100 kN/m2 above L = 1028.6: method Msg(1463);
// As fyd = pi 0.004^2 * 40000 = 2.01062 t -> "20,11 kN" per " 10" cm (the sign blank, so two
// blanks after the slash); total = steel = 0.9 * 0.670206 * 0.75 = 452.39 kN/m2, concrete 0;
// 452.39 / 1100 = 0.41 and the warning Msg(1460).
TEST_F(ListadoRasanteTest, CosidoPorEncimaDelLimite) {
  const std::string kN = " kN/m" + Superindice("2");
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    SepDecimal.assign(1, sep);
    const std::string s(1, sep);
    EntradaRasante e;
    e.barras = true;
    e.tau = 1100;
    const std::vector<listado::Linea> L = Lineas(e);
    ASSERT_EQ(L.size(), 23u);
    EXPECT_EQ(L[10], (listado::Linea{"Tex1", "#1464", "#1463"}));
    EXPECT_EQ(L[13], (listado::Linea{"Tex1", "#1466", "1100" + s + "00" + kN}));
    EXPECT_EQ(L[14], (listado::Linea{"Tex1", "#1470", "#33320" + s + "11 kN / 10 cm"}));
    EXPECT_EQ(L[16], (listado::Linea{"Tex1", "#1467", "452" + s + "39" + kN}));
    EXPECT_EQ(L[17], (listado::Linea{"Tex1", "#1468", "0" + s + "00" + kN}));
    EXPECT_EQ(L[18], (listado::Linea{"Tex1", "#1469", "452" + s + "39" + kN}));
    EXPECT_EQ(L[19], (listado::Linea{"Tex1", "#74", "0" + s + "41"}));
    EXPECT_EQ(L[21], (listado::Linea{"Tex1", "#1460", ""}));
  }
}

// Too few bars (every 20 cm, rho 0.00084): the force listed is 0, the spacing 20, and the ratio
// warning comes before nothing else; a fractional spacing takes the work's separator.
TEST_F(ListadoRasanteTest, CuantiaInsuficienteYSeparacionDecimal) {
  SepDecimal.assign(1, ',');
  EntradaRasante e;
  e.barras = true;
  e.cosido_sep = 20;
  std::vector<listado::Linea> L = Lineas(e);
  EXPECT_EQ(L[14].texto2, "#3330,00 kN / 20 cm");
  EXPECT_EQ(L[21], (listado::Linea{"Tex1", "#503 < 0.001 )", ""}));
  e.cosido_sep = 12.5;
  L = Lineas(e);
  EXPECT_EQ(L[14].texto2, "#33320,11 kN / 12,5 cm");
}

// Technical units: strengths in kg/cm2 (f 175.0, fck 250.0, fct,d 9.44, fyk as held 50000 * 0.1 =
// 5000), force in t (2.01062).
TEST_F(ListadoRasanteTest, SistemaTecnico) {
  SepDecimal.assign(1, ',');
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  EntradaRasante e;
  e.barras = true;
  const std::vector<listado::Linea> L = Lineas(e, 1);
  EXPECT_EQ(L[4].texto2, "175,0 " + u.Tension);
  EXPECT_EQ(L[6].texto2, "9,44 " + u.Tension);
  EXPECT_EQ(L[7].texto2, "5000 " + u.Tension);
  EXPECT_EQ(L[14].texto2, "#3332,01 t. / 10 cm");
}

// The defaults' listing with Talmor's own message file, byte for byte, in a comma locale; the
// pane reads every line of it.
TEST(ListadoRasanteFichero, DefectosByteAByteConLosTextosDeTalmor) {
  prueba::MensajesMarcados guarda;
  prueba::CargaTextosTalmor();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  IniciaRtf(0);
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir / "Sección Rasante 01.lSR.rtf";
  const EntradaRasante e;
  const ResultadoRasante r = CalcRasante(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(listado::GrabaLineas(
      ruta, LineasListadoRasante("Sección Rasante 01", e, r, TextosResultadoRasante(r), 0)));
  SepDecimal = sep;
  prueba::CompruebaListadoDorado(ruta, "seccion_rasante.lSR.rtf", 19);
}

}  // namespace
}  // namespace zv::talmor
