#include "core/colocacion_ventana.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(ColocacionVentana, CentredOnTheOpenerAndKeptOnTheScreen) {
  const RectPantalla pantalla{0, 0, 1366, 900};
  const RectPantalla abridor{100, 100, 800, 600};
  struct Caso {
    const char* que;
    RectPantalla ventana;
    const RectPantalla* abridor;
    bool propia;
    RectPantalla esperado;
  } casos[] = {
      // (800 - 400) / 2 + 100 = 300; (600 - 300) / 2 + 100 = 250
      {"centred on the opener", {0, 0, 400, 300}, &abridor, false, {300, 250, 400, 300}},
      // (1366 - 400) / 2 = 483; (900 - 300) / 2 = 300
      {"no opener: centred on the screen", {0, 0, 400, 300}, nullptr, false, {483, 300, 400, 300}},
      // centre would give y = 100 + (600 - 850) / 2 = -25: pulled down to 0
      {"taller than the opener", {0, 0, 400, 850}, &abridor, false, {300, 0, 400, 850}},
      {"own position kept", {50, 60, 400, 300}, &abridor, true, {50, 60, 400, 300}},
      // 1200 + 400 > 1366 -> x = 966; 800 + 300 > 900 -> y = 600
      {"own position off the right and bottom", {1200, 800, 400, 300}, &abridor, true,
       {966, 600, 400, 300}},
      {"own position off the left and top", {-500, -40, 400, 300}, nullptr, true,
       {0, 0, 400, 300}},
      // 1248 x 954 on a 900-pixel screen: the caption stays reachable
      {"larger than the screen", {0, 0, 1248, 954}, &abridor, false, {0, 0, 1248, 954}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ColocaVentana(c.ventana, c.abridor, pantalla, c.propia), c.esperado) << c.que;
  // A second screen to the right: the window stays on the opener's screen.
  const RectPantalla derecha{1366, 0, 1920, 1080};
  const RectPantalla abridor2{3000, 500, 300, 200};
  EXPECT_EQ(ColocaVentana({0, 0, 600, 400}, &abridor2, derecha, false),
            (RectPantalla{2686, 400, 600, 400}));
}

}  // namespace
}  // namespace zv
