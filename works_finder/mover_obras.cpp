#include "works_finder/mover_obras.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/ajustes.h"
#include "core/ficheros.h"
#include "core/nombres.h"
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

// One entry of a work, relative to the work folder, as it was listed: what
// the removal compares before it takes the entry from the old place.
struct Entrada {
  std::string rel;
  mode_t modo;
  gid_t gid;
  struct timespec mtime;
  dev_t dev;
  ino_t ino;
  off_t tam;
};

bool MismaEntrada(const struct stat& st, const Entrada& e) {
  return st.st_dev == e.dev && st.st_ino == e.ino && st.st_size == e.tam &&
         (st.st_mode & S_IFMT) == (e.modo & S_IFMT) && st.st_mtim.tv_sec == e.mtime.tv_sec &&
         st.st_mtim.tv_nsec == e.mtime.tv_nsec;
}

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
    out.push_back({ruta.substr(raiz.size() + 1), st.st_mode, st.st_gid, st.st_mtim, st.st_dev,
                   st.st_ino, st.st_size});
  }
  if (ec) return ec.value();
  return 0;
}

// Gives each entry written under raiz the group and permissions it was
// listed with, and its date, children before their folder (a folder may be
// read-only once filled). A work shared by a group (0775, files 0664 in the
// group) stays shared: written anew, its files would take this user's
// primary group, and a colleague would then be refused his own element.
// Where this user may not give that group, the entry keeps his, as before.
void FijaGrupoModoYFecha(const std::string& raiz, const std::vector<Entrada>& arbol) {
  for (auto it = arbol.rbegin(); it != arbol.rend(); ++it) {
    const std::string a = raiz + "/" + it->rel;
    struct stat st {};
    if (::lstat(a.c_str(), &st) == 0 && st.st_gid != it->gid)
      ::lchown(a.c_str(), static_cast<uid_t>(-1), it->gid);
    // After the group: a change of group clears the set-id bits.
    if (!S_ISLNK(it->modo)) ::chmod(a.c_str(), it->modo & 07777);
    struct timespec t[2] = {it->mtime, it->mtime};
    ::utimensat(AT_FDCWD, a.c_str(), t, AT_SYMLINK_NOFOLLOW);
  }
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
    if (!S_ISREG(e.modo) || MismosBytes(de, a)) continue;
    // Bytes that differ from a source saved to since it was listed (another
    // file, size or time) are a work changed during the move, which the move
    // ends by keeping both places; only an unchanged source whose copy reads
    // otherwise is an input/output error.
    struct stat st {};
    if (::lstat(de.c_str(), &st) == 0 && MismaEntrada(st, e)) return EIO;
  }
  FijaGrupoModoYFecha(destino, arbol);
  return 0;
}

void BorraArbol(const std::string& ruta) {
  std::error_code ec;
  fs::remove_all(ruta, ec);
}

// Fills in again whatever a failed removal took from origen, from the
// complete copy, each entry put back with the group, permissions and date
// it had (what stayed is left as it is: it may have been saved to since).
// Goes on past an entry it cannot put back; gives the first failure.
int RestauraDesde(const std::string& copia, const std::string& origen,
                  const std::vector<Entrada>& arbol, const OperacionesDisco& ops) {
  struct stat st {};
  if (::lstat(origen.c_str(), &st) != 0 && ::mkdir(origen.c_str(), 0700) != 0) return errno;
  int error = 0;
  std::vector<Entrada> puestas;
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
    if (r == 0) puestas.push_back(e);
    else if (error == 0) error = r;
  }
  FijaGrupoModoYFecha(origen, puestas);
  return error;
}

// Whether the old place still holds exactly what was listed and copied: no
// entry added, removed or changed since.
bool OrigenSinCambios(const std::string& origen, const std::vector<Entrada>& arbol) {
  std::error_code ec;
  std::size_t n = 0;
  for (fs::recursive_directory_iterator it(origen, fs::directory_options::none, ec), fin;
       !ec && it != fin; it.increment(ec))
    ++n;
  if (ec || n != arbol.size()) return false;
  for (const auto& e : arbol) {
    struct stat st {};
    if (::lstat((origen + "/" + e.rel).c_str(), &st) != 0) return false;
    if (!S_ISDIR(e.modo) && !MismaEntrada(st, e)) return false;
  }
  return true;
}

