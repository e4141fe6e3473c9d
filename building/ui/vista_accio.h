#pragma once
// The Qt view of the actions window. The main window opens it for the
// element code "ACCI" with AbreAccio: the view owns its model, runs the
// opening, installs the map pickers and the help, and closes (deleting
// itself, then the model) when the model unloads.
#include <memory>
#include <string>

#include "core/formulario.h"
#include "core/ui/vista_formulario.h"

class QScrollArea;

namespace zv {

class PanelRtf;

class VistaAccio : public VistaFormulario {
  Q_OBJECT
 public:
  // Shows the model (built by CreaAccio), which must outlive the view.
  explicit VistaAccio(Formulario& f, QWidget* padre = nullptr);
  PanelRtf* Listado() const { return listado_; }
  QScrollArea* Masas() const { return masas_; }

 protected:
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  void ColocaMasas();
  void MuestraListado();
  PanelRtf* listado_ = nullptr;
  QScrollArea* masas_ = nullptr;
};

// Builds the model and its view, loads the window (its opening reads the
// work's "Acciones.~CK") and shows it, modeless. Returns the view, which
// deletes itself when the window closes.
VistaAccio* AbreAccio(QWidget* padre = nullptr);
// The view alone, with the map pickers and help installed, over a model the
// caller owns and loads (the application controller does so).
VistaAccio* CreaVistaAccio(Formulario& modelo, QWidget* padre = nullptr);

}  // namespace zv
