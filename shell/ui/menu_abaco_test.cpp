// The drop-panel window from the main window's concrete menu: a new work,
// the window, an edge drop panel calculated with its three coefficients and
// its listing, back to the menu.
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

// Returns the first top-level widget that is shown, carries that object name and is of view type
// V; a hidden window or one of another type is skipped, so nullptr also covers a window that was
// only hidden.
template <class V>
V* VentanaAbacoMenu(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

// Starts the program's windows as at start on the temporary works folder; the stored "No" keeps
// the start-up guide from opening over the menu.
class MenuAbaco : public EntornoShell {
 protected:
  MenuAbaco() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(MenuAbaco, DropPanelFromTheConcreteMenu) {
  CreaObra("Naves", "Nave");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaAbacoMenu<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  // Clicking the only listed work opens it, so the listing later lands in that work's folder.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  QAction* abacos = menu->Accion("Abacos");
  ASSERT_NE(abacos, nullptr);
  EXPECT_EQ(abacos->text().toStdString(), "Abacos");
  ASSERT_TRUE(abacos->isEnabled());
  abacos->trigger();
  ProcesaPendientesQt();
  // Opening the drop-panel window switches the help topic to its code.
  EXPECT_EQ(TemaAyuda, "ABAC");
  auto* v = VentanaAbacoMenu<VistaFormulario>("frmAbaco");
  ASSERT_NE(v, nullptr);
  // Index 1 of the OpPosPil options is picked before calculating; each of the three result boxes
  // must then hold text.
  QTest::mouseClick(v->Widget("OpPosPil", 1), Qt::LeftButton);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"}) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(r));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_FALSE(caja_w->text().isEmpty()) << r;
  }
  // The first calculation in the work writes its listing numbered 01 into the work's folder.
  EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + "/Abaco 01.lHV"));
  v->close();
  ProcesaPendientesQt();
  // Closing the element window must leave the main window shown again.
  EXPECT_NE(VentanaAbacoMenu<VistaMenu>("Menu"), nullptr);
}

}  // namespace
}  // namespace zv
