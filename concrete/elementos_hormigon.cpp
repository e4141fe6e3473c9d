#include "concrete/elementos_hormigon.h"

#include "concrete/frm_vig_horm.h"

namespace zv {

const ListaElementos& ElementosHormigon() {
  static const ListaElementos lista = {
      {"HVIG", CreaElemento<FrmVigHorm>},
  };
  return lista;
}

}  // namespace zv
