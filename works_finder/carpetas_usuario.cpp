#include "works_finder/carpetas_usuario.h"

#include <cstdlib>
#include <exception>

#include "core/ficheros.h"

namespace zv {

namespace {

std::string Entorno(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? std::string(v) : std::string();
}

// One value of user-dirs.dirs: XDG_XXX_DIR="$HOME/Folder" (shell quoting,
// only $HOME may be expanded, as the desktop's own tools write it).
std::string ValorUserDirs(const std::string& valor, const std::string& home) {
  std::string v = valor;
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      out += v[++i];
    } else if (v.compare(i, 5, "$HOME") == 0) {
      out += home;
      i += 4;
    } else {
      out += v[i];
    }
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

LectorCarpetasUsuario& Lector() {
  static LectorCarpetasUsuario l;
  return l;
}

}  // namespace

CarpetasUsuario LeeCarpetasXdg() {
  CarpetasUsuario c;
  c.inicio = Entorno("HOME");
  while (c.inicio.size() > 1 && c.inicio.back() == '/') c.inicio.pop_back();
  std::string config = Entorno("XDG_CONFIG_HOME");
  if (config.empty() && !c.inicio.empty()) config = c.inicio + "/.config";
  if (!c.inicio.empty()) c.estandar.push_back(c.inicio);
  if (!config.empty() && ExisteArchivo(config + "/user-dirs.dirs")) {
    std::vector<std::string> lineas;
    try {
      lineas = LeeLineasCp1252(config + "/user-dirs.dirs", 1u << 20);
    } catch (const std::exception&) {
    }
    for (const auto& l : lineas) {
      if (l.empty() || l[0] == '#') continue;
      size_t igual = l.find('=');
      if (igual == std::string::npos) continue;
      std::string clave = l.substr(0, igual);
      std::string ruta = ValorUserDirs(l.substr(igual + 1), c.inicio);
      if (ruta.empty() || ruta[0] != '/') continue;
      if (clave == "XDG_DOCUMENTS_DIR") c.documentos = ruta;
      if (clave == "XDG_DESKTOP_DIR") c.escritorio = ruta;
      if (clave.rfind("XDG_", 0) == 0) c.estandar.push_back(ruta);
    }
  }
  if (!c.inicio.empty()) {
    if (c.documentos.empty())
      c.documentos = ExisteCarpeta(c.inicio + "/Documents") ? c.inicio + "/Documents" : c.inicio;
    if (c.escritorio.empty()) c.escritorio = c.inicio + "/Desktop";
  }
  for (const auto& p : {c.documentos, c.escritorio})
    if (!p.empty()) c.estandar.push_back(p);
  c.estandar.push_back("/");
  return c;
}

LectorCarpetasUsuario InstalaLectorCarpetas(LectorCarpetasUsuario lector) {
  LectorCarpetasUsuario prev = Lector();
  Lector() = std::move(lector);
  return prev;
}

CarpetasUsuario CarpetasDelUsuario() { return Lector() ? Lector()() : LeeCarpetasXdg(); }

}  // namespace zv
