// Talmor: program entry point.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"
#include "core/ui/error_frm.h"
#include "core/errores.h"
#include "core/mensajes.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/traduccion_qt.h"
#include "platform/info_sistema.h"
#include "listing/ui/captura.h"
#include "listing/ui/enlace_panel_rtf.h"
#include "platform/arranque.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Talmor");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("RADIRO1");
  zv::InstalaTraduccionesQt();
  zv::InstalaInfoSistema(zv::InfoSistema);
  zv::CierreConSenales(app);
  zv::RegistraControlesDibujados();
  zv::RegistraVistasPickers();
  zv::InstalaCapturaElementos();
  zv::RegistraPanelRtf();
  zv::CargaMensajes();
  QMainWindow w;
  w.setWindowTitle("Talmor");
  // Until its checks exist the window says so rather than showing an empty
  // frame.
  auto* aviso = new QLabel(QString::fromStdString(zv::Msg(1960)), &w);
  aviso->setWordWrap(true);
  aviso->setAlignment(Qt::AlignCenter);
  aviso->setMargin(24);
  w.setCentralWidget(aviso);
  w.resize(640, 480);
  w.show();
  if (zv::TerminacionPedida()) return 0;
  return app.exec();
}
