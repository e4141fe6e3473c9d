#pragma once
// The Qt view of the timber floor window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "timber/frm_for_made.h"
#include "timber/ui/vista_vig_made.h"

namespace zv {

using VistaForMade = VistaElementoDe<FrmForMade, RegistraVistasMadera>;

}  // namespace zv
