#include "shell/ui/ventana_modal.h"

#include <QEventLoop>

#include "core/errores.h"
#include "core/ui/pon_encima.h"

namespace zv {

void EjecutaVentanaModal(VistaFormulario& vista, bool encima, const char* proc_carga) {
  Formulario& f = vista.Modelo();
  vista.setWindowFlag(Qt::Window);
  vista.setWindowModality(Qt::ApplicationModal);
  if (!Protege(proc_carga, [&] { f.Carga(); })) return;
  PonEncima(encima, &vista);
  QEventLoop bucle;
  QObject::connect(&vista, &VistaFormulario::descargado, &bucle, &QEventLoop::quit);
  f.Show();
  if (f.Cargado()) bucle.exec();
}

}  // namespace zv
