// The settlement window on screen (offscreen), opened by the dispatcher for
// its code "TASI" while its menu item stays hidden: fine granular soil on
// three strata, CALCULAR, both results and the listing; closed, opened
// again, picked and deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ui/modal_test.h"
#include "core/ui/vista_elemento.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/vista_menu.h"
#include "tests/support/obra_prueba.h"
#include "shell/ui/vista_nueva_est.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuAsientos : public prueba::EntornoMenu {
 protected:
  MenuAsientos() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // The main window closed with the code set, as its hidden item would.
  VistaElemento* AbreAsientos() {
    QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
    if (!menu) {
      ADD_FAILURE() << "no main window";
      return nullptr;
    }
    Formulario* m = app_.Ventana("Menu");
    EXPECT_FALSE(m->C("mnuAsientos").Visible());
    CodigoElemento = "TASI";
    m->Descarga();
    ProcesaPendientesQt();
    EXPECT_TRUE(menu.isNull());
    return VentanaVisible<VistaElemento>("frmAsientos");
  }
  // The texts below are read with a decimal comma, whatever an earlier test
  // of this program (the start-up window takes the system's) left.
  prueba::Restaura<std::string> sep_{SepDecimal, ","};
};

TEST_F(MenuAsientos, FineGranularFootingCalculatedReopenedAndDeleted) {
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) { v->findChild<QPushButton*>("si")->click(); });
  menu->Accion("Nueva")->trigger();
  ProcesaPendientesQt();
  auto* datos = VentanaVisible<VistaFormulario>("DatosGen");
  ASSERT_NE(datos, nullptr);
  QTest::mouseClick(datos->findChild<QWidget*>("Aceptar"), Qt::LeftButton);
  ProcesaPendientesQt();
  const std::string obra = Obra("Obra_01");

  VistaElemento* v = AbreAsientos();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "TASI");
  Formulario& f = v->Modelo();
  auto* suelo = qobject_cast<QComboBox*>(v->Widget("cmbSuelo"));
  ASSERT_NE(suelo, nullptr);
  suelo->setCurrentIndex(1);
  auto* estratos = qobject_cast<QComboBox*>(v->Widget("CmbEstratos"));
  ASSERT_NE(estratos, nullptr);
  estratos->setCurrentIndex(2);
  EXPECT_EQ(f["CmbMetodo"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "TxtProfFirme"), "10");
  EXPECT_TRUE(v->Widget("txtSPT", 2)->isVisible());
  // 120 t is 1200 kN on 2 × 3 m: 200 kN/m²; Burland and Burbridge on
  // 4/3/3 m of N 20: 9.62 mm (calc_asiento_test).
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(Texto(v, "TxtRes1", 0), "200");
  EXPECT_EQ(Texto(v, "TxtRes1", 1), "9,62");
  const std::string titulo = "Asiento Zapata 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lZ1"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreAsientos();
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_EQ(v->Modelo()["cmbSuelo"].ListIndex(), 1);
  EXPECT_EQ(v->Modelo()["CmbEstratos"].ListIndex(), 2);
  EXPECT_EQ(Texto(v, "TxtRes1", 1), "9,62");

  BorraPrimero(lista, titulo, "Z1");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
