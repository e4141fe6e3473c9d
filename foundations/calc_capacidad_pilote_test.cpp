// The allowable load of one pile from the strata, against hand
// calculations after CTE DB-SE-C Annex F.2: the frame's defaults on rock,
// the rock caps, the SPT method, the analytical tip and shaft with the
// water table, short-term fine soil, the structural cap and the refusals.
#include "foundations/calc_capacidad_pilote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zv::pilotes {
namespace {

constexpr double kPi = std::numbers::pi;

// The frame's defaults: one 12 m stratum (c 10, phi 30, SPT 20, gamma 18),
// tip c 50, phi 30, SPT 40; water at 10 m; analytical, granular; rock qu
// 20000, a 5, s 300, Le 1.2; D 30, CPI-6, shaft soil item 0.
EntradaCapacidad Defectos() {
  EntradaCapacidad e;
  for (int i = 0; i < 6; ++i) e.filas[static_cast<size_t>(i)] = {12, 10, 30, 20, 18};
  for (int i = 1; i < kEstratosPilote; ++i) e.filas[static_cast<size_t>(i)].espesor = 5;
  e.filas[kFilaPunta] = {0, 50, 30, 40, 18};
  return e;
}

// Nq(30) = e^(pi tan 30) (1 + 0.5) / (1 - 0.5) = 6.1337 x 3 = 18.401.
constexpr double kNq30 = 18.4011;

TEST(CapacidadPiloteCalc, DefaultsOnRock) {
  const ResultadoCapacidad r = Calc_Capacidad(Defectos());
  ASSERT_FALSE(r.rechazo);
  ASSERT_FALSE(r.longitud_distinta);
  EXPECT_DOUBLE_EQ(r.L, 12);
  EXPECT_DOUBLE_EQ(r.z[0], 6);
  // a/s = 5/300 = 0.01667, s/B = 300/300 = 1: Ksp = 4/(10 sqrt(6)) = 0.16330.
  EXPECT_NEAR(r.ksp, 4 / (10 * std::sqrt(6.0)), 1e-12);
  // qp = (1 + 0.4 x 1.2/0.3) Ksp qu = 2.6 x 0.163299 x 20000 = 8491.56; qd = qp/3 = 2830.52.
  EXPECT_NEAR(r.qp, 8491.56, 0.01);
  EXPECT_NEAR(r.qd, 2830.52, 0.01);
  // Water at 10 m in the 0..12 m stratum: 10 (12 - 10)^2 / (2 x 12) = 1.667;
  // sigma = 18 x 6 - 1.667 = 106.33; tau = tan 30 x 0.75 x 1 x 106.33 = 46.04.
  EXPECT_NEAR(r.sigma[0], 106.333, 0.001);
  EXPECT_NEAR(r.tau, 46.043, 0.001);
  // Qp = pi 0.3^2/4 x 8491.56 / 3 = 200.08; Qf = pi 0.3 x 12 x 46.043 / 3
  // = 173.58; ground 373.66 kN; structural pi 30^2/4000 x 500 = 353.43.
  EXPECT_NEAR(r.Qp, 200.08, 0.01);
  EXPECT_NEAR(r.Qf, 173.58, 0.01);
  EXPECT_NEAR(r.Qterreno, 373.66, 0.01);
  EXPECT_DOUBLE_EQ(r.sigma_c, 500);
  EXPECT_NEAR(r.Qestructural, 353.43, 0.01);
  EXPECT_DOUBLE_EQ(r.Q, r.Qestructural);
}

TEST(CapacidadPiloteCalc, RockCapsOfTheJointsAndTheSocket) {
  struct Caso {
    const char* nombre;
    double a, s, D, Le, ksp, zocalo;
  };
  const Caso casos[] = {
      // a/s = 10/300 = 0.033 -> 0.02: Ksp = 4/(10 sqrt(7)) = 0.1512 (uncapped
      // 4/(10 sqrt(11)) = 0.1206).
      {"a/s 0.02", 10, 300, 30, 1.2, 4 / (10 * std::sqrt(7.0)), 2.6},
      // s/B = 10/300 = 0.033 -> 0.05; a/s = 5/10 -> 0.02: 3.05/(10 sqrt 7) = 0.1153.
      {"s/B 0.05", 5, 10, 30, 1.2, 3.05 / (10 * std::sqrt(7.0)), 2.6},
      // s/B = 3000/300 = 10 -> 2: 5/(10 sqrt(1 + 300 x 5/3000)) = 5/(10 sqrt 1.5) = 0.4082.
      {"s/B 2", 5, 3000, 30, 1.2, 5 / (10 * std::sqrt(1.5)), 2.6},
      // Le 6 m on D 0.3: 1 + 0.4 x 20 = 9, taken as 3.
      {"socket 3", 5, 300, 30, 6, 4 / (10 * std::sqrt(6.0)), 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaCapacidad e = Defectos();
    e.a = c.a;
    e.s = c.s;
    e.D = c.D;
    e.Le = c.Le;
    const ResultadoCapacidad r = Calc_Capacidad(e);
    ASSERT_FALSE(r.rechazo);
    EXPECT_NEAR(r.ksp, c.ksp, 1e-12);
    EXPECT_NEAR(r.qp, c.zocalo * c.ksp * 20000, 1e-6);
  }
  EXPECT_NEAR(4 / (10 * std::sqrt(7.0)), 0.1512, 5e-5);
}

// SPT on a soil tip, CPI-6 (alpha 0.2): tip count 60 -> 50, qp = 0.2 x 50
// x 1000 = 10000, Qp = pi 0.09/4 x 10000/3 = 235.62 kN; 40 gives 8000 and
// 188.50. Shaft 2.5 x 20 = 50 kN/m2. CPI-2 takes alpha 0.4; CPI-3 and
// CPI-5 take 0.8 of the shaft.
TEST(CapacidadPiloteCalc, SptCountsCappedAt50) {
  struct Caso {
    int tipo;
    double golpes, qp, tau;
  };
  const Caso casos[] = {{4, 60, 10000, 50}, {4, 50, 10000, 50}, {4, 40, 8000, 50},
                        {0, 40, 16000, 50}, {1, 40, 16000, 40}, {3, 40, 8000, 40}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.golpes));
    EntradaCapacidad e = Defectos();
    e.metodo = kMetodoSpt;
    e.roca = false;
    e.tipo = c.tipo;
    e.filas[kFilaPunta].spt = c.golpes;
    const ResultadoCapacidad r = Calc_Capacidad(e);
    ASSERT_FALSE(r.rechazo);
    EXPECT_DOUBLE_EQ(r.qp, c.qp);
    EXPECT_DOUBLE_EQ(r.tau, c.tau);
    EXPECT_NEAR(r.Qp, kPi * 0.09 / 4 * c.qp / 3, 1e-9);
  }
  // Two strata, 4 m of N 10 and 8 m of N 80 (-> 50): (4 x 25 + 8 x 125)/12 = 91.67.
  EntradaCapacidad e = Defectos();
  e.metodo = kMetodoSpt;
  e.estratos = 2;
  e.filas[0].espesor = 4;
  e.filas[0].spt = 10;
  e.filas[1].espesor = 8;
  e.filas[1].spt = 80;
  EXPECT_NEAR(Calc_Capacidad(e).tau, 1100.0 / 12, 1e-9);
}

