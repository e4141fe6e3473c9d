#pragma once
// Runs a window model with its Qt view as a modal dialog: loads it (a
// failing load goes to the error window and the dialog does not open),
// applies the always-on-top preference, and returns once the model has
// unloaded.
#include "core/ui/vista_formulario.h"

namespace zv {

void EjecutaVentanaModal(VistaFormulario& vista, bool encima, const char* proc_carga);

// A name box of a works window: Enter in it presses the button boton.
void EnterPulsa(VistaFormulario& vista, const char* caja, const char* boton);
// Gives the box the focus with its whole text selected, so that typing
// replaces the proposed name (call when the window shows).
void SeleccionaTodo(VistaFormulario& vista, const char* caja);

}  // namespace zv
