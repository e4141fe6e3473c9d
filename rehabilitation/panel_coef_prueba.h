#pragma once
// The test host of the safety-coefficient panel: the framework's fake
// element (tests/support/elemento_prueba.h) carrying one panel as every
// rehabilitation window does (defaults at load, the control-level rows left
// to the panel, the listing toggle's hook, the restore after a pick).
#include "rehabilitation/panel_coef.h"
#include "tests/support/elemento_prueba.h"

namespace zv::prueba {

class FrmPruebaCoef : public FrmPrueba {
 public:
  PanelCoef panel{*this};

 protected:
  void DeclaraControles(Formulario& f) override {
    FrmPrueba::DeclaraControles(f);
    f.FijaTamano(9600, 7200);
    panel.Declara({4680, 60, 1500, 390}, 120, 540);
  }
  void FijaDefectos(Formulario&) override { panel.CargaDefectos(); }
  bool ControlDeObraEnVentana() const override { return false; }
  void TrasAlternarListado(Formulario&) override { panel.TrasAlternarListado(); }
  void TrasElegir(Formulario&) override { panel.Restaura(); }
};

}  // namespace zv::prueba