TEST(CapacidadPiloteCalc, AnalyticalTipAndShaftWithTheWaterTable) {
  struct Caso {
    const char* nombre;
    bool freatico;
    double nf, sigma_v, qp, sigma;
  };
  const Caso casos[] = {
      // Water at 20 m under a 12 m pile: sigma_v = 18 x 12 = 216, no water
      // term: qp = 216 x 2.5 x 18.401 = 9936.6; sigma = 18 x 6 = 108.
      {"agua a 20", true, 20, 216, 216 * 2.5 * kNq30, 108},
      {"sin agua", false, 0, 216, 216 * 2.5 * kNq30, 108},
      // Water at 10: tip (216 - 10 x 2) x 2.5 x 18.401 = 9016.5.
      {"agua a 10", true, 10, 216, 196 * 2.5 * kNq30, 108 - 10.0 * 4 / 24},
      // Water at 0: sigma = 108 - 10 x 6 = 48; tip (216 - 120) x 2.5 Nq = 4416.3.
      {"agua a 0", true, 0, 216, 96 * 2.5 * kNq30, 48},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaCapacidad e = Defectos();
    e.roca = false;
    e.freatico = c.freatico;
    e.nf = c.nf;
    const ResultadoCapacidad r = Calc_Capacidad(e);
    ASSERT_FALSE(r.rechazo);
    EXPECT_DOUBLE_EQ(r.sigma_v, c.sigma_v);
    EXPECT_NEAR(r.qp, c.qp, 0.05);
    EXPECT_NEAR(r.sigma[0], c.sigma, 1e-9);
    // tau = tan 30 x 0.75 x 1 x sigma.
    EXPECT_NEAR(r.tau, std::tan(kPi / 6) * 0.75 * c.sigma, 1e-9);
  }
  // The water decision: one 12 m stratum with water at 0 gives tau =
  // tan 30 x 0.75 x 48 = 20.78 kN/m2 (not 42.44, from 108 - 10 x 12/12 = 98).
  EntradaCapacidad e = Defectos();
  e.nf = 0;
  EXPECT_NEAR(Calc_Capacidad(e).tau, 20.785, 0.001);
}

