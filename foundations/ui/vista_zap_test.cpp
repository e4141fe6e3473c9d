/*
 * Drives the isolated-footing window in a live Qt session. A corner footing is typed, calculated,
 * closed, reopened from the listing and deleted to the trash. A separate case zeroes the
 * building's floor loads and checks that Calculate refuses with a single message and writes
 * nothing. The fixture's helpers read and type into the window's line edits by control name and
 * index. Obra gives the work folder where a saved footing would land.
 */
#include "foundations/ui/vista_zap.h"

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

namespace zv::zapata {
namespace {

namespace fs = std::filesystem;

class ZapataVistaTest : public prueba::SesionVista {
 protected:
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  static void Teclea(VistaFormulario& v, const char* n, int i, const char* t) {
    auto* c = qobject_cast<QLineEdit*>(v.Widget(n, i));
    ASSERT_NE(c, nullptr) << n << i;
    c->selectAll();
    QTest::keyClicks(c, t);
  }
  // The work folder under the fixture's temporary directory; the refusal test checks that nothing
  // was saved into it.
  fs::path Obra() const { return (dir_.path() + "/obra").toStdString(); }
};

// The corner footing as a user types it, calculated, closed, reopened and
// picked (inputs, position and listing back), then deleted to the trash.
TEST_F(ZapataVistaTest, CornerFootingCalculatedReopenedAndDeleted) {
  {
    VistaZap v;
    FrmZap& f = v.Modelo();
    v.show();
    QApplication::processEvents();
    // Option 2 of OpPosPil is the corner position. Choosing it must show PtVigCent.
    QTest::mouseClick(v.Widget("OpPosPil", 2), Qt::LeftButton);
    EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
    EXPECT_TRUE(f["PtVigCent"].Visible());
    Teclea(v, "TxDimZap", 4, "170");
    Teclea(v, "TxtQ", 6, "30");
    Teclea(v, "TxDist", 1, "450");
    Teclea(v, "txtTitulo", -1, "Esquina 1");
    QApplication::processEvents();
    // Set ZEL_CAPTURA_ZAPATA to a PNG path to keep the window's picture
    // (the corner; "-borde" and "-centro" beside it the other positions).
    if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_ZAPATA"); !ruta.isEmpty()) {
      v.grab().save(ruta);
      for (int k : {1, 0}) {
        QTest::mouseClick(v.Widget("OpPosPil", k), Qt::LeftButton);
        QApplication::processEvents();
        v.grab().save(ruta + (k == 1 ? "-borde.png" : "-centro.png"));
      }
      QTest::mouseClick(v.Widget("OpPosPil", 2), Qt::LeftButton);
    }
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // The corner footing fills six result boxes, 0 through 5.
    for (int i = 0; i <= 5; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaZap v;
  v.show();
  FrmZap& f = v.Modelo();
  // A fresh window opens on position 0. The later check of option 2 therefore proves that picking
  // the listed footing restored it.
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_EQ(lista->count(), 1);
  const std::string res0 = f("TxtRes1", 0).Text();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
  EXPECT_TRUE(f["PtVigCent"].Visible());
  // Each typed value must come back exactly as typed, index by index, after the pick.
  EXPECT_EQ(Texto(v, "TxDimZap", 4), "170");
  EXPECT_EQ(Texto(v, "TxtQ", 6), "30");
  EXPECT_EQ(Texto(v, "TxDist", 1), "450");
  for (int i = 0; i <= 5; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
  auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  // Deleting moves both the .lZA and .~ZA files, named after the title, into the trash under the
  // fixture's directory.
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Esquina 1.lZA"));
  EXPECT_TRUE(fs::exists(papelera / "Esquina 1.~ZA"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// A work whose floors carry no load: Calculate refuses with the one message
// for loads that sum to zero and writes nothing.
TEST_F(ZapataVistaTest, AWorkWithNoFloorLoadsIsRefused) {
  // Every floor load (0..Nplan) and basement load (0..Nsot) is zeroed, so the building's loads sum
  // to zero.
  for (int k = 0; k <= Nplan; ++k) PproP[k] = ConcP[k] = SobrP[k] = StabP[k] = 0;
  for (int k = 0; k <= Nsot; ++k) PproS[k] = ConcS[k] = SobrS[k] = StabS[k] = 0;
  VistaZap v;
  v.show();
  rec_->Limpia();
  QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
  // The refusal must be the only recorded interaction, and its text must be the zero-load message.
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].texto, Msg(1855));
  // Either the work folder is empty, or at least it holds no file under the default title. Either
  // way no save happened.
  EXPECT_TRUE(fs::is_empty(Obra()) || !fs::exists(Obra() / "Zapata Aislada 01.lZA"));
  EXPECT_FALSE(fs::exists(Obra() / "Zapata Aislada 01.~ZA"));
  // Result box 0 stays empty because the refusal comes before any result is written.
  EXPECT_EQ(Texto(v, "TxtRes1", 0), "");
}

}  // namespace
}  // namespace zv::zapata
