// The timber floor window on the model: loads proposed from the floor and
// the spacing, the board and end sketches, span and load position, the
// refusals before the overwrite question, results and listing, the saved
// joist and the headless run.
#include "timber/frm_for_made.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/linea_listado.h"
#include "tests/support/obra_prueba.h"
#include "timber/elementos_madera.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmForMadeTest : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmForMade> Abre() {
    auto w = std::make_unique<FrmForMade>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const { return dir.Nombres(); }
  // Floor 1: self weight 0.1, other permanent 0.05, partitions 0.1, use
  // 0.15 t/m2, use A. At 40 cm: G = 0.25 x 0.4 = 0.1 t/m (100 kg/m),
  // Q = 0.15 x 0.4 = 0.06 t/m (60 kg/m).
  static void PlantaDeMano() {
    PproP[1] = 0.1f, ConcP[1] = 0.05f, StabP[1] = 0.1f, SobrP[1] = 0.15f;
    CUsoP[1] = "A";
  }
  // The roof of the window's cases: 0.15 self weight, 0.1 other permanent,
  // 0.05 snow, 0.1 use (t/m2).
  static void CubiertaDeMano() {
    PproP[0] = 0.15f, ConcP[0] = 0.1f, StabP[0] = 0.05f, SobrP[0] = 0.1f;
    CUsoP[0] = "G";
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// ------------------------------------------------------------- the window

TEST_F(FrmForMadeTest, OpensOnItsDefaultsWithTheInteriorSpan) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Forjados de madera y correas de cubierta");
  EXPECT_EQ(w->Codigo(), "FORM");
  EXPECT_EQ(f["txtTitulo"].Text(), "Forjado Madera 01");
  const char* forj[5] = {"10", "40", "18", "2.5", "0"};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(f("txtForj", i).Text(), forj[i]) << i;
  EXPECT_EQ(f("TextDviga", 0).Text(), "10");
  EXPECT_EQ(f("TextDviga", 1).Text(), "18");
  const char* cotas[4] = {"2.00", "4.50", "1.10", "1.10"};
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(f("TxCota", i).Text(), cotas[i]) << i;
  EXPECT_EQ(f("TxtQ", 0).Text(), "0");
  EXPECT_EQ(f("TxtQ", 3).Text(), "0.2");
  EXPECT_EQ(f("LbQSI", 1).Caption(), ".01");
  EXPECT_EQ(f("LbQSI", 4).Caption(), "10");
  EXPECT_EQ(f["txtEF"].Text(), "60");
  EXPECT_EQ(f("txtPil", 1).Text(), "30");
  EXPECT_EQ(f["Combo1"].Items(), (std::vector<std::string>{"Tabiques", "Muros", "Ninguna"}));
  // Horizontal: the floor sketch, no slope box; lateral bending prevented.
  EXPECT_EQ(f["ChInclinado"].Value(), 0);
  EXPECT_TRUE(f["PtForH"].Visible());
  EXPECT_FALSE(f["PtForI"].Visible());
  EXPECT_FALSE(f("txtForj", 4).Visible());
  EXPECT_EQ(w->OpcionFlexLat(), 2);
  EXPECT_FALSE(f["LblTab"].Visible());
  // OpTramo(2): its caption and both ends continuous, hidden.
  EXPECT_EQ(w->OpcionTramo(), 2);
  EXPECT_EQ(f["lblTramo"].Caption(), "#21");
  for (const char* n : {"ChVigIzq", "ChVigDer"}) {
    EXPECT_EQ(f[n].Value(), 2) << n;
    EXPECT_FALSE(f[n].Visible()) << n;
  }
  // The floor window takes any typed character in its title.
  f["txtTitulo"].FijaText("");
  f["txtTitulo"].UsuarioTeclea("a/b?");
  EXPECT_EQ(f["txtTitulo"].Text(), "a/b?");
  EXPECT_EQ(f["List1"].ToolTipText(), "");
}

