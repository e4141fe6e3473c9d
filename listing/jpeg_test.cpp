#include "listing/jpeg.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "listing/imagenes_prueba.h"

namespace zv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Offset of the first marker FF m at or after desde (entropy-coded data
// never holds FF followed by anything but 00, so the search is safe).
std::size_t Busca(const Bytes& f, std::uint8_t m, std::size_t desde = 2) {
  for (std::size_t i = desde; i + 1 < f.size(); ++i)
    if (f[i] == 0xFF && f[i + 1] == m) return i;
  return std::string::npos;
}
int Cuenta(const Bytes& f, std::uint8_t m) {
  int n = 0;
  for (std::size_t i = Busca(f, m); i != std::string::npos; i = Busca(f, m, i + 2)) ++n;
  return n;
}
Bytes Trozo(const Bytes& f, std::size_t i, std::size_t n) { return Bytes(f.begin() + i, f.begin() + i + n); }

Bytes Codifica(cSaveJpeg& j, const ImagenRGB& img) {
  EXPECT_EQ(j.SampleImage(img), 0);
  return j.Codifica();
}

TEST(Jpeg, DefaultFileHeaderFrameAndScan) {
  cSaveJpeg j;
  const Bytes f = Codifica(j, prueba::VentanaSintetica(300, 20, 1));
  EXPECT_EQ(Trozo(f, 0, 22), (Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                                    0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xFE}));
  // Height 20 = 00 14, width 300 = 01 2C.
  EXPECT_EQ(Trozo(f, Busca(f, 0xC0), 19),
            (Bytes{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x14, 0x01, 0x2C, 0x03, 0x01, 0x22, 0x00,
                   0x02, 0x11, 0x01, 0x03, 0x11, 0x01}));
  EXPECT_EQ(Trozo(f, Busca(f, 0xDA), 14),
            (Bytes{0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00}));
  EXPECT_EQ(Cuenta(f, 0xDB), 2);
  EXPECT_EQ(Cuenta(f, 0xC4), 4);
  EXPECT_EQ(Cuenta(f, 0xDA), 1);
  EXPECT_EQ(Trozo(f, f.size() - 2, 2), (Bytes{0xFF, 0xD9}));
  // Between the scan header and EOI every FF is a stuffed FF 00.
  for (std::size_t i = Busca(f, 0xDA) + 14; i + 2 < f.size(); ++i)
    if (f[i] == 0xFF) {
      ASSERT_EQ(f[i + 1], 0x00) << i;
    }
}

TEST(Jpeg, QualityScalesTheBaseTables) {
  const auto& zz = jpeg::ZigZag();
  auto lum = [&](cSaveJpeg& j, int r, int c) { return j.TablaCuantizacion(0)[zz[r * 8 + c]]; };
  auto cro = [&](cSaveJpeg& j, int r, int c) { return j.TablaCuantizacion(1)[zz[r * 8 + c]]; };
  cSaveJpeg j;
  EXPECT_EQ(j.Quality(), 75);
  // 75: scale 200 - 150 = 50. Base 14 (row 1, col 2): (700 + 50) / 100 = 7.5,
  // a tie, goes to the even 8; base 12 (row 1, col 0): 6.5 goes to 6.
  EXPECT_EQ(lum(j, 1, 2), 8);
  EXPECT_EQ(lum(j, 1, 0), 6);
  // 98: scale 4. Base 51 (row 0, col 6): (204 + 50) / 100 = 2.54 -> 3;
  // base 11 (row 0, col 1): 0.94 -> 1. Chroma base 26 (row 1, col 2): 1.54
  // -> 2; 56 (row 2, col 2): 2.74 -> 3; 99: 4.46 -> 4.
  ASSERT_TRUE(j.SetQuality(98));
  EXPECT_EQ(lum(j, 0, 6), 3);
  EXPECT_EQ(lum(j, 0, 1), 1);
  EXPECT_EQ(cro(j, 1, 2), 2);
  EXPECT_EQ(cro(j, 2, 2), 3);
  EXPECT_EQ(cro(j, 7, 7), 4);
  // 30: scale 5000 / 30 = 166.67 -> 167 (not the truncated 166); base 16:
  // (16 x 167 + 50) / 100 = 27.22 -> 27 (166 would give 27.06 -> 27 too, so
  // base 10 at row 0, col 2 decides: (1670 + 50) / 100 = 17.2 -> 17, with
  // 166: 17.1 -> 17; base 99: (16533 + 50) / 100 = 165.83 -> 166, with 166:
  // 164.84 -> 165).
  ASSERT_TRUE(j.SetQuality(30));
  EXPECT_EQ(cro(j, 7, 7), 166);
  // 1: scale 5000; every entry is limited to 255.
  ASSERT_TRUE(j.SetQuality(1));
  for (int t = 0; t < 2; ++t)
    for (auto q : j.TablaCuantizacion(t)) EXPECT_EQ(q, 255);
  // Out of range: refused, nothing changes.
  for (int q : {0, 101, -5}) {
    EXPECT_FALSE(j.SetQuality(q));
    EXPECT_EQ(j.Quality(), 1);
    EXPECT_EQ(j.TablaCuantizacion(0)[0], 255);
  }
}

