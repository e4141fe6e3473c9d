#include "rehabilitation/frm_rh_pil_horm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <fstream>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "columns/cajas_posicion_prueba.h"
#include "columns/edificio_pilares_prueba.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_pil_horm_prueba {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The hand-worked building of the column tests with a roof snow of 0.05
// t/m2 (three storeys of 3.00 m, a basement, enclosure 0.285 t/m2),
// messages reading "#n", the decimal comma.
class FrmRhPilHormTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepara(1); }
  void Prepara(int unidades) {
    obra_.reset();
    obra_ = std::make_unique<prueba::ObraDePrueba>(prueba::ObraDePrueba::Opciones{
        .unidades = unidades, .ehe = 2008, .sep_decimal = ",", .mensajes_marcados = true});
    RegistraPickers();
    IniciaRtf(1);
    Datos = prueba::EdificioPilares();
    Datos.StabP[0] = 0.05f;
    Datos.SistemaUnidades = static_cast<std::int16_t>(unidades);
    Datos.EHE = 2008;
    Datos.AcSismo = 0;
  }
  void TearDown() override { EXPECT_EQ(rec()->Cuenta(Tipo::Error), 0); }
  prueba::CarpetaTemporal& dir() { return obra_->dir; }
  GrabadoraInstalada& rec() { return obra_->rec; }
  std::unique_ptr<FrmRhPilHorm> Abre() {
    auto w = std::make_unique<FrmRhPilHorm>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir().ruta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir().ruta())) fs::remove(e.path());
  }
  // The hand-worked rectangle of the check's test: 3 o 16 per face, L 3.10,
  // Nd 40, Md1 2, Md2 0 typed over the proposal.
  static void RectanguloR(Formulario& f) {
    for (int i : {1, 2}) f("UCArmPilar", i).FijaProp("NumBarras", "3");
    f("LePil", 12).UsuarioEscribe("3,10");
    f("TxtQ", 3).UsuarioEscribe("40");
    f("TxtQ", 1).UsuarioEscribe("2");
    f("TxtQ", 2).UsuarioEscribe("0");
  }
  std::unique_ptr<prueba::ObraDePrueba> obra_;
};

// Another position's spans, and a centre column's facade load, are no
// input: never refused, never read.
TEST_F(FrmRhPilHormTest, AnotherPositionsBoxesAreNeverRefusedNorRead) {
  prueba::OtraPosicionNoCambiaNada<FrmRhPilHorm>([this] { return Abre(); }, *rec(), true);
}

// Storey 2, column above, edge: LX1 1.00, LX2 5.15, LY1 = LY2 4.50, the
// panel's defaults (gammaG 1.3311, gammaQ 1.479): the tributary 56.521 t
// times 5/4, the continuous slab's reaction over the equal Y spans (the
// cantilever's X direction 1.067, less), 70.651 t, plus the columns' own
// weight, the default 30 x 30 at 2.5 t/m3 over the storeys 0..2 (9.00 m):
// 1.3311 x 0.225 x 9 = 2.6955 t, 73.347 t; Md1 1.5415 t*m
// (the span loaded, the cantilever with its own storey's facade relieving at
// 1.00 g), Md2 1.0082 (the strip 3.575 with that facade, one Y span loaded;
// the take-down's hand-worked column, columns/cargas_pilar_test).
TEST_F(FrmRhPilHormTest, HandWorkedTakeDownInTheBoxes) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    Prepara(unidades);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_TRUE(w->CargasActivas());
    EXPECT_NEAR(w->Panel().GammaG(), 1.3311, 1e-4);
    EXPECT_NEAR(w->Panel().GammaQ(), 1.479, 1e-4);
    const std::string centro1 = f("TxtQ", 3).Text();
    f["CmbPlanta"].UsuarioElige(2);
    const std::string centro2 = f("TxtQ", 3).Text();
    EXPECT_NE(centro1, centro2);
    f("OpPosPil", 1).UsuarioPulsa();
    EXPECT_EQ(f("TxtQ", 3).Text(), unidades == 1 ? "73,35" : "733,47");
    EXPECT_EQ(f("TxtQ", 1).Text(), unidades == 1 ? "1,54" : "15,42");
    EXPECT_EQ(f("TxtQ", 2).Text(), unidades == 1 ? "1,01" : "10,08");
  }
}

