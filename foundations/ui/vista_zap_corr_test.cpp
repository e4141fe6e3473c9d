/*
 * Drives the strip-footing window through a live Qt session as a user would: it picks a wall type,
 * types the inputs, calculates and closes, then reopens the window to pick the saved run from the
 * listing and double-clicks it to delete. The fixture's helpers find a window's line edits by
 * control name and index, read their text and type into them. The first window is closed before
 * the second is opened, so everything the second shows has to come back from what was saved.
 */
#include "foundations/ui/vista_zap_corr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::zap_corr {
namespace {

namespace fs = std::filesystem;

class ZapCorrVistaTest : public prueba::SesionVista {
 protected:
  // Returns "?" when the named control is not a QLineEdit, so a missing box fails the comparison
  // instead of dereferencing null. The default index -1 is the one the tests pass for single
  // controls.
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  static void Teclea(VistaFormulario& v, const char* n, int i, const char* t) {
    auto* c = qobject_cast<QLineEdit*>(v.Widget(n, i));
    ASSERT_NE(c, nullptr) << n << i;
    // Selecting all first makes the typed keys replace the box's current text instead of adding to
    // it. keyClicks then sends real key events, so the window's change handlers run as they would
    // for a user.
    c->selectAll();
    QTest::keyClicks(c, t);
  }
};

// A footing under a masonry wall as a user types it, calculated, closed,
// reopened and picked (inputs, wall type, section and listing back), then
// deleted to the trash.
TEST_F(ZapCorrVistaTest, MasonryFootingCalculatedReopenedAndDeleted) {
  {
    // This window lives in its own block, so it is destroyed after CmdSalir and before the second
    // window is opened.
    VistaZapCorr v;
    FrmZapCorr& f = v.Modelo();
    v.show();
    QApplication::processEvents();
    QTest::mouseClick(v.Widget("OpTipoMuro", 1), Qt::LeftButton);
    // The click reaches the model. The section picture of the chosen wall type is the visible one,
    // and the other one is hidden.
    EXPECT_EQ(f("OpTipoMuro", 1).Value(), 1);
    EXPECT_TRUE(f("PtSeccZap", 1).Visible());
    EXPECT_FALSE(f("PtSeccZap", 0).Visible());
    Teclea(v, "TxCotaAncho", -1, "180");
    Teclea(v, "TxTq", 0, "35");
    Teclea(v, "txtTitulo", -1, "Corrida 1");
    QApplication::processEvents();
    // Set ZEL_CAPTURA_ZAP_CORR to a PNG path to keep the window's picture.
    if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_ZAP_CORR"); !ruta.isEmpty())
      v.grab().save(ruta);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // Calculate must fill both result boxes, 0 and 1.
    for (int i = 0; i <= 1; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaZapCorr v;
  v.show();
  FrmZapCorr& f = v.Modelo();
  // A fresh window opens on wall type 0. The later check that option 1 is set therefore proves
  // that picking the listed run restored it.
  EXPECT_EQ(f("OpTipoMuro", 0).Value(), 1);
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  // The listing holds exactly the one run saved above.
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(f("OpTipoMuro", 1).Value(), 1);
  EXPECT_TRUE(f("PtSeccZap", 1).Visible());
  EXPECT_FALSE(f("PtSeccZap", 0).Visible());
  EXPECT_EQ(Texto(v, "TxCotaAncho"), "180");
  EXPECT_EQ(Texto(v, "TxTq", 0), "35");
  for (int i = 0; i <= 1; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
  auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());
  // After this clear, the error count at the end covers only the delete.
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  // The delete moves both files of the run, named after its title, into the trash under the
  // fixture's directory.
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Corrida 1.lZC"));
  EXPECT_TRUE(fs::exists(papelera / "Corrida 1.~ZC"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv::zap_corr
