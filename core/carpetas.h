#pragma once
// Where the program's own files are: the program folder (read-only: language
// packs, tables, catalogues) and the per-user data folder (error reports,
// testing-mode marker, saved pages). The platform layer sets both at start;
// tests point them at their own folders. Paths use '/'.
#include <string>

namespace zv {
const std::string& CarpetaPrograma();
void FijaCarpetaPrograma(std::string carpeta);
const std::string& CarpetaDatosUsuario();
void FijaCarpetaDatosUsuario(std::string carpeta);
// The per-user data folder the programs take: $XDG_DATA_HOME/zelvarin, or
// $HOME/.local/share/zelvarin when XDG_DATA_HOME is unset or empty (the
// desktop's rule), so the headless runner finds what the program keeps.
std::string CarpetaDatosUsuarioDelEntorno();
}  // namespace zv
