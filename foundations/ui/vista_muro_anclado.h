#pragma once
// The Qt view of the anchored wall window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "foundations/frm_muro_anclado.h"
#include "foundations/ui/vista_cimentacion.h"

namespace zv::muro_anclado {

using VistaMuroAnclado = VistaElementoDe<FrmMuroAnclado, RegistraVistasCimentacion>;

}  // namespace zv::muro_anclado
