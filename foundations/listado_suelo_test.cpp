// The soil bearing listings, line by line, from the window's boxes; message
// n reads "M<n>" and '#' in an expected text stands for the separator.
#include "foundations/listado_suelo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/pack_espanol.h"

namespace zv::suelo {
namespace {

using Ln = listado::Linea;

// The window after Calculate with its defaults (qadm 296.21) and the service
// box ticked; the numbers as the boxes hold them, '.' as typed.
CajasSuelo Cajas() {
  return {{"txtTitulo", "Suelo {1}"}, {"Text3", "1800"},     {"Text4", "6"},
          {"Text2", "30"},            {"Text6", "2"},        {"txtD", "0.80"},
          {"Text1", "14"},            {"txtNc", "30.1396277915191"},
          {"txtNq", "18.4011222187087"}, {"txtNg", "15.0698138957595"},
          {"txtDc", "1.00"},          {"txtDq", "1.00"},     {"txtDg", "1.00"},
          {"txtSc", "1.20"},          {"txtSq", "1.87"},     {"txtSg", "0.70"},
          {"txtIc", "1.00"},          {"txtIq", "1.00"},     {"txtIg", "1.00"},
          {"txtTc", "1.00"},          {"txtTq", "1.00"},     {"txtTg", "1.00"},
          {"txtAnchoEfect", "2.00"},  {"txtAsiento", "25"},  {"txtSPT", "20"},
          {"txtTa", "296.209555"},    {"txtTadm", "296"},    {"txtServ", "240"},
          {"txtQu", "20000"},         {"txtS", "300"},       {"txtAp", "5"},
          {"txtKsp", "0.13"},         {"txtQd", "2572"}};
}

class SueloListado : public prueba::ListadoMarcadoPrueba {
 protected:
  // Lines 41 to the end with the defaults' pressures: line 44's value, the warning lines.
  static std::vector<Ln> Fin(const std::string& servicio, const std::vector<std::string>& avisos) {
    std::vector<Ln> v{{"Tit3", "M1018", ""},
                      {"Tex1", "M1019", "888#63 kN/m2"},
                      {"Tex1", "M1020", "296#00 kN/m2"},
                      {"Tex1", "M1021", servicio},
                      {"Tit3", "M29", ""}};
    for (const auto& a : avisos) v.push_back({"Tex1", a, ""});
    v.push_back({"FinD", "", ""});
    return v;
  }
  // Lines 1 to 32, common to both soil listings.
  static std::vector<Ln> Cabeza() {
    return {
        {"Cabe", "", ""},
        {"Tit1", "M1000", ""},
        {"Tit2", "M1001Suelo \\{1\\}", ""},
        {"Tit3", "M48", ""},
        {"Tex1", "M1002", "1800"},
        {"Tex1", "M1003", "6"},
        {"Tex1", "M1004", "30"},
        {"Tit3", "M1005", ""},
        {"Tex1", "M1006", "2#00M57"},
        {"Tex1", "M1007", "0#80M57"},
        {"Tex1", "M1008", "14#00"},
        {"Tit3", "M1009", ""},
        {"Tex1", "M1010(Nc):", "30#14"},
        {"Tex1", "M1011(Nq):", "18#40"},
        {"Tex1", "M1012(Ng):", "15#07"},
        {"Tit3", "M1013", ""},
        {"Tit3", "M1014", ""},
        {"Tex1", "M1010(dc):", "1#00"},
        {"Tex1", "M1011(dq):", "1#00"},
        {"Tex1", "M1012(dg):", "1#00"},
        {"Tit3", "M1015", ""},
        {"Tex1", "M1010(sc):", "1#20"},
        {"Tex1", "M1011(sq):", "1#87"},
        {"Tex1", "M1012(sg):", "0#70"},
        {"Tit3", "M1016", ""},
        {"Tex1", "M1010(ic):", "1#00"},
        {"Tex1", "M1011(iq):", "1#00"},
        {"Tex1", "M1012(ig):", "1#00"},
        {"Tit3", "M1017", ""},
        {"Tex1", "M1010(tc):", "1#00"},
        {"Tex1", "M1011(tq):", "1#00"},
        {"Tex1", "M1012(tg):", "1#00"},
    };
  }
};

TEST_P(SueloListado, ServiceBlockOnlyWhileTicked) {
  std::vector<Ln> marcado = Cabeza();
  const std::vector<Ln> servicio{
      {"Tit3", "M1022", ""},
      {"Tex1", "M1023", ""},
      {"Tex1", "        - M1024", ""},
      {"Tex1", "        - M1025", ""},
      {"Tex1", "        - M1026", ""},
      {"Tex1", "M1027", "2#00 m"},
      {"Tex1", "M1028", "25#00 mm"},
      {"Tex1", "M1029", "20#00"},
  };
  marcado.insert(marcado.end(), servicio.begin(), servicio.end());
  // Line 42: 3 x 296.209555 = 888.63; line 43 the whole 296 with two decimals.
  const std::vector<Ln> fin = Fin("240#00 kN/m2", {"M1221", "M1030"});
  marcado.insert(marcado.end(), fin.begin(), fin.end());
  const std::vector<Ln> v = ListadoSuelo(Cajas(), true, {"M1221", "M1030"});
  EXPECT_EQ(v.size(), 48u);  // 47 lines with one warning line, here two
  EXPECT_EQ(v, Esperado(marcado));

  // Unticked: lines 33 to 40 left out, "No" without a unit, Msg(84) for no warning.
  CajasSuelo c = Cajas();
  c["txtServ"] = "No";
  std::vector<Ln> sin = Cabeza();
  const std::vector<Ln> fin2 = Fin("No", {"M84"});
  sin.insert(sin.end(), fin2.begin(), fin2.end());
  EXPECT_EQ(ListadoSuelo(c, false, {}), Esperado(sin));
}

TEST_P(SueloListado, SlopeWarningsAsTwoLinesInTheirOrder) {
  const std::vector<Ln> v = ListadoSuelo(Cajas(), false, {"M1174", "M1175"});
  ASSERT_EQ(v.size(), 40u);
  EXPECT_EQ(v[36], (Ln{"Tit3", "M29", ""}));
  EXPECT_EQ(v[37], (Ln{"Tex1", "M1174", ""}));
  EXPECT_EQ(v[38], (Ln{"Tex1", "M1175", ""}));
  EXPECT_EQ(v[39], (Ln{"FinD", "", ""}));
}

TEST_P(SueloListado, RockListingThenSoilListing) {
  const std::vector<Ln> roca{
      {"Cabe", "", ""},
      {"Tit1", "M1000", ""},
      {"Tit2", "Suelo:  Suelo \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M1002", "1800"},
      // No cohesion or angle: the rock's method takes neither.
      {"Tit3", "M1005", ""},
      {"Tex1", "M1006", "2#00M57"},
      {"Tex1", "M1170", "20000#00 kN/m2"},
      {"Tex1", "M1171", "300#00 mm"},
      {"Tex1", "M1172", "5#00 mm"},
      {"Tex1", "M1173", "0#13"},
      {"Tit3", "M1018", ""},
      {"Tex1", "M1021", "2572#00 kN/m2"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(ListadoRoca(Cajas()), Esperado(roca));
  // The fixed heading of the rock listing leaves Msg(1001) as it was.
  EXPECT_EQ(ListadoSuelo(Cajas(), false, {})[2], (Ln{"Tit2", "M1001Suelo \\{1\\}", ""}));
  EXPECT_EQ(Msg(1001), "M1001");
}

INSTANTIATE_TEST_SUITE_P(Separadores, SueloListado, ::testing::Values(",", "."));

// The defaults' soil listing through the builder with the Spanish pack,
// against the same lines typed by hand in Spanish.
TEST(SueloListadoFichero, DefaultsByteForByteWithTheSpanishPack) {
  const prueba::PackEspanol pack;
  CajasSuelo c = Cajas();
  c["txtTitulo"] = "Suelo 01";
  c["txtServ"] = "No";
  const std::vector<Ln> v = ListadoSuelo(c, false, {});
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit1", "CAPACIDAD PORTANTE DEL TERRENO", ""},
      {"Tit2", "Terreno:  Suelo 01", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "Densidad (kg/m3):", "1800"},
      {"Tex1", "Cohesión (kN/m2):", "6"},
      {"Tex1", "Ángulo de rozamiento interno (º):", "30"},
      {"Tit3", "Cimentación", ""},
      {"Tex1", "Ancho efectivo B':", "2,00 m"},
      {"Tex1", "Profundidad de cimentación D:", "0,80 m"},
      {"Tex1", "Sobrecarga a nivel de cimentación q0 (kN/m2):", "14,00"},
      {"Tit3", "Factores de capacidad de carga", ""},
      {"Tex1", "Término de cohesión (Nc):", "30,14"},
      {"Tex1", "Término de sobrecarga (Nq):", "18,40"},
      {"Tex1", "Término de peso específico (Ng):", "15,07"},
      {"Tit3", "Factores de corrección", ""},
      {"Tit3", "Factores de profundidad", ""},
      {"Tex1", "Término de cohesión (dc):", "1,00"},
      {"Tex1", "Término de sobrecarga (dq):", "1,00"},
      {"Tex1", "Término de peso específico (dg):", "1,00"},
      {"Tit3", "Factores de forma", ""},
      {"Tex1", "Término de cohesión (sc):", "1,20"},
      {"Tex1", "Término de sobrecarga (sq):", "1,87"},
      {"Tex1", "Término de peso específico (sg):", "0,70"},
      {"Tit3", "Factores de inclinación de la carga", ""},
      {"Tex1", "Término de cohesión (ic):", "1,00"},
      {"Tex1", "Término de sobrecarga (iq):", "1,00"},
      {"Tex1", "Término de peso específico (ig):", "1,00"},
      {"Tit3", "Factores de talud", ""},
      {"Tex1", "Término de cohesión (tc):", "1,00"},
      {"Tex1", "Término de sobrecarga (tq):", "1,00"},
      {"Tex1", "Término de peso específico (tg):", "1,00"},
      {"Tit3", "Resultados", ""},
      {"Tex1", "Presión de hundimiento:", "888,63 kN/m2"},
      {"Tex1", "Presión admisible por hundimiento (coef. 3):", "296,00 kN/m2"},
      {"Tex1", "Presión admisible de servicio:", "No"},
      {"Tit3", "Avisos", ""},
      {"Tex1", "No existen incidencias reseñables", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
  const std::string bytes = prueba::BytesDelListado(v);
  EXPECT_EQ(bytes, prueba::BytesDelListado(esperado));
  // Written as "<title>.lCS" the file holds those bytes.
  prueba::CarpetaTemporal dir;
  ASSERT_TRUE(listado::GrabaLineas(dir / "Suelo 01.lCS", v));
  std::ifstream f(dir / "Suelo 01.lCS", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), bytes);
}

}  // namespace
}  // namespace zv::suelo
