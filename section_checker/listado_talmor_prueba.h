#pragma once
// For Talmor's listing tests: the messages as Talmor's own file gives them,
// and a written listing held against its stored golden.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ficheros.h"
#include "core/mensajes.h"
#include "listing/lector_rtf.h"

namespace zv::prueba {

// The caller keeps the marked texts' guard alive so they come back after.
inline void CargaTextosTalmor() {
  const auto textos = LeeLineasCp1252(std::string(ZEL_SOURCE_DIR) + "/data/TALMOR/Español.txt");
  for (std::size_t k = 0; k < textos.size() && k < static_cast<std::size_t>(MsgMax); ++k)
    Msg(static_cast<int>(k + 1)) = textos[k];
}

// The listing at `ruta` byte for byte against section_checker/testdata/
// `dorado`, and the pane's reader takes every line of it (at least
// `parrafos` paragraphs).
inline void CompruebaListadoDorado(const std::string& ruta, const std::string& dorado,
                                   std::size_t parrafos = 20) {
  const auto lee = [](const std::string& r) {
    std::ifstream f(r, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string escrito = lee(ruta);
  const std::string golden = lee(std::string(ZEL_SOURCE_DIR) + "/section_checker/testdata/" + dorado);
  ASSERT_FALSE(golden.empty()) << dorado;
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());
  EXPECT_GE(doc.parrafos.size(), parrafos);
}

}  // namespace zv::prueba
