#include "concrete/ui/vista_abaco.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the drop-panel window: a new work of default
// building data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaAbacoTest : public prueba::SesionVista {};

QLineEdit* CajaAbaco(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaAbaco(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaAbaco(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

TEST_F(VistaAbacoTest, EdgeCalculateReopenPickAndDelete) {
  const std::string titulo = "Abaco 01";
  {
    VistaAbaco v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    QTest::mouseClick(v.Widget("OpPosPil", 1), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("LePil", 9)->isVisible());
    EXPECT_TRUE(v.Widget("PctCerr")->isVisible());
    EXPECT_EQ(CajaAbaco(v, "AbacoY")->text().toStdString(), FormatoLibreUsuario(1.6));
    TecleaAbaco(v, "AbacoX", -1, "2.8");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"})
      EXPECT_FALSE(CajaAbaco(v, r)->text().isEmpty()) << r;
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    {
      auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
      ASSERT_NE(texto_w, nullptr);
      EXPECT_FALSE(texto_w->toPlainText().isEmpty());
    }
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(m.Cargado());

    VistaAbaco v2;
    v2.show();
    EXPECT_EQ(CajaAbaco(v2, "AbacoX")->text().toStdString(), FormatoLibreUsuario(2.4));
    auto* lista2 = qobject_cast<QListWidget*>(v2.Widget("List1"));
    ASSERT_NE(lista2, nullptr);
    ASSERT_EQ(lista2->count(), 1);
    QTest::mouseClick(lista2->viewport(), Qt::LeftButton, {},
                      lista2->visualItemRect(lista2->item(0)).center());
    EXPECT_EQ(CajaAbaco(v2, "AbacoX")->text(), "2.8");
    EXPECT_EQ(CajaAbaco(v2, "AbacoY")->text().toStdString(), FormatoLibreUsuario(1.6));
    EXPECT_TRUE(v2.Widget("LePil", 9)->isVisible());
    rec_->Limpia();  // the confirmation is answered Yes
    QTest::mouseDClick(lista2->viewport(), Qt::LeftButton, {},
                       lista2->visualItemRect(lista2->item(0)).center());
    EXPECT_EQ(lista2->count(), 0);
  }
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHV")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HV")));
}

// For each position, ribbed and solid, with every group ticked: every
// visible control with something to read lies inside its parent and apart
// from its visible siblings.
TEST_F(VistaAbacoTest, NothingClippedOrOverlapping) {
  VistaAbaco v;
  Formulario& f = v.Modelo();
  v.show();
  for (const char* m : {"ChX", "ChY", "ChPun"})
    for (Control* c : f.Array(m))
      if (c->Value() == 0) c->UsuarioPulsa();
  for (const char* m : {"ChMas1X", "ChMas1Y", "chkCercosX", "chkCercosY"}) f[m].UsuarioPulsa();
  for (int tipo : {0, 2})
    for (int pos : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(tipo) + "/" + std::to_string(pos));
      f["cmbTipoFor"].UsuarioElige(tipo);
      f("OpPosPil", pos).UsuarioPulsa();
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
