// The anchored wall window: the slope-soil presets, the pressure model,
// the anchor frames and panels, the refusals (its own, the minimum sizes
// and the Terzaghi-Peck validity), the hand case through the window, "No"
// keeping the coefficients, the stored wall coming back and a sweep of
// every box.
#include "foundations/frm_muro_anclado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "foundations/calc_muro_anclado.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/muro_anclado_prueba.h"
#include "foundations/niveles_muro.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::muro_anclado {
namespace ventana_anclado_prueba {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class MuroAncladoFrmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciaRtf(1);
    Nplan = 2;
    Nsot = 2;
  }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmMuroAnclado> Abre() {
    auto w = std::make_unique<FrmMuroAnclado>();
    w->Abre();
    return w;
  }
  std::string Ruta(const std::string& titulo, const char* ext = ".lZR") {
    return (fs::path(obra.dir.ruta()) / (titulo + ext)).string();
  }
  // The anchored wall's two-level case (muro_anclado_prueba.h) typed in:
  // EHE-98, HA-25, B 400 S, normal control, cover 50, 5 O12 per metre,
  // sigma_adm 2.5 kg/cm2 typed, at rest, no cohesion, no plastification.
  static void EscribeComun(Formulario& f) {
    f["CmbSot"].UsuarioElige(2);
    for (int i = 0; i < 12; ++i) f("TxCotaMuro", i).UsuarioEscribe(i % 3 == 1 ? "260" : "30");
    f["CmbHorm"].UsuarioElige(4);
    f["CmbAcero"].UsuarioElige(1);
    f["cmbControl"].UsuarioElige(2);
    f["TxtDensidad"].UsuarioEscribe("1800");
    f["TxtAngulo"].UsuarioEscribe("30");
    f("TxtQ", 3).UsuarioEscribe("0");
    f("TxtQ", 0).UsuarioEscribe("10");
    f("TxtQ", 8).UsuarioEscribe("0.3");
    f["Check1"].UsuarioPulsa();
    f("TxtQ", 2).UsuarioEscribe("2.5");
    f["Check2"].UsuarioPulsa();
    f["TxVuelo"].UsuarioEscribe("60");
    f["TxCotaAlto"].UsuarioEscribe("50");
    f("optEmpuje", 0).UsuarioPulsa();
    for (int i = 0; i < 16; ++i) {
      f("UCArmMuro", i).FijaProp("NumBarras", "5");
      f("UCArmMuro", i).FijaProp("Diametro", "12");
    }
    for (int i = 0; i < 2; ++i) {
      f("UCArmZap", i).FijaProp("NumBarras", "5");
      f("UCArmZap", i).FijaProp("Diametro", "12");
    }
  }
  const std::string kRechazo = "#1273\r\n#8";

  zv::prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
};

TEST_F(MuroAncladoFrmTest, OpensWithItsDefaultsInTheUsersFormat) {
  zv::prueba::Restaura<std::string> coma(SepDecimal, ",");
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Muro Anclado");
  EXPECT_EQ(w->Codigo(), "MUAN");
  EXPECT_EQ(f["txtTitulo"].Text(), "Muro Anclado 01");
  EXPECT_EQ(f("TxtQ", 8).Text(), "0,3");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1");
  EXPECT_EQ(f("TxtQ", 4).Text(), "40");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "90");
  EXPECT_EQ(f("optEmpuje", 0).Value(), 1);
  EXPECT_FALSE(f["cmbTerz"].Visible());
  EXPECT_EQ(f["cmbTerz"].ListIndex(), 0);
  EXPECT_EQ(f["CmbTalud"].ListCount(), 11);
  // Two basements: two levels, two anchor frames.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f("frmAnclaje", k).Visible(), k < 2) << k;
  EXPECT_TRUE(f["Image10"].Visible());
  EXPECT_FALSE(f["Image9"].Visible());
  EXPECT_FALSE(f["UCSuelo"].Visible());
  EXPECT_FALSE(f["UCfrSep"].Visible());
  EXPECT_TRUE(f("lblControl", 1).Visible());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  // EHE-08: the control row is hidden on "Intenso", its label with it.
  zv::prueba::Restaura<std::int16_t> edicion(EHE, 2008);
  auto w8 = Abre();
  EXPECT_EQ((*w8)["cmbControl"].ListIndex(), 3);
  EXPECT_FALSE((*w8)["cmbControl"].Visible());
  EXPECT_FALSE((*w8)("lblControl", 1).Visible());
}

