// The load-bearing wall window on the model: the storey list and the
// elevation, the plan and node rules, the refusals before anything is
// written, the hand wall of the check's tests through the window, and the
// saved wall coming back.
#include "masonry/frm_muros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/formas_dibujo.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "masonry/dibujo_muro.h"
#include "masonry/elementos_fabrica.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/linea_listado.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class FrmMurosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciaRtf(1);
    Nplan = 3;
    Nsot = 1;
    for (auto& a : Alturas) a = 2.80f;
    // The roof: G 0.40, Q 0.10, no snow; floor 1: 0.35 + 0.15 + 0.10, Q 0.20.
    PproP[0] = 0.40f, ConcP[0] = 0, StabP[0] = 0, SobrP[0] = 0.10f;
    PproP[1] = 0.35f, ConcP[1] = 0.15f, StabP[1] = 0.10f, SobrP[1] = 0.20f;
    TiResFabGral = 680;
    TiCoefMinF = 1.7f;
    TiDensFabr = 1500;
    TiCatFabr = 0;
    TiCatEjec = 0;
  }
  static std::unique_ptr<FrmMuros> Abre() {
    auto w = std::make_unique<FrmMuros>();
    w->Abre();
    return w;
  }
  void TearDown() override {
    EXPECT_EQ(obra.rec->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  }
  int Cajas(const std::string& texto) { return obra.CuentaCajas(texto); }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
};

TEST_F(FrmMurosTest, OpensOnTheTopStoreyOfTheWork) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Muros de Fábrica");
  EXPECT_EQ(w->Codigo(), "MURF");
  // Three storeys and one basement, no roof entry; the fourth row is #3 -1.
  ASSERT_EQ(f["CmbPlanta"].ListCount(), 4);
  EXPECT_EQ(f["CmbPlanta"].List(3), "#3-1");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  // 1.55 + (0.80 + 1.30)/2 = 2.60.
  EXPECT_EQ(f("txtCota", 3).Text(), "2.60");
  EXPECT_EQ(f("txtCota", 1).Text(), "1.55");
  EXPECT_EQ(f("txtCota", 22).Text(), "6.00");
  EXPECT_EQ(f("txtCota", 21).Text(), "2.80");
  EXPECT_EQ(f("TxtQ", 0).Text(), "68");
  EXPECT_EQ(f["TxCoefMin"].Text(), "1.70");
  EXPECT_FALSE(f["LbCotaPuedeValorCero"].Visible());
  EXPECT_TRUE(f["PctTapaCub"].Visible());
  EXPECT_TRUE(f("PctSeccMuro", 0).Visible());
  // Four rows of 510 twips.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f("TxCot", i).Visible()) << i;
  EXPECT_FALSE(f.Existe("TxCot", 4) && f("TxCot", 4).Visible());
  EXPECT_EQ(f("TxCot", 1).Top() - f("TxCot", 0).Top(), 510);
  // The elevation's thickness reaches the node boxes of the wall checked.
  EXPECT_EQ(f("txtCota", 6).Text(), "24");
}

TEST_F(FrmMurosTest, RowHeightFollowsTheNumberOfStoreys) {
  const struct {
    int nplan, nsot, alto;
  } casos[] = {{5, 1, 510}, {6, 1, 440}, {10, 1, 440}, {11, 1, 360}, {14, 1, 360}, {15, 1, 310}};
  for (const auto& c : casos) {
    Nplan = static_cast<std::int16_t>(c.nplan);
    Nsot = static_cast<std::int16_t>(c.nsot);
    auto w = Abre();
    Formulario& f = *w;
    const int n = c.nplan + c.nsot;
    EXPECT_EQ(f("TxCot", 1).Top() - f("TxCot", 0).Top(), c.alto) << n;
    EXPECT_TRUE(f("TxEsp", n - 1).Visible()) << n;
  }
}

// The elevation's height boxes open with the building's storey heights.
TEST_F(FrmMurosTest, ElevationHeightsAreTheStoreyHeights) {
  Alturas[0] = 2.9f;
  Alturas[1] = 3.1f;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxCot", 0).Text(), "2.90");
  EXPECT_EQ(f("TxCot", 1).Text(), "3.10");
  EXPECT_EQ(f("TxCot", 2).Text(), "2.80");
}

TEST_F(FrmMurosTest, StoreyChosenCopiesHeightsAndThicknesses) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtCota", 20).FijaText("3.10");
  f("TxEsp", 0).UsuarioEscribe("30");
  f("TxEsp", 1).UsuarioEscribe("36");
  Alturas[0] = 3.0f;
  Alturas[1] = 2.7f;
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("txtCota", 20).Text(), "3.00");
  EXPECT_EQ(f("txtCota", 21).Text(), "2.70");
  EXPECT_EQ(f("txtCota", 9).Text(), "30");
  EXPECT_EQ(f("txtCota", 12).Text(), "36");
  EXPECT_TRUE(f["LbCotaPuedeValorCero"].Visible());
  EXPECT_FALSE(f["PctTapaCub"].Visible());
  EXPECT_TRUE(f("PctSeccMuro", 2).Visible());
  f("OpTramo", 3).UsuarioPulsa();
  EXPECT_TRUE(f("PctSeccMuro", 3).Visible());
  EXPECT_EQ(f("PctCotas", 1).Left(), 3075);
  // Back to the top storey: the storey above keeps its text.
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_EQ(f("txtCota", 20).Text(), "3.00");
  EXPECT_EQ(f("txtCota", 21).Text(), "3.00");
  EXPECT_TRUE(f("PctSeccMuro", 1).Visible());
}

