#pragma once
// The guide window: the program guide "prog" (also the start-up reminder,
// with the check box that switches it), the frequent questions "faq" and the
// novelties "Noved"; print, save and close.
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/common/ventanas_ayuda.h"

namespace zv {

class PanelRtf;

class Instrucc : public VistaFormulario {
  Q_OBJECT
 public:
  explicit Instrucc(const std::string& pagina, QWidget* parent = nullptr);
  InstruccModelo& Modelo() const {
    return static_cast<InstruccModelo&>(VistaFormulario::Modelo());
  }
  PanelRtf* Panel() const { return panel_; }

 private:
  PanelRtf* panel_;
  std::string documento_;
};

// The help menu's guide items: PaginaInstrucc := pagina, then the window
// modally (on top when encima).
void MuestraInstrucc(const std::string& pagina, QWidget* padre = nullptr, bool encima = false);

// What the main window shows when it loads. A pending update (set by the
// hidden check) is offered first: the flag is cleared, the update window
// shows modeless and no reminder follows. Otherwise, at start-up
// (al_arrancar) and while "Aviso" is not "No", the guide "prog" shows
// modally. Answers what was shown.
enum class AvisoArranque { Nada, Actualizacion, Recordatorio };
AvisoArranque MuestraAvisosDeArranque(QWidget* menu, bool al_arrancar, bool modo_pruebas = false,
                                      bool encima = false);

}  // namespace zv
