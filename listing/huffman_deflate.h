#pragma once
// Huffman codes and bit output of the DEFLATE format (RFC 1951): a
// length-limited code builder with fixed tie-breaks (so the same input always
// gives the same bytes), canonical codes, the run-length coding of code
// lengths and the least-significant-bit-first bit writer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

struct CodigoHuff {
  std::uint16_t code = 0;
  std::uint8_t len = 0;  // 0: the symbol has no code
};

// The low cnt bits of lng in reverse order (cnt >= 1).
std::uint32_t x_lngRVS(std::uint32_t lng, int cnt);

class SalidaBits {
 public:
  // value's low k bits, least significant first (k 0..24).
  void WriteBits(std::uint32_t value, int k);
  // A Huffman code goes out most significant bit first.
  void WriteCode(CodigoHuff c) { WriteBits(x_lngRVS(c.code, c.len), c.len); }
  // Completes a partly filled byte with zero bits.
  void FlushBits();
  std::size_t WriteByte(std::uint8_t v);
  void WriteBytes(const std::uint8_t* p, std::size_t n);
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  int pendientes() const { return pend_; }
  // The pending bits themselves (the low pendientes() bits).
  std::uint32_t bufer() const { return buf_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t buf_ = 0;
  int pend_ = 0;
};

// Code lengths (at most K) and canonical codes for symbols 0..S from their
// frequencies. Symbols of frequency 0 are left untouched in tabla. With one
// used symbol the lowest unused one joins it, so two 1-bit codes result.
void BuildHuffmanCodes(CodigoHuff* tabla, const std::uint32_t* frec, int S, int K);

// Canonical codes for given lengths (0..15); false, and no code assigned,
// when the lengths over-subscribe the code space.
bool CodesFromLengths(CodigoHuff* tabla, const std::uint8_t* lens, int S);

// Run-length coding of the code lengths of symbols 0..S of a table (S is
// lowered to the last coded symbol): Count adds the code-length symbols it
// would send to g[0..18]; Write sends them with the code-length code clc.
void CountLengthCodes(const CodigoHuff* tabla, int S, std::uint32_t* g);
void WriteLengthCodes(const CodigoHuff* tabla, int S, const CodigoHuff* clc, SalidaBits& out);

// Order in which the code lengths of the code-length alphabet are sent.
inline constexpr int kOrdenLongitudes[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};

}  // namespace zv
