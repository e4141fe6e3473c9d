/*
 * Process-wide folder paths: the Fija calls overwrite the strings, and the getters return
 * references to those same strings.
 */
#include "core/carpetas.h"

#include <cstdlib>

namespace zv {
namespace {
std::string g_programa;
std::string g_datos;
}  // namespace
const std::string& CarpetaPrograma() { return g_programa; }
void FijaCarpetaPrograma(std::string c) { g_programa = std::move(c); }
const std::string& CarpetaDatosUsuario() { return g_datos; }
void FijaCarpetaDatosUsuario(std::string c) { g_datos = std::move(c); }

std::string CarpetaDatosUsuarioDelEntorno() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/zelvarin";
  const char* casa = std::getenv("HOME");
  std::string base = casa && *casa ? casa : "/";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // Trailing slashes are cut and a bare root becomes empty, so a HOME of "/", or an unset one,
  // gives "/.local/share/zelvarin" without a doubled slash.
  if (base == "/") base.clear();
  return base + "/.local/share/zelvarin";
}
}  // namespace zv
