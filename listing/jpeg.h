#pragma once
// Baseline sequential JPEG writer with a JFIF header. One object holds one
// picture: set quality and sampling factors, sample a picture (colour
// conversion, transform and quantisation at once; only coefficients are
// kept), then save it under one or more names. Huffman tables are the
// optimal ones for the picture.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "listing/imagen_rgb.h"
#include "listing/jpeg_bloques.h"

namespace zv {

class cSaveJpeg {
 public:
  cSaveJpeg();

  int Quality() const { return quality_; }
  // 1..100 recomputes the quantisation tables. Out of range, or once a
  // picture is sampled (its coefficients were quantised with the tables
  // then in force), the change is refused: false, and nothing changes.
  bool SetQuality(int vData);

  const std::string& Comment() const { return comment_; }
  // UTF-8; written in Windows-1252. More than 65533 characters raise
  // AppError 1 "Illegal Comment Length" and keep the old text.
  void SetComment(const std::string& Value);

  // Factors 1..4 of Y, Cb and Cr; H2, v2, H3, V3 all 0 make a grey picture
  // of Y alone (1 x 1). A factor out of range raises AppError 1 "Invalid
  // Sampling Value" and changes nothing. Drops any sampled picture.
  void SetSamplingFrequencies(int H1, int V1, int H2, int v2, int H3, int V3);

  // Samples the rectangle of img (the whole picture when lWidth and lHeight
  // are -1). 0 when sampled; 1 when the rectangle is empty, leaves the
  // picture or is larger than 65535 pixels a side; the earlier picture is
  // dropped either way.
  int SampleImage(const ImagenRGB& img, int lSrcLeft = 0, int lSrcTop = 0, int lWidth = -1,
                  int lHeight = -1);
  bool HayImagen() const { return sampled_; }

  // The whole file; raises AppError 9 when no picture is sampled.
  std::vector<std::uint8_t> Codifica();

  // 0 written; 1 empty name; 2 a file of that name exists (left untouched);
  // 3 no picture sampled. Written through a temporary file in the folder;
  // file-system failures raise AppError with nothing written.
  int SaveFile(const std::string& Filename);

  // Quantisation table 0 (luminance) or 1 (chrominance), zigzag order.
  const std::array<std::uint16_t, 64>& TablaCuantizacion(int n) const { return qt_[n].q; }

 private:
  struct Componente {
    int id = 0, H = 1, V = 1, Tq = 0, Td = 0, Ta = 0;
    int cw = 0, ch = 0, pw = 0, ph = 0;  // sampled and block-extended size
    std::vector<std::int16_t, jpeg::SinIniciar<std::int16_t>> coef;  // 64 per block, blocks row-major
    bool interleaved = false;
  };
  struct Scan {
    std::vector<int> comps;
  };

  std::vector<Scan> Scans() const;
  std::size_t BuildHuffmanTables();
  void EncodeScans(std::vector<std::uint8_t>& out);

  int quality_ = 75;
  std::string comment_;
  int width_ = 0, height_ = 0;
  int hmax_ = 1, vmax_ = 1;
  bool sampled_ = false;
  std::vector<Componente> comps_;
  std::array<jpeg::TablaCuant, 2> qt_;
  std::array<jpeg::TablaHuff, 2> dc_, ac_;
};

}  // namespace zv
