// The settlement listing: its lines with every message marked, once per
// decimal separator, and one file in the real Spanish pack byte for byte.
#include "foundations/listado_asiento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ficheros.h"
#include "foundations/calc_asiento.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/pack_espanol.h"

namespace zv::asiento {
namespace {

using Ln = listado::Linea;

// The window's footing: 2 × 3 m at D 0.80, N 120 t (1200 kN), strata of 4
// and 3 m as typed.
struct CasoListado {
  EntradaAsiento e;
  TextosListadoAsiento t;
};
CasoListado Caso(int tipo, int unidades) {
  CasoListado c;
  EntradaAsiento& e = c.e;
  e.A = 2, e.B0 = 3, e.D = 0.8, e.N = 1200, e.tipo = tipo, e.estratos = 2;
  e.e[0] = {4, 500000, 0.3, 21, 20};
  e.e[1] = {3, 500000, 0.3, 21, 20};
  TextosListadoAsiento& t = c.t;
  t.titulo = "Asiento Zapata 01";
  t.unidades = unidades;
  t.N = 120;
  t.tipo = tipo;
  t.estratos = 2;
  t.metodo = tipo == kGranularFino ? "Burland" : "El\xC3\xA1stico";
  t.filas[0] = {"4", "500000", "0.3", "21", "20"};
  t.filas[1] = {"3,5", "4e5", "0,25", "19", "5"};
  return c;
}

class AsientoListado : public prueba::ListadoMarcadoPrueba {};

TEST_P(AsientoListado, ElasticStrataInATechnicalWork) {
  const CasoListado c = Caso(kGranularGrueso, 1);
  const ResultadoAsiento r = Calc_Asiento(c.e);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::vector<Ln> v = ListadoAsiento(c.t, r);
  // q 200 kN/m² = 20 t/m² = 2 kg/cm². z_I 6.9, 6.1 under the footing:
  // σv/10 = 21·6.9/10 = 14.49 above Δσ = 127.32·(atan(0.03864) +
  // 1.4385·(1/39.46 + 1/38.21)) = 14.35, while at 6.8 Δσ 14.80 > 14.28.
  // The settlement with two decimals.
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit2", "M48: Asiento Zapata 01", ""},
      {"Tit3", "M1147", ""},
      {"Tex1", "M1350", "2"},
      {"Tex1", "M1351 1:", S("h = 4#00   MY = 500000   Nu = 0.3   P.Esp. = 21")},
      {"Tex1", "M1351 2:", S("h = 3#50   MY = 4e5   Nu = 0,25   P.Esp. = 19")},
      {"Tex1", "M1195", "El\xC3\xA1stico"},
      {"Tit3", "M510", ""},
      {"Tex1", "M511", S("3#00M57")},
      {"Tex1", "M512", S("2#00M57")},
      {"Tex1", "M1591", S("120#00 t.")},
      {"Tex1", "M520 (x-x')", S("0#00 ") + u.Momento},
      {"Tex1", "M520 (y-y')", S("0#00 ") + u.Momento},
      {"Tit3", "M1352", ""},
      {"Tex1", "M521", S("2#00 ") + u.Tension},
      {"Tex1", "M1354", S("6#90M57")},
      {"Tex1", "M1353", listado::D2(r.s) + " mm"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
}

TEST_P(AsientoListado, BlowCountsInAnSiWorkWithTheWarning) {
  CasoListado c = Caso(kGranularFino, 0);
  c.e.e[0].spt = 5;
  c.t.Mx = 12;
  c.t.My = -3;
  const ResultadoAsiento r = Calc_Asiento(c.e);
  const std::vector<Ln> v = ListadoAsiento(c.t, r);
  const listado::Unidades u = listado::UnidadesDeSistema(0);
  EXPECT_EQ(Valor(v, "M1351 1:"), S("h = 4#00   SPT = 20"));
  EXPECT_EQ(Valor(v, "M1351 2:"), S("h = 3#50   SPT = 5"));
  EXPECT_EQ(Valor(v, "M1195"), "Burland");
  // 120 t is 1200 kN; 12 and −3 m·t are 120 and −30 m·kN; 200 kN/m² is
  // 0.20 N/mm².
  EXPECT_EQ(Valor(v, "M1591"), S("1200#00 kN"));
  EXPECT_EQ(Valor(v, "M520 (x-x')"), S("120#00 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M520 (y-y')"), S("-30#00 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M521"), S("0#20 ") + u.Tension);
  // z_I = 2^0.7686.
  EXPECT_EQ(Valor(v, "M1354"), S("1#70M57"));
  const std::vector<Ln> fin(v.end() - 3, v.end());
  EXPECT_EQ(fin, (std::vector<Ln>{{"Tit3", "M29", ""}, {"Tex1", "M1349", ""}, {"FinD", "", ""}}));
  EXPECT_EQ(v.size(), 20u);
}

TEST_P(AsientoListado, WindowTextsRoundAsTheBoxesShowThem) {
  ResultadoAsiento r;
  r.q = 222.2222;
  r.s = 0.7072;
  EXPECT_EQ(TextoTensionAsiento(r), "222");
  EXPECT_EQ(TextoAsiento(r), S("0#71"));
  r.s = 9.625;
  EXPECT_EQ(TextoAsiento(r), S("9#63"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, AsientoListado, ::testing::Values(",", "."));

TEST(AsientoListadoArchivo, SpanishListingByteForByte) {
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir.ruta() + "/Asiento {1}.lZ1";
  {
    prueba::PackEspanol pack;
    CasoListado c = Caso(kGranularFino, 0);
    c.t.titulo = "Asiento {1}";
    c.e.estratos = c.t.estratos = 1;
    ASSERT_TRUE(listado::GrabaLineas(ruta, ListadoAsiento(c.t, Calc_Asiento(c.e))));
  }
  const std::string T = "\\f0\\b0\\cf3\\fs20 \\tab ";
  const std::string T3 = "\\f0\\b\\cf3\\fs20 ";
  const std::string mkn = "m\\'b7kN";
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
      "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf2\\fs24 Datos generales: Asiento \\{1\\}\\par\r\n" +
      T3 + "Caracter\\'edsticas del terreno\\par\r\n" +
      T + "N\\'famero de estratos:\\tab 1\\par\r\n" +
      T + "Estrato 1:\\tab h = 4,00   SPT = 20\\par\r\n" +
      T + "M\\'e9todo de c\\'e1lculo:\\tab Burland\\par\r\n" +
      T3 + "Geometr\\'eda de la cimentaci\\'f3n\\par\r\n" +
      T + "Largo: \\tab 3,00 m\\par\r\n" +
      T + "Ancho: \\tab 2,00 m\\par\r\n" +
      T + "Carga vertical N:\\tab 1200,00 kN\\par\r\n" +
      T + "Momento sobre la cimentaci\\'f3n:  (x-x')\\tab 0,00 " + mkn + "\\par\r\n" +
      T + "Momento sobre la cimentaci\\'f3n:  (y-y')\\tab 0,00 " + mkn + "\\par\r\n" +
      T3 + "Asiento estimado\\par\r\n" +
      T + "Tensi\\'f3n sobre el terreno: \\tab 0,20 N/mm\\up10\\fs13 2\\up0\\fs20 \\par\r\n" +
      T + "Profundidad de influencia:\\tab 1,70 m\\par\r\n" +
      T + "Asiento:\\tab 9,62 mm\\par\r\n" +
      T3 + "Avisos\\par\r\n" +
      T + "No existen incidencias rese\\'f1ables\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo(ruta), esperado);
}

}  // namespace
}  // namespace zv::asiento