TEST_F(FrmForMadeTest, RoofLoadsPerJoistFromTheFloorAndTheSpacing) {
  CubiertaDeMano();
  PlantaDeMano();
  {
    // Technical: G = 0.15 + 0.1 = 0.25 (the snow moves to Q = 0.1 + 0.05 =
    // 0.15); 0.25 x 40 x 10 = 100 kg/m, 0.15 x 40 x 10 = 60 kg/m.
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
    EXPECT_EQ(f("TxtQ", 1).Text(), "100");
    EXPECT_EQ(f("TxtQ", 2).Text(), "60");
    EXPECT_EQ(f["Combo1"].ListIndex(), 2);
    // Spacing 60: 150 and 90, typed loads discarded.
    f("TxtQ", 1).UsuarioEscribe("777");
    f("txtForj", 1).UsuarioEscribe("60");
    EXPECT_EQ(f("TxtQ", 1).Text(), "150");
    EXPECT_EQ(f("TxtQ", 2).Text(), "90");
    // A floor carries partitions, a basement none.
    f["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ(f["Combo1"].ListIndex(), 0);
    EXPECT_EQ(f("TxtQ", 1).Text(), "150");  // 0.25 x 60 x 10
    f["CmbPlanta"].UsuarioElige(Nplan + 1);
    EXPECT_EQ(f["Combo1"].ListIndex(), 2);
  }
  // SI: kN/m with one decimal and the user's separator: 100 x .01 = 1,0.
  prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxtQ", 1).Text(), "1,0");
  EXPECT_EQ(f("TxtQ", 2).Text(), "0,6");
  EXPECT_TRUE(f("lbSI", 1).Visible());
  EXPECT_FALSE(f("lbST", 1).Visible());
  // The tip loads open times their factor 10: 0.2 t = 2 kN.
  EXPECT_EQ(f("TxtQ", 3).Text(), "2");
  // Read back in technical units: 1,0 kN/m = 100 kg/m = 0.1 t/m.
  f("TxtQ", 1).UsuarioEscribe("1,0");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->forjado.G, 0.1, 1e-6);  // the factor .01 is single
  EXPECT_NEAR(w->UltimaEntrada()->forjado.Q, 0.06, 1e-6);
}

TEST_F(FrmForMadeTest, SpanAndLoadPositionSlopeAndSectionMirror) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxCota", 0).UsuarioEscribe("5");
  EXPECT_EQ(f("TxCota", 1).Text(), "5");
  f("TxCota", 0).UsuarioEscribe("4.5");
  f("TxCota", 1).UsuarioEscribe("3");
  EXPECT_EQ(f("TxCota", 0).Text(), "3");
  f("TxCota", 2).UsuarioEscribe("9");  // a cantilever does not move them
  EXPECT_EQ(f("TxCota", 1).Text(), "3");

  f["ChInclinado"].UsuarioPulsa();
  EXPECT_EQ(f("txtForj", 4).Text(), "30");
  EXPECT_TRUE(f("txtForj", 4).Visible());
  EXPECT_TRUE(f["PtForI"].Visible());
  EXPECT_FALSE(f["PtForH"].Visible());
  f["ChInclinado"].UsuarioPulsa();
  EXPECT_EQ(f("txtForj", 4).Text(), "0");
  EXPECT_FALSE(f("txtForj", 4).Visible());
  EXPECT_TRUE(f["PtForH"].Visible());

  f("txtForj", 0).UsuarioEscribe("12");
  f("txtForj", 2).UsuarioEscribe("22");
  EXPECT_EQ(f("TextDviga", 0).Text(), "12");
  EXPECT_EQ(f("TextDviga", 1).Text(), "22");
}

// The sketch's section boxes only echo the board's width and depth, which
// the check reads: they take no typing, and whatever a file leaves in them
// (a negative, no number, a figure beyond single precision, another size)
// the joist calculates to the very results and listing it gives with them
// empty, never a refusal; reloaded, they show the board's sizes again.
TEST_F(FrmForMadeTest, SketchSectionBoxesOnlyEchoTheBoardSizes) {
  for (int i : {0, 1})
    prueba::CajaNoLeidaNoCambiaNada<FrmForMade>([] { return Abre(); }, "TextDviga", i, *rec);
  // Saved with 25 left in the echo of an 18 cm depth: it shows 18 again.
  auto w = Abre();
  Formulario& f = *w;
  f["txtTitulo"].FijaText("eco");
  f("TextDviga", 1).FijaText("25");
  ASSERT_TRUE(w->Calcula());
  auto v = Abre();
  Formulario& g = *v;
  const auto& items = g["List1"].Items();
  const auto it = std::find(items.begin(), items.end(), "eco");
  ASSERT_NE(it, items.end());
  g["List1"].UsuarioElige(static_cast<int>(it - items.begin()));
  EXPECT_EQ(g("txtForj", 2).Text(), "18");
  EXPECT_EQ(g("TextDviga", 1).Text(), "18");
}

