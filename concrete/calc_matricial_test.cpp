#include "concrete/calc_matricial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "concrete/matricial_prueba.h"
#include "core/app_error.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

using prueba::BarraPortico;
using prueba::kEIPortico;
using prueba::kLibre;
using prueba::kMaterialPortico;
using prueba::NudoPortico;

ResultadosMatricial ResuelveMatricialBien(const ModeloMatricial& m) {
  ResultadosMatricial r;
  EXPECT_EQ(CalculaMatricial(m, r), SalidaMatricial::Resuelto);
  return r;
}

constexpr int kMatN = 0, kMatV = 1, kMatM = 2;

TEST(CalcMatricial, WorkedExampleSimplySupportedBeamUnderUniformLoad) {
  // L = 4, q = 1 t/m down, pin and roller. kb = E I / (1e7 L)
  // = 300000 * 66667 / 4e7 = 500.0025 t·m. Equivalent end moments -qL²/12
  // = -1.33333 at i, +1.33333 at j; with u and v held, 4kb θi + 2kb θj =
  // -1.33333 and 2kb θi + 4kb θj = +1.33333, so θj = -θi and θi =
  // -0.666667 / 500.0025 = -0.00133333. Simple beam: R = qL/2 = 2,
  // V(x) = x - 2 (V = -dM/dx), M(x) = 2x - x²/2: M(2) = 2.
  const ResultadosMatricial r = ResuelveMatricialBien(prueba::VigaEjemplo());
  EXPECT_EQ(r.ancho_banda, 6);
  ASSERT_EQ(r.desplazamientos.size(), 2u);
  EXPECT_NEAR(r.desplazamientos[0][2], -0.0013333, 1e-7);
  EXPECT_NEAR(r.desplazamientos[1][2], 0.0013333, 1e-7);
  for (int n : {0, 1})
    for (int k : {0, 1}) EXPECT_NEAR(r.desplazamientos[n][k], 0.0, 1e-9);
  const auto& s = r.esfuerzos[0];
  for (int k = 0; k < 11; ++k) {
    const double x = 0.4 * k;
    EXPECT_NEAR(s[k][kMatN], 0.0, 1e-5) << k;
    EXPECT_NEAR(s[k][kMatV], x - 2, 1e-5) << k;
    EXPECT_NEAR(s[k][kMatM], 2 * x - x * x / 2, 1e-5) << k;
  }
  EXPECT_NEAR(s[5][kMatM], 2.0, 1e-5);
  for (int n : {0, 1}) {
    EXPECT_NEAR(r.desequilibradas[n][0], 0.0, 1e-5);
    EXPECT_NEAR(r.desequilibradas[n][1], -2.0, 1e-5);  // the 2 t reaction acts upward
    EXPECT_NEAR(r.desequilibradas[n][2], 0.0, 1e-5);
  }
  EXPECT_EQ(r.extremos_rigidos, (std::vector<std::array<float, 2>>{{0, 0}}));
}

TEST(CalcMatricial, FixedFixedBeamUnderUniformLoadAgreesWithSlopeDeflection) {
  // Span 6 m as two bars of 3 m, both ends fixed, q = 2 t/m down. By
  // symmetry the middle node does not rotate; its deflection is
  // qL⁴/(384 EI) = 2 * 1296 / (384 * 2000.01) = 0.0033750 m down. End
  // moments -qL²/12 = -6 (hogging), mid-span +qL²/24 = +3, reactions
  // qL/2 = 6 t, end reaction moments qL²/12 = 6 (counter-clockwise at the
  // left end, clockwise at the right end).
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 0, {0, 0, 0});
  NudoPortico(m, 3, 0);
  NudoPortico(m, 6, 0, {0, 0, 0});
  BarraPortico(m, 1, 2, 1, {2, 3, 0, 0, 0, 0, 0});
  BarraPortico(m, 2, 3, 1, {2, 3, 0, 0, 0, 0, 0});
  const ResultadosMatricial r = ResuelveMatricialBien(m);
  EXPECT_NEAR(r.desplazamientos[1][1], -2.0 * 1296 / (384 * kEIPortico), 1e-6);
  EXPECT_NEAR(r.desplazamientos[1][2], 0.0, 1e-7);
  EXPECT_NEAR(r.desplazamientos[1][0], 0.0, 1e-9);
  EXPECT_NEAR(r.esfuerzos[0][0][kMatM], -6.0, 1e-4);
  EXPECT_NEAR(r.esfuerzos[0][10][kMatM], 3.0, 1e-4);
  EXPECT_NEAR(r.esfuerzos[1][0][kMatM], 3.0, 1e-4);
  EXPECT_NEAR(r.esfuerzos[1][10][kMatM], -6.0, 1e-4);
  // x = 1.5 of the whole span: M = qLx/2 - qx²/2 - qL²/12 = 9 - 2.25 - 6.
  EXPECT_NEAR(r.esfuerzos[0][5][kMatM], 0.75, 1e-4);
  EXPECT_NEAR(r.esfuerzos[0][0][kMatV], -6.0, 1e-4);
  EXPECT_NEAR(r.esfuerzos[1][10][kMatV], 6.0, 1e-4);
  EXPECT_NEAR(r.desequilibradas[0][1], -6.0, 1e-4);
  EXPECT_NEAR(r.desequilibradas[2][1], -6.0, 1e-4);
  EXPECT_NEAR(r.desequilibradas[0][2], -6.0, 1e-4);
  EXPECT_NEAR(r.desequilibradas[2][2], 6.0, 1e-4);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.desequilibradas[1][k], 0.0, 1e-4);  // free: residual
}

