// The beam-section bending check against hand calculations. Defaults of the
// window: b 30, h 50 cm, cover 25 mm, stirrup Ø8, layer 1 5 Ø25, top 2 Ø12,
// HA-25, B-500-S: fcd = 2500/1.5 = 1666.67, fyd = 50000/1.15 = 43478.26 t/m2.
//   T = 5·π·0.0125²·43478.26 = 106.71 t; Ftop = 2·π·0.006²·43478.26 = 9.835 t
//   r = 0.025 + 0.008 + 0.0125 = 0.0455; d = 0.4545; d' = 0.039; z = 0.4155
//   ylim = 0.494·0.4545 = 0.22452; Mlim = (0.4545 − 0.11226)·0.3·1666.67·0.22452 = 38.42 t·m
#include "section_checker/calc_secc_flx_vig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

namespace zv {
namespace {

EntradaSeccFlxVig SeccDefecto() {
  EntradaSeccFlxVig e;
  e.b = 0.30;
  e.h = 0.50;
  e.B = 0.70;
  e.hf = 0.10;
  e.c = 0.025;
  e.s = 0.020;
  e.diametro_cercos = 8;
  e.capas[0] = {true, {5, 25}, {2, 12}, false};
  e.capas[1] = {false, {2, 12}, {2, 12}, false};
  e.capas[2] = {false, {2, 12}, {2, 12}, false};
  e.superior = {true, {2, 12}, {2, 12}, false};
  e.fck = 2500;
  e.fyk = 50000;
  e.ehe = 2008;
  e.M = 40;
  return e;
}

struct CasoSecc {
  const char* nombre;
  int ehe;
  double M, N;      // t·m, t
  double x;         // m
  int dominio;
  double U1, U2;    // t
  double kT, kC;    // 1000: no demand
  double k;         // the section's, by strain compatibility
};

// The faces' coefficients take the compressed bars at no more than 400 N/mm2
// (EHE art. 40.2): the top bars' 2·π·0.006²·40000 = 9.048 t from domain 2
// on, the bottom bars' 5·π·0.0125²·40000 = 98.17 t in domain 5. The
// section's coefficient k is its moment capacity by strain compatibility
// with the axial force held over the design moment (and the axial capacity
// over the axial force), from an independent integration of the
// parabola-rectangle (400 strips; 5Ø25 at 0.2045 below the centre, 2Ø12 at
// 0.211 above, tension at 43478 t/m2, compression at most 40000, the strain
// limit 10 ‰ at the bottom bars): Mu 38.35 t·m at N 0 (EHE-98 block at
// 0.85·fcd: 36.42).
TEST(CalcSeccFlxVig, DefaultsAndLoadCasesAgainstHandCalculation) {
  const CasoSecc casos[] = {
      // 400 kN·m: M 40 > Mlim 38.42 → x = ylim, U2 = (40 − 38.42)/0.4155 = 3.80,
      // U1 = 0.3·1666.67·0.22452 + 3.80 = 116.06; 106.71/116.06 = 0.919; 9.048/3.80 = 2.381;
      // k = 38.35/40 = 0.959.
      {"defaults", 2008, 40, 0, 0.2245, 3, 116.06, 3.80, 0.919, 2.381, 0.959},
      // 100 kN·m: x = (227.25 − √(227.25² − 2·500·10))/500 = 0.0464 ≤ 0.2072·d = 0.0942
      // → domain 2, U1 = 500·0.0464 = 23.18; 106.71/23.18 = 4.604; k = 38.35/10 = 3.835.
      {"100 kN·m", 2008, 10, 0, 0.0464, 2, 23.18, 0, 4.604, 1000, 3.835},
      // N +50 t, M 1: U1 = 50·0.211/0.4155 + 1/0.4155 = 27.80,
      // U2 = 50·0.2045/0.4155 − 2.41 = 22.20 > 0 → domain 1; 106.71/27.80 = 3.839,
      // 9.835/22.20 = 0.443 (the top bars in tension, at fyd); k: the bars alone in
      // tension, (106.71 + 9.835)/50 = 2.331.
      {"tension", 2008, 1, 50, 0, 1, 27.80, 22.20, 3.839, 0.443, 2.331},
      // N −50 t, M 20: the balanced block stands at ylim 0.22452 m (0.8/(43478.26/70000 + 1)
      // = 0.4935, taken as 0.494), and eb = (0.11226 − 0.039)·(0.22452·0.3·1666.67/−50) + 0.211 =
      // 0.07326·(112.26/−50) + 0.211 = 0.0465; e = 0.4 > eb; Ms = 20 + 0.2045·50 = 30.22 < Mlim;
      // x = (227.25 − √(227.25² − 1000·30.225))/500 = 0.1618; U1 = 80.9 − 50 = 30.90;
      // 106.71/30.90 = 3.453; k = Mu(50 t) 34.09/20 = 1.705.
      {"compression", 2008, 20, -50, 0.1618, 3, 30.90, 0, 3.453, 1000, 1.705},
      // EHE-98, block 0.85·1666.67 = 1416.67: Mlim = 0.34224·0.3·1416.67·0.22452 = 32.66;
      // U2 = (40 − 32.66)/0.4155 = 17.67; U1 = 425·0.22452 + 17.67 = 113.09 →
      // 106.71/113.09 = 0.944, 9.048/17.67 = 0.512; k = 36.42/40 = 0.910.
      {"EHE-98 defaults", 1998, 40, 0, 0.2245, 3, 113.09, 17.67, 0.944, 0.512, 0.910},
      // EHE-98 100 kN·m: fc·b = 425; 425·0.4545 = 193.16;
      // x = (193.16 − √(193.16² − 850·10))/425 = 0.0551; U1 = 23.42 → 106.71/23.42 = 4.556;
      // k = 36.42/10 = 3.642.
      {"EHE-98 100 kN·m", 1998, 10, 0, 0.0551, 2, 23.42, 0, 4.556, 1000, 3.642},
      // N −260 t, M 5: e = 0.0192 ≤ eb = 0.07326·(112.26/−260) + 0.211 = 0.1794;
      // 0.211 − 0.0192 = 0.1918 < 0.211·(1666.67·0.15/260) = 0.2029: the block that
      // balances the moment about the top bars, 260·0.211 − 5 = 49.86 = 500·y·(y/2 −
      // 0.039), fits in the depth: y = (19.5 + √(19.5² + 1000·49.86))/500 = 0.4873,
      // domain 4, bottom bars idle; U2 = 260 − 500·0.4873 = 16.36 → 9.048/16.36 = 0.553
      // (the 0.8 factor on this switch read domain 5 with U2 17.03). k: squash load
      // 250 + 98.17 + 9.05 = 357.2 t; Mu(260 t) = 0.915 t·m, 0.915/5 = 0.183.
      {"domain 4, the block within the depth", 2008, 5, -260, 0.4873, 4, 0, 16.36, 1000, 0.553,
       0.183},
      // N −300 t, M 5: 0.211 − 0.0167 = 0.1943 ≥ 0.211·250/300 = 0.1758: domain 5, the
      // block fills h; S = 300 − 250 = 50 t shared about the centre with each face at its
      // own arm (0.211 above, 0.2045 below): U1 = (50·0.211 − 5)/0.4155 = 13.357, U2 =
      // (50·0.2045 + 5)/0.4155 = 36.643; 98.17/13.357 = 7.350, 9.048/36.643 = 0.247. k:
      // the bottom bars put the plastic centroid (9.05·0.211 − 98.17·0.2045)/357.2 =
      // 0.051 m below the centre, and at 300 t no moment compressing the top is left: 0.
      {"domain 5, both faces", 2008, 5, -300, 0.50, 5, 13.357, 36.643, 7.350, 0.247, 0},
  };
  for (const CasoSecc& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaSeccFlxVig e = SeccDefecto();
    e.ehe = c.ehe;
    e.M = c.M;
    e.N = c.N;
    const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.T, 106.71, 0.005);
    EXPECT_NEAR(r.Ftop, 9.835, 0.005);
    EXPECT_NEAR(r.r, 0.0455, 1e-9);
    EXPECT_NEAR(r.d, 0.4545, 1e-9);
    EXPECT_NEAR(r.dp, 0.039, 1e-9);
    EXPECT_NEAR(r.x, c.x, 0.0006);
    EXPECT_EQ(r.dominio, c.dominio);
    EXPECT_NEAR(r.U1, c.U1, 0.006);
    EXPECT_NEAR(r.U2, c.U2, 0.006);
    EXPECT_NEAR(r.kT, c.kT, 0.006);
    EXPECT_NEAR(r.kC, c.kC, 0.006);
    EXPECT_NEAR(r.k, c.k, 0.005);
  }
}

// Strong top bars just below a shallow neutral axis pull a little and lift
// the concrete's resultant: 41 x 40, cover 25, stirrups o 8, bottom 2 o 12,
// top 2 o 25, HA-25, B 400 S (fyd 34782.6), M 2.5095 t·m.
//   T = 2.262e-4 x 34782.6 = 7.868 t at d = 0.40 - 0.025 - 0.008 - 0.006 =
//   0.361; top 9.817e-4 m2 at d' = 0.025 + 0.008 + 0.0125 = 0.0455.
//   Pivot A (10 per mille at d), top fibre 1.1808 per mille (eta 0.5904):
//   x = 0.361 x 1.1808/11.1808 = 0.038124; the parabola's force 1666.67 x
//   0.41 x 0.038124 x (eta - eta2/3) = 12.353 t, its resultant (2eta/3 -
//   eta2/4)/(eta - eta2/3) x x = 0.024638 above the axis, 0.013486 below
//   the top; the top bars at 1.1808 x (0.038124 - 0.0455)/0.038124 =
//   -0.2285 per mille pull 2e7 x 0.0002285 x 9.817e-4 = 4.486 t; 12.353 =
//   7.868 + 4.486. Mu = 12.353 x (0.361 - 0.013486) - 4.486 x (0.361 -
//   0.0455) = 4.2930 - 1.4152 = 2.8777; k = 2.8777/2.5095 = 1.1467.
//   The block over the tension bars alone would read 7.868 x (0.361 -
//   0.011514/2) = 2.7950 (1.1138).
TEST(CalcSeccFlxVig, TopBarsJustBelowAShallowNeutralAxis) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.b = 0.41;
  e.h = 0.40;
  e.fyk = 40000;
  e.capas[0] = {true, {2, 12}, {2, 12}, false};
  e.superior = {true, {2, 25}, {2, 25}, false};
  e.M = 2.5095;
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.T, 7.868, 0.001);
  EXPECT_NEAR(r.d, 0.361, 1e-9);
  EXPECT_NEAR(r.dp, 0.0455, 1e-9);
  EXPECT_NEAR(r.k, 1.1467, 0.0005);
}

