#include "core/colocacion_ventana.h"

#include <algorithm>

namespace zv {

RectPantalla ColocaVentana(RectPantalla v, const RectPantalla* abridor, const RectPantalla& p,
                           bool posicion_propia) {
  if (!posicion_propia) {
    const RectPantalla& base = abridor ? *abridor : p;
    v.x = base.x + (base.w - v.w) / 2;
    v.y = base.y + (base.h - v.h) / 2;
  }
  // Right and bottom edges first, then left and top: a window too large for
  // the screen ends at its top left corner.
  v.x = std::max(p.x, std::min(v.x, p.x + p.w - v.w));
  v.y = std::max(p.y, std::min(v.y, p.y + p.h - v.h));
  return v;
}

}  // namespace zv
