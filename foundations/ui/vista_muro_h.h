#pragma once
// The Qt view of the basement wall window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_muro_h.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::muro_sotano {

using VistaMuroH = VistaElementoDe<FrmMuroH, RegistraVistasCimentacion>;

}  // namespace zv::muro_sotano
