// The interface-shear window on screen (offscreen), through Talmor's main
// window: open it from "Rasante", tick the stitching bars, set the angle to
// 60, calculate, close, reopen and pick the stored check; and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <set>
#include <string>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/rotulos_caben.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/vista_elemento.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/frm_secc_ras.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/vista_talmor_prueba.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"

namespace zv {
namespace {

class VistaSeccRasTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccRasTest() : VistaTalmorPrueba("UCBrasante", "SRAS") {}
};

TEST_F(VistaSeccRasTest, BarsAt60CalculateCloseReopenAndPick) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  auto* barras = qobject_cast<QCheckBox*>(v->Widget("ChkBarras"));
  ASSERT_NE(barras, nullptr);
  QTest::mouseClick(barras, Qt::LeftButton);
  ProcesaPendientesQt();
  QLineEdit* angulo = Caja(*v, "txtAngBarr");
  ASSERT_NE(angulo, nullptr);
  EXPECT_TRUE(angulo->isVisible());
  angulo->selectAll();
  QTest::keyClicks(angulo, "60");
  QTest::keyClick(angulo, Qt::Key_Return);
  ProcesaPendientesQt();
  EXPECT_EQ(angulo->text(), " 60");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // 1 O 8 every 10 cm at 60 degrees: 0.9 * 0.670206 * (0.45 sin 60 + cos 60) = 536.66 kN/m2 of steel,
  // 411.44 of concrete, 948.10 in all (calc_rasante_test.cpp).
  EXPECT_EQ(Caja(*v, "txtRas", 1)->text(), "536.66");
  EXPECT_EQ(Caja(*v, "txtRas", 2)->text(), "948.1");
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SRAS"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Caja(*v, "txtAngBarr")->isVisible());
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  {
    auto* casilla_w = qobject_cast<QCheckBox*>(v->Widget("ChkBarras"));
    ASSERT_NE(casilla_w, nullptr);
    EXPECT_TRUE(casilla_w->isChecked());
  }
  EXPECT_TRUE(Caja(*v, "txtAngBarr")->isVisible());
  EXPECT_EQ(Caja(*v, "txtAngBarr")->text(), " 60");
  EXPECT_EQ(Caja(*v, "txtRas", 1)->text(), "536.66");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  v->Modelo().Descarga();
  ProcesaPendientesQt();
}

// Bars ticked: each visible control lies inside its parent and apart from its visible siblings, and
// every caption of the window's own reads whole.
TEST_F(VistaSeccRasTest, NothingClippedOverlappingOrCut) {
  const QFont antes = QApplication::font();
  InstalaFuenteInterfaz();
  RegistraVistasTalmor();
  VistaElemento v(std::make_unique<FrmSeccRas>());
  Formulario& f = v.Modelo();
  v.show();
  f["ChkBarras"].UsuarioPulsa();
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
  ASSERT_GT(vistos.size(), 20u);
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      QWidget *a = vistos[i].second, *b = vistos[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry())) << vistos[i].first << " and " << vistos[j].first;
    }
  // The materials rows belong to the section-check skeleton that every Talmor check shares.
  const std::set<std::string> materiales = {"CmbHorm", "CmbAcero"};
  for (const RotuloCortado& r : RotulosCortados(v))
    if (!materiales.contains(r.control.toStdString()))
      ADD_FAILURE() << r.control.toStdString() << " \"" << r.texto.toStdString() << "\" needs " << r.necesita
                    << " px, has " << r.cabe;
  QApplication::setFont(antes);
}

}  // namespace
}  // namespace zv