TEST(CapacidadPiloteCalc, StrataAboveWithinAndBelowTheWater) {
  // Three strata of 4 m (gamma 20, phi 30), water at 6 m, CPI-2 (f 0.9,
  // Kf 1). Stratum 0 (0..4): dry, 20 x 2 = 40. Stratum 1 (4..8, mid 6): its
  // bottom is under water though its middle is not: 20 x 6 - 10 (8 - 6)^2 /
  // (2 x 4) = 120 - 5 = 115. Stratum 2 (8..12): 20 x 10 - 10 (10 - 6) = 160.
  // tau = tan 30 x 0.9 x (4 x 40 + 4 x 115 + 4 x 160)/12 = 0.5196 x 105 = 54.56.
  EntradaCapacidad e = Defectos();
  e.roca = false;
  e.tipo = 0;
  e.estratos = 3;
  for (int i = 0; i < 3; ++i) e.filas[static_cast<size_t>(i)] = {4, 0, 30, 0, 20};
  e.nf = 6;
  const ResultadoCapacidad r = Calc_Capacidad(e);
  ASSERT_FALSE(r.rechazo);
  EXPECT_DOUBLE_EQ(r.sigma[0], 40);
  EXPECT_DOUBLE_EQ(r.sigma[1], 115);
  EXPECT_DOUBLE_EQ(r.sigma[2], 160);
  EXPECT_NEAR(r.tau, std::tan(kPi / 6) * 0.9 * 105, 1e-9);
  // Tip: (240 - 10 x 6) x 3 x Nq, capped at 20000 (180 x 3 x 18.4 = 9936).
  EXPECT_NEAR(r.qp, 180 * 3 * kNq30, 0.05);
  e.filas[kFilaPunta].rozamiento = 40;  // Nq(40) = 64.2: 180 x 3 x 64.2 > 20000
  EXPECT_DOUBLE_EQ(Calc_Capacidad(e).qp, 20000);
}

