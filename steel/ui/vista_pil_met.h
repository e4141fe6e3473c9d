#pragma once
// The Qt view of the steel column window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "steel/frm_pil_met.h"
#include "steel/ui/vista_vig_met.h"

namespace zv {

using VistaPilMet = VistaElementoDe<FrmPilMet, RegistraVistasAcero>;

}  // namespace zv
