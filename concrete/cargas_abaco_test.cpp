#include "concrete/cargas_abaco.h"

#include <gtest/gtest.h>

namespace zv::punz {
namespace {

// A level of G 0.30 + 0.14, Q 0.20 + partitions 0.10 (always variable),
// EHE-98 normal control (gG 1.5, gQ 1.6): w = 1.6 x 0.30 + 1.5 x 0.44 =
// 1.14 t/m2.
EntradaCargasAbaco CargasPrueba(int posicion) {
  EntradaCargasAbaco e;
  e.posicion = posicion;
  e.GammaG = 1.5;
  e.GammaQ = 1.6;
  e.planta.peso_propio = 0.30;
  e.planta.concargas = 0.14;
  e.planta.sobrecarga = 0.20;
  e.planta.tabiqueria = 0.10;
  e.cerramiento = 0.8;
  return e;
}

// Centre 7 x 7 spans each way: the tributary share 1.14 x 14 x 14 / 4 =
// 55.86 t; the slab is continuous over the column, the two-bay strip's
// reaction 5/4 of it (far supports free; fixed they give 1.00): Nd =
// 69.825 t; no moments whatever the enclosure holds.
TEST(CalCargasAbaco, CentreTakesAQuarterOfTheSpansAndNoMoments) {
  EntradaCargasAbaco e = CargasPrueba(1);
  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = 7.0;
  const CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.CargaPerm, 0.44, 1e-12);
  EXPECT_NEAR(c.CargaVar, 0.30, 1e-12);
  EXPECT_NEAR(c.w, 1.14, 1e-12);
  EXPECT_NEAR(c.NdTributario, 55.86, 1e-9);
  EXPECT_NEAR(c.kX, 1.25, 1e-12);
  EXPECT_NEAR(c.kY, 1.25, 1e-12);
  EXPECT_FALSE(c.empotrado);
  EXPECT_NEAR(c.Nd, 69.825, 1e-9);
  EXPECT_EQ(c.Md1, 0.0);
  EXPECT_EQ(c.Md2, 0.0);
  EXPECT_EQ(c.CargaCerramiento, 0.0);
}

// Edge without cantilever (LuzX1 = 0), LuzX2 6, LuzY 5 and 7:
//   enclosure (5 + 7) x 0.8 / 2 = 4.8 t; qx = 1.14 x 12 / 2 = 6.84 t/m;
//   Md1 = 0.3 x 6^2 x 6.84 / 12 = 6.156 t*m; A = 12 / 2 x (0 + 6 / 2) =
//   18 m2; tributary 1.14 x 18 + 1.5 x 4.8 = 20.52 + 7.2 = 27.72 t. Each
//   way's strip (per m): X no cantilever, the enclosure 1.2 at the face,
//   k 1; Y the strip 3 m wide, w' = 1.14 + 1.2/3 = 1.54 over 5 and 7:
//   M_B = w' (125 + 343)/(8 x 12) = 4.875 w', R = 6 w' + 4.875 w' (1/5 +
//   1/7) = 7.671429 w', k 1.278571 (fixed 1.0): Nd = 35.442 t.
// Corner, cantilevers 1.2 in X and 1.0 in Y, LuzX2 6, LuzY1 5:
//   enclosure (3 + 1.2 + 2.5 + 1) x 0.8 = 6.16 t; qx = 1.14 x 3.5 + 0.8 =
//   4.79; qy = 1.14 x 4.2 + 0.8 = 5.588; Md1 = 0.3 |36 x 4.79 / 12 -
//   1.44 x 4.79 / 2 - 3.5 x 0.8 x 1.2| = 0.3 |14.37 - 3.4488 - 3.36| =
//   2.26836; Md2 = 0.3 |25 x 5.588 / 12 - 1 x 4.79 / 2 - 4.2 x 0.8 x 1| =
//   0.3 |11.64167 - 2.395 - 3.36| = 1.76600 (the cantilever term takes
//   qx); the whole cantilevers and half the spans: A = (1.2 + 3) x (1.0 +
//   2.5) = 14.7 m2; Nd = 1.14 x 14.7 + 1.5 x 6.16 = 16.758 + 9.24 =
//   25.998 t tributary (a quarter of the spans, 10.8 m2, and the
//   enclosure unfactored gave 18.47). X: the strip 3.5 wide, w' = 1.14 +
//   1.2/3.5 = 1.482857, the cantilever 1.2 with 1.2 t/m at its tip, M0 =
//   1.482857 x 0.72 + 1.44 = 2.507657; root 2.979429; free 2.979429 +
//   4.448571 + 2.507657/6 = 7.845943 over 7.428: 1.056266; Y: w' = 1.14 +
//   1.2/4.2 = 1.425714, cantilever 1.0, span 5: M0 = 1.912857, root
//   2.625714, free 2.625714 + 3.564286 + 0.382571 = 6.572571 over 6.19:
//   1.061805 (fixed: 5.872786). Nd = 25.998 x 1.061805 = 27.6048 t.
TEST(CalCargasAbaco, EdgeAndCornerAddTheEnclosureAndTheEndSpanMoments) {
  EntradaCargasAbaco e = CargasPrueba(2);
  e.LuzX1 = 0;
  e.LuzX2 = 6;
  e.LuzY1 = 5;
  e.LuzY2 = 7;
  CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.CargaCerramiento, 4.8, 1e-12);
  EXPECT_NEAR(c.Md1, 6.156, 1e-9);
  EXPECT_EQ(c.Md2, 0.0);
  EXPECT_NEAR(c.area, 18.0, 1e-12);
  EXPECT_NEAR(c.NdTributario, 27.72, 1e-9);
  EXPECT_NEAR(c.kX, 1.0, 1e-12);
  EXPECT_NEAR(c.kY, 1.278571, 1e-6);
  EXPECT_NEAR(c.Nd, 35.442, 1e-3);