TEST_F(FrmMurosTest, PlanAndNodeRules) {
  auto w = Abre();
  Formulario& f = *w;
  // Clearing the upper opening: 0, hidden, loaded width 1.55 + 0.80/2 = 1.95;
  // ticking brings 1.30 back: 2.60.
  f["CheckS"].UsuarioPulsa();
  EXPECT_EQ(f("txtCota", 2).Text(), "0");
  EXPECT_FALSE(f("txtCota", 2).Visible());
  EXPECT_EQ(f("txtCota", 3).Text(), "1.95");
  f["CheckS"].UsuarioPulsa();
  EXPECT_EQ(f("txtCota", 2).Text(), "1.30");
  EXPECT_EQ(f("txtCota", 3).Text(), "2.6");  // plain text with a point
  // Both clear: the pier hides too.
  f["CheckS"].UsuarioPulsa();
  f["CheckI"].UsuarioPulsa();
  EXPECT_FALSE(f("txtCota", 1).Visible());
  f["CheckI"].UsuarioPulsa();
  EXPECT_TRUE(f("txtCota", 1).Visible());
  // Pier 5.00 + 0.80: wider than the bracing distance 6.00? 5.80, no; 5.50
  // + 0.80 + 1.30 = 7.60 after ticking the upper opening again, yes.
  f["CheckS"].UsuarioPulsa();
  f("txtCota", 1).UsuarioEscribe("5.50");
  EXPECT_EQ(f("txtCota", 22).Text(), "7.60");
  // Bearing and offsets cut back to their walls.
  f("txtCota", 4).UsuarioEscribe("40");
  EXPECT_EQ(f("txtCota", 4).Text(), f("txtCota", 6).Text());
  f("txtCota", 10).UsuarioEscribe("50");
  EXPECT_EQ(f("txtCota", 10).Text(), f("txtCota", 12).Text());
  f("txtCota", 14).UsuarioEscribe("50");
  EXPECT_EQ(f("txtCota", 14).Text(), f("txtCota", 13).Text());
}

TEST_F(FrmMurosTest, ThinWallBoxOnLeaving) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtCota", 6).FijaText("11");
  f("txtCota", 6).SetFocus();
  f("txtCota", 5).SetFocus();
  EXPECT_EQ(Cajas("#1105"), 1);
  EXPECT_EQ(f("txtCota", 6).Text(), "11");
}

TEST_F(FrmMurosTest, RefusalsWriteNothing) {
  struct Caso {
    const char* nombre;
    void (*cambia)(Formulario&);
    const char* texto;  // "" passes
  };
  const Caso casos[] = {
      // A span or node box the options do not draw is no input.
      {"span box 0.40", [](Formulario& f) { f("txtCota", 17).FijaText("0.40"); }, "#1273"},
      {"hidden span box 0.40", [](Formulario& f) { f("txtCota", 18).FijaText("0.40"); }, ""},
      {"pier 0.19", [](Formulario& f) { f("txtCota", 1).FijaText("0.19"); }, "#1273"},
      // A negative size names its box by its caption.
      {"offset -1",
       [](Formulario& f) {
         f["CmbPlanta"].UsuarioElige(1);
         f("txtCota", 10).FijaText("-1");
       },
       "#1870"},
      {"hidden offset -1", [](Formulario& f) { f("txtCota", 10).FijaText("-1"); }, ""},
      {"gamma 0", [](Formulario& f) { f["TxCoefMin"].FijaText("0"); }, "#1273"},
      {"offset 0", [](Formulario& f) { f("txtCota", 10).FijaText("0"); }, ""},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    c.cambia(f);
    const int antes = Cajas(c.texto);
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, std::string(c.texto).empty()) << c.nombre;
    if (!hecho) {
      EXPECT_EQ(Cajas(c.texto), antes + 1) << c.nombre;
      EXPECT_FALSE(fs::exists(fs::path(obra.dir.ruta()) / "Muro fábrica 01.lMF")) << c.nombre;
    }
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
  }
  // A roof with no load at all.
  PproP[0] = 0, SobrP[0] = 0;
  auto w = Abre();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(Cajas("#1855"), 1);
}

