#include "controls/ui/uc_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "controls/ui/sondas_prueba.h"
#include "core/colores_ole.h"

namespace zv {
namespace {

using prueba::G;
using prueba::PixelDe;

void Raton(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b,
           Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Tecla(QWidget* w, QEvent::Type t, int key, const QString& texto = {}) {
  QKeyEvent e(t, key, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &e);
}

// A 40 x 20 button of scheme 2 with no caption (the probes never touch
// glyphs): face 128 grey, hovered face 100 grey.
struct Banco {
  QWidget ventana;
  UCButton* b;
  std::vector<std::string> log;

  explicit Banco(int estilo = 7, int W = 40, int H = 20) {
    ventana.resize(200, 100);
    b = new UCButton(&ventana, "");
    b->SetColorScheme(2);
    b->SetBackColor(G(128));
    b->SetBackOver(G(100));
    b->SetButtonType(estilo);
    b->setGeometry(10, 10, W, H);
    ventana.show();
    QObject::connect(b, &UCButton::Click, [this] { log.push_back("Click"); });
    QObject::connect(b, &UCButton::MouseOver, [this] { log.push_back("Over"); });
    QObject::connect(b, &UCButton::MouseOut, [this] { log.push_back("Out"); });
    QObject::connect(b, &UCButton::MouseDown, [this](int& btn, int&, float&, float&) {
      log.push_back("Down" + std::to_string(btn));
    });
    QObject::connect(b, &UCButton::MouseUp, [this](int& btn, int&, float&, float&) {
      log.push_back("Up" + std::to_string(btn));
    });
  }
  std::vector<std::string> Toma() { return std::exchange(log, {}); }
  QImage Captura() { return b->grab().toImage(); }
  void Encima() { Raton(b, QEvent::MouseMove, {20, 10}, Qt::NoButton); }
  void Pulsa(Qt::MouseButton m = Qt::LeftButton, QPoint p = {20, 10}) {
    Raton(b, QEvent::MouseButtonPress, p, m, m);
  }
  void Suelta(Qt::MouseButton m = Qt::LeftButton, QPoint p = {20, 10}) {
    Raton(b, QEvent::MouseButtonRelease, p, m);
  }
};

struct Sonda {
  int x, y;
  std::uint32_t c;
};
struct CasoAspecto {
  int estilo;
  char aspecto;  // u up, h hovered, d down, x disabled
  std::vector<Sonda> sondas;
};

// Scheme 2 colours of face 128: shadow 64, light 159, highlight 175, dark 0,
// selection 0, base 176; of the hovered face 100: 36, 131, 147, 0, 0, 148.
// Style 3's base is proportional: 176/176/160 (blue 128 + 128*48\192), hovered
// 148/148/125.
const std::vector<CasoAspecto>& Aspectos() {
  static const std::vector<CasoAspecto> t = {
      // bevel at inset 1 inside a dark outline
      {1, 'u', {{0, 10, G(0)}, {1, 10, G(175)}, {10, 1, G(175)}, {38, 10, G(64)}, {10, 18, G(64)}, {20, 10, G(128)}}},
      {1, 'h', {{0, 10, G(0)}, {1, 10, G(147)}, {38, 10, G(36)}, {20, 10, G(100)}}},
      {1, 'd', {{0, 10, G(0)}, {1, 10, G(64)}, {38, 10, G(175)}, {20, 10, G(128)}}},
      {1, 'x', {{0, 10, G(0)}, {1, 10, G(175)}, {38, 10, G(64)}}},
      // two rings: highlight/dark outside, light/shadow inside
      {2, 'u', {{0, 10, G(175)}, {10, 0, G(175)}, {39, 10, G(0)}, {10, 19, G(0)}, {1, 10, G(159)}, {38, 10, G(64)}, {20, 10, G(128)}}},
      {2, 'h', {{0, 10, G(147)}, {39, 10, G(0)}, {1, 10, G(131)}, {38, 10, G(36)}, {20, 10, G(100)}}},
      {2, 'd', {{0, 10, G(0)}, {39, 10, G(175)}, {1, 10, G(64)}, {38, 10, G(159)}}},
      {2, 'x', {{0, 10, G(175)}, {39, 10, G(0)}, {1, 10, G(159)}, {38, 10, G(64)}}},
      // Row 10 of the gradient: k = -(25/20)*10 = -12.5 -> -12: 176-12, 160 + (160*-12)\192 = 150.
      // Left inner edge P(base,-5): 171, 160 - 800\192 = 156. Bottom edge P(base,-48): 128, 120.
      // Both inner edges ending at the corner (W-2, H-2) exclude it: it keeps its corner colour.
      {3, 'u', {{0, 10, 0x733C00}, {1, 1, 0x7B4D10}, {20, 10, ColorRGBBytes(164, 164, 150)}, {1, 10, ColorRGBBytes(171, 171, 156)}, {20, 18, ColorRGBBytes(128, 128, 120)}, {38, 18, 0x7B4D10}}},
      // Hovered: the orange inner edges; row 10 of base 148/125: 136, 125 - 1500\192 = 118.
      {3, 'h', {{0, 10, 0x733C00}, {1, 10, 0x31B2FF}, {20, 18, 0x0096E7}, {20, 10, ColorRGBBytes(136, 136, 118)}}},
      // B2 = P(base,-32) = 144/134; row 10 is i = 10: 132, 134 - 1608\192 = 126;
      // left edge P(B2,-32) = 112, 134 - 4288\192 = 112; x = W-3 the plain base.
      {3, 'd', {{0, 10, 0x733C00}, {20, 10, ColorRGBBytes(132, 132, 126)}, {1, 10, G(112)}, {37, 10, ColorRGBBytes(176, 176, 160)}}},
      // Fill P(base,-24) = 152, 160-20 = 140; outline P(base,-84) = 92, 160-70 = 90.
      {3, 'x', {{20, 10, ColorRGBBytes(152, 152, 140)}, {0, 10, ColorRGBBytes(92, 92, 90)}}},
      // light face; highlight at x=2, face at W-3, shadow at W-2 and H-2
      {4, 'u', {{0, 10, G(0)}, {1, 10, G(159)}, {2, 10, G(175)}, {20, 10, G(159)}, {37, 10, G(128)}, {38, 10, G(64)}, {20, 17, G(128)}, {20, 18, G(64)}}},
      {4, 'h', {{0, 10, G(0)}, {2, 10, G(147)}, {20, 10, G(131)}, {38, 10, G(36)}}},
      // sunken: face 64-16, rings 64-64 and 64-32, W-3 shadow, W-2 64-16
      {4, 'd', {{0, 10, G(0)}, {1, 10, G(0)}, {2, 10, G(32)}, {20, 10, G(48)}, {37, 10, G(64)}, {38, 10, G(48)}}},
      {4, 'x', {{0, 10, G(0)}, {2, 10, G(175)}, {20, 10, G(159)}, {38, 10, G(64)}}},
      // face 128+12; highlight ring at 1 and W-1; 64-26 ring at 0 and W-2
      {5, 'u', {{20, 10, G(140)}, {1, 10, G(175)}, {0, 10, G(38)}, {38, 10, G(38)}, {39, 10, G(175)}, {20, 19, G(175)}, {20, 18, G(38)}}},
      {5, 'h', {{20, 10, G(112)}, {1, 10, G(147)}, {0, 10, G(10)}}},
      {5, 'd', {{20, 10, G(80)}, {0, 10, G(38)}, {38, 10, G(38)}, {39, 10, G(175)}, {20, 19, G(175)}}},
      {5, 'x', {{0, 10, G(64)}, {39, 10, G(64)}, {20, 10, G(128)}}},
      // light+8 = 167 against the shadow
      {6, 'u', {{0, 10, G(167)}, {1, 10, G(167)}, {39, 10, G(64)}, {38, 10, G(64)}, {20, 10, G(128)}}},
      {6, 'h', {{0, 10, G(139)}, {39, 10, G(36)}, {20, 10, G(100)}}},
      {6, 'd', {{0, 10, G(64)}, {1, 10, G(64)}, {39, 10, G(167)}, {38, 10, G(167)}}},
      {6, 'x', {{0, 10, G(167)}, {39, 10, G(64)}}},
      // one outer edge only
      {7, 'u', {{0, 10, G(175)}, {10, 0, G(175)}, {39, 10, G(64)}, {10, 19, G(64)}, {1, 10, G(128)}, {38, 10, G(128)}}},
      {7, 'h', {{0, 10, G(147)}, {39, 10, G(36)}, {1, 10, G(100)}}},
      {7, 'd', {{0, 10, G(64)}, {39, 10, G(175)}, {1, 10, G(128)}}},
      {7, 'x', {{0, 10, G(175)}, {39, 10, G(64)}}},
      // the edge appears only while hovered
      {8, 'u', {{0, 10, G(128)}, {39, 10, G(128)}}},
      {8, 'h', {{0, 10, G(147)}, {39, 10, G(36)}}},
      {8, 'd', {{0, 10, G(64)}, {39, 10, G(175)}}},
      {8, 'x', {{0, 10, G(128)}, {39, 10, G(128)}}},
      // hovered: soft selection fill (the face in scheme 2) in a selection outline
      {9, 'u', {{0, 10, G(128)}, {20, 10, G(128)}}},
      {9, 'h', {{0, 10, G(0)}, {20, 10, G(100)}}},
      {9, 'd', {{0, 10, G(0)}, {20, 10, G(128)}}},
      {9, 'x', {{0, 10, G(128)}}},
      {10, 'u', {{0, 10, G(128)}, {20, 10, G(128)}}},
      {10, 'h', {{0, 10, G(100)}, {20, 10, G(100)}}},
      {10, 'd', {{0, 10, G(128)}}},
      {10, 'x', {{0, 10, G(128)}}},
      // style 11 draws its own face, no snapshot of the window behind
      {11, 'u', {{0, 10, G(128)}, {20, 10, G(128)}}},
      {11, 'h', {{0, 10, G(100)}}},
      {11, 'd', {{0, 10, G(128)}}},
      {11, 'x', {{0, 10, G(128)}}},
      {12, 'u', {{0, 10, G(128)}, {39, 10, G(128)}}},
      {12, 'h', {{0, 10, G(147)}, {39, 10, G(0)}, {1, 10, G(131)}, {38, 10, G(36)}}},
      {12, 'd', {{0, 10, G(0)}, {39, 10, G(175)}, {1, 10, G(64)}, {38, 10, G(159)}}},
      {12, 'x', {{0, 10, G(128)}}},
      // the elliptic face; pressed it darkens to 128-32
      {13, 'u', {{20, 10, G(128)}}},
      {13, 'h', {{20, 10, G(100)}}},
      {13, 'd', {{20, 10, G(96)}}},
      {13, 'x', {{20, 10, G(128)}}},
      // Row 10 of the gradient: -(58/20)*10 = -29: 175-29 = 146; outline 64-50,
      // inner ring 128-9; highlight bars at rows 2-3 and columns 2-3.
      {14, 'u', {{20, 10, G(146)}, {0, 10, G(14)}, {1, 10, G(119)}, {20, 2, G(175)}, {2, 10, G(175)}, {3, 10, G(175)}}},
      {14, 'h', {{20, 10, G(131)}, {0, 10, G(0)}, {1, 10, G(91)}, {2, 10, G(147)}}},
      {14, 'd', {{20, 10, G(119)}, {0, 10, G(16)}, {20, 18, G(175)}, {38, 10, G(175)}}},
      {14, 'x', {{20, 10, G(146)}, {0, 10, G(14)}, {2, 10, G(175)}}},
      // styles no one defines: the face only, in every look
      {0, 'u', {{0, 10, G(128)}}},
      {0, 'd', {{0, 10, G(128)}}},
      {99, 'h', {{0, 10, G(100)}}},
      {99, 'x', {{0, 10, G(128)}}},
  };
  return t;
}

TEST(UCButtonDibujoTest, EveryStyleInEveryLook) {
  for (const auto& caso : Aspectos()) {
    Banco b(caso.estilo);
    b.b->SetCaption("");
    switch (caso.aspecto) {
      case 'h': b.Encima(); break;
      case 'd': b.Pulsa(); break;
      case 'x': b.b->SetEnabled(false); break;
      default: break;
    }
    const QImage img = b.Captura();
    ASSERT_EQ(img.size(), QSize(40, 20));
    for (const auto& s : caso.sondas) {
      EXPECT_EQ(PixelDe(img, s.x, s.y), s.c)
          << "style " << caso.estilo << " look " << caso.aspecto << " at " << s.x << "," << s.y;
    }
  }
}

TEST(UCButtonDibujoTest, Style3GradientStepsOneShiftPerRowAtHeight25) {
  Banco b(3, 40, 25);
  b.b->SetCaption("");
  const QImage img = b.Captura();
  // Row i carries P(base, -i): red 176 - i, blue 160 + (160 * -i) \ 192.
  for (int i = 4; i <= 20; ++i) {
    const int azul = 160 + (160 * -i) / 192;
    EXPECT_EQ(PixelDe(img, 20, i), ColorRGBBytes(176 - i, 176 - i, azul)) << i;
  }
}

TEST(UCButtonDibujoTest, WindowShapesFollowTheStyle) {
  struct Caso {
    int estilo;
    std::vector<QPoint> fuera, dentro;
  } casos[] = {
      {1, {{0, 0}, {39, 19}}, {{1, 0}, {0, 1}}},
      {5, {{39, 0}, {0, 19}}, {{0, 0}, {39, 19}}},
      {3, {{1, 0}, {0, 1}, {38, 19}}, {{2, 0}, {1, 1}}},
      {13, {{0, 0}, {39, 0}}, {{20, 10}}},
      {7, {}, {{0, 0}, {39, 19}}},
  };
  for (const auto& c : casos) {
    Banco b(c.estilo);
    const QRegion m = b.b->mask().isEmpty() ? QRegion(b.b->rect()) : b.b->mask();
    for (auto p : c.fuera) EXPECT_FALSE(m.contains(p)) << c.estilo << " " << p.x() << "," << p.y();
    for (auto p : c.dentro) EXPECT_TRUE(m.contains(p)) << c.estilo << " " << p.x() << "," << p.y();
  }
}

TEST(UCButtonDibujoTest, FocusDefaultAndToggleLooks) {
  {
    // Style 2 shown as the window's default: the bevel moves in one pixel
    // inside a dark outline.
    Banco b(2);
    b.b->SetBotonPorDefecto(true);
    const QImage img = b.Captura();
    EXPECT_EQ(PixelDe(img, 0, 10), G(0));
    EXPECT_EQ(PixelDe(img, 1, 10), G(175));
  }
  {
    // A set toggle keeps the pressed look; a plain button ignores Value.
    Banco b(7);
    b.b->SetValue(true);
    EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(175));
    b.b->SetCheckBoxBehaviour(true);
    b.b->SetValue(true);
    EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(64));
  }
  {
    // A soft bevel halves the shifts: shadow 128-32.
    Banco b(7);
    b.b->SetSoftBevel(true);
    EXPECT_EQ(PixelDe(b.Captura(), 39, 10), G(96));
  }
}

TEST(UCButtonDibujoTest, PicturesWithMaskGreyAndPressedOffset) {
  Banco b(7, 40, 20);
  b.b->SetCaption("");
  QImage pic(4, 4, QImage::Format_RGB32);
  pic.fill(QColor(200, 100, 50));
  pic.setPixel(0, 0, qRgb(0xC0, 0xC0, 0xC0));  // the mask colour
  b.b->SetPictureNormal(pic);
  // Centred without caption: ((40-4)\2, (20-4)\2) = (18, 8).
  QImage img = b.Captura();
  EXPECT_EQ(PixelDe(img, 18, 8), G(128));  // masked pixel shows the face
  EXPECT_EQ(PixelDe(img, 19, 9), ColorRGBBytes(200, 100, 50));
  EXPECT_EQ(PixelDe(img, 22, 12), G(128));  // outside the picture
  b.b->SetUseGreyscale(true);
  // round(200*0.3) = 60; 60 + 59 + 5.5 = 124.5 -> 124.
  EXPECT_EQ(PixelDe(b.Captura(), 19, 9), G(124));
  b.b->SetUseGreyscale(false);
  b.Pulsa();  // pressed: the picture moves one pixel right and down
  img = b.Captura();
  EXPECT_EQ(PixelDe(img, 21, 11), PixelDe(img, 20, 10));
  EXPECT_EQ(PixelDe(img, 22, 12), ColorRGBBytes(200, 100, 50));
  b.Suelta();
  b.b->SetEnabled(false);  // engraved silhouette: dark pixels (350 <= 384) in the shadow
  img = b.Captura();
  EXPECT_EQ(PixelDe(img, 19, 9), G(64));
  EXPECT_EQ(PixelDe(img, 22, 12), G(175));  // the highlight copy one pixel down-right
}

TEST(UCButtonDibujoTest, PictureEffectsAndOverPictureAlone) {
  QImage pic(4, 4, QImage::Format_RGB32);
  pic.fill(QColor(20, 20, 20));
  // Picture at (18, 8); silhouettes of the face 128 shifted by 40: a shadow
  // below right at (+1, +1), a light one above left at (-1, -1) when raised.
  struct Caso {
    int efecto;
    std::uint32_t abajo, arriba;  // pixels (22, 12) and (17, 7)
  } casos[] = {
      {0, G(128), G(128)}, {1, G(88), G(168)}, {2, G(168), G(88)}, {3, G(88), G(128)}};
  for (const auto& c : casos) {
    Banco b(7);
    b.b->SetCaption("");
    b.b->SetPictureNormal(pic);
    b.b->SetSpecialEffect(c.efecto);
    const QImage img = b.Captura();
    EXPECT_EQ(PixelDe(img, 22, 12), c.abajo) << c.efecto;
    EXPECT_EQ(PixelDe(img, 17, 7), c.arriba) << c.efecto;
    EXPECT_EQ(PixelDe(img, 19, 9), G(20)) << c.efecto;
  }
  // A hover picture without a normal one draws nothing in any look.
  Banco b(7);
  b.b->SetCaption("");
  b.b->SetPictureOver(pic);
  b.Encima();
  EXPECT_EQ(PixelDe(b.Captura(), 20, 10), G(100));
  b.Pulsa();
  EXPECT_EQ(PixelDe(b.Captura(), 20, 10), G(100));
}

TEST(UCButtonEventosTest, ClickDoubleClickAndRightClick) {
  Banco b;
  b.Pulsa();
  b.Suelta();
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Down1", "Up1", "Click"}));
  // The second press of a double click arrives as a double click.
  Raton(b.b, QEvent::MouseButtonDblClick, {20, 10}, Qt::LeftButton, Qt::LeftButton);
  b.Suelta();
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Down1", "Up1"}));
  // Right button: no pressed look, no Click.
  b.Pulsa(Qt::RightButton);
  EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(175));
  b.Suelta(Qt::RightButton);
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Down2", "Up2"}));
  // Released off the button: no Click.
  b.Pulsa();
  Raton(b.b, QEvent::MouseMove, {80, 10}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(175));  // up look again once off
  Raton(b.b, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::LeftButton);
  // Pressed again when back; a held move counts as over the button while it
  // draws, so the pressed look takes the hovered face's shadow (100-64).
  EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(36));
  Raton(b.b, QEvent::MouseMove, {80, 10}, Qt::NoButton, Qt::LeftButton);
  b.Suelta(Qt::LeftButton, {80, 10});
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Down1", "Up1"}));
}

