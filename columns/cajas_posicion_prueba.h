#pragma once
// A column's plan shows the spans of its position only (centre LePil(0..3),
// edge 8..11, corner 4..7) and a facade load only off the centre: every
// other box is no input, and whatever a file or an earlier position left
// there the element calculates to the very results and listing it gives
// with that box empty, never a refusal nor an overflow (not part of the
// library).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/formulario.h"
#include "tests/support/caja_no_leida.h"

namespace zv::prueba {

template <class Ventana>
void OtraPosicionNoCambiaNada(const std::function<std::unique_ptr<Ventana>()>& abre,
                              InteraccionGrabadora& rec, bool fachada) {
  struct Caso {
    int posicion;
    std::vector<std::pair<const char*, int>> cajas;
  };
  const Caso casos[] = {
      {0, {{"LePil", 4}, {"LePil", 5}, {"LePil", 6}, {"LePil", 7}, {"LePil", 8}, {"LePil", 9},
           {"LePil", 10}, {"LePil", 11}, {"TxtQ", 0}}},
      {1, {{"LePil", 0}, {"LePil", 1}, {"LePil", 2}, {"LePil", 3}, {"LePil", 4}, {"LePil", 5},
           {"LePil", 6}, {"LePil", 7}}},
      {2, {{"LePil", 0}, {"LePil", 1}, {"LePil", 2}, {"LePil", 3}, {"LePil", 8}, {"LePil", 9},
           {"LePil", 10}, {"LePil", 11}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "position " << c.posicion);
    const auto abre_en = [&] {
      auto w = abre();
      (*w)("OpPosPil", c.posicion).UsuarioPulsa();
      return w;
    };
    for (const auto& [nombre, indice] : c.cajas)
      if (fachada || std::string(nombre) != "TxtQ")
        CajaNoLeidaNoCambiaNada<Ventana>(abre_en, nombre, indice, rec,
                                         {"-5", "abc", "1e308", "1e400", "25"});
  }
}

}  // namespace zv::prueba
