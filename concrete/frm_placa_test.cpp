#include "concrete/frm_placa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concrete/calc_placa.h"
#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (HA-25, B 400 S, normal control;
// roof: self weight 0.25, permanent 0.20, live 0.10, snow 0.04 t/m2;
// basements: 0.30, 0.10, 0.40, use "E"), messages reading "#n", the
// decimal comma.
class FrmPlacaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  template <class F>
  std::unique_ptr<F> Abre() {
    auto w = std::make_unique<F>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir.ruta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// The spans of the other column positions, and the enclosure's load of a
// centre panel (no free edge), are no input: whatever a file or an
// earlier position left there, never a refusal, never a result.
TEST_F(FrmPlacaTest, EveryBoxAnotherPositionHoldsIsNeverRefusedNorRead) {
  for (int pos = 0; pos < 3; ++pos) {
    SCOPED_TRACE(testing::Message() << "position " << pos);
    const auto prepara = [&](Formulario& f) { f("OpPosPil", pos).UsuarioPulsa(); };
    prueba::CajasNoLeidasNoCambianNada<FrmForjRet>(
        [this] { return Abre<FrmForjRet>(); }, [&](FrmForjRet& f) { prepara(f); }, *rec);
    prueba::CajasNoLeidasNoCambianNada<FrmForMaci>(
        [this] { return Abre<FrmForMaci>(); }, [&](FrmForMaci& f) { prepara(f); }, *rec);
  }
}

// Calculate's minima and the check's refusals come before anything is
// written; the limits themselves pass.
TEST_F(FrmPlacaTest, CalculateRefusesOrPassesAtTheMinima) {
  struct Caso {
    const char* que;
    bool reticular;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  const std::string minimos = Msg(1273) + "\r\n" + Msg(8);
  const Caso casos[] = {
      {"rib 5 and topping 2", true, [](Formulario& f) {
         f("txtForj", 0).UsuarioEscribe("5");
         f("txtForj", 3).UsuarioEscribe("2");
       }, "", ""},
      {"rib 4,99", true, [](Formulario& f) { f("txtForj", 0).UsuarioEscribe("4,99"); }, minimos, Msg(9)},
      {"topping 1,99", true, [](Formulario& f) { f("txtForj", 3).UsuarioEscribe("1,99"); }, minimos, Msg(9)},
      {"former depth 4,99", true, [](Formulario& f) { f("txtForj", 2).UsuarioEscribe("4,99"); }, minimos,
       Msg(9)},
      {"edge: corner cantilever and centre span 0", true, [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("txtForj", 12).FijaText("0");
         f("txtForj", 5).FijaText("0");
       }, "", ""},
      {"edge: cantilever 0,09", true, [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("txtForj", 9).UsuarioEscribe("0,09");
       }, minimos, Msg(9)},
      {"corner: span Y letters", true, [](Formulario& f) {
         f("OpPosPil", 2).UsuarioPulsa();
         f("txtForj", 11).UsuarioEscribe("abc");
       }, Msg(1567) + "Luz Y (m)\r" + Msg(1995), Msg(9)},
      // Another position's span is no input: never refused.
      {"a hidden span negative", true, [](Formulario& f) { f("txtForj", 8).FijaText("-1"); }, "", ""},
      {"cover NO by hand", true, [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, Msg(1871),
       Msg(29)},
      {"rib wider than its spacing", true, [](Formulario& f) { f("txtForj", 0).UsuarioEscribe("80"); },
       Msg(1866) + "Ancho nervio (cm)", Msg(9)},
      {"a band without bottom bars", true, [](Formulario& f) {
         f("UCArVig", 4).FijaProp("NumBarras", "0");
       }, Msg(1862) + "UCArVig(4)", Msg(9)},
      // The solid slab takes the waffle window's minima for its spans.
      {"solid: span 0,5", false, [](Formulario& f) { f("txtForj", 5).UsuarioEscribe("0,5"); }, "", ""},
      {"solid: span 0,49", false, [](Formulario& f) { f("txtForj", 6).UsuarioEscribe("0,49"); }, minimos,
       Msg(9)},
      {"solid: corner cantilever 0,09", false, [](Formulario& f) {
         f("OpPosPil", 2).UsuarioPulsa();
         f("txtForj", 13).UsuarioEscribe("0,09");
       }, minimos, Msg(9)},
      {"solid: depth not above the cover", false, [](Formulario& f) { f["txtCanto"].UsuarioEscribe("3"); },
       Msg(1861) + "Canto losa cm", Msg(9)},
  };
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " EHE " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      Vacia();
      std::unique_ptr<FrmPlaca> w;
      if (c.reticular) w = Abre<FrmForjRet>();
      else w = Abre<FrmForMaci>();
      Formulario& f = *w;
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros().size(), 2u);
        EXPECT_TRUE(f["UCfrRes"].Visible());
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_EQ(rec->registros()[0].titulo, c.titulo);
      EXPECT_TRUE(Ficheros().empty());
      EXPECT_FALSE(f["UCfrRes"].Visible());
      EXPECT_EQ(f["TxtRes1"].Text(), "");
      EXPECT_TRUE(f["Frm1"].Enabled());
    }
}

// "6,5" is 6.5 m; the roof's snow is a variable load; a basement takes
// its own use category.
TEST_F(FrmPlacaTest, SpansAndFloorLoadsAsTheCheckReadsThem) {
  auto w = Abre<FrmForjRet>();
  Formulario& f = *w;
  f("txtForj", 5).UsuarioEscribe("6,5");
  f["CmbPlanta"].UsuarioElige(0);
  ASSERT_TRUE(w->Calcula());
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->placa.luz_x, 6.5);
  // Roof: permanent 0.25 + 0.20 = 0.45, variable 0.10 + 0.04 = 0.14 t/m2.
  EXPECT_NEAR(w->UltimoResultado()->CargaPerm, 0.45, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->CargaVar, 0.14, 1e-6);
  EXPECT_EQ(f["Combo1"].ListIndex(), 2);

  w->CierraPanel("UCfrRes");
  f["CmbPlanta"].UsuarioElige(Nplan + 1);  // basement 1
  EXPECT_EQ(f["Combo1"].ListIndex(), 2);
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f["Combo1"].ListIndex(), 0);
  f["CmbPlanta"].UsuarioElige(Nplan + 1);
  rec->Limpia();  // the overwrite question answered Yes
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->placa.ctx.planta.categoria_uso, "E");
  // Basement: 0.30 + 0.10 + 0 permanent, 0.40 variable.
  EXPECT_NEAR(w->UltimoResultado()->CargaPerm, 0.40, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->CargaVar, 0.40, 1e-6);
}

// The self-check harness lets the enclosure raise the figures only where an
// edge overhang still relieves the span, read from the window's last result
// (the relief's statics: calc_placa_test, CerramientoDelVoladizoAliviaElVano
// HastaSuTope): an edge panel with no enclosure is below the cap, the centre
// has no overhang.
TEST_F(FrmPlacaTest, TheEnclosureMayRaiseTheFiguresOnlyWhereAnOverhangRelieves) {
  for (bool reticular : {true, false}) {
    SCOPED_TRACE(reticular);
    Vacia();
    std::unique_ptr<FrmPlaca> w;
    if (reticular) w = Abre<FrmForjRet>();
    else w = Abre<FrmForMaci>();
    Autocomprobacion a;
    static_cast<const VentanaElemento&>(*w).DeclaraAutocomprobacion(a);
    const auto x = std::find_if(a.Acciones().begin(), a.Acciones().end(),
                                [](const auto& d) { return d.caja == "TxtQ(0)"; });
    ASSERT_NE(x, a.Acciones().end());
    ASSERT_TRUE(x->cuando);
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f("TxtQ", 0).UsuarioEscribe("0");
    f("OpPosPil", 1).UsuarioPulsa();
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    ASSERT_GT(w->UltimoResultado()->LuzX1, 0.0);
    EXPECT_TRUE(x->cuando(f));
    f("OpPosPil", 0).UsuarioPulsa();
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_FALSE(x->cuando(f));
  }
}

