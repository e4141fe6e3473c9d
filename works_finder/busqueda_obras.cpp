#include "works_finder/busqueda_obras.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>

#include "core/ficheros.h"
#include "works_finder/rutas_obras.h"

namespace zv {

namespace {

constexpr const char* kMarcador = "descr.~ce";

// The folders already read, by device and inode: an open-addressing table
// whose entries each hold 64 consecutive inode numbers as bits. Folders
// made together get neighbouring numbers, so a million of them fill a few
// thousand entries; a node-based set made a million allocations and, at
// that size, missed the cache on nearly every look-up.
class CarpetasLeidas {
 public:
  // False when the folder was already there.
  bool Anota(dev_t dev, ino_t ino) {
    const uint64_t d = static_cast<uint64_t>(dev), grupo = static_cast<uint64_t>(ino) >> 6;
    const uint64_t bit = uint64_t{1} << (static_cast<uint64_t>(ino) & 63);
    if ((usadas_ + 1) * 2 > tabla_.size()) Crece();
    for (size_t i = Posicion(d, grupo);; i = (i + 1) & (tabla_.size() - 1)) {
      Entrada& e = tabla_[i];
      if (e.bits == 0) {
        e = {d, grupo, bit};
        ++usadas_;
        return true;
      }
      if (e.dev == d && e.grupo == grupo) {
        const bool nueva = (e.bits & bit) == 0;
        e.bits |= bit;
        return nueva;
      }
    }
  }

