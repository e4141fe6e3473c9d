// Talmor: program entry point.
#include <QApplication>
#include <QMainWindow>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"
#include "core/errores.h"
#include "core/ui/interaccion_qt.h"
#include "listing/ui/captura.h"
#include "listing/ui/enlace_panel_rtf.h"
#include "platform/arranque.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Talmor");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("RADIRO1");
  zv::CierreConSenales(app);
  zv::RegistraControlesDibujados();
  zv::RegistraVistasPickers();
  zv::InstalaCapturaElementos();
  zv::RegistraPanelRtf();
  QMainWindow w;
  w.setWindowTitle("Talmor");
  w.resize(640, 480);
  w.show();
  if (zv::TerminacionPedida()) return 0;
  return app.exec();
}