// Grade, steel and control as the check receives them, and the factors it
// derives (EHE art. 15.3; reduced control caps fcd at 10 N/mm2 and takes
// three quarters of fyd).
TEST_F(FrmPlacaTest, MaterialsByEditionAndControl) {
  {
    auto w = Abre<FrmForjRet>();
    Formulario& f = *w;
    EXPECT_FALSE(f["cmbControl"].Visible());
    EXPECT_EQ(f["cmbControl"].ListIndex(), 3);
    ASSERT_TRUE(w->Calcula());
    const placa::ResultadoPlaca& r = *w->UltimoResultado();
    EXPECT_EQ(w->UltimaEntrada()->placa.ctx.control, 2);
    EXPECT_NEAR(r.GammaG, 1.35, 1e-6);
    EXPECT_NEAR(r.GammaQ, 1.5, 1e-6);
    EXPECT_NEAR(r.Fcd, 2500.0 / 1.5, 1e-2);  // HA-25 of the work
  }
  EHE = 1998;
  struct Caso {
    int horm, acero;
    double fcd, fyd;
  };
  // HA-10: 1000 / 1.5 = 666.7 (below the cap); HA-30: 3000 / 1.5 = 2000,
  // capped at 1000. B 400 S: 0.75 x 40000 / 1.15 = 26 087.0; B 500 S:
  // 0.75 x 50000 / 1.15 = 32 608.7 t/m2.
  for (const Caso& c : {Caso{1, 1, 666.667, 26086.96}, Caso{5, 2, 1000.0, 32608.70}}) {
    Vacia();
    auto w = Abre<FrmForjRet>();
    Formulario& f = *w;
    EXPECT_TRUE(f["cmbControl"].Visible());
    f["CmbHorm"].UsuarioElige(c.horm);
    f["CmbAcero"].UsuarioElige(c.acero);
    f["cmbControl"].UsuarioElige(1);  // "Reducido"
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimoResultado()->Fcd, c.fcd, 0.01);
    EXPECT_NEAR(w->UltimoResultado()->Fyd, c.fyd, 0.1);
  }
}

// EHE-08 with "Otros" and "IIIc": no cover is admissible; the exposure
// handler says so, and Calculate refuses with the durability message.
TEST_F(FrmPlacaTest, NoAdmissibleCoverIsRefused) {
  auto w = Abre<FrmForMaci>();
  Formulario& f = *w;
  rec->Limpia();
  f["CmbCem"].UsuarioElige(1);
  f["CmbAmbGral"].UsuarioElige(5);
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 9);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1233));
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1871));
  EXPECT_TRUE(Ficheros().empty());
}

// The crossing bars' inner layer, from the groups that are there: cover
// "25" (EHE-08 class I), every base group 12 mm: 25 + 12 + 12/2 = 43 mm;
// a hidden added group's 25 mm leaves it; ticked, the Y column band's
// bottom 25 may lie outside the X bands' 12: 25 + 25 + 12/2 = 56 mm.
TEST_F(FrmPlacaTest, CoverAtTheInnerLayerOfTheGroupsThere) {
  auto w = Abre<FrmForjRet>();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->placa.ctx.recub_nominal, 0.025, 1e-12);
  EXPECT_NEAR(w->UltimaEntrada()->placa.ctx.recub, 0.043, 1e-12);
  ASSERT_FALSE(f("UCArVig", 23).Visible());
  f("UCArVig", 23).FijaProp("Diametro", "25");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->placa.ctx.recub, 0.043, 1e-12);
  EXPECT_FALSE(w->UltimaEntrada()->placa.bandas[placa::kSoportesY].inferior.con_anadido);
  f("ChArV", 23).UsuarioPulsa();
  ASSERT_TRUE(f("UCArVig", 23).Visible());
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->placa.ctx.recub, 0.056, 1e-12);
}

