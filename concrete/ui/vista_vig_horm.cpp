#include "concrete/ui/vista_vig_horm.h"

#include "concrete/ui/lienzo_escalera.h"
#include "concrete/ui/lienzo_forjado.h"
#include "concrete/ui/lienzo_mensula.h"
#include "concrete/ui/lienzo_placa.h"
#include "controls/ui/lienzo_esquema_viga.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasHormigon() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoEsquemaViga();
  RegistraLienzoMensula();
  RegistraLienzoEscalera();
  RegistraLienzoForjado();
  RegistraLienzoPlaca();
}

}  // namespace zv
