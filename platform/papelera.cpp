#include "platform/papelera.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace zv {

namespace {

// Path= of a .trashinfo: the bytes of the path with every byte but the
// unreserved ones and "/" written %XX, so that a name in any encoding (a
// work copied from Windows with Windows-1252 bytes) is stored and restored
// exactly.
std::string CodificaRutaPapelera(std::string_view ruta) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  for (const char ch : ruta) {
    const auto c = static_cast<unsigned char>(ch);
    const bool tal_cual = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
                          c == '/';
    if (tal_cual) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  }
  return r;
}

std::string FechaBorrado() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&t, &local);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%S", &local);
  return b;
}

bool EscribeEntero(int fd, std::string_view b) {
  while (!b.empty()) {
    const ssize_t n = ::write(fd, b.data(), b.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    b.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool CreaCarpetaPrivada(const std::string& c) {
  if (::mkdir(c.c_str(), 0700) == 0) return true;
  struct stat st {};
  // An existing one must be a real folder of this user, not a link placed
  // by someone else.
  return errno == EEXIST && ::lstat(c.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid();
}

// The trash an entry on device dev goes to: the home trash when it lies on
// that file system (a rename, never a copy), else the file system's own
// "$topdir/.Trash-$uid". "" when neither can be had.
std::string PapeleraDe(const std::string& ruta, dev_t dev, const std::string& casa) {
  struct stat st {};
  if (::stat((casa + "/files").c_str(), &st) == 0 && st.st_dev == dev) return casa;
  // The top folder is found from the real path of the entry's folder: up
  // the path as written, a works folder that is a link onto a data disk
  // (or a work that is itself one) would be taken for that disk's top and
  // get a trash of its own inside the works, one the desktop never shows
  // and that travels with every move of the work.
  char* real = ::realpath(std::filesystem::path(ruta).parent_path().c_str(), nullptr);
  if (!real) return {};
  std::filesystem::path arriba(real);
  std::free(real);
  if (::stat(arriba.c_str(), &st) != 0 || st.st_dev != dev) return {};
  while (arriba.has_relative_path()) {
    const std::filesystem::path padre = arriba.parent_path();
    if (::stat(padre.c_str(), &st) != 0 || st.st_dev != dev) break;
    arriba = padre;
  }
  std::string papelera = arriba.string();
  if (papelera.empty() || papelera.back() != '/') papelera += '/';
  papelera += ".Trash-" + std::to_string(::geteuid());
  if (!CreaCarpetaPrivada(papelera) || !CreaCarpetaPrivada(papelera + "/files") ||
      !CreaCarpetaPrivada(papelera + "/info"))
    return {};
  return papelera;
}

}  // namespace

bool EnviaPapelera(const std::string& ruta, std::string* en_papelera) {
  struct stat st {};
  // lstat: a dangling link is still something the user can trash.
  if (ruta.empty() || ::lstat(ruta.c_str(), &st) != 0) return false;
  std::string absoluta = std::filesystem::absolute(ruta).lexically_normal().string();
  while (absoluta.size() > 1 && absoluta.back() == '/') absoluta.pop_back();
  const std::size_t barra = absoluta.rfind('/');
  const std::string nombre = absoluta.substr(barra + 1);
  if (nombre.empty()) return false;
  // The home trash is made first: on a fresh account (no ~/.local/share
  // yet) a failure to make it is a failure to delete, never a deletion
  // elsewhere.
  const std::string casa =
      QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
          .toStdString() +
      "/Trash";
  if (!QDir().mkpath(QFile::decodeName((casa + "/files").c_str())) ||
      !QDir().mkpath(QFile::decodeName((casa + "/info").c_str())))
    return false;
  const std::string papelera = PapeleraDe(absoluta, st.st_dev, casa);
  if (papelera.empty()) return false;
  // The names of the trash hold the entry's own bytes, shortened when the
  // info file's name would not fit; Path= keeps the whole path.
  std::string base = nombre.size() > 200 ? nombre.substr(0, 200) : nombre;
  const std::string info_texto = "[Trash Info]\nPath=" + CodificaRutaPapelera(absoluta) +
                                 "\nDeletionDate=" + FechaBorrado() + "\n";
  for (int i = 1; i < 10000; ++i) {
    const std::string n = i == 1 ? base : base + "." + std::to_string(i);
    const std::string info = papelera + "/info/" + n + ".trashinfo";
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // The info written whole and on disk before the entry moves: the desktop
    // cannot restore what it cannot place, and a deletion that cannot be
    // undone is no deletion.
    const bool escrito = EscribeEntero(fd, info_texto) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !escrito) {
      ::unlink(info.c_str());
      return false;
    }
    const std::string destino = papelera + "/files/" + n;
    struct stat ocupado {};
    if (::lstat(destino.c_str(), &ocupado) == 0) {  // an entry left without its info
      ::unlink(info.c_str());
      continue;
    }
    if (::rename(absoluta.c_str(), destino.c_str()) != 0) {
      ::unlink(info.c_str());
      return false;
    }
    if (en_papelera) *en_papelera = destino;
    return true;
  }
  return false;
}

}  // namespace zv
