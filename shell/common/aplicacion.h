#pragma once
// The application controller: it owns every window of a program, model and
// view, from its creation to its destruction. Windows are created by key
// (an element code such as "HVIG", or a window name such as "Menu") from
// the factories registered for that key; a window that unloads is destroyed
// once the event that unloaded it has ended. The program ends when no
// visible window is left: hidden windows (a background update check) are
// unloaded then, so that nothing keeps the program alive unseen.
//
// Usage (a window's owner, at program start):
//   app.Registra("Menu", [&app] { return std::make_unique<Menu>(app); });
//   app.RegistraVista("Menu", VistaQtDe<VistaMenu, Menu>());  // shell/common/ui
//   RegistraElementos(app, ElementosHormigon(), RegistraVistasHormigon);
// and then anyone: app.Muestra("HVIG"); app.Registrada("HVIG");
//
// Plain C++: the platform (Qt) gives the controller a way to run queued work
// after the current event, and the program's ending; tests run the queue
// themselves with ProcesaPendientes().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// What the platform keeps beside a window model: its widgets.
class VistaVentana {
 public:
  virtual ~VistaVentana() = default;
  // Always on top or not (applied right after a modeless window shows).
  virtual void PonEncima(bool /*encima*/) {}
  // Shows the (already loaded) window modally and returns when it has been
  // unloaded.
  virtual void EjecutaModal() {}
};

using FabricaModelo = std::function<std::unique_ptr<Formulario>()>;
using FabricaVista = std::function<std::unique_ptr<VistaVentana>(Formulario&)>;
// A window whose view builds and owns its model (the model lives as long
// as the view).
struct VentanaCreada {
  Formulario* modelo = nullptr;
  std::unique_ptr<VistaVentana> vista;
};
using FabricaVentana = std::function<VentanaCreada()>;

class Aplicacion {
 public:
  Aplicacion();
  ~Aplicacion();
  Aplicacion(const Aplicacion&) = delete;
  Aplicacion& operator=(const Aplicacion&) = delete;

  // The controller of the running program (the last one created that still
  // lives); nullptr when none.
  static Aplicacion* Actual();

  // --- registry ---
  void Registra(const std::string& clave, FabricaModelo modelo);
  void RegistraVista(const std::string& clave, FabricaVista vista);
  // A window built whole, view and model together.
  void RegistraVentana(const std::string& clave, FabricaVentana ventana);
  bool Registrada(const std::string& clave) const;
  // Every registered key, in order.
  std::vector<std::string> Claves() const;

  // --- windows ---
  // The loaded window of that key, or nullptr.
  Formulario* Ventana(const std::string& clave) const;
  // The loaded window as its own class (nullptr when absent or of another class).
  template <class T>
  T* Ventana(const std::string& clave) const {
    return dynamic_cast<T*>(Ventana(clave));
  }
  // Creates the window with its view and loads it (its Load runs) without
  // showing it; a loaded window is returned as it is. nullptr when the key
  // is not registered.
  Formulario* Carga(const std::string& clave);
  // Loads when needed, shows modeless and applies the always-on-top
  // preference. al_descargar runs once, after the window has unloaded and
  // been destroyed (the element windows bring the main window back so).
  Formulario* Muestra(const std::string& clave, std::function<void()> al_descargar = {});
  // Loads when needed and shows modally: returns when the window has
  // unloaded. Without a view (tests) the window is only shown.
  Formulario* MuestraModal(const std::string& clave);
  // Unloads the window of that key when loaded (its Unload may refuse).
  void Descarga(const std::string& clave);
  // Keys of the loaded windows, in the order they were created.
  std::vector<std::string> Cargadas() const;

  // --- platform ---
  // pide_proceso: arrange for ProcesaPendientes to run after the current
  // event; terminar: end the event loop (the program then returns).
  void FijaPlataforma(std::function<void()> pide_proceso, std::function<void()> terminar);
  // Queues work for after the current event.
  void Diferido(std::function<void()> trabajo);
  // Destroys unloaded windows, runs queued work and ends the program when
  // no visible window is left.
  void ProcesaPendientes();
  // True once the program has been ended by the controller.
  bool Terminada() const { return terminada_; }

  // Keeps the program alive while no window is visible on purpose (the main
  // window hidden while another program runs), and holds back queued work.
  class Ocupada {
   public:
    explicit Ocupada(Aplicacion& a) : a_(a) { ++a_.ocupado_; }
    ~Ocupada();
    Ocupada(const Ocupada&) = delete;
    Ocupada& operator=(const Ocupada&) = delete;

   private:
    Aplicacion& a_;
  };

 private:
  struct Entrada;
  class Vigia;
  void Descargada(Entrada& e);
  void CompruebaFin();
  void Termina();
  Entrada* Busca(const std::string& clave) const;

  std::map<std::string, FabricaModelo> modelos_;
  std::map<std::string, FabricaVista> vistas_;
  std::map<std::string, FabricaVentana> ventanas_;
  std::vector<std::unique_ptr<Entrada>> entradas_;
  std::vector<std::unique_ptr<Entrada>> muertas_;
  std::vector<std::function<void()>> cola_;
  std::function<void()> pide_proceso_, terminar_;
  int ocupado_ = 0;  // window operations in progress (a Load may run modal boxes)
  bool proceso_pedido_ = false;
  bool terminada_ = false;
  Aplicacion* anterior_ = nullptr;
};

}  // namespace zv
