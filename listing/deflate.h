#pragma once
// DEFLATE encoder (RFC 1951) of the PNG writer, and the zlib wrapper
// (RFC 1950) around it. The whole input becomes one block (several stored
// blocks when a stored block would exceed 65,535 bytes); its type is chosen
// from size estimates. The output depends only on the input and the level.
#include <cstdint>
#include <vector>

namespace zv {

// Replaces Bytearray by its raw DEFLATE data. CompLevel 0 stores, 1..9
// search harder; values outside 0..9 are taken as the nearest of them.
void Compress_with_VB(std::vector<std::uint8_t>& Bytearray, int CompLevel);

// Bytes 78 9C, the DEFLATE data at the level, and the Adler-32 of the input
// (big-endian): a complete zlib stream.
std::vector<std::uint8_t> DeflateWithHeader(const std::vector<std::uint8_t>& datos,
                                            int CompLevel = 9);

// The LZ77 pass alone, as literals (lit >= 0) and matches (length, distance);
// for tests of the match search.
struct TokenLZ {
  int lit = -1;
  int len = 0;
  int dist = 0;
};
std::vector<TokenLZ> TokensLZ77(const std::vector<std::uint8_t>& datos, int CompLevel);

// Block type written by the last Compress_with_VB on this thread (0 stored,
// 1 fixed, 2 dynamic); for tests and the benchmark.
int UltimoTipoBloque();

}  // namespace zv
