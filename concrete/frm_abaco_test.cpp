#include "concrete/frm_abaco.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "columns/cajas_posicion_prueba.h"
#include "concrete/elementos_hormigon.h"
#include "concrete/listado_punzonamiento.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

constexpr double kAbPi = 3.14159265358979;

// A work of the default building data (HA-25, B 400 S, normal control,
// five storeys and two basements; roof: self weight 0.25, permanent 0.20,
// live 0.10, snow 0.04 t/m2; floors 0.30, 0.14, 0.20, 0.10; basements
// 0.30, 0.10, 0.40, 0), messages reading "#n", the decimal comma.
class FrmAbacoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmAbaco> Abre() {
    auto w = std::make_unique<FrmAbaco>();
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
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
  }
  // The hand-worked panel: centre, solid slab, 0.30 x 0.30 column, h 30
  // cm, cover 20 mm, ten o16 montaje bars each way (the largest diameter),
  // spans 7.00, level 1 with G 0.70 and Q 0.30 t/m2, EHE-98 normal
  // control, HA-25.
  void PanelDeMano(Formulario& f) {
    PproP[1] = 0.5f, ConcP[1] = 0.2f, SobrP[1] = 0.2f, StabP[1] = 0.1f;
    f["cmbTipoFor"].UsuarioElige(2);
    f("txtForj", 4).UsuarioEscribe("30");
    f["CmbRecub"].UsuarioElige(1);
    f["CmbPlanta"].UsuarioElige(1);
  }

  prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Another position's spans, and a centre column's enclosure load, are no
// input: never refused, never read.
TEST_F(FrmAbacoTest, AnotherPositionsSpansAreNeverRefusedNorRead) {
  prueba::OtraPosicionNoCambiaNada<FrmAbaco>([this] { return Abre(); }, *rec, true);
}

// A solid slab hides the ribs' boxes and the drop panel's sides: whatever
// a damaged file or the ribbed type typed before leaves there, the slab
// calculates to the same results and listing, never a refusal.
TEST_F(FrmAbacoTest, ASolidSlabsHiddenRibAndPanelBoxesAreNeverRefusedNorRead) {
  prueba::CajasNoLeidasNoCambianNada<FrmAbaco>(
      [this] { return Abre(); }, [this](FrmAbaco& w) { PanelDeMano(w); }, *rec);
}

// Calculate's minima and the check's refusals come before anything is
// written, each naming its box; the limits themselves pass.
TEST_F(FrmAbacoTest, CalculateRefusesOrPassesAtTheMinima) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  const std::string minimos = Msg(1273) + "\r\n" + Msg(8);
  const Caso casos[] = {
      {"defaults", [](Formulario&) {}, "", ""},
      {"centre span 0,5 and column 0,2",
       [](Formulario& f) {
         f("LePil", 2).UsuarioEscribe("0,5");
         f["PilX"].UsuarioEscribe("0,2");
       },
       "", ""},
      {"centre span 0,49", [](Formulario& f) { f("LePil", 3).UsuarioEscribe("0,49"); }, minimos,
       Msg(9)},
      // Letters are no number: refused as such, naming the box.
      {"span letters", [](Formulario& f) { f("LePil", 0).UsuarioEscribe("abc"); },
       Msg(1567) + "Luz izquierda (X)\r" + Msg(1995), Msg(9)},
      {"edge cantilever 0",
       [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("LePil", 9).UsuarioEscribe("0");
       },
       "", ""},
      {"corner cantilevers 0",
       [](Formulario& f) {
         f("OpPosPil", 2).UsuarioPulsa();
         f("LePil", 6).UsuarioEscribe("0");
         f("LePil", 7).UsuarioEscribe("0");
       },
       "", ""},
      {"corner span 0,4",
       [](Formulario& f) {
         f("OpPosPil", 2).UsuarioPulsa();
         f("LePil", 5).UsuarioEscribe("0,4");
       },
       minimos, Msg(9)},
      {"column 0,19, solid slab",
       [](Formulario& f) {
         f["cmbTipoFor"].UsuarioElige(2);
         f["PilY"].UsuarioEscribe("0,19");
       },
       minimos, Msg(9)},
      {"drop panel 0,39, ribbed slab", [](Formulario& f) { f["AbacoX"].UsuarioEscribe("0,39"); },
       minimos, Msg(9)},
      // A solid slab has no drop panel: its hidden sides are no input.
      {"a solid slab's hidden drop panel 0,39",
       [](Formulario& f) {
         f["AbacoX"].UsuarioEscribe("0,39");
         f["cmbTipoFor"].UsuarioElige(2);
       },
       "", ""},
      // Another position's span is no input: never refused.
      {"a hidden span negative", [](Formulario& f) { f("LePil", 8).FijaText("-1"); }, "", ""},
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, Msg(1871), Msg(29)},
      {"no depth left",
       [](Formulario& f) {
         f["cmbTipoFor"].UsuarioElige(2);
         f["CmbRecub"].UsuarioElige(3);  // 30 mm and half a o16: 3.8 cm
         f("txtForj", 4).UsuarioEscribe("3,8");
       },
       Msg(1861) + "Canto total (cm)", Msg(9)},
      {"rib spacing 0 from a file", [](Formulario& f) { f("txtForj", 1).FijaText("0"); },
       Msg(1864) + "Intereje (cm)", Msg(9)},
      {"ticked stirrups at spacing 0",
       [](Formulario& f) {
         f["chkCercosY"].UsuarioPulsa();
         f("UCArCer", 1).FijaProp("Separacion", "0");
       },
       Msg(1864) + "UCArCer(1)", Msg(9)},
      {"ticked row 1 at spacing 0",
       [](Formulario& f) {
         f("ChPun", 0).UsuarioPulsa();
         f("TxSep", 0).UsuarioEscribe("0");
       },
       Msg(1864) + "Separación (m), fila 1", Msg(9)},
      // EHE art. 46.5: a row beyond 0.5 d of the face (the default depth's
      // d is well under 1.2 m) does not count: refused, naming its box.
      {"ticked row 1 at 0,60 from the face",
       [](Formulario& f) {
         f("ChPun", 0).UsuarioPulsa();
         f("TxSep", 0).UsuarioEscribe("0,60");
       },
       Msg(1957) + "Separación (m), fila 1", Msg(9)},
      {"ticked row 3 with no bars counts as no row",
       [](Formulario& f) {
         f("ChPun", 2).UsuarioPulsa();
         f("ArmPunz", 2).FijaProp("NumBarras", "0");
         f("TxSep", 2).UsuarioEscribe("0");
       },
       "", ""},
      {"a level without loads",
       [](Formulario& f) {
         PproP[0] = ConcP[0] = SobrP[0] = StabP[0] = 0;
         f["CmbPlanta"].UsuarioElige(0);
       },
       Msg(1684), Msg(9)},
  };
  const auto datos = Datos;
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " EHE " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      Datos.PproP = datos.PproP, Datos.ConcP = datos.ConcP, Datos.SobrP = datos.SobrP,
      Datos.StabP = datos.StabP;
      Vacia();
      auto w = Abre();
      Formulario& f = *w;
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Abaco 01.lHV", "Abaco 01.~HV"}));
        EXPECT_FALSE(f["TxtRes1"].Text().empty());
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_EQ(rec->registros()[0].titulo, c.titulo);
      EXPECT_TRUE(Ficheros().empty());
      EXPECT_EQ(f["TxtRes1"].Text(), "");
    }
}