// A box the joist's options leave out (a floor joist's slope, the adjacent
// span of another situation) is no input: whatever a file or an earlier
// option left there, never a refusal, never a result.
TEST_F(FrmForMadeTest, BoxesTheOptionsHideAreNeverRefusedNorRead) {
  for (const bool inclinado : {false, true})
    for (int tramo = 0; tramo <= 7; ++tramo) {
      SCOPED_TRACE(testing::Message() << "inclined " << inclinado << ", OpTramo " << tramo);
      prueba::CajasNoLeidasNoCambianNada<FrmForMade>(
          [] { return Abre(); },
          [&](FrmForMade& w) {
            if (inclinado) w["ChInclinado"].UsuarioPulsa();
            w("OpTramo", tramo).UsuarioPulsa();
          },
          *rec);
    }
}

TEST_F(FrmForMadeTest, SpanSituationsAndEndConditions) {
  auto w = Abre();
  Formulario& f = *w;
  // Option 7: the left end continuous and hidden, the right one supported
  // and shown, the adjacent span TxTrAd(2).
  f("OpTramo", 7).UsuarioPulsa();
  EXPECT_EQ(f["lblTramo"].Caption(), "#1336");
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_FALSE(f["ChVigIzq"].Visible());
  EXPECT_EQ(f["ChVigDer"].Value(), 0);
  EXPECT_TRUE(f["ChVigDer"].Visible());
  EXPECT_TRUE(f("TxTrAd", 2).Visible());
  EXPECT_TRUE(f["LbCotaTrAd"].Visible());

  // The end table: 0 on a beam, 1 cantilever, 2 continuous.
  struct Caso {
    int estado;
    bool apoyo, continua, voladizo;
  };
  f("OpTramo", 5).UsuarioPulsa();
  for (const Caso c : {Caso{1, false, true, true}, Caso{2, false, true, false},
                       Caso{0, true, false, false}}) {
    SCOPED_TRACE(c.estado);
    f["ChVigIzq"].FijaValue(c.estado);
    EXPECT_EQ(f["ShVigIzq"].Visible(), c.apoyo);
    EXPECT_EQ(f["LiViIz"].Visible(), c.apoyo);
    EXPECT_EQ(f["ShapeIzq"].Visible(), c.continua);
    EXPECT_EQ(f["LineIzq"].Visible(), c.continua);
    EXPECT_EQ(f["PictureIzq"].Visible(), c.voladizo);
    EXPECT_EQ(f("PtP", 1).Visible(), c.voladizo);
    EXPECT_EQ(f("TxtQ", 3).Visible(), c.voladizo);
    EXPECT_EQ(f["LineVi"].Visible(), c.voladizo);
    // The right end is left as it was: supported.
    EXPECT_TRUE(f["ShVigDer"].Visible());
  }
  // A user's tick on a supported end makes a cantilever.
  f["ChVigDer"].UsuarioPulsa();
  EXPECT_EQ(f["ChVigDer"].Value(), 1);
  EXPECT_TRUE(f["PictureDer"].Visible());
  EXPECT_FALSE(f["ShVigDer"].Visible());
}

// ----------------------------------------------------------- Calculate

// The hand joist: C24, class 1, 10 x 18 cm at 40 cm, L 4.5, isolated
// (option 5), horizontal, G 0.1 and Q 0.06 t/m from floor 1, "Tabiques".
//   q_d = 1.35 x 0.1 + 1.5 x 0.06 = 0.225 t/m; M0 = 0.225 x 4.5^2/8 = 0.569531
//   W_y = 0.1 x 0.18^2/6 = 5.4e-4 m3; sigma = 1054.69 t/m2
//   f_m,d = 1.1 x 24 x 100 x 0.8/1.3 = 1624.615 -> 1624.615/1054.69 = 1.54
//   V = 0.225 x 4.5/2 = 0.50625; over the cracked width tau = 1.5 x
//   0.50625/(0.67 x 0.18 x 0.1) = 62.966
//   f_v,d = 1.1 x 4 x 100 x 0.8/1.3 = 270.769 -> 4.30
//   I = 0.1 x 0.18^3/12 = 4.86e-5; E = 1.1e6 t/m2; under G + Q = 0.16 t/m:
//   d = 5 x 0.16 x 4.5^4/(384 x 1.1e6 x 4.86e-5) = 0.0159802 m
//   active = d x 0.25 x 0.6 + d x 0.375 x (1 + 0.6) + d x 0.375 x (1 + 0.3
//   x 0.6) (the own weight, 0.1 of the floor's 0.4, creeping after the
//   partitions; the whole use load, its quasi-permanent share creeping)
//          = 0.0023970 + 0.0095881 + 0.0070710 = 0.0190561 -> L/d = 236.1
//          -> "1/ 236",
//   below L/400: Msg(27) and warning 26.
//   Board: M_t = 0.225 x 0.4/11.65 = 0.0077253; t 2.5 cm: W_t = 0.025^2/6
//   -> 74.16 t/m2, far below f_m,d.
//   Fire, 60 min on 10 cm: the section is consumed -> Msg(786) in both boxes.
TEST_F(FrmForMadeTest, HandJoistResultsIntoTheWindow) {
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  PlantaDeMano();
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("TxtQ", 1).Text(), "100");
  EXPECT_EQ(f("TxtQ", 2).Text(), "60");
  f["CmbResis"].UsuarioElige(6);
  f["CmbServi"].UsuarioElige(1);
  f("OpTramo", 5).UsuarioPulsa();
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  const ResultadoForjadoMadera& r = *w->UltimoResultado();
  EXPECT_NEAR(r.CargaViga, 0.225, 1e-9);
  EXPECT_NEAR(r.MomentoDiseno, 0.569531, 1e-6);
  // The board's elastic moment 0.225 x 0.4 / 8 over 0.025^2 / 6 (was 74.16
  // with qL2/11.65).
  EXPECT_NEAR(r.TensionTablero, 108.0, 0.01);
  EXPECT_NEAR(r.FlechaActiva, 0.0190561, 1e-6);
  EXPECT_EQ(f["TxtRes1"].Text(), "1,54");
  EXPECT_EQ(f["TxtRes2"].Text(), "4,30");
  EXPECT_EQ(f["TxtRes3"].Text(), "1/ 236");
  EXPECT_EQ(f["TxtRes4"].Text(), "#27");
  EXPECT_EQ(f["txtResF1"].Text(), "#786");
  EXPECT_EQ(f["txtResF2"].Text(), "#786");
  EXPECT_FALSE(f["LblTab"].Visible());
  // The warnings box: the consumed section (784, 789) and the deflection.
  const auto& avisos = rec->registros().front().avisos;
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), "#26"), avisos.end());
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), "#784"), avisos.end());
  EXPECT_EQ(Ficheros(),
            (std::vector<std::string>{"Forjado Madera 01.lMD", "Forjado Madera 01.~MD"}));
  EXPECT_EQ(f["List1"].ListIndex(), 0);
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);

  // Twice the typed loads, 200/120 kg/m: d = 2 x 0.0159802 = 0.0319604 and
  // the floor's own shares 0.25 / 0.375 / 0.375: active 0.0319604 x (0.25
  // x 0.6 + 0.375 x 1.6 + 0.375 x 1.18) = 0.0381122 -> 4.5/0.0381122 =
  // 118.07 -> "1/ 118", Msg(27), 26 (the shares over the typed loads
  // cancelled them: "1/ 236" again).
  f("TxtQ", 1).UsuarioEscribe("200");
  f("TxtQ", 2).UsuarioEscribe("120");
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->FlechaActiva, 0.0381122, 1e-6);
  EXPECT_EQ(f["TxtRes3"].Text(), "1/ 118");
  EXPECT_EQ(f["TxtRes4"].Text(), "#27");
  bool con26 = false;
  for (const auto& reg : rec->registros())
    if (reg.tipo == Tipo::Avisos)
      con26 = std::find(reg.avisos.begin(), reg.avisos.end(), "#26") != reg.avisos.end();
  EXPECT_TRUE(con26);
  // 70/42 kg/m: 0.7 x the hand joist, 236.1 / 0.7 = 337.3, between L/400
  // and L/300.
  f("TxtQ", 1).UsuarioEscribe("70");
  f("TxtQ", 2).UsuarioEscribe("42");

  // "Ninguna" takes L/300 for the active deflection: 337.3 passes; the
  // listing's other two pass as well: final 253.1 / 0.7 = 361.6 > 300,
  // instantaneous 346.6 / 0.7 = 495.1 > 350.
  f["Combo1"].UsuarioElige(2);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes4"].Text(), "#28");
  // Back to 100/60 kg/m, a 0.5 cm board: W_t = 0.005^2/6,
  // 0.01125/4.1667e-6 = 2700.0 > 1624.6 (was 1854.1): the board mark shows.
  f("TxtQ", 1).UsuarioEscribe("100");
  f("TxtQ", 2).UsuarioEscribe("60");
  f("txtForj", 3).UsuarioEscribe("0,5");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->TensionTablero, 2700.0, 0.1);
  EXPECT_TRUE(f["LblTab"].Visible());
  // ... and goes again with the next result.
  f("txtForj", 3).UsuarioEscribe("2,5");
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(f["LblTab"].Visible());
}

