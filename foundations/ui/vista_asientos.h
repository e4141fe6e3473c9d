#pragma once
// The Qt view of the settlement window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_asientos.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::asiento {

using VistaAsientos = VistaElementoDe<FrmAsientos, RegistraVistasCimentacion>;

}  // namespace zv::asiento
