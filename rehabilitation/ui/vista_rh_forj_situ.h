#pragma once
// The Qt view of the existing in-situ rib floor window: the generic
// element view (the sketch's canvas is the concrete views' lienzo_forjado).
#include "core/ui/vista_elemento.h"
#include "rehabilitation/frm_rh_forj_situ.h"
#include "rehabilitation/ui/vista_rehabilitacion.h"

namespace zv {

using VistaRhForjSitu = VistaElementoDe<FrmRhForjSitu, RegistraVistasRehabilitacion>;

}  // namespace zv
