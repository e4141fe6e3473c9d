#pragma once
// The shipped Spanish message pack loaded into Msg and the comma as the
// separator while a golden listing is written; everything is put back when
// it goes. Also the bytes a listing's lines become in its file.
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/textos_pack.h"

namespace zv::prueba {

class PackEspanol {
 public:
  PackEspanol() : guarda_("M"), sep_(SepDecimal) {
    const std::vector<std::string> pack = LineasPackEspanol();
    for (std::size_t n = 1; n <= pack.size() && n <= static_cast<std::size_t>(MsgMax); ++n)
      Msg(static_cast<int>(n)) = Cp1252AUtf8(pack[n - 1]);
    SepDecimal = ",";
  }
  ~PackEspanol() { SepDecimal = sep_; }
  PackEspanol(const PackEspanol&) = delete;
  PackEspanol& operator=(const PackEspanol&) = delete;

 private:
  MensajesMarcados guarda_;
  std::string sep_;
};

// The file's bytes of a listing's lines (Windows-1252, CR LF), as written.
template <class Lineas>
std::string BytesDelListado(const Lineas& lineas) {
  ListadoRtf l;
  for (const auto& x : lineas)
    if (x.tipo != "Cabe") l.Linea(x.tipo, x.texto, x.texto2);
  return l.Bytes();
}

}  // namespace zv::prueba
