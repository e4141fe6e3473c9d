// The regular-beam window on the default work (5 floors, no basement,
// technical units, EHE-08): its load sequence, the floor choice with the
// enclosure, the plan scheme writing the beam's loads, Calculate's order of
// refusals, the frame's and the check's results, save, reload, delete and
// the headless run. Loads are recomputed by hand from the tributary rule of
// the plan scheme (q the floor's area load, w the enclosure, v = 1, L1 = 5).
#include "concrete/frm_vig_reg_horm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/caja_no_leida.h"
#include "tests/support/cajas_ocultas_viga.h"
#include "concrete/elementos_hormigon.h"
#include "controls/formas_dibujo.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/elementos_ventana.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/portico_prueba.h"
#include "concrete/viga_reg_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A group of bars typed into its picker, its tick set; single o8 stirrups
// at the three zones' spacings.
void Barras(Formulario& f, int i, const char* n, const char* d) {
  f("UCArVig", i).FijaProp("NumBarras", n);
  f("UCArVig", i).FijaProp("Diametro", d);
  if (i != kSupContinua && i != kInfContinua && f("ChArV", i).Value() != 1) f("ChArV", i).FijaValue(1);
}
void Cercos08(Formulario& f, const std::array<const char*, 3>& separaciones) {
  for (int z = 0; z < 3; ++z) {
    f("UCArCer", z).FijaProp("NumBarras", "1");
    f("UCArCer", z).FijaProp("Diametro", "8");
    f("UCArCer", z).FijaProp("Separacion", separaciones[static_cast<size_t>(z)]);
  }
}

class FrmVigRegHormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmVigRegHorm> Abre() {
    auto w = std::make_unique<FrmVigRegHorm>();
    w->Abre();
    return w;
  }
  static std::vector<std::string> Cargas(Formulario& f) {
    return {f("TxtQ", 1).Text(), f("TxtQ", 2).Text(), f("TxtQ", 3).Text(), f("TxtQ", 5).Text(),
            f("TxtQ", 6).Text()};
  }
  std::vector<std::string> Ficheros() const { return dir.Nombres(); }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

TEST_F(FrmVigRegHormTest, LoadSequenceChoosesTheRoofAndTheFirstBeam) {
  // Roof: 0.25 + 0.2 permanent, 0.1 + 0.04 variable, no enclosure.
  // q = 0.59, w = 0: M = 0.295; slab L1 = L2 = L3 = 5 going on, row 1: the
  // share 0.59*(2.5 - 5/12) = 1.229167 (its statics 0.40 q L = 1.18), the
  // strip's moment 16.5/65 M = 0.074885 (three-moment, support 3 fixed:
  // M2 = M/13, M1 = -3.5 M/13, (M - M1)/5); K = 0.59 + 1.229167 + 0.074885
  // = 1.894051 -> 1.89 (the old rule took M/15 off: 1.80); G = 0.
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_FALSE(f["ChPilIzq"].Visible());
  EXPECT_EQ(f["ChPilDer"].Value(), 0);
  EXPECT_FALSE(f("txtPil", 5).Visible());
  EXPECT_EQ(f["cmbPart"].ListIndex(), 2);
  EXPECT_EQ(f("TxtQ", 7).Text(), "0");
  EXPECT_NEAR(w->CargaPermEsquema(), 0.45, 1e-6);
  EXPECT_NEAR(w->CargaVarEsquema(), 0.14, 1e-6);
  EXPECT_EQ(f["cmbTrPort"].ListIndex(), 0);
  EXPECT_EQ(f["cmbTrForj"].ListIndex(), 0);
  EXPECT_EQ(f("optViga", 0).Value(), 1);
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"1.89", "1.89", "1.89", "0.00", "0.00"}));
  EXPECT_EQ(f("TxCota", 0).Text(), "1.10");
  EXPECT_EQ(f("TxCota", 1).Text(), "6.00");
  EXPECT_EQ(f("TxCota", 5).Text(), "1");
  EXPECT_EQ(f("TxCota", 6).Text(), "5");
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_EQ(f["ChVigDer"].Value(), 1);
  EXPECT_FALSE(f["ChVigIzq"].Visible());
  EXPECT_FALSE(f("txtCotHz", 5).Visible());  // ">3": the portal goes on
  EXPECT_EQ(f["txtTitulo"].Text(), "Viga reg. Horm. P 01-02");
  EXPECT_EQ(f["TxRedistr"].Text(), "15");
}

TEST_F(FrmVigRegHormTest, FloorChoiceSetsTheEnclosureAndTheLoads) {
  Alturas[1] = 3.0f;
  Cerramiento[7] = 0.25f;
  auto w = Abre();
  Formulario& f = *w;
  // Floor 1: 3 * 0.25 * 1000 = 750 kg/m; q = 0.3 + 0.14 + 0.2 + 0.1 = 0.74,
  // w = 0.75: M = 0.37 + 0.75 = 1.12; the share 0.74*(2.5 - 5/12) =
  // 1.541667, the strip's moment 16.5/65*1.12 = 0.284308 (row 1 of a
  // continuing slab); K = 0.74 + 0.75 + 1.541667 + 0.284308 = 3.315974 ->
  // 3.32 (2.96 before); G = 0.75*3.5*(3.315974 - 0.75)/2.59 = 2.60065 ->
  // 2.60.
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("TxtQ", 7).Text(), "750");
  EXPECT_TRUE(f["ChPilIzq"].Visible());
  EXPECT_EQ(f["ChPilIzq"].Value(), 1);
  EXPECT_EQ(f["ChPilDer"].Value(), 1);
  EXPECT_TRUE(f("txtPil", 5).Visible());
  EXPECT_EQ(f["cmbPart"].ListIndex(), 0);
  EXPECT_NEAR(w->CargaVarEsquema(), 0.3, 1e-6);
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"3.32", "3.32", "3.32", "2.60", "2.60"}));

  // Typing the enclosure derives them again: w = 1.0, M = 1.37, the
  // strip's moment 16.5/65*1.37 = 0.347769, K = 0.74 + 1.0 + 1.541667 +
  // 0.347769 = 3.629436 -> 3.63, G = 3.5*(3.629436 - 1.0)/2.59 = 3.55327 ->
  // 3.55. A tip load typed changes nothing else.
  f("TxtQ", 7).UsuarioEscribe("1000");
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"3.63", "3.63", "3.63", "3.55", "3.55"}));
  f("TxtQ", 5).UsuarioEscribe("7");
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"3.63", "3.63", "3.63", "7", "3.55"}));

  // The ground floor: its storey of 2.6 m, 650 kg/m, partitions; the first
  // basement none. The lowest level rests on the foundation: no enclosure.
  f["CmbPlanta"].UsuarioElige(Nplan);
  EXPECT_EQ(f("TxtQ", 7).Text(), "650");
  EXPECT_EQ(f["cmbPart"].ListIndex(), 0);
  f["CmbPlanta"].UsuarioElige(Nplan + 1);
  EXPECT_EQ(f["cmbPart"].ListIndex(), 2);
  f["CmbPlanta"].UsuarioElige(Nplan + Nsot);
  EXPECT_EQ(f("TxtQ", 7).Text(), "0");

  // While an element is being loaded the floor ticks nothing and keeps the
  // loads.
  f["ChPilIzq"].FijaValue(0);
  const std::vector<std::string> antes = Cargas(f);
  {
    MarcaCargando cargando;
    f["CmbPlanta"].UsuarioElige(2);
  }
  EXPECT_EQ(f["ChPilIzq"].Value(), 0);
  EXPECT_EQ(Cargas(f), antes);
}

TEST_F(FrmVigRegHormTest, EnclosureInSiWithTheUsersSeparator) {
  prueba::ObraDePrueba si{{.unidades = 0, .sep_decimal = ",", .mensajes_marcados = true}};
  Alturas[1] = 3.0f;
  Cerramiento[7] = 0.25f;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  // 750 kg/m * 0.01 = 7.5 kN/m; K = 3.315974 t/m * 10 = 33.16 kN/m.
  EXPECT_EQ(f("TxtQ", 7).Text(), "7,5");
  EXPECT_EQ(f("TxtQ", 1).Text(), "33,16");
}