// The storey list starts at the first storey, whose column carries the
// roof; the first basement storey carries the ground floor; a basement
// level takes its own loads. The column force of the centre is w times the
// quarter of the four spans, whatever the enclosure box holds; at an edge
// with no cantilever only the inner span's end moment is left.
TEST_F(FrmAbacoTest, LevelsAndColumnLoads) {
  EHE = 2008;
  auto w = Abre();
  Formulario& f = *w;
  // The control combo, hidden under EHE-08, goes back to the work's level.
  EXPECT_FALSE(f["cmbControl"].Visible());
  EXPECT_EQ(f["cmbControl"].ListIndex(), 0);
  Control& planta = f["CmbPlanta"];
  ASSERT_EQ(planta.ListCount(), Nplan + Nsot);
  EXPECT_EQ(planta.List(0), Msg(1) + " 4");
  EXPECT_EQ(planta.List(Nplan - 1), Msg(2));
  EXPECT_EQ(planta.List(Nplan), Msg(3) + "-1");
  EXPECT_EQ(planta.ListIndex(), 0);
  struct Caso {
    int item;
    double perm, var;
  };
  // Roof 0.25 + 0.20 and 0.10 + 0.04 (snow, variable); the ground floor
  // 0.30 + 0.14 and 0.20 + 0.10; basement 1: 0.30 + 0.10 and 0.40 + 0.
  for (const Caso& c :
       {Caso{0, 0.45, 0.14}, Caso{Nplan, 0.44, 0.30}, Caso{Nplan + 1, 0.40, 0.40}}) {
    SCOPED_TRACE(c.item);
    planta.UsuarioElige(c.item);
    const auto k = w->CargasActuales();
    ASSERT_TRUE(k.has_value());
    EXPECT_NEAR(k->CargaPerm, c.perm, 1e-6);
    EXPECT_NEAR(k->CargaVar, c.var, 1e-6);
  }
  // Centre, EHE-08 on the work's normal control (1.5, 1.6): level 1 is
  // 0.44 / 0.30, w = 1.6 x 0.30 + 1.5 x 0.44 = 1.14; spans 7 + 6 by
  // 7 + 5: tributary 1.14 x 13 x 12 / 4 = 44.46 t; the continuous strips
  // (far supports free) 7 + 6: M_B = (343 + 216)/(8 x 13) = 5.375 w, R =
  // 6.5 w + 5.375 w (1/7 + 1/6) = 8.16369 w, k 1.25595; 7 + 5: M_B =
  // 468/96 = 4.875 w, R = 6 w + 4.875 w (1/7 + 1/5) = 7.67143 w, k
  // 1.27857: Nd = 44.46 x 1.27857 = 56.8453 t.
  planta.UsuarioElige(1);
  f("LePil", 1).UsuarioEscribe("6");
  f("LePil", 3).UsuarioEscribe("5");
  f("TxtQ", 0).FijaText("5000");
  auto k = w->CargasActuales();
  ASSERT_TRUE(k.has_value());
  EXPECT_NEAR(k->w, 1.14, 1e-6);
  EXPECT_NEAR(k->kY, 1.278571, 1e-6);
  EXPECT_NEAR(k->Nd, 56.8453, 1e-3);
  EXPECT_EQ(k->Md1, 0);
  EXPECT_EQ(k->Md2, 0);
  // Edge, cantilever 0, inner span 7, Y spans 7 + 7, enclosure 800 kg/m:
  // qx = 1.14 x 7 = 7.98 t/m; Md1 = 0.3 x 49 x 7.98 / 12 = 9.7755;
  // tributary 1.14 x 14 / 2 x (0 + 7 / 2) + 1.5 x 7 x 0.8 = 27.93 + 8.4 =
  // 36.33 t (the enclosure a permanent load, factored); along the edge two
  // equal spans, 5/4: Nd = 45.4125 t.
  f("OpPosPil", 1).UsuarioPulsa();
  f("TxtQ", 0).UsuarioEscribe("800");
  f("LePil", 9).UsuarioEscribe("0");
  k = w->CargasActuales();
  ASSERT_TRUE(k.has_value());
  EXPECT_NEAR(k->Md1, 0.3 * 49 * 7.98 / 12, 1e-5);
  EXPECT_NEAR(k->Nd, 45.4125, 1e-4);
}

// The column force's load factors by edition, on one element whose control
// list stands at "Intenso" in a work of normal control: EHE-98 takes the
// element's list, EHE-08 (list hidden) the work's level. Level 1: G 0.44,
// Q 0.30 t/m2. EHE-98 intense: w = 1.35 x 0.44 + 1.5 x 0.30 = 0.594 +
// 0.45 = 1.044; EHE-08 normal: w = 1.5 x 0.44 + 1.6 x 0.30 = 0.66 + 0.48
// = 1.14. The strut check's force, hence its coefficient, differs by
// 1.14 / 1.044 = 1.092: the edition clause the window declares for it.
TEST_F(FrmAbacoTest, LoadFactorsByEditionsControl) {
  struct Caso {
    int ehe;
    double w;
  };
  for (const Caso& c : {Caso{1998, 1.044}, Caso{2008, 1.14}}) {
    SCOPED_TRACE(c.ehe);
    EHE = static_cast<std::int16_t>(c.ehe);
    auto w = Abre();
    Formulario& f = *w;
    f["cmbControl"].FijaListIndex(3);
    f["CmbPlanta"].UsuarioElige(1);
    const auto k = w->CargasActuales();
    ASSERT_TRUE(k.has_value());
    EXPECT_NEAR(k->w, c.w, 1e-6);
  }
}

