#include "core/ehe_armado_minimo.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(EheArmadoMinimo, ReglasDeCuantiaMinima) {
  // 0.04 * 0.30 * 0.50 * 2500 / 1.5 = 10 t.
  EXPECT_NEAR(CapacidadMinimaMecanica(0.30, 0.50, 2500 / 1.5), 10.0, 1e-12);
  EXPECT_EQ(CuantiaGeometricaMinimaViga(41000), 0.0033);
  EXPECT_EQ(CuantiaGeometricaMinimaViga(51000), 0.0028);
  // 5.6 / 10 = 56 %; 3.17399 / 10 = 31.7399 % cut to 31.73 (not rounded to 31.74).
  EXPECT_NEAR(PorcentajeDelMinimo(5.6, 10.0), 56.0, 1e-12);
  EXPECT_NEAR(PorcentajeDelMinimo(3.17399, 10.0), 31.73, 1e-12);
  // Slabs, footings and walls: 0.0018 from fyk 420 N/mm2 (42000 t/m2) on.
  EXPECT_EQ(CuantiaMinimaLosa(42000), 0.0018);
  EXPECT_EQ(CuantiaMinimaLosa(51000), 0.0018);
  EXPECT_EQ(CuantiaMinimaLosa(41999), 0.002);
  EXPECT_EQ(CuantiaMinimaLosa(41000), 0.002);
}

}  // namespace
}  // namespace zv
