#include "foundations/ui/vista_pilotes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::pilotes {
namespace {

namespace fs = std::filesystem;

class PilotesVistaTest : public prueba::SesionVista {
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
};

// Two piles chosen and tie beam 1 ticked as a user does it, calculated
// (coefficients, recommendations, listing), closed, reopened, picked and
// deleted to the trash.
TEST_F(PilotesVistaTest, TwoPilesCalculatedReopenedAndDeleted) {
  {
    VistaPilotes v;
    FrmPilotes& f = v.Modelo();
    v.show();
    QApplication::processEvents();
    auto* num = qobject_cast<QComboBox*>(v.Widget("CmbNumPil"));
    ASSERT_NE(num, nullptr);
    num->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(f["CmbNumPil"].ListIndex(), 1);
    EXPECT_TRUE(f["TxtSep"].Visible());
    Teclea(v, "TxtSep", -1, "135");
    Teclea(v, "txtTitulo", -1, "Encepado 1");
    QApplication::processEvents();
    EXPECT_EQ(f("ChRiostra", 0).Value(), 1);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (int i : {0, 1, 2, 4}) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;  // none excluded
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaPilotes v;
  v.show();
  FrmPilotes& f = v.Modelo();
  EXPECT_EQ(f["CmbNumPil"].ListIndex(), 0);
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(f["CmbNumPil"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "TxtSep"), "135");
  for (int i : {0, 1, 2, 4}) EXPECT_NE(Texto(v, "TxtRes1", i), "") << i;  // none excluded
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Encepado 1.lZI"));
  EXPECT_TRUE(fs::exists(papelera / "Encepado 1.~ZI"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// The soil frame as a user works it: "Calcular capacidad" opens it over the
// disabled window, two strata of 6 and 8 m typed, "Calcular" and "Cerrar".
// Technical work, D 30, CPI-6, rock tip: ground (200.08 + 229.08) kN >
// structural 353.43 kN, so Q = 35 t; shaft pi 0.3 x 14 x 52.085 / 3 =
// 229.08 kN "23" (tau = tan 30 x 0.75 x (6 x 54 + 8 x (180 - 10 x 4^2/16))
// / 14); the pile length 14 goes to the window and CALCULAR takes that Q.
TEST_F(PilotesVistaTest, SoilFrameWorksOutTheLoadOfOnePile) {
  VistaPilotes v;
  FrmPilotes& f = v.Modelo();
  v.show();
  QApplication::processEvents();
  Teclea(v, "TxtQ", 5, "20");
  QTest::mouseClick(v.Widget("CmdCapacidad"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(v.Widget("UCSuelo")->isVisible());
  EXPECT_FALSE(v.Widget("Frm1")->isEnabled());
  auto* estratos = qobject_cast<QComboBox*>(v.Widget("CmbEstratos"));
  ASSERT_NE(estratos, nullptr);
  estratos->setCurrentIndex(1);
  QApplication::processEvents();
  Teclea(v, "txtEspesor", 0, "6");
  Teclea(v, "txtEspesor", 1, "8");
  QApplication::processEvents();
  EXPECT_EQ(Texto(v, "TxtLongPil"), "14");
  QTest::mouseClick(v.Widget("UCOK2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::MsgBox), 0);
  EXPECT_EQ(Texto(v, "txtQadm"), "429");
  EXPECT_EQ(Texto(v, "TxtQ", 4), "23");
  EXPECT_EQ(Texto(v, "TxtQ", 5), "35");
  EXPECT_EQ(Texto(v, "TxtLPilote"), "14");
  QTest::mouseClick(v.Widget("UCOK1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(v.Widget("UCSuelo")->isVisible());
  EXPECT_TRUE(v.Widget("Frm1")->isEnabled());
  QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(f.UltimaEntrada());
  EXPECT_EQ(f.UltimaEntrada()->pilotes.Q, 35);
  EXPECT_EQ(f.UltimaEntrada()->pilotes.L, 14);
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv::pilotes