TEST(CalcSeccFlxVig, WarningsMinimumsAndDuctilityOfTheDefaults) {
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(SeccDefecto());
  EXPECT_NEAR(r.Mlim, 38.42, 0.005);
  // Tmin = 0.04·0.15·1666.67 = 10.0; Tgeo = 0.0028·0.15·43478.26 = 18.26: no minimum warning.
  EXPECT_NEAR(r.Tmin, 10.0, 0.005);
  EXPECT_NEAR(r.Tgeo, 18.26, 0.005);
  // Δ = 106.71/250 − 9.835/250 = 0.3875 → 56 − 181.25·0.3875 < 0: none, not ductile.
  EXPECT_NEAR(r.Delta, 0.3875, 0.0005);
  EXPECT_FALSE(r.ductil);
  EXPECT_EQ(r.redistribucion, 0);
  EXPECT_EQ(r.avisos, (std::vector<AvisoSecc>{{1453, 1451}}));

  EntradaSeccFlxVig e = SeccDefecto();
  e.M = 1, e.N = 50;  // domain 1 with k 0.45: only the tension-section warning
  EXPECT_EQ(CalculaSeccFlxVig(e).avisos, (std::vector<AvisoSecc>{{1441}}));
}

TEST(CalcSeccFlxVig, RedistributionSteps) {
  bool ductil = false;
  // 56 − 181.25·0.3 = 1.625
  EXPECT_NEAR(RedistribucionSecc(0.3, ductil), 1.625, 1e-9);
  EXPECT_TRUE(ductil);
  // 56 − 181.25·0.31 = −0.19 → 0, not ductile
  EXPECT_EQ(RedistribucionSecc(0.31, ductil), 0);
  EXPECT_FALSE(ductil);
  // 0.1 ≤ Δ < 0.18: 56 − (1.1Δ + 0.06)·125 ≥ 23.75 → capped at 20
  EXPECT_EQ(RedistribucionSecc(0.15, ductil), 20);
  EXPECT_TRUE(ductil);
  EXPECT_EQ(RedistribucionSecc(0.05, ductil), 20);
  EXPECT_EQ(RedistribucionSecc(0.42, ductil), 0);
  EXPECT_FALSE(ductil);
}

