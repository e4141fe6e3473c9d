// The existing waffle and solid slab windows from the main window's
// "Rehabilitación" menu: a new work, the window, a calculated panel with
// its coefficients and its listing, back to the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <filesystem>

#include "core/ajustes.h"
#include "core/mensajes.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace menu_rh_placa {
namespace {

using prueba::EntornoShell;

template <class V>
V* VentanaRhPlaca(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

class MenuRhPlaca : public EntornoShell {
 protected:
  MenuRhPlaca() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(MenuRhPlaca, BothSlabsFromTheRehabilitationMenu) {
  struct Caso {
    const char* accion;
    const char* texto;
    const char* codigo;
    const char* ventana;
    const char* listado;
  };
  CreaObra("Naves", "Nave");
  for (const Caso& c : {Caso{"mnuRforjadoReticHA", "HA Forjado Reticular", "RHFR", "frmRhForjRet",
                             "/Forjado Reticular 01.lER"},
                        Caso{"mnuRforjadoMaciHA", "HA Placa Maciza", "RHFM", "frmRhForMaci",
                             "/Forjado Macizo 01.lEL"}}) {
    SCOPED_TRACE(c.codigo);
    app_.Muestra("Menu");
    QPointer<VistaMenu> menu = VentanaRhPlaca<VistaMenu>("Menu");
    ASSERT_NE(menu, nullptr);
    auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    QAction* a = menu->Accion(c.accion);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text().toStdString(), c.texto);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    ProcesaPendientesQt();
    EXPECT_EQ(TemaAyuda, c.codigo);
    auto* v = VentanaRhPlaca<VistaFormulario>(c.ventana);
    ASSERT_NE(v, nullptr);
    v->Modelo()["CmbPlanta"].UsuarioElige(1);
    QTest::mouseClick(v->Widget("OpPosPil", 1), Qt::LeftButton);
    QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* r : {"TxtRes1", "TxtRes2"}) {
      auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(r));
      ASSERT_NE(caja_w, nullptr);
      EXPECT_FALSE(caja_w->text().isEmpty()) << r;
    }
    // The depth verdict's text, or the deflection ratio.
    auto* res3 = qobject_cast<QLineEdit*>(v->Widget("TxtRes3"));
    ASSERT_NE(res3, nullptr);
    EXPECT_EQ(res3->text().toStdString(), v->Modelo()["TxtRes3"].Text());
    EXPECT_TRUE(v->Modelo()["TxtRes3"].Text() == Msg(294) ||
                v->Modelo()["TxtRes3"].Text() == Msg(295) ||
                v->Modelo()["TxtRes3"].Text().rfind("1/", 0) == 0);
    EXPECT_TRUE(v->Widget("UCfrRes")->isVisible());
    EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + c.listado));
    v->close();
    ProcesaPendientesQt();
    EXPECT_NE(VentanaRhPlaca<VistaMenu>("Menu"), nullptr);
  }
}

}  // namespace
}  // namespace menu_rh_placa
}  // namespace zv