TEST(UCButtonEventosTest, OneMouseOverAndOneMouseOut) {
  Banco b;
  for (int x = 5; x < 30; x += 5) Raton(b.b, QEvent::MouseMove, {x, 10}, Qt::NoButton);
  EXPECT_TRUE(b.b->RatonEncima());
  QEvent salir(QEvent::Leave);
  QApplication::sendEvent(b.b, &salir);
  QApplication::sendEvent(b.b, &salir);
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Over", "Out"}));
  EXPECT_FALSE(b.b->RatonEncima());
}

TEST(UCButtonEventosTest, SpaceToggleAndAccessKey) {
  Banco b;
  b.b->setFocus();
  Tecla(b.b, QEvent::KeyPress, Qt::Key_Space, " ");
  EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(64));
  Tecla(b.b, QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Click"}));
  // A release whose press went elsewhere clicks nothing.
  Tecla(b.b, QEvent::KeyPress, Qt::Key_A, "a");
  Tecla(b.b, QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_TRUE(b.Toma().empty());

  b.b->SetCheckBoxBehaviour(true);
  bool visto = false;
  QObject::connect(b.b, &UCButton::Click, [&] { visto = b.b->Value(); });
  b.Pulsa();
  b.Suelta();
  EXPECT_TRUE(b.b->Value());
  EXPECT_TRUE(visto);
  b.Pulsa();
  b.Suelta();
  EXPECT_FALSE(b.b->Value());
  EXPECT_EQ(PixelDe(b.Captura(), 0, 10), G(175));
  b.b->SetCheckBoxBehaviour(false);
  b.Toma();

  b.b->SetCaption("&Calcular");
  b.ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b.ventana));
  QTest::keyClick(&b.ventana, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(b.Toma(), (std::vector<std::string>{"Click"}));
  b.b->SetCaption("A&&B");  // an escaped ampersand is no access key
  QTest::keyClick(&b.ventana, Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(&b.ventana, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(b.Toma().empty());
}

TEST(UCButtonEventosTest, EnterReachesOnlyTheDesignatedDefaultButton) {
  QDialog d;
  auto* a = new UCButton(&d, "Aceptar");
  auto* c = new UCButton(&d, "Cancelar");
  a->setGeometry(0, 0, 60, 20);
  c->setGeometry(0, 30, 60, 20);
  int clicksA = 0, clicksC = 0;
  QObject::connect(a, &UCButton::Click, [&] { ++clicksA; });
  QObject::connect(c, &UCButton::Click, [&] { ++clicksC; });
  d.show();
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Return);
  EXPECT_EQ(clicksA + clicksC, 0);  // no default: Enter does nothing
  a->SetBotonPorDefecto(true);
  QTest::keyClick(c, Qt::Key_Return);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksC, 0);
  // Escape clicks the cancel button and leaves the closing to its handler.
  c->SetBotonCancelar(true);
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QTest::keyClick(a, Qt::Key_Escape);
  EXPECT_EQ(clicksC, 1);
  EXPECT_TRUE(d.isVisible());
}

