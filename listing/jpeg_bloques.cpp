/*
 * Provides the block-level stages of the JPEG writer: the zigzag map, a scaled 8x8 forward
 * transform whose scale is folded into the quantisation multipliers, optimal Huffman tables and
 * bit-level coding of blocks. cSaveJpeg uses them in two passes over the same coefficients. First
 * CuentaDC and CuentaAC count symbols, and OptimizeHuffman and GenerateHuffmanCodes turn the
 * counts into codes. Then EncodeBlock and EncodeDummyBlock emit the same symbols through
 * EscritorBits. RecorreAC is the one walk of a block's AC symbols behind both counting and coding,
 * which keeps the two in step. With SSE2 the transform, quantisation and zero test handle several
 * values per instruction.
 */
#include "listing/jpeg_bloques.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/app_error.h"

namespace zv::jpeg {

// Maps each natural index to its zigzag position by walking the diagonals, built once: z[1] = 1,
// z[8] = 2, z[16] = 3, z[9] = 4, z[2] = 5.
const std::array<int, 64>& ZigZag() {
  static const std::array<int, 64> zz = [] {
    std::array<int, 64> z{};
    int r = 0, c = 0;
    for (int i = 0; i < 64; ++i) {
      z[r * 8 + c] = i;
      if ((r + c) % 2 == 0) {  // moving up and right
        // At the right or top edge the walk steps down or right instead of leaving the block.
        if (c == 7) ++r;
        else if (r == 0) ++c;
        else { --r; ++c; }
      } else {  // moving down and left
        // At the bottom or left edge the walk steps right or down instead of leaving the block.
        if (r == 7) ++c;
        else if (c == 0) ++r;
        else { ++r; --c; }
      }
    }
    return z;
  }();
  return zz;
}

namespace {
// Per-index scale of Pasada's outputs, which PrepareQuantMultipliers folds into the quantiser so
// the transform needs no final scaling step.
constexpr double kEscala[8] = {0.353553390593273, 0.25489778955208,  0.270598050073098,
                               0.300672443467523, 0.353553390593273, 0.449988111568207,
                               0.653281482438186, 1.28145772387074};
constexpr double C4 = 0.707106781186548, C6 = 0.382683432365091, C2m6 = 0.541196100146196,
                 C2p6 = 1.30656296487638;

// One pass over 8 values, stride apart. Every intermediate is a float, as
// the constants' products are rounded to single precision when stored.
inline void Pasada(float* d, int paso) {
  // The even part works from sums of mirrored pairs and gives outputs 0, 2, 4 and 6. The odd part
  // works from their differences and gives outputs 1, 3, 5 and 7. All outputs are written back in
  // place.
  float d0 = d[0], d1 = d[paso], d2 = d[2 * paso], d3 = d[3 * paso], d4 = d[4 * paso],
        d5 = d[5 * paso], d6 = d[6 * paso], d7 = d[7 * paso];
  float t0 = d0 + d7, t7 = d0 - d7, t1 = d1 + d6, t6 = d1 - d6, t2 = d2 + d5, t5 = d2 - d5,
        t3 = d3 + d4, t4 = d3 - d4;
  float e10 = t0 + t3, e13 = t0 - t3, e11 = t1 + t2, e12 = t1 - t2;
  d[0] = e10 + e11;
  d[4 * paso] = e10 - e11;
  // C4 is a double, so the product is taken in double and rounded once to float.
  float z1 = static_cast<float>((e12 + e13) * C4);
  d[2 * paso] = e13 + z1;
  d[6 * paso] = e13 - z1;
  float o10 = t4 + t5, o11 = t5 + t6, o12 = t6 + t7;
  float z5 = static_cast<float>((o12 - o10) * C6);
  // o10 x C2m6 - z5 is evaluated in double and rounded once, which PorDobleMenos repeats lane by
  // lane.
  float z2 = static_cast<float>(o10 * C2m6 - z5);
  float z4 = static_cast<float>(o12 * C2p6 - z5);
  float z3 = static_cast<float>(o11 * C4);
  float z11 = t7 + z3, z13 = t7 - z3;
  d[5 * paso] = z13 + z2;
  d[3 * paso] = z13 - z2;
  d[1 * paso] = z11 + z4;
  d[7 * paso] = z11 - z4;
}
}  // namespace

#if defined(__SSE2__)
namespace {
// Four passes side by side, lane by lane the same single-precision sums and
// double-precision products as Pasada, so the result is bit for bit that of
// the scalar transform.
inline __m128 PorDoble(__m128 a, double c) {
  // Widens two lanes at a time to double, multiplies and narrows back, matching
  // static_cast<float>(x * c) in Pasada.
  const __m128d k = _mm_set1_pd(c);
  const __m128d lo = _mm_mul_pd(_mm_cvtps_pd(a), k);
  const __m128d hi = _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(a, a)), k);
  return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
}
// a * c - z in double precision, rounded once to single.
inline __m128 PorDobleMenos(__m128 a, double c, __m128 z) {
  const __m128d k = _mm_set1_pd(c);
  const __m128d lo = _mm_sub_pd(_mm_mul_pd(_mm_cvtps_pd(a), k), _mm_cvtps_pd(z));
  const __m128d hi = _mm_sub_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(a, a)), k),
                                _mm_cvtps_pd(_mm_movehl_ps(z, z)));
  return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
}
// Pasada on four independent columns or rows at once, one per lane.
__attribute__((always_inline)) inline void Pasada4(__m128& d0, __m128& d1, __m128& d2, __m128& d3,
                                                  __m128& d4, __m128& d5, __m128& d6, __m128& d7) {
  const __m128 t0 = _mm_add_ps(d0, d7), t7 = _mm_sub_ps(d0, d7);
  const __m128 t1 = _mm_add_ps(d1, d6), t6 = _mm_sub_ps(d1, d6);
  const __m128 t2 = _mm_add_ps(d2, d5), t5 = _mm_sub_ps(d2, d5);
  const __m128 t3 = _mm_add_ps(d3, d4), t4 = _mm_sub_ps(d3, d4);
  const __m128 e10 = _mm_add_ps(t0, t3), e13 = _mm_sub_ps(t0, t3);
  const __m128 e11 = _mm_add_ps(t1, t2), e12 = _mm_sub_ps(t1, t2);
  d0 = _mm_add_ps(e10, e11);
  d4 = _mm_sub_ps(e10, e11);
  const __m128 z1 = PorDoble(_mm_add_ps(e12, e13), C4);
  d2 = _mm_add_ps(e13, z1);
  d6 = _mm_sub_ps(e13, z1);
  const __m128 o10 = _mm_add_ps(t4, t5), o11 = _mm_add_ps(t5, t6), o12 = _mm_add_ps(t6, t7);
  const __m128 z5 = PorDoble(_mm_sub_ps(o12, o10), C6);
  const __m128 z2 = PorDobleMenos(o10, C2m6, z5);
  const __m128 z4 = PorDobleMenos(o12, C2p6, z5);
  const __m128 z3 = PorDoble(o11, C4);
  const __m128 z11 = _mm_add_ps(t7, z3), z13 = _mm_sub_ps(t7, z3);
  d5 = _mm_add_ps(z13, z2);
  d3 = _mm_sub_ps(z13, z2);
  d1 = _mm_add_ps(z11, z4);
  d7 = _mm_sub_ps(z11, z4);
}
// v[r][h]: row r, columns 4h..4h+3.
inline void Traspone(__m128 (&v)[8][2]) {
  // Transposes the 8x8 as four 4x4 quarters in place, then swaps the two off-diagonal quarters.
  _MM_TRANSPOSE4_PS(v[0][0], v[1][0], v[2][0], v[3][0]);
  _MM_TRANSPOSE4_PS(v[0][1], v[1][1], v[2][1], v[3][1]);
  _MM_TRANSPOSE4_PS(v[4][0], v[5][0], v[6][0], v[7][0]);
  _MM_TRANSPOSE4_PS(v[4][1], v[5][1], v[6][1], v[7][1]);
  for (int r = 0; r < 4; ++r) std::swap(v[r][1], v[r + 4][0]);
}
}  // namespace