// A negative density or thickness of a storey above is refused naming its
// box (its admitted range), not with the geometry's general refusal.
// The node boxes of the nodes not drawn, the span boxes of the other
// position, an opening unticked and its keeper, the pier and the locked
// loaded width of a wall with no openings, and the elevation's rows of the
// storeys below the one checked are neither refused nor read, whatever a
// stored element or an earlier choice left there.
TEST_F(FrmMurosTest, BoxesTheOptionsLeaveOutAreNeverRefusedNorRead) {
  struct Caso {
    const char* nombre;
    int planta, tramo;
    bool hueco_superior, hueco_inferior;  // the openings ticked
  };
  for (const Caso& c : {Caso{"roof, edge wall", 0, 0, true, true},
                        Caso{"first floor, interior wall", 1, 3, true, true},
                        Caso{"second floor, continuous edge wall, no upper opening", 2, 1,
                             false, true},
                        Caso{"third floor, isolated interior wall, no openings", 3, 2, false,
                             false}}) {
    SCOPED_TRACE(c.nombre);
    zv::prueba::CajasNoLeidasNoCambianNada<FrmMuros>(
        &Abre,
        [&c](FrmMuros& w) {
          w["CmbPlanta"].UsuarioElige(c.planta);
          w("OpTramo", c.tramo).UsuarioPulsa();
          if (!c.hueco_superior) w["CheckS"].UsuarioPulsa();
          if (!c.hueco_inferior) w["CheckI"].UsuarioPulsa();
        },
        *obra.rec);
  }
}

// A wall with no openings is continuous: each metre of it carries its own
// metre of floor, k = 1.00, whatever its hidden pier and the loaded width
// (locked, no input then) hold: here 3.60 / 0.50 would read k = 7.20.
TEST_F(FrmMurosTest, AWallWithNoOpeningsCarriesItsOwnMetreOfFloor) {
  auto w = Abre();
  Formulario& f = *w;
  f["CheckS"].UsuarioPulsa();
  f["CheckI"].UsuarioPulsa();
  EXPECT_FALSE(EsEntradaDelCalculo(f, f("txtCota", 3)));
  f("txtCota", 1).FijaText("0.50");
  f("txtCota", 3).FijaText("3.60");
  f["txtTitulo"].FijaText("continuo");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(prueba::LineaListado((fs::path(obra.dir.ruta()) / "continuo.lMF").string(), "#637"),
            "1.00");
}

TEST_F(FrmMurosTest, NegativeDensityOrThicknessIsRefusedNamingTheBox) {
  struct Caso {
    const char* nombre;
    void (*cambia)(Formulario&);
    const char* caja;
  } casos[] = {
      {"density", [](Formulario& f) { f["TxtDensidad"].FijaText("-1"); }, "Densidad"},
      {"thickness above",
       [](Formulario& f) {
         f["CmbPlanta"].UsuarioElige(1);
         f("TxEsp", 0).FijaText("-24");
       },
       "Espesor del muro"},
      {"height above",
       [](Formulario& f) {
         f["CmbPlanta"].UsuarioElige(1);
         f("TxCot", 0).FijaText("-3");
       },
       "Altura de la planta"},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    c.cambia(*w);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula()) << c.nombre;
    ASSERT_EQ(obra.rec->registros().size(), 1u) << c.nombre;
    const std::string texto = obra.rec->registros()[0].texto;
    EXPECT_EQ(texto.rfind(std::string("#1940") + c.caja, 0), 0u) << c.nombre << ": " << texto;
    EXPECT_TRUE(fs::is_empty(obra.dir.ruta())) << c.nombre;
  }
}

TEST_F(FrmMurosTest, HandWallOfTheSecondStoreyAndItsReload) {
  auto w = Abre();
  Formulario& f = *w;
  // Case 2 of the check's tests: TxEsp 24/32, node 2's offset 6 and floor
  // 25, L 4.90, both storeys 2.80: coefficients 9.67 (centre), 1.16 (ends),
  // the node as a sub-frame (EdgeWallOfALowerStoreyThroughTheNode).
  f("TxEsp", 0).UsuarioEscribe("24");
  f("TxEsp", 1).UsuarioEscribe("32");
  f["CmbPlanta"].UsuarioElige(1);
  f["txtTitulo"].FijaText("Muro 2");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "9.67");
  EXPECT_EQ(f["TxtRes2"].Text(), "1.16");
  EXPECT_FALSE(f["LbInadmisible"].Visible());
  EXPECT_TRUE(fs::exists(fs::path(obra.dir.ruta()) / "Muro 2.lMF"));

  // A new window, then the saved wall picked: every box as saved, even with
  // the building's heights changed since.
  Alturas[1] = 3.5f;
  auto v = Abre();
  Formulario& g = *v;
  ASSERT_GE(g["List1"].ListCount(), 1);
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(g("txtCota", 21).Text(), "2.80");
  EXPECT_EQ(g("txtCota", 12).Text(), "32");
  EXPECT_EQ(g("TxEsp", 1).Text(), "32");
  EXPECT_EQ(g("txtCota", 3).Text(), "2.60");
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(g["TxtRes1"].Text(), "9.67");
  EXPECT_EQ(g["TxtRes2"].Text(), "1.16");
}