TEST_F(FrmVigRegHormTest, SchemeCorrectionsAndColumnBoxes) {
  auto w = Abre();
  Formulario& f = *w;
  f("optViga", 2).UsuarioPulsa();
  f["cmbTrPort"].UsuarioElige(2);  // "2" spans: column 3 goes to column 2
  EXPECT_EQ(f("optViga", 1).Value(), 1);
  EXPECT_EQ(f("optViga", 2).Value(), 0);
  EXPECT_EQ(f["ChVigDer"].Value(), 2);  // the last span ends in the right cantilever
  EXPECT_TRUE(f("txtCotHz", 5).Visible());
  f("txtCotHz", 2).UsuarioEscribe("4.5");
  EXPECT_EQ(f("TxCota", 1).Text(), "4.5");

  for (const char* texto : {"10", ""}) {
    f("txtPil", 3).UsuarioEscribe(texto);
    f("txtPil", 3).Dispara(Evento::LostFocus);
    EXPECT_EQ(f("txtPil", 3).Text(), "15") << texto;
  }
}

// A data file may carry the beam windows' given-moments tick, which a
// regular beam never shows (its ends are its frame's, the check never takes
// given moments): loaded ticked, the given moments' frames stay out of
// sight and their box is no input. The enclosure box TxtQ(7) stays one.
TEST_F(FrmVigRegHormTest, AHiddenGivenMomentsTickShowsNoMomentBoxes) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_FALSE(f["ChkEsf"].Visible());
  f["ChkEsf"].FijaValue(1);
  EXPECT_FALSE(f["FrmEsfi"].Visible());
  EXPECT_FALSE(f["FrmEsfd"].Visible());
  EXPECT_FALSE(EsEntradaDelCalculo(f, f("TxtQ", 8)));
  EXPECT_TRUE(EsEntradaDelCalculo(f, f("TxtQ", 7)));
}

TEST_F(FrmVigRegHormTest, RefusalsComeFirstAndWriteNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  // A negative value in the frame's right cantilever, shown where the
  // frame ends after three spans (beyond a frame that goes on it is hidden
  // and no input: EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead).
  f["cmbTrPort"].UsuarioElige(1);
  ASSERT_TRUE(EsEntradaDelCalculo(f, f("txtCotHz", 5)));
  f("txtCotHz", 5).FijaText("-1");
  EXPECT_FALSE(w->Calcula());
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros().back().texto, "#1870Vuelo derecho del pórtico (m)\r#1995");
  f("txtCotHz", 5).FijaText("1.10");
  f["cmbTrPort"].UsuarioElige(0);
  // The lowest level carries no frame beam.
  f["CmbPlanta"].UsuarioElige(Nplan + Nsot);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(rec->registros().back().texto, "#1741");
  // Cover "NO" under EHE-08: exposure IIIc with "other" cement.
  f["CmbPlanta"].UsuarioElige(1);
  f["CmbCem"].UsuarioElige(1);
  f["CmbAmbGral"].UsuarioElige(5);
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 9);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(rec->registros().back().texto, "#1871");
  // A frame that cannot be solved: a portal span of 0 beside the beam.
  f["CmbAmbGral"].UsuarioElige(0);
  ASSERT_NE(f["CmbRecub"].ListIndex(), 9);
  f("txtCotHz", 3).UsuarioEscribe("0");
  EXPECT_FALSE(w->Calcula());
  EXPECT_NE(rec->registros().back().texto.find("#1744 3: 0"), std::string::npos);
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  EXPECT_TRUE(Ficheros().empty());
  EXPECT_EQ(f("txtMom", 0).Text(), "");
  EXPECT_EQ(f["TxtRes1"].Text(), "");
}

TEST_F(FrmVigRegHormTest, CalculateSaveReloadRunHeadlessAndDelete) {
  const std::string titulo = "Viga reg. Horm. P 01-02";
  // The loads as saved: the user's own line loads, not the plan's proposal.
  std::vector<std::string> cargas, resultados;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f("optViga", 4).UsuarioPulsa();
    f("txtCotHz", 2).UsuarioEscribe("5.5");
    f["CmTramos"].UsuarioElige(0);
    f["cmbPart"].UsuarioElige(1);  // walls
    for (int i = 1; i <= 3; ++i) f("TxtQ", i).UsuarioEscribe("2.5");
    cargas = Cargas(f);
    ASSERT_TRUE(w->Calcula());
    for (int i = 1; i <= 4; ++i) resultados.push_back(f["TxtRes" + std::to_string(i)].Text());
    for (const char* n : {"txtMom", "txtCor", "txtGiro"})
      for (int i = 0; i <= 1; ++i) EXPECT_FALSE(f(n, i).Text().empty()) << n << i;
    EXPECT_FALSE(f("txtMom", 2).Text().empty());
    for (int i = 1; i <= 4; ++i)
      EXPECT_FALSE(f["TxtRes" + std::to_string(i)].Text().empty()) << i;
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{titulo + ".lHK", titulo + ".~HK"}));
    EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
    // The listing carries the frame's results the window shows.
    ASSERT_TRUE(w->UltimaEntrada());
    EXPECT_EQ(w->UltimaEntrada()->viga.viga.luz, 5.5);
    EXPECT_NE(LeeArchivo(dir / (titulo + ".lHK")).find("#873"), std::string::npos);
    w->Cierra();
  }
  const std::string listado = LeeArchivo(dir / (titulo + ".lHK"));
  {
    auto w = Abre();
    Formulario& f = *w;
    ASSERT_EQ(f["List1"].ListCount(), 1);
    f("TxtQ", 1).FijaText("9");
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["CmbPlanta"].ListIndex(), 1);
    EXPECT_EQ(f["cmbPart"].ListIndex(), 1);  // the stored choice, not the floor's
    EXPECT_EQ(f("optViga", 4).Value(), 1);
    EXPECT_EQ(f("TxCota", 1).Text(), "5.5");
    // Picking it runs no proposal: the stored loads come back as saved and
    // CALCULAR gives the same boxes.
    EXPECT_EQ(Cargas(f), cargas);
    EXPECT_FALSE(f["RichTextBox1"].Text().empty());
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    for (size_t i = 1; i <= 4; ++i)
      EXPECT_EQ(f["TxtRes" + std::to_string(i)].Text(), resultados[i - 1]) << i;
  }

  // The headless run recomputes the saved beam into the same listing.
  fs::remove(dir / (titulo + ".lHK"));
  const EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), listado);

  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  f["List1"].UsuarioTecla(46);
  EXPECT_EQ(obra.enviados.size(), 2u);
  EXPECT_TRUE(Ficheros().empty());
}

