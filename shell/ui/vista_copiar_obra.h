#pragma once
// The Qt view of the copy window (model: shell/copiar_obra.h) and the main
// window's "Copiar" command.
#include <optional>
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/copiar_obra.h"

namespace zv {

class VistaCopiar : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaCopiar(Copiar& f, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
};

// Opens the copy window for the work obra of v.carpeta; with a copy made,
// rebuilds the works list and selects the copy. Returns its name.
std::optional<std::string> CopiaObra(const VentanaObras& v, const std::string& obra, bool encima,
                                     QWidget* padre = nullptr);

}  // namespace zv