TEST_F(FrmPlacaTest, AddedBarGroupsAndBandPictures) {
  {
    auto w = Abre<FrmForjRet>();
    Formulario& f = *w;
    EXPECT_TRUE(f("PctViga", 1).Visible());
    EXPECT_FALSE(f("PctViga", 0).Visible());
    EXPECT_FALSE(f("CmBanda", 1).Visible());
    EXPECT_TRUE(f("LbBAnda", 1).Visible());
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorBarraOculta());
    EXPECT_NE(w->ColorBarraVisible(), w->ColorBarraOculta());
    f("ChArV", 5).UsuarioPulsa();
    EXPECT_TRUE(f("UCArVig", 5).Visible());
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorBarraVisible());
    EXPECT_FALSE(f.Existe("TxLv", 5));
    f("ChArV", 3).UsuarioPulsa();
    EXPECT_TRUE(f("TxLv", 3).Visible());
    f("ChArV", 3).UsuarioPulsa();
    EXPECT_FALSE(f("TxLv", 3).Visible());
    EXPECT_FALSE(f("UCArVig", 3).Visible());
    // The other band of X: its pickers show, the first band's hide.
    f("CmBanda", 0).UsuarioPulsa();
    EXPECT_TRUE(f("UCArVig", 6).Visible());
    EXPECT_FALSE(f("UCArVig", 0).Visible());
    EXPECT_FALSE(f("UCArVig", 5).Visible());
    EXPECT_TRUE(f("LbBAnda", 0).Visible());
    EXPECT_TRUE(f("CmBanda", 1).Visible());
    // Waffle: the Y column band holds pickers 18..23.
    EXPECT_TRUE(f("UCArVig", 18).Visible());
  }
  auto w = Abre<FrmForMaci>();
  Formulario& f = *w;
  // Solid: the Y column band (CmBanda(3)) holds pickers 12..17.
  EXPECT_TRUE(f("PctViga", 3).Visible());
  EXPECT_TRUE(f("UCArVig", 12).Visible());
  EXPECT_FALSE(f("UCArVig", 18).Visible());
  f("CmBanda", 2).UsuarioPulsa();
  EXPECT_TRUE(f("PctViga", 2).Visible());
  std::vector<bool> antes;
  for (int i = 18; i <= 21; ++i) antes.push_back(f("TxLv", i).Visible());
  EXPECT_EQ(f("LnAv", 23).BackColor(), 0x00B0C0B4u);  // RGB 180, 192, 176
  f("ChArV", 23).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 23).Visible());
  EXPECT_EQ(f("LnAv", 23).BackColor(), 0x00808080u);  // RGB 128, 128, 128
  for (int i = 18; i <= 21; ++i) EXPECT_EQ(f("TxLv", i).Visible(), antes[static_cast<std::size_t>(i - 18)]) << i;
  EXPECT_TRUE(f("TxLv", 19).Visible());
}