TEST(UCButtonPropiedadesTest, ByNameBagAndFontSize) {
  Banco b;
  struct Caso {
    const char* nombre;
    const char* texto;
    const char* leido;
  } casos[] = {
      {"ButtonType", "12", "12"},     {"ColorScheme", "7", "7"},
      {"BackColor", "&H8000000F&", "-2147483633"}, {"Value", "True", "-1"},
      {"caption", "Sa&lir", "Sa&lir"}, {"ForeColor", "255", "255"},
      {"SpecialEffect", "3", "3"},    {"FontSize", "11.5", "12"},
  };
  for (const auto& c : casos) {
    EXPECT_TRUE(b.b->SetPropiedad(c.nombre, c.texto)) << c.nombre;
    EXPECT_EQ(b.b->Propiedad(c.nombre), c.leido) << c.nombre;
  }
  EXPECT_FALSE(b.b->SetPropiedad("NoExiste", "1"));
  EXPECT_FALSE(b.b->SetPropiedad("ButtonType", "siete"));
  EXPECT_EQ(b.b->Propiedad("Version"), "2.0.5");

  // Font sizes read back rounded half to even.
  for (auto [tam, leido] : {std::pair{10.5, 10}, {11.5, 12}, {8.25, 8}}) {
    QFont f = b.b->font();
    f.setPointSizeF(tam);
    b.b->SetFont(f);
    EXPECT_EQ(b.b->FontSize(), leido) << tam;
  }

  // Missing keys take their defaults; bad texts too.
  UCButton otro(&b.ventana, "x");
  otro.LeeBolsa({{"BTYPE", "7"}, {"COLTYPE", "dos"}, {"TX", "&Ayuda"}, {"BCOL", "8421504"}});
  EXPECT_EQ(otro.ButtonType(), 7);
  EXPECT_EQ(otro.ColorScheme(), 1);
  EXPECT_EQ(otro.BackColor(), G(128));
  EXPECT_EQ(otro.BackOver(), G(128));  // the value read for BCOL
  EXPECT_EQ(otro.ForeColor(), ColorSistema(RolColorSistema::TextoBoton));
  EXPECT_TRUE(otro.Enabled());
  EXPECT_TRUE(otro.UseMaskColor());
  const auto bolsa = otro.EscribeBolsa();
  ASSERT_EQ(bolsa.size(), 23u);
  EXPECT_EQ(bolsa.front().first, "BTYPE");
  EXPECT_EQ(bolsa[1], (std::pair<std::string, std::string>{"TX", "&Ayuda"}));
  EXPECT_EQ(bolsa.back().first, "VALUE");

  // Design mode copies colours into their hovered companions; run time not.
  b.b->SetBackOver(G(100));
  b.b->SetBackColor(G(90));
  EXPECT_EQ(b.b->BackOver(), G(100));
  b.b->SetModoDiseno(true);
  b.b->SetBackColor(G(90));
  EXPECT_EQ(b.b->BackOver(), G(90));
  b.b->SetButtonType(5);
  EXPECT_TRUE(b.b->font().bold());
}