// The interior roof wall of an SI work: roof G 0.40 / Q 0.10 t/m2, top
// storey, "Tramo continuo" between two spans of 5.00, t 24, fk 0.6 N/mm2,
// γM 1.70, density 1500, category A, k = 2.60/1.55 = 1.677419.
//   q = 1.35·0.40 + 1.5·0.10 = 0.69 t/m2; each side 5/8·0.69·5·k =
//   3.616935, N = 7.233871 t/m, no eccentricity (equal spans); fd =
//   0.6·100/1.7 = 35.294118 t/m2; e = max(2.80/500, 0.05·0.24) = 0.012,
//   NRd = 0.24·(1 − 2·0.012/0.24)·fd = 7.623529; Nown, carried onto the
//   pier, = 1.35·2.80·0.24·1.5·k = 2.282632: ends min(7.623529/7.233871,
//   7.623529/9.516503) = 0.801, "0.80" with Msg 624.
//   Mid-height, interior head (i = 2), h/Lb = 2.80/6.00 < 1 (m = 0): ρ 0.75
//   with any bracing, hd = 2.10, hd/t = 8.75; em = 0 + ea, at least 0.012:
//   NRdc = 0.24·fd·(1 − 2·(0.012 + 0.00035·0.24·8.75²)/0.24) = 7.169559,
//   over N + Nown/2 = 8.375187: 0.856 "0.86" with Msg 625.
//   With Lb 2.00 and both vertical edges braced: m = 1, ρ(2, 2, 1) = 0.5,
//   hd = 1.40, hd/t = 5.8333: NRdc = 0.24·fd·(1 − 0.1 − 2·0.00035·34.0278)
//   = 7.421765, 0.886 "0.89".
class FrmMurosInteriorTest : public FrmMurosTest {
 protected:
  prueba::Restaura<std::int16_t> si_{SistemaUnidades, 0};
  static void MuroInterior(Formulario& f) {
    f("OpTramo", 3).UsuarioPulsa();
    f("TxtQ", 0).UsuarioEscribe("0.6");
    f["TxtDensidad"].UsuarioEscribe("1500");
    f["TxCoefMin"].UsuarioEscribe("1.70");
    f["cmbCatEjec"].UsuarioElige(0);
    f("txtCota", 18).UsuarioEscribe("5.00");
    f("txtCota", 19).UsuarioEscribe("5.00");
    f("txtCota", 8).UsuarioEscribe("24");
    f("txtCota", 21).UsuarioEscribe("2.80");
  }
  fs::path Listado(const std::string& titulo) const {
    return fs::path(obra.dir.ruta()) / (titulo + ".lMF");
  }
  static std::string Linea(const fs::path& ruta, const std::string& etiqueta) {
    return prueba::LineaListado(ruta.string(), etiqueta);
  }
};

TEST_F(FrmMurosInteriorTest, BracingAndPositionAreTwoChoices) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("OptArr", 0).Value(), 1);
  EXPECT_EQ(f("OpTramo", 0).Value(), 1);
  f("OpTramo", 3).UsuarioPulsa();
  f("OptArr", 2).UsuarioPulsa();
  EXPECT_EQ(f("OpTramo", 3).Value(), 1);
  EXPECT_EQ(f("OptArr", 2).Value(), 1);
  EXPECT_EQ(f("OptArr", 0).Value(), 0);
  f("OpTramo", 1).UsuarioPulsa();
  EXPECT_EQ(f("OptArr", 2).Value(), 1);
  EXPECT_EQ(f("OpTramo", 3).Value(), 0);
  EXPECT_TRUE(f("PctSeccMuro", 0).Visible());
}

// The same coefficients whatever bracing is ticked, and after save and
// reopen the same options, node case and coefficients.
TEST_F(FrmMurosInteriorTest, InteriorRoofWallWhateverTheBracingAndItsReload) {
  for (int arr : {0, 1, 2}) {
    SCOPED_TRACE(arr);
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
    auto w = Abre();
    Formulario& f = *w;
    MuroInterior(f);
    f("OptArr", arr).UsuarioPulsa();
    EXPECT_EQ(f("OpTramo", 3).Value(), 1);
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), "0.86");
    EXPECT_EQ(f["TxtRes2"].Text(), "0.80");
    ASSERT_FALSE(obra.rec->registros().empty());
    EXPECT_EQ(obra.rec->registros().back().avisos,
              (std::vector<std::string>{"#624", "#625"}));
    // Interior wall under the roof: node 1, no axial load from above.
    EXPECT_EQ(Linea(Listado("Muro fábrica 01"), "#631"), "#634");
    EXPECT_EQ(Linea(Listado("Muro fábrica 01"), "#1180"), "0.75 (#1181 2)");
  }
  auto v = Abre();
  Formulario& g = *v;
  ASSERT_EQ(g["List1"].ListCount(), 1);
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g("OptArr", 2).Value(), 1);
  EXPECT_EQ(g("OpTramo", 3).Value(), 1);
  EXPECT_TRUE(g("PctSeccMuro", 1).Visible());
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(g["TxtRes1"].Text(), "0.86");
  EXPECT_EQ(g["TxtRes2"].Text(), "0.80");
  EXPECT_EQ(Linea(Listado("Muro fábrica 01"), "#631"), "#634");
}