// ACEPTAR runs the take-down with the factors the panel now shows; the
// panel's control level never reaches the take-down (under EHE-08 it
// changes no factor, and no result changes with it).
TEST_F(FrmRhPilHormTest, PanelAcceptRunsTheTakeDown) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(2);
  f("OpPosPil", 1).UsuarioPulsa();
  f("TxtQ", 3).UsuarioEscribe("1");
  f["UCBcoef"].UsuarioPulsa();
  EXPECT_TRUE(f["FrmCoef"].Visible());
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  f["chkValLimite"].UsuarioPulsa();  // 1.35 / 1.5
  f["UCBaceptar"].UsuarioPulsa();
  EXPECT_FALSE(f["FrmCoef"].Visible());
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  // (16.0875 (1.35 * 1.55 + 1.5 * 0.55) + 1.35 * 1.71 * 4.5) * 5/4 (equal
  // Y spans) + the columns' weight 1.35 * 0.09 * 2.5 * 9 = (46.935 +
  // 10.388) * 1.25 + 2.734 = 71.654 + 2.734 = 74.39 t.
  EXPECT_EQ(f("TxtQ", 3).Text(), "74,39");
  const std::string N = f("TxtQ", 3).Text();
  for (int nivel : {0, 2}) {
    f["cmbControl"].FijaListIndex(nivel);
    f["UCBcoef"].UsuarioPulsa();
    f["UCBaceptar"].UsuarioPulsa();
    EXPECT_EQ(f("TxtQ", 3).Text(), N);
  }
}

TEST_F(FrmRhPilHormTest, HandWorkedRectangleThroughTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  RectanguloR(f);
  rec()->Limpia();
  ASSERT_TRUE(w->Calcula());
  // The check's hand case (calc_rh_pilar_test): the pair (2, 0.8) governs
  // on the weaker face set, with the main faces' middle bars on its axis,
  // 1.829 (2.22 for (2, 0) simplified).
  EXPECT_EQ(f["TxtRes1"].Text(), "1,83");  // strain compatibility (1.86 simplified)
  EXPECT_EQ(f["TxtRes2"].Text(), "3,20");
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(294));
  EXPECT_FALSE(f["txtW"].Visible());
  std::vector<std::string> avisos;
  for (const auto& r : rec()->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(avisos, (std::vector<std::string>{Msg(419) + "36,00 < 36,44" + Msg(420)}));
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Rehab. Pilar Hormigón 01.lEP",
                                                  "Rehab. Pilar Hormigón 01.~EP"}));
  const EntradaPilar& e = w->UltimaEntrada()->pilar;
  EXPECT_NEAR(e.recub, 0.044, 1e-12);
  // 3 bars a face: (0.30 - 2 * 0.044)/2 = 0.106 across b, 0.212 along h.
  EXPECT_NEAR(e.separacion_barras, 0.212, 1e-12);
  EXPECT_NEAR(e.Fyd, 22000 / 1.15, 1e-2);
  EXPECT_NEAR(e.FydAcero, 22000 / 1.15, 1e-2);
}

// The hand rectangle typed in either unit system under each edition (the
// loads in kN and kN*m in SI, a tenth of them in t). The axial coefficient
// (EHE art. 42.3.5 under EHE-98, the block at 0.85 fcd): Nc = 0.85 x 0.09 x
// 1166.67 = 89.25 t, (89.25 + 23.078)/40 = 2.808 -> "2,81"; EHE-08 (105 +
// 23.078)/40 = 3.202 -> "3,20". The load factor 1.829 under EHE-08 (the
// check's hand case); under EHE-98 the weaker block reads no higher, and
// SI reads as technical.
TEST_F(FrmRhPilHormTest, SameColumnInEitherUnitSystemUnderEachEdition) {
  struct Caso {
    int unidades, ehe;
    const char *N, *M, *axil;
  };
  const Caso casos[] = {{1, 2008, "40", "2", "3,20"},
                        {0, 2008, "400", "20", "3,20"},
                        {1, 1998, "40", "2", "2,81"},
                        {0, 1998, "400", "20", "2,81"}};
  std::map<int, std::string> global;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "units " << c.unidades << " EHE " << c.ehe);
    Prepara(c.unidades);
    Datos.EHE = static_cast<std::int16_t>(c.ehe);
    auto w = Abre();
    Formulario& f = *w;
    RectanguloR(f);
    f("TxtQ", 3).UsuarioEscribe(c.N);
    f("TxtQ", 1).UsuarioEscribe(c.M);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->pilar.Nd, 40.0, 1e-9);
    EXPECT_NEAR(w->UltimaEntrada()->pilar.Md1, 2.0, 1e-9);
    EXPECT_EQ(f["TxtRes2"].Text(), c.axil);
    if (c.ehe == 2008) {
      EXPECT_EQ(f["TxtRes1"].Text(), "1,83");
    }
    if (!global.count(c.ehe)) global[c.ehe] = f["TxtRes1"].Text();
    EXPECT_EQ(f["TxtRes1"].Text(), global[c.ehe]);
  }
  EXPECT_LE(LeeNumero(std::string_view(global[1998])), LeeNumero(std::string_view(global[2008])));
}

// Calculate's refusals come before anything is written.
TEST_F(FrmRhPilHormTest, CalculateRefusesOrPasses) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  const std::string tamanos = Msg(1273) + "\r\n" + Msg(8);
  const Caso casos[] = {
      {"b 19.9", [](Formulario& f) { f("txtTramo", 3).UsuarioEscribe("19,9"); }, tamanos, Msg(9)},
      {"edge cantilever 0", [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("LePil", 9).UsuarioEscribe("0");
       }, "", ""},
      {"edge cantilever -0.1", [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("LePil", 9).UsuarioEscribe("-0,1");
       }, tamanos, Msg(9)},
      {"moments -5 / 3", [](Formulario& f) {
         f("TxtQ", 1).UsuarioEscribe("-5");
         f("TxtQ", 2).UsuarioEscribe("3");
       }, "", ""},
      // The larger moment may act across b: the check reduces onto that side.
      {"moments 1 / -2", [](Formulario& f) {
         f("TxtQ", 1).UsuarioEscribe("1");
         f("TxtQ", 2).UsuarioEscribe("-2");
       }, "", ""},
      {"tie spacing 0", [](Formulario& f) { f["UCCercos"].FijaProp("Separacion", "0"); },
       Msg(1595) + "UCCercos", Msg(9)},
      {"circle's tie spacing 0", [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f["UCNumDiamSep1"].FijaProp("Separacion", "0");
       }, Msg(1595) + "UCNumDiamSep1", Msg(9)},
      {"typed tie spacing 0", [](Formulario& f) {
         f["Optcuantia"].UsuarioPulsa();
         f("txSepCer", 1).UsuarioEscribe("0");
       }, Msg(1595) + "Separación de los cercos", Msg(9)},
      {"tension", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("-0,01"); }, Msg(1661) + "Axil N", Msg(9)},
      // A length of 0 is outside what its box admits.
      {"length 0", [](Formulario& f) { f("LePil", 12).UsuarioEscribe("0"); },
       Msg(1940) + "Altura pilar (m)\r" + Msg(1941) + "0,1" + Msg(1942) + "100\r" + Msg(1995), Msg(9)},
      // An existing column has no cement: the text names none.
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, Msg(1599), Msg(29)},
      {"negative capacity", [](Formulario& f) {
         f["Optcuantia"].UsuarioPulsa();
         f("txArmPil", 1).UsuarioEscribe("-1");
       }, Msg(1656), Msg(9)},
      {"negative tie spacing", [](Formulario& f) {
         f["Optcuantia"].UsuarioPulsa();
         f("txSepCer", 1).UsuarioEscribe("-10");
       }, Msg(1656), Msg(9)},
      // A face with no bars has no bar spacing: a count that must be
      // greater than zero, its picker named.
      {"face 1 with 0 bars", [](Formulario& f) { f("UCArmPilar", 1).FijaProp("NumBarras", "0"); },
       Msg(1569) + "Cara 1 (UCArmPilar(1))\r" + Msg(1995), Msg(9)},
      {"circle with 0 bars", [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f("UCArmPilar", 0).FijaProp("NumBarras", "0");
       }, Msg(1569) + "Armadura (UCArmPilar(0))\r" + Msg(1995), Msg(9)},
      {"negative capacity of the hidden shape", [](Formulario& f) {
         f["Optcuantia"].UsuarioPulsa();
         f("txArmPil", 0).UsuarioEscribe("-1");
       }, "", ""},
  };
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      Vacia();
      auto w = Abre();
      Formulario& f = *w;
      c.prepara(f);
      rec()->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros().size(), 2u);
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec()->registros().size(), 1u);
      EXPECT_EQ(rec()->registros()[0].texto, c.mensaje);
      EXPECT_EQ(rec()->registros()[0].titulo, c.titulo);
      EXPECT_TRUE(Ficheros().empty());
      EXPECT_EQ(f["TxtRes1"].Text(), "");
    }
}

