// The column-section listing, line by line with marked texts (both decimal
// separators), and byte for byte with Talmor's own texts.
#include "section_checker/listado_secc_flx_pil.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

using listado::Linea;

// The window's defaults: 30 x 30 cm (or D 30 cm), cover 25 mm, HA-25,
// B-500-S, 2 Ø25 per face (ring 6 Ø12), ties Ø8 / 15, N 800 kN, M1 175 kN·m.
EntradaSeccFlxPil ListPilDefecto(bool circular) {
  EntradaSeccFlxPil e;
  e.circular = circular;
  e.b = e.h = e.D = 0.30;
  e.recub_nominal = 0.025;
  e.cara1 = e.cara2 = {2, 25};
  e.laterales = e.adicionales = {2, 12};
  e.circulo = {6, 12};
  e.diametro_cercos = 8;
  e.separacion_cercos = 15;
  e.fck = 2500;
  e.fyk = 50000;
  e.Nd = 80;
  e.Md1 = 17.5;
  return e;
}

std::vector<Linea> ListPil(const EntradaSeccFlxPil& e, const std::string& n = "800",
                           const std::string& m1 = "175", const std::string& m2 = "0") {
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  const TextosSeccFlxPil x = TextosResultadoSeccFlxPil(r);
  return Listado_SeccFlxPil(e, r, {"Pilar 1", n, m1, m2, x.TxtRes1, x.txtRes2}, 0);
}

class ListadoSeccFlxPilPrueba : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, GetParam());
  }
  void TearDown() override { SepDecimal = sep_; }
  prueba::MensajesMarcados mensajes_{"M"};
  std::string sep_;
};

// Rectangle: fyd = min(50000/1.15, 40000) = 40000 t/m2; CapArm1 = 2·π·0.0125²·40000 =
// 39.2699 t, faces 1 + 2 = 78.5398 t → 785.40 kN; Ac·fcd = 0.09·1666.67 = 150 t → 1500.00 kN;
// axial (150 + 78.54)/80 = 2.857; γ 0.708 at M 18.94 (calc_secc_flx_pil_test.cpp). The typed
// moment 17.5 t·m is above 80·0.02 = 1.6: no line of the raised moment.
TEST_P(ListadoSeccFlxPilPrueba, DefaultRectangle) {
  const std::string c(1, GetParam());
  const listado::Unidades u = listado::UnidadesDeSistema(0);
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M424", ""},
      {"Tit2", "M111Pilar 1", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M310", "25" + c + "0 " + u.Tension},
      {"Tex1", "M311", "500 " + u.Tension},
      {"Tit3", "M112", ""},
      {"Tex1", "M426", "M427"},
      {"Tex1", "M428", "0" + c + "30M57"},
      {"Tex1", "M429", "0" + c + "30M57"},
      {"Tex1", "M430", "M333785" + c + "40 kN"},
      {"Tex1", "M431", "M3330" + c + "00 kN"},
      {"Tit3", "M123", ""},
      {"Tex1", "M124", "800" + c + "00 kN"},
      {"Tex1", "M125", "175" + c + "00 " + u.Momento},
      {"Tex1", "M126", "0" + c + "00 " + u.Momento},
      {"Tit3", "M127", ""},
      {"Tex1", "M128", "1500" + c + "00 kN + 785" + c + "40 kN"},
      {"Tex1", "M437", "2" + c + "86"},
      {"Tex1", "M438", "0" + c + "71"},  // 0.708 by strain compatibility
      {"Tit3", "M29", ""},
      {"Tex1", "M39", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(ListPil(ListPilDefecto(false)), esperado);
}

// Circle: ring 6·π·0.006²·40000 = 27.143 t → 271.43 kN; Ac·fcd =
// π·0.0225·1666.67 = 117.81 t → 1178.10 kN; axial (117.81 + 27.14)/80 =
// 1.812; γ 0.244 (strain compatibility); the resultant 17.5 t·m is always listed (175.00).
TEST_P(ListadoSeccFlxPilPrueba, DefaultCircle) {
  const std::string c(1, GetParam());
  const listado::Unidades u = listado::UnidadesDeSistema(0);
  const std::vector<Linea> l = ListPil(ListPilDefecto(true));
  ASSERT_EQ(l.size(), 23u);
  EXPECT_EQ(l[8], (Linea{"Tex1", "M426", "M432"}));
  EXPECT_EQ(l[9], (Linea{"Tex1", "M433", "0" + c + "30M57"}));
  EXPECT_EQ(l[10], (Linea{"Tex1", "M434", "M333271" + c + "43 kN"}));
  EXPECT_EQ(l[11], (Linea{"Tit3", "M123", ""}));
  EXPECT_EQ(l[15], (Linea{"Tex1", "M436", "175" + c + "00 " + u.Momento}));
  EXPECT_EQ(l[17], (Linea{"Tex1", "M128", "1178" + c + "10 kN + 271" + c + "43 kN"}));
  EXPECT_EQ(l[18], (Linea{"Tex1", "M437", "1" + c + "81"}));
  EXPECT_EQ(l[19], (Linea{"Tex1", "M438", "0" + c + "24"}));
  EXPECT_EQ(l[21], (Linea{"Tex1", "M39", ""}));
}

TEST_P(ListadoSeccFlxPilPrueba, OptionalLinesAndWarnings) {
  const std::string c(1, GetParam());
  const listado::Unidades u = listado::UnidadesDeSistema(0);
  // A typed 10 kN·m (1 t·m) under 80 t is raised to 80·0.02 = 1.6 t·m:
  // line 18 lists 16.00.
  EntradaSeccFlxPil e = ListPilDefecto(false);
  e.Md1 = 1;
  std::vector<Linea> l = ListPil(e, "800", "10");
  ASSERT_EQ(l.size(), 25u);
  EXPECT_EQ(l[17], (Linea{"Tex1", "M435", "16" + c + "00 " + u.Momento}));
  // No axial force and a small moment: ">10", γ ">4"? No: 2 Ø25 take
  // μ = γ·1/45 up to γ 4 (μ 0.089, ω_n 0.089/0.34833 = 0.255 < 0.524):
  // ">4" and no warning at all → Msg(84).
  e.Nd = 0;
  l = ListPil(e, "0", "10");
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[19], (Linea{"Tex1", "M437", ">10"}));
  EXPECT_EQ(l[20], (Linea{"Tex1", "M438", ">4"}));
  EXPECT_EQ(l[22], (Linea{"Tex1", "M84", ""}));
  // The optional groups list their capacity: side 2 Ø12 = 2·π·0.006²·40000
  // = 9.0478 t, extra 9.0478 t → 180.96 kN.
  e = ListPilDefecto(false);
  e.con_laterales = e.con_adicionales = true;
  l = ListPil(e);
  EXPECT_EQ(l[12], (Linea{"Tex1", "M431", "M333180" + c + "96 kN"}));
  // A negative typed moment is listed as typed and, being above 1.6 t·m in
  // magnitude, has no line of the raised moment: the default's 24 lines.
  e = ListPilDefecto(false);
  e.Md1 = -17.5;
  l = ListPil(e, "800", "-175");
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[15], (Linea{"Tex1", "M125", "-175" + c + "00 " + u.Momento}));
  // The title is user text: escaped. A refused check has no listing.
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(ListPilDefecto(false));
  l = Listado_SeccFlxPil(ListPilDefecto(false), r, {"a{b}", "800", "175", "0", "0,80", "2,88"}, 0);
  EXPECT_EQ(l[2].texto, "M111a\\{b\\}");
  e = ListPilDefecto(true);
  e.D = 0;
  EXPECT_TRUE(ListPil(e).empty());
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoSeccFlxPilPrueba, ::testing::Values('.', ','));

// Warnings in the order collected, with the size warning's suffix.
TEST(TextosSeccFlxPil, WarningsAndBoxes) {
  prueba::MensajesMarcados m("M");
  EntradaSeccFlxPil e = ListPilDefecto(false);
  // 20 x 20 cm: side below 25 cm → M1358; ties Ø4 < 25/4 → M417.
  e.b = e.h = 0.20;
  e.diametro_cercos = 4;
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  const TextosSeccFlxPil t = TextosResultadoSeccFlxPil(r);
  ASSERT_GE(t.avisos.size(), 2u);
  EXPECT_EQ(t.avisos.front(), "M1358 25 cm (EHE)");
  EXPECT_EQ(t.avisos.back(), "M417");
  EXPECT_EQ(t.TxtRes3, "M27");
}

}  // namespace
}  // namespace zv

#include "listing/linea_rtf.h"
#include "section_checker/listado_talmor_prueba.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

// The default rectangle's listing with Talmor's own message file, byte for
// byte, in a comma locale; the pane reads every line of it.
TEST(ListadoSeccFlxPilFichero, DefaultsByteForByteWithTalmorsTexts) {
  prueba::MensajesMarcados guarda;
  prueba::CargaTextosTalmor();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  IniciaRtf(0);
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir / "Sección Pilar Axil 01.lSP.rtf";
  const EntradaSeccFlxPil e = ListPilDefecto(false);
  const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  ASSERT_TRUE(listado::GrabaLineas(
      ruta, Listado_SeccFlxPil(e, r, {"Sección Pilar Axil 01", "800", "175", "0", "0,71", "2,86"}, 0)));
  SepDecimal = sep;
  prueba::CompruebaListadoDorado(ruta, "seccion_pilar.lSP.rtf");
}

}  // namespace
}  // namespace zv
