#pragma once
// The Qt view of the language window (model: shell/frm_idioma.h) and the
// main window's "Elegir idioma" command.
#include "core/ui/vista_formulario.h"
#include "shell/frm_idioma.h"

namespace zv {

class VistaIdioma : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaIdioma(FrmIdioma& f, QWidget* parent = nullptr);
};

// The whole language change (CambiaIdioma) with the window shown modally.
void EligeIdioma(const AccionesIdioma& a, bool encima, QWidget* padre = nullptr);

}  // namespace zv
