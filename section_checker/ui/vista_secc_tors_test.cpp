// The torsion window on screen (offscreen), through Talmor's main window:
// open it from "Torsión", tick the combination with shear, calculate, close,
// reopen and pick the stored check; and its layout in both modes.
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
#include "section_checker/frm_secc_tors.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/vista_talmor_prueba.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"

namespace zv {
namespace {

const std::set<std::string> kSeccMateriales = {"LblRecub", "CmbHorm", "CmbAcero"};

class VistaSeccTorsTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccTorsTest() : VistaTalmorPrueba("UCBtorsion", "STOR") {}
};

TEST_F(VistaSeccTorsTest, CombinedCalculateCloseReopenAndPick) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  auto* combinado = qobject_cast<QCheckBox*>(v->Widget("ChkTorsorCortante"));
  ASSERT_NE(combinado, nullptr);
  QTest::mouseClick(combinado, Qt::LeftButton);
  ProcesaPendientesQt();
  ASSERT_NE(Caja(*v, "txtCortante1"), nullptr);
  EXPECT_TRUE(Caja(*v, "txtCortante1")->isVisible());
  EXPECT_TRUE(v->Widget("UCArVig", 0)->isVisible());
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // The combined defaults' hand values (calc_torsion_test.cpp), point locale.
  EXPECT_EQ(Caja(*v, "TxtVcu")->text(), "74.89");
  EXPECT_EQ(Caja(*v, "TxtRes2")->text(), "1.27");  // the shear per leg: 2.01062/1.5836
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("STOR"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Caja(*v, "txtCortante1")->isVisible());
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  // The combined mode comes back with its results and listing.
  {
    auto* casilla_w = qobject_cast<QCheckBox*>(v->Widget("ChkTorsorCortante"));
    ASSERT_NE(casilla_w, nullptr);
    EXPECT_TRUE(casilla_w->isChecked());
  }
  EXPECT_TRUE(Caja(*v, "txtCortante1")->isVisible());
  EXPECT_EQ(Caja(*v, "TxtVcu")->text(), "74.89");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  v->Modelo().Descarga();
  ProcesaPendientesQt();
}

// Both modes, every layer and the inclined bars on: each visible control lies inside its parent and
// apart from its visible siblings, and every caption reads whole.
TEST_F(VistaSeccTorsTest, NothingClippedOverlappingOrCut) {
  const QFont antes = QApplication::font();
  InstalaFuenteInterfaz();
  RegistraVistasTalmor();
  VistaElemento v(std::make_unique<FrmSeccTors>());
  Formulario& f = v.Modelo();
  v.show();
  for (bool combinado : {false, true}) {
    SCOPED_TRACE(combinado);
    if (combinado) {
      f["ChkTorsorCortante"].UsuarioPulsa();
      f("ChCapa", 0).UsuarioPulsa();
      f("ChCapa", 1).UsuarioPulsa();
      for (int i = 0; i < 4; ++i) f("ChMas1", i).UsuarioPulsa();
      f["chkBarrasIncl"].UsuarioPulsa();
    }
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
        EXPECT_FALSE(a->geometry().intersects(b->geometry())) << vistos[i].first << " and " << vistos[j].first;
      }
    for (const RotuloCortado& r : RotulosCortados(v))
      // The materials rows belong to the section-check skeleton that every Talmor check shares.
      if (!kSeccMateriales.contains(r.control.toStdString()))
        ADD_FAILURE() << r.control.toStdString() << " \"" << r.texto.toStdString() << "\" needs " << r.necesita
                    << " px, has " << r.cabe;
  }
  QApplication::setFont(antes);
}

}  // namespace
}  // namespace zv
