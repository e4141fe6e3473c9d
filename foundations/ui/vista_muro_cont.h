#pragma once
// The Qt view of the retaining wall window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_muro_cont.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::muro_cont {

using VistaMuroCont = VistaElementoDe<FrmMuroCont, RegistraVistasCimentacion>;

}  // namespace zv::muro_cont
