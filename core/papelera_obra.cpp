/*
 * Holds one process-wide trash function: InstalaPapelera swaps it in, MandaPapelera calls it,
 * answering false while none is set.
 */
#include "core/papelera_obra.h"

#include <utility>

namespace zv {

namespace {
FuncionPapelera& Instalada() {
  static FuncionPapelera f;
  return f;
}
}  // namespace

FuncionPapelera InstalaPapelera(FuncionPapelera f) {
  // std::exchange stores f and returns the prior function, empty on the first install.
  return std::exchange(Instalada(), std::move(f));
}

bool MandaPapelera(const std::string& ruta) { return Instalada() ? Instalada()(ruta) : false; }

}  // namespace zv
