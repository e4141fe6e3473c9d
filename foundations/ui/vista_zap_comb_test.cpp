/*
 * Drives the combined-footing window as a user would: a typed length updates a dependent
 * dimension, the calculation fills the five result boxes and the listing, and the reopened window
 * restores the footing and then deletes it.
 */
#include "foundations/ui/vista_zap_comb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::zap_comb {
namespace {

namespace fs = std::filesystem;

class ZapCombVistaTest : public prueba::SesionVista {
 protected:
  // "?" marks a widget that is missing or not a line edit, so it never passes as an empty result.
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
};

// A user types the length and sees the gap follow, calculates, closes,
// reopens, picks the footing back and deletes it to the trash.
TEST_F(ZapCombVistaTest, LengthTypedCalculatedReopenedAndDeleted) {
  {
    VistaZapComb v;
    v.show();
    QApplication::processEvents();
    // Typing 250 in dimension box 8 must update box 5 to 110 with no other input.
    Teclea(v, "TxCota", 8, "250");
    EXPECT_EQ(Texto(v, "TxCota", 5), "110");
    Teclea(v, "txtTitulo", -1, "Comb 1");
    QApplication::processEvents();
    // Set ZEL_CAPTURA_ZAP_COMB to a PNG path to keep the window's picture before calculating.
    if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_ZAP_COMB"); !ruta.isEmpty())
      v.grab().save(ruta);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (int i = 0; i < 5; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaZapComb v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  // The footing saved on closing is the work's only element.
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(Texto(v, "TxCota", 8), "250");
  EXPECT_EQ(Texto(v, "TxCota", 5), "110");
  for (int i = 0; i < 5; ++i) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;
  // The error count at the end covers only what happens from here on, the deletion.
  rec_->Limpia();
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  // Both the .lZB and .~ZB files of the footing must have moved to the trash.
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Comb 1.lZB"));
  EXPECT_TRUE(fs::exists(papelera / "Comb 1.~ZB"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv::zap_comb
