#include "concrete/ui/vista_vig_reg_horm.h"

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

// A user's session with the regular-beam window: a new work of three floors,
// settings in memory, the desktop trash under a temporary XDG_DATA_HOME.
class VistaVigRegHormTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = DatosPorDefecto(1);
    d.Nplan = 3;
    d.Nsot = 0;
    AlturasPorDefecto(d, 3);
    return d;
  }
};

QLineEdit* CajaReg(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

TEST_F(VistaVigRegHormTest, CalculateReopenPickAndDelete) {
  const std::string titulo = "Viga reg. Horm. P 01-02";
  {
    VistaVigRegHorm v;
    auto& viga = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(viga, false), 0);
    v.show();
    viga["CmbPlanta"].UsuarioElige(1);
    QWidget* opcion = v.Widget("optViga", 4);
    ASSERT_NE(opcion, nullptr);
    EXPECT_TRUE(opcion->isVisibleTo(&v));
    // On the button's mark: a caption-less option takes clicks there only.
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(4, opcion->height() / 2));
    EXPECT_EQ(viga("optViga", 4).Value(), 1);
    QLineEdit* luz = CajaReg(v, "txtCotHz", 2);
    ASSERT_NE(luz, nullptr);
    luz->selectAll();
    QTest::keyClicks(luz, "5.5");
    EXPECT_EQ(CajaReg(v, "TxCota", 1)->text(), "5.5");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* n : {"txtMom", "txtCor", "txtGiro"})
      EXPECT_FALSE(CajaReg(v, n, 0)->text().isEmpty()) << n;
    for (int i = 1; i <= 4; ++i)
      EXPECT_FALSE(CajaReg(v, ("TxtRes" + std::to_string(i)).c_str())->text().isEmpty()) << i;
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    {
      auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
      ASSERT_NE(texto_w, nullptr);
      EXPECT_FALSE(texto_w->toPlainText().isEmpty());
    }
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaVigRegHorm v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(CajaReg(v, "TxCota", 1)->text(), "5.5");
  EXPECT_EQ(v.Modelo()("optViga", 4).Value(), 1);
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHK")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HK")));
}

// ">3" portal spans and ">2" slab spans, the first beam (a left
// cantilever) and three load segments: every visible box of the sketch and
// of the plan stands apart from its siblings and inside its parent (set
// ZEL_CAPTURA_VIGA_REG to a PNG path to keep the picture).
TEST_F(VistaVigRegHormTest, NoTwoBoxesOverlap) {
  VistaVigRegHorm v;
  Formulario& f = v.Modelo();
  v.show();
  f["CmbPlanta"].UsuarioElige(1);
  f["CmTramos"].UsuarioElige(2);
  ASSERT_EQ(f["ChVigIzq"].Value(), 2);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_VIGA_REG"); !ruta.isEmpty()) foto.save(ruta);

  std::vector<std::pair<std::string, QWidget*>> vistos;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;  // sketch strokes
    if (c->Name() == "PtP") continue;  // the backing of its own label and box
    QWidget* padre = x->parentWidget();
    ASSERT_NE(padre, nullptr);
    if (padre == &v) continue;  // the window's own blocks are the framework's
    EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
    vistos.push_back({c->NombreCompleto(), x});
  }
  // The plan's options, the redistribution and the enclosure in their frames.
  EXPECT_TRUE(v.Widget("H")->isAncestorOf(v.Widget("optViga", 4)));
  EXPECT_TRUE(v.Widget("Frame1")->isAncestorOf(v.Widget("TxRedistr")));
  EXPECT_TRUE(v.Widget("Frame3")->isAncestorOf(v.Widget("TxtQ", 7)));
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      QWidget *a = vistos[i].second, *b = vistos[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << vistos[i].first << " and " << vistos[j].first;
    }
}

}  // namespace
}  // namespace zv
