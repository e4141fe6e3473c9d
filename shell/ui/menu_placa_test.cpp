// The two-way slab windows from the main window's concrete menu: a new
// work, "Forjado Reticular" and "Placa maciza", a calculated corner panel
// with its result panel, back to the menu.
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

template <class V>
V* VentanaPlacaMenu(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

class MenuPlaca : public EntornoShell {
 protected:
  MenuPlaca() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(MenuPlaca, SlabWindowsFromTheConcreteMenu) {
  CreaObra("Bloque", "Viviendas");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaPlacaMenu<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  struct Caso {
    const char* item;
    const char* texto;
    const char* codigo;
    const char* ventana;
    const char* listado;
  };
  for (const Caso& c : {Caso{"Forjado_Reticular", "Forjado Reticular", "FORR", "frmForjRet",
                             "Forjado Reticular 01.lHR"},
                        Caso{"mnuForjMacizo", "Placa maciza", "FORP", "frmForMaci",
                             "Forjado Macizo 01.lHQ"}}) {
    SCOPED_TRACE(c.codigo);
    // The main window comes back as a new view after an element window.
    menu = VentanaPlacaMenu<VistaMenu>("Menu");
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->Accion(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), c.texto);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ProcesaPendientesQt();
    EXPECT_EQ(TemaAyuda, c.codigo);
    auto* v = VentanaPlacaMenu<VistaFormulario>(c.ventana);
    ASSERT_NE(v, nullptr);
    QTest::mouseClick(v->Widget("OpPosPil", 2), Qt::LeftButton);
    QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
    EXPECT_TRUE(v->Widget("UCfrRes")->isVisible());
    for (int k = 0; k < 12; ++k) {
      auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("txtMf", k));
      ASSERT_NE(caja_w, nullptr);
      EXPECT_FALSE(caja_w->text().isEmpty()) << k;
    }
    EXPECT_TRUE(std::filesystem::exists(Obra("Bloque") + "/" + c.listado));
    QTest::mouseClick(v->Widget("Command2"), Qt::LeftButton);
    v->close();
    ProcesaPendientesQt();
    EXPECT_NE(VentanaPlacaMenu<VistaMenu>("Menu"), nullptr);
  }
}

}  // namespace
}  // namespace zv
