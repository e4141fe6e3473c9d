#include "building/seccion_edificio.h"

#include <gtest/gtest.h>

#include "building/datos_gen.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

// The window's design holds the grid's template rows; counts are chosen
// through the two lists as the user does.
class SeccionTest : public ::testing::Test {
 protected:
  void Cuenta(int plantas, int sotanos) {
    f("cmbGeom", 0).UsuarioElige(plantas - 1);
    f("cmbGeom", 1).UsuarioElige(sotanos);
  }
  GrabadoraInstalada rec;
  DatosGen w;
  Formulario& f = w.Modelo();
};

TEST(SeccionGeometria, RowHeightAndRoofLine) {
  // Roof line Y0 = 800 + (7755 - 800 - N*H - 150) / 2.
  struct Caso {
    int n;
    float h, y0;
  } casos[] = {
      {1, 510, 3947.5f},  // 800 + (6955 - 510 - 150)/2 = 800 + 3147.5
      {6, 510, 2672.5f},  // 800 + (6955 - 3060 - 150)/2 = 800 + 1872.5
      {7, 440, 2662.5f},  // 800 + (6955 - 3080 - 150)/2 = 800 + 1862.5
      {15, 360, 1502.5f}, // 800 + (6955 - 5400 - 150)/2 = 800 + 702.5
      {16, 310, 1722.5f}, // 800 + (6955 - 4960 - 150)/2 = 800 + 922.5
      {20, 310, 1102.5f}, // 800 + (6955 - 6200 - 150)/2 = 800 + 302.5
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AlturaFila(c.n), c.h) << c.n;
    EXPECT_EQ(CotaCubierta(c.n), c.y0) << c.n;
  }
  // The deepest stubs of the tallest building stay inside the area:
  // 1102.5 + 20*310 + 150 = 7452.5 < 7755.
  EXPECT_LT(CotaCubierta(20) + 20 * AlturaFila(20) + 150, AltoGeom);
}

TEST_F(SeccionTest, SixteenFloorsFourBasementsPlacesEveryRowInsideTheArea) {
  Cuenta(16, 4);
  const SeccionEdificio& s = w.Seccion();
  EXPECT_EQ(s.NumAlturas, 20);
  EXPECT_EQ(s.H, 310);
  float mas_baja = 0;
  for (const auto& l : s.lineas) mas_baja = std::max({mas_baja, l.y1, l.y2});
  EXPECT_EQ(mas_baja, 7452.5f);  // the foundation stubs' end
  // Level line k at Y0 + k*H; the permanent-load box sits 40 above it.
  // Floor 3 (level 3): 1102.5 + 930 = 2032.5; top = 2032.5 - 210 - 40 = 1782.5 -> 1783 (rounded).
  EXPECT_EQ(f("TxtConcP", 3).Top(), 1783);
  // Basement 4 (level 20): 1102.5 + 6200 = 7302.5; top = 7302.5 - 195 - 40 = 7067.5 -> 7068.
  EXPECT_EQ(f("TxtConcS", 4).Top(), 7068);
  EXPECT_TRUE(f("TxtCUsoS", 4).Visible());
  EXPECT_FALSE(f("TxtCUsoS", 0).Visible());  // the template row
  // Height of storey 19 (basement 4's): Top = y(19) + H/2 - 60 = 6992.5 + 155 - 60 = 7087.5.
  EXPECT_EQ(f("TxCot", 19).Top(), 7088);
  EXPECT_FALSE(f("TxCot", 20).Visible());
  EXPECT_EQ(f("TxCot", 19).Left(), 1560 - 570);
}

TEST_F(SeccionTest, NamesColoursAndCopyButtons) {
  Cuenta(1, 0);
  EXPECT_FALSE(f("AsignaC", 0).Visible());
  EXPECT_FALSE(f("AsignaC", 1).Visible());
  EXPECT_EQ(f("lblPlanta", 0).Caption(), Msg(2));
  EXPECT_FALSE(f("lblPlanta", 1).Visible());

  Cuenta(3, 2);
  EXPECT_TRUE(f("AsignaC", 0).Visible());
  EXPECT_TRUE(f("AsignaC", 1).Visible());
  EXPECT_EQ(f("lblPlanta", 0).Caption(), Msg(1) + " 2");
  EXPECT_EQ(f("lblPlanta", 2).Caption(), Msg(2));
  EXPECT_EQ(f("lblPlanta", 3).Caption(), Msg(3) + "-1");
  EXPECT_EQ(f("lblPlanta", 4).Caption(), Msg(3) + "-2");
  // Roof, floor and basement rows in their colours; dark basement use box
  // with light text.
  EXPECT_EQ(f("TxtPProP", 0).BackColor(), 0xE0E0E0u);
  EXPECT_EQ(f("TxtPProP", 2).BackColor(), 0xFDF3D9u);  // RGB(217, 243, 253)
  EXPECT_EQ(f("TxtPProS", 1).BackColor(), 0xF3CF98u);  // RGB(152, 207, 243)
  EXPECT_EQ(f("TxtCUsoS", 1).BackColor(), 0x0000C0u);  // RGB(192, 0, 0)
  EXPECT_EQ(f("TxtCUsoS", 1).ForeColor(), 0xFFFFFFu);

  Cuenta(3, 1);
  EXPECT_FALSE(f("AsignaC", 1).Visible());
}

TEST_F(SeccionTest, HiddenRowsKeepTheirTextsAndTheSpareRowIsPreparedAhead) {
  Cuenta(3, 0);
  f("TxtPProP", 3).UsuarioEscribe("333");
  f("TxtCUsoP", 2).UsuarioEscribe("C");
  Cuenta(1, 0);
  EXPECT_FALSE(f("TxtPProP", 3).Visible());
  Cuenta(3, 0);
  EXPECT_EQ(f("TxtPProP", 3).Text(), "333");
  EXPECT_EQ(f("TxtCUsoP", 2).Text(), "C");

  // Three floors prepared row 4 from row 3 as it then was; a later edit of
  // row 3 does not reach it.
  EXPECT_EQ(f("TxtPProP", 4).Text(), "300");
  f("TxtPProP", 3).UsuarioEscribe("555");
  Cuenta(4, 0);
  EXPECT_EQ(f("TxtPProP", 4).Text(), "300");
  EXPECT_TRUE(f("TxtPProP", 4).Visible());
  EXPECT_EQ(f("TxtPProP", 5).Text(), "300");  // the new spare row, from row 4
  EXPECT_FALSE(f("TxtPProP", 5).Visible());

  // A first basement starts from the template row.
  Cuenta(4, 1);
  EXPECT_EQ(f("TxtSobrS", 1).Text(), "400");
  EXPECT_EQ(f("TxtCUsoS", 1).Text(), "F");
}

}  // namespace
}  // namespace zv