// The folder beside the work where each entry is set aside before it goes;
// never cleaned up on its own, so that what a cut-off removal left there
// is never taken for a leftover of a move.
constexpr const char* kPrefijoApartado = ".zelaparte.";

// Takes from the old place only what was listed and copied, each entry only
// while it is still the one listed, folders from the bottom up and only when
// empty: what a program saved into the work meanwhile stays. 0 when nothing
// is left, MovidaEnParte when something stayed after something went,
// OrigenCambiado when nothing went, else the errno that stopped it.
int BorraLoCopiado(const std::string& origen, const std::vector<Entrada>& arbol,
                   const OperacionesDisco& ops) {
  // A name checked and then unlinked would take with it a file that a save
  // renamed over that name in between. Each entry is first moved by a
  // rename (one step) into a folder of the same file system beside the
  // work, where no program saves; it is compared there, removed when it is
  // the one listed, and otherwise put back under its name.
  std::string plantilla = CarpetaPadre(origen) + "/" + kPrefijoApartado + "XXXXXX";
  if (!::mkdtemp(plantilla.data())) return errno;
  const std::string aparte = plantilla;
  bool queda = false, quitado = false, conserva_aparte = false;
  int error = 0, n = 0;
  for (auto it = arbol.rbegin(); it != arbol.rend() && error == 0; ++it) {
    const std::string ruta = origen + "/" + it->rel;
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) {
      queda = true;  // gone or replaced meanwhile: not ours to judge
      continue;
    }
    if (S_ISDIR(it->modo)) {
      // rmdir takes only an empty folder: nothing saved into it can go.
      const int r = ops.borra(ruta, true);
      if (r == ENOTEMPTY || r == EEXIST)
        queda = true;
      else if (r != 0)
        error = r;
      else
        quitado = true;
      continue;
    }
    // By its number alone: with the entry's own name added, a name near the
    // file system's limit (255 bytes) could not be set aside at all.
    const std::string apartado = aparte + "/" + std::to_string(n++);
    if (const int r = RenombraSinReemplazar(ruta, apartado); r != 0) {
      // Gone meanwhile, or below another file system mounted in the work.
      if (r == ENOENT || r == EXDEV) queda = true;
      else error = r;
      continue;
    }
    if (::lstat(apartado.c_str(), &st) == 0 && MismaEntrada(st, *it)) {
      const int r = ops.borra(apartado, false);
      if (r == 0) {
        quitado = true;
        continue;
      }
      error = r;
    } else {
      queda = true;
    }
    // Changed since it was listed (a save renamed a new file over it, or
    // wrote into it), or not removable: back under its own name. Should a
    // still newer save stand there already, the set-aside one stays beside
    // the work rather than be lost.
    if (RenombraSinReemplazar(apartado, ruta) != 0) conserva_aparte = true;
  }
  if (!conserva_aparte) ::rmdir(aparte.c_str());
  if (error != 0) return error;
  const int r = ops.borra(origen, true);
  if (r == ENOTEMPTY || r == EEXIST)
    queda = true;
  else if (r != 0)
    return r;
  if (!queda) return 0;
  return quitado ? resultado::MovidaEnParte : resultado::OrigenCambiado;
}

// The files (not folders) under raiz, relative to it, sorted.
std::vector<std::string> ArchivosQueQuedan(const std::string& raiz) {
  std::vector<std::string> r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(raiz, fs::directory_options::none, ec), fin;
       !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_directory(e2) || it->is_symlink(e2))
      r.push_back(it->path().string().substr(raiz.size() + 1));
  }
  std::sort(r.begin(), r.end());
  return r;
}

// A move's temporary folder in the works folder: short, so that a work's
// name of any length can cross file systems.
constexpr const char* kPrefijoMovimiento = ".zelmov.";
// The form an earlier version gave it: ".<name>.moviendo.XXXXXX".
constexpr const char* kMarcaMovimientoAntigua = ".moviendo.";

