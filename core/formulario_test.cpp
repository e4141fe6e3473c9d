#include "core/formulario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app_error.h"

namespace zv {
namespace {

// A small beam-like window: every kind whose firing differs.
struct VentanaFormulario {
  Formulario f{"frmPrueba"};
  std::vector<std::string> log;
  VentanaFormulario() {
    f.Crea("TextBox", "txtTitulo").FijaText("Viga 1");
    for (int i = 0; i <= 2; ++i) f.Crea("TextBox", "TxtQ", i).FijaText("1");
    f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1", "Planta baja"});
    f.Crea("ListBox", "List1").FijaLista({"a", "b", "a"});
    f.Crea("CheckBox", "ChVigIzq").FijaValue(1);
    f.Crea("Frame", "Fr1");
    f.Crea("OptionButton", "Op", 0).FijaContainer("Fr1");
    f.Crea("OptionButton", "Op", 1).FijaContainer("Fr1");
    f.Crea("OptionButton", "OpOtro");  // same window, other container
    f.Crea("CommandButton", "CmdCalcular");
    f.Crea("UCNumDiamSep", "UCArCer", 0).FijaProp("NumBarras", "1");
    for (const char* n : {"txtTitulo", "TxtQ", "CmbPlanta", "List1", "ChVigIzq", "Op", "OpOtro",
                          "CmdCalcular", "UCArCer"})
      for (Evento e : {Evento::Click, Evento::Change, Evento::Cambio, Evento::DblClick})
        f.On(n, e, [this, e](Control& c) {
          static const char* nombres[] = {"Click", "DblClick", "Change"};
          std::string ev = e == Evento::Cambio ? "Cambio" : nombres[static_cast<int>(e)];
          log.push_back(c.NombreCompleto() + "." + ev);
        });
  }
};

TEST(Formulario, FiringRuleForChangesByCode) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> accion;
    std::vector<std::string> esperado;
  };
  const std::vector<Caso> casos = {
      {"text differs",
       [](Formulario& f) { f["txtTitulo"].FijaText("Viga 2"); },
       {"txtTitulo.Change"}},
      {"same text", [](Formulario& f) { f["txtTitulo"].FijaText("Viga 1"); }, {}},
      {"array member", [](Formulario& f) { f("TxtQ", 2).FijaText("2.5"); }, {"TxtQ(2).Change"}},
      {"combo index changes",
       [](Formulario& f) { f["CmbPlanta"].FijaListIndex(1); },
       {"CmbPlanta.Click"}},
      {"combo index to -1 from -1", [](Formulario& f) { f["CmbPlanta"].FijaListIndex(-1); }, {}},
      {"list index", [](Formulario& f) { f["List1"].FijaListIndex(2); }, {"List1.Click"}},
      {"check changes", [](Formulario& f) { f["ChVigIzq"].FijaValue(2); }, {"ChVigIzq.Click"}},
      {"check same", [](Formulario& f) { f["ChVigIzq"].FijaValue(1); }, {}},
      {"option True", [](Formulario& f) { f("Op", 0).FijaValue(1); }, {"Op(0).Click"}},
      {"option False",
       [](Formulario& f) {
         f("Op", 0).FijaValue(1);
         f("Op", 0).FijaValue(0);
       },
       {"Op(0).Click"}},
      {"option True twice",
       [](Formulario& f) {
         f("Op", 1).FijaValue(1);
         f("Op", 1).FijaValue(1);
       },
       {"Op(1).Click"}},
      {"picker property",
       [](Formulario& f) { f("UCArCer", 0).FijaProp("Diametro", "8"); },
       {"UCArCer(0).Cambio"}},
      {"same picker property",
       [](Formulario& f) { f("UCArCer", 0).FijaProp("NumBarras", "1"); },
       {}},
      {"caption, tip, visible fire nothing",
       [](Formulario& f) { f["CmdCalcular"].FijaCaption("X").FijaToolTip("t").FijaVisible(false); },
       {}},
  };
  for (const auto& caso : casos) {
    VentanaFormulario v;
    caso.accion(v.f);
    EXPECT_EQ(v.log, caso.esperado) << caso.que;
  }
}

