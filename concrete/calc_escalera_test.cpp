#include "concrete/calc_escalera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/peritaje.h"

namespace zv {
namespace {

// HA-25, B 500 S, intense control under EHE-08: gammaG 1.35, gammaQ 1.5,
// fcd = 2500/1.5, fyd = 51000/1.15; cover 30 mm + 6 mm to the bar axis;
// finishes 0.1 t/m2, live load 0.4 t/m2; slab rows 0.20 x 1.00.
EntradaEscalera EscBase(TipoEscalera t) {
  EntradaEscalera e;
  e.tipo = t;
  e.canto = {0.20, 0.20, 0.20};
  e.ancho = {1.00, 1.00, 1.00};
  e.carga_perm = 0.1;
  e.carga_var = 0.4;
  e.gammaG = 1.35f;
  e.gammaQ = 1.5f;
  e.Fck = 2500;
  e.Fyk = 51000;
  e.Fcd = static_cast<float>(2500 / 1.5);
  e.Fyd = static_cast<float>(51000 / 1.15);
  e.coef_fcd = 1.0f;
  e.ehe = 2008;
  e.recub = 0.036;
  for (int j = 0; j < 11; ++j) e.barras[j] = j % 2 == 0 ? BarrasMetro{5, 10} : BarrasMetro{5, 12};
  switch (t) {
    case TipoEscalera::UnTramo: e.cotas = {1.10, 3.10, 1.10, 2.00, 0}; break;
    case TipoEscalera::DosTramos: e.cotas = {1.10, 2.25, 1.10, 1.4, 1.4}; break;
    case TipoEscalera::Rampa: e.cotas = {4.00, 0, 0, 0, 0}; break;
    case TipoEscalera::TramoDescanso: e.cotas = {2.25, 1.10, 2.25, 1.40, 1.40}; break;
  }
  return e;
}

// Factored load per metre of bar for a 0.20 slab 1 m wide:
// (0.20 x 2.5 + 0.1) x 1.35 + 1.5 x 0.4 = 0.81 + 0.60 = 1.41 t/m.
constexpr double kEscW = 1.41;

TEST(ModeloEscalera, DefaultOneFlightGeometryAndLoads) {
  const ModeloMatricial m = ModeloEscalera(EscBase(TipoEscalera::UnTramo));
  ASSERT_EQ(m.NN(), 4);
  ASSERT_EQ(m.NB(), 3);
  ASSERT_EQ(m.NM(), 3);
  const float esperados[4][2] = {{0, 2}, {1.1f, 2}, {4.2f, 0}, {5.3f, 0}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_FLOAT_EQ(m.nudos[n][0], esperados[n][0]) << n;
    EXPECT_FLOAT_EQ(m.nudos[n][1], esperados[n][1]) << n;
  }
  // Materials by row + 1: landings row 1 and 2, the flight row 0.
  EXPECT_EQ(m.barras[0][2], 2);
  EXPECT_EQ(m.barras[1][2], 1);
  EXPECT_EQ(m.barras[2][2], 3);
  // Flight: sqrt(3.1^2 + 2^2) = 3.6892 m, loaded along that length; its
  // steps: 2.00 / 0.175 = 11.43 -> 11 risers of 0.18182 m, 2.5 x 0.18182 /
  // 2 = 0.22727 t/m2 in plan, x cos(alpha) = 3.1 / 3.6892 = 0.84030 per
  // metre of flight: 0.19098, x 1.35 = 0.25782: 1.41 + 0.25782 = 1.66782
  // t/m. The landings carry no steps.
  EXPECT_NEAR(m.cargas_barras[1][1], 3.68917, 1e-4);
  EXPECT_NEAR(m.cargas_barras[1][0], kEscW + 0.25782, 1e-5);
  EXPECT_NEAR(m.cargas_barras[0][0], kEscW, 1e-5);
  EXPECT_NEAR(m.cargas_barras[2][0], kEscW, 1e-5);
  // E = 8500 x 25^(1/3) = 24854.15 N/mm2 = 248541.5 kp/cm2; I = 100 x 20^3 / 12.
  EXPECT_NEAR(m.materiales[0][1], 248541.5, 1);
  EXPECT_NEAR(m.materiales[0][3], 2000, 1e-3);
  EXPECT_NEAR(m.materiales[0][4], 66666.7, 0.1);
  // "Continuidad" at both ends: x, y and rotation fixed at nodes 1 and 4.
  for (int n : {0, 3})
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m.coacciones[n][k], 0) << n << k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(m.coacciones[1][k], kMatricialLibre);
}

TEST(ModeloEscalera, TwoFlightsRightEnd) {
  EntradaEscalera e = EscBase(TipoEscalera::DosTramos);
  e.apoyos = {1, 1, kApoyoLibre};
  e.barras[10] = {2, 16};
  {
    // "Libre": the tie is out (material 0) and its top node held fully.
    const ModeloMatricial m = ModeloEscalera(e);
    EXPECT_EQ(m.NN(), 7);
    EXPECT_EQ(m.NB(), 6);
    EXPECT_EQ(m.NM(), 4);
    EXPECT_EQ(m.barras[5][2], 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m.coacciones[6][k], 0);
    for (float v : m.cargas_barras[5]) EXPECT_EQ(v, 0);
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
    for (const auto& s : r.frame.esfuerzos[5])
      for (float v : s) EXPECT_EQ(v, 0);
  }
  {
    // "Apoyado": node 4 held up but free to slide (a bearing gives no
    // thrust), the tie kept: 3.14159265 x 2 x 0.8^2 cm2.
    e.apoyos[2] = 1;
    const ModeloMatricial m = ModeloEscalera(e);
    EXPECT_EQ(m.coacciones[3][0], kMatricialLibre);
    EXPECT_EQ(m.coacciones[3][1], 0);
    EXPECT_EQ(m.coacciones[3][2], kMatricialLibre);
    EXPECT_EQ(m.barras[5][2], 4);
    EXPECT_NEAR(m.materiales[3][3], 4.02124, 1e-4);
    EXPECT_EQ(m.coacciones[6][2], kMatricialLibre);
  }
  {
    // A top landing of length 0 is modelled 0.1 m long.
    e.cotas[0] = 0;
    const ModeloMatricial m = ModeloEscalera(e);
    EXPECT_FLOAT_EQ(m.nudos[1][0], 0.1f);
    EXPECT_FLOAT_EQ(m.nudos[4][0], 0.1f);
  }
}

// Risers with none typed: n = round(H / 0.175), riser H / n.
TEST(ModeloEscalera, RisersOfAFlight) {
  struct Caso {
    double H;
    int n;
    double t;
  };
  const Caso casos[] = {
      {2.00, 11, 2.00 / 11},  // 11.43 -> 11, 0.1818 m
      {1.40, 8, 0.175},       // 8.00
      {3.00, 17, 3.00 / 17},  // 17.14 -> 17, 0.1765 m
      {0.05, 1, 0.05},        // 0.29 rounds to 0: one step all the same
      {0.0, 0, 0.0},          // a level bar has none
  };
  for (const Caso& c : casos) {
    const PeldanosEscalera p = PeldanosTramo(c.H);
    EXPECT_EQ(p.n, c.n) << c.H;
    EXPECT_NEAR(p.contrahuella, c.t, 1e-9) << c.H;
  }
  // The ramp carries no steps, however steep.
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.cotas = {4.00, 2.00, 0, 0, 0};
  EXPECT_NEAR(ModeloEscalera(e).cargas_barras[0][0], kEscW, 1e-5);
}

// For every layout and support the reactions carry the whole factored
// load: the sum of the unbalanced vertical forces is minus sum(w L).
TEST(ModeloEscalera, ReactionsCarryTheLoad) {
  for (int t = 1; t <= 4; ++t)
    for (int apoyo : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(t) + "/" + std::to_string(apoyo));
      EntradaEscalera e = EscBase(static_cast<TipoEscalera>(t));
      e.apoyos = {apoyo, apoyo, apoyo};
      e.barras[10] = {4, 20};
      const ResultadoEscalera r = Calc_Esc_hormigon(e);
      ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
      double carga = 0, reacciones = 0;
      for (const auto& q : r.modelo.cargas_barras) carga += static_cast<double>(q[0]) * q[1];
      for (const auto& d : r.frame.desequilibradas) reacciones += d[1];
      EXPECT_NEAR(-reacciones, carga, 1e-3 * carga);
    }
}

// "Continuidad" is held in place and solved both fixed and free to turn:
// the fixed model is the clamp of "Empotrado" (its full-load frame is the
// one shown), the released one keeps x and y and frees the rotation.
TEST(ModeloEscalera, ContinuityIsFixedAndAgainFreeToTurn) {
  EntradaEscalera e = EscBase(TipoEscalera::TramoDescanso);
  e.apoyos = {1, 1, 0};
  const ResultadoEscalera a = Calc_Esc_hormigon(e);
  e.apoyos = {2, 2, 0};
  const ResultadoEscalera b = Calc_Esc_hormigon(e);
  EXPECT_EQ(a.frame.esfuerzos, b.frame.esfuerzos);
  EXPECT_TRUE(a.continuidad_acotada);
  EXPECT_FALSE(b.continuidad_acotada);
  e.apoyos = {1, 1, 0};
  const ModeloMatricial libre = ModeloEscalera(e, -1, {ModeloContinuidad::Libre, ModeloContinuidad::Libre});
  for (int n : {0, 3}) {
    EXPECT_EQ(libre.coacciones[n][0], 0) << n;
    EXPECT_EQ(libre.coacciones[n][1], 0) << n;
    EXPECT_EQ(libre.coacciones[n][2], kMatricialLibre) << n;
  }
  // "Empotrado" stays a clamp in either model.
  e.apoyos = {2, 2, 0};
  EXPECT_EQ(ModeloEscalera(e, -1, {ModeloContinuidad::Libre, ModeloContinuidad::Libre}).coacciones, ModeloEscalera(e).coacciones);
}

// The ramp worked by hand: 4.00 m, level, pinned at both ends, 5 o 12
// bottom and 5 o 10 top per metre, d = 0.20 - 0.036 = 0.164 m.
TEST(CalcEscalera, RampPinnedByHand) {
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.apoyos = {0, 0, 0};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.barras.size(), 1u);
  const auto& b = r.barras[0];
  // M = wL^2/8 = 1.41 x 16 / 8 = 2.82 t*m; V = wL/2 = 2.82 t.
  EXPECT_NEAR(b.Mmax, 2.82, 1e-9);
  EXPECT_NEAR(std::fabs(b.Vini), 2.82, 1e-9);
  EXPECT_NEAR(std::fabs(b.Vfin), 2.82, 1e-9);
  EXPECT_EQ(b.Mini, 0);
  // Strain compatibility (EHE art. 42.1), no axial force: bottom bars T =
  // 5 pi 0.006^2 x 44347.8 = 25.078 t at 10 per mil; the top face at 1.988
  // per mil, x = 0.0272 m, so the top bars (0.036 m down) stretch 0.643
  // per mil: 0.643 / 2.2174 x 17.415 = 5.053 t in tension. Concrete Cc =
  // 25.078 + 5.053 = 30.131 t, its force 0.0898 m above the centre: Mu =
  // 30.131 x 0.0898 + 25.078 x 0.064 - 5.053 x 0.064 = 3.988 t*m; 3.988 /
  // 2.82 = 1.414 (the stress block with the top bars left out gave 3.924
  // and 1.3916).
  EXPECT_NEAR(b.fuerza_inf, 25.0783, 1e-3);
  EXPECT_NEAR(b.Nini, 0, 1e-9);
  EXPECT_NEAR(r.CoefMinFlector, 1.4141, 1e-3);
  EXPECT_EQ(r.CoefSeg[0], 1000);
  EXPECT_EQ(r.CoefSeg[2], 1000);
  // A slab without stirrups (EHE-08 art. 44.2.3.2.1): xi = 1 + sqrt(0.2/0.164)
  // = 2.104 -> 2.0; both ends carry no moment, so the bottom 5 o 12 are the
  // bars in tension: rho = 5 pi 0.006^2 / 0.164 = 0.0034480; 12 x 2 x (2500
  // x 0.0034480)^(1/3) x 0.164 = 8.0704 t, below the least strength 5 x
  // 2^1.5 x sqrt(25) x 0.164 = 11.5966 t, which holds; 11.5966 / 2.82 =
  // 4.1123.
  EXPECT_NEAR(b.Vcu, 11.5966, 1e-3);
  EXPECT_NEAR(r.CoefMinCortante, 4.1123, 1e-3);
  // Vu1 = 0.3 x 1666.67 x 1 x 0.164 = 82.00 t.
  EXPECT_NEAR(r.Vu1, 82.0, 1e-3);
  EXPECT_TRUE(r.avisos.empty());
}

TEST(CalcEscalera, RampFixedChecksEachEndAgainstItsOwnTopBars) {
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.apoyos = {2, 2, 0};
  e.barras[2] = {0, 10};  // no top bars at the lower end
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  const auto& b = r.barras[0];
  // wL^2/12 = 1.41 x 16 / 12 = 1.88 at both ends; wL^2/24 = 0.94 mid-span.
  EXPECT_NEAR(b.Mini, -1.88, 1e-9);
  EXPECT_NEAR(b.Mfin, -1.88, 1e-9);
  EXPECT_NEAR(b.Mmax, 0.94, 1e-9);
  // Strain compatibility. Start: 5 o 10 at 10 per mil, T = 17.415 t; the
  // bottom face at 1.803 per mil, x = 0.0251 m, the bottom bars stretch
  // 0.788 per mil: 8.912 t; Cc = 26.327 t at 0.0908 m from the centre: Mu =
  // 26.327 x 0.0908 + (17.415 - 8.912) x 0.064 = 2.9335, / 1.88 = 1.5604
  // (the block without them 1.4708). End, no top bars: only the bottom
  // bars, 0.036 m from the compressed face, can pull: x = 0.0177 m, they
  // stretch 1.254 per mil: 14.178 t = Cc, 0.0937 m from the centre: Mu =
  // 14.178 x (0.0937 - 0.064) = 0.4217, / 1.88 = 0.2243 (0 before).
  EXPECT_NEAR(r.CoefSeg[0], 1.5604, 1e-3);
  EXPECT_NEAR(r.CoefSeg[2], 0.2243, 1e-3);
  // The lower end's bars count in the ramp's bending result.
  EXPECT_EQ(r.CoefMinFlector, r.CoefSeg[2]);
  // Shear, each end with its own bars in tension (EHE-08, xi 2): the start's
  // 5 o 10, rho = 3.92699e-4 / 0.164 = 0.0023945, 12 x 2 x (2500 x
  // 0.0023945)^(1/3) x 0.164 = 7.1464 t, below the least strength 11.5966 t,
  // which holds; the end has none in tension, no reinforced section: Vcu =
  // 0 and its coefficient 0 (25), where the start's bars read 4.11.
  EXPECT_NEAR(b.Vcu_ini, 11.5966, 1e-3);
  EXPECT_EQ(b.Vcu_fin, 0);
  EXPECT_EQ(r.CoefMinCortante, 0);
  EXPECT_EQ(r.avisos, (std::vector<int>{24, 25}));
}

// A ramp fixed at both ends whose lower end hogs: each end's shear with the
// bars in tension there. EHE-98, HA-30 (fcd 3000/1.5, 0.85), gammaG 1.5,
// gammaQ 1.6: w = (0.20 x 2.5 + 0.1) x 1.5 + 1.6 x 0.4 = 1.54 t per metre of
// ramp; 5.00 long, 1.00 high: Ls = sqrt(26) = 5.09902, cos = 0.980581, sin =
// 0.196116. Fixed-fixed under a vertical load: each end carries half the
// load, w Ls / 2 = 3.92624 t: V = 3.92624 x 0.980581 = 3.85 t across it, N =
// 3.92624 x 0.196116 = 0.77 t along it (the lower end compressed, the upper
// one stretched); M = w Ls L / 12 = 1.54 x 5.09902 x 5 / 12 = 3.27 t m,
// hogging at both. Top bars 6 o 14 at the upper end, 3 o 10 at the lower.
// A slab without stirrups (EHE-98 art. 44.2.3.2.1, 0.12 and no least
// strength), xi = 1 + sqrt(0.2/d) not capped; each end at its own bars'
// depth: the 10 mm at 0.20 - 0.036 = 0.164, xi 2.10432; the 14 mm at 0.20 -
// 0.030 - 0.007 = 0.163, xi 1 + sqrt(200/163) = 2.10770.
//   Lower end, the 3 o 10 in tension: rho = 2.35619e-4 / 0.164 = 0.00143670;
//   Vcu = 12 x 2.10432 x (3000 x 0.00143670)^(1/3) x 0.164 = 12 x 2.10432 x
//   1.62737 x 0.164 = 6.73943, plus 0.15 sigma'cd b d = 0.15 x (0.77 / 0.20)
//   x 0.164 = 0.09471 (compressed): 6.83414 / 3.85 = 1.7751 (the 6 o 14
//   gave 10.71992 / 3.85 = 2.78).
//   Upper end, the 6 o 14: rho = 9.23628e-4 / 0.163 = 0.00566643; Vcu =
//   12 x 2.10770 x (3000 x 0.00566643)^(1/3) x 0.163 = 12 x 2.10770 x
//   2.57125 x 0.163 = 10.60036, less 0.15 x (0.77 / 0.20) x 0.163 = 0.09413
//   (stretched): 10.50623 / 3.85 = 2.7289.
TEST(CalcEscalera, RampEachEndShearsWithItsOwnTensionBars) {
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.cotas = {5.00, 1.00, 0, 0, 0};
  e.apoyos = {2, 2, 0};
  e.gammaG = 1.5f;
  e.gammaQ = 1.6f;
  e.Fck = 3000;
  e.Fcd = static_cast<float>(3000 / 1.5);
  e.coef_fcd = 0.85f;
  e.ehe = 1998;
  e.barras[0] = {6, 14};
  e.barras[2] = {3, 10};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  const auto& b = r.barras[0];
  EXPECT_NEAR(b.Mfin, -3.27, 0.011);
  EXPECT_NEAR(b.Nfin, -0.77, 0.011);
  EXPECT_NEAR(std::fabs(b.Vfin), 3.85, 0.011);
  EXPECT_NEAR(b.Nini, 0.77, 0.011);
  EXPECT_NEAR(r.fuerza_sup_final_rampa, 10.45, 0.01);
  EXPECT_NEAR(b.Vcu_fin, 6.834, 0.01);
  EXPECT_NEAR(b.Vcu_ini, 10.506, 0.01);
  EXPECT_NEAR(std::fabs(b.Vcu_fin / b.Vfin), 1.775, 0.02);
  EXPECT_NEAR(r.CoefMinCortante, 1.775, 0.02);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 25), 0);
  // The lower end's bars shear there only: with the same 6 o 14 at both
  // ends the lower one reads (10.60036 + 0.09413) / 3.85 = 2.78 and the
  // upper governs.
  e.barras[2] = e.barras[0];
  const ResultadoEscalera igual = Calc_Esc_hormigon(e);
  EXPECT_NEAR(igual.CoefMinCortante, 2.7289, 0.02);
}

