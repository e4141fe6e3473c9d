#include "listing/sumas_control.h"

#include <array>

namespace zv {

namespace {
// The standard 256-entry table of the reflected polynomial 0xEDB88320, built
// by the compiler so it is a constant like any hand-written table.
constexpr std::array<std::uint32_t, 256> TablaCrc() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr auto kCrc = TablaCrc();
}  // namespace

std::uint32_t x_lngCRC(const std::uint8_t* ptr, std::size_t cnt, std::uint32_t crc) {
  if (cnt == 0) return crc;
  std::uint32_t c = ~crc;
  for (std::size_t i = 0; i < cnt; ++i) c = kCrc[(c ^ ptr[i]) & 0xFF] ^ (c >> 8);
  return ~c;
}

std::uint32_t x_Adler32(const std::uint8_t* ptr, std::size_t cnt, std::uint32_t adler) {
  constexpr std::uint32_t kBase = 65521;
  std::uint32_t s1 = adler & 0xFFFF, s2 = adler >> 16;
  // 5552 bytes is the longest stretch whose sums cannot overflow 32 bits
  // before the reduction, so the modulo runs once per stretch.
  while (cnt > 0) {
    std::size_t k = cnt < 5552 ? cnt : 5552;
    cnt -= k;
    // Sixteen bytes a step: the fixed inner count lets the compiler unroll.
    for (; k >= 16; k -= 16, ptr += 16)
      for (int i = 0; i < 16; ++i) {
        s1 += ptr[i];
        s2 += s1;
      }
    while (k--) {
      s1 += *ptr++;
      s2 += s1;
    }
    s1 %= kBase;
    s2 %= kBase;
  }
  return (s2 << 16) | s1;
}

}  // namespace zv
