// The slope's listing: its lines with every message marked, once per
// decimal separator, and one file in the real Spanish pack byte for byte.
#include "foundations/listado_talud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ficheros.h"
#include "foundations/calc_talud.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/pack_espanol.h"

namespace zv::talud {
namespace {

using Ln = listado::Linea;

// The window's defaults, undrained: F 0.84 (calc_talud_test) with the warning.
EntradaTalud TaludDefecto() {
  EntradaTalud e;
  e.H = 2.2, e.Dh = 1.2, e.gamma = 1.8, e.c = 1, e.q = 0.5, e.phi = 0, e.beta = 45;
  e.estrato = true;
  return e;
}

class TaludListado : public prueba::ListadoMarcadoPrueba {};

TEST_P(TaludListado, UndrainedWithStratumAndTheWarning) {
  const EntradaTalud e = TaludDefecto();
  const std::vector<Ln> v = ListadoTalud(e, calc_taludes(e), "Talud 01", 1);
  // 0.5 t/m2 and 1 t/m2 in kg/m2: x 1000.
  const std::string kg = listado::UnidadesDeSistema(1).CargaSup;
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit1", "M1141", ""},
      {"Tit2", "M1142Talud 01", ""},
      {"Tit3", "M1143", ""},
      {"Tex1", "M1144", S("2#20M57")},
      {"Tex1", "M1145", S("1#20M57")},
      {"Tex1", "M1146", S("500#00 ") + kg},
      {"Tex1", "M1150", S("45#00 \xC2\xBA")},
      {"Tex1", "M1152", "M1153"},
      {"Tit3", "M1147", ""},
      {"Tex1", "M1148", S("1800#00 kg/m3")},
      {"Tex1", "M1149", S("1000#0 ") + kg},
      {"Tex1", "M1151", S("0#00 \xC2\xBA (M1153) ")},
      {"Tit3", "M29", ""},
      {"Tex1", "M1155", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
}

TEST_P(TaludListado, DrainedWithoutStratumHasNoDepthLineAndNoWarning) {
  EntradaTalud e = TaludDefecto();
  e.estrato = false;
  e.drenado = true;
  e.phi = 30;
  const ResultadoTalud r = calc_taludes(e);  // N 22: F 3.29
  const std::vector<Ln> v = ListadoTalud(e, r, "T", 1);
  EXPECT_FALSE(Tiene(v, "M1145"));
  ASSERT_EQ(v.size(), 15u);
  EXPECT_EQ(v[4], (Ln{"Tex1", "M1144", S("2#20M57")}));
  EXPECT_EQ(v[5].texto, "M1146");
  EXPECT_EQ(Valor(v, "M1152"), "M1154");
  EXPECT_EQ(Valor(v, "M1151"), S("30#00 \xC2\xBA (M1154) "));
  const std::vector<Ln> fin(v.end() - 3, v.end());
  EXPECT_EQ(fin, (std::vector<Ln>{{"Tit3", "M29", ""}, {"Tex1", "M84", ""}, {"FinD", "", ""}}));
}

TEST_P(TaludListado, SurchargeAndCohesionInTheAreaLoadUnitOfTheWork) {
  EntradaTalud e = TaludDefecto();
  // SI: a cohesion typed as 10 kN/m2 is 1 t/m2, listed x 10 with one decimal.
  const std::string kn = listado::UnidadesDeSistema(0).CargaSup;
  std::vector<Ln> v = ListadoTalud(e, calc_taludes(e), "T", 0);
  EXPECT_EQ(Valor(v, "M1149"), S("10#0 ") + kn);
  EXPECT_EQ(Valor(v, "M1146"), S("5#00 ") + kn);
  // Technical: 0.5 t/m2 is 500 kg/m2; a cohesion of 7.5 t/m2 is 7500.
  e.c = 7.5;
  v = ListadoTalud(e, calc_taludes(e), "T", 1);
  const std::string kg = listado::UnidadesDeSistema(1).CargaSup;
  EXPECT_EQ(Valor(v, "M1146"), S("500#00 ") + kg);
  EXPECT_EQ(Valor(v, "M1149"), S("7500#0 ") + kg);
}

INSTANTIATE_TEST_SUITE_P(Separadores, TaludListado, ::testing::Values(",", "."));

// The file as written: accents as \'hh escapes (capitals and "º" as their
// code-page byte), the title's braces escaped, the superscript of m2, CR LF.
TEST(TaludListadoArchivo, SpanishListingByteForByte) {
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir.ruta() + "/Talud {1}.lZT";
  {
    prueba::PackEspanol pack;
    const EntradaTalud e = TaludDefecto();
    ASSERT_TRUE(listado::GrabaLineas(ruta, ListadoTalud(e, calc_taludes(e), "Talud {1}", 1)));
  }
  const std::string T = "\\f0\\b0\\cf3\\fs20 \\tab ";
  const std::string T3 = "\\f0\\b\\cf3\\fs20 ";
  const std::string kg = "kg/m\\up10\\fs13 2\\up0\\fs20 ";
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
      "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf1\\fs28 ESTABILIDAD DE TALUDES\\par\\par\r\n"
      "\\f0\\b\\cf2\\fs24 Talud: Talud \\{1\\}\\par\r\n" +
      T3 + "Geometr\\'eda\\par\r\n" +
      T + "Altura del talud:\\tab 2,20 m\\par\r\n" +
      T + "Profundidad del estrato duro bajo el pie:\\tab 1,20 m\\par\r\n" +
      T + "Sobrecarga en coronaci\\'f3n:\\tab 500,00 " + kg + "\\par\r\n" +
      T + "\xC1ngulo del talud:\\tab 45,00 \xBA\\par\r\n" +
      T + "Condiciones de drenaje:\\tab Sin drenaje\\par\r\n" +
      T3 + "Caracter\\'edsticas del terreno\\par\r\n" +
      T + "Densidad:\\tab 1800,00 kg/m3\\par\r\n" +
      T + "Cohesi\\'f3n:\\tab 1000,0 " + kg + "\\par\r\n" +
      T + "\xC1ngulo de rozamiento interno:\\tab 0,00 \xBA (Sin drenaje) \\par\r\n" +
      T3 + "Avisos\\par\r\n" +
      T + "El coeficiente de seguridad del talud no alcanza el m\\'ednimo exigido de 1,5.\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo(ruta), esperado);
}

}  // namespace
}  // namespace zv::talud
