#include "controls/maquina_boton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// A button with a recording window: every event and every drawn look lands in
// one log, so the tests read the observable sequence.
struct Banco {
  MaquinaBoton m;
  std::vector<std::string> log;
  bool dentro = true;

  Banco() {
    m.Mostrado = true;
    m.AltoBoton = 20;
    m.Caption = "Calcular";
    m.Click = [this] { log.push_back("Click"); };
    m.MouseOver = [this] { log.push_back("Over"); };
    m.MouseOut = [this] { log.push_back("Out"); };
    m.MouseDown = [this](int& b, int&, float& x, float& y) {
      log.push_back("Down" + std::to_string(b) + "@" + std::to_string(int(x)) + "," +
                    std::to_string(int(y)));
    };
    m.MouseUp = [this](int& b, int&, float&, float&) { log.push_back("Up" + std::to_string(b)); };
    m.Pinta = [this](int e) {
      log.push_back(std::string(e == 2 ? "[abajo" : "[arriba") + (m.RatonEncima ? "*]" : "]"));
    };
    m.RatonDentro = [this] { return dentro; };
    m.MueveFoco = [this](bool atras) { log.push_back(atras ? "ShiftTab" : "Tab"); };
    m.CapturaRaton = [this] { log.push_back("Captura"); };
  }
  std::vector<std::string> Toma() { return std::exchange(log, {}); }
  using V = std::vector<std::string>;
};

TEST(MaquinaBotonTest, ClickDoubleClickAndRightClick) {
  Banco b;
  b.m.PulsaRaton(1, 0, 5, 6);
  b.m.SueltaRaton(1, 0, 5, 6, true);
  EXPECT_EQ(b.Toma(), (Banco::V{"Down1@5,6", "[abajo]", "Up1", "[arriba]", "Click"}));
  // Second press of a double click arrives as a double-click notification.
  b.m.DobleClickVentana();
  b.m.SueltaRaton(1, 0, 5, 6, false);
  EXPECT_EQ(b.Toma(), (Banco::V{"Down1@0,0", "[abajo]", "Captura", "Up1", "[arriba]"}));
  // Right button: events, no pressed look, no Click even if the window
  // reports one; its double click starts nothing.
  b.m.PulsaRaton(2, 0, 1, 1);
  b.m.SueltaRaton(2, 0, 1, 1, true);
  b.m.DobleClickVentana();
  EXPECT_EQ(b.Toma(), (Banco::V{"Down2@1,1", "Up2"}));
  // A handler that turns the press into a right press changes what happens.
  b.m.MouseDown = [](int& btn, int&, float&, float&) { btn = 2; };
  b.m.PulsaRaton(1, 0, 0, 0);
  b.m.SueltaRaton(1, 0, 0, 0, true);
  EXPECT_EQ(b.Toma(), (Banco::V{"Up1"}));  // drawn up already; no Click
}

TEST(MaquinaBotonTest, HoverRaisesOneOverAndOneOut) {
  Banco b;
  b.dentro = true;
  for (int i = 0; i < 3; ++i) b.m.MueveRaton(0, 0, float(i), 1);
  b.dentro = false;
  b.m.CompruebaHover();
  b.m.CompruebaHover();
  b.m.MueveRaton(0, 0, 50, 50);
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba*]", "Over", "[arriba]", "Out"}));
}

TEST(MaquinaBotonTest, DragOffAndBack) {
  Banco b;
  b.m.MueveRaton(0, 0, 1, 1);
  b.m.PulsaRaton(1, 0, 1, 1);
  b.Toma();
  b.dentro = false;
  b.m.MueveRaton(1, 0, 90, 1);  // leaves while held: up look, hover ends
  b.dentro = true;
  b.m.MueveRaton(1, 0, 2, 1);   // back on: pressed again
  // Until the hover watch notices, the up look is still the hovered one.
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba*]", "[arriba]", "Out", "[abajo*]"}));
  EXPECT_FALSE(b.m.RatonEncima);
  // Released outside: no Click.
  b.dentro = false;
  b.m.MueveRaton(1, 0, 90, 1);
  b.m.SueltaRaton(1, 0, 90, 1, false);
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba]", "Up1"}));
  // The next plain move over the button is a new hover.
  b.dentro = true;
  b.m.MueveRaton(0, 0, 3, 3);
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba*]", "Over"}));
}

TEST(MaquinaBotonTest, SpaceArrowsAndForeignRelease) {
  Banco b;
  b.m.PulsaTecla(32, 0);
  b.m.SueltaTecla(32, 0);
  EXPECT_EQ(b.Toma(), (Banco::V{"[abajo]", "[arriba]", "Click"}));
  // The press of another key last: a stray space release clicks nothing.
  b.m.PulsaTecla(65, 0);
  b.m.SueltaTecla(32, 0);
  b.m.PulsaTecla(37, 0);
  b.m.PulsaTecla(40, 0);
  EXPECT_EQ(b.Toma(), (Banco::V{"ShiftTab", "Tab"}));
  // A window that zeroes KeyCode in KeyDown cancels the space press.
  b.m.KeyDown = [](int& k, int&) { k = 0; };
  b.m.PulsaTecla(32, 0);
  b.m.SueltaTecla(32, 0);
  EXPECT_TRUE(b.Toma().empty());
}

TEST(MaquinaBotonTest, ToggleValueAndAccessKey) {
  Banco b;
  b.m.CheckBoxBehaviour = true;
  bool valorEnClick = false;
  b.m.Click = [&] { valorEnClick = b.m.Value; };
  b.m.PulsaRaton(1, 0, 1, 1);
  b.m.SueltaRaton(1, 0, 1, 1, true);
  EXPECT_TRUE(b.m.Value);
  EXPECT_TRUE(valorEnClick);  // the handler already sees the new value
  // The release draws up, then the set toggle takes its pressed look.
  EXPECT_EQ(b.Toma(), (Banco::V{"Down1@1,1", "[abajo]", "Up1", "[arriba]", "[abajo]"}));
  b.m.TeclaAccesoPulsada();
  EXPECT_FALSE(b.m.Value);
  EXPECT_FALSE(valorEnClick);
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba]"}));
  // The access key of a disabled button does nothing.
  b.m.Enabled = false;
  b.m.TeclaAccesoPulsada();
  EXPECT_FALSE(b.m.Value);
}

TEST(MaquinaBotonTest, RedrawGate) {
  Banco b;
  b.m.DibujaBoton(0, false);  // the caption was never drawn
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba]"}));
  b.m.DibujaBoton(0, false);  // nothing changed
  b.m.Mostrado = false;
  b.m.DibujaBoton(2, true);
  b.m.Mostrado = true;
  b.m.AltoBoton = 0;  // a zero-height button never draws
  b.m.DibujaBoton(2, true);
  EXPECT_TRUE(b.Toma().empty());
  b.m.AltoBoton = 20;
  b.m.Caption = "Otro";
  b.m.DibujaBoton(0, false);  // caption changed
  b.m.GanaFoco();             // as before, forced
  EXPECT_EQ(b.Toma(), (Banco::V{"[arriba]", "[arriba]"}));
  EXPECT_TRUE(b.m.TieneFoco);
}

}  // namespace
}  // namespace zv
