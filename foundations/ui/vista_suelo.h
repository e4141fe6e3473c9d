#pragma once
// The Qt view of the soil bearing window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_suelo.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv {

using VistaSuelo = VistaElementoDe<suelo::FrmSuelo, RegistraVistasCimentacion>;

}  // namespace zv
