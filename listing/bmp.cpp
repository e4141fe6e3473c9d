/*
 * Encodes an RGB picture as a whole 24-bit uncompressed BMP file in memory, and can write it to
 * disk. CodificaBMP sizes the padded rows, rejects files too big for the 32-bit size field, writes
 * both headers little-endian through Pon, then the pixel rows; GuardaBMP writes those bytes
 * atomically.
 */
#include "listing/bmp.h"

#include <string_view>

#include "core/app_error.h"
#include "core/ficheros.h"

namespace zv {

namespace {
// Appends the low `bytes` bytes of v, least significant first, as the header fields need.
void Pon(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

std::vector<std::uint8_t> CodificaBMP(const ImagenRGB& img) {
  if (img.Vacia()) throw AppError(err::InvalidProperty, "BMP: picture without pixels");
  // Rows round up to whole 4-byte words: width 5 gives 15 bytes, stored as 16.
  const std::uint64_t fila = (static_cast<std::uint64_t>(img.ancho) * 3 + 3) / 4 * 4;
  const std::uint64_t datos = fila * static_cast<std::uint64_t>(img.alto);
  // 54 is the 14-byte file header plus the 40-byte info header.
  if (datos + 54 > 0xFFFFFFFFull) throw AppError(err::Overflow, "BMP: picture too large");
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(datos) + 54);
  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  Pon(out, static_cast<std::uint32_t>(datos + 54), 4);
  Pon(out, 0, 4);
  Pon(out, 54, 4);
  // BITMAPINFOHEADER; 2835 pixels per metre is 72 dpi.
  Pon(out, 40, 4);
  Pon(out, static_cast<std::uint32_t>(img.ancho), 4);
  Pon(out, static_cast<std::uint32_t>(img.alto), 4);
  Pon(out, 1, 2);
  Pon(out, 24, 2);
  Pon(out, 0, 4);
  Pon(out, static_cast<std::uint32_t>(datos), 4);
  Pon(out, 2835, 4);
  Pon(out, 2835, 4);
  Pon(out, 0, 4);
  Pon(out, 0, 4);
  // Zero bytes ending each row, 0 to 3.
  const std::size_t relleno = static_cast<std::size_t>(fila) - static_cast<std::size_t>(img.ancho) * 3;
  // A positive height in the header means rows are stored bottom row first.
  for (int y = img.alto - 1; y >= 0; --y) {
    for (int x = 0; x < img.ancho; ++x) {
      const std::uint8_t* p = img.Pixel(x, y);
      // Each pixel's three bytes go out in reverse order.
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    out.insert(out.end(), relleno, 0);
  }
  return out;
}

void GuardaBMP(const ImagenRGB& img, const std::string& ruta) {
  const auto b = CodificaBMP(img);
  EscribeArchivoAtomico(ruta, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

}  // namespace zv
