/*
 * Supplies the user's standard folders through one process-wide lookup that can be swapped:
 * CarpetasDelUsuario calls the installed function when there is one, and LeeCarpetasXdg otherwise.
 */
#include "works_finder/carpetas_usuario.h"

#include <cstdlib>

#include "core/carpetas_shell.h"

namespace zv {

namespace {

LectorCarpetasUsuario& Lector() {
  static LectorCarpetasUsuario l;
  return l;
}

}  // namespace

CarpetasUsuario LeeCarpetasXdg() {
  CarpetasUsuario c;
  const char* h = std::getenv("HOME");
  c.inicio = h ? h : "";
  while (c.inicio.size() > 1 && c.inicio.back() == '/') c.inicio.pop_back();
  if (!c.inicio.empty()) c.estandar.push_back(c.inicio);
  cQueryReg reg;
  c.documentos = reg.GetFolder("Personal");
  c.escritorio = reg.GetFolder("Desktop");
  // The user's own folders (desktop, documents, music, pictures, video,
  // templates) are never moved as works.
  for (int i = 1; i <= 6; ++i) {
    std::string p = reg.GetFolder(i);
    if (!p.empty()) c.estandar.push_back(p);
  }
  c.estandar.push_back("/");
  return c;
}

LectorCarpetasUsuario InstalaLectorCarpetas(LectorCarpetasUsuario lector) {
  // Copied out before the move, so the caller gets back the lookup it replaces.
  LectorCarpetasUsuario prev = Lector();
  Lector() = std::move(lector);
  return prev;
}

CarpetasUsuario CarpetasDelUsuario() { return Lector() ? Lector()() : LeeCarpetasXdg(); }

}  // namespace zv
