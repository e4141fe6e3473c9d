#pragma once
// The element registry: one descriptor per element window, in one list per
// element library (concrete/elementos_hormigon.cpp holds the concrete
// one). The dispatcher, the programs, the headless runner and the tests
// iterate those lists; adding an element to a library is one line there:
//   {"HPIL", CreaElemento<FrmPilHorm>},
// Its view is the generic element view (core/ui/vista_elemento.h).
#include <memory>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"

namespace zv {

struct DescriptorElemento {
  std::string codigo;                                // element type code, also the help topic
  std::unique_ptr<VentanaElemento> (*modelo)();      // a new window model, not yet opened
};
using ListaElementos = std::vector<DescriptorElemento>;

template <class F>
std::unique_ptr<VentanaElemento> CreaElemento() {
  return std::make_unique<F>();
}

// The descriptor of `codigo` in the list, or nullptr.
const DescriptorElemento* BuscaElemento(const ListaElementos& lista, const std::string& codigo);

}  // namespace zv
