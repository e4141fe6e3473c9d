#include "core/ehe_armado_minimo.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(EheArmadoMinimo, ReglasDeCuantiaMinima) {
  // 0.04 * 0.30 * 0.50 * 2500 / 1.5 = 10 t.
  EXPECT_NEAR(CapacidadMinimaMecanica(0.30, 0.50, 2500 / 1.5), 10.0, 1e-12);
  // Beams, table 42.3.5: 3.3 per thousand with B 400 S (40000), 2.8 with B 500 S (50000).
  EXPECT_EQ(CuantiaGeometricaMinimaViga(40000), 0.0033);
  EXPECT_EQ(CuantiaGeometricaMinimaViga(50000), 0.0028);
  // 5.6 / 10 = 56 %; 3.17399 / 10 = 31.7399 % cut to 31.73 (not rounded to 31.74).
  EXPECT_NEAR(PorcentajeDelMinimo(5.6, 10.0), 56.0, 1e-12);
  EXPECT_NEAR(PorcentajeDelMinimo(3.17399, 10.0), 31.73, 1e-12);
  // Slabs, footings and walls: 0.0018 from fyk 420 N/mm2 (42000 t/m2) on.
  EXPECT_EQ(CuantiaMinimaLosa(42000), 0.0018);
  EXPECT_EQ(CuantiaMinimaLosa(50000), 0.0018);
  EXPECT_EQ(CuantiaMinimaLosa(41999), 0.002);
  EXPECT_EQ(CuantiaMinimaLosa(40000), 0.002);
  // Walls, table 42.3.5: horizontal 4 and vertical 1.2 per thousand with
  // B 400 S, 3.2 and 0.9 with B 500 S.
  EXPECT_EQ(CuantiaMinimaMuroHorizontal(40000), 0.004);
  EXPECT_EQ(CuantiaMinimaMuroVertical(40000), 0.0012);
  EXPECT_EQ(CuantiaMinimaMuroHorizontal(50000), 0.0032);
  EXPECT_EQ(CuantiaMinimaMuroVertical(50000), 0.0009);
}

}  // namespace
}  // namespace zv
