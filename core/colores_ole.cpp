/*
 * Turns stored OLE colour values into 0x00BBGGRR. Values with a zero top byte pass unchanged.
 * Values whose top byte is 0x80 name a system role, which goes through one process-wide resolver
 * or, while that resolver is empty, the fixed classic table. Stored text is first read by
 * LeeColorOle and then resolved by TraduceColorOle. FijaResolutorColorSistema replaces the shared
 * resolver, and every later ColorSistema call sees the replacement.
 */
#include "core/colores_ole.h"

#include <charconv>
#include <string>
#include <utility>

namespace zv {

namespace {

// Built on first use and starts empty, so ColorSistema reads the classic table until a resolver is
// installed.
ResolutorColorSistema& Resolutor() {
  static ResolutorColorSistema r;
  return r;
}

}  // namespace

std::optional<RolColorSistema> RolDeColor(std::uint32_t ole) {
  // The top byte must be exactly 0x80: 0x01000005 and 0xFFFFFFFF fail here.
  if ((ole & 0xFF000000u) != kColorSistema) return std::nullopt;
  const std::uint32_t i = ole & 0x00FFFFFFu;
  // Indices above 30, and the gap at 25, name no role: 0x8000001F gives 31 and 0x80001000 gives
  // 4096, so both yield nothing.
  if (i > 30 || i == 25) return std::nullopt;
  return static_cast<RolColorSistema>(i);
}

std::uint32_t ColorSistemaClasico(RolColorSistema rol) {
  switch (rol) {
    case RolColorSistema::BarraDesplazamiento: return 0xC8C8C8;
    case RolColorSistema::Escritorio: return 0x000000;
    case RolColorSistema::TituloActivo: return 0xD1B499;
    case RolColorSistema::TituloInactivo: return 0xDBCDBF;
    case RolColorSistema::Menu: return 0xF0F0F0;
    case RolColorSistema::Ventana: return 0xFFFFFF;
    case RolColorSistema::MarcoVentana: return 0x646464;
    case RolColorSistema::TextoMenu: return 0x000000;
    case RolColorSistema::TextoVentana: return 0x000000;
    case RolColorSistema::TextoTitulo: return 0x000000;
    case RolColorSistema::BordeActivo: return 0xB4B4B4;
    case RolColorSistema::BordeInactivo: return 0xFCF7F4;
    case RolColorSistema::FondoAplicacion: return 0xABABAB;
    case RolColorSistema::Seleccion: return 0xFF9933;
    case RolColorSistema::TextoSeleccion: return 0xFFFFFF;
    case RolColorSistema::CaraBoton: return 0xF0F0F0;
    case RolColorSistema::SombraBoton: return 0xA0A0A0;
    case RolColorSistema::TextoGris: return 0x6D6D6D;
    case RolColorSistema::TextoBoton: return 0x000000;
    case RolColorSistema::TextoTituloInactivo: return 0x000000;
    case RolColorSistema::BrilloBoton: return 0xFFFFFF;
    case RolColorSistema::Oscuro3D: return 0x696969;
    case RolColorSistema::Luz3D: return 0xE3E3E3;
    case RolColorSistema::TextoAyuda: return 0x000000;
    case RolColorSistema::FondoAyuda: return 0xE1FFFF;
    case RolColorSistema::Enlace: return 0xCC6600;
    case RolColorSistema::DegradadoTituloActivo: return 0xF1D1B9;
    case RolColorSistema::DegradadoTituloInactivo: return 0xF2E4D7;
    case RolColorSistema::SeleccionMenu: return 0xFF9933;
    case RolColorSistema::BarraMenu: return 0xF0F0F0;
  }
  // Reached only when rol holds a value outside the enumerators.
  return 0;
}

void FijaResolutorColorSistema(ResolutorColorSistema r) { Resolutor() = std::move(r); }

bool HayResolutorColorSistema() { return static_cast<bool>(Resolutor()); }

std::uint32_t ColorSistema(RolColorSistema rol) {
  const auto& r = Resolutor();
  // The mask drops any top byte the resolver returns, so 0xFF123456 becomes 0x123456.
  return (r ? r(rol) : ColorSistemaClasico(rol)) & 0x00FFFFFFu;
}

std::optional<std::uint32_t> TraduceColorOle(std::uint32_t ole) {
  if ((ole & 0xFF000000u) == 0) return ole;
  if (auto rol = RolDeColor(ole)) return ColorSistema(*rol);
  return std::nullopt;
}

// Trims spaces and tabs, strips an "&H" prefix with an optional trailing "&" or a "0x" prefix, and
// then parses the rest whole.
std::optional<std::uint32_t> LeeColorOle(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.empty()) return std::nullopt;
  int base = 10;
  // "&H&" has length 3, so it enters here, loses both marks and is rejected as empty at the next
  // check.
  if (t.size() > 2 && (t.substr(0, 2) == "&H" || t.substr(0, 2) == "&h")) {
    t.remove_prefix(2);
    if (!t.empty() && t.back() == '&') t.remove_suffix(1);
    base = 16;
  } else if (t.size() > 2 && (t.substr(0, 2) == "0x" || t.substr(0, 2) == "0X")) {
    t.remove_prefix(2);
    base = 16;
  }
  if (t.empty()) return std::nullopt;
  long long v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
  // The whole text must be consumed, so "12x" stops at the "x" and is rejected.
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  // Accepts both the signed and the unsigned 32-bit range. The cast wraps negatives: -2147483633
  // becomes 0x8000000F and -1 becomes 0xFFFFFFFF.
  if (v < -2147483648LL || v > 0xFFFFFFFFLL) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

}  // namespace zv