// The ties of the section's own shape set the mechanical cover; unticking
// ChPil(3) counts n2 bars on the depth; the capacity mode reads the typed
// boxes, warns of no spacing and forms the tie from its capacity.
TEST_F(FrmRhPilHormTest, SectionInputsReachTheCheck) {
  auto w = Abre();
  Formulario& f = *w;
  // The skew-bending factor is the check's own: no list shown.
  EXPECT_FALSE(f["cmbesviada"].Visible());
  EXPECT_FALSE(f["LblEsv"].Visible());
  // Circle: UCNumDiamSep1 o 10 (UCCercos keeps 6): 0.030 + 0.010 + 0.008.
  f["CmbForma"].UsuarioElige(1);
  f["UCNumDiamSep1"].FijaProp("Diametro", "10");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->pilar.recub, 0.048, 1e-12);
  // Rectangle 30 x 40, 4 and 2 bars, a = 0.044: the sparser face's two
  // bars 0.30 - 0.088 = 0.212 apart, along h 0.40 - 0.088 = 0.312; one side
  // bar (ChPil(3)) halves that to 0.156, leaving 0.212 across b.
  f["CmbForma"].UsuarioElige(0);
  f("txtTramo", 4).UsuarioEscribe("40");
  f("UCArmPilar", 1).FijaProp("NumBarras", "4");
  f("UCArmPilar", 2).FijaProp("NumBarras", "2");
  rec()->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->pilar.separacion_barras, 0.312, 1e-12);
  f("ChPil", 3).UsuarioPulsa();
  EXPECT_TRUE(f("UCArmPilar", 3).Visible());
  rec()->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->pilar.separacion_barras, 0.212, 1e-12);
  // Capacities: the pickers give way to the boxes, the lateral group kept.
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_FALSE(f("UCArmPilar", 1).Visible());
  EXPECT_TRUE(f("txArmPil", 1).Visible());
  EXPECT_TRUE(f("txArmPil", 3).Visible());
  EXPECT_FALSE(f("txArmPil", 4).Visible());
  EXPECT_TRUE(f["pctCercos"].Visible());
  EXPECT_TRUE(f["txDArmMax2"].Visible());
  EXPECT_TRUE(f["PtCuantia"].Visible());
  f("txArmPil", 1).UsuarioEscribe("12");
  f("txArmPil", 2).UsuarioEscribe("12");
  f("txArmPil", 3).UsuarioEscribe("5");
  f["txDArmMax2"].UsuarioEscribe("16");
  f["txDArmMin2"].UsuarioEscribe("12");
  // o 6 at fyd 19130.43: 2.8274e-5 * 19130.43 = 0.5409 t per tie bar.
  f("txArmVigCer", 1).UsuarioEscribe("0,5409");
  f("txSepCer", 1).UsuarioEscribe("45");  // 45 > 1.5 * 12: Msg(418)
  rec()->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const DatosVentanaRhPilar& d = *w->UltimaEntrada();
  EXPECT_FALSE(d.barras);
  EXPECT_EQ(d.pilar.cap_armadura, (std::array<double, 4>{12, 12, 5, 0}));
  EXPECT_NEAR(d.pilar.diam_cercos, 6.0, 1e-3);
  EXPECT_EQ(d.pilar.sep_cercos, 45);
  const auto& av = w->UltimoResultado()->avisos;
  EXPECT_EQ(std::count(av.begin(), av.end(), AvisoPilar::SeparacionEHE), 0);
  EXPECT_EQ(std::count(av.begin(), av.end(), AvisoPilar::DiametroCercos), 0);
  EXPECT_EQ(std::count(av.begin(), av.end(), AvisoPilar::SeparacionCercos), 1);
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(27));
  // Back to bars: the same groups show as pickers.
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArmPilar", 3).Visible());
  EXPECT_FALSE(f("txArmPil", 3).Visible());
  EXPECT_FALSE(f["txDArmMax2"].Visible());
}

