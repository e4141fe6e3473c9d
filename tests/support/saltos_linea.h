#pragma once
// Byte fixtures of work files kept in a testdata folder beside the tests,
// and the same bytes with other line ends (files edited on other systems).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/ficheros.h"

namespace zv::prueba {

// The bytes of <carpeta>/testdata/<nombre> in the source tree. Found from
// the source root, not __FILE__: a compiler cache may make that relative.
inline std::string LeeFixture(const char* carpeta, const char* nombre) {
  return LeeArchivo(
      (std::filesystem::path(ZEL_SOURCE_DIR) / carpeta / "testdata" / nombre).string());
}

// crlf with every CR LF replaced by salto.
inline std::string ConSaltos(std::string_view crlf, std::string_view salto) {
  std::string t;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') {
      t += salto;
      ++i;
    } else {
      t += crlf[i];
    }
  }
  return t;
}

// The same file under three names (as a work copied from Windows may spell
// them) with CR LF, LF-only and CR-only line ends, in that order.
struct CopiaFixture {
  std::string nombre, bytes;
};
inline std::array<CopiaFixture, 3> CopiasConSaltos(std::string_view crlf,
                                                   const std::array<const char*, 3>& nombres) {
  return {{{nombres[0], std::string(crlf)},
           {nombres[1], ConSaltos(crlf, "\n")},
           {nombres[2], ConSaltos(crlf, "\r")}}};
}

}  // namespace zv::prueba
