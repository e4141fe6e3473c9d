#include "works_finder/mover_obras.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/ajustes.h"
#include "core/ficheros.h"
#include "works_finder/rutas_obras.h"

namespace fs = std::filesystem;

namespace zv {

namespace {

struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

int RenombraSinReemplazar(const std::string& de, const std::string& a) {
  if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int e = errno;
  if (e != EINVAL && e != ENOSYS) return e;
  // File systems without the flag: test, then rename (the target name was
  // chosen free just before).
  struct stat st {};
  if (::lstat(a.c_str(), &st) == 0) return EEXIST;
  return ::rename(de.c_str(), a.c_str()) == 0 ? 0 : errno;
}

int CopiaBytes(const std::string& de, const std::string& a) {
  Fd in(::open(de.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return errno;
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) return errno;
  Fd out(::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
  if (out.fd < 0) return errno;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    for (ssize_t hecho = 0; hecho < n;) {
      ssize_t w = ::write(out.fd, buf + hecho, static_cast<size_t>(n - hecho));
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      hecho += w;
    }
  }
  if (::fsync(out.fd) != 0) return errno;
  int f = out.fd;
  out.fd = -1;
  return ::close(f) == 0 ? 0 : errno;
}

bool MismosBytes(const std::string& a, const std::string& b) {
  Fd fa(::open(a.c_str(), O_RDONLY | O_CLOEXEC)), fb(::open(b.c_str(), O_RDONLY | O_CLOEXEC));
  if (fa.fd < 0 || fb.fd < 0) return false;
  char ba[1 << 15], bb[1 << 15];
  for (;;) {
    ssize_t na = ::read(fa.fd, ba, sizeof ba);
    if (na < 0) return false;
    size_t leidos = 0;
    while (leidos < static_cast<size_t>(na)) {
      ssize_t nb = ::read(fb.fd, bb + leidos, static_cast<size_t>(na) - leidos);
      if (nb <= 0) return false;
      leidos += static_cast<size_t>(nb);
    }
    if (std::char_traits<char>::compare(ba, bb, static_cast<size_t>(na)) != 0) return false;
    if (na == 0) {
      char extra;
      return ::read(fb.fd, &extra, 1) == 0;
    }
  }
}

// One entry of a work, relative to the work folder.
struct Entrada {
  std::string rel;
  mode_t modo;
  struct timespec mtime;
};

// Lists the work's tree without following links; refuses what cannot be
// copied faithfully (devices, sockets, fifos) or removed afterwards.
int ListaArbol(const std::string& raiz, const OperacionesDisco& ops, std::vector<Entrada>& out) {
  std::error_code ec;
  fs::recursive_directory_iterator it(raiz, fs::directory_options::none, ec), fin;
  if (ec) return ec.value();
  if (!ops.puede_escribir(raiz)) return EACCES;
  for (; it != fin; it.increment(ec)) {
    if (ec) return ec.value();
    const std::string ruta = it->path().string();
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) {
      if (!ops.puede_escribir(ruta)) return EACCES;
    } else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
      return ENOTSUP;
    }
    out.push_back({ruta.substr(raiz.size() + 1), st.st_mode, st.st_mtim});
  }
  if (ec) return ec.value();
  return 0;
}

// Copies the listed tree from origen into the existing folder destino and
// compares every file afterwards.
int CopiaYVerifica(const std::string& origen, const std::string& destino,
                   const std::vector<Entrada>& arbol, const OperacionesDisco& ops) {
  for (const auto& e : arbol) {
    const std::string de = origen + "/" + e.rel, a = destino + "/" + e.rel;
    if (S_ISDIR(e.modo)) {
      if (::mkdir(a.c_str(), 0700) != 0) return errno;
    } else if (S_ISLNK(e.modo)) {
      std::error_code ec;
      fs::path objetivo = fs::read_symlink(de, ec);
      if (ec) return ec.value();
      if (::symlink(objetivo.c_str(), a.c_str()) != 0) return errno;
    } else {
      if (int r = ops.copia_archivo(de, a); r != 0) return r;
    }
  }
  for (const auto& e : arbol) {
    const std::string de = origen + "/" + e.rel, a = destino + "/" + e.rel;
    if (S_ISREG(e.modo) && !MismosBytes(de, a)) return EIO;
  }
  // Times and permissions last: folders may be read-only once filled.
  for (auto it = arbol.rbegin(); it != arbol.rend(); ++it) {
    const std::string a = destino + "/" + it->rel;
    struct timespec t[2] = {it->mtime, it->mtime};
    ::utimensat(AT_FDCWD, a.c_str(), t, AT_SYMLINK_NOFOLLOW);
    if (S_ISDIR(it->modo)) ::chmod(a.c_str(), it->modo & 07777);
  }
  return 0;
}

void BorraArbol(const std::string& ruta) {
  std::error_code ec;
  fs::remove_all(ruta, ec);
}

// Fills in again whatever a failed removal took from origen, from the
// complete copy.
int RestauraDesde(const std::string& copia, const std::string& origen,
                  const std::vector<Entrada>& arbol, const OperacionesDisco& ops) {
  struct stat st {};
  if (::lstat(origen.c_str(), &st) != 0 && ::mkdir(origen.c_str(), 0700) != 0) return errno;
  for (const auto& e : arbol) {
    const std::string de = copia + "/" + e.rel, a = origen + "/" + e.rel;
    if (::lstat(a.c_str(), &st) == 0) continue;
    int r = 0;
    if (S_ISDIR(e.modo)) {
      r = ::mkdir(a.c_str(), e.modo & 07777) == 0 ? 0 : errno;
    } else if (S_ISLNK(e.modo)) {
      std::error_code ec;
      fs::path objetivo = fs::read_symlink(de, ec);
      r = ec ? ec.value() : (::symlink(objetivo.c_str(), a.c_str()) == 0 ? 0 : errno);
    } else {
      r = ops.copia_archivo(de, a);
    }
    if (r != 0) return r;
  }
  return 0;
}

int MueveEntreSistemas(const std::string& origen, const std::string& destino,
                       const OperacionesDisco& ops) {
  std::vector<Entrada> arbol;
  if (int r = ListaArbol(origen, ops, arbol); r != 0) return r;
  const std::string padre = CarpetaPadre(destino);
  if (!ops.puede_escribir(padre)) return EACCES;
  std::string plantilla = padre + "/." + NombreFinalRuta(destino) + ".moviendo.XXXXXX";
  if (!::mkdtemp(plantilla.data())) return errno;
  const std::string tmp = plantilla;
  if (int r = CopiaYVerifica(origen, tmp, arbol, ops); r != 0) {
    BorraArbol(tmp);
    return r;
  }
  struct stat st {};
  if (::stat(origen.c_str(), &st) == 0) ::chmod(tmp.c_str(), st.st_mode & 07777);
  if (int r = RenombraSinReemplazar(tmp, destino); r != 0) {
    BorraArbol(tmp);
    return r;
  }
  if (int r = ops.borra_arbol(origen); r != 0) {
    // The work stays whole at its old place: put back what was removed and
    // drop the copy. Should that fail too, the complete copy is kept.
    if (RestauraDesde(destino, origen, arbol, ops) == 0) BorraArbol(destino);
    return r;
  }
  return 0;
}

}  // namespace

