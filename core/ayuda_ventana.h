#pragma once
// The help button of every window. The help window belongs to the shell,
// which the element windows may not depend on: the shell installs how help
// is shown, and the windows only ask for it.
#include <functional>

namespace zv {

class Formulario;

// Installs how help is shown for a window (replacing the previous way).
void FijaAyudaVentana(std::function<void(Formulario&)> mostrar);

// The help button's Click: the help on the topic of the window in front,
// over ventana. Does nothing while no way is installed (headless tests).
void PideAyuda(Formulario& ventana);

}  // namespace zv
