#include "timber/elementos_madera.h"

#include "timber/frm_pil_made.h"
#include "timber/frm_for_made.h"
#include "timber/frm_vig_made.h"
#include "timber/frm_vig_reg_mad.h"

namespace zv {

const ListaElementos& ElementosMadera() {
  static const ListaElementos lista = {
      {"MVIG", CreaElemento<FrmVigMade>},
      {"MPIL", CreaElemento<FrmPilMade>},
      {"FORM", CreaElemento<FrmForMade>},
      {"MVIR", CreaElemento<FrmVigRegMad>},
  };
  return lista;
}

}  // namespace zv