OperacionesDisco OperacionesReales() {
  OperacionesDisco o;
  o.renombra = RenombraSinReemplazar;
  o.copia_archivo = CopiaBytes;
  o.borra_arbol = [](const std::string& c) {
    std::error_code ec;
    fs::remove_all(c, ec);
    return ec.value();
  };
  o.puede_escribir = [](const std::string& c) {
    return ::access(c.c_str(), W_OK | X_OK) == 0;
  };
  return o;
}

int MueveCarpeta(const std::string& origen, const std::string& destino,
                 const OperacionesDisco& ops) {
  struct stat st {};
  if (origen.empty() || ::lstat(origen.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return resultado::NoExiste;
  // Renaming a folder rewrites its ".." entry and removes its name from the
  // old parent: the user must be allowed both.
  if (!ops.puede_escribir(origen) || !ops.puede_escribir(CarpetaPadre(origen))) return EACCES;
  int r = ops.renombra(origen, destino);
  if (r == EXDEV) return MueveEntreSistemas(origen, destino, ops);
  return r;
}

ResultadoMovimiento MueveObra(const std::string& obra, bool marcada,
                              const std::string& carpeta_obras,
                              const std::vector<std::string>& estandar,
                              const OperacionesDisco& ops) {
  ResultadoMovimiento res;
  if (!marcada) {
    res.codigo = resultado::NoMarcada;
    return res;
  }
  const std::string dest = RutaCanonica(carpeta_obras);
  const std::string src = RutaCanonica(obra);
  const std::string nombre = NombreFinalRuta(src);
  if (src.empty() || dest.empty() || nombre.empty() || src == "/") {
    res.codigo = resultado::RutaVacia;
    return res;
  }
  // A standard folder is refused first: the home folder always contains the
  // works folder, and "standard folder" is the reason the user must read.
  if (EsCarpetaEstandar(src, estandar)) {
    res.codigo = resultado::CarpetaEstandar;
    return res;
  }
  std::string destino = (dest == "/" ? std::string() : dest) + "/" + nombre;
  if (DentroOIgual(destino, src)) {
    res.codigo = resultado::DestinoDentro;
    return res;
  }
  bool cambiado = false;
  struct stat st {};
  while (::lstat(destino.c_str(), &st) == 0) {
    destino += 'x';
    cambiado = true;
  }
  res.codigo = MueveCarpeta(src, destino, ops);
  if (res.codigo == 0) {
    res.destino = destino;
    if (cambiado) res.codigo = resultado::OtroNombre;
  }
  return res;
}

std::string LineaResultado(int codigo, const std::string& obra, const MensajesVezari& msg,
                           const std::string& destino) {
  int n = 14;
  switch (codigo) {
    case resultado::Movida: n = 7; break;
    case resultado::NoExiste: n = 8; break;
    case resultado::CarpetaEstandar: n = 9; break;
    case resultado::RutaVacia: n = 10; break;
    case resultado::DestinoDentro: n = 11; break;
    case resultado::NoMarcada: n = 12; break;
    case resultado::OtroNombre: n = 13; break;
    default: break;
  }
  std::string linea = msg(n) + "  " + obra;
  if (codigo == resultado::OtroNombre && !destino.empty())
    linea += "  (" + NombreFinalRuta(destino) + ")";
  return linea;
}

std::string CarpetaObrasPorDefecto(const CarpetasUsuario& carpetas, const std::string& msg1292) {
  std::string base = carpetas.documentos.empty() ? carpetas.inicio : carpetas.documentos;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string nombre = msg1292.empty() ? "Zelvarin 4" : msg1292 + " Zelvarin 4";
  return (base == "/" ? std::string() : base) + "/" + nombre;
}

bool DirectorioAceptable(const std::string& carpeta) {
  return carpeta.size() >= 2 && carpeta[0] == '/';
}

std::string LeeDirectorioObras(const CarpetasUsuario& carpetas, const std::string& msg1292) {
  std::string d = GetSetting("Zelvarin4", "Obra", "Directorio", "");
  if (DirectorioAceptable(d) && ExisteCarpeta(d)) return d;
  return CarpetaObrasPorDefecto(carpetas, msg1292);
}

bool GuardaDirectorioObras(const std::string& carpeta) {
  std::string c = carpeta;
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  if (!DirectorioAceptable(c) && c != "/") return false;
  if (!ExisteCarpeta(c)) return false;
  return SaveSetting("Zelvarin4", "Obra", "Directorio", c);
}

}  // namespace zv