// A position writes its default drop-panel sides; a stored element keeps
// its own when it is picked again. The rib width is raised to the former's
// least on leaving the box.
TEST_F(FrmAbacoTest, PositionDefaultsStoredSidesAndRibMinimum) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["AbacoX"].Text(), "2,4");
  f("OpPosPil", 1).UsuarioPulsa();
  EXPECT_EQ(f["AbacoX"].Text(), "2,4");
  EXPECT_EQ(f["AbacoY"].Text(), "1,6");
  EXPECT_TRUE(f["PctCerr"].Visible());
  EXPECT_TRUE(f("LePil", 9).Visible());
  EXPECT_FALSE(f("LePil", 0).Visible());
  f["AbacoX"].UsuarioEscribe("3,1");
  f["chkCercosX"].UsuarioPulsa();
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 1);  // "Greca" on every click
  f("cmbCercos", 0).UsuarioElige(0);
  ASSERT_TRUE(w->Calcula());
  f("OpPosPil", 2).UsuarioPulsa();
  EXPECT_EQ(f["AbacoX"].Text(), "1,6");
  f["chkCercosX"].UsuarioPulsa();
  ASSERT_EQ(f["List1"].ListIndex(), 0);
  w->EligeElemento();
  EXPECT_EQ(f("OpPosPil", 1).Value(), 1);
  EXPECT_EQ(f["AbacoX"].Text(), "3,1");
  EXPECT_EQ(f["AbacoY"].Text(), "1,6");
  EXPECT_EQ(f["chkCercosX"].Value(), 1);
  EXPECT_TRUE(f("UCArCer", 0).Visible());
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 0);
  EXPECT_TRUE(f("LePil", 9).Visible());

  struct Caso {
    int tipo;
    const char* tecleado;
    const char* queda;
  };
  for (const Caso& c :
       {Caso{0, "11", "12"}, Caso{1, "9", "10"}, Caso{1, "11", "11"}, Caso{0, "13", "13"}}) {
    f["cmbTipoFor"].UsuarioElige(c.tipo);
    f("txtForj", 0).UsuarioEscribe(c.tecleado);
    f("txtForj", 0).SetFocus();
    f("txtForj", 1).SetFocus();
    EXPECT_EQ(f("txtForj", 0).Text(), c.queda) << c.tipo << " " << c.tecleado;
  }
}

// A ribbed slab keeps its total depth as the former plus the topping; a
// solid slab hides the rib boxes and the rib result and takes a typed
// depth.
TEST_F(FrmAbacoTest, SlabTypeLayout) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtForj", 2).UsuarioEscribe("30");
  EXPECT_EQ(f("txtForj", 4).Text(), "35");
  EXPECT_TRUE(f("txtForj", 4).Locked());
  f["cmbTipoFor"].UsuarioElige(2);
  EXPECT_EQ(w->Croquis(), 3);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(f("txtForj", i).Visible()) << i;
  for (const char* n : {"frmNervios", "TxtRes3", "LblRes3"}) EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_FALSE(f("UCMall", 0).Visible());
  EXPECT_TRUE(f["Label15"].Visible());
  EXPECT_FALSE(f("txtForj", 4).Locked());
  EXPECT_FALSE(f["AbacoX"].Visible());
  f("txtForj", 4).UsuarioEscribe("28");
  f("txtForj", 3).UsuarioEscribe("6");
  EXPECT_EQ(f("txtForj", 4).Text(), "28");
  f["cmbTipoFor"].UsuarioElige(1);
  EXPECT_EQ(f("txtForj", 4).Text(), "36");
  EXPECT_TRUE(f["frmNervios"].Visible());

  // The corner sketch moves its column in from the edges where a
  // cantilever goes on (300 twips), and the column sides follow it.
  f("OpPosPil", 2).UsuarioPulsa();
  EXPECT_EQ(w->Croquis(), 2);
  const Control& croquis = f("PtAbaco", 2);
  const Control& pilar = f("ImgPilar", 2);
  EXPECT_EQ(pilar.Left(), croquis.Left() + 300);
  EXPECT_EQ(pilar.Top(), croquis.Top() + 300);
  f("LePil", 6).UsuarioEscribe("0");
  EXPECT_EQ(pilar.Left(), croquis.Left());
  EXPECT_EQ(pilar.Top(), croquis.Top() + 300);
  EXPECT_EQ(f["PilX"].Left(), pilar.Left());
  EXPECT_EQ(f["PilX"].Top(), pilar.Top() + pilar.Height() + 30);
  EXPECT_EQ(f["PilY"].Left(), pilar.Left() + pilar.Width() + 60);
  EXPECT_EQ(f["PilY"].Top(), pilar.Top() + 100);
}

