#include "timber/elementos_madera.h"

#include "timber/frm_for_made.h"
#include "timber/frm_vig_made.h"

namespace zv {

const ListaElementos& ElementosMadera() {
  static const ListaElementos lista = {
      {"MVIG", CreaElemento<FrmVigMade>},
      {"FORM", CreaElemento<FrmForMade>},
  };
  return lista;
}

}  // namespace zv
