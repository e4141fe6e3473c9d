#pragma once
// Deleting by sending to the desktop's trash, so that a deletion can be
// undone from the file manager.
#include <string>

namespace zv {

// Moves that file or folder (with all its content) to the user's trash,
// without asking. False when it could not, and then nothing is deleted: the
// caller tells the user. A path that does not exist gives false.
bool EnviaPapelera(const std::string& ruta);

}  // namespace zv
