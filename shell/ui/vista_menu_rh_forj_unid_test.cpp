// The existing precast-joist floor window on screen (offscreen), opened
// from the main window's rehabilitation menu of a new work: a floor chosen,
// capacities and back, the safety-coefficient panel opened and accepted,
// calculated with its four boxes and its listing in the pane; closed,
// opened again, picked (inputs, panel and listing back) and deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "shell/ui/entorno_menu_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Each test starts from a work made from the menu. Pulsa here clicks the widget's centre and then
// runs pending Qt events.
class MenuRhForjUnid : public prueba::EntornoMenu {
 protected:
  MenuRhForjUnid() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  static void Pulsa(VistaElemento* v, const char* n) {
    QTest::mouseClick(v->Widget(n), Qt::LeftButton);
    ProcesaPendientesQt();
  }
  // Opens the window from the main window's menu entry and returns the VistaElemento named
  // "frmRhForjUnid".
  static VistaElemento* Abre() { return AbreDesdeMenu("mnuRforjadoUnidHA", "frmRhForjUnid"); }
};

TEST_F(MenuRhForjUnid, FromTheMenuCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());

  VistaElemento* v = Abre();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "RHFU");
  Formulario& f = v->Modelo();
  auto* planta = qobject_cast<QComboBox*>(v->Widget("CmbPlanta"));
  ASSERT_NE(planta, nullptr);
  planta->setCurrentIndex(1);
  ProcesaPendientesQt();
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 1);
  // Choosing floor 1 sets Combo1 to "Tabiques".
  EXPECT_EQ(TextoElegido(f, "Combo1"), "Tabiques");

  // Optcuantia shows the txArmVig quantity box and the PtCuantia part, and hides the UCArVig
  // picker. Optdiametro then reverses the swap.
  Pulsa(v, "Optcuantia");
  EXPECT_TRUE(v->Widget("txArmVig", 7)->isVisible());
  EXPECT_FALSE(v->Widget("UCArVig", 7)->isVisible());
  EXPECT_TRUE(v->Widget("PtCuantia")->isVisible());
  Pulsa(v, "Optdiametro");
  EXPECT_TRUE(v->Widget("UCArVig", 7)->isVisible());
  EXPECT_FALSE(v->Widget("txArmVig", 7)->isVisible());

  // The panel: "No usar reducciones", accepted.
  Pulsa(v, "UCBcoef");
  // ASSERT, since the panel steps below need the panel open. While the panel shows, CALCULAR is
  // disabled, so a calculation runs only after UCBaceptar.
  ASSERT_TRUE(v->Widget("FrmCoef")->isVisible());
  EXPECT_FALSE(v->Widget("CmdCalcular")->isEnabled());
  // One click on chkValLimite, the panel's "No usar reducciones" option. The reopened entry must
  // bring it back as 1.
  Pulsa(v, "chkValLimite");
  Pulsa(v, "UCBaceptar");
  EXPECT_FALSE(v->Widget("FrmCoef")->isVisible());
  EXPECT_TRUE(v->Widget("CmdCalcular")->isEnabled());

  Pulsa(v, "CmdCalcular");
  std::string res[4];
  for (int i = 0; i < 4; ++i) {
    res[i] = Texto(v, ("TxtRes" + std::to_string(i + 1)).c_str());
    EXPECT_FALSE(res[i].empty()) << i;
  }
  const std::string titulo = "Rehab. Forjado Unidir. 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lEU"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  Pulsa(v, "Listado1");
  EXPECT_TRUE(v->Widget("RichTextBox1")->isVisible());
  // While the listing shows, the panel button is disabled. The second Listado1 click leaves the
  // listing before SALIR.
  EXPECT_FALSE(v->Widget("UCBcoef")->isEnabled());
  Pulsa(v, "Listado1");
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = Abre();
  ASSERT_NE(v, nullptr);
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_EQ(g["CmbPlanta"].ListIndex(), 1);
  // The reopened entry must restore the panel option and all four coefficients saved before SALIR.
  EXPECT_EQ(g["chkValLimite"].Value(), 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Texto(v, ("TxtRes" + std::to_string(i + 1)).c_str()), res[i]) << i;
  EXPECT_NE(g["RichTextBox1"].Text().find("rtf"), std::string::npos);

  // "EU" matches the ".lEU" listing file checked above.
  BorraPrimero(lista, titulo, "EU");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
