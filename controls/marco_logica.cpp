/*
 * Resolves the group frame's colours and where a dragged floating panel lands. Unresolvable OLE
 * colours fall back to the button face.
 */
#include "controls/marco_logica.h"

#include <algorithm>

#include "controls/boton_logica.h"
#include "core/colores_ole.h"

namespace zv {

std::uint32_t TraduceColorMarco(std::uint32_t ole) {
  if (auto c = TraduceColorOle(ole)) return *c;
  return ColorSistema(RolColorSistema::CaraBoton);
}

std::uint32_t DesplazaColor(std::uint32_t ole, int k) {
  const std::uint32_t c = TraduceColorMarco(ole);
  if (k == 0) return c;
  // Each channel moves by k and is clamped, so 250 + 30 gives 255 and 10 - 30 gives 0.
  auto canal = [k](int v) { return std::clamp(v + k, 0, 255); };
  return ColorRGBBytes(canal(Rojo(c)), canal(Verde(c)), canal(Azul(c)));
}

ColoresMarco CalculaColoresMarco(const EntradaColoresMarco& e) {
  ColoresMarco c;
  // Any ColorStyle but 0 takes the container's background with its top byte dropped; 0 uses the
  // frame's own BackColor.
  c.Base = e.ColorStyle != 0 ? e.FondoContenedor & 0xFFFFFF : TraduceColorMarco(e.BackColor);
  const bool levantado = e.BorderRelief == 1 || e.BorderRelief == 4;
  if (e.ColorStyle == 2) {
    c.Luz = DesplazaColor(c.Base, 30);
    c.Oscuro = DesplazaColor(c.Base, -30);
    c.Texto = e.TextoVentana & 0xFFFFFF;
    c.F1 = DesplazaColor(c.Base, levantado ? 15 : -15);
    c.F2 = DesplazaColor(c.Base, levantado ? -15 : 15);
  } else {
    c.Luz = DesplazaColor(e.BorderCol1, 40);
    c.Oscuro = DesplazaColor(e.BorderCol1, -40);
    c.Texto = TraduceColorMarco(e.ForeColor);
    c.F1 = TraduceColorMarco(e.BorderCol1);
    c.F2 = TraduceColorMarco(e.BorderCol2);
  }
  return c;
}

PosicionPanel PosicionSoltar(int left, int top, int ancho, int anchoInterior, int altoInterior) {
  const double medio = ancho / 2.0;
  // Left -80, width 100: centre -30 is clamped to 0, so left becomes -50.
  const double cx = std::clamp(left + medio, 0.0, static_cast<double>(std::max(0, anchoInterior)));
  const double cy = std::clamp(top + 10.0, 0.0, static_cast<double>(std::max(0, altoInterior)));
  return {static_cast<int>(RedondeaPar(cx - medio)), static_cast<int>(RedondeaPar(cy - 10.0))};
}

}  // namespace zv