// DB SE-C F.2.1 caps the shaft friction at 120 kN/m2 at each depth, not
// its mean over the pile. One pile CPI-2 (f 0.9, Kf 1, fp 3) D 45, 16 m, soil
// tip φ 10; 8 m γ 18 φ 10 over 8 m γ 20 φ 40, no water:
//   stratum 1: τ = 0.9·tan 10°·σ′ from 0 to 22.85, mean 0.9·0.17633·72 =
//     11.426, below the cap: 8·11.426 = 91.41;
//   stratum 2: τ = 0.9·tan 40°·σ′ = 0.75519·σ′ from 0.75519·144 = 108.75 to
//     0.75519·304 = 229.58; it meets 120 at σ′ = 158.90, 0.745 m down:
//     (108.75 + 120)/2·0.745 + 120·7.255 = 85.21 + 870.60 = 955.81;
//   τ = (91.41 + 955.81)/16 = 65.45 (the capped mean gave min(120, 90.29));
//   Qf = π·0.45·16·65.45/3 = 493.49 kN; Nq(10°) = e^(π tan 10°)·tan² 50° =
//   2.4714, qp = 304·3·2.4714 = 2253.95, Qp = π·0.45²/4·2253.95/3 = 119.49;
//   ground 612.98 kN: against 75 t (750 kN) 0.82.
// With the water at 8.5 m the stress kinks inside stratum 2: σ′ = 154 at
// 8.5 (τ 116.30), then grows at 10 kN/m3 and meets the cap 0.490 m lower:
// (108.75 + 116.30)/2·0.5 + (116.30 + 120)/2·0.490 + 120·7.010 = 56.26 +
// 57.90 + 841.19 = 955.36; τ = (91.41 + 955.36)/16 = 65.42.
// φ 20 in stratum 2 stays below the cap (47.17 to 99.58): τ = (91.41 +
// 8·0.9·tan 20°·224)/16 = (91.41 + 587.02)/16 = 42.40, as the mean rule.
EntradaCapacidad PiloteDosEstratos(double phi2, bool freatico, double nf) {
  EntradaCapacidad e = Defectos();
  e.roca = false;
  e.tipo = 0;
  e.D = 45;
  e.longitud = 16;
  e.estratos = 2;
  e.filas[0] = {8, 0, 10, 0, 18};
  e.filas[1] = {8, 0, phi2, 0, 20};
  e.filas[kFilaPunta] = {0, 0, 10, 0, 20};
  e.freatico = freatico;
  e.nf = nf;
  return e;
}

TEST(CapacidadPiloteCalc, ShaftFrictionCappedAtEachDepth) {
  struct Caso {
    const char* nombre;
    double phi2;
    bool freatico;
    double nf, tau;
  };
  const Caso casos[] = {
      {"cap crossed in stratum 2", 40, false, 0, 65.451},
      {"cap crossed past the water table", 40, true, 8.5, 65.423},
      {"below the cap", 20, false, 0, 42.401},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoCapacidad r = Calc_Capacidad(PiloteDosEstratos(c.phi2, c.freatico, c.nf));
    ASSERT_FALSE(r.rechazo);
    EXPECT_NEAR(r.tau, c.tau, 1e-3);
    EXPECT_NEAR(r.Qf, kPi * 0.45 * 16 * c.tau / 3, 0.01);
  }
  const ResultadoCapacidad r = Calc_Capacidad(PiloteDosEstratos(40, false, 0));
  EXPECT_NEAR(r.Qp, 119.49, 0.01);
  EXPECT_NEAR(r.Qterreno, 612.98, 0.01);
  EXPECT_NEAR(r.Qterreno / 750, 0.82, 0.005);
}