bool EsRestoDeMovimiento(const std::string& n) {
  auto seis = [&](std::size_t desde) {
    if (n.size() != desde + 6) return false;
    for (std::size_t i = desde; i < n.size(); ++i)
      if (!std::isalnum(static_cast<unsigned char>(n[i]))) return false;
    return true;
  };
  const std::string corto = kPrefijoMovimiento, antigua = kMarcaMovimientoAntigua;
  if (n.compare(0, corto.size(), corto) == 0 && seis(corto.size())) return true;
  if (n.size() < 1 + 1 + antigua.size() + 6 || n[0] != '.') return false;
  const std::size_t en = n.size() - 6 - antigua.size();
  return n.compare(en, antigua.size(), antigua) == 0 && seis(n.size() - 6);
}

}  // namespace

int BorraRestosDeMovimiento(const std::string& carpeta, std::chrono::seconds edad) {
  int borrados = 0;
  std::error_code ec;
  const auto limite = fs::file_time_type::clock::now() - edad;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_directory(e2) || it->is_symlink(e2)) continue;
    if (!EsRestoDeMovimiento(it->path().filename().string())) continue;
    const auto cuando = it->last_write_time(e2);
    if (e2 || cuando > limite) continue;
    // A move still running holds its folder locked, however old the
    // folder's own time looks during a long copy; the lock is kept while
    // the leftover goes, so that no move can start using it meanwhile.
    Fd cerrojo(::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (cerrojo.fd < 0 || ::flock(cerrojo.fd, LOCK_EX | LOCK_NB) != 0) continue;
    if (fs::remove_all(it->path(), e2) > 0 && !e2) ++borrados;
  }
  return borrados;
}

