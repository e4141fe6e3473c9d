#pragma once
// The Qt view of the cast-in-place rib floor window: the generic element view.
#include "concrete/frm_forj_situ.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaForjSitu = VistaElementoDe<FrmForjSitu, RegistraVistasHormigon>;

}  // namespace zv
