#pragma once
// Sending work files to the desktop's trash from plain logic. The trash
// itself is a platform facility: the programs install it at start, tests a
// fake (or the real one). Until one is installed nothing can be trashed and
// every call answers false, so nothing is ever deleted outright.
#include <functional>
#include <string>

namespace zv {

using FuncionPapelera = std::function<bool(const std::string& ruta)>;
// Installs f; returns the previous one.
FuncionPapelera InstalaPapelera(FuncionPapelera f);
// False when the file could not be trashed (and is still there).
bool MandaPapelera(const std::string& ruta);

}  // namespace zv
