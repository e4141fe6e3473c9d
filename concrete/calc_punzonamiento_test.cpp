#include "concrete/calc_punzonamiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv::punz {
namespace {

constexpr double kPiPrueba = 3.14159265358979;

double AreaPrueba(int n, double diametro_mm) {
  const double r = diametro_mm / 2000;
  return n * kPiPrueba * r * r;
}

std::vector<int> Mensajes(const ResultadoPunz& r) {
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  return v;
}

// The hand-worked drop panel: centre column 0.30 x 0.30, solid slab
// ("Ninguno") h 30 cm, cover 20 mm + 16/2 (Recub 0.028, d 0.272), ten
// bars of 16 each way on top, spans 7.00, G 0.70 / Q 0.30 t/m2, EHE-98
// normal control (gG 1.5, gQ 1.6), HA-25 (fcd 2500 / 1.5), B 400 S
// (fyd 41000 / 1.15).
//   q = 1.5 x 0.70 + 1.6 x 0.30 = 1.53 t/m2; Nd = 1.53 x 14 x 14 / 4 = 74.97 t
EntradaPunz PanelCentro() {
  EntradaPunz e;
  e.posicion = 1;
  e.ehe = 1998;
  e.tipo = kNinguno;
  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = 7.0;
  e.CargaPerm = 0.70;
  e.CargaVar = 0.30;
  e.GammaG = 1.5;
  e.GammaQ = 1.6;
  e.Nd = 1.53 * 14 * 14 / 4;
  e.Fck = 2500;
  e.Fcd = 2500 / 1.5;
  e.Fyd = 41000 / 1.15;
  e.canto = 0.30;
  e.recub = 0.028;
  e.a = e.b = 0.30;
  e.DimAbacoX = e.DimAbacoY = 2.4;
  e.AsSupX = e.AsSupY = AreaPrueba(10, 16);
  e.SepPunz = {0.10, 0.15, 0.15};
  e.ancho_nervio = 12;
  e.intereje = 80;
  e.AsNervioX = e.AsNervioY = AreaPrueba(2, 12);
  e.sep_cercos_x = e.sep_cercos_y = 15;
  return e;
}

// u1 = 1.2 + 12.566 x 0.272 = 4.6181 m; Fsd = 1.15 x 74.97 = 86.2155 t;
// tau_sd = 86.2155 / (4.6181 x 0.272) = 68.637 t/m2; struts: tau0 =
// 86.2155 / (1.2 x 0.272) = 264.14 against 0.3 x 1666.7 = 500 -> 1.893;
// wx = 0.3 + 6 x 0.272 = 1.932; rho = 0.0020106 / (1.932 x 0.272) =
// 0.003826; xi = 1 + (0.2 / 0.272)^0.5 = 1.8575; tau_rd = 0.12 x 1.8575 x
// (100 x 0.003826 x 25)^(1/3) x 100 = 47.316; 47.316 / 68.637 = 0.689 with
// Msg(302) (no reinforcement) and Msg(946).
TEST(CalcPunzonamiento, HandWorkedPanelWithoutReinforcement) {
  const ResultadoPunz r = CalcPunzonamiento(PanelCentro());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.272, 1e-12);
  EXPECT_NEAR(r.u1, 4.61805, 1e-4);
  EXPECT_NEAR(r.Fsd, 86.2155, 1e-4);
  EXPECT_NEAR(r.tau_sd, 68.637, 1e-3);
  EXPECT_NEAR(r.coef_bielas, 1.8929, 1e-4);
  EXPECT_NEAR(r.wx, 1.932, 1e-12);
  EXPECT_NEAR(r.rho, 0.0038261, 1e-7);
  EXPECT_NEAR(r.xi, 1.857493, 1e-6);
  EXPECT_NEAR(r.tau_rd, 47.316, 1e-3);
  EXPECT_NEAR(r.coef_punz, 0.68936, 1e-5);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{302, 946}));
  // No reinforcement: no strength parts of any earlier element, E = 2d.
  EXPECT_EQ(r.VcuPunz, 0.0);
  EXPECT_EQ(r.VsuPunz, 0.0);
  EXPECT_NEAR(r.E, 0.544, 1e-12);
  EXPECT_TRUE(r.sin_coef_nervios);
}

