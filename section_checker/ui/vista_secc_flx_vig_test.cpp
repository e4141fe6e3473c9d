// The beam-section bending window on screen (offscreen), through Talmor's
// main window: open it, calculate a T section, close, reopen and pick the
// stored check, delete it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

#include "core/ui/vista_formulario.h"
#include "section_checker/ui/vista_talmor_prueba.h"

namespace zv {
namespace {

class VistaSeccFlxVigTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccFlxVigTest() : VistaTalmorPrueba("UCBflexvig", "SFVI") {}
};

TEST_F(VistaSeccFlxVigTest, CalculateCloseReopenPickAndDelete) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  EXPECT_EQ(app_.Ventana("Menu"), nullptr);
  f["CmbSeccion"].UsuarioElige(1);  // "En T"
  EXPECT_TRUE(v->Widget("txtCota", 1)->isVisible());
  QLineEdit* mf = Caja(*v, "txtMf");
  ASSERT_NE(mf, nullptr);
  mf->selectAll();
  QTest::keyClicks(mf, "100");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // T 70 x 10 under 10 t·m: x = (530.25 − √(530.25² − 2·1166.67·10))/1166.67
  // = (530.25 − 507.77)/1166.67 = 0.0193, U1 = 22.48 → T = 5·π·0.0125²·43478.26 =
  // 106.71 t: 106.71/22.48 = 4.747.
  EXPECT_EQ(Caja(*v, "TxtRes2")->text(), "4.75");
  EXPECT_EQ(Caja(*v, "txtDominio")->text(), "2");
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());
  QTest::mouseClick(v->Widget("Listado1"), Qt::LeftButton);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(v->Widget("Frm1")->isVisible());
  QTest::mouseClick(v->Widget("Listado1"), Qt::LeftButton);

  // Closing brings the main window back with its defaults.
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SFVI"), nullptr);
  ASSERT_NE(app_.Ventana("Menu"), nullptr);
  EXPECT_EQ((*app_.Ventana("Menu"))["CmbHorm"].ListIndex(), 3);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_FALSE(v->Widget("txtCota", 1)->isVisible());
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(g["CmbSeccion"].ListIndex(), 1);
  EXPECT_TRUE(v->Widget("txtCota", 1)->isVisible());
  EXPECT_EQ(Caja(*v, "txtMf")->text(), "100");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  ui_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  ASSERT_EQ(papelera_.size(), 2u);
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  g.Descarga();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace zv

#include <QGroupBox>

#include "core/ui/vista_elemento.h"
#include "section_checker/frm_secc_flx_vig.h"

namespace zv {
namespace {

// Rectangle and T, every layer on: each visible control with something to
// read lies inside its parent and apart from its visible siblings.
TEST_F(VistaSeccFlxVigTest, NothingClippedOrOverlapping) {
  RegistraVistasTalmor();
  VistaElemento v(std::make_unique<FrmSeccFlxVig>());
  Formulario& f = v.Modelo();
  v.show();
  f("ChCapa", 0).UsuarioPulsa();
  f("ChCapa", 1).UsuarioPulsa();
  for (int i = 0; i < 4; ++i) f("ChMas1", i).UsuarioPulsa();
  for (int seccion : {0, 1}) {
    SCOPED_TRACE(seccion);
    f["CmbSeccion"].UsuarioElige(seccion);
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
}

}  // namespace
}  // namespace zv
