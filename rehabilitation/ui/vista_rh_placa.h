#pragma once
// The Qt views of the existing two-way slab windows: the generic element
// view (the slab drawings are registered with the concrete views).
#include "core/ui/vista_elemento.h"
#include "rehabilitation/frm_rh_placa.h"
#include "rehabilitation/ui/vista_rehabilitacion.h"

namespace zv {

using VistaRhForjRet = VistaElementoDe<FrmRhForjRet, RegistraVistasRehabilitacion>;
using VistaRhForMaci = VistaElementoDe<FrmRhForMaci, RegistraVistasRehabilitacion>;

}  // namespace zv