// Demands that round to 0 at two decimals ask nothing of the bars: a
// 1 m ramp 1 cm wide and 0.037 m deep, no finishes or live load, pinned:
// w = 0.037 x 2.5 x 1.35 x 0.01 = 0.00125 t/m, M = wL^2/8 = 0.00016 t*m,
// V = wL/2 = 0.00062 t, both 0,00: every coefficient stays 1000.
TEST(CalcEscalera, DemandsRoundingToZeroAskNothing) {
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.cotas = {1.0, 0, 0, 0, 0};
  e.apoyos = {0, 0, 0};
  e.canto = {0.037, 0.037, 0.037};
  e.ancho = {0.01, 0.01, 0.01};
  e.carga_perm = 0;
  e.carga_var = 0;
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  EXPECT_EQ(r.barras[0].Mmax, 0);
  EXPECT_EQ(r.barras[0].Vini, 0);
  EXPECT_EQ(r.CoefMinFlector, 1000);
  EXPECT_EQ(r.CoefMinCortante, 1000);
  for (int j = 0; j <= 2; ++j) EXPECT_EQ(r.CoefSeg[j], 1000) << j;
  EXPECT_TRUE(r.avisos.empty());
}

TEST(CalcEscalera, ShearRatioCappedAtTwoPerCent) {
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.apoyos = {0, 0, 0};
  // Bottom bars, in tension at the pinned ends, their axis 0.030 + 0.016
  // deep: d = 0.154, rho = 20 pi 0.016^2 / 0.154 = 0.104.
  e.barras[1] = {20, 32};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  // xi = 1 + sqrt(200/154) = 2.140 -> 2; Vcu = 12 x 2 x (2500 x 0.02)^(1/3) x
  // 0.154 = 12 x 2 x 3.68403 x 0.154 = 13.6162 t, above the least strength
  // 5 x 2^1.5 x 5 x 0.154 = 10.8894; / 2.82 = 4.8284.
  EXPECT_NEAR(r.barras[0].Vcu, 13.6162, 1e-3);
  EXPECT_NEAR(r.CoefMinCortante, 4.8284, 1e-3);
}

// A stair has no stirrups: its shear is that of a slab without shear
// reinforcement, per edition (EHE-98 art. 44.2.3.2.1: 0.12 xi (100 rho
// fck)^(1/3) b d, xi uncapped; EHE-08 art. 44.2.3.2.1: 0.18/1.5 xi (100 rho
// fck)^(1/3) b d, xi <= 2, never below 0.075/1.5 xi^(3/2) fck^(1/2) b d), not
// the concrete share of a web with stirrups (0.15/1.5). The pinned 4.00 m
// ramp, HA-25, d = 0.164 m, b = 1 m, V = wL/2 = 2.82 t at each end, the
// bottom bars in tension there:
//  - 5 o 12: rho = 5 pi 0.006^2 / 0.164 = 0.0034481, (100 x 0.0034481 x
//    25)^(1/3) = 8.6202^(1/3) = 2.0504;
//  - 20 o 32, their axis 0.030 + 0.016 deep, d = 0.154: rho = 0.104,
//    counted as 0.02: (100 x 0.02 x 25)^(1/3) = 50^(1/3) = 3.6840 (under
//    EHE-08 ShearRatioCappedAtTwoPerCent).
// EHE-08, xi = 1 + sqrt(200/164) = 2.104 -> 2; the floor 0.05 x 2^1.5 x
// sqrt(25) = 0.70711 N/mm2 x 0.164 = 11.5966 t (100 t/m2 = 1 N/mm2):
//  - 5 o 12: 0.12 x 2 x 2.0504 = 0.49210 N/mm2 -> 8.0704 t, below the floor:
//    11.5966 t, / 2.82 = 4.1123 (the stirrup clause read 6.7253, 2.3849).
// EHE-98, xi = 2.10432, no floor:
//  - 5 o 12: 0.12 x 2.10432 x 2.0504 = 0.51776 -> 8.4913 t, / 2.82 = 3.0111;
//  - 20 o 32: xi = 1 + sqrt(200/154) = 2.13961, 0.12 x 2.13961 x 3.6840 =
//    0.94588 -> x 0.154 = 14.5666 t, / 2.82 = 5.1655.
TEST(CalcEscalera, ShearIsThatOfASlabWithoutStirrupsPerEdition) {
  struct Caso {
    int ehe;
    BarrasMetro inferior;
    double Vcu, coef;
  };
  const Caso casos[] = {
      {2008, {5, 12}, 11.5966, 4.1123},
      {1998, {5, 12}, 8.4913, 3.0111},
      {1998, {20, 32}, 14.5666, 5.1655},
  };
  for (const Caso& c : casos) {
    EntradaEscalera e = EscBase(TipoEscalera::Rampa);
    e.apoyos = {0, 0, 0};
    e.ehe = c.ehe;
    e.barras[1] = c.inferior;
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
    const std::string donde = "EHE " + std::to_string(c.ehe) + ", " +
                              std::to_string(static_cast<int>(c.inferior.n)) + " o " +
                              std::to_string(static_cast<int>(c.inferior.d));
    EXPECT_NEAR(std::fabs(r.barras[0].Vini), 2.82, 1e-9) << donde;
    EXPECT_NEAR(r.barras[0].Vcu, c.Vcu, 1e-3) << donde;
    EXPECT_NEAR(r.CoefMinCortante, c.coef, 1e-3) << donde;
  }
}

// Each bar set at its own depth: the axis of a 20 mm bar lies 0.030 + 0.010
// below its face, not at the 0.006 of a 12 mm bar. A level ramp 4.00 m,
// h 0.14, b 1, HA-25, finishes 0.15 t/m2: w = (0.14 x 2.5 + 0.15) x 1.35 +
// 1.5 x 0.4 = 1.275 t/m. Pinned: M = wL^2/8 = 2.55 t m, V = wL/2 = 2.55 t;
// fixed: M = wL^2/12 = 1.70 t m hogging at each end, V 2.55 t. The 5 o 20
// in tension, no bars on the other face: d = 0.14 - 0.040 = 0.100 (0.104
// before), As = 1.570796e-3, T = As x 51000/1.15 = 69.6614 t.
// Bending, parabola-rectangle, the face at 3.5 per mil: Cc = 17/21 alpha
// fcd b x at 99/238 x from the face.
//   EHE-08, alpha 1: x = 69.6614 / (0.809524 x 1666.67) = 0.051631, the
//   bars at 3.5 x 0.048369 / 0.051631 = 3.279 per mil, yielded; Mu =
//   69.6614 x (0.100 - 0.41597 x 0.051631) = 5.47003 t m (the block 0.8x:
//   69.6614 x (0.100 - 0.020898) = 5.5103): 5.47003 / 2.55 = 2.1451 pinned,
//   / 1.70 = 3.2177 fixed (d 0.104 read 2.2544 and 3.3816).
//   EHE-98, alpha 0.85: x = 0.060743, bars at 2.262 per mil, yielded; Mu =
//   69.6614 x (0.100 - 0.025267) = 5.20597: / 2.55 = 2.0416.
// Shear of a slab without stirrups: rho = 1.570796e-3 / 0.100 = 0.0157080,
// (100 x 0.015708 x 25)^(1/3) = 3.39902, xi = 1 + sqrt(200/100) = 2.41421.
//   EHE-08, xi 2: 12 x 2 x 3.39902 x 0.100 = 8.15764 t above the least
//   5 x 2^1.5 x 5 x 0.100 = 7.07107: / 2.55 = 3.1991 (3.2838 at d 0.104).
//   EHE-98: 12 x 2.41421 x 3.39902 x 0.100 = 9.84714 t: / 2.55 = 3.8616
//   (3.9188 at d 0.104).
// Vu1 = 0.3 x 1666.67 x 1 x 0.100 = 50.000 t.
TEST(CalcEscalera, ThickBarsSitDeeperThanTheCover) {
  struct Caso {
    const char* que;
    int ehe;
    float alfa;
    std::array<int, 3> apoyos;
    std::vector<int> pickers;  // the bar sets in tension, 5 o 20
    double coef_m, coef_v, Vu1;
  };
  const Caso casos[] = {
      {"pinned, EHE-08", 2008, 1.0f, {0, 0, 0}, {1}, 2.1451, 3.1991, 50.0},
      {"pinned, EHE-98", 1998, 0.85f, {0, 0, 0}, {1}, 2.0416, 3.8616, 50.0},
      {"fixed, top bars at both ends", 2008, 1.0f, {2, 2, 0}, {0, 2}, 3.2177, 3.1991, 50.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaEscalera e = EscBase(TipoEscalera::Rampa);
    e.canto = {0.14, 0.14, 0.14};
    e.carga_perm = 0.15;
    e.apoyos = c.apoyos;
    e.ehe = c.ehe;
    e.coef_fcd = c.alfa;
    for (int j = 0; j < 3; ++j) e.barras[j] = {0, 12};
    for (int j : c.pickers) e.barras[j] = {5, 20};
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
    const auto& b = r.barras[0];
    EXPECT_NEAR(std::fabs(b.Vini), 2.55, 1e-9);
    EXPECT_NEAR(std::fabs(b.Vfin), 2.55, 1e-9);
    for (int j : c.pickers) EXPECT_NEAR(r.CoefSeg[j], c.coef_m, 1e-3) << j;
    EXPECT_NEAR(r.CoefMinCortante, c.coef_v, 1e-3);
    EXPECT_NEAR(b.d, 0.100, 1e-12);
    EXPECT_NEAR(r.Vu1, c.Vu1, 1e-3);
  }
}

TEST(CalcEscalera, HungLandingWithWeakTie) {
  EntradaEscalera e = EscBase(TipoEscalera::DosTramos);
  e.apoyos = {0, 0, kApoyoColgado};
  e.barras[10] = {1, 5};  // 1 o 5: 0.19635 cm2 x 44347.8 = 0.87077 t
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.barras.size(), 5u);
  // Pinned flights: the tie carries 0.94494 t of the landing (worked in
  // HungLandingTieForceByTheFrameStatics).
  EXPECT_GT(r.N_cuelgue, 0.87077);
  EXPECT_NEAR(r.CoefSeg[10], 0.87077 / r.N_cuelgue, 1e-4);
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.back(), 1849);

  // Free right end: no tie, no tension, a large coefficient, no warning.
  e.apoyos[2] = kApoyoLibre;
  const ResultadoEscalera libre = Calc_Esc_hormigon(e);
  EXPECT_EQ(libre.N_cuelgue, 0);
  EXPECT_NEAR(libre.CoefSeg[10], 0.87077 / 0.001, 0.1);
  EXPECT_EQ(std::count(libre.avisos.begin(), libre.avisos.end(), 1849), 0);
}

