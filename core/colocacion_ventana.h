#pragma once
// Where a window opens on the desktop. A window manager puts a window that
// carries no position wherever it likes (often a corner, partly off the
// screen), so the programs place every window themselves.
namespace zv {

struct RectPantalla {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectPantalla&) const = default;
};

// The window's place: centred on its opener (on the screen when it has
// none), or kept at its own position when the window gives one; then moved
// wholly inside the screen's available area. A window larger than the area
// keeps its top left corner on the screen, so its caption can be reached.
RectPantalla ColocaVentana(RectPantalla ventana, const RectPantalla* abridor,
                           const RectPantalla& pantalla, bool posicion_propia);

}  // namespace zv
