#include "foundations/elementos_cimentacion.h"

namespace zv {

const ListaElementos& ElementosCimentacion() {
  // One line per foundation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{};
  return lista;
}

}  // namespace zv
