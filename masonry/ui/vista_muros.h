#pragma once
// The Qt view of the load-bearing masonry wall window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "masonry/frm_muros.h"
#include "masonry/ui/vista_fabrica.h"

namespace zv {

using VistaMuros = VistaElementoDe<FrmMuros, RegistraVistasFabrica>;

}  // namespace zv