// Load pattern 2 reaches the frame and the check. EHE-98, technical units,
// HA-25, B 400 S, normal control (gamma_G 1.5, gamma_Q 1.6), floor G 0.54 /
// Q 0.20: gamma = (1.5 x 0.54 + 1.6 x 0.20) / 0.74 = 1.527; cover item 3;
// three spans 5.60 / 5.00 / 5.60, a 1.50 m left cantilever with 6 t at its
// tip, the first span chosen; beam 30 x 50, 15 % redistribution; a = 2.40,
// q1 = q2 = 3.10 t/m, P1 10 t. Bars whose capacities are those of the case:
// top 2 o16 along the beam, 4 o20 more over the left support, 2 o16 more
// over the right one; bottom 2 o16 + 2 o16; o8 stirrups, at 12 at the left.
//   Each face at its own bars' depth: the span and the right support at
//   their o16, r = 0.030 + 0.008 + 0.008 = 0.046, d = 0.454; the left
//   support at the centroid of 2 o16 and 4 o20 in one layer, (4.02 x 0.008
//   + 12.57 x 0.010)/16.59 = 0.009515 over the stirrup, d = 0.50 - 0.038 -
//   0.009515 = 0.452485; fyd = 40000/1.15 = 34782.6 t/m2, block 0.85 x
//   1666.7 x 0.30 = 425 t/m.
//   Span: T = 4 x 2.0106e-4 x 34782.6 = 27.974 t, Mu = 27.974 x (0.454 -
//   27.974/850) = 11.7795. Right: the same 11.7795 + 1.527 x 3.1 x 0.3^2/8 =
//   11.7795 + 0.0533 = 11.8327. Left: 2 o16 + 4 o20 = 4.02 + 12.57 = 16.59
//   cm2, T = 57.696 t, Mu = 57.696 x (0.452485 - 57.696/850) = 22.1903,
//   + 0.0533 = 22.2436.
//   The point load's nature is not asked: it takes the larger factor 1.6,
//   the line loads gamma 1.527027; over gamma it weighs 10 x kP, kP =
//   1.6/1.527027 = 1.047788: 10.477876 t. RA = 3.1 x 2.8 + 10.477876 x
//   3.2/5.6 = 8.68 + 5.987358 = 14.667358, M(a) = 14.667358 x 2.4 - 3.1 x
//   2.4^2/2 = 35.201659 - 8.928 = 26.273659, design 1.527027 x 26.273659 =
//   40.1206 (= 1.527027 x 3.1 x 2.4 x 3.2/2 + 1.6 x 10 x 2.4 x 3.2/5.6 =
//   18.1777 + 21.9429; 39.12 with the point load at gamma), Msg(24) (the
//   frame's uniform q1 alone gave 1.35 for this span).
//   Left shear at its d 0.452485: Vcu = 10 x (1 + (0.2/0.452485)^0.5) x
//   (0.012220 x 2500)^(1/3) x 0.135746 = 10 x 1.66483 x 3.12600 x 0.135746
//   = 7.0647; Vsu = 0.9 x 0.452485 x (2 x 0.50265e-4 x 34782.6 = 3.4967) x
//   100 / 12 = 11.8666: 18.931 t (B 400 S, below the stirrups' 400 N/mm2).
//   Demand at d (0.15 + 0.4525 = 0.6025
//   from the axis): 1.527027 x (14.667358 + (MR - ML)/5.6 - 3.1 x 0.6025).
//   The use load arranged as for the moments moves the ends' moments apart:
//   the largest of the span's statics 14.667358 + (MR - ML)/5.6 over the
//   supports' arrangements governs the left end (the frame's own shear of
//   that run): the run with the left cantilever and every span loaded
//   hogs -16.625139 and -11.483730 (the frame's figures), 14.667358 +
//   5.141409/5.6 = 15.585467 t, 1.527027 x (15.585467 - 1.86775) = 20.947
//   t: 18.931/20.947 = 0.904 (0.924 with the point load at gamma). Every
//   run counts for each end's shear: in the span's runs the left
//   cantilever at its favourable share hogs the left support less and the
//   right end shears more, where its stirrups at 15 give less: at its d
//   0.454, Vcu = 10 x 1.66372 x (0.005905 x 2500)^(1/3) x 0.1362 = 5.5587
//   (2 o16 + 2 o16 over it), Vsu = 0.9 x 0.454 x 3.4967 x 100 / 15 =
//   9.5251, 15.084 t. Its demand: RB over gamma 8.68 + 10.477876 x 2.4/5.6
//   = 13.170518, the least hogging tilt of the runs (-12.963461 against
//   -12.686658: -0.276803/5.6 = -0.049429) gives 13.121090, and the 15 %
//   taken off both supports moves 0.15 x 5.141409/5.6 = 0.137716 more to
//   it: 13.258806; at 0.604 from the axis 1.527027 x (13.258806 - 3.1 x
//   0.604) = 1.527027 x 11.386406 = 17.3873 t: 15.084/17.3873 = 0.868 (0.895
//   with the point load at gamma). It governs "Corte" (Msg 25).
// P1 0 gives another result, as does pattern 3 with P2 10 t at 4.00 m.
TEST_F(FrmVigRegHormTest, LoadPatternPointLoadsReachTheFrameAndTheCheck) {
  prueba::ObraDePrueba o98{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
  PproP[1] = 0.54f, ConcP[1] = 0, StabP[1] = 0, SobrP[1] = 0.2f;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f["cmbTrPort"].UsuarioElige(1);  // three spans
  f("optViga", 0).UsuarioPulsa();
  f("txtCotHz", 0).UsuarioEscribe("1.5");
  f("txtCotHz", 1).UsuarioEscribe("5.6");
  f("txtCotHz", 2).UsuarioEscribe("5");
  f("txtCotHz", 3).UsuarioEscribe("5.6");
  f("txtCotHz", 5).UsuarioEscribe("0");
  f("TextDviga", 0).UsuarioEscribe("30");
  f("TextDviga", 1).UsuarioEscribe("50");
  f["CmbRecub"].UsuarioElige(3);
  f["TxRedistr"].UsuarioEscribe("15");
  const auto barras = [&f](int i, const char* n, const char* d) { Barras(f, i, n, d); };
  barras(kSupContinua, "2", "16");
  barras(1, "4", "20");
  barras(4, "2", "16");
  barras(kInfContinua, "2", "16");
  barras(kInfRefuerzo, "2", "16");
  for (int i : {2, 3, 5, 6}) f("ChArV", i).FijaValue(0);
  Cercos08(f, {"12", "15", "15"});
  f["CmTramos"].UsuarioElige(1);
  f("TxCota", 2).UsuarioEscribe("2.4");
  f("TxtQ", 1).UsuarioEscribe("3.1");
  f("TxtQ", 2).UsuarioEscribe("3.1");
  f("TxtQ", 5).UsuarioEscribe("6");
  f("TxtQ", 0).UsuarioEscribe("10");
  ASSERT_TRUE(w->Calcula());
  const ResultadoVigaReg r = *w->UltimoResultado();
  const EntradaVigaReg& e = w->UltimaEntrada()->viga;
  EXPECT_NEAR(r.CoefMayPonderado, 1.527, 1e-3);
  EXPECT_NEAR(r.CantoUtil, 0.454, 1e-9);
  EXPECT_NEAR(r.MomUltVano, 11.7795, 0.03);
  EXPECT_NEAR(r.MomUltDer, 11.8327, 0.05);
  EXPECT_NEAR(r.MomUltIzq, 22.2436, 0.1);
  EXPECT_NEAR(r.MomMaxIso, 40.1206, 0.01);
  // The mechanism hinges under the 10 t load at 2.4 m, where the law peaks
  // (40.1206, above) and the stronger left support still lends 22.2436 -
  // (22.2436 - 11.8327) x 2.4/5.6 = 17.7818: (11.7795 + 17.7818)/40.1206 =
  // 0.737 (at 2.24 m: 1.527027 x 11.66592 + 1.6 x 12.8 = 38.2942 and
  // 18.0792, 0.780; at 3.04 m: 1.527027 x 12.06272 + 1.6 x 10.971429 =
  // 35.9745 and 16.5920, 0.789; 0.756 with the point load at gamma). The
  // span's own section governs "Flexion": over the use load's arrangements
  // its largest sagging over gamma is the checkerboard's with the 6 t tip,
  // of unknown nature, left out where it relieves (at 0), end moments
  // -11.670913 and -11.816890 (the frame's figures; the tip's permanent
  // share 0.729730 x 6 x 1.5 / 1.527027 = 4.300885 at the root's node used
  // to hog the span's end by 1.637763 more, -13.308676, 38 % of it, the
  // rest into the columns, and to carry -0.321437 to the far end; by
  // statics the law above less the ends' line, 26.273659 - (0.571429 x
  // 11.670913 + 0.428571 x 11.816890) = 26.273659 - 11.733474 = 14.540185,
  // the point load at 1.6); redistributed, the span's law peaks under the
  // load with or without the reduction: 14.540185 + 0.15 x 11.733474 =
  // 16.300206; 11.7795 / (1.527027 x 16.300206) = 11.7795 / 24.890855 =
  // 0.4732 (870-872's comparison, Msg 872; the tip's relief read 15.6218
  // and 0.494).
  EXPECT_NEAR(r.CoefMecanismo, 0.737, 1e-3);
  // (The frame's figures to their 0.01: 16.3002 within 0.005 x 1.15.)
  EXPECT_NEAR(r.MomVanoRed, 16.3002, 0.006);
  EXPECT_NEAR(r.CoefFlexion, 0.4732, 0.001);
  EXPECT_NEAR(r.CortHormIzq + r.CortCercosIzq, 18.931, 0.02);
  double VL = 14.667358 + (e.MomDer - e.MomIzq) / 5.6;
  ASSERT_FALSE(e.disposiciones_apoyos.empty());
  for (const auto& d : e.disposiciones_apoyos) VL = std::max(VL, 14.667358 + (d[2] - d[0]) / 5.6);
  EXPECT_GT(VL, 14.667358 + (e.MomDer - e.MomIzq) / 5.6 + 0.03);
  // The end's shear by its influence (each beam's use share where it
  // shears that end, the frame's figure over gamma) is at least every
  // single arrangement's: the single ones alone read 0.904 and 0.868.
  EXPECT_GE(e.CortantesEnvolvente[0], VL - 1e-3);
  VL = std::max(VL, e.CortantesEnvolvente[0]);
  // The 15 % taken off both supports moves 0.15 (M_L - M_R)/L to the left
  // end from the run whose right end hogs most beyond its left: with the
  // tip left out one of the arrangements (-11.325698
  // against -13.008096, the frame's), 0.15 x 1.682398/5.6 = 0.045064; the
  // tip's relief kept every run's left hogging the larger, nothing moved.
  double hacia = 0;
  for (const auto* corridas : {&e.disposiciones_apoyos, &e.disposiciones_vano})
    for (const auto& d : *corridas) hacia = std::max(hacia, d[0] - d[2]);
  EXPECT_NEAR(hacia, 1.682398, 1e-3);
  VL += 0.15 * hacia / 5.6;
  EXPECT_NEAR(r.CortCantoIzq, 1.527 * (VL - 3.1 * 0.6025), 0.01);
  EXPECT_NEAR(r.CoefCortIzq, 18.931 / r.CortCantoIzq, 0.002);
  EXPECT_LT(r.CoefCortIzq, 0.904);
  EXPECT_LT(r.CoefCortante, 0.868);
  EXPECT_LT(r.CoefCortDer, r.CoefCortIzq);
  const auto tiene = [&r](int m) {
    return std::any_of(r.avisos.begin(), r.avisos.end(), [m](const Aviso& a) { return a.msg == m; });
  };
  EXPECT_TRUE(tiene(24));
  EXPECT_TRUE(tiene(25));
  // The cantilever's root: 1.50 m, q1 3.1 t/m, 6 t at its tip, at the axis
  // 1.527027 x 3.1 x 1.5^2/2 + 1.6 x 6 x 1.5 = 5.3255 + 14.40 = 19.7255
  // m t; the self-check's bound takes the tip at its sure factor 1.5:
  // 5.3255 + 13.50 = 18.8255, held, and breached by a moment short of it.
  EXPECT_NEAR(r.MomVolDisIzq, 19.7255, 0.01);
  EXPECT_FALSE(CotaRaizVoladizoVigaReg(e.viga, kSistemaTecnico, r));
  ResultadoVigaReg corto = r;
  corto.MomVolDisIzq = 18.70;
  EXPECT_TRUE(CotaRaizVoladizoVigaReg(e.viga, kSistemaTecnico, corto));
  EXPECT_FALSE(VigaPorticoVentana::CotaInfluencia(w->UltimaEntrada()->entrada_portico,
                                                  w->UltimaEntrada()->obra, e, r));

  // Without the point load, and with a second one of pattern 3 instead.
  f("TxtQ", 0).UsuarioEscribe("0");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const ResultadoVigaReg sin = *w->UltimoResultado();
  EXPECT_GT(sin.CoefFlexion, r.CoefFlexion + 0.2);
  f["CmTramos"].UsuarioElige(2);
  f("TxCota", 3).UsuarioEscribe("1.6");
  f("TxtQ", 3).UsuarioEscribe("3.1");
  f("TxtQ", 4).UsuarioEscribe("10");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const ResultadoVigaReg p2 = *w->UltimoResultado();
  EXPECT_LT(p2.CoefFlexion, sin.CoefFlexion - 0.1);
  EXPECT_GT(p2.CortCantoDer, sin.CortCantoDer + 1.527 * 5);
}

// Each cantilever's root carries its own line load and its tip load, on
// either side: the frame of three spans 5.60, 5.00, 5.60 with a cantilever
// of 1.50 beside the chosen end span, 30 x 30 columns, q 3.1 t/m and 6 t
// at the tip, the first floor of 0.54 / 0.20 (EHE-98: gamma = (1.5 x 0.54
// + 1.6 x 0.20) / 0.74 = 1.527027; the tip load's nature is not asked, so
// it takes 1.6). At the root:
//   M = 1.527027 x 3.1 x 1.5^2/2 + 1.6 x 6 x 1.5 = 5.325507 + 14.4 = 19.7255
//   V at the column's face, 1.50 - 0.30/2 = 1.35 from the tip:
//     1.527027 x 3.1 x 1.35 + 1.6 x 6 = 6.390608 + 9.6 = 15.9906,
// above the self-check's least gamma (q c + P), gamma (q c^2/2 + P c) with
// the tip at its sure factor 1.5 (15.39 and 18.83).
TEST_F(FrmVigRegHormTest, EachCantileverRootCarriesItsLineAndTipLoads) {
  prueba::ObraDePrueba o98{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
  PproP[1] = 0.54f, ConcP[1] = 0, StabP[1] = 0, SobrP[1] = 0.2f;
  for (const bool izquierda : {true, false}) {
    SCOPED_TRACE(izquierda ? "left" : "right");
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["cmbTrPort"].UsuarioElige(1);  // three spans
    f("optViga", izquierda ? 0 : 2).UsuarioPulsa();
    f("txtCotHz", 0).UsuarioEscribe(izquierda ? "1.5" : "0");
    f("txtCotHz", 1).UsuarioEscribe("5.6");
    f("txtCotHz", 2).UsuarioEscribe("5");
    f("txtCotHz", 3).UsuarioEscribe("5.6");
    f("txtCotHz", 5).UsuarioEscribe(izquierda ? "0" : "1.5");
    f("TextDviga", 0).UsuarioEscribe("30");
    f("TextDviga", 1).UsuarioEscribe("50");
    Barras(f, kSupContinua, "2", "16");
    Barras(f, 1, "4", "20");
    Barras(f, 4, "4", "20");
    Barras(f, kInfContinua, "3", "16");
    Control& voladizo = f("UCArVig", izquierda ? kInfVoladizoIzq : kInfVoladizoDer);
    voladizo.FijaProp("NumBarras", "2");
    voladizo.FijaProp("Diametro", "12");
    Cercos08(f, {"12", "15", "12"});
    f["CmTramos"].UsuarioElige(0);
    f("TxtQ", 1).UsuarioEscribe("3.1");
    f("TxtQ", izquierda ? 5 : 6).UsuarioEscribe("6");
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    const ResultadoVigaReg& r = *w->UltimoResultado();
    const EntradaVigaReg& e = w->UltimaEntrada()->viga;
    ASSERT_EQ(izquierda ? e.viga.extremo_izq : e.viga.extremo_der, kExtremoVoladizo);
    EXPECT_NEAR(r.CoefMayPonderado, 1.527027, 1e-6);
    EXPECT_NEAR(izquierda ? r.MomVolDisIzq : r.MomVolDisDer, 19.7255, 0.005);
    EXPECT_NEAR(izquierda ? r.CortVolDisIzq : r.CortVolDisDer, 15.9906, 0.005);
    EXPECT_FALSE(CotaRaizVoladizoVigaReg(e.viga, kSistemaTecnico, r));
  }
}

// A support's hogging by its influence through the frame's levels: a work
// of three levels (storeys 3.0 / 3.0 / 3.4 m), every floor 0.30 / 0.14 /
// 0.20 / 0.10 t/m2 "A" (G 0.54, Q 0.20: gamma (1.5 x 0.54 + 1.6 x 0.20) /
// 0.74 = 1.527), the middle level, five spans of 6.00, the second span,
// q 4.00 t/m, no redistribution, 30 x 50 (cover item 4), columns 30 x 40
// above and below.
// An independent plane frame, one run per beam under its own use load,
// superposed where it hogs the right support (spans 2, 3 and 5 on this
// level; 1, 2 and 4 on the levels above and below, the checkerboard
// through the levels): the permanent share on every beam and that use
// share give -12.99 m*t characteristic, design 1.527 x 12.99 = 19.83
// against the support's 19.41 (3 o20 + 1 o10 + 2 o16 over it): 0.98,
// Msg 450 and 24 (the single arrangements' largest hogging gave 1.02).
TEST_F(FrmVigRegHormTest, SupportHoggingByItsInfluenceThroughTheLevels) {
  prueba::ObraDePrueba o98{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
  Nplan = 3;
  Nsot = 0;
  Alturas[0] = 3.0f, Alturas[1] = 3.0f, Alturas[2] = 3.4f;
  for (int k = 0; k <= 3; ++k) {
    PproP[k] = 0.30f, ConcP[k] = 0.14f, SobrP[k] = 0.20f, StabP[k] = 0.10f;
    CUsoP[k] = "A";
  }
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f["cmbTrPort"].UsuarioElige(0);
  f("optViga", 1).UsuarioPulsa();
  for (int i = 1; i <= 4; ++i) f("txtCotHz", i).UsuarioEscribe("6");
  f("txtCotHz", 0).UsuarioEscribe("0");
  f("TextDviga", 0).UsuarioEscribe("30");
  f("TextDviga", 1).UsuarioEscribe("50");
  f["ChPilIzq"].FijaValue(1);
  f["ChPilDer"].FijaValue(1);
  for (int i = 0; i <= 7; ++i) f("txtPil", i).UsuarioEscribe(i % 2 == 0 ? "30" : "40");
  f["TxRedistr"].UsuarioEscribe("0");
  f["CmbRecub"].UsuarioElige(4);
  const auto barras = [&f](int i, const char* n, const char* d) { Barras(f, i, n, d); };
  barras(kSupContinua, "2", "16");
  barras(1, "3", "20");
  barras(4, "3", "20");
  barras(2, "1", "10");
  barras(5, "1", "10");
  barras(kInfContinua, "3", "16");
  barras(kInfRefuerzo, "2", "16");
  for (int i : {3, 6}) f("ChArV", i).FijaValue(0);
  Cercos08(f, {"15", "20", "15"});
  f["CmTramos"].UsuarioElige(0);
  f("TxtQ", 1).UsuarioEscribe("4");
  ASSERT_TRUE(w->Calcula());
  const ResultadoVigaReg r = *w->UltimoResultado();
  const EntradaVigaReg& e = w->UltimaEntrada()->viga;
  EXPECT_NEAR(r.CoefMayPonderado, 1.527, 1e-3);
  // The support's capacity, 2 o16 + 3 o20 + 1 o10 = 4.02 + 9.42 + 0.79 =
  // 14.23 cm2 in one layer, its centroid (4.02 x 0.008 + 9.42 x 0.010 +
  // 0.79 x 0.005)/14.23 = 0.00916 over the o8 stirrup under the cover's
  // item 4 (35 mm): d = 0.50 - 0.035 - 0.008 - 0.00916 = 0.44784; T =
  // 14.23e-4 x 34782.6 = 49.496 t, Mu = 49.496 x (0.44784 - 49.496/850) +
  // 1.527 x 4 x 0.40^2/8 (to the axis) = 19.284 + 0.122 = 19.41.
  EXPECT_NEAR(r.CantoUtil, 0.449, 1e-9);  // the span's, over its o16
  EXPECT_NEAR(r.MomUltDer, 19.41, 0.01);
  EXPECT_NEAR(r.MomUltDer / r.CoefFlexion, 19.83, 0.02);
  EXPECT_NEAR(r.CoefFlexion, 0.98, 0.005);
  const auto tiene = [&r](int m) {
    return std::any_of(r.avisos.begin(), r.avisos.end(), [m](const Aviso& a) { return a.msg == m; });
  };
  EXPECT_TRUE(tiene(450));
  EXPECT_TRUE(tiene(24));
  // The self-check's bound, one frame run per beam of its own, holds the
  // window's figures.
  EXPECT_FALSE(VigaPorticoVentana::CotaInfluencia(w->UltimaEntrada()->entrada_portico,
                                                  w->UltimaEntrada()->obra, e, r));
}

TEST_F(FrmVigRegHormTest, StoredSpanFollowsThePlan) {
  const std::string titulo = "Viga reg. Horm. P 01-02";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    // Span and cantilevers are the plan's: typing is refused.
    for (int i : {0, 1, 4}) {
      f("TxCota", i).UsuarioEscribe("9");
      EXPECT_NE(f("TxCota", i).Text(), "9") << i;
    }
    ASSERT_TRUE(w->Calcula());
  }
  // A file whose elevation span (2.5) and left cantilever (0) are not its
  // plan's (6.00, 1.10): a span of 2.5 would check the beam with the
  // frame results of the 6 m span.
  std::string t = LeeArchivo(dir / (titulo + ".~HK"));
  for (const auto& [de, a] : {std::pair<std::string, std::string>{"TxCota(1) [TextBox]\t.Text\t6.00",
                                                                  "TxCota(1) [TextBox]\t.Text\t2.5"},
                              {"TxCota(0) [TextBox]\t.Text\t1.10", "TxCota(0) [TextBox]\t.Text\t0"}}) {
    const size_t i = t.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    t.replace(i, de.size(), a);
  }
  dir.Crea(titulo + ".~HK", t);
  const std::string listado = LeeArchivo(dir / (titulo + ".lHK"));
  {
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f("TxCota", 1).Text(), "6.00");
    EXPECT_EQ(f("TxCota", 0).Text(), "1.10");
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->viga.viga.luz, 6.0);
    EXPECT_EQ(w->UltimaEntrada()->viga.viga.long_izq, 1.1);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".lHK")), listado);
  }
  // The headless run of the damaged file gives the same listing.
  dir.Crea(titulo + ".~HK", t);
  fs::remove(dir / (titulo + ".lHK"));
  const EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), listado);
}

