#include "core/ficheros.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/errores.h"
#include "core/nombres.h"
#include "core/temporales.h"

namespace fs = std::filesystem;

namespace zv {

namespace {
int NumeroDeErrno(int e) {
  switch (e) {
    case ENOENT: return err::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOTDIR: return err::PathNotFound;
    default: return err::PathAccess;
  }
}

[[noreturn]] void Falla(int e, const std::string& que, const std::string& ruta) {
  throw AppError(NumeroDeErrno(e), que + ": " + ruta + " (" + std::strerror(e) + ")");
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

std::string LeeArchivo(const std::string& ruta, std::size_t max_bytes) {
  Fd f;
  f.fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (f.fd < 0) Falla(errno, "No se puede abrir el archivo", ruta);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Falla(errno, "No se puede leer el archivo", ruta);
  if (S_ISDIR(st.st_mode)) Falla(EISDIR, "No es un archivo", ruta);
  // Read straight into a string of the file's size: a large work's general
  // listing is tens of megabytes, and growing the string a piece at a time
  // copied it over and over.
  const size_t previsto = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  if (previsto > max_bytes) throw AppError(err::OutOfMemory, "Archivo demasiado grande: " + ruta);
  auto lee = [&](char* destino, size_t cabe) -> size_t {
    for (;;) {
      const ssize_t n = ::read(f.fd, destino, cabe);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) Falla(errno, "No se puede leer el archivo", ruta);
    }
  };
  std::string out(previsto, '\0');
  size_t leido = 0;
  while (leido < out.size()) {
    const size_t n = lee(out.data() + leido, out.size() - leido);
    if (n == 0) break;
    leido += n;
  }
  out.resize(leido);
  if (leido < previsto) return out;  // shorter than its size said: it ended
  // A file whose size is not known beforehand, or one still growing.
  char buf[65536];
  for (;;) {
    const size_t n = lee(buf, sizeof buf);
    if (n == 0) break;
    if (out.size() + n > max_bytes) throw AppError(err::OutOfMemory, "Archivo demasiado grande: " + ruta);
    out.append(buf, n);
  }
  return out;
}

void DivideLineas(std::string_view t, std::vector<std::string_view>& lineas) {
  lineas.clear();
  size_t inicio = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' || t[i] == '\n') {
      lineas.push_back(t.substr(inicio, i - inicio));
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      inicio = i + 1;
    }
  }
  if (inicio < t.size()) lineas.push_back(t.substr(inicio));
}

bool AcabaEnLineaEntera(std::string_view t) {
  if (t.empty()) return false;
  if (t.back() == '\n') return true;
  if (t.back() != '\r') return false;
  const auto primero = t.find_first_of("\r\n");
  const bool crlf = primero + 1 < t.size() && t[primero] == '\r' && t[primero + 1] == '\n';
  return !crlf;
}

std::vector<std::string> DivideLineas(std::string_view t) {
  std::vector<std::string_view> v;
  DivideLineas(t, v);
  return {v.begin(), v.end()};
}

std::vector<std::string> LeeLineasCp1252(const std::string& ruta, std::size_t max_bytes) {
  auto lineas = DivideLineas(LeeArchivo(ruta, max_bytes));
  for (auto& l : lineas) l = Cp1252AUtf8(l);
  return lineas;
}

std::string ClaseDeArchivo(std::string_view nombre) {
  const std::string n = MinusculasNombre(nombre);
  if (n == "datos.~ce" || n == "descr.~ce" || n == kListadoGeneral) return n;
  if (EsNombreArchivoObra(n)) {
    const bool rtf = n.ends_with(".rtf");
    const std::string_view base = std::string_view(n).substr(0, n.size() - (rtf ? 4 : 0));
    return std::string(base.substr(base.rfind('.'))) + (rtf ? ".rtf" : "");
  }
  const auto punto = n.rfind('.');
  if (punto == std::string::npos || punto == 0) return n;
  return n.substr(punto);
}

std::string DestinoDeEscritura(const std::string& ruta) {
  // Followed link by link rather than through realpath(), so that the
  // target named in a refusal is the one the chain of links really reaches.
  std::string actual = ruta;
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat st {};
    const bool enlace = ::lstat(actual.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (!enlace) {
      if (saltos == 0) return ruta;
      // A link to a file of another kind (a user's text beside a work that
      // came as an archive) or to no file at all: written through, the
      // user's file would be replaced by a listing, or a file created
      // wherever the link points.
      const bool archivo = ::stat(actual.c_str(), &st) == 0 && S_ISREG(st.st_mode);
      if (archivo && ClaseDeArchivo(fs::path(ruta).filename().string()) ==
                         ClaseDeArchivo(fs::path(actual).filename().string()))
        return actual;
      throw AppError(err::PathAccess,
                     "El archivo es un enlace que no lleva a un archivo de su misma clase (un "
                     "listado a otro listado, un archivo de datos a otro de datos), o que no "
                     "lleva a ning\xC3\xBAn archivo; no se ha escrito nada, y el enlace y su "
                     "destino quedan como estaban:\r\n" +
                         ruta + " -> " + fs::path(actual).lexically_normal().string());
    }
    std::error_code ec;
    const fs::path objetivo = fs::read_symlink(actual, ec);
    if (ec) Falla(ec.value(), "No se puede seguir el enlace", ruta);
    actual = objetivo.is_absolute() ? objetivo.string()
                                    : (fs::path(actual).parent_path() / objetivo).string();
  }
  Falla(ELOOP, "No se puede seguir el enlace", ruta);
}

namespace {
std::atomic<bool> g_sincroniza_disco{true};
}  // namespace

void FijaSincronizaDisco(bool si) { g_sincroniza_disco = si; }

void EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes) {
  // A file kept as a link (to a shared or synchronised copy) stays a link:
  // the new file replaces the link's target, beside it. Renamed over the
  // link itself, the link would become a plain file and the shared copy
  // keep the old calculation without a word.
  const std::string real = DestinoDeEscritura(ruta);
  // A rename would replace a read-only file as readily as any other.
  if (EsSoloLectura(real)) Falla(EACCES, "El archivo es de solo lectura y no se ha sustituido", ruta);
  fs::path destino(real);
  fs::path carpeta = destino.parent_path();
  if (carpeta.empty()) carpeta = ".";
  std::string tmp_nombre = "." + destino.filename().string() + kMarcaTemporal;
  // A name near the file system's limit leaves no room for the marked
  // temporary name: a short one then, which the cleaner knows too, so that
  // every name the title check admits can be saved.
  const long max_nombre = ::pathconf(carpeta.c_str(), _PC_NAME_MAX);
  if (tmp_nombre.size() + 6 > static_cast<std::size_t>(max_nombre > 0 ? max_nombre : 255))
    tmp_nombre = kMarcaTemporal;
  std::string plantilla = (carpeta / (tmp_nombre + "XXXXXX")).string();
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  Fd f;
  f.fd = ::mkostemp(nombre.data(), O_CLOEXEC);
  if (f.fd < 0) Falla(errno, "No se puede escribir en la carpeta", carpeta.string());
  std::string tmp(nombre.data());
  auto abandona = [&](int e, const char* que = "No se puede escribir el archivo") {
    ::close(f.fd);
    f.fd = -1;
    ::unlink(tmp.c_str());
    Falla(e, que, ruta);
  };
  size_t hecho = 0;
  while (hecho < bytes.size()) {
    ssize_t n = ::write(f.fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandona(errno);
    }
    hecho += static_cast<size_t>(n);
  }
  // Keep the permissions and the group of the file being replaced; a new
  // file gets the usual 0666 less umask rather than mkstemp's 0600.
  struct stat st {};
  if (::stat(real.c_str(), &st) == 0) {
    if (const int e = ConservaGrupoYModo(f.fd, st); e != 0)
      abandona(e, "No se puede dar al archivo nuevo el grupo del que sustituye, y no se ha sustituido");
  } else {
    mode_t um = ::umask(0);
    ::umask(um);
    ::fchmod(f.fd, 0666 & ~um);
  }
  if (g_sincroniza_disco && ::fsync(f.fd) != 0) abandona(errno);
  if (::close(f.fd) != 0) {
    f.fd = -1;
    int e = errno;
    ::unlink(tmp.c_str());
    Falla(e, "No se puede escribir el archivo", ruta);
  }
  f.fd = -1;
  if (::rename(tmp.c_str(), real.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    Falla(e, "No se puede reemplazar el archivo", ruta);
  }
}

int ConservaGrupoYModo(int fd, const struct stat& reemplazado) {
  struct stat propio {};
  if (::fstat(fd, &propio) != 0) return errno;
  // In a work folder shared by a group (without the set-group-id bit) the
  // new file would take this user's primary group, and the colleague who
  // owns the work could then no longer write his own element. The owner
  // may give a file any group he belongs to; where he cannot, the old file
  // stays rather than be replaced by one its group cannot write.
  if (propio.st_gid != reemplazado.st_gid && ::fchown(fd, static_cast<uid_t>(-1), reemplazado.st_gid) != 0)
    return errno;
  // After the group: a change of group clears the set-id bits. A file
  // system that keeps no permissions (a stick formatted for Windows)
  // refuses some modes; the file is written all the same, as before.
  ::fchmod(fd, reemplazado.st_mode & 07777);
  return 0;
}

std::string LineasACp1252(const std::vector<std::string>& lineas) {
  std::string out;
  for (const auto& l : lineas) {
    out += Utf8ACp1252(l);
    out += "\r\n";
  }
  return out;
}

void EscribeLineasCp1252(const std::string& ruta, const std::vector<std::string>& lineas) {
  EscribeArchivoAtomico(ruta, LineasACp1252(lineas));
}

bool ExisteArchivo(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int CopiaArchivoBytes(const std::string& de, const std::string& a) {
  Fd in;
  in.fd = ::open(de.c_str(), O_RDONLY | O_CLOEXEC);
  if (in.fd < 0) return errno;
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) return errno;
  Fd out;
  out.fd = ::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
  if (out.fd < 0) return errno;
  auto falla = [&](int e) {
    ::close(out.fd);
    out.fd = -1;
    ::unlink(a.c_str());
    return e;
  };
  char buf[1 << 16];
  for (;;) {
    if (SenalTerminacionRecibida()) return falla(EINTR);
    ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return falla(errno);
    }
    if (n == 0) break;
    for (ssize_t hecho = 0; hecho < n;) {
      ssize_t w = ::write(out.fd, buf + hecho, static_cast<size_t>(n - hecho));
      if (w < 0) {
        if (errno == EINTR) continue;
        return falla(errno);
      }
      hecho += w;
    }
  }
  if (g_sincroniza_disco && ::fsync(out.fd) != 0) return falla(errno);
  const int f = out.fd;
  out.fd = -1;
  if (::close(f) != 0) {
    const int e = errno;
    ::unlink(a.c_str());
    return e;
  }
  return 0;
}

bool EsSoloLectura(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & S_IWUSR) == 0) return true;  // marked so by its owner
  // A colleague's file in a shared, group-writable work folder: the folder
  // would let a rename replace it (and make it this user's), the file does
  // not let this user write it. Asked with the effective user and groups.
  return ::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

bool ExisteCarpeta(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace zv
