/*
 * Implements the Interaccion calls with modal Qt message boxes parented to dueno_. The program's
 * icon and button choices are mapped to Qt's, and the clicked button is mapped back. Every text
 * passes through Q, which makes line breaks uniform.
 */
#include "works_finder/ui/interaccion_qt.h"

#include <QMessageBox>
#include <QString>

namespace zv {

namespace {
QString Q(const std::string& s) {
  QString t = QString::fromStdString(s);
  // CR LF must be replaced before lone CR, or "a\r\nb" would become "a\n\nb" instead of "a\nb".
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}
}  // namespace

Boton InteraccionQt::MsgBox(const std::string& texto, Botones botones, Icono icono,
                            const std::string& titulo) {
  QMessageBox box(dueno_);
  box.setWindowTitle(Q(titulo));
  box.setText(Q(texto));
  switch (icono) {
    case Icono::Informacion: box.setIcon(QMessageBox::Information); break;
    case Icono::Exclamacion: box.setIcon(QMessageBox::Warning); break;
    case Icono::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: box.setIcon(QMessageBox::Question); break;
    case Icono::Ninguno: break;
  }
  // Starts as Ok so that an unmatched choice still shows a button.
  QMessageBox::StandardButtons b = QMessageBox::Ok;
  switch (botones) {
    case Botones::Ok: b = QMessageBox::Ok; break;
    case Botones::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Botones::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
    case Botones::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Botones::RetryCancel: b = QMessageBox::Retry | QMessageBox::Cancel; break;
  }
  box.setStandardButtons(b);
  switch (box.exec()) {
    case QMessageBox::Yes: return Boton::Yes;
    case QMessageBox::No: return Boton::No;
    case QMessageBox::Cancel: return Boton::Cancel;
    case QMessageBox::Retry: return Boton::Retry;
    // Ok and any other result map to Boton::Ok.
    default: return Boton::Ok;
  }
}

Boton InteraccionQt::MostrarError(const std::string& proc, const AppError& e) {
  // The title is the procedure name; the body is the error number, a space, then the message.
  QMessageBox::critical(dueno_, Q(proc), Q(std::to_string(e.number()) + " " + e.what()));
  return Boton::Ok;
}

void InteraccionQt::Avisos(const std::vector<std::string>& avisos, const std::string& titulo) {
  std::string t;
  // Each warning goes on its own line of a single box.
  for (const auto& a : avisos) t += a + "\n";
  QMessageBox::warning(dueno_, Q(titulo), Q(t));
}

}  // namespace zv