void ForwardDCT(float* b) {
  __m128 v[8][2];
  for (int r = 0; r < 8; ++r) {
    v[r][0] = _mm_loadu_ps(b + 8 * r);
    v[r][1] = _mm_loadu_ps(b + 8 * r + 4);
  }
  // Columns: lane c of row k is the k-th value of column c; after the
  // transpose, the same for the rows.
  for (int paso = 0; paso < 2; ++paso) {
    for (int h = 0; h < 2; ++h)
      Pasada4(v[0][h], v[1][h], v[2][h], v[3][h], v[4][h], v[5][h], v[6][h], v[7][h]);
    Traspone(v);
  }
  for (int r = 0; r < 8; ++r) {
    _mm_storeu_ps(b + 8 * r, v[r][0]);
    _mm_storeu_ps(b + 8 * r + 4, v[r][1]);
  }
}
#else
void ForwardDCT(float* b) {
  // Columns first, then rows, the same order as the SSE2 form.
  for (int c = 0; c < 8; ++c) Pasada(b + c, 8);
  for (int r = 0; r < 8; ++r) Pasada(b + r * 8, 1);
}
#endif

// mult (zigzag order) and natural (row-major) hold the same factors kEscala[r] x kEscala[c] / q,
// so quantising is one multiply per coefficient. q must have no zero entry, which SetQuality's
// clamp ensures.
void PrepareQuantMultipliers(TablaCuant& t) {
  const auto& zz = ZigZag();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const int z = zz[r * 8 + c];
      t.mult[z] = static_cast<float>(kEscala[r] * kEscala[c] / t.q[z]);
      t.natural[r * 8 + c] = t.mult[z];
    }
}

