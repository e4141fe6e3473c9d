#include "works_finder/vezari_logica.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "core/errores.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "works_finder/rutas_obras.h"

namespace zv {

VezariLogica::VezariLogica(OperacionesDisco ops)
    : ops_(std::move(ops)),
      msg_(CargaMensajesVezari()),
      textos_(CargaTextosVentana("frmVezari")),
      textos_dialogo_(CargaTextosVentana("frmSelCarpObra")),
      carpetas_(CarpetasDelUsuario()) {
  lugares_[LugarDocumentos] = {carpetas_.documentos, true};
  lugares_[LugarEscritorio] = {carpetas_.escritorio, true};
  lugares_[LugarInicio] = {carpetas_.inicio, true};
  lugares_[LugarOtra] = {carpetas_.escritorio, false};
  directorio_ = LeeDirectorioObras(carpetas_, MensajePrincipal(1292));
}

VezariLogica::~VezariLogica() { busqueda_.Cancela(); }

void VezariLogica::MarcaLugar(int lugar, bool marcado) {
  if (vista_ != VistaVezari::Lugares || lugar < 0 || lugar >= NumLugares) return;
  lugares_[static_cast<size_t>(lugar)].marcado = marcado;
}

void VezariLogica::FijaOtra(const std::string& carpeta) {
  if (vista_ == VistaVezari::Lugares) lugares_[LugarOtra].ruta = carpeta;
}

void VezariLogica::Vezari() {
  if (vista_ != VistaVezari::Lugares) return;
  vista_ = VistaVezari::Buscando;
  // The folders are read again: the user may have changed them meanwhile.
  CarpetasUsuario c = CarpetasDelUsuario();
  lugares_[LugarDocumentos].ruta = c.documentos;
  lugares_[LugarEscritorio].ruta = c.escritorio;
  lugares_[LugarInicio].ruta = c.inicio;
  carpetas_ = c;
  AvisosBusqueda avisos;
  avisos.lugar = [this](int l) {
    std::lock_guard<std::mutex> g(mutex_);
    avisos_.push_back({Aviso::Lugar, l, {}, {}});
  };
  avisos.obra = [this](const ObraEncontrada& o) {
    std::lock_guard<std::mutex> g(mutex_);
    avisos_.push_back({Aviso::Obra, o.lugar, o, {}});
  };
  busqueda_.Inicia(lugares_, carpetas_, std::move(avisos), [this](ResultadoBusqueda r) {
    std::lock_guard<std::mutex> g(mutex_);
    avisos_.push_back({Aviso::Fin, 0, {}, std::move(r)});
  });
}

bool VezariLogica::AtiendeBusqueda() {
  std::deque<Aviso> pendientes;
  {
    std::lock_guard<std::mutex> g(mutex_);
    pendientes.swap(avisos_);
  }
  if (vista_ != VistaVezari::Buscando) return false;
  for (auto& a : pendientes) {
    switch (a.tipo) {
      case Aviso::Lugar:
        buscado_[static_cast<size_t>(a.lugar)] = true;
        break;
      case Aviso::Obra:
        encontrado_[static_cast<size_t>(a.lugar)] = true;
        break;
      case Aviso::Fin:
        obras_ = std::move(a.fin.obras);
        // A work already inside the works folder has nowhere to go: listed,
        // unticked, and said so.
        if (!directorio_.empty()) {
          const std::string destino = RutaCanonica(directorio_);
          for (auto& o : obras_)
            if (DentroOIgual(o.ruta, destino)) {
              o.marcada = false;
              o.en_carpeta_obras = true;
            }
        }
        buscado_ = a.fin.buscado;
        encontrado_ = a.fin.encontrado;
        if (a.fin.ilegibles > 0) aviso_ = msg_(21) + " " + std::to_string(a.fin.ilegibles);
        vista_ = obras_.empty() ? VistaVezari::NadaEncontrado : VistaVezari::Resultados;
        break;
    }
  }
  return !pendientes.empty();
}

void VezariLogica::EsperaBusqueda() {
  busqueda_.Espera();
  AtiendeBusqueda();
}

void VezariLogica::MarcaObra(size_t i, bool marcada) {
  if (vista_ == VistaVezari::Resultados && i < obras_.size()) obras_[i].marcada = marcada;
}

void VezariLogica::FijaDirectorioObras(const std::string& carpeta) {
  if (vista_ != VistaVezari::TrasMover && vista_ != VistaVezari::Terminado) directorio_ = carpeta;
}

void VezariLogica::DirectorioElegido(const std::string& carpeta) {
  if (carpeta.empty()) return;
  FijaDirectorioObras(carpeta);
  GuardaYAvisa();
}

void VezariLogica::GuardaYAvisa() {
  // Zelvarin looks for the moved works where this setting says: a failure
  // to store it must not pass for success.
  std::string c = directorio_;
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  if (!DirectorioAceptable(c) || !ExisteCarpeta(c)) return;
  if (!GuardaDirectorioObras(c)) Mensaje(msg_(24) + "\r\n" + c, msg_(19), Icono::Exclamacion);
}

void VezariLogica::Mover() {
  if (vista_ != VistaVezari::Resultados) return;
  std::string dest = directorio_;
  while (dest.size() > 1 && dest.back() == '/') dest.pop_back();
  if (!DirectorioAceptable(dest)) {
    // An empty or relative folder would send works to wherever the program
    // happened to start.
    Mensaje(msg_(18), msg_(19), Icono::Exclamacion);
    return;
  }
  if (!ExisteCarpeta(dest)) {
    if (!PreguntaSiNo(msg_(1), msg_(2))) return;
    const std::string padre = CarpetaPadre(dest);
    if (padre.empty() || !ExisteCarpeta(padre)) {
      Mensaje(msg_(3), msg_(4), Icono::Exclamacion);
      return;
    }
    if (::mkdir(dest.c_str(), 0777) != 0) {
      Mensaje(msg_(20) + "\r\n" + dest + "\r\n" + std::strerror(errno), msg_(4), Icono::Critico);
      return;
    }
  }
  directorio_ = dest;
  lineas_.clear();
  codigos_.clear();
  for (const auto& o : obras_) {
    // Asked to end while moving: the work in hand has cleaned up after
    // itself; the rest are not started.
    if (SenalTerminacionRecibida()) break;
    ResultadoMovimiento r = MueveObra(o.ruta, o.marcada, dest, carpetas_.estandar, ops_);
    codigos_.push_back(r.codigo);
    lineas_.push_back(LineaResultado(r.codigo, o.ruta, msg_, r.destino, r.quedan, r.motivo));
  }
  vista_ = VistaVezari::TrasMover;
}

void VezariLogica::Finalizar() {
  busqueda_.Cancela();
  GuardaYAvisa();
  vista_ = VistaVezari::Terminado;
}

}  // namespace zv