// The hanger's force rests on the tie's stiffness against the frame's: the
// stair of HungLandingWithWeakTie (both ends "Apoyado": pins at nodes 1 (0,
// 2.80) and 6 (0, 0); the landing's far end, node 4 (4.45, 1.40), hung
// from node 7 (4.45, 2.80) by 1 o 5), every bar at its whole load: landings
// 1.41 t/m, flights (2.65 m, cos 0.849057, 8 risers of 0.175) 1.41 + 1.35
// x 2.5 x 0.175/2 x 0.849057 = 1.660737 t/m of flight, all vertical.
// Force method, bending and axial strain of every bar: slabs E = 8500
// cbrt(25) = 2485415 t/m2, EI = E 0.2^3/12 = 1656.94 t m2, EA = 497083 t;
// the tie E = 2.0e7 t/m2 (the bars' 200 000), A = pi 0.25^2 cm2 =
// 1.96350e-5 m2: EA = 392.70 t, EI = 2.0e7 x 10 cm4 = 2.0 t m2, L 1.40.
// Primary: pin at 1, node 6 on a horizontal roller (node 6 below node 1, a
// vertical one would leave the frame turning about 1), the tie free at 7;
// redundants X1 the vertical reaction at 6, X2 and X3 the pin's horizontal
// and vertical pulls on the tie's top (X3 its tension). Virtual work,
// int(Mi Mj/EI + Ni Nj/EA) over the bars (Simpson, 400 strips a bar):
//   d10 = -0.1192327, d20 = -0.0222843, d30 = -0.0637008;
//   d11 = 0.0177233, d12 = 0.0029084, d13 = 0.0088617;
//   d22 = 0.4596877 (the tie's L^3/(3 EI) = 2.744/6 = 0.457333 of it),
//   d23 = 0.0007269, d33 = 0.0087590 (its L/EA = 1.4/392.70 = 0.0035651).
// d X = -d0: X1 = 6.25377 t, X2 = 0.00742 t, X3 = 0.94494 t of tension.
// At the old 2.1e7 the tie's L/EA was 0.0033953 and L^3/(3 EI) 0.435556
// (d33 0.0085892, d22 0.4379099): X3 = 0.98359 t; the softer tie hangs
// 3.9 % less of the landing on itself.
// The use load (1.5 x 0.4 = 0.60 t/m) off one bar at a time only unloads
// the tie: off the top landing 0.91921, upper flight 0.82917, middle
// landing 0.86706, lower flight 0.82913, bottom landing 0.91919 t; the
// hanger reads the whole load's 0.94494 t, against 1 o 5 at 0.87077 t:
// 0.87077/0.94494 = 0.92151.
TEST(CalcEscalera, HungLandingTieForceByTheFrameStatics) {
  EntradaEscalera e = EscBase(TipoEscalera::DosTramos);
  e.apoyos = {0, 0, kApoyoColgado};
  e.barras[10] = {1, 5};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  EXPECT_NEAR(r.frame.esfuerzos[5][0][0], 0.94494, 1e-3);
  EXPECT_NEAR(r.N_cuelgue, 0.94494, 1e-3);
  EXPECT_NEAR(r.CoefSeg[10], 0.92151, 1e-3);
}

TEST(CalcEscalera, WebCrushingWarnsPerEnd) {
  // A very thin slab heavily loaded: |V| beyond 0.3 fcd b d at both ends.
  EntradaEscalera e = EscBase(TipoEscalera::Rampa);
  e.apoyos = {0, 0, 0};
  e.canto[0] = 0.05;
  e.recub = 0.021;
  e.carga_var = 20;  // w = (0.125 + 0.1) 1.35 + 30 = 30.30 t/m; V = 60.6 t
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  // Vu1 = 0.3 x 1666.67 x 0.029 = 14.5 t.
  EXPECT_NEAR(r.Vu1, 14.5, 1e-3);
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[0], 455);
  EXPECT_EQ(r.avisos[1], 456);
}

// EHE-08, HA-25, B 400 S (fyd = 41000 / 1.15 = 35652 t/m2), cover 25 mm
// (+ 6 mm to the bar axis: d = 0.169 m); one flight 1.10 / 3.10 / 1.10,
// 2.00 high; rows 0.20 x 1.00; finishes 0.1 t/m2.
EntradaEscalera EscUnTramoB400(double uso) {
  EntradaEscalera e = EscBase(TipoEscalera::UnTramo);
  e.Fyk = 41000;
  e.Fyd = static_cast<float>(41000 / 1.15);
  e.recub = 0.031;
  e.carga_var = uso;
  return e;
}

// "Apoyado" is a bearing: it holds the end up and gives no thrust. Top end
// "Apoyado", bottom "Continuidad", live load 0.4 t/m2, bars (0) 4 o 10,
// (1) 4 o 8, (2) 4 o 10, (3) 6 o 10, (4) 8 o 16, (5) 4 o 10. Landings w =
// 1.41 t/m; flight 1.41 + 0.25782 (its steps) = 1.66782 t/m of flight.
// The top end slides: a propped cantilever from the bottom end, redundant
// R1 by the force method (bending only, one EI), x the horizontal distance
// from the top end: R1 = -int(x M0 ds) / int(x^2 ds) = 180.826 / 54.235 =
// 3.334 t (3.03 t without the steps). H1 = 0, and with no horizontal load
// the bottom end gives none either. Top landing's sagging moment at its
// end: 3.334 x 1.10 - 1.41 x 1.10^2 / 2 = 2.8145 t.m; 4 o 8: T = 4 x
// 5.0265e-5 x 35652 = 7.1679 t at 10 per mil; by strain compatibility
// (no axial force: the top end slides) the top face reaches 1.121 per mil,
// x = 0.0170 m, the top bars 4 o 10 (0.031 m down) stretch 0.919 per mil:
// 0.919 / 1.7387 x 11.200 = 5.774 t; Cc = 12.942 t, 0.0940 m above the
// centre: Mu = 12.942 x 0.0940 + (7.168 - 5.774) x 0.069 = 1.3127 t.m:
// 1.3127 / 2.81 = 0.467 (0.43 by the stress block without the top bars,
// 0.48 on the loads without steps), Msg 24. The bottom end takes the rest of the
// load: 1.41 x 2.2 + 1.66782 x 3.68917 - 3.334 = 9.255 - 3.334 = 5.921 t.
TEST(CalcEscalera, BearingEndGivesNoThrust) {
  EntradaEscalera e = EscUnTramoB400(0.4);
  e.apoyos = {0, 1, 0};
  const BarrasMetro barras[6] = {{4, 10}, {4, 8}, {4, 10}, {6, 10}, {8, 16}, {4, 10}};
  for (int j = 0; j < 6; ++j) e.barras[j] = barras[j];
  const ModeloMatricial m = ModeloEscalera(e);
  EXPECT_EQ(m.coacciones[0][0], kMatricialLibre);
  EXPECT_EQ(m.coacciones[0][1], 0);
  EXPECT_EQ(m.coacciones[0][2], kMatricialLibre);
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.reacciones.size(), 2u);
  EXPECT_EQ(r.reacciones[0].grupo, 0);
  EXPECT_NEAR(r.reacciones[0].H, 0, 1e-4);
  EXPECT_NEAR(r.reacciones[0].V, 3.334, 0.01);
  EXPECT_NEAR(r.reacciones[1].H, 0, 1e-3);
  EXPECT_NEAR(r.reacciones[1].V, 5.921, 0.01);
  // Those reactions are the fixed model's; free to turn, the bottom end is
  // a pin and the stair is simply supported: R1 = 4.62744 t (the reaction
  // of the determinate stair, UseLoadOffALandingRaisesTheFlightsShear), the
  // top landing's end sags 4.62744 x 1.10 - 1.41 x 1.10^2 / 2 = 5.0902 -
  // 0.8531 = 4.237 t.m, no axial force (the top end slides): the same Mu
  // 1.3127 / 4.24 = 0.310, the worse of the two models.
  EXPECT_NEAR(r.barras[0].Mfin, 4.24, 0.01);
  EXPECT_NEAR(r.barras[0].Nfin, 0, 1e-9);
  EXPECT_NEAR(r.CoefSeg[1], 0.310, 0.003);
  EXPECT_NEAR(r.CoefMinFlector, 0.310, 0.003);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 24), 1);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 1875), 0);
}

