#include "timber/elementos_madera.h"

#include "timber/frm_pil_made.h"
#include "timber/frm_vig_made.h"

namespace zv {

const ListaElementos& ElementosMadera() {
  static const ListaElementos lista = {
      {"MVIG", CreaElemento<FrmVigMade>},
      {"MPIL", CreaElemento<FrmPilMade>},
  };
  return lista;
}

}  // namespace zv