void QuantizeBlock(const float* b, const TablaCuant& t, std::int16_t* destino) {
  const auto& zz = ZigZag();
#if defined(__SSE2__)
  // Conversion in the default rounding mode, ties to even, as lrint.
  alignas(16) std::int32_t q[64];
  for (int i = 0; i < 64; i += 4)
    _mm_store_si128(reinterpret_cast<__m128i*>(q + i),
                    _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(b + i), _mm_loadu_ps(&t.natural[i]))));
  // Results land in zigzag order: natural index i goes to destino[zz[i]].
  for (int i = 0; i < 64; ++i) destino[zz[i]] = static_cast<std::int16_t>(q[i]);
#else
  for (int i = 0; i < 64; ++i) {
    const float v = b[i] * t.natural[i];
    destino[zz[i]] = static_cast<std::int16_t>(std::lrint(v));  // default rounding: ties to even
  }
#endif
}

void TransformaBloque(float* b, const TablaCuant& t, std::int16_t* destino) {
#if defined(__SSE2__)
  // A flat block, with all 64 samples equal, has no AC terms. Each pass only sums eight equal
  // values into position 0 and leaves zeros elsewhere, giving exactly 64 x b[0], so the transform
  // is skipped.
  const __m128 v = _mm_set1_ps(b[0]);
  __m128 iguales = _mm_cmpeq_ps(_mm_loadu_ps(b), v);
  for (int i = 4; i < 64; i += 4) iguales = _mm_and_ps(iguales, _mm_cmpeq_ps(_mm_loadu_ps(b + i), v));
  if (_mm_movemask_ps(iguales) == 0xF) {
    std::fill_n(destino, 64, std::int16_t{0});
    // _mm_cvtss_si32 rounds in the current mode, ties to even by default, as QuantizeBlock does.
    destino[0] = static_cast<std::int16_t>(_mm_cvtss_si32(_mm_set_ss((64.0f * b[0]) * t.natural[0])));
    return;
  }
#endif
  ForwardDCT(b);
  QuantizeBlock(b, t, destino);
}