// Both ends "Apoyado": the lower one holds the horizontal too (the frame
// must stand), the upper one slides. The steps' hand case: live load 0.3
// t/m2, bottom bars 12 o 10, top bars 4 o 8. Landings (0.20 x 2.5 + 0.1) x
// 1.35 + 1.5 x 0.3 = 1.26 t/m; the flight 1.26 + 1.35 x 0.19098 (11 steps
// of 0.1818 m: 2.5 x 0.1818 / 2 x cos 0.8403) = 1.51782 t/m of flight, x
// 3.68917 / 3.10 = 1.80630 t/m in plan. A simply supported beam of 5.30 m
// in plan, symmetric: R = (1.26 x 2.2 + 1.8063 x 3.1) / 2 = 4.1858 t; at
// mid-span (2.65 m, the flight's fifth section) M = 4.1858 x 2.65 - 1.26 x
// 1.1 x 2.1 - 1.8063 x 1.55^2 / 2 = 6.012 t.m, no axial force there (no
// thrust, no shear). 12 o 10: T = 12 x 7.854e-5 x 35652 = 33.602 t at 10
// per mil; the top face at 2.130 per mil, x = 0.0297 m, the top 4 o 8
// barely stretched (0.095 per mil, 0.382 t); Cc = 33.983 t, 0.0887 m above
// the centre: Mu = 33.983 x 0.0887 + (33.602 - 0.382) x 0.069 = 5.308
// t.m: 5.308 / 6.01 = 0.883 (the stress block: 5.340, 0.889), Msg 24
// (without the steps the arched frame showed 1.04).
TEST(CalcEscalera, BothEndsBearingAndTheStepsWeight) {
  EntradaEscalera e = EscUnTramoB400(0.3);
  e.apoyos = {0, 0, 0};
  for (int j = 0; j < 6; ++j) e.barras[j] = j % 2 == 0 ? BarrasMetro{4, 8} : BarrasMetro{12, 10};
  const ModeloMatricial m = ModeloEscalera(e);
  EXPECT_EQ(m.coacciones[0][0], kMatricialLibre);
  EXPECT_EQ(m.coacciones[3][0], 0);
  EXPECT_NEAR(m.cargas_barras[1][0], 1.51782, 1e-5);
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.barras.size(), 3u);
  EXPECT_EQ(r.barras[1].peldanos, 11);
  EXPECT_NEAR(r.barras[1].contrahuella, 0.18182, 1e-5);
  EXPECT_EQ(r.barras[0].peldanos, 0);
  for (const auto& a : r.reacciones) {
    EXPECT_NEAR(a.H, 0, 1e-3);
    EXPECT_NEAR(a.V, 4.1858, 0.005);
  }
  EXPECT_NEAR(r.barras[1].Mmax, 6.01, 0.01);
  EXPECT_NEAR(r.barras[1].NMmax, 0, 0.02);
  EXPECT_NEAR(r.CoefSeg[3], 0.883, 0.003);
  EXPECT_NEAR(r.CoefMinFlector, 0.883, 0.003);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 24), 1);
}

// A thinner row where the governing section is not lightens the stair and
// leaves that section's strength: the same stair (the steps' hand case
// above, flight governing at mid-span with Mu = 5.308 t.m) with the top
// landing (row 1) 0.19 thick: its load (0.19 x 2.5 + 0.1) x 1.35 + 1.5 x
// 0.3 = 1.22625 t/m. R1 = (1.22625 x 1.1 x 4.75 + 1.8063 x 3.1 x 2.65 +
// 1.26 x 1.1 x 0.55) / 5.30 = (6.40716 + 14.83875 + 0.76230) / 5.30 =
// 4.15249 t; the shear vanishes 1.1 + (4.15249 - 1.34888) / 1.8063 =
// 2.6521 m from the top end, M = 4.15249 x 2.65 - 1.34888 x 2.1 - 1.8063
// x 1.55^2 / 2 = 11.00410 - 2.83264 - 2.16982 = 6.0016 t.m (6.0120 with
// 0.20): 5.308 / 6.0016 = 0.8844, up from 0.8829. The lower landing (row
// 2) alike: the same figures mirrored. The flight itself thinner loses
// more strength (d 0.159 for 0.169) than its weight relieves: the
// coefficient falls, and that rise would be no statics.
TEST(CalcEscalera, AThinnerRowElsewhereRelievesTheGoverningSection) {
  EntradaEscalera e = EscUnTramoB400(0.3);
  e.apoyos = {0, 0, 0};
  for (int j = 0; j < 6; ++j) e.barras[j] = j % 2 == 0 ? BarrasMetro{4, 8} : BarrasMetro{12, 10};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_NEAR(r.CoefMinFlector, 0.883, 0.003);
  // The flight (row 0) governs: a landing's row may relieve it, the
  // flight's may not.
  EXPECT_FALSE(FlexionRigeFueraDeFila(r, 0));
  EXPECT_TRUE(FlexionRigeFueraDeFila(r, 1));
  EXPECT_TRUE(FlexionRigeFueraDeFila(r, 2));
  for (int fila : {1, 2}) {
    SCOPED_TRACE(fila);
    EntradaEscalera t = e;
    t.canto[fila] = 0.19;
    const ResultadoEscalera rt = Calc_Esc_hormigon(t);
    ASSERT_EQ(rt.salida, SalidaMatricial::Resuelto);
    EXPECT_NEAR(rt.barras[1].Mmax, 6.00, 0.01);
    // The moment is listed to two decimals (6.01 -> 6.00): the ratio of
    // the hand moments 6.0120 / 6.0016 = 1.0017, within that rounding.
    EXPECT_NEAR(rt.CoefMinFlector / r.CoefMinFlector, 6.0120 / 6.0016, 0.002);
    EXPECT_GT(rt.CoefMinFlector, r.CoefMinFlector);
  }
  EntradaEscalera t = e;
  t.canto[0] = 0.19;
  EXPECT_LT(Calc_Esc_hormigon(t).CoefMinFlector, r.CoefMinFlector);
}

// A thinner landing at a fixed end sheds that end's moment where the
// stair stands on a support that does not soften with it: the two-flight
// landing on a bearing or hung from its tie. By the force method, a
// cantilever propped at its tip under w, its inner half (at the fixed
// end) of EI1, its outer half of EI2, L = 2: the prop R = int(x M0/EI) /
// int(x^2/EI), x from the tip, M0 = w x^2/2. One EI: R = (1/8 + 15/8) /
// (1/3 + 7/3) = 0.75 = 3 w L/8, the fixed end wL2/2 - R L = 0.5. The inner
// half 1 cm thinner of 20, EI1 = EI2 / (20/19)^3 = EI2 / 1.16635: R =
// (0.125 + 1.875 x 1.16635) / (0.33333 + 2.33333 x 1.16635) = 2.31191 /
// 3.05482 = 0.75681, the fixed end 2 - 1.51362 = 0.48638, 2.7 % less: the
// softer part near the fixed end throws load onto the prop. The stair of
// two flights (top "Apoyado", the lower landing at its "Continuidad" end)
// with its landings (row 1) 0.19 thick: with the landing free the lower
// end's moment is its loads' statics (27.34 t.m, the governing landing's
// strength falls with d, the coefficient falls); on a bearing or hung
// (2 o 16) its hogging falls by some 6 % (5.88 -> 5.52, 6.12 -> 5.74
// t.m), more than d (0.164 -> 0.154), the tie taking more, and the
// governing landing reads safer: the rise the self-check lets through.
TEST(CalcEscalera, AThinnerLandingShedsItsFixedEndOntoTheLandingsSupport) {
  struct Caso {
    int rellano;
    bool alivia;
  };
  for (const Caso c : {Caso{kApoyoLibre, false}, Caso{1, true}, Caso{kApoyoColgado, true}}) {
    SCOPED_TRACE(c.rellano);
    EntradaEscalera e = EscBase(TipoEscalera::DosTramos);
    e.apoyos = {0, 1, c.rellano};
    e.barras[10] = {2, 16};
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
    // The lower landing (row 1, bar 5) governs at its fixed end.
    ASSERT_EQ(r.barras[4].coef_flector, r.CoefMinFlector);
    ASSERT_LT(r.barras[4].Mfin, 0);
    EXPECT_EQ(FilaMasFinaPuedeAliviarFlexion(e, r, 1), c.alivia);
    EXPECT_TRUE(FilaMasFinaPuedeAliviarFlexion(e, r, 0));
    EntradaEscalera t = e;
    t.canto[1] = 0.19;
    const ResultadoEscalera rt = Calc_Esc_hormigon(t);
    EXPECT_EQ(rt.CoefMinFlector > r.CoefMinFlector, c.alivia);
    if (c.alivia) {
      EXPECT_LT(-rt.barras[4].Mfin, -r.barras[4].Mfin * 0.95);
    }
    if (c.rellano == kApoyoColgado) {
      EXPECT_GT(rt.N_cuelgue, r.N_cuelgue);
    }
  }
}

