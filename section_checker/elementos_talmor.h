#pragma once
// Talmor's section-check windows for the dispatcher, the headless runner
// and the tests; adding a check is one line in elementos_talmor.cpp.
#include "core/registro_elementos.h"

namespace zv {

const ListaElementos& ElementosTalmor();

}  // namespace zv
