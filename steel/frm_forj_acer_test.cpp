// The steel joist and purlin window on the model: loads per joist from the
// floor and the spacing, "Correas", the span situation, the refusals before
// the overwrite question, the hand joist's results, the saved joist and the
// headless run.
#include "steel/frm_forj_acer.h"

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
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "steel/elementos_acero.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmForjAcerTest : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmForjAcer> Abre() {
    auto w = std::make_unique<FrmForjAcer>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir.ruta()))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Floor 1 of the hand joist: 0.3/0.14/0.2/0.1 t/m2, use A.
  static void PlantaDeMano() {
    PproP[1] = 0.3f, ConcP[1] = 0.14f, SobrP[1] = 0.2f, StabP[1] = 0.1f;
    CUsoP[1] = "A";
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

TEST_F(FrmForjAcerTest, OpensAsAFloorJoistOnTheRoof) {
  PproP[0] = 0.2f, ConcP[0] = 0.1f, StabP[0] = 0.05f, SobrP[0] = 0.1f;
  CUsoP[0] = "G";
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Forjados y correas de cubierta de perfiles metálicos");
  EXPECT_EQ(w->Codigo(), "FORA");
  EXPECT_EQ(f["txtTitulo"].Text(), "Forjado Metálico 01");
  EXPECT_EQ(f("txtForj", 1).Text(), "70");
  EXPECT_EQ(f("txtForj", 4).Text(), "0");
  EXPECT_FALSE(f("txtForj", 4).Visible());
  EXPECT_FALSE(f["PctFlexLat"].Visible());
  EXPECT_EQ(w->OpcionFlexLat(), 2);
  // The roof: "Ninguna", its category G, the snow a variable load:
  // G = 0.3 x 70 x 10 = 210, Q = 0.15 x 70 x 10 = 105 kg/m.
  EXPECT_EQ(f["cmbPart"].ListIndex(), 2);
  EXPECT_EQ(f["CmbCaso"].ListIndex(), 6);
  EXPECT_EQ(f("TxtQ", 1).Text(), "210");
  EXPECT_EQ(f("TxtQ", 2).Text(), "105");
  EXPECT_EQ(f["cmbClase"].ListCount(), 4);
  EXPECT_EQ(f["UCPerfil1"].Prop("Perfil"), "IPE");
  // The interior span: both ends continuous, hidden.
  EXPECT_EQ(w->OpcionTramo(), 2);
  EXPECT_EQ(f["lblTramo"].Caption(), "#21");
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_FALSE(f["ChVigDer"].Visible());
  // The title keeps the steel windows' filter.
  f["txtTitulo"].FijaText("");
  f["txtTitulo"].UsuarioTeclea("a/b");
  EXPECT_EQ(f["txtTitulo"].Text(), "ab");
}

TEST_F(FrmForjAcerTest, LoadsPerJoistPurlinsAndFloors) {
  PlantaDeMano();
  PproP[2] = 0.3f, ConcP[2] = 0.2f, StabP[2] = 0, SobrP[2] = 0.2f;
  CUsoP[2] = "H";  // an old work's letter: no category chosen, no failure
  auto w = Abre();
  Formulario& f = *w;
  // 0.5 t/m2 permanent at 70 cm: 350 kg/m.
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f("TxtQ", 1).Text(), "350");
  EXPECT_EQ(f["CmbCaso"].ListIndex(), -1);
  EXPECT_EQ(f["cmbPart"].ListIndex(), 0);
  // "Correas": 30 degrees, 110 cm, the loads rewritten: 0.5 x 110 x 10.
  f["ChInclinado"].UsuarioPulsa();
  EXPECT_EQ(f("txtForj", 4).Text(), "30");
  EXPECT_EQ(f("txtForj", 1).Text(), "110");
  EXPECT_EQ(f("TxtQ", 1).Text(), "550");
  EXPECT_TRUE(f["PctFlexLat"].Visible());
  EXPECT_FALSE(f("txtForj", 2).Visible());
  f["ChInclinado"].UsuarioPulsa();
  EXPECT_EQ(f("txtForj", 1).Text(), "70");
  EXPECT_EQ(f("txtForj", 4).Text(), "0");
  // A basement carries no partitions.
  f["CmbPlanta"].UsuarioElige(Nplan + 1);
  EXPECT_EQ(f["cmbPart"].ListIndex(), 2);

  // SI: one decimal in kN/m with the user's separator: 350 x .01 = 3,5.
  prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  auto v = Abre();
  (*v)["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ((*v)("TxtQ", 1).Text(), "3,5");
}

TEST_F(FrmForjAcerTest, SpanSituationAndPointLoadPosition) {
  auto w = Abre();
  Formulario& f = *w;
  f("OpTramo", 0).UsuarioPulsa();
  EXPECT_EQ(f["lblTramo"].Caption(), "#19");
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_TRUE(f["ChVigIzq"].Visible());
  EXPECT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_FALSE(f["ChVigDer"].Visible());
  f("OpTramo", 3).UsuarioPulsa();
  EXPECT_TRUE(f("TxTrAd", 1).Visible());
  EXPECT_TRUE(f["LbCotaTrAd"].Visible());
  f("OpTramo", 5).UsuarioPulsa();
  EXPECT_EQ(f["lblTramo"].Caption(), "#18");
  EXPECT_TRUE(f["ChVigIzq"].Visible() && f["ChVigDer"].Visible());
  EXPECT_FALSE(f["LbCotaTrAd"].Visible());
  // A user's tick makes a cantilever: its length and tip load show.
  f["ChVigDer"].UsuarioPulsa();
  EXPECT_TRUE(f["PictureDer"].Visible());
  EXPECT_TRUE(f("TxtQ", 4).Visible());
  // The point load never beyond the span.
  f("TxCota", 0).UsuarioEscribe("5");
  EXPECT_EQ(f("TxCota", 1).Text(), "5");
  f("TxCota", 0).UsuarioEscribe("4.5");
  f("TxCota", 1).UsuarioEscribe("3");
  EXPECT_EQ(f("TxCota", 0).Text(), "3");
}

// The hand joist of the check (calc_forj_acer_test.cpp carries the
// arithmetic): IPE 160, "Idem gral." S 275, floor 1, "Tabiques", spacing
// 70, L 4.5, isolated with free ends: G 0.54 x 70 x 10 = 378, Q 0.2 x 70
// x 10 = 140 kg/m; 6.77, 1/ 646, the frequent deflection beyond L/350
// (Msg(27), warning 1915 alone). The picker's IPE 160 is class 1 with its
// plates and root radius 9 mm: Wpl = 8.2 x 0.74 x 15.26 + 0.5 x 14.52^2/4
// + 4 x 0.2146018 x 0.81 x 7.05894 = 92.59768 + 26.3538 + 4.90815 =
// 123.8596 cm3, sigma = 1.823259 / 123.8596e-6 = 14720.36: 1.78 (the
// calculation's hand joist, without plates, bends elastically: 1.56).
TEST_F(FrmForjAcerTest, HandJoistResultsIntoTheWindow) {
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  PlantaDeMano();
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("TxtQ", 1).Text(), "378");
  EXPECT_EQ(f("TxtQ", 2).Text(), "140");
  EXPECT_EQ(f["cmbPart"].ListIndex(), 0);
  f["UCPerfil1"].FijaProp("Perfil", "IPE");
  f["UCPerfil1"].FijaProp("Tamano", "160");
  ASSERT_NEAR(LeeNumero(std::string_view(f["UCPerfil1"].Prop("Ix"))), 869, 1e-9);
  f("OpTramo", 5).UsuarioPulsa();
  ASSERT_EQ(f["ChVigIzq"].Value(), 0);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "1,78");
  EXPECT_EQ(f["TxtRes2"].Text(), "6,77");
  EXPECT_EQ(f["TxtRes3"].Text(), "1/ 499");
  EXPECT_EQ(f["TxtRes4"].Text(), "#27");
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros().front().avisos, (std::vector<std::string>{"#1915"}));
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Forjado Metálico 01.lLQ",
                                                  "Forjado Metálico 01.~LQ"}));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  // Class 4 (a section of the user's own, whose class the user chooses):
  // the same joist, which passes on its elastic modulus, is not checked;
  // the result boxes stay empty and the warnings box and the listing say
  // why.
  f["UCPerfil1"].FijaProp("Perfil", "otro");
  ASSERT_TRUE(f["cmbClase"].Enabled());
  f["cmbClase"].UsuarioElige(3);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  for (const char* caja : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"})
    EXPECT_EQ(f[caja].Text(), "") << caja;
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros().back().avisos, (std::vector<std::string>{"#2018"}));
  EXPECT_NE(f["RichTextBox1"].Text().find("#2018"), std::string::npos);
  // In SI the same floor proposes 3,8 and 1,4 kN/m.
  prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  auto v = Abre();
  (*v)["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ((*v)("TxtQ", 1).Text(), "3,8");
  EXPECT_EQ((*v)("TxtQ", 2).Text(), "1,4");
}

