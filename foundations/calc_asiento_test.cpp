// The settlement calculation against hand arithmetic: Steinbrenner's
// elastic settlement with the 10 % stress search, Burland and Burbridge from
// the foundation level, the refusals, the rock-mass modulus and the
// window's bounds on pressure and settlement.
#include "foundations/calc_asiento.h"
#include "foundations/cota_asiento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zv::asiento {
namespace {

// The footing of the worked examples: 2 × 3 m at D 0.80, N 1200 kN, one
// 4 m stratum of γ 21, E 500000, ν 0.3.
EntradaAsiento Zapata(double N = 1200) {
  EntradaAsiento e;
  e.A = 2;
  e.B0 = 3;
  e.D = 0.8;
  e.N = N;
  e.tipo = kGranularGrueso;
  e.estratos = 1;
  for (auto& s : e.e) s = {4, 500000, 0.3, 21, 20};
  return e;
}

EntradaAsiento Fina(std::initializer_list<std::pair<double, double>> estratos, double D = 0.8) {
  EntradaAsiento e = Zapata();
  e.tipo = kGranularFino;
  e.D = D;
  e.estratos = static_cast<int>(estratos.size());
  int i = 0;
  for (const auto& [t, n] : estratos) e.e[static_cast<size_t>(i++)] = {t, 50000, 0.3, 19, n};
  return e;
}

TEST(AsientoCalc, ElasticExamples) {
  // q = 1200 / (2 × 3) = 200. At z = 4 (b 1, l 1.5, R = √19.25 = 4.387):
  // Δσ = 4·200/2π · [atan(1.5/17.55) + 1.3676·(1/18.25 + 1/17)] = 127.32 ×
  // 0.24065 = 30.6, above σv/10 = 21·4/10 = 8.4 even 4 m under the
  // footing, let alone 3.2: never met, z_I = 4.
  // The depths of the sum from the foundation level: z' = 4 − 0.8 = 3.2
  // (R = √14.49 = 3.6729, atan(1.5/11.753) = 0.12694):
  // F1 = [ln(3.3028·3.3526/5.1729) + 1.5·ln(2.8028·3.5341/6.6729)]/π =
  // (0.76107 + 1.5·0.34584)/π = 0.40738; F2 = 3.2/2π · 0.12694 = 0.064649;
  // s = 4·1·200/500000·(0.91·0.40738 + 0.52·0.064649)·1000 = 0.6469 mm.
  const ResultadoAsiento r = Calc_Asiento(Zapata());
  EXPECT_DOUBLE_EQ(r.q, 200);
  EXPECT_DOUBLE_EQ(r.L, 3);
  EXPECT_DOUBLE_EQ(r.B, 2);
  EXPECT_NEAR(r.zI, 4, 1e-9);
  EXPECT_NEAR(r.s, 0.6469, 5e-4);
  EXPECT_TRUE(r.spt_bajos.empty());

  // N 120: q 20, the added stress z − D under the footing. At 3.2 (z' 2.4)
  // Δσ 6.779 > σv/10 = 21·3.2/10 = 6.72; at 3.3 (z' 2.5, R = 3.0822, atan
  // (1.5/7.7055) = 0.19226) Δσ = 4·20/2π·[0.19226 + 1.2166·(1/8.5 +
  // 1/7.25)] = 12.732·0.50322 = 6.407 < 6.93: z_I 3.3, z' = 2.5:
  // F1 = 0.34883, F2 = 2.5/2π·0.19226 = 0.076498 (as below);
  // s = 4·1·20/500000·(0.91·0.34883 + 0.52·0.076498)·1000 = 0.0572.
  const ResultadoAsiento p = Calc_Asiento(Zapata(120));
  EXPECT_DOUBLE_EQ(p.q, 20);
  EXPECT_NEAR(p.zI, 3.3, 1e-9);
  EXPECT_NEAR(p.s, 0.0572, 0.0572 * 0.02);

  // Mx 120 m·kN: ex 0.1, A' 1.8, q = 1200 / 5.4 = 222.2; L 3, B 1.8. A
  // negative moment reduces the side alike.
  for (double M : {120.0, -120.0}) {
    EntradaAsiento e = Zapata();
    e.Mx = M;
    const ResultadoAsiento m = Calc_Asiento(e);
    EXPECT_NEAR(m.q, 222.222, 1e-3);
    EXPECT_DOUBLE_EQ(m.L, 3);
    EXPECT_NEAR(m.B, 1.8, 1e-12);
  }
}

TEST(AsientoCalc, SearchStartsInTheStratumThatHoldsTheFooting) {
  // D 2 under a 1 m stratum of γ 18, then 4 m of γ 20, N 120 kN (q 20):
  // σ starts at 18·1 + 20·1 = 38. At 4.1 (2.1 under the footing) σv/10 =
  // (38 + 20·2.1)/10 = 8.0 < Δσ 8.070; at 4.2 σv/10 = 8.2 > Δσ 7.609:
  // z_I 4.2.
  EntradaAsiento e = Zapata(120);
  e.D = 2;
  e.estratos = 2;
  e.e[0] = {1, 500000, 0.3, 18, 20};
  e.e[1] = {4, 500000, 0.3, 20, 20};
  EXPECT_FALSE(ValidaAsiento(e));
  EXPECT_NEAR(Calc_Asiento(e).zI, 4.2, 1e-9);
  // D 0: the stress increase at the surface is q itself, no division.
  EXPECT_DOUBLE_EQ(IncrementoTensionCentro(20, 1, 1.5, 0), 20);
  e.D = 0;
  const ResultadoAsiento r = Calc_Asiento(e);
  EXPECT_GT(r.zI, 0);
  EXPECT_TRUE(std::isfinite(r.s));
  EXPECT_GT(r.s, 0);
}

TEST(AsientoCalc, ModulusOfTheStratumTheFootingBearsOn) {
  // 2 × 3 m at D 2.5, N 600 kN (q 100) under 1.0 m of γ 18, E 500000 over
  // 8.0 m of γ 22, E 5000, ν 0.3 both. σ at D = 18·1 + 22·1.5 = 51. At
  // 6.6 (4.1 under the footing) Δσ 14.68 > σv/10 = (51 + 22·4.1)/10 =
  // 14.12; at 6.7 (z' 4.2) Δσ 14.08 < 14.34: z_I 6.7.
  // The second stratum settles from the foundation level to z_I, z' 0 to
  // 4.2 (R = √20.89 = 4.5706, atan(1.5/19.196) = 0.077981):
  // F1 = [ln(3.3028·4.3174/6.0706) + 1.5·ln(2.8028·4.4598/8.3558)]/π =
  // 0.46413, F2 = 4.2/2π·0.077981 = 0.052127; I = 0.91·0.46413 +
  // 0.52·0.052127 = 0.44946; s = 4·1·100/5000·0.44946·1000 = 35.96 mm (the
  // first stratum's E would give a hundredth of it).
  EntradaAsiento e = Zapata(600);
  e.D = 2.5;
  e.estratos = 2;
  e.e[0] = {1, 500000, 0.3, 18, 20};
  e.e[1] = {8, 5000, 0.3, 22, 20};
  ASSERT_FALSE(ValidaAsiento(e));
  const ResultadoAsiento r = Calc_Asiento(e);
  EXPECT_DOUBLE_EQ(r.q, 100);
  EXPECT_NEAR(r.zI, 6.7, 1e-9);
  EXPECT_NEAR(r.s, 35.96, 35.96 * 0.02);
  // The refusal looks at the same stratum: the excavated one may hold
  // anything, the one under the footing may not; D on the boundary bears on
  // the stratum below.
  EntradaAsiento x = e;
  x.e[0].E = 0;
  x.e[0].nu = 0.9;
  EXPECT_FALSE(ValidaAsiento(x));
  x.e[1].E = 0;
  EXPECT_EQ(ValidaAsiento(x), RechazoAsiento::Elastico);
  x = e;
  x.e[1].nu = 0.6;
  EXPECT_EQ(ValidaAsiento(x), RechazoAsiento::Elastico);
  x = e;
  x.D = 1;
  x.e[1].E = -1;
  EXPECT_EQ(ValidaAsiento(x), RechazoAsiento::Elastico);
  // The sum reaches the second stratum from a foundation in the first, so
  // its modulus is refused there too.
  x.D = 0.99;
  EXPECT_EQ(ValidaAsiento(x), RechazoAsiento::Elastico);
  // A stratum below the influence depth (6.7) is never read.
  x = e;
  x.estratos = 3;
  x.e[1].espesor = 6;
  x.e[2] = {5, -1, 0.9, 22, 20};
  EXPECT_FALSE(ValidaAsiento(x));
}

// Every stratum between the foundation level and the influence depth
// settles with its own modulus (Steinbrenner's factor I(z) = (1 − ν²)F1 +
// (1 − ν − 2ν²)F2 per quarter, s = Σ 4·b·q/Eⱼ·[I(bottomⱼ) − I(topⱼ)], depths
// from the foundation level).
TEST(AsientoCalc, EveryStratumWithItsOwnModulus) {
  // 2 × 2 at D 0.5, N 400 kN (q 100, b = l = 1); 1.5 m of γ 20, E 60000 over
  // 8.0 m of γ 18, E 6000, ν 0.3 both. σ at D = 10; at 4.8 (4.3 under the
  // footing) Δσ 9.474 > (10 + 20 + 18·3.3)/10 = 8.94, at 4.9 Δσ 9.082 <
  // 9.12: z_I 4.9. Sum over z' 0–1.0 (E 60000) and 1.0–4.4 (E 6000):
  // I(1.0) = 0.17246, I(4.4) = 0.40113: 4·100/60000·0.17246 +
  // 4·100/6000·(0.40113 − 0.17246) = 1.150 + 15.245 = 16.39 mm (2.67 mm
  // with the first stratum's modulus alone).
  EntradaAsiento e;
  e.A = e.B0 = 2;
  e.D = 0.5;
  e.N = 400;
  e.tipo = kGranularGrueso;
  e.estratos = 2;
  e.e[0] = {1.5, 60000, 0.3, 20, 20};
  e.e[1] = {8.0, 6000, 0.3, 18, 20};
  const ResultadoAsiento r = Calc_Asiento(e);
  EXPECT_NEAR(r.zI, 4.9, 1e-9);
  EXPECT_NEAR(r.s, 16.39, 16.39 * 0.02);
  // The same with a stiff second stratum: 4·100/60000·0.40113 = 2.674 mm.
  e.e[1].E = 60000;
  EXPECT_NEAR(Calc_Asiento(e).s, 2.674, 0.01);

  // A thin stiff crust hides nothing under it: 2 × 3 at D 2.5, N 600 (q 100,
  // b 1, l 1.5); 2.51 m of γ 18, E 500000 over 8 m of γ 22, E 5000, ν 0.3:
  // σ at D 45, z_I 6.81 (at 6.71, z' 4.21, Δσ 14.03 > (45.18 + 22·4.2)/10
  // = 13.76; at 6.81 Δσ 13.46 < 13.98). I(0.01) = 0.0013075, I(4.31) =
  // 0.45335: 4·100/500000·0.0013075 + 4·100/5000·(0.45335 − 0.0013075) =
  // 0.001 + 36.163 = 36.16 mm (0.36 mm with the crust's modulus alone).
  EntradaAsiento c;
  c.A = 2;
  c.B0 = 3;
  c.D = 2.5;
  c.N = 600;
  c.tipo = kGranularGrueso;
  c.estratos = 2;
  c.e[0] = {2.51, 500000, 0.3, 18, 20};
  c.e[1] = {8.0, 5000, 0.3, 22, 20};
  EXPECT_NEAR(Calc_Asiento(c).s, 36.16, 36.16 * 0.02);
}

// The water table acts: Burland and Burbridge take a fine sand's counts
// below it as N' = 15 + (N − 15)/2, and the elastic search takes the
// submerged weight below it.
TEST(AsientoCalc, TheWaterTableActs) {
  // One 10 m stratum of γ 20, N 30; 2 × 2 at D 0.5, N 400 kN (q 100);
  // water at 0.5: z_I = 2^0.7686 = 1.7035, all of it under water: N' = 22.5;
  // Ic = 1.71/22.5^1.4 = 0.021828; s = 0.021828·2^0.7·1·1·100 = 3.546 mm
  // (2.38 mm with N 30).
  EntradaAsiento e;
  e.A = e.B0 = 2;
  e.D = 0.5;
  e.N = 400;
  e.tipo = kGranularFino;
  e.estratos = 1;
  e.e[0] = {10, 50000, 0.3, 20, 30};
  EXPECT_NEAR(Calc_Asiento(e).s, 2.376, 0.01);
  e.freatico = true;
  e.nivel_freatico = 0.5;
  EXPECT_NEAR(Calc_Asiento(e).Nmedio, 22.5, 1e-9);
  EXPECT_NEAR(Calc_Asiento(e).s, 3.546, 0.01);
  // Water below the influence band changes nothing.
  e.nivel_freatico = 5;
  EXPECT_NEAR(Calc_Asiento(e).s, 2.376, 0.01);

  // Elastic: with the water at the surface the overburden grows at γ − 10,
  // so the added stress stays above a tenth of it deeper: the worked 2 × 3
  // footing under N 120 (q 20, z_I 3.3 dry) reaches the stratum's base, 4.0
  // (at 4.0, 3.2 under the footing, Δσ 4.429 > 11·4.0/10 = 4.40).
  EntradaAsiento x;
  x.A = 2;
  x.B0 = 3;
  x.D = 0.8;
  x.N = 120;
  x.tipo = kGranularGrueso;
  x.estratos = 1;
  x.e[0] = {4, 500000, 0.3, 21, 20};
  EXPECT_NEAR(Calc_Asiento(x).zI, 3.3, 1e-9);
  x.freatico = true;
  x.nivel_freatico = 0;
  EXPECT_NEAR(Calc_Asiento(x).zI, 4.0, 1e-9);

  // 2 × 2 at D 0.5, N 400 kN (q 100), one 10 m stratum of γ 20, E 10000,
  // ν 0.3, water at 0.5: σ′v(z) = 10 + 10 (z − 0.5). At 5.8 (z' 5.3) Δσ
  // 6.418 > 6.30; at 5.9 (z' 5.4) Δσ 6.195 < 6.40: z_I 5.9. I(5.4) =
  // 0.42051: s = 4·1·100/10000·0.42051·1000 = 16.82 mm.
  EntradaAsiento w;
  w.A = w.B0 = 2;
  w.D = 0.5;
  w.N = 400;
  w.tipo = kGranularGrueso;
  w.estratos = 1;
  w.e[0] = {10, 10000, 0.3, 20, 20};
  w.freatico = true;
  w.nivel_freatico = 0.5;
  const ResultadoAsiento rw = Calc_Asiento(w);
  EXPECT_NEAR(rw.zI, 5.9, 1e-9);
  EXPECT_NEAR(rw.s, 16.82, 16.82 * 0.02);
}

// The footing's load acts at the foundation level: the stress it adds at a
// depth z is the one at z − D under the footing, against a tenth of the
// effective overburden at z. 2 × 2 m, N 400 kN (q 100, b = l = 1), one
// 15 m stratum of γ 18, E 6000, ν 0.3, no water:
//   D 0.5: at 5.0 (z' 4.5) Δσ 8.713 < 18·5.0/10 = 9.00 (4.9: 9.082 >
//          8.82): z_I 5.0, I(4.5) = 0.40343, s = 4·100/6000·0.40343 =
//          26.90 mm;
//   D 2:   at 6.1 (z' 4.1) Δσ 10.335 < 10.98 (6.0: 10.808 > 10.80):
//          I(4.1) = 0.39364, s = 26.24 mm;
//   D 4:   at 7.6 (z' 3.6) Δσ 13.053 < 13.68 (7.5: 13.719 > 13.50):
//          I(3.6) = 0.37870, s = 25.25 mm;
//   D 6:   at 9.2 (z' 3.2) Δσ 16.032 < 16.56 (9.1: 16.927 > 16.38):
//          I(3.2) = 0.36386, s = 24.26 mm.
// The deeper footing settles a little less as the overburden grows, never
// nought. N 1600 kN (q 400) at D 8 on a 20 m stratum: at 13.5 (z' 5.5) Δσ
// 23.934 < 24.30 (13.4: 24.780 > 24.12): I(5.5) = 0.42208, s =
// 4·400/6000·0.42208 = 112.6 mm.
TEST(AsientoCalc, InfluenceDepthBelowTheFoundation) {
  struct Caso {
    double D, N, espesor, zI, s;
  };
  const Caso casos[] = {{0.5, 400, 15, 5.0, 26.90}, {2, 400, 15, 6.1, 26.24},
                        {4, 400, 15, 7.6, 25.25},   {6, 400, 15, 9.2, 24.26},
                        {8, 1600, 20, 13.5, 112.6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.D);
    EntradaAsiento e;
    e.A = e.B0 = 2;
    e.D = c.D;
    e.N = c.N;
    e.tipo = kGranularGrueso;
    e.estratos = 1;
    e.e[0] = {c.espesor, 6000, 0.3, 18, 20};
    ASSERT_FALSE(ValidaAsiento(e));
    const ResultadoAsiento r = Calc_Asiento(e);
    EXPECT_NEAR(r.zI, c.zI, 1e-9);
    EXPECT_NEAR(r.s, c.s, c.s * 0.02);
  }
  // A loaded footing anywhere above the stratum's base settles: D from 0
  // to 14.9 m in steps of 0.1.
  EntradaAsiento e;
  e.A = e.B0 = 2;
  e.N = 400;
  e.tipo = kGranularGrueso;
  e.estratos = 1;
  e.e[0] = {15, 6000, 0.3, 18, 20};
  for (int k = 0; k < 150; ++k) {
    e.D = 0.1 * k;
    EXPECT_GT(Calc_Asiento(e).s, 0) << e.D;
  }
  // A heavier load reaches no shallower and settles no less: N 100 to
  // 3000 kN in steps of 100 at D 2.
  e.D = 2;
  double s_antes = 0, z_antes = 0;
  for (int k = 1; k <= 30; ++k) {
    e.N = 100.0 * k;
    const ResultadoAsiento r = Calc_Asiento(e);
    EXPECT_GE(r.zI, z_antes - 1e-9) << e.N;
    EXPECT_GT(r.s, s_antes) << e.N;
    s_antes = r.s;
    z_antes = r.zI;
  }
}


TEST(AsientoCalc, BurlandBurbridgeExamples) {
  // 4/3/3 m of N 20: z_I = 2^0.7686 = 1.7036; fs = (1.25·1.5/1.75)² =
  // 1.1480; H_s 9.2 ≥ z_I so fl 1; N̄ 20; Ic = 1.71/20^1.4 = 1.71/66.289 =
  // 0.025796; s = 0.025796·2^0.7·1.1480·200 = 0.025796·1.6245·1.1480·200 = 9.62.
  const ResultadoAsiento r = Calc_Asiento(Fina({{4, 20}, {3, 20}, {3, 20}}));
  EXPECT_NEAR(r.zI, 1.7036, 1e-4);
  EXPECT_NEAR(r.fs, 1.1480, 1e-4);
  EXPECT_DOUBLE_EQ(r.fl, 1);
  EXPECT_DOUBLE_EQ(r.Nmedio, 20);
  EXPECT_NEAR(r.Ic, 0.025796, 1e-6);
  EXPECT_NEAR(r.s, 9.62, 5e-3);
  EXPECT_TRUE(r.spt_bajos.empty());

  // From the foundation level: 1.0 m (N 10) and 0.5 m (N 20) at D 0.8:
  // H_s 0.7, fl = 0.4109·1.5891 = 0.653; N̄ = (10·0.2 + 20·0.5)/0.7 =
  // 17.14; Ic = 1.71/17.14^1.4 = 0.03202; s = 0.03202·1.6245·1.1480·0.653·200
  // = 7.80.
  const ResultadoAsiento c = Calc_Asiento(Fina({{1.0, 10}, {0.5, 20}}));
  EXPECT_NEAR(c.Hs, 0.7, 1e-12);
  EXPECT_NEAR(c.fl, 0.653, 1e-3);
  EXPECT_NEAR(c.Nmedio, 17.142857, 1e-5);
  EXPECT_NEAR(c.Ic, 0.03201, 2e-5);
  EXPECT_NEAR(c.s, 7.80, 0.01);

  // A loose stratum above the footing neither counts nor warns: 1.0 m of N 5
  // over D 1.5, then 4 m of N 20: N̄ 20, s as the first example.
  const ResultadoAsiento a = Calc_Asiento(Fina({{1.0, 5}, {4, 20}}, 1.5));
  EXPECT_DOUBLE_EQ(a.Nmedio, 20);
  EXPECT_NEAR(a.s, 9.62, 5e-3);
  EXPECT_TRUE(a.spt_bajos.empty());

  // N 5 in the first stratum under the footing: one warning for it.
  const ResultadoAsiento w = Calc_Asiento(Fina({{4, 5}, {3, 20}, {3, 20}}));
  EXPECT_EQ(w.spt_bajos, std::vector<int>{0});
  // Two loose strata inside the window: one each (1 m N 5 and 1 m N 6 under
  // D 0.5, window 0.5..2.2).
  const ResultadoAsiento d = Calc_Asiento(Fina({{1, 5}, {1, 6}, {3, 20}}, 0.5));
  EXPECT_EQ(d.spt_bajos, (std::vector<int>{0, 1}));
  // N̄ = (5·0.5 + 6·1 + 20·0.2036)/1.7036 = 12.571/1.7036 = 7.379.
  EXPECT_NEAR(d.Nmedio, 7.379, 1e-3);
}

// Burland and Burbridge take z_I = B^0.7686 only where the counts do not
// fall with depth; where a stratum starting within 2B under the base has
// fewer blows than the one the footing bears on, z_I is 2B or the bottom of
// the softer strata below the base, whichever is less. 2 × 3 at D 0.80, N
// 1200 kN (q 200), fs = (1.25·1.5/1.75)² = 1.1480, 2^0.7 = 1.6245:
//   2.60 m N 40 over 7.40 m N 4: z_I = min(2·2, 10.0 − 0.8) = 4.00;
//     N̄ = (40·1.8 + 4·2.2)/4 = 20.2, Ic = 1.71/20.2^1.4 = 0.025439,
//     s = 0.025439·1.6245·1.1480·200 = 9.49 mm, Msg(1349) for the N 4
//     stratum (B^0.7686 = 1.70 m gave N̄ 40 and 3.65 mm);
//   2.60 m N 40, 1.00 m N 4, 6.40 m N 40: the soft stratum ends 2.80 m under
//     the base: z_I 2.80, N̄ = (40·1.8 + 4·1.0)/2.8 = 27.143, Ic = 0.016822,
//     s = 6.27 mm;
//   rising counts, 2.60 m N 4 over 7.40 m N 40: z_I 1.7036 inside the N 4
//     stratum, N̄ 4, Ic = 1.71/4^1.4 = 0.24553, s = 91.58 mm (unchanged);
//   the loose stratum below D + 2B = 4.80, 5.00 m N 40 over 5.00 m N 4:
//     z_I 1.7036, N̄ 40, Ic = 0.0097749, s = 3.65 mm, no warning (unchanged).
TEST(AsientoCalc, BurlandBurbridgeInfluenceReachesALooserStratum) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<double, double>> estratos;
    double zI, Nmedio, s;
    std::vector<int> flojos;
  };
  const Caso casos[] = {
      {"N 40 over N 4", {{2.6, 40}, {7.4, 4}}, 4.0, 20.2, 9.488, {1}},
      {"soft band between", {{2.6, 40}, {1.0, 4}, {6.4, 40}}, 2.8, 27.143, 6.274, {1}},
      {"rising counts", {{2.6, 4}, {7.4, 40}}, 1.7036, 4, 91.58, {0}},
      {"loose below D + 2B", {{5.0, 40}, {5.0, 4}}, 1.7036, 40, 3.646, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaAsiento e = Fina({});
    e.estratos = static_cast<int>(c.estratos.size());
    for (size_t i = 0; i < c.estratos.size(); ++i)
      e.e[i] = {c.estratos[i].first, 50000, 0.3, 19, c.estratos[i].second};
    ASSERT_FALSE(ValidaAsiento(e));
    const ResultadoAsiento r = Calc_Asiento(e);
    EXPECT_NEAR(r.zI, c.zI, 1e-4);
    EXPECT_NEAR(r.Nmedio, c.Nmedio, 1e-3);
    EXPECT_DOUBLE_EQ(r.fl, 1);
    EXPECT_NEAR(r.s, c.s, c.s * 0.01);
    EXPECT_EQ(r.spt_bajos, c.flojos);
  }
}

