/*
 * Drives the soil bearing window as a user would: a preset shown without writing a file, the
 * service box, a calculation and its overwrite question, the listing panel and the rock group
 * swap, then reopening, picking and deleting the element.
 */
#include "foundations/ui/vista_suelo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class VistaSueloTest : public prueba::SesionVista {
 protected:
  static std::string Texto(VistaFormulario& v, const char* n) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n));
    return r ? r->text().toStdString() : "?";
  }
  // No file of a soil element in the work (its building data are there).
  bool Vacia() const {
    // Only the two extensions of a soil element count, so other files the work folder holds do not
    // make it non-empty.
    for (const auto& e : fs::directory_iterator((dir_.path() + "/obra").toStdString()))
      if (e.path().extension() == ".lCS" || e.path().extension() == ".~CS") return false;
    return true;
  }
};

// "Arenas" shows 303 (q0 14.4: 909.37/3) and writes nothing; the service box ticked, CALCULAR
// writes the listing, which shows; CALCULAR again asks before replacing it;
// "Roca sana" swaps the groups; reopened, picked and deleted.
TEST_F(VistaSueloTest, ArenasCalculatedReopenedAndDeleted) {
  {
    VistaSuelo v;
    suelo::FrmSuelo& f = v.Modelo();
    v.show();
    f["CmbTerreno"].UsuarioElige(1);
    EXPECT_EQ(Texto(v, "txtTadm"), "303");
    // Choosing a soil fills the boxes but saves nothing.
    EXPECT_TRUE(Vacia());
    auto* chk = qobject_cast<QCheckBox*>(v.Widget("chkServ"));
    ASSERT_NE(chk, nullptr);
    // Clicked near the left edge at mid-height, where the check box's indicator is drawn.
    QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(5, chk->height() / 2));
    EXPECT_EQ(f["chkServ"].Value(), 1);
    EXPECT_TRUE(v.Widget("txtSPT")->isEnabled());
    EXPECT_EQ(Texto(v, "txtServ"), "240");
    EXPECT_TRUE(Vacia());
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // With no title typed, the element is saved as "Suelo 01".
    const fs::path listado = (dir_.path() + "/obra/Suelo 01.lCS").toStdString();
    EXPECT_TRUE(fs::exists(listado));
    rec_->Limpia();  // the question is answered Yes
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // Only the replace question was shown since the recorder was cleared.
    EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::MsgBox), 1);
    // The listing button toggles the panel: this click shows it and the one after the checks hides
    // it again.
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->toPlainText().contains("303"));
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    f["CmbTerreno"].UsuarioElige(suelo::kRocaSana);
    QApplication::processEvents();
    // Choosing rock swaps the soil groups: the first two frames hide and frame 11 shows at 4170
    // twips.
    EXPECT_FALSE(v.Widget("UCframe1")->isVisible());
    EXPECT_FALSE(v.Widget("UCframe2")->isVisible());
    EXPECT_TRUE(v.Widget("UCframe11")->isVisible());
    EXPECT_EQ(f["UCframe11"].Top(), 4170);
    EXPECT_EQ(Texto(v, "txtQd"), "2572");
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaSuelo v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_EQ(lista->count(), 1);
  // Cleared so the check below proves that picking an element records no message or error at all.
  rec_->Limpia();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbTerreno"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "txtTadm"), "303");
  EXPECT_EQ(Texto(v, "txtServ"), "240");
  EXPECT_EQ(rec_->registros().size(), 0u);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  // A double-click on the item deletes the element, emptying the list.
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Suelo 01.lCS"));
  EXPECT_TRUE(fs::exists(papelera / "Suelo 01.~CS"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv
