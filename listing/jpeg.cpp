/*
 * Builds a baseline JPEG file from an RGB picture in two stages that share the cSaveJpeg object's
 * state. SampleImage reads the chosen rectangle one block row at a time through PlanoJpeg, which
 * yields each component's rows at its sampled size. It converts those rows to level-shifted
 * component floats and passes 8x8 blocks to the transform and quantiser, keeping only quantised
 * coefficients per component. Codifica then groups components into scans, builds optimal Huffman
 * tables from those coefficients, writes the header segments and entropy-codes the scans; SaveFile
 * wraps it for a file name. Quality and sampling factors must be set before SampleImage: quality
 * is refused once a picture is sampled, and a new sampling layout drops the picture.
 */
#include "listing/jpeg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"

namespace zv {

namespace {

// T.81 Tables K.1 and K.2, natural order.
constexpr std::uint16_t kLuminancia[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::uint16_t kCrominancia[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Written as a second COM segment after the user's comment in every file.
constexpr char kCredito[] = "Zelvarin 4\r\nImagen de ventana\r\nJFIF 1.01";

// Appends the low 16 bits of v, high byte first, which is the order of every length and size field
// in the file.
void Pon16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

// Ceiling of a / b for positive a and b: Techo(13, 8) = 2.
int Techo(int a, int b) { return (a + b - 1) / b; }

// Area-averaging downscale of a w0 x h0 RGB rectangle to w1 x h1: every
// output pixel is the mean of the source area it covers, partial pixels by
// their covered fraction.
struct Peso {
  int i;
  double w;
};
// For each of n1 output positions, lists the source indices it overlaps and their overlap divided
// by the scale k, so each position's weights sum to 1. With n0 = 5 and n1 = 2 (k = 2.5), position
// 0 covers 0..2.5 and gets sources 0, 1, 2 with 0.4, 0.4, 0.2. Position 1 covers 2.5..5 and gets
// sources 2, 3, 4 with 0.2, 0.4, 0.4.
std::vector<std::vector<Peso>> Pesos(int n0, int n1) {
  std::vector<std::vector<Peso>> r(static_cast<std::size_t>(n1));
  const double k = double(n0) / n1;
  for (int x = 0; x < n1; ++x) {
    const double a = x * k, b = (x + 1) * k;
    for (int i = static_cast<int>(a); i < n0 && i < b; ++i) {
      const double w = std::min<double>(b, i + 1) - std::max<double>(a, i);
      // Overlaps that rounding leaves at or near zero are dropped rather than kept as empty terms.
      if (w > 1e-12) r[static_cast<std::size_t>(x)].push_back({i, w / k});
    }
  }
  return r;
}

}  // namespace

// Starts with Y sampled 2x2 against 1x1 for each chroma component, and quality 75.
cSaveJpeg::cSaveJpeg() {
  SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  quality_ = 0;
  SetQuality(75);
}

bool cSaveJpeg::SetQuality(int q) {
  if (q < 1 || q > 100 || sampled_) return false;
  // Scale in percent: below 50 it is 5000 / q (q = 10 gives 500), from 50 up it is 200 - 2q (75
  // gives 50, 100 gives 0).
  const long escala = q < 50 ? std::lrint(5000.0 / q) : 200 - 2 * q;
  const auto& zz = jpeg::ZigZag();
  for (int i = 0; i < 64; ++i) {
    const auto escalar = [escala](int t) {
      // Rounds t x escala / 100 with lrint and clamps to 1..255, so each entry fits the 8-bit DQT
      // field and is never a zero divisor. At q = 75 the entry 16 gives (800 + 50) / 100 = 8.5,
      // which lrint rounds to 8. At q = 100 every entry gives 0.5, which rounds to 0 and is
      // clamped to 1.
      const long v = std::lrint((double(t) * escala + 50) / 100.0);
      return static_cast<std::uint16_t>(std::clamp(v, 1L, 255L));
    };
    // The base tables are in natural order while q is kept in zigzag order, the order DQT writes;
    // zz[i] is the zigzag position of natural index i.
    qt_[0].q[zz[i]] = escalar(kLuminancia[i]);
    qt_[1].q[zz[i]] = escalar(kCrominancia[i]);
  }
  // QuantizeBlock uses only the multipliers, so they must be rederived from the new q before any
  // picture is sampled.
  jpeg::PrepareQuantMultipliers(qt_[0]);
  jpeg::PrepareQuantMultipliers(qt_[1]);
  quality_ = q;
  return true;
}

void cSaveJpeg::SetComment(const std::string& Value) {
  // The limit counts the converted Windows-1252 bytes. Codifica writes the text as a COM segment
  // whose 16-bit length includes its own two bytes, so 65533 bytes give the largest length, 65535.
  if (Utf8ACp1252(Value).size() > 65533) throw AppError(1, "Illegal Comment Length");
  comment_ = Value;
}

void cSaveJpeg::SetSamplingFrequencies(int H1, int V1, int H2, int v2, int H3, int V3) {
  auto ok = [](int f) { return f >= 1 && f <= 4; };
  // All four chroma factors 0 select a one-component picture; H1 and V1 are still range-checked,
  // but Y is then stored as 1x1.
  const bool gris = H2 == 0 && v2 == 0 && H3 == 0 && V3 == 0;
  if (!ok(H1) || !ok(V1) || (!gris && !(ok(H2) && ok(v2) && ok(H3) && ok(V3))))
    throw AppError(1, "Invalid Sampling Value");
  comps_.clear();
  if (gris) {
    // Field order is id, H, V, Tq, Td, Ta, then sizes, coefficients and the interleaved flag. Y
    // uses tables 0 and both chroma components use tables 1, so Td equals Ta for every component,
    // which BuildHuffmanTables relies on when it counts DC and AC symbols by Td.
    comps_.push_back(Componente{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, {}, false});
  } else {
    comps_.push_back(Componente{1, H1, V1, 0, 0, 0, 0, 0, 0, 0, {}, false});
    comps_.push_back(Componente{2, H2, v2, 1, 1, 1, 0, 0, 0, 0, {}, false});
    comps_.push_back(Componente{3, H3, V3, 1, 1, 1, 0, 0, 0, 0, {}, false});
  }
  // hmax_ and vmax_ fix the MCU size and each component's sampled size; with 2x2 Y and 1x1 chroma
  // both are 2.
  hmax_ = vmax_ = 1;
  for (const auto& c : comps_) {
    hmax_ = std::max(hmax_, c.H);
    vmax_ = std::max(vmax_, c.V);
  }
  // comps_ was rebuilt with empty coefficients, so no earlier picture remains.
  sampled_ = false;
}

namespace {

// Rows of one component's plane, made on demand from the picture: the
// picture's own rows, or its area-averaged downscale (mean of the source
// area every plane pixel covers, partial pixels by their covered fraction),
// extended to the block size by repeating the last column and row. Only
// the rows of one block row are ever held, so the memory needed does not
// grow with the picture.
class PlanoJpeg {
 public:
  // Picks how rows are made. The same size copies source rows, and exactly half in both directions
  // averages 2x2 pixels. Any other size uses the area weights, whose horizontal pass is cached per
  // source row.
  PlanoJpeg(const ImagenRGB& img, int left, int top, int w, int h, int cw, int ch, int pw)
      : img_(img), left_(left), top_(top), w_(w), h_(h), cw_(cw), ch_(ch), pw_(pw) {
    if (cw == w && ch == h) {
      modo_ = Modo::Copia;
    } else if (2 * cw == w && 2 * ch == h) {
      modo_ = Modo::Mitad;
    } else {
      modo_ = Modo::Pesos;
      px_ = Pesos(w, cw);
      py_ = Pesos(h, ch);
      for (auto& c : cache_) c.assign(static_cast<std::size_t>(cw) * 3, 0.0);
      fila_cache_.fill(-1);
    }
  }

  // Row y of the extended plane (3 x pw bytes).
  void Fila(int y, std::uint8_t* d) {
    // Rows past the sampled height repeat the last one, because block rows ask for rows up to ph -
    // 1.
    y = std::min(y, ch_ - 1);
    switch (modo_) {
      case Modo::Copia:
        // w_ equals cw_ in this mode, so one copy fills the sampled part of the row.
        std::copy_n(img_.Pixel(left_, top_ + y), static_cast<std::size_t>(w_) * 3, d);
        break;
      case Modo::Mitad: {
        // Two by two pixels of weight 1/4 each: their sum over 4, ties to
        // even as the general weights' rounding gives.
        const std::uint8_t* a = img_.Pixel(left_, top_ + 2 * y);
        const std::uint8_t* b = img_.Pixel(left_, top_ + 2 * y + 1);
        for (int x = 0; x < cw_; ++x, a += 6, b += 6, d += 3)
          for (int k = 0; k < 3; ++k) {
            const unsigned s = unsigned{a[k]} + a[k + 3] + b[k] + b[k + 3];
            // Adds 1, plus 1 more when the quotient s / 4 is odd, before dividing by 4. So s = 6
            // (1.5) gives 2, s = 10 (2.5) gives 2, s = 7 (1.75) gives 2 and s = 5 (1.25) gives 1.
            d[k] = static_cast<std::uint8_t>((s + 1 + ((s >> 2) & 1)) >> 2);
          }
        // The loop moved d a whole row ahead; moving it back lets the padding below find the row's
        // last pixel.
        d -= static_cast<std::size_t>(cw_) * 3;
        break;
      }
      case Modo::Pesos: {
        double acc[3];
        for (int x = 0; x < cw_; ++x) {
          acc[0] = acc[1] = acc[2] = 0;
          // Vertical pass over the horizontally scaled source rows that plane row y covers.
          for (const Peso& p : py_[static_cast<std::size_t>(y)]) {
            const double* s = &FilaHorizontal(p.i)[static_cast<std::size_t>(x) * 3];
            for (int k = 0; k < 3; ++k) acc[k] += p.w * s[k];
          }
          for (int k = 0; k < 3; ++k)
            d[x * 3 + k] = static_cast<std::uint8_t>(std::clamp(std::lrint(acc[k]), 0L, 255L));
        }
        break;
      }
    }
    // Columns from cw_ up to the block-aligned pw_ repeat the last sampled pixel, so d must hold 3
    // x pw_ bytes.
    for (int x = cw_; x < pw_; ++x) std::copy_n(d + (cw_ - 1) * 3, 3, d + x * 3);
  }

 private:
  enum class Modo { Copia, Mitad, Pesos };

  // Source row i scaled to the plane's width (kept for the few rows that
  // neighbouring plane rows share).
  const std::vector<double>& FilaHorizontal(int i) {
    // Row i goes to slot i % 8, so up to eight consecutive source rows stay cached, and
    // fila_cache_ holds -1 for an empty slot. The returned reference holds only until another row
    // takes the slot, so Fila reads it before the next call.
    const std::size_t ranura = static_cast<std::size_t>(i) % cache_.size();
    std::vector<double>& f = cache_[ranura];
    if (fila_cache_[ranura] == i) return f;
    fila_cache_[ranura] = i;
    for (int x = 0; x < cw_; ++x) {
      double* d = &f[static_cast<std::size_t>(x) * 3];
      d[0] = d[1] = d[2] = 0;
      for (const Peso& p : px_[static_cast<std::size_t>(x)]) {
        const std::uint8_t* s = img_.Pixel(left_ + p.i, top_ + i);
        for (int k = 0; k < 3; ++k) d[k] += p.w * s[k];
      }
    }
    return f;
  }

  // Only a reference: the picture must outlive the plane, which SampleImage keeps local to one
  // component group.
  const ImagenRGB& img_;
  int left_, top_, w_, h_, cw_, ch_, pw_;
  Modo modo_;
  std::vector<std::vector<Peso>> px_, py_;
  std::array<std::vector<double>, 8> cache_;
  std::array<int, 8> fila_cache_{};
};

// JFIF conversion of one row to the samples of component i; the chroma
// offset of 128 and the level shift of -128 cancel, so samples lie in
// -128..127. Each product of a channel value and its weight is a single-
// precision number fixed by the value, so it is looked up, not multiplied.
struct ProductosJfif {
  // t[i][c][v] is weight c of component i's conversion row times the byte value v.
  float t[3][3][256];
  ProductosJfif() {
    constexpr float k[3][3] = {{0.299f, 0.587f, 0.114f},
                               {-0.16874f, -0.33126f, 0.5f},
                               {0.5f, -0.41869f, -0.08131f}};
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) t[i][c][v] = static_cast<float>(v) * k[i][c];
  }
};
const ProductosJfif& Productos() {
  // Built once on first use and shared by every conversion afterwards.
  static const ProductosJfif p;
  return p;
}

// p holds one readable byte after the row's last pixel. A run of one
// colour, the bulk of a window, is converted once.
void ConvierteFila(const std::uint8_t* p, int n, std::size_t i, float* v) {
  const auto& t = Productos().t[i];
  // Only Y gets the -128 shift: each chroma row's weights sum to zero, so its +128 offset and the
  // level shift cancel.
  const float desplaza = i == 0 ? -128.0f : 0.0f;
  // No masked 24-bit colour can equal this value, so the first pixel is always converted.
  std::uint32_t anterior = 0xFFFFFFFFu;  // no pixel: colours have 24 bits
  float va = 0;
  for (int x = 0; x < n; ++x, p += 3) {
    std::uint32_t c;
    // A four-byte load per pixel; for the last pixel it reaches the extra byte SampleImage
    // allocates after the row.
    std::memcpy(&c, p, 4);
    c &= 0xFFFFFFu;
    if (c != anterior) {
      anterior = c;
      // The additions run in a fixed order, so one colour always gives the same float.
      va = ((t[0][p[0]] + t[1][p[1]]) + t[2][p[2]]) + desplaza;
    }
    v[x] = va;
  }
}

}  // namespace

int cSaveJpeg::SampleImage(const ImagenRGB& img, int left, int top, int w, int h) {
  // The old picture is dropped before the checks, so a refused rectangle also leaves nothing
  // sampled.
  sampled_ = false;
  for (auto& c : comps_) c.coef.clear();
  if (w == -1 && h == -1) {
    w = img.ancho - left;
    h = img.alto - top;
  }
  // The bounds are written as left > ancho - w rather than left + w > ancho so no sum can
  // overflow; the pixel buffer must hold exactly ancho x alto x 3 bytes.
  if (w <= 0 || h <= 0 || left < 0 || top < 0 || w > 65535 || h > 65535 ||
      left > img.ancho - w || top > img.alto - h ||
      img.px.size() != static_cast<std::size_t>(img.ancho) * img.alto * 3)
    return 1;
  width_ = w;
  height_ = h;

  for (std::size_t i = 0; i < comps_.size(); ++i) {
    Componente& c = comps_[i];
    c.id = static_cast<int>(i) + 1;
    // Sampled sizes round up, and padded sizes round up to whole blocks. With w = 13 and factors
    // 2, 1, 1, Y has cw 13 and pw 16, and each chroma component has cw 7 and pw 8. The chroma
    // plane uses area weights because 2 x 7 is not 13; w = 14 would give the 2x2 average.
    c.cw = Techo(w * c.H, hmax_);
    c.ch = Techo(h * c.V, vmax_);
    c.pw = Techo(c.cw, 8) * 8;
    c.ph = Techo(c.ch, 8) * 8;
    // Room for every padded block: pw x ph coefficients, 64 per 8x8 block.
    c.coef.resize(static_cast<std::size_t>(c.pw) * c.ph);
  }
  // Components of the same sampled size share their plane (Cb and Cr
  // always do): each of its rows is made once for all of them.
  std::vector<bool> hecho(comps_.size(), false);
  std::vector<std::uint8_t> fila;
  std::vector<std::vector<float>> tiras;
  alignas(16) float muestras[64];
  for (std::size_t i = 0; i < comps_.size(); ++i) {
    if (hecho[i]) continue;
    std::vector<std::size_t> grupo;
    // With factors 1, 1, 1 all three components share one plane, and each of its rows is converted
    // three times.
    for (std::size_t j = i; j < comps_.size(); ++j)
      if (comps_[j].cw == comps_[i].cw && comps_[j].ch == comps_[i].ch) {
        grupo.push_back(j);
        hecho[j] = true;
      }
    const Componente& c0 = comps_[i];
    const std::size_t pw = static_cast<std::size_t>(c0.pw);
    PlanoJpeg plano(img, left, top, w, h, c0.cw, c0.ch, c0.pw);
    // One byte past the row for ConvierteFila's four-byte load of the last pixel.
    fila.resize(pw * 3 + 1);
    tiras.assign(grupo.size(), std::vector<float>(pw * 8));
    // One block row at a time: its 8 plane rows become samples, then its
    // blocks are transformed and quantised.
    for (int by = 0; by < c0.ph; by += 8) {
      for (int r = 0; r < 8; ++r) {
        plano.Fila(by + r, fila.data());
        for (std::size_t g = 0; g < grupo.size(); ++g)
          ConvierteFila(fila.data(), c0.pw, grupo[g], &tiras[g][static_cast<std::size_t>(r) * pw]);
      }
      for (std::size_t g = 0; g < grupo.size(); ++g) {
        Componente& c = comps_[grupo[g]];
        const auto& qt = qt_[static_cast<std::size_t>(c.Tq)];
        // Block row by / 8 starts after (by / 8) x (pw / 8) blocks of 64 coefficients, which is by
        // x pw.
        std::int16_t* destino = c.coef.data() + static_cast<std::size_t>(by) * pw;
        const float* tira = tiras[g].data();
        for (std::size_t bx = 0; bx < pw; bx += 8, destino += 64) {
          // Gathers one 8x8 block from the eight strips; TransformaBloque overwrites muestras in
          // place.
          for (std::size_t r = 0; r < 8; ++r) std::copy_n(tira + r * pw + bx, 8, muestras + r * 8);
          jpeg::TransformaBloque(muestras, qt, destino);
        }
      }
    }
  }
  sampled_ = true;
  return 0;
}

// Groups consecutive components into scans of at most three, adding the next one while the MCU's
// total of H x V blocks stays at most 10. With 2x2 Y and 1x1 chroma the total is 4 + 1 + 1 = 6,
// which makes one interleaved scan. With 4x4 Y, Y's 16 already exceeds 10, so Y goes alone and the
// chroma pair forms a second scan.
std::vector<cSaveJpeg::Scan> cSaveJpeg::Scans() const {
  std::vector<Scan> r;
  const int n = static_cast<int>(comps_.size());
  for (int i = 0; i < n;) {
    Scan s{{i}};
    int suma = comps_[static_cast<std::size_t>(i)].H * comps_[static_cast<std::size_t>(i)].V;
    int j = i + 1;
    while (suma <= 10 && j < n && s.comps.size() < 3) {
      const int hv = comps_[static_cast<std::size_t>(j)].H * comps_[static_cast<std::size_t>(j)].V;
      if (suma + hv > 10) break;
      suma += hv;
      s.comps.push_back(j++);
    }
    r.push_back(s);
    i = j;
  }
  return r;
}

// Counts every symbol EncodeScans will emit, in the same block order and with the same DC
// predictions, and builds each used table from the counts. Returns the entropy-coded size in
// bytes, without stuffed bytes or padding, which Codifica uses to size its buffer.
std::size_t cSaveJpeg::BuildHuffmanTables() {
  for (const Scan& s : Scans())
    for (int i : s.comps) comps_[static_cast<std::size_t>(i)].interleaved = s.comps.size() > 1;
  const int mcux = Techo(width_, 8 * hmax_), mcuy = Techo(height_, 8 * vmax_);
  std::uint64_t bits = 0;
  auto construye = [&bits](std::array<std::uint32_t, 257>& counts, jpeg::TablaHuff& t, bool es_ac) {
    // OptimizeHuffman clears counts, so the copy keeps them for the size estimate.
    const auto copia = counts;
    jpeg::OptimizeHuffman(counts, t);
    jpeg::GenerateHuffmanCodes(t);
    for (int s = 0; s < 256; ++s)
      if (copia[s]) bits += std::uint64_t{copia[s]} * (t.size[s] + (es_ac ? (s & 15) : s));
  };
  for (int tabla = 0; tabla < 2; ++tabla) {
    std::array<std::uint32_t, 257> dc{}, ac{};
    bool usada = false;
    for (const Componente& c : comps_) {
      if (c.Td != tabla) continue;
      usada = true;
      const int bcols = c.pw / 8, bfilas = c.ph / 8;
      // The DC prediction starts at 0 for each component, as it does in EncodeScans.
      int pred = 0;
      if (c.interleaved) {
        for (int my = 0; my < mcuy; ++my)
          for (int mx = 0; mx < mcux; ++mx)
            for (int k = 0; k < c.V; ++k)
              for (int l = 0; l < c.H; ++l) {
                const int bx = mx * c.H + l, by = my * c.V + k;
                // Blocks of an MCU that fall outside the component's padded block grid.
                if (bx >= bcols || by >= bfilas) {
                  // Each dummy block codes a zero DC difference and an EOB.
                  jpeg::CuentaDC(0, dc);
                  ++ac[0x00];
                  continue;
                }
                const std::int16_t* b = &c.coef[(static_cast<std::size_t>(by) * bcols + bx) * 64];
                jpeg::CuentaDC(b[0] - pred, dc);
                pred = b[0];
              }
      } else {
        for (std::size_t p = 0; p < c.coef.size(); p += 64) {
          jpeg::CuentaDC(c.coef[p] - pred, dc);
          pred = c.coef[p];
        }
      }
      // AC symbols do not depend on block order, so all real blocks are counted in storage order.
      for (std::size_t p = 0; p < c.coef.size(); p += 64) jpeg::CuentaAC(&c.coef[p], ac);
    }
    // A grey picture never uses table 1, so no table is built for it.
    if (!usada) continue;
    construye(dc, dc_[static_cast<std::size_t>(tabla)], false);
    construye(ac, ac_[static_cast<std::size_t>(tabla)], true);
  }
  return static_cast<std::size_t>((bits + 7) / 8);
}

void cSaveJpeg::EncodeScans(std::vector<std::uint8_t>& out) {
  jpeg::EscritorBits w(out);
  // MCU grid of interleaved scans, sized by the largest factors: 100 x 50 pixels with hmax_ =
  // vmax_ = 2 gives 7 x 4 MCUs.
  const int mcux = Techo(width_, 8 * hmax_), mcuy = Techo(height_, 8 * vmax_);
  for (const Scan& s : Scans()) {
    w.WriteMarker(0xDA);
    // SOS length 6 + 2n, the component count, then each id with its DC table in the high four bits
    // and AC table in the low four.
    Pon16(out, 6 + 2 * static_cast<int>(s.comps.size()));
    out.push_back(static_cast<std::uint8_t>(s.comps.size()));
    for (int i : s.comps) {
      const Componente& c = comps_[static_cast<std::size_t>(i)];
      out.push_back(static_cast<std::uint8_t>(c.id));
      out.push_back(static_cast<std::uint8_t>(c.Td * 16 + c.Ta));
    }
    // Spectral selection 0..63 and no successive approximation, as a baseline scan has.
    out.insert(out.end(), {0x00, 0x3F, 0x00});
    // Each scan's entropy data starts with an empty bit buffer and is flushed to whole bytes at
    // its end.
    w.ResetBitWriter();
    if (s.comps.size() == 1) {
      const Componente& c = comps_[static_cast<std::size_t>(s.comps[0])];
      int pred = 0;
      // A single-component scan codes its blocks row by row in storage order, with no dummy
      // blocks.
      for (std::size_t p = 0; p < c.coef.size(); p += 64)
        jpeg::EncodeBlock(&c.coef[p], pred, dc_[static_cast<std::size_t>(c.Td)],
                          ac_[static_cast<std::size_t>(c.Ta)], w);
    } else {
      // One DC predictor per component of the scan, each starting at 0.
      std::vector<int> pred(s.comps.size(), 0);
      for (int my = 0; my < mcuy; ++my)
        for (int mx = 0; mx < mcux; ++mx)
          for (std::size_t n = 0; n < s.comps.size(); ++n) {
            const Componente& c = comps_[static_cast<std::size_t>(s.comps[n])];
            const auto& dc = dc_[static_cast<std::size_t>(c.Td)];
            const auto& ac = ac_[static_cast<std::size_t>(c.Ta)];
            const int bcols = c.pw / 8, bfilas = c.ph / 8;
            for (int k = 0; k < c.V; ++k)
              for (int l = 0; l < c.H; ++l) {
                const int bx = mx * c.H + l, by = my * c.V + k;
                // A dummy block codes exactly the symbols BuildHuffmanTables counted for it.
                if (bx >= bcols || by >= bfilas)
                  jpeg::EncodeDummyBlock(dc, ac, w);
                else
                  jpeg::EncodeBlock(&c.coef[(static_cast<std::size_t>(by) * bcols + bx) * 64],
                                    pred[n], dc, ac, w);
              }
          }
    }
    w.FlushBitWriter();
  }
}

std::vector<std::uint8_t> cSaveJpeg::Codifica() {
  if (!sampled_) throw AppError(err::Subscript, "SaveFile: no picture sampled");
  const std::size_t E = BuildHuffmanTables();
  const std::string comentario = Utf8ACp1252(comment_);
  std::vector<std::uint8_t> out;
  out.reserve(comentario.size() + E + E / 3 + 1000);
  auto marcador = [&out](std::uint8_t m) {
    out.push_back(0xFF);
    out.push_back(m);
  };
  auto com = [&](std::string_view t) {
    // An empty text writes no segment at all.
    if (t.empty()) return;
    marcador(0xFE);
    Pon16(out, static_cast<int>(t.size()) + 2);
    out.insert(out.end(), t.begin(), t.end());
  };
  // SOI, then a fixed JFIF APP0 segment.
  marcador(0xD8);
  out.insert(out.end(), {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00,
                         0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
  com(comentario);
  com(kCredito);
  // A grey picture has only Y and writes table 0 alone.
  const int ntablas = comps_.size() == 3 ? 2 : 1;
  for (int t = 0; t < ntablas; ++t) {
    marcador(0xDB);
    // Length 67 covers the length field, the table byte and 64 one-byte entries, already in zigzag
    // order; SetQuality's clamp keeps each entry within a byte.
    Pon16(out, 67);
    out.push_back(static_cast<std::uint8_t>(t));
    for (std::uint16_t q : qt_[static_cast<std::size_t>(t)].q) out.push_back(static_cast<std::uint8_t>(q));
  }
  marcador(0xC0);
  // SOF0 length 8 + 3n, 8-bit precision, then height and width, each at most 65535 by
  // SampleImage's check. Each component then gets its id, H and V packed into one byte, and its
  // quantisation table.
  Pon16(out, 8 + 3 * static_cast<int>(comps_.size()));
  out.push_back(8);
  Pon16(out, height_);
  Pon16(out, width_);
  out.push_back(static_cast<std::uint8_t>(comps_.size()));
  for (const Componente& c : comps_) {
    out.push_back(static_cast<std::uint8_t>(c.id));
    out.push_back(static_cast<std::uint8_t>(c.H * 16 + c.V));
    out.push_back(static_cast<std::uint8_t>(c.Tq));
  }
  for (int t = 0; t < ntablas; ++t)
    for (int clase = 0; clase < 2; ++clase) {
      const jpeg::TablaHuff& h = clase == 0 ? dc_[static_cast<std::size_t>(t)] : ac_[static_cast<std::size_t>(t)];
      marcador(0xC4);
      // Length 19 + symbol count: the length field, the class and table byte, 16 code-length
      // counts and the symbols.
      Pon16(out, 19 + static_cast<int>(h.huffval.size()));
      // Class 0 (DC) or 1 (AC) goes in the high four bits and the table number in the low four.
      out.push_back(static_cast<std::uint8_t>(clase * 16 + t));
      for (int n = 1; n <= 16; ++n) out.push_back(h.bits[static_cast<std::size_t>(n)]);
      out.insert(out.end(), h.huffval.begin(), h.huffval.end());
    }
  EncodeScans(out);
  marcador(0xD9);
  return out;
}

int cSaveJpeg::SaveFile(const std::string& Filename) {
  if (Filename.empty()) return 1;
  std::error_code ec;
  // symlink_status does not follow links, so a link of that name counts as existing even when its
  // target does not; ec keeps a failed query from throwing.
  if (std::filesystem::exists(std::filesystem::symlink_status(Filename, ec))) return 2;
  // Checked after the name, so an existing file returns 2 even when nothing is sampled.
  if (!sampled_) return 3;
  const auto b = Codifica();
  EscribeArchivoAtomico(Filename, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
  return 0;
}

}  // namespace zv
