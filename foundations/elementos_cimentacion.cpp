#include "foundations/elementos_cimentacion.h"

#include "foundations/frm_asientos.h"
#include "foundations/frm_talud.h"

namespace zv {

const ListaElementos& ElementosCimentacion() {
  // One line per foundation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"TALU", CreaElemento<talud::FrmTalud>},
      {"TASI", CreaElemento<asiento::FrmAsientos>},
  };
  return lista;
}

}  // namespace zv