TEST_F(FrmForMadeTest, SpacingAndBoardReadInEitherSeparator) {
  PlantaDeMano();
  for (const char* sep : {".", ","}) {
    prueba::Restaura<std::string> s(SepDecimal, sep);
    for (const char* espesor : {"2.5", "2,5"}) {
      SCOPED_TRACE(std::string(sep) + " " + espesor);
      auto w = Abre();
      Formulario& f = *w;
      f["CmbPlanta"].UsuarioElige(1);
      f("txtForj", 3).UsuarioEscribe(espesor);
      f("txtForj", 1).UsuarioEscribe("2.5");
      ASSERT_TRUE(w->Calcula());
      EXPECT_NEAR(w->UltimaEntrada()->forjado.espesor_tablero, 0.025, 1e-12);
      EXPECT_NEAR(w->UltimaEntrada()->forjado.separacion, 0.025, 1e-12);
      w->Cierra();
    }
  }
}

TEST_F(FrmForMadeTest, RefusalsComeBeforeTheOverwriteQuestionAndWriteNothing) {
  // A negative size: the first such box, by its caption.
  const auto negativo = [](const std::string& rotulo) { return "#1870" + rotulo + "\r#1995"; };
  const std::string medidas = "#1273\r\n#8";
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"negative span", [](Formulario& f) { f("TxCota", 1).FijaText("-5"); }, negativo("Luz")},
      {"negative support width", [](Formulario& f) { f("txtPil", 0).FijaText("-30"); },
       negativo("Ancho de la viga izquierda")},
      // The adjacent span its situation shows (a hidden one is no input:
      // BoxesTheOptionsHideAreNeverRefusedNorRead).
      {"negative shown adjacent span", [](Formulario& f) {
         f("OpTramo", 6).UsuarioPulsa();
         f("TxTrAd", 3).FijaText("-1");
       }, negativo("Cota tramo adyacente")},
      {"negative spacing", [](Formulario& f) { f("txtForj", 1).FijaText("-40"); },
       negativo("Separación entre viguetas")},
      {"zero span", [](Formulario& f) { f("TxCota", 1).FijaText("0"); }, medidas},
      {"zero width", [](Formulario& f) { f("txtForj", 0).FijaText("0"); }, medidas},
      {"zero depth", [](Formulario& f) { f("txtForj", 2).FijaText("0"); }, medidas},
      {"zero spacing", [](Formulario& f) { f("txtForj", 1).FijaText("0"); }, medidas},
      {"empty board", [](Formulario& f) { f("txtForj", 3).FijaText(""); }, medidas},
      {"vertical slope",
       [](Formulario& f) {
         f["ChInclinado"].UsuarioPulsa();
         f("txtForj", 4).FijaText("90");
       },
       medidas},
      {"adjacent span of option 6",
       [](Formulario& f) {
         f("OpTramo", 6).UsuarioPulsa();
         f("TxTrAd", 3).FijaText("0");
       },
       medidas},
      {"fire time", [](Formulario& f) { f["txtEF"].FijaText("-1"); }, medidas},
      {"loads summing to zero",
       [](Formulario& f) {
         f("TxtQ", 1).FijaText("0");
         f("TxtQ", 2).FijaText("0");
       },
       "#1821"},
      // G -100 kg/m gave ">100" and a shear of "-32,09": refused by its box.
      {"negative load per joist", [](Formulario& f) { f("TxtQ", 1).FijaText("-100"); },
       "#1693\r#1870Concarga"},
      {"negative point load", [](Formulario& f) { f("TxtQ", 0).FijaText("-50"); },
       "#1693\r#1870Carga puntual"},
      {"use letter", [](Formulario&) { CUsoP[0] = "Z"; }, "#1690"},
      {"title", [](Formulario& f) { f["txtTitulo"].FijaText("../x"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove_all(e.path());
    Datos = DatosPorDefecto(1);
    auto w = Abre();
    Formulario& f = *w;
    c.prepara(f);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_EQ(rec->registros()[0].titulo, "#9");
    }
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ(f["TxtRes1"].Text(), "");
  }
  // An adjacent span matters only for the option that uses it.
  Datos = DatosPorDefecto(1);
  auto w = Abre();
  (*w)("TxTrAd", 0).FijaText("0");
  EXPECT_TRUE(w->Calcula());
}

TEST_F(FrmForMadeTest, SavedJoistReloadsWithItsTypedLoadsSlopeAndPartitions) {
  PlantaDeMano();
  const std::string titulo = "Forjado Madera 01";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["ChInclinado"].UsuarioPulsa();
    f("txtForj", 4).UsuarioEscribe("25");
    f("OpFlexLat", 1).UsuarioPulsa();
    f("TxtQ", 1).UsuarioEscribe("350");
    f("TxtQ", 2).UsuarioEscribe("120");
    f["Combo1"].UsuarioElige(1);
    f("OpTramo", 6).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(f("TxtQ", 1).Text(), "350");
  EXPECT_EQ(f("TxtQ", 2).Text(), "120");
  EXPECT_EQ(f["Combo1"].ListIndex(), 1);
  EXPECT_EQ(f["ChInclinado"].Value(), 1);
  EXPECT_EQ(f("txtForj", 4).Text(), "25");
  EXPECT_TRUE(f("txtForj", 4).Visible());
  EXPECT_TRUE(f["PtForI"].Visible());
  EXPECT_EQ(w->OpcionFlexLat(), 1);
  EXPECT_EQ(w->OpcionTramo(), 6);
  EXPECT_TRUE(f("TxTrAd", 3).Visible());
  EXPECT_EQ(f["List1"].ToolTipText(), "");
  // Calculated again it reads what it shows.
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->forjado.G, 0.35, 1e-12);
  EXPECT_NEAR(w->UltimaEntrada()->forjado.pendiente, 25, 1e-12);
  EXPECT_EQ(w->UltimaEntrada()->forjado.particion, 1);
}

TEST_F(FrmForMadeTest, DamagedFileWithoutOptionsReadsOptionZero) {
  auto w = Abre();
  FormGrabaFile2(*w, dir / "Rota.~MD");
  std::string t = LeeArchivo(dir / "Rota.~MD");
  const auto cambia = [&t](const std::string& de, const std::string& a) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  };
  cambia("OpTramo(2) [OptionButton]\t.Value\tTrue", "OpTramo(2) [OptionButton]\t.Value\tFalse");
  cambia("OpFlexLat(2) [OptionButton]\t.Value\tTrue",
         "OpFlexLat(2) [OptionButton]\t.Value\tFalse");
  // An inclined joist's slope (a floor joist's hidden one is none).
  cambia("ChInclinado [CheckBox]\t.Value\t0", "ChInclinado [CheckBox]\t.Value\t1");
  cambia("txtForj(4) [TextBox]\t.Text\t0", "txtForj(4) [TextBox]\t.Text\t20");
  dir.Crea("Rota.~MD", t);
  dir.Crea("Rota.lMD", "{\\rtf1 x}\r\n");
  auto v = Abre();
  Formulario& f = *v;
  f["List1"].UsuarioElige(0);
  for (Control* c : f.Array("OpTramo")) c->FijaValue(0);
  for (Control* c : f.Array("OpFlexLat")) c->FijaValue(0);
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(v->UltimaEntrada()->forjado.situacion, 0);
  EXPECT_EQ(v->UltimoResultado()->FlexionLateral, kFlexionEsviada);
}

