// The strip-footing check against hand calculations per metre of wall
// (L = 1 m). Common data (zap_corr_prueba.h): Fcd 1666.67, Fyd 40000/1.15
// = 34782.61 t/m2; one Ø12 is pi 0.006^2 = 1.13097e-4 m2, so TL = 8 x
// 1.13097e-4 x 34782.61 = 31.471 t and TT = 5 x ... = 19.669 t; Nd = 1.5 N,
// Md = 1.5 |M|.
#include "foundations/calc_zap_corr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundations/zap_corr_prueba.h"

namespace zv::zap_corr {
namespace {

using namespace prueba_zap_corr;

std::vector<int> Mensajes(const ResultadoZapCorr& r) {
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  return v;
}

// The tie's bound from the footing's statics, the rigid defaults with M 6
// t·m/m: design V = 60 t/m, e = 6/40 = 0.15 (inside B/6 = 0.25), p = 40 -
// 12 · 60 · 0.15 / 1.5³ (x - 0.75) = 40 - 32 (x - 0.75): 64 at the loaded
// edge, 40 at the axis. R = 0.75 · 52 = 39 t, its moment about the axis
// 64 · 0.75² / 2 - 32 · 0.75³ / 6 = 18 - 2.25 = 15.75 t·m; tie (15.75 -
// 0.075 · 39) / (0.85 · 0.45) = 12.825 / 0.3825 = 33.53 t, the window's
// EHE-98 figure. The centred 23.53 t (the moment left out) breaches it.
TEST(ZapCorrCalc, TieNotBelowThePlanePressuresStatics) {
  EntradaZapCorr e = Rigida();
  e.M = 6;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Td, 33.529, 0.001);
  EXPECT_FALSE(TiranteZapCorr(e, r).has_value());
  ResultadoZapCorr f = r;
  f.Td = 23.529;
  EXPECT_TRUE(TiranteZapCorr(e, f).has_value());
  f.Td = 33.529 * 0.996;
  EXPECT_FALSE(TiranteZapCorr(e, f).has_value());
}

TEST(ZapCorrCalc, RigidDefaultsEhe98) {
  // h 0.50 >= (1.50 - 0.30)/4 = 0.30: rigid; Fyd 34783 under the 40000 cap.
  // Ntot = 40 + 2.3 x 1.5 x 0.5 = 41.725; e 0: sigma = 41.725/1.5 = 27.817,
  // soil 25/27.817 = 0.899. R1d = 60/2 = 30, x1 = 1.5/4 = 0.375, d 0.45:
  // Td = 30 (0.375 - 0.075)/(0.85 x 0.45) = 9/0.3825 = 23.529; 19.669/23.529
  // = 0.836. Minima: across 0.002 x 1 x 0.5 x 34783 = 34.783 (56.55 %),
  // along 0.002 x 1.5 x 0.5 x 34783 / 3 = 17.391 < 31.471.
  const ResultadoZapCorr r = Calc_Zap_corrida(Rigida());
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.rigida);
  EXPECT_NEAR(r.Fyd, 34782.61, 0.01);
  EXPECT_NEAR(r.TL, 31.471, 0.001);
  EXPECT_NEAR(r.TT, 19.669, 0.001);
  EXPECT_NEAR(r.Ntot, 41.725, 1e-9);
  EXPECT_NEAR(r.sigma_ref, 27.8167, 1e-4);
  EXPECT_FALSE(r.triangular);
  EXPECT_NEAR(r.ancho_reducido, 1.5, 1e-12);
  EXPECT_NEAR(r.coef_terreno, 0.8987, 1e-4);
  EXPECT_NEAR(r.R1d, 30, 1e-9);
  EXPECT_NEAR(r.x1, 0.375, 1e-9);
  EXPECT_NEAR(r.Td, 23.529, 0.001);
  EXPECT_NEAR(r.coef_zapata, 0.8360, 1e-4);
  EXPECT_NEAR(r.TminT, 34.783, 0.001);
  EXPECT_NEAR(r.TminL, 17.391, 0.001);
  ASSERT_EQ(Mensajes(r), (std::vector<int>{kAvisoMinimoT, kAvisoTerreno, kAvisoZapata}));
  EXPECT_EQ(r.avisos[0].valores, std::vector<double>{56.55});
}

