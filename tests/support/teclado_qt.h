#pragma once
// What a user does with keyboard and mouse, for widget tests: the events go
// through the widget's own handling (and any event filter on it).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <string>

namespace zv::prueba {

// Types the text into a widget as keystrokes.
inline void Teclea(QWidget* w, const std::string& texto) {
  for (QChar ch : QString::fromStdString(texto)) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &pulsa);
  }
}

// A left click at a point of the widget (its centre by default).
inline void Clic(QWidget* w, QPointF p = QPointF(-1, -1)) {
  if (p.x() < 0) p = QPointF(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &baja);
  QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &sube);
}

}  // namespace zv::prueba
