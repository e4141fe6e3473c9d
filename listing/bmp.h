#pragma once
// Windows bitmap writer: 24 bits per pixel, uncompressed, bottom-up rows
// padded to whole 32-bit words, as every viewer reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "listing/imagen_rgb.h"

namespace zv {

// The whole file. Raises AppError 380 for a picture without pixels and 6 when
// the file would exceed the format's 32-bit size field.
std::vector<std::uint8_t> CodificaBMP(const ImagenRGB& img);

// Written through a temporary file in its folder; raises AppError on failure.
void GuardaBMP(const ImagenRGB& img, const std::string& ruta);

}  // namespace zv
