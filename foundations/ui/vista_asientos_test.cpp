// The settlement window on screen (offscreen): its strata drawing painted.
#include "foundations/ui/vista_asientos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::asiento {
namespace {

class AsientoVistaTest : public prueba::SesionVista {};

// The strata drawing painted by the shape painter: the water band in its
// blue from the water level down to the base, under the boundary lines, and
// nothing of it once the box is unticked.
TEST_F(AsientoVistaTest, TheWaterBandIsPaintedBelowItsLevel) {
  VistaAsientos v;
  FrmAsientos& f = v.Modelo();
  v.show();
  f["CmbEstratos"].UsuarioElige(2);  // 10 m
  f["TxtNF"].FijaText("5");
  QTest::mouseClick(v.Widget("ChNF"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(f["ShNF"].Visible());
  QWidget* lienzo = v.Widget("Picture2");
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_ASIENTO"); !ruta.isEmpty()) v.grab().save(ruta);
  ASSERT_NE(lienzo, nullptr);
  const auto Azules = [&](int y_twips) {
    const QImage img = lienzo->grab().toImage();
    int n = 0;
    const int y = y_twips / 15;
    for (int x = 200 / 15; x < 1900 / 15; ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (qRgb(128, 192, 255) & 0xFFFFFFu)) ++n;
    return n;
  };
  // The column 240..3600 twips; water at 5 of 10 m: the band from ~1920.
  const int medio = f["ShNF"].Top();
  EXPECT_NEAR(medio, 240 + (3600 - 240 + 1) / 2, 2);
  EXPECT_GT(Azules(medio + 600), 50);
  EXPECT_EQ(Azules(medio - 600), 0);
  QTest::mouseClick(v.Widget("ChNF"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Azules(medio + 600), 0);
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv::asiento
