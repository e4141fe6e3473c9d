#pragma once
// The foundation element windows (see core/registro_elementos.h).
#include "core/registro_elementos.h"

namespace zv {

const ListaElementos& ElementosCimentacion();

}  // namespace zv