// Both vertical edges braced 2.00 apart: ρ 0.5 and hd = 0.5·2.80 = 1.40 in
// the window's listing, after reload and in the runner's, byte for byte.
TEST_F(FrmMurosInteriorTest, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    Formulario& f = *w;
    MuroInterior(f);
    f("OptArr", 2).UsuarioPulsa();
    f("txtCota", 22).UsuarioEscribe("2.00");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), "0.89");
    EXPECT_EQ(f["TxtRes2"].Text(), "0.80");
  }
  const fs::path ruta = Listado("Muro fábrica 01");
  EXPECT_EQ(Linea(ruta, "#1180"), "0.50 (#1181 2)");
  EXPECT_EQ(Linea(ruta, "#1182"), "1.40#57");
  const std::string original = LeeArchivo(ruta.string());
  {
    auto v = Abre();
    Formulario& g = *v;
    g["List1"].UsuarioElige(0);
    fs::remove(ruta);
    ASSERT_TRUE(v->Calcula());
    EXPECT_EQ(g["TxtRes1"].Text(), "0.89");
    EXPECT_EQ(Linea(ruta, "#1182"), "1.40#57");
    EXPECT_EQ(LeeArchivo(ruta.string()), original);
  }
  fs::remove(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosFabrica(), obra.dir.ruta(), "Muro fábrica 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// A strength of 0 is no masonry: refused by its range, naming the box,
// before anything is asked or written.
TEST_F(FrmMurosInteriorTest, ZeroStrengthIsRefused) {
  auto w = Abre();
  Formulario& f = *w;
  MuroInterior(f);
  f("TxtQ", 0).UsuarioEscribe("0");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto.rfind("#1940Resistencia característica", 0), 0u);
  EXPECT_FALSE(fs::exists(Listado("Muro fábrica 01")));
  EXPECT_FALSE(fs::exists(fs::path(obra.dir.ruta()) / "Muro fábrica 01.~MF"));
}

// The weight of the walls above takes each storey's height as typed in
// the elevation, as it takes the thickness beside it.
TEST_F(FrmMurosTest, ElevationHeightsWeighTheWallsAbove) {
  // The pier wall of the check's tests (MasonryAboveCarriedOntoThePier)
  // on the ground floor (entry 3) with fk 29 (fd = 290/1.7 = 170.588): roof
  // G 0.55 / Q 0.09, floors G 0.55 / Q 0.20, so q = 1.0425, qa = 2.9625;
  // the top two storeys typed 4.50, the one above the wall 3.00, the wall's
  // own 3.20. Ww = (4.50 + 4.50 + 3.00)·0.24·1.8 = 5.184 t/m, 1.35·Ww·k
  // (2.625) = 18.3708; Nd = 19.4414 + 18.3708 = 37.8122, N = 44.6536,
  // Nown = 4.89888. e = 0.012 everywhere: NRd = 0.24·0.9·170.588 = 36.8471,
  // NRdc = 0.24·(1 − 2·(0.012 + 0.0084)/0.24)·170.588 = 33.9812.
  // Ends 36.8471/49.5525 = 0.744 "0.74" (624); centre 33.9812/47.1031 =
  // 0.721 "0.72" (625). With the building's 2.80 for the top two, Ww would
  // be 3.7152 and Nw 13.1657: 0.81 / 0.83.
  for (int i = 0; i <= 3; ++i) {
    PproP[i] = 0.55f, ConcP[i] = 0, StabP[i] = 0;
    SobrP[i] = i == 0 ? 0.09f : 0.20f;
  }
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(3);
  f("TxtQ", 0).UsuarioEscribe("29");
  f["TxtDensidad"].UsuarioEscribe("1800");
  const char* alturas[4] = {"4.50", "4.50", "3.00", "3.20"};
  for (int i = 0; i <= 3; ++i) {
    f("TxCot", i).UsuarioEscribe(alturas[i]);
    f("TxEsp", i).UsuarioEscribe("24");
  }
  f("txtCota", 0).UsuarioEscribe("1.30");
  f("txtCota", 1).UsuarioEscribe("0.80");
  f("txtCota", 2).UsuarioEscribe("1.30");
  f("txtCota", 10).UsuarioEscribe("0");
  f("txtCota", 11).UsuarioEscribe("25");
  f("txtCota", 17).UsuarioEscribe("5.00");
  EXPECT_EQ(f("txtCota", 3).Text(), "2.1");
  EXPECT_EQ(f("txtCota", 20).Text(), "3.00");
  EXPECT_EQ(f("txtCota", 21).Text(), "3.20");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0.72");
  EXPECT_EQ(f["TxtRes2"].Text(), "0.74");
  ASSERT_FALSE(obra.rec->registros().empty());
  EXPECT_EQ(obra.rec->registros().back().avisos, (std::vector<std::string>{"#624", "#625"}));
}

