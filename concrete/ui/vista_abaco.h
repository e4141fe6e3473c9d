#pragma once
// The Qt view of the drop-panel window: the generic element view.
#include "concrete/frm_abaco.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaAbaco = VistaElementoDe<FrmAbaco, RegistraVistasHormigon>;

}  // namespace zv
