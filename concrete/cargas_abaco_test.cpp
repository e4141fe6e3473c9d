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

// Centre 7 x 7 spans each way: Nd = 1.14 x 14 x 14 / 4 = 55.86 t; no
// moments whatever the enclosure holds.
TEST(CalCargasAbaco, CentreTakesAQuarterOfTheSpansAndNoMoments) {
  EntradaCargasAbaco e = CargasPrueba(1);
  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = 7.0;
  const CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.CargaPerm, 0.44, 1e-12);
  EXPECT_NEAR(c.CargaVar, 0.30, 1e-12);
  EXPECT_NEAR(c.w, 1.14, 1e-12);
  EXPECT_NEAR(c.Nd, 55.86, 1e-9);
  EXPECT_EQ(c.Md1, 0.0);
  EXPECT_EQ(c.Md2, 0.0);
  EXPECT_EQ(c.CargaCerramiento, 0.0);
}

// Edge without cantilever (LuzX1 = 0), LuzX2 6, LuzY 5 and 7:
//   enclosure (5 + 7) x 0.8 / 2 = 4.8 t; qx = 1.14 x 12 / 2 = 6.84 t/m;
//   Md1 = 0.3 x 6^2 x 6.84 / 12 = 6.156 t*m; A = 12 / 2 x (0 + 6 / 2) =
//   18 m2; Nd = 1.14 x 18 + 1.5 x 4.8 = 20.52 + 7.2 = 27.72 t.
// Corner, cantilevers 1.2 in X and 1.0 in Y, LuzX2 6, LuzY1 5:
//   enclosure (3 + 1.2 + 2.5 + 1) x 0.8 = 6.16 t; qx = 1.14 x 3.5 + 0.8 =
//   4.79; qy = 1.14 x 4.2 + 0.8 = 5.588; Md1 = 0.3 |36 x 4.79 / 12 -
//   1.44 x 4.79 / 2 - 3.5 x 0.8 x 1.2| = 0.3 |14.37 - 3.4488 - 3.36| =
//   2.26836; Md2 = 0.3 |25 x 5.588 / 12 - 1 x 4.79 / 2 - 4.2 x 0.8 x 1| =
//   0.3 |11.64167 - 2.395 - 3.36| = 1.76600 (the cantilever term takes
//   qx); the whole cantilevers and half the spans: A = (1.2 + 3) x (1.0 +
//   2.5) = 14.7 m2; Nd = 1.14 x 14.7 + 1.5 x 6.16 = 16.758 + 9.24 =
//   25.998 t (a quarter of the spans, 10.8 m2, and the enclosure
//   unfactored gave 18.47).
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
  EXPECT_NEAR(c.Nd, 27.72, 1e-9);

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
  EXPECT_NEAR(c.Nd, 25.998, 1e-9);
}

// An edge column with a cantilever: storey G 0.875 + 0.15, Q 0.20 +
// partitions 0.10, w = 1.5 x 1.025 + 1.6 x 0.30 = 2.0175 t/m2; cantilever
// 1.50, inner span 5.00, spans along the edge 5.00 and 5.00, enclosure 0.8
// t/m: Nd = 2.0175 x (5 + 5) / 2 x (1.5 + 5 / 2) + 1.5 x 0.8 x 5 = 40.35 +
// 6 = 46.35 t. The centre column of the same spans takes a quarter of each.
TEST(CalCargasAbaco, EdgeColumnCarriesTheWholeCantilever) {
  EntradaCargasAbaco e = CargasPrueba(2);
  e.planta.peso_propio = 0.875;
  e.planta.concargas = 0.15;
  e.LuzX1 = 1.5;
  e.LuzX2 = e.LuzY1 = e.LuzY2 = 5;
  CargasAbaco c = CalCargasAbaco(e);
  EXPECT_NEAR(c.w, 2.0175, 1e-12);
  EXPECT_NEAR(c.Nd, 46.35, 1e-9);
  e.posicion = 1;
  c = CalCargasAbaco(e);
  EXPECT_NEAR(c.Nd, 2.0175 * 10 * 6.5 / 4, 1e-9);
}

}  // namespace
}  // namespace zv::punz
