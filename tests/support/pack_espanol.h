#pragma once
// While it lives: the messages of the real Spanish pack (as shipped in the
// source tree) and a decimal comma, for byte-exact listing tests; afterwards
// the earlier texts, separator and the technical unit tables.
#include <cstddef>
#include <string>

#include "core/ficheros.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"

namespace zv::prueba {

class PackEspanol {
 public:
  PackEspanol() {
    const auto lineas =
        LeeLineasCp1252(std::string(ZEL_SOURCE_DIR) + "/data/lng/Espa\xC3\xB1ol/MsgZelva.txt");
    for (int n = 1; n <= MsgMax; ++n) {
      guardados_[n] = Msg(n);
      Msg(n) = static_cast<std::size_t>(n) <= lineas.size() ? lineas[static_cast<std::size_t>(n) - 1] : "";
    }
    SepDecimal = ",";
  }
  ~PackEspanol() {
    for (int n = 1; n <= MsgMax; ++n) Msg(n) = guardados_[n];
    SepDecimal = sep_;
    IniciaRtf(1);  // technical
  }
  PackEspanol(const PackEspanol&) = delete;
  PackEspanol& operator=(const PackEspanol&) = delete;

 private:
  std::string guardados_[MsgMax + 1];
  std::string sep_ = SepDecimal;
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
