#include "foundations/presion_terreno.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/app_error.h"

namespace zv {
namespace {

TEST(PresionTerreno, TrapecioTrianguloYFuera) {
  struct Caso {
    double V, B, e;
    bool fuera, triangular;
    double sigma;
  } casos[] = {
      // centred: 12 / 2 = 6
      {12, 2, 0, false, false, 6},
      // e = B/6 = 1/3: (12/2)(1 + 3(1/3)/2) = 6 * 1.5 = 9 = 1.5 V/B
      {12, 2, 1.0 / 3, false, false, 9},
      // just above B/6: 12 / (2 - 2(1/3 + 1e-9)) = 9.0000000135, no jump
      {12, 2, 1.0 / 3 + 1e-9, false, true, 12 / (2 - 2 * (1.0 / 3 + 1e-9))},
      // e = 0.6: 12 / (2 - 1.2) = 15
      {12, 2, 0.6, false, true, 15},
      // the other edge loaded: the magnitude counts
      {12, 2, -0.6, false, true, 15},
      // e = B/2 and beyond: outside
      {12, 2, 1.0, true, false, 0},
      {12, 2, 1.5, true, false, 0},
  };
  for (const Caso& c : casos) {
    const PresionTerreno p = PresionReferenciaTerreno(c.V, c.B, c.e);
    EXPECT_EQ(p.fuera, c.fuera) << c.e;
    EXPECT_EQ(p.triangular, c.triangular) << c.e;
    EXPECT_NEAR(p.sigma, c.sigma, 1e-9) << c.e;
  }
  EXPECT_NEAR(PresionReferenciaTerreno(12, 2, 1.0 / 3 + 1e-9).sigma, 9.0, 1e-7);
}

TEST(PresionTerreno, BaseSinAnchoOValoresNoFinitos) {
  EXPECT_THROW(PresionReferenciaTerreno(10, 0, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, -1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(NAN, 1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, 1, INFINITY), AppError);
}

// The pressure a footing's cantilevers are designed from. V 12 on B 2:
// resultant at 1.2 from x = 0 (e 0.2 ≤ B/6): σ = 6(1 + 12·0.2(x − 1)/4) =
// 6(1 + 0.6(x − 1)): 2.4 at x 0, 9.6 at x 2; on 1.5..2 the force 0.5(7.8 +
// 9.6)/2 = 4.35 and its moment about 1.5: 0.25(7.8/6 + 9.6/3) = 1.125.
// Resultant at 1.6 (e 0.6 > B/6): the triangle over 3(1 − 0.6) = 1.2 from
// x = 2, peak 2·12/1.2 = 20, nothing up to x 0.8; at 1.5 20(1 − 0.5/1.2)
// = 11.6667: on 1.5..2 the force 0.5(11.6667 + 20)/2 = 7.91667 and the
// moment about 1.5 0.25(11.6667/6 + 20/3) = 2.15278; the whole triangle
// carries V = 12 with its centroid at 1.6. Beyond an edge: no law.
TEST(LeyPresion, LinealTrianguloYFuera) {
  const LeyPresion l = LeyPresionBase(12, 2, 1.2);
  EXPECT_FALSE(l.fuera);
  EXPECT_NEAR(PresionEnBase(l, 0), 2.4, 1e-12);
  EXPECT_NEAR(PresionEnBase(l, 2), 9.6, 1e-12);
  const CargaTramo c = CargaEnTramo(l, 1.5, 2, 1.5);
  EXPECT_NEAR(c.fuerza, 4.35, 1e-12);
  EXPECT_NEAR(c.momento, 1.125, 1e-12);
  const LeyPresion t = LeyPresionBase(12, 2, 1.6);
  EXPECT_NEAR(PresionEnBase(t, 2), 20, 1e-12);
  EXPECT_NEAR(PresionEnBase(t, 0.8), 0, 1e-12);
  EXPECT_NEAR(PresionEnBase(t, 1.5), 11.666666666667, 1e-9);
  const CargaTramo todo = CargaEnTramo(t, 0, 2, 0);
  EXPECT_NEAR(todo.fuerza, 12, 1e-12);
  EXPECT_NEAR(todo.momento / todo.fuerza, 1.6, 1e-12);
  const CargaTramo punta = CargaEnTramo(t, 1.5, 2, 1.5);
  EXPECT_NEAR(punta.fuerza, 7.916666666667, 1e-9);
  EXPECT_NEAR(punta.momento, 2.152777777778, 1e-9);
  // The other edge loaded: the mirror image.
  const LeyPresion m = LeyPresionBase(12, 2, 0.4);
  EXPECT_NEAR(PresionEnBase(m, 0), 20, 1e-12);
  EXPECT_NEAR(CargaEnTramo(m, 0, 0.5, 0.5).momento, 2.152777777778, 1e-9);
  for (double xr : {0.0, 2.0, -1.0, 3.0}) EXPECT_TRUE(LeyPresionBase(12, 2, xr).fuera) << xr;
  EXPECT_TRUE(LeyPresionBase(0, 2, 1).fuera);
  EXPECT_EQ(CargaEnTramo(LeyPresionBase(12, 2, 2.5), 0, 2, 0).fuerza, 0);
}

}  // namespace
}  // namespace zv
