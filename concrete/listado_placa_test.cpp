// The two-way slab listings, line by line, for the hand-worked panels of
// concrete/placa_prueba.h (their arithmetic is in calc_placa_test.cpp and
// repeated here where the listing adds its own: unit factors, ratios,
// verdicts). Message n reads "M<n>"; '#' in an expected text stands for the
// user's decimal separator, and every case runs with both separators.
#include "concrete/listado_placa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "concrete/calc_placa.h"
#include "concrete/placa_prueba.h"
#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/kit_listado.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::placa {
namespace {

namespace fs = std::filesystem;
using listado::Linea;
using namespace paneles;

const std::string kKgCm2 = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
const std::string kMt = "m\xC2\xB7t";
const std::string kMkN = "m\xC2\xB7kN";

TextosVentanaPlaca Textos() {
  TextosVentanaPlaca t;
  t.titulo = "Panel {A}";
  t.planta = "Planta 1";
  t.particion = "Tabiques";
  t.ambiente_general = "IIa";
  t.ambiente_especifico = "   ";
  t.indice_ambiente_especifico = 0;
  t.cemento = "Recomendado";
  t.tipo_caseton = "Recuperable";
  t.canto_caseton = "25";
  t.capa = "5";
  return t;
}

class ListadoPlacaTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    marcados_.emplace("M");
    sep_ = SepDecimal;
    SepDecimal = GetParam();
  }
  void TearDown() override {
    marcados_.reset();
    SepDecimal = sep_;
  }
  // '#' is the user's separator.
  std::string S(std::string s) const {
    for (char& c : s)
      if (c == '#') c = SepDecimal[0];
    return s;
  }
  std::vector<Linea> Lista(const EntradaPlaca& e, int unidades = 1,
                           const TextosVentanaPlaca& t = Textos()) {
    r_ = CalcPlaca(e);
    EXPECT_TRUE(r_.calculado) << r_.rechazo.msg;
    return ListadoPlaca(e, r_, t, unidades);
  }
  static std::optional<Linea> Busca(const std::vector<Linea>& v, const std::string& texto) {
    for (const Linea& l : v)
      if (l.texto == texto) return l;
    return std::nullopt;
  }
  ResultadoPlaca r_;

 private:
  std::optional<zv::prueba::MensajesMarcados> marcados_;
  std::string sep_;
};

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoPlacaTest, ::testing::Values(",", "."));