TEST(CalcSeccFlxVig, MechanicalMinimumPercentageIsCutNotRounded) {
  // T = 0.8525·Tmin: trunc(0.8525·10000)/100 = 85.25 (computed in double).
  EntradaSeccFlxVig e = SeccDefecto();
  const ResultadoSeccFlxVig base = CalculaSeccFlxVig(e);
  // One bar group whose capacity is 0.8525·Tmin: choose n = 1 and scale fyk
  // is not possible, so scale the width instead: Tmin = 0.04·b·h·fcd.
  e.b = base.T / (0.8525 * 0.04 * e.h * base.fcd);
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos[0].mensaje, 443);
  EXPECT_DOUBLE_EQ(r.avisos[0].porcentaje, 85.25);
}

TEST(CalcSeccFlxVig, LowerLayersActAtTheirOwnDepth) {
  // Layer 2 = 3 Ø25, separation 20 mm, 300 kN·m: F2 = 3·π·0.0125²·43478.26 = 64.03;
  // d2 = 0.4545 − (0.0125 + 0.020 + 0.0125) = 0.4095; T = 106.71 + 64.03 = 170.74;
  // d = (106.71·0.4545 + 64.03·0.4095)/170.74 = 0.4376; ylim = 0.2162;
  // Mlim = (0.4376 − 0.1081)·0.3·1666.67·0.2162 = 35.62 > 30 →
  // x = (218.8 − √(218.8² − 1000·30))/500 = 0.1702; U1 = 85.10 → 170.74/85.10 = 2.006.
  EntradaSeccFlxVig e = SeccDefecto();
  e.capas[1] = {true, {3, 25}, {2, 12}, false};
  e.M = 30;
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.T, 170.74, 0.01);
  EXPECT_NEAR(r.capas_d[1], 0.4095, 1e-9);
  EXPECT_NEAR(r.d, 0.4376, 0.00005);
  EXPECT_NEAR(r.Mlim, 35.62, 0.01);
  EXPECT_NEAR(r.x, 0.1702, 0.0005);
  EXPECT_NEAR(r.U1, 85.10, 0.01);
  EXPECT_NEAR(r.kT, 2.006, 0.005);
  EXPECT_NEAR(r.r, 0.0455, 1e-9);  // the cover stays layer 1's
}

TEST(CalcSeccFlxVig, TSection) {
  // B 70, hf 10: Mf = (0.4545 − 0.05)·0.7·1666.67·0.1 = 47.19;
  // MD = 0.4045·0.4·1666.67·0.1 + 38.42 = 65.39.
  EntradaSeccFlxVig e = SeccDefecto();
  e.en_t = true;
  // 400 kN·m < Mf: x = (530.25 − √(530.25² − 2·1166.67·40))/1166.67 = 0.0830, domain 2,
  // U1 = 1166.67·0.0830 = 96.85 → 106.71/96.85 = 1.102.
  ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.Mf, 47.19, 0.005);
  EXPECT_NEAR(r.MD, 65.39, 0.005);
  EXPECT_NEAR(r.x, 0.0830, 0.0005);
  EXPECT_EQ(r.dominio, 2);
  EXPECT_NEAR(r.U1, 96.85, 0.01);
  EXPECT_NEAR(r.kT, 1.102, 0.005);
  // 500 kN·m: Mf ≤ 50 < MD; cT = 50 − 26.97 = 23.03; x = (227.25 − √(227.25² − 1000·23.03))/500
  // = 0.1162, domain 3; U1 = 66.67 + 58.10 = 124.77 → 106.71/124.77 = 0.855.
  e.M = 50;
  r = CalculaSeccFlxVig(e);
  EXPECT_NEAR(r.x, 0.1162, 0.0005);
  EXPECT_EQ(r.dominio, 3);
  EXPECT_NEAR(r.U1, 124.77, 0.01);
  EXPECT_NEAR(r.kT, 0.855, 0.005);
}

// "Superior" cleared hides the top picker: no top bars, and d' stands at
// the stirrups' inner face, 0.025 + 0.008 = 0.033, whatever diameter the
// hidden picker still holds (its Ø12 or a Ø25 left there read 0.039 and
// 0.0455, moving the faces' split).
TEST(CalcSeccFlxVig, NoTopBarsWhenSuperiorIsCleared) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.superior.activa = false;
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_EQ(r.Ftop, 0);
  EXPECT_NEAR(r.dp, 0.033, 1e-9);
  for (int diametro : {6, 25, 32}) {
    SCOPED_TRACE(diametro);
    EntradaSeccFlxVig g = e;
    g.superior.g1.diametro = diametro;
    g.superior.segundo = true;
    g.superior.g2 = {3, diametro};
    const ResultadoSeccFlxVig o = CalculaSeccFlxVig(g);
    ASSERT_EQ(o.rechazo, 0);
    for (auto [a, b] : {std::pair{o.dp, r.dp}, {o.x, r.x}, {o.U1, r.U1}, {o.U2, r.U2},
                        {o.kT, r.kT}, {o.kC, r.kC}, {o.k, r.k}})
      EXPECT_EQ(a, b);
  }
  EXPECT_EQ(r.kC, 0);
  // The faces' split asks the absent top bars for 3.80 t (kC 0); the section
  // itself, 5Ø25 alone by strain compatibility, takes 36.80 t·m: 0.920.
  EXPECT_NEAR(r.k, 0.920, 0.005);
  EXPECT_EQ(r.avisos, (std::vector<AvisoSecc>{{1453, 1451}, {1453, 1452}}));
}

