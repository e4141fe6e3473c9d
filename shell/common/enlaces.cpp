#include "shell/common/enlaces.h"

#include <vector>

#include "core/app_error.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "shell/common/version_web.h"

namespace zv {

TipoEnlace TipoDeEnlace(std::string_view clave) {
  return clave.find("Mail") != std::string_view::npos ? TipoEnlace::Correo : TipoEnlace::Web;
}

bool EsDireccionCorreo(std::string_view s) {
  const size_t arroba = s.find('@');
  if (arroba == std::string_view::npos || arroba == 0 || arroba + 1 >= s.size()) return false;
  if (s.find('@', arroba + 1) != std::string_view::npos) return false;
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7F || c == '?' || c == '&' || c == ',' || c == ';' || c == '"' ||
        c == '<' || c == '>' || c == '\\' || c == '%' || c == ':' || c == '/')
      return false;
  return true;
}

std::string DireccionEnlace(const std::string& ruta, const std::string& clave) {
  std::vector<std::string> lineas;
  try {
    lineas = LeeLineasCp1252(ruta, 64u << 10);
  } catch (const AppError&) {
    return {};
  }
  for (const std::string& l : lineas) {
    const size_t igual = l.find('=');
    if (igual == std::string::npos || l.compare(0, igual, clave) != 0) continue;
    std::string v = l.substr(igual + 1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.erase(0, 1);
    const bool vale =
        TipoDeEnlace(clave) == TipoEnlace::Correo ? EsDireccionCorreo(v) : EsDireccionWeb(v);
    return vale ? v : std::string();
  }
  return {};
}

std::string DireccionEnlace(const std::string& clave) {
  return DireccionEnlace(CarpetaPrograma() + "/Enlaces", clave);
}

}  // namespace zv
