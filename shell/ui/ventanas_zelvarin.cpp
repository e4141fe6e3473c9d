#include "shell/ui/ventanas_zelvarin.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "core/datos_generales.h"
#include "core/sist_unid.h"
#include "core/ui/vista_sist_unid.h"
#include "listing/ui/listado_vista.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/menu.h"
#include "shell/splash.h"
#include "shell/ui/enlaces_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_splash.h"

namespace zv {

void RegistraVentanasZelvarin(Aplicacion& app, const std::string& argumento,
                              const std::string& cwd) {
  app.Registra("Splash", [&app, argumento, cwd] {
    return std::make_unique<Splash>(app, argumento, cwd);
  });
  app.RegistraVista("Splash", VistaQtDe<VistaSplash, Splash>());
  app.Registra("Menu", [&app] { return std::make_unique<Menu>(app); });
  app.RegistraVista("Menu", VistaQtDe<VistaMenu, Menu>());
  app.RegistraVentana("LIST", [] {
    auto v = CreaListado(CarpetaObra, EHE);
    VentanaCreada r;
    r.modelo = &v->Logica();
    r.vista = std::make_unique<VistaQt>(v.release());
    return r;
  });
  app.Registra("SistUnid", [] { return CreaSistUnid(); });
  app.RegistraVista("SistUnid", VistaQtDe<VistaSistUnid>());
  RegistraEnlacesZelvarin(app);
}

void InstalaPlataformaZelvarin() {
  Menu::FijaTamanoPantalla([] {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return std::pair{0, 0};
    const QSize t = s->size();
    return std::pair{t.width(), t.height()};
  });
  Splash::FijaSeparadorDelSistema(
      [] { return QString(QLocale::system().decimalPoint()).toStdString(); });
}

}  // namespace zv
