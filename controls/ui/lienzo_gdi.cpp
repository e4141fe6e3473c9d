/*
 * Draws into a QImage in logical pixels: single pixels, fills, outlines, lines, gradients,
 * ellipses, focus rectangles and text. The constructor reads the image's device pixel ratio, and
 * each fill maps its edges to device pixels with floor(v * ratio), so one logical pixel covers a
 * block at high ratios. Pixel writes go straight to scanlines as QRgb and need a 32-bit format
 * such as the one ImagenDePantalla creates; ellipses and text go through QPainter. MueveA and
 * LineaA keep a current pen position between calls.
 */
#include "controls/ui/lienzo_gdi.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/colores_ole.h"

namespace zv {

namespace {
QRgb Rgb(std::uint32_t c) { return qRgb(Rojo(c), Verde(c), Azul(c)); }
}  // namespace

LienzoGdi::LienzoGdi(QImage& img) : img_(img) {
  // Ratios at or below 1 count as 1. The logical size is rounded: 201 device pixels at ratio 2
  // give 101.
  escala_ = img.devicePixelRatio() > 1.0 ? img.devicePixelRatio() : 1.0;
  ancho_ = static_cast<int>(img.width() / escala_ + 0.5);
  alto_ = static_cast<int>(img.height() / escala_ + 0.5);
}

int LienzoGdi::Dispositivo(int v) const {
  // The epsilon stops a product that should be whole, but lands a hair below, from flooring one
  // pixel short. For example, 3 * 1.5 gives 4.
  return escala_ == 1.0 ? v : static_cast<int>(std::floor(v * escala_ + 1e-9));
}

void LienzoGdi::Pixel(int x, int y, std::uint32_t c) {
  // Points outside the logical size are ignored silently.
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
  if (escala_ == 1.0) {
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = Rgb(c);
    return;
  }
  // At ratio 2, logical pixel (3,4) fills device columns 6-7 and rows 8-9.
  Relleno(x, y, 1, 1, c);
}

std::uint32_t LienzoGdi::LeePixel(int x, int y) const {
  // Outside the image the result is 0. Inside, it reads the top-left device pixel of the block,
  // clamped to the image.
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return 0;
  const int dx = std::min(img_.width() - 1, Dispositivo(x));
  const int dy = std::min(img_.height() - 1, Dispositivo(y));
  const QRgb p = reinterpret_cast<const QRgb*>(img_.constScanLine(dy))[dx];
  return ColorRGBBytes(qRed(p), qGreen(p), qBlue(p));
}

void LienzoGdi::Relleno(int x, int y, int w, int h, std::uint32_t c) {
  // Each edge is mapped on its own, so adjacent fills tile with no gap or overlap. The box is
  // clipped to the image, and max(x0, x1) makes negative widths fill nothing.
  const int x0 = std::max(0, Dispositivo(x)), y0 = std::max(0, Dispositivo(y));
  const int x1 = std::min(img_.width(), Dispositivo(x + w));
  const int y1 = std::min(img_.height(), Dispositivo(y + h));
  const QRgb v = Rgb(c);
  for (int j = y0; j < y1; ++j) {
    QRgb* fila = reinterpret_cast<QRgb*>(img_.scanLine(j));
    std::fill(fila + x0, fila + std::max(x0, x1), v);
  }
}

void LienzoGdi::Contorno(int x, int y, int w, int h, std::uint32_t c) {
  // Draws four one-pixel sides, so the corners are painted twice.
  if (w <= 0 || h <= 0) return;
  Relleno(x, y, w, 1, c);
  Relleno(x, y + h - 1, w, 1, c);
  Relleno(x, y, 1, h, c);
  Relleno(x + w - 1, y, 1, h, c);
}

void LienzoGdi::MueveA(int x, int y) {
  x_ = x;
  y_ = y;
}

void LienzoGdi::LineaA(int x, int y, std::uint32_t c) {
  // The end point becomes the new position, so consecutive calls draw a connected path.
  Linea(x_, y_, x, y, c);
  x_ = x;
  y_ = y;
}

void LienzoGdi::Linea(int x1, int y1, int x2, int y2, std::uint32_t c) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  // The loop stops on reaching the end point before plotting it. A line from (0,0) to (3,0) sets x
  // 0, 1, 2, and a zero-length line draws nothing.
  while (!(x == x2 && y == y2)) {
    Pixel(x, y, c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

namespace {
std::uint32_t Interpola(std::uint32_t c1, std::uint32_t c2, long long i, long long n) {
  auto canal = [&](int a, int b) {
    // The channels use fixed point with 8 fractional bits. With a=0, b=255, i=1, n=2: 255*256/2 =
    // 32640, and 32640 >> 8 = 127.
    const long long v = a * 256LL + ((b - a) * 256LL * i) / n;
    return static_cast<int>(std::clamp<long long>(v >> 8, 0, 255));
  };
  return ColorRGBBytes(canal(Rojo(c1), Rojo(c2)), canal(Verde(c1), Verde(c2)),
                       canal(Azul(c1), Azul(c2)));
}
}  // namespace

void LienzoGdi::DegradadoH(int l, int t, int r, int b, std::uint32_t c1, std::uint32_t c2) {
  if (r <= l || b <= t) return;
  // One column per x. Since i runs 0..n-1, c2 itself is never reached; the last column gets c1 +
  // (c2-c1)(n-1)/n.
  for (int x = l; x < r; ++x) Relleno(x, t, 1, b - t, Interpola(c1, c2, x - l, r - l));
}

void LienzoGdi::DegradadoV(int l, int t, int r, int b, std::uint32_t c1, std::uint32_t c2) {
  if (r <= l || b <= t) return;
  for (int y = t; y < b; ++y) Relleno(l, y, r - l, 1, Interpola(c1, c2, y - t, b - t));
}

void LienzoGdi::Elipse(int x, int y, int w, int h, std::uint32_t pluma, std::uint32_t relleno) {
  if (w <= 0 || h <= 0) return;
  QPainter p(&img_);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor(Rgb(pluma)));
  pen.setWidth(2);
  p.setPen(pen);
  p.setBrush(QColor(Rgb(relleno)));
  // The ellipse is inset by one pixel on each side to make room for the two-pixel pen, which
  // straddles the outline.
  p.drawEllipse(QRect(x + 1, y + 1, w - 2, h - 2));
}

void LienzoGdi::RectFoco(int l, int t, int r, int b, std::uint32_t c) {
  if (r <= l || b <= t) return;
  int n = 0;
  // The counter is shared by all four sides, so the every-other-pixel dots continue around the
  // corners.
  auto punto = [&](int x, int y) {
    if (n++ % 2 == 0) Pixel(x, y, c);
  };
  for (int x = l; x < r; ++x) punto(x, t);
  // The sides run clockwise, each starting one step past the previous corner, so no pixel is
  // visited twice.
  for (int y = t + 1; y < b; ++y) punto(r - 1, y);
  for (int x = r - 2; x >= l; --x) punto(x, b - 1);
  for (int y = b - 2; y > t; --y) punto(l, y);
}

void LienzoGdi::Texto(int l, int t, int r, int b, const QString& s, const QFont& f,
                      std::uint32_t c, int flags, bool recorta) {
  if (s.isEmpty()) return;
  QPainter p(&img_);
  p.setFont(f);
  p.setPen(QColor(Rgb(c)));
  // Negative extents become an empty rectangle. Without recorta, text may spill outside it.
  const QRect rect(l, t, std::max(0, r - l), std::max(0, b - t));
  if (recorta) p.setClipRect(rect);
  p.drawText(rect, flags, s);
}

QImage ImagenDePantalla(const QImage& actual, int w, int h, double ratio) {
  // This also turns NaN into 1, because a comparison with NaN is false.
  if (!(ratio > 1.0)) ratio = 1.0;
  const QSize tam(static_cast<int>(std::ceil(w * ratio - 1e-9)),
                  static_cast<int>(std::ceil(h * ratio - 1e-9)));
  // The current image is reused when both size and ratio match, so its contents persist. Otherwise
  // a new, uninitialised image is made: w=101 at ratio 1.5 gives ceil(151.5) = 152 columns.
  if (actual.size() == tam && actual.devicePixelRatio() == ratio) return actual;
  QImage img(tam, QImage::Format_RGB32);
  img.setDevicePixelRatio(ratio);
  return img;
}

}  // namespace zv
