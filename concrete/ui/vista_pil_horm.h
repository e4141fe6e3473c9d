#pragma once
// The Qt view of the concrete column window: the generic element view.
#include "concrete/frm_pil_horm.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaPilHorm = VistaElementoDe<FrmPilHorm, RegistraVistasHormigon>;

}  // namespace zv
