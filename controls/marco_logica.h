#pragma once
// Pure logic of the drawn group frame: its colours and the drop of a
// floating panel.
#include <cstdint>

namespace zv {

// A stored OLE colour resolved for the frame; a value that names no colour
// is drawn as the button face, so a damaged colour never paints black or
// garbage.
std::uint32_t TraduceColorMarco(std::uint32_t ole);

// Lightens (amount > 0) or darkens a colour, every channel clamped to
// 0..255. Values that are no plain 0x00BBGGRR are resolved first.
std::uint32_t DesplazaColor(std::uint32_t ole, int cantidad);

struct EntradaColoresMarco {
  int ColorStyle = 2;
  int BorderRelief = 0;
  std::uint32_t BackColor = 0, BorderCol1 = 0, BorderCol2 = 0, ForeColor = 0;
  std::uint32_t FondoContenedor = 0;  // resolved
  std::uint32_t TextoVentana = 0;     // resolved
};

struct ColoresMarco {
  std::uint32_t Base = 0, Luz = 0, Oscuro = 0, Texto = 0, F1 = 0, F2 = 0;
};

ColoresMarco CalculaColoresMarco(const EntradaColoresMarco& e);

// Where a dragged floating panel lands: its horizontal centre and the point
// 10 pixels below its top are kept inside the window's inner area.
struct PosicionPanel {
  int left = 0, top = 0;
};
PosicionPanel PosicionSoltar(int left, int top, int ancho, int anchoInterior, int altoInterior);

}  // namespace zv