TEST(Formulario, OptionClearsSiblingsOfItsContainerOnlyWithoutFiringThem) {
  VentanaFormulario v;
  v.f("Op", 0).FijaValue(1);
  v.f["OpOtro"].FijaValue(1);
  v.log.clear();
  v.f("Op", 1).UsuarioPulsa();
  EXPECT_EQ(v.f("Op", 0).Value(), 0);
  EXPECT_EQ(v.f("Op", 1).Value(), 1);
  EXPECT_EQ(v.f["OpOtro"].Value(), 1);  // another container
  EXPECT_EQ(v.log, std::vector<std::string>{"Op(1).Click"});
}

TEST(Formulario, UserClickOnCheckBoxCyclesOnlyBetweenZeroAndOne) {
  const int casos[][2] = {{0, 1}, {1, 0}, {2, 0}};
  for (auto [antes, despues] : casos) {
    VentanaFormulario v;
    v.f["ChVigIzq"].FijaValue(antes);
    v.log.clear();
    v.f["ChVigIzq"].UsuarioPulsa();
    EXPECT_EQ(v.f["ChVigIzq"].Value(), despues) << antes;
    EXPECT_EQ(v.log, std::vector<std::string>{"ChVigIzq.Click"});
  }
}

TEST(Formulario, CheckSetInsideItsOwnClickRunsItAgain) {
  Formulario f("frm");
  f.Crea("CheckBox", "Ch");
  int veces = 0;
  f.On("Ch", Evento::Click, [&](Control& c) {
    ++veces;
    if (c.Value() == 1) c.FijaValue(0);  // refuses the tick
  });
  f["Ch"].UsuarioPulsa();
  EXPECT_EQ(veces, 2);
  EXPECT_EQ(f["Ch"].Value(), 0);
}

TEST(Formulario, EndlessHandlerChainStopsWithAnErrorInsteadOfOverflowingTheStack) {
  Formulario f("frm");
  f.Crea("CheckBox", "Ch");
  f.On("Ch", Evento::Click, [](Control& c) { c.FijaValue(c.Value() == 1 ? 0 : 1); });
  try {
    f["Ch"].FijaValue(1);
    FAIL();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), 28);
  }
  // The guard unwinds: the window works afterwards.
  f.On("Ch", Evento::Click, [] {});
  f["Ch"].FijaValue(2);
  EXPECT_EQ(f["Ch"].Value(), 2);
}

TEST(Formulario, ComboIndexFromCodeRunsClickOnceAndCargandoSilencesAHandlerThatTestsIt) {
  Formulario f("frm");
  f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1"});
  f.Crea("CheckBox", "ChPilIzq");
  int clicks = 0;
  f.On("CmbPlanta", Evento::Click, [&](Control& c) {
    ++clicks;
    if (!Cargando && c.ListIndex() != 0) c.Form()["ChPilIzq"].FijaValue(1);
  });
  f["CmbPlanta"].FijaListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f["ChPilIzq"].Value(), 1);
  EXPECT_EQ(f["CmbPlanta"].Text(), "Planta 1");  // a list's text is its chosen item

  f["ChPilIzq"].FijaValue(0);
  Cargando = true;
  f["CmbPlanta"].FijaListIndex(0);
  f["CmbPlanta"].FijaListIndex(1);
  Cargando = false;
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(f["ChPilIzq"].Value(), 0);
}

TEST(Formulario, MarcaCargandoRestoresTheFlagWhenAHandlerFails) {
  Formulario f("frm");
  f.Crea("ComboBox", "CmbA").FijaLista({"x", "y"});
  f.Crea("TextBox", "txtTitulo");
  f.Crea("ComboBox", "CmbB").FijaLista({"x"});
  f.On("CmbB", Evento::Click, [] { throw AppError(13); });
  ASSERT_FALSE(Cargando);
  try {
    MarcaCargando carga;
    // Loading step of the element windows: every combo to 0, in creation order.
    for (Control* c : f.DeTipo("ComboBox")) c->FijaListIndex(0);
  } catch (const AppError&) {
  }
  EXPECT_FALSE(Cargando);
  EXPECT_EQ(f.DeTipo("ComboBox").size(), 2u);
  EXPECT_EQ(f["CmbA"].ListIndex(), 0);
  {
    MarcaCargando fuera;
    { MarcaCargando dentro; }
    EXPECT_TRUE(Cargando);  // a nested guard leaves the outer one in force
  }
  EXPECT_FALSE(Cargando);
}