TEST(ZapCorrCalc, RigidDefaultsEhe08) {
  // Uniform 60/1.5 = 40 t/m2 from the section a/4 = 0.075 off the centre
  // line to the edge, t = 0.675: Mb = 40 x 0.675^2/2 = 9.1125, Td =
  // 9.1125/0.3825 = 23.824, 19.669/23.824 = 0.826. Minimum halved: 17.391 <
  // 19.669, no warning across.
  EntradaZapCorr e = Rigida();
  e.ehe = 2008;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Td, 23.824, 0.001);
  EXPECT_NEAR(r.coef_zapata, 0.8256, 1e-4);
  EXPECT_NEAR(r.TminT, 17.391, 0.001);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{kAvisoTerreno, kAvisoZapata}));
}

TEST(ZapCorrCalc, FlexibleEhe98AndMasonryWall) {
  // h 0.40 < (2.50 - 0.30)/4 = 0.55: flexible, Fyd 34783. Ntot = 40 + 2.3 x
  // 2.5 x 0.4 = 42.3, sigma 16.92, soil 25/16.92 = 1.4775. Design pressure
  // 60/2.5 = 24 t/m2; cantilever v = 1.10, d = 0.35. Bending at s = 1.10 +
  // 0.15 x 0.3 = 1.145: Md = 24 x 1.145^2/2 = 15.732. Mu: block y = 19.669 /
  // (0.85 x 1666.67) = 0.013884, Mu = 19.669 (0.35 - 0.006942) = 6.748;
  // 6.748/15.732 = 0.4289. Vface = 24 x 1.10 = 26.40, Vd = 24 x 0.75 =
  // 18.00, Vu1 = 0.3 x 1666.67 x 0.35 = 175.0. Over d (EHE art.
  // 44.2.3.2.1): rhoT = 5.6549e-4/0.35 = 1.6157e-3, 100 rho fck = 4.039
  // N/mm2, cube root 1.5925; xi = 1 + sqrt(0.2/0.35) = 1.7559; Vcu = 100 x
  // 0.12 x 1.7559 x 1.5925 x 0.35 = 11.744 < 18: Msg 501. Minimum across
  // 0.002 x 0.4 x 34783 = 27.826
  // (70.69 %); along 0.002 x 2.5 x 0.4 x 34783/3 = 23.19 < 31.471.
  const ResultadoZapCorr r = Calc_Zap_corrida(Flexible());
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.rigida);
  EXPECT_NEAR(r.Fyd, 34782.61, 0.01);
  EXPECT_NEAR(r.sigma_ref, 16.92, 1e-9);
  EXPECT_NEAR(r.coef_terreno, 1.4775, 1e-4);
  EXPECT_NEAR(r.s, 1.145, 1e-12);
  EXPECT_NEAR(r.Mds, 15.732, 0.001);
  EXPECT_NEAR(r.Mu, 6.748, 0.002);
  // The strut-and-tie tie at the same footing (EHE-98): R1 = 24 x 1.25 = 30
  // at x1 = 0.625, 30 x (0.625 - 0.075)/(0.85 x 0.35) = 55.46 t; 19.669/55.46
  // = 0.3546 governs the flexural 0.4289.
  EXPECT_NEAR(r.Td, 55.462, 0.002);
  EXPECT_NEAR(r.TT_tirante, 19.669, 0.001);
  EXPECT_NEAR(r.coef_zapata, 0.3546, 2e-4);
  EXPECT_NEAR(r.Vcara, 26.40, 1e-9);
  EXPECT_NEAR(r.Vd, 18.00, 1e-9);
  EXPECT_NEAR(r.Vu1, 175.0, 1e-6);
  EXPECT_NEAR(r.xi, 1.7559, 1e-4);
  EXPECT_NEAR(r.Vcu, 11.744, 0.002);
  ASSERT_EQ(Mensajes(r), (std::vector<int>{kAvisoCortante, kAvisoMinimoT, kAvisoZapata}));
  EXPECT_EQ(r.avisos[1].valores, std::vector<double>{70.69});

  // Masonry wall: s = 1.10 + 0.25 x 0.3 = 1.175, Md = 24 x 1.175^2/2 =
  // 16.568, 6.748/16.568 = 0.407, still above the tie's 0.3546; the shears
  // do not move.
  EntradaZapCorr e = Flexible();
  e.tipo_muro = TipoMuro::Fabrica;
  const ResultadoZapCorr m = Calc_Zap_corrida(e);
  ASSERT_TRUE(m.calculado);
  EXPECT_NEAR(m.s, 1.175, 1e-12);
  EXPECT_NEAR(m.Mds, 16.568, 0.001);
  EXPECT_NEAR(m.coef_zapata, 0.3546, 2e-4);
  EXPECT_NEAR(m.Vd, 18.00, 1e-9);
}

