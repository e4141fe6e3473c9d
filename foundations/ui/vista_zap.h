#pragma once
// The Qt view of the isolated-footing window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_zap.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::zapata {

using VistaZap = VistaElementoDe<FrmZap, RegistraVistasCimentacion>;

}  // namespace zv::zapata
