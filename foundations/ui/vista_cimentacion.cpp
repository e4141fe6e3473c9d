/*
 * Registers the drawn controls, the shape canvas and the picker views the foundation windows use.
 */
#include "foundations/ui/vista_cimentacion.h"

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/lienzo_formas.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasCimentacion() {
  RegistraControlesDibujados();
  RegistraLienzoFormas();
  RegistraVistasPickers();
}

}  // namespace zv
