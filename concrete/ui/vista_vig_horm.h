#pragma once
// The Qt view of the continuous-beam window: every control of the model
// placed by its geometry, the elevation sketch and the listing pane.
//
//   auto w = CreaVentanaElemento("HVIG");   // after RegistraVentanasHormigon()
//   w->Abre();
//   auto* v = CreaVistaElemento(*w);         // shows it; deletes itself on close
#include "concrete/frm_vig_horm.h"
#include "core/ui/vista_formulario.h"

namespace zv {

class VistaVigHorm : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaVigHorm(FrmVigHorm& w, QWidget* parent = nullptr);
};

// Registers the widget factories the element views need (drawn controls,
// pickers, the sketch). Idempotent.
void RegistraVistasHormigon();

}  // namespace zv
