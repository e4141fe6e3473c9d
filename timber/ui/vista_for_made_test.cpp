#include "timber/ui/vista_for_made.h"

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

// A user's session with the timber floor window: floor 1 of the window
// model's hand joist (G 0.25, Q 0.15 t/m2, use A), a comma as separator.
class VistaForMadeTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = DatosPorDefecto(1);
    d.PproP[1] = 0.1f, d.ConcP[1] = 0.05f, d.StabP[1] = 0.1f, d.SobrP[1] = 0.15f;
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

// Floor 1, a purlin at 30 degrees with lateral bending prevented, the
// section consumed in 60 min of fire (10 cm): CALCULAR, the listing pane;
// opened again, picked and deleted.
TEST_F(VistaForMadeTest, PurlinCalculatedReopenedAndDeleted) {
  const std::string titulo = "Forjado Madera 01";
  {
    VistaForMade v;
    FrmForMade& f = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(f, false), 0);
    v.show();
    f["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ(Texto(v, "TxtQ", 1), "100");
    QTest::mouseClick(v.Widget("ChInclinado"), Qt::LeftButton);
    EXPECT_EQ(f["ChInclinado"].Value(), 1);
    EXPECT_EQ(Texto(v, "txtForj", 4), "30");
    EXPECT_TRUE(v.Widget("txtForj", 4)->isVisible());
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    ASSERT_TRUE(f.UltimoResultado().has_value());
    EXPECT_NEAR(f.UltimoResultado()->angulo, 3.14159265358979 / 6, 1e-12);
    EXPECT_FALSE(Texto(v, "TxtRes1").empty());
    EXPECT_EQ(Texto(v, "TxtRes3").rfind("1/", 0), 0u);
    EXPECT_EQ(Texto(v, "txtResF1"), Msg(786));
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(v.Widget("Frm1")->isVisible());
    EXPECT_FALSE(f["CmdCalcular"].Enabled());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(f.Cargado());
  }
  VistaForMade v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "txtForj", 4), "30");
  {
    auto* casilla_w = qobject_cast<QCheckBox*>(v.Widget("ChInclinado"));
    ASSERT_NE(casilla_w, nullptr);
    EXPECT_TRUE(casilla_w->isChecked());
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
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lMD")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~MD")));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// Inclined, both ends free with cantilevers and an adjacent span shown: no
// two controls of one parent overlap (the pictures that back their boxes
// aside; set ZEL_CAPTURA_FORJ_MAD to a PNG path to keep the picture).
TEST_F(VistaForMadeTest, NoTwoControlsOverlap) {
  VistaForMade v;
  Formulario& f = v.Modelo();
  EXPECT_EQ(CargaIdiomaForm(f, false), 0);
  v.show();
  f["ChInclinado"].UsuarioPulsa();
  f("OpTramo", 5).UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigDer"].UsuarioPulsa();
  ASSERT_EQ(f["ChVigIzq"].Value(), 1);
  f["LblTab"].FijaVisible(true);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_FORJ_MAD"); !ruta.isEmpty()) foto.save(ruta);

  for (int opcion : {5, 6}) {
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
    ASSERT_GT(cajas.size(), 40u);
    int pares = 0;
    for (size_t i = 0; i < cajas.size(); ++i)
      for (size_t j = i + 1; j < cajas.size(); ++j) {
        QWidget *a = cajas[i].second, *b = cajas[j].second;
        if (a->parentWidget() != b->parentWidget()) continue;
        ++pares;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << cajas[i].first << " and " << cajas[j].first << " (option " << opcion << ")";
      }
    EXPECT_GT(pares, 0);
    // Every box lies wholly inside its parent.
    for (const auto& [n, x] : cajas) {
      if (x->parentWidget() && x->parentWidget() != &v) {
        EXPECT_TRUE(x->parentWidget()->rect().contains(x->geometry())) << n;
      }
    }
  }
}

}  // namespace
}  // namespace zv