// The weaker face sets the capacity. EHE-08, technical units, the panel's
// defaults (1.50 / 1.15), 30 x 30, fck 17.5, fyk 220 MPa, cover 30, face 1
// 3o16, face 2 2o8, ties o6 at 10, L 3.10, N 20, M 4 / 0 t*m (the check's
// test worked it by hand): face 2 2 * 0.5027e-4 * 19130.4 = 1.923 t, omega
// 2 * 1.923/105 = 0.0366, 0.43 for the pair (4, 0) and 0.35 with Msg 39
// for (4, 0.02 * 20 = 0.4), M = 4 + 0.7 * 0.4 = 4.28 (face 1 alone gave 1.50); the
// axial coefficient (105 + 11.539 + 1.923)/20 = 5.92. Typed as capacities,
// face 2 "0" is a bare face; face 1 keeps its corner bars of the smallest
// diameter typed on the side faces, which the pair of two moments also
// bends (without them plain concrete, 0.00). By strain
// compatibility, each face at its place (d' 0.044), face 1 compressed: at
// 0.31, N 6.2, Mu 1.3365 >= 0.31 * 4.2762 = 1.3256; at 0.32, N 6.4, Mu
// 1.3591 < 1.3684: 0.315, "0,32" (the weaker face on both faces 0.307; 0.35
// simplified).
TEST_F(FrmRhPilHormTest, CapacityFromEachFaceAtItsPlace) {
  auto w = Abre();
  Formulario& f = *w;
  f("UCArmPilar", 1).FijaProp("NumBarras", "3");
  f("UCArmPilar", 2).FijaProp("Diametro", "8");
  f["UCCercos"].FijaProp("Separacion", "10");
  f("LePil", 12).UsuarioEscribe("3,10");
  f("TxtQ", 3).UsuarioEscribe("20");
  f("TxtQ", 1).UsuarioEscribe("4");
  f("TxtQ", 2).UsuarioEscribe("0");
  rec()->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,32");  // strain compatibility (0.35 simplified)
  EXPECT_EQ(f["TxtRes2"].Text(), "5,92");
  std::vector<std::string> avisos;
  for (const auto& r : rec()->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
  const std::string listado = LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP");
  EXPECT_NE(listado.find("11,54 + 1,92"), std::string::npos);

  f["Optcuantia"].UsuarioPulsa();
  f("txArmPil", 1).UsuarioEscribe("11,539");
  f("txArmPil", 2).UsuarioEscribe("0");
  f("txArmVigCer", 1).UsuarioEscribe("0,5409");
  f("txSepCer", 1).UsuarioEscribe("10");
  f["txDArmMax2"].UsuarioEscribe("16");
  f["txDArmMin2"].UsuarioEscribe("8");
  rec()->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  // Face 1's corner o8 (0.5027e-4 x 19130.43 = 0.962 t) still stand on the
  // side faces: above plain concrete (0.00 at e = 0.214 m, beyond the half
  // depth), below bar mode's 0.315 with face 2's bars too.
  const double capacidades = w->UltimoResultado()->CoefGlobal;
  EXPECT_GT(capacidades, 0.05);
  EXPECT_LT(capacidades, 0.315);
}

// Given by capacities, the bars stand inside the tie the typed capacity
// stands for, whatever the hidden tie picker last held: 30 x 40, L 3.40,
// EHE-98, fck 22, fy 410 (fyd 35652.17), cover 35, faces 12 t, side groups
// 4 t each, o max 20 / min 12, tie 4.03 t at 15 cm: 1000 sqrt(4 x
// 4.03/(pi x 35652.17)) = 12.0 mm, d' = 0.035 + 0.012 + 0.010 = 0.057 (the
// hidden o6 gave 0.051 and a pass at 1.02). Nd 30, Md1 4.70, Md2 0.
TEST_F(FrmRhPilHormTest, CapacityModeCoverFromTheTieItTypes) {
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  f("txtTramo", 3).UsuarioEscribe("30");
  f("txtTramo", 4).UsuarioEscribe("40");
  f("LePil", 12).UsuarioEscribe("3,40");
  f["txResHorm"].UsuarioEscribe("22");
  f["TxResAcero"].UsuarioEscribe("410");
  f["CmbRecub"].UsuarioElige(4);
  f["Optcuantia"].UsuarioPulsa();
  for (int i : {3, 4})
    if (f("ChPil", i).Value() == 0) f("ChPil", i).UsuarioPulsa();
  f("txArmPil", 1).UsuarioEscribe("12");
  f("txArmPil", 2).UsuarioEscribe("12");
  f("txArmPil", 3).UsuarioEscribe("4");
  f("txArmPil", 4).UsuarioEscribe("4");
  f["txDArmMax2"].UsuarioEscribe("20");
  f["txDArmMin2"].UsuarioEscribe("12");
  f("txArmVigCer", 1).UsuarioEscribe("4,03");
  f("txSepCer", 1).UsuarioEscribe("15");
  f("TxtQ", 3).UsuarioEscribe("30");
  f("TxtQ", 1).UsuarioEscribe("4,70");
  f("TxtQ", 2).UsuarioEscribe("0");
  std::string primero;
  for (const char* diametro : {"6", "12", "16"}) {
    SCOPED_TRACE(diametro);
    f["UCCercos"].FijaProp("Diametro", diametro);
    rec()->Limpia();
    rec()->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->pilar.recub, 0.057, 5e-5);
    if (primero.empty()) primero = f["TxtRes1"].Text();
    EXPECT_EQ(f["TxtRes1"].Text(), primero);
  }
}

