#pragma once
// The headless run of one element (the end-to-end test tool,
// tools/ejecuta_elemento.cpp): in the work folder obra (its building data
// read), opens the window of the element's type from `elementos`, loads the
// element (a title of the work, or the path of a data file "<title>.~XX"
// anywhere), presses Calculate with every question answered Yes, and
// leaves the listing and the data file in the work. codigo may be empty:
// the type is then found from the data file's suffix. `botones` are clicked
// in their order on the loaded window before Calculate (a name, or
// "Name(i)" for a member of an array): a panel's own buttons, say. Every
// box shown goes to `mensajes`.
#include <string>
#include <vector>

#include "core/registro_elementos.h"

namespace zv {

struct EjecucionElemento {
  bool calculado = false;               // calculated and saved
  std::string listado;                  // path of the listing written
  std::vector<std::string> mensajes;    // texts of the boxes shown, in order
};
EjecucionElemento EjecutaElemento(const ListaElementos& elementos, const std::string& obra,
                                  const std::string& elemento, std::string codigo = {},
                                  const std::vector<std::string>& botones = {});

}  // namespace zv