// A wall saved with values unlike the defaults comes back box for box: every
// text box, option, tick and list as saved.
TEST_F(FrmMurosTest, SavedWallComesBackBoxForBox) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxEsp", 0).UsuarioEscribe("30");
  f("TxEsp", 1).UsuarioEscribe("28");
  f("TxEsp", 2).UsuarioEscribe("36");
  f("TxCot", 1).UsuarioEscribe("3.20");
  f["CmbPlanta"].UsuarioElige(2);
  f("OpTramo", 2).UsuarioPulsa();
  f("OptArr", 1).UsuarioPulsa();
  f("TxtQ", 0).UsuarioEscribe("55");
  f["TxtDensidad"].UsuarioEscribe("1700");
  f["cmbCatControl"].UsuarioElige(1);
  f["cmbCatEjec"].UsuarioElige(2);
  f["TxCoefMin"].UsuarioEscribe("2.10");
  f["CheckS"].UsuarioPulsa();
  f("txtCota", 0).UsuarioEscribe("0.90");
  f("txtCota", 1).UsuarioEscribe("1.70");
  f("txtCota", 13).UsuarioEscribe("30");
  f("txtCota", 14).UsuarioEscribe("3");
  f("txtCota", 15).UsuarioEscribe("22");
  f("txtCota", 18).UsuarioEscribe("4.40");
  f("txtCota", 19).UsuarioEscribe("5.30");
  f("txtCota", 20).UsuarioEscribe("2.95");
  f("txtCota", 21).UsuarioEscribe("3.05");
  f("txtCota", 22).UsuarioEscribe("7.50");
  f["txtTitulo"].UsuarioEscribe("Muro distinto");
  ASSERT_TRUE(w->Calcula());
  const std::string centro = f["TxtRes1"].Text(), extremo = f["TxtRes2"].Text();

  auto v = Abre();
  Formulario& g = *v;
  ASSERT_EQ(g["List1"].ListCount(), 1);
  g["List1"].UsuarioElige(0);
  int comparados = 0;
  for (const auto& pc : f.Controles()) {
    const Control& c = *pc;
    const std::string k = c.Kind();
    if (k != "TextBox" && k != "OptionButton" && k != "CheckBox" && k != "ComboBox") continue;
    if (c.Name() == "RichTextBox1") continue;
    SCOPED_TRACE(c.NombreCompleto());
    ASSERT_TRUE(g.Existe(c.Name(), c.Index()));
    const Control& d = g(c.Name(), c.Index());
    EXPECT_EQ(d.Text(), c.Text());
    EXPECT_EQ(d.Value(), c.Value());
    if (k == "ComboBox") {
      EXPECT_EQ(d.ListIndex(), c.ListIndex());
    }
    ++comparados;
  }
  EXPECT_GT(comparados, 40);
  EXPECT_EQ(g("OpTramo", 2).Value(), 1);
  EXPECT_EQ(g("OptArr", 1).Value(), 1);
  EXPECT_TRUE(g("PctSeccMuro", 3).Visible());
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(g["TxtRes1"].Text(), centro);
  EXPECT_EQ(g["TxtRes2"].Text(), extremo);
}

TEST_F(FrmMurosTest, ExtremeValuesGiveFiniteResultsOrARefusal) {
  // Every dimension box and the masonry boxes, one at a time.
  std::vector<std::pair<std::string, int>> cajas;
  for (int i = 0; i <= 24; ++i) cajas.push_back({"txtCota", i});
  for (const char* n : {"TxtDensidad", "TxCoefMin"}) cajas.push_back({n, -1});
  cajas.push_back({"TxtQ", 0});
  cajas.push_back({"TxEsp", 0});
  cajas.push_back({"TxEsp", 1});
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  for (const auto& [nombre, i] : cajas) {
    for (const char* v : {"-1e30", "-1", "0", "1e-9", "1e30", "abc"}) {
      const std::string antes = f(nombre, i).Text();
      f(nombre, i).FijaText(v);
      if (w->Calcula()) {
        for (const char* res : {"TxtRes1", "TxtRes2"}) {
          const std::string t = f[res].Text();
          EXPECT_TRUE(t == "#579" || std::isfinite(LeeNumero(std::string_view(t))))
              << nombre << i << " " << v << " " << t;
          EXPECT_EQ(t.find("nan"), std::string::npos) << nombre << i << " " << v;
          EXPECT_EQ(t.find("inf"), std::string::npos) << nombre << i << " " << v;
        }
      }
      f(nombre, i).FijaText(antes);
    }
  }
}

TEST_F(FrmMurosTest, AWallOfATallerWorkLoadsWithOneWarning) {
  // Saved with 5 storeys and 2 basements (7 elevation rows), picked in the
  // work of 3 and 1: rows 4 to 6 have no box; one warning, the rest as saved.
  Nplan = 5;
  Nsot = 2;
  {
    auto w = Abre();
    Formulario& f = *w;
    f("TxEsp", 6).UsuarioEscribe("40");
    f("TxEsp", 1).UsuarioEscribe("30");
    f["CmbPlanta"].UsuarioElige(1);
    ASSERT_TRUE(w->Calcula());
  }
  Nplan = 3;
  Nsot = 1;
  auto w = Abre();
  Formulario& f = *w;
  const size_t antes = obra.rec->registros().size();
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  ASSERT_EQ(obra.rec->registros().size(), antes + 1);
  EXPECT_NE(obra.rec->registros().back().texto.find("TxEsp(6)"), std::string::npos);
  EXPECT_FALSE(f.Existe("TxEsp", 6));
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(f("TxEsp", 1).Text(), "30");
  EXPECT_EQ(f("txtCota", 12).Text(), "30");
}

