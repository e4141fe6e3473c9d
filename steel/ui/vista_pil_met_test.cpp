#include "steel/ui/vista_pil_met.h"

#include <gtest/gtest.h>

#include <QApplication>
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
#include "core/mensajes.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the steel column window on the column tests'
// building (three storeys of 3.00 m and a basement), a comma as decimal
// separator, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaPilMetTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override { return prueba::EdificioPilares(); }
  void SetUp() override {
    SesionVista::SetUp();
    SepDecimal.assign(1, ',');  // one char: GCC 12 misreads "," as overlapping (-Wrestrict)
  }
};

QLineEdit* CajaPilMet(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

TEST_F(VistaPilMetTest, StoreyAndPositionCalculateReopenPickAndDelete) {
  const std::string titulo = "Pilar Acero 01";
  {
    VistaPilMet v;
    auto& pilar = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(pilar, false), 0);
    v.show();
    const QString arriba = CajaPilMet(v, "TxtQ", 3)->text();
    pilar["CmbPlanta"].UsuarioElige(1);
    // A storey with another above it carries more.
    EXPECT_NE(CajaPilMet(v, "TxtQ", 3)->text(), arriba);
    EXPECT_TRUE(v.Widget("ChPilSup")->isVisible());
    const QString centro = CajaPilMet(v, "TxtQ", 3)->text();
    const QString beta_centro = CajaPilMet(v, "TxtBetaX")->text();
    QTest::mouseClick(v.Widget("OpPosPil", 1), Qt::LeftButton);
    // The edge plan, its boxes, the enclosure, new forces and factors.
    EXPECT_TRUE(v.Widget("LePil", 9)->isVisible());
    EXPECT_FALSE(v.Widget("LePil", 0)->isVisible());
    EXPECT_TRUE(v.Widget("TxtQ", 0)->isVisible());
    EXPECT_FALSE(v.Widget("UCviga", 0)->isVisible());
    EXPECT_NE(CajaPilMet(v, "TxtQ", 3)->text(), centro);
    EXPECT_NE(CajaPilMet(v, "TxtBetaX")->text(), beta_centro);
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* n : {"TxtRes1", "TxtRes2"})
      EXPECT_FALSE(CajaPilMet(v, n)->text().isEmpty()) << n;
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
  VistaPilMet v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_TRUE(v.Widget("LePil", 9)->isVisible());
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lLP")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~LP")));
}

// The built-up panels show over the sketches, one at a time, inside the
// column frame.
TEST_F(VistaPilMetTest, PanelsInsideTheColumnFrame) {
  VistaPilMet v;
  Formulario& f = v.Modelo();
  v.show();
  f["chkPerfiles"].UsuarioPulsa();
  QApplication::processEvents();
  QWidget* uno = v.Widget("UCPerfiles1");
  ASSERT_NE(uno, nullptr);
  EXPECT_TRUE(uno->isVisible());
  EXPECT_TRUE(uno->parentWidget()->rect().contains(uno->geometry()));
  f["UCPerfil1"].FijaProp("Num", "2");
  QApplication::processEvents();
  EXPECT_FALSE(uno->isVisible());
  QWidget* dos = v.Widget("UCPerfiles2");
  EXPECT_TRUE(dos->isVisible());
  EXPECT_TRUE(dos->parentWidget()->rect().contains(dos->geometry()));
}

}  // namespace
}  // namespace zv