  e = CargasPrueba(3);
  e.LuzX1 = 1.2;
  e.LuzX2 = 6;
  e.LuzY1 = 5;
  e.LuzY2 = 1.0;
  c = CalCargasAbaco(e);
  EXPECT_NEAR(c.CargaCerramiento, 6.16, 1e-9);
  EXPECT_NEAR(c.qx, 4.79, 1e-9);
  EXPECT_NEAR(c.qy, 5.588, 1e-9);
  EXPECT_NEAR(c.Md1, 2.26836, 1e-9);
  EXPECT_NEAR(c.Md2, 1.76600, 1e-5);
  EXPECT_NEAR(c.area, 14.7, 1e-12);
  EXPECT_NEAR(c.NdTributario, 25.998, 1e-9);
  EXPECT_NEAR(c.kX, 1.056266, 1e-6);
  EXPECT_NEAR(c.kY, 1.061805, 1e-6);
  EXPECT_NEAR(c.Nd, 27.6048, 1e-3);
}

// An edge column with a cantilever: storey G 0.875 + 0.15, Q 0.20 +
// partitions 0.10, w = 1.5 x 1.025 + 1.6 x 0.30 = 2.0175 t/m2; cantilever
// 1.50, inner span 5.00, spans along the edge 5.00 and 5.00, enclosure 0.8
// t/m: tributary 2.0175 x (5 + 5) / 2 x (1.5 + 5 / 2) + 1.5 x 0.8 x 5 =
// 40.35 + 6 = 46.35 t. X (per m of edge): M0 = 2.0175 x 1.125 + 1.2 x 1.5
// = 4.069688, root 4.22625, free 4.22625 + 5.04375 + 0.813938 = 10.083938
// over 9.27: 1.087803 (fixed 9.229969); Y: two equal spans, 5/4: Nd =
// 57.9375 t. The centre column of the same spans (1.50 beside 5.00 in X):
// M_B = w (3.375 + 125)/(8 x 6.5) = 2.46875 w, R = 3.25 w + 2.46875 w
// (1/1.5 + 1/5) = 5.38958 w, k 1.65833 over a quarter of each span.
TEST(CalCargasAbaco, EdgeColumnCarriesTheWholeCantilever) {
  EntradaCargasAbaco e = CargasPrueba(2);
  e.planta.peso_propio = 0.875;
  e.planta.concargas = 0.15;
  e.LuzX1 = 1.5;
  e.LuzX2 = e.LuzY1 = e.LuzY2 = 5;
  CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.w, 2.0175, 1e-12);
  EXPECT_NEAR(c.NdTributario, 46.35, 1e-9);
  EXPECT_NEAR(c.kX, 1.087803, 1e-6);
  EXPECT_NEAR(c.kY, 1.25, 1e-9);
  EXPECT_NEAR(c.Nd, 57.9375, 1e-6);
  e.posicion = 1;
  c = CalCargasAbaco(e);
  EXPECT_NEAR(c.kX, 1.658333, 1e-6);
  EXPECT_NEAR(c.Nd, 1.658333 * 2.0175 * 10 * 6.5 / 4, 1e-4);
}


// The column force between unequal spans by the continuous slab's statics:
// a strip over 9.00 and 4.50 under w, the far supports free: M_B = w (9^3
// + 4.5^3)/(8 x 13.5) = 7.59375 w, R = 6.75 w + 7.59375 w (1/9 + 1/4.5) =
// 9.28125 w, k 1.375 (fixed: R = 7.59375 w, 1.125). The virtual frames
// carry the whole load each way: Nd = 1.14 x 6.75 x 6.75 x 1.375 =
// 71.4192 t (the tributary share gave 51.94). Stepping the short span up
// to 9.00 takes k down to 5/4, never below the tributary share.
TEST(CalCargasAbaco, ColumnForceByTheContinuousSlabsStatics) {
  EntradaCargasAbaco e = CargasPrueba(1);
  e.LuzX1 = e.LuzY1 = 9.0;
  e.LuzX2 = e.LuzY2 = 4.5;
  CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.kX, 1.375, 1e-12);
  EXPECT_NEAR(c.kY, 1.375, 1e-12);
  EXPECT_FALSE(c.empotrado);
  EXPECT_NEAR(c.Nd, 71.4192, 1e-4);
  double antes = c.Nd;
  for (int k = 0; k <= 9; ++k) {
    e.LuzY2 = 4.5 + 0.5 * k;
    SCOPED_TRACE(e.LuzY2);
    c = CalCargasAbaco(e);
    EXPECT_GE(c.Nd, c.NdTributario);
    EXPECT_GE(c.Nd, antes - 1e-9);  // a longer span never lightens the column
    antes = c.Nd;
  }
  EXPECT_NEAR(c.kY, 1.25, 1e-12);
}

}  // namespace
}  // namespace zv::punz