TEST_P(ListadoPlacaTest, ReticularCentroEnteroEnTecnico) {
  const std::vector<Linea> v = Lista(PanelA());
  // Forces 2 d12 * fyd = 2.261947e-4 * 50000 / 1.15 = 9.83 t; panel moments
  // (2.55487 + 2.30617) * 4.2857 = 20.83 (supports) and 2 * 2.55487 *
  // 4.2857 = 21.90 (span) m*t (calc_placa_test.cpp, A_ReticularCentro); the
  // column band's supports 2.55487 / 2.99447 = 0.85 in each box; 6 / (0.30
  // - 0.03) = 22.22; 6 / 0.20895 = 28.72 with 0.20895 < 0.27: M367.
  const std::string F = "M333" + S("9#83") + " t.";
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M369", ""},
      {"Tit2", "M305Panel \\{A\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M306", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M1234", "IIa"},
  };
  // Materials come from the concrete kit: fck with the work's separator,
  // fyk, the cement.
  ASSERT_GE(v.size(), 11u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(v[i], esperado[i]) << i;
  EXPECT_EQ(v[8], (Linea{"Tex1", "M310", S("250#0 ") + kKgCm2}));
  EXPECT_EQ(v[9], (Linea{"Tex1", "M311", "5000 " + kKgCm2}));
  EXPECT_EQ(v[10], (Linea{"Tex1", "M1235", "Recomendado"}));
  const std::vector<Linea> resto = {
      {"Tit3", "M313", ""},
      {"Tex1", "M370", "M371"},
      {"Tex1", "M314", "Recuperable"},
      {"Tex1", "M374", S("6#00M57")},
      {"Tex1", "M375", S("6#00M57")},
      {"Tex1", "M378", S("0#10M57")},
      {"Tex1", "M321", S("0#70M57")},
      {"Tex1", "M320", S("0#30M57   (25+5)")},
      // 300 - 36 mm: the inner layer's depth both directions take.
      {"Tex1", "M2240", "264 M425"},
      {"Tit3", "M379", ""},
      {"Tex1", "M380", ""},
      {"Tex1", "M381", F},
      {"Tex1", "M382", F},
      {"Tex1", "M335", F},
      {"Tex1", "M383", ""},
      {"Tex1", "M381", F},
      {"Tex1", "M382", F},
      {"Tex1", "M335", F},
      {"Tex1", "M384", ""},
      {"Tex1", "M381", F},
      {"Tex1", "M382", F},
      {"Tex1", "M335", F},
      {"Tex1", "M385", ""},
      {"Tex1", "M381", F},
      {"Tex1", "M382", F},
      {"Tex1", "M335", F},
      {"Tit3", "M386", ""},
      {"Tex1", "M342", S("20#83 ") + kMt},
      {"Tex1", "M343", S("20#83 ") + kMt},
      {"Tex1", "M344", S("21#90 ") + kMt},
      {"Tex1", "M74", S("0#85")},
      {"Tit3", "M387", ""},
      {"Tex1", "M342", S("20#83 ") + kMt},
      {"Tex1", "M343", S("20#83 ") + kMt},
      {"Tex1", "M344", S("21#90 ") + kMt},
      {"Tex1", "M74", S("0#85")},
      {"Tit3", "M352", ""},
  };
  for (std::size_t i = 0; i < resto.size(); ++i) EXPECT_EQ(v[11 + i], resto[i]) << 11 + i;
  std::size_t k = 11 + resto.size();
  // Inertias of the last band in cm4, as every listing.
  EXPECT_EQ(v[k].texto, "M78");
  EXPECT_EQ(v[k].texto2, "M359" + listado::Inercia(r_.InerciaBruta));
  EXPECT_EQ(v[k + 1], (Linea{"Tex1", " ", "M360" + listado::Inercia(r_.InerciaFisurada)}));
  EXPECT_EQ(v[k + 2], (Linea{"Tex1", "M362", TextoFlechaPlaca(r_.FlechaInstantanea, 6.0)}));
  EXPECT_EQ(v[k + 3], (Linea{"Tex1", "M363", TextoFlechaPlaca(r_.FlechaTotal, 6.0)}));
  EXPECT_EQ(v[k + 4], (Linea{"Tex1", "M364", TextoFlechaPlaca(r_.FlechaActiva, 6.0)}));
  const std::vector<Linea> fin = {
      {"Tex1", "M390", S("22#22")},
      {"Tex1", "M493 2008 (x-x'):", S("147#97M367")},
      {"Tex1", "M392", S("22#22")},
      {"Tex1", "M493 2008 (y-y'):", S("147#97M367")},
      {"Tit3", "M29", ""},
      {"Tex1", "M1954 M383, M1955 1.", ""},
      {"Tex1", "M1954 M383, M1955 2.", ""},
      {"Tex1", "M1954 M385, M1955 1.", ""},
      {"Tex1", "M1954 M385, M1955 2.", ""},
      {"Tex1", "M298", ""},
      {"Tex1", "M299", ""},
      {"FinD", "", ""},
  };
  ASSERT_EQ(v.size(), k + 5 + fin.size());
  for (std::size_t i = 0; i < fin.size(); ++i) EXPECT_EQ(v[k + 5 + i], fin[i]) << k + 5 + i;
}

TEST_P(ListadoPlacaTest, TextoDeFlecha) {
  // 0.0123456 m: 1.23456 cm cut to 1.234, shown 1.23; 6 / 0.0123456 =
  // 486.0 cut to 486.
  EXPECT_EQ(TextoFlechaPlaca(0.0123456, 6.0), S("1#23M83(1/ 486)"));
  // No deflection, or a ratio from ten million on: M81.
  EXPECT_EQ(TextoFlechaPlaca(0.0, 6.0), S("0#00M83M81"));
  EXPECT_EQ(TextoFlechaPlaca(6e-7, 6.0), S("0#00M83M81"));
  // A lifted slab is no negative length and has a ratio: 0.001 m = 0.10
  // cm upward, 6 / 0.001 = 6000; one beyond its span (6 / 12 = 0.5) fails
  // any limit, never "(1/ 0)".
  EXPECT_EQ(TextoFlechaPlaca(-0.001, 6.0), S("0#10M2590(1/ 6000)"));
  EXPECT_EQ(TextoFlechaPlaca(12.0, 6.0), S("1200#00M83(1/ <1)"));
}

TEST_P(ListadoPlacaTest, LineasDeVoladizoPorPosicion) {
  EntradaPlaca e = PanelB();
  e.posicion = kCentro;
  std::vector<Linea> v = Lista(e);
  EXPECT_FALSE(Busca(v, "M376"));
  EXPECT_FALSE(Busca(v, "M377"));
  e.posicion = kBorde;
  v = Lista(e);
  EXPECT_EQ(*Busca(v, "M376"), (Linea{"Tex1", "M376", S("0#50M57")}));
  EXPECT_FALSE(Busca(v, "M377"));
  EXPECT_EQ(Busca(v, "M370")->texto2, "M372");
  e.posicion = kEsquina;
  v = Lista(e);
  EXPECT_EQ(*Busca(v, "M376"), (Linea{"Tex1", "M376", S("0#50M57")}));
  EXPECT_EQ(*Busca(v, "M377"), (Linea{"Tex1", "M377", S("0#50M57")}));
  EXPECT_EQ(Busca(v, "M370")->texto2, "M373");
  // The corner panel's warnings close the listing in their order: the
  // caps, the failing band sections (the column bands' interior supports,
  // 2.55487 / 3.22481 = 0.79; the edge column lines' bands at their span,
  // 0.60 and the wall whole of the strip's span moment, 3.004566 per rib,
  // and at their interior support, 4.012412 per rib: 0.85 and 0.64), the
  // directions.
  const std::vector<Linea> cola = {
      {"Tit3", "M29", ""},
      {"Tex1", "M296", ""},
      {"Tex1", "M297", ""},
      {"Tex1", "M1954 M383, M1955 2.", ""},
      {"Tex1", "M1954 M385, M1955 1.", ""},
      {"Tex1", "M1954 M2045, M1956.", ""},
      {"Tex1", "M1954 M2045, M1955 2.", ""},
      {"Tex1", "M1954 M2044, M1955 1.", ""},
      {"Tex1", "M1954 M2044, M1956.", ""},
      {"Tex1", "M298", ""},
      {"Tex1", "M299", ""}};
  ASSERT_GE(v.size(), cola.size() + 1);
  for (std::size_t i = 0; i < cola.size(); ++i)
    EXPECT_EQ(v[v.size() - 1 - cola.size() + i], cola[i]) << i;
}

TEST_P(ListadoPlacaTest, ExposicionEdicionYAcero) {
  TextosVentanaPlaca t = Textos();
  t.indice_ambiente_especifico = 2;
  t.ambiente_especifico = "Qb";
  EntradaPlaca e = PanelA();
  EXPECT_EQ(Busca(Lista(e, 1, t), "M1234")->texto2, "IIa + Qb");

  // EHE-98, B 400 S: both depth labels M366, control level in place of the
  // cement.
  e.ctx.ehe = 1998;
  e.ctx.Fyk = 40000;
  std::vector<Linea> v = Lista(e);
  int n366 = 0;
  for (const Linea& l : v) n366 += l.texto == "M366";
  EXPECT_EQ(n366, 2);
  EXPECT_TRUE(Busca(v, "M312"));
  EXPECT_FALSE(Busca(v, "M1235"));
  // EHE-98 with B 500 S: the edition's year and the direction.
  e.ctx.Fyk = 50000;
  v = Lista(e);
  EXPECT_TRUE(Busca(v, "M493 1998 (x-x'):"));
  EXPECT_TRUE(Busca(v, "M493 1998 (y-y'):"));
}

TEST_P(ListadoPlacaTest, VeredictoEnLaIgualdad) {
  const EntradaPlaca e = PanelA();
  ResultadoPlaca r = CalcPlaca(e);
  // A minimum effective depth equal to h - nominal cover = 0.27: the
  // check's h08 = 0.27 + 0.03 = h passes (no warning 300, the box
  // "Cumple"), and so does its line now (it printed M368). The line prints
  // the check's flag of each way.
  r.CantoUtilMinX = r.CantoSeccion - e.ctx.recub_nominal;
  r.canto_min_excede_x = false;
  std::vector<Linea> v = ListadoPlaca(e, r, Textos(), 1);
  EXPECT_EQ(Busca(v, "M493 2008 (x-x'):")->texto2, S("22#22M367"));
  EXPECT_EQ(Busca(v, "M493 2008 (y-y'):")->texto2, S("147#97M367"));
  r.canto_min_excede_y = true;
  v = ListadoPlaca(e, r, Textos(), 1);
  EXPECT_EQ(Busca(v, "M493 2008 (y-y'):")->texto2, S("147#97M368"));
}

TEST_P(ListadoPlacaTest, UnidadesSI) {
  // SI: forces and moments times 10 in kN and m*kN; fck 2500 * 0.01 = 25.0
  // N/mm2.
  const std::vector<Linea> v = Lista(PanelA(), 0);
  // 9.834551 t = 98.35 kN; the span's 21.8989 m*t = 218.99 m*kN.
  EXPECT_EQ(Busca(v, "M381")->texto2, "M333" + S("98#35") + " kN");
  EXPECT_EQ(Busca(v, "M344")->texto2, S("218#99 ") + kMkN);
  EXPECT_EQ(Busca(v, "M310")->texto2, S("25#0 N/mm\\up10\\fs13 2\\up0\\fs20 "));
}

TEST_P(ListadoPlacaTest, MacizaPorMetro) {
  // Panel (c): 5 d10 per metre = 3.926991e-4 * 40000 / 1.15 = 13.66 t/m;
  // panel moments 6 * 2.19778 = 13.19 and the cut-back to the overhang's favourable moment 0.50 * 6 *
  // 1.2^2 / 2 + 0.8 * 6 * 1.2 = 7.92 m*t over the panel's whole width (a total,
  // so no "/m", while the band forces and the inertias stay per metre);
  // 6 / (0.20 - 0.03) = 35.29.
  const std::vector<Linea> v = Lista(PanelC());
  EXPECT_EQ(v[1], (Linea{"Tit1", "M1096", ""}));
  EXPECT_EQ(Busca(v, "M314")->texto2, "M1097");
  EXPECT_FALSE(Busca(v, "M378"));
  EXPECT_FALSE(Busca(v, "M321"));
  EXPECT_EQ(Busca(v, "M320")->texto2, S("0#20M57"));
  EXPECT_TRUE(Busca(v, "M1098"));
  EXPECT_FALSE(Busca(v, "M379"));
  const std::string F = "M333" + S("13#66") + " t./m";
  EXPECT_EQ(*Busca(v, "M1867"), (Linea{"Tex1", "M1867", F}));
  EXPECT_EQ(*Busca(v, "M1868"), (Linea{"Tex1", "M1868", F}));
  EXPECT_EQ(*Busca(v, "M1099"), (Linea{"Tex1", "M1099", F}));
  EXPECT_EQ(Busca(v, "M342")->texto2, S("7#92 ") + kMt);
  EXPECT_EQ(Busca(v, "M344")->texto2, S("13#19 ") + kMt);
  // The gross inertia per metre in cm4 (the check's, steel counted).
  EXPECT_EQ(Busca(v, "M78")->texto2, "M359" + listado::Inercia(r_.InerciaBruta) + "/m");
  EXPECT_EQ(Busca(v, "M390")->texto2, S("35#29"));
  EXPECT_EQ(Busca(v, "M392")->texto2, S("35#29"));
  // Deflections and stresses carry no "/m".
  EXPECT_EQ(Busca(v, "M364")->texto2.find("/m"), std::string::npos);
  EXPECT_EQ(Busca(v, "M310")->texto2.find("/m"), std::string::npos);
  // EHE-08 with B 400 S: the year label. 6 / 0.050846 = 1.15 x 82.0894 x
  // 50000 / 40000 = 118.00 (the steel the span needs,
  // calc_placa_test.cpp's C_MacizaBordeB400): M367.
  EXPECT_EQ(Busca(v, "M493 2008 (x-x'):")->texto2, S("118#00M367"));
  // Warnings: the four minimum ratios first.
  std::size_t i = 0;
  while (i < v.size() && v[i].texto != "M29") ++i;
  // Then the edge column line's band, both supports (4.497189 per metre
  // against 2.19778: 0.49, calc_placa_test.cpp's C_MacizaBordeB400).
  ASSERT_LT(i + 14, v.size());
  EXPECT_EQ(v[i + 1].texto, "M531 98.17%) M1358");
  EXPECT_EQ(v[i + 2].texto, "M532 98.17%) M1358");
  EXPECT_EQ(v[i + 3].texto, "M531 98.17%) M1860");
  EXPECT_EQ(v[i + 4].texto, "M532 98.17%) M1860");
  EXPECT_EQ(v[i + 5].texto, "M296");
  EXPECT_EQ(v[i + 6].texto, "M1954 M383, M1955 1.");
  EXPECT_EQ(v[i + 7].texto, "M1954 M383, M1956.");
  EXPECT_EQ(v[i + 8].texto, "M1954 M383, M1955 2.");
  EXPECT_EQ(v[i + 11].texto, "M1954 M2044, M1955 1.");
  EXPECT_EQ(v[i + 12].texto, "M1954 M2044, M1955 2.");
  EXPECT_EQ(v[i + 13].texto, "M298");
  EXPECT_EQ(v[i + 14].texto, "M299");
}

// --- the file -------------------------------------------------------------------

// The Spanish pack, as the program loads it.
void CargaPackEspanol() {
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

// Panel (b)'s listing byte for byte. Its inertias and deflections, by hand
// at the bars' 200 000 (Ev = 850000 cbrt(33) = 2726404, n = 2e7/Ev =
// 7.335670; rib 0.10 x 0.30, topping 0.05 x 0.70, 2 d12 = 2.261947e-4 at
// r 0.036, d 0.264):
//   gross, steel counted at n As = 1.659289e-3: ybar = (0.1 x 0.25^2/2 +
//   0.275 x 0.035 + n As x 0.036)/(0.025 + 0.035 + n As) = 0.207750, Ib =
//   0.1 x 0.25^3/12 + (ybar - 0.125)^2 x 0.025 + 0.05^3 x 0.7/12 + (ybar -
//   0.275)^2 x 0.035 + (ybar - 0.036)^2 n As = 5.15925e-4 m4: 51592 cm4;
//   cracked, the axis in the topping (n rho = n x 2.261947e-4/(0.70 x
//   0.264) = 0.008979 below delta^2/(2 (1 - delta)) = 0.02213): x = d n rho
//   (sqrt(1 + 2/(n rho)) - 1) = 0.033087, If = n As (d - x)(d - x/3) =
//   9.69265e-5: 9693 cm4 (at the old n 7.702453: 51837 and 10134).
//   Mf = 1.3 x 256.496 x Ib/ybar (the larger fibre distance) = 0.828074
//   per rib, x 4.285714 ribs = 3.548889 per band. Column band: Ma = 0.60 x
//   15.72375/1.392857 = 6.773308, (Mf/Ma)^3 = 0.143838, Ie = 4.285714 x
//   (0.143838 Ib + 0.856162 If) = 6.73691e-4, E Ie = 1836.753; w =
//   (0.75 (3.97125 + 18.4275)/2 + 0.60 x 15.72375) x 8/36/1.392857 =
//   2.845276, the exterior support in service min(3.97125, 0.30 M0,
//   1.392857 x 2.775) = 3.865179: f = (5 x 2.845276 x 1296/384 - 0.75 x
//   22.292679 x 36/(16 x 1.392857))/1836.753 = 0.011436. Central band: Ma
//   = 4.515538, 0.485455, Ie = 1.287133e-3, E Ie = 3509.245, w = 1.450152,
//   f = (24.47132 - 0.25 x 22.292679 x 1.615385)/3509.245 = 0.004408.
//   Instantaneous, the crossing pairs averaged (both ways alike): 0.011436 +
//   0.004408 = 0.015844 (1,58 cm, 6/0.015844 = 378.7: 1/ 378; old 0.015378,
//   1/ 390); lambda 0.99135 (calc_placa_test.cpp's corner): total (1 + 2
//   lambda) 0.857143 = 2.556599, x 0.015844 = 0.040507 (4,05 cm, 1/ 148;
//   old 1/ 152); active [0.3/0.7 l + 0.1/0.7 (1 + l) + 0.1/0.7 (1 + 0.6 l)
//   + 0.2/0.7 (1 + 0.12 l)] = 1.256876, x 0.015844 = 0.019914 (1,99 cm,
//   1/ 301; old 1/ 310).
TEST(ListadoPlacaFichero, ReticularByteAByteConElPackEspanol) {
  zv::prueba::MensajesMarcados guarda;
  CargaPackEspanol();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  zv::prueba::CarpetaTemporal dir;
  const EntradaPlaca e = PanelB();
  const ResultadoPlaca r = CalcPlaca(e);
  const std::string ruta = dir / "Forjado Reticular 01.lHR";
  TextosVentanaPlaca t = Textos();
  t.titulo = "Forjado Reticular 01";
  ASSERT_TRUE(GrabaListadoPlaca(ruta, e, r, t, 1));
  SepDecimal = sep;
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/concrete/testdata/placa_esquina.lHR",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  // The pane reads every line of it.
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());
  EXPECT_GE(doc.parrafos.size(), 60u);
}

TEST(ListadoPlacaFichero, MacizaSeLeeEnElPanelYUnRechazoNoEscribe) {
  zv::prueba::CarpetaTemporal dir;
  const EntradaPlaca e = PanelC();
  const std::string ruta = dir / "Forjado Macizo 01.lHQ";
  ASSERT_TRUE(GrabaListadoPlaca(ruta, e, CalcPlaca(e), Textos(), 0));
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());
  // A refused check leaves the older listing as it was.
  EntradaPlaca mala = e;
  mala.ctx.indice_recub = 9;
  EXPECT_FALSE(GrabaListadoPlaca(ruta, mala, CalcPlaca(mala), Textos(), 0));
  std::ifstream b(ruta, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(b)), {}), escrito);
}

}  // namespace
}  // namespace zv::placa