namespace {

int MueveEntreSistemas(const std::string& origen, const std::string& destino,
                       const OperacionesDisco& ops, std::vector<std::string>* quedan,
                       int* motivo) {
  std::vector<Entrada> arbol;
  if (int r = ListaArbol(origen, ops, arbol); r != 0) return r;
  const std::string padre = CarpetaPadre(destino);
  if (!ops.puede_escribir(padre)) return EACCES;
  // What a move cut off (killed, a power cut) left behind; a move still
  // running in another Vezari is younger than this.
  BorraRestosDeMovimiento(padre);
  std::string plantilla = padre + "/" + kPrefijoMovimiento + "XXXXXX";
  if (!::mkdtemp(plantilla.data())) return errno;
  const std::string tmp = plantilla;
  // Held for the whole move: another Vezari cleaning the works folder takes
  // a locked temporary folder for a move in progress, whatever its age.
  Fd cerrojo(::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (cerrojo.fd < 0 || ::flock(cerrojo.fd, LOCK_EX) != 0) {
    const int e = errno;
    BorraArbol(tmp);
    return e;
  }
  if (int r = CopiaYVerifica(origen, tmp, arbol, ops); r != 0) {
    BorraArbol(tmp);
    return r;
  }
  struct stat st {};
  if (::stat(origen.c_str(), &st) == 0) {
    ::lchown(tmp.c_str(), static_cast<uid_t>(-1), st.st_gid);
    ::chmod(tmp.c_str(), st.st_mode & 07777);
  }
  if (int r = RenombraSinReemplazar(tmp, destino); r != 0) {
    BorraArbol(tmp);
    return r;
  }
  // Something saved into the work while it was copied: the copy is a whole
  // work of what was listed, the old place keeps everything.
  if (!OrigenSinCambios(origen, arbol)) return resultado::OrigenCambiado;
  const int r = BorraLoCopiado(origen, arbol, ops);
  if (r == resultado::MovidaEnParte && quedan) *quedan = ArchivosQueQuedan(origen);
  if (r != 0 && r != resultado::OrigenCambiado && r != resultado::MovidaEnParte) {
    // The copy stands in the works folder, complete and verified, and a
    // program may have saved into it already: it stays. The old place is
    // filled in again from it, so the work is whole at both; what the old
    // place holds is named when that cannot be done whole.
    if (motivo) *motivo = r;
    if (RestauraDesde(destino, origen, arbol, ops) != 0 && quedan)
      *quedan = ArchivosQueQuedan(origen);
    return resultado::CopiadaNoMovida;
  }
  return r;
}

}  // namespace

OperacionesDisco OperacionesReales() {
  OperacionesDisco o;
  o.renombra = RenombraSinReemplazar;
  o.copia_archivo = CopiaArchivoBytes;
  o.borra = [](const std::string& ruta, bool carpeta) {
    return (carpeta ? ::rmdir(ruta.c_str()) : ::unlink(ruta.c_str())) == 0 ? 0 : errno;
  };
  o.puede_escribir = [](const std::string& c) {
    return ::access(c.c_str(), W_OK | X_OK) == 0;
  };
  return o;
}

int MueveCarpeta(const std::string& origen, const std::string& destino, const OperacionesDisco& ops,
                 std::vector<std::string>* quedan, int* motivo) {
  struct stat st {};
  if (origen.empty() || ::lstat(origen.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return resultado::NoExiste;
  // Renaming a folder rewrites its ".." entry and removes its name from the
  // old parent: the user must be allowed both.
  if (!ops.puede_escribir(origen) || !ops.puede_escribir(CarpetaPadre(origen))) return EACCES;
  int r = ops.renombra(origen, destino);
  if (r == EXDEV) return MueveEntreSistemas(origen, destino, ops, quedan, motivo);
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
  // The main program takes "Obra1" and "OBRA1" for one work: the suffix is
  // chosen by the same rule.
  bool cambiado = false;
  struct stat st {};
  while (::lstat(destino.c_str(), &st) == 0 || ExisteEnCarpeta(dest, NombreFinalRuta(destino))) {
    destino += 'x';
    cambiado = true;
  }
  res.codigo = MueveCarpeta(src, destino, ops, &res.quedan, &res.motivo);
  if (res.codigo == 0 || res.codigo == resultado::OrigenCambiado ||
      res.codigo == resultado::MovidaEnParte || res.codigo == resultado::CopiadaNoMovida) {
    res.destino = destino;
    if (cambiado && res.codigo == 0) res.codigo = resultado::OtroNombre;
  }
  return res;
}

std::string LineaResultado(int codigo, const std::string& obra, const MensajesVezari& msg,
                           const std::string& destino, const std::vector<std::string>& quedan,
                           int motivo) {
  // Both texts end "... está en": the path right after them is the place the
  // user must take for the work (the works folder); the old place follows
  // under its own label. Read in order otherwise, a user who deletes "the
  // copy" deletes the only place that holds what was saved during the move,
  // or takes an emptied folder for the work.
  if (codigo == resultado::MovidaEnParte) {
    // Moved, but not whole: the user must see that the old place now holds
    // only these files and is no copy of the work.
    std::string linea = msg.Principal(2058) + "  " + (destino.empty() ? obra : destino);
    if (!destino.empty()) linea += "  " + msg.Principal(2171) + " " + obra;
    linea += "  " + msg.Principal(2059);
    for (std::size_t i = 0; i < quedan.size(); ++i) linea += (i ? ", " : " ") + quedan[i];
    return linea;
  }
  if (codigo == resultado::CopiadaNoMovida) {
    // The copy in the works folder is the work; the old place is whole
    // again, or is named with what it holds, so that no one takes a
    // part-emptied folder for the work.
    std::string linea = msg.Principal(2301) + "  " + (destino.empty() ? obra : destino);
    if (!destino.empty()) linea += "  " + msg.Principal(2171) + " " + obra;
    if (!quedan.empty()) {
      linea += "  " + msg.Principal(2302);
      for (std::size_t i = 0; i < quedan.size(); ++i) linea += (i ? ", " : " ") + quedan[i];
    }
    if (motivo > 0) linea += "  (" + std::string(std::strerror(motivo)) + ")";
    return linea;
  }
  if (codigo == resultado::OrigenCambiado) {
    if (destino.empty()) return msg(23) + "  " + msg.Principal(2170) + " " + obra;
    return msg(23) + "  " + destino + "  " + msg.Principal(2170) + " " + obra;
  }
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
  else if (n == 14 && codigo > 0)
    linea += "  (" + std::string(std::strerror(codigo)) + ")";  // the system's reason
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
