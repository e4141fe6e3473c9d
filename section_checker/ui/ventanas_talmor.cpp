#include "section_checker/ui/ventanas_talmor.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "building/ui/vista_datos_gen.h"
#include "core/datos_generales.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/lienzo_esquema_viga.h"
#include "controls/ui/lienzo_formas.h"
#include "controls/ui/vista_pickers.h"
#include "section_checker/ayuda_talmor.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/splash_talmor.h"
#include "section_checker/ui/vista_menu_talmor.h"
#include "section_checker/talmor.h"
#include "section_checker/ui/vista_splash_talmor.h"
#include "shell/common/estado_programa.h"
#include "shell/common/ui/autor.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/vista_actualiza.h"
#include "shell/common/ui/vista_help.h"
#include "shell/common/ui/vista_qt.h"

namespace zv {

namespace {

template <class V>
VentanaCreada VentanaDe(V* v) {
  VentanaCreada r;
  r.modelo = &v->Modelo();
  r.vista = std::make_unique<VistaQt>(v);
  return r;
}

}  // namespace

void ConfiguraVentanasComunesTalmor() {
  FijaAyudaPrograma(AyudaTalmor());
  InstalaAyudaVentanas();
  ConfigAutor& autor = ConfiguracionAutor();
  autor.producto = "TALMOR";
  autor.version = std::to_string(VersionMayorTalmor);
  autor.linea = "CALCULO SECCIONES HORMIGON ARMADO";
  autor.descripcion = "Talmor: cálculo de secciones de hormigón armado";
  autor.con_idioma = false;
  autor.con_cerrar = true;
  ConfigActualiza& act = ConfiguracionActualiza();
  act.mayor = VersionMayorTalmor;
  act.menor = VersionMenorTalmor;
  act.palabra = "Talmor";
  act.titulo = "Talmor";
}

void RegistraVentanasTalmor(Aplicacion& app) {
  app.Registra("Splash", [&app] { return std::make_unique<SplashTalmor>(app); });
  app.RegistraVista("Splash", VistaQtDe<VistaSplashTalmor, SplashTalmor>());
  app.Registra("Menu", [&app] {
    auto m = std::make_unique<MenuTalmor>(app);
    m->On("UCBexplorer", Evento::Click, [] { AbreCarpeta(CarpetaObra); });
    return m;
  });
  app.RegistraVista("Menu", VistaQtDe<VistaMenuTalmor, MenuTalmor>());
  ConfiguraVentanasComunesTalmor();
  // Load and unload of Talmor's about box do nothing: closing it brings no
  // window back (Menu stays loaded under it).
  app.RegistraVentana("Autor", [] { return VentanaDe(new Autor(std::function<void()>{})); });
  // Loaded hidden by the start-up window (the silent check); shown by Menu
  // because that check found a newer Talmor, it checks again in view.
  // It is the one window Talmor puts on top.
  app.RegistraVentana("frmActualizaViaWeb", [] { return CreaVentanaActualiza(true); });
  // "Características mecánicas": Menu's place on screen, design texts.
  app.RegistraVentana("CAME", [] {
    auto* v = new VistaHormigon(nullptr, false);
    v->setWindowFlag(Qt::Window);
    return VentanaDe(v);
  });
  // The section checks register as each arrives; until then their buttons
  // stay disabled.
  RegistraElementos(app, ElementosTalmor(), RegistraVistasTalmor);
}

void RegistraVistasTalmor() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraLienzoFormas();
  RegistraLienzoEsquemaViga();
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