// The one-flight stair on two bearings is statically determinate: every
// load sags every section, so the whole use load gives every bending
// section its largest moment, but not every end its largest shear. The
// defaults (1.10 / 3.10 / 1.10, rise 2.00, 0.20 x 1.00, 5 o 12 bottom):
// landings 1.41 t/m, 0.60 of it the use load; the flight 1.41 + its steps
// (11 of 0.18182 m: 1.35 x 2.5 x 0.18182 / 2 x 0.84030 = 0.25782) =
// 1.66782 t/m over Ls = 3.68917 m (cos 0.84030, sin 0.54213). Loads and their
// places in plan: 1.551 t at 0.55, 6.15290 t at 2.65, 1.551 t at 4.75; span
// 5.30. The top end's reaction R1 = (1.551 x 4.75 + 6.15290 x 2.65 + 1.551
// x 0.55) / 5.30 = 4.62744 t; at the flight's top 4.62744 - 1.551 = 3.07644
// t vertical: 3.07644 x 0.84030 = 2.5851 -> 2.59 t across the flight and
// 3.07644 x 0.54213 = 1.6678 -> 1.67 t along it, tension. The moment there
// sags, so the bottom 5 o 12 are in tension: Vcu = 11.5966 t (the ramp's
// least strength), less 0.15 x 1.67 / 0.20 x 0.164 = 0.2054: 11.3912 /
// 2.59 = 4.3982.
// With the top landing's use load off (0.66 t less at 0.55): R1 = 4.62744 -
// 0.66 x 4.75 / 5.30 = 4.03593, the flight's top 4.03593 - 0.891 = 3.14493
// t: 2.6427 -> 2.64 across, 1.7049 -> 1.70 along it; Vcu = 11.5966 - 0.15 x
// 1.70 / 0.20 x 0.164 = 11.3875, / 2.64 = 4.3134. The flight's shear result
// 4.3982 -> 4.3134 (its foot, compressed, is the better end); with the
// flight's own use load or the bottom landing's off, that end's shear falls.
// A one-flight stair's landing at a fixed end takes that end's moment by
// the frame's compatibility; thinner, it sheds part of it to the stiffer
// flight. The stair of the defaults with a flight of 0.313, the upper
// landing 1.00 wide, the lower 2.10, cover 25 + 6 mm; both ends
// "Continuidad", the upper one fixed and the lower free to turn governing
// the upper landing's hogging. By the force method (bending only; the
// lower end's forces the redundants; EI of b h^3/12, the loads of the
// model: landing (0.20 x 2.5 + 0.1) x 1.35 + 0.6 = 1.41 t/m, the flight
// (0.313 x 2.5 + 0.1) x 1.35 + 0.6 + 0.2578 (steps) = 2.049 t/m over
// 3.689 m, the lower landing 2.10 x 1.41): the fixed end's moment -7.04
// t.m with the landing 0.20 and -6.66 with 0.19 (5.3 % less), the
// landing's tension 8.17 -> 7.65 t. Its strength (5 o 10 top, As fyd 17.42
// t/m, fcd 1667 t/m2, N 7.16 -> 6.72 t as the solver gives it): C = 17.42
// - 7.16 = 10.26 t, block 10.26 / 1667 = 0.0062 m, Mu about mid-depth =
// 17.42 x (0.169 - 0.10) + 10.26 x (0.10 - 0.0031) = 2.196 t.m; thinner,
// C = 10.70, 17.42 x (0.159 - 0.095) + 10.70 x (0.095 - 0.0032) = 2.097
// (4.5 % less): the coefficient rises, 2.196 / 7.04 = 0.312 -> 2.097 /
// 6.66 = 0.315, and the self-check must let that rise through.
TEST(CalcEscalera, AThinnerLandingAtAFixedEndOfOneFlightShedsItsMoment) {
  EntradaEscalera e = EscBase(TipoEscalera::UnTramo);
  e.canto = {0.313, 0.20, 0.20};
  e.ancho = {1.0, 1.0, 2.10};
  e.recub = 0.031;
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  // The upper landing's top bars at its fixed end govern.
  ASSERT_EQ(r.barras[0].coef_flector, r.CoefMinFlector);
  ASSERT_EQ(r.CoefSeg[0], r.CoefMinFlector);
  ASSERT_LT(r.barras[0].Mini, 0);
  EXPECT_TRUE(FilaMasFinaPuedeAliviarFlexion(e, r, 1));
  EntradaEscalera t = e;
  t.canto[1] = 0.19;
  const ResultadoEscalera rt = Calc_Esc_hormigon(t);
  // The solver counts the bars' axial strain too: within 3 % of the hand
  // moments, and falling by their 5.3 %.
  EXPECT_NEAR(-r.barras[0].Mini, 7.04, 0.03 * 7.04);
  EXPECT_NEAR(rt.barras[0].Mini / r.barras[0].Mini, 6.66 / 7.04, 0.005);
  EXPECT_GT(rt.CoefMinFlector, r.CoefMinFlector);
  // Both ends on a bearing: the landing's moment is its loads' statics,
  // nothing to shed, and its own section governs nowhere near a clamp.
  EntradaEscalera a = e;
  a.apoyos = {0, 0, 0};
  const ResultadoEscalera ra = Calc_Esc_hormigon(a);
  ASSERT_EQ(ra.salida, SalidaMatricial::Resuelto);
  if (!FlexionRigeFueraDeFila(ra, 1)) {
    EXPECT_FALSE(FilaMasFinaPuedeAliviarFlexion(a, ra, 1));
  }
}

TEST(CalcEscalera, UseLoadOffALandingRaisesTheFlightsShear) {
  EntradaEscalera e = EscBase(TipoEscalera::UnTramo);
  e.apoyos = {0, 0, 0};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.barras.size(), 3u);
  const auto& tramo = r.barras[1];
  // The whole load's frame, as the listing's reactions read it.
  EXPECT_NEAR(std::fabs(r.frame.esfuerzos[1][0][1]), 2.5851, 0.002);
  EXPECT_NEAR(r.reacciones[0].V, 4.63, 0.011);
  EXPECT_NEAR(std::fabs(tramo.Vini), 2.64, 1e-9);
  // The start's bending keeps the whole load's moment and its 1.67 t.
  EXPECT_NEAR(tramo.Nini, 1.67, 0.011);
  EXPECT_NEAR(tramo.Vcu_ini, 11.3875, 0.002);
  EXPECT_NEAR(tramo.coef_cortante, 4.3134, 0.02);
  EXPECT_LT(tramo.coef_cortante, 4.3982 - 0.03);
  // Determinate and all sagging: each bending section keeps the whole
  // load's moment.
  for (int k = 0; k < 3; ++k) {
    const auto& es = r.frame.esfuerzos[k];
    EXPECT_NEAR(r.barras[k].Mini, es[0][2], 0.005) << k;
    EXPECT_NEAR(r.barras[k].Mfin, es[10][2], 0.005) << k;
    EXPECT_GE(r.barras[k].Mmax, es[5][2] - 0.005) << k;
  }
  // The top landing's start is its support: R1 = 4.63 against 11.5966:
  // 2.5047 governs the stair whatever the arrangement.
  EXPECT_NEAR(r.CoefMinCortante, 11.5966 / 4.63, 0.002);
}

// The use load stepped up never raises a coefficient: every arrangement's
// forces grow with it, and the worst of them is taken. Every layout, with
// its ends on bearings, fixed, and mixed.
TEST(CalcEscalera, MoreUseLoadNeverRaisesACoefficient) {
  struct Caso {
    TipoEscalera tipo;
    std::array<int, 3> apoyos;
  };
  const Caso casos[] = {
      {TipoEscalera::UnTramo, {0, 0, 0}},       {TipoEscalera::UnTramo, {0, 1, 0}},
      {TipoEscalera::UnTramo, {2, 2, 0}},       {TipoEscalera::TramoDescanso, {0, 0, 0}},
      {TipoEscalera::TramoDescanso, {1, 2, 0}}, {TipoEscalera::Rampa, {0, 0, 0}},
      {TipoEscalera::Rampa, {2, 0, 0}},         {TipoEscalera::DosTramos, {1, 1, kApoyoLibre}},
      {TipoEscalera::DosTramos, {0, 0, 0}},     {TipoEscalera::DosTramos, {2, 0, kApoyoColgado}},
  };
  for (const Caso& c : casos) {
    EntradaEscalera e = EscBase(c.tipo);
    e.apoyos = c.apoyos;
    if (c.tipo == TipoEscalera::Rampa) e.cotas = {5.00, 1.00, 0, 0, 0};
    std::optional<ResultadoEscalera> antes;
    for (int i = 0; i <= 20; ++i) {
      e.carga_var = 0.05 * i;
      const ResultadoEscalera r = Calc_Esc_hormigon(e);
      ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
      const std::string donde = std::to_string(static_cast<int>(c.tipo)) + " " +
                                std::to_string(c.apoyos[0]) + std::to_string(c.apoyos[1]) +
                                std::to_string(c.apoyos[2]) + " q " + std::to_string(e.carga_var);
      if (antes) {
        EXPECT_LE(r.CoefMinFlector, antes->CoefMinFlector) << donde;
        EXPECT_LE(r.CoefMinCortante, antes->CoefMinCortante) << donde;
        for (int j = 0; j < 11; ++j)
          EXPECT_LE(r.CoefSeg[j], antes->CoefSeg[j]) << donde << " " << j;
        for (size_t k = 0; k < r.barras.size(); ++k) {
          EXPECT_LE(r.barras[k].coef_flector, antes->barras[k].coef_flector) << donde << " " << k;
          EXPECT_LE(r.barras[k].coef_cortante, antes->barras[k].coef_cortante) << donde << " " << k;
        }
      }
      antes = r;
    }
  }
}

