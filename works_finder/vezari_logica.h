#pragma once
// The works finder's window without its widgets: the places, the search in
// the background, the found works with their ticks, the works folder, the
// move and the end. The Qt window only shows this state and forwards the
// user's actions; tests drive it directly.
#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "works_finder/busqueda_obras.h"
#include "works_finder/carpetas_usuario.h"
#include "works_finder/mover_obras.h"
#include "works_finder/textos_vezari.h"

namespace zv {

enum class VistaVezari {
  Lugares,         // choosing places
  Buscando,        // search running
  Resultados,      // works found: tick and move
  NadaEncontrado,  // no work in the places searched
  TrasMover,       // the result line of every work
  Terminado        // the window closes
};

class VezariLogica {
 public:
  // Loads the texts and the user's folders and reads the works folder.
  explicit VezariLogica(OperacionesDisco ops = OperacionesReales());
  ~VezariLogica();
  VezariLogica(const VezariLogica&) = delete;
  VezariLogica& operator=(const VezariLogica&) = delete;

  const MensajesVezari& Msg() const { return msg_; }
  const TextosVentana& Textos() const { return textos_; }
  const TextosVentana& TextosDialogo() const { return textos_dialogo_; }
  const CarpetasUsuario& Carpetas() const { return carpetas_; }
  VistaVezari Vista() const { return vista_; }

  // Places (LugarDocumentos .. LugarOtra). Only in the places view.
  const Lugares& LugaresBusqueda() const { return lugares_; }
  void MarcaLugar(int lugar, bool marcado);
  void FijaOtra(const std::string& carpeta);

  // "Vezari": starts the search on a worker thread.
  void Vezari();
  // Takes in what the search reported so far (call on the window's thread).
  // True when the state changed.
  bool AtiendeBusqueda();
  // Waits for the search to end and takes in its result.
  void EsperaBusqueda();
  const std::array<bool, NumLugares>& LugarBuscado() const { return buscado_; }
  const std::array<bool, NumLugares>& LugarConObras() const { return encontrado_; }
  // A note on folders that could not be read, empty when all could.
  const std::string& AvisoBusqueda() const { return aviso_; }

  const std::vector<ObraEncontrada>& Obras() const { return obras_; }
  void MarcaObra(size_t i, bool marcada);

  const std::string& DirectorioObras() const { return directorio_; }
  void FijaDirectorioObras(const std::string& carpeta);  // typed by the user
  // The folder dialog's answer: taken, and stored at once when it exists.
  // An empty answer (cancelled) changes nothing.
  void DirectorioElegido(const std::string& carpeta);

  // "Mover": asks through UI() when the works folder must be created.
  void Mover();
  const std::vector<std::string>& LineasResultado() const { return lineas_; }
  const std::vector<int>& CodigosResultado() const { return codigos_; }

  // "Finalizar" or the close box, at any time: stops a search, stores the
  // works folder when it exists.
  void Finalizar();

 private:
  void GuardaYAvisa();
  struct Aviso {
    enum Tipo { Lugar, Obra, Fin } tipo;
    int lugar = 0;
    ObraEncontrada obra;
    ResultadoBusqueda fin;
  };

  OperacionesDisco ops_;
  MensajesVezari msg_;
  TextosVentana textos_, textos_dialogo_;
  CarpetasUsuario carpetas_;
  VistaVezari vista_ = VistaVezari::Lugares;
  Lugares lugares_;
  std::array<bool, NumLugares> buscado_{}, encontrado_{};
  std::vector<ObraEncontrada> obras_;
  std::string aviso_;
  std::string directorio_;
  std::vector<std::string> lineas_;
  std::vector<int> codigos_;

  std::mutex mutex_;
  std::deque<Aviso> avisos_;
  BusquedaEnSegundoPlano busqueda_;  // last member: its thread ends first
};

}  // namespace zv
