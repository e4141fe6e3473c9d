#pragma once
// The Qt side of the beam elevation sketch: a widget for the model control
// of kind "EsquemaViga" (PctViga) that paints the sketch's primitives and
// hosts its input boxes, which the window view places inside it by their
// geometry.
#include <QWidget>

#include "core/formulario.h"

namespace zv {

class LienzoEsquemaViga : public QWidget, public ObservadorFormulario {
 public:
  LienzoEsquemaViga(Formulario& f, QWidget* padre);
  ~LienzoEsquemaViga() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  Formulario* form_;
};

// Registers the factory of the kind "EsquemaViga". Idempotent.
void RegistraLienzoEsquemaViga();

}  // namespace zv