// A narrower footing settles less only where its shallower influence depth
// leaves a looser stratum out: over one stratum the pressure's rise
// (q = N/(A·B)) outweighs the B^0.7 of the width, by Burland and Burbridge
// s ∝ q·B^0.7 ∝ B^-0.3, and by the elastic sum likewise.
TEST(AsientoCalc, ANarrowerFootingSettlesLessOnlyOverLayeredGround) {
  for (const int tipo : {kGranularGrueso, kGranularFino}) {
    SCOPED_TRACE(tipo);
    EntradaAsiento e = tipo == kGranularFino ? Fina({{10, 20}}) : Zapata();
    double antes = Calc_Asiento(e).s;
    for (double A = 1.99; A >= 1.5; A -= 0.01) {
      e.A = A;
      const double s = Calc_Asiento(e).s;
      EXPECT_GE(s, antes * (1 - 1e-12)) << "A " << A;
      antes = s;
    }
  }
  // N 40 over N 4 from 2.6 m: at B 2 the influence depth 2^0.763 = 1.697
  // below D 0.8 ends at 2.497 < 2.6, in the dense stratum; at B 2.6 it ends
  // at 0.8 + 2.6^0.763 = 0.8 + 2.073 = 2.873 > 2.6, in the loose one: the
  // wider footing averages N over the loose band and settles more.
  EntradaAsiento ancha = Fina({{2.6, 40}, {7.4, 4}});
  ancha.A = 2.6;
  EntradaAsiento estrecha = ancha;
  estrecha.A = 2.0;
  EXPECT_LT(Calc_Asiento(estrecha).s, Calc_Asiento(ancha).s);
}

