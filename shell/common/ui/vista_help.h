#pragma once
// The help window: one topic of the language's help book, scrolled so that
// the topic's heading is the first line shown; a menu of every topic; print,
// save and close.
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/common/ventanas_ayuda.h"

namespace zv {

class PanelRtf;

class FrmHelp : public VistaFormulario {
  Q_OBJECT
 public:
  // Loads the window on the topic of TemaAyuda.
  explicit FrmHelp(QWidget* parent = nullptr);
  FrmHelpModelo& Modelo() const {
    return static_cast<FrmHelpModelo&>(VistaFormulario::Modelo());
  }
  PanelRtf* Panel() const { return panel_; }
  // The document shown (empty when the missing-document text is shown).
  const std::string& Documento() const { return documento_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Muestra(const DatosTema& d);
  void IrATema();
  PanelRtf* panel_;
  std::string documento_;
};

// The help button of any window and the help menu item: shows the help
// window modally on tema (TemaAyuda holds it while the window is open and
// gets its old value back afterwards), on top when encima.
void MuestraAyuda(const std::string& tema, QWidget* padre = nullptr, bool encima = false);

// Makes every element window's help button (PideAyuda) show the help on
// its topic over the active window, on top when EnPrimerPlano.
void InstalaAyudaVentanas();

}  // namespace zv
