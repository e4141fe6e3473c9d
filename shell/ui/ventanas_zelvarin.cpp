#include "shell/ui/ventanas_zelvarin.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "building/frm_accio.h"
#include "concrete/elementos_hormigon.h"
#include "concrete/ui/vista_vig_horm.h"
#include "steel/elementos_acero.h"
#include "steel/ui/vista_vig_met.h"
#include "shell/common/estado_programa.h"
#include "shell/common/ui/vista_help.h"
#include <QApplication>
#include "building/ui/vista_accio.h"
#include "building/ui/vista_datos_gen.h"
#include "core/datos_generales.h"
#include "core/sist_unid.h"
#include "core/ui/vista_sist_unid.h"
#include "listing/ui/listado_vista.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/ui/vista_cimentacion.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "rehabilitation/ui/vista_rehabilitacion.h"
#include "masonry/elementos_fabrica.h"
#include "masonry/frm_fabrica.h"
#include "masonry/ui/vista_fabrica.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/menu.h"
#include "shell/splash.h"
#include "shell/ui/menu_obras.h"
#include "shell/ui/enlaces_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_splash.h"
#include "timber/elementos_madera.h"
#include "timber/ui/vista_vig_made.h"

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
    r.modelo = &v->Modelo();
    r.vista = std::make_unique<VistaQt>(v.release());
    return r;
  });
  app.RegistraVentana("DAGE", [] {
    auto* v = new VistaDatosGen();
    VentanaCreada r;
    r.modelo = &v->Modelo();
    r.vista = std::make_unique<VistaQt>(v);
    return r;
  });
  RegistraElementos(app, ElementosHormigon(), RegistraVistasHormigon);
  RegistraElementos(app, ElementosAcero(), RegistraVistasAcero);
  RegistraElementos(app, ElementosMadera(), RegistraVistasMadera);
  RegistraElementos(app, ElementosFabrica(), RegistraVistasFabrica);
  RegistraElementos(app, ElementosCimentacion(), RegistraVistasCimentacion);
  RegistraElementos(app, ElementosRehabilitacion(), RegistraVistasRehabilitacion);
  app.Registra("frmFabrica", [] { return std::make_unique<FrmFabrica>(); });
  app.RegistraVista("frmFabrica", [](Formulario& f) -> std::unique_ptr<VistaVentana> {
    RegistraVistasFabrica();
    return std::make_unique<VistaQt>(new VistaFabrica(dynamic_cast<FrmFabrica&>(f)));
  });
  // The building-data window's masonry button: the dialog modeless beside
  // it, shown with the always-on-top preference (Muestra applies it); a
  // second click brings the open one to the front.
  // The controller running then (a test's may be gone by a later one).
  InstalaAbridorFabrica({[](DatosGen& d) {
                           Aplicacion* a = Aplicacion::Actual();
                           if (!a) return;
                           FormOrigenFabrica = "DatosGen";
                           if (auto* f = dynamic_cast<FrmFabrica*>(a->Carga("frmFabrica")))
                             f->FijaReceptor(&d);
                           a->Muestra("frmFabrica");
                         },
                         [] {
                           if (Aplicacion* a = Aplicacion::Actual()) a->Descarga("frmFabrica");
                         }});
  app.Registra("ACCI", [] { return CreaAccio(); });
  app.RegistraVista("ACCI", [](Formulario& f) -> std::unique_ptr<VistaVentana> {
    return std::make_unique<VistaQt>(CreaVistaAccio(f));
  });
  app.RegistraVentana("frmHormigon", [] {
    auto* v = new VistaHormigon();
    VentanaCreada r;
    r.modelo = &v->Modelo();
    r.vista = std::make_unique<VistaQt>(v);
    return r;
  });
  app.Registra("SistUnid", [] { return CreaSistUnid(); });
  app.RegistraVista("SistUnid", VistaQtDe<VistaSistUnid>());
  RegistraComandosObras();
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