// The two-flight layout: both ends lie on one vertical line, so two
// "Apoyado" ends both hold the horizontal (one holding it alone would let
// the stair turn about it: a mechanism the solver must never meet). With
// the landing free the stair stands on a horizontal couple between its
// ends: H1 = -H6, not zero, and Msg 1875 names it. So with both ends
// fixed. One "Apoyado" end beside a fixed one slides: the fixed end stands
// the stair alone, no couple, no warning. With the landing "Apoyado"
// (vertical only) or hung, no couple is needed and no warning. The
// single-precision solver balances the forces to about 1e-3 of the load.
TEST(CalcEscalera, TwoFlightsStandOnAHorizontalCouple) {
  for (int arriba : {0, 1})
    for (int abajo : {0, 1})
      for (int descansillo : {kApoyoLibre, 1, kApoyoColgado}) {
        SCOPED_TRACE(std::to_string(arriba) + std::to_string(abajo) + std::to_string(descansillo));
        EntradaEscalera e = EscBase(TipoEscalera::DosTramos);
        e.apoyos = {arriba, abajo, descansillo};
        e.barras[10] = {4, 20};
        const ResultadoEscalera r = Calc_Esc_hormigon(e);
        ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
        const bool libre = descansillo == kApoyoLibre;
        const bool par = libre && arriba == abajo;
        ASSERT_EQ(r.reacciones.size(), libre ? 2u : 3u);
        EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 1875), par ? 1 : 0);
        double H = 0, V = 0;
        for (const auto& a : r.reacciones) H += a.H, V += a.V;
        double carga = 0;
        for (const auto& q : r.modelo.cargas_barras) carga += static_cast<double>(q[0]) * q[1];
        EXPECT_NEAR(H, 0, 2e-3 * carga);
        EXPECT_NEAR(V, carga, 1e-3 * carga);
        if (par) {
          EXPECT_GT(std::fabs(r.reacciones[0].H), 1.0);
        }
        // A lone "Apoyado" end next to a fixed one slides.
        if (arriba == 0 && abajo == 1) {
          EXPECT_NEAR(r.reacciones[0].H, 0, 1e-4);
        }
        if (arriba == 1 && abajo == 0) {
          EXPECT_NEAR(r.reacciones[1].H, 0, 1e-2);
        }
        if (descansillo == 1) {
          EXPECT_NEAR(r.reacciones[2].H, 0, 1e-4);
        }
      }
}

// The frame carries the two-flight stair with a free landing partly as a
// truss: every section is checked with its bar's own axial force. EHE-08,
// HA-25, B 400 S, cover 25 (d = 0.169), 1.10 / 2.25 / 1.10, rises 1.4 /
// 1.4, rows 0.20 x 1.00, 0.20 x 1.00, 0.20 x 2.10, both left ends
// "Continuidad", landing "Libre", 100 / 400 kg/m2; 5 o 16 top bars at the
// roots of the top and bottom landings, every other picker 4 o 10.
// Loads: landings 1.41 t/m per metre of width, the landing 2.10 wide 2.961
// t/m; flights 1.41 + 1.35 x 2.5 x 0.175 / 2 x (2.25 / 2.65) = 1.6607 t/m
// (8 risers of 0.175 m): 1.41 x 1.1 x 2 + 2.961 x 1.1 + 1.6607 x 2.65 x 2
// = 15.16 t, 7.58 t up at each end by symmetry. The ends stand it with a
// horizontal couple of 7.94 t, the top landing's tension (the run
// without the steps: 1.689 t.m with 8.66 t in the upper flight).
// Top landing's root: M = -5.87 t.m with N = +7.94 t (tension). 5 o 16,
// their axis 0.025 + 0.008 = 0.033 m down, at 10 per mil, 35.841 t; strain
// compatibility puts the bottom face at 1.938 per mil, x = 0.0272 m, the
// 4 o 10 there (0.031 m up) stretched 0.278 per mil (1.746 t): Cc = 35.841
// + 1.746 - 7.94 = 29.647 t, 0.0898 m from the centre: Mu = 29.647 x
// 0.0898 + 35.841 x 0.067 - 1.746 x 0.069 = 4.946 t.m: 0.8425 (at the 12
// mm bar's 0.031 it read 5.016, 0.854).
// Upper flight's largest sagging moment: the frame's tenths give 1.61097
// (s = 0), 1.59540 (s = 0.5), -0.89570 (s = 1) and 1.90181 with N 9.46552 at
// s = 0.2, but the one uniform load makes the law the parabola through
// them: curvature 4 x (1.59540 - (1.61097 - 0.89570)/2) = 4.95106, zero
// shear at s = 0.5 - 2.50667/(2 x 4.95106) = 0.246855, M = 1.61097 -
// 2.50667 x 0.246855 + 4.95106 x 0.246855 x 0.753145 = 1.912681 -> 1.91 t.m
// with N = 9.93053 - 2.32504 x 0.246855 = 9.356579 -> +9.36 t (was 1.90 t.m
// at the tenth, with 9.47 t). At the tenth's 1.90 and 9.47: 4 o 10
// at 10 per mil, 11.200 t; the top face at 0.888 per mil, x = 0.0138 m,
// the top 4 o 10 stretched 1.109 per mil (6.967 t): Cc = 11.200 + 6.967 -
// 9.47 = 8.698 t, 0.0952 m from the centre: Mu = 8.698 x 0.0952 + (11.200
// - 6.967) x 0.069 = 1.120 t.m: 1.120 / 1.90 = 0.590 (at 1.91 and the
// slightly smaller tension the run gives 0.591), Msg 24 (pure
// bending 1.936: 1.02; the 0.78 takes the top bars as yielding,
// which their 1.1 per mil does not allow; at its own 8.66 t and 1.689 t.m
// strain compatibility gives 1.191 / 1.689 = 0.705).
// Shear at the top landing's root, a slab without stirrups (EHE-08 art.
// 44.2.3.2.1), at the 5 o 16's d = 0.20 - 0.033 = 0.167, xi = 1 +
// sqrt(200/167) = 2.094 -> 2: 12 x 2 x (2500 x 5 x 2.0106e-4 /
// 0.167)^(1/3) x 0.167 = 12 x 2 x 2.4689 x 0.167 = 9.8952 t, below the
// least strength 5 x 2^1.5 x sqrt(25) x 0.167 = 11.8087 t, which holds;
// sigma'cd = -7.94 / 0.20 = -39.7 t/m2: + 0.15 x (-39.7) x 0.167 = -0.9945
// t: 10.8142 t against 7.58: 1.4267, the landing's shear result. At
// the landing's other end the moment sags (+1.61 t.m) and the bottom 4 o 10
// are the bars in tension, at d = 0.20 - 0.031 = 0.169: 12 x 2 x (2500 x 4
// x 0.7854e-4 / 0.169)^(1/3) x
// 0.169 = 6.7671 t, again below 11.9501, less 1.0064 = 10.9437 t against
// 6.03: 1.8149 under the whole use load. The frame is continuous: with the
// top landing's own use load off (0.4 x 1.5 x 1.10 = 0.66 t less on it,
// 1.41 -> 0.81 t/m; the frame's root shear falls 7.58 -> 6.95, 1.551 ->
// 0.891 t between its ends) that end's shear rises 6.03 -> 6.06 t and the
// tension falls 7.94 -> 7.92 t: Vcu = 11.9501 - 0.15 x 7.92 / 0.20 x 0.169
// = 10.9462 t against 6.06: 1.8063 (the stirrups' clause read 0.7651 there
// and failed, Msg 25). The lower flight,
// compressed (9.90 t at its foot with the top landing unloaded, its worst
// there), gains strength. The lower flight's top end hogs -0.90 t.m under
// the whole load but -1.18 with the upper flight's use load off (the frame's
// figures), and is checked at -1.18.
TEST(CalcEscalera, EachSectionWithItsAxialForce) {
  EntradaEscalera e = EscUnTramoB400(0.4);
  e.tipo = TipoEscalera::DosTramos;
  e.cotas = {1.10, 2.25, 1.10, 1.4, 1.4};
  e.ancho = {1.00, 1.00, 2.10};
  // Both ends clamped ("Empotrado"): the figures below are the clamp's.
  e.apoyos = {2, 2, kApoyoLibre};
  for (int j = 0; j < 11; ++j) e.barras[j] = BarrasMetro{4, 10};
  e.barras[0] = {5, 16};
  e.barras[8] = {5, 16};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.salida, SalidaMatricial::Resuelto);
  ASSERT_EQ(r.barras.size(), 5u);
  ASSERT_EQ(r.reacciones.size(), 2u);
  EXPECT_NEAR(r.reacciones[0].V, 7.58, 0.01);
  EXPECT_NEAR(r.reacciones[0].H, -7.94, 0.01);
  EXPECT_NEAR(r.reacciones[1].H, 7.94, 0.01);
  const auto& landing = r.barras[0];
  EXPECT_NEAR(landing.Mini, -5.87, 0.01);
  EXPECT_NEAR(landing.Nini, 7.94, 0.01);
  EXPECT_NEAR(r.CoefSeg[0], 0.8425, 0.003);
  const auto& tramo = r.barras[1];
  EXPECT_NEAR(tramo.Mmax, 1.91, 0.001);
  EXPECT_NEAR(tramo.NMmax, 9.36, 0.001);
  EXPECT_NEAR(r.CoefSeg[3], 0.590, 0.003);
  EXPECT_NEAR(r.CoefMinFlector, 0.590, 0.003);
  EXPECT_NEAR(landing.Vcu, 11.8087, 0.002);  // the least strength at the root
  EXPECT_NEAR(landing.Vcu_ini, 10.8142, 0.002);
  EXPECT_NEAR(landing.Vcu_fin, 10.9462, 0.002);
  EXPECT_NEAR(std::fabs(landing.Vfin), 6.06, 1e-9);
  EXPECT_NEAR(landing.coef_cortante, 1.4267, 0.002);
  EXPECT_NEAR(r.barras[3].Nfin, -9.90, 1e-9);
  EXPECT_NEAR(r.frame.esfuerzos[3][0][2], -0.90, 0.005);
  EXPECT_NEAR(r.barras[3].Mini, -1.18, 1e-9);
  EXPECT_GT(r.barras[3].Vcu_fin, r.barras[3].Vcu);
  for (int m : {24, 1875}) EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), m), 1) << m;
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), 25), 0);
  // The same stair with both ends "Continuidad", as it first stood: each
  // end fixed, free to turn held in place, and free to turn as a bearing;
  // its sagging never reads safer than the clamp's, nor than a bearing's at
  // either end.
  e.apoyos = {1, 1, kApoyoLibre};
  const ResultadoEscalera c = Calc_Esc_hormigon(e);
  ASSERT_EQ(c.salida, SalidaMatricial::Resuelto);
  for (int j = 1; j < 10; j += 2) EXPECT_LE(c.CoefSeg[j], r.CoefSeg[j] + 1e-9) << j;
  EXPECT_FALSE(CotaContinuidadEscalera(e, c).has_value());
}