TEST(Formulario, UserActionsRespectEnabledLockedAndKeyPressDiscards) {
  Formulario f("frm");
  f.Crea("TextBox", "txtTitulo");
  f.Crea("CommandButton", "Cmd");
  int clicks = 0;
  f.On("Cmd", Evento::Click, [&] { ++clicks; });
  // Characters a file name cannot hold are discarded, as the title box does.
  f.On("txtTitulo", Evento::KeyPress, [](Control&, ArgsEvento& a) {
    if (std::string("\\/:*?\"<>|").find(static_cast<char>(a.KeyAscii)) != std::string::npos)
      a.KeyAscii = 0;
  });
  f["txtTitulo"].UsuarioTeclea("Viga/1ñ");
  EXPECT_EQ(f["txtTitulo"].Text(), "Viga1ñ");
  f["txtTitulo"].UsuarioTeclea("\b");
  EXPECT_EQ(f["txtTitulo"].Text(), "Viga1");

  f["txtTitulo"].FijaLocked(true).UsuarioEscribe("otro");
  EXPECT_EQ(f["txtTitulo"].Text(), "Viga1");
  f["Cmd"].FijaEnabled(false).UsuarioPulsa();
  EXPECT_EQ(clicks, 0);
  f["Cmd"].FijaEnabled(true).UsuarioPulsa();
  EXPECT_EQ(clicks, 1);
}

TEST(Formulario, AddressingErrorsNameTheControl) {
  VentanaFormulario v;
  struct Caso {
    std::function<void()> accion;
    int numero;
    const char* en_mensaje;
  };
  const std::vector<Caso> casos = {
      {[&] { v.f["TxtX"]; }, 9, "TxtX"},
      {[&] { v.f("TxtQ", 7); }, 340, "TxtQ"},
      {[&] { v.f["TxtQ"]; }, 343, "TxtQ"},
      {[&] { v.f("txtTitulo", 0); }, 343, "txtTitulo"},
      {[&] { v.f["CmbPlanta"].FijaListIndex(3); }, 380, "CmbPlanta"},
      {[&] { v.f["ChVigIzq"].FijaValue(3); }, 380, "ChVigIzq"},
      {[&] { v.f.Crea("TextBox", "TXTTITULO"); }, 360, "TXTTITULO"},
      {[&] { v.f.Crea("TextBox", "TxtQ", 1); }, 360, "TxtQ"},
      {[&] { v.f.Load("TxtQ", 2); }, 360, "TxtQ"},
      {[&] { v.f.Load("txtTitulo", 1); }, 343, "txtTitulo"},
  };
  for (const auto& c : casos) {
    try {
      c.accion();
      ADD_FAILURE() << c.en_mensaje;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), c.numero) << c.en_mensaje;
      EXPECT_NE(std::string(e.what()).find(c.en_mensaje), std::string::npos) << e.what();
    }
  }
  // Names are found regardless of case, as the forms runtime finds them.
  EXPECT_EQ(&v.f["TXTTITULO"], &v.f["txtTitulo"]);
}

TEST(Formulario, ArraysGrowAsHiddenCopiesOfTheirLowestMemberKeepingOrderAndHandlers) {
  VentanaFormulario v;
  v.f("TxtQ", 0).FijaText("7").FijaToolTip("carga");
  Control& nuevo = v.f.Load("TxtQ", 5);
  EXPECT_EQ(nuevo.Text(), "7");
  EXPECT_EQ(nuevo.ToolTipText(), "carga");
  EXPECT_FALSE(nuevo.Visible());
  EXPECT_EQ(v.f.UBound("TxtQ"), 5);
  EXPECT_EQ(v.f.Controles().back().get(), &nuevo);  // appended to the creation order
  std::vector<int> indices;
  for (Control* c : v.f.Array("TxtQ")) indices.push_back(c->Index());
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 5}));
  v.log.clear();
  nuevo.FijaText("8");
  EXPECT_EQ(v.log, std::vector<std::string>{"TxtQ(5).Change"});
  // A loaded option does not join its group selected.
  v.f("Op", 0).FijaValue(1);
  EXPECT_EQ(v.f.Load("Op", 2).Value(), 0);
}

