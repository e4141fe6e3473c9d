#pragma once
// The Qt view of the existing concrete column window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "rehabilitation/frm_rh_pil_horm.h"
#include "rehabilitation/ui/vista_rehabilitacion.h"

namespace zv {

using VistaRhPilHorm = VistaElementoDe<FrmRhPilHorm, RegistraVistasRehabilitacion>;

}  // namespace zv