TEST_F(FrmVigRegHormTest, WideBeamInformsOfStirrupLegSpacing) {
  // One two-leg set: legs (b - 2*0.025)/(2*1 - 1) apart: 0.25 at b 30,
  // 1.45 > 0.5 at b 150 (and > h - 0.025).
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  for (const auto& [ancho, veces] : {std::pair{"30", 0}, {"150", 1}}) {
    SCOPED_TRACE(ancho);
    f("TextDviga", 0).UsuarioEscribe(ancho);
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    int n = 0;
    for (const auto& r : rec->registros()) n += r.tipo == Tipo::MsgBox && r.texto == "#1403";
    EXPECT_EQ(n, veces);
  }
}

TEST_F(FrmVigRegHormTest, CaptionsListsAndRangeNamesOfThisWindow) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["cmbPart"].Items(), (std::vector<std::string>{"Tabiques", "Muros", "Ninguna"}));
  f["CmbPlanta"].UsuarioElige(1);
  struct Caso {
    const char* nombre;
    int i;
    const char* rotulo;
  };
  for (const Caso& c : {Caso{"TxtQ", 7, "Cerramiento perimetral"},
                        Caso{"txtPil", 0, "Pilar inferior izquierdo"},
                        Caso{"txtPil", 3, "Pilar inferior derecho"},
                        Caso{"txtPil", 5, "Pilar superior izquierdo"},
                        Caso{"txtPil", 6, "Pilar superior derecho"}}) {
    Control& x = f(c.nombre, c.i);
    const std::string antes = x.Text();
    {
      MarcaCargando cargando;  // as a damaged file would hold it
      x.FijaText("1e9");
    }
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_FALSE(rec->registros().empty());
    EXPECT_EQ(rec->registros().back().texto.rfind("#1940" + std::string(c.rotulo) + "\r", 0), 0u)
        << rec->registros().back().texto;
    MarcaCargando cargando;
    x.FijaText(antes);
  }
  EXPECT_TRUE(Ficheros().empty());
}

