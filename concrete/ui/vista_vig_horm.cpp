#include "concrete/ui/vista_vig_horm.h"

#include "controls/ui/lienzo_esquema_viga.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasHormigon() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoEsquemaViga();
}

}  // namespace zv
