#pragma once
// The Qt side of the application controller: each window model gets its
// Qt view (a VistaFormulario) from the factory registered for its key, and
// the controller's queued work runs after the current event.
//
// Usage (at program start):
//   app.Registra("Menu", [&app] { return std::make_unique<Menu>(app); });
//   app.RegistraVista("Menu", VistaQtDe<VistaMenu, Menu>());
//   RegistraElementos(app, ElementosHormigon(), RegistraVistasHormigon);
#include <QPointer>
#include <memory>

#include "core/registro_elementos.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/aplicacion.h"

namespace zv {

// Owns a view widget for the controller; deletes it with the entry.
class VistaQt : public VistaVentana {
 public:
  explicit VistaQt(VistaFormulario* vista) : vista_(vista) {}
  ~VistaQt() override;
  void PonEncima(bool encima) override;
  void EjecutaModal() override;
  VistaFormulario* Vista() const { return vista_.data(); }

 private:
  QPointer<VistaFormulario> vista_;
};

// The factory of a view class V constructed from the window's model; V's
// constructor takes (M&) where M is the model's class (Formulario or a
// class derived from it).
template <class V, class M = Formulario>
FabricaVista VistaQtDe() {
  return [](Formulario& f) -> std::unique_ptr<VistaVentana> {
    return std::make_unique<VistaQt>(new V(dynamic_cast<M&>(f)));
  };
}

// Every element of a library's list, by its code, with the generic element
// view; registra_vistas registers the widget kinds the library draws.
void RegistraElementos(Aplicacion& app, const ListaElementos& lista, void (*registra_vistas)());

// Runs the controller's queued work from the Qt event loop (never inside a
// nested loop opened after the work was queued, so no window is destroyed
// under a handler still running) and ends the program through it. Windows
// no longer end the program by closing: the controller decides.
void InstalaPlataformaQt(Aplicacion& app);

// The widget kinds every window of the programs is drawn with: the drawn
// buttons and frames, the pickers and the RTF listing pane. The programs
// register them once at start, before their first window; a whole-program
// test does the same before each run, so a window is built alike whichever
// window (one that registers a kind itself) was opened before it.
void RegistraVistasPrograma();

// Tests: runs what the controller queued, as the event loop would.
void ProcesaPendientesQt();

}  // namespace zv
