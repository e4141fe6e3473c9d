#include "rehabilitation/elementos_rehabilitacion.h"

#include "rehabilitation/frm_rh_placa.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion() {
  // One line per rehabilitation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"RHFR", CreaElemento<FrmRhForjRet>},
      {"RHFM", CreaElemento<FrmRhForMaci>},
  };
  return lista;
}

}  // namespace zv