TEST(CalcSeccFlxVig, Refusals) {
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaSeccFlxVig&);
    int rechazo;
  };
  const Caso casos[] = {
      {"cover NO", [](EntradaSeccFlxVig& e) { e.sin_recubrimiento = true; }, kSeccRechazoDurabilidad},
      {"b 0", [](EntradaSeccFlxVig& e) { e.b = 0; }, kSeccRechazoAncho},
      {"b negative", [](EntradaSeccFlxVig& e) { e.b = -0.3; }, kSeccRechazoAncho},
      {"h 0", [](EntradaSeccFlxVig& e) { e.h = 0; }, kSeccRechazoCanto},
      {"d ≤ 0", [](EntradaSeccFlxVig& e) { e.h = 0.04; }, kSeccRechazoUtil},
      // h 0.08: d = 0.0345 < d' = 0.039.
      {"z ≤ 0", [](EntradaSeccFlxVig& e) { e.h = 0.08; }, kSeccRechazoBrazo},
      // h 0.078 with Ø6 below: d = 0.042, z = 0.003 > 0, but h = 2·0.039.
      {"h ≤ 2d'", [](EntradaSeccFlxVig& e) { e.h = 0.078; e.capas[0].g1.diametro = 6; }, kSeccRechazoRecubSup},
      {"negative moment", [](EntradaSeccFlxVig& e) { e.M = -1; }, kSeccRechazoMomento},
      {"no load", [](EntradaSeccFlxVig& e) { e.M = 0; e.N = 0; }, kSeccRechazoSinCarga},
      {"T hf 0", [](EntradaSeccFlxVig& e) { e.en_t = true; e.hf = 0; }, kSeccRechazoAla},
      {"T hf ≥ h", [](EntradaSeccFlxVig& e) { e.en_t = true; e.hf = 0.5; }, kSeccRechazoAla},
      // The T's cases balance the moment alone: 1000 kN of tension on b 25, B 80, hf 8, h 55 with
      // 650 m·kN gave 1.54 with the force dropped (0.85 by strain compatibility); either sign.
      {"T with tension",
       [](EntradaSeccFlxVig& e) {
         e.en_t = true, e.b = 0.25, e.B = 0.80, e.hf = 0.08, e.h = 0.55, e.M = 65, e.N = 100;
       },
       kSeccRechazoAxilT},
      {"T with compression", [](EntradaSeccFlxVig& e) { e.en_t = true; e.N = -10; }, kSeccRechazoAxilT},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaSeccFlxVig e = SeccDefecto();
    c.cambia(e);
    EXPECT_EQ(CalculaSeccFlxVig(e).rechazo, c.rechazo);
  }
}

TEST(CalcSeccFlxVig, DomainFourDiscriminantIsNeverNegative) {
  // With N < 0 and e ≤ eb, c4 = |N|·(e − (h/2 − d')) ≤ fc·b·d'²/2, so the
  // discriminant (fc·b·d')² − 2·fc·b·c4 is ≥ 0 up to rounding.
  std::mt19937 gen(56);
  std::uniform_real_distribution<double> u(0, 1);
  int vistos = 0;
  for (int i = 0; i < 20000; ++i) {
    EntradaSeccFlxVig e = SeccDefecto();
    e.b = 0.15 + 0.6 * u(gen);
    e.h = 0.25 + 0.9 * u(gen);
    e.ehe = u(gen) < 0.5 ? 1998 : 2008;
    e.fyk = u(gen) < 0.5 ? 40000 : 50000;
    e.N = -(10 + 800 * u(gen));
    e.M = 100 * u(gen) * e.h;
    const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
    if (r.rechazo || r.dominio != 4) continue;
    ++vistos;
    const double escala = std::pow(r.fc * e.b * r.dp, 2);
    EXPECT_GE(r.discriminante4, -1e-9 * escala);
  }
  EXPECT_GT(vistos, 100);
}

TEST(CalcSeccFlxVig, SweepOfExtremesGivesFiniteResultsOrARefusal) {
  const double valores[] = {0, -1, 1e-9, 0.001, 1, 100, 1e6, 1e300};
  for (double v : valores) {
    for (int campo = 0; campo < 8; ++campo) {
      EntradaSeccFlxVig e = SeccDefecto();
      switch (campo) {
        case 0: e.b = v; break;
        case 1: e.h = v; break;
        case 2: e.c = v; break;
        case 3: e.s = v; break;
        case 4: e.M = v; break;
        case 5: e.N = v; break;
        case 6: e.N = -v; break;
        case 7: e.en_t = true; e.B = v; break;
      }
      const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
      if (r.rechazo) continue;
      for (double x : {r.x, r.U1, r.U2, r.kT, r.kC, r.k, r.redistribucion})
        EXPECT_TRUE(std::isfinite(x)) << campo << " " << v;
    }
  }
}

