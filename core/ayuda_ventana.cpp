/*
 * Keeps one installed help handler in a function-local static; PideAyuda passes the window to it
 * only while one is set.
 */
#include "core/ayuda_ventana.h"

#include <utility>

namespace zv {

namespace {
std::function<void(Formulario&)>& Mostrar() {
  static std::function<void(Formulario&)> f;
  return f;
}
}  // namespace

void FijaAyudaVentana(std::function<void(Formulario&)> mostrar) { Mostrar() = std::move(mostrar); }

void PideAyuda(Formulario& ventana) {
  if (Mostrar()) Mostrar()(ventana);
}

}  // namespace zv
