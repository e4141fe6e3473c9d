#pragma once
// Coding engine of the baseline JPEG writer (ITU-T T.81 Annexes A, C, F and
// K.2): forward DCT in single precision, quantisation, optimal Huffman
// tables with fixed tie-breaks, block coding and the byte-stuffing bit
// writer. The writer's choices (order of symbols, rounding) are fixed so
// that one picture always gives the same file.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zv::jpeg {

// Allocator whose resize leaves new elements uninitialised: a coefficient
// store is written whole right after it is sized, and zero-filling tens of
// megabytes first would cost as much as the transform.
template <class T>
struct SinIniciar : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = SinIniciar<U>;
  };
  SinIniciar() = default;
  template <class U>
  SinIniciar(const SinIniciar<U>&) noexcept {}
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    if constexpr (sizeof...(A) == 0)
      ::new (static_cast<void*>(p)) U;
    else
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

// Natural position (row * 8 + column) to zigzag index (T.81 Figure A.6).
const std::array<int, 64>& ZigZag();

// Scaled DCT of Arai, Agui and Nakajima over the 8 columns, then the 8 rows,
// in place; the scaling is removed by the quantisation multipliers.
void ForwardDCT(float* bloque);

struct TablaCuant {
  std::array<std::uint16_t, 64> q{};    // zigzag order, 1..255
  std::array<float, 64> mult{};         // zigzag order
  std::array<float, 64> natural{};      // the same multipliers in natural order
};
// Multipliers s[r] * s[c] / q of every coefficient.
void PrepareQuantMultipliers(TablaCuant& t);
// The transformed block, quantised with ties to even, into 64 coefficients
// in zigzag order.
void QuantizeBlock(const float* bloque, const TablaCuant& t, std::int16_t* destino);

// ForwardDCT and QuantizeBlock of one block at once, with the same result.
// A block of one value (flat colour: most blocks of a window capture) is
// not transformed: the factorisation's sums give exactly 64 times the value
// in place of the DC and exact zeros elsewhere.
void TransformaBloque(float* bloque, const TablaCuant& t, std::int16_t* destino);

struct TablaHuff {
  std::array<std::uint8_t, 17> bits{};  // bits[1..16]: codes of each length
  std::vector<std::uint8_t> huffval;    // symbols in table order
  std::array<std::uint16_t, 256> code{};
  std::array<std::uint8_t, 256> size{};  // 0: the symbol has no code
};
// Optimal table for the counts of symbols 0..255 (T.81 K.2); among equal
// counts the higher symbol is merged first. Leaves the counts zero.
void OptimizeHuffman(std::array<std::uint32_t, 257>& counts, TablaHuff& t);
// Codes from bits and huffval (T.81 Annex C).
void GenerateHuffmanCodes(TablaHuff& t);

// Number of bits of |v| (0 for 0): the category of a DC difference or the
// size of an AC coefficient.
inline int Categoria(int v) {
  const unsigned a = static_cast<unsigned>(v < 0 ? -v : v);
  return a == 0 ? 0 : 32 - __builtin_clz(a);
}

// Symbols one block adds to the statistics.
void CuentaDC(int diferencia, std::array<std::uint32_t, 257>& counts);
void CuentaAC(const std::int16_t* coef, std::array<std::uint32_t, 257>& counts);

// Bits most significant first into a byte buffer; every FF byte is
// followed by 00 so no marker can appear inside entropy-coded data.
class EscritorBits {
 public:
  explicit EscritorBits(std::vector<std::uint8_t>& out) : out_(out) {}
  void ResetBitWriter() {
    acc_ = 0;
    n_ = 0;
  }
  // n <= 27 bits.
  void PutBits(std::uint32_t value, int n) {
    if (n == 0) return;
    acc_ = (acc_ << n) | (value & ((1u << n) - 1));
    n_ += n;
    if (n_ >= 32) Vacia32();
  }
  // Completes a partly filled byte with 1-bits.
  void FlushBitWriter();
  void WriteMarker(std::uint8_t code) {
    out_.push_back(0xFF);
    out_.push_back(code);
  }

 private:
  void Byte(std::uint8_t b) {
    out_.push_back(b);
    if (b == 0xFF) out_.push_back(0);
  }
  // The oldest 32 pending bits as four bytes.
  void Vacia32();
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;  // the low n_ bits are pending, oldest first
  int n_ = 0;
};

// One block: DC difference from the predictor (which becomes this DC), the
// AC run-length symbols, ZRL for every 16 zeros before a coefficient and
// EOB after a final run of zeros.
void EncodeBlock(const std::int16_t* coef, int& predictor, const TablaHuff& dc,
                 const TablaHuff& ac, EscritorBits& w);
// A block outside the picture in an interleaved scan: DC difference 0, EOB.
void EncodeDummyBlock(const TablaHuff& dc, const TablaHuff& ac, EscritorBits& w);

}  // namespace zv::jpeg
