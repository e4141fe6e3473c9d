#pragma once
// Inputs and decoders shared by the image-writer tests and the benchmark:
// deterministic random bytes, window-like pictures (what captures look
// like: flat panels, frames, gradients, rows of small glyphs) and zlib's
// inflate as the independent check of our streams. Test/tool use only.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "listing/imagen_rgb.h"

namespace zv::prueba {

inline std::vector<std::uint8_t> BytesAleatorios(std::size_t n, unsigned semilla) {
  std::mt19937 g(semilla);
  std::vector<std::uint8_t> v(n);
  for (auto& b : v) b = static_cast<std::uint8_t>(g());
  return v;
}

// zlib's inflate of a zlib stream (ventana_bits 15) or raw DEFLATE (-15).
// Throws when the stream is invalid or its data do not end it exactly.
inline std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& in, int ventana_bits,
                                         std::size_t esperado) {
  z_stream s{};
  if (inflateInit2(&s, ventana_bits) != Z_OK) throw std::runtime_error("inflateInit2");
  std::vector<std::uint8_t> out(esperado + 64);
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  const int r = inflate(&s, Z_FINISH);
  const std::size_t n = s.total_out;
  const uInt sobra = s.avail_in;
  inflateEnd(&s);
  if (r != Z_STREAM_END) throw std::runtime_error("inflate: " + std::to_string(r));
  if (sobra != 0) throw std::runtime_error("inflate: bytes after the end of the stream");
  out.resize(n);
  return out;
}

// zlib's own compression of the same bytes, for size comparisons.
inline std::vector<std::uint8_t> ZlibComprime(const std::vector<std::uint8_t>& in, int nivel) {
  uLongf n = compressBound(static_cast<uLong>(in.size()));
  std::vector<std::uint8_t> out(n);
  if (compress2(out.data(), &n, in.data(), static_cast<uLong>(in.size()), nivel) != Z_OK)
    throw std::runtime_error("compress2");
  out.resize(n);
  return out;
}

// A picture like a captured dialog: title bar gradient, grey panels, framed
// white text boxes, buttons, and lines of anti-aliased glyphs taken from a
// small random "font".
inline ImagenRGB VentanaSintetica(int w, int h, unsigned semilla) {
  std::mt19937 g(semilla);
  ImagenRGB img(w, h);
  auto pon = [&](int x, int y, int r, int gg, int b) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    std::uint8_t* p = img.Pixel(x, y);
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(gg);
    p[2] = static_cast<std::uint8_t>(b);
  };
  auto rect = [&](int x0, int y0, int x1, int y1, int r, int gg, int b) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) pon(x, y, r, gg, b);
  };
  rect(0, 0, w, h, 236, 236, 236);
  for (int y = 0; y < 24 && y < h; ++y)
    for (int x = 0; x < w; ++x) pon(x, y, 40 + x * 60 / (w + 1), 80 + y * 3, 160 + y * 2);
  // A font of 40 glyphs, 7 x 11, grey levels as anti-aliasing leaves them.
  std::vector<std::vector<std::uint8_t>> font(40, std::vector<std::uint8_t>(77));
  for (auto& gl : font)
    for (auto& c : gl) {
      const unsigned k = g() % 10;
      c = k < 6 ? 0 : (k < 8 ? 255 : static_cast<std::uint8_t>(60 + g() % 150));
    }
  auto texto = [&](int x, int y, int ancho, int fr, int fg, int fb) {
    for (int cx = x; cx + 7 < x + ancho; cx += 8) {
      if (g() % 7 == 0) continue;  // a blank between words
      const auto& gl = font[g() % font.size()];
      for (int yy = 0; yy < 11; ++yy)
        for (int xx = 0; xx < 7; ++xx) {
          const int a = gl[yy * 7 + xx];
          if (a == 0) continue;
          const std::uint8_t* p = (x >= 0 && cx + xx < w && y + yy < h) ? img.Pixel(cx + xx, y + yy)
                                                                         : nullptr;
          if (!p) continue;
          pon(cx + xx, y + yy, p[0] + (fr - p[0]) * a / 255, p[1] + (fg - p[1]) * a / 255,
              p[2] + (fb - p[2]) * a / 255);
        }
    }
  };
  texto(8, 6, w / 3, 255, 255, 255);
  for (int y = 34; y + 30 < h; y += 34) {
    const int bloque = static_cast<int>(g() % 3);
    texto(10, y + 6, w / 4, 0, 0, 0);
    const int x0 = w / 4 + 20, x1 = w - 110;
    if (bloque == 0) {  // framed text box
      rect(x0, y, x1, y + 24, 122, 122, 122);
      rect(x0 + 1, y + 1, x1 - 1, y + 23, 255, 255, 255);
      texto(x0 + 4, y + 6, (x1 - x0) / 2, 0, 0, 0);
    } else if (bloque == 1) {  // framed group
      rect(x0, y + 12, x1, y + 13, 180, 180, 180);
      texto(x0 + 8, y + 6, 80, 0, 0, 120);
    }
    // a button with a vertical gradient
    for (int yy = 0; yy < 24; ++yy)
      for (int xx = w - 100; xx < w - 10; ++xx) pon(xx, y + yy, 250 - yy * 2, 250 - yy * 2, 252 - yy);
    texto(w - 92, y + 6, 70, 0, 0, 0);
  }
  return img;
}