// Load sequence, position layouts, the section panel and the result panel.
TEST_F(FrmPlacaTest, LoadPositionsAndOverlayStates) {
  EHE = 1998;
  auto w = Abre<FrmForjRet>();
  Formulario& f = *w;
  for (const char* n : {"CmbHorm", "CmbAcero", "cmbControl", "CmbAmbGral", "cmbTipoFor"})
    EXPECT_EQ(f[n].ListIndex(), 0) << n;
  EXPECT_EQ(f["CmbRecub"].List(f["CmbRecub"].ListIndex()), "30");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_EQ(f["Combo1"].ListIndex(), 2);  // "Ninguna" on the roof
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_TRUE(f("PtFor", 0).Visible());
  EXPECT_EQ(f("txtForj", 4).Text(), " 30");
  struct Disposicion {
    int pos;
    std::vector<int> cajas;
    bool cerramiento;
  };
  for (const Disposicion& d : {Disposicion{2, {10, 11, 12, 13}, true}, Disposicion{1, {7, 8, 9}, true},
                               Disposicion{0, {5, 6}, false}}) {
    f("OpPosPil", d.pos).UsuarioPulsa();
    for (int i = 5; i <= 13; ++i)
      EXPECT_EQ(f("txtForj", i).Visible(), std::count(d.cajas.begin(), d.cajas.end(), i) == 1)
          << d.pos << " " << i;
    for (int j = 0; j < 3; ++j) EXPECT_EQ(f("PctFRPlan", j).Visible(), j == d.pos);
    EXPECT_EQ(f["PctCerr"].Visible(), d.cerramiento);
  }
  f("txtForj", 2).UsuarioEscribe("35");
  EXPECT_EQ(f("txtForj", 4).Text(), " 40");

  f["Command1"].UsuarioPulsa();
  EXPECT_TRUE(f["UCfrFor"].Visible());
  EXPECT_FALSE(f["Frm1"].Enabled());
  EXPECT_FALSE(f["Picture1"].Enabled());
  f["cmbTipoFor"].UsuarioElige(1);
  EXPECT_TRUE(f("PtFor", 1).Visible());
  EXPECT_FALSE(f("PtFor", 0).Visible());
  EXPECT_EQ(f("PtFor", 1).Left(), f["LineTop"].Left());
  f["Command3"].UsuarioPulsa();
  EXPECT_FALSE(f["UCfrFor"].Visible());
  EXPECT_TRUE(f["Frm1"].Enabled());
  EXPECT_TRUE(f["Picture1"].Enabled());

  ASSERT_TRUE(w->Calcula());
  EXPECT_TRUE(f["UCfrRes"].Visible());
  EXPECT_FALSE(f["Frm1"].Enabled());
  EXPECT_FALSE(f["Picture1"].Enabled());
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(f("txtMf", k).Text().empty()) << k;
  f["Command2"].UsuarioPulsa();
  EXPECT_FALSE(f["UCfrRes"].Visible());
  EXPECT_TRUE(f["Frm1"].Enabled());

  // No to the overwrite question: both files stay, no panel opens.
  const std::string listado = w->RutaListado(f["txtTitulo"].Text());
  const std::string antes = LeeArchivo(listado);
  const std::string datos = (fs::path(dir.ruta()) / "Forjado Reticular 01.~HR").string();
  const std::string datos_antes = LeeArchivo(datos);
  f("txtForj", 5).UsuarioEscribe("7");
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(LeeArchivo(listado), antes);
  EXPECT_EQ(LeeArchivo(datos), datos_antes);
  EXPECT_FALSE(f["UCfrRes"].Visible());
}

// A saved panel comes back whole: inputs, section picture, the sum box,
// the results.
TEST_F(FrmPlacaTest, ReloadRestoresEveryStoredValue) {
  std::vector<std::string> mf;
  {
    auto w = Abre<FrmForjRet>();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("Panel E");
    f("OpPosPil", 2).UsuarioPulsa();
    f("txtForj", 12).UsuarioEscribe("1,5");
    f["cmbTipoFor"].UsuarioElige(1);
    f("txtForj", 3).UsuarioEscribe("7");
    f["CmbPlanta"].UsuarioElige(2);
    f["Combo1"].UsuarioElige(1);
    f("ChArV", 1).UsuarioPulsa();
    f("UCArVig", 1).FijaProp("Diametro", "16");
    ASSERT_TRUE(w->Calcula());
    for (int k = 0; k < 12; ++k) mf.push_back(f("txtMf", k).Text());
  }
  auto w = Abre<FrmForjRet>();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["txtTitulo"].Text(), "Panel E");
  EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
  EXPECT_TRUE(f("txtForj", 12).Visible());
  EXPECT_EQ(f("txtForj", 12).Text(), "1,5");
  EXPECT_EQ(f["cmbTipoFor"].ListIndex(), 1);
  EXPECT_TRUE(f("PtFor", 1).Visible());
  EXPECT_EQ(f("txtForj", 4).Text(), " 32");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(f["Combo1"].ListIndex(), 1);
  EXPECT_EQ(f("ChArV", 1).Value(), 1);
  EXPECT_TRUE(f("UCArVig", 1).Visible());
  EXPECT_EQ(f("UCArVig", 1).Prop("Diametro"), "16");
  for (int k = 0; k < 12; ++k) EXPECT_EQ(f("txtMf", k).Text(), mf[static_cast<std::size_t>(k)]) << k;
  EXPECT_FALSE(f["TxtRes1"].Text().empty());
  EXPECT_FALSE(f("TxLv", 0).Text().empty());
}

