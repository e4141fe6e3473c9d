// The existing-beam window on screen (offscreen), opened from the main
// window's "Rehabilitación" menu: a right cantilever, capacities and back,
// the safety panel opened and accepted, CALCULAR with the four
// coefficients and the listing; closed, opened again, picked and deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace menu_rh {
namespace {

namespace fs = std::filesystem;

// Each test starts from a work made from the menu and opens one rehabilitation window; Texto reads
// its boxes and Pulsa clicks its controls.
class MenuRehabilitacion : public prueba::EntornoMenu {
 protected:
  MenuRehabilitacion() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  // Gives "?" when the named widget is missing or is not a line edit. A wrong box therefore fails
  // the comparison instead of reading through null, and an empty string means the box exists but
  // is blank.
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // Clicks 6 px from the left edge at half height rather than at the centre, so on option and
  // check buttons the click lands on the mark. Pending Qt events then run, so the form's reaction
  // is visible to the next check. The ASSERT leaves only this helper; the test goes on.
  static void Pulsa(VistaElemento* v, const char* n, int i = -1) {
    QWidget* w = v->Widget(n, i);
    ASSERT_NE(w, nullptr) << n;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    ProcesaPendientesQt();
  }
};

TEST_F(MenuRehabilitacion, ExistingBeamCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());
  VistaElemento* v = AbreDesdeMenu("mnuRvigasHA", "frmRhVigHorm");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "RHVI");
  Formulario& f = v->Modelo();
  Pulsa(v, "ChVigDer");
  // One click leaves this check box at 2, not 1. The reopened window is checked for the same 2.
  EXPECT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_TRUE(v->Widget("UCArVig", 10)->isVisible());
  // Optcuantia swaps the cantilever's reinforcement to the txArmVig boxes, and Optdiametro swaps
  // it back to the UCArVig pickers.
  Pulsa(v, "Optcuantia");
  EXPECT_TRUE(v->Widget("txArmVig", 10)->isVisible());
  Pulsa(v, "Optdiametro");
  EXPECT_TRUE(v->Widget("UCArVig", 10)->isVisible());
  Pulsa(v, "UCBcoef");
  EXPECT_TRUE(f["FrmCoef"].Visible());
  Pulsa(v, "UCBaceptar");
  EXPECT_FALSE(f["FrmCoef"].Visible());
  Pulsa(v, "CmdCalcular");
  // Only the first three coefficients must be non-empty. The fourth is only checked for agreement
  // between the Qt box and the form model.
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3"}) EXPECT_FALSE(Texto(v, n).empty()) << n;
  EXPECT_EQ(Texto(v, "TxtRes4"), f["TxtRes4"].Text());
  // The title is read from the form rather than spelled out. The listing file is the work folder,
  // then the title, then ".lEJ", and the same "EJ" is passed to BorraPrimero.
  const std::string titulo = f["txtTitulo"].Text();
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lEJ"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  // The first coefficient and the code index are kept so the reopened, picked entry can be
  // compared against them.
  const std::string res1 = Texto(v, "TxtRes1");
  const int norma = f["CmbNorma"].ListIndex();
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreDesdeMenu("mnuRvigasHA", "frmRhVigHorm");
  ASSERT_NE(v, nullptr);
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(v->Modelo()["ChVigDer"].Value(), 2);
  EXPECT_EQ(v->Modelo()["CmbNorma"].ListIndex(), norma);
  EXPECT_NE(v->Modelo()["RichTextBox1"].Text().find("rtf"), std::string::npos);
  EXPECT_EQ(Texto(v, "TxtRes1"), res1);
  // Limpia runs before BorraPrimero here and in the regular-beam test.
  ui_->Limpia();
  BorraPrimero(lista, titulo, "EJ");
  CierraConMenu(v);
}

// The existing regular-frame beam: a beam picked in the plan scheme, a floor
// chosen on screen (its enclosure and the beam's loads rewritten), CALCULAR
// with the frame's results, the four coefficients and the EK listing;
// closed, opened again, picked and deleted.
TEST_F(MenuRehabilitacion, ExistingRegularBeamCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());
  VistaElemento* v = AbreDesdeMenu("mnuRvigasRegularesHA", "frmRhVigRegHorm");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "RHVR");
  Formulario& f = v->Modelo();
  Pulsa(v, "optViga", 4);
  EXPECT_EQ(f("optViga", 4).Value(), 1);
  // The roof's beam load and enclosure are read before a floor is chosen, so the test can show
  // that choosing floor 1 rewrites both.
  const std::string q_cubierta = Texto(v, "TxtQ", 1);
  const std::string cerramiento_cubierta = Texto(v, "TxtQ", 7);
  EXPECT_EQ(cerramiento_cubierta, f("TxtQ", 7).Text());
  auto* plantas = qobject_cast<QComboBox*>(v->Widget("CmbPlanta"));
  ASSERT_NE(plantas, nullptr);
  plantas->setCurrentIndex(1);
  // Pending events run before the model is read, so the floor change has reached the form.
  ProcesaPendientesQt();
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 1);
  EXPECT_NE(Texto(v, "TxtQ", 7), cerramiento_cubierta);
  EXPECT_NE(Texto(v, "TxtQ", 1), q_cubierta);
  EXPECT_EQ(Texto(v, "TxtQ", 1), f("TxtQ", 1).Text());
  Pulsa(v, "CmdCalcular");
  // Index 0 of the frame's moment, shear and rotation boxes must hold values after CALCULAR.
  for (const char* n : {"txtMom", "txtCor", "txtGiro"}) EXPECT_FALSE(Texto(v, n, 0).empty()) << n;
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3"}) EXPECT_FALSE(Texto(v, n).empty()) << n;
  EXPECT_EQ(Texto(v, "TxtRes4"), f["TxtRes4"].Text());
  const std::string titulo = f["txtTitulo"].Text();
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lEK"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  const std::string res1 = Texto(v, "TxtRes1");
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreDesdeMenu("mnuRvigasRegularesHA", "frmRhVigRegHorm");
  ASSERT_NE(v, nullptr);
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  // Picking the saved entry restores the floor index and the beam chosen in the plan.
  EXPECT_EQ(v->Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(v->Modelo()("optViga", 4).Value(), 1);
  EXPECT_EQ(Texto(v, "TxtRes1"), res1);
  ui_->Limpia();
  BorraPrimero(lista, titulo, "EK");
  CierraConMenu(v);
}

}  // namespace
}  // namespace menu_rh
}  // namespace zv