TEST(Jpeg, QualityCannotChangeUnderASampledPicture) {
  cSaveJpeg j;
  ASSERT_EQ(j.SampleImage(ImagenRGB(9, 9)), 0);
  EXPECT_FALSE(j.SetQuality(98));
  EXPECT_EQ(j.Quality(), 75);
  EXPECT_EQ(j.TablaCuantizacion(0)[0], 8);  // base 16 at 75: 850 / 100 = 8.5 -> 8
  j.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);  // drops the picture
  EXPECT_FALSE(j.HayImagen());
  EXPECT_TRUE(j.SetQuality(98));
}

TEST(Jpeg, GreySamplingWritesOneComponent) {
  for (int h1 : {1, 3}) {
    cSaveJpeg j;
    j.SetSamplingFrequencies(h1, h1, 0, 0, 0, 0);
    const Bytes f = Codifica(j, prueba::VentanaSintetica(17, 9, 4));
    EXPECT_EQ(Cuenta(f, 0xDB), 1);
    EXPECT_EQ(Cuenta(f, 0xC4), 2);
    EXPECT_EQ(Trozo(f, Busca(f, 0xC0), 13),
              (Bytes{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x09, 0x00, 0x11, 0x01, 0x01, 0x11, 0x00}));
    EXPECT_EQ(Trozo(f, Busca(f, 0xDA), 10),
              (Bytes{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00}));
  }
}

