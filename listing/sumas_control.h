#pragma once
// The two checksums of the PNG and zlib formats and the byte-order routine of
// their big-endian fields.
#include <cstddef>
#include <cstdint>

namespace zv {

// CRC-32 of ISO 3309 / ITU-T V.42 (reflected, register inverted before and
// after) over cnt bytes, continuing from a previous result (0 to start):
// x_lngCRC(b, nb, x_lngCRC(a, na, 0)) is the CRC of a followed by b.
std::uint32_t x_lngCRC(const std::uint8_t* ptr, std::size_t cnt, std::uint32_t crc);

// Adler-32 of RFC 1950 over cnt bytes, continuing from a previous result
// (1 to start).
std::uint32_t x_Adler32(const std::uint8_t* ptr, std::size_t cnt, std::uint32_t adler);

// The value with its four bytes in reverse order.
constexpr std::uint32_t x_lngSWP(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

}  // namespace zv
