#pragma once
// The Qt view of the slope window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_talud.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::talud {

using VistaTalud = VistaElementoDe<FrmTalud, RegistraVistasCimentacion>;

}  // namespace zv::talud
