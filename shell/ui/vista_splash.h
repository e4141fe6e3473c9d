#pragma once
// The start-up window on screen: title, version and credits; its timer
// follows the model's Timer1, a click anywhere closes it.
#include <QTimer>

#include "core/ui/vista_formulario.h"
#include "shell/splash.h"

namespace zv {

class VistaSplash : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaSplash(Splash& s, QWidget* parent = nullptr);
  QTimer* Temporizador() const { return timer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  void ReflejaTimer();
  Splash& splash_;
  QTimer* timer_;
};

}  // namespace zv
