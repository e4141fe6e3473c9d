#include "concrete/ui/vista_mens_corta.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "platform/papelera.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the corbel window: a new work of default building
// data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaMensCortaTest : public prueba::SesionVista {
};

QLineEdit* CajaMens(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaMens(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaMens(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

TEST_F(VistaMensCortaTest, CalculateReopenPickAndDelete) {
  const std::string titulo = "Ménsula 01";
  {
    VistaMensCorta v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    QTest::mouseClick(v.Widget("OpTipo", 1), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("UCArmColgar")->isVisible());
    EXPECT_TRUE(v.Widget("ImageM", 4)->isVisible());
    EXPECT_FALSE(v.Widget("TxCota", 5)->isVisible());
    EXPECT_EQ(CajaMens(v, "TxCota", 2)->text(), "80");
    TecleaMens(v, "TxtQ", 0, "30");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // The four coefficients and the three tie forces.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(CajaMens(v, "TxtRes1", i)->text().isEmpty()) << i;
    for (const char* n : {"TxArmado", "TxCercos", "txCuelgue"})
      EXPECT_FALSE(CajaMens(v, n)->text().isEmpty()) << n;
    const QString cot = CajaMens(v, "TextCtg")->text();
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
    VistaMensCorta v2;
    v2.show();
    auto* lista2 = qobject_cast<QListWidget*>(v2.Widget("List1"));
    ASSERT_NE(lista2, nullptr);
    ASSERT_EQ(lista2->count(), 1);
    QTest::mouseClick(lista2->viewport(), Qt::LeftButton, {},
                      lista2->visualItemRect(lista2->item(0)).center());
    EXPECT_EQ(CajaMens(v2, "TxtQ", 0)->text(), "30");
    EXPECT_EQ(CajaMens(v2, "TextCtg")->text(), cot);
    EXPECT_TRUE(v2.Widget("UCArmColgar")->isVisible());
    rec_->Limpia();  // the confirmation is answered Yes
    QTest::mouseDClick(lista2->viewport(), Qt::LeftButton, {},
                       lista2->visualItemRect(lista2->item(0)).center());
    EXPECT_EQ(lista2->count(), 0);
  }
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHW")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HW")));
}

// For each case, every visible control with something to read lies inside
// its parent and apart from its visible siblings.
TEST_F(VistaMensCortaTest, NothingClippedOrOverlapping) {
  VistaMensCorta v;
  Formulario& f = v.Modelo();
  v.show();
  for (int caso : {0, 1, 2, 3})
    for (const char* h2 : {"60", "88"}) {
      SCOPED_TRACE(std::to_string(caso) + "/" + h2);
      f("OpTipo", caso).UsuarioPulsa();
      f("TxCota", 1).UsuarioEscribe(h2);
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
