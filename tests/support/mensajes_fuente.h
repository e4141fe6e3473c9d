// The message numbers that source files can emit (Msg(n), Avisa(n),
// Refusa(n), refusa(n), Aviso{n, a refusal {n, {}}) and those of them the shipped Spanish pack
// leaves without text. The warning tests run on a test pack, so a blank
// line of the shipped one shows only here.
#pragma once

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/textos_pack.h"

namespace zv::prueba {

inline std::set<int> MensajesDeFuentes(const std::vector<std::string>& ficheros) {
  std::set<int> usados;
  const std::regex re("(?:Msg|Avisa|Refusa|refusa)\\((\\d+)|\\{(\\d+), \\{\\}\\}|Aviso\\{(\\d+)");
  for (const std::string& f : ficheros) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/" + f);
    const std::string s((std::istreambuf_iterator<char>(in)), {});
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
      for (int g = 1; g <= 3; ++g)
        if ((*it)[g].matched) usados.insert(std::stoi((*it)[g].str()));
  }
  return usados;
}

// Numbers of `usados` whose line in the shipped pack is empty or missing.
inline std::vector<int> MensajesSinTexto(const std::set<int>& usados) {
  const std::vector<std::string> lineas = LineasPackEspanol();
  std::vector<int> vacios;
  for (int n : usados)
    if (n < 1 || n > static_cast<int>(lineas.size()) || lineas[n - 1].empty()) vacios.push_back(n);
  return vacios;
}

}  // namespace zv::prueba