TEST(ZapCorrCalc, ShearOverTheEffectiveDepth) {
  // Concrete wall 30, B 250, h 40, N 42 t/m, 10Ø16 across, 8Ø12 along,
  // EHE-98, gamma 1.5: flexible (0.40 < 0.55). Design pressure 63/2.5 =
  // 25.2 t/m2, shear at d: 25.2 x (1.10 - 0.35) = 18.90 t. EHE art.
  // 44.2.3.2.1 over d: rho = 10 x 2.0106e-4 / (1 x 0.35) = 0.005745,
  // (100 x 0.005745 x 25)^(1/3) = 14.36^(1/3) = 2.4309, xi = 1.7559:
  // Vu2 = 0.12 x 1.7559 x 2.4309 x 1000 x 350 N = 179.3 kN = 17.93 t <
  // 18.90: Msg 501 (the strength over h times h/d gave 19.60, a pass).
  EntradaZapCorr e = Flexible();
  e.N = 42;
  e.transversal = {10, 16};
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Vd, 18.90, 1e-9);
  EXPECT_NEAR(r.rhoT, 0.0057446, 1e-6);
  EXPECT_NEAR(r.Vcu, 17.93, 0.005);
  EXPECT_EQ(Mensajes(r).front(), kAvisoCortante);
}

TEST(ZapCorrCalc, FlexibleEhe08) {
  // Block at fcd: y = 19.669/1666.67 = 0.011801, Mu = 19.669 (0.35 -
  // 0.005901) = 6.768, 0.430. Vcu raised to 100 x 0.05 x 1.7559^1.5 x
  // 25^0.5 x 0.35 = 5 x 2.3268 x 5 x 0.35 = 20.36 > 18. Minimum across
  // halved: 0.001 x 0.4 x 34783 = 13.91 < 19.669.
  EntradaZapCorr e = Flexible();
  e.ehe = 2008;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Mu, 6.768, 0.002);
  // The tie (EHE-08): 24 x 1.175^2/2 = 16.5675 m·t over 0.2975 = 55.69 t;
  // 19.669/55.69 = 0.3532 governs the flexural 0.4302.
  EXPECT_NEAR(r.Td, 55.689, 0.002);
  EXPECT_NEAR(r.coef_zapata, 0.3532, 2e-4);
  EXPECT_NEAR(r.Vcu, 20.360, 0.002);
  EXPECT_NEAR(r.TminT, 13.913, 0.001);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{kAvisoZapata}));
}

TEST(ZapCorrCalc, B500SCapOnlyInRigidFootings) {
  // Rigid: Fyd 50000/1.15 = 43478 capped at 40000: TL = 8 x 1.13097e-4 x
  // 40000 = 36.191, TT = 5 x 1.13097e-4 x 40000 = 22.619; ratio 0.0018
  // (fyk above 42000 t/m2): across 0.0018 x 0.5 x 40000 = 36.00 (62.83 %),
  // along 0.0018 x 1.5 x 0.5 x 40000/3 = 18.00.
  EntradaZapCorr e = Rigida();
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.Fyd, 40000);
  EXPECT_NEAR(r.TL, 36.191, 0.001);
  EXPECT_NEAR(r.TT, 22.619, 0.001);
  EXPECT_NEAR(r.TminT, 36.00, 1e-9);
  EXPECT_NEAR(r.TminL, 18.00, 1e-9);
  EXPECT_NEAR(r.coef_zapata, 22.619 / 23.529, 1e-4);
  EXPECT_EQ(r.avisos[0].valores, std::vector<double>{62.83});
  // Flexible keeps 43478: TT = 5.65487e-4 x 43478.26 = 24.586, across
  // minimum 0.0018 x 0.4 x 43478.26 = 31.304 (78.54 %).
  EntradaZapCorr f = Flexible();
  f.Fyk = 50000;
  f.Fyd = 50000 / 1.15;
  r = Calc_Zap_corrida(f);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Fyd, 43478.26, 0.01);
  EXPECT_NEAR(r.TT, 24.586, 0.001);
  EXPECT_NEAR(r.TminT, 31.304, 0.001);
  // Reduced control, 0.75 x 43478 = 32609, is below the cap: kept; TT =
  // 5.65487e-4 x 32608.70 = 18.440.
  e.Fyd = 0.75 * 50000 / 1.15;
  r = Calc_Zap_corrida(e);
  EXPECT_NEAR(r.Fyd, 32608.70, 0.01);
  EXPECT_NEAR(r.TT, 18.440, 0.001);
}

