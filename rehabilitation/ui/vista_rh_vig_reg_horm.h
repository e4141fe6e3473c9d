#pragma once
// The Qt view of the existing regular-beam window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "rehabilitation/frm_rh_vig_reg_horm.h"
#include "rehabilitation/ui/vista_rehabilitacion.h"

namespace zv {

using VistaRhVigRegHorm = VistaElementoDe<FrmRhVigRegHorm, RegistraVistasRehabilitacion>;

}  // namespace zv
