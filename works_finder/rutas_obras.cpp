/*
 * Turns paths into comparable forms and compares them. RutaCanonica resolves an absolute path and
 * strips trailing '/', and DentroOIgual matches by whole components; EsCarpetaEstandar combines
 * the two to check a folder against a list. NombreFinalRuta and CarpetaPadre split a path as plain
 * text.
 */
#include "works_finder/rutas_obras.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zv {

std::string RutaCanonica(const std::string& ruta) {
  if (ruta.empty() || ruta[0] != '/') return {};
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(ruta), ec);
  // When weakly_canonical reports an error, a lexical normalisation still gives a usable result
  // instead of an empty one.
  if (ec) p = fs::path(ruta).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool DentroOIgual(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (b == "/") return a[0] == '/';
  if (a.size() < b.size() || a.compare(0, b.size(), b) != 0) return false;
  // Example: a "/t/obras2", b "/t/obras": the prefix matches, but a[8] is '2', not '/', so the
  // result is false.
  return a.size() == b.size() || a[b.size()] == '/';
}

bool EsCarpetaEstandar(const std::string& ruta, const std::vector<std::string>& estandar) {
  const std::string c = RutaCanonica(ruta);
  if (c.empty()) return false;
  for (const auto& e : estandar)
    if (!e.empty() && DentroOIgual(RutaCanonica(e), c)) return true;
  return false;
}

std::string NombreFinalRuta(const std::string& ruta) {
  std::string r = ruta;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  size_t p = r.rfind('/');
  return p == std::string::npos ? r : r.substr(p + 1);
}

std::string CarpetaPadre(const std::string& ruta) {
  std::string r = ruta;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  size_t p = r.rfind('/');
  if (p == std::string::npos) return {};
  // A path such as "/a" has its only '/' at 0, so the parent is "/".
  return p == 0 ? "/" : r.substr(0, p);
}

}  // namespace zv