// The hand joist's IPE 160 data typed as a section of the user's own
// (class 1, elastic modulus) in S 275, its thickest plate typed 30 mm:
// fy 265 N/mm2 = 26500 t/m2 (CTE DB SE-A table 4.1, 16 < t <= 40), fyd =
// 26500 / 1.05 = 25238.10 t/m2, where the empty box reads the thin band's
// 27500 / 1.05 = 26190.48. The bending coefficient is fyd over the same
// stress, so it falls by 265 / 275 = 0.9636 (within the boxes' hundredths).
// 70 mm is past the table's last row: refused, naming the box.
TEST_F(FrmForjAcerTest, ATypedSectionsThickestPlateLowersItsYieldStrength) {
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  PlantaDeMano();
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f["CmbAcero"].UsuarioElige(5);  // S 275
  f["UCPerfil1"].FijaProp("Perfil", "IPE");
  f["UCPerfil1"].FijaProp("Tamano", "160");
  f["UCPerfil1"].FijaProp("Perfil", "otro");
  f["cmbClase"].UsuarioElige(0);
  f("OpTramo", 5).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->Fyd, 26190.48, 0.01);
  const double fino = LeeNumero(f["TxtRes1"].Text());
  EXPECT_NE(LeeArchivo(dir / "Forjado Metálico 01.lLQ").find("#3163"), std::string::npos);
  f["UCPerfil1"].FijaProp("EspMax", "30");
  ASSERT_TRUE(w->Calcula());
  EXPECT_FLOAT_EQ(static_cast<float>(w->UltimoResultado()->Fyk), 26500.0f);
  EXPECT_NEAR(w->UltimoResultado()->Fyd, 25238.10, 0.01);
  EXPECT_NEAR(LeeNumero(f["TxtRes1"].Text()), fino * 265.0 / 275.0, 0.011);
  EXPECT_NE(LeeArchivo(dir / "Forjado Metálico 01.lLQ").find("30 mm (16 < e <= 40 mm)"),
            std::string::npos);

  fs::remove(dir / "Forjado Metálico 01.lLQ");
  f["UCPerfil1"].FijaProp("EspMax", "70");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros().back().texto, "#3161#3160\r#1995");
  EXPECT_FALSE(fs::exists(dir / "Forjado Metálico 01.lLQ"));
}

