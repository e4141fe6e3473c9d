#pragma once
// The Qt view of the precast-joist floor window: the generic element view.
#include "concrete/frm_forj_unid.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaForjUnid = VistaElementoDe<FrmForjUnid, RegistraVistasHormigon>;

}  // namespace zv