// Finds code lengths by repeatedly merging the two least frequent entries. Symbol 256 is added at
// frequency 1, so removing its code later leaves no all-ones code. counts is cleared on return.
void OptimizeHuffman(std::array<std::uint32_t, 257>& counts, TablaHuff& t) {
  std::array<std::uint64_t, 257> freq{};
  for (int i = 0; i < 257; ++i) freq[i] = counts[i];
  counts.fill(0);
  freq[256] = 1;  // reserved: no code of all 1-bits
  std::array<int, 257> codesize{}, others;
  others.fill(-1);
  for (;;) {
    int c1 = -1, c2 = -1;
    // Because of <=, c1 is the least frequency and, among equals, the highest index; c2 is the
    // next such entry.
    for (int i = 0; i < 257; ++i)
      if (freq[i] && (c1 < 0 || freq[i] <= freq[c1])) c1 = i;
    for (int i = 0; i < 257; ++i)
      if (freq[i] && i != c1 && (c2 < 0 || freq[i] <= freq[c2])) c2 = i;
    // Stops when one entry is left. With no counts at all only symbol 256 remains, every length
    // stays 0 and the table comes out empty.
    if (c2 < 0) break;
    freq[c1] += freq[c2];
    freq[c2] = 0;
    ++codesize[c1];
    // others chains every symbol already merged under an entry, and each of them gains one bit;
    // c2's chain is then hung from the end of c1's.
    while (others[c1] >= 0) {
      c1 = others[c1];
      ++codesize[c1];
    }
    others[c1] = c2;
    ++codesize[c2];
    while (others[c2] >= 0) {
      c2 = others[c2];
      ++codesize[c2];
    }
  }
  // Lengths can exceed 16, up to 256 with 257 symbols, hence the size.
  std::vector<int> bits(260, 0);
  int maxsize = 0;
  for (int i = 0; i < 257; ++i)
    if (codesize[i]) {
      ++bits[codesize[i]];
      maxsize = std::max(maxsize, codesize[i]);
    }
  // Lengths above 16 (T.81 Figure K.3).
  for (int n = maxsize; n > 16; --n) {
    // Replaces two codes of length n with one of length n - 1 and splits a shorter code at j into
    // two of length j + 1, so the number of codes stays the same.
    while (bits[n] > 0) {
      int j = n - 2;
      while (bits[j] == 0) --j;
      bits[n] -= 2;
      bits[n - 1] += 1;
      bits[j + 1] += 2;
      bits[j] -= 1;
    }
  }
  int i = 16;
  while (i > 0 && bits[i] == 0) --i;
  // The reserved symbol's code is removed from the longest length present, so no real symbol gets
  // the all-ones code.
  if (i > 0) --bits[i];  // the reserved code, one of the longest
  t.bits.fill(0);
  for (int n = 1; n <= 16; ++n) t.bits[n] = static_cast<std::uint8_t>(bits[n]);
  t.huffval.clear();
  // Lists symbols by their merged code size, then by value; sym < 256 leaves out the reserved
  // entry.
  for (int s = 1; s <= maxsize; ++s)
    for (int sym = 0; sym < 256; ++sym)
      if (codesize[sym] == s) t.huffval.push_back(static_cast<std::uint8_t>(sym));
}

// Canonical codes run consecutively within one length and shift left one place when the length
// grows. With bits[2] = 2 and bits[3] = 1, the symbols get 00, 01 and 100.
void GenerateHuffmanCodes(TablaHuff& t) {
  t.code.fill(0);
  t.size.fill(0);
  std::uint32_t code = 0;
  std::size_t k = 0;
  for (int len = 1; len <= 16; ++len) {
    // Symbols without a code keep size 0, which SimboloYValor refuses.
    for (int i = 0; i < t.bits[len] && k < t.huffval.size(); ++i) {
      const int sym = t.huffval[k++];
      t.code[sym] = static_cast<std::uint16_t>(code++);
      t.size[sym] = static_cast<std::uint8_t>(len);
    }
    code <<= 1;
  }
}

// The difference's Categoria is both the DC symbol and the number of value bits EncodeBlock
// appends.
void CuentaDC(int diferencia, std::array<std::uint32_t, 257>& counts) {
  ++counts[Categoria(diferencia)];
}

namespace {
// Bit k set when coefficient k of the block is not zero.
inline std::uint64_t NoCeros(const std::int16_t* coef) {
#if defined(__SSE2__)
  const __m128i cero = _mm_setzero_si128();
  std::uint64_t m = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coef + 16 * i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coef + 16 * i + 8));
    // cmpeq marks zero coefficients with all-ones words. Packing to bytes and movemask give one
    // bit per coefficient, which is inverted to mark the non-zero ones.
    const __m128i z = _mm_packs_epi16(_mm_cmpeq_epi16(a, cero), _mm_cmpeq_epi16(b, cero));
    m |= std::uint64_t{static_cast<std::uint16_t>(~_mm_movemask_epi8(z))} << (16 * i);
  }
  return m;
#else
  std::uint64_t m = 0;
  for (int k = 0; k < 64; ++k)
    if (coef[k]) m |= std::uint64_t{1} << k;
  return m;
#endif
}