TEST(Jpeg, ScansGroupComponentsUpToTenBlocks) {
  struct Caso {
    int f[6];
    int scans;
    Bytes primera;  // component ids of the first scan
  };
  // 2x2 for all: Y + Cb = 8 blocks, Cr would make 12: Cr alone.
  // 4x4, 1, 1: Y (16) alone, then Cb and Cr together.
  for (const Caso& c : {Caso{{2, 2, 2, 2, 2, 2}, 2, {1, 2}}, Caso{{4, 4, 1, 1, 1, 1}, 2, {1}},
                        Caso{{1, 1, 1, 1, 1, 1}, 1, {1, 2, 3}}}) {
    cSaveJpeg j;
    j.SetSamplingFrequencies(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
    const Bytes f = Codifica(j, prueba::VentanaSintetica(45, 37, 8));
    EXPECT_EQ(Cuenta(f, 0xDA), c.scans);
    const std::size_t s = Busca(f, 0xDA);
    Bytes ids;
    for (int k = 0; k < f[s + 4]; ++k) ids.push_back(f[s + 5 + 2 * k]);
    EXPECT_EQ(ids, c.primera);
  }
}

TEST(Jpeg, RefusalsLeaveTheObjectAsItWas) {
  cSaveJpeg j;
  for (auto f : {std::array<int, 6>{2, 2, 1, 1, 0, 1}, {5, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}}) {
    try {
      j.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
      ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), 1);
      EXPECT_EQ(e.description(), "Invalid Sampling Value");
    }
  }
  const Bytes f = Codifica(j, ImagenRGB(8, 8));
  EXPECT_EQ(f[Busca(f, 0xC0) + 11], 0x22);  // Y still 2 x 2

  // Comments: 65533 characters give a COM length of 65535; 65534 are refused.
  j.SetComment(std::string(65533, 'c'));
  const Bytes g = j.Codifica();
  EXPECT_EQ(Trozo(g, 20, 4), (Bytes{0xFF, 0xFE, 0xFF, 0xFF}));
  EXPECT_THROW(j.SetComment(std::string(65534, 'c')), AppError);
  EXPECT_EQ(j.Comment().size(), 65533u);
  // An empty comment leaves out its segment only: the credit text follows APP0.
  j.SetComment("");
  EXPECT_EQ(Cuenta(j.Codifica(), 0xFE), 1);
  j.SetComment("Zelvarin 4");
  const Bytes h = j.Codifica();
  EXPECT_EQ(Cuenta(h, 0xFE), 2);
  EXPECT_EQ(Trozo(h, 20, 14), (Bytes{0xFF, 0xFE, 0x00, 0x0C, 'Z', 'e', 'l', 'v', 'a', 'r', 'i', 'n', ' ', '4'}));

  // Pictures that cannot be sampled: result 1 and no picture afterwards.
  const ImagenRGB img(10, 10);
  for (auto r : {std::array<int, 4>{0, 0, 0, 5}, {0, 0, 11, 5}, {5, 5, 6, 1}, {-1, 0, 5, 5}}) {
    EXPECT_EQ(j.SampleImage(img, r[0], r[1], r[2], r[3]), 1);
    EXPECT_FALSE(j.HayImagen());
  }
  EXPECT_THROW(j.Codifica(), AppError);
}

TEST(Jpeg, SaveFileNeverOverwrites) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "zv_jpeg_guarda";
  fs::remove_all(dir);
  fs::create_directories(dir);
  cSaveJpeg j;
  const std::string a = (dir / "a.jpg").string(), b = (dir / ".oculto.jpg").string();
  EXPECT_EQ(j.SaveFile(a), 3);  // nothing sampled
  EXPECT_FALSE(fs::exists(a));
  ASSERT_EQ(j.SampleImage(prueba::VentanaSintetica(30, 30, 2)), 0);
  EXPECT_EQ(j.SaveFile(""), 1);
  EXPECT_EQ(j.SaveFile(a), 0);
  EXPECT_EQ(j.SaveFile(a), 2);
  EscribeArchivoAtomico(b, "no tocar");
  EXPECT_EQ(j.SaveFile(b), 2);
  EXPECT_EQ(LeeArchivo(b), "no tocar");
  EXPECT_EQ(j.SaveFile((dir / "b.jpg").string()), 0);  // one picture, several names
  EXPECT_EQ(LeeArchivo(a), LeeArchivo((dir / "b.jpg").string()));
  EXPECT_THROW(j.SaveFile((dir / "no" / "c.jpg").string()), AppError);
  fs::remove_all(dir);
}