 private:
  struct Entrada {
    uint64_t dev = 0, grupo = 0, bits = 0;  // no bits: a free entry
  };
  size_t Posicion(uint64_t dev, uint64_t grupo) const {
    uint64_t x = (grupo ^ dev * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    return static_cast<size_t>(x) & (tabla_.size() - 1);
  }
  void Crece() {
    std::vector<Entrada> vieja(tabla_.empty() ? 256 : tabla_.size() * 2);
    vieja.swap(tabla_);
    for (const Entrada& e : vieja)
      if (e.bits != 0) {
        size_t i = Posicion(e.dev, e.grupo);
        while (tabla_[i].bits != 0) i = (i + 1) & (tabla_.size() - 1);
        tabla_[i] = e;
      }
  }
  std::vector<Entrada> tabla_;
  size_t usadas_ = 0;
};

// File systems that hold no user files and can be endless or slow to walk.
bool SistemaVirtual(int fd) {
  struct statfs sf {};
  if (::fstatfs(fd, &sf) != 0) return false;
  switch (static_cast<unsigned long>(sf.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
      return true;
    default:
      return false;
  }
}

// Folder entries are read in blocks of this size: a call for every few
// dozen entries was a third of the search.
constexpr size_t kBloqueEntradas = 64 * 1024;
// Folders kept open down one branch, each sub-folder opened from its
// parent's descriptor (no walk of its whole path): far below the usual limit
// of 1,024 descriptors, and the rest of the program may need some. Deeper,
// the shallowest are closed, and opened again from their paths when the
// search comes back up to them.
constexpr size_t kMaxAbiertas = 128;
constexpr int kFlagsCarpeta = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens a folder by a path of any length: beyond PATH_MAX the kernel refuses
// it whole, so it is opened a part at a time, each from the one before.
int AbreRutaLarga(const std::string& ruta) {
  int fd = AT_FDCWD;
  size_t pos = 0;
  for (;;) {
    size_t corte = ruta.size();
    if (ruta.size() - pos >= PATH_MAX) {
      corte = ruta.rfind('/', pos + PATH_MAX - 2);
      if (corte == std::string::npos || corte <= pos) corte = ruta.size();
    }
    const std::string trozo = ruta.substr(pos, corte - pos);
    const int siguiente = ::openat(fd, trozo.c_str(), kFlagsCarpeta);
    if (fd != AT_FDCWD) ::close(fd);
    if (siguiente < 0 || corte == ruta.size()) return siguiente;
    fd = siguiente;
    pos = corte + 1;
  }
}

// Whether a work is ticked by default, on canonical paths: inside the home
// folder, not the home itself nor a folder that holds a standard one.
bool MarcaCanonica(const std::string& obra, const std::string& inicio,
                   const std::vector<std::string>& estandar) {
  if (inicio.empty() || obra == inicio || !DentroOIgual(obra, inicio)) return false;
  return std::none_of(estandar.begin(), estandar.end(), [&](const std::string& e) {
    return !e.empty() && DentroOIgual(e, obra);
  });
}

std::vector<std::string> EstandarCanonicas(const CarpetasUsuario& c) {
  std::vector<std::string> v;
  for (const std::string& e : c.estandar) v.push_back(RutaCanonica(e));
  return v;
}

// A folder read whose sub-folders are still to be searched. Once the last
// one is taken the folder leaves the stack, so a long chain of single
// sub-folders holds no descriptors.
struct Nivel {
  int fd;             // -1 while closed (kMaxAbiertas)
  size_t largo_ruta;  // its path: the first largo_ruta bytes of the current one
  dev_t dev;
  ino_t ino;
  size_t desde, siguiente, fin;  // its sub-folders in orden_, in name order
  size_t nombres;                // where their names start in nombres_
};

// Depth first, with one path that grows and shrinks as the search goes down
// and up, and the sub-folder names of the folders on the stack in one
// buffer: a folder costs no allocation of its own.
class Recorrido {
 public:
  Recorrido(const CarpetasUsuario& c, const std::atomic<bool>& cancelar,
            const AvisosBusqueda& avisos, ResultadoBusqueda& r)
      : cancelar_(cancelar),
        avisos_(avisos),
        r_(r),
        inicio_(RutaCanonica(c.inicio)),
        estandar_(EstandarCanonicas(c)),
        bloque_(kBloqueEntradas) {}

  // raiz is canonical: the paths built below it are too (no link is entered).
  void Lugar(const std::string& raiz, int lugar) {
    lugar_ = lugar;
    ruta_ = raiz;
    Lee(AbreRutaLarga(raiz), 0, true);
    while (!pila_.empty() && !Cancelada()) {
      Nivel& n = pila_.back();
      if (n.fd < 0 && !Reabre(n)) {
        ++r_.ilegibles;
        Sale();
        continue;
      }
      ruta_.resize(n.largo_ruta);
      if (ruta_.back() != '/') ruta_ += '/';
      const size_t nombre = ruta_.size();
      ruta_ += &nombres_[orden_[n.siguiente++]];
      const dev_t dev = n.dev;
      const int fd = ::openat(n.fd, ruta_.c_str() + nombre, kFlagsCarpeta);
      if (n.siguiente == n.fin) Sale();
      Lee(fd, dev, false);
    }
    while (!pila_.empty()) Sale();
  }

 private:
  bool Cancelada() const { return cancelar_.load(std::memory_order_relaxed); }

  // The folder on top of the stack leaves it.
  void Sale() {
    const Nivel& n = pila_.back();
    if (n.fd >= 0) ::close(n.fd);
    orden_.resize(n.desde);
    nombres_.resize(n.nombres);
    pila_.pop_back();
    abiertas_desde_ = std::min(abiertas_desde_, pila_.size());
  }

  // A folder closed on the way down, opened again by its path; if it is no
  // longer the same folder, what is left of it cannot be read.
  bool Reabre(Nivel& n) {
    const int fd = AbreRutaLarga(ruta_.substr(0, n.largo_ruta));
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_dev != n.dev || st.st_ino != n.ino) {
      if (fd >= 0) ::close(fd);
      return false;
    }
    n.fd = fd;
    abiertas_desde_ = pila_.size() - 1;
    return true;
  }

  // Reads the folder open at fd, whose path is the current one; when it has
  // sub-folders, it goes on the stack.
  void Lee(int fd, dev_t dev_padre, bool raiz) {
    if (fd < 0) {
      ++r_.ilegibles;
      return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !leidas_.Anota(st.st_dev, st.st_ino) ||
        ((raiz || st.st_dev != dev_padre) && SistemaVirtual(fd))) {
      ::close(fd);
      return;
    }
    ++r_.carpetas;
    const size_t desde = orden_.size(), nombres = nombres_.size();
    bool es_obra = false;
    for (;;) {
      const long leidos = ::syscall(SYS_getdents64, fd, bloque_.data(), bloque_.size());
      // A read that fails half-way is no end of the folder: what it held
      // is unknown, and the count says so.
      if (leidos < 0) ++r_.ilegibles;
      if (leidos <= 0) break;
      for (long pos = 0; pos < leidos;) {
        const auto* e = reinterpret_cast<const dirent64*>(bloque_.data() + pos);
        pos += e->d_reclen;
        if (Cancelada()) break;
        const char* n = e->d_name;
        if (n[0] == '.') continue;  // ".", ".." and hidden entries
        unsigned char tipo = e->d_type;
        if (tipo == DT_UNKNOWN) {
          struct stat se {};
          if (::fstatat(fd, n, &se, AT_SYMLINK_NOFOLLOW) != 0) continue;
          tipo = S_ISDIR(se.st_mode) ? DT_DIR : S_ISREG(se.st_mode) ? DT_REG : DT_LNK;
        }
        if (tipo == DT_DIR) {
          orden_.push_back(nombres_.size());
          nombres_.insert(nombres_.end(), n, n + std::strlen(n) + 1);
        } else if (tipo == DT_REG && ::strcasecmp(n, kMarcador) == 0) {
          es_obra = true;
        }
      }
      if (Cancelada()) break;
    }
    if (Cancelada()) {
      ::close(fd);
      orden_.resize(desde);
      nombres_.resize(nombres);
      return;
    }
    if (es_obra) {
      ObraEncontrada o{ruta_, lugar_, MarcaCanonica(ruta_, inicio_, estandar_)};
      r_.obras.push_back(o);
      r_.encontrado[static_cast<size_t>(lugar_)] = true;
      if (avisos_.obra) avisos_.obra(o);
    }
    if (orden_.size() == desde) {
      ::close(fd);
      return;
    }
    const char* base = nombres_.data();
    std::sort(orden_.begin() + static_cast<std::ptrdiff_t>(desde), orden_.end(),
              [base](size_t a, size_t b) {
                const int c = ::strcasecmp(base + a, base + b);
                return c != 0 ? c < 0 : std::strcmp(base + a, base + b) < 0;
              });
    pila_.push_back({fd, ruta_.size(), st.st_dev, st.st_ino, desde, desde, orden_.size(), nombres});
    if (pila_.size() - abiertas_desde_ > kMaxAbiertas) {
      ::close(pila_[abiertas_desde_].fd);
      pila_[abiertas_desde_++].fd = -1;
    }
  }

  const std::atomic<bool>& cancelar_;
  const AvisosBusqueda& avisos_;
  ResultadoBusqueda& r_;
  const std::string inicio_;
  const std::vector<std::string> estandar_;
  int lugar_ = 0;
  std::string ruta_;
  std::vector<Nivel> pila_;
  size_t abiertas_desde_ = 0;  // the folders below it on the stack are closed
  std::vector<size_t> orden_;  // offsets of names in nombres_
  std::vector<char> nombres_;
  CarpetasLeidas leidas_;
  std::vector<char> bloque_;
};

// A relative folder (typed, or given to a tool) is taken from the
// current one.
std::string Absoluta(const std::string& ruta) {
  if (ruta.empty() || ruta[0] == '/') return ruta;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(ruta, ec);
  return ec ? std::string() : p.string();
}

}  // namespace

std::array<std::optional<std::string>, NumLugares> PlanificaLugares(const Lugares& lugares) {
  std::array<std::optional<std::string>, NumLugares> plan;
  for (size_t i = 0; i < lugares.size(); ++i) {
    if (!lugares[i].marcado) continue;
    std::string c = RutaCanonica(Absoluta(lugares[i].ruta));
    if (c.empty() || !ExisteCarpeta(c)) continue;
    bool dentro = false;
    for (size_t j = 0; j < i; ++j)
      if (plan[j] && DentroOIgual(c, *plan[j])) dentro = true;
    if (!dentro) plan[i] = c;
  }
  return plan;
}

bool MarcaPorDefecto(const std::string& obra, const CarpetasUsuario& carpetas) {
  return MarcaCanonica(RutaCanonica(obra), RutaCanonica(carpetas.inicio),
                       EstandarCanonicas(carpetas));
}

ResultadoBusqueda BuscaObras(const Lugares& lugares, const CarpetasUsuario& carpetas,
                             const std::atomic<bool>& cancelar, const AvisosBusqueda& avisos) {
  ResultadoBusqueda r;
  auto plan = PlanificaLugares(lugares);
  Recorrido rec(carpetas, cancelar, avisos, r);
  for (size_t i = 0; i < plan.size(); ++i) {
    if (cancelar.load()) break;
    if (!plan[i]) continue;
    if (avisos.lugar) avisos.lugar(static_cast<int>(i));
    r.buscado[i] = true;
    rec.Lugar(*plan[i], static_cast<int>(i));
  }
  r.cancelada = cancelar.load();
  return r;
}

BusquedaEnSegundoPlano::~BusquedaEnSegundoPlano() {
  Cancela();
  Espera();
}

void BusquedaEnSegundoPlano::Inicia(Lugares lugares, CarpetasUsuario carpetas,
                                    AvisosBusqueda avisos,
                                    std::function<void(ResultadoBusqueda)> fin) {
  Espera();
  cancelar_ = false;
  en_curso_ = true;
  hilo_ = std::thread([this, lugares = std::move(lugares), carpetas = std::move(carpetas),
                       avisos = std::move(avisos), fin = std::move(fin)] {
    ResultadoBusqueda r = BuscaObras(lugares, carpetas, cancelar_, avisos);
    en_curso_ = false;
    if (fin) fin(std::move(r));
  });
}

void BusquedaEnSegundoPlano::Espera() {
  if (hilo_.joinable()) hilo_.join();
}

}  // namespace zv
