#include "steel/ui/vista_forj_acer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the steel joist window: floor 1 of the hand joist
// (0.3/0.14/0.2/0.1 t/m2, use A), a comma as separator.
class VistaForjAcerTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = DatosPorDefecto(1);
    d.PproP[1] = 0.3f, d.ConcP[1] = 0.14f, d.SobrP[1] = 0.2f, d.StabP[1] = 0.1f;
    d.CUsoP[1] = "A";
    return d;
  }
  void SetUp() override {
    SesionVista::SetUp();
    SepDecimal.assign(1, ',');  // one char: GCC 12 misreads "," as overlapping (-Wrestrict)
  }
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
};

// The hand joist of the check (IPE 160 on floor 1, isolated, spacing 70):
// CALCULAR gives 1,78 (class 1 bends with Wpl 123.8596 cm3: 26190.48 /
// (1.823259 / 123.8596e-6) = 1.779; frm_forj_acer_test.cpp carries the
// arithmetic), 6,77 and 1/ 646; the listing pane; reopened, picked and
// deleted. Then "Correas" ticked by the mouse.
TEST_F(VistaForjAcerTest, JoistCalculatedReopenedAndDeleted) {
  const std::string titulo = "Forjado Metálico 01";
  {
    VistaForjAcer v;
    FrmForjAcer& f = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(f, false), 0);
    v.show();
    f["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ(Texto(v, "TxtQ", 1), "378");
    f["UCPerfil1"].FijaProp("Perfil", "IPE");
    f["UCPerfil1"].FijaProp("Tamano", "160");
    QTest::mouseClick(v.Widget("OpTramo", 5), Qt::LeftButton);
    EXPECT_EQ(f.OpcionTramo(), 5);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    EXPECT_EQ(Texto(v, "TxtRes1"), "1,78");
    EXPECT_EQ(Texto(v, "TxtRes2"), "6,77");
    EXPECT_EQ(Texto(v, "TxtRes3"), "1/ 499");
    EXPECT_EQ(Texto(v, "TxtRes4"), Msg(27));
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(v.Widget("Frm1")->isVisible());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    QTest::mouseClick(v.Widget("ChInclinado"), Qt::LeftButton);
    EXPECT_EQ(Texto(v, "txtForj", 4), "30");
    EXPECT_EQ(Texto(v, "txtForj", 1), "110");
    EXPECT_TRUE(v.Widget("PctFlexLat")->isVisible());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(f.Cargado());
  }
  VistaForjAcer v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(v.Modelo().OpcionTramo(), 5);
  EXPECT_EQ(Texto(v, "TxtRes3"), "1/ 499");
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lLQ")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~LQ")));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// A purlin, isolated with both cantilevers and the adjacent span shown: no
// two controls of one parent overlap (the pictures that back their boxes
// aside; set ZEL_CAPTURA_FORJ_ACER to a PNG path to keep the picture).
TEST_F(VistaForjAcerTest, NoTwoControlsOverlap) {
  VistaForjAcer v;
  Formulario& f = v.Modelo();
  v.show();
  f["ChInclinado"].UsuarioPulsa();
  f("OpTramo", 5).UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigDer"].UsuarioPulsa();
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_FORJ_ACER"); !ruta.isEmpty()) foto.save(ruta);
  for (int opcion : {5, 3}) {
    f("OpTramo", opcion).UsuarioPulsa();
    QApplication::processEvents();
    std::vector<std::pair<std::string, QWidget*>> cajas;
    for (const auto& c : f.Controles()) {
      QWidget* x = v.Widget(c->Name(), c->Index());
      if (!x || !x->isVisibleTo(&v)) continue;
      if (c->Kind() == "Label" && c->Caption().empty()) continue;
      if (c->Name() == "PtP" || c->Name() == "PctCotaTrAdy") continue;
      cajas.push_back({c->NombreCompleto(), x});
    }
    ASSERT_GT(cajas.size(), 30u);
    for (size_t i = 0; i < cajas.size(); ++i)
      for (size_t j = i + 1; j < cajas.size(); ++j) {
        QWidget *a = cajas[i].second, *b = cajas[j].second;
        if (a->parentWidget() != b->parentWidget()) continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << cajas[i].first << " and " << cajas[j].first << " (option " << opcion << ")";
      }
  }
}

}  // namespace
}  // namespace zv
