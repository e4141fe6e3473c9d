// The slope check: Taylor's stability numbers as the chart gives them, the
// column and row choice, and the worked slopes by hand.
#include "foundations/calc_talud.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/globales.h"
#include "foundations/listado_talud.h"
#include "tests/support/obra_prueba.h"

namespace zv::talud {
namespace {

// The chart's numbers, transcribed apart from the code: slope angle, row,
// columns 1..12.
struct FilaTaylor {
  int angulo, fila;
  std::array<double, 12> n;
};
constexpr FilaTaylor kTaylor[18] = {
      {5, 1, {25, 20, 16, 12, 6.9, 5.85, 200, 200, 200, 200, 200, 200}},
      {10, 2, {15, 15.2, 10, 7.65, 6.1, 5.5, 24, 22, 200, 200, 200, 200}},
      {15, 3, {11.5, 9.25, 7.75, 6.6, 5.75, 5.5, 15, 14.3, 40, 200, 200, 200}},
      {20, 4, {9.15, 7.65, 6.7, 6.1, 5.6, 5.5, 11.3, 11, 22, 50, 200, 200}},
      {25, 5, {8.2, 7, 6.3, 5.85, 5.55, 5.5, 10.3, 10, 16, 30, 70, 200}},
      {30, 6, {7.45, 6.55, 6.05, 5.75, 5.55, 5.5, 9.2, 9.05, 13.5, 21, 36, 100}},
      {35, 7, {6.9, 6.25, 5.9, 5.7, 5.5, 5.5, 8.4, 8.4, 11.8, 16.5, 25, 45}},
      {40, 8, {6.45, 6.05, 5.8, 5.65, 5.5, 5.5, 7.8, 7.8, 10.2, 14, 20, 28}},
      {45, 9, {6.1, 5.85, 5.75, 5.6, 5.5, 5.5, 7.35, 7.35, 9.2, 12, 16, 22}},
      {50, 10, {5.65, 5.65, 5.65, 5.6, 5.5, 5.5, 6.85, 6.85, 8.4, 10.6, 13.5, 18}},
      {55, 11, {5.45, 5.45, 5.45, 5.45, 5.45, 5.45, 6.45, 6.45, 7.75, 9.4, 12, 14.5}},
      {60, 12, {5.2, 5.2, 5.2, 5.2, 5.2, 5.2, 6.1, 6.1, 7.2, 8.55, 10.2, 12.5}},
      {65, 13, {5, 5, 5, 5, 5, 5, 5.75, 5.75, 6.7, 7.9, 9.15, 10.7}},
      {70, 14, {4.8, 4.8, 4.8, 4.8, 4.8, 4.8, 5.45, 5.45, 6.25, 7.2, 8.3, 9.55}},
      {75, 15, {4.6, 4.6, 4.6, 4.6, 4.6, 4.6, 5.15, 5.15, 5.8, 6.6, 7.55, 8.55}},
      {80, 16, {4.35, 4.35, 4.35, 4.35, 4.35, 4.35, 4.85, 4.85, 5.4, 6.05, 6.8, 7.65}},
      {85, 17, {4.1, 4.1, 4.1, 4.1, 4.1, 4.1, 4.55, 4.55, 5, 5.55, 6.15, 6.85}},
      {90, 18, {3.85, 3.85, 3.85, 3.85, 3.85, 3.85, 4.2, 4.2, 4.6, 5, 5.55, 6.05}},
};

TEST(TaludTabla, HoldsTaylorsNumbersAndNothingInRowOrColumnZero) {
  const Tabla& t = TablaEstabilidad();
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(t[0][static_cast<size_t>(k)], 0) << k;
  for (const FilaTaylor& f : kTaylor) {
    ASSERT_EQ(f.angulo, 5 * f.fila);
    EXPECT_EQ(t[static_cast<size_t>(f.fila)][0], 0) << f.fila;
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(t[static_cast<size_t>(f.fila)][static_cast<size_t>(k)], f.n[static_cast<size_t>(k - 1)])
          << "row " << f.fila << " column " << k;
  }
}

// Why the steeper row and the lower friction column are the safe reading:
// no column rises from a row to the next (steeper) one, and within a row
// the friction columns 8..12 never fall as phi rises, nor does the phi = 5
// column fall below the deepest phi = 0 one.
TEST(TaludTabla, NumbersFallWithTheSlopeAndRiseWithTheFriction) {
  const Tabla& t = TablaEstabilidad();
  for (size_t r = 1; r < 18; ++r)
    for (size_t k = 1; k <= 12; ++k) EXPECT_LE(t[r + 1][k], t[r][k]) << r << " " << k;
  for (size_t r = 1; r <= 18; ++r) {
    EXPECT_LE(t[r][6], t[r][8]) << r;
    for (size_t k = 8; k < 12; ++k) EXPECT_LE(t[r][k], t[r][k + 1]) << r << " " << k;
  }
}

TEST(TaludTabla, ColumnByTheLargestTabulatedAngleNotAboveTheTypedOne) {
  struct Caso {
    double phi, D;
    int columna;
  };
  const Caso casos[] = {
      // phi below 5: by the depth factor, limits included in the lower band.
      {0, 1.0, 1}, {0, 1.1, 2}, {0, 1.2, 2}, {0, 1.484, 3}, {0, 1.5, 3}, {0, 2.0, 4},
      {4.9, 3.0, 5}, {0, 4.0, 5}, {0, 10, 6},
      // phi 5 up to 10: by D <= 1.
      {5, 1.0, 7}, {9.9, 1.01, 8},
      {10, 10, 9}, {12, 1.484, 9}, {14.9, 1, 9}, {15, 1, 10}, {19.9, 1, 10},
      {20, 1, 11}, {24.9, 1, 11}, {25, 1, 12}, {30, 1.484, 12}, {89, 10, 12},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ColumnaEstabilidad(c.phi, c.D), c.columna) << c.phi << " " << c.D;
}

TEST(TaludTabla, RowOfTheSteeperTabulatedAngle) {
  const std::pair<double, int> casos[] = {{1, 1},  {3, 1},   {5, 1},   {5.01, 2}, {9, 2},
                                          {45, 9}, {47, 10}, {60, 12}, {89, 18},  {90, 18}};
  for (const auto& [beta, fila] : casos) EXPECT_EQ(FilaEstabilidad(beta), fila) << beta;
}

// The window's defaults: H 2.20 m, stratum 1.20 m below the toe, density
// 1.8 t/m3, c 1 t/m2, q 0.5 t/m2, slope 45 degrees.
// He = 0.5 / 1.8 + 2.2 = 2.4778 m; the depth factor from the slope's own
// height, D = (2.2 + 1.2) / 2.2 = 1.545 (column 4 undrained);
// 1.5 gamma He = 1.5 (0.5 + 1.8 x 2.2) = 6.69 t/m2.
EntradaTalud Defecto() {
  EntradaTalud e;
  e.H = 2.2, e.Dh = 1.2, e.gamma = 1.8, e.c = 1, e.q = 0.5, e.phi = 0, e.beta = 45;
  e.estrato = true;
  return e;
}

TEST(TaludCalc, WorkedSlopesByHand) {
  struct Caso {
    const char* nombre;
    EntradaTalud e;
    int fila, columna;
    double N, F;
    const char* texto;
  };
  const auto Con = [](auto cambia) {
    EntradaTalud e = Defecto();
    cambia(e);
    return e;
  };
  const Caso casos[] = {
      // 5.6 / 6.69 = 0.837
      {"undrained", Defecto(), 9, 4, 5.6, 5.6 / 6.69, "0.84"},
      // c/F and tan φ/F together (He 2.4778, D 1.545): F = 2.4634 with
      // tan φd = 0.57735/2.4634, φd 13.19°, N = 9.2 + 0.638·(12 − 9.2) = 10.987
      // (columns 10° and 15°), c·N/(γ·He) = 10.987/4.46 = 2.4634; /1.5 = 1.642.
      {"drained 30", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 30; }), 9, 12, 10.9867,
       1.64225, "1.64"},
      // tan 30 / (1.5 tan 45) = 0.5774 / 1.5 = 0.385
      {"drained c 0", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 30, e.c = 0; }), 9, 12, 22,
       0.57735 / 1.5, "0.38"},
      // D = 10: column 6, 5.5 / 6.69 = 0.822
      {"no stratum", Con([](EntradaTalud& e) { e.estrato = false; }), 9, 6, 5.5, 5.5 / 6.69, "0.82"},
      // row 12: 5.2 / 6.69 = 0.777
      {"slope 60", Con([](EntradaTalud& e) { e.beta = 60; }), 12, 4, 5.2, 5.2 / 6.69, "0.78"},
      // He 5, row 6: F = 2.5127, φd = atan(0.36397/2.5127) = 8.242°, N =
      // 9.05 + 0.648·(13.5 − 9.05) = 11.935 (columns 5° and 10°);
      // 2·11.935/(1.9·5) = 2.5127; /1.5 = 1.675.
      {"H 5 phi 20", {5, 0, 1.9, 2, 0, 20, 30, false, true}, 6, 11, 11.9354, 1.67515, "1.68"},
      // tan 0 = 0 whatever the slope
      {"undrained c 0", Con([](EntradaTalud& e) { e.c = 0; }), 9, 4, 5.6, 0, "0.00"},
      // F = 1.7938, φd = atan(0.21256/1.7938) = 6.758°, N = 7.35 +
      // 0.3516·(9.2 − 7.35) = 8.0004 (columns 5° and 10°); 8.0004/4.46 =
      // 1.7938; /1.5 = 1.196.
      {"drained 12", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 12; }), 9, 9, 8.00037,
       1.19587, "1.20"},
      // row 10: 5.6 / 6.69 = 0.837
      {"slope 47", Con([](EntradaTalud& e) { e.beta = 47; }), 10, 4, 5.6, 5.6 / 6.69, "0.84"},
      // row 1: 12 / 6.69 = 1.794
      {"slope 3", Con([](EntradaTalud& e) { e.beta = 3; }), 1, 4, 12, 12 / 6.69, "1.79"},
      // row 2: 7.65 / 6.69 = 1.143
      {"slope 9", Con([](EntradaTalud& e) { e.beta = 9; }), 2, 4, 7.65, 7.65 / 6.69, "1.14"},
  };
  prueba::Restaura<std::string> sep(SepDecimal, ".");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoTalud r = calc_taludes(c.e);
    EXPECT_EQ(r.fila, c.fila);
    EXPECT_EQ(r.columna, c.columna);
    EXPECT_NEAR(r.N, c.N, 1e-3);
    EXPECT_NEAR(r.F, c.F, 1e-4);
    EXPECT_EQ(TextoResultadoTalud(r), c.texto);
    EXPECT_EQ(r.insuficiente, c.F < 1);
  }
  const ResultadoTalud r = calc_taludes(Defecto());
  EXPECT_NEAR(r.He, 2.47778, 1e-5);
  EXPECT_NEAR(r.D, 1.54545, 1e-5);
}