TEST(CalcMatricial, ProppedCantileverWithMidSpanPointLoad) {
  // L = 4, fixed at node 1, roller at node 2, P = 3 t down at 2 m.
  // Fixed-end moment 3PL/16 = 2.25 (hogging), moment under the load
  // 5PL/32 = 1.875, reactions 11P/16 = 2.0625 and 5P/16 = 0.9375, rotation
  // at the roller PL²/(32 EI) = 48 / 64000.32 = 7.49996e-4 rad
  // (counter-clockwise: the beam rises from mid-span to the roller).
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 0, {0, 0, 0});
  NudoPortico(m, 4, 0, {kLibre, 0, kLibre});
  BarraPortico(m, 1, 2, 1, {0, 2, 3, 0, 0, 0, 0});
  const ResultadosMatricial r = ResuelveMatricialBien(m);
  EXPECT_NEAR(r.esfuerzos[0][0][kMatM], -2.25, 1e-4);
  EXPECT_NEAR(r.esfuerzos[0][5][kMatM], 1.875, 1e-4);
  EXPECT_NEAR(r.esfuerzos[0][10][kMatM], 0.0, 1e-4);
  EXPECT_NEAR(r.esfuerzos[0][4][kMatV], -2.0625, 1e-4);  // left of the load
  EXPECT_NEAR(r.esfuerzos[0][6][kMatV], 0.9375, 1e-4);   // right of it
  EXPECT_NEAR(r.desplazamientos[1][2], 48.0 / (32 * kEIPortico), 1e-7);
  EXPECT_NEAR(r.desequilibradas[0][1], -2.0625, 1e-4);
  EXPECT_NEAR(r.desequilibradas[1][1], -0.9375, 1e-4);
  EXPECT_NEAR(r.desequilibradas[0][2], -2.25, 1e-4);
}

TEST(CalcMatricial, FixedFixedInclinedBarUnderVerticalLoadPerMetreOfBar) {
  // From (0, 2) to (3.1, 0): L = sqrt(9.61 + 4) = 3.68917, c = 3.1/L =
  // 0.840297, s = -2/L = -0.542128; q = 1.5 t/m of bar, down (given as q3
  // over the whole bar). The part across the bar, q·c per metre, gives end
  // moments q·c·L²/12 = q·3.1·L/12 = 1.5 * 3.1 * 3.689173 / 12 = 1.429554
  // (hogging) and +q·c·L²/24 = 0.714777 at mid-length; end shear q·c·L/2
  // = 1.5 * 3.1 / 2 = 2.325. The
  // part along it, q·|s| per metre, splits equally between the fixed ends:
  // N = s·(qL/2 - qx) from +1.5 (tension, top) to -1.5 (compression).
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 2, {0, 0, 0});
  NudoPortico(m, 3.1f, 0, {0, 0, 0});
  BarraPortico(m, 1, 2, 1, {0, 0, 0, 0, 0, 0, 1.5f});
  const ResultadosMatricial r = ResuelveMatricialBien(m);
  const auto& s = r.esfuerzos[0];
  EXPECT_NEAR(s[0][kMatM], -1.429554, 2e-5);
  EXPECT_NEAR(s[10][kMatM], -1.429554, 2e-5);
  EXPECT_NEAR(s[5][kMatM], 0.714777, 2e-5);
  EXPECT_NEAR(s[0][kMatV], -2.325, 2e-5);
  EXPECT_NEAR(s[10][kMatV], 2.325, 2e-5);
  EXPECT_NEAR(s[0][kMatN], 1.5, 2e-5);
  EXPECT_NEAR(s[5][kMatN], 0.0, 2e-5);
  EXPECT_NEAR(s[10][kMatN], -1.5, 2e-5);
  // The fixed ends carry the whole weight q·L = 5.533760, half each.
  EXPECT_NEAR(r.desequilibradas[0][1], -2.766880, 2e-5);
  EXPECT_NEAR(r.desequilibradas[1][1], -2.766880, 2e-5);
}

