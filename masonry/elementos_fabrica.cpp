#include "masonry/elementos_fabrica.h"

#include "masonry/frm_m_cerr.h"
#include "masonry/frm_m_dint.h"
#include "masonry/frm_muros.h"

namespace zv {

const ListaElementos& ElementosFabrica() {
  // The enclosure wall and lintel windows go here too.
  static const ListaElementos lista{
      {"MURF", CreaElemento<FrmMuros>},
      {"MURC", CreaElemento<FrmMCerr>},
      {"MDIN", CreaElemento<FrmMDint>},
  };
  return lista;
}

}  // namespace zv
