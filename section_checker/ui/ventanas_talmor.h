#pragma once
// Talmor's windows with the controller: the start-up window, the main
// window and the section checks that this build carries; and the platform's
// answers (screen size, locale separator) for them.
#include "shell/common/aplicacion.h"

namespace zv {

void RegistraVentanasTalmor(Aplicacion& app);
void InstalaPlataformaTalmor();
// The widget kinds the section-check views draw (drawn controls, pickers,
// the shape-and-line sketches). Idempotent.
void RegistraVistasTalmor();

}  // namespace zv
