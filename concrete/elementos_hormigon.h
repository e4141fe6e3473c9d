#pragma once
// The concrete element windows (see core/registro_elementos.h).
#include "core/registro_elementos.h"

namespace zv {

const ListaElementos& ElementosHormigon();

}  // namespace zv