// A damaged file: no position option set and a section type beyond its
// list. The loader warns once; the window shows and calculates the centre.
TEST_F(FrmPlacaTest, DamagedFileLoadsWithOneWarning) {
  {
    auto w = Abre<FrmForjRet>();
    (*w)["txtTitulo"].FijaText("Roto");
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path datos = fs::path(dir.ruta()) / "Roto.~HR";
  std::string t = LeeArchivo(datos.string());
  for (const char* de : {"OpPosPil(0) [OptionButton]\t.Value\tTrue", "cmbTipoFor [ComboBox]\t.ListIndex\t0"}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    std::string a = de;
    a = a.substr(0, a.rfind('\t') + 1) + (a.find("OpPosPil") != std::string::npos ? "False" : "7");
    t.replace(p, std::string(de).size(), a);
  }
  EscribeArchivoAtomico(datos.string(), t);
  auto w = Abre<FrmForjRet>();
  Formulario& f = *w;
  f("OpPosPil", 2).UsuarioPulsa();
  rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(rec->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_TRUE(f("txtForj", 5).Visible());
  EXPECT_FALSE(f("txtForj", 10).Visible());
  // The slab-type list left with no choice is refused until one is made.
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1906) + "cmbTipoFor\r" + Msg(1995));
  f["cmbTipoFor"].UsuarioElige(0);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->placa.posicion, placa::kCentro);
}

TEST_F(FrmPlacaTest, RegisteredWithTheirHelpTopics) {
  struct Caso {
    const char* codigo;
    const char* nombre;
    const char* titulo;
  };
  for (const Caso& c : {Caso{"FORR", "frmForjRet", "Forjado Reticular 01"},
                        Caso{"FORP", "frmForMaci", "Forjado Macizo 01"}}) {
    const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), c.codigo);
    ASSERT_NE(d, nullptr);
    auto w = d->modelo();
    EXPECT_EQ(w->Nombre(), c.nombre);
    w->Abre();
    std::string tema;
    auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
    (*w)["UCBhelp"].UsuarioPulsa();
    InstalaAyuda(previa);
    EXPECT_EQ(tema, c.codigo);
    EXPECT_EQ((*w)["txtTitulo"].Text(), c.titulo);
  }
}

// The headless run recomputes a saved waffle panel and a saved solid panel
// into the very same listings.
TEST_F(FrmPlacaTest, HeadlessRunRecomputesSavedPanels) {
  struct Caso {
    const char* titulo;
    bool reticular;
  };
  for (const Caso& c : {Caso{"R-1 esquina", true}, Caso{"M-1 borde", false}}) {
    SCOPED_TRACE(c.titulo);
    std::string ruta;
    {
      std::unique_ptr<FrmPlaca> w;
      if (c.reticular) w = Abre<FrmForjRet>();
      else w = Abre<FrmForMaci>();
      Formulario& f = *w;
      f["txtTitulo"].FijaText(c.titulo);
      f("OpPosPil", c.reticular ? 2 : 1).UsuarioPulsa();
      f["CmbPlanta"].UsuarioElige(3);
      f("ChArV", 9).UsuarioPulsa();
      ASSERT_TRUE(w->Calcula());
      ruta = w->RutaListado(c.titulo);
    }
    const std::string original = LeeArchivo(ruta);
    ASSERT_FALSE(original.empty());
    fs::remove(ruta);
    EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), c.titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), original);
  }
}

}  // namespace
}  // namespace zv
