#pragma once
// Whether a text shows a non-finite number as any of our writers or the C
// library would spell it, standing alone (not the "inf" of "inferior"): a
// box or listing that must never hold one.
#include <regex>
#include <string>

namespace zv::prueba {

inline bool MuestraNoFinito(const std::string& t) {
  static const std::regex re(R"((^|[^A-Za-z])[-+]?(nan|inf|infinity|1\.#in[df])([^A-Za-z]|$))",
                             std::regex::icase);
  return std::regex_search(t, re);
}

}  // namespace zv::prueba