// Opening proposes what an edit proposes, with the panel's factors, in
// either edition and unit system.
TEST_F(FrmRhPilHormTest, OpeningProposesWhatAnEditProposes) {
  for (const int ehe : {1998, 2008})
    for (const int unidades : {1, 0}) {
      SCOPED_TRACE(testing::Message() << ehe << " " << unidades);
      Prepara(unidades);
      Datos.EHE = static_cast<std::int16_t>(ehe);
      auto w = Abre();
      prueba::EdicionProponeLoMismo(*w);
    }
}

// The existing column rates a biaxial pair as the new-design column does:
// never above the section itself, both moments at once (the hand case of
// concrete/frm_pil_horm_test and section_checker/calc_secc_flx_pil_test:
// EHE-98, a bar of 32 at each corner, N 18, M 8.82 each way, where the
// reduction to one direction read 1.02 and the section about its diagonal
// gives 0.983): "0,98" with Msg 39.
TEST_F(FrmRhPilHormTest, BiaxialPairWithinTheSectionsStrainCompatibility) {
  Datos.EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  // Measured HA-25 and B 500 S at the panel's partial factors (1.5, 1.15).
  f["txResHorm"].UsuarioEscribe("25");
  f["TxResAcero"].UsuarioEscribe("500");
  for (int i : {1, 2}) {
    f("UCArmPilar", i).FijaProp("NumBarras", "2");
    f("UCArmPilar", i).FijaProp("Diametro", "32");
  }
  f["UCCercos"].FijaProp("Diametro", "8");
  f("LePil", 12).UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("18");
  f("TxtQ", 1).UsuarioEscribe("8,82");
  f("TxtQ", 2).UsuarioEscribe("8,82");
  rec()->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,98");
  std::vector<std::string> avisos;
  for (const auto& a : rec()->registros())
    if (a.tipo == Tipo::Avisos) avisos = a.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
  const ResultadoPilar& r = *w->UltimoResultado();
  EXPECT_LT(r.CoefEsviadaSeccion, r.CoefReduccion);
  EXPECT_EQ(r.CoefGlobal, r.CoefEsviadaSeccion);
  const std::string listado = LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP");
  EXPECT_NE(listado.find(Msg(2400)), std::string::npos);
}

// Ties that do not exist never pass, in either input mode.
TEST_F(FrmRhPilHormTest, NoTiesNeverPass) {
  for (bool barras : {true, false}) {
    SCOPED_TRACE(barras);
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    RectanguloR(f);
    if (barras) {
      // Without ties the picker's spacing means nothing, 0 included.
      f["UCCercos"].FijaProp("NumBarras", "0");
      f["UCCercos"].FijaProp("Separacion", "0");
    } else {
      f["Optcuantia"].UsuarioPulsa();
      f("txArmPil", 1).UsuarioEscribe("12");
      f("txArmPil", 2).UsuarioEscribe("12");
      f["txDArmMax2"].UsuarioEscribe("16");
      f["txDArmMin2"].UsuarioEscribe("16");
      f("txArmVigCer", 1).UsuarioEscribe("0");
    }
    rec()->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes3"].Text(), Msg(27));
    std::vector<std::string> avisos;
    for (const auto& r : rec()->registros())
      if (r.tipo == Tipo::Avisos) avisos = r.avisos;
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1596)), 1);
  }
}

