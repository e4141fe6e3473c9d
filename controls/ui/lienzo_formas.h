#pragma once
// The painter of the sketches made of shape and line controls
// (controls/formas_dibujo.h): a widget for the model control of kind
// "LienzoFormas" that draws the shapes and lines inside it and hosts the
// boxes the window view places inside it by their geometry.
#include <QWidget>

#include "core/formulario.h"

namespace zv {

class LienzoFormas : public QWidget, public ObservadorFormulario {
 public:
  LienzoFormas(Control& c, QWidget* padre);
  ~LienzoFormas() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  Formulario* form_;
  std::string nombre_;
};

// Registers the factory of the kind "LienzoFormas". Idempotent.
void RegistraLienzoFormas();

}  // namespace zv
