#pragma once
// OLE colours as the windows of the suite store them: 0x00BBGGRR for a plain
// colour, or 0x80000000 plus a system colour index for a colour that follows
// the desktop theme. Core resolves plain colours itself; system colours go
// through a resolver that the Qt layer installs (palette roles), with a fixed
// classic table as the fallback so that plain code and tests stay
// deterministic.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace zv {

// The system colour indices that windows store (index = value - 0x80000000).
enum class RolColorSistema : int {
  BarraDesplazamiento = 0,
  Escritorio = 1,
  TituloActivo = 2,
  TituloInactivo = 3,
  Menu = 4,
  Ventana = 5,
  MarcoVentana = 6,
  TextoMenu = 7,
  TextoVentana = 8,
  TextoTitulo = 9,
  BordeActivo = 10,
  BordeInactivo = 11,
  FondoAplicacion = 12,
  Seleccion = 13,
  TextoSeleccion = 14,
  CaraBoton = 15,
  SombraBoton = 16,
  TextoGris = 17,
  TextoBoton = 18,
  TextoTituloInactivo = 19,
  BrilloBoton = 20,
  Oscuro3D = 21,
  Luz3D = 22,
  TextoAyuda = 23,
  FondoAyuda = 24,
  // 25 is not a system colour.
  Enlace = 26,
  DegradadoTituloActivo = 27,
  DegradadoTituloInactivo = 28,
  SeleccionMenu = 29,
  BarraMenu = 30,
};

inline constexpr std::uint32_t kColorSistema = 0x80000000u;

// Common stored values, for defaults of the drawn controls.
inline constexpr std::uint32_t kOleCaraBoton = 0x8000000Fu;
inline constexpr std::uint32_t kOleSombraBoton = 0x80000010u;
inline constexpr std::uint32_t kOleBordeActivo = 0x8000000Au;
inline constexpr std::uint32_t kOleTextoBoton = 0x80000012u;

// The role a stored value names, when it names a known system colour.
std::optional<RolColorSistema> RolDeColor(std::uint32_t ole);

// Classic desktop values of the system colours (0x00BBGGRR).
std::uint32_t ColorSistemaClasico(RolColorSistema rol);

// Installs the resolver of system colours (the Qt layer maps roles to its
// palette). An empty function restores the classic table.
using ResolutorColorSistema = std::function<std::uint32_t(RolColorSistema)>;
void FijaResolutorColorSistema(ResolutorColorSistema r);
bool HayResolutorColorSistema();

// The colour of a system role through the installed resolver.
std::uint32_t ColorSistema(RolColorSistema rol);

// A stored OLE colour resolved to 0x00BBGGRR; nothing when it names no
// colour (an unknown system index, a palette-relative value, -1).
std::optional<std::uint32_t> TraduceColorOle(std::uint32_t ole);

// Channels of a 0x00BBGGRR value and back.
inline int Rojo(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
inline int Verde(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int Azul(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
inline std::uint32_t ColorRGBBytes(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

// Reads a stored colour as windows write it: decimal (signed or not, e.g.
// "-2147483633") or hexadecimal ("&H8000000F&", "0x8000000F"). Nothing when
// the text is no number or does not fit 32 bits.
std::optional<std::uint32_t> LeeColorOle(std::string_view texto);

}  // namespace zv