TEST(ZapCorrCalc, TriangularSoilAndDesignBlock) {
  // Soil: e = 12/41.725 = 0.28760 > 0.25; B - 2e = 0.92481, sigma = 41.725 /
  // 0.92481 = 45.118 (equivalent width), 25/45.118 = 0.554.
  // Bars: e_d = 18/60 = 0.30 > 0.25, the triangle over 3 (0.75 - 0.30) =
  // 1.35 with peak 2 x 60/1.35 = 88.889, slope 65.844 per m. On the loaded
  // half (0.75): R1d = 88.889 x 0.75 - 65.844 x 0.75^2/2 = 48.148; moment
  // about the centre line 88.889 x 0.75^2/2 - 65.844 x 0.75^3/6 = 20.370,
  // x1 = 0.42308; Td = 48.148 (0.42308 - 0.075)/0.3825 = 43.815 (the linear
  // law would give 48, 0.4219, 43.53).
  EntradaZapCorr e = Triangular();
  ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.triangular);
  EXPECT_NEAR(r.e, 0.28760, 1e-5);
  EXPECT_NEAR(r.ancho_reducido, 0.92481, 1e-5);
  EXPECT_NEAR(r.sigma_ref, 45.118, 0.001);
  EXPECT_NEAR(r.coef_terreno, 0.5541, 1e-4);
  EXPECT_NEAR(r.R1d, 48.148, 0.001);
  EXPECT_NEAR(r.x1, 0.42308, 1e-5);
  EXPECT_NEAR(r.Td, 43.815, 0.001);
  EXPECT_NEAR(r.coef_zapata, 19.669 / 43.815, 1e-4);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{kAvisoMinimoT, kAvisoTerreno, kAvisoZapata}));
  // EHE-08: Mb(0.675) = 88.889 x 0.675^2/2 - 65.844 x 0.675^3/6 = 20.25 -
  // 3.375 = 16.875, Td = 16.875/0.3825 = 44.118.
  e.ehe = 2008;
  r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Td, 44.118, 0.001);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{kAvisoTerreno, kAvisoZapata}));
}

TEST(ZapCorrCalc, SoilBlockBeyondTheKernIsTheEquivalentWidth) {
  // B 2.40, h 0.40, N 30, M 16: Ntot = 30 + 2.3 x 2.4 x 0.4 = 32.208, e =
  // 0.49677 > 0.40, sigma = 32.208/(2.4 - 0.99354) = 22.900 (not 4 Ntot /
  // (3 B (B - 2e)) = 12.72).
  EntradaZapCorr e = Base();
  e.B = 2.4;
  e.h = 0.4;
  e.N = 30;
  e.M = 16;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.triangular);
  EXPECT_NEAR(r.sigma_ref, 22.900, 0.001);
}

TEST(ZapCorrCalc, DesignBlockBeyondTheKernIsTheNoTensionTriangle) {
  // B 1.50, N 40, M 18: Nd 60, Md 27, e_d 0.45 > 0.25. Triangle over 3 (0.75
  // - 0.45) = 0.90, peak 2 x 60/0.90 = 133.33 (the linear law's edge: 40 +
  // 6 x 27/2.25 = 112), slope 148.15. R1d = 133.33 x 0.75 - 148.15 x
  // 0.75^2/2 = 58.333; moment 133.33 x 0.28125 - 148.15 x 0.0703125 =
  // 27.083, x1 = 0.46429 (linear: 57 and 0.43421).
  EntradaZapCorr e = Rigida();
  e.M = 18;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.R1d, 58.333, 0.001);
  EXPECT_NEAR(r.x1, 0.46429, 1e-5);
}