TEST_F(FrmVigRegHormTest, TransverseBendingLooksAtTheLowerColumnsAcross) {
  // b 120, h 40: the frame opens when b >= min(txtPil(0), txtPil(2)) + 2h.
  // Lower columns 30 and 200 across: 120 >= 30 + 80. The sizes along the
  // beam (200) do not count: with txtPil(2) and (3) it would stay shut.
  auto w = Abre();
  Formulario& f = *w;
  f("txtPil", 0).UsuarioEscribe("30");
  f("txtPil", 2).UsuarioEscribe("200");
  f("txtPil", 3).UsuarioEscribe("200");
  f("TextDviga", 1).UsuarioEscribe("40");
  f("TextDviga", 0).UsuarioEscribe("120");
  EXPECT_TRUE(f["UCframeT"].Enabled());
  f("txtPil", 0).UsuarioEscribe("50");
  f("TextDviga", 0).UsuarioEscribe("121");
  EXPECT_FALSE(f["UCframeT"].Enabled());  // 121 < 50 + 80
}

TEST_F(FrmVigRegHormTest, ElevationSegmentsAndContinuingEnds) {
  auto w = Abre();
  Formulario& f = *w;
  // Two segments on the 6.00 span, the first typed 0.5: drawn
  // 0.18*6 = 1.08 against 6 - 0.5 = 5.5, a share 1.08/6.58 = 0.1641.
  f["CmTramos"].UsuarioElige(1);
  f("TxCota", 2).UsuarioEscribe("0.5");
  f("TxCota", 2).Dispara(Evento::LostFocus);
  const double a = f("ShQ", 1).Width(), b = f("ShQ", 2).Width();
  EXPECT_NEAR(a / (a + b), 1.08 / 6.58, 0.003);
  // A list without a choice leaves the drawing as it is.
  f["CmTramos"].FijaListIndex(-1);
  EXPECT_EQ(f("ShQ", 1).Width(), a);
  EXPECT_TRUE(f("TxtQ", 2).Visible());
  // The first beam with its left cantilever, then the middle one: the
  // continuing left end shows the next span's bar line, not its picker.
  f["CmTramos"].UsuarioElige(0);
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_TRUE(f("LnAv", 9).Visible());
  f("optViga", 1).UsuarioPulsa();
  EXPECT_EQ(f["ChVigIzq"].Value(), 1);
  EXPECT_TRUE(f("LnAv", 9).Visible());
  EXPECT_FALSE(f("UCArVig", 9).Visible());
  EXPECT_FALSE(f("TxCota", 0).Visible());
  // No left cantilever on the first beam: the end mark, no bar line.
  f("optViga", 0).UsuarioPulsa();
  f("txtCotHz", 0).UsuarioEscribe("0");
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_FALSE(f("LnAv", 9).Visible());
}

