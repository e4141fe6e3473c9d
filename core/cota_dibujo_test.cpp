/*
 * Tests DibujaCota on a form with a picture box "Pict" holding two number boxes: TxAlto at index 2
 * and TxAncho outside an array. The first test checks the main line's ends, that each tick is
 * centred on its end at 45 degrees, and where the letter stands on either side. The second checks
 * that a redraw moves the same controls instead of adding any, and that MuestraCotas makes all
 * three lines follow the box's visibility.
 */
#include "core/cota_dibujo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zv {
namespace {

struct Trazo {
  int x1, y1, x2, y2;
};
// Turns left, top, width and height back into the two ends Situa set.
Trazo De(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

class CotaDibujo : public ::testing::Test {
 protected:
  CotaDibujo() : f("frmPrueba") {
    f.CreaEn("PictureBox", "Pict", -1, "", {0, 0, 5000, 4000});
    f.CreaNumero("TxAlto", 2, "Pict", {100, 100, 600, 285}, "220", 1, 1000);
    f.CreaNumero("TxAncho", -1, "Pict", {100, 500, 600, 285}, "150", 1, 1000);
  }
  Formulario f;
};

TEST_F(CotaDibujo, TicksCrossBothEndsObliquelyAndTheLetterStandsOnTheSideAsked) {
  Control& caja = f("TxAlto", 2);
  // A vertical line from (1000, 500) down to (1000, 2700), its letter on
  // the left.
  const Control& linea = DibujaCota(f, "Pict", caja, 1000, 500, 1000, 2700, {.letra = "H"});
  const Trazo l = De(linea);
  EXPECT_EQ(l.x1, 1000);
  EXPECT_EQ(l.y1, 500);
  EXPECT_EQ(l.x2, 1000);
  EXPECT_EQ(l.y2, 2700);
  // Lines 6 and 7 (box index 2): each tick is centred on its end and runs
  // at 45 degrees, as wide as it is tall.
  const int fin[2][2] = {{1000, 500}, {1000, 2700}};
  for (int j = 1; j <= 2; ++j) {
    // Box index 2 gives Base 6, so the ticks are 7 and 8.
    const Trazo t = De(f("CotaTxAlto", 6 + j));
    EXPECT_NEAR((t.x1 + t.x2) / 2.0, fin[j - 1][0], 1) << j;
    EXPECT_NEAR((t.y1 + t.y2) / 2.0, fin[j - 1][1], 1) << j;
    EXPECT_GT(std::abs(t.x2 - t.x1), 40) << j;
    // On a vertical line the tick's horizontal and vertical offsets are equal, so its width and
    // height match.
    EXPECT_EQ(std::abs(t.x2 - t.x1), std::abs(t.y2 - t.y1)) << j;
  }
  const Control* letra = LetraDeCota(f, caja);
  ASSERT_NE(letra, nullptr);
  EXPECT_EQ(letra->Caption(), "H");
  EXPECT_LT(letra->Left() + letra->Width(), 1000);
  // The midpoint of 500..2700 is 1600.
  EXPECT_NEAR(letra->Top() + letra->Height() / 2.0, 1600, 1);

  DibujaCota(f, "Pict", caja, 1000, 500, 1000, 2700, {.letra = "H", .lado = LadoCota::Derecha});
  // The same label control is moved, so `letra` still points at it; on the right its left is 1000
  // + 40.
  EXPECT_GT(letra->Left(), 1000);
}

TEST_F(CotaDibujo, RedrawingMovesTheSameLinesAndVisibilityFollowsTheBox) {
  Control& caja = f["TxAncho"];
  DibujaCota(f, "Pict", caja, 500, 3000, 2000, 3000);
  const std::size_t controles = f.Controles().size();
  DibujaCota(f, "Pict", caja, 700, 3100, 2500, 3100);
  // An unchanged control count shows the second draw created nothing.
  EXPECT_EQ(f.Controles().size(), controles);
  ASSERT_NE(CotaDe(f, caja), nullptr);
  EXPECT_EQ(De(*CotaDe(f, caja)).x2, 2500);
  // The default style has no letter, so no letter label exists.
  EXPECT_EQ(LetraDeCota(f, caja), nullptr);

  caja.FijaVisible(false);
  MuestraCotas(f);
  // TxAncho is outside an array, so its lines are 0..2.
  for (int j = 0; j <= 2; ++j) EXPECT_FALSE(f("CotaTxAncho", j).Visible()) << j;
  caja.FijaVisible(true);
  MuestraCotas(f);
  for (int j = 0; j <= 2; ++j) EXPECT_TRUE(f("CotaTxAncho", j).Visible()) << j;
}

}  // namespace
}  // namespace zv
