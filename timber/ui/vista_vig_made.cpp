#include "timber/ui/vista_vig_made.h"

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/lienzo_esquema_viga.h"
#include "controls/ui/lienzo_formas.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasMadera() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoEsquemaViga();
  RegistraLienzoFormas();  // the regular beams' plan
}

}  // namespace zv