// A "Continuidad" end taken as a clamp: one flight, 1.10 / 3.10 / 1.10, rise
// 2.00, rows 0.20 x 1.00, use 0.4, finishes 0.1 t/m2 (EHE-08, HA-25, B 400
// S); landings 5 o 16 top / 5 o 10 bottom, the flight 5 o 10 both faces.
// Clamped, the flight sags only 2.13 t.m and read 1.09. Free to turn at both
// ends (held in place) under the whole load: the frame is symmetric and the
// unit force along the chord of the two pins bends it antisymmetrically
// (offsets +0.415 / -0.415 m at the flight's ends), so it draws no thrust
// and the flight sags as the simply supported stair: landings 1.41 t/m, the
// flight 1.66782 t/m of flight = 1.98479 t/m in plan; R = (1.41 x 2.2 +
// 1.98479 x 3.1) / 2 = 4.62743 t; at mid-span M = 4.62743 x 2.65 - 1.41 x
// 1.1 x 2.1 - 1.98479 x 1.55^2 / 2 = 12.2627 - 3.2571 - 2.3842 = 6.621 t.m,
// no axial force there. 5 o 10: T = 5 x 7.854e-5 x 35652 = 14.000 t at 10
// per mil; by strain compatibility the top face reaches 1.432 per mil, x =
// 0.0212 m, so the top 5 o 10 (0.031 m down) stretch 0.665 per mil: 0.665 /
// 1.7826 x 14.000 = 5.225 t; Cc = 19.226 t at 0.0076 m from the top: Mu =
// 14.000 x 0.169 + 5.225 x 0.031 - 19.226 x 0.0076 = 2.382 t.m (the block
// without the top bars 14.000 x (0.169 - 0.0042) = 2.307): 2.382 / 6.62 =
// 0.360, Msg 24. "Apoyado" at both ends gives the same stair; "Empotrado"
// keeps the clamp's 1.12.
TEST(CalcEscalera, ContinuityEndSagsAsFreeToTurn) {
  EntradaEscalera e = EscUnTramoB400(0.4);
  e.barras[0] = {5, 16};
  e.barras[4] = {5, 16};
  for (int j : {1, 2, 3, 5}) e.barras[j] = {5, 10};
  const auto coef = [&e](int apoyo) {
    e.apoyos = {apoyo, apoyo, 0};
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    EXPECT_EQ(r.salida, SalidaMatricial::Resuelto);
    return r;
  };
  const ResultadoEscalera c = coef(1);
  EXPECT_NEAR(c.barras[1].Mmax, 6.62, 0.01);
  EXPECT_NEAR(c.barras[1].NMmax, 0, 0.02);
  EXPECT_NEAR(c.CoefMinFlector, 0.360, 0.003);
  EXPECT_EQ(std::count(c.avisos.begin(), c.avisos.end(), 24), 1);
  EXPECT_NEAR(coef(0).CoefMinFlector, 0.360, 0.003);
  // The clamp's figure, as every "Continuidad" end read before.
  const ResultadoEscalera f = coef(2);
  EXPECT_NEAR(f.CoefMinFlector, 1.118, 0.003);
  EXPECT_EQ(std::count(f.avisos.begin(), f.avisos.end(), 24), 0);
  // The clamp's hogging still governs the landings' top bars.
  // Each landing's top bars: the clamp's hogging or more (its end fixed,
  // the far one free to turn).
  EXPECT_LE(c.CoefSeg[0], f.CoefSeg[0]);
  EXPECT_LE(c.CoefSeg[4], f.CoefSeg[4]);
}

// Free to turn, a "Continuidad" end sags as a bearing would: in every
// layout, each end in turn, beside a bearing, a clamp or another
// "Continuidad" end, with every landing support, no sagging (bottom bars)
// coefficient with that end "Continuidad" lies above the same stair with
// it "Apoyado". Beside a clamp, held in place, the end draws a thrust that
// a sliding bearing does not (the one-flight stair's top landing 1.42 as a
// bearing, 31.2 held): the end is solved a third time as a bearing stands,
// and the held frame's relief is never taken. The clamp's own figures
// stand for "Empotrado".
TEST(CalcEscalera, ContinuityNeverSagsLessThanABearing) {
  for (int t = 1; t <= 4; ++t)
    for (int extremo : {0, 1})
      for (int otro : {0, 1, 2})
        for (int rellano : {0, 1, 2}) {
          if (rellano != 0 && t != 2) continue;
          SCOPED_TRACE(std::to_string(t) + "/" + std::to_string(extremo) + "/" + std::to_string(otro) +
                       "/" + std::to_string(rellano));
          EntradaEscalera e = EscBase(static_cast<TipoEscalera>(t));
          e.barras[10] = {4, 20};
          e.apoyos = {otro, otro, rellano};
          e.apoyos[extremo] = 1;
          const ResultadoEscalera c = Calc_Esc_hormigon(e);
          e.apoyos[extremo] = 0;
          const ResultadoEscalera a = Calc_Esc_hormigon(e);
          ASSERT_EQ(c.salida, SalidaMatricial::Resuelto);
          ASSERT_EQ(a.salida, SalidaMatricial::Resuelto);
          for (int j = 1; j < 10; j += 2) EXPECT_LE(c.CoefSeg[j], a.CoefSeg[j] + 1e-9) << j;
          e.apoyos[extremo] = 1;
          EXPECT_FALSE(CotaContinuidadEscalera(e, c).has_value());
          // The held frame's relief, which the clamp's neighbour gave, is
          // what the self-check finds.
          ResultadoEscalera alivio = c;
          for (int j = 1; j < 10; j += 2) alivio.CoefSeg[j] = a.CoefSeg[j] * 1.01 + 0.01;
          EXPECT_TRUE(CotaContinuidadEscalera(e, alivio).has_value());
        }
}

// The simple-bending block routine under the stair's error source (the
// stair's sections now go through strain compatibility with their axial
// force; the routine stays for the others) (b 1, h 0.20, r 0.03, fcd
// 1500, fyd 40000, k 0.85: block 1275 t/m, ylim = 0.8 x 0.17 / (40000 /
// 0.0035 / 2e7 + 1) = 0.136 / 1.571429 = 0.086545 m, the bars' Es 200000
// N/mm2; its lever arm 0.17 - 0.043273 = 0.126727).
TEST(CalcEscalera, PeritajeOfTheStairModule) {
  SeccionRectangular s{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  struct Caso {
    double T, C, Mu;
  };
  const Caso casos[] = {
      {20, 0, 3.2431},    // y 0.01569 < ylim: 20 (0.17 - 0.00784)
      {200, 0, 13.984},   // Cc 1275 x 0.086545 = 110.346 at ylim: 110.346 x 0.126727
      {200, 50, 20.984},  // + 50 x 0.14
      // 150 covers 200 - 110.346 = 89.654: the limit block's lever arm, 200 x
      // 0.126727 = 25.345 (a 0.03922 block with all 150 at 0.14 read 28.520)
      {200, 150, 25.345},
  };
  for (const Caso& c : casos) {
    const ResultadoPeritaje r = Peritaje(s, c.T, c.C, kFuentePeritajeEscalera);
    EXPECT_NEAR(r.Mu, c.Mu, 1e-3) << c.T << "/" << c.C;
    if (c.T == 200 && c.C == 0) {
      EXPECT_NEAR(r.y, 0.15686, 1e-5);
      EXPECT_NEAR(r.z, 0.126727, 1e-5);
    }
  }
}

}  // namespace
}  // namespace zv
