#include "rehabilitation/elementos_rehabilitacion.h"

#include "rehabilitation/frm_rh_vig_horm.h"
#include "rehabilitation/frm_rh_vig_reg_horm.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion() {
  // One line per rehabilitation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"RHVI", CreaElemento<FrmRhVigHorm>},
      {"RHVR", CreaElemento<FrmRhVigRegHorm>},
  };
  return lista;
}

}  // namespace zv