TEST(JpegBloques, OptimalTableTieBreaks) {
  // Counts 1 for symbols 5 and 9 with the reserved 256 (count 1): the two
  // higher numbers, 256 and 9, merge first; then 5 with that pair. Sizes:
  // 5 -> 1, 9 and 256 -> 2; dropping the reserved code leaves BITS[1] = 1,
  // BITS[2] = 1 and codes 0 (5) and 10 (9).
  std::array<std::uint32_t, 257> n{};
  n[5] = 1;
  n[9] = 1;
  jpeg::TablaHuff t;
  jpeg::OptimizeHuffman(n, t);
  jpeg::GenerateHuffmanCodes(t);
  EXPECT_EQ(t.bits[1], 1);
  EXPECT_EQ(t.bits[2], 1);
  EXPECT_EQ(t.huffval, (std::vector<std::uint8_t>{5, 9}));
  EXPECT_EQ(t.size[5], 1);
  EXPECT_EQ(t.code[5], 0);
  EXPECT_EQ(t.size[9], 2);
  EXPECT_EQ(t.code[9], 2);
  for (auto c : n) EXPECT_EQ(c, 0u);
  // One symbol counted five times: BITS[1] = 1, the one-bit code 0.
  n[0] = 5;
  jpeg::OptimizeHuffman(n, t);
  jpeg::GenerateHuffmanCodes(t);
  EXPECT_EQ(t.bits[1], 1);
  EXPECT_EQ(t.huffval, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(t.size[0], 1);
  EXPECT_EQ(t.code[0], 0);
}

TEST(JpegBloques, SkewedCountsStayWithinSixteenBits) {
  // Fibonacci counts over 40 symbols make a tree 39 deep before limiting.
  std::array<std::uint32_t, 257> n{};
  std::uint32_t a = 1, b = 1;
  for (int s = 0; s < 40; ++s) {
    n[static_cast<std::size_t>(s)] = a;
    const std::uint32_t c = a + b;
    a = b;
    b = c;
  }
  jpeg::TablaHuff t;
  jpeg::OptimizeHuffman(n, t);
  jpeg::GenerateHuffmanCodes(t);
  int total = 0;
  double kraft = 0;
  for (int l = 1; l <= 16; ++l) {
    total += t.bits[static_cast<std::size_t>(l)];
    kraft += t.bits[static_cast<std::size_t>(l)] * std::ldexp(1.0, -l);
  }
  EXPECT_EQ(total, 40);
  EXPECT_LT(kraft, 1.0);  // the all-ones code stays unused
  for (int s = 0; s < 40; ++s) EXPECT_GT(t.size[static_cast<std::size_t>(s)], 0);
}

TEST(JpegBloques, AcSymbolsForRunsOfZeros) {
  struct Caso {
    std::vector<std::pair<int, int>> no_nulos;  // (zigzag index, value)
    std::vector<int> simbolos;
  };
  const std::vector<Caso> casos = {
      {{{17, 3}}, {0xF0, 0x02, 0x00}},  // 16 zeros, then 3: ZRL, run 0 size 2, EOB
      {{{16, -1}}, {0xF1, 0x00}},       // 15 zeros: run 15, no ZRL
      {{{1, 1}}, {0x01, 0x00}},         // zeros at the end: EOB only, never ZRL
      {{{63, 2}}, {0xF0, 0xF0, 0xF0, 0xE2}},  // 62 zeros then coefficient 63: no EOB
  };
  for (const auto& c : casos) {
    std::int16_t b[64] = {};
    for (auto [k, v] : c.no_nulos) b[k] = static_cast<std::int16_t>(v);
    std::array<std::uint32_t, 257> n{};
    jpeg::CuentaAC(b, n);
    std::array<std::uint32_t, 257> esperado{};
    for (int s : c.simbolos) ++esperado[static_cast<std::size_t>(s)];
    EXPECT_EQ(n, esperado);
  }
  EXPECT_EQ(jpeg::Categoria(0), 0);
  EXPECT_EQ(jpeg::Categoria(-1), 1);
  EXPECT_EQ(jpeg::Categoria(1), 1);
  EXPECT_EQ(jpeg::Categoria(-1024), 11);
}

TEST(JpegBloques, BitWriterStuffsAndPadsWithOnes) {
  Bytes out;
  jpeg::EscritorBits w(out);
  w.PutBits(0xFF, 8);  // a whole FF byte is followed by 00
  w.PutBits(0x5, 3);   // 101, padded with 1-bits: 1011 1111 = BF
  w.FlushBitWriter();
  EXPECT_EQ(out, (Bytes{0xFF, 0x00, 0xBF}));
  out.clear();
  w.PutBits(0x3F, 6);  // 111111 + 11 padding is FF: stuffed as well
  w.FlushBitWriter();
  w.PutBits(0x12, 8);  // ends on a byte boundary: no extra byte
  w.FlushBitWriter();
  EXPECT_EQ(out, (Bytes{0xFF, 0x00, 0x12}));
  // DC difference -1: category 1 and the bit 0 (the low bit of -1 - 1 = -2).
  jpeg::TablaHuff dc, ac;
  dc.bits[2] = 2;
  dc.huffval = {0, 1};
  jpeg::GenerateHuffmanCodes(dc);  // 0 -> 00, 1 -> 01
  ac.bits[1] = 1;
  ac.huffval = {0};
  jpeg::GenerateHuffmanCodes(ac);  // EOB -> 0
  std::int16_t b[64] = {};
  b[0] = 4;
  int pred = 5;
  out.clear();
  jpeg::EncodeBlock(b, pred, dc, ac, w);  // 01 0 0 -> 0100, padded 0100 1111
  w.FlushBitWriter();
  EXPECT_EQ(out, (Bytes{0x4F}));
  EXPECT_EQ(pred, 4);
}

TEST(JpegBloques, FlatBlockGivesOnlyDc) {
  // 64 samples of v = 50: DC = 64 x 50 x s0^2 = 8 x 50 = 400 with every
  // quantiser 1; at a DC quantiser of 16, 400 / 16 = 25.
  float b[64];
  std::fill(b, b + 64, 50.0f);
  jpeg::ForwardDCT(b);
  EXPECT_NEAR(b[0], 64 * 50, 0.01);
  for (int i = 1; i < 64; ++i) EXPECT_NEAR(b[i], 0, 1e-3);
  jpeg::TablaCuant t;
  t.q.fill(1);
  t.q[0] = 16;
  jpeg::PrepareQuantMultipliers(t);
  std::int16_t c[64];
  jpeg::QuantizeBlock(b, t, c);
  EXPECT_EQ(c[0], 25);
  for (int i = 1; i < 64; ++i) EXPECT_EQ(c[i], 0);
}

// libjpeg's decoding, as the stored components (Y, Cb, Cr or grey).
struct ErrorJpeg {
  jpeg_error_mgr pub;
  std::jmp_buf salto;
  char mensaje[JMSG_LENGTH_MAX];
};
struct Decodificada {
  bool ok = false;
  std::string error;
  int w = 0, h = 0, comps = 0;
  Bytes px;
};
Decodificada Decodifica(const Bytes& f) {
  Decodificada r;
  jpeg_decompress_struct ci{};
  ErrorJpeg err{};
  ci.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = [](j_common_ptr c) {
    auto* e = reinterpret_cast<ErrorJpeg*>(c->err);
    (*c->err->format_message)(c, e->mensaje);
    std::longjmp(e->salto, 1);
  };
  // Warnings (a corrupt stream that libjpeg would patch up) count as failures.
  err.pub.emit_message = [](j_common_ptr c, int nivel) {
    if (nivel < 0) c->err->error_exit(c);
  };
  if (setjmp(err.salto)) {
    r.error = err.mensaje;
    jpeg_destroy_decompress(&ci);
    return r;
  }
  jpeg_create_decompress(&ci);
  jpeg_mem_src(&ci, f.data(), static_cast<unsigned long>(f.size()));
  jpeg_read_header(&ci, TRUE);
  if (ci.num_components == 3) ci.out_color_space = JCS_YCbCr;
  jpeg_start_decompress(&ci);
  r.w = static_cast<int>(ci.output_width);
  r.h = static_cast<int>(ci.output_height);
  r.comps = ci.output_components;
  r.px.resize(static_cast<std::size_t>(r.w) * r.h * r.comps);
  while (ci.output_scanline < ci.output_height) {
    JSAMPROW fila = &r.px[static_cast<std::size_t>(ci.output_scanline) * r.w * r.comps];
    jpeg_read_scanlines(&ci, &fila, 1);
  }
  jpeg_finish_decompress(&ci);
  jpeg_destroy_decompress(&ci);
  r.ok = true;
  return r;
}

// Worst-case PSNR of one component. T.81's DCT is orthonormal, so the
// pixel-domain mean squared error of a block equals the mean over its 64
// coefficients of the squared quantisation errors, each at most q/2: RMS <=
// sqrt(sum(q^2) / 256). The decoder's integer inverse transform and its
// rounding to whole samples add at most 1 to the RMS.
double PsnrMinimo(const std::array<std::uint16_t, 64>& q) {
  double s = 0;
  for (auto v : q) s += double(v) * v;
  return 20 * std::log10(255.0 / (std::sqrt(s / 256) + 1.0));
}

double Psnr(const std::vector<double>& ref, const Bytes& px, int paso, int canal) {
  double se = 0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double d = ref[i] - px[i * static_cast<std::size_t>(paso) + static_cast<std::size_t>(canal)];
    se += d * d;
  }
  const double mse = se / double(ref.size());
  return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(Jpeg, LibjpegDecodesWithinTheQuantisationBound) {
  struct Caso {
    int w, h, calidad;
    int f[6];
  };
  const std::vector<Caso> casos = {
      {1, 1, 98, {2, 2, 1, 1, 1, 1}},    {20, 13, 98, {2, 2, 1, 1, 1, 1}},
      {333, 251, 98, {2, 2, 1, 1, 1, 1}}, {333, 251, 75, {2, 2, 1, 1, 1, 1}},
      {37, 21, 98, {1, 1, 1, 1, 1, 1}},   {640, 480, 75, {1, 1, 1, 1, 1, 1}},
      {101, 7, 98, {1, 1, 0, 0, 0, 0}},   {64, 64, 1, {1, 1, 0, 0, 0, 0}},
      {45, 37, 90, {2, 2, 2, 2, 2, 2}},   {45, 37, 90, {4, 4, 1, 1, 1, 1}},
      {53, 29, 85, {2, 1, 1, 1, 1, 1}},   {3840, 2160, 75, {2, 2, 1, 1, 1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " q" + std::to_string(c.calidad) +
                 " f" + std::to_string(c.f[0]) + std::to_string(c.f[1]) + std::to_string(c.f[2]));
    const ImagenRGB img = prueba::VentanaSintetica(c.w, c.h, unsigned(c.w + c.h));
    cSaveJpeg j;
    j.SetSamplingFrequencies(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
    ASSERT_TRUE(j.SetQuality(c.calidad));
    const Decodificada d = Decodifica(Codifica(j, img));
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.w, c.w);
    ASSERT_EQ(d.h, c.h);
    const bool gris = c.f[2] == 0;
    ASSERT_EQ(d.comps, gris ? 1 : 3);
    // The JFIF components of the source picture.
    std::vector<double> Y, Cb, Cr;
    for (std::size_t i = 0; i < img.px.size(); i += 3) {
      const double R = img.px[i], G = img.px[i + 1], B = img.px[i + 2];
      Y.push_back(0.299 * R + 0.587 * G + 0.114 * B);
      Cb.push_back(-0.16874 * R - 0.33126 * G + 0.5 * B + 128);
      Cr.push_back(0.5 * R - 0.41869 * G - 0.08131 * B + 128);
    }
    // Luminance is never subsampled, so the bound holds for it always.
    EXPECT_GE(Psnr(Y, d.px, d.comps, 0), PsnrMinimo(j.TablaCuantizacion(0)));
    // Chroma at full resolution obeys the same bound with its own table.
    if (!gris && c.f[0] == c.f[2] && c.f[1] == c.f[3]) {
      EXPECT_GE(Psnr(Cb, d.px, 3, 1), PsnrMinimo(j.TablaCuantizacion(1)));
      EXPECT_GE(Psnr(Cr, d.px, 3, 2), PsnrMinimo(j.TablaCuantizacion(1)));
    }
  }
}

// libjpeg's reading of the quantised coefficients of component n, block rows
// top first, each block in natural order; bw x bh blocks.
std::vector<std::int16_t> CoeficientesLeidos(const Bytes& f, int n, int& bw, int& bh) {
  jpeg_decompress_struct ci{};
  jpeg_error_mgr err{};
  ci.err = jpeg_std_error(&err);
  jpeg_create_decompress(&ci);
  jpeg_mem_src(&ci, f.data(), static_cast<unsigned long>(f.size()));
  jpeg_read_header(&ci, TRUE);
  jvirt_barray_ptr* arrays = jpeg_read_coefficients(&ci);
  const jpeg_component_info& c = ci.comp_info[n];
  bw = static_cast<int>(c.width_in_blocks);
  bh = static_cast<int>(c.height_in_blocks);
  std::vector<std::int16_t> r;
  for (int y = 0; y < bh; ++y) {
    JBLOCKARRAY fila = (*ci.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&ci), arrays[n],
                                                     static_cast<JDIMENSION>(y), 1, FALSE);
    for (int x = 0; x < bw; ++x) r.insert(r.end(), fila[0][x], fila[0][x] + 64);
  }
  jpeg_finish_decompress(&ci);
  jpeg_destroy_decompress(&ci);
  return r;
}

// Area-averaging downscale written out plainly: each output pixel is the
// mean of the source rectangle it covers, partly covered pixels by their
// covered area.
ImagenRGB Reduce(const ImagenRGB& img, int cw, int ch) {
  ImagenRGB r(cw, ch);
  const double kx = double(img.ancho) / cw, ky = double(img.alto) / ch;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      double acc[3] = {0, 0, 0};
      for (int j = static_cast<int>(y * ky); j < img.alto && j < (y + 1) * ky; ++j)
        for (int i = static_cast<int>(x * kx); i < img.ancho && i < (x + 1) * kx; ++i) {
          const double a = (std::min((x + 1) * kx, i + 1.0) - std::max(x * kx, double(i))) *
                           (std::min((y + 1) * ky, j + 1.0) - std::max(y * ky, double(j)));
          for (int k = 0; k < 3; ++k) acc[k] += a * img.Pixel(i, j)[k];
        }
      for (int k = 0; k < 3; ++k)
        r.Pixel(x, y)[k] = static_cast<std::uint8_t>(std::clamp(std::lrint(acc[k] / (kx * ky)), 0L, 255L));
    }
  return r;
}