TEST(AsientoCalc, RefusalsOfDecisionEight) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaAsiento&);
    std::optional<RechazoAsiento> r;
  };
  const Caso casos[] = {
      {"valid", [](EntradaAsiento&) {}, std::nullopt},
      {"normal clay", [](EntradaAsiento& e) { e.tipo = kArcillaNormal; }, RechazoAsiento::TipoSinCalculo},
      {"no type", [](EntradaAsiento& e) { e.tipo = -1; }, RechazoAsiento::TipoSinCalculo},
      {"type 9", [](EntradaAsiento& e) { e.tipo = 9; }, RechazoAsiento::TipoSinCalculo},
      {"N 0", [](EntradaAsiento& e) { e.N = 0; }, RechazoAsiento::Carga},
      {"N < 0", [](EntradaAsiento& e) { e.N = -10; }, RechazoAsiento::Carga},
      {"2e = A", [](EntradaAsiento& e) { e.Mx = 1200; }, RechazoAsiento::Carga},
      {"2e > B", [](EntradaAsiento& e) { e.My = -2000; }, RechazoAsiento::Carga},
      {"D < 0", [](EntradaAsiento& e) { e.D = -0.1; }, RechazoAsiento::Profundidad},
      {"D = H", [](EntradaAsiento& e) { e.D = 4; }, RechazoAsiento::Profundidad},
      {"D 3.9", [](EntradaAsiento& e) { e.D = 3.9; }, std::nullopt},
      {"E 0", [](EntradaAsiento& e) { e.e[0].E = 0; }, RechazoAsiento::Elastico},
      {"nu < 0", [](EntradaAsiento& e) { e.e[0].nu = -0.1; }, RechazoAsiento::Elastico},
      {"nu 0.5", [](EntradaAsiento& e) { e.e[0].nu = 0.5; }, std::nullopt},
      {"nu > 0.5", [](EntradaAsiento& e) { e.e[0].nu = 0.51; }, RechazoAsiento::Elastico},
      {"E 0 in row 1", [](EntradaAsiento& e) { e.e[1].E = 0; }, std::nullopt},
      {"SPT 0, elastic", [](EntradaAsiento& e) { e.e[0].spt = 0; }, std::nullopt},
      {"SPT 0, fine", [](EntradaAsiento& e) { e.tipo = kGranularFino, e.e[0].spt = 0; }, RechazoAsiento::Spt},
      {"E 0, fine", [](EntradaAsiento& e) { e.tipo = kGranularFino, e.e[0].E = 0; }, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaAsiento e = Zapata();
    c.cambia(e);
    EXPECT_EQ(ValidaAsiento(e), c.r);
  }
  // SPT 0 in a stratum outside the influence depth passes: above the
  // footing, or starting below D + 2B (4.80 m); one starting within 2B
  // under the base has fewer blows than the bearing stratum, so the
  // influence depth reaches it and it is refused.
  EXPECT_FALSE(ValidaAsiento(Fina({{1.0, 0}, {4, 20}}, 1.5)));
  EXPECT_FALSE(ValidaAsiento(Fina({{5.0, 20}, {3, 0}})));
  EXPECT_EQ(ValidaAsiento(Fina({{4, 20}, {3, 0}})), RechazoAsiento::Spt);
  EXPECT_EQ(ValidaAsiento(Fina({{1.0, 20}, {4, 0}})), RechazoAsiento::Spt);
}

