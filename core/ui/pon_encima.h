#pragma once
// Puts a window into the always-on-top band (encima) or takes it out, keeping
// its place and size, and brings it to the front. Best effort: the window
// manager has the last word. Apply it to a dialog before showing it modally
// and to a modeless window right after showing it.
class QWidget;

namespace zv {
void PonEncima(bool encima, QWidget* ventana);
}  // namespace zv