// A large flat picture, as a drawing or a chart shows on a screen: bands
// the full width of flat colour, of thin strokes repeated in both
// directions, of a gradient across, and now and then one or two rows of
// noise. Flat colour matches a few bytes back; a gradient row matches
// whole only the row above, a band's strokes a stroke or a row back.
inline ImagenRGB PantallaBandas(int w, int h, unsigned semilla) {
  std::mt19937 g(semilla);
  ImagenRGB img(w, h);
  auto pon = [&](int x, int y, unsigned r, unsigned gg, unsigned b) {
    std::uint8_t* p = img.Pixel(x, y);
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(gg);
    p[2] = static_cast<std::uint8_t>(b);
  };
  for (int y0 = 0; y0 < h;) {
    const unsigned k = g() % 6;
    const unsigned tipo = k < 3 ? k : 3;  // flat, strokes, gradient; noise
    const int alto = std::min(h - y0, static_cast<int>(tipo == 3 ? 1 + g() % 2 : 16 + g() % 120));
    const unsigned r = g() % 256, gg = g() % 256, b = g() % 256;
    const int periodo = 4 + static_cast<int>(g() % 29);
    for (int y = y0; y < y0 + alto; ++y)
      for (int x = 0; x < w; ++x) {
        if (tipo == 0) {
          pon(x, y, r, gg, b);
        } else if (tipo == 1) {
          if (x % periodo == 0 || (y - y0) % periodo == 0)
            pon(x, y, r / 3, gg / 3, b / 3);
          else
            pon(x, y, r, gg, b);
        } else if (tipo == 2) {
          const auto f = static_cast<unsigned>(x);
          pon(x, y, r + (255 - r) * f / static_cast<unsigned>(w), gg,
              b + (255 - b) * f / static_cast<unsigned>(w));
        } else {
          const unsigned v = g();
          pon(x, y, v, v >> 8, v >> 16);
        }
      }
    y0 += alto;
  }
  return img;
}

// The scanlines a PNG writer compresses for a picture: filter byte 0 and the
// row's bytes.
inline std::vector<std::uint8_t> Scanlines(const ImagenRGB& img) {
  std::vector<std::uint8_t> r;
  for (int y = 0; y < img.alto; ++y) {
    r.push_back(0);
    const std::uint8_t* f = img.Pixel(0, y);
    r.insert(r.end(), f, f + static_cast<std::size_t>(img.ancho) * 3);
  }
  return r;
}

}  // namespace zv::prueba
