#pragma once
// PNG writer: 8-bit truecolour (with alpha when given), no interlacing,
// filter type 0 on every row, one zlib stream of our own deflate at level 9
// cut into IDAT chunks of 8 192 bytes, a tEXt comment and IEND.
#include <cstdint>
#include <string>
#include <vector>

#include "listing/imagen_rgb.h"

namespace zv {

class cSavePNG {
 public:
  // Colours with red in the lowest byte, then green, then blue.
  std::uint32_t bkgdColorLong = 0;
  bool HasbkgdColor = false;
  bool HasAlpha = false;
  bool HasTrans = false;
  std::uint32_t Transparent24 = 0;

  // One alpha value per pixel, rows top first. Used when HasAlpha is set and
  // the count equals the pixel count of the picture saved; otherwise dropped.
  void SetAlphaBytes(std::vector<std::uint8_t> bar);
  std::size_t AlphaCount() const { return alpha_.size(); }

  // The whole file. Raises AppError 380 for a picture without pixels.
  std::vector<std::uint8_t> Codifica(const ImagenRGB& img);

  // Writes the file through a temporary file in its folder, so an old file
  // of that name is replaced only by a complete new one. Raises AppError on
  // any failure, with nothing written.
  void SavePNGinFile(const ImagenRGB& img, const std::string& Filename);

  // The filtered rows that are compressed: H x (1 + 3W) bytes, or
  // H x (1 + 4W) with alpha.
  std::vector<std::uint8_t> BuildScanlines(const ImagenRGB& img, bool& con_alpha);

  // One chunk: length, type, data, CRC-32 of type and data.
  static void WriteChunk(std::vector<std::uint8_t>& out, const char* tipo,
                         const std::uint8_t* data, std::size_t count);
  // The zlib stream as IDAT chunks of 8 192 bytes and one of the rest.
  static void WriteImageData(std::vector<std::uint8_t>& out,
                             const std::vector<std::uint8_t>& zlib);

 private:
  std::vector<std::uint8_t> alpha_;
};

}  // namespace zv
