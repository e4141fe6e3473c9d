#pragma once
// The Qt view of the pile-cap window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_pilotes.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::pilotes {

using VistaPilotes = VistaElementoDe<FrmPilotes, RegistraVistasCimentacion>;

}  // namespace zv::pilotes
