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
#include <vector>

#include "core/formulario.h"
#include "tests/support/caja_no_leida.h"

namespace zv::prueba {

template <class Ventana>
void OtraPosicionNoCambiaNada(const std::function<std::unique_ptr<Ventana>()>& abre,
                              InteraccionGrabadora& rec, bool fachada) {
  struct Caso {
    int posicion;
    std::vector<int> luces;  // LePil(i) of the other positions
  };
  const Caso casos[] = {
      {0, {4, 5, 6, 7, 8, 9, 10, 11}},
      {1, {0, 1, 2, 3, 4, 5, 6, 7}},
      {2, {0, 1, 2, 3, 8, 9, 10, 11}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "position " << c.posicion);
    const auto abre_en = [&] {
      auto w = abre();
      (*w)("OpPosPil", c.posicion).UsuarioPulsa();
      return w;
    };
    const std::vector<std::string> valores = {"-5", "abc", "1e308", "1e400", "25"};
    for (int i : c.luces) CajaNoLeidaNoCambiaNada<Ventana>(abre_en, "LePil", i, rec, valores);
    if (fachada && c.posicion == 0)
      CajaNoLeidaNoCambiaNada<Ventana>(abre_en, "TxtQ", 0, rec, valores);
  }
}

// A rectangle's diameter box and a circle's side boxes (CmbForma 0 and
// 1) are no input either: a file may keep what the other shape left.
template <class Ventana>
void OtraFormaNoCambiaNada(const std::function<std::unique_ptr<Ventana>()>& abre,
                           InteraccionGrabadora& rec) {
  struct Caso {
    int forma;
    std::vector<int> tramos;  // txtTramo(i) of the other shape
  };
  const Caso casos[] = {{0, {0}}, {1, {3, 4}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "shape " << c.forma);
    const auto abre_en = [&] {
      auto w = abre();
      (*w)["CmbForma"].UsuarioElige(c.forma);
      return w;
    };
    for (int i : c.tramos)
      CajaNoLeidaNoCambiaNada<Ventana>(abre_en, "txtTramo", i, rec,
                                       {"-5", "abc", "1e308", "1e400", "25"});
  }
}

}  // namespace zv::prueba
