#pragma once
// The masonry element windows (see core/registro_elementos.h).
#include "core/registro_elementos.h"

namespace zv {

const ListaElementos& ElementosFabrica();

}  // namespace zv
