#include "concrete/ui/vista_pil_horm.h"

#include <gtest/gtest.h>

#include <QApplication>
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

#include "concrete/pilar_prueba.h"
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

// A user's session with the column window: a new work with the column
// tests' building, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME, captures off.
class VistaPilHormTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = prueba::EdificioPilares();
    d.AcSismo = 0;
    return d;
  }
};

QLineEdit* Caja(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaPilar(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = Caja(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

TEST_F(VistaPilHormTest, CalculateReopenPickAndDelete) {
  const std::string titulo = "Pilar Hormigón 01";
  {
    VistaPilHorm v;
    auto& pilar = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(pilar, false), 0);
    v.show();
    pilar["CmbPlanta"].UsuarioElige(1);
    const QString centro = Caja(v, "TxtQ", 3)->text();
    QTest::mouseClick(v.Widget("OpPosPil", 1), Qt::LeftButton);
    // The edge plan, its boxes, the enclosure and new loads follow.
    EXPECT_TRUE(v.Widget("LePil", 9)->isVisible());
    EXPECT_FALSE(v.Widget("LePil", 0)->isVisible());
    EXPECT_TRUE(v.Widget("TxtQ", 0)->isVisible());
    EXPECT_NE(Caja(v, "TxtQ", 3)->text(), centro);
    TecleaPilar(v, "TxtQ", 3, "45");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    // The safety coefficients; the tie verdict is the pack's word.
    for (int i = 1; i <= 2; ++i)
      EXPECT_FALSE(Caja(v, ("TxtRes" + std::to_string(i)).c_str())->text().isEmpty()) << i;
    EXPECT_EQ(Caja(v, "TxtRes3")->text().toStdString(), pilar["TxtRes3"].Text());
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
    EXPECT_FALSE(pilar.Cargado());
  }
  VistaPilHorm v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(Caja(v, "TxtQ", 3)->text(), "45");
  EXPECT_TRUE(v.Widget("LePil", 9)->isVisible());
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHP")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HP")));
}

// For each shape and position, every visible control with something to read
// lies inside its parent and apart from its visible siblings.
TEST_F(VistaPilHormTest, NothingClippedOrOverlapping) {
  VistaPilHorm v;
  Formulario& f = v.Modelo();
  v.show();
  for (int forma : {0, 1})
    for (int pos : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(forma) + "/" + std::to_string(pos));
      f["CmbForma"].UsuarioElige(forma);
      f("OpPosPil", pos).UsuarioPulsa();
      f("ChPil", 3).FijaValue(1);
      f("ChPil", 4).FijaValue(1);
      f["CmbPlanta"].UsuarioElige(1);
      QApplication::processEvents();
      std::vector<std::pair<std::string, QWidget*>> vistos;
      for (const auto& c : f.Controles()) {
        QWidget* x = v.Widget(c->Name(), c->Index());
        if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
        if (c->Kind() == "Label" && c->Caption().empty()) continue;  // sketch strokes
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
