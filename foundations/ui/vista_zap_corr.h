#pragma once
// The Qt view of the strip-footing window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_zap_corr.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::zap_corr {

using VistaZapCorr = VistaElementoDe<FrmZapCorr, RegistraVistasCimentacion>;

}  // namespace zv::zap_corr
