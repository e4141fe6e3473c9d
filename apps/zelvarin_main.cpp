// Zelvarin: program entry point.
#include <QApplication>
#include <QDir>

#include "core/errores.h"
#include "core/ui/error_frm.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/traduccion_qt.h"
#include "platform/info_sistema.h"
#include "listing/ui/captura.h"
#include "platform/arranque.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/ui/ventanas_zelvarin.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zelvarin");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("Zelvarin4");
  zv::InstalaTraduccionesQt();
  zv::InstalaFuenteInterfaz();
  zv::InstalaInfoSistema(zv::InfoSistema);
  zv::CierreConSenales(app);
  zv::RegistraVistasPrograma();
  zv::InstalaCapturaElementos();
  int r = 0;
  {
    zv::Aplicacion zelvarin;
    zv::InstalaPlataformaQt(zelvarin);
    zv::InstalaPlataformaZelvarin();
    const QStringList args = QCoreApplication::arguments();
    zv::RegistraVentanasZelvarin(zelvarin, args.size() > 1 ? args[1].toStdString() : "",
                                 QDir::currentPath().toStdString());
    zelvarin.Muestra("Splash");
    if (!zelvarin.Terminada() && !zv::TerminacionPedida()) r = app.exec();
  }
  return r;
}