// Adjacent bars: 45 x 45, 2o20 a face, ties o6, cover 30: a = 3.0 + 0.6 +
// 1.0 = 4.6 cm, the bars 45 - 9.2 = 35.8 cm apart both ways: beyond the
// EHE's 30 cm (the bar count had made it 19.5).
TEST_F(FrmRhPilHormTest, BarsFurtherApartThan30cmWarn) {
  auto w = Abre();
  Formulario& f = *w;
  RectanguloR(f);
  f("txtTramo", 3).UsuarioEscribe("45");
  f("txtTramo", 4).UsuarioEscribe("45");
  for (int i : {1, 2}) {
    f("UCArmPilar", i).FijaProp("NumBarras", "2");
    f("UCArmPilar", i).FijaProp("Diametro", "20");
  }
  rec()->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->pilar.separacion_barras, 0.358, 1e-9);
  std::vector<std::string> avisos;
  for (const auto& r : rec()->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1359) + " 30 cm (EHE)"), 1);
}

// In SI a typed capacity of 10 kN is 1 t.
TEST_F(FrmRhPilHormTest, CapacityTypedInSI) {
  Prepara(0);
  auto w = Abre();
  Formulario& f = *w;
  f["Optcuantia"].UsuarioPulsa();
  f("txArmPil", 1).UsuarioEscribe("10");
  f("txArmVigCer", 1).UsuarioEscribe("5,409");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->pilar.cap_armadura[0], 1.0, 1e-12);
  EXPECT_NEAR(w->UltimaEntrada()->pilar.diam_cercos, 6.0, 1e-3);
}

// "Dar cuantías": typed capacities under the steel's 400 N/mm2 cap. 30 x
// 30, EHE-08, fck 25, fyk 500 (fyd 50000/1.15 = 43478 t/m2 > 40000), 2.00
// m, N 228, no moments, each main face 64.03 t (3o25 at 434.8 N/mm2: 3 *
// 4.9087e-4 * 43478), ties 2.19 at 15. Credited at 40000/43478 = 0.92000:
// 58.908 t a face, as bar mode's 3 * 4.9087e-4 * 40000 = 58.904. Axial
// (150 + 117.82)/228 = 1.175 -> "1,17" (1.22 as typed: (150 + 128.06)/228).
// The listing gives the reduced capacities. The load factor is bar mode's
// across h (4.56 t*m at e_min: 0.98); the pair across b bends with each
// main face's corner o25 (4.9087e-4 x 40000 = 19.635 t, a third of the
// face) and the face's rest at its middle, the set bar mode rates with 3o25
// a face: "0,97" (no corner bar among typed capacities read a plain 30 x
// 30 section, whatever the steel: 0.55 by strain compatibility).
TEST_F(FrmRhPilHormTest, TypedCapacitiesUnderTheSteelCap) {
  auto w = Abre();
  Formulario& f = *w;
  f["txResHorm"].UsuarioEscribe("25");
  f["TxResAcero"].UsuarioEscribe("500");
  f["Optcuantia"].UsuarioPulsa();
  f("txArmPil", 1).UsuarioEscribe("64,03");
  f("txArmPil", 2).UsuarioEscribe("64,03");
  f["txDArmMax2"].UsuarioEscribe("25");
  f["txDArmMin2"].UsuarioEscribe("25");
  f("txArmVigCer", 1).UsuarioEscribe("2,19");
  f("txSepCer", 1).UsuarioEscribe("15");
  f("LePil", 12).UsuarioEscribe("2");
  f("TxtQ", 3).UsuarioEscribe("228");
  f("TxtQ", 1).UsuarioEscribe("0");
  f("TxtQ", 2).UsuarioEscribe("0");
  rec()->Limpia();
  ASSERT_TRUE(w->Calcula());
  const EntradaPilar& e = w->UltimaEntrada()->pilar;
  EXPECT_NEAR(e.cap_armadura[0], 64.03 * 40000 / (50000 / 1.15), 1e-5);  // gammaS single
  EXPECT_NEAR(e.cap_armadura[0], 58.908, 5e-3);
  // Rated at the cap, yielding at the measured steel's own 50000/1.15
  // (EHE art. 43.5.1's eps_y).
  EXPECT_DOUBLE_EQ(e.Fyd, 40000);
  EXPECT_NEAR(e.FydAcero, 50000 / 1.15, 1e-2);
  EXPECT_EQ(f["TxtRes2"].Text(), "1,17");
  EXPECT_EQ(f["TxtRes1"].Text(), "0,97");
  std::ifstream a(fs::path(dir().ruta()) / "Rehab. Pilar Hormig\xC3\xB3n 01.lEP", std::ios::binary);
  const std::string listado((std::istreambuf_iterator<char>(a)), {});
  EXPECT_NE(listado.find("58,91 + 58,91"), std::string::npos);
}

