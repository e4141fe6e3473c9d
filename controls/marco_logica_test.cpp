/*
 * Checks colour shifting and the frame's schemes against hand-computed channels, and the panel
 * drop against a 300 by 200 inner area.
 */
#include "controls/marco_logica.h"

#include <gtest/gtest.h>

#include "core/colores_ole.h"

namespace zv {
namespace {

TEST(MarcoColoresTest, DesplazaColorClampsAndResolves) {
  EXPECT_EQ(DesplazaColor(ColorRGBBytes(250, 10, 100), 30), ColorRGBBytes(255, 40, 130));
  EXPECT_EQ(DesplazaColor(ColorRGBBytes(250, 10, 100), -30), ColorRGBBytes(220, 0, 70));
  // A zero shift still resolves the system colour, so the result is the button face and not the
  // raw OLE value.
  EXPECT_EQ(DesplazaColor(kOleCaraBoton, 0), ColorSistema(RolColorSistema::CaraBoton));
  // An unresolvable colour is taken as the button face.
  const auto cara = ColorSistema(RolColorSistema::CaraBoton);
  EXPECT_EQ(TraduceColorMarco(0xFFFFFFFFu), cara);
  EXPECT_EQ(DesplazaColor(0xFFFFFFFFu, -15),
            ColorRGBBytes(Rojo(cara) - 15, Verde(cara) - 15, Azul(cara) - 15));
}

TEST(MarcoColoresTest, SchemesAndReliefs) {
  EntradaColoresMarco e;
  e.FondoContenedor = ColorRGBBytes(100, 100, 100);
  e.TextoVentana = 0x0000FF;
  e.BackColor = ColorRGBBytes(10, 20, 30);
  e.BorderCol1 = ColorRGBBytes(50, 60, 70);
  e.BorderCol2 = ColorRGBBytes(1, 2, 3);
  e.ForeColor = 0x00FF00;
  auto c2 = CalculaColoresMarco(e);  // everything from the container: 100 +-30, +-15
  EXPECT_EQ(c2.Base, ColorRGBBytes(100, 100, 100));
  EXPECT_EQ(c2.Luz, ColorRGBBytes(130, 130, 130));
  EXPECT_EQ(c2.Oscuro, ColorRGBBytes(70, 70, 70));
  // Relief 0 is not raised, so F1 darkens 100 by 15 to 85 and F2 lightens it to 115.
  EXPECT_EQ(c2.F1, ColorRGBBytes(85, 85, 85));
  EXPECT_EQ(c2.F2, ColorRGBBytes(115, 115, 115));
  EXPECT_EQ(c2.Texto, 0x0000FFu);
  e.BorderRelief = 4;  // raised reliefs swap the fills
  EXPECT_EQ(CalculaColoresMarco(e).F1, ColorRGBBytes(115, 115, 115));
  // With style 1 the base stays the container's background, but Luz and Oscuro shift BorderCol1 by
  // 40: 50,60,70 gives 90,100,110 and 10,20,30.
  e.ColorStyle = 1;
  auto c1 = CalculaColoresMarco(e);
  EXPECT_EQ(c1.Base, ColorRGBBytes(100, 100, 100));
  EXPECT_EQ(c1.Luz, ColorRGBBytes(90, 100, 110));
  EXPECT_EQ(c1.Oscuro, ColorRGBBytes(10, 20, 30));
  EXPECT_EQ(c1.F1, ColorRGBBytes(50, 60, 70));
  EXPECT_EQ(c1.F2, ColorRGBBytes(1, 2, 3));
  EXPECT_EQ(c1.Texto, 0x00FF00u);
  // Only style 0 takes the frame's own BackColor as base.
  e.ColorStyle = 0;
  EXPECT_EQ(CalculaColoresMarco(e).Base, ColorRGBBytes(10, 20, 30));
}

TEST(MarcoSoltarTest, DropKeepsCentreAndTopInside) {
  struct Caso {
    int left, top, ancho;
    int eLeft, eTop;
  } casos[] = {
      {50, 40, 100, 50, 40},     // inside: unchanged
      {-80, 40, 100, -50, 40},   // centre -30 -> 0: left = -100/2
      {350, 40, 100, 250, 40},   // centre 400 -> 300: left = 300 - 50
      {50, 500, 100, 50, 190},   // 510 -> 200: top = 200 - 10
      {50, -30, 100, 50, -10},   // -20 -> 0: top = -10
      {-80, 500, 100, -50, 190}, // both
      {-80, 40, 101, -50, 40},   // odd width: -50.5 halves to even -> -50
  };
  // Width 101 at left -80 gives a half of 50.5; the centre is clamped to 0, so left is -50.5,
  // which the case expects RedondeaPar to turn into -50.
  for (const auto& c : casos) {
    auto p = PosicionSoltar(c.left, c.top, c.ancho, 300, 200);
    EXPECT_EQ(p.left, c.eLeft) << c.left << "," << c.top;
    EXPECT_EQ(p.top, c.eTop) << c.left << "," << c.top;
  }
}

}  // namespace
}  // namespace zv