TEST(ZapCorrCalc, NegativeMomentChecksAsItsMagnitude) {
  // M = +-5 on the defaults: e_d 7.5/60 = 0.125, linear; R1d = 30 + 1.5 x
  // 7.5/1.5 = 37.5, x1 = 0.375 (30 + 10)/37.5 = 0.4, Td = 37.5 x 0.325 /
  // 0.3825 = 31.863, 0.633; e = 5/41.725 = 0.11983, sigma = 27.817 (1 + 3 x
  // 0.11983/1.5) = 34.483, 0.725. The same with -12 (triangular) and on the
  // flexible footing.
  for (EntradaZapCorr e : {Rigida(), Triangular(), Flexible()}) {
    for (int ehe : {1998, 2008}) {
      e.ehe = ehe;
      if (e.M == 0) e.M = 5;
      const ResultadoZapCorr pos = Calc_Zap_corrida(e);
      e.M = -e.M;
      const ResultadoZapCorr neg = Calc_Zap_corrida(e);
      e.M = -e.M;
      ASSERT_TRUE(pos.calculado && neg.calculado);
      EXPECT_EQ(pos.coef_terreno, neg.coef_terreno);
      EXPECT_EQ(pos.coef_zapata, neg.coef_zapata);
      EXPECT_EQ(pos.ancho_reducido, neg.ancho_reducido);
      EXPECT_EQ(pos.avisos, neg.avisos);
    }
  }
  EntradaZapCorr e = Rigida();
  e.M = -5;
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  EXPECT_NEAR(r.Td, 31.863, 0.001);
  EXPECT_NEAR(r.coef_zapata, 0.6173, 1e-4);  // 19.669/31.863
  EXPECT_NEAR(r.sigma_ref, 34.483, 0.001);
  EXPECT_NEAR(r.coef_terreno, 0.7250, 1e-4);
}

TEST(ZapCorrCalc, Refusals) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaZapCorr&, double, double);
    int msg;
  };
  const Caso casos[] = {
      {"N 0", [](EntradaZapCorr& e, double, double) { e.N = 0; }, kRechazoAxil},
      {"N -10", [](EntradaZapCorr& e, double, double) { e.N = -10; }, kRechazoAxil},
      {"N 0, M 3", [](EntradaZapCorr& e, double, double) { e.N = 0; e.M = 3; }, kRechazoAxil},
      {"a = B", [](EntradaZapCorr& e, double, double) { e.a = 1.5; }, kRechazoVuelo},
      {"a > B", [](EntradaZapCorr& e, double, double) { e.a = 2; }, kRechazoVuelo},
      // 2 x 30 = 60 = 40 x 1.5: the design resultant on the edge.
      {"M on the edge", [](EntradaZapCorr& e, double, double) { e.M = -30; },
       kRechazoExcentricidad},
      // N 5, M 4: e = 4/6.725 = 0.595 inside, e_d = 0.80 >= 0.75 outside.
      {"e_d outside", [](EntradaZapCorr& e, double, double) { e.N = 5; e.M = 4; },
       kRechazoExcentricidad},
      {"h = cover", [](EntradaZapCorr& e, double, double) { e.h = 0.05; }, kRechazoDimensiones},
      {"B 0", [](EntradaZapCorr& e, double, double) { e.B = 0; }, kRechazoDimensiones},
      {"a negative", [](EntradaZapCorr& e, double, double) { e.a = -0.3; }, kRechazoDimensiones},
      {"gamma 0", [](EntradaZapCorr& e, double, double) { e.coef_may = 0; }, kRechazoDimensiones},
      {"Fcd 0", [](EntradaZapCorr& e, double, double) { e.Fcd = 0; }, kRechazoDimensiones},
      {"soil negative", [](EntradaZapCorr& e, double, double) { e.SigAdm = -1; },
       kRechazoDimensiones},
      {"bars negative", [](EntradaZapCorr& e, double, double) { e.transversal.n = -5; },
       kRechazoDimensiones},
      {"N inf", [](EntradaZapCorr& e, double i, double) { e.N = i; }, kRechazoDimensiones},
      {"M nan", [](EntradaZapCorr& e, double, double n) { e.M = n; }, kRechazoDimensiones},
      {"B inf", [](EntradaZapCorr& e, double i, double) { e.B = i; }, kRechazoDimensiones},
      {"diam nan", [](EntradaZapCorr& e, double, double n) { e.longitudinal.diam = n; },
       kRechazoDimensiones},
  };
  for (const Caso& c : casos) {
    EntradaZapCorr e = Rigida();
    c.cambia(e, inf, nan);
    const ResultadoZapCorr r = Calc_Zap_corrida(e);
    EXPECT_FALSE(r.calculado) << c.nombre;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.nombre;
    EXPECT_TRUE(r.avisos.empty()) << c.nombre;
  }
  // Just inside the edge, and no bars at all, are checked, not refused.
  EntradaZapCorr e = Rigida();
  e.M = 29.99;
  EXPECT_TRUE(Calc_Zap_corrida(e).calculado);
  e = Flexible();
  e.transversal = {0, 0};
  const ResultadoZapCorr r = Calc_Zap_corrida(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.coef_zapata, 0);
  EXPECT_EQ(r.avisos.back().msg, kAvisoZapata);
}