// Domains 4 and 5 compress the faces their demands load: a wholly compressed
// section strains no bar past 2 ‰, so the bars give 2 ‰·200000 = 400 N/mm²,
// not fyd (fyc,d is the cap the check holds, kFycdMaxSecc).
// Hand case, EHE-08: 30 × 30, cover 25, stirrups Ø8, 3Ø25 in layer 1 and on
// top, N −270 t, M 0.5 t·m: d' = 0.025 + 0.008 + 0.0125 = 0.0455, d =
// 0.2545, z = 0.209; e = 0.00185 → domain 5; b·fc·h = 150 t; top demand
// U2 = (270 − 150)/2 + 0.5/0.209 = 62.39 t against 3·π·0.0125²·fyc,d =
// 14.726e-4·40000 = 58.90 t: 58.90/62.39 = 0.944, Msg 1453 with 1452 (fyd
// gave 14.726e-4·43478 = 64.03: 1.03); the bottom bars' U1 = 60 − 2.39 =
// 57.61 t, 58.90/57.61 = 1.022, no warning of theirs. The section's own
// coefficient is 0: 270 t exceed its squash load 0.09·1666.67 + 2·58.90 =
// 267.8 t, no moment is left.
TEST(CalcSeccFlxVig, CompressedFacesAtMostFourHundred) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.h = 0.30;
  e.capas[0] = {true, {3, 25}, {2, 12}, false};
  e.superior = {true, {3, 25}, {2, 12}, false};
  e.N = -270, e.M = 0.5;
  ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_EQ(r.dominio, 5);
  const double As = 3 * 3.14159265358979 * 0.0125 * 0.0125;
  EXPECT_NEAR(r.U2, 60 + 0.5 / 0.209, 0.01);
  EXPECT_NEAR(r.kC, As * kFycdMaxSecc / 62.39, 0.005);
  EXPECT_NEAR(r.kC, 0.944, 0.005);
  EXPECT_NEAR(r.kT, 1.022, 0.005);
  EXPECT_EQ(r.k, 0);
  EXPECT_EQ(r.avisos, (std::vector<AvisoSecc>{{1453, 1452}}));

  // N stepped through domains 4 and 5, B 400 S (fyd 34783 < 40000:
  // unchanged) and B 500 S, both editions, M 0.5: whenever the section
  // passes, |N| stays within the squash load b·h·fc + (T + Ftop)·min(fyd,
  // fyc,d)/fyd; and the coefficient never rises as the compression grows.
  for (int ehe : {1998, 2008})
    for (double fyk : {40000.0, 50000.0}) {
      SCOPED_TRACE(testing::Message() << ehe << " " << fyk);
      e.ehe = ehe;
      e.fyk = fyk;
      double anterior = 1e9;
      int vistos = 0;
      for (double N = -120; N >= -400; N -= 5) {
        e.N = N;
        r = CalculaSeccFlxVig(e);
        ASSERT_EQ(r.rechazo, 0);
        if (r.dominio < 4) continue;
        ++vistos;
        const double cap = std::min(1.0, kFycdMaxSecc / r.fyd);
        if (r.k >= 1) {
          EXPECT_LE(-N, e.b * e.h * r.fc + (r.T + r.Ftop) * cap + 1e-6) << N;
        }
        EXPECT_LE(r.k, anterior + 1e-9) << N;
        anterior = r.k;
        // B 400 S yields below the cap: its faces keep fyd.
        if (fyk == 40000.0 && r.U2 > 0) {
          EXPECT_NEAR(r.kC, r.Ftop / r.U2, 1e-9);
        }
      }
      EXPECT_GT(vistos, 20);
    }
}

// The switch between domains 4 and 5 meets where the block that balances
// the moment about the top bars fills the depth, so the faces' demands run on
// without a jump. 30 × 50, 5Ø25 on both faces (d' = 0.0455, arms 0.2045
// each side of the centre, z 0.409), M 5 t·m, fc·b = 500 t/m:
//   the switch: |N|·0.2045 − 5 = 500·0.5·0.2045 → |N| = 274.45 t;
//   N −270: 270·0.2045 − 5 = 50.215 = 500·y·(y/2 − 0.0455), y = (22.75 +
//     √(22.75² + 1000·50.215))/500 = 0.4960, domain 4, U1 0, U2 = 270 − 248.0
//     = 22.01 t, kC = 98.17/22.01 = 4.46;
//   N −280: domain 5, S = 30, U1 = (30·0.2045 − 5)/0.409 = 2.775, U2 =
//     (30·0.2045 + 5)/0.409 = 27.225, kT = 98.17/2.775 = 35.4, kC = 3.606.
// The section's coefficient by strain compatibility (independent
// integration as above): Mu 33.26 t·m at 270 t and 31.64 at 280 t (6.65 and
// 6.33 times M), the squash load 250 + 2·98.17 = 446.35 t governs: 1.653 and
// 1.594. Stepped by 1 t from 260 to 290 t, the demands never jump and no
// coefficient rises.
TEST(CalcSeccFlxVig, DomainFourMeetsDomainFiveWhereTheBlockFillsTheDepth) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.capas[0] = {true, {5, 25}, {2, 12}, false};
  e.superior = {true, {5, 25}, {2, 12}, false};
  e.M = 5;
  struct Caso {
    double N, x, U1, U2, kT, kC, k;
    int dominio;
  } casos[] = {
      {-270, 0.4960, 0, 22.01, 1000, 4.46, 1.653, 4},
      {-280, 0.50, 2.775, 27.225, 35.4, 3.606, 1.594, 5},
  };
  ResultadoSeccFlxVig r;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.N);
    e.N = c.N;
    r = CalculaSeccFlxVig(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_EQ(r.dominio, c.dominio);
    for (auto [valor, esperado, tol] : {std::tuple{r.x, c.x, 0.0005}, {r.U1, c.U1, 0.005},
                                        {r.U2, c.U2, 0.01}, {r.kT, c.kT, 0.05},
                                        {r.kC, c.kC, 0.005}, {r.k, c.k, 0.005}})
      EXPECT_NEAR(valor, esperado, tol);
  }

  ResultadoSeccFlxVig antes;
  for (int i = 0; i <= 30; ++i) {
    e.N = -260 - i;
    SCOPED_TRACE(e.N);
    r = CalculaSeccFlxVig(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_EQ(r.dominio, -e.N < 274.45 ? 4 : 5);
    if (i > 0) {
      // One tonne more moves each demand by about a tonne, never by a jump.
      EXPECT_NEAR(r.U2, antes.U2, 1.0);
      EXPECT_NEAR(std::max(r.U1, 0.0), std::max(antes.U1, 0.0), 1.5);
      EXPECT_LE(r.kC, antes.kC + 1e-9);
      EXPECT_LE(r.k, antes.k + 1e-9);
    }
    antes = r;
  }
}