// Any text a user can type in any box gives finite results or a refusal,
// never the error window.
// The stretches the load option hides and the given moments (never shown
// here) are no input: "-5", "abc" or "1e308" in one of them calculates the
// beam and its frame with that box empty, never a refusal.
TEST_F(FrmVigRegHormTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  prueba::CajasOcultasNoCambianNadaViga<FrmVigRegHorm>(
      [this] { return Abre(); }, [](FrmVigRegHorm& f) { f["CmbPlanta"].UsuarioElige(1); },
      prueba::ConLucesForjado(prueba::CajasOcultasTramosViga()), *rec);
}

TEST_F(FrmVigRegHormTest, SweepOfExtremeValuesGivesResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  prueba::BarridoDeCajas<FrmVigRegHorm>(*w, rec, [](const FrmVigRegHorm& v) {
    const ResultadoVigaReg& r = *v.UltimoResultado();
    for (double x : {r.CoefFlexion, r.CoefCortante, r.FlechaActiva, r.FlechaTotal, r.MomIzqRed,
                     r.MomVanoRed})
      EXPECT_TRUE(std::isfinite(x));
  });
}

TEST_F(FrmVigRegHormTest, PlanIsDrawnByTheCounts) {
  // Panels: the right one at the last portal column line (3885, 3405, 2625,
  // 1830 for ">3", "3", "2", "1"), the bottom one at the last slab line
  // (2490, 2145, 1455 for ">2", "2", "1"); slab edge 555 with a left
  // cantilever, 840 without; the right cantilever's slab edge 300 into
  // the panel, 1 without.
  struct Caso {
    int port, forj;
    const char *vuelo_izq, *vuelo_der;
    int panel_x, panel_y, borde, forj_der;
    bool continua;
    std::vector<int> opciones;  // the beams offered
  };
  const Caso casos[] = {
      {0, 0, "1.10", "1.10", 3885, 2490, 555, 3885 + 1, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {3, 2, "1.10", "1.10", 1830, 1455, 555, 1830 + 300, false, {0, 3}},
      {2, 1, "0", "0", 2625, 2145, 840, 2625 + 1, false, {0, 1, 3, 4, 6, 7}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.port * 10 + c.forj);
    auto w = Abre();
    Formulario& f = *w;
    f["cmbTrPort"].UsuarioElige(c.port);
    f["cmbTrForj"].UsuarioElige(c.forj);
    f("txtCotHz", 0).UsuarioEscribe(c.vuelo_izq);
    f("txtCotHz", 5).UsuarioEscribe(c.vuelo_der);
    EXPECT_EQ(f["Picture2"].Left(), c.panel_x);
    EXPECT_EQ(f["Picture3"].Top(), c.panel_y);
    EXPECT_EQ(f["Shape1"].Left(), c.borde);
    EXPECT_EQ(f["Shape1"].Left() + f["Shape1"].Width(), 4155);
    EXPECT_EQ(f("LForj", 4).Left(), c.forj_der);
    EXPECT_EQ(f("LVueloI", 0).Visible(), c.borde == 555);
    EXPECT_EQ(f["Shape6"].Visible(), c.forj_der == c.panel_x + 300);
    // Where the portal goes on the slab edge is dotted yellow.
    EXPECT_EQ(f("LForj", 4).Prop("BorderStyle"), c.continua ? "2" : "1");
    EXPECT_EQ(f("LForj", 4).ForeColor(), c.continua ? 0x00FFFFu : 0u);
    EXPECT_EQ(f["LineHoriz"].Visible(), c.forj == 0);
    const int n = 4 - c.port, m = 3 - c.forj;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f("txtCotHz", i).Visible(), i <= n) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f("txtCotVert", i).Visible(), i <= m) << i;
    EXPECT_EQ(f("txtCotHz", 5).Visible(), n < 4);
    if (n < 4) {
      EXPECT_EQ(f("txtCotHz", 5).Left(), c.panel_x + 390);
    }
    for (int k = 0; k <= 8; ++k)
      EXPECT_EQ(f("optViga", k).Visible(),
                std::find(c.opciones.begin(), c.opciones.end(), k) != c.opciones.end())
          << k;
    // The chosen beam light yellow, the others grey-green.
    EXPECT_EQ(f("optViga", 0).BackColor(), 0xC0FFFFu);
    EXPECT_EQ(f("optViga", 3).BackColor(), 0x9BB9A3u);
    // The panel is painted over the beams it covers.
    const std::vector<Primitiva> dibujo = PrimitivasDeFormas(f, kLienzoPlano);
    const auto en = [&](int x1, int y1) {
      for (size_t i = 0; i < dibujo.size(); ++i)
        if (dibujo[i].x1 == x1 && dibujo[i].y1 == y1) return static_cast<long>(i);
      return -1L;
    };
    EXPECT_GT(en(c.panel_x, -180), en(1050, 570));  // the first beam face of span 1
  }
}

TEST_F(FrmVigRegHormTest, RegisteredWithItsHelpTopic) {
  ASSERT_NE(BuscaElemento(ElementosHormigon(), "HVIR"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosHormigon(), "HVIR")->modelo()->Nombre(), "frmVigRegHorm");
  auto w = Abre();
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  EXPECT_EQ(tema, "HVIR");
  InstalaAyuda(previa);
}

// The frame on the roof of 0.30 / 0.14 / 0.20 / 0.10 t/m2 of a one-level
// work, the building data put back after each case.
class VigaPorticoResuelve : public ::testing::Test {
 protected:
  void SetUp() override {
    Nplan = 1;
    Nsot = 0;
    PproP[0] = 0.30f, ConcP[0] = 0.14f, SobrP[0] = 0.20f, StabP[0] = 0.10f;
    o.peso_propio = 0.30, o.concargas = 0.14, o.sobrecarga = 0.20, o.tabiqueria = 0.10;
    o.cubierta = true;
    o.categoria_uso = "A";
  }
  void TearDown() override { Datos = guardados_; }
  DatosPlanta o;

 private:
  const DatosGenerales guardados_ = Datos;
};

// Where a narrower beam may read a support safer: the frame hogs it beyond
// the moment it takes clamped under the span's own loads. The three-span
// frame 6, 3, 6 at q 2 t/m of the frame's hand case
// (ANarrowerBeamHogsAColumnHeldEndMoreAndOneANeighbourHogsLess, 30 x 40):
// the middle span clamped 2 x 3^2/12 = 1.5, the frame's 3.76 at both
// ends, beyond; the outer span clamped 2 x 6^2/12 = 6, the frame's 3.26
// at its column-held end and 5.67 beside the middle span, both short of
// it. A span of 6 with 10 t at 2 m only: clamped P a b^2/L^2 = 10 x 2 x
// 16/36 = 8.889 at the left, P a^2 b/L^2 = 10 x 4 x 4/36 = 4.444 at the
// right; 5.00 hogs the right beyond, 8.00 the left short.
TEST(VigaPorticoApoyo, HoggedBeyondItsClampedMomentOnlyByANeighbour) {
  EntradaPortico p = prueba::PorticoMarco(1, 1);
  EntradaPortico puntual = p;
  puntual.cargas_vano = true;
  puntual.tramos_vano = {{0, 0, 6}};
  puntual.puntuales_vano = {{10, 2}};
  struct Caso {
    const EntradaPortico* p;
    double luz, M;
    bool izquierda, mas_alla;
  };
  const Caso casos[] = {{&p, 3, -3.76, true, true},      {&p, 3, -3.76, false, true},
                        {&p, 3, -1.49, true, false},     {&p, 6, -3.26, true, false},
                        {&p, 6, -5.67, false, false},    {&p, 6, -6.01, false, true},
                        {&puntual, 6, -5.00, false, true}, {&puntual, 6, -8.00, true, false},
                        {&puntual, 6, -5.00, true, false}, {&p, 6, 0.50, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "L " << c.luz << ", M " << c.M << (c.izquierda ? " left" : " right"));
    EXPECT_EQ(VigaPorticoVentana::ApoyoMasAllaDeEmpotrado(*c.p, c.luz, c.M, c.izquierda),
              c.mas_alla);
  }
}

// A window that keeps a last entry and result as the regular-beam windows
// do, for the self-check's support test.
class VentanaUltimaVigaReg : public Formulario {
 public:
  VentanaUltimaVigaReg() : Formulario("ultimaVigaReg") {}
  std::optional<DatosVentanaVigaReg> entrada;
  std::optional<ResultadoVigaReg> resultado;
  const std::optional<DatosVentanaVigaReg>& UltimaEntrada() const { return entrada; }
  const std::optional<ResultadoVigaReg>& UltimoResultado() const { return resultado; }
};

