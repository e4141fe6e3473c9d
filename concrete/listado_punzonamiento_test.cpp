#include "concrete/listado_punzonamiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::punz {
namespace {

constexpr double kListPunzPi = 3.14159265358979;
// Ten o16 bars (m2).
constexpr double kListPunzDiez16 = 10 * kListPunzPi * 0.016 * 0.016 / 4;

// The hand-worked panel: centre, solid slab, 0.30 x 0.30 column, h 30 cm,
// cover 20 mm plus half a o16, ten o16 montaje bars each way, spans 7.00,
// G 0.70 and Q 0.30 t/m2, EHE-98 normal control (1.5, 1.6), HA-25, B 400 S.
EntradaAbaco PanelMaciza() {
  EntradaAbaco e;
  e.cargas.posicion = 1;
  e.cargas.LuzX1 = e.cargas.LuzX2 = e.cargas.LuzY1 = e.cargas.LuzY2 = 7;
  e.cargas.GammaG = 1.5, e.cargas.GammaQ = 1.6;
  e.cargas.planta.peso_propio = 0.5, e.cargas.planta.concargas = 0.2;
  e.cargas.planta.sobrecarga = 0.2, e.cargas.planta.tabiqueria = 0.1;
  EntradaPunz& p = e.punz;
  p.ehe = 1998;
  p.tipo = kNinguno;
  p.Fck = 2500, p.Fcd = static_cast<float>(2500 / 1.5), p.Fyd = static_cast<float>(40000 / 1.15);
  p.canto = 0.30, p.recub = 0.028;
  p.a = p.b = 0.3;
  p.DimAbacoX = p.DimAbacoY = 2.4;
  p.AsSupX = p.AsSupY = kListPunzDiez16;
  p.SepPunz = {0.10, 0.15, 0.15};
  p.ancho_nervio = 12, p.intereje = 80;
  e.Fyk = 40000, e.control = 1, e.recub_nominal = 0.02;
  e.arm_x = e.arm_y = {kListPunzDiez16, 0};
  e.textos.titulo = "Abaco {1}";
  e.textos.planta = "Planta 4";
  e.textos.ambiente_general = "I ";
  e.textos.ambiente_especifico = "Qa";
  e.textos.tipo_caseton = "Ninguno";
  e.textos.canto_caseton = "25";
  e.textos.capa = "5";
  return e;
}

// The same panel ribbed: recoverable formers 12/80, two o12 per rib each
// way (one o10 added in X), stirrups both ways (2 legs o6 at 15 cm).
EntradaAbaco PanelReticular() {
  EntradaAbaco e = PanelMaciza();
  e.punz.tipo = kRecuperable;
  e.textos.tipo_caseton = "Recuperable";
  const double dos12 = 2 * kListPunzPi * 0.012 * 0.012 / 4, uno10 = kListPunzPi * 0.01 * 0.01 / 4;
  e.nervio_x = {dos12, uno10};
  e.nervio_y = {dos12, 0};
  e.punz.AsNervioX = dos12 + uno10;
  e.punz.AsNervioY = dos12;
  const double cercos = 2 * kListPunzPi * 0.006 * 0.006 / 4;
  e.punz.cercos_x = e.punz.cercos_y = {cercos, true};
  e.punz.sep_cercos_x = e.punz.sep_cercos_y = 15;
  return e;
}

std::vector<std::string> Etiquetas(const std::vector<listado::Linea>& v) {
  std::vector<std::string> r;
  for (const auto& l : v) r.push_back(l.texto);
  return r;
}

int Cuenta(const std::vector<listado::Linea>& v, const std::string& etiqueta) {
  const auto e = Etiquetas(v);
  return static_cast<int>(std::count(e.begin(), e.end(), etiqueta));
}

class ListadoPunz : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  ListadoPunz() { SepDecimal = ","; }
  ~ListadoPunz() override { SepDecimal = sep_; }
};