TEST_F(FrmMurosTest, ElevationSketch) {
  auto w = Abre();
  Formulario& f = *w;
  // 3 floors and a basement: rows of 510 from y0 = (9100 − 800 − 4·510 −
  // 150)/2 + 800 = 3855; the ground line at y0 + 3·510 = 5385; labels #1 2,
  // #1 1, #2, #3-1.
  EXPECT_EQ(f("lnViga1", 0).Top(), 3855);
  EXPECT_EQ(f("lnViga1", 4).Top(), 3855 + 4 * 510);
  EXPECT_EQ(f("Ln", 3).Top(), 5385);
  const char* rotulos[4] = {"#1 2", "#1 1", "#2", "#3-1"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f("lblPlanta", i).Caption(), rotulos[i]) << i;
    // The label ends 50 above the next floor line.
    EXPECT_EQ(f("lblPlanta", i).Top() + f("lblPlanta", i).Height(), 3855 + (i + 1) * 510 - 50);
  }
  EXPECT_FALSE(f("lblPlanta", 4).Visible());
  // The edge wall line, red on the storey chosen, thick on the foundation.
  EXPECT_TRUE(f("lnSop1", 0).Visible());
  EXPECT_FALSE(f("lnSop2", 0).Visible());
  EXPECT_EQ(f("lnSop1", 0).ForeColor(), 0x0000FFu);
  EXPECT_NE(f("lnSop1", 1).ForeColor(), 0x0000FFu);
  EXPECT_EQ(f("lnSop1", 4).Prop("BorderWidth"), "5");
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f("lnSop1", 2).ForeColor(), 0x0000FFu);
  EXPECT_NE(f("lnSop1", 0).ForeColor(), 0x0000FFu);
  f("OpTramo", 2).UsuarioPulsa();
  EXPECT_TRUE(f("lnSop2", 0).Visible());
  EXPECT_FALSE(f("lnSop1", 0).Visible());
  // The height box sits on its dimension line: Left 220 left of it.
  EXPECT_EQ(f("TxCot", 3).Left(), f("LnCotV", 3).Left() - 220);
}

// Whether a line of the drawing passes through a label (both in twips of
// the elevation picture).
bool CruzaRotulo(const Control& linea, const Control& r) {
  for (int k = 0; k <= 100; ++k) {
    const double x = linea.Left() + linea.Width() * k / 100.0;
    const double y = linea.Top() + linea.Height() * k / 100.0;
    if (x > r.Left() && x < r.Left() + r.Width() && y > r.Top() && y < r.Top() + r.Height())
      return true;
  }
  return false;
}

// The roof and its pitches stand clear of the column headers whatever the
// storey count (row heights 510 down to 310); the wall's two positions are
// named on their rows, left of their options.
TEST_F(FrmMurosTest, HeadersClearOfTheRoofAndPositionsNamed) {
  for (const auto& [nplan, nsot] : {std::pair{3, 1}, std::pair{9, 2}, std::pair{15, 3}}) {
    Nplan = static_cast<std::int16_t>(nplan);
    Nsot = static_cast<std::int16_t>(nsot);
    auto w = Abre();
    Formulario& f = *w;
    for (const char* r : {"LbAlt", "LbEsp", "LbCu"})
      for (int k = 0; k <= 2; ++k)
        EXPECT_FALSE(CruzaRotulo(f("Ln", k), f[r])) << r << " Ln(" << k << ") " << nplan;
    for (const char* r : {"LbAlt", "LbEsp"}) EXPECT_GE(f[r].Top(), 0) << r << " " << nplan;
  }
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("LbTramo", 0).Caption(), "Muro de borde");
  EXPECT_EQ(f("LbTramo", 1).Caption(), "Muro interior");
  for (int i = 0; i < 4; ++i) {
    const Control& fila = f("LbTramo", i / 2);
    const Control& o = f("OpTramo", i);
    EXPECT_EQ(fila.Container(), o.Container());
    EXPECT_LE(fila.Left() + fila.Width(), o.Left()) << i;
    EXPECT_LT(std::abs(fila.Top() + fila.Height() / 2 - (o.Top() + o.Height() / 2)), 60) << i;
  }
}

// The middle height of a box, in twips of its picture.
int MedioCaja(const Control& c) { return c.Top() + c.Height() / 2; }

