// The column-section window on screen (offscreen), through Talmor's main
// window: open it from "Flexión Pilares", switch the shape, tick the
// intermediate bars, calculate, close, reopen and pick the stored check;
// and its layout in both shapes.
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
#include "section_checker/frm_secc_flx_pil.h"
#include "section_checker/ui/vista_talmor_prueba.h"

namespace zv {
namespace {

class VistaSeccFlxPilTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccFlxPilTest() : VistaTalmorPrueba("UCBflexPil", "SFPI") {}
};

TEST_F(VistaSeccFlxPilTest, ShapeBarsCalculateReopenAndPick) {
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  // "Circular" and back: the values stay.
  f["CmbForma"].UsuarioElige(1);
  ProcesaPendientesQt();
  EXPECT_TRUE(v->Widget("PctCir")->isVisible());
  EXPECT_FALSE(v->Widget("PctCuadr")->isVisible());
  f["CmbForma"].UsuarioElige(0);
  ProcesaPendientesQt();
  EXPECT_TRUE(v->Widget("PctCuadr")->isVisible());
  EXPECT_EQ(Caja(*v, "txtTramo", 3)->text(), "30");
  // The intermediate bars: their picker shows.
  QTest::mouseClick(v->Widget("ChPil", 3), Qt::LeftButton, {}, QPoint(8, 8));
  ProcesaPendientesQt();
  EXPECT_TRUE(v->Widget("UCArmPilar", 3)->isVisible());
  EXPECT_TRUE(f("Pctllave", 3).Visible());
  // Circular again, and calculate: the default circle gives γ 0.244 and
  // (117.81 + 27.14)/80 = 1.812 (calc_secc_flx_pil_test.cpp); the red curve
  // and the marker show.
  f["CmbForma"].UsuarioElige(1);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(Caja(*v, "TxtRes1")->text(), "0.24");
  EXPECT_EQ(Caja(*v, "txtRes2")->text(), "1.81");
  // Only the failing figure is red; the passing axial factor stays black.
  EXPECT_EQ(Caja(*v, "TxtRes1")->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(Caja(*v, "txtRes2")->palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_TRUE(f("shpNudo", 0).Visible());
  EXPECT_TRUE(f("LGraf", 11 * 180).Visible());
  EXPECT_EQ(f("LGraf", 11 * 180).ForeColor(), kGrafRojo);
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SFPI"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_FALSE(g("shpNudo", 0).Visible());
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  ui_->Limpia();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  // No question: the stored circle, its graph and its listing come back.
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::MsgBox), 0);
  EXPECT_TRUE(v->Widget("PctCir")->isVisible());
  EXPECT_TRUE(g("shpNudo", 0).Visible());
  EXPECT_EQ(g("LOrd", 8).Caption(), "0.4");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  // Deleting the picked check.
  ui_->Responde(Boton::Yes);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_EQ(lista->count(), 0);
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  g.Descarga();
  ProcesaPendientesQt();
}

// The title box in Arial 12 bold, centred; the three result boxes bold,
// black until a result fails, on light yellow (&HC0FFFF&).
TEST_F(VistaSeccFlxPilTest, TitleAndResultBoxesLook) {
  RegistraVistasTalmor();
  VistaElemento v(std::make_unique<FrmSeccFlxPil>());
  v.show();
  QApplication::processEvents();
  auto* titulo = qobject_cast<QLineEdit*>(v.Widget("txtTitulo"));
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->font().family(), "Arial");
  EXPECT_EQ(titulo->font().pointSize(), 12);
  EXPECT_TRUE(titulo->font().bold());
  EXPECT_TRUE(titulo->alignment() & Qt::AlignHCenter);
  for (const char* n : {"TxtRes1", "txtRes2", "TxtRes3"}) {
    auto* caja = qobject_cast<QLineEdit*>(v.Widget(n));
    ASSERT_NE(caja, nullptr) << n;
    EXPECT_TRUE(caja->font().bold()) << n;
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 0)) << n;
    EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(255, 255, 192)) << n;
  }
}

// Both shapes with every optional row, calculated: each visible control
// with something to read lies inside its parent and apart from its visible
// siblings (the moments' captions too: "Mmáx =" is one caption, no
// subscript laid over an "="), and every caption reads whole in the
// interface face. The moments read in the unit of every listing.
TEST_F(VistaSeccFlxPilTest, NothingClippedOrOverlapping) {
  const QFont antes = QApplication::font();
  InstalaFuenteInterfaz();
  RegistraVistasTalmor();
  for (int forma : {0, 1}) {
    SCOPED_TRACE(forma);
    VistaElemento v(std::make_unique<FrmSeccFlxPil>());
    Formulario& f = v.Modelo();
    v.show();
    f["CmbForma"].UsuarioElige(forma);
    for (int i : {3, 4}) f("ChPil", i).UsuarioPulsa();
    f["CmdCalcular"].UsuarioPulsa();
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
        const std::string &n1 = vistos[i].first, &n2 = vistos[j].first;
        EXPECT_FALSE(a->geometry().intersects(b->geometry())) << n1 << " and " << n2;
      }
  }
  VistaElemento v(std::make_unique<FrmSeccFlxPil>());
  Formulario& f = v.Modelo();
  const char* const rotulos[] = {"N =", "Mm\xC3\xA1x =", "Mm\xC3\xADn ="};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(f("LbCarga", k).Caption(), rotulos[k]) << k;
  for (int i : {1, 2}) EXPECT_EQ(f("lbSI", i).Caption(), "m\xC2\xB7kN") << i;
  QApplication::setFont(antes);
}

}  // namespace
}  // namespace zv
