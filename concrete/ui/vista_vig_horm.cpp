#include "concrete/ui/vista_vig_horm.h"

#include "concrete/ui/lienzo_esquema_viga.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasHormigon() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoEsquemaViga();
}

VistaVigHorm::VistaVigHorm(QWidget* parent) : VistaFormulario(logica.Form(), parent) {
  RegistraVistasHormigon();
  logica.Abre();
  EnlazaTodos();
  // The window's design size in twips (15 a pixel).
  resize(12480 / 15, 9540 / 15);
}

}  // namespace zv