TEST_F(FrmMurosTest, PlanSketchFollowsTheOpenings) {
  // Bracing walls at y 200 and 2000, opening edges at 700 and 1500. The
  // loaded width runs from the middle of each opening, (200 + 700)/2 = 450
  // and (1500 + 2000)/2 = 1750, or from the bracing wall without one.
  struct Caso {
    bool sup, inf;
    int muro_a, muro_b;    // the wall shape's ends
    int carga_a, carga_b;  // the loaded width's line
  };
  const Caso casos[] = {
      {true, true, 700, 1500, 450, 1750},
      {false, true, 200, 1500, 200, 1750},
      {true, false, 700, 2000, 450, 2000},
      {false, false, 200, 2000, 200, 2000},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    if (!c.sup) f["CheckS"].UsuarioPulsa();
    if (!c.inf) f["CheckI"].UsuarioPulsa();
    SCOPED_TRACE(std::to_string(c.sup) + std::to_string(c.inf));
    const Control& muro = f["Shape1"];
    EXPECT_EQ(muro.Top(), c.muro_a);
    EXPECT_EQ(muro.Top() + muro.Height(), c.muro_b);
    EXPECT_EQ(f["LineSup"].Visible(), c.sup);
    EXPECT_EQ(f["LineInf"].Visible(), c.inf);
    // Each opening's line and box show with it; the pier's with either.
    const bool vis[3] = {c.inf, c.sup || c.inf, c.sup};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f("LnCotPl", i).Visible(), vis[i]) << i;
      EXPECT_EQ(f("LnCotPlT", 2 * i).Visible(), vis[i]) << i;
      EXPECT_EQ(f("txtCota", i).Visible(), vis[i]) << i;
    }
    // The pier's line spans the wall; every box sits on its line's middle.
    EXPECT_EQ(f("LnCotPl", 1).Top(), c.muro_a);
    EXPECT_EQ(f("LnCotPl", 1).Top() + f("LnCotPl", 1).Height(), c.muro_b);
    EXPECT_EQ(f("LnCotPl", 3).Top(), c.carga_a);
    EXPECT_EQ(f("LnCotPl", 3).Top() + f("LnCotPl", 3).Height(), c.carga_b);
    for (int i = 0; i <= 3; ++i) {
      const Control& l = f("LnCotPl", i);
      EXPECT_NEAR(MedioCaja(f("txtCota", i)), l.Top() + l.Height() / 2, 1) << i;
    }
  }
  // Ticked again, the drawing and the box come back as opened.
  auto w = Abre();
  Formulario& f = *w;
  const std::vector<Primitiva> antes = PrimitivasDeFormas(f, "PlantaDib");
  f["CheckS"].UsuarioPulsa();
  EXPECT_LT(PrimitivasDeFormas(f, "PlantaDib").size(), antes.size());
  f["CheckS"].UsuarioPulsa();
  EXPECT_EQ(PrimitivasDeFormas(f, "PlantaDib").size(), antes.size());
  EXPECT_EQ(f["Shape1"].Top(), kPlantaHuecoS);
  EXPECT_TRUE(f("txtCota", 2).Visible());
}

TEST_F(FrmMurosTest, NodeAndSpanSketches) {
  auto w = Abre();
  Formulario& f = *w;
  // Each node box has a dimension line of its own picture at its middle
  // height: a horizontal one for a thickness, bearing or offset, the
  // vertical one (700 to 1000, middle 850) for the floor depth.
  const int nudo[25] = {-1, -1, -1, -1, 0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  for (int i = 4; i <= 16; ++i) {
    const int n = nudo[i];
    const std::vector<Primitiva> p = PrimitivasDeFormas(f, "NudoDib(" + std::to_string(n) + ")");
    const int medio = MedioCaja(f("txtCota", i));
    bool hay = false;
    for (const Primitiva& q : p)
      if (q.tipo == Primitiva::Linea && q.borde == f("LnCotNudo", 10 * n).ForeColor() &&
          std::abs((q.y1 + q.y2) / 2 - medio) <= 110 && q.x2 - q.x1 + q.y2 - q.y1 > 50)
        hay = true;
    EXPECT_TRUE(hay) << i;
  }
  // The walls above of nodes 2 and 3 share the inner face (x 760) with the
  // wall checked, and the offset line runs between the outer faces.
  for (int n : {2, 3}) {
    const Control& arriba = f("ShNudo", 10 * n + 2);
    const Control& abajo = f("ShNudo", 10 * n);
    EXPECT_EQ(arriba.Left() + arriba.Width(), abajo.Left() + abajo.Width()) << n;
    EXPECT_EQ(f("LnCotNudo", 10 * n + 3).Left(), abajo.Left()) << n;
    EXPECT_EQ(f("LnCotNudo", 10 * n + 3).Width(), arriba.Left() - abajo.Left()) << n;
  }
  // An edge wall's one span and an interior wall's two spans meet at x 800;
  // each span box is centred over its line.
  struct Luz {
    int caja, linea;
  };
  for (const Luz& l : {Luz{17, 0}, Luz{18, 1}, Luz{19, 2}}) {
    const Control& c = f("txtCota", l.caja);
    const Control& ln = f("LnCotLuz", l.linea);
    EXPECT_EQ(c.Left() + c.Width() / 2, ln.Left() + ln.Width() / 2) << l.caja;
  }
  EXPECT_EQ(f("LnCotLuz", 1).Left() + f("LnCotLuz", 1).Width(), f("LnCotLuz", 2).Left());
  EXPECT_FALSE(PrimitivasDeFormas(f, "CotasDib(1)").empty());
}

}  // namespace
}  // namespace zv
