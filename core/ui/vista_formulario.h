#pragma once
// The Qt side of the window model: a view builds one widget per model
// control it binds, by name. A user's edit goes to the model (whose rule
// fires the handler); a model change reaches the widget without firing
// again. Views hold no business rules.
//
// Usage:
//   class VistaSistUnid : public VistaFormulario {
//    public:
//     explicit VistaSistUnid(Formulario& f) : VistaFormulario(f) {
//       auto* grid = new QGridLayout(this);
//       grid->addWidget(Enlaza("txtTitulo"), 0, 0);
//       grid->addWidget(Enlaza("TxtQ", 3), 1, 0);
//     }
//   };
// Element windows take the generic view (core/ui/vista_elemento.h).
// Controls with a geometry in the model (twips) may instead be placed by
// EnlazaTodos(), inside the widget of their container.
//
// Other kinds (the drawn button and frame, the pickers) register a factory
// for their kind name with RegistraFabrica before their first view is built.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/formulario.h"

class QAction;

namespace zv {

// One model control bound to its Qt object.
class EnlaceControl {
 public:
  explicit EnlaceControl(Control& c) : control_(&c) {}
  virtual ~EnlaceControl() = default;
  virtual QObject* Objeto() const = 0;  // a QWidget, or a QAction for menus
  QWidget* Widget() const;
  Control& Modelo() const { return *control_; }
  // Model -> Qt, firing nothing. Called once per aspect on creation, then
  // on every change of the model.
  void Refleja(Aspecto a);

 protected:
  // The kind-specific part of Refleja; the common aspects (tool tip,
  // visible, enabled, colours, geometry) are done by Refleja itself.
  virtual void ReflejaPropio(Aspecto a) = 0;
  // True while the binding itself writes into the widget: the widget's
  // signals are then not user actions.
  bool Reflejando() const { return reflejando_ > 0; }
  // Runs a user action on the model; an error escaping a handler goes to
  // the error window instead of crossing the Qt event loop.
  void Usuario(const char* evento, const std::function<void()>& accion);

 private:
  Control* control_;
  int reflejando_ = 0;
};

using FabricaEnlace = std::function<std::unique_ptr<EnlaceControl>(Control& c, QWidget* padre)>;

// Registers (or replaces) the factory of a control kind.
void RegistraFabrica(const std::string& kind, FabricaEnlace fabrica);
bool HayFabrica(const std::string& kind);

// The view showing a window model, or nullptr (e.g. headless runs).
class VistaFormulario;
VistaFormulario* VistaDe(const Formulario& f);
// Shows the loaded window application-modal and returns once its model has
// unloaded (SALIR, Aceptar or the close box). Every modal window goes
// through this one loop.
void EjecutaModalmente(VistaFormulario& vista);

// Classic colours (red in the lowest byte; the top bit names a system
// colour, which leaves the platform's own colour in place).
bool ColorDeSistema(std::uint32_t c);

class VistaFormulario : public QWidget, public ObservadorFormulario {
  Q_OBJECT
 public:
  explicit VistaFormulario(Formulario& f, QWidget* parent = nullptr);
  ~VistaFormulario() override;

  Formulario& Modelo() const { return *form_; }

  // Builds and binds the control's widget, a child of padre (by default the
  // widget of its container, else the view). AppError 9 for an unknown
  // control, 380 for a kind without a factory; binding twice returns the
  // same widget.
  QWidget* Enlaza(std::string_view name, int index = -1, QWidget* padre = nullptr);
  QAction* EnlazaMenu(std::string_view name, int index = -1);
  // Binds every control of the model whose kind has a factory, in creation
  // order, placed by the model's geometry.
  void EnlazaTodos();

  QWidget* Widget(std::string_view name, int index = -1) const;
  QAction* Accion(std::string_view name, int index = -1) const;
  EnlaceControl* Enlace(const Control& c) const;

 signals:
  // The model was unloaded and the view closed.
  void descargado();

 protected:
  void closeEvent(QCloseEvent* e) override;
  // A member loaded at run time: by default it gets a widget beside the
  // array's lowest member when that one is bound.
  virtual void ControlNuevo(Control& c);

  void ControlCambiado(Control& c, Aspecto a) override;
  void ControlCreado(Control& c) override;
  void FormularioCambiado(Aspecto a) override;
  void FormularioDestruido() override;
  void FormularioDescargado() override;

 private:
  EnlaceControl* Construye(Control& c, QWidget* padre);
  void ColocaEnPantalla();
  void HazDesplazable(const QSize& cabe);
  bool colocada_ = false;
  // Holds the controls once the window scrolls; null while it fits.
  QWidget* contenido_ = nullptr;
  static constexpr int kMargenMarcoAncho = 16;
  static constexpr int kMargenMarcoAlto = 48;

  Formulario* form_;
  std::map<const Control*, std::unique_ptr<EnlaceControl>> enlaces_;
  bool cerrando_ = false;
};

}  // namespace zv