// The panel worked by hand (EHE art. 46). d = 0.30 - 0.020 - 0.016/2 =
// 0.272; w = 1.6 x 0.30 + 1.5 x 0.70 = 1.53 t/m2; tributary 1.53 x 14 x
// 14 / 4 = 74.97 t, the two-bay strips' 5/4 of it: Nd = 93.7125 t; Fsd =
// 1.15 Nd = 107.7694; u1 = 1.2 + 12.566 x 0.272 = 4.61805; tau_sd =
// 107.7694 / (4.61805 x 0.272) = 85.80 t/m2; struts: u0 = 1.2, 0.3 x
// 1666.67 / (107.7694 / 0.3264) = 1.51. As = 10 pi 0.008^2 = 2.0106e-3 m2
// over wx = 0.3 + 6 x 0.272 = 1.932: rho = 0.003826; xi = 1 +
// (0.2/0.272)^0.5 = 1.8575; tau_rd = 0.12 x 1.8575 x (0.3826 x 25)^(1/3) x
// 100 = 47.316; 47.316 / 85.80 = 0.55 (Msg 302 and 946).
// With B 500 S and row 1 of 8 o10 (spacings 0.10, 0.15): F = 6.2832e-4 x
// 40000 = 25.133 t (the stirrup steel at 400 N/mm2, below 50000 / 1.15);
// one row is one perimeter (0.9 x 0.272 / 0.10 = 2.45 > 1): Vsu = 25.13;
// Vcu = 47.316 / 1.2 x 4.61805 x
// 0.272 = 49.53; E = 0.644, corners cut at 45 degrees: k = 4 sqrt2, un =
// 1.2 + 5.6569 x 0.644 = 4.8430; the outer perimeter takes beta times the
// force less the load within h/2 of the column: F_out = 1.15 x (93.7125 -
// 1.53 x 0.6^2) = 107.136; tau_out = 107.136 / (4.8430 x 0.272) = 81.33;
// coefficient min((25.13 + 49.53) / 107.7694, 47.316 / 81.33) = min(0.693,
// 0.582) = 0.58 with Msg(946).
TEST_F(FrmAbacoTest, HandWorkedPanel) {
  auto w = Abre();
  Formulario& f = *w;
  PanelDeMano(f);
  ASSERT_TRUE(w->Calcula());
  const punz::ResultadoAbaco& r = *w->UltimoResultado();
  EXPECT_NEAR(r.cargas.w, 1.53, 1e-6);
  EXPECT_NEAR(r.cargas.Nd, 93.7125, 1e-4);
  EXPECT_NEAR(r.punz.d, 0.272, 1e-9);
  EXPECT_NEAR(r.punz.Fsd, 107.7694, 1e-3);
  EXPECT_NEAR(r.punz.u1, 4.61805, 1e-5);
  EXPECT_NEAR(r.punz.tau_sd, 85.80, 5e-3);
  EXPECT_NEAR(r.punz.wx, 1.932, 1e-9);
  EXPECT_NEAR(r.punz.rho, 0.003826, 5e-7);
  EXPECT_NEAR(r.punz.xi, 1.8575, 5e-5);
  EXPECT_NEAR(r.punz.tau_rd, 47.32, 5e-3);
  EXPECT_EQ(f["TxtRes1"].Text(), "1,51");
  EXPECT_EQ(f["TxtRes2"].Text(), "0,55");
  EXPECT_EQ(f["TxtRes3"].Text(), "");
  std::vector<std::vector<std::string>> avisos;
  for (const auto& x : rec->registros())
    if (x.tipo == Tipo::Avisos) avisos.push_back(x.avisos);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], (std::vector<std::string>{Msg(302), Msg(946)}));

  f["CmbAcero"].UsuarioElige(2);
  f("ChPun", 0).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  const punz::ResultadoAbaco& s = *w->UltimoResultado();
  // One row is one perimeter crossed: 0.9 x 0.272 / 0.10 = 2.448 rows
  // of reach, but only the one there is.
  EXPECT_NEAR(s.punz.VsuPunz, 8 * kAbPi * 0.005 * 0.005 * 40000, 1e-9);
  EXPECT_NEAR(s.punz.VsuPunz, 25.13, 5e-3);
  EXPECT_NEAR(s.punz.VcuPunz, 49.53, 1e-2);
  EXPECT_NEAR(s.punz.un, 4.8430, 1e-4);
  EXPECT_NEAR(s.punz.F_out, 107.136, 5e-3);
  EXPECT_NEAR(s.punz.coef_punz, 0.582, 1e-3);
  EXPECT_EQ(f["TxtRes2"].Text(), "0,58");
  EXPECT_EQ(std::find(s.punz.avisos.begin(), s.punz.avisos.end(), Aviso{302, {}}),
            s.punz.avisos.end());
  EXPECT_NE(std::find(s.punz.avisos.begin(), s.punz.avisos.end(), Aviso{946, {}}),
            s.punz.avisos.end());
}

// The depth stands on the top bars the panel has: half the largest
// ticked row's diameter over the nominal cover, a row left unticked (its
// picker hidden) read for nothing. Hand panel, h 30, cover 20 mm:
// - montaje o16 each way ticked, refuerzo unticked (o12 / o20 / o25
//   hidden): d = 0.30 - 0.020 - 0.016 / 2 = 0.272, whatever it holds;
// - refuerzo o20 ticked in X beside it: d = 0.30 - 0.020 - 0.020 / 2 = 0.270;
// - montaje unticked both ways (its o16 hidden), refuerzo o12 ticked in Y:
//   d = 0.30 - 0.020 - 0.012 / 2 = 0.274.
TEST_F(FrmAbacoTest, DepthFromTheTickedTopRowsOnly) {
  struct Caso {
    const char* que;
    bool montaje, refuerzo_x, refuerzo_y;
    const char* diametro_refuerzo;
    double d;
  };
  const Caso casos[] = {
      {"hidden o12", true, false, false, "12", 0.272},
      {"hidden o20", true, false, false, "20", 0.272},
      {"hidden o25", true, false, false, "25", 0.272},
      {"o20 ticked in X", true, true, false, "20", 0.270},
      {"montaje unticked, o12 ticked in Y", false, false, true, "12", 0.274},
  };
  std::vector<std::string> oculta;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abre();
    Formulario& f = *w;
    PanelDeMano(f);
    for (const char* n : {"ArmX", "ArmY"}) f(n, 1).FijaProp("Diametro", c.diametro_refuerzo);
    if (!c.montaje) {
      f("ChX", 0).UsuarioPulsa();
      f("ChY", 0).UsuarioPulsa();
    }
    if (c.refuerzo_x) f("ChX", 1).UsuarioPulsa();
    if (c.refuerzo_y) f("ChY", 1).UsuarioPulsa();
    EXPECT_EQ(f("ArmX", 1).Visible(), c.refuerzo_x);
    EXPECT_EQ(f("ArmY", 0).Visible(), c.montaje);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimoResultado()->punz.d, c.d, 1e-9);
    if (c.montaje && !c.refuerzo_x && !c.refuerzo_y) {
      const std::string t = f["TxtRes1"].Text() + " " + f["TxtRes2"].Text() + " " + f["TxtRes3"].Text();
      if (oculta.empty()) oculta.push_back(t);
      EXPECT_EQ(t, oculta[0]);
    }
  }
}