// "Arcilla arenosa dura": 1800, 7.5 t/m2 (75 kN/m2 in SI), 20.
TEST_F(MuroAncladoFrmTest, SoilPresetsInEitherUnitSystem) {
  {
    zv::prueba::Restaura<std::string> coma(SepDecimal, ",");
    auto w = Abre();
    (*w)["CmbTalud"].UsuarioElige(4);
    EXPECT_EQ((*w)["TxtDensidad"].Text(), "1800");
    EXPECT_EQ((*w)("TxtQ", 3).Text(), "7,5");
    EXPECT_EQ((*w)["TxtAngulo"].Text(), "20");
    EXPECT_TRUE((*w)["TxtAngulo"].Enabled());
  }
  zv::prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  auto w = Abre();
  (*w)["CmbTalud"].UsuarioElige(4);
  EXPECT_EQ((*w)["TxtDensidad"].Text(), "1800");
  EXPECT_EQ((*w)("TxtQ", 3).Text(), "75");
  EXPECT_EQ((*w)["TxtAngulo"].Text(), "20");
}

// At rest hides the diagram's combo; Terzaghi-Peck shows it with its item.
// The panels open centred over the disabled frames and close by their own
// buttons. One level: one anchor frame; a toe of 0 gives the level-1
// thickness as the width.
TEST_F(MuroAncladoFrmTest, PressureModelPanelsFramesAndWidth) {
  auto w = Abre();
  Formulario& f = *w;
  f["cmbTerz"].UsuarioElige(2);
  f("optEmpuje", 0).UsuarioPulsa();
  EXPECT_FALSE(f["cmbTerz"].Visible());
  f("optEmpuje", 1).UsuarioPulsa();
  EXPECT_TRUE(f["cmbTerz"].Visible());
  EXPECT_EQ(f["cmbTerz"].ListIndex(), 2);
  for (const auto& [boton, panel, cierra] :
       {std::tuple{"UCsep", "UCfrSep", "UCOK3"}, std::tuple{"ucOK2", "UCSuelo", "UCOK1"}}) {
    SCOPED_TRACE(panel);
    f[boton].UsuarioPulsa();
    const Control& p = f[panel];
    EXPECT_TRUE(p.Visible());
    EXPECT_FALSE(f["Frm1"].Enabled());
    EXPECT_FALSE(f["Picture1"].Enabled());
    EXPECT_EQ(p.Left(), (f.Ancho() - p.Width()) / 2);
    EXPECT_EQ(p.Top(), (f.Alto() - p.Height()) / 2);
    f[cierra].UsuarioPulsa();
    EXPECT_FALSE(p.Visible());
    EXPECT_TRUE(f["Frm1"].Enabled());
    EXPECT_TRUE(f["Picture1"].Enabled());
  }
  f["CmbSot"].UsuarioElige(1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f("frmAnclaje", k).Visible(), k == 0) << k;
  f["CmbSot"].UsuarioElige(4);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(f("frmAnclaje", k).Visible()) << k;
  EXPECT_TRUE(f["Image8"].Visible());
  // The surcharge label of this window: 445 above on every level, clear
  // of the surcharge band; the axial force 90 lower on level 4.
  const int T = f["Image7"].Top();
  EXPECT_EQ(f["ImgAxil"].Top(), T - f["ImgAxil"].Height() + 90);
  EXPECT_EQ(f("lblControl", 0).Top(), T - 445 - f("lblControl", 0).Height());
  EXPECT_GE(f("lblControl", 0).Top(), 0);
  f["CmbSot"].UsuarioElige(3);
  const int T3 = f["Image5"].Top();
  EXPECT_EQ(f("lblControl", 0).Top(), T3 - 445 - f("lblControl", 0).Height());
  EXPECT_EQ(f("TxtQ", 8).Top(), T3 - 405 - f("TxtQ", 8).Height());
  f("TxCotaMuro", 0).UsuarioEscribe("35");
  f["TxVuelo"].UsuarioEscribe("0");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "35");
}