// Written from the listing's table, line by line, for the hand-worked
// solid panel (technical units, EHE-98): tributary 1.53 x 49 = 74.97, the
// two-bay strips' 5/4 each way (far supports free): Nd = 93.71, Fsd =
// 107.77; u0 = 1.2, strut strength 0.272 x 1.2 x 0.3 x 1666.67 = 163.20,
// 1.51; u1 = 4.618, tau_rd = 47.316: 0.272 x 4.618 x 47.316 = 59.43, /
// 107.77 = 0.55. Top bars 2.0106e-3 x 34782.61 (B 400 S, 40000 / 1.15) =
// 69.93 t; the unticked
// refuerzo prints 0.
TEST_F(ListadoPunz, SolidPanelLineByLine) {
  const EntradaAbaco e = PanelMaciza();
  const ResultadoAbaco r = CalculaAbaco(e);
  ASSERT_TRUE(r.punz.calculado);
  const std::string kgcm2 = "kg/cm" + Superindice("2");
  const std::string barras = "69,93 t. + 0,00 t.";
  const std::vector<listado::Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", Msg(394), ""},
      {"Tit2", Msg(305) + "Abaco \\{1\\}", ""},
      {"Tit3", Msg(48), ""},
      {"Tex1", Msg(306), "Planta 4"},
      {"Tex1", Msg(307), "20 " + Msg(425)},
      {"Tex1", Msg(1234), "I "},
      {"Tex1", Msg(310), "250,0 " + kgcm2},
      {"Tex1", Msg(311), "4000 " + kgcm2},
      {"Tex1", Msg(312), Msg(169)},
      {"Tit3", Msg(313), ""},
      {"Tex1", Msg(370), Msg(371)},
      {"Tex1", Msg(314), Msg(1097)},
      {"Tex1", Msg(320), "0,30" + Msg(57)},  // typed whole: no void nor topping
      {"Tex1", Msg(397), "0,30 x 0,30" + Msg(57)},
      {"Tit3", Msg(398), ""},
      {"Tex1", Msg(399), ""},
      {"Tex1", Msg(400), barras},
      {"Tex1", Msg(401), ""},
      {"Tex1", Msg(400), barras},
      {"Tit3", Msg(402), ""},
      {"Tex1", Msg(403), "93,71 t. ; 107,77 t."},
      {"Tex1", Msg(2221), "1,25 / 1,25" + Msg(2222)},
      {"Tex1", Msg(404), "1,20" + Msg(413)},
      {"Tex1", Msg(405), "163,20 t."},
      {"Tex1", Msg(74), "1,51"},
      {"Tit3", Msg(406), ""},
      {"Tex1", Msg(407), "4,62" + Msg(413)},
      {"Tex1", Msg(405), "59,43 t."},
      {"Tex1", Msg(408), "0,55"},
      {"Tit3", Msg(29), ""},
      {"Tex1", Msg(302), ""},
      {"Tex1", Msg(946), ""},
      {"FinD", "", ""},
  };
  const std::vector<listado::Linea> v = Listado_Punzonamiento(e, r);
  ASSERT_EQ(v.size(), esperado.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(v[i].tipo, esperado[i].tipo);
    EXPECT_EQ(v[i].texto, esperado[i].texto);
    EXPECT_EQ(v[i].texto2, esperado[i].texto2);
  }
}