// Two panels of EHE-98, normal control, HA-25, cover 20, solid slab, whose
// column force and outer perimeter were taken short.
// - Edge column 0.50 x 0.50, h 35 (d = 0.35 - 0.02 - 0.01 = 0.32), level G
//   0.875 + 0.15, Q 0.20 + 0.10: w = 1.5 x 1.025 + 1.6 x 0.30 = 2.0175;
//   cantilever 1.50, inner span 5.00, spans along the edge 5.00 + 5.00,
//   enclosure 800 kg/m: tributary 2.0175 x 10 / 2 x (1.5 + 2.5) + 1.5 x
//   0.8 x 5 = 46.35 t; along the edge two equal spans, 5/4 (across it the
//   cantilever's strip gives 1.0878): Nd = 57.9375 t. B 400 S; top 12 o20
//   + 8 o20 each way, no rows: u1 = 0.5 +
//   2 x 0.25 + 2 pi 0.32 = 3.0106; rho = 6.2832e-3 / (2.42 x 0.32) =
//   0.008113, xi = 1 + (0.2 / 0.32)^0.5 = 1.7906, tau_rd = 0.12 x 1.7906 x
//   (0.8113 x 25)^(1/3) x 100 = 58.60; 58.60 x 3.0106 x 0.32 = 56.45 t
//   against 1.4 x 57.9375 = 81.11: 0.696 with Msg(302) and Msg(946).
// - Centre column 0.30 x 0.30, h 30, ten o16 each way, B 500 S, w 1.53
//   (G 0.70, Q 0.30), spans 7.20: Nd = 5/4 x 1.53 x 7.2^2 = 99.144 t; row
//   1 of 12 o10 (spacings 0.10 / 0.15): inner (38.64 + 49.53) / 114.02 =
//   0.77; outer 0.272 x (1.2 + 4 sqrt2 x 0.644) x 47.316 = 0.272 x 4.8430
//   x 47.316 = 62.33 t against 1.15 x (99.144 - 1.53 x 0.6^2) = 113.38 t:
//   0.55 with Msg(946), on "Punzonam." and on the listing's outer line.
TEST_F(FrmAbacoTest, EdgeForceAndOuterPerimeterByHand) {
  {
    SCOPED_TRACE("edge");
    PproP[1] = 0.875f, ConcP[1] = 0.15f, SobrP[1] = 0.2f, StabP[1] = 0.1f;
    auto w = Abre();
    Formulario& f = *w;
    f["cmbTipoFor"].UsuarioElige(2);
    f("OpPosPil", 1).UsuarioPulsa();
    f("txtForj", 4).UsuarioEscribe("35");
    f["CmbRecub"].UsuarioElige(1);
    f["CmbPlanta"].UsuarioElige(1);
    f["PilX"].UsuarioEscribe("0,5");
    f["PilY"].UsuarioEscribe("0,5");
    f("LePil", 9).UsuarioEscribe("1,5");
    for (int caja : {8, 10, 11}) f("LePil", caja).UsuarioEscribe("5");
    f("TxtQ", 0).UsuarioEscribe("800");
    for (const char* dir : {"ChX", "ChY"})
      if (f(dir, 1).Value() == 0) f(dir, 1).UsuarioPulsa();
    for (const char* dir : {"ArmX", "ArmY"}) {
      f(dir, 0).FijaProp("NumBarras", "12");
      f(dir, 0).FijaProp("Diametro", "20");
      f(dir, 1).FijaProp("NumBarras", "8");
      f(dir, 1).FijaProp("Diametro", "20");
    }
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const punz::ResultadoAbaco& r = *w->UltimoResultado();
    EXPECT_NEAR(r.cargas.w, 2.0175, 1e-6);
    EXPECT_NEAR(r.cargas.Nd, 57.9375, 1e-3);
    EXPECT_NEAR(r.punz.d * r.punz.u1 * r.punz.tau_rd, 56.45, 5e-3);
    EXPECT_NEAR(r.punz.coef_punz, 0.696, 2e-3);
    EXPECT_EQ(r.punz.avisos, (std::vector<Aviso>{{302, {}}, {946, {}}}));
    const auto v = punz::Listado_Punzonamiento(*w->UltimaEntrada(), r);
    const auto nd = std::find_if(v.begin(), v.end(), [](const auto& l) { return l.texto == Msg(403); });
    ASSERT_NE(nd, v.end());
    EXPECT_EQ(nd->texto2.substr(0, nd->texto2.find(' ')), "57,94");
  }
  Vacia();
  {
    SCOPED_TRACE("centre with a row");
    auto w = Abre();
    Formulario& f = *w;
    PanelDeMano(f);
    f["CmbAcero"].UsuarioElige(2);
    for (int caja : {0, 1, 2, 3}) f("LePil", caja).UsuarioEscribe("7,2");
    f("ChPun", 0).UsuarioPulsa();
    f("ArmPunz", 0).FijaProp("NumBarras", "12");
    f("TxSep", 0).UsuarioEscribe("0,10");
    f("TxSep", 1).UsuarioEscribe("0,15");
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const punz::ResultadoAbaco& r = *w->UltimoResultado();
    EXPECT_NEAR(r.cargas.Nd, 99.144, 1e-3);
    EXPECT_NEAR(r.punz.F_out, 113.382, 5e-3);
    EXPECT_EQ(f["TxtRes2"].Text(), "0,55");
    EXPECT_EQ(r.punz.avisos, (std::vector<Aviso>{{946, {}}}));
    const auto v = punz::Listado_Punzonamiento(*w->UltimaEntrada(), r);
    std::vector<std::string> cocientes;
    for (const auto& l : v)
      if (l.texto == Msg(408)) cocientes.push_back(l.texto2);
    ASSERT_EQ(cocientes.size(), 2u);
    EXPECT_EQ(cocientes[1], "0,55");
  }
}

