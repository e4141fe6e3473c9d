#pragma once
// Talmor's windows with the controller: the start-up window, the main
// window and the section checks that this build carries; and the platform's
// answers (screen size, locale separator) for them.
#include "shell/common/aplicacion.h"

namespace zv {

void RegistraVentanasTalmor(Aplicacion& app);
// The windows Talmor shares with the main program, set up as Talmor's: the
// help book "Secciones HA" (and every check window's help button), the
// about box and the update check of Talmor 1.05. Run by RegistraVentanasTalmor.
void ConfiguraVentanasComunesTalmor();
void InstalaPlataformaTalmor();
// The widget kinds the section-check views draw (drawn controls, pickers,
// the shape-and-line sketches). Idempotent.
void RegistraVistasTalmor();

}  // namespace zv
