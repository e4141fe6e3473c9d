/*
 * Checks the font helpers and the palette colour resolver. Classic names map to the interface sans
 * family, symbol characters become Unicode, font text survives a parse and a write, and system
 * colours follow QApplication's palette.
 */
#include "controls/ui/fuentes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

#include "controls/ui/colores_paleta.h"
#include "core/colores_ole.h"

namespace zv {
namespace {

TEST(FuentesTest, ClassicSansTypefacesBecomeTheSystemSans) {
  // The expected family follows the header's rule: Liberation Sans where installed, otherwise the
  // system's general font.
  const QString sans = QFontDatabase::families().contains("Liberation Sans")
                           ? QString("Liberation Sans")
                           : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  // "arial" in lower case checks that case is ignored. "Symbol" also maps to the sans family; only
  // its characters are rewritten.
  for (const char* n : {"MS Sans Serif", "arial", "Symbol"}) EXPECT_EQ(FamiliaFuente(n), sans) << n;
  EXPECT_EQ(FamiliaFuente("Courier New"), "Courier New");
}

TEST(FuentesTest, SymbolGlyphsBecomeUnicode) {
  struct Caso {
    QString entrada, salida;
  } casos[] = {
      {"a", QString(QChar(0x03B1))},                    // alpha
      {"D", QString(QChar(0x0394))},                    // capital delta
      {QString(QChar(0xAE)), QString(QChar(0x2192))},   // right arrow
      {QString(QChar(0xB3)), QString(QChar(0x2265))},   // greater or equal
      {QString(QChar(0xC6)), QString(QChar(0x2205))},   // empty set (bar diameters)
      {"&1 (", "&1 ("},                                  // same in both encodings
      {QString(QChar(0x20AC)), QString(QChar(0x20AC))}, // outside the 8-bit range
  };
  for (const auto& c : casos) EXPECT_EQ(TextoSimbolo(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(FuentesTest, FontTextRoundTrip) {
  QFont base("Liberation Sans", 9);
  const QFont f = FuenteDeTexto("Arial;10.5;-1;0;-1", base);
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 10.5);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(f.italic());
  EXPECT_TRUE(f.underline());
  // Five fields go in and six come out. The missing strikeout keeps the base's false and is
  // written as 0.
  EXPECT_EQ(TextoDeFuente(f, "Arial"), "Arial;10.5;-1;0;-1;0");
  // Missing or bad fields keep the base.
  const QFont g = FuenteDeTexto(";abc", base);
  // In ";abc" the blank family keeps the base family, and "abc" does not parse, so the size stays
  // 9.
  EXPECT_EQ(g.family(), base.family());
  EXPECT_DOUBLE_EQ(g.pointSizeF(), 9.0);
}

TEST(ColoresPaletaTest, SystemColoursFollowTheApplicationPalette) {
  // Installing before setPalette still works because the resolver reads the palette at each
  // lookup.
  InstalaColoresPaleta();
  const QPalette antes = QApplication::palette();
  QPalette p = antes;
  p.setColor(QPalette::Button, QColor(10, 20, 30));
  p.setColor(QPalette::Highlight, QColor(40, 50, 60));
  QApplication::setPalette(p);
  EXPECT_EQ(TraduceColorOle(kOleCaraBoton), ColorRGBBytes(10, 20, 30));
  // A second system colour value is expected to come from the Highlight entry set above.
  EXPECT_EQ(TraduceColorOle(0x8000000Du), ColorRGBBytes(40, 50, 60));
  // Restores the palette so later tests see the original colours.
  QApplication::setPalette(antes);
}

}  // namespace
}  // namespace zv