// B 500 S and row 1 of 8 bars of 10 (spacings 0.10, 0.15): the row works
// at 41000 t/m2 (400 N/mm2), not at 51000 / 1.15.
//   F = 8 x pi x 0.005^2 x 41000 = 25.761 t; Vsu = 0.9 x 0.272 x 25.761 /
//   0.15 (row 2's spacing) = 42.042 t; Vcu = 47.316 / 1.2 x 4.6181 x 0.272
//   = 49.528 t; (42.042 + 49.528) / 86.2155 = 1.0621.
//   E = 0.544 + 0.10 = 0.644; rows unequal: k = 8, un = 1.2 + 8 x 0.644 =
//   6.352; the outer perimeter carries beta times the column force less
//   the load within h/2 of the column (EHE art. 46.4): F_out = 1.15 x
//   (74.97 - 1.53 x 0.60 x 0.60) = 1.15 x 74.4192 = 85.582 t; tau_out =
//   85.582 / (6.352 x 0.272) = 49.534; 47.316 / 49.534 = 0.9552, which
//   governs: Msg(946). (Without beta and less the whole outer square,
//   74.97 - 1.588^2 x 1.53 = 71.11 t, it passed at 1.15.)
// Spans 7.20 and 12 bars in row 1: Nd = 1.53 x 7.2^2 = 79.315 t; Vsu =
//   63.063; (63.063 + 49.528) / (1.15 x 79.315) = 1.234; outer d un tau_rd
//   = 0.272 x 6.352 x 47.316 = 81.75 t against 1.15 x (79.315 - 0.5508) =
//   1.15 x 78.764 = 90.58 t: 0.90, Msg(946).
TEST(CalcPunzonamiento, HandWorkedPanelWithARowOfReinforcement) {
  EntradaPunz e = PanelCentro();
  e.Fyd = 51000 / 1.15;
  e.AsPunz[0] = AreaPrueba(8, 10);
  ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.con_armadura);
  EXPECT_NEAR(r.VsuPunz, 42.042, 1e-3);
  EXPECT_NEAR(r.VcuPunz, 49.528, 1e-3);
  EXPECT_NEAR(r.E, 0.644, 1e-12);
  EXPECT_DOUBLE_EQ(r.k, 8.0);
  EXPECT_NEAR(r.un, 6.352, 1e-12);
  EXPECT_NEAR(r.F_out, 85.5821, 1e-4);
  EXPECT_NEAR(r.tau_out, 49.5340, 1e-4);
  EXPECT_NEAR(r.coef_exterior, 0.95522, 1e-5);
  EXPECT_NEAR(r.coef_punz, 0.95522, 1e-5);
  EXPECT_EQ(Mensajes(r), std::vector<int>{946});

  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = 7.2;
  e.Nd = 1.53 * 7.2 * 7.2;
  e.AsPunz[0] = AreaPrueba(12, 10);
  r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuPunz, 63.063, 1e-3);
  EXPECT_NEAR(r.F_out, 90.5791, 1e-4);
  EXPECT_NEAR(r.coef_exterior, 0.9025, 1e-4);
  EXPECT_NEAR(r.coef_punz, 0.9025, 1e-4);
  EXPECT_EQ(Mensajes(r), std::vector<int>{946});
}

// The load the outer perimeter leaves out reaches the free edges: with h
// 0.30 and a 0.30 x 0.30 column, an edge with a 1.0 m cantilever deducts
// 1.53 x (0.3 + 0.3) x (0.3 + 0.15 + 1.0) = 1.3311 t and a corner with
// cantilevers 1.0 (X) and 0.5 (Y) 1.53 x (0.3 + 0.15 + 0.5) x (0.3 + 0.15 +
// 1.0) = 2.1076 t, each times beta (1.4, 1.5).
TEST(CalcPunzonamiento, OuterForceAtAnEdgeAndACorner) {
  EntradaPunz e = PanelCentro();
  e.AsPunz[0] = AreaPrueba(8, 10);
  e.LuzX1 = 1.0;
  e.LuzY2 = 0.5;
  e.posicion = 2;
  ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.F_out, 1.4 * (e.Nd - 1.3311), 1e-9);
  e.posicion = 3;
  r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.F_out, 1.5 * (e.Nd - 1.53 * 0.95 * 1.45), 1e-9);
}

