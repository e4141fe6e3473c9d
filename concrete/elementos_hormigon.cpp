#include "concrete/elementos_hormigon.h"

#include "concrete/frm_abaco.h"
#include "concrete/frm_esc_horm.h"
#include "concrete/frm_forj_situ.h"
#include "concrete/frm_forj_unid.h"
#include "concrete/frm_mens_corta.h"
#include "concrete/frm_pil_horm.h"
#include "concrete/frm_placa.h"
#include "concrete/frm_vig_horm.h"
#include "concrete/frm_vig_pared.h"
#include "concrete/frm_vig_reg_horm.h"

namespace zv {

const ListaElementos& ElementosHormigon() {
  static const ListaElementos lista = {
      {"HVIG", CreaElemento<FrmVigHorm>},
      {"HPIL", CreaElemento<FrmPilHorm>},
      {"HMEN", CreaElemento<FrmMensCorta>},
      {"HVIR", CreaElemento<FrmVigRegHorm>},
      {"ESCH", CreaElemento<FrmEscHorm>},
      {"FORU", CreaElemento<FrmForjUnid>},
      {"FORS", CreaElemento<FrmForjSitu>},
      {"FORR", CreaElemento<FrmForjRet>},
      {"FORP", CreaElemento<FrmForMaci>},
      {"HVPR", CreaElemento<FrmVigPared>},
      {"ABAC", CreaElemento<FrmAbaco>},
  };
  return lista;
}

}  // namespace zv