// The two-level case (calc test): with the anchors' pull wall 4.7807/9.59907
// = 0.498, soil 25/24.8514 = 1.01, footing 19.67/23.358 = 0.84, anchors
// 40/36.3886 = 1.10, the same
// through the window;
// the level-1 wall picker goes red.
TEST_F(MuroAncladoFrmTest, HandCaseThroughTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  EscribeComun(f);
  ASSERT_TRUE(w->Calcula());
  const ResultadoMuroAnclado esperado = calc_MuroAnclado(ComunMuroAnclado(2));
  const ResultadoMuroAnclado& r = *w->UltimoResultado();
  EXPECT_NEAR(r.coef_anclajes, 1.09925, 1e-4);
  EXPECT_NEAR(r.muro.nivel[0].coef_apoyo, 0.49804, 1e-4);
  EXPECT_EQ(r.coef_anclajes, esperado.coef_anclajes);
  EXPECT_EQ(r.muro.coef_muro, esperado.muro.coef_muro);
  EXPECT_EQ(r.muro.coef_zapata, esperado.muro.coef_zapata);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "0.50");
  EXPECT_EQ(f("TxtRes1", 1).Text(), "1.01");
  EXPECT_EQ(f("TxtRes1", 2).Text(), "0.84");  // 19.67/23.358, split at the wall's axis
  EXPECT_EQ(f("TxtRes1", 3).Text(), "1.10");
  EXPECT_EQ(f("UCArmMuro", 3).Prop("ColorFondo"), TextoColor(kColorNoCumple));
  EXPECT_EQ(f("TxtQ", 4).BackColor(), kColorCumple);
  // A tension of 30 falls short at level 1: its box goes red.
  f("TxtQ", 4).UsuarioEscribe("30");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtQ", 4).BackColor(), kColorNoCumple);
  EXPECT_EQ(f("TxtQ", 5).BackColor(), kColorCumple);
  // "No" to the question keeps the four coefficients.
  const std::string listado = LeeArchivo(Ruta("Muro Anclado 01"));
  std::vector<std::string> antes;
  for (int i = 0; i < 4; ++i) antes.push_back(f("TxtRes1", i).Text());
  obra.rec->Limpia();
  obra.rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), antes[static_cast<size_t>(i)]);
  EXPECT_EQ(LeeArchivo(Ruta("Muro Anclado 01")), listado);
  EXPECT_EQ(Nsot, 2);
}

// The cohesion reaches the check only through Terzaghi-Peck's clay
// envelopes (K = 1 - 4c/(γH) and the clays' validity): at rest and under
// the sands' envelope the box is no input, disabled, and a value stored in
// it (a stored file, here put there from code) neither steers nor is
// refused; with a clay envelope it is typed and a negative one refused.
TEST_F(MuroAncladoFrmTest, TheCohesionIsAnInputOnlyUnderTheClaysEnvelopes) {
  auto w = Abre();
  Formulario& f = *w;
  EscribeComun(f);
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(f("TxtQ", 3).Enabled());
  std::vector<std::string> reposo;
  for (int i = 0; i <= 3; ++i) reposo.push_back(f("TxtQ", i).Text() + f("TxtRes1", i).Text());
  for (const char* c : {"-1", "5", "abc"}) {
    SCOPED_TRACE(c);
    f("TxtQ", 3).FijaText(c);
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    std::vector<std::string> ahora;
    for (int i = 0; i <= 3; ++i) ahora.push_back(f("TxtQ", i).Text() + f("TxtRes1", i).Text());
    ahora[3] = reposo[3];
    EXPECT_EQ(ahora, reposo);
  }
  f("optEmpuje", 1).UsuarioPulsa();
  f["cmbTerz"].UsuarioElige(0);
  EXPECT_FALSE(f("TxtQ", 3).Enabled());
  for (const int caso : {1, 2, 3}) {
    f["cmbTerz"].UsuarioElige(caso);
    EXPECT_TRUE(f("TxtQ", 3).Enabled()) << caso;
  }
  f("optEmpuje", 0).UsuarioPulsa();
  EXPECT_FALSE(f("TxtQ", 3).Enabled());
}

