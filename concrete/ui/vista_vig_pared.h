#pragma once
// The Qt view of the deep-beam window: the generic element view.
#include "concrete/frm_vig_pared.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaVigPared = VistaElementoDe<FrmVigPared, RegistraVistasHormigon>;

}  // namespace zv
