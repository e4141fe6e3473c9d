#include "timber/ui/vista_pil_made.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "columns/edificio_pilares_prueba.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the timber column window on the column tests'
// building (three storeys of 3.00 m and a basement), a comma as decimal
// separator, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaPilMadeTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override { return prueba::EdificioPilares(); }
  void SetUp() override {
    SesionVista::SetUp();
    SepDecimal.assign(1, ',');  // one char: GCC 12 misreads "," as overlapping (-Wrestrict)
  }
};

QLineEdit* CajaPilMade(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

TEST_F(VistaPilMadeTest, StoreyPositionCircleCalculateReopenPickAndDelete) {
  const std::string titulo = "Pilar Madera 01";
  {
    VistaPilMade v;
    auto& pilar = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(pilar, false), 0);
    v.show();
    const QString arriba = CajaPilMade(v, "TxtQ", 3)->text();
    pilar["CmbPlanta"].UsuarioElige(1);
    EXPECT_NE(CajaPilMade(v, "TxtQ", 3)->text(), arriba);
    const QString centro = CajaPilMade(v, "TxtQ", 3)->text();
    const QString beta_centro = CajaPilMade(v, "TxtBetaY")->text();
    QTest::mouseClick(v.Widget("OpPosPil", 2), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("LePil", 7)->isVisible());
    EXPECT_FALSE(v.Widget("LePil", 0)->isVisible());
    EXPECT_TRUE(v.Widget("TxtQ", 0)->isVisible());
    EXPECT_NE(CajaPilMade(v, "TxtQ", 3)->text(), centro);
    EXPECT_NE(CajaPilMade(v, "TxtBetaY")->text(), beta_centro);
    pilar["CmbForma"].UsuarioElige(1);
    EXPECT_TRUE(v.Widget("txtTramo", 0)->isVisible());
    EXPECT_FALSE(v.Widget("txtTramo", 3)->isVisible());
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3"})
      EXPECT_FALSE(CajaPilMade(v, n)->text().isEmpty()) << n;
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
  VistaPilMade v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbForma"].ListIndex(), 1);
  EXPECT_TRUE(v.Widget("txtTramo", 0)->isVisible());
  EXPECT_TRUE(v.Widget("LePil", 7)->isVisible());
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lMC")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~MC")));
}

}  // namespace
}  // namespace zv
