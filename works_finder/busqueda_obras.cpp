#include "works_finder/busqueda_obras.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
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

struct Pendiente {
  std::string ruta;
  dev_t dev_padre;
  bool raiz;
};

class Recorrido {
 public:
  Recorrido(const CarpetasUsuario& c, const std::atomic<bool>& cancelar,
            const AvisosBusqueda& avisos, ResultadoBusqueda& r)
      : carpetas_(c), cancelar_(cancelar), avisos_(avisos), r_(r) {}

  void Lugar(const std::string& raiz, int lugar) {
    std::vector<Pendiente> pila{{raiz, 0, true}};
    std::vector<std::string> subcarpetas;
    while (!pila.empty() && !cancelar_.load(std::memory_order_relaxed)) {
      Pendiente p = std::move(pila.back());
      pila.pop_back();
      int fd = ::open(p.ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        ++r_.ilegibles;
        continue;
      }
      struct stat st {};
      if (::fstat(fd, &st) != 0 || !visitadas_.insert({st.st_dev, st.st_ino}).second ||
          ((p.raiz || st.st_dev != p.dev_padre) && SistemaVirtual(fd))) {
        ::close(fd);
        continue;
      }
      DIR* d = ::fdopendir(fd);
      if (!d) {
        ::close(fd);
        ++r_.ilegibles;
        continue;
      }
      ++r_.carpetas;
      bool es_obra = false;
      subcarpetas.clear();
      while (dirent* e = ::readdir(d)) {
        if (cancelar_.load(std::memory_order_relaxed)) break;
        const char* n = e->d_name;
        if (n[0] == '.') continue;  // ".", ".." and hidden entries
        unsigned char tipo = e->d_type;
        if (tipo == DT_UNKNOWN) {
          struct stat se {};
          if (::fstatat(fd, n, &se, AT_SYMLINK_NOFOLLOW) != 0) continue;
          tipo = S_ISDIR(se.st_mode) ? DT_DIR : S_ISREG(se.st_mode) ? DT_REG : DT_LNK;
        }
        if (tipo == DT_DIR) {
          subcarpetas.emplace_back(n);
        } else if (tipo == DT_REG && ::strcasecmp(n, kMarcador) == 0) {
          es_obra = true;
        }
      }
      ::closedir(d);
      if (cancelar_.load(std::memory_order_relaxed)) break;
      if (es_obra) {
        ObraEncontrada o{p.ruta, lugar, MarcaPorDefecto(p.ruta, carpetas_)};
        r_.obras.push_back(o);
        r_.encontrado[static_cast<size_t>(lugar)] = true;
        if (avisos_.obra) avisos_.obra(o);
      }
      std::sort(subcarpetas.begin(), subcarpetas.end(),
                [](const std::string& a, const std::string& b) {
                  int c = ::strcasecmp(a.c_str(), b.c_str());
                  return c != 0 ? c < 0 : a < b;
                });
      const std::string base = p.ruta == "/" ? std::string() : p.ruta;
      for (auto it = subcarpetas.rbegin(); it != subcarpetas.rend(); ++it)
        pila.push_back({base + "/" + *it, st.st_dev, false});
    }
  }

 private:
  const CarpetasUsuario& carpetas_;
  const std::atomic<bool>& cancelar_;
  const AvisosBusqueda& avisos_;
  ResultadoBusqueda& r_;
  std::unordered_set<ClaveCarpeta, HashCarpeta> visitadas_;
};

}  // namespace

std::array<std::optional<std::string>, NumLugares> PlanificaLugares(const Lugares& lugares) {
  std::array<std::optional<std::string>, NumLugares> plan;
  for (size_t i = 0; i < lugares.size(); ++i) {
    if (!lugares[i].marcado) continue;
    std::string c = RutaCanonica(lugares[i].ruta);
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