TEST(Jpeg, SubsampledChromaIsTheAreaMeanOfThePicture) {
  // The chroma of a subsampled picture must be that of the picture scaled
  // down first and coded at full resolution: same blocks, same quantised
  // coefficients. A halved side is an exact mean of whole pixels; other
  // ratios cover pixels partly, where a sum in another order may round a
  // mean of exactly .5 the other way, hence a tolerance of 1 there.
  struct Caso {
    int w, h, H, V, tolerancia;
  };
  for (const Caso c : {Caso{96, 64, 2, 2, 0}, Caso{640, 480, 2, 2, 0}, Caso{98, 31, 2, 1, 0},
                       Caso{97, 65, 2, 2, 1}, Caso{45, 37, 4, 4, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(c.H) + "x" +
                 std::to_string(c.V));
    const ImagenRGB img = prueba::VentanaSintetica(c.w, c.h, unsigned(c.w * 5 + c.h));
    cSaveJpeg sub;
    sub.SetSamplingFrequencies(c.H, c.V, 1, 1, 1, 1);
    const Bytes a = Codifica(sub, img);
    cSaveJpeg completa;
    completa.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    const Bytes b = Codifica(completa, Reduce(img, (c.w + c.H - 1) / c.H, (c.h + c.V - 1) / c.V));
    for (int n : {1, 2}) {
      int aw = 0, ah = 0, bw = 0, bh = 0;
      const auto ca = CoeficientesLeidos(a, n, aw, ah);
      const auto cb = CoeficientesLeidos(b, n, bw, bh);
      ASSERT_EQ(aw, bw);
      ASSERT_EQ(ah, bh);
      int peor = 0;
      for (std::size_t i = 0; i < ca.size(); ++i) peor = std::max(peor, std::abs(ca[i] - cb[i]));
      EXPECT_LE(peor, c.tolerancia) << "component " << n;
    }
  }
}

TEST(Jpeg, DummyBlocksHaveAnEndOfBlockCode) {
  // Noise at quality 100 (every quantiser 1): almost every real block ends
  // in a non-zero coefficient 63, so no real block needs EOB, while the
  // 24 x 16 picture has a dummy Y block column (MCU 16 wide: 2 MCUs, 4 Y
  // block columns, 3 real) that codes one.
  ImagenRGB img(24, 16);
  img.px = prueba::BytesAleatorios(img.px.size(), 77);
  cSaveJpeg j;
  ASSERT_TRUE(j.SetQuality(100));
  const Decodificada d = Decodifica(Codifica(j, img));
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.w, 24);
}

}  // namespace
}  // namespace zv