// Every refusal shows one box and writes nothing.
// The sizes and anchor rows of the levels left out are neither refused
// nor read, whatever a stored element or an earlier count of levels left
// there; the footing's width its handlers keep in the locked box is read.
TEST_F(MuroAncladoFrmTest, BoxesOfTheLevelsLeftOutAreNeverRefusedNorRead) {
  for (int niveles : {1, 2, 3}) {
    SCOPED_TRACE(niveles);
    zv::prueba::CajasNoLeidasNoCambianNada<FrmMuroAnclado>(
        &Abre,
        [niveles](FrmMuroAnclado& w) {
          EscribeComun(w);
          w["CmbSot"].UsuarioElige(niveles);
          for (int k = 0; k < niveles; ++k) {
            w("TxtQ", k + 4).UsuarioEscribe("40");
            w("txtAng", k).UsuarioEscribe("20");
            w("txtSep", k).UsuarioEscribe("200");
          }
        },
        *obra.rec, {"TxCotaAncho"});
  }
}

TEST_F(MuroAncladoFrmTest, RefusalsAndTheirLimits) {
  struct Caso {
    const char* nombre;
    bool reposo;
    std::vector<std::tuple<const char*, int, const char*>> cajas;
    std::string rechazo;  // empty: calculated
  };
  const std::vector<Caso> casos = {
      // The defaults (at rest) calculate; Terzaghi-Peck "Arenas" on the
      // opening soil "Definir datos..." is the user's inconsistent choice.
      {"defaults", false, {}, ""},
      {"Terzaghi-Peck sands", false, {{"optEmpuje", 1, ""}}, "#1346"},
      // A row of a level left out is never refused; one in use is.
      {"hidden frame angle -1", true, {{"txtAng", 3, "-1"}}, ""},
      {"hidden frame spacing 0", true, {{"txtSep", 3, "0"}}, ""},
      {"angle -1 in use", true, {{"txtAng", 1, "-1"}}, kRechazo},
      {"spacing 0 in use", true, {{"txtSep", 1, "0"}}, kRechazo},
      {"angle 90 in use", true, {{"txtAng", 0, "90"}}, kRechazo},
      {"hidden tension -1", true, {{"TxtQ", 7, "-1"}}, ""},
      {"tension -1 in use", true, {{"TxtQ", 5, "-1"}}, kRechazo},
      // Read under a clay envelope only (at rest the box is disabled).
      {"cohesion -1", false, {{"optEmpuje", 1, ""}, {"cmbTerz", -1, "1"}, {"TxtQ", 3, "-1"}},
       kRechazo},
      {"density 29", true, {{"TxtDensidad", -1, "29"}}, kRechazo},
      {"friction 90", true, {{"TxtAngulo", -1, "90"}}, kRechazo},
      {"depth 29", true, {{"TxCotaAlto", -1, "29"}}, kRechazo},
      {"toe 0", true, {{"TxVuelo", -1, "0"}}, ""},
      {"toe -1", true, {{"TxVuelo", -1, "-1"}}, kRechazo},
      {"negative N", true, {{"TxtQ", 0, "-1"}}, "#1693\r#1870N"},
      {"negative q", true, {{"TxtQ", 8, "-1"}}, "#1693\r#1870Sobrecarga"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove(Ruta("Muro Anclado 01"));
    fs::remove(Ruta("Muro Anclado 01", ".~ZR"));
    auto w = Abre();
    Formulario& f = *w;
    if (c.reposo) f("optEmpuje", 0).UsuarioPulsa();
    for (const auto& [n, i, v] : c.cajas) {
      if (std::string(n) == "optEmpuje")
        f(n, i).UsuarioPulsa();
      else if (std::string(n) == "cmbTerz")
        f[n].UsuarioElige(std::stoi(v));
      else
        f(n, i).UsuarioEscribe(v);
    }
    obra.rec->Limpia();
    EXPECT_EQ(w->Calcula(), c.rechazo.empty());
    if (c.rechazo.empty()) continue;
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, c.rechazo);
    EXPECT_EQ(obra.rec->registros()[0].titulo, c.rechazo == "#1346" ? "#29" : "#9");
    EXPECT_FALSE(fs::exists(Ruta("Muro Anclado 01")));
    EXPECT_FALSE(fs::exists(Ruta("Muro Anclado 01", ".~ZR")));
  }
}

