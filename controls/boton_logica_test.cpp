/*
 * Checks the button's pure logic with gtest: tone shifts, colour schemes, access keys, rounding,
 * gradient steps, focus and caption rectangles, picture placement, window shapes and picture
 * pixels. Colours are built with ColorRGBBytes and read back with Azul from core/colores_ole.h,
 * and each expected value is worked by hand in the comment above its check, so a changed rule
 * shows up as a changed number.
 */
#include "controls/boton_logica.h"

#include <gtest/gtest.h>

#include "core/colores_ole.h"

namespace zv {
namespace {

// A grey whose three channels all equal v, so one expectation covers every channel.
std::uint32_t Gris(int v) { return ColorRGBBytes(v, v, v); }

TEST(BotonColoresTest, VariaTonoShiftsClampsAndScalesBlue) {
  // 48/32/16 by +48 proportional: 96, 80, 16 + (16*48)\192 = 16 + 4 = 20.
  EXPECT_EQ(VariaTono(ColorRGBBytes(48, 32, 16), 48, true), ColorRGBBytes(96, 80, 20));
  // Plain: blue also + 48.
  EXPECT_EQ(VariaTono(ColorRGBBytes(48, 32, 16), 48, false), ColorRGBBytes(96, 80, 64));
  // Clamping at both ends; soft bevel halves -64 to -32, and -7 to -3.
  EXPECT_EQ(VariaTono(ColorRGBBytes(250, 5, 128), 10, false), ColorRGBBytes(255, 15, 138));
  EXPECT_EQ(VariaTono(ColorRGBBytes(250, 5, 128), -10, false), ColorRGBBytes(240, 0, 118));
  EXPECT_EQ(VariaTono(Gris(128), -64, false, true), Gris(96));
  EXPECT_EQ(VariaTono(Gris(100), -7, false, true), Gris(97));
  // Proportional darkening of blue 100 by -50: 100 + (100*-50)/192 = 100 - 26 = 74.
  EXPECT_EQ(Azul(VariaTono(ColorRGBBytes(0, 0, 100), -50, true)), 74);
}

TEST(BotonColoresTest, SuavizaTonoSqueezesIntoTheBaseRange) {
  // 176 + (79*0)\255 = 176; 176 + (79*255)\255 = 255; 176 + (79*128)\255 = 176 + 39 = 215.
  EXPECT_EQ(SuavizaTono(ColorRGBBytes(0, 255, 128), 176), ColorRGBBytes(176, 255, 215));
}

// Scheme 2 draws with the button's own BackColor, ForeColor and ForeOver; MaskColor keeps its
// default 0xC0C0C0.
TEST(BotonColoresTest, OwnColoursOfAMidGreyFace) {
  EntradaColores e;
  e.ColorScheme = 2;
  e.ButtonType = 7;
  e.BackColor = Gris(128);
  e.ForeColor = 0x0000FF;
  e.ForeOver = 0x00FF00;
  auto c = CalculaColores(e);
  // 128-64, 128+31, 128+47, max(0,128-192), 128-128, 128+48.
  EXPECT_EQ(c.ColCara, Gris(128));
  EXPECT_EQ(c.ColSombra, Gris(64));
  EXPECT_EQ(c.ColLuz, Gris(159));
  EXPECT_EQ(c.ColBrillo, Gris(175));
  EXPECT_EQ(c.ColOscuro, Gris(0));
  EXPECT_EQ(c.ColSeleccion, Gris(0));
  EXPECT_EQ(c.ColSeleccionSuave, Gris(128));
  EXPECT_EQ(c.ColBase, Gris(176));
  EXPECT_EQ(c.ColTexto, 0x0000FFu);
  EXPECT_EQ(c.ColTextoSobre, 0x00FF00u);
  EXPECT_EQ(c.ColMascara, 0xC0C0C0u);
  e.SoftBevel = true;  // every shift halved: 128-32
  EXPECT_EQ(CalculaColores(e).ColSombra, Gris(96));
  // The base shift of +48 is halved as well: 128 + 24 = 152.
  EXPECT_EQ(CalculaColores(e).ColBase, Gris(152));
  // Style 3 takes a proportional base: blue 16 + (16*48)\192 = 20.
  e.SoftBevel = false;
  e.ButtonType = 3;
  e.BackColor = ColorRGBBytes(48, 32, 16);
  EXPECT_EQ(CalculaColores(e).ColBase, ColorRGBBytes(96, 80, 20));
}

TEST(BotonColoresTest, SchemesAndTheirFallbacks) {
  EntradaColores e;
  e.BackColor = Gris(128);
  // Scheme 3 ignores BackColor and gives a fixed face of 0xC0C0C0.
  e.ColorScheme = 3;
  auto c3 = CalculaColores(e);
  EXPECT_EQ(c3.ColCara, 0xC0C0C0u);
  EXPECT_EQ(c3.ColSeleccionSuave, 0xD1ADADu);
  // Scheme 4 takes the container's resolved colours: face 200, light 200 + 31 = 231, and the
  // container's text as the hover text.
  e.ColorScheme = 4;
  e.FondoContenedor = Gris(200);
  e.TextoContenedor = 0x0000FF;
  auto c4 = CalculaColores(e);
  EXPECT_EQ(c4.ColCara, Gris(200));
  EXPECT_EQ(c4.ColLuz, Gris(231));
  EXPECT_EQ(c4.ColTextoSobre, 0x0000FFu);
  // A scheme no one names draws as the system scheme.
  e.ColorScheme = 1;
  auto c1 = CalculaColores(e);
  // Each out-of-range scheme, negative or too large, must match scheme 1 channel for channel.
  for (int s : {0, 7, -3, 99}) {
    e.ColorScheme = s;
    auto c = CalculaColores(e);
    EXPECT_EQ(c.ColCara, c1.ColCara) << s;
    EXPECT_EQ(c.ColSombra, c1.ColSombra) << s;
  }
  EXPECT_EQ(c1.ColCara, ColorSistema(RolColorSistema::CaraBoton));
  // A colour that names nothing resolves to black instead of failing.
  e.ColorScheme = 2;
  // 0xFFFFFFFF names no colour, so ColorRGB turns the face black.
  e.BackColor = 0xFFFFFFFF;
  EXPECT_EQ(CalculaColores(e).ColCara, 0u);
}

// Covers doubled ampersands as literal text, a trailing or lone ampersand, the empty caption, a
// digit key, and Latin-1 capitals such as Ñ and É lowered to ñ and é.
TEST(BotonTeclaAccesoTest, Table) {
  struct Caso {
    const char* caption;
    char32_t tecla;
  } casos[] = {
      {"&Calcular", U'c'},    {"Sa&lir", U'l'},      {"A&&B", 0},        {"A&&B &Ver", U'v'},
      {"Fin&", 0},            {"&", 0},              {"x", 0},           {"", 0},
      {"&&&x", U'x'},         {"&&&&x", 0},          {"a&&b&&c&d", 0},   {"&Ñandú", U'ñ'},
      {"&1 planta", U'1'},    {"&&", 0},             {"Ay&uda", U'u'},   {"&É", U'é'},
  };
  for (const auto& c : casos) EXPECT_EQ(TeclaAcceso(c.caption), c.tecla) << c.caption;
}

// Halves go to the even neighbour on both signs, so -2.5 gives -2 and -3.5 gives -4.
TEST(BotonRedondeoTest, HalvesGoToEven) {
  struct Caso {
    double v;
    long long r;
  } casos[] = {{10.5, 10}, {11.5, 12}, {8.25, 8}, {9.75, 10}, {-2.5, -2}, {-3.5, -4}, {12, 12}};
  for (const auto& c : casos) EXPECT_EQ(RedondeaPar(c.v), c.r) << c.v;
  // Gradients: H = 25 gives -(25/25) x i = -i for rows 1..25; H = 10 and 58
  // steps: -(5.8 x 5) = -29; row 1 of H = 4 with step 25: -6.25 -> -6.
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(PasoDegradado(25.0f, 25, i), -i);
  EXPECT_EQ(PasoDegradado(58.0f, 10, 5), -29);
  EXPECT_EQ(PasoDegradado(25.0f, 4, 1), -6);
  // A height of 0 yields a shift of 0 instead of dividing by zero.
  EXPECT_EQ(PasoDegradado(25.0f, 0, 1), 0);
}

TEST(BotonPlacementTest, FocusRectangleByStyle) {
  // Styles 7 and 13 inset the focus rectangle by 3 on every side; style 14 uses 6 at top and left
  // and 4 at right and bottom; any other style insets by 4.
  EXPECT_EQ(RectFocoBoton(7, 60, 20), (Rect{3, 3, 57, 17}));
  EXPECT_EQ(RectFocoBoton(13, 60, 20), (Rect{3, 3, 57, 17}));
  EXPECT_EQ(RectFocoBoton(14, 60, 20), (Rect{6, 6, 56, 16}));
  for (int t : {0, 1, 2, 6, 99}) EXPECT_EQ(RectFocoBoton(t, 60, 20), (Rect{4, 4, 56, 16})) << t;
}

TEST(BotonPlacementTest, CaptionAndPictureBeside) {
  // 100x30 button, 16x16 picture at the left, caption measured 40x14.
  const int W = 100, H = 30, ai = 16, hi = 16;
  // Position 0 puts the picture on the left, so the caption starts at picture width + 1 = 17 and
  // ends at W - 2 = 98, H - 2 = 28.
  Rect r0 = RectInicialTexto(0, W, H, ai, hi, {});
  EXPECT_EQ(r0, (Rect{17, 1, 98, 28}));
  Rect m{r0.left, r0.top, r0.left + 40, r0.top + 14};
  // dx = (100 - 57)\2 = 21, dy = (30 - 15)\2 = 7.
  Rect t = CentraTexto(0, W, H, ai, hi, m);
  // 17 + 21 = 38 and 57 + 21 = 78 across; 1 + 7 = 8 and 15 + 7 = 22 down.
  EXPECT_EQ(t, (Rect{38, 8, 78, 22}));
  // picture: x = 38 - 16 - 4 = 18, y = (30 - 16)\2 = 7.
  auto p = PosicionImagen(0, W, H, ai, hi, t, "Calcular", {});
  EXPECT_EQ(p.x, 18);
  EXPECT_EQ(p.y, 7);
  // Position 1: start (1,1,82,28), measured right 41: dx = (100-41-16-4)\2 = 19.
  Rect r1 = RectInicialTexto(1, W, H, ai, hi, {});
  Rect t1 = CentraTexto(1, W, H, ai, hi, {1, 1, 41, 15});
  EXPECT_EQ(r1, (Rect{1, 1, 82, 28}));
  // 1 + 19 = 20.
  EXPECT_EQ(t1.left, 20);
  EXPECT_EQ(PosicionImagen(1, W, H, ai, hi, t1, "x", {}).x, t1.right + 4);
  // Position 3: dy = (30 - 15 - 16 - 4)\2 = -5\2 = -2 (truncation towards zero).
  EXPECT_EQ(CentraTexto(3, W, H, ai, hi, {1, 1, 41, 15}).top, -1);
  // A caption of blanks, or position 4: the picture is centred.
  auto c = PosicionImagen(0, W, H, ai, hi, t, "   ", {});
  // Centred picture: (100 - 16)\2 = 42 across and (30 - 16)\2 = 7 down.
  EXPECT_EQ(c.x, 42);
  EXPECT_EQ(c.y, 7);
  auto c4 = PosicionImagen(4, W, H, ai, hi, t, "Calcular", {});
  EXPECT_EQ(c4.x, 42);
  // An unknown position keeps what was there.
  EXPECT_EQ(RectInicialTexto(9, W, H, ai, hi, {2, 3, 4, 5}), (Rect{2, 3, 4, 5}));
  EXPECT_EQ(CentraTexto(9, W, H, ai, hi, {2, 3, 4, 5}), (Rect{2, 3, 4, 5}));
  EXPECT_EQ(PosicionImagen(9, W, H, ai, hi, t, "x", {5, 6}).x, 5);
}

TEST(BotonPlacementTest, WindowShapes) {
  // On a 10x8 client, styles 1 and 14 cut four pixels, style 5 cuts two opposite corners, style 3
  // cuts twelve, style 13 is an ellipse, and the rest keep the full rectangle.
  EXPECT_EQ(RegionBoton(1, 10, 8).fuera.size(), 4u);
  EXPECT_EQ(RegionBoton(14, 10, 8).fuera.size(), 4u);
  auto r5 = RegionBoton(5, 10, 8).fuera;
  ASSERT_EQ(r5.size(), 2u);
  EXPECT_EQ(r5[0], (std::pair{9, 0}));
  EXPECT_EQ(r5[1], (std::pair{0, 7}));
  EXPECT_EQ(RegionBoton(3, 10, 8).fuera.size(), 12u);
  EXPECT_TRUE(RegionBoton(13, 10, 8).elipse);
  for (int t : {0, 2, 7, 11, 99}) {
    EXPECT_FALSE(RegionBoton(t, 10, 8).elipse);
    EXPECT_TRUE(RegionBoton(t, 10, 8).fuera.empty());
  }
}

TEST(BotonImagenTest, PixelRules) {
  // In 0x00BBGGRR the image pixel 0x102030 is red 48, green 32, blue 16, the values the fade below
  // mixes in as (2 x source + image)\3.
  const std::uint32_t mask = 0xC0C0C0, fondo = 0x102030;
  const std::uint32_t src = ColorRGBBytes(200, 100, 50);
  // Transparent pixels keep the image, unless the mask is off.
  EXPECT_EQ(PixelTransparente(mask, fondo, mask, true, -1, false, false, false), fondo);
  EXPECT_EQ(PixelTransparente(mask, fondo, mask, false, -1, false, false, false), mask);
  EXPECT_EQ(PixelTransparente(src, fondo, mask, true, -1, false, false, false), src);
  // Grey: round(200*0.3)=60; 60 + 59 + 5.5 = 124.5 -> 124 (half to even).
  EXPECT_EQ(PixelTransparente(src, fondo, mask, true, -1, false, true, true), 0x7C7C7Cu);
  // Fade over 48/32/16: (400+48)\3 = 149, (200+32)\3 = 77, (100+16)\3 = 38.
  EXPECT_EQ(PixelTransparente(src, fondo, mask, true, -1, false, false, true),
            ColorRGBBytes(149, 77, 38));
  // Silhouettes: 200+100+50 = 350 <= 384 is dark; 200+100+90 = 390 is not.
  EXPECT_EQ(PixelTransparente(src, fondo, mask, true, 0x0000FF, true, false, false), 0x0000FFu);
  // A pixel that is not dark under soloOscuro leaves the image pixel unchanged.
  EXPECT_EQ(PixelTransparente(ColorRGBBytes(200, 100, 90), fondo, mask, true, 0x0000FF, true,
                              false, false),
            fondo);
  // Without soloOscuro, a fill of 0 paints even a white source pixel, giving a black silhouette.
  EXPECT_EQ(PixelTransparente(0xFFFFFF, fondo, mask, true, 0, false, false, false), 0u);
}

}  // namespace
}  // namespace zv
