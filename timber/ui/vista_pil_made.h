#pragma once
// The Qt view of the timber column window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "timber/frm_pil_made.h"
#include "timber/ui/vista_vig_made.h"

namespace zv {

using VistaPilMade = VistaElementoDe<FrmPilMade, RegistraVistasMadera>;

}  // namespace zv