TEST(AsientoCalc, RockModulus) {
  // E = 10^((RMR − 10)/40) √(qu/100 MPa) GPa, continuous in qu: 10^0.625 =
  // 4.2169650; qu 20000: √0.2 = 0.4472136, 1885884 kN/m²; 10000: √0.1 =
  // 0.3162278, 1333521; 10001: 0.3162436, 1333588 (no jump at a band's
  // edge); 150000 and beyond: α 1, 4216965.
  struct Caso {
    double qu, alfa, E;
  };
  const Caso casos[] = {{500, 0.0707107, 298184},     {10000, 0.3162278, 1333521},
                        {10001, 0.3162436, 1333588},  {20000, 0.4472136, 1885884},
                        {75000, 0.8660254, 3651999},  {100000, 1.0, 4216965},
                        {150000, 1.0, 4216965}};
  double anterior = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.qu);
    EXPECT_NEAR(AlfaRoca(c.qu), c.alfa, 1e-7);
    EXPECT_EQ(ModuloRoca(35, c.qu), c.E);
    EXPECT_GE(*ModuloRoca(35, c.qu), anterior);
    anterior = *ModuloRoca(35, c.qu);
  }
  // A stronger rock is never softer: qu in steps of 1000 kN/m².
  for (double qu = 1000; qu <= 120000; qu += 1000)
    EXPECT_GE(AlfaRoca(qu), AlfaRoca(qu - 1000)) << qu;
  EXPECT_FALSE(ModuloRoca(35, 0));
  EXPECT_FALSE(ModuloRoca(35, -5));
  EXPECT_FALSE(ModuloRoca(1e20, 20000));
}

