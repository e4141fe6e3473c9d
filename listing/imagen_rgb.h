#pragma once
// A picture as the image writers take it: 8-bit red, green and blue per
// pixel, rows top first, no padding. Kept free of any toolkit type so the
// writers stay plain C++ and testable without a display.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

struct ImagenRGB {
  int ancho = 0;
  int alto = 0;
  std::vector<std::uint8_t> px;  // ancho * alto * 3 bytes

  ImagenRGB() = default;
  ImagenRGB(int w, int h) : ancho(w), alto(h), px(static_cast<std::size_t>(w) * h * 3, 0) {}
  bool Vacia() const { return ancho <= 0 || alto <= 0; }
  std::uint8_t* Pixel(int x, int y) { return &px[(static_cast<std::size_t>(y) * ancho + x) * 3]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &px[(static_cast<std::size_t>(y) * ancho + x) * 3];
  }
};

}  // namespace zv
