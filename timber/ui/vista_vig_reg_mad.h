#pragma once
// The Qt view of the regular timber beam window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "timber/frm_vig_reg_mad.h"
#include "timber/ui/vista_vig_made.h"

namespace zv {

using VistaVigRegMad = VistaElementoDe<FrmVigRegMad, RegistraVistasMadera>;

}  // namespace zv