// The same panel ribbed ("Recuperable", ribs 12 cm at 80 cm, 25 + 5 cm),
// two o12 in each rib, stirrups of two o6 legs at 15 cm ("Greca") both
// ways. Ribs crossing the 2.4 m panel edge: Fix(2.4 / 0.8 + 0.1) + 1 = 4.
// Shear at the panel edge (centre): the face gathers ((7 + 7)/2 - 2.4)/2 +
// 2.4 = 4.7 m; two equal spans, far ends free, bring 5/8 x 7 = 4.375 w per
// metre to the column, 3.175 w at the face 1.20 off: 4.7 x 3.175 x 1.53 /
// 4 = 5.70786 t a rib (the half span's 4.7 x 4.6 x 1.53 / 8 = 4.13482 left
// the continuity out). The rib's tension
// steel where it leaves the panel: the ten o16 over the face's 4 ribs,
// 5.0265e-4 m2, rho = 5.0265e-4 / (0.12 x 0.272) = 0.015400; EHE
// 44.2.3.2.2: Vcu = 0.10 x 1.857493 x (100 x 0.0154 x 25)^(1/3) x 100 x
// 0.12 x 0.272 = 2.04703 t (the older 0.16 fcd^0.5 b d gave 2.132); Vsu =
// 0.9 x 0.272 x 5.655e-5 x 34782.6 (B 400 S, 40000 / 1.15) x 100 x (sin 90
// + cos 90) / 15 = 3.2100 t: (3.2100 + 2.04703) / 5.70786 = 0.9210 with Msg
// 947. The struts and punching are the
// solid panel's (1.51, 0.55). Without the Y stirrups the rib takes Vu2 of a
// web without them, 0.12 x 1.857493 x 3.37634 x 100 x 0.03264 = 2.45643 >
// 2.04703: 2.45643 / 5.70786 = 0.43, and the concrete's share of the 4 x 4
// ribs leaving the four faces, 16 x 2.0472 = 32.755 t, against 107.7694 -
// 1.53 x 2.672^2 = 96.846 t, 0.338 (0.136 when the ribs' own bottom bars
// made the ratio with the tributary force), warns of the missing stirrups;
// the box reads that ratio, 0,34, below the rib's own 0.43.
TEST_F(FrmAbacoTest, HandWorkedRibbedPanel) {
  auto w = Abre();
  Formulario& f = *w;
  PanelDeMano(f);
  f["cmbTipoFor"].UsuarioElige(0);
  EXPECT_EQ(f("txtForj", 4).Text(), "30");
  f["chkCercosX"].UsuarioPulsa();
  f["chkCercosY"].UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  const punz::ResultadoPunz& r = w->UltimoResultado()->punz;
  EXPECT_EQ(r.NumNerviosX, 4);
  EXPECT_EQ(r.NumNerviosY, 4);
  EXPECT_NEAR(r.VdNervioX, 4.7 * 3.175 * 1.53 / 4, 1e-5);  // loads held as float
  EXPECT_NEAR(r.VcuNervioX, 2.04703, 5e-4);
  EXPECT_NEAR(r.VsuNervioX, 3.2100, 5e-4);
  EXPECT_NEAR(r.Vu2NervioX, 2.45643, 5e-4);
  EXPECT_NEAR(r.coef_nervios, 0.92105, 5e-4);
  EXPECT_EQ(f["TxtRes1"].Text(), "1,51");
  EXPECT_EQ(f["TxtRes2"].Text(), "0,55");
  EXPECT_EQ(f["TxtRes3"].Text(), "0,92");
  EXPECT_EQ(r.avisos, (std::vector<Aviso>{{302, {}}, {946, {}}, {947, {}}}));

  f["chkCercosY"].UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  const punz::ResultadoPunz& s = w->UltimoResultado()->punz;
  EXPECT_EQ(f["TxtRes3"].Text(), "0,34");
  EXPECT_NEAR(s.coef_hormigon_nervios, 0.338, 1e-3);
  EXPECT_NEAR(s.VuNervioY / s.VdNervioY, 0.43036, 1e-3);
  EXPECT_EQ(s.avisos, (std::vector<Aviso>{{302, {}}, {303, {}}, {946, {}}, {947, {}}}));

  // A drop panel of 9.0 x 9.0 m over 7 m spans: its faces stand 4.50 from
  // the column, past where the continuous spans' shear changes sign (5/8 x
  // 7 = 4.375), so no rib leaving it shears, and the panel's own load
  // exceeds Fsd (107.77 - 1.53 x 9.272^2 = -23.76 < 0): no rib check has a
  // demand.
  f["AbacoX"].UsuarioEscribe("9");
  f["AbacoY"].UsuarioEscribe("9");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes3"].Text(), ">100");
  EXPECT_TRUE(w->UltimoResultado()->punz.sin_coef_nervios);
}