// The settlement window's bounds: forged results outside them are named,
// and the routine's own results over layered ground stay inside.
TEST(AsientoCota, ForgedResultsAreNamed) {
  // q = 1200/(2·3) = 200 kN/m2. The stress under the centre integrated over
  // the 3.2 m below the footing is, for ν = 0, Steinbrenner's corner sum
  // 4·b·q·(F1 + F2) with b 1, l 1.5, z 3.2: F1 0.40738, F2 0.064649, so
  // 4·1·200·0.472029 = 377.62 kN/m, over E 500000: 0.75525 mm.
  // ν 0.3: upper (1.3·2.4/3 = 1.04) 0.78546 mm (0.7894 with the 0.5 %
  // slack), lower (1 − 0.3 − 0.18 = 0.52) 0.39273 mm (0.3908); the routine's
  // 0.6469 lies between. ν 0: both factors 1, the band closes on 0.75525
  // (0.7590 / 0.7515 with the slack).
  struct Caso {
    double nu, Mx, q, s;
    const char* falla;  // a word of the breach, or "" for none
  };
  const std::vector<Caso> casos = {
      {0.3, 0, 200, 0.6469, ""},
      {0.3, 0, 200, 0.785, ""},
      {0.3, 0, 200, 0.80, "above"},
      {0.3, 0, 200, 0.395, ""},
      {0.3, 0, 200, 0.38, "below"},
      {0.3, 0, 210, 0.6469, "pressure"},
      {0.0, 0, 200, 0.7552, ""},
      {0.0, 0, 200, 0.765, "above"},
      {0.0, 0, 200, 0.745, "below"},
      // Mx 120 moves the load 120/1200 = 0.10 m along A: A' = 2 − 0.2 =
      // 1.8, q = 1200/(1.8·3) = 222.22; the full plan's 200 is a fault.
      {0.3, 120, 222.2, 0.6, ""},
      {0.3, 120, 200, 0.6, "pressure"},
  };
  for (const Caso& c : casos) {
    EntradaAsiento e = Zapata();
    for (auto& s : e.e) s.nu = c.nu;
    e.Mx = c.Mx;
    ResultadoAsiento r;
    r.q = c.q;
    r.s = c.s;
    r.zI = 4;
    const auto falla = CotaAsiento(e, r);
    SCOPED_TRACE(std::to_string(c.nu) + " q " + std::to_string(c.q) + " s " + std::to_string(c.s));
    if (std::string(c.falla).empty()) {
      EXPECT_FALSE(falla) << *falla;
    } else {
      ASSERT_TRUE(falla);
      EXPECT_NE(falla->find(c.falla), std::string::npos) << *falla;
    }
  }
  // The blow-count method has no elastic band: only its pressure is held.
  EntradaAsiento fina = Zapata();
  fina.tipo = kGranularFino;
  ResultadoAsiento r;
  r.q = 200;
  r.s = 40;
  EXPECT_FALSE(CotaAsiento(fina, r));
  r.q = 190;
  EXPECT_TRUE(CotaAsiento(fina, r));
}

