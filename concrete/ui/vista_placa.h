#pragma once
// The Qt views of the two-way slab windows: the generic element view.
#include "concrete/frm_placa.h"
#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

using VistaForjRet = VistaElementoDe<FrmForjRet, RegistraVistasHormigon>;
using VistaForMaci = VistaElementoDe<FrmForMaci, RegistraVistasHormigon>;

}  // namespace zv
