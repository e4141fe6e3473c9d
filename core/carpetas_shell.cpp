/*
 * Resolves the programs' named shell folders on Linux. ShellFolders reads user-dirs.dirs from the
 * config folder and lets CarpetasDeUserDirs map the six XDG variables to paths. It then appends
 * four fixed system entries and stores the result in carpetas_. Each GetFolder overload reads the
 * file only while that list is empty and afterwards just searches it.
 */
#include "core/carpetas_shell.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "core/carpetas.h"
#include "core/ficheros.h"

namespace zv {

namespace {

struct Nombre {
  const char* carpeta;   // the name the programs ask for
  const char* variable;  // its user-dirs variable
  const char* defecto;   // its usual folder under $HOME
};

// This order is the order of the first six entries ShellFolders returns, and so sets the positions
// GetFolder(int) counts.
constexpr Nombre kUsuario[] = {
    {"Desktop", "XDG_DESKTOP_DIR", "Desktop"},
    {"Personal", "XDG_DOCUMENTS_DIR", "Documents"},
    {"My Music", "XDG_MUSIC_DIR", "Music"},
    {"My Pictures", "XDG_PICTURES_DIR", "Pictures"},
    {"My Video", "XDG_VIDEOS_DIR", "Videos"},
    {"Templates", "XDG_TEMPLATES_DIR", "Templates"},
};

std::string SinBarraFinal(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string Home() {
  // HOME is used when it is set and non-empty, then the home in the password entry, and "/" as a
  // last resort.
  if (const char* h = std::getenv("HOME"); h && *h) return SinBarraFinal(h);
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return SinBarraFinal(pw->pw_dir);
  return "/";
}

std::string_view Recorta(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A trailing \r is trimmed so that a CRLF line end does not stay on the value.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A value as the desktop writes it: "$HOME/rel" or "/absolute", in double
// quotes, with backslash escapes. Anything else is not a folder.
std::string Valor(std::string_view v, const std::string& home) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return {};
  v = v.substr(1, v.size() - 2);
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) {
    // A backslash keeps the next character literally; a lone trailing backslash stays as it is.
    if (v[i] == '\\' && i + 1 < v.size()) ++i;
    s += v[i];
  }
  if (s == "$HOME" || s == "$HOME/") return home;
  // substr(5) keeps the slash, so "$HOME/Docs" with home "/home/ana" gives "/home/ana/Docs".
  if (s.rfind("$HOME/", 0) == 0) return SinBarraFinal(home + s.substr(5));
  if (!s.empty() && s.front() == '/') return SinBarraFinal(s);
  return {};
}

std::string Padre(const std::string& carpeta) {
  std::string c = SinBarraFinal(carpeta);
  auto p = c.find_last_of('/');
  if (p == std::string::npos) return {};
  // A path directly under root has the parent "/"; a path with no slash has no parent and gives
  // "".
  return p == 0 ? "/" : c.substr(0, p);
}

bool Igual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto m = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (m(a[i]) != m(b[i])) return false;
  }
  return true;
}

}  // namespace

cQueryReg::Carpetas CarpetasDeUserDirs(std::string_view user_dirs, const std::string& home) {
  // One slot per kUsuario row. The last line for a variable wins, even when its value is rejected
  // and leaves the slot empty.
  std::string valores[std::size(kUsuario)];
  for (const std::string& linea : DivideLineas(user_dirs)) {
    std::string_view l = Recorta(linea);
    if (l.empty() || l.front() == '#') continue;
    auto igual = l.find('=');
    if (igual == std::string_view::npos) continue;
    std::string_view var = Recorta(l.substr(0, igual));
    for (size_t i = 0; i < std::size(kUsuario); ++i)
      if (var == kUsuario[i].variable) valores[i] = Valor(Recorta(l.substr(igual + 1)), home);
  }
  cQueryReg::Carpetas out;
  for (size_t i = 0; i < std::size(kUsuario); ++i) {
    std::string c = valores[i];
    if (c.empty()) {
      std::string usual = home + "/" + kUsuario[i].defecto;
      // For example, "/home/ana/Music" is used if that folder exists, else "/home/ana" itself.
      c = ExisteCarpeta(usual) ? usual : home;
    }
    out.emplace_back(kUsuario[i].carpeta, c);
  }
  return out;
}

const cQueryReg::Carpetas& cQueryReg::ShellFolders() {
  const std::string home = Home();
  std::string config;
  // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
    config = SinBarraFinal(x);
  else
    config = home + "/.config";
  std::string texto;
  try {
    texto = LeeArchivo(config + "/user-dirs.dirs", 1u << 20);
  } catch (const std::exception&) {
    // No file (or an unreadable one): every folder takes its fallback.
  }
  // Assignment replaces the whole list, so repeated calls do not append the four system entries
  // twice.
  carpetas_ = CarpetasDeUserDirs(texto, home);
  // Programs are installed one folder per program, side by side, so the
  // folder holding the program folder plays the part of "Program Files".
  std::string programas = Padre(CarpetaPrograma());
  // A program folder with no slash, such as an unset one, gives "" from Padre, so root is used.
  carpetas_.emplace_back("ProgramFilesDir", programas.empty() ? "/" : programas);
  carpetas_.emplace_back("SystemRoot", "/");
  carpetas_.emplace_back("WindowsDir", "/");
  carpetas_.emplace_back("SystemDir", "/usr/bin");
  return carpetas_;
}

std::string cQueryReg::GetFolder(std::string_view nombre) {
  // ShellFolders always leaves ten entries, so this read happens at most once per object.
  if (carpetas_.empty()) ShellFolders();
  for (const auto& [n, c] : carpetas_)
    if (Igual(n, nombre)) return c;
  return {};
}

std::string cQueryReg::GetFolder(int posicion) {
  if (carpetas_.empty()) ShellFolders();
  // Valid positions run from 1 to 10; 0, negatives and anything past the end give "".
  if (posicion < 1 || posicion > static_cast<int>(carpetas_.size())) return {};
  return carpetas_[static_cast<size_t>(posicion - 1)].second;
}

}  // namespace zv
