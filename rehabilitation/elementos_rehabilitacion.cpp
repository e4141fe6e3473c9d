#include "rehabilitation/elementos_rehabilitacion.h"

namespace zv {

const ListaElementos& ElementosRehabilitacion() {
  // One line per rehabilitation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
  };
  return lista;
}

}  // namespace zv