// Perimeters by position for a 0.30 x 0.30 column, d = 0.27: centre u0 =
// 1.2, u1 = 1.2 + 12.566 x 0.27; edge u0 = 0.3 + 2 min(0.3, 0.405) = 0.9,
// u1 = 0.3 + 2 min(0.15, 0.405) + 2 pi 0.27; corner u0 = min(0.6, 0.81) =
// 0.6, u1 = 0.15 + 0.15 + pi 0.27. Rows 1 and 2 of the same bars: k =
// 4 sqrt2, 2 sqrt2, sqrt2; rows unequal: 8, 4, 2.
TEST(CalcPunzonamiento, PerimetersAndRowFactorsByPosition) {
  struct Caso {
    int pos;
    double u0, u1, k_iguales, k_distintas, beta;
  };
  const double r2 = std::sqrt(2.0);
  const Caso casos[] = {
      {1, 1.2, 1.2 + 12.56637061435916 * 0.27, 4 * r2, 8, 1.15},
      {2, 0.9, 0.6 + 6.28318530717958 * 0.27, 2 * r2, 4, 1.4},
      {3, 0.6, 0.3 + kPiPrueba * 0.27, r2, 2, 1.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pos);
    EntradaPunz e = PanelCentro();
    e.posicion = c.pos;
    e.recub = 0.03;  // d = 0.27
    e.LuzX1 = e.LuzY2 = 1.2;
    e.AsPunz = {AreaPrueba(8, 10), AreaPrueba(8, 10), 0};
    ResultadoPunz r = CalcPunzonamiento(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.u0, c.u0, 1e-12);
    EXPECT_NEAR(r.u1, c.u1, 1e-12);
    EXPECT_NEAR(r.k, c.k_iguales, 1e-12);
    EXPECT_DOUBLE_EQ(r.beta, c.beta);
    e.AsPunz[1] = AreaPrueba(8, 12);
    r = CalcPunzonamiento(e);
    EXPECT_NEAR(r.k, c.k_distintas, 1e-12);
  }
}

// EHE-08 with little top steel: tau_rd = 0.12 x 1.8575 x (100 x 0.0001 x
// 25)^(1/3) x 100 = 14.04 is raised to tau_min = 0.075/1.5 x 1.8575^1.5 x 5
// x 100 = 0.05 x 2.5316 x 500 = 63.29 (EHE-08 art. 46.3 takes xi^(3/2); xi
// alone gave 46.44) without punching reinforcement, not with it.
TEST(CalcPunzonamiento, MinimumStrengthOnlyWithoutReinforcement) {
  EntradaPunz e = PanelCentro();
  e.ehe = 2008;
  e.AsSupX = e.AsSupY = 0.0001 * 1.932 * 0.272;  // rho = 0.0001
  ResultadoPunz r = CalcPunzonamiento(e);
  EXPECT_NEAR(r.tau_min, 63.289, 1e-3);
  EXPECT_NEAR(r.tau_rd, 63.289, 1e-3);
  e.AsPunz[0] = AreaPrueba(8, 10);
  r = CalcPunzonamiento(e);
  EXPECT_NEAR(r.tau_rd, 14.042, 1e-3);
  // The size factor is capped at 2 under EHE-08: d = 0.1 gives 1 +
  // (0.2 / 0.1)^0.5 = 2.414 otherwise.
  e.recub = 0.2;
  EXPECT_DOUBLE_EQ(CalcPunzonamiento(e).xi, 2.0);
  e.ehe = 1998;
  EXPECT_NEAR(CalcPunzonamiento(e).xi, 1 + std::sqrt(2.0), 1e-12);
}

// Ribs: a drop panel as wide as the spans leaves no rib shear (L - 7.0 =
// 0), so the coefficient is the one of step 9.3:
//   ribs: Fix(7 / 0.8 + 0.1) + 1 = 9 each way; rho' = 2 x pi x 0.006^2 /
//   (9 x 0.12) = 2.0944e-4; tau = 0.10 x 1.8575 x (100 x 2.0944e-4 x
//   25)^(1/3) x 100 = 14.971; Vcu = 14.971 x 9 x 0.12 x 0.272 = 4.398 t;
//   V_tot = 4 x 4.398 = 17.592; 86.2155 - 1.53 x 7.272^2 = 5.306;
//   17.592 / 5.306 = 3.315.
TEST(CalcPunzonamiento, RibsWithoutShearKeepTheDropPanelRatio) {
  EntradaPunz e = PanelCentro();
  e.tipo = kRecuperable;
  e.DimAbacoX = e.DimAbacoY = 7.0;
  const ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.NumNerviosX, 9);
  EXPECT_LE(r.VdNervioX, 0.0);
  EXPECT_LE(r.VdNervioY, 0.0);
  EXPECT_FALSE(r.sin_coef_nervios);
  EXPECT_NEAR(r.coef_nervios, 3.3154, 1e-4);
}