// Answering No keeps the old files; a stored element comes back with its
// forces and no take-down, and CALCULAR then gives the same results.
TEST_F(FrmRhPilHormTest, NoKeepsFilesAndReloadKeepsTheForces) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(2);
    f("OpPosPil", 2).UsuarioPulsa();
    f["ChPilSup"].UsuarioPulsa();
    RectanguloR(f);
    f("TxtQ", 3).UsuarioEscribe("33,3");
    f["txResHorm"].UsuarioEscribe("21");
    ASSERT_TRUE(w->Calcula());
    const std::string l = LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP");
    const std::string d = LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.~EP");
    f("TxtQ", 3).UsuarioEscribe("50");
    rec()->Responde(Boton::No);
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP"), l);
    EXPECT_EQ(LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.~EP"), d);
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(f["ChPilSup"].Value(), 0);
  EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
  EXPECT_EQ(f("TxtQ", 3).Text(), "33,3");
  EXPECT_EQ(f("TxtQ", 1).Text(), "2");
  EXPECT_EQ(f["txResHorm"].Text(), "21");
  const std::string listado = LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP");
  rec()->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(LeeArchivo(dir() / "Rehab. Pilar Hormigón 01.lEP"), listado);
}

TEST_F(FrmRhPilHormTest, WorkWithoutStoreysRefuses) {
  Nplan = 0;
  Nsot = 0;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["CmbPlanta"].ListCount(), 0);
  f("OpPosPil", 1).UsuarioPulsa();
  rec()->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec()->registros().size(), 1u);
  EXPECT_EQ(rec()->registros()[0].texto, Msg(1663));
  EXPECT_TRUE(Ficheros().empty());
}

// Any text in any number box gives finite results or a refusal.
TEST_F(FrmRhPilHormTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_GT(cajas.size(), 20u);
  for (int modo : {0, 1})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "nan", "-0,001", "0", "abc"}) {
        SCOPED_TRACE(c->NombreCompleto() + " = " + v + (modo ? " capacities" : " bars"));
        f[modo ? "Optcuantia" : "Optdiametro"].UsuarioPulsa();
        const std::string antes = c->Text();
        c->UsuarioEscribe(v);
        rec()->Limpia();
        rec()->Responde(Boton::Yes);
        if (w->Calcula()) {
          const ResultadoPilar& r = *w->UltimoResultado();
          for (double x : {r.CoefGlobal, r.CoefAxil, r.EsbeltezMecanica, r.EsbeltezLimite,
                           r.MomentoCalculo, r.Md1})
            EXPECT_TRUE(std::isfinite(x));
        } else {
          EXPECT_GE(rec()->Cuenta(Tipo::MsgBox), 1);
        }
        c->UsuarioEscribe(antes);
      }
}

TEST_F(FrmRhPilHormTest, RegisteredWithItsHelpTopicAndRecomputedHeadless) {
  const DescriptorElemento* d = BuscaElemento(ElementosRehabilitacion(), "RHPI");
  ASSERT_NE(d, nullptr);
  const std::string titulo = "P-3 esquina";
  {
    auto w = d->modelo();
    EXPECT_EQ(w->Nombre(), "frmRhPilHorm");
    w->Abre();
    std::string tema;
    auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
    (*w)["UCBhelp"].UsuarioPulsa();
    InstalaAyuda(previa);
    EXPECT_EQ(tema, "RHPI");
    EXPECT_EQ((*w)["txtTitulo"].Text(), "Rehab. Pilar Hormigón 01");
    EXPECT_EQ(w->Caption(), "Rehabilitación: Pilares de Hormigón Armado");
    (*w)["txtTitulo"].FijaText(titulo);
    (*w)("OpPosPil", 2).UsuarioPulsa();
    (*w)["CmbForma"].UsuarioElige(1);
    (*w)["Optcuantia"].UsuarioPulsa();
    (*w)("txArmPil", 0).UsuarioEscribe("30");
    (*w)["chkValLimite"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir() / (titulo + ".lEP");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir().ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}


}  // namespace
}  // namespace rh_pil_horm_prueba
}  // namespace zv
