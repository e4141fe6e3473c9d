#include "section_checker/ui/ventanas_talmor.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "core/datos_generales.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/lienzo_formas.h"
#include "controls/ui/vista_pickers.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/splash_talmor.h"
#include "section_checker/ui/vista_menu_talmor.h"
#include "section_checker/ui/vista_splash_talmor.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/vista_qt.h"

namespace zv {

void RegistraVentanasTalmor(Aplicacion& app) {
  app.Registra("Splash", [&app] { return std::make_unique<SplashTalmor>(app); });
  app.RegistraVista("Splash", VistaQtDe<VistaSplashTalmor, SplashTalmor>());
  app.Registra("Menu", [&app] {
    auto m = std::make_unique<MenuTalmor>(app);
    m->On("UCBexplorer", Evento::Click, [] { AbreCarpeta(CarpetaObra); });
    return m;
  });
  app.RegistraVista("Menu", VistaQtDe<VistaMenuTalmor, MenuTalmor>());
  // The section checks (frmSeccFlxVig, ...) and the concrete-properties
  // window register here as each arrives; until then their buttons stay
  // disabled.
  RegistraElementos(app, ElementosTalmor(), RegistraVistasTalmor);
}

void RegistraVistasTalmor() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoFormas();
}

void InstalaPlataformaTalmor() {
  MenuTalmor::FijaTamanoPantalla([] {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return std::pair{0, 0};
    const QSize t = s->size();
    return std::pair{t.width(), t.height()};
  });
  SplashTalmor::FijaSeparadorDelSistema(
      [] { return QString(QLocale::system().decimalPoint()).toStdString(); });
}

}  // namespace zv
