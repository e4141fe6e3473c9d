#pragma once
// The Qt view of the continuous-beam window: every control of the model
// placed by its geometry, the elevation sketch and the listing pane. The
// view builds, opens and owns its window model, so the shell registers it
// whole:
//   app.RegistraVentana("HVIG", [] {
//     auto* v = new VistaVigHorm();
//     VentanaCreada r;
//     r.modelo = &v->Modelo();
//     r.vista = std::make_unique<VistaQt>(v);
//     return r;
//   });
#include "concrete/frm_vig_horm.h"
#include "core/ui/vista_formulario.h"

namespace zv {

namespace detalle {
struct PoseeVigHorm {
  FrmVigHorm logica;
};
}  // namespace detalle

class VistaVigHorm : private detalle::PoseeVigHorm, public VistaFormulario {
 public:
  explicit VistaVigHorm(QWidget* parent = nullptr);
  FrmVigHorm& Logica() { return logica; }
};

// Registers the widget factories the element views need (drawn controls,
// pickers, the sketch). Idempotent.
void RegistraVistasHormigon();

}  // namespace zv
