#include "foundations/ui/vista_talud.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::talud {
namespace {

namespace fs = std::filesystem;

class TaludVistaTest : public prueba::SesionVista {
 protected:
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  static int PieX(Formulario& f) { return f("LineT", 0).Left() + f("LineT", 0).Width(); }
  // A click on a widget the window must have.
  static void Clic(VistaFormulario& v, const char* n, int i = -1) {
    QWidget* w = v.Widget(n, i);
    ASSERT_NE(w, nullptr) << n << i;
    QTest::mouseClick(w, Qt::LeftButton);
  }
};

// "Limos" (1800 kg/m3, c 2 t/m2, 25 degrees), drained, slope typed 60, row
// 12: c/F and tan φ/F together, F = 3.0757 with φd = atan(0.46631/3.0757) =
// 8.621°, t = 0.7242, Ns = 0.2758/6.1 + 0.7242/7.2 = 0.14580, N = 6.8589
// (columns 5° and 10°); 2 x 6.8589 / (0.5 + 1.8 x 2.2) = 3.0757, /1.5 =
// 2.05. Reopened, picked (sketch and options back), deleted.
TEST_F(TaludVistaTest, SlopeCalculatedReopenedAndDeleted) {
  {
    VistaTalud v;
    FrmTalud& f = v.Modelo();
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(PieX(f), 3555);
    f["CmbTalud"].UsuarioElige(5);
    EXPECT_EQ(Texto(v, "TxtQ", 1), "2");
    ASSERT_NO_FATAL_FAILURE(Clic(v, "optDrenaje", 1));
    EXPECT_EQ(f("optDrenaje", 1).Value(), 1);
    auto* angulo = qobject_cast<QLineEdit*>(v.Widget("TxCotaTalud", 2));
    ASSERT_NE(angulo, nullptr);
    angulo->selectAll();
    QTest::keyClicks(angulo, "60");
    // 4965 - 1410 / tan 60 = 4151.
    EXPECT_EQ(PieX(f), 4151);
    ASSERT_NO_FATAL_FAILURE(Clic(v, "CmdCalcular"));
    EXPECT_EQ(Texto(v, "TxtRes1", 0), "2,05");
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    ASSERT_NO_FATAL_FAILURE(Clic(v, "CmdSalir"));
  }
  VistaTalud v;
  v.show();
  FrmTalud& f = v.Modelo();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(f("optDrenaje", 1).Value(), 1);
  EXPECT_EQ(Texto(v, "TxCotaTalud", 2), "60");
  EXPECT_EQ(PieX(f), 4151);
  EXPECT_EQ(Texto(v, "TxtRes1", 0), "2,05");
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Talud 01.lZT"));
  EXPECT_TRUE(fs::exists(papelera / "Talud 01.~ZT"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// The stratum's diagonal-cross hatch is painted: grey hatch lines with the
// picture's colour between them, and nothing of it once the stratum is off.
TEST_F(TaludVistaTest, StratumHatchIsPainted) {
  VistaTalud v;
  v.show();
  QApplication::processEvents();
  // Set ZEL_CAPTURA_TALUD to a PNG path to keep the window's picture.
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_TALUD"); !ruta.isEmpty()) v.grab().save(ruta);
  QWidget* lienzo = v.Widget("Picture2");
  ASSERT_NE(lienzo, nullptr);
  // Right of the check box, inside Shape1 (3750..6600 by 3200..3730 twips).
  const auto Cuenta = [lienzo](QRgb color) {
    const QImage img = lienzo->grab().toImage();
    int n = 0;
    for (int y = 3200 / 15; y < 3730 / 15; ++y)
      for (int x = 3750 / 15; x < 6600 / 15; ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
    return n;
  };
  const QRgb gris = qRgb(128, 128, 128), fondo = qRgb(200, 213, 196);
  EXPECT_GT(Cuenta(gris), 100);
  EXPECT_GT(Cuenta(fondo), 100);
  ASSERT_NO_FATAL_FAILURE(Clic(v, "chkEstrato"));
  QApplication::processEvents();
  EXPECT_EQ(Cuenta(gris), 0);
}

}  // namespace
}  // namespace zv::talud
