#include "concrete/elementos_hormigon.h"

<<<<<<< HEAD
#include "concrete/frm_esc_horm.h"
=======
#include "concrete/frm_forj_situ.h"
#include "concrete/frm_forj_unid.h"
>>>>>>> main
#include "concrete/frm_mens_corta.h"
#include "concrete/frm_pil_horm.h"
#include "concrete/frm_vig_horm.h"
#include "concrete/frm_vig_reg_horm.h"

namespace zv {

const ListaElementos& ElementosHormigon() {
  static const ListaElementos lista = {
      {"HVIG", CreaElemento<FrmVigHorm>},
      {"HPIL", CreaElemento<FrmPilHorm>},
      {"HMEN", CreaElemento<FrmMensCorta>},
      {"HVIR", CreaElemento<FrmVigRegHorm>},
<<<<<<< HEAD
      {"ESCH", CreaElemento<FrmEscHorm>},
=======
      {"FORU", CreaElemento<FrmForjUnid>},
      {"FORS", CreaElemento<FrmForjSitu>},
>>>>>>> main
  };
  return lista;
}

}  // namespace zv
