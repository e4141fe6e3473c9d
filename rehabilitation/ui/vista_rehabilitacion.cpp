/*
 * Registers the rehabilitation views by registering the concrete views.
 */
#include "rehabilitation/ui/vista_rehabilitacion.h"

#include "concrete/ui/vista_vig_horm.h"

namespace zv {

void RegistraVistasRehabilitacion() { RegistraVistasHormigon(); }

}  // namespace zv
