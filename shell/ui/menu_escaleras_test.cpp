// The stair window from the main window's concrete menu: a new work,
// "Escaleras", a calculated stair with its two coefficients and its
// listing, back to the menu.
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

// Same lookup as in the other menu tests: visible, named, and of type V, or nullptr.
template <class V>
V* VentanaEscalera(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

// Each test gets its own application and temporary works folder; the main window opens on that
// folder without the reminder.
class MenuEscaleras : public EntornoShell {
 protected:
  MenuEscaleras() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(MenuEscaleras, StairFromTheConcreteMenu) {
  CreaObra("Naves", "Nave");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaEscalera<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  // Selecting the one work is what the stair listing's folder depends on.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  QAction* escaleras = menu->Accion("mnuEscal");
  ASSERT_NE(escaleras, nullptr);
  EXPECT_EQ(escaleras->text().toStdString(), "Escaleras");
  ASSERT_TRUE(escaleras->isEnabled());
  escaleras->trigger();
  ProcesaPendientesQt();
  // The stair window sets the help topic to "ESCH" when it opens.
  EXPECT_EQ(TemaAyuda, "ESCH");
  auto* v = VentanaEscalera<VistaFormulario>("frmEscHorm");
  ASSERT_NE(v, nullptr);
  // Option 3 of OptLosa is chosen before CmdCalcular runs the calculation.
  QTest::mouseClick(v->Widget("OptLosa", 3), Qt::LeftButton);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // Both result boxes, TxtRes1 at indexes 0 and 1, must be filled after the calculation.
  for (int i = 0; i < 2; ++i) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("TxtRes1", i));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_FALSE(caja_w->text().isEmpty()) << i;
  }
  // The listing name carries the element's title and the number 01 for the first stair saved in
  // this work.
  EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + "/Escalera Hormigón 01.lHZ"));
  v->close();
  ProcesaPendientesQt();
  // The menu is found shown again once the stair window has closed.
  EXPECT_NE(VentanaEscalera<VistaMenu>("Menu"), nullptr);
}

}  // namespace
}  // namespace zv