// The ribbed panel prints its rib, drop-panel and rib-shear lines; the
// punching rows add the reinforced block. With B 500 S and row 1 of 8 o10
// (spacings 0.10, 0.15): one row is one perimeter (0.9 x 0.272 / 0.10 =
// 2.448 rows of reach, 1 there), Vsu = 8 x 0.7854e-4 x 40000 = 25.13 (the
// 400 N/mm2 cap, below 50000 / 1.15), Vcu = 47.316 / 1.2 x 4.618 x 0.272 =
// 49.53; (Vcu + Vsu) / Fsd = 74.66 / 107.77 = 0.69 (Nd 5/4 of 74.97, the
// two-bay strips); un =
// 1.2 + 4 sqrt2 x 0.644 = 4.843 (2d beyond the row, corners cut); its
// strength 0.272 x 4.843 x 47.316 = 62.33 against F_out = 1.15 x (93.71 -
// 1.53 x 0.60^2) = 107.14: 0.58.
TEST_F(ListadoPunz, RibbedAndReinforcedBlocks) {
  struct Caso {
    bool nervios, filas;
  };
  const std::vector<int> de_nervios = {378, 321, 395, 396, 906, 347, 349, 350};
  const std::vector<int> de_filas = {409, 410, 411, 412};
  for (const Caso c :
       {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
    SCOPED_TRACE(std::to_string(c.nervios) + std::to_string(c.filas));
    EntradaAbaco e = c.nervios ? PanelReticular() : PanelMaciza();
    if (c.filas) {
      e.punz.Fyd = static_cast<float>(50000 / 1.15);
      e.Fyk = 50000;
      e.punz.AsPunz[0] = 8 * kListPunzPi * 0.01 * 0.01 / 4;
    }
    const ResultadoAbaco r = CalculaAbaco(e);
    ASSERT_TRUE(r.punz.calculado);
    const auto v = Listado_Punzonamiento(e, r);
    for (int n : de_nervios) EXPECT_EQ(Cuenta(v, Msg(n)) > 0, c.nervios) << n;
    EXPECT_EQ(Cuenta(v, Msg(345) + Msg(340) + ": " + Msg(399)), c.nervios ? 1 : 0);
    EXPECT_EQ(Cuenta(v, Msg(74) + " (y-y')"), c.nervios ? 1 : 0);
    EXPECT_EQ(Cuenta(v, Msg(74)), c.nervios ? 2 : 1);
    for (int n : de_filas) EXPECT_EQ(Cuenta(v, Msg(n)), c.filas ? 1 : 0) << n;
    EXPECT_EQ(Cuenta(v, Msg(408)), c.filas ? 2 : 1);
    EXPECT_EQ(v[12].texto2, c.nervios ? "Recuperable" : Msg(1097));
    if (c.filas) {
      auto valor = [&v](int n, int cual = 0) {
        for (const auto& l : v)
          if (l.texto == Msg(n) && cual-- == 0) return l.texto2;
        return std::string("(none)");
      };
      EXPECT_EQ(valor(409), "49,53 t.");
      EXPECT_EQ(valor(410), "25,13 t." + Msg(2220) + "1,00");
      EXPECT_EQ(valor(411), "0,69");
      EXPECT_EQ(valor(412), "4,84" + Msg(413));
      EXPECT_EQ(valor(405, 2), "62,33 t.");
      EXPECT_EQ(valor(408, 1), "0,58");
    }
  }
}

// The rib block of the ribbed panel, the ratios' print forms and the
// units: a rib ratio rounds to its shortest form (2 prints "2"), a rib of
// no design shear ">100", the punching ratio keeps two decimals; SI prints
// kN (factor 10); EHE-08 the cement and not the control; the specific
// exposure class is appended.
TEST_F(ListadoPunz, PrintFormsUnitsAndEdition) {
  EntradaAbaco e = PanelReticular();
  ResultadoAbaco r = CalculaAbaco(e);
  ASSERT_TRUE(r.punz.calculado);
  r.punz.VdNervioX = 1, r.punz.VcuNervioX = 1.5, r.punz.VsuNervioX = 0.5;
  r.punz.VuNervioX = 2.0;
  r.punz.VdNervioY = 0;
  r.punz.d = 0.5, r.punz.u1 = 2, r.punz.tau_rd = 4, r.punz.Fsd = 2;
  r.punz.avisos.clear();
  auto v = Listado_Punzonamiento(e, r);
  auto valor = [&v](const std::string& etiqueta) {
    for (const auto& l : v)
      if (l.texto == etiqueta) return l.texto2;
    return std::string("(none)");
  };
  EXPECT_EQ(valor(Msg(74) + " (x-x')"), "2");
  EXPECT_EQ(valor(Msg(74) + " (y-y')"), ">100");
  EXPECT_EQ(valor(Msg(408)), "2,00");
  EXPECT_EQ(valor(Msg(906)), "7,87 t. + 2,73 t.");  // 2.2619e-4 and 7.854e-5 x 34782.61
  EXPECT_EQ(v[v.size() - 2].texto, Msg(84));
  EXPECT_EQ(valor(Msg(396)), "2,40 x 2,40" + Msg(57));
  EXPECT_EQ(valor(Msg(378)), "0,12" + Msg(57));
  EXPECT_EQ(valor(Msg(321)), "0,80" + Msg(57));

  e.unidades = 0;
  e.punz.ehe = 2008;
  e.textos.cemento = "Otros";
  e.textos.indice_ambiente_especifico = 1;
  SepDecimal = ".";
  v = Listado_Punzonamiento(e, r);
  EXPECT_EQ(valor(Msg(1235)), "Otros");
  EXPECT_EQ(valor(Msg(312)), "(none)");
  EXPECT_EQ(valor(Msg(1234)), "I  + Qa");
  EXPECT_EQ(valor(Msg(906)), "78.68 kN + 27.32 kN");
  EXPECT_EQ(valor(Msg(311)), "400 N/mm" + Superindice("2"));
  EXPECT_EQ(valor(Msg(408)), "2.00");
}

// The Spanish pack, as the program loads it.
void CargaPackEspanolPunz() {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/data/lng/Español/MsgZelva.txt",
                   std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), {});
  int n = 1;
  for (std::size_t p = 0, q; p < s.size() && n <= MsgMax; p = q + 2, ++n) {
    q = s.find("\r\n", p);
    if (q == std::string::npos) q = s.size();
    Msg(n) = Cp1252AUtf8(s.substr(p, q - p));
  }
}

TEST(ListadoPunzFichero, RibbedReinforcedByteForByteWithTheSpanishPack) {
  prueba::MensajesMarcados guarda;
  CargaPackEspanolPunz();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  prueba::CarpetaTemporal dir;
  EntradaAbaco e = PanelReticular();
  e.punz.AsPunz[0] = e.punz.AsPunz[1] = 8 * kListPunzPi * 0.01 * 0.01 / 4;
  e.textos.titulo = "Abaco 01";
  const ResultadoAbaco r = CalculaAbaco(e);
  ASSERT_TRUE(r.punz.calculado);
  const std::string ruta = dir / "Abaco 01.lHV";
  ASSERT_TRUE(listado::GrabaLineas(ruta, Listado_Punzonamiento(e, r)));
  SepDecimal = sep;
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/concrete/testdata/abaco_centro.lHV",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());
}

}  // namespace
}  // namespace zv::punz
