// Vezari: program entry point.
#include <QApplication>

#include "core/ui/interaccion_qt.h"
#include "platform/arranque.h"
#include "works_finder/ui/frm_vezari.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vezari");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("Zelvarin4");
  zv::CierreConSenales(app);
  int r = 0;
  {
    zv::FrmVezari w;
    w.show();
    r = app.exec();
  }
  return r;
}