// Domains 3 and 4 meet where the tension bars' demand at the ductility limit
// vanishes. Defaults, M 40 t·m (top bars needed, Mlim 38.42): U1 = 112.26 +
// (40 + 0.2045·|N| − 38.42)/0.4155 − |N| = 116.06 − 0.50782·|N| = 0 at
// |N| = 228.55 t, where the top demand is 228.55 − 112.26 = 116.29 t:
//   N −226: domain 3, U1 = 1.296, U2 = (40 + 46.217 − 38.42)/0.4155 = 115.03;
//   N −232: domain 4, 232·0.211 − 40 = 8.952 = 500·y·(y/2 − 0.039), y =
//     0.2322, U2 = 232 − 116.10 = 115.90.
// The balanced eccentricity meets it there: with the block at ylim, eb =
// 0.211 − 0.07326·112.26/|N| = 40/|N| at |N| = (40 + 8.2244)/0.211 = 228.55 t.
// Stepped by 0.5 t, the top demand never jumps (a balanced depth of
// 0.8/(43478.26/73500 + 1) = 0.50266 put eb at 230.4 t, where it fell from
// 117.15 to 116.06; 0.8/(43478.26/70000 + 1) = 0.49349 below ylim's 0.494
// put domain 4 before 228.55 t).
TEST(CalcSeccFlxVig, DomainThreeMeetsDomainFourWhereTheTensionDemandVanishes) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.N = -226;
  ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  EXPECT_EQ(r.dominio, 3);
  EXPECT_NEAR(r.U1, 1.296, 0.005);
  EXPECT_NEAR(r.U2, 115.03, 0.01);
  e.N = -232;
  r = CalculaSeccFlxVig(e);
  EXPECT_EQ(r.dominio, 4);
  EXPECT_NEAR(r.x, 0.2322, 0.0005);
  EXPECT_NEAR(r.U2, 115.90, 0.01);
  // B 400 S (fyd 34 782.6, ylim 0.534·0.4545 = 0.242703, b·fc·ylim = 121.35,
  // Mlim = 121.35·(0.4545 − 0.121351) = 40.428): U1 = 121.35 + (40 + 0.2045·|N|
  // − 40.428)/0.4155 − |N| = 120.32 − 0.50782·|N| = 0 at |N| = 236.94 t, and
  // eb = 0.211 − 0.081351·121.35/|N| = 40/|N| at (40 + 9.9722)/0.211 = 236.94 t.
  const struct {
    double fyk, N_cambio;
  } aceros[] = {{50000, 228.55}, {40000, 236.94}};
  for (const auto& acero : aceros) {
    e.fyk = acero.fyk;
    double U2 = 0;
    for (int i = 0; i <= 40; ++i) {
      e.N = -std::round(acero.N_cambio) + 10 - 0.5 * i;
      SCOPED_TRACE(testing::Message() << acero.fyk << " N " << e.N);
      r = CalculaSeccFlxVig(e);
      ASSERT_EQ(r.rechazo, 0);
      EXPECT_EQ(r.dominio, -e.N < acero.N_cambio ? 3 : 4);
      if (i > 0) {
        EXPECT_NEAR(r.U2, U2, 0.4);
      }
      U2 = r.U2;
    }
  }
}

// The faces' split can pass where the section does not: in domain 4 it sets
// the bottom bars idle and the block at fc, while by strain compatibility
// they still pull. Defaults with 2Ø25 on top (d' = 0.0455, 2·π·0.0125²·40000
// = 39.27 t compressed), N −230 t, M 19 t·m: e = 0.0826 ≤ eb = 0.06676·(112.26/
// −230) + 0.2045 = 0.1719; 0.2045 − 0.0826 = 0.1219 < 0.2045·250/230 = 0.2223:
// domain 4, 230·0.2045 − 19 = 28.035 = 500·y·(y/2 − 0.0455), y = (22.75 +
// √(22.75² + 1000·28.035))/500 = 0.3834, U2 = 230 − 191.7 = 38.28 t, kC =
// 39.27/38.28 = 1.026. The section (independent integration, 5Ø25 at
// −0.2045 and 2Ø25 at +0.2045): Mu(230 t) = 18.12 t·m, 18.12/19 = 0.953; the
// failure is warned on the face that governs domain 4, the compressed one.
TEST(CalcSeccFlxVig, TheSectionFailingWhereTheFacesPassIsWarned) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.superior = {true, {2, 25}, {2, 12}, false};
  e.N = -230, e.M = 19;
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_EQ(r.dominio, 4);
  EXPECT_EQ(r.kT, 1000);
  for (auto [valor, esperado, tol] : {std::tuple{r.x, 0.3834, 0.0005}, {r.U2, 38.28, 0.01},
                                      {r.kC, 1.026, 0.005}, {r.k, 0.953, 0.005}})
    EXPECT_NEAR(valor, esperado, tol);
  EXPECT_EQ(r.avisos, (std::vector<AvisoSecc>{{1453, 1452}}));
}

// A thinner tension bar never leaves the section safer. Defaults at 580 kN·m
// (domain 3, top bars needed): Ø25 → Ø20 lowers T from 106.71 to
// 5·π·0.010²·43478.26 = 68.30 t and deepens d to 0.457 (z 0.418). The faces'
// split reads U2 = (58 − 38.42)/0.4155 = 47.12 against (58 − 38.85)/0.418 =
// 45.83 t, so the top bars look safer, 9.048/47.12 = 0.192 → 9.048/45.83 =
// 0.197 (once the section's coefficient too: 0.209 → 0.215 at fyd). The
// section by strain compatibility (independent integration): Mu 38.35 →
// 27.25 t·m, 0.661 → 0.470.
TEST(CalcSeccFlxVig, AThinnerTensionBarNeverRaisesTheSectionsCoefficient) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.M = 58;
  const ResultadoSeccFlxVig g = CalculaSeccFlxVig(e);
  e.capas[0].g1.diametro = 20;
  const ResultadoSeccFlxVig f = CalculaSeccFlxVig(e);
  ASSERT_EQ(g.rechazo, 0);
  ASSERT_EQ(f.rechazo, 0);
  EXPECT_NEAR(g.kC, 0.192, 0.005);
  EXPECT_NEAR(f.kC, 0.197, 0.005);
  EXPECT_NEAR(g.k, 0.661, 0.005);
  EXPECT_NEAR(f.k, 0.470, 0.005);
  // Every diameter down to Ø12, across the moments of domains 2 and 3.
  for (double M : {10.0, 30.0, 40.0, 58.0}) {
    double anterior = 1e9;
    for (double diam : {32.0, 25.0, 20.0, 16.0, 12.0}) {
      SCOPED_TRACE(testing::Message() << M << " " << diam);
      e.M = M;
      e.capas[0].g1.diametro = diam;
      const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
      ASSERT_EQ(r.rechazo, 0);
      EXPECT_LE(r.k, anterior + 1e-9);
      anterior = r.k;
    }
  }
}

