#include "concrete/ui/vista_vig_horm.h"

#include "concrete/ui/lienzo_escalera.h"
#include "concrete/ui/lienzo_forjado.h"
#include "concrete/ui/lienzo_mensula.h"
#include "concrete/ui/lienzo_placa.h"
#include "controls/ui/lienzo_esquema_viga.h"
#include "controls/ui/lienzo_formas.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"

namespace zv {

void RegistraVistasHormigon() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoEsquemaViga();
  RegistraLienzoFormas();  // the regular beams' plan
  RegistraLienzoMensula();
  RegistraLienzoEscalera();
  RegistraLienzoForjado();
  RegistraLienzoPlaca();
}

}  // namespace zv
