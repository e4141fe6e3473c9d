#pragma once
// The Qt view of the lintel window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "masonry/frm_m_dint.h"
#include "masonry/ui/vista_fabrica.h"

namespace zv {

using VistaMDint = VistaElementoDe<FrmMDint, RegistraVistasFabrica>;

}  // namespace zv
