#pragma once
// The about box: the product, the people behind it and their links. Modeless;
// a click on the background or on the product name closes it, and closing it
// in any way runs the caller's continuation (the main window shows again).
#include <functional>

#include "core/ui/vista_formulario.h"

namespace zv {

class Autor : public VistaFormulario {
  Q_OBJECT
 public:
  explicit Autor(std::function<void()> al_cerrar, QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::function<void()> al_cerrar_;
};

// "Autores...": shows the about box modeless (on top when encima); al_cerrar
// runs once when it closes.
Autor* MuestraAutor(std::function<void()> al_cerrar, QWidget* padre = nullptr, bool encima = false);

}  // namespace zv
