#include "concrete/ui/vista_vig_horm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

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

// A user's session with the beam window: a new work with its default
// building data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME, captures off (the default preference).
class VistaVigHormTest : public prueba::SesionVista {
};

void TecleaViga(VistaFormulario& v, const char* n, int i, const QString& texto) {
  auto* e = qobject_cast<QLineEdit*>(v.Widget(n, i));
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

TEST_F(VistaVigHormTest, CalculateReopenPickAndDelete) {
  const std::string titulo = "Viga Hormigón. P 01-02";
  {
    VistaVigHorm v;
    auto& viga = v.Modelo();
    // The language pack's section of the window applies to its end.
    EXPECT_EQ(CargaIdiomaForm(viga, false), 0);
    v.show();
    TecleaViga(v, "TxCota", 1, "6.20");
    TecleaViga(v, "TxtQ", 1, "3.4");
    v.Widget("CmdCalcular")->setFocus();  // leaving the span box runs its check
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) {
      auto* r = qobject_cast<QLineEdit*>(v.Widget("TxtRes" + std::to_string(i)));
      ASSERT_NE(r, nullptr);
      EXPECT_FALSE(r->text().isEmpty()) << i;
    }
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    // The listing pane holds the new listing and shows it on "Listado".
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(v.Widget("Frm1")->isVisible());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(viga.Cargado());
  }
  VistaVigHorm v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v.Widget("TxCota", 1));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "6.20");
  }
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v.Widget("TxtQ", 1));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "3.4");
  }
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }

  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHJ")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HJ")));
  EXPECT_FALSE(fs::exists(fs::path(CarpetaObra) / (titulo + ".lHJ")));
}

// A left cantilever and three load segments: every visible box of the
// sketch stands apart from the others (set ZEL_CAPTURA_VIGA to a PNG path to
// keep the picture).
TEST_F(VistaVigHormTest, NoTwoBoxesOfTheSketchOverlap) {
  VistaVigHorm v;
  Formulario& f = v.Modelo();
  v.show();
  f["ChVigIzq"].UsuarioPulsa();  // -> cantilever
  f["CmTramos"].UsuarioElige(2);
  f["CmbPlanta"].UsuarioElige(1);
  ASSERT_EQ(f["ChVigIzq"].Value(), 2);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_VIGA"); !ruta.isEmpty()) foto.save(ruta);

  QWidget* lienzo = v.Widget("PctViga");
  std::vector<std::pair<std::string, QRect>> cajas;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || x == lienzo || !x->isVisibleTo(&v) || !lienzo->isAncestorOf(x)) continue;
    if (x->parentWidget() != lienzo && x->parentWidget() != nullptr &&
        lienzo->isAncestorOf(x->parentWidget()))
      continue;  // inside a frame or box of the sketch, which is checked itself
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    if (c->Name() == "PtP") continue;  // the backing of its own label and box
    cajas.push_back({c->NombreCompleto(), x->geometry()});
  }
  ASSERT_GT(cajas.size(), 30u);
  for (size_t i = 0; i < cajas.size(); ++i)
    for (size_t j = i + 1; j < cajas.size(); ++j)
      EXPECT_FALSE(cajas[i].second.intersects(cajas[j].second))
          << cajas[i].first << " and " << cajas[j].first;
}

}  // namespace
}  // namespace zv
