/*
 * Holds the chosen printer's program-wide state and shows port names without one trailing colon.
 */
#include "listing/impresion.h"

namespace zv {

bool ImpresoraElegida = false;
std::string ImpresoraActual;

std::string PuertoVisible(const std::string& puerto) {
  if (!puerto.empty() && puerto.back() == ':') return puerto.substr(0, puerto.size() - 1);
  return puerto;
}

}  // namespace zv
