#include "rehabilitation/listado_rh_pilar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globales.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_pilar.h"
#include "rehabilitation/calc_rh_pilar_prueba.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv {
namespace rh_pilar_listado_prueba {
namespace {

using listado::Linea;
using prueba::FrmPruebaCoef;

constexpr int kTecnico = 1, kSI = 0;

TextosVentanaPilar Textos() {
  TextosVentanaPilar t;
  t.titulo = "Pilar {1}";
  t.planta = "Planta 1";
  t.ambiente_general = "I ";
  t.ambiente_especifico = "   ";
  t.posicion = 0;
  t.TxtQ3 = "40";
  t.TxtQ1 = "2";
  t.TxtQ2 = "0";
  return t;
}

// The panel's block with "No usar reducciones" ticked under EHE-08 (the
// panel's defaults: 1.5, 1.15, 1.35, 1.5).
std::vector<Linea> PanelMarcado() {
  return {{"Tit3", "Reducci\xC3\xB3n aceptable de la capacidad resistente (%)", ""},
          {"Tex1", "TIPO DE INFORMACI\xC3\x93N", "Semiprobabilista"},
          {"Tex1", "No usar reducciones", " "},
          {"Tit3", "Coeficientes de seguridad a utilizar", ""},
          {"Tex1", "Normativa a aplicar", "EHE-08"},
          {"Tex1", "Minoraci\xC3\xB3n del hormig\xC3\xB3n", "1#5"},
          {"Tex1", "Minoraci\xC3\xB3n del acero", "1#15"},
          {"Tex1", "Coeficientes b\xC3\xA1sicos de mayoraci\xC3\xB3n", " "},
          {"Tex1", "Cargas permanentes", "1#35"},
          {"Tex1", "Cargas variables", "1#5"},
          {"Tex1", "Coeficientes de mayoraci\xC3\xB3n corregidos", " "},
          {"Tex1", "Cargas permanentes", "1#35"},
          {"Tex1", "Cargas variables", "1#5"}};
}

class ListadoRhPilar : public prueba::ListadoMarcadoPrueba {
 protected:
  ListadoRhPilar() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  std::vector<Linea> Lista(const EntradaPilar& e, const TextosVentanaPilar& t, int ehe,
                           int unidades) {
    r = Calc_Rh_Pilar(e, true, ehe, 0.0f);
    EXPECT_TRUE(r.calculado);
    return Listado_Rh_pilares(e, r, t, w, unidades);
  }
  prueba::ObraDePrueba obra;
  FrmPruebaCoef w;
  ResultadoPilar r;
};

// The hand-worked rectangle (check's test: Nc 105 t, Ns 23.078 t, axial
// 3.20, load factor 1.98 with the accidental eccentricity across b, e_min N
// = 0.02 * 40 = 0.8, M 2 kept; lambda 36 < 79.02), technical units, EHE-08,
// panel ticked: the design-moment row gives that pair, 2 / 0.8.
TEST_P(ListadoRhPilar, RectanguloTecnicoEhe08PanelMarcado) {
  w["chkValLimite"].UsuarioPulsa();
  const listado::Unidades u = listado::UnidadesDeSistema(kTecnico);
  const std::string F = " " + u.Fuerza, M = " " + u.Momento;
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M424", ""},
      {"Tit2", "M111Pilar \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M1234", "I "},
      {"Tex1", "M310", "175#0 " + u.Tension},
      {"Tex1", "M311", "2200 " + u.Tension},
      {"Tit3", "M112", ""},
      {"Tex1", "M113", "3#10M57"},
      {"Tex1", "M426", "M427"},
      {"Tex1", "M428", "0#30M57"},
      {"Tex1", "M429", "0#30M57"},
      {"Tex1", "M430", "M33311#54 + 11#54" + F},  // each face apart
      {"Tex1", "M431", "M3330#00" + F},
      {"Tex1", "M122", "M119"},
      {"Tit3", "M123", ""},
      {"Tex1", "M124", "40#00" + F},
      {"Tex1", "M2180", "2#00" + M},
      {"Tex1", "M2181", "0#00" + M},
      {"Tex1", "M2182", ""},
      {"Tex1", "M435", "2#00 / 0#80" + M},
      {"Tit3", "M127", ""},
      {"Tex1", "M128", "105#00" + F + " + 23#08" + F},
      {"Tex1", "M437", "3#20"},
      {"Tex1", "M438", "1#83"}};  // strain compatibility (calc_rh_pilar_test: 1.829)
  for (const Linea& l : PanelMarcado()) esperado.push_back(l);
  esperado.push_back({"Tit3", "M29", ""});
  esperado.push_back({"Tex1", "M41936#00 < 36#44M420", ""});
  esperado.push_back({"FinD", "", ""});
  EXPECT_EQ(Lista(prueba::RhPilarR(), Textos(), 2008, kTecnico), Esperado(esperado));
}

// A 30 cm circle with the six bars of both faces (U1 = 23.078 t), SI,
// EHE-98, panel unticked on "EHE-98": the circular rows, the design-moment
// row always, the ten reduction rows and the control-level row. lambda =
// 3.10/(0.30/4) = 41.33 >= 35 (EHE-98): the approximate method's ea (EHE-98
// art. 43.5.2, eps 0.0035, the ring's beta 2, eps_y = 19130/2e7 = 0.000957,
// e2 = 2/40 = 0.05 with e1 = e2, the other end's moment unknown: ee = 0.05):
// 1.24 * 0.004457 * (0.3 + 1.0)/(0.3 + 0.5) * 3.10^2/(50 * 0.075) = 0.0055261
// * 1.625 * 2.5627 = 0.023013 m; M436 = 2 + 40 * 0.023013 = 2.9205 t*m =
// 29.20 m*kN (-0.5 gave ee 0.02, ea 1.98 cm).
TEST_P(ListadoRhPilar, CirculoSIEhe98PanelSinMarcar) {
  w["CmbNorma"].FijaListIndex(1);
  const listado::Unidades u = listado::UnidadesDeSistema(kSI);
  EntradaPilar e = prueba::RhPilarR();
  e.circular = true;
  e.canto = -1;
  e.cap_armadura = {e.cap_armadura[0] * 2, 0, 0, 0};
  TextosVentanaPilar t = Textos();
  t.TxtQ3 = "400";
  t.TxtQ1 = "20";
  t.posicion = 2;
  t.ambiente_especifico = "Qa";
  t.indice_ambiente_especifico = 1;
  const std::vector<Linea> v = Lista(e, t, 1998, kSI);
  const auto fila = [&](const std::string& texto) -> const Linea* {
    for (const Linea& l : v)
      if (l.texto == texto) return &l;
    return nullptr;
  };
  ASSERT_TRUE(fila("M426"));
  EXPECT_EQ(fila("M426")->texto2, "M432");
  EXPECT_EQ(fila("M433")->texto2, S("0#30M57"));
  EXPECT_EQ(fila("M434")->texto2, S("M333230#78 " + u.Fuerza));
  EXPECT_EQ(fila("M436")->texto2, S("29#20 " + u.Momento));
  ASSERT_TRUE(fila("M1764"));
  EXPECT_EQ(fila("M1764")->texto2, S("2#30 cm (\xCE\xB2 2#00; \xCE\xB5 3#50 \xE2\x80\xB0)"));
  EXPECT_EQ(fila("M124")->texto2, S("400#00 " + u.Fuerza));
  EXPECT_EQ(fila("M122")->texto2, "M121");
  EXPECT_EQ(fila("M1234")->texto2, "I  + Qa");
  EXPECT_EQ(fila("M310")->texto2, S("17#5 " + u.Tension));
  EXPECT_EQ(fila("M311")->texto2, "220 " + u.Tension);
  EXPECT_FALSE(fila("M427"));
  EXPECT_FALSE(fila("M435"));
  ASSERT_TRUE(fila("M312"));
  EXPECT_FALSE(fila("M312")->texto2.empty());
  EXPECT_FALSE(fila("No usar reducciones"));
  // Ten reduction rows between the information type and the factors.
  std::size_t i = 0;
  while (i < v.size() && v[i].texto != "TIPO DE INFORMACI\xC3\x93N") ++i;
  ASSERT_LT(i + 11, v.size());
  EXPECT_EQ(v[i + 11].tipo, "Tit3");
  EXPECT_EQ(v[i + 11].texto, "Coeficientes de seguridad a utilizar");
}

// A search that never failed lists ">4" as the window shows it.
TEST_P(ListadoRhPilar, SinFalloHasta4) {
  EntradaPilar e = prueba::RhPilarR();
  e.Nd = 1, e.Md1 = 0;
  TextosVentanaPilar t = Textos();
  t.TxtQ3 = "1";
  t.TxtQ1 = "0";
  const std::vector<Linea> v = Lista(e, t, 2008, kTecnico);
  bool visto = false;
  for (const Linea& l : v)
    if (l.texto == "M438") {
      EXPECT_EQ(l.texto2, ">4");
      visto = true;
    }
  EXPECT_TRUE(visto);
  // The design moment 0.02 * 1 was raised above the typed 0: its row shows.
  bool momento = false;
  for (const Linea& l : v) momento = momento || l.texto == "M435";
  EXPECT_TRUE(momento);
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhPilar, ::testing::Values(",", "."));

// The rectangle with the Spanish pack and a decimal comma, byte for byte;
// the pane's reader takes every line. A refused check writes nothing.
TEST(ListadoRhPilarFichero, ByteAByteConElPackEspanol) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  FrmPruebaCoef w;
  w.Abre();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  const EntradaPilar e = prueba::RhPilarR();
  const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
  TextosVentanaPilar t = Textos();
  t.titulo = "Rehab. Pilar Hormig\xC3\xB3n 01";
  const std::string ruta = dir / "pilar.lEP";
  ASSERT_TRUE(GrabaListadoRhPilar(ruta, e, r, t, w, kTecnico));
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_pilar_r.lEP",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  EntradaPilar mala = e;
  mala.indice_recub = 9;
  const ResultadoPilar rm = Calc_Rh_Pilar(mala, true, 2008, 0.0f);
  EXPECT_FALSE(GrabaListadoRhPilar(dir / "mala.lEP", mala, rm, t, w, kTecnico));
  EXPECT_FALSE(std::filesystem::exists(dir / "mala.lEP"));
}

}  // namespace
}  // namespace rh_pilar_listado_prueba
}  // namespace zv
