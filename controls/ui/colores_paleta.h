#pragma once
// The system colours of stored OLE values, taken from the Qt palette so that
// buttons and frames follow the desktop theme.
#include <QColor>
#include <QPalette>
#include <cstdint>

#include "core/colores_ole.h"

namespace zv {

// The palette colour that stands for a system colour role.
QColor ColorPaleta(RolColorSistema rol, const QPalette& paleta);

// Makes core's system colours come from the application palette.
void InstalaColoresPaleta();
// The same, unless the program has installed a resolver of its own; the
// drawn controls call it so that they follow the theme without set-up.
void AseguraColoresPaleta();

inline QColor AQColor(std::uint32_t bgr) {
  return QColor(Rojo(bgr), Verde(bgr), Azul(bgr));
}
inline std::uint32_t DeQColor(const QColor& c) {
  return ColorRGBBytes(c.red(), c.green(), c.blue());
}

}  // namespace zv
