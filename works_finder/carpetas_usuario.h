#pragma once
// The user's standard folders (home, documents, desktop and the other
// XDG user folders). Vezari needs them as places to search and as folders it
// must never move. The lookup is replaceable so that tests, and later the
// platform's own shell-folder layer, can supply them.
#include <functional>
#include <string>
#include <vector>

namespace zv {

struct CarpetasUsuario {
  std::string inicio;       // $HOME
  std::string documentos;   // XDG_DOCUMENTS_DIR
  std::string escritorio;   // XDG_DESKTOP_DIR
  // Every standard folder: home, every XDG user folder, "/".
  std::vector<std::string> estandar;
};

// From $HOME and $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config):
// documents default to ~/Documents when it exists, else home (as the
// desktop's own lookup does); the desktop defaults to ~/Desktop.
CarpetasUsuario LeeCarpetasXdg();

using LectorCarpetasUsuario = std::function<CarpetasUsuario()>;
// Replaces the lookup (an empty function restores LeeCarpetasXdg); returns
// the previous one.
LectorCarpetasUsuario InstalaLectorCarpetas(LectorCarpetasUsuario lector);
CarpetasUsuario CarpetasDelUsuario();

}  // namespace zv
