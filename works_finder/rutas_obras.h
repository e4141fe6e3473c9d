#pragma once
// Path rules shared by the search and the move. Paths keep their real case
// and are compared component by component after resolving links, ".", ".."
// and repeated separators, so that "/t/obras" is not taken for a part of
// "/t/obras2" and a link to a folder is recognised as that folder.
#include <string>
#include <vector>

namespace zv {

// Absolute path with links resolved as far as the path exists (the missing
// tail is normalised lexically); empty for an empty or relative path.
std::string RutaCanonica(const std::string& ruta);

// True when a equals b or lies below it, by whole components.
bool DentroOIgual(const std::string& a, const std::string& b);

// True when the folder is one of the standard folders (home, the XDG user
// folders, "/") or holds one (such as "/home"), compared on canonical paths:
// moving it would take the user's own folders away.
bool EsCarpetaEstandar(const std::string& ruta, const std::vector<std::string>& estandar);

// Last component (after the last '/'), and the path up to it without the '/'.
std::string NombreFinalRuta(const std::string& ruta);
std::string CarpetaPadre(const std::string& ruta);

}  // namespace zv