TEST(CalcMatricial, SettledSupportOfAFixedFixedBeam) {
  // L = 5, both ends fixed, the right one settled by Δ = 0.01 m (a
  // prescribed value, positive downward in the model). End moments
  // 6 EI Δ / L² = 6 * 2000.01 * 0.01 / 25 = 4.800024: hogging at the left
  // end, sagging at the settled one; V = -dM/dx = -2 * 4.800024 / 5 =
  // -1.92001 all along; reactions 12 EI Δ / L³ = 1.92001.
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 0, {0, 0, 0});
  NudoPortico(m, 5, 0, {0, 0.01f, 0});
  BarraPortico(m, 1, 2);
  const ResultadosMatricial r = ResuelveMatricialBien(m);
  EXPECT_NEAR(r.desplazamientos[1][1], -0.01, 1e-8);  // down, in y up
  EXPECT_NEAR(r.esfuerzos[0][0][kMatM], -4.800024, 1e-3);
  EXPECT_NEAR(r.esfuerzos[0][10][kMatM], 4.800024, 1e-3);
  EXPECT_NEAR(r.esfuerzos[0][5][kMatM], 0.0, 1e-3);
  EXPECT_NEAR(r.esfuerzos[0][3][kMatV], -1.92001, 1e-3);
  // The settled support pulls the beam down by 1.92001, the other holds it
  // up by as much; unbalanced forces are the reactions' negatives.
  EXPECT_NEAR(r.desequilibradas[0][1], -1.92001, 1e-3);
  EXPECT_NEAR(r.desequilibradas[1][1], 1.92001, 1e-3);
}

TEST(CalcMatricial, RestraintValuesFreeFixOrPrescribe) {
  // A cantilever of 2 m fixed at node 1; node 2 free (1234) or given a
  // rotation of 0.001 rad clockwise (prescribed, sign changed on reading:
  // -0.001 counter-clockwise). With θ2 prescribed and v2 free,
  // 12kb/L² v2 - 6kb/L θ2 = 0, so v2 = θ2·L/2 = -0.001 m.
  for (float theta : {kLibre, 0.001f, 0.0f}) {
    SCOPED_TRACE(theta);
    ModeloMatricial m;
    m.materiales = {kMaterialPortico};
    NudoPortico(m, 0, 0, {0, 0, 0});
    NudoPortico(m, 2, 0, {kLibre, kLibre, theta}, {0, 0, 0});
    BarraPortico(m, 1, 2);
    if (theta == kLibre) {
      // P = 1 t down at the tip: v = PL³/(3EI) = 8 / 6000.03.
      m.cargas_nudos[1] = {0, 1, 0};
      const ResultadosMatricial r = ResuelveMatricialBien(m);
      EXPECT_NEAR(r.desplazamientos[1][1], -8.0 / (3 * kEIPortico), 1e-7);
      EXPECT_NEAR(r.desplazamientos[1][2], -4.0 / (2 * kEIPortico), 1e-7);  // PL²/2EI
    } else if (theta == 0) {
      m.cargas_nudos[1] = {0, 1, 0};  // the tip cannot rotate: PL³/(12EI)
      const ResultadosMatricial r = ResuelveMatricialBien(m);
      EXPECT_EQ(r.desplazamientos[1][2], 0.0f);
      EXPECT_NEAR(r.desplazamientos[1][1], -8.0 / (12 * kEIPortico), 1e-7);
    } else {
      const ResultadosMatricial r = ResuelveMatricialBien(m);
      EXPECT_NEAR(r.desplazamientos[1][2], -0.001, 1e-9);
      EXPECT_NEAR(r.desplazamientos[1][1], -0.001, 1e-7);
    }
  }
}