// The width's condition judges a support by the lower of the check's worst
// arrangement of the use load and the run with every span loaded. The
// middle span of three, 4.20 / 5.50 / 4.20, on the timber frame's rigid
// pins (three-moment equation), q 2.4363 t/m; the floor 0.2 permanent and
// 0.8 use: gamma = 1.35 x 0.2 + 1.5 x 0.8 = 1.47, and a span off its use
// load carries 1.35 x 0.2 / 1.47 = 0.183673 of q (the arrangements are
// held over gamma, so in characteristic terms). Hogging positive, a = 4.2,
// b = 5.5, a^3 = 74.088, b^3 = 166.375, 2 (a + b) = 19.4:
//   19.4 MB + 5.5 MC = (w1 a^3 + w2 b^3)/4, 5.5 MB + 19.4 MC = (w2 b^3 + w3 a^3)/4.
//   Every span loaded, MB = MC: q (a^3 + b^3) / (4 (2a + 3b)) = 2.4363 x
//   240.463 / (4 x 24.9) = 585.8400 / 99.6 = 5.8819.
//   B's worst, spans 1 and 2 loaded and 3 off: right sides 146.4600 and
//   2.4363 x (166.375 + 0.183673 x 74.088) / 4 = 2.4363 x 179.983 / 4 =
//   109.6231; MB = (19.4 x 146.4600 - 5.5 x 109.6231) / (19.4^2 - 5.5^2)
//   = (2841.324 - 602.927) / 346.11 = 6.4673 (C mirrored).
//   Clamped under the span's own load: q L^2/12 = 2.4363 x 5.5^2 / 12 =
//   6.1415, above the loaded run's 5.8819 and below the arrangement's
//   6.4673: the support is hogged beyond it, which the loaded run alone
//   missed (where a narrower beam read the support safer).
TEST(VigaPorticoApoyo, JudgedByTheLowerOfTheWorstArrangementAndTheLoadedRun) {
  const DatosPlanta o = prueba::VigaRegPlantaParteUso(0.8);
  EntradaPortico p = prueba::PorticoMaderaCincoMetros(1, 0, 30, 39.3, 1.1e6);
  p.cotas = {0, 4.2, 5.5, 4.2, 5, 0};
  p.q = 2.4363;
  p.vano = 2;
  EntradaVigaReg er = prueba::VigaRegCortante();
  er.viga.luz = 5.5;
  er.viga.q1 = 2.4363;
  er = prueba::ConPortico(er, p, o);
  EXPECT_NEAR(er.MomIzq, -5.8819, 2e-3);
  EXPECT_NEAR(er.MomDer, -5.8819, 2e-3);
  const ResultadoVigaReg r = Calc_viga_reg(er, o, 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.MomIzqPortico, -6.4673, 2e-3);
  EXPECT_NEAR(r.MomDerPortico, -6.4673, 2e-3);

  VentanaUltimaVigaReg w;
  w.entrada = DatosVentanaVigaReg{};
  w.entrada->viga = er;
  w.entrada->obra = o;
  w.entrada->entrada_portico = p;
  const auto mas_alla = VigaPorticoVentana::ApoyoDeUltimaEntrada<VentanaUltimaVigaReg>(
      [](const DatosVentanaVigaReg& d) -> const EntradaVigaReg& { return d.viga; },
      [](const DatosVentanaVigaReg& d) { return d.viga.viga.luz; });
  for (const bool izquierda : {true, false}) {
    SCOPED_TRACE(izquierda ? "left" : "right");
    // Without a result the loaded run alone: 5.8819 short of 6.1415.
    w.resultado.reset();
    EXPECT_FALSE(mas_alla(w, izquierda));
    // With the check's arrangements: 6.4673 beyond it.
    w.resultado = r;
    EXPECT_TRUE(mas_alla(w, izquierda));
    // An arrangement hogging less than the loaded run leaves the loaded
    // run's figure (the lower of the two): 5.8819, short.
    ResultadoVigaReg menos = r;
    menos.MomIzqPortico = menos.MomDerPortico = -1.0;
    w.resultado = menos;
    EXPECT_FALSE(mas_alla(w, izquierda));
  }
}

// A cantilever relieves the span with its permanent share at 1.00 and no
// use load (EHE art. 13). The frame on rigid pin supports (the timber
// frame's, so that statics gives it by hand): one span of 5.00 with a left
// cantilever of 2.00, q 3 t/m on the roof of 0.30 / 0.14 / 0.20 / 0.10
// (G 0.44 with the snow variable, Q 0.30: gamma (1.35 x 0.44 + 1.5 x 0.30) /
// 0.74 = 1.410811; the frame is characteristic, so the cantilever takes
// 0.594595 / 1.410811 = 0.421456 of q).
//   Fully loaded: M_A = -6, span peak at x = 2.9: 6.615.
//   Relieved: M_A = -1.264368 x 2 = -2.528736; x = 2.5 + 2.528736 / 15 =
//   2.668582; M = -2.528736 x 0.466284 + 1.5 x 2.668582 x 2.331418 =
//   -1.179110 + 9.332499 = 8.153389 -> 8.15 (11.50 design, against 9.33).
TEST_F(VigaPorticoResuelve, CantileverRelievesWithItsPermanentShare) {
  EntradaPortico p = prueba::PorticoMaderaCincoMetros(3, 2, 30, 50, 3e6);
  const ResultadoPortico r = VigaPorticoVentana::Resuelve(p, o, 1.35, 1.5);
  ASSERT_EQ(r.error, 0) << r.mensaje;
  // The frame's single-precision figures, unrounded.
  EXPECT_NEAR(r.MomIzq, -6.00, 1e-3);  // the root keeps the fully loaded run
  EXPECT_NEAR(r.MomVano, 8.153389, 1e-3);
  // The deflection's live shares take the run without the cantilever's line
  // load (its use load may be absent): on pins with no tip load M_A = 0,
  // the free right end 0 (the span and its alternates: the one span).
  VigaPorticoVentana::Envolvente env;
  ASSERT_EQ(VigaPorticoVentana::Resuelve(p, o, 1.35, 1.5, &env).error, 0);
  ASSERT_TRUE(env.MomFlechaUso);
  EXPECT_NEAR((*env.MomFlechaUso)[0], 0.0, 1e-3);
  EXPECT_NEAR((*env.MomFlechaUso)[1], 0.0, 1e-3);
  // The tip's rise takes the roots' turns under the use share alone,
  // characteristic: Q/(G + Q) = 0.30/0.74 of q, w = 1.216216 t/m on the
  // span, the cantilever bare. On pins theta = w L^3/(24 E I), E I = 3e6 *
  // 0.3*0.5^3/12 = 9375 (the bar's gross section at the frame's modulus):
  // 1.216216*125/225000 = 6.75676e-4, clockwise at the left root.
  ASSERT_TRUE(env.GiroFlechaUso);
  EXPECT_NEAR(env.GiroFlechaUso->izq, -6.75676e-4, 1e-6);
  EXPECT_NEAR(env.GiroFlechaUso->der, 6.75676e-4, 1e-6);
  EXPECT_NEAR(env.GiroFlechaUso->EI, 9375.0, 1e-6);
  EntradaVigaReg e;
  ResultadoPortico mostrado;
  VigaPorticoVentana::TomaEnvolvente(env, e, mostrado);
  EXPECT_TRUE(e.MomFlechaUso);
  ASSERT_TRUE(e.GiroFlechaUso);
  EXPECT_EQ(e.GiroFlechaUso->izq, env.GiroFlechaUso->izq);
  // A downward tip load is of the floor's mix: its use share may be absent
  // too, and the run leaves it off: with P 1 t at the 2.00 m tip the root
  // keeps M_A = 0 (it read -1 x 2 = -2, relieving the use shares by the
  // tip load); an upward one (-1 t) pushes the span down and stays, M_A =
  // +1 x 2 = +2 (sagging, as the frame signs it). Where the use share
  // lifts the span, the cantilever's line loaded and the span bare, a tip
  // where it lifts the span: M_A = -(3 x 2^2/2 + P x 2) = -6 - 2P with a
  // downward one (-6, -8 for P 0, 1); an upward one, its nature not asked,
  // may be absent and would hold the root back: -6 for P -1 (it read -4
  // with it). The free right end 0.
  struct Caso {
    double P, abajo, sube;
  };
  for (const Caso& c : {Caso{0.0, 0.0, -6.0}, Caso{1.0, 0.0, -8.0}, Caso{-1.0, 2.0, -6.0}}) {
    SCOPED_TRACE(c.P);
    EntradaPortico pp = p;
    pp.P_vuelo_izq = c.P;
    ASSERT_EQ(VigaPorticoVentana::Resuelve(pp, o, 1.35, 1.5, &env).error, 0);
    ASSERT_TRUE(env.MomFlechaUso);
    EXPECT_NEAR((*env.MomFlechaUso)[0], c.abajo, 1e-3);
    ASSERT_TRUE(env.MomFlechaUsoSube);
    EXPECT_NEAR((*env.MomFlechaUsoSube)[0], c.sube, 1e-3);
    EXPECT_NEAR((*env.MomFlechaUsoSube)[1], 0.0, 1e-3);
    EntradaVigaReg ev;
    ResultadoPortico mostrado;
    VigaPorticoVentana::TomaEnvolvente(env, ev, mostrado);
    ASSERT_TRUE(ev.MomFlechaUsoSube);
    EXPECT_EQ((*ev.MomFlechaUsoSube)[0], (*env.MomFlechaUsoSube)[0]);
  }
  // Without a cantilever the use share is the span alone on its pins: no
  // end moment; nothing lifts it.
  p.cotas[0] = 0;
  ASSERT_EQ(VigaPorticoVentana::Resuelve(p, o, 1.35, 1.5, &env).error, 0);
  ASSERT_TRUE(env.MomFlechaUso);
  EXPECT_NEAR((*env.MomFlechaUso)[0], 0.0, 1e-3);
  EXPECT_NEAR((*env.MomFlechaUso)[1], 0.0, 1e-3);
  EXPECT_FALSE(env.MomFlechaUsoSube);
  EXPECT_FALSE(env.GiroFlechaUso);
}

