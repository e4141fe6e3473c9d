#pragma once
// For Talmor's on-screen tests: the program's environment with Qt views,
// Talmor's windows registered and its start done, and a window opened the
// way a user opens it, by its button on the main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "controls/ui/enlace_dibujados.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/ventanas_talmor.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"

namespace zv::prueba {

class VistaTalmorPrueba : public EntornoTalmor {
 protected:
  // boton: the main window's button; ventana: the key the window opens under.
  VistaTalmorPrueba(const char* boton, const char* ventana) : boton_(boton), ventana_(ventana) {
    RegistraControlesDibujados();
    InstalaPlataformaQt(app_);
    RegistraVentanasTalmor(app_);
    InicializaTalmor();
  }
  // The window's view, or null when the main window is missing or the
  // click opened nothing.
  VistaFormulario* AbreDesdeMenu() {
    Formulario* menu = app_.Ventana("Menu");
    if (!menu) return nullptr;
    EXPECT_TRUE((*menu)[boton_].Enabled());
    QTest::mouseClick(VistaDe(*menu)->Widget(boton_), Qt::LeftButton);
    ProcesaPendientesQt();
    Formulario* f = app_.Ventana(ventana_);
    return f ? VistaDe(*f) : nullptr;
  }
  static QLineEdit* Caja(VistaFormulario& v, const char* n, int i = -1) {
    return qobject_cast<QLineEdit*>(v.Widget(n, i));
  }
  Aplicacion app_;

 private:
  const char* boton_;
  const char* ventana_;
};

}  // namespace zv::prueba