TEST(CalcMatricial, NodeOnlyInactiveBarsTouchIsFixedAndKeepsItsLoads) {
  // Node 3 hangs on an inactive bar: it is held, does not move, and its
  // loads (1, 2 down, 3 clockwise) stand unchanged, in y-up and
  // counter-clockwise terms, among the unbalanced forces.
  ModeloMatricial m = prueba::VigaEjemplo();
  NudoPortico(m, 8, 0, {kLibre, kLibre, kLibre}, {1, 2, 3});
  BarraPortico(m, 2, 3, 0, {5, 4, 0, 0, 0, 0, 0});
  const ResultadosMatricial r = ResuelveMatricialBien(m);
  EXPECT_EQ(r.desplazamientos[2], (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(r.desequilibradas[2], (std::array<float, 3>{1, -2, -3}));
  // The inactive bar's load reaches nothing: node 2 as in the example.
  EXPECT_NEAR(r.desequilibradas[1][1], -2.0, 1e-5);
  for (const auto& s : r.esfuerzos[1]) EXPECT_EQ(s, (EsfuerzoSeccion{0, 0, 0}));
}

TEST(CalcMatricial, SegmentsTooShortOrEmptyAreIgnored) {
  // Beam of the worked example, with its load given as q1 over 3.98 m and
  // q3 = 1 over the rest. A third segment of 0.01 m (a = 3.99: 4 - 3.99
  // = 0.01 in single precision) is ignored, as are a first or second
  // segment of length 0 whatever their load; 0.02 m is taken.
  const auto reaccion_derecha = [](std::array<float, 7> carga) {
    ModeloMatricial m = prueba::VigaEjemplo();
    m.cargas_barras[0] = carga;
    return ResuelveMatricialBien(m).desequilibradas[1][1];
  };
  // Simple beam, a load w over [x1, x2]: right reaction w(x2² - x1²)/(2L).
  EXPECT_NEAR(reaccion_derecha({1, 3.99f, 0, 0, 0, 0, 1}), -3.99 * 3.99 / 8, 1e-5);
  EXPECT_NEAR(reaccion_derecha({1, 3.98f, 0, 0, 0, 0, 1}), -(3.98 * 3.98 + 16 - 3.98 * 3.98) / 8,
              1e-5);
  EXPECT_NEAR(reaccion_derecha({7, 0, 0, 1, 3, 0, 0}), -9.0 / 8, 1e-5);
  EXPECT_NEAR(reaccion_derecha({1, 3, 0, 7, 0, 0, 0}), -9.0 / 8, 1e-5);
}

TEST(CalcMatricial, PointLoadAtAnEndGoesWhollyToThatNode) {
  // P = 2 t at 0 (P1, a = 0) or at L (P2, a + b = 4) of the pinned beam:
  // the whole load is a reaction of that support, no other node feels it,
  // nothing moves and the bar carries no force.
  for (std::array<float, 7> carga : {std::array<float, 7>{0, 0, 2, 0, 0, 0, 0},
                                     std::array<float, 7>{0, 1, 0, 0, 3, 2, 0}}) {
    ModeloMatricial m = prueba::VigaEjemplo();
    m.cargas_barras[0] = carga;
    const ResultadosMatricial r = ResuelveMatricialBien(m);
    const int cargado = carga[2] != 0 ? 0 : 1;
    EXPECT_NEAR(r.desequilibradas[cargado][1], -2.0, 1e-6);
    EXPECT_NEAR(r.desequilibradas[1 - cargado][1], 0.0, 1e-6);
    for (int n : {0, 1}) EXPECT_NEAR(r.desequilibradas[n][2], 0.0, 1e-6);
    for (int n : {0, 1}) EXPECT_NEAR(r.desplazamientos[n][2], 0.0, 1e-9);
    for (const auto& s : r.esfuerzos[0])
      for (int k : {kMatN, kMatV, kMatM}) EXPECT_NEAR(s[k], 0.0, 1e-6);
  }
}

TEST(CalcMatricial, LoadsOutsideTheBarGoToTheNearerNode) {
  // Pinned beam L = 4. q1 = 1 over a = 6: 4 t on the bar (reactions 2 and
  // 2) and 2 t beyond node j, straight into node 2. P1 = 3 t at a = -1:
  // straight into node 1. Neither beyond part bends the bar.
  ModeloMatricial m = prueba::VigaEjemplo();
  m.cargas_barras[0] = {1, 6, 0, 0, 0, 0, 0};
  ResultadosMatricial r = ResuelveMatricialBien(m);
  EXPECT_NEAR(r.desequilibradas[0][1], -2.0, 1e-5);
  EXPECT_NEAR(r.desequilibradas[1][1], -4.0, 1e-5);
  EXPECT_NEAR(r.esfuerzos[0][5][kMatM], 2.0, 1e-5);
  EXPECT_NEAR(r.esfuerzos[0][10][kMatV], 2.0, 1e-5);

  m.cargas_barras[0] = {0, -1, 3, 0, 0, 0, 0};
  r = ResuelveMatricialBien(m);
  EXPECT_NEAR(r.desequilibradas[0][1], -3.0, 1e-6);
  EXPECT_NEAR(r.desequilibradas[1][1], 0.0, 1e-6);
  for (const auto& s : r.esfuerzos[0]) EXPECT_NEAR(s[kMatM], 0.0, 1e-6);
}

TEST(CalcMatricial, BandWidthFollowsTheActiveBars) {
  // bw = 3·(m + 1), m the largest node j - node i of an active bar, at
  // least 1.
  struct Caso {
    std::vector<std::array<int, 3>> barras;  // i, j, material
    int bw;
  };
  const Caso casos[] = {
      {{{1, 2, 1}}, 6},
      {{{1, 2, 1}, {1, 4, 1}}, 12},
      {{{1, 2, 1}, {1, 7, 0}}, 6},
  };
  for (const Caso& c : casos) {
    ModeloMatricial m;
    m.materiales = {kMaterialPortico};
    for (int n = 1; n <= 7; ++n) NudoPortico(m, static_cast<float>(n), static_cast<float>(n * n % 5), {0, 0, 0});
    for (const auto& b : c.barras) BarraPortico(m, b[0], b[1], b[2]);
    EXPECT_EQ(ResuelveMatricialBien(m).ancho_banda, c.bw);
  }
}

TEST(CalcMatricial, BarDrawnRightToLeftKeepsTheSignRules) {
  // The same pinned beam with an unsymmetric load (q1 = 1 over 1.5 m from
  // the left support, P = 2 at 3 m from it), drawn once from left to right
  // and once from right to left. M is sagging-positive in both; V is
  // -dM/dx along each bar's own x, so at the same point of the beam the
  // reversed bar's shear has the opposite sign; N is the same.
  ModeloMatricial izq;
  izq.materiales = {kMaterialPortico};
  NudoPortico(izq, 0, 0, {0, 0, kLibre});
  NudoPortico(izq, 4, 0, {kLibre, 0, kLibre});
  BarraPortico(izq, 1, 2, 1, {1, 1.5f, 0, 0, 1.5f, 2, 0});
  ModeloMatricial der;
  der.materiales = {kMaterialPortico};
  NudoPortico(der, 4, 0, {kLibre, 0, kLibre});
  NudoPortico(der, 0, 0, {0, 0, kLibre});
  // From the right end: nothing over 1 m, P = 2 at 1 m, q = 1 from 2.5 m on.
  BarraPortico(der, 1, 2, 1, {0, 1, 2, 0, 1.5f, 0, 1});
  const ResultadosMatricial a = ResuelveMatricialBien(izq), b = ResuelveMatricialBien(der);
  // Hand check of the left-to-right bar: RA = (1.5 * 3.25 + 2 * 1)/4 = 1.71875;
  // M(2) = 1.71875 * 2 - 1.5 * 1.25 = 1.5625, V just right of 0 = -RA.
  EXPECT_NEAR(a.esfuerzos[0][5][kMatM], 1.5625, 1e-5);
  EXPECT_NEAR(a.esfuerzos[0][0][kMatV], -1.71875, 1e-5);
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(b.esfuerzos[0][k][kMatM], a.esfuerzos[0][10 - k][kMatM], 1e-5);
    EXPECT_NEAR(b.esfuerzos[0][k][kMatV], -a.esfuerzos[0][10 - k][kMatV], 1e-5);
    EXPECT_NEAR(b.esfuerzos[0][k][kMatN], a.esfuerzos[0][10 - k][kMatN], 1e-5);
  }
}

TEST(CalcMatricial, MechanismIsSingularAndLeavesNoResults) {
  // A beam on two rollers can slide along x.
  ModeloMatricial m = prueba::VigaEjemplo();
  m.coacciones[0] = {kLibre, 0, kLibre};
  ResultadosMatricial r;
  r.ancho_banda = 99;
  EXPECT_EQ(CalculaMatricial(m, r), SalidaMatricial::Singular);
  EXPECT_EQ(r.ancho_banda, 0);
  EXPECT_TRUE(r.desplazamientos.empty());
  EXPECT_TRUE(r.esfuerzos.empty());
}

}  // namespace
}  // namespace zv
