#include "listing/jpeg_bloques.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/app_error.h"

namespace zv::jpeg {

const std::array<int, 64>& ZigZag() {
  static const std::array<int, 64> zz = [] {
    std::array<int, 64> z{};
    int r = 0, c = 0;
    for (int i = 0; i < 64; ++i) {
      z[r * 8 + c] = i;
      if ((r + c) % 2 == 0) {  // moving up and right
        if (c == 7) ++r;
        else if (r == 0) ++c;
        else { --r; ++c; }
      } else {  // moving down and left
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
constexpr double kEscala[8] = {0.353553390593273, 0.25489778955208,  0.270598050073098,
                               0.300672443467523, 0.353553390593273, 0.449988111568207,
                               0.653281482438186, 1.28145772387074};
constexpr double C4 = 0.707106781186548, C6 = 0.382683432365091, C2m6 = 0.541196100146196,
                 C2p6 = 1.30656296487638;

// One pass over 8 values, stride apart. Every intermediate is a float, as
// the constants' products are rounded to single precision when stored.
inline void Pasada(float* d, int paso) {
  float d0 = d[0], d1 = d[paso], d2 = d[2 * paso], d3 = d[3 * paso], d4 = d[4 * paso],
        d5 = d[5 * paso], d6 = d[6 * paso], d7 = d[7 * paso];
  float t0 = d0 + d7, t7 = d0 - d7, t1 = d1 + d6, t6 = d1 - d6, t2 = d2 + d5, t5 = d2 - d5,
        t3 = d3 + d4, t4 = d3 - d4;
  float e10 = t0 + t3, e13 = t0 - t3, e11 = t1 + t2, e12 = t1 - t2;
  d[0] = e10 + e11;
  d[4 * paso] = e10 - e11;
  float z1 = static_cast<float>((e12 + e13) * C4);
  d[2 * paso] = e13 + z1;
  d[6 * paso] = e13 - z1;
  float o10 = t4 + t5, o11 = t5 + t6, o12 = t6 + t7;
  float z5 = static_cast<float>((o12 - o10) * C6);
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

void ForwardDCT(float* b) {
  for (int c = 0; c < 8; ++c) Pasada(b + c, 8);
  for (int r = 0; r < 8; ++r) Pasada(b + r * 8, 1);
}

void PrepareQuantMultipliers(TablaCuant& t) {
  const auto& zz = ZigZag();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const int z = zz[r * 8 + c];
      t.mult[z] = static_cast<float>(kEscala[r] * kEscala[c] / t.q[z]);
    }
}

void QuantizeBlock(const float* b, const TablaCuant& t, std::int16_t* destino) {
  const auto& zz = ZigZag();
  for (int i = 0; i < 64; ++i) {
    const int z = zz[i];
    const float v = b[i] * t.mult[z];
    destino[z] = static_cast<std::int16_t>(std::lrint(v));  // default rounding: ties to even
  }
}

void OptimizeHuffman(std::array<std::uint32_t, 257>& counts, TablaHuff& t) {
  std::array<std::uint64_t, 257> freq{};
  for (int i = 0; i < 257; ++i) freq[i] = counts[i];
  counts.fill(0);
  freq[256] = 1;  // reserved: no code of all 1-bits
  std::array<int, 257> codesize{}, others;
  others.fill(-1);
  for (;;) {
    int c1 = -1, c2 = -1;
    for (int i = 0; i < 257; ++i)
      if (freq[i] && (c1 < 0 || freq[i] <= freq[c1])) c1 = i;
    for (int i = 0; i < 257; ++i)
      if (freq[i] && i != c1 && (c2 < 0 || freq[i] <= freq[c2])) c2 = i;
    if (c2 < 0) break;
    freq[c1] += freq[c2];
    freq[c2] = 0;
    ++codesize[c1];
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
  std::vector<int> bits(260, 0);
  int maxsize = 0;
  for (int i = 0; i < 257; ++i)
    if (codesize[i]) {
      ++bits[codesize[i]];
      maxsize = std::max(maxsize, codesize[i]);
    }
  // Lengths above 16 (T.81 Figure K.3).
  for (int n = maxsize; n > 16; --n) {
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
  if (i > 0) --bits[i];  // the reserved code, one of the longest
  t.bits.fill(0);
  for (int n = 1; n <= 16; ++n) t.bits[n] = static_cast<std::uint8_t>(bits[n]);
  t.huffval.clear();
  for (int s = 1; s <= maxsize; ++s)
    for (int sym = 0; sym < 256; ++sym)
      if (codesize[sym] == s) t.huffval.push_back(static_cast<std::uint8_t>(sym));
}

void GenerateHuffmanCodes(TablaHuff& t) {
  t.code.fill(0);
  t.size.fill(0);
  std::uint32_t code = 0;
  std::size_t k = 0;
  for (int len = 1; len <= 16; ++len) {
    for (int i = 0; i < t.bits[len] && k < t.huffval.size(); ++i) {
      const int sym = t.huffval[k++];
      t.code[sym] = static_cast<std::uint16_t>(code++);
      t.size[sym] = static_cast<std::uint8_t>(len);
    }
    code <<= 1;
  }
}

int Categoria(int v) {
  v = std::abs(v);
  int n = 0;
  while (v) {
    ++n;
    v >>= 1;
  }
  return n;
}

void CuentaDC(int diferencia, std::array<std::uint32_t, 257>& counts) {
  ++counts[Categoria(diferencia)];
}

namespace {
// The AC symbols of a block as they are coded (T.81 F.1.2.2): a ZRL for
// every whole 16 zeros before a coefficient, run x 16 + size with the
// coefficient's bits, and EOB after a final run of zeros.
template <class F>
void RecorreAC(const std::int16_t* coef, F emite) {
  int r = 0;
  for (int k = 1; k < 64; ++k) {
    if (coef[k] == 0) {
      ++r;
      continue;
    }
    while (r > 15) {
      emite(0xF0, 0, 0);
      r -= 16;
    }
    const int nb = Categoria(coef[k]);
    emite((r << 4) + nb, coef[k], nb);
    r = 0;
  }
  if (r > 0) emite(0x00, 0, 0);
}
}  // namespace

void CuentaAC(const std::int16_t* coef, std::array<std::uint32_t, 257>& counts) {
  RecorreAC(coef, [&counts](int sym, int, int) { ++counts[static_cast<std::size_t>(sym)]; });
}

void EscritorBits::PutBits(std::uint32_t value, int n) {
  if (n == 0) return;
  acc_ = (acc_ << n) | (value & ((1u << n) - 1));
  n_ += n;
  while (n_ >= 8) {
    n_ -= 8;
    Byte(static_cast<std::uint8_t>(acc_ >> n_));
  }
  acc_ &= (1u << n_) - 1;
}

void EscritorBits::FlushBitWriter() {
  if (n_ > 0) {
    const int faltan = 8 - n_;
    Byte(static_cast<std::uint8_t>((acc_ << faltan) | ((1u << faltan) - 1)));
  }
  ResetBitWriter();
}

namespace {
void Simbolo(const TablaHuff& t, int sym, EscritorBits& w) {
  if (t.size[sym] == 0) throw AppError(err::Internal, "JPEG: symbol without Huffman code");
  w.PutBits(t.code[sym], t.size[sym]);
}
void Valor(int v, int nb, EscritorBits& w) {
  if (nb) w.PutBits(static_cast<std::uint32_t>(v < 0 ? v - 1 : v), nb);
}
}  // namespace

void EncodeBlock(const std::int16_t* coef, int& predictor, const TablaHuff& dc,
                 const TablaHuff& ac, EscritorBits& w) {
  const int d = coef[0] - predictor;
  predictor = coef[0];
  const int s = Categoria(d);
  Simbolo(dc, s, w);
  Valor(d, s, w);
  RecorreAC(coef, [&ac, &w](int sym, int v, int nb) {
    Simbolo(ac, sym, w);
    Valor(v, nb, w);
  });
}

void EncodeDummyBlock(const TablaHuff& dc, const TablaHuff& ac, EscritorBits& w) {
  Simbolo(dc, 0, w);
  Simbolo(ac, 0x00, w);
}

}  // namespace zv::jpeg
