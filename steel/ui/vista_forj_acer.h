#pragma once
// The Qt view of the steel joist and purlin window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "steel/frm_forj_acer.h"
#include "steel/ui/vista_vig_met.h"

namespace zv {

using VistaForjAcer = VistaElementoDe<FrmForjAcer, RegistraVistasAcero>;

}  // namespace zv
