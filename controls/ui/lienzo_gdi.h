#pragma once
// The few drawing rules the drawn controls' coordinate tables are written
// for: a line includes its start point and excludes its end point, pens are
// one pixel wide, rectangles exclude their right and bottom edges, nothing
// is antialiased. Drawing on a QImage with these rules lets the tables be
// ported line for line. Colours are 0x00BBGGRR; everything is clipped to the
// image. An image with a device pixel ratio above 1 (a scaled screen) takes
// the same logical coordinates: each logical pixel covers its block of device
// pixels, so lines stay one logical pixel wide, and text and ellipses are
// drawn at the full device resolution, so captions stay sharp.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

namespace zv {

class LienzoGdi {
 public:
  explicit LienzoGdi(QImage& img);

  // The image's size in logical pixels.
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }

  void Pixel(int x, int y, std::uint32_t c);
  std::uint32_t LeePixel(int x, int y) const;
  // The solid rectangle (x, y)-(x + w, y + h), right and bottom excluded.
  void Relleno(int x, int y, int w, int h, std::uint32_t c);
  // Its one-pixel border only.
  void Contorno(int x, int y, int w, int h, std::uint32_t c);
  // Pen path: a move, then lines each excluding its end point.
  void MueveA(int x, int y);
  void LineaA(int x, int y, std::uint32_t c);
  void Linea(int x1, int y1, int x2, int y2, std::uint32_t c);
  // Gradients between the rectangle's top-left and bottom-right corners,
  // interpolated in 16-bit channels as the platform does.
  void DegradadoH(int left, int top, int right, int bottom, std::uint32_t c1, std::uint32_t c2);
  void DegradadoV(int left, int top, int right, int bottom, std::uint32_t c1, std::uint32_t c2);
  // Ellipse in (x, y)-(x + w, y + h) with a 2-pixel outline.
  void Elipse(int x, int y, int w, int h, std::uint32_t pluma, std::uint32_t relleno);
  // Dotted rectangle of the keyboard focus.
  void RectFoco(int left, int top, int right, int bottom, std::uint32_t c);
  // Text in (left, top)-(right, bottom) with Qt alignment flags.
  void Texto(int left, int top, int right, int bottom, const QString& t, const QFont& f,
             std::uint32_t c, int flags, bool recorta);

 private:
  // First device column/row of logical coordinate v.
  int Dispositivo(int v) const;

  QImage& img_;
  double escala_ = 1.0;
  int ancho_ = 0, alto_ = 0;
  int x_ = 0, y_ = 0;
};

// The drawing image of a control of w × h logical pixels on a screen of the
// given pixel ratio: the current one when it already fits, else a new one.
QImage ImagenDePantalla(const QImage& actual, int w, int h, double ratio);

}  // namespace zv