// The influence depth held against the criterion rebuilt by the bound:
// 2 x 2 m, N 1600 kN (q 400) at D 8 on one 20 m stratum of gamma 18. Under
// the centre, b = l = 1, the added stress is (4q/2 pi)(atan(bl/(zR)) + (blz
// /R)(2/(z^2 + 1))): at 13.4 (z 5.4, R 5.58212) 254.648 x (0.033163 +
// 0.064149) = 24.780 > 18 x 13.4/10 = 24.12; at 13.5 (z 5.5, R 5.67891)
// 254.648 x (0.032005 + 0.061984) = 23.934 < 24.30. The difference goes
// 0.660 -> -0.366, so the criterion's depth is about 13.4 + 0.1 x 0.660 /
// 1.026 = 13.464: the 0.1 m grid's 13.5 lies within one step below it,
// 13.4 above it (a search that stops early, as with a fifth in place of
// the tenth), 13.7 more than a step below it (one that runs on, as with a
// twentieth).
TEST(AsientoCota, InfluenceDepthHeldToTheCriterion) {
  EntradaAsiento e;
  e.A = e.B0 = 2;
  e.D = 8;
  e.N = 1600;
  e.tipo = kGranularGrueso;
  e.estratos = 1;
  e.e[0] = {20, 6000, 0.3, 18, 20};
  const ResultadoAsiento sano = Calc_Asiento(e);
  struct Caso {
    double zI;
    const char* falla;
  } casos[] = {{13.5, ""}, {13.55, ""}, {13.4, "above the criterion"}, {12.0, "above the criterion"},
               {13.7, "step below"}, {20.0, "step below"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zI);
    ResultadoAsiento r = sano;
    r.zI = c.zI;
    const auto falla = CotaAsiento(e, r);
    if (std::string(c.falla).empty()) {
      EXPECT_FALSE(falla) << *falla;
    } else {
      ASSERT_TRUE(falla);
      EXPECT_NE(falla->find(c.falla), std::string::npos) << *falla;
    }
  }
  // Under a water table at 2 m the effective overburden at 13.5 is 18 x 2
  // + (18 - 10) x 11.5 = 128, a tenth 12.8, which the added 23.934 still
  // exceeds: the dry ground's 13.5 now lies above the criterion.
  e.freatico = true;
  e.nivel_freatico = 2;
  ResultadoAsiento r = sano;
  const auto falla = CotaAsiento(e, r);
  ASSERT_TRUE(falla);
  EXPECT_NE(falla->find("above the criterion"), std::string::npos) << *falla;
}

