#pragma once
// The Qt view of the enclosure wall window: the generic element view.
#include "core/ui/vista_elemento.h"
#include "masonry/frm_m_cerr.h"
#include "masonry/ui/vista_fabrica.h"

namespace zv {

using VistaMCerr = VistaElementoDe<FrmMCerr, RegistraVistasFabrica>;

}  // namespace zv
