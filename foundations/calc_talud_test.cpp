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
      // c/F and tan φ/F together (He 2.4778, D 1.545): F = 2.4400 with
      // tan φd = 0.57735/2.4400, φd 13.313°, t = 0.6625 between the columns
      // 10° and 15° (9.2, 12), Ns = 0.3375/9.2 + 0.6625/12 = 0.091893, N =
      // 10.882; c·N/(γ·He) = 10.882/4.46 = 2.4400; /1.5 = 1.627.
      {"drained 30", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 30; }), 9, 12, 10.8823,
       1.62665, "1.63"},
      // tan 30 / (1.5 tan 45) = 0.5774 / 1.5 = 0.385
      {"drained c 0", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 30, e.c = 0; }), 9, 12, 22,
       0.57735 / 1.5, "0.38"},
      // D = 10: column 6, 5.5 / 6.69 = 0.822
      {"no stratum", Con([](EntradaTalud& e) { e.estrato = false; }), 9, 6, 5.5, 5.5 / 6.69, "0.82"},
      // row 12: 5.2 / 6.69 = 0.777
      {"slope 60", Con([](EntradaTalud& e) { e.beta = 60; }), 12, 4, 5.2, 5.2 / 6.69, "0.78"},
      // He 5, row 6: F = 2.4595, φd = atan(0.36397/2.4595) = 8.418°,
      // t = 0.6836, Ns = 0.3164/9.05 + 0.6836/13.5 = 0.085599, N = 11.682
      // (columns 5° and 10°); 2·11.682/(1.9·5) = 2.4595; /1.5 = 1.640.
      {"H 5 phi 20", {5, 0, 1.9, 2, 0, 20, 30, false, true}, 6, 11, 11.6824, 1.63964, "1.64"},
      // tan 0 = 0 whatever the slope
      {"undrained c 0", Con([](EntradaTalud& e) { e.c = 0; }), 9, 4, 5.6, 0, "0.00"},
      // F = 1.7779, φd = atan(0.21256/1.7779) = 6.818°, t = 0.3635, Ns =
      // 0.6365/7.35 + 0.3635/9.2 = 0.12611, N = 7.9296 (columns 5° and
      // 10°); 7.9296/4.46 = 1.7779; /1.5 = 1.185.
      {"drained 12", Con([](EntradaTalud& e) { e.drenado = true, e.phi = 12; }), 9, 9, 7.92962,
       1.18529, "1.19"},
      // row 10: 5.6 / 6.69 = 0.837
      {"slope 47", Con([](EntradaTalud& e) { e.beta = 47; }), 10, 4, 5.6, 5.6 / 6.69, "0.84"},
      // row 1: 12 / 6.69 = 1.794
      {"slope 3", Con([](EntradaTalud& e) { e.beta = 3; }), 1, 4, 12, 12 / 6.69, "1.79"},
      // row 2: 7.65 / 6.69 = 1.143
      {"slope 9", Con([](EntradaTalud& e) { e.beta = 9; }), 2, 4, 7.65, 7.65 / 6.69, "1.14"},
      // Drained slopes 10 m high, 1.8 t/m3, no stratum (D 10), no surcharge,
      // whose friction lifts the reading toward a "200" cell: the chart's
      // ordinate is Ns = c/(γ·He), 0 on a "200" cell, so the line runs in
      // Ns. A Bishop circle search (18 kN/m3, H 10 m) gives 1.460, 1.75 and
      // 1.75 (0.97, 1.17, 1.17 after the 1.5): the chart reads on the safe
      // side.
      // β 10° (row 2), φ 10°, c 0.5: λ = 0.5/18 = 0.027778. F = 1.3098,
      // φd = atan(0.17633/1.3098) = 7.667°, t = 0.5334 between the columns
      // 5° (22) and 10° (200: Ns 0), Ns = 0.4666/22 = 0.021208, N = 47.153,
      // 0.5·47.153/18 = 1.3098; /1.5 = 0.873 < 1: Msg 1155 (a straight line
      // in N read 1.11).
      {"flat 10", {10, 0, 1.8, 0.5, 0, 10, 10, false, true}, 2, 9, 47.1527, 0.87320, "0.87"},
      // β 15° (row 3), φ 15°, c 1: λ = 1/18. F = 1.6747, φd = 9.090°,
      // t = 0.8181 between 5° (14.3) and 10° (40), Ns = 0.1819/14.3 +
      // 0.8181/40 = 0.033174, N = 30.144; 30.144/18 = 1.6747; /1.5 = 1.116.
      {"flat 15", {10, 0, 1.8, 1, 0, 15, 15, false, true}, 3, 10, 30.1440, 1.11645, "1.12"},
      // β 20° (row 4), φ 20°, c 1: F = 1.6611, φd = 12.359°, t = 0.4718
      // between 10° (22) and 15° (50), Ns = 0.5282/22 + 0.4718/50 = 0.033445,
      // N = 29.900; 29.900/18 = 1.6611; /1.5 = 1.107.
      {"flat 20", {10, 0, 1.8, 1, 0, 20, 20, false, true}, 4, 11, 29.8998, 1.10740, "1.11"},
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
      // Row 6 (30°): F = 1.3685, tan φd = 0.46631/1.3685, φd 18.816°,
      // t = 0.7632, Ns = 0.2368/21 + 0.7632/36 = 0.032476, N = 30.792;
      // 2·30.792/(1.8·25) = 1.3685; /1.5 = 0.912.
      {25, 30, 0.91235},
      // Row 9 (45°): F = 1.3707, φd 18.788°, t = 0.7576, Ns = 0.2424/12 +
      // 0.7576/16 = 0.06755, N = 14.804; 2·14.804/(1.8·12) = 1.3707; /1.5 =
      // 0.914.
      {12, 45, 0.91381},
  };
  for (const Caso& c : casos) {
    EntradaTalud e{c.H, 0, 1.8, 2, 0, 25, c.beta, false, true};
    const ResultadoTalud r = calc_taludes(e);
    EXPECT_NEAR(r.F, c.F, 1e-4) << c.H;
    EXPECT_TRUE(r.insuficiente) << c.H;
  }
  // Between the columns Ns = 1/N is read on the straight line: halfway
  // between 21 and 36, 1/((1/21 + 1/36)/2) = 26.526 (not 28.5).
  EXPECT_NEAR(NumeroEstabilidad(17.5, 30, 10), 26.5263158, 1e-6);
  EXPECT_NEAR(NumeroEstabilidad(30, 30, 10), 100, 1e-12);
  EXPECT_NEAR(NumeroEstabilidad(0, 30, 10), 5.5, 1e-12);
}

// A "200" cell stands for a slope stable whatever its cohesion: Ns = 0.
TEST(TaludCalc, AStableCellIsReadAsNoStabilityNumber) {
  // Where both neighbouring cells are "200" no cohesion is needed: the
  // reading has no number (β 10°, φ 12°: columns 10° and 15°).
  EXPECT_EQ(InversoEstabilidad(12, 10, 10), 0);
  EXPECT_TRUE(std::isinf(NumeroEstabilidad(12, 10, 10)));
  // β 10°, φd 6.06° between 22 (5°) and "200" (10°), t = 0.212: Ns =
  // 0.788/22 = 0.035818, N = 27.92 (a straight line in N read 22 + 0.212 ·
  // 178 = 59.7).
  EXPECT_NEAR(InversoEstabilidad(6.06, 10, 10), 0.788 / 22, 1e-12);
  EXPECT_NEAR(NumeroEstabilidad(6.06, 10, 10), 22 / 0.788, 1e-9);
}

}  // namespace
}  // namespace zv::talud