TEST(ZapCorrCalc, ExtremeValuesGiveFiniteResultsOrARefusal) {
  const double valores[] = {1e-9, 1e-3, 0.3, 1, 40, 1e3, 1e6, 1e12, 1e300, -1, -1e300};
  for (double v : valores) {
    for (int campo = 0; campo < 8; ++campo) {
      EntradaZapCorr e = Flexible();
      double* p[] = {&e.a, &e.B, &e.h, &e.N, &e.M, &e.SigAdm, &e.transversal.n, &e.longitudinal.diam};
      *p[campo] = v;
      const ResultadoZapCorr r = Calc_Zap_corrida(e);
      if (!r.calculado) {
        EXPECT_NE(r.rechazo.msg, 0) << campo << " " << v;
        continue;
      }
      for (double x : {r.coef_terreno, r.coef_zapata, r.sigma_ref, r.Td, r.Mds, r.Vd, r.TT, r.TL})
        EXPECT_TRUE(std::isfinite(x)) << campo << " " << v;
    }
  }
}

}  // namespace
}  // namespace zv::zap_corr

namespace zv::zap_corr {
namespace {

// Across the rigid limit (h = (B - a)/4) a thinner strip footing never
// passes more: 250 wide under a 30 wall, limit h 0.55; at it (d 0.50,
// EHE-98) the tie asks 30 x 0.55/(0.85 x 0.50) = 38.82 t of 5Ø12 at 34783 =
// 19.67 t: 0.507, and the flexible step below keeps the tie.
TEST(ZapCorrUmbral, ThinnerThanTheRigidLimitNeverPassesMore) {
  for (int ehe : {1998, 2008})
    for (double fyk : {40000.0, 50000.0})
      for (double M : {0.0, 8.0}) {
        EntradaZapCorr e = prueba_zap_corr::Flexible();
        e.ehe = ehe;
        e.Fyk = fyk;
        e.Fyd = fyk / 1.15;
        e.M = M;
        double anterior = 1e9;
        for (double h = 0.70; h > 0.299; h -= 0.005) {
          SCOPED_TRACE(::testing::Message() << ehe << " " << fyk << " M " << M << " h " << h);
          e.h = h;
          const ResultadoZapCorr r = Calc_Zap_corrida(e);
          ASSERT_TRUE(r.calculado);
          EXPECT_LE(r.coef_zapata, anterior + 1e-9);
          anterior = r.coef_zapata;
        }
      }
  EntradaZapCorr e = prueba_zap_corr::Flexible();
  e.h = 0.55;
  EXPECT_TRUE(Calc_Zap_corrida(e).rigida);
  EXPECT_NEAR(Calc_Zap_corrida(e).coef_zapata, 0.5067, 1e-3);
}

}  // namespace
}  // namespace zv::zap_corr

