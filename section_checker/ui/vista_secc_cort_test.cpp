// The shear window on screen (offscreen), through Talmor's main window:
// open it from "Cortante", tick the inclined bars, type an angle and leave
// the box, calculate, close, reopen and pick the stored check; and its
// layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

#include "core/ui/vista_elemento.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/frm_secc_cort.h"
#include "section_checker/ui/vista_talmor_prueba.h"

namespace zv {
namespace {

class VistaSeccCortTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccCortTest() : VistaTalmorPrueba("UCBcortante", "SCOR") {}
};

TEST_F(VistaSeccCortTest, CalculateCloseReopenAndPick) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  auto* incl = qobject_cast<QCheckBox*>(v->Widget("chkBarrasIncl"));
  ASSERT_NE(incl, nullptr);
  QTest::mouseClick(incl, Qt::LeftButton);
  QLineEdit* angulo = Caja(*v, "txtAngBarr");
  ASSERT_NE(angulo, nullptr);
  EXPECT_TRUE(angulo->isVisibleTo(v->Widget("Frm1")));
  // Into the box, 60 (the slash swallowed), and out of it.
  f.Enfoca(f["txtAngBarr"]);
  angulo->selectAll();
  QTest::keyClicks(angulo, "6/0");
  EXPECT_EQ(angulo->text(), "60");
  f.Enfoca(f["txtCortante1"]);
  EXPECT_EQ(angulo->text(), " 60");
  EXPECT_TRUE(f("LinBarIn", 0).Visible());
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // The defaults with 1 Ø 16 at 50 cm (frm_secc_cort_test.cpp), the steel at
  // 40000 t/m2: Vsu = 109.66 + 65.80 kN whatever the angle; c1 = 68.175/16
  // = 4.2609, with two decimals as every coefficient.
  EXPECT_EQ(Caja(*v, "TxtVsu")->text(), "175.45");
  EXPECT_EQ(Caja(*v, "TxtVcu")->text(), "74.89");
  EXPECT_EQ(Caja(*v, "TxtRes1")->text(), "4.26");
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->toPlainText().contains("#1421#"));

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SCOR"), nullptr);
  ASSERT_NE(app_.Ventana("Menu"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_FALSE(g["txtAngBarr"].Visible());
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(Caja(*v, "txtAngBarr")->text(), " 60");
  EXPECT_TRUE(g["txtAngBarr"].Visible());
  EXPECT_TRUE(g("LinBarIn", 0).Visible());
  EXPECT_EQ(Caja(*v, "TxtVsu")->text(), "175.45");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_TRUE(texto_w->toPlainText().contains("#1421#"));
  }
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  g.Descarga();
  ProcesaPendientesQt();
}

// Every layer and the inclined bars on: each visible control with something
// to read lies inside its parent and apart from its visible siblings.
TEST_F(VistaSeccCortTest, NothingClippedOrOverlapping) {
  RegistraVistasTalmor();
  VistaElemento v(std::make_unique<FrmSeccCort>());
  Formulario& f = v.Modelo();
  v.show();
  f("ChCapa", 0).UsuarioPulsa();
  f("ChCapa", 1).UsuarioPulsa();
  for (int i = 0; i < 4; ++i) f("ChMas1", i).UsuarioPulsa();
  f["chkBarrasIncl"].UsuarioPulsa();
  QApplication::processEvents();
  std::vector<std::pair<std::string, QWidget*>> vistos;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    QWidget* padre = x->parentWidget();
    ASSERT_NE(padre, nullptr);
    EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
    vistos.push_back({c->NombreCompleto(), x});
  }
  ASSERT_GT(vistos.size(), 30u);
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      QWidget *a = vistos[i].second, *b = vistos[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << vistos[i].first << " and " << vistos[j].first;
    }
}

}  // namespace
}  // namespace zv