// Every numeric box with texts that are no size: a refusal, or results
// without a NaN or an infinity, never an error window.
TEST_F(FrmForMadeTest, NoNanSweepOverEveryInput) {
  PlantaDeMano();
  const char* valores[] = {"", "abc", "-1", "0", "1e-300", "1e300", "89.9999", "1e6"};
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto w = Abre();
    for (Control* c : w->DeTipo("TextBox"))
      if (c->RangoAdmitido()) cajas.push_back({c->Name(), c->Index()});
  }
  ASSERT_GT(cajas.size(), 20u);
  for (const auto& [n, i] : cajas)
    for (const char* v : valores) {
      SCOPED_TRACE(n + "(" + std::to_string(i) + ") = " + v);
      auto w = Abre();
      Formulario& f = *w;
      f["CmbPlanta"].UsuarioElige(1);
      f["ChInclinado"].UsuarioPulsa();
      f("OpFlexLat", 0).UsuarioPulsa();
      f(n, i).FijaText(v);
      rec->Limpia();
      if (w->Calcula()) {
        for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3", "txtResF1", "txtResF2"}) {
          const std::string t = f[r].Text();
          EXPECT_EQ(t.find("nan"), std::string::npos) << r << " " << t;
          EXPECT_EQ(t.find("inf"), std::string::npos) << r << " " << t;
        }
        for (double x : {w->UltimoResultado()->FlechaActiva, w->UltimoResultado()->TensionFlexion})
          EXPECT_TRUE(std::isfinite(x));
      }
      EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
    }
}


// The stored floor of the testdata in the default work with its loads
// doubled to 360 / 112: the listing prints the deferred deflection 1/ 188
// against L/300 (188 < 300) as failing, so the box says "NO" and the
// deflection warning shows, as the listing's comparisons do. (An interior
// span, the middle of five: its permanent share, which the deferred
// deflection is nearly all of, at k 1.2105 where spans repeating without
// end took 1.00 and printed 1/ 228: 228/1.2105 = 188.4.)
TEST_F(FrmForMadeTest, StoredFloorVerdictTakesEveryDeflectionTheListingPrints) {
  std::string t = LeeArchivo(std::string(ZEL_SOURCE_DIR) + "/timber/testdata/form.~MD");
  for (const auto& [de, a] : {std::pair<std::string, std::string>{"TxtQ(1) [TextBox]\t.Text\t180",
                                                                   "TxtQ(1) [TextBox]\t.Text\t360"},
                              {"TxtQ(2) [TextBox]\t.Text\t56", "TxtQ(2) [TextBox]\t.Text\t112"}}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  }
  std::replace(t.begin(), t.end(), ',', '.');
  dir.Crea("form.~MD", t);
  dir.Crea("form.lMD", "{\\rtf1 x}\r\n");
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes4"].Text(), "#27");
  ASSERT_FALSE(rec->registros().empty());
  const std::vector<std::string>& avisos = rec->registros().back().avisos;
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), "#26"), avisos.end());
  const std::string ruta = dir / "form.lMD";
  const std::string dif = prueba::LineaListado(ruta, "#1131");
  EXPECT_NE(dif.find("(1/ 188)"), std::string::npos) << dif;
  EXPECT_EQ(prueba::LineaListado(ruta, "#942"), "#943");
}

TEST_F(FrmForMadeTest, HeadlessRunRecomputesASavedPurlin) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  const std::string titulo = "Correa 3";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["ChInclinado"].UsuarioPulsa();
    f("OpFlexLat", 1).UsuarioPulsa();
    f("OpTramo", 0).UsuarioPulsa();
    f("TxtQ", 0).UsuarioEscribe("100");
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lMD");
  const std::string original = LeeArchivo(ruta);
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosMadera(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
  ASSERT_NE(BuscaElemento(ElementosMadera(), "FORM"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosMadera(), "FORM")->modelo()->Nombre(), "frmForMade");
}

}  // namespace
}  // namespace zv