// A box the joist's options leave out (a purlin's floor depth and topping,
// a floor joist's slope, a cantilever and its tip load at an end that is
// none, the adjacent span of another situation) is no input: whatever a
// file or an earlier option left there, never a refusal, never a result.
TEST_F(FrmForjAcerTest, BoxesTheOptionsHideAreNeverRefusedNorRead) {
  for (const bool correa : {false, true})
    for (int tramo = 0; tramo <= 5; ++tramo) {
      SCOPED_TRACE(testing::Message() << "purlin " << correa << ", OpTramo " << tramo);
      prueba::CajasNoLeidasNoCambianNada<FrmForjAcer>(
          [] { return Abre(); },
          [&](FrmForjAcer& w) {
            if (correa) w["ChInclinado"].UsuarioPulsa();
            w("OpTramo", tramo).UsuarioPulsa();
          },
          *rec);
    }
}

// An end box the span situation holds continuous is hidden and is the
// option's, whatever a damaged file or an earlier option left in it: a free
// end or a cantilever ticked there changes no result box, no warning and no
// listing line of the floor joist or the purlin.
TEST_F(FrmForjAcerTest, HiddenEndBoxesNeverSteer) {
  struct Vista {
    bool hecho = false;
    std::vector<std::string> resultados, avisos;
    std::string listado;
  };
  bool correa = false;
  const auto calcula = [&](int tramo, const char* extremo, int valor) {
    auto w = Abre();
    Formulario& f = *w;
    if (correa) f["ChInclinado"].UsuarioPulsa();
    f("OpTramo", tramo).UsuarioPulsa();
    if (extremo) {
      EXPECT_FALSE(f[extremo].Visible());
      f[extremo].FijaValue(valor);
    }
    rec->Limpia();
    Vista v;
    v.hecho = w->Calcula();
    for (const Control* c : w->Resultados()) v.resultados.push_back(c->Text());
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Avisos) v.avisos = r.avisos;
    v.listado = LeeArchivo(w->RutaListado(f["txtTitulo"].Text()));
    return v;
  };
  // The span options from the left and the ends each holds continuous.
  struct Caso {
    int tramo;
    const char* extremo;
  };
  const Caso casos[] = {{0, "ChVigDer"}, {1, "ChVigIzq"}, {1, "ChVigDer"}, {2, "ChVigIzq"},
                        {2, "ChVigDer"}, {3, "ChVigIzq"}, {3, "ChVigDer"}, {4, "ChVigIzq"}};
  for (const bool es_correa : {false, true})
    for (const Caso& c : casos) {
      correa = es_correa;
      const Vista propia = calcula(c.tramo, nullptr, 0);
      ASSERT_TRUE(propia.hecho) << c.tramo;
      for (const int valor : {acero::kForjAcerLibre, acero::kForjAcerVoladizo}) {
        SCOPED_TRACE(testing::Message() << "purlin " << correa << ", OpTramo " << c.tramo << ", "
                                        << c.extremo << " " << valor);
        const Vista v = calcula(c.tramo, c.extremo, valor);
        ASSERT_TRUE(v.hecho);
        EXPECT_EQ(v.resultados, propia.resultados);
        EXPECT_EQ(v.avisos, propia.avisos);
        EXPECT_TRUE(v.listado == propia.listado);
      }
    }
}