// A surcharge drives the slide and nothing else: the depth factor is the
// slope's, D = (H + Dh)/H. Undrained, H 2.20, the hard stratum 1.20 below
// the toe, 9°, 1.8 t/m3, c 0.75 t/m2: D = 3.4/2.2 = 1.545, row 2, column 4,
// N 7.65 for every surcharge. q 0.375: He = 0.375/1.8 + 2.2 = 2.40833, F =
// 0.75·7.65/(1.5·1.8·2.40833) = 5.7375/6.5025 = 0.882 with Msg 1155 (a
// depth factor from He, 3.60833/2.40833 = 1.498, read column 3, N 10 and
// passed at 1.15). Ramp q 0 … 2 t/m2 in steps of 0.025: F never rises.
TEST(TaludCalc, SurchargeLeavesTheDepthFactor) {
  EntradaTalud e;
  e.H = 2.2, e.Dh = 1.2, e.gamma = 1.8, e.c = 0.75, e.q = 0.375, e.phi = 0, e.beta = 9;
  e.estrato = true;
  const ResultadoTalud r = calc_taludes(e);
  EXPECT_NEAR(r.D, 1.54545, 1e-5);
  EXPECT_EQ(r.columna, 4);
  EXPECT_DOUBLE_EQ(r.N, 7.65);
  EXPECT_NEAR(r.F, 0.88, 0.02);
  EXPECT_NEAR(r.F, 0.88235, 1e-4);
  EXPECT_TRUE(r.insuficiente);
  double anterior = std::numeric_limits<double>::infinity();
  for (int k = 0; k <= 80; ++k) {
    e.q = 0.025 * k;
    const ResultadoTalud p = calc_taludes(e);
    EXPECT_EQ(p.columna, 4) << e.q;
    EXPECT_LE(p.F, anterior) << e.q;
    anterior = p.F;
  }
}

