#pragma once
// The Qt view of the stair window: the generic element view.
#include "concrete/frm_esc_horm.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaEscHorm = VistaElementoDe<FrmEscHorm, RegistraVistasHormigon>;

}  // namespace zv