TEST_F(FrmForjAcerTest, RefusalsComeBeforeTheOverwriteQuestionAndWriteNothing) {
  const std::string medidas = "#1273\r\n#8";
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"zero span", [](Formulario& f) { f("TxCota", 1).FijaText("0"); }, medidas},
      // A negative size names its box by its caption.
      // Shown: a free span with a right cantilever, the adjacent span of
      // the option that shows it (BoxesTheOptionsHideAreNeverRefusedNorRead).
      {"negative cantilever", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigDer"].UsuarioPulsa();
         f("TxCota", 3).FijaText("-1");
       }, "#1870Vuelo derecho\r#1995"},
      {"negative adjacent span", [](Formulario& f) {
         f("OpTramo", 3).UsuarioPulsa();
         f("TxTrAd", 1).FijaText("-1");
       }, "#1870Cota tramo adyacente\r#1995"},
      {"negative slope", [](Formulario& f) {
         f["ChInclinado"].UsuarioPulsa();
         f("txtForj", 4).FijaText("-1");
       }, "#1870Pendiente\r#1995"},
      {"empty spacing", [](Formulario& f) { f("txtForj", 1).FijaText(""); }, medidas},
      {"vertical slope",
       [](Formulario& f) {
         f["ChInclinado"].UsuarioPulsa();
         f("txtForj", 4).FijaText("90");
       },
       medidas},
      {"user section without area",
       [](Formulario& f) {
         f["UCPerfil1"].FijaProp("Perfil", "otro");
         f["UCPerfil1"].FijaProp("Area", "0");
       },
       medidas},
      {"loads summing to zero",
       [](Formulario& f) {
         f("TxtQ", 1).FijaText("0");
         f("TxtQ", 2).FijaText("0");
       },
       "#1821"},
      // Gravity loads: G -100 kg/m read as no stress; named by its box.
      {"negative load per joist", [](Formulario& f) { f("TxtQ", 1).FijaText("-100"); },
       "#1693\r#1870Concarga"},
      {"negative point load", [](Formulario& f) { f("TxtQ", 0).FijaText("-1"); },
       "#1693\r#1870Carga puntual"},
      {"negative tip load", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigDer"].UsuarioPulsa();
         f("TxtQ", 4).FijaText("-1");
       }, "#1693\r#1870Carga en el extremo del voladizo derecho"},
      // A shown (free) end left continuous by a damaged or foreign file:
      // read, it would take a support the span option does not have.
      {"continuous free left end", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigIzq"].FijaValue(acero::kForjAcerContinuidad);
       }, "#3310"},
      {"continuous free right end", [](Formulario& f) {
         f("OpTramo", 4).UsuarioPulsa();
         f["ChVigDer"].FijaValue(acero::kForjAcerContinuidad);
       }, "#3311"},
      {"use letter", [](Formulario&) { CUsoP[0] = "H"; }, ""},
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
}

