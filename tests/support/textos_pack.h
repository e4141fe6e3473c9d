#pragma once
// The lines of the Spanish message pack as shipped in the source tree
// (line n is Msg(n)), for tests that check the texts themselves whatever
// the messages loaded in the test process.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zv::prueba {

inline std::vector<std::string> LineasPackEspanol() {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/data/lng/Español/MsgZelva.txt",
                   std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lineas;
  for (std::size_t p = 0, q; p < s.size(); p = q + 2) {
    q = s.find("\r\n", p);
    if (q == std::string::npos) q = s.size();
    lineas.push_back(s.substr(p, q - p));
  }
  return lineas;
}

}  // namespace zv::prueba
