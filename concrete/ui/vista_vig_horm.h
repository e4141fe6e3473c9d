#pragma once
// The Qt view of the continuous-beam window: the generic element view.
#include "concrete/frm_vig_horm.h"
#include "core/ui/vista_elemento.h"

namespace zv {

// Registers the widget kinds the concrete element views draw (drawn
// controls, pickers, the beam sketch). Idempotent.
void RegistraVistasHormigon();

using VistaVigHorm = VistaElementoDe<FrmVigHorm, RegistraVistasHormigon>;

}  // namespace zv