namespace zv::zap_corr {
namespace {

using namespace prueba_zap_corr;

// Beyond the middle third the soil takes sigma = V/(B - 2e), e = M/V, so
// sigma = V^2/(V B - 2 M) and d sigma/d V = V (V B - 4 M)/(V B - 2 M)^2:
// more wall load eases the soil while e > B/4 and loads it within. Defaults
// 150 x 50 (own weight 2.3 x 1.5 x 0.5 = 1.725 t), M = 20 t·m/m, soil 25:
//   N 40: V 41.725, e 20/41.725 = 0.47933 > 0.375, B - 2e = 0.54134,
//         sigma 77.077, soil 25/77.077 = 0.32435;
//   N 44: V 45.725, e 0.43740, B - 2e = 0.62521, sigma 73.136, 0.34183;
//   N 60: V 61.725, e 0.32402 < 0.375, B - 2e = 0.85196, sigma 72.450,
//         0.34506;
//   N 70: V 71.725, e 0.27884, B - 2e = 0.94232, sigma 76.116, 0.32845.
// The quarter width falls at V = 4 M / B = 53.333 (N 51.608): the soil's
// coefficient rises up to it and falls past it.
TEST(ZapCorrCalc, MoreWallLoadEasesTheSoilOnlyBeyondAQuarterOfTheWidth) {
  struct Caso {
    double N, sigma, coef;
  };
  const Caso casos[] = {{40, 77.077, 0.32435}, {44, 73.136, 0.34183},
                        {60, 72.450, 0.34506}, {70, 76.116, 0.32845}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.N);
    EntradaZapCorr e = Rigida();
    e.N = c.N;
    e.M = 20;
    const ResultadoZapCorr r = Calc_Zap_corrida(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.triangular);
    EXPECT_NEAR(r.sigma_ref, c.sigma, 0.001);
    EXPECT_NEAR(r.coef_terreno, c.coef, 1e-5);
  }
}

// The rigid defaults (B 1.5, a 0.30, d 0.45, Nd 1.5 N, Md 1.5 M): the tie
// is a strut from the wall's load, 0.25 a off the axis, to the block's
// resultant. M 24: Md 36; N 40, Nd 60, e 0.6 > B/3, the whole triangle
// (contact 3 (0.75 - 0.6) = 0.45) in the half, R1d 60, x1 0.6: EHE-98
// (36 - 0.075 x 60)/(0.85 x 0.45) = 31.5/0.3825 = 82.353 t, EHE-08 the
// moment at 0.675 from the edge 60 (0.675 - 0.15) = 31.5, the same. N 60:
// Nd 90, e 0.4, contact 1.05, peak 171.43: 90 (0.675 - 0.35) = 29.25 plus
// the block past 0.75 (7.347 t at 0.175 beyond 0.675) = 30.536, 79.832 t;
// EHE-08 plus the part past 0.675 (11.48 t at 0.125) = 30.685, 80.222 t.
// The tie falls with N: the bars read safer, rightly. M 16.2 (Md 24.3):
// N 40, e 0.405, beyond B/4 = 0.375 where the peak falls, yet the
// contact 1.035 (peak 115.94) reaches past the axis: 60 (0.675 - 0.345) +
// 4.549 x 0.17 = 20.573, 53.787 t; N 60, e 0.27, contact 1.44, peak 125:
// 90 (0.675 - 0.48) + 20.664 x 0.305 = 23.853, 62.360 t: it rises.
TEST(ZapCorrCalc, TieFallsWithMoreLoadOnlyWhileTheBlocksMomentDoes) {
  struct Caso {
    int ehe;
    double M, td40, td60;
  } casos[] = {{1998, 24, 82.353, 79.832}, {2008, 24, 82.353, 80.222},
               {1998, 16.2, 53.787, 62.360}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.ehe << " " << c.M);
    EntradaZapCorr e = Rigida();
    e.ehe = c.ehe;
    e.M = c.M;
    e.N = 40;
    const ResultadoZapCorr r40 = Calc_Zap_corrida(e);
    e.N = 60;
    const ResultadoZapCorr r60 = Calc_Zap_corrida(e);
    ASSERT_TRUE(r40.calculado && r60.calculado);
    EXPECT_NEAR(r40.Td, c.td40, 0.001);
    EXPECT_NEAR(r60.Td, c.td60, 0.001);
  }
}

}  // namespace
}  // namespace zv::zap_corr
