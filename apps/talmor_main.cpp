// Talmor: program entry point.
#include <QApplication>

#include "core/errores.h"
#include "core/ui/error_frm.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/traduccion_qt.h"
#include "platform/arranque.h"
#include "platform/info_sistema.h"
#include "section_checker/talmor.h"
#include "section_checker/ui/ventanas_talmor.h"
#include "shell/common/ui/vista_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Talmor");
  zv::IniciaCarpetas();
  // Talmor's own program folder, per-user folder, settings and version.
  zv::IniciaTalmor();
  zv::InstalaInteraccionQt(zv::AjustesTalmor, {zv::VersionMayorTalmor, zv::VersionMenorTalmor,
                                               zv::VersionRevisionTalmor});
  zv::InstalaTraduccionesQt();
  zv::InstalaFuenteInterfaz();
  zv::InstalaInfoSistema(zv::InfoSistema);
  zv::CierreConSenales(app);
  zv::RegistraVistasPrograma();
  int r = 0;
  {
    zv::Aplicacion talmor;
    zv::InstalaPlataformaQt(talmor);
    zv::InstalaPlataformaTalmor();
    zv::RegistraVentanasTalmor(talmor);
    talmor.Muestra("Splash");
    if (!talmor.Terminada() && !zv::TerminacionPedida()) r = app.exec();
  }
  return r;
}
