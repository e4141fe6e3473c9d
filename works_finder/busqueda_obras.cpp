#include "works_finder/busqueda_obras.h"

#include <algorithm>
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
#include <unordered_set>

#include "core/ficheros.h"
#include "works_finder/rutas_obras.h"

namespace zv {

namespace {

constexpr const char* kMarcador = "descr.~ce";

struct ClaveCarpeta {
  dev_t dev;
  ino_t ino;
  bool operator==(const ClaveCarpeta& o) const { return dev == o.dev && ino == o.ino; }
};
struct HashCarpeta {
  size_t operator()(const ClaveCarpeta& k) const {
    return std::hash<unsigned long long>()(static_cast<unsigned long long>(k.ino) * 31u +
                                           static_cast<unsigned long long>(k.dev));
  }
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
// parent's descriptor (no walk of its whole path). Deeper, a folder is
// opened by its full path: far below the usual limit of 1,024 descriptors,
// and the rest of the program may need some.
constexpr size_t kMaxAbiertas = 128;

// A folder read, with the sub-folders still to search.
struct Nivel {
  int fd;  // -1 when closed: its sub-folders are opened by full path
  std::string ruta;
  dev_t dev;
  std::vector<std::string> subcarpetas;  // in reverse name order
};

class Recorrido {
 public:
  Recorrido(const CarpetasUsuario& c, const std::atomic<bool>& cancelar,
            const AvisosBusqueda& avisos, ResultadoBusqueda& r)
      : carpetas_(c), cancelar_(cancelar), avisos_(avisos), r_(r), bloque_(kBloqueEntradas) {}

  void Lugar(const std::string& raiz, int lugar) {
    std::vector<Nivel> pila;
    Visita(-1, raiz, 0, true, lugar, pila);
    while (!pila.empty() && !Cancelada()) {
      Nivel& n = pila.back();
      if (n.subcarpetas.empty()) {
        if (n.fd >= 0) ::close(n.fd);
        pila.pop_back();
        continue;
      }
      const std::string nombre = std::move(n.subcarpetas.back());
      n.subcarpetas.pop_back();
      const std::string ruta = (n.ruta == "/" ? std::string() : n.ruta) + "/" + nombre;
      Visita(n.fd, n.fd >= 0 ? nombre : ruta, n.dev, false, lugar, pila, &ruta);
    }
    for (Nivel& n : pila)
      if (n.fd >= 0) ::close(n.fd);
  }

 private:
  bool Cancelada() const { return cancelar_.load(std::memory_order_relaxed); }

  // Reads the folder at camino (relative to padre when padre >= 0); when it
  // has sub-folders, it goes on the stack, open while few are.
  void Visita(int padre, const std::string& camino, dev_t dev_padre, bool raiz, int lugar,
              std::vector<Nivel>& pila, const std::string* ruta_completa = nullptr) {
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    const int fd = padre >= 0 ? ::openat(padre, camino.c_str(), flags) : ::open(camino.c_str(), flags);
    if (fd < 0) {
      ++r_.ilegibles;
      return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !visitadas_.insert({st.st_dev, st.st_ino}).second ||
        ((raiz || st.st_dev != dev_padre) && SistemaVirtual(fd))) {
      ::close(fd);
      return;
    }
    ++r_.carpetas;
    bool es_obra = false;
    std::vector<std::string> subcarpetas;
    for (;;) {
      const long leidos = ::syscall(SYS_getdents64, fd, bloque_.data(), bloque_.size());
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
        if (tipo == DT_DIR)
          subcarpetas.emplace_back(n);
        else if (tipo == DT_REG && ::strcasecmp(n, kMarcador) == 0)
          es_obra = true;
      }
      if (Cancelada()) break;
    }
    if (Cancelada()) {
      ::close(fd);
      return;
    }
    const std::string& ruta = ruta_completa ? *ruta_completa : camino;
    if (es_obra) {
      ObraEncontrada o{ruta, lugar, MarcaPorDefecto(ruta, carpetas_)};
      r_.obras.push_back(o);
      r_.encontrado[static_cast<size_t>(lugar)] = true;
      if (avisos_.obra) avisos_.obra(o);
    }
    if (subcarpetas.empty()) {
      ::close(fd);
      return;
    }
    // Taken from the back: reverse name order (case ignored).
    std::sort(subcarpetas.begin(), subcarpetas.end(),
              [](const std::string& a, const std::string& b) {
                const int c = ::strcasecmp(a.c_str(), b.c_str());
                return c != 0 ? c > 0 : a > b;
              });
    int abierta = fd;
    if (pila.size() >= kMaxAbiertas) {
      ::close(fd);
      abierta = -1;
    }
    pila.push_back({abierta, ruta, st.st_dev, std::move(subcarpetas)});
  }

 private:
  const CarpetasUsuario& carpetas_;
  const std::atomic<bool>& cancelar_;
  const AvisosBusqueda& avisos_;
  ResultadoBusqueda& r_;
  std::unordered_set<ClaveCarpeta, HashCarpeta> visitadas_;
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
  const std::string inicio = RutaCanonica(carpetas.inicio);
  const std::string c = RutaCanonica(obra);
  return !inicio.empty() && DentroOIgual(c, inicio) && c != inicio &&
         !EsCarpetaEstandar(c, carpetas.estandar);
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