// The faces' bound on the hand case above (EHE-08, 3Ø25 each face, N −270
// t, M 0.5 t·m, domain 5, fyk 51000): As = 3·π·0.0125² = 14.726e-4 m², at
// most 14.726e-4·40000 = 58.90 t on each compressed face. Top: U2 = 62.39
// t, kC = 58.90/62.39 = 0.944; bottom: S = 270 − 150 = 120 t, a = c =
// 0.1045 m, U1 = (120·0.1045 − 0.5)/0.209 = 57.61 t, kT = 58.90/57.61 =
// 1.022. Each face at fyd 51000/1.15 = 44348, 14.726e-4·44348 = 65.31 t
// (kC 1.047), breaches it.
TEST(CalcSeccFlxVig, CompressedFacesBoundByHand) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.h = 0.30;
  e.capas[0] = {true, {3, 25}, {2, 12}, false};
  e.superior = {true, {3, 25}, {2, 12}, false};
  e.N = -270, e.M = 0.5;
  const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  ASSERT_EQ(r.rechazo, 0);
  ASSERT_EQ(r.dominio, 5);
  EXPECT_NEAR(r.U1, 57.61, 0.01);
  EXPECT_NEAR(r.kT * r.U1, 58.90, 0.01);
  EXPECT_NEAR(r.kC * r.U2, 58.90, 0.01);
  EXPECT_FALSE(CotaCarasSeccFlxVig(e, r).has_value());
  struct Caso {
    const char* que;
    double kT, kC;
    bool fuera;
  } casos[] = {
      {"top face at fyd", r.kT, 65.31 / 62.39, true},
      {"bottom face at fyd", 65.31 / 57.61, r.kC, true},
      {"both 0.4 % above the cap", r.kT * 1.004, r.kC * 1.004, false},
  };
  for (const Caso& c : casos) {
    ResultadoSeccFlxVig f = r;
    f.kT = c.kT, f.kC = c.kC;
    EXPECT_EQ(CotaCarasSeccFlxVig(e, f).has_value(), c.fuera) << c.que;
  }
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The section's safety is the moment it takes under the axial force held,
// which grows with compression up to the balance point: 30 x 50, HA-25,
// EHE-08, 2Ø12 bottom only, d = 0.50 - 0.025 - 0.008 - 0.006 = 0.461. The
// bar yields at 43478/2e7 = 2.1739 ‰ as the top reaches 3.5 ‰:
// x = 0.461 · 3.5 / 5.6739 = 0.28437; the parabola-rectangle gives
// 17/21 · 0.30 · 0.28437 · 1666.67 = 115.103 t, the bar 2 · π · 0.006² ·
// 43478.26 = 9.835 t, so N = 105.27 t. Beyond it the bar leaves yield and
// the moment falls (its loss 92.5 t/m · 0.211 outruns the block's
// 404.8 t/m · (0.25 − 0.832 x) there), so the balance point is there.
TEST(CalcSeccFlxVig, CompressionRaisesTheSafetyOnlyBelowTheBalancePoint) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.capas[0] = {true, {2, 12}, {2, 12}, false};
  e.superior.activa = false;
  // A moment large enough that the moment capacity, not the squash load
  // over N, governs the safety in the steps below.
  e.M = 15;
  const auto k = [&](double N) {
    e.N = N;
    const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
    EXPECT_EQ(r.rechazo, 0);
    return std::pair{r.k, CompresionBajoEquilibrioSecc(e, r)};
  };
  const std::optional<double> Nb = AxilEquilibrio(SeccionDeformacionesSecc(CalculaSeccFlxVig(e), e.b, e.h));
  ASSERT_TRUE(Nb);
  EXPECT_NEAR(*Nb, 105.27, 0.15);
  const auto [k95, bajo95] = k(-95);
  const auto [k100, bajo100] = k(-100);
  const auto [k110, bajo110] = k(-110);
  const auto [k115, bajo115] = k(-115);
  EXPECT_TRUE(bajo95 && bajo100);
  EXPECT_FALSE(bajo110 || bajo115);
  EXPECT_GT(k100, k95);   // below the balance point more compression is safer
  EXPECT_LT(k115, k110);  // past it, never
  // Tension and no axial force are never below the balance point.
  EXPECT_FALSE(k(10).second);
  EXPECT_FALSE(k(0).second);
}

