#pragma once
// The parts of the actions window that its files share: the controls with
// their design texts and places, the seismic block and the masses grid.
#include "core/formulario.h"

namespace zv {

// Creates every control of the window, in the order its data file lists
// them, with its design text, list and place (twips).
void CreaControlesAccio(Formulario& f);

// The seismic block: response coefficient, soil, strata panel, and the
// calculation. CalculaSismoAccio is true when the block was computed; a
// refused one has shown why and changed nothing.
void BetaSismoAccio(Formulario& f);
bool CalculaSismoAccio(Formulario& f);
void HandlersSismo(Formulario& f);

// The masses grid's buttons.
void HandlersMasas(Formulario& f);

// Centres a panel in the window (never above its top edge: the view
// scrolls a panel taller than the window) and disables what lies under it.
void AbrePanelAccio(Formulario& f, Control& panel);
void CierraPanelAccio(Formulario& f, Control& panel);

}  // namespace zv