// Each stratum's shaft stress takes the weight of every stratum above it:
// one pile Ø65, CPI-6, L 14, granular, tip on soil (φ 26), water at 0;
// 8 m of γ 15, φ 22 over 6 m of γ 21, φ 34.
TEST(CapacidadPiloteCalc, EffectiveStressFromEverythingAbove) {
  EntradaCapacidad e = Defectos();
  e.roca = false;
  e.D = 65;
  e.longitud = 14;
  e.estratos = 2;
  e.filas[0] = {8, 0, 22, 0, 15};
  e.filas[1] = {6, 0, 34, 0, 21};
  e.filas[kFilaPunta] = {0, 0, 26, 0, 21};
  e.nf = 0;
  const ResultadoCapacidad r = Calc_Capacidad(e);
  ASSERT_FALSE(r.rechazo);
  // Stratum 1: 15·4 − 10·4 = 20; stratum 2: 15·8 + 21·3 − 10·11 = 73 (not
  // 21·11 − 110 = 121 from its own weight alone).
  EXPECT_NEAR(r.sigma[0], 20, 1e-9);
  EXPECT_NEAR(r.sigma[1], 73, 1e-9);
  // τ = (8·tan 22·0.75·20 + 6·tan 34·0.75·73)/14 = (48.48 + 221.58)/14 =
  // 19.290; tip (246 − 140)·2.5·Nq(26) = 106·2.5·11.854 = 3141.4;
  // Qp = π·0.65²/4·3141.4/3 = 347.46, Qf = π·0.65·14·19.290/3 = 183.83:
  // 531.3 kN (630 before).
  EXPECT_NEAR(r.tau, 19.290, 1e-3);
  EXPECT_NEAR(r.Qterreno, 531.3, 0.2);
}

// Short-term fine soil: F 2, qp = 9 c, tau(i) = 100 c/(100 + c). Tip c 50:
// qp 450; c 10 along 12 m: 1000/110 = 9.091. On rock qd = qp/2.
TEST(CapacidadPiloteCalc, ShortTermFineSoilDividesByTwo) {
  EntradaCapacidad e = Defectos();
  e.suelo = kFinoCorto;
  e.roca = false;
  ResultadoCapacidad r = Calc_Capacidad(e);
  EXPECT_DOUBLE_EQ(r.F, 2);
  EXPECT_DOUBLE_EQ(r.qp, 450);
  EXPECT_NEAR(r.tau, 1000.0 / 110, 1e-12);
  EXPECT_NEAR(r.Qp, kPi * 0.09 / 4 * 450 / 2, 1e-9);
  EXPECT_NEAR(r.Qf, kPi * 0.3 * 12 * 1000.0 / 110 / 2, 1e-9);
  e.roca = true;
  r = Calc_Capacidad(e);
  EXPECT_NEAR(r.qd, 8491.56 / 2, 0.01);
  // No soil type chosen: no resistance from the soil.
  e.suelo = -1;
  e.roca = false;
  r = Calc_Capacidad(e);
  EXPECT_DOUBLE_EQ(r.Q, 0);
}

TEST(CapacidadPiloteCalc, StructuralLimitByTypeAndShaftSoil) {
  // CPI-4 on soft shaft soil: 500 t/m2; CPI-7 on firm soil: 0 (the load
  // is 0); CPI-2: 750, pi 30^2/4000 x 750 = 530.14.
  struct Caso {
    int tipo, fuste;
    double sigma_c;
  };
  for (const Caso& c : {Caso{2, 3, 500}, Caso{5, 0, 0}, Caso{0, 0, 750}}) {
    EntradaCapacidad e = Defectos();
    e.tipo = c.tipo;
    e.fuste = c.fuste;
    const ResultadoCapacidad r = Calc_Capacidad(e);
    EXPECT_DOUBLE_EQ(r.sigma_c, c.sigma_c);
    EXPECT_DOUBLE_EQ(r.Q, std::min(r.Qterreno, kPi * 900 / 4000 * c.sigma_c));
  }
}

TEST(CapacidadPiloteCalc, LengthWithinAMillimetre) {
  EntradaCapacidad e = Defectos();
  e.estratos = 2;
  e.filas[0].espesor = 5;
  e.longitud = 12;  // 5 + 5 = 10
  EXPECT_TRUE(Calc_Capacidad(e).longitud_distinta);
  e.longitud = 10.0009;
  EXPECT_FALSE(Calc_Capacidad(e).longitud_distinta);
  // 0.1 + 0.2 typed: a float-sized difference is no difference.
  e.filas[0].espesor = 0.1;
  e.filas[1].espesor = 0.2;
  e.longitud = 0.3;
  EXPECT_FALSE(Calc_Capacidad(e).longitud_distinta);
}

