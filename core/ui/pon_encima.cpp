#include "core/ui/pon_encima.h"

#include <QWidget>
#include <QWindow>

namespace zv {

void PonEncima(bool encima, QWidget* ventana) {
  if (!ventana) return;
  QWidget* w = ventana->window();
  Qt::WindowFlags f = w->windowFlags();
  f.setFlag(Qt::WindowStaysOnTopHint, encima);
  if (f != w->windowFlags()) {
    if (QWindow* h = w->windowHandle()) {
      // setWindowFlags would hide the window (and end a running modal
      // loop); tell the widget and the window system separately instead.
      w->overrideWindowFlags(f);
      h->setFlags(f);
    } else {
      w->setWindowFlags(f);
    }
  }
  if (w->isVisible()) {
    w->raise();
    w->activateWindow();
  }
}

}  // namespace zv
