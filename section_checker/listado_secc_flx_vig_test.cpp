// The listing of the beam-section bending check, line by line, with the
// test pack (message n reads "M<n>") and both decimal separators. The rows
// restate what the window shows; the numbers are the hand results of
// calc_secc_flx_vig_test.cpp: T = 5·π·0.0125²·43478.26 = 106.712 t → 1067,12 kN,
// Ftop = 2·π·0.006²·43478.26 = 9.8346 t → 98,35 kN, b 0.30, h 0.50 m, cover 25 mm,
// HA-25 (25.0 N/mm²), B-500-S (50000 t/m² → 500 N/mm²).
#include "section_checker/listado_secc_flx_vig.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "listing/linea_rtf.h"
#include "section_checker/calc_secc_flx_vig.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

using listado::Linea;

EntradaSeccFlxVig ListadoSeccDefecto(double M) {
  EntradaSeccFlxVig e;
  e.b = 0.30;
  e.h = 0.50;
  e.c = 0.025;
  e.s = 0.020;
  e.diametro_cercos = 8;
  e.capas[0] = {true, {5, 25}, {2, 12}, false};
  e.superior = {true, {2, 12}, {2, 12}, false};
  e.fck = 2500;
  e.fyk = 50000;
  e.M = M;
  return e;
}

std::vector<Linea> ListadoEsperado(const std::string& coma, const std::string& mf,
                                   const std::string& k1, const std::string& k2,
                                   const std::string& k3, const std::vector<std::string>& avisos) {
  const std::string nmm = "N/mm" + Superindice("2");
  std::vector<Linea> v = {
      {"Cabe", "", ""},
      {"Tit1", "M1420", ""},
      {"Tit2", "M1425Viga \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M310", "25" + coma + "0 " + nmm},
      {"Tex1", "M311", "500 " + nmm},
      {"Tit3", "M87", ""},
      {"Tex1", "M470", "0" + coma + "30M57"},
      {"Tex1", "M471", "0" + coma + "50M57"},
      {"Tex1", "M474", "M3331067" + coma + "12 kN"},
      {"Tex1", "M1426", "M33398" + coma + "35 kN"},
      {"Tit3", "M1471", ""},
      {"Tex1", "M1432", mf + " m\xC2\xB7kN"},  // the moment unit of every listing
      {"Tex1", "M1433", "0 kN"},
      {"Tit3", "M1473", ""},
      {"Tex1", "M478", k1},
      {"Tex1", "M74", k2 + "   M1451"},
      {"Tex1", "M74", k3 + "   M1452"},
      {"Tit3", "M1478", ""},
      {"Tex1", "M1479", "No dúctil"},
      {"Tex1", "M1480", " 0 %"},
      {"Tit3", "M29", ""},
  };
  for (const std::string& a : avisos) v.push_back({"Tex1", a, ""});
  v.push_back({"FinD", "", ""});
  return v;
}

TEST(ListadoSeccFlxVig, LinesOfTheDefaultsAndOfANoDemandCheckInBothSeparators) {
  prueba::MensajesMarcados marcas("M");
  const std::string sep_antes = SepDecimal;
  for (const std::string coma : {",", "."}) {
    SCOPED_TRACE(coma);
    SepDecimal = coma;
    // 400 kN·m: the boxes hold 0,96 / 0,92 / 2,38 as the window wrote them (the section
    // 38.35/40 = 0.959, 106.71/116.06 = 0.919, 9.048/3.80 = 2.381).
    TextosSeccFlxVig t{"Viga {1}", "400", "0", "0" + coma + "96", "0" + coma + "92",
                       "2" + coma + "38", "No dúctil", " 0 %"};
    EXPECT_EQ(Listado_SeccFlxVig(ListadoSeccDefecto(40), CalculaSeccFlxVig(ListadoSeccDefecto(40)), t),
              ListadoEsperado(coma, "400", "0" + coma + "96", "0" + coma + "92", "2" + coma + "38", {"M1453M1451"}));
    // 100 kN·m: no compression demand, the box holds M294, listed as it is;
    // no warning → one M84 row; the section 38.35/10 = 3.835 → 3,83 (the box's own
    // rounding of 3.8345), the tension bars 106.71/23.18 = 4.604 → 4,60.
    t = {"Viga {1}", "100", "0", "3" + coma + "83", "4" + coma + "60", "M294", "No dúctil", " 0 %"};
    EXPECT_EQ(Listado_SeccFlxVig(ListadoSeccDefecto(10), CalculaSeccFlxVig(ListadoSeccDefecto(10)), t),
              ListadoEsperado(coma, "100", "3" + coma + "83", "4" + coma + "60", "M294", {"M84"}));
  }
  SepDecimal = sep_antes;
}

TEST(ListadoSeccFlxVig, MinimumWarningsCarryTheirPercentageWithTheWorksSeparator) {
  prueba::MensajesMarcados marcas("M");
  const std::string sep_antes = SepDecimal;
  SepDecimal = ",";
  ResultadoSeccFlxVig r;
  r.avisos = {{443, 0, 85.25}, {448, 0, 0.44}, {1453, 1452}};
  EXPECT_EQ(TextosAvisosSeccFlxVig(r),
            (std::vector<std::string>{"M443( 85,25% )", "M448( 0,44% )", "M1453M1452"}));
  SepDecimal = sep_antes;
}

}  // namespace
}  // namespace zv

#include "section_checker/listado_talmor_prueba.h"

#include <fstream>
#include <iterator>
#include <regex>
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

// Every check's stored listing was written in a comma work: not one
// figure in it carries a point (fck "25,0 N/mm2", the coefficients as
// their boxes read).
TEST(ListadosTalmorFichero, ACommaWorkListsNoPointFigure) {
  const std::regex punto(R"([0-9 ]\.[0-9])");
  for (const char* dorado : {"seccion_corte.lSC.rtf", "seccion_flecha.lSF.rtf",
                             "seccion_pilar.lSP.rtf", "seccion_rasante.lSR.rtf",
                             "seccion_torsion.lST.rtf", "seccion_viga_flexion.lSV.rtf",
                             "seccion_fisuracion_axil.lSS.rtf"}) {
    std::ifstream f(std::string(ZEL_SOURCE_DIR) + "/section_checker/testdata/" + dorado,
                    std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), {});
    ASSERT_FALSE(texto.empty()) << dorado;
    std::smatch m;
    EXPECT_FALSE(std::regex_search(texto, m, punto)) << dorado << ": " << m.str();
  }
}

// The defaults' listing with Talmor's own message file, byte for byte, in a
// comma locale; the pane reads every line of it.
TEST(ListadoSeccFlxVigFichero, DefaultsByteForByteWithTalmorsTexts) {
  prueba::MensajesMarcados guarda;
  prueba::CargaTextosTalmor();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  IniciaRtf(0);
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir / "Sección Viga Flexión 01.lSV.rtf";
  const EntradaSeccFlxVig e = ListadoSeccDefecto(40);
  const TextosSeccFlxVig t{"Sección Viga Flexión 01", "400", "0", "0,96", "0,92", "2,38",
                           "No dúctil", " 0 %"};
  ASSERT_TRUE(listado::GrabaLineas(ruta, Listado_SeccFlxVig(e, CalculaSeccFlxVig(e), t)));
  SepDecimal = sep;
  prueba::CompruebaListadoDorado(ruta, "seccion_viga_flexion.lSV.rtf");
}

}  // namespace
}  // namespace zv