TEST(CapacidadPiloteCalc, ValuesOfNoModelAreRefused) {
  struct Caso {
    const char* caja;
    int indice;
    void (*cambia)(EntradaCapacidad&);
  };
  const Caso casos[] = {
      {"txtEspesor", 0, [](EntradaCapacidad& e) { e.filas[0].espesor = 0; }},
      {"txtEspesor", 1, [](EntradaCapacidad& e) { e.estratos = 2, e.filas[1].espesor = -1; }},
      {"txtEspesor", 0, [](EntradaCapacidad& e) { e.filas[0].espesor = NAN; }},
      {"txtD", -1, [](EntradaCapacidad& e) { e.D = 0; }},
      {"txtS", -1, [](EntradaCapacidad& e) { e.s = 0; }},
      {"txtRozam", 0, [](EntradaCapacidad& e) { e.filas[0].rozamiento = 90; }},
      {"txtRozam", 5, [](EntradaCapacidad& e) { e.filas[kFilaPunta].rozamiento = -1; }},
      {"txtDens", 0, [](EntradaCapacidad& e) { e.filas[0].gamma = 8; }},
      {"txtCohesion", 5, [](EntradaCapacidad& e) { e.filas[kFilaPunta].cohesion = -1; }},
      {"txtSPT", 5, [](EntradaCapacidad& e) { e.metodo = kMetodoSpt, e.filas[kFilaPunta].spt = -1; }},
      {"txtQu", -1, [](EntradaCapacidad& e) { e.qu = -1; }},
      {"txtAp", -1, [](EntradaCapacidad& e) { e.a = -1; }},
      {"txtLe", -1, [](EntradaCapacidad& e) { e.Le = -0.5; }},
      {"TxtNF", -1, [](EntradaCapacidad& e) { e.nf = -1; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + std::to_string(c.indice));
    EntradaCapacidad e = Defectos();
    c.cambia(e);
    const ResultadoCapacidad r = Calc_Capacidad(e);
    ASSERT_TRUE(r.rechazo);
    EXPECT_STREQ(r.rechazo->nombre, c.caja);
    EXPECT_EQ(r.rechazo->indice, c.indice);
    EXPECT_EQ(r.Q, 0);
  }
  // What the chosen method does not read is not refused: gamma 8 with the
  // SPT method, s 0 on a soil tip, water -1 unticked, a hidden row.
  EntradaCapacidad e = Defectos();
  e.metodo = kMetodoSpt;
  e.filas[0].gamma = 8;
  e.roca = false;
  e.s = 0;
  e.freatico = false;
  e.nf = -1;
  e.filas[3].espesor = 0;
  EXPECT_FALSE(Calc_Capacidad(e).rechazo);
}

// Extreme but admitted values give finite results.
TEST(CapacidadPiloteCalc, ExtremeAdmittedValuesStayFinite) {
  for (const double v : {1e-300, 1e-6, 999.0, 1e6}) {
    EntradaCapacidad e = Defectos();
    e.D = std::min(v, 1e5);
    e.qu = std::min(v, 1e7);
    e.filas[0].espesor = std::min(v, 1000.0);
    e.longitud = e.filas[0].espesor;
    e.filas[0].gamma = 1000;
    e.filas[kFilaPunta].rozamiento = 89.999;
    for (const bool roca : {true, false}) {
      e.roca = roca;
      const ResultadoCapacidad r = Calc_Capacidad(e);
      ASSERT_FALSE(r.rechazo);
      for (double x : {r.qp, r.tau, r.Q, r.Qp, r.Qf, r.Qterreno, r.ksp, r.qd})
        EXPECT_TRUE(std::isfinite(x)) << v;
    }
  }
}

}  // namespace
}  // namespace zv::pilotes