// A narrow section whose bars outrun its block has its balance point in
// tension, and there a tension raises the moment it takes up to that point:
// 15 x 50, HA-25, EHE-08, the defaults' bars 5Ø25 at d = 0.4545 (106.712 t
// at fyd 43478.26) and 2Ø12 at 0.039. At the balance point the top reaches
// 3.5 ‰ as the bottom bars yield (2.1739 ‰): x = 0.4545·3.5/5.6739 =
// 0.28037; the block 17/21·0.15·0.28037·1666.67 = 56.741 t, the top bars
// at 3.5·(0.28037 − 0.039)/0.28037 = 3.01 ‰, past 2 ‰: 2.262e-4·40000 =
// 9.048 t; Nb = 56.741 + 9.048 − 106.712 = −40.92 t (a tension of 40.92 t).
TEST(CalcSeccFlxVig, TensionRaisesTheSafetyOnlyShortOfABalancePointInTension) {
  EntradaSeccFlxVig e = SeccDefecto();
  e.b = 0.15;
  // Moment capacity, not the tension capacity over N, governs below.
  e.M = 27;
  const auto k = [&](double N) {
    e.N = N;
    const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
    EXPECT_EQ(r.rechazo, 0);
    return std::pair{r.k, AxilHaciaEquilibrioSecc(e, r)};
  };
  const std::optional<double> Nb = AxilEquilibrio(SeccionDeformacionesSecc(CalculaSeccFlxVig(e), e.b, e.h));
  ASSERT_TRUE(Nb);
  EXPECT_NEAR(*Nb, -40.92, 0.15);
  const auto [k30, hacia30] = k(30);
  const auto [k35, hacia35] = k(35);
  const auto [k45, hacia45] = k(45);
  const auto [k50, hacia50] = k(50);
  EXPECT_TRUE(hacia30 && hacia35);
  EXPECT_FALSE(hacia45 || hacia50);
  EXPECT_GT(k35, k30);  // short of the balance point more tension is safer
  EXPECT_LT(k50, k45);  // past it, never
  // A compression follows the compression's rule (above the point here);
  // no axial force moves nothing.
  EXPECT_FALSE(k(-10).second);
  EXPECT_FALSE(k(0).second);
}

// The section's coefficient under the other grade and edition, and with
// the neutral axis below the section, by hand from EHE art. 42.1 (plane
// sections, parabola-rectangle at fc, εcu 3.5 ‰, 2 ‰ at 3h/7 when the whole
// section is compressed, bars at Es·ε up to fyd = fyk/1.15, compressed ones
// at most 400 N/mm²), the defaults' bars: 5Ø25 (24.544 cm²) at 0.4545,
// 2Ø12 (2.262 cm²) at 0.039. B 400 S: fyd = 40000/1.15 = 34782.6 t/m²,
// below 400 N/mm², so every bar yields at 34782.6 (εy 1.74 ‰): 85.37 t
// and 7.868 t. The concrete's block per 1 m of x at εc 3.5 ‰: 0.8095·b·fc,
// at 0.416·x.
//  - EHE-08, N 0, M 30: x = 0.1915 (εc 3.5 ‰, bottom bars −4.81 ‰, top
//    +2.79 ‰, both yielded); C = 0.8095·0.1915·0.30·1666.67 = 77.50 t;
//    77.50 + 7.868 = 85.37 ✓. Mu = 77.50·(0.25 − 0.0797) + 7.868·0.211 +
//    85.37·0.2045 = 13.21 + 1.66 + 17.46 = 32.32 t·m; k = 32.32/30 = 1.077.
//  - EHE-98 (fc = 0.85·1666.67 = 1416.67), N −100 (compression), M 10:
//    x = 0.3745, bottom bars −0.75 ‰ (2·10⁷·0.00075 = 14956 t/m², 36.71 t
//    in tension), top yielded 7.868; C = 0.8095·0.3745·0.30·1416.67 =
//    128.84; 128.84 + 7.868 − 36.71 = 100.0 ✓. Mu = 128.84·0.0942 +
//    1.660 + 36.71·0.2045 = 12.14 + 1.66 + 7.51 = 21.31; the squash load
//    0.15·1416.67 + (24.544 + 2.262)·3.478 = 212.5 + 93.2 = 305.7 t
//    over 100 is more: k = 21.31/10 = 2.131.
//  - EHE-08, N −260, M 0.5: the neutral axis below the section: εc 3.20 ‰
//    at the top, 0.41 ‰ at the bottom (2.00 ‰ at 3h/7 = 0.2143); bottom
//    bars +0.66 ‰ = 13195 t/m² = 32.39 t compressed, top 7.868; the block
//    219.75 t at 0.0246 above the centre: 219.75 + 32.39 + 7.868 = 260.0 ✓;
//    Mu = 219.75·0.0246 + 7.868·0.211 − 32.39·0.2045 = 5.41 + 1.66 − 6.62
//    = 0.44; k = 0.44/0.5 = 0.879 (the squash load 343.2/260 = 1.32).
//  - EHE-98, B 500 S, N −260, M 0.5: the squash load 212.5 + 24.544·4 +
//    2.262·4 = 319.7 t, but at 260 t the section's plastic centroid lies
//    below the centre (Mu −6.29: only a moment compressing the bottom is
//    left): k = 0.
//  - Bars on the compressed side only: no bottom bars, top 3Ø16 (6.032
//    cm², axes 0.025 + 0.008 + 0.008 = 0.041 down), EHE-08, B 500 S, N −80,
//    M 5: x = 0.138 (εc 3.5 ‰, bars +2.46 ‰ → 400 N/mm², 24.13 t); block
//    0.8095·0.138·0.30·1666.67 = 55.87 t at 0.25 − 0.416·0.138 = 0.1926
//    above the centre: 55.87 + 24.13 = 80.0 ✓; Mu = 55.87·0.1926 +
//    24.13·0.209 = 10.76 + 5.04 = 15.80; the squash load 250 + 24.13 =
//    274.1, 3.43 over 80: k = 15.80/5 = 3.160.
TEST(CalcSeccFlxVig, GradeEditionAndADeepNeutralAxisByHand) {
  struct Caso {
    int ehe;
    double fyk, N, M, k;
    bool solo_arriba;
  } casos[] = {
      {2008, 40000, 0, 30, 1.077, false},
      {1998, 40000, -100, 10, 2.131, false},
      {2008, 40000, -260, 0.5, 0.879, false},
      {1998, 50000, -260, 0.5, 0, false},
      {2008, 50000, -80, 5, 3.160, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ehe << " fyk " << c.fyk << " N " << c.N);
    EntradaSeccFlxVig e = SeccDefecto();
    e.ehe = c.ehe;
    e.fyk = c.fyk;
    e.N = c.N;
    e.M = c.M;
    if (c.solo_arriba) {
      e.capas[0].g1.n = 0;
      e.superior.g1 = {3, 16};
    }
    const ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_NEAR(r.k, c.k, 0.01 * std::max(c.k, 0.5));
  }
}

}  // namespace
}  // namespace zv
