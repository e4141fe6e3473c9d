#pragma once
// The rehabilitation element windows (see core/registro_elementos.h).
#include "core/registro_elementos.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion();

}  // namespace zv
