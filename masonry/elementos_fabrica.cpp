#include "masonry/elementos_fabrica.h"

namespace zv {

const ListaElementos& ElementosFabrica() {
  // The load-bearing wall, enclosure wall and lintel windows go here.
  static const ListaElementos lista;
  return lista;
}

}  // namespace zv
