#pragma once
// The Qt view of the "Normativa y Unidades" window (model: core/sist_unid.h).
#include "core/ui/vista_formulario.h"

namespace zv {

class VistaSistUnid : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaSistUnid(Formulario& f, QWidget* parent = nullptr);
};

// Opens the window modally (on top when encima) and returns when it closes.
void MuestraSistUnid(bool encima, QWidget* padre = nullptr);

}  // namespace zv
