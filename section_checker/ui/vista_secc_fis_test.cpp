// The beam-section cracking window on screen (offscreen), through Talmor's
// main window: open it from "Fisuración", calculate, close, reopen and pick
// the stored check; and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

#include "controls/ui/rotulos_caben.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/vista_elemento.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/frm_secc_fis.h"
#include "section_checker/ui/vista_talmor_prueba.h"

namespace zv {
namespace {

class VistaSeccFisTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccFisTest() : VistaTalmorPrueba("UCBfisuracion", "SFIS") {}
};

TEST_F(VistaSeccFisTest, CalculateCloseReopenAndPick) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  QLineEdit* mf = Caja(*v, "txtMf");
  ASSERT_NE(mf, nullptr);
  mf->selectAll();
  QTest::keyClicks(mf, "-400");
  ProcesaPendientesQt();
  // The tension layer goes above the compression layer.
  EXPECT_LT(v->Widget("UCArVig", 0)->y(), v->Widget("UCArVig", 10)->y());
  // A hogging moment tenses the top bars, which the check does not read:
  // refused (Msg 1985), nothing computed.
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  EXPECT_EQ(Caja(*v, "txtWk")->text(), "");
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::MsgBox), 1);
  mf->selectAll();
  QTest::keyClicks(mf, "400");
  ProcesaPendientesQt();
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  // The defaults' hand values (calc_secc_fis_test.cpp): wk 0.4758 mm, "0.48", against 0.4 mm.
  EXPECT_EQ(Caja(*v, "txtWk")->text(), "0.48");
  EXPECT_EQ(Caja(*v, "txtWmax")->text(), "0.4");
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SFIS"), nullptr);
  ASSERT_NE(app_.Ventana("Menu"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& g = v->Modelo();
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(Caja(*v, "txtMf")->text(), "400");
  ProcesaPendientesQt();
  // A sagging moment: the tension layer below the compression layer.
  EXPECT_GT(v->Widget("UCArVig", 0)->y(), v->Widget("UCArVig", 10)->y());
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  g.Descarga();
  ProcesaPendientesQt();
}

// Every layer on, at the opening and for each sign of the moment: each
// visible control with something to read lies inside its parent and apart
// from its visible siblings, and every caption reads whole in the
// interface face.
TEST_F(VistaSeccFisTest, NothingClippedOrOverlapping) {
  const QFont antes = QApplication::font();
  InstalaFuenteInterfaz();
  RegistraVistasTalmor();
  for (const char* momento : {"", "-400", "400"}) {
    SCOPED_TRACE(momento);
    VistaElemento v(std::make_unique<FrmSeccFis>());
    Formulario& f = v.Modelo();
    v.show();
    f("ChCapa", 0).UsuarioPulsa();
    f("ChCapa", 1).UsuarioPulsa();
    for (int i = 0; i < 4; ++i) f("ChMas1", i).UsuarioPulsa();
    if (*momento) f["txtMf"].UsuarioEscribe(momento);
    QApplication::processEvents();
    for (const RotuloCortado& r : RotulosCortados(v))
      ADD_FAILURE() << r.control.toStdString() << " \"" << r.texto.toStdString() << "\" needs "
                    << r.necesita << " px, has " << r.cabe;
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
        // The bar rows stand 240 twips apart as designed; a bar picker's
        // first 30 twips (2 px) are its empty margin.
        const QRect x = a->geometry().intersected(b->geometry());
        if (vistos[i].first.rfind("UCArVig", 0) == 0 && vistos[j].first.rfind("UCArVig", 0) == 0 &&
            x.height() <= 2)
          continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << vistos[i].first << " and " << vistos[j].first;
      }
  }
  QApplication::setFont(antes);
}

}  // namespace
}  // namespace zv
