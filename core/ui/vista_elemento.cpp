#include "core/ui/vista_elemento.h"

namespace zv {

VistaElemento::VistaElemento(std::unique_ptr<VentanaElemento> m, QWidget* parent)
    : PoseeModelo{std::move(m)}, VistaFormulario(*modelo, parent) {
  modelo->Abre();
  EnlazaTodos();
  // The model's design size is in twips, 15 to a pixel.
  if (modelo->Ancho() > 0) resize(modelo->Ancho() / 15, modelo->Alto() / 15);
}

}  // namespace zv