// The AC symbols of a block as they are coded (T.81 F.1.2.2): a ZRL for
// every whole 16 zeros before a coefficient, run x 16 + size with the
// coefficient's bits, and EOB after a final run of zeros. Only the non-zero
// coefficients are visited.
template <class F>
inline void RecorreAC(const std::int16_t* coef, F emite) {
  // Bit 0 is the DC coefficient, which is coded separately.
  std::uint64_t m = NoCeros(coef) & ~std::uint64_t{1};
  int ultimo = 0;
  while (m) {
    const int k = __builtin_ctzll(m);
    m &= m - 1;
    // Zeros since the previous non-zero coefficient: a first non-zero at k = 20 gives r = 19, so
    // one ZRL, then symbol 3 x 16 + size.
    int r = k - ultimo - 1;
    while (r > 15) {
      emite(0xF0, 0, 0);
      r -= 16;
    }
    const int nb = Categoria(coef[k]);
    emite((r << 4) + nb, coef[k], nb);
    ultimo = k;
  }
  // EOB is emitted unless coefficient 63 is non-zero, so an all-zero AC part codes a lone EOB.
  if (ultimo != 63) emite(0x00, 0, 0);
}
}  // namespace

void CuentaAC(const std::int16_t* coef, std::array<std::uint32_t, 257>& counts) {
  RecorreAC(coef, [&counts](int sym, int, int) { ++counts[static_cast<std::size_t>(sym)]; });
}

// Writes the oldest 32 of the buffered bits, high byte first; the newer bits stay in acc_ below
// them.
void EscritorBits::Vacia32() {
  n_ -= 32;
  const auto w = static_cast<std::uint32_t>(acc_ >> n_);
  // No byte of w is FF (the usual case): the four go out unstuffed.
  const std::uint32_t x = ~w;
  // The has-zero-byte test on ~w: a byte of x is zero exactly when the same byte of w is FF.
  if (((x - 0x01010101u) & ~x & 0x80808080u) == 0) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                               static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)};
    out_.insert(out_.end(), b, b + 4);
    return;
  }
  for (int s = 24; s >= 0; s -= 8) Byte(static_cast<std::uint8_t>(w >> s));
}

void EscritorBits::FlushBitWriter() {
  while (n_ >= 8) {
    n_ -= 8;
    Byte(static_cast<std::uint8_t>(acc_ >> n_));
  }
  if (n_ > 0) {
    // Pads the last byte with 1 bits: with 3 bits pending, they move to the top and the low 5 bits
    // are set.
    const int faltan = 8 - n_;
    Byte(static_cast<std::uint8_t>((acc_ << faltan) | ((1u << faltan) - 1)));
  }
  ResetBitWriter();
}

namespace {
// A symbol's code and the value's low bits (v - 1 for a negative v) as one
// piece.
inline void SimboloYValor(const TablaHuff& t, int sym, int v, int nb, EscritorBits& w) {
  const int len = t.size[sym];
  if (len == 0) throw AppError(err::Internal, "JPEG: symbol without Huffman code");
  // A negative value sends the low nb bits of v - 1: v = -3 (nb 2) sends 00, and v = 3 sends 11.
  const std::uint32_t bits = static_cast<std::uint32_t>(v < 0 ? v - 1 : v) & ((1u << nb) - 1);
  // The code goes in the high bits and the value bits below it, in a single PutBits call.
  w.PutBits((std::uint32_t{t.code[sym]} << nb) | bits, len + nb);
}
}  // namespace

void EncodeBlock(const std::int16_t* coef, int& predictor, const TablaHuff& dc,
                 const TablaHuff& ac, EscritorBits& w) {
  // The DC difference from the previous block of the same component in the scan; predictor is
  // updated for the next block.
  const int d = coef[0] - predictor;
  predictor = coef[0];
  SimboloYValor(dc, Categoria(d), d, Categoria(d), w);
  RecorreAC(coef, [&ac, &w](int sym, int v, int nb) { SimboloYValor(ac, sym, v, nb, w); });
}

// DC category 0 with no value bits, then an EOB: the symbols BuildHuffmanTables counts for a dummy
// block.
void EncodeDummyBlock(const TablaHuff& dc, const TablaHuff& ac, EscritorBits& w) {
  SimboloYValor(dc, 0, 0, 0, w);
  SimboloYValor(ac, 0x00, 0, 0, w);
}

}  // namespace zv::jpeg
