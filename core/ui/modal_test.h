#pragma once
// Answers modal windows in widget tests: the action runs on the first
// modal window of the given class that shows (polled from the event loop
// the modal window itself runs), or gives up after 5 s. Delete the timer
// given back to stop waiting sooner.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zv {

template <class W>
QPointer<QTimer> AlAparecer(std::function<void(W*)> accion, QWidget* distinto_de = nullptr) {
  auto* t = new QTimer(qApp);
  t->setInterval(10);
  auto intentos = std::make_shared<int>(500);
  QObject::connect(t, &QTimer::timeout, t, [t, accion, distinto_de, intentos] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w && w != distinto_de && w->isVisible()) {
      t->stop();
      t->deleteLater();
      accion(w);
    } else if (--*intentos <= 0) {
      t->stop();
      t->deleteLater();
    }
  });
  t->start();
  return t;
}

}  // namespace zv
