#pragma once
// The colours the foundation windows' sketches and the footings' plan share
// (0x00BBGGRR): one definition, so a folder built as one unit sees no clash.

#include <cstdint>

namespace zv::cimentacion {

inline constexpr std::uint32_t kFondo = 0xFFFFFF;
inline constexpr std::uint32_t kGrisHormigon = 0xC0C0C0;
inline constexpr std::uint32_t kPilar = 0x404040;
inline constexpr std::uint32_t kNegro = 0x000000;

}  // namespace zv::cimentacion
