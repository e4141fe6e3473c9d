#pragma once
// The Qt view of the delete window (model: shell/borra_est.h) and the main
// window's "Borrar" command.
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/borra_est.h"

namespace zv {

class VistaBorraEst : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaBorraEst(BorraEst& f, QWidget* parent = nullptr);
};

// Asks, and sends the work obra of v.carpeta to the trash; then rebuilds
// the works list. True when the work was deleted.
bool BorraObra(const VentanaObras& v, const std::string& obra, bool encima,
               QWidget* padre = nullptr);

}  // namespace zv
