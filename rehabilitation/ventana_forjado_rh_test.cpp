// The handlers the rehabilitation slab windows share: the one-way and the
// two-way variants of the bars/capacities switch, the one-way layer stacks
// and the durability refusal of the one-way windows.
#include <gtest/gtest.h>

#include <string>

#include "core/formulario.h"
#include "core/mensajes.h"
#include "rehabilitation/ventana_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_forjado_ventana {
namespace {

// The controls of the one-way sketch's bars that the shared rules address,
// as a window opens: the first layers on, group 7 and the stirrups shown.
struct HojaUnid {
  // The form the shared rules act on; every control below is created in it, and the handlers are
  // registered on it.
  Formulario f{"frmHojaRhUnid"};
  // Stacks {1,2} and {4,5}; the constructor fills its two colours from the lines.
  CapasArmado capas = CapasForjadoUnidRh();
  // The window variant; the default one has the second extra group, and its stirrup input is index
  // 1 only.
  VarianteModoUnidRh v;
  explicit HojaUnid(VarianteModoUnidRh var = {}) : v(std::move(var)) {
    f.CreaEn("OptionButton", "Optdiametro", -1, "", {0, 0, 100, 100}).FijaValue(1);
    f.CreaEn("OptionButton", "Optcuantia", -1, "", {0, 0, 100, 100});
    f.CreaEn("PictureBox", "PtCuantia", -1, "", {0, 0, 100, 100}).FijaVisible(false);
    // Groups 0 and 3 are the extra bottom groups and 7 is the joist's bottom group; the first
    // layers 1 and 4 and group 7 open visible.
    for (int i : {0, 1, 2, 3, 4, 5, 7}) {
      const bool visible = i == 1 || i == 4 || i == 7;
      f.CreaEn("UCNumDiam", "UCArVig", i, "", {0, 0, 100, 100}).FijaVisible(visible);
      // The extra groups have only a picker: no capacity box, tick, line or length box.
      if (i == 0 || i == 3) continue;
      f.CreaEn("TextBox", "txArmVig", i, "", {0, 0, 100, 100}).FijaText("0").FijaVisible(false);
      // Group 7 has no layer tick, so it gets no line or length box either.
      if (i == 7) continue;
      // First-layer ticks 1 and 4 are on but hidden; only the second-layer ticks 2 and 5 can be
      // clicked.
      f.CreaEn("CheckBox", "ChArV", i, "", {0, 0, 100, 100})
          .FijaValue(i == 1 || i == 4 ? 1 : 0)
          .FijaVisible(i == 2 || i == 5 ? true : false);
      // LnAv(2) gets a different colour from the rest, because TomaColores reads the in-use colour
      // from LnAv(1) and the unused one from LnAv(2).
      f.CreaEn("Line", "LnAv", i, "", {0, 0, 100, 100})
          .FijaForeColor(i == 2 ? 0x00B0C0B4 : 0x00808080);
      f.CreaEn("TextBox", "TxLv", i, "", {0, 0, 100, 100}).FijaVisible(i == 1 || i == 4);
    }
    f.CreaEn("CheckBox", "ChMas1", -1, "", {0, 0, 100, 100});
    f.CreaEn("CheckBox", "ChMas2", -1, "", {0, 0, 100, 100}).FijaVisible(false);
    for (int i : {0, 1}) {
      f.CreaEn("UCNumDiamSep", "UCArCer", i, "", {0, 0, 100, 100});
      f.CreaEn("PictureBox", "pctCercos", i, "", {0, 0, 100, 100}).FijaVisible(false);
      f.CreaEn("UCNumDiamSep2", "UcArBar45", i, "", {0, 0, 100, 100}).FijaVisible(false);
      f.CreaEn("PictureBox", "pctBarrasIncl", i, "", {0, 0, 100, 100}).FijaVisible(false);
    }
    f.CreaEn("CheckBox", "chkBarrasIncl", -1, "", {0, 0, 100, 100});
    // This must come after the lines exist, and before any tick is clicked, so that the two
    // colours stay distinct.
    capas.TomaColores(f);
    // Handlers are wired in the order a window uses: layers, then the mode switch, then inclined
    // bars and the extra groups.
    AtiendeCapasForjadoUnidRh(f, capas);
    AtiendeModoForjadoUnidRh(f, v);
    f.On("chkBarrasIncl", Evento::Click, [this] { BarrasInclinadas_Click(f); });
    f.On("ChMas1", Evento::Click, [this] { MuestraExtrasInferioresRh(f, v); });
    f.On("ChMas2", Evento::Click, [this] { MuestraExtrasInferioresRh(f, v); });
  }
  // Reads the model's visibility, not a widget's.
  bool Ve(const char* n, int i = -1) { return f(n, i).Visible(); }
};

// Each tick keeps its value through the switch to capacities, so switching back shows group 2,
// both extra groups and group 3 again.
TEST(RhForjadoVentana, CapacitiesAndBackRestoreExactlyTheGroupsThatWereOn) {
  prueba::ObraDePrueba obra;
  HojaUnid h;
  h.f("ChArV", 2).UsuarioPulsa();    // second layer on the left
  h.f["chkBarrasIncl"].UsuarioPulsa();
  h.f["ChMas1"].UsuarioPulsa();
  h.f["ChMas2"].UsuarioPulsa();
  ASSERT_TRUE(h.Ve("UCArVig", 2));
  ASSERT_TRUE(h.Ve("UCArVig", 3));
  // In capacities every pair with either half showing swaps to its box, and group 5 stays hidden
  // because neither half showed.
  h.f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(h.Ve("PtCuantia"));
  for (int i : {1, 2, 4, 7}) {
    EXPECT_TRUE(h.Ve("txArmVig", i)) << i;
    EXPECT_FALSE(h.Ve("UCArVig", i)) << i;
  }
  EXPECT_FALSE(h.Ve("txArmVig", 5));  // unticked: hidden in both modes
  EXPECT_TRUE(h.Ve("pctCercos", 1));
  EXPECT_FALSE(h.Ve("UCArCer", 1));
  EXPECT_FALSE(h.Ve("pctCercos", 0));  // not a stirrup input of this window
  EXPECT_TRUE(h.Ve("pctBarrasIncl", 0));
  EXPECT_FALSE(h.Ve("UcArBar45", 1));
  // The extra bottom groups have no capacity box.
  for (const char* n : {"ChMas1", "ChMas2"}) EXPECT_FALSE(h.Ve(n)) << n;
  EXPECT_FALSE(h.Ve("UCArVig", 0));
  EXPECT_FALSE(h.Ve("UCArVig", 3));

  // Back in bars mode, the extras chain re-reads the kept ticks: ChMas1 shows group 0, and ChMas2
  // shows group 3.
  h.f["Optdiametro"].UsuarioPulsa();
  EXPECT_FALSE(h.Ve("PtCuantia"));
  for (int i : {0, 1, 2, 3, 4, 7}) EXPECT_TRUE(h.Ve("UCArVig", i)) << i;
  EXPECT_FALSE(h.Ve("UCArVig", 5));
  for (int i : {1, 2, 4, 5, 7}) EXPECT_FALSE(h.Ve("txArmVig", i)) << i;
  EXPECT_TRUE(h.Ve("ChMas1"));
  EXPECT_TRUE(h.Ve("ChMas2"));
  EXPECT_TRUE(h.Ve("UCArCer", 1));
  EXPECT_TRUE(h.Ve("UcArBar45", 0));
  EXPECT_FALSE(h.Ve("pctBarrasIncl", 1));
}

// The stack {4,5}: ticking layer 5 disables tick 4 beneath it, and unticking restores it and the
// unused colour.
TEST(RhForjadoVentana, SecondLayerLocksTheFirstAndTheFirstLayerStaysThere) {
  prueba::ObraDePrueba obra;
  HojaUnid h;
  h.f("ChArV", 5).UsuarioPulsa();
  EXPECT_FALSE(h.f("ChArV", 4).Enabled());
  EXPECT_TRUE(h.Ve("UCArVig", 5));
  EXPECT_TRUE(h.Ve("TxLv", 5));
  EXPECT_EQ(h.f("LnAv", 5).ForeColor(), h.capas.color_uso);
  h.f("ChArV", 5).UsuarioPulsa();
  EXPECT_TRUE(h.f("ChArV", 4).Enabled());
  EXPECT_EQ(h.f("LnAv", 5).ForeColor(), h.capas.color_sin_uso);
  // The first layer's tick is hidden: the layer is always there, a stored
  // element's tick left off hides nothing.
  h.f("ChArV", 1).FijaValue(0);
  // The click handler ignores a hidden first-layer tick, so layer 2's tick and layer 1's picker
  // and length box stay.
  EXPECT_TRUE(h.Ve("ChArV", 2));
  EXPECT_TRUE(h.Ve("UCArVig", 1));
  EXPECT_TRUE(h.Ve("TxLv", 1));
}

// A click in capacities mode reveals the capacity half of the pair only.
TEST(RhForjadoVentana, InCapacitiesATickedTopGroupShowsItsCapacityBox) {
  prueba::ObraDePrueba obra;
  HojaUnid h;
  h.f["Optcuantia"].UsuarioPulsa();
  h.f("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(h.Ve("txArmVig", 2));
  EXPECT_FALSE(h.Ve("UCArVig", 2));
  h.f["chkBarrasIncl"].UsuarioPulsa();
  EXPECT_TRUE(h.Ve("pctBarrasIncl", 1));
  EXPECT_FALSE(h.Ve("UcArBar45", 1));
  // The extra groups stay out of the capacities mode.
  h.f["ChMas1"].FijaValue(1);
  MuestraExtrasInferioresRh(h.f, h.v);
  EXPECT_FALSE(h.Ve("UCArVig", 0));
}

// Without the second extra group, ChMas2 keeps its hidden creation state; both stirrup inputs swap
// with the mode.
TEST(RhForjadoVentana, RibWindowVariantHasOneExtraGroupAndTwoStirrupInputs) {
  prueba::ObraDePrueba obra;
  HojaUnid h({.segundo_extra = false, .cercos = {0, 1}});
  h.f["ChMas1"].UsuarioPulsa();
  EXPECT_FALSE(h.Ve("ChMas2"));  // not this window's
  h.f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(h.Ve("pctCercos", 0));
  EXPECT_TRUE(h.Ve("pctCercos", 1));
  h.f["Optdiametro"].UsuarioPulsa();
  EXPECT_TRUE(h.Ve("UCArCer", 0));
  EXPECT_TRUE(h.Ve("UCArVig", 0));
}

TEST(RhForjadoVentana, ExtraGroupsGoWithTheBottomGroup) {
  // A joist given by its moment hides group 7: its extra groups go with it
  // even in bars mode.
  prueba::ObraDePrueba obra;
  // Hiding group 7 by hand stands for the floor type's rule; the extras routine then hides ChMas1
  // and group 0 even though ChMas1 is ticked.
  HojaUnid h;
  h.f["ChMas1"].UsuarioPulsa();
  h.f("UCArVig", 7).FijaVisible(false);
  MuestraExtrasInferioresRh(h.f, h.v);
  EXPECT_FALSE(h.Ve("ChMas1"));
  EXPECT_FALSE(h.Ve("UCArVig", 0));
}

// A two-way window's groups 0..5: even main, odd behind their ticks.
struct HojaBidir {
  Formulario f{"frmHojaRhBidir"};
  // The variant is handed over through a callback, so the switch reads it at each click.
  VarianteModoBidirRh v{.grupos = 6, .rotulos_mas = "LbMas", .color_activo = 0x111111,
                        .color_inactivo = 0x222222};
  HojaBidir() {
    f.CreaEn("OptionButton", "Optdiametro", -1, "", {0, 0, 100, 100}).FijaValue(1);
    f.CreaEn("OptionButton", "Optcuantia", -1, "", {0, 0, 100, 100});
    f.CreaEn("PictureBox", "PtCuantia", -1, "", {0, 0, 100, 100}).FijaVisible(false);
    for (int i = 0; i < 6; ++i) {
      // Even groups are the main ones and open with their picker shown; odd groups open hidden,
      // behind a tick and a "+" label.
      f.CreaEn("UCNumDiam", "UCArVig", i, "", {0, 0, 100, 100}).FijaVisible(i % 2 == 0);
      f.CreaEn("TextBox", "txArmVig", i, "", {0, 0, 100, 100}).FijaVisible(false);
      f.CreaEn("Line", "LnAv", i, "", {0, 0, 100, 100});
      if (i % 2 == 1) {
        f.CreaEn("CheckBox", "ChArV", i, "", {0, 0, 100, 100});
        f.CreaRotulo("LbMas", i, "", "+", 0, 0, 100);
      }
    }
    AtiendeModoForjadoBidirRh(f, [this] { return v; });
  }
  bool Ve(const char* n, int i = -1) { return f(n, i).Visible(); }
};

// Tick 3 is set without a click; the mode switch alone has to show its picker and the active line
// colour.
TEST(RhForjadoVentana, TwoWaySwitchShowsMainGroupsAndTickedOddPickersOnly) {
  prueba::ObraDePrueba obra;
  HojaBidir h;
  h.f("ChArV", 3).FijaValue(1);
  h.f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(h.Ve("PtCuantia"));
  // In capacities, only even groups get a box; odd groups lose their tick, label and picker, and
  // their line takes the inactive colour.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(h.Ve("UCArVig", i)) << i;
    EXPECT_EQ(h.Ve("txArmVig", i), i % 2 == 0) << i;
    if (i % 2 == 0) continue;
    EXPECT_FALSE(h.Ve("ChArV", i)) << i;
    EXPECT_FALSE(h.Ve("LbMas", i)) << i;
    EXPECT_EQ(h.f("LnAv", i).ForeColor(), 0x222222u) << i;
  }
  h.f["Optdiametro"].UsuarioPulsa();
  EXPECT_FALSE(h.Ve("PtCuantia"));
  // In bars, odd pickers show only where their tick is on (group 3 here).
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(h.Ve("txArmVig", i)) << i;
    EXPECT_EQ(h.Ve("UCArVig", i), i % 2 == 0 || i == 3) << i;
    if (i % 2 == 0) continue;
    EXPECT_TRUE(h.Ve("ChArV", i)) << i;
    EXPECT_TRUE(h.Ve("LbMas", i)) << i;
    EXPECT_EQ(h.f("LnAv", i).ForeColor(), i == 3 ? 0x111111u : 0x222222u) << i;
  }
}

