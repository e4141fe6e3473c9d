// The one-way floor windows from the main window's concrete menu: a work,
// "Forjado Unidireccional" and "Forjado in situ", each calculated with its
// four coefficients and its listing, back to the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <filesystem>

#include "core/ajustes.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace {

using prueba::EntornoShell;

// Finds the shown top-level window of that name and view type; returns nullptr when none is
// visible.
template <class V>
V* VentanaForjados(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

// Registers the program's windows on a temporary works folder and points the main window there
// with the reminder switched off.
class MenuForjados : public EntornoShell {
 protected:
  MenuForjados() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(MenuForjados, BothFloorWindowsFromTheConcreteMenu) {
  CreaObra("Naves", "Nave");
  // One row per floor window: the menu action's key, its visible text, the help topic, the
  // window's object name and the listing file expected in the work.
  struct Caso {
    const char* accion;
    const char* texto;
    const char* codigo;
    const char* ventana;
    const char* listado;
  };
  const Caso casos[] = {
      {"Forjado_Unidireccional", "Forjado Unidireccional", "FORU", "frmForjUnid",
       "Forjado Unidir. 01.lHU"},
      {"mnuForjSitu", "Forjado in situ", "FORS", "frmForjSitu", "Forjado in Situ 01.lHS"}};
  // The menu is shown and the work picked again on each pass, since the previous floor window
  // ended by closing back to it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    app_.Muestra("Menu");
    QPointer<VistaMenu> menu = VentanaForjados<VistaMenu>("Menu");
    ASSERT_NE(menu, nullptr);
    auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    // Picking the single work opens it; the listing is checked inside its folder.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    QAction* accion = menu->Accion(c.accion);
    ASSERT_NE(accion, nullptr);
    EXPECT_EQ(accion->text().toStdString(), c.texto);
    ASSERT_TRUE(accion->isEnabled());
    accion->trigger();
    ProcesaPendientesQt();
    // The help topic must follow the window just opened, "FORU" or "FORS".
    EXPECT_EQ(TemaAyuda, c.codigo);
    auto* v = VentanaForjados<VistaFormulario>(c.ventana);
    ASSERT_NE(v, nullptr);
    // No option is changed: the window's own starting values are calculated, and all four result
    // boxes must then hold text.
    QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"}) {
      auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(n));
      ASSERT_NE(caja_w, nullptr);
      EXPECT_FALSE(caja_w->text().isEmpty()) << n;
    }
    // Each window writes its own listing, numbered 01 because it is the first of its kind in this
    // work.
    EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + "/" + c.listado));
    v->close();
    ProcesaPendientesQt();
    // After closing, the main window must be visible for the next case.
    EXPECT_NE(VentanaForjados<VistaMenu>("Menu"), nullptr);
  }
}

}  // namespace
}  // namespace zv
