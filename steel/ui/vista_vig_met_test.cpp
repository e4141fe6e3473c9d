#include "steel/ui/vista_vig_met.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "platform/papelera.h"
#include "steel/ventana_acero.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the steel beam window: a new work with its default
// building data, a comma as decimal separator, settings in memory, the
// desktop trash under a temporary XDG_DATA_HOME, captures off.
class VistaVigMetTest : public prueba::SesionVista {
 protected:
  void SetUp() override {
    SesionVista::SetUp();
    SepDecimal.assign(1, ',');  // one char: GCC 12 misreads "," as overlapping (-Wrestrict)
  }
  std::string Resultado(VistaFormulario& v, int i) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget("TxtRes" + std::to_string(i)));
    return r ? r->text().toStdString() : "?";
  }
};

// The results are those of the check's hand calculation (steel/
// frm_vig_met_test.cpp): floor 1, IPE 240, simple ends.
TEST_F(VistaVigMetTest, CalculateReopenClassTableAndDelete) {
  const std::string titulo = "Viga Acero. Pilar 01-02";
  {
    VistaVigMet v;
    auto& viga = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(viga, false), 0);
    v.show();
    auto* planta = v.Widget("CmbPlanta");
    ASSERT_NE(planta, nullptr);
    viga["CmbPlanta"].UsuarioElige(1);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    EXPECT_EQ(Resultado(v, 1), "0,77");
    EXPECT_EQ(Resultado(v, 2), "2,72");
    EXPECT_EQ(Resultado(v, 3), "1/ 301");  // 301.996 cut, as the listing
    EXPECT_EQ(Resultado(v, 4), Msg(27));
    EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Avisos), 1);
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
    EXPECT_FALSE(viga["CmdCalcular"].Enabled());
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(viga.Cargado());
  }
  VistaVigMet v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbPlanta"].ListIndex(), 1);
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v.Widget("TxCota", 1));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), " 5,50");
  }
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }

  // The class table opens modally over the window; SALIR closes it.
  bool visto = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmClaseAcero" && w->isVisible()) {
        visto = w->isModal() || w->windowModality() != Qt::NonModal;
        auto* tabla = w->findChild<QTextEdit*>();
        visto = visto && tabla && tabla->toPlainText().contains("IPE- 240");
        if (auto* vf = dynamic_cast<VistaFormulario*>(w)) vf->Modelo()["CmdSalir"].UsuarioPulsa();
      }
  });
  v.Modelo()["cmdClase"].UsuarioPulsa();
  EXPECT_TRUE(visto);

  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lLJ")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~LJ")));
  EXPECT_FALSE(fs::exists(fs::path(CarpetaObra) / (titulo + ".lLJ")));
}

// A left cantilever and three load stretches: no two controls of the window
// overlap (the sketch's own boxes are checked inside it; set
// ZEL_CAPTURA_VIGA_MET to a PNG path to keep the picture).
TEST_F(VistaVigMetTest, NoTwoControlsOverlap) {
  VistaVigMet v;
  Formulario& f = v.Modelo();
  v.show();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();  // -> cantilever
  f["CmTramos"].UsuarioElige(2);
  f["CmbPlanta"].UsuarioElige(1);
  ASSERT_EQ(f["ChVigIzq"].Value(), 2);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_VIGA_MET"); !ruta.isEmpty()) foto.save(ruta);

  // Siblings of one parent widget must stand apart.
  std::vector<std::pair<std::string, QWidget*>> cajas;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || !x->isVisibleTo(&v)) continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    if (c->Name() == "PtP" || c->Kind() == "Shape" || c->Kind() == "Line") continue;
    cajas.push_back({c->NombreCompleto(), x});
  }
  ASSERT_GT(cajas.size(), 30u);
  int pares = 0;
  for (size_t i = 0; i < cajas.size(); ++i)
    for (size_t j = i + 1; j < cajas.size(); ++j) {
      QWidget *a = cajas[i].second, *b = cajas[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      ++pares;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << cajas[i].first << " and " << cajas[j].first;
    }
  EXPECT_GT(pares, 0);
}

}  // namespace
}  // namespace zv
