/*
 * Copies each handed-back value into its window's matching control, setting a combo's list index
 * or a box's text, skipping controls or indices not found.
 */
#include "core/origen_fabrica.h"

namespace zv {

std::string FormOrigenFabrica;

void AplicaDevolucionFabrica(Formulario& f, const std::vector<DatoDevuelto>& datos) {
  for (const DatoDevuelto& d : datos) {
    Control* c = f.Busca(d.control, d.indice);
    if (!c) continue;
    if (d.list_index) {
      if (*d.list_index >= 0 && *d.list_index < c->ListCount()) c->FijaListIndex(*d.list_index);
    } else {
      c->FijaText(d.texto);
    }
  }
}

}  // namespace zv