TEST(RhForjadoVentana, OneWayCoverNoIsTheFloorChecksDurabilityRefusal) {
  // Marked messages let the refusal's text and title be compared with Msg.
  prueba::ObraDePrueba obra({.mensajes_marcados = true});
  Formulario f("frmRecubRh");
  f.CreaEn("ComboBox", "CmbRecub", -1, "", {0, 0, 100, 100})
      .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"});
  // Index 8 is the last numeric cover and index 9 is "NO"; only "NO" is refused.
  f["CmbRecub"].FijaListIndex(8);
  EXPECT_FALSE(RechazoDurabilidadForjadoUnidRh(f));
  f["CmbRecub"].FijaListIndex(9);
  const auto r = RechazoDurabilidadForjadoUnidRh(f);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->texto, Msg(1843));
  EXPECT_EQ(r->titulo, Msg(29));
}

// The frame of a slab window and nothing else: the base's hooks on it.
struct NadaRh {};
// A slab window with no element data: every hook is empty, so only the base's frame, capacity
// picture and panel are exercised.
class HojaVentana : public VentanaForjadoRh<NadaRh, NadaRh> {
 public:
  // The flag picks between the two windows' form names and codes, and tells the base whether the
  // panel takes part in the listing toggle.
  explicit HojaVentana(bool panel_con_listado)
      : VentanaForjadoRh(panel_con_listado ? "frmRhForjUnid" : "frmRhForjRet",
                         panel_con_listado ? "RHFU" : "RHFR", panel_con_listado) {}

