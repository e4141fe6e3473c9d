#include "concrete/ui/vista_vig_pared.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the deep-beam window: a new work of default
// building data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaVigParedTest : public prueba::SesionVista {};

QLineEdit* CajaPared(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaPared(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaPared(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

TEST_F(VistaVigParedTest, PointLoadContinuityCalculateReopenAndDelete) {
  const std::string titulo = "Viga Pared. Pilar 01-02";
  {
    VistaVigPared v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    m["CmbPlanta"].UsuarioElige(1);
    QTest::mouseClick(v.Widget("ChkPuntual"), Qt::LeftButton);
    EXPECT_EQ(m["CmTramos"].ListIndex(), 1);
    EXPECT_TRUE(v.Widget("TxtQ", 0)->isVisible());  // P1 at the boundary
    TecleaPared(v, "TxtQ", 0, "5");
    TecleaPared(v, "TxCota", 2, "1.75");
    QTest::mouseClick(v.Widget("ChVigDer"), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("UCArVigder")->isVisible());
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (int i = 1; i <= 3; ++i)
      EXPECT_FALSE(CajaPared(v, ("TxtRes" + std::to_string(i)).c_str())->text().isEmpty()) << i;
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    {
      auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
      ASSERT_NE(texto_w, nullptr);
      EXPECT_FALSE(texto_w->toPlainText().isEmpty());
    }
    EXPECT_TRUE(fs::exists(fs::path(CarpetaObra) / (titulo + ".lHY")));
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(m.Cargado());
  }
  VistaVigPared v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  // The sketch is redrawn for the loaded beam: two segments, continuity
  // on the right.
  EXPECT_EQ(v.Modelo()["CmTramos"].ListIndex(), 1);
  EXPECT_TRUE(v.Modelo()("ShQ", 2).Visible());
  EXPECT_TRUE(v.Widget("UCArVigder")->isVisible());
  EXPECT_FALSE(v.Widget("UCArVigIzq")->isVisible());
  EXPECT_EQ(CajaPared(v, "TxtQ", 0)->text(), "5");
  EXPECT_FALSE(CajaPared(v, "TxtRes1")->text().isEmpty());
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHY")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HY")));
}

// Both load patterns and both continuities: no two controls of one parent
// overlap and none leaves its parent.
TEST_F(VistaVigParedTest, NoTwoControlsOverlapInAnyPattern) {
  VistaVigPared v;
  Formulario& f = v.Modelo();
  v.show();
  f["CmbPlanta"].UsuarioElige(1);
  for (int puntual : {0, 1})
    for (int cont : {0, 1}) {
      SCOPED_TRACE(std::to_string(puntual) + "/" + std::to_string(cont));
      if (f["ChkPuntual"].Value() != puntual) f["ChkPuntual"].UsuarioPulsa();
      for (const char* n : {"ChVigIzq", "ChVigDer"})
        if (f[n].Value() != cont) f[n].UsuarioPulsa();
      QApplication::processEvents();
      std::vector<std::pair<std::string, QWidget*>> cajas;
      for (const auto& c : f.Controles()) {
        QWidget* x = v.Widget(c->Name(), c->Index());
        if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
        if (c->Kind() == "Label" && c->Caption().empty()) continue;
        if (c->Name() == "PtP" || c->Kind() == "Shape" || c->Kind() == "Line") continue;
        QWidget* padre = x->parentWidget();
        ASSERT_NE(padre, nullptr);
        EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
        cajas.push_back({c->NombreCompleto(), x});
      }
      ASSERT_GT(cajas.size(), 30u);
      for (size_t i = 0; i < cajas.size(); ++i)
        for (size_t j = i + 1; j < cajas.size(); ++j) {
          QWidget *a = cajas[i].second, *b = cajas[j].second;
          if (a->parentWidget() != b->parentWidget()) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << cajas[i].first << " and " << cajas[j].first;
        }
    }
}

}  // namespace
}  // namespace zv
