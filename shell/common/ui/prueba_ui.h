#pragma once
// What the help-side window tests share: messages and window texts of the
// shipped Spanish pack, settings in memory, a recorder for message boxes and
// a temporary per-user data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QElapsedTimer>
#include <functional>
#include <string>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::prueba {

class VentanaAyudaTest : public ::testing::Test {
 public:
  // Runs the event loop until hecho() or the time is up.
  static bool Espera(const std::function<bool()>& hecho, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!hecho() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
  }
  static void Procesa(int ms = 50) {
    Espera([] { return false; }, ms);
  }

 protected:
  void SetUp() override {
    programa_ = CarpetaPrograma();
    datos_ = CarpetaDatosUsuario();
    FijaCarpetaDatosUsuario(tmp_ / "datos");
    CargaMensajes();
  }
  void TearDown() override {
    // A window a test left open or closed is gone now: the next test's
    // windows must not open over it.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FijaCarpetaPrograma(programa_);
    FijaCarpetaDatosUsuario(datos_);
  }
  const InteraccionGrabadora& Cajas() { return *rec_; }

  CarpetaTemporal tmp_;
  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada rec_;

 private:
  std::string programa_, datos_;
};

}  // namespace zv::prueba
