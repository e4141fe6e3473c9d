#include "core/cota_equilibrio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/peritaje.h"

namespace zv {
namespace {

// A centred footing: N 100 t and its weight 10 t at the centre with
// Mx 11 t·m. Its 110 t must stand 11 / 110 = 0.10 m off the centre; at
// 0.12 m it claims 13.2 t·m (tolerance 0.005 · (110 · 0.12 + 11) = 0.121);
// 109 t leaves 1 t unbalanced (tolerance 0.55 t).
// An edge footing with its centring beam, distances from the neighbour:
// the column (N 50 t) at L = 4 m, the footing's centre at 4 - 2/2 + 0.4/2
// = 3.2 m (a 2 m footing, a 0.4 m column at its edge), its weight 5 t
// there; the neighbour holds the beam down by R - N with R = 50 · 4 / 3.2
// = 62.5 t, so 12.5 t at 0. The soil's 67.5 t at 3.2 m gives 216 t·m,
// the loads 50 · 4 + 5 · 3.2 = 216. Placed at the column (4 m) it would
// claim 270.
TEST(CotaEquilibrio, BalanceOfTheReactionsByHand) {
  struct Caso {
    const char* que;
    std::vector<FuerzaVertical> cargas;
    double Mx;
    std::vector<FuerzaVertical> reacciones;
    bool fuera;
  };
  const Caso casos[] = {
      {"centred, balanced", {{100, 0, 0}, {10, 0, 0}}, 11, {{110, 0.10, 0}}, false},
      {"centred, a lever too long", {{100, 0, 0}, {10, 0, 0}}, 11, {{110, 0.12, 0}}, true},
      {"centred, a force short", {{100, 0, 0}, {10, 0, 0}}, 11, {{109, 0.10, 0}}, true},
      {"edge, balanced", {{50, 4, 0}, {5, 3.2, 0}, {12.5, 0, 0}}, 0, {{67.5, 3.2, 0}}, false},
      {"edge, the soil at the column", {{50, 4, 0}, {5, 3.2, 0}, {12.5, 0, 0}}, 0,
       {{67.5, 4, 0}}, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CotaEquilibrio(c.cargas, c.Mx, 0, c.reacciones).has_value(), c.fuera) << c.que;
}

// Piles under a rigid cap, by statics:
//  - three at the corners of a triangle of side 1.5 m, its apex on y:
//    (0, 1.5/√3 = 0.866) and (±0.75, -0.433); sum of y² = 1.5²/2 = 1.125.
//    V 90, My 15: the apex 30 + 15 · 0.866 / 1.125 = 41.547, the others
//    30 - 15 · 0.433 / 1.125 = 24.226 (sum 90);
//  - four at (±0.6, ±0.6), V 100, Mx 12, My 6: sum of x² = 4 · 0.36 = 1.44,
//    the corner (+, +) 25 + 12 · 0.6 / 1.44 + 6 · 0.6 / 1.44 = 32.5;
//  - two at x = 0 and 2 m, V on the first: it takes all (V/2 + V · 1 / 2)
//    and the other nothing.
TEST(CotaEquilibrio, PilesUnderARigidCapByHand) {
  const double h = 1.5 / std::sqrt(3.0);
  const auto t = ReaccionesGrupoRigido({{0, 0, h}, {0, 0.75, -h / 2}, {0, -0.75, -h / 2}}, 90,
                                       0, 15);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[0], 41.547, 0.001);
  EXPECT_NEAR(t[1], 24.226, 0.001);
  EXPECT_NEAR(t[2], 24.226, 0.001);
  const auto c = ReaccionesGrupoRigido(
      {{0, 0.6, 0.6}, {0, -0.6, 0.6}, {0, 0.6, -0.6}, {0, -0.6, -0.6}}, 100, 12, 6);
  EXPECT_NEAR(c[0], 32.5, 1e-9);
  EXPECT_NEAR(c[3], 17.5, 1e-9);
  const auto d = ReaccionesGrupoRigido({{0, 0, 0}, {0, 2, 0}}, 40, 0, 0);
  EXPECT_NEAR(d[0], 40, 1e-9);
  EXPECT_NEAR(d[1], 0, 1e-9);
}

// The plane pressure of a base L = 3 m carrying V = 90 t:
//  - resultant at 1.25 m (e = -0.25, inside L/6 = 0.5): p = 30 - 12 · 90 ·
//    0.25 / 27 · (x - 1.5) = 30 - 10 (x - 1.5), 45 t/m at x = 0, 15 at 3.
//    To the axis at 0.5 m: R = (45 + 40) / 2 · 0.5 = 21.25 t; its moment
//    about the axis ∫(45 - 10u)(0.5 - u) du = 45 · 0.5² / 2 - 10 · 0.5³ / 6
//    = 5.625 - 0.2083 = 5.4167 t·m. Column 0.40 m, d 0.50 m: tie (5.4167 - 0.10 ·
//    21.25) / (0.85 · 0.50) = 3.2917 / 0.425 = 7.745 t;
//  - resultant at 0.75 m (beyond the kern): triangle over 3 (1.5 - 0.75) =
//    2.25 m, peak 2 · 90 / 2.25 = 80 t/m; seen from the other end (xr =
//    2.25) the contact runs 0.75..3 and rises 80 / 2.25 = 35.556 t/m per m:
//    to 2 m R = 35.556 · 1.25² / 2 = 27.778 t, moment about 2 m 35.556 ·
//    1.25³ / 6 = 11.574 t·m; nothing before 0.75 m.
TEST(CotaEquilibrio, PlanePressureOfARigidBaseByHand) {
  const LeyPlanaCota trapecio{3, 90, 1.25};
  EXPECT_NEAR(trapecio.Presion(0), 45, 1e-9);
  EXPECT_NEAR(trapecio.Presion(3), 15, 1e-9);
  EXPECT_NEAR(trapecio.Resultante(0.5), 21.25, 1e-9);
  EXPECT_NEAR(trapecio.Momento(0.5), 5.41667, 1e-5);
  EXPECT_NEAR(trapecio.Resultante(3), 90, 1e-9);
  EXPECT_NEAR(TiranteMinimoCota(trapecio, 0.5, 0.4, 0.5), 7.745, 0.001);
  const LeyPlanaCota triangulo{3, 90, 2.25};
  EXPECT_NEAR(triangulo.Resultante(0.7), 0, 1e-9);
  EXPECT_NEAR(triangulo.Resultante(2), 27.778, 0.001);
  EXPECT_NEAR(triangulo.Momento(2), 11.574, 0.001);
  EXPECT_NEAR(triangulo.Resultante(3), 90, 1e-9);
  // Its centroid is the resultant: the moment of the whole about 3 m is
  // 90 · (3 - 2.25) = 67.5 t·m.
  EXPECT_NEAR(triangulo.Momento(3), 67.5, 1e-9);
}

// The most a 40 x 40 beam, bars 5 cm in from each face, can take in
// bending, HA-25 (fc = 2500/1.5 = 1666.67 t/m2):
//  - 3Ø16 pulled (6.0319e-4 m2), B 500 S: T = 6.0319e-4 · 50000/1.15 =
//    26.225 t, below the block r deep (0.05 · 1666.67 · 0.4 = 33.33 t), so
//    the compressed bars take nothing: 26.225 · 0.35 - 26.225² / (2 ·
//    1666.67 · 0.4) = 9.1788 - 0.5158 = 8.663 t·m;
//  - 6Ø25 pulled (29.452e-4 m2) with 2Ø12 compressed (2.2619e-4 m2),
//    B 400 S: T = 102.443 t; the compressed bars at their 34782.6 t/m2
//    take 7.868 t, the block 94.576 t: 102.443 · 0.35 - (94.576² / 1333.33
//    + 7.868 · 0.05) = 35.855 - 6.708 - 0.393 = 28.753 t·m;
//  - the same with fyk held at 51000 is still B 500 S at 50000/1.15: not
//    the held figure's 130.6 t but 128.05 t.
TEST(CotaEquilibrio, MostABeamsBarsTakeByTheCodesFigures) {
  const double a16 = 3 * 3.14159265358979 * 0.008 * 0.008;
  const double a25 = 6 * 3.14159265358979 * 0.0125 * 0.0125;
  const double a12 = 2 * 3.14159265358979 * 0.006 * 0.006;
  EXPECT_NEAR(MomentoUltimoMaximoCota(0.4, 0.4, 0.05, a16, a12, 50000, 2500), 8.663, 0.001);
  EXPECT_NEAR(MomentoUltimoMaximoCota(0.4, 0.4, 0.05, a25, a12, 40000, 2500), 28.753, 0.001);
  EXPECT_NEAR(MomentoUltimoMaximoCota(0.4, 0.4, 0.05, a25, a12, 51000, 2500),
              MomentoUltimoMaximoCota(0.4, 0.4, 0.05, a25, a12, 50000, 2500), 1e-9);
  EXPECT_EQ(MomentoUltimoMaximoCota(0.4, 0.4, 0.05, 0, a12, 50000, 2500), 0);
}

// The most a support 20 x 30 takes on the limit block (d 0.2495, d' 0.048,
// Es 2.1e7), its compressed 3Ø20 at no more than 400 N/mm2: A's 9.424778e-4
// x 40000 = 37.69911 t.
//  - 4Ø25 fyk 500 (T = 19.634954e-4 x 43478.26 = 85.36937 t): ylim = 0.8 x
//    0.2495/(1 + 43478.26/73500) = 0.125413; T - C = 47.67 t > the block's
//    q ylim: EHE-08 q = 0.2 x 1666.667 = 333.333, 41.80448 x (0.2495 -
//    0.0627065) + 37.69911 x 0.2015 = 7.80885 + 7.59637 = 15.40515;
//    EHE-98 q = 283.333: 35.53381 x 0.1867935 + 7.59637 = 14.23383. (At
//    fyd the bars would read 16.07, the limit block from 400 N/mm2 15.56.)
//  - 2Ø12 (T = 2.261947e-4 x 43478.26 = 9.83455 t), within the block and
//    short of the bars' depth (q d' = 16.0 t): 9.83455 x (0.2495 -
//    9.83455/666.667) = 2.30864;
//  - the same 4Ø25 with the bottom bars below the limit block's neutral
//    axis (d' 0.16 > 0.125413/0.8 = 0.156766): they lend nothing, 7.80885.
TEST(CotaEquilibrio, MostASupportTakesOnTheLimitBlock) {
  const double pi = 3.14159265358979, fyd = 50000 / 1.15;
  const double a25 = 4 * pi * 0.0125 * 0.0125, a20 = 3 * pi * 0.01 * 0.01;
  const double a12 = 2 * pi * 0.006 * 0.006;
  const struct {
    const char* que;
    double T, dp, fc, Mu;
  } casos[] = {{"EHE-08 past the limit block", a25 * fyd, 0.048, 1666.667, 15.40515},
               {"EHE-98 past the limit block", a25 * fyd, 0.048, 0.85 * 1666.667, 14.23383},
               {"within the block", a12 * fyd, 0.048, 1666.667, 2.30864},
               {"bars below the neutral axis", a25 * fyd, 0.16, 1666.667, 7.80885}};
  for (const auto& c : casos)
    EXPECT_NEAR(MomentoBloqueLimiteCota(0.2, 0.2495, c.dp, c.T, a20, fyd, c.fc), c.Mu, 1e-4)
        << c.que;
}

// The least a 40 x 40 beam, bars 5 cm in from each face (d 0.35), takes
// in bending, HA-25, on EHE-98's 0.85 fcd block (q = 0.85 fcd 0.4), the
// block no deeper than ylim = 0.8 d / (fyd / (0.0035 · 200000 N/mm2) + 1):
//  - 3Ø16 B 400 S (T = 6.0319e-4 · 34782.61 = 20.980 t), normal control:
//    q = 566.67 t/m, ylim = 0.28 / 1.49689 = 0.18705 (106.0 t, not
//    reached): 20.980 (0.35 - 20.980 / 1133.33) = 6.9547 t·m;
//  - the same at the reduced level: fyd 0.75 · 34782.61 = 26086.96 (T =
//    15.735), fcd min(1000, 1666.67) = 1000 (q = 340): 15.735 (0.35 -
//    15.735 / 680) = 5.1432 t·m;
//  - 6Ø25 B 500 S (T = 29.452e-4 · 43478.26 = 128.05 t): ylim = 0.28 /
//    1.62112 = 0.17272, the block held at 566.67 · 0.17272 = 97.876 t:
//    97.876 (0.35 - 0.08636) = 25.804 t·m.
// The suite's own section routine at the same figures, the block 0.85 or
// 1.0 and compressed bars or none, never reads less.
TEST(CotaEquilibrio, LeastABeamsBarsTakeByTheCodesFigures) {
  const double a16 = 3 * 3.14159265358979 * 0.008 * 0.008;
  const double a25 = 6 * 3.14159265358979 * 0.0125 * 0.0125;
  const double a12 = 2 * 3.14159265358979 * 0.006 * 0.006;
  const struct {
    double As, fyk;
    bool reducido;
    double Mu;
  } casos[] = {{a16, 40000, false, 6.9547}, {a16, 40000, true, 5.1432}, {a25, 50000, false, 25.804}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mu);
    const double Mu = MomentoUltimoMinimoCota(0.4, 0.4, 0.05, c.As, c.fyk, 2500, c.reducido);
    EXPECT_NEAR(Mu, c.Mu, 2e-4 * c.Mu);
    for (const float k : {0.85F, 1.0F})
      for (const double C : {0.0, a12}) {
        SeccionRectangular s;
        s.b = s.h = 0.4F;
        s.r = 0.05F;
        s.k = k;
        s.fcd = static_cast<float>(c.reducido ? 1000.0 : 2500 / 1.5);
        s.fyd = static_cast<float>(c.fyk / 1.15 * (c.reducido ? 0.75 : 1.0));
        EXPECT_GE(Peritaje(s, c.As * s.fyd, C * s.fyd, "test").Mu, Mu * (1 - 1e-6));
      }
  }
  EXPECT_EQ(MomentoUltimoMinimoCota(0.4, 0.4, 0.05, 0, 40000, 2500, false), 0);
}

}  // namespace
}  // namespace zv
