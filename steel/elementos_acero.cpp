#include "steel/elementos_acero.h"

#include "steel/frm_pil_met.h"
#include "steel/frm_forj_acer.h"
#include "steel/frm_vig_met.h"

namespace zv {

const ListaElementos& ElementosAcero() {
  static const ListaElementos lista = {
      {"AVIG", CreaElemento<FrmVigMet>},
      {"APIL", CreaElemento<FrmPilMet>},
      {"FORA", CreaElemento<FrmForjAcer>},
  };
  return lista;
}

}  // namespace zv
