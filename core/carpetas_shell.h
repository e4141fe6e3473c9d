#pragma once
// The user's shell folders by name, as the programs ask for them ("Personal"
// is the documents folder). They come from the desktop's user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs); the system folders the programs name
// get fixed Linux answers. Paths use '/'.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

class cQueryReg {
 public:
  using Carpetas = std::vector<std::pair<std::string, std::string>>;  // name, path

  // The folder of that name, compared without regard to case; "" for a name
  // it does not know.
  std::string GetFolder(std::string_view nombre);
  // The folder at a 1-based position of ShellFolders; "" outside the list.
  std::string GetFolder(int posicion);
  // Every folder in a fixed order: Desktop, Personal, My Music, My Pictures,
  // My Video, Templates, ProgramFilesDir, SystemRoot, WindowsDir, SystemDir.
  // Reads the user-dirs file again on every call.
  const Carpetas& ShellFolders();

 private:
  Carpetas carpetas_;
};

// The folders of a user-dirs file's text for a home folder, in ShellFolders
// order (the first six names). A name the text leaves out, or sets to a form
// the desktop itself would not accept, falls back to $HOME/<English name>
// when that folder exists, else to $HOME.
cQueryReg::Carpetas CarpetasDeUserDirs(std::string_view user_dirs, const std::string& home);

}  // namespace zv