// A tip load is of unknown nature (no window asks): where it relieves it
// counts 0 (a favourable variable action, CTE DB SE table 4.1, EHE art.
// 12.1); the cantilever's permanent line load keeps its 1.00. The frame of
// CantileverRelievesWithItsPermanentShare (one span of 5.00 on pins, left
// cantilever 2.00, q 3, gamma 1.410811, permanent share 0.594595).
//   The span's sagging: the relieved run's root is the line load's alone,
//   M_A = -0.421456 x 3 x 2^2/2 = -2.528736 whatever the tip, so the
//   span keeps 8.153389 (characteristic; the design run's 1.783784 t/m on
//   the cantilever and 4.232432 on the span give 1.410811 x 8.153389, the
//   same over gamma). The old relief took the tip at 0.421456 P: M_A =
//   -2.528736 - 0.842912 P, 7.76 and 7.39 for P 1 and 2.
//   Far end B, least hogging at A: 4.232432 x 2.5 - 0.594595 x 3 x 2^2/2 / 5
//   = 10.581081 - 0.713514 = 9.867568 -> 9.87 for P 0, 1, 2 (it read 9.63
//   and 9.39 with the tip's permanent share at 1.00).
//   Root A, cantilever and tip at their design loads, the tip's nature not
//   asked and so at the larger factor 1.5: 10.581081 + (4.232432 x 2 + 1.5
//   P x 2)/5 = 12.274054 + 0.6 P: 12.27, 12.87, 13.47.
// So more tip load moves the root's shear up and never lets the span's
// sagging nor the far end's shear fall.
TEST_F(VigaPorticoResuelve, ATipLoadNeverRelievesTheSpanNorTheFarEnd) {
  const double gamma = (1.35 * 0.44 + 1.5 * 0.30) / 0.74;
  struct Caso {
    double P, B, A;
  };
  for (const Caso& k : {Caso{0, 9.87, 12.27}, Caso{1, 9.87, 12.87}, Caso{2, 9.87, 13.47}}) {
    SCOPED_TRACE(k.P);
    EntradaPortico p = prueba::PorticoMaderaCincoMetros(3, 2, 30, 50, 3e6);
    p.P_vuelo_izq = k.P;
    VigaPorticoVentana::Envolvente env;
    const ResultadoPortico r = VigaPorticoVentana::Resuelve(p, o, 1.35, 1.5, &env);
    ASSERT_EQ(r.error, 0) << r.mensaje;
    EXPECT_NEAR(r.MomVano, 8.153389, 1e-3);
    EXPECT_NEAR(env.MomVano, 8.153389, 1e-3);
    // The hand figures to their 0.01.
    EXPECT_NEAR(env.cortantes[1] * gamma, k.B, 0.005);
    EXPECT_NEAR(env.cortantes[0] * gamma, k.A, 0.005);
  }
}

// The use load where it harms, as the concrete check receives it: three
// equal spans of 5.00 on rigid pin supports (the timber frame's, so that the
// three-moment equation gives it by hand), q 3 t/m on the roof of 0.30 /
// 0.14 / 0.20 / 0.10 (G 0.44, Q 0.30; gamma 1.410811), the first span
// chosen (timber/calc_viga_reg_madera_test.cpp works the same design
// moments): the support's largest hogging -11.34 with spans 1 and 2 loaded,
// the span's largest sagging 9.40 with spans 1 and 3; over gamma -8.038 and
// 6.663, the boxes' moments; the fully loaded run's -7.50 stays the check's
// for the shears.
TEST_F(VigaPorticoResuelve, UseLoadWhereItHarms) {
  EntradaPortico p = prueba::PorticoMaderaCincoMetros(1, 0, 30, 50, 3e6);
  VigaPorticoVentana::Envolvente env;
  ResultadoPortico r = VigaPorticoVentana::Resuelve(p, o, 1.35, 1.5, &env);
  ASSERT_EQ(r.error, 0) << r.mensaje;
  EXPECT_FLOAT_EQ(r.MomDer, -7.50f);
  EntradaVigaReg e;
  VigaPorticoVentana::TomaResultados(r, e);
  VigaPorticoVentana::TomaEnvolvente(env, e, r);
  EXPECT_EQ(e.MomDer, -7.5);
  // The hand figures to their 0.01.
  EXPECT_NEAR(r.MomDer, -11.34 / 1.410811, 0.005 / 1.410811);
  EXPECT_NEAR(r.MomVano, 9.40 / 1.410811, 0.005 / 1.410811);
  ASSERT_FALSE(e.disposiciones_apoyos.empty());
  ASSERT_FALSE(e.disposiciones_vano.empty());
}

// A group that is not in the beam has no length to list: its hidden
// picker's diameter or a tick its inner layer hides reach no length box.
TEST_F(FrmVigRegHormTest, AGroupNotInTheBeamListsNoLength) {
  prueba::GruposAusentesSinLongitudViga<FrmVigRegHorm>([this] { return Abre(); }, *rec);
}

// The slab spans beside the beam are the plan's, as its span is: they
// take no typing and change nothing (LucesForjadoDelPlanoViga).
TEST_F(FrmVigRegHormTest, TheSlabSpansBesideTheBeamAreThePlans) {
  prueba::LucesForjadoDelPlanoViga<FrmVigRegHorm>([this] { return Abre(); }, *rec);
}

// A box the options leave out is no input: a stretch the load option
// hides, the slab spans without transverse bending, the plan's spans
// beyond the frame's count and its right cantilever beyond a frame that
// goes on and its slab spans beyond the slab's count (the frame takes
// none of them), and the sketch's span and cantilevers, locked copies the
// plan writes before the check reads them. Whatever a file or an earlier
// option left there ("-5", "abc", "1e308"), the beam calculates to the
// results and listing it gives with that box empty, never a refusal.
TEST_F(FrmVigRegHormTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (int vanos = 0; vanos <= 3; ++vanos)
    for (int forjado = 0; forjado <= 2; ++forjado) {
      SCOPED_TRACE(testing::Message() << "cmbTrPort " << vanos << ", cmbTrForj " << forjado);
      prueba::CajasNoLeidasNoCambianNada<FrmVigRegHorm>(
          [this] { return Abre(); },
          [vanos, forjado](FrmVigRegHorm& f) {
            f["CmbPlanta"].UsuarioElige(1);
            f["cmbTrPort"].UsuarioElige(vanos);
            f["cmbTrForj"].UsuarioElige(forjado);
          },
          *rec);
    }
}

// The columns above a roof beam are no input
// (PilaresSuperioresCubiertaNoLeidosViga).
TEST_F(FrmVigRegHormTest, TheUpperColumnsOfARoofBeamAreNoInput) {
  prueba::PilaresSuperioresCubiertaNoLeidosViga<FrmVigRegHorm>([this] { return Abre(); },
                                                   *rec);
}

// The bars' lengths are the check's to write (locked): whatever an earlier
// element or a damaged file left in them ("-5", "abc", "1e308"), the beam
// calculates to the results and listing it gives with them empty.
TEST_F(FrmVigRegHormTest, TheBarLengthBoxesAreWrittenNeverRefused) {
  for (int i = 1; i <= 8; ++i)
    prueba::CajaNoLeidaNoCambiaNada<FrmVigRegHorm>([this] { return Abre(); }, "TxLv", i, *rec,
                                              {"-5", "abc", "1e308"});
}

}  // namespace
}  // namespace zv