 protected:
  void DeclaraControles(Formulario& f) override {
    DeclaraMarcoForjadoRh(f, "Hoja", "Hoja 01", [this](Control& c) { EsResultado(c); });
    DeclaraCuantiaForjadoRh(f, "Frm1", {4800, 270, 2400, 285});
    CierraMarcoForjadoRh(f, Panel());
  }
  Lectura LeeEntrada(Formulario&) override { return NadaRh{}; }
  Calculado CalculaElemento(const NadaRh&) override { return NadaRh{}; }
  void EscribeResultado(Formulario&, const NadaRh&, const NadaRh&) override {}
  bool EscribeListado(Formulario&, const std::string&, const NadaRh&, const NadaRh&) override {
    return true;
  }
};

// Both variants open on cover "30" in bars mode. A first Listado1 press disables CmdCalcular, and
// a second press restores it.
TEST(RhForjadoVentana, SlabWindowOpensOnCover30AndTheListingLocksThePanel) {
  for (const bool con_panel : {true, false}) {
    prueba::ObraDePrueba obra;
    HojaVentana w(con_panel);
    w.Abre();
    EXPECT_EQ(w["CmbRecub"].Text(), "30");
    EXPECT_FALSE(w["PtCuantia"].Visible());
    w["UCBcoef"].UsuarioPulsa();
    ASSERT_TRUE(w["FrmCoef"].Visible());
    w["UCBaceptar"].UsuarioPulsa();
    w["Listado1"].UsuarioPulsa();
    EXPECT_FALSE(w["CmdCalcular"].Enabled());
    // The waffle slab's plain toggle leaves the panel's button alone.
    EXPECT_EQ(w["UCBcoef"].Enabled(), !con_panel) << con_panel;
    w["Listado1"].UsuarioPulsa();
    EXPECT_TRUE(w["CmdCalcular"].Enabled());
    EXPECT_TRUE(w["UCBcoef"].Enabled());
  }
}

}  // namespace
}  // namespace rh_forjado_ventana
}  // namespace zv