// Stirrups of two legs of 8 at 15 cm, B 400 S: 0.9 x 0.272 x 2 x pi x
// 0.004^2 x 35652.2 x 100 x f / 15 with f = sin 60 + cos 60 = 1.366
// ("Celosia", 7.990 t) or sin 90 + cos 90 = 1 ("Greca", 5.849 t).
TEST(CalcPunzonamiento, StirrupAngleAndRibWarnings) {
  EntradaPunz e = PanelCentro();
  e.tipo = kPerdido;
  e.cercos_x = {AreaPrueba(2, 8), true};
  e.cercos_y = {AreaPrueba(2, 8), true};
  e.celosia_y = false;
  ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuNervioX, 7.9903, 1e-4);
  EXPECT_NEAR(r.VsuNervioY, 5.8493, 1e-4);
  // With ribs and a weak rib zone, the rib warnings; "Ninguno" never gives
  // them.
  e.cercos_x.marcado = false;
  e.ancho_nervio = 5;
  e.DimAbacoX = e.DimAbacoY = 1.0;
  r = CalcPunzonamiento(e);
  const std::vector<int> con = Mensajes(r);
  EXPECT_NE(std::find(con.begin(), con.end(), 303), con.end());
  EXPECT_NE(std::find(con.begin(), con.end(), 947), con.end());
  e.tipo = kNinguno;
  for (int m : Mensajes(CalcPunzonamiento(e))) EXPECT_TRUE(m != 303 && m != 285 && m != 947) << m;
}

TEST(CalcPunzonamiento, RefusesWhatItCannotWorkOn) {
  struct Caso {
    const char* que;
    void (*prepara)(EntradaPunz&);
    int msg, casilla, extra;
  };
  const Caso casos[] = {
      {"no floor loads", [](EntradaPunz& e) { e.CargaPerm = e.CargaVar = 0; }, kPunzRechazoCargas, 0, -1},
      {"d = 0", [](EntradaPunz& e) { e.recub = 0.30; }, kPunzRechazoCanto, kPunzCanto, -1},
      {"rib width 0", [](EntradaPunz& e) { e.tipo = kRecuperable; e.ancho_nervio = 0; }, kPunzRechazoNulo,
       kPunzNervio, -1},
      {"rib spacing 0", [](EntradaPunz& e) { e.tipo = kPerdido; e.intereje = 0; }, kPunzRechazoNulo,
       kPunzIntereje, -1},
      {"ticked stirrups at 0", [](EntradaPunz& e) {
         e.tipo = kPerdido;
         e.cercos_y = {AreaPrueba(2, 8), true};
         e.sep_cercos_y = 0;
       }, kPunzRechazoNulo, kPunzCercos, 1},
      {"row 1 with row 2's spacing 0", [](EntradaPunz& e) {
         e.AsPunz[0] = AreaPrueba(8, 10);
         e.SepPunz[1] = 0;
       }, kPunzRechazoNulo, kPunzFila, 1},
      {"infinite span", [](EntradaPunz& e) { e.LuzX2 = INFINITY; }, kPunzRechazoValor, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPunz e = PanelCentro();
    c.prepara(e);
    const ResultadoPunz r = CalcPunzonamiento(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, c.msg);
    ASSERT_FALSE(r.rechazo.valores.empty());
    EXPECT_EQ(r.rechazo.valores[0], c.casilla);
    if (c.extra >= 0) {
      ASSERT_EQ(r.rechazo.valores.size(), 2u);
      EXPECT_EQ(r.rechazo.valores[1], c.extra);
    }
  }
  // Stirrups at 0 that are not ticked, and a "Ninguno" slab with rib
  // boxes at 0, are no refusal.
  EntradaPunz e = PanelCentro();
  e.ancho_nervio = 0;
  e.sep_cercos_x = 0;
  EXPECT_TRUE(CalcPunzonamiento(e).calculado);
}

}  // namespace
}  // namespace zv::punz
