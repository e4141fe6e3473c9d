#include "shell/common/ui/vista_qt.h"

#include "core/ui/vista_elemento.h"

#include <QApplication>
#include <QThread>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"
#include "core/ui/pon_encima.h"
#include "listing/ui/enlace_panel_rtf.h"

namespace zv {

VistaQt::~VistaQt() { delete vista_.data(); }

void VistaQt::PonEncima(bool encima) {
  if (vista_) zv::PonEncima(encima, vista_.data());
}

void VistaQt::EjecutaModal() {
  if (vista_) EjecutaModalmente(*vista_);
}

void RegistraVistasPrograma() {
  RegistraControlesDibujados();
  RegistraVistasPickers();
  RegistraPanelRtf();
}

void InstalaPlataformaQt(Aplicacion& app) {
  QApplication::setQuitOnLastWindowClosed(false);
  app.FijaPlataforma(
      [&app] {
        // A deferred delete is delivered only when control is back in the
        // event loop that was running when it was posted.
        auto* testigo = new QObject;
        // The controller may be gone by then (the program returning): only
        // the living one is asked.
        Aplicacion* a = &app;
        QObject::connect(testigo, &QObject::destroyed, [a] {
          if (Aplicacion::Actual() == a) a->ProcesaPendientes();
        });
        testigo->deleteLater();
      },
      [] {
        // An exit asked for with no event loop running is not forgotten by
        // Qt: every later local loop (a modal window's) would return at
        // once. Only a running program loop is told to end.
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
      });
}

void ProcesaPendientesQt() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

void RegistraElementos(Aplicacion& app, const ListaElementos& lista, void (*registra_vistas)()) {
  for (const DescriptorElemento& d : lista) {
    app.RegistraVentana(d.codigo, [&d, registra_vistas] {
      if (registra_vistas) registra_vistas();
      auto* v = new VistaElemento(d.modelo());
      VentanaCreada r;
      r.modelo = &v->Modelo();
      r.vista = std::make_unique<VistaQt>(v);
      return r;
    });
  }
}

}  // namespace zv