TEST(UCButtonPropiedadesTest, BadInputNeverCrashes) {
  for (int estilo : {0, 99, -5}) {
    for (int esquema : {7, 0, -1}) {
      Banco b(estilo);
      b.b->SetColorScheme(esquema);
      b.b->SetBackColor(0xFFFFFFFFu);  // names no colour
      b.b->SetPicturePosition(17);
      b.Encima();
      b.Pulsa();
      b.Suelta();
      EXPECT_FALSE(b.Captura().isNull());
    }
  }
  // A button draws nothing until it is shown.
  UCButton oculto(nullptr, "Oculto");
  oculto.resize(40, 20);
  oculto.SetBackColor(G(60));
  EXPECT_TRUE(oculto.Imagen().isNull());
  // A zero-size button draws nothing and still takes its properties.
  Banco z(7, 0, 0);
  z.b->SetCaption("&Nada");
  z.b->SetValue(true);
  EXPECT_TRUE(z.b->Imagen().isNull());
  z.b->resize(30, 0);
  z.b->SetButtonType(13);
  EXPECT_TRUE(z.b->Imagen().isNull());
  // DisableRefresh holds every redraw until Refresh.
  Banco r(7);
  r.b->DisableRefresh();
  r.b->SetBackColor(G(60));
  EXPECT_EQ(PixelDe(r.b->Imagen(), 20, 10), G(128));
  r.b->Refresh();
  EXPECT_EQ(PixelDe(r.b->Imagen(), 20, 10), G(60));
}

}  // namespace
}  // namespace zv