TEST(AsientoCota, RoutineStaysWithinOverLayeredGround) {
  // A stiff crust over soft clay, a soft layer far below a stiff one (where
  // ν lifts a deep layer's share above its ν = 0 figure), a water table, an
  // eccentric load and a thin stratum under a wide footing.
  struct Caso {
    const char* que;
    double N, Mx, My, D;
    std::vector<EstratoAsiento> estratos;
    bool freatico;
  };
  const std::vector<Caso> casos = {
      {"one stratum", 1200, 0, 0, 0.8, {{4, 500000, 0.3, 21, 0}}, false},
      {"crust over soft", 900, 0, 0, 0.8, {{1.5, 80000, 0.25, 20, 0}, {6, 8000, 0.45, 18, 0}}, false},
      {"soft far below", 300, 0, 0, 0.5,
       {{2, 500000, 0, 21, 0}, {3, 300000, 0.1, 21, 0}, {20, 5000, 0.25, 17, 0}}, false},
      {"water table", 1500, 0, 0, 1.0, {{3, 30000, 0.3, 20, 0}, {8, 60000, 0.35, 21, 0}}, true},
      {"eccentric", 1200, 150, -90, 0.8, {{2, 40000, 0.2, 20, 0}, {10, 90000, 0.4, 21, 0}}, false},
      {"thin stratum", 4000, 0, 0, 0.2, {{0.6, 20000, 0.5, 19, 0}, {0.5, 60000, 0, 20, 0}}, false},
  };
  for (const Caso& c : casos) {
    EntradaAsiento e = Zapata(c.N);
    e.Mx = c.Mx;
    e.My = c.My;
    e.D = c.D;
    e.freatico = c.freatico;
    e.nivel_freatico = 2;
    e.estratos = static_cast<int>(c.estratos.size());
    for (size_t i = 0; i < c.estratos.size(); ++i) e.e[i] = c.estratos[i];
    ASSERT_FALSE(ValidaAsiento(e)) << c.que;
    const ResultadoAsiento r = Calc_Asiento(e);
    const auto falla = CotaAsiento(e, r);
    EXPECT_FALSE(falla) << c.que << ": " << *falla;
  }
}

}  // namespace
}  // namespace zv::asiento