// The ribs leaving the panel carry what the column's own statics bring to
// each face. Centre column 0.35 x 0.35, "Recuperable" 12/80, 25 + 5,
// EHE-98 normal control, level 1 (G 0.44, Q 0.30: w = 1.5 x 0.44 + 1.6 x
// 0.30 = 1.14 t/m2), HA-30, B 500 S, cover 30 + o16/2 (d 0.262), panel 2.40
// x 3.20, top 8 o16 + 4 o12 each way, rows 1-2 8 o8 at 0.10 / 0.15,
// "Greca" 1 o8 at 30 both ways; spans X 6.00 / 8.50, Y 6.50 / 6.00.
//   X, far ends free: M = w (6^3 + 8.5^3) / (8 x 14.5) = 7.1563 w; the
//   8.50 side 8.5/2 + 7.1563/8.5 = 5.0919 w per metre at the column, 3.8919
//   w at the panel's face 1.20 off; Nd = 6.25 x (3 + 1.1927 + 5.0919) w =
//   66.15 t (kX 1.28). Face width (6.25 - 3.2)/2 + 3.2 = 4.725 m over
//   Fix(3.2/0.8 + 0.1) + 1 = 5 ribs: 4.725 x 3.8919 x 1.14 / 5 = 4.1928 t
//   (the half span's 4.725 x (8.5 - 2.4) x 1.14 / 2 / 5 = 3.2858 read 1.09).
//   Rib: rho = 20.609e-4 / 5 / (0.12 x 0.262) = 0.013110, xi = 1.87370,
//   Vcu = 0.10 x 1.8737 x (100 x 0.01311 x 30)^(1/3) x 100 x 0.03144 =
//   2.0035 t; Vsu = 0.9 x 0.262 x 5.0265e-5 x 40000 x 100 / 30 = 1.5804 t:
//   3.5839 / 4.1928 = 0.855, Msg 947.
//   The four faces: 6.00 side 4.725 x (4.1927 - 1.2) x 1.14 = 16.120, 8.50
//   side 20.964; Y (4.825 m over 4 ribs) 6.50 side 4.825 x (4.0048 - 1.6) x
//   1.14 = 13.228, 6.00 side 12.199: 62.51 t, no less than Nd - w DX DY =
//   66.15 - 8.755 = 57.40 t.
TEST_F(FrmAbacoTest, RibsCarryTheColumnsOwnStaticsAtEachFace) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbHorm"].UsuarioElige(5);
  f["CmbAcero"].UsuarioElige(2);
  f["CmbPlanta"].UsuarioElige(1);
  f["PilX"].UsuarioEscribe("0,35");
  f["PilY"].UsuarioEscribe("0,35");
  f["AbacoX"].UsuarioEscribe("2,4");
  f["AbacoY"].UsuarioEscribe("3,2");
  const char* luces[4] = {"6", "8,5", "6,5", "6"};
  for (int i = 0; i < 4; ++i) f("LePil", i).UsuarioEscribe(luces[i]);
  for (const char* dir : {"ArmX", "ArmY"}) {
    f(dir, 0).FijaProp("NumBarras", "8");
    f(dir, 0).FijaProp("Diametro", "16");
    f(dir, 1).FijaProp("NumBarras", "4");
    f(dir, 1).FijaProp("Diametro", "12");
  }
  f("ChX", 1).UsuarioPulsa();
  f("ChY", 1).UsuarioPulsa();
  for (int i = 0; i < 2; ++i) {
    f("ChPun", i).UsuarioPulsa();
    f("ArmPunz", i).FijaProp("NumBarras", "8");
    f("ArmPunz", i).FijaProp("Diametro", "8");
  }
  f["chkCercosX"].UsuarioPulsa();
  f["chkCercosY"].UsuarioPulsa();
  for (int d = 0; d < 2; ++d) {
    f("UCArCer", d).FijaProp("NumBarras", "1");
    f("UCArCer", d).FijaProp("Diametro", "8");
    f("UCArCer", d).FijaProp("Separacion", "30");
  }
  ASSERT_TRUE(w->Calcula());
  const punz::ResultadoAbaco& r = *w->UltimoResultado();
  EXPECT_NEAR(r.cargas.Nd, 66.1529, 1e-3);
  EXPECT_EQ(r.punz.NumNerviosY, 5);
  EXPECT_NEAR(r.punz.VdNervioX, 4.19276, 1e-4);
  EXPECT_NEAR(r.punz.VuNervioX, 3.5839, 1e-3);
  EXPECT_NEAR(r.punz.VdCaras, 62.510, 2e-3);
  EXPECT_GE(r.punz.VdCaras, r.cargas.Nd - 1.14 * 2.4 * 3.2);
  EXPECT_EQ(f["TxtRes3"].Text(), "0,85");
  EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{947, {}}),
            r.punz.avisos.end());
}

// The ribbed drop panel of the window's defaults round a centre column
// 0.35 x 0.35 (ribs 12 at 80, 25 + 5, cover 30 + o16/2, ten o16 on top
// each way, level G 0.44 / Q 0.30, EHE-98 normal control), HA-30, spans
// 7.50 and 8.75 both ways, rows 1 and 2 of o12 at 0.10 / 0.15 (the hand
// figures in calc_punzonamiento_test.cpp, OuterPerimeterTwoDepthsBeyond-
// TheLastRow): the outer perimeter 2d beyond row 2, un = 1.4 + 4 sqrt2 x
// 0.774 = 5.778 m, 0.262 x 5.778 x 51.4455 = 77.885 t against 108.144 t:
// "Punzonam." 0,72 with Msg 946, with 8 + 8 bars and with 7 + 8 alike.
TEST_F(FrmAbacoTest, OuterPerimeterWhateverTheRowsCarry) {
  for (const char* fila1 : {"8", "7"}) {
    SCOPED_TRACE(fila1);
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    f["CmbHorm"].UsuarioElige(5);
    f["CmbPlanta"].UsuarioElige(1);
    const char* luces[4] = {"7,5", "8,75", "7,5", "8,75"};
    for (int caja : {0, 1, 2, 3}) f("LePil", caja).UsuarioEscribe(luces[caja]);
    f["PilX"].UsuarioEscribe("0,35");
    f["PilY"].UsuarioEscribe("0,35");
    f("ChPun", 0).UsuarioPulsa();
    f("ChPun", 1).UsuarioPulsa();
    f("ArmPunz", 0).FijaProp("NumBarras", fila1);
    f("ArmPunz", 0).FijaProp("Diametro", "12");
    f("ArmPunz", 1).FijaProp("NumBarras", "8");
    f("ArmPunz", 1).FijaProp("Diametro", "12");
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const punz::ResultadoAbaco& r = *w->UltimoResultado();
    EXPECT_NEAR(r.cargas.w, 1.14, 1e-6);
    EXPECT_NEAR(r.cargas.Nd, 94.5202, 1e-3);
    EXPECT_NEAR(r.punz.tau_rd, 51.4455, 1e-2);
    EXPECT_NEAR(r.punz.F_out, 108.1443, 1e-3);
    EXPECT_NEAR(r.punz.d, 0.262, 1e-9);
    EXPECT_NEAR(r.punz.un, 5.7784, 1e-4);
    EXPECT_NEAR(r.punz.coef_punz, 0.720, 0.02);
    EXPECT_EQ(f["TxtRes2"].Text(), "0,72");
    EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{946, {}}),
              r.punz.avisos.end());
  }
}

// Design strengths by control (EHE art. 15.3): reduced control caps fcd at
// 10 N/mm2 (never above fck/1.5) and takes three quarters of fyd. HA-10:
// 1000 / 1.5 = 666.7; HA-30: 3000 / 1.5 = 2000, capped at 1000; B 400 S
// reduced: 0.75 x 40000 / 1.15 = 26087.0; normal HA-30 B 500 S: 2000 and
// 50000 / 1.15 = 43478.3 t/m2.
TEST_F(FrmAbacoTest, DesignStrengthsByControl) {
  struct Caso {
    int horm, acero, control;
    double fcd, fyd;
  };
  for (const Caso& c : {Caso{1, 1, 1, 666.667, 26086.96}, Caso{5, 1, 1, 1000.0, 26086.96},
                        Caso{5, 2, 2, 2000.0, 43478.26}}) {
    SCOPED_TRACE(c.horm);
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    f["CmbHorm"].UsuarioElige(c.horm);
    f["CmbAcero"].UsuarioElige(c.acero);
    f["cmbControl"].UsuarioElige(c.control);
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->punz.Fcd, c.fcd, 1e-2);
    EXPECT_NEAR(w->UltimaEntrada()->punz.Fyd, c.fyd, 1e-1);
  }
}

