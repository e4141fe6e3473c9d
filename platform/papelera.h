#pragma once
// Deleting by sending to the desktop's trash, so that a deletion can be
// undone from the file manager.
#include <string>

namespace zv {

// Moves that file or folder (with all its content) to the user's trash
// (the freedesktop.org trash: the home trash on its file system, else that
// file system's ".Trash-<uid>" in its top folder, found from the real path
// of the entry's folder, links followed), without asking; its .trashinfo
// holds the path as given (as the user knows it) as bytes percent-encoded,
// whatever their encoding. False when it could
// not, and then nothing is deleted: the caller tells the user. A path that
// does not exist gives false. en_papelera, when given, gets where it went.
bool EnviaPapelera(const std::string& ruta, std::string* en_papelera = nullptr);

}  // namespace zv
