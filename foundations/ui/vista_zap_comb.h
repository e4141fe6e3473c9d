#pragma once
// The Qt view of the combined-footing window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_zap_comb.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::zap_comb {

using VistaZapComb = VistaElementoDe<FrmZapComb, RegistraVistasCimentacion>;

}  // namespace zv::zap_comb