// A stored footing width that is not the wall and its toe (30 + 60 = 90)
// is refused: "500" once checked a 5 m footing ("Terreno" 6.25 for 1.47).
TEST_F(MuroAncladoFrmTest, AStoredFootingWidthMustBeItsParts) {
  for (const char* ancho : {"500", "20", "89"}) {
    SCOPED_TRACE(ancho);
    fs::remove(Ruta("Muro Anclado 01"));
    auto w = Abre();
    Formulario& f = *w;
    EscribeComun(f);
    f["TxCotaAncho"].FijaText(ancho);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, "#1581");
    EXPECT_FALSE(fs::exists(Ruta("Muro Anclado 01")));
  }
}

// The wall at its footing's edge through the window: toe 240 (B 270),
// UCArmZap(1) 6Ø20; the toe bends from the wall's face under the
// footing's own pressure with the anchors' pull (muro_anclado_test.cpp:
// 36.471 m·t, 0.696), held to the strut-and-tie tie 105.92 t: 65.56/105.92 =
// 0.619.
TEST_F(MuroAncladoFrmTest, OffCentreFlexibleFooting) {
  auto w = Abre();
  Formulario& f = *w;
  EscribeComun(f);
  f["TxVuelo"].UsuarioEscribe("240");
  f("UCArmZap", 1).FijaProp("NumBarras", "6");
  f("UCArmZap", 1).FijaProp("Diametro", "20");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxCotaAncho"].Text(), "270");
  EXPECT_NEAR(w->UltimoResultado()->muro.Mz, 36.471, 1e-2);
  EXPECT_EQ(f("TxtRes1", 2).Text(), "0.62");
}

// Under EHE-08 a stored hidden "Reducido" gives what "Intenso" gives.
TEST_F(MuroAncladoFrmTest, AHiddenStoredControlLevelChangesNothing) {
  zv::prueba::Restaura<std::int16_t> edicion(EHE, 2008);
  auto w = Abre();
  Formulario& f = *w;
  EscribeComun(f);
  ASSERT_TRUE(w->Calcula());
  const std::array<std::string, 4> intenso = w->UltimoResultado()->TxtRes1;
  f["cmbControl"].FijaListIndex(1);
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->entrada.muro.control, 2);
  EXPECT_EQ(w->UltimoResultado()->TxtRes1, intenso);
}