// A data file whose slab type or stirrup type lies beyond its list: the
// loader's warning, then Calculate refuses a list left with no choice.
TEST_F(FrmAbacoTest, AStoredChoiceBeyondItsList) {
  auto w = Abre();
  Formulario& f = *w;
  f["chkCercosX"].UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  const std::string datos = (fs::path(dir.ruta()) / "Abaco 01.~HV").string();
  std::string texto = LeeArchivo(datos);
  for (const std::string clave :
       {"cmbTipoFor [ComboBox]\t.ListIndex\t", "cmbCercos(0) [ComboBox]\t.ListIndex\t"}) {
    const std::size_t p = texto.find(clave);
    ASSERT_NE(p, std::string::npos) << clave;
    texto.replace(p + clave.size(), 1, "7");
  }
  EscribeArchivoAtomico(datos, texto);
  rec->Limpia();
  w->EligeElemento();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto.rfind(Msg(1700), 0), 0u);
  EXPECT_EQ(f["cmbTipoFor"].ListIndex(), -1);
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  // Both lists are left with no choice; the first is named.
  EXPECT_EQ(rec->registros()[0].texto, Msg(1906) + "cmbCercos(0)\r" + Msg(1995));
}

// The column force is the listing's, not a box of the window: none is saved,
// and a file that still stores one (as earlier versions wrote it) loads
// without a warning and recomputes to the same listing.
TEST_F(FrmAbacoTest, NoColumnForceBoxAndOlderFilesWithOneStillLoad) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_FALSE(f.Existe("TxtNd"));
  EXPECT_FALSE(f.Existe("LbNd"));
  f["CmbPlanta"].UsuarioElige(2);
  ASSERT_TRUE(w->Calcula());
  const std::string datos = (fs::path(dir.ruta()) / "Abaco 01.~HV").string();
  const std::string listado = (fs::path(dir.ruta()) / "Abaco 01.lHV").string();
  const std::string original = LeeArchivo(listado);
  std::string texto = LeeArchivo(datos);
  EXPECT_EQ(texto.find("TxtNd"), std::string::npos);
  const std::string clave = "txtTitulo [TextBox]\t.Text\tAbaco 01\r\n";
  const std::size_t p = texto.find(clave);
  ASSERT_NE(p, std::string::npos);
  texto.insert(p + clave.size(), "TxtNd [TextBox]\t.Text\t44,46\r\n");
  EscribeArchivoAtomico(datos, texto);
  rec->Limpia();
  w->EligeElemento();
  EXPECT_TRUE(rec->registros().empty());
  fs::remove(listado);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(LeeArchivo(listado), original);
}

// Every numeric box at 0 and at the largest value it admits, and the loads
// upward: a result of finite numbers or a refusal, never an error.
TEST_F(FrmAbacoTest, ZerosAndExtremesGiveAResultOrARefusal) {
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto w = Abre();
    for (const auto& c : w->Controles())
      if (c->RangoAdmitido()) cajas.push_back({c->Name(), c->Index()});
  }
  ASSERT_GE(cajas.size(), 25u);
  for (int tipo : {0, 2})
    for (int pos : {0, 1, 2})
      for (const auto& [n, i] : cajas)
        for (int modo : {0, 1, 2}) {
          // 0, the largest admitted value, and an upward load.
          if (modo == 2 && n != "TxtQ") continue;
          const bool maximo = modo == 1;
          SCOPED_TRACE(n + "(" + std::to_string(i) + ") " + std::to_string(tipo) + "/" +
                       std::to_string(pos) + (modo == 2 ? " -1" : maximo ? " max" : " 0"));
          Vacia();
          auto w = Abre();
          Formulario& f = *w;
          f["cmbTipoFor"].UsuarioElige(tipo);
          f("OpPosPil", pos).UsuarioPulsa();
          f("ChPun", 0).UsuarioPulsa();
          f["chkCercosX"].UsuarioPulsa();
          Control& c = f(n, i);
          c.FijaText(modo == 2 ? "-1" : maximo ? FormatoLibreUsuario(c.RangoAdmitido()->maximo) : "0");
          rec->Limpia();
          if (w->Calcula()) {
            const punz::ResultadoPunz& r = w->UltimoResultado()->punz;
            for (double v : {r.coef_bielas, r.coef_punz, r.coef_nervios, r.tau_rd, r.Fsd})
              EXPECT_TRUE(std::isfinite(v));
          } else {
            EXPECT_TRUE(Ficheros().empty());
          }
          ASSERT_EQ(rec->Cuenta(Tipo::Error), 0);
        }
}

TEST_F(FrmAbacoTest, RegisteredWithItsHelpTopic) {
  const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), "ABAC");
  ASSERT_NE(d, nullptr);
  auto w = d->modelo();
  EXPECT_EQ(w->Nombre(), "frmAbaco");
  w->Abre();
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "ABAC");
  EXPECT_EQ((*w)["txtTitulo"].Text(), "Abaco 01");
  EXPECT_EQ(w->Caption(), "Abacos de Hormigón Armado");
}

// The headless run recomputes a saved drop panel into the very same
// listing, ribbed with stirrups and punching rows, at a corner.
TEST_F(FrmAbacoTest, HeadlessRunRecomputesASavedDropPanel) {
  const std::string titulo = "A-2 esquina";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f("OpPosPil", 2).UsuarioPulsa();
    f["AbacoX"].UsuarioEscribe("1,9");
    f["chkCercosX"].UsuarioPulsa();
    f["chkCercosY"].UsuarioPulsa();
    f("cmbCercos", 1).UsuarioElige(0);
    f("ChPun", 0).UsuarioPulsa();
    f("ChPun", 2).UsuarioPulsa();
    f["ChMas1X"].UsuarioPulsa();
    f["CmbPlanta"].UsuarioElige(2);
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = (fs::path(dir.ruta()) / (titulo + ".lHV")).string();
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

}  // namespace
}  // namespace zv
