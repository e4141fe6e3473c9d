#include "controls/ui/lienzo_gdi.h"

#include <gtest/gtest.h>

#include "controls/ui/sondas_prueba.h"

namespace zv {
namespace {

using prueba::G;
using prueba::PixelDe;

// On a scaled screen the drawn controls keep their one-pixel tables in
// logical pixels; each logical pixel must cover its whole device block and
// nothing of its neighbours', or lines come out broken or doubled.
TEST(LienzoEscalado, EachLogicalPixelCoversItsDeviceBlock) {
  struct Caso {
    double ratio;
    int x, y;           // logical pixel drawn
    int d0, d1;         // device columns/rows it must cover: [d0, d1)
  };
  // ratio 2: logical 3 → device 6, 7. ratio 1.5: logical 3 → floor(4.5)=4
  // .. floor(6)=6, so device 4 and 5.
  for (const Caso c : {Caso{2.0, 3, 3, 6, 8}, Caso{1.5, 3, 3, 4, 6}}) {
    QImage img = ImagenDePantalla(QImage(), 10, 10, c.ratio);
    img.fill(Qt::white);
    LienzoGdi g(img);
    EXPECT_EQ(g.Ancho(), 10);
    EXPECT_EQ(g.Alto(), 10);
    g.Pixel(c.x, c.y, G(0));
    for (int d = c.d0 - 1; d <= c.d1; ++d) {
      const bool dentro = d >= c.d0 && d < c.d1;
      EXPECT_EQ(PixelDe(img, d, c.d0), dentro ? G(0) : G(255)) << c.ratio << " col " << d;
      EXPECT_EQ(PixelDe(img, c.d0, d), dentro ? G(0) : G(255)) << c.ratio << " row " << d;
    }
    EXPECT_EQ(g.LeePixel(c.x, c.y), G(0));
    EXPECT_EQ(g.LeePixel(c.x + 1, c.y), G(255));
  }
}

TEST(LienzoEscalado, FillsAndClipsInLogicalPixels) {
  QImage img = ImagenDePantalla(QImage(), 10, 4, 1.5);
  ASSERT_EQ(img.size(), QSize(15, 6));
  img.fill(Qt::white);
  LienzoGdi g(img);
  g.Relleno(8, 0, 5, 4, G(0));  // runs past the right edge: clipped, no overrun
  EXPECT_EQ(PixelDe(img, 11, 0), G(255));  // logical 7 ends at device 12
  EXPECT_EQ(PixelDe(img, 12, 0), G(0));    // logical 8 starts at floor(12)
  EXPECT_EQ(PixelDe(img, 14, 5), G(0));
  // The same image is kept while the size and ratio stand.
  EXPECT_EQ(ImagenDePantalla(img, 10, 4, 1.5).constBits(), img.constBits());
  EXPECT_EQ(ImagenDePantalla(img, 10, 4, 1.0).size(), QSize(10, 4));
}

}  // namespace
}  // namespace zv
