#pragma once
// The Qt view of the masonry characteristics dialog (masonry/frm_fabrica.h),
// modeless beside the building-data window, modal over a wall or lintel
// window.
#include <QWidget>

#include "core/ui/vista_formulario.h"
#include "masonry/frm_fabrica.h"

namespace zv {

class VistaFabrica : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaFabrica(FrmFabrica& f, QWidget* parent = nullptr);
};

// Registers the widget kinds the masonry views draw and installs the modal
// shower of the dialog: a child of the active window (its opener), so it
// stays above it. Idempotent.
void RegistraVistasFabrica();

}  // namespace zv
