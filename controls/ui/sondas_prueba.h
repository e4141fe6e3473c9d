#pragma once
// Helpers of the drawn controls' tests: grey levels and pixel reads in the
// controls' 0x00BBGGRR colours.
#include <QImage>
#include <cstdint>

#include "core/colores_ole.h"

namespace zv::prueba {

inline std::uint32_t G(int v) { return ColorRGBBytes(v, v, v); }

inline std::uint32_t PixelDe(const QImage& img, int x, int y) {
  const QRgb p = img.pixel(x, y);
  return ColorRGBBytes(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace zv::prueba
