#pragma once
// The search for works: folders holding "descr.~ce" (any letter case) below
// the places the user ticked. Depth first, each folder before its
// sub-folders, sub-folders in name order (case ignored); works inside works
// are found too. Hidden folders and links are never entered, no folder is
// read twice (a place inside another, bind mounts), and kernel file systems
// (/proc, /sys, ...) are skipped. Cancelling takes effect at the next
// directory entry.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "works_finder/carpetas_usuario.h"

namespace zv {

enum LugarBusqueda { LugarDocumentos = 0, LugarEscritorio = 1, LugarInicio = 2, LugarOtra = 3 };
inline constexpr int NumLugares = 4;

struct Lugar {
  std::string ruta;
  bool marcado = false;
};
using Lugares = std::array<Lugar, NumLugares>;

struct ObraEncontrada {
  std::string ruta;   // canonical, real case, no trailing '/'
  int lugar = 0;
  bool marcada = false;
  bool en_carpeta_obras = false;  // already where it would be moved to
};

struct ResultadoBusqueda {
  std::vector<ObraEncontrada> obras;
  std::array<bool, NumLugares> buscado{};     // the place was searched
  std::array<bool, NumLugares> encontrado{};  // works were found there
  bool cancelada = false;
  long carpetas = 0;     // folders read
  long ilegibles = 0;    // folders that could not be read
};

// The canonical root of each place to search (a relative place taken from
// the current folder), or nullopt when it is skipped: unticked, empty,
// missing, or inside (or equal to) an earlier ticked place.
std::array<std::optional<std::string>, NumLugares> PlanificaLugares(const Lugares& lugares);

// Whether a work found is ticked by default: only works inside the home
// folder that are not themselves a standard folder.
bool MarcaPorDefecto(const std::string& obra, const CarpetasUsuario& carpetas);

struct AvisosBusqueda {
  std::function<void(int lugar)> lugar;                  // a place starts
  std::function<void(const ObraEncontrada&)> obra;       // a work was found
};

// Runs the whole search on the calling thread.
ResultadoBusqueda BuscaObras(const Lugares& lugares, const CarpetasUsuario& carpetas,
                             const std::atomic<bool>& cancelar,
                             const AvisosBusqueda& avisos = {});

// The same search on a worker thread. The notices arrive on that thread.
class BusquedaEnSegundoPlano {
 public:
  BusquedaEnSegundoPlano() = default;
  ~BusquedaEnSegundoPlano();
  BusquedaEnSegundoPlano(const BusquedaEnSegundoPlano&) = delete;
  BusquedaEnSegundoPlano& operator=(const BusquedaEnSegundoPlano&) = delete;

  // fin is called on the worker thread with the result, last of all.
  void Inicia(Lugares lugares, CarpetasUsuario carpetas, AvisosBusqueda avisos,
              std::function<void(ResultadoBusqueda)> fin);
  void Cancela() { cancelar_ = true; }
  void Espera();
  bool EnCurso() const { return en_curso_; }

 private:
  std::thread hilo_;
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> en_curso_{false};
};

}  // namespace zv
