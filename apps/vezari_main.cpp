// Vezari: program entry point.
#include <QApplication>

#include "core/ui/error_frm.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/traduccion_qt.h"
#include "platform/info_sistema.h"
#include "platform/arranque.h"
#include "works_finder/ui/vista_vezari.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vezari");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("Zelvarin4");
  zv::InstalaTraduccionesQt();
  zv::InstalaFuenteInterfaz();
  zv::InstalaInfoSistema(zv::InfoSistema);
  zv::CierreConSenales(app);
  int r = 0;
  {
    zv::FrmVezari w;
    w.show();
    r = app.exec();
  }
  return r;
}