// An action box stays one whatever its window does to its range later (a
// unit system's switch sets the range again) and in the members its array
// grows; a box with no range is no number and cannot be marked.
TEST(Formulario, AnActionBoxKeepsItsKindThroughANewRangeAndArrayGrowth) {
  VentanaFormulario v;
  EXPECT_FALSE(v.f("TxtQ", 0).EsAccion());
  v.f("TxtQ", 0).FijaRango(-1000, 1000).MarcaAccion();
  v.f("TxtQ", 1).FijaRango(0, 50);
  struct Caso {
    const char* que;
    std::function<const Control&()> caja;
    bool accion;
  };
  const Caso casos[] = {
      {"marked", [&]() -> const Control& { return v.f("TxtQ", 0); }, true},
      {"range set again",
       [&]() -> const Control& { return v.f("TxtQ", 0).FijaRango(-9810, 9810, "Carga"); }, true},
      {"grown from the marked member", [&]() -> const Control& { return v.f.Load("TxtQ", 5); },
       true},
      {"a range alone", [&]() -> const Control& { return v.f("TxtQ", 1); }, false},
      {"no range", [&]() -> const Control& { return v.f("TxtQ", 2); }, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.caja().EsAccion(), c.accion) << c.que;
  EXPECT_THROW(v.f("TxtQ", 2).MarcaAccion(), AppError);
}

// A graph's lines: thousands of members, declared from both ends towards
// the middle, are each found by index, kept in index order and refused when
// declared twice.
TEST(Formulario, LargeArraysDeclaredOutOfOrderAreFoundByIndex) {
  Formulario f("frm");
  constexpr int n = 3000;
  for (int k = 0; k < n / 2; ++k) {
    f.Crea("Line", "Lin", k);
    f.Crea("Line", "Lin", n - 1 - k);
  }
  for (int i : {0, 1, n / 2 - 1, n / 2, n - 1}) EXPECT_EQ(f("LIN", i).Index(), i);
  EXPECT_EQ(f.LBound("Lin"), 0);
  EXPECT_EQ(f.UBound("Lin"), n - 1);
  const std::vector<Control*> miembros = f.Array("lin");
  ASSERT_EQ(miembros.size(), static_cast<size_t>(n));
  EXPECT_TRUE(std::is_sorted(miembros.begin(), miembros.end(),
                             [](Control* a, Control* b) { return a->Index() < b->Index(); }));
  EXPECT_EQ(f.Busca("Lin", n), nullptr);
  EXPECT_FALSE(f.Existe("Lin", -1));
  EXPECT_TRUE(f.Existe("lin", 1234));
  for (int i : {0, n / 2, n - 1}) EXPECT_THROW(f.Crea("Line", "lin", i), AppError);
  EXPECT_THROW(f.Crea("Line", "Lin"), AppError);
  EXPECT_EQ(f.Controles().size(), static_cast<size_t>(n));  // refusals add nothing
  // A member added later in the middle of the indices keeps the order.
  f.Load("Lin", n + 5);
  f.Crea("Line", "Lin", n + 1);
  EXPECT_EQ(f.Array("Lin")[n]->Index(), n + 1);
  EXPECT_EQ(f.UBound("Lin"), n + 5);
}

// Ticking a whole list: one notification, no Click per item, the current
// entry kept; only a multi-select list has ticks.
TEST(Formulario, AWholeListIsTickedWithOneNotification) {
  struct Cuenta : ObservadorFormulario {
    std::vector<Aspecto> vistos;
    void ControlCambiado(Control&, Aspecto a) override { vistos.push_back(a); }
  } obs;
  Formulario f("frm");
  Control& l = f.Crea("ListBox", "Lista").FijaMultiSelect(true);
  l.FijaLista(std::vector<std::string>(500, "x"));
  l.FijaSelected(3, true);
  const int actual = l.ListIndex();
  int clics = 0;
  f.On("Lista", Evento::Click, [&] { ++clics; });
  f.Observa(&obs);
  l.FijaSeleccionTodos(true);
  EXPECT_EQ(obs.vistos, std::vector<Aspecto>{Aspecto::Seleccion});
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(l.ListIndex(), actual);
  for (int i : {0, 3, 499}) EXPECT_TRUE(l.Selected(i));
  l.FijaSeleccionTodos(true);  // nothing changes: nothing notified
  EXPECT_EQ(obs.vistos.size(), 1u);
  l.FijaSeleccionTodos(false);
  for (int i : {0, 3, 499}) EXPECT_FALSE(l.Selected(i));
  f.DejaDeObservar(&obs);
  EXPECT_THROW(f.Crea("ListBox", "Simple").FijaLista({"a"}).FijaSeleccionTodos(true), AppError);
}

TEST(Formulario, ListEditsKeepTheSelectionOnItsItem) {
  Formulario f("frm");
  Control& l = f.Crea("ComboBox", "Cmb").FijaLista({"a", "b", "c"});
  l.FijaListIndex(1);
  l.AddItem("x", 0);
  EXPECT_EQ(l.ListIndex(), 2);
  l.RemoveItem(0);
  EXPECT_EQ(l.ListIndex(), 1);
  l.RemoveItem(1);
  EXPECT_EQ(l.ListIndex(), -1);
  l.Clear();
  EXPECT_EQ(l.ListCount(), 0);
  EXPECT_THROW(l.List(0), AppError);
}

TEST(FormularioHelpers, SeleccionaEnListaMatchesExactly) {
  Formulario f("frm");
  Control& uno = f.Crea("ListBox", "L1").FijaLista({"Obra", "obra", "Obra"});
  SeleccionaEnLista(uno, "Obra");
  EXPECT_EQ(uno.ListIndex(), 2);  // single selection: the last equal item
  EXPECT_EQ(uno.Text(), "Obra");
  Control& varios =
      f.Crea("ListBox", "L2").FijaMultiSelect(true).FijaLista({"Obra", "obra", "Obra"});
  SeleccionaEnLista(varios, "Obra");
  EXPECT_TRUE(varios.Selected(0));
  EXPECT_FALSE(varios.Selected(1));
  EXPECT_TRUE(varios.Selected(2));
  Control& nada = f.Crea("ListBox", "L3").FijaLista({"Obra"});
  SeleccionaEnLista(nada, "OBRA");
  EXPECT_EQ(nada.ListIndex(), -1);
}

TEST(FormularioHelpers, RegistryOfLoadedWindows) {
  auto principal = std::make_unique<Formulario>("Menu");
  Formulario viga("frmVigHorm"), ayuda("frmHelp");
  int cargas = 0;
  bool cancelar = true;
  viga.OnForm(Evento::Load, [&] { ++cargas; });
  ayuda.OnForm(Evento::QueryUnload, [&](ArgsEvento& a) { a.Cancel = cancelar; });
  EXPECT_FALSE(FormCargado(viga));
  principal->Carga();
  viga.Show();
  viga.Show();
  ayuda.Carga();
  EXPECT_EQ(cargas, 1);
  EXPECT_TRUE(FormCargado(viga) && viga.Visible());

  // A window that refuses to close stays loaded.
  DescargaFormularios(*principal);
  EXPECT_FALSE(FormCargado(viga));
  EXPECT_TRUE(FormCargado(ayuda));
  EXPECT_TRUE(FormCargado(*principal));
  cancelar = false;
  DescargaFormularios(*principal);
  EXPECT_FALSE(FormCargado(ayuda));

  // A destroyed window leaves the registry.
  Formulario* p = principal.get();
  principal.reset();
  for (Formulario* g : FormulariosCargados()) EXPECT_NE(g, p);

  VerificaFormsAbiertos(viga);
  viga.Crea("TextBox", "TxtQ", 3);
  EXPECT_TRUE(EsVisible(viga, "TxtQ", 3));
  EXPECT_FALSE(EsVisible(viga, "TxtQ", 4));
  EXPECT_FALSE(EsVisible(viga, "TxtQ"));
}

TEST(Formulario, FocusFiresLostThenGot) {
  Formulario f("frm");
  f.Crea("TextBox", "A");
  f.Crea("TextBox", "B");
  std::vector<std::string> log;
  for (const char* n : {"A", "B"}) {
    f.On(n, Evento::GotFocus, [&, n] { log.push_back(std::string(n) + "+"); });
    f.On(n, Evento::LostFocus, [&, n] { log.push_back(std::string(n) + "-"); });
  }
  f.Enfoca(f["A"]);
  f.Enfoca(f["B"]);
  f.Enfoca(f["B"]);
  EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+"}));
}

}  // namespace
}  // namespace zv