// A c–φ slope: the safety factor divides the cohesion and tan φ alike.
// "Limos" (1.8 t/m3, c 2 t/m2, φ 25°), drained, no stratum (D 10), no
// surcharge.
TEST(TaludCalc, TheFactorDividesBothStrengthTerms) {
  struct Caso {
    double H, beta, F;
  } casos[] = {
      // Row 6 (30°): F = 1.3960, tan φd = 0.46631/1.3960, φd 18.47°, N = 21 +
      // 0.694·(36 − 21) = 31.411; 2·31.411/(1.8·25) = 1.3960; /1.5 = 0.931.
      {25, 30, 0.93070},
      // Row 9 (45°): F = 1.3815, φd 18.65°, N = 12 + 0.730·(16 − 12) =
      // 14.921; 2·14.921/(1.8·12) = 1.3815; /1.5 = 0.921.
      {12, 45, 0.92103},
  };
  for (const Caso& c : casos) {
    EntradaTalud e{c.H, 0, 1.8, 2, 0, 25, c.beta, false, true};
    const ResultadoTalud r = calc_taludes(e);
    EXPECT_NEAR(r.F, c.F, 1e-4) << c.H;
    EXPECT_TRUE(r.insuficiente) << c.H;
  }
  // Between the columns the number is read on the straight line.
  EXPECT_NEAR(NumeroEstabilidad(17.5, 30, 10), 28.5, 1e-12);
  EXPECT_NEAR(NumeroEstabilidad(30, 30, 10), 100, 1e-12);
  EXPECT_NEAR(NumeroEstabilidad(0, 30, 10), 5.5, 1e-12);
}

}  // namespace
}  // namespace zv::talud
