#pragma once
// The listings window's view: binds the Listado model to its widgets (a
// ticked list, the RTF pane, the buttons) and supplies the pane's save and
// print and the desktop's opener and trash.
#include <functional>
#include <memory>
#include <string>

#include "core/ui/vista_formulario.h"
#include "listing/listado.h"

namespace zv {

class PanelRtf;
class EnlaceListaMarcas;

namespace detalle {
// Holds the model so that it is built before, and outlives, the view base.
struct PoseeListado {
  explicit PoseeListado(Listado::Entorno e) : listado(std::make_unique<Listado>(std::move(e))) {}
  std::unique_ptr<Listado> listado;
};
}  // namespace detalle

class VistaListado : private detalle::PoseeListado, public VistaFormulario {
 public:
  // Services left empty in e get the desktop's opener and the pane's save
  // and print (the trash is the program's, installed at start).
  explicit VistaListado(Listado::Entorno e, QWidget* parent = nullptr);
  ~VistaListado() override;

  Listado& Modelo() { return *listado; }
  PanelRtf* Panel() const;

 protected:
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  void TrasPintar(std::function<void()> tarea);

  std::unique_ptr<EnlaceListaMarcas> lista_;
};

// The listings window of a work, loaded (its texts applied and its
// listings read) but not shown yet. The main window opens it for the code
// "LIST" and shows itself again when the window's descargado() signal
// comes (Salir or the close box).
std::unique_ptr<VistaListado> CreaListado(const std::string& carpeta_obra, int ehe,
                                          QWidget* parent = nullptr);
// The same with the services chosen by the caller (tests).
std::unique_ptr<VistaListado> CreaListado(Listado::Entorno e, QWidget* parent = nullptr);

}  // namespace zv