TEST_F(FrmForjAcerTest, SavedJoistReloadsAsSavedAndRunsHeadless) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  PlantaDeMano();
  const std::string titulo = "Correa 2";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(1);
    f["ChInclinado"].UsuarioPulsa();
    f("OpFlexLat", 1).UsuarioPulsa();
    f("OpTramo", 5).UsuarioPulsa();
    f["ChVigIzq"].UsuarioPulsa();
    f("TxtQ", 0).UsuarioEscribe("100");
    f("TxtQ", 1).UsuarioEscribe("444");
    f["cmbPart"].UsuarioElige(1);  // "Tab. frágil"
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    ASSERT_EQ(f["List1"].ListCount(), 1);
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["cmbPart"].ListIndex(), 1);
    EXPECT_EQ(f("TxtQ", 1).Text(), "444");
    EXPECT_EQ(f("txtForj", 1).Text(), "110");
    EXPECT_EQ(f("txtForj", 4).Text(), "30");
    EXPECT_TRUE(f["PctFlexLat"].Visible());
    EXPECT_EQ(w->OpcionFlexLat(), 1);
    EXPECT_EQ(f["ChVigIzq"].Value(), 1);
    EXPECT_TRUE(f["PictureIzq"].Visible());
  }
  const std::string ruta = dir / (titulo + ".lLQ");
  const std::string original = LeeArchivo(ruta);
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosAcero(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
  ASSERT_NE(BuscaElemento(ElementosAcero(), "FORA"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosAcero(), "FORA")->modelo()->Nombre(), "frmForjAcer");
}

// A slope that is no number is refused naming its box, 0 is a floor joist;
// a damaged file that sets no span situation and no lateral-bending option
// reads an end span (type 2) and biaxial bending.
TEST_F(FrmForjAcerTest, DamagedInputsGiveDefinedResults) {
  auto w = Abre();
  Formulario& f = *w;
  f["ChInclinado"].UsuarioPulsa();
  f("txtForj", 4).FijaText("abc");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros()[0].texto.rfind("#1567", 0), 0u) << rec->registros()[0].texto;
  f("txtForj", 4).FijaText("0");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->forjado.pendiente, 0);
  EXPECT_EQ(w->UltimoResultado()->FlexionLateral, acero::kForjAcerLateralImpedida);
  f("txtForj", 4).FijaText("30");
  for (Control* c : f.Array("OpTramo")) c->FijaValue(0);
  for (Control* c : f.Array("OpFlexLat")) c->FijaValue(0);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimoResultado()->TipoTramo, 2);
  EXPECT_EQ(w->UltimoResultado()->FlexionLateral, acero::kForjAcerEsviada);
  // A floor joist hides the slope box: its 30 is none, the joist lies flat
  // (lateral bending prevented) and the listing names slope 0.
  f["ChInclinado"].UsuarioPulsa();
  f("txtForj", 4).FijaText("30");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->forjado.pendiente, 0);
  EXPECT_EQ(w->UltimoResultado()->FlexionLateral, acero::kForjAcerLateralImpedida);
}

// Every numeric box with texts that are no size: a refusal, or results
// without a NaN or an infinity, never an error window.
TEST_F(FrmForjAcerTest, NoNanSweepOverEveryInput) {
  PlantaDeMano();
  const char* valores[] = {"", "abc", "-1", "0", "1e-300", "1e300", "89.9999"};
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto w = Abre();
    for (Control* c : w->DeTipo("TextBox"))
      if (c->RangoAdmitido()) cajas.push_back({c->Name(), c->Index()});
  }
  ASSERT_GT(cajas.size(), 12u);
  for (const auto& [n, i] : cajas)
    for (const char* v : valores) {
      SCOPED_TRACE(n + "(" + std::to_string(i) + ") = " + v);
      auto w = Abre();
      Formulario& f = *w;
      f["CmbPlanta"].UsuarioElige(1);
      f["ChInclinado"].UsuarioPulsa();
      f("OpFlexLat", 0).UsuarioPulsa();
      f("OpTramo", 5).UsuarioPulsa();
      f["ChVigIzq"].UsuarioPulsa();
      f(n, i).FijaText(v);
      rec->Limpia();
      if (w->Calcula()) {
        for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"}) {
          const std::string t = f[r].Text();
          EXPECT_EQ(t.find("nan"), std::string::npos) << r << " " << t;
          EXPECT_EQ(t.find("inf"), std::string::npos) << r << " " << t;
        }
      }
      EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
    }
}

}  // namespace
}  // namespace zv
