#include "rehabilitation/elementos_rehabilitacion.h"

#include "rehabilitation/frm_rh_forj_situ.h"
#include "rehabilitation/frm_rh_forj_unid.h"
#include "rehabilitation/frm_rh_pil_horm.h"
#include "rehabilitation/frm_rh_placa.h"
#include "rehabilitation/frm_rh_vig_horm.h"
#include "rehabilitation/frm_rh_vig_reg_horm.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion() {
  // One line per rehabilitation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"RHVI", CreaElemento<FrmRhVigHorm>},
      {"RHVR", CreaElemento<FrmRhVigRegHorm>},
      {"RHPI", CreaElemento<FrmRhPilHorm>},
      {"RHFU", CreaElemento<FrmRhForjUnid>},
      {"RHFS", CreaElemento<FrmRhForjSitu>},
      {"RHFR", CreaElemento<FrmRhForjRet>},
      {"RHFM", CreaElemento<FrmRhForMaci>},
  };
  return lista;
}

}  // namespace zv
