// libFuzzer target for the RTF reader: any bytes must read without a crash,
// an overflow or a hang, and give a document within the reader's bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "listing/lector_rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zv::DocumentoRtf d = zv::LeeRtf(bytes);
  size_t texto = 0;
  for (const auto& p : d.parrafos) {
    if (p.tabuladores.size() > 64) std::abort();
    for (const auto& t : p.tramos) {
      texto += t.texto.size();
      if (!(t.formato.puntos > 0 && t.formato.puntos <= 1638)) std::abort();
    }
  }
  // Every character comes from at least one input byte, at most 4 UTF-8 bytes
  // each (a surrogate pair costs more input than its 4 output bytes).
  if (texto > 4 * size + 16) std::abort();
  return 0;
}
