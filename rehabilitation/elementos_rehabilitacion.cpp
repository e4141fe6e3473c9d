#include "rehabilitation/elementos_rehabilitacion.h"

#include "rehabilitation/frm_rh_forj_unid.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion() {
  // One line per rehabilitation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"RHFU", CreaElemento<FrmRhForjUnid>},
  };
  return lista;
}

}  // namespace zv
