#include "listing/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "listing/bmp.h"
#include "listing/imagenes_prueba.h"
#include "listing/sumas_control.h"

namespace zv {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BE(const Bytes& b, std::size_t i) {
  return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
         (std::uint32_t{b[i + 2]} << 8) | b[i + 3];
}

struct Chunk {
  std::string tipo;
  Bytes datos;
};

// Walks the chunks after the signature, checking every CRC on the way.
std::vector<Chunk> Chunks(const Bytes& f, std::size_t desde = 8) {
  std::vector<Chunk> r;
  std::size_t i = desde;
  while (i < f.size()) {
    const std::uint32_t n = BE(f, i);
    Chunk c{std::string(f.begin() + i + 4, f.begin() + i + 8),
            Bytes(f.begin() + i + 8, f.begin() + i + 8 + n)};
    const std::uint32_t crc = x_lngCRC(c.datos.data(), n, x_lngCRC(&f[i + 4], 4, 0));
    EXPECT_EQ(BE(f, i + 8 + n), crc) << c.tipo;
    r.push_back(std::move(c));
    i += 12 + n;
  }
  return r;
}

TEST(Png, CrcMatchesTheStandardCheckValueAndChains) {
  const std::string s = "123456789";
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  EXPECT_EQ(x_lngCRC(p, 9, 0), 0xCBF43926u);  // the published check value of CRC-32
  EXPECT_EQ(x_lngCRC(p + 4, 5, x_lngCRC(p, 4, 0)), 0xCBF43926u);
  EXPECT_EQ(x_lngCRC(p, 0, 1234u), 1234u);
  EXPECT_EQ(x_lngSWP(0x11223344u), 0x44332211u);
}

TEST(Png, ImageDataIsCutInto8192ByteChunks) {
  struct Caso {
    std::size_t n;
    std::vector<std::size_t> trozos;
  };
  for (const Caso& c : {Caso{10, {10}}, Caso{8192, {8192}}, Caso{16384, {8192, 8192}},
                        Caso{8193, {8192, 1}}}) {
    const Bytes z = prueba::BytesAleatorios(c.n, 5);
    Bytes out;
    cSavePNG::WriteImageData(out, z);
    std::vector<std::size_t> trozos;
    Bytes junto;
    for (auto& k : Chunks(out, 0)) {
      EXPECT_EQ(k.tipo, "IDAT");
      trozos.push_back(k.datos.size());
      junto.insert(junto.end(), k.datos.begin(), k.datos.end());
    }
    EXPECT_EQ(trozos, c.trozos) << c.n;
    EXPECT_EQ(junto, z);
  }
}

TEST(Png, FileLayoutOfTheCaptureSettings) {
  const ImagenRGB img = prueba::VentanaSintetica(37, 21, 2);
  cSavePNG png;
  const Bytes f = png.Codifica(img);
  ASSERT_EQ(Bytes(f.begin(), f.begin() + 8), (Bytes{137, 80, 78, 71, 13, 10, 26, 10}));
  const auto ch = Chunks(f);
  std::vector<std::string> tipos;
  for (auto& c : ch) tipos.push_back(c.tipo);
  EXPECT_EQ(tipos, (std::vector<std::string>{"IHDR", "IDAT", "tEXt", "IEND"}));
  // IHDR: 37, 21, depth 8, colour type 2, compression, filter, interlace 0.
  EXPECT_EQ(ch[0].datos, (Bytes{0, 0, 0, 37, 0, 0, 0, 21, 8, 2, 0, 0, 0}));
  EXPECT_EQ(std::string(ch[2].datos.begin(), ch[2].datos.begin() + 8), std::string("Comment\0", 8));
  // IEND: no data, CRC AE 42 60 82.
  EXPECT_EQ(Bytes(f.end() - 12, f.end()),
            (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
  // The image data: H x (1 + 3W) = 21 x 112 = 2352 bytes, every row filter 0.
  const Bytes filas = prueba::Inflate(ch[1].datos, 15, 2352);
  ASSERT_EQ(filas.size(), 2352u);
  for (int y = 0; y < 21; ++y) EXPECT_EQ(filas[std::size_t(y) * 112], 0);
}

TEST(Png, OptionalChunksCarryTheirColours) {
  cSavePNG png;
  png.HasbkgdColor = true;
  png.bkgdColorLong = 0x00332211;  // red 0x11, green 0x22, blue 0x33
  png.HasTrans = true;
  png.Transparent24 = 0x00CCBBAA;
  const ImagenRGB img(3, 3);
  for (int vez = 0; vez < 2; ++vez) {  // the same object twice writes the same chunks
    const auto ch = Chunks(png.Codifica(img));
    ASSERT_GE(ch.size(), 4u);
    EXPECT_EQ(ch[1].tipo, "bKGD");
    EXPECT_EQ(ch[1].datos, (Bytes{0, 0x11, 0, 0x22, 0, 0x33}));
    EXPECT_EQ(ch[2].tipo, "tRNS");
    EXPECT_EQ(ch[2].datos, (Bytes{0, 0xAA, 0, 0xBB, 0, 0xCC}));
  }
}

// libpng's reading of a PNG in memory, as RGBA (alpha 255 when absent).
struct LeidoPng {
  int w = 0, h = 0, tipo = -1;
  Bytes rgba;
};
LeidoPng DecodificaConLibpng(const Bytes& f) {
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&im, f.data(), f.size())) << im.message;
  LeidoPng r;
  r.w = static_cast<int>(im.width);
  r.h = static_cast<int>(im.height);
  r.tipo = (im.format & PNG_FORMAT_FLAG_ALPHA) ? 6 : 2;
  im.format = PNG_FORMAT_RGBA;
  r.rgba.resize(PNG_IMAGE_SIZE(im));
  EXPECT_TRUE(png_image_finish_read(&im, nullptr, r.rgba.data(), 0, nullptr)) << im.message;
  png_image_free(&im);
  return r;
}

TEST(Png, LibpngDecodesEveryPixelExactly) {
  struct Caso {
    int w, h;
    bool alpha;
  };
  for (const Caso c : {Caso{1, 1, false}, Caso{3, 2, false}, Caso{17, 5, false},
                       Caso{101, 33, false}, Caso{640, 400, false}, Caso{1, 1, true},
                       Caso{33, 7, true}, Caso{250, 121, true}, Caso{3840, 2160, false}}) {
    const ImagenRGB img = prueba::VentanaSintetica(c.w, c.h, unsigned(c.w * 7 + c.h));
    cSavePNG png;
    Bytes a;
    if (c.alpha) {
      a = prueba::BytesAleatorios(std::size_t(c.w) * c.h, 3);
      png.HasAlpha = true;
      png.SetAlphaBytes(a);
    }
    const LeidoPng r = DecodificaConLibpng(png.Codifica(img));
    ASSERT_EQ(r.w, c.w);
    ASSERT_EQ(r.h, c.h);
    EXPECT_EQ(r.tipo, c.alpha ? 6 : 2);
    std::size_t malos = 0;
    for (std::size_t i = 0; i < std::size_t(c.w) * c.h; ++i) {
      for (int k = 0; k < 3; ++k) malos += r.rgba[i * 4 + k] != img.px[i * 3 + k];
      malos += r.rgba[i * 4 + 3] != (c.alpha ? a[i] : 255);
    }
    EXPECT_EQ(malos, 0u) << c.w << "x" << c.h;
  }
}

TEST(Png, AlphaOfTheWrongCountIsDropped) {
  cSavePNG png;
  png.HasAlpha = true;
  png.SetAlphaBytes(Bytes(5, 100));
  const auto ch = Chunks(png.Codifica(ImagenRGB(2, 2)));
  EXPECT_EQ(ch[0].datos[9], 2);  // colour type 2
  EXPECT_EQ(png.AlphaCount(), 0u);
}

TEST(Png, EmptyPictureTouchesNoFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "zv_png_vacia";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string ruta = (dir / "a.png").string();
  EscribeArchivoAtomico(ruta, "viejo");
  cSavePNG png;
  for (const ImagenRGB& img : {ImagenRGB(0, 5), ImagenRGB(5, 0)}) {
    try {
      png.SavePNGinFile(img, ruta);
      ADD_FAILURE() << "an empty picture was saved";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::InvalidProperty);
    }
    EXPECT_THROW(GuardaBMP(img, ruta), AppError);
  }
  EXPECT_EQ(LeeArchivo(ruta), "viejo");
  fs::remove_all(dir);
}

TEST(Bmp, HeaderRowOrderAndPadding) {
  // 2 x 2: rows of 6 bytes padded to 8; bottom row first, pixels B, G, R.
  ImagenRGB img(2, 2);
  const std::uint8_t colores[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  for (int i = 0; i < 4; ++i) std::copy(colores[i], colores[i] + 3, img.Pixel(i % 2, i / 2));
  const Bytes f = CodificaBMP(img);
  ASSERT_EQ(f.size(), 54u + 16u);
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(f[2], 70);   // file size
  EXPECT_EQ(f[10], 54);  // pixel offset
  EXPECT_EQ(f[28], 24);  // bits per pixel
  EXPECT_EQ(Bytes(f.begin() + 54, f.end()),
            (Bytes{9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
}

}  // namespace
}  // namespace zv
