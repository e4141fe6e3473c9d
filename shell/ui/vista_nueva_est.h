#pragma once
// The Qt view of the new-work window (model: shell/nueva_est.h) and the
// main window's "Nueva" command.
#include <optional>
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/nueva_est.h"

namespace zv {

class VistaNuevaEst : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaNuevaEst(NuevaEst& f, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
};

// Opens the new-work window modally on the works folder v.carpeta; with a
// work created, rebuilds the works list and selects it (TrasNuevaEst).
// Returns the new work's name.
std::optional<std::string> NuevaObra(const VentanaObras& v, bool encima, QWidget* padre = nullptr);

}  // namespace zv