// Values unlike the defaults come back as stored, with their layout, and
// Calculate and the headless runner give the same listing.
TEST_F(MuroAncladoFrmTest, ASavedWallComesBackAsStored) {
  std::vector<std::string> resultados;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Pantalla");
    f["CmbSot"].UsuarioElige(3);
    f["CmbTalud"].UsuarioElige(7);
    f["TxtDensidad"].UsuarioEscribe("2050");
    f["cmbTerz"].UsuarioElige(3);
    f("txtSep", 2).UsuarioEscribe("250");
    f("TxtQ", 6).UsuarioEscribe("55");
    f["TxVuelo"].UsuarioEscribe("45");
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i < 4; ++i) resultados.push_back(f("TxtRes1", i).Text());
  }
  const std::string original = LeeArchivo(Ruta("Pantalla"));
  auto w = Abre();
  Formulario& f = *w;
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f["CmbSot"].ListIndex(), 3);
  EXPECT_TRUE(f("frmAnclaje", 2).Visible());
  EXPECT_FALSE(f("frmAnclaje", 3).Visible());
  EXPECT_EQ(f["CmbTalud"].ListIndex(), 7);
  EXPECT_EQ(f["TxtDensidad"].Text(), "2050");
  EXPECT_EQ(f["cmbTerz"].ListIndex(), 3);
  EXPECT_EQ(f("txtSep", 2).Text(), "250");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "75");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), resultados[static_cast<size_t>(i)]);
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), resultados[static_cast<size_t>(i)]);
  EXPECT_EQ(LeeArchivo(Ruta("Pantalla")), original);
  fs::remove(Ruta("Pantalla"));
  const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Pantalla");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// Five basements: four frames, no fifth, and Calculate refuses.
TEST_F(MuroAncladoFrmTest, FiveBasementsAreRefused) {
  Nsot = 5;
  auto w = Abre();
  Formulario& f = *w;
  f("optEmpuje", 0).UsuarioPulsa();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(f("frmAnclaje", k).Visible()) << k;
  EXPECT_FALSE(f.Existe("frmAnclaje", 4));
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1506");
}

// A damaged file (a level index -3 or 9, an anchor spacing beyond any
// number): the loader's one warning at most, no fifth frame addressed,
// Calculate refuses and writes nothing.
TEST_F(MuroAncladoFrmTest, ADamagedFileIsWarnedAndRefused) {
  const std::pair<std::string, std::string> cambios[] = {
      {"CmbSot [ComboBox]\t.ListIndex\t0", "CmbSot [ComboBox]\t.ListIndex\t-3"},
      {"CmbSot [ComboBox]\t.ListIndex\t0", "CmbSot [ComboBox]\t.ListIndex\t9"},
      {"txtSep(0) [TextBox]\t.Text\t300", "txtSep(0) [TextBox]\t.Text\t1e400"},
  };
  for (const auto& [de, a] : cambios) {
    SCOPED_TRACE(a);
    {
      auto w = Abre();
      (*w)("optEmpuje", 0).UsuarioPulsa();
      ASSERT_TRUE(w->Calcula());
    }
    const std::string ruta = Ruta("Muro Anclado 01", ".~ZR");
    std::string t = LeeArchivo(ruta);
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
    EscribeArchivoAtomico(ruta, t);
    const std::string listado = LeeArchivo(Ruta("Muro Anclado 01"));
    auto w = Abre();
    Formulario& f = *w;
    obra.rec->Limpia();
    f["List1"].UsuarioElige(0);
    EXPECT_LE(obra.rec->registros().size(), 1u);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(LeeArchivo(Ruta("Muro Anclado 01")), listado);
    fs::remove(ruta);
    fs::remove(Ruta("Muro Anclado 01"));
  }
}

// Any text in any box: finite results or one refusal, never an error.
TEST_F(MuroAncladoFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  f("optEmpuje", 0).UsuarioPulsa();
  for (int n : {1, 4}) {
    SCOPED_TRACE(n);
    f["CmbSot"].UsuarioElige(n);
    prueba::BarridoDeCajas<FrmMuroAnclado>(*w, obra.rec,
                                           [](const FrmMuroAnclado& v) {
                                             for (int i = 0; i < 4; ++i) {
                                               const std::string r = v.C("TxtRes1", i).Text();
                                               EXPECT_EQ(r.find("nan"), std::string::npos) << r;
                                               EXPECT_EQ(r.find("inf"), std::string::npos) << r;
                                             }
                                           },
                                           10, {"89.999", "99999"});
  }
}

}  // namespace
}  // namespace ventana_anclado_prueba
}  // namespace zv::muro_anclado
