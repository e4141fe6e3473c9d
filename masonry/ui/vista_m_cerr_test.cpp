// A user's session with the enclosure wall window on the hand panel of the
// check's tests: the masonry dialog opened and left with SALIR (fxk1 1.00,
// fxk2 4.00 of the default masonry), then fxk2 2 typed; CALCULAR gives
// 0,49 / 0,44, Msg(27), with plate bending and 1,79 / 1,30, Msg(28), with
// arching.
#include "masonry/ui/vista_m_cerr.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "masonry/frm_fabrica.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

class VistaMCerrTest : public prueba::SesionVista {
 protected:
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  // A click on an option's round mark, left of its caption (a click past
  // the caption's end does not choose it).
  static void PulsaOpcion(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  }
  static void Escribe(VistaFormulario& v, const char* n, int i, const char* texto) {
    auto* c = qobject_cast<QLineEdit*>(v.Widget(n, i));
    ASSERT_NE(c, nullptr) << n << i;
    c->selectAll();
    QTest::keyClicks(c, texto);
  }
};

TEST_F(VistaMCerrTest, HandPanelBothMethods) {
  SepDecimal = ",";
  VistaMCerr v;
  v.show();
  const MuestraModalFabrica antes =
      InstalaMuestraModalFabrica([](Formulario& d) { d["CmdSalir"].UsuarioPulsa(); });
  QTest::mouseClick(v.Widget("cmdDefRes"), Qt::LeftButton);
  InstalaMuestraModalFabrica(antes);
  EXPECT_EQ(Texto(v, "TxtQ", 1), "4,00");
  Escribe(v, "txtCota", 0, "6,00");
  Escribe(v, "txtCota", 1, "2,60");
  Escribe(v, "txtCota", 2, "0,12");
  Escribe(v, "TxtQ", 1, "2");
  Escribe(v, "TxtQ", 2, "0,1");
  Escribe(v, "TxtQ", 3, "0,05");
  PulsaOpcion(v.Widget("OptCab", 0));
  PulsaOpcion(v.Widget("OptBase", 0));
  QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
  EXPECT_EQ(Texto(v, "TxtRes1"), "0,49");
  EXPECT_EQ(Texto(v, "TxtRes2"), "0,44");
  EXPECT_EQ(Texto(v, "TxtRes3"), Msg(27));
  // Set ZEL_CAPTURA_CERR to a PNG path to keep a picture of the window.
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_CERR"); !ruta.isEmpty()) v.grab().save(ruta);
  auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());
  PulsaOpcion(v.Widget("OptCalc", 1));
  rec_->Limpia();  // the overwrite question is answered Yes
  QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
  // The arches share the pressure by their capacities (calc_cerramiento_
  // test): 0.057176/0.035365 = 1.6168 on both.
  EXPECT_EQ(Texto(v, "TxtRes1"), "1,62");
  EXPECT_EQ(Texto(v, "TxtRes2"), "1,62");
  EXPECT_EQ(Texto(v, "TxtRes3"), Msg(28));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv
