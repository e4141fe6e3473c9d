/*
 * Holds one swappable end callback in a static built on first use; TerminaPrograma calls it, then
 * _Exit ends the process.
 */
#include "core/fin_programa.h"

#include <cstdlib>

namespace zv {

namespace {
FinFatal& Fin() {
  static FinFatal f;
  return f;
}
}  // namespace

FinFatal InstalaFinFatal(FinFatal fin) {
  FinFatal antes = std::move(Fin());
  Fin() = std::move(fin);
  return antes;
}

void TerminaPrograma(int codigo) {
  if (Fin()) Fin()(codigo);
  std::_Exit(codigo);
}

}  // namespace zv
