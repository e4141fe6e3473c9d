// The corbel and deep-beam windows from the main window's concrete menu: a
// new work, the window, a calculated element with its coefficients and its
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

// Returns the visible top-level widget with that object name and of type V, skipping hidden ones;
// nullptr if none matches.
template <class V>
V* VentanaMensula(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

// Both tests start from this setup: windows registered as at start, the works folder in settings
// and the reminder stored as "No" so no guide window appears.
class MenuMensula : public EntornoShell {
 protected:
  MenuMensula() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

// The corbel path: open the single work, trigger "Mensula", calculate, and check the results, the
// listing and the return to the menu.
TEST_F(MenuMensula, CorbelFromTheConcreteMenu) {
  CreaObra("Naves", "Nave");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaMensula<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  // Clicking the only work opens it, so the listing written later goes to its folder.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  QAction* mensula = menu->Accion("Mensula");
  ASSERT_NE(mensula, nullptr);
  EXPECT_EQ(mensula->text().toStdString(), "Ménsula Corta");
  ASSERT_TRUE(mensula->isEnabled());
  mensula->trigger();
  ProcesaPendientesQt();
  // The help topic follows the corbel window as it opens.
  EXPECT_EQ(TemaAyuda, "HMEN");
  auto* v = VentanaMensula<VistaFormulario>("frmMensCorta");
  ASSERT_NE(v, nullptr);
  // Index 1 of OpTipo is clicked before calculating.
  QTest::mouseClick(v->Widget("OpTipo", 1), Qt::LeftButton);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // Four result boxes, TxtRes1 at indexes 0 to 3, must each hold text afterwards.
  for (int i = 0; i < 4; ++i) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("TxtRes1", i));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_FALSE(caja_w->text().isEmpty()) << i;
  }
  // The first corbel saved in the work gives a listing numbered 01.
  EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + "/Ménsula 01.lHW"));
  v->close();
  ProcesaPendientesQt();
  EXPECT_NE(VentanaMensula<VistaMenu>("Menu"), nullptr);
}

// The deep-beam path through "Vigapared", with a plan choice and two check boxes set before
// calculating.
TEST_F(MenuMensula, DeepBeamFromTheConcreteMenu) {
  CreaObra("Naves", "Nave");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaMensula<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  QAction* pared = menu->Accion("Vigapared");
  ASSERT_NE(pared, nullptr);
  EXPECT_EQ(pared->text().toStdString(), "Viga Pared");
  ASSERT_TRUE(pared->isEnabled());
  pared->trigger();
  ProcesaPendientesQt();
  // The deep-beam window sets its own help topic, "HVPR".
  EXPECT_EQ(TemaAyuda, "HVPR");
  auto* v = VentanaMensula<VistaFormulario>("frmVigPared");
  ASSERT_NE(v, nullptr);
  // The model's combo gets index 1 as if the user chose it, without a click on the widget.
  v->Modelo()["CmbPlanta"].UsuarioElige(1);
  // ChkPuntual and ChVigDer are each clicked once before CmdCalcular runs.
  QTest::mouseClick(v->Widget("ChkPuntual"), Qt::LeftButton);
  QTest::mouseClick(v->Widget("ChVigDer"), Qt::LeftButton);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // All three result boxes must be filled by the calculation.
  for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"}) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(r));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_FALSE(caja_w->text().isEmpty()) << r;
  }
  // The listing name here includes "Pilar 01-02" ahead of its extension, unlike the corbel's plain
  // numbered name.
  EXPECT_TRUE(std::filesystem::exists(Obra("Naves") + "/Viga Pared. Pilar 01-02.lHY"));
  v->close();
  ProcesaPendientesQt();
  // Closing the deep-beam window must show the main window again.
  EXPECT_NE(VentanaMensula<VistaMenu>("Menu"), nullptr);
}

}  // namespace
}  // namespace zv
