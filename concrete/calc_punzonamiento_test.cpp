#include "concrete/calc_punzonamiento.h"

#include "concrete/abaco_entrada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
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
// (fyd 40000 / 1.15).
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
  e.Fyd = 40000 / 1.15;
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
// at 40000 t/m2 (400 N/mm2), not at 50000 / 1.15 = 43478.26.
//   F = 8 x pi x 0.005^2 x 40000 = 25.133 t; one row is one perimeter:
//   0.9 x 0.272 / 0.10 = 2.448 > 1, Vsu = 25.133 t (row 2's spacing and
//   2.448 rows gave 41.017); Vcu = 47.316 / 1.2 x 4.6181 x 0.272 = 49.528
//   t; (25.133 + 49.528) / 86.2155 = 0.866.
//   E = 0.544 + 0.10 = 0.644; the outer perimeter 2d beyond the row, its
//   corners cut: un = 1.2 + 4 sqrt2 x 0.644 = 1.2 + 3.64302 = 4.84302; it
//   carries beta times the column force less the load within h/2 of the
//   column (EHE art. 46.4): F_out = 1.15 x (74.97 - 1.53 x 0.60 x 0.60) =
//   1.15 x 74.4192 = 85.582 t; tau_out = 85.582 / (4.84302 x 0.272) =
//   64.968; 47.316 / 64.968 = 0.7283, which governs: Msg(946). (Without
//   beta and less the whole outer square, 74.97 - 1.588^2 x 1.53 = 71.11
//   t, and square corners, un 6.352, it passed at 1.15.)
// Spans 7.20 and 12 bars in row 1: Nd = 1.53 x 7.2^2 = 79.315 t; Vsu =
//   12 x pi x 0.005^2 x 40000 = 37.699; (37.699 + 49.528) / (1.15 x
//   79.315) = 87.227 / 91.212 = 0.956; outer d un tau_rd
//   = 0.272 x 4.84302 x 47.316 = 62.330 t against 1.15 x (79.315 -
//   0.5508) = 1.15 x 78.764 = 90.58 t: 0.688, Msg(946).
TEST(CalcPunzonamiento, HandWorkedPanelWithARowOfReinforcement) {
  EntradaPunz e = PanelCentro();
  e.Fyd = 50000 / 1.15;
  e.AsPunz[0] = AreaPrueba(8, 10);
  ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.con_armadura);
  EXPECT_NEAR(r.VsuPunz, 25.133, 1e-3);
  EXPECT_NEAR(r.VcuPunz, 49.528, 1e-3);
  EXPECT_NEAR(r.E, 0.644, 1e-12);
  EXPECT_NEAR(r.k, 4 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(r.un, 4.84302, 1e-5);
  EXPECT_NEAR(r.F_out, 85.5821, 1e-4);
  EXPECT_NEAR(r.tau_out, 64.968, 1e-3);
  EXPECT_NEAR(r.coef_exterior, 0.7283, 1e-4);
  EXPECT_NEAR(r.coef_punz, 0.7283, 1e-4);
  EXPECT_EQ(Mensajes(r), std::vector<int>{946});

  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = 7.2;
  e.Nd = 1.53 * 7.2 * 7.2;
  e.AsPunz[0] = AreaPrueba(12, 10);
  r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuPunz, 37.699, 1e-3);
  EXPECT_NEAR(r.F_out, 90.5791, 1e-4);
  EXPECT_NEAR(r.coef_exterior, 0.6881, 1e-4);
  EXPECT_NEAR(r.coef_punz, 0.6881, 1e-4);
  EXPECT_EQ(Mensajes(r), std::vector<int>{946});
}

// EHE art. 46.5: punching steel counts only in rows within 0.5 d of the
// column face (the first) and 0.75 d of each other. The panel above has d
// = 0.272: the first row may stand at 0.136 at most, a further one 0.204
// after it. Its one row 8 d10 at 0.10 gives 0.73 with Msg(946); moved to
// 0.60 (beyond 2d = 0.544, where no crack crosses it) it would read 1.06,
// but the panel without counted steel is 47.316 x 4.61805 x 0.272 = 59.43
// t against Fsd 86.22 t: 0.69 (HandWorkedPanelWithoutReinforcement). The
// row is refused, naming its box, and so is any row beyond its limit.
TEST(CalcPunzonamiento, RowsOnlyWhereTheCodeLetsThemCount) {
  struct Caso {
    const char* que;
    std::array<bool, 3> filas;
    std::array<double, 3> sep;
    int fila;  // the refused row, or -1
  } casos[] = {
      {"one row at 0.10", {true, false, false}, {0.10, 0.15, 0.15}, -1},
      {"one row at 0.136 = 0.5 d", {true, false, false}, {0.136, 0.15, 0.15}, -1},
      {"one row at 0.60", {true, false, false}, {0.60, 0.15, 0.15}, 0},
      {"one row at 0.14", {true, false, false}, {0.14, 0.15, 0.15}, 0},
      {"second row 0.204 = 0.75 d after", {true, true, false}, {0.10, 0.204, 0.15}, -1},
      {"second row 0.21 after", {true, true, false}, {0.10, 0.21, 0.15}, 1},
      {"third row 0.25 after", {true, true, true}, {0.10, 0.15, 0.25}, 2},
      // Row 1 without steel is no row: row 2 is the first, from the face.
      {"row 2 alone at 0.15", {false, true, false}, {0.05, 0.15, 0.15}, 1},
      {"row 2 alone at 0.13", {false, true, false}, {0.60, 0.13, 0.15}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPunz e = PanelCentro();
    e.Fyd = 50000 / 1.15;
    for (std::size_t i = 0; i < 3; ++i) e.AsPunz[i] = c.filas[i] ? AreaPrueba(8, 10) : 0.0;
    e.SepPunz = c.sep;
    const ResultadoPunz r = CalcPunzonamiento(e);
    if (c.fila < 0) {
      EXPECT_TRUE(r.calculado);
      continue;
    }
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, kPunzRechazoFilas);
    EXPECT_EQ(r.rechazo.valores, (std::vector<double>{kPunzFila, double(c.fila)}));
  }
  // EHE-08, d = 0.30 - 0.052 = 0.248: a 12 d12 row at 0.55 is beyond
  // 0.5 d = 0.124.
  EntradaPunz e = PanelCentro();
  e.ehe = 2008;
  e.recub = 0.052;
  e.AsPunz[0] = AreaPrueba(12, 12);
  e.SepPunz[0] = 0.55;
  EXPECT_EQ(CalcPunzonamiento(e).rechazo.msg, kPunzRechazoFilas);
  e.SepPunz[0] = 0.12;
  EXPECT_TRUE(CalcPunzonamiento(e).calculado);
}

// The edge column of a ribbed drop panel: "Recuperable" ribs 12 at 80,
// 25 + 5 (h 0.30), cover 30 mm + o20/2 (Recub 0.040, d 0.26), EHE-98
// normal control (gG 1.5, gQ 1.6), HA-30 (fcd 2000), B 500 S (fyd
// 43478, stirrups at 40000), level G 0.44 / Q 0.30: q = 1.5 x 0.44 + 1.6
// x 0.30 = 1.14 t/m2; span X 6.00, cantilever 2.50, spans Y 10.00 and
// 5.00; drop panel 2.40 x 1.60, column 0.35; top 8 o16 + 10 o20 each way,
// rows 1-3 8 o8; stirrups X 2 o6 / 15, Y 1 o6 / 30, "Greca".
punz::EntradaAbaco BordeNervado(double X1, double Y1, double Y2, double P) {
  EntradaAbaco a;
  EntradaCargasAbaco& c = a.cargas;
  c.posicion = 2;
  c.LuzX1 = X1, c.LuzX2 = 6.0, c.LuzY1 = Y1, c.LuzY2 = Y2;
  c.GammaG = 1.5, c.GammaQ = 1.6;
  c.cerramiento = P;
  c.planta.peso_propio = 0.30, c.planta.concargas = 0.14;
  c.planta.sobrecarga = 0.20, c.planta.tabiqueria = 0.10;
  EntradaPunz& e = a.punz;
  e.ehe = 1998;
  e.tipo = kRecuperable;
  e.Fck = 3000, e.Fcd = 2000, e.Fyd = 50000 / 1.15;
  e.canto = 0.30, e.recub = 0.040;
  e.a = e.b = 0.35;
  e.DimAbacoX = 2.4, e.DimAbacoY = 1.6;
  e.AsSupX = e.AsSupY = AreaPrueba(8, 16) + AreaPrueba(10, 20);
  e.AsPunz = {AreaPrueba(8, 8), AreaPrueba(8, 8), AreaPrueba(8, 8)};
  e.SepPunz = {0.10, 0.15, 0.15};
  e.ancho_nervio = 12, e.intereje = 80;
  e.AsNervioX = e.AsNervioY = AreaPrueba(2, 12);
  e.cercos_x = {AreaPrueba(2, 6), true};
  e.cercos_y = {AreaPrueba(1, 6), true};
  e.sep_cercos_x = 15, e.sep_cercos_y = 30;
  e.celosia_x = e.celosia_y = false;
  return a;
}

// Y faces: Fix((2.5 + 1.6) / 0.8 + 0.1) + 1 = 6 ribs; the strip out to the
// free edge (2 x 2.5 + 1.6 + 6/2)/2 = 4.8 m. Along the edge two spans 10 /
// 5: free M = w (1000 + 125) / 120 = 9.375 w, the 10 m side 5 + 0.9375 =
// 5.9375 w (fixed: M 6.25 w, far 12.5 - 3.125 = 9.375 w, 5 - 0.3125 =
// 4.6875 w), less the 1.20 to the face: 4.8 x 4.7375 x 1.14 / 6 = 4.3206
// t, whichever side the 10 m span is on (the half span's 4.8 x 7.6 x 0.57 /
// 6 = 3.4656 left the continuity out).
// Ribs' strength (EHE 44.2.3.2.2): the top bars over the face's ribs,
// (8 o16 + 10 o20) / 6 = 7.917e-4 m2, rho = 0.0254, taken at 0.02; xi = 1
// + (200/260)^0.5 = 1.877058; Vcu = 0.10 x 1.877058 x (100 x 0.02 x
// 30)^(1/3) x 100 x 0.12 x 0.26 = 2.29271 t; Vsu = 0.9 x 0.26 x 2.827e-5 x
// 40000 x 100 / 30 = 0.88216 t; Vu2 = 1.2 x 2.29271 = 2.75125 is less:
// (2.29271 + 0.88216) / 3.4656 = 3.17487 / 3.4656 = 0.916, Msg 947 (0.899
// with the older 0.16 fcd^0.5 b d = 2.23254; 3.17487 / 4.3206 = 0.735
// now). X face: 4 ribs, ((10 + 5)/2 - 2.4)/2 + 2.4 = 4.95 m; the 2.50
// cantilever beside 6.00: M0 = 3.125 w, free 3 + 3.125/6 = 3.5208 w (fixed
// 2.25 + 0.78125), less the 1.60 to the face: 4.95 x 1.9208 x 1.14 / 4 =
// 2.7098 t. The faces, 25.92 + 17.37 + 10.84 = 54.13 t, carry more than Nd
// - the panel's load: 1.14 x 7.5 x 5.5 x 1.375 - 1.14 x 2.4 x 4.1 = 53.44.
TEST(CalcPunzonamiento, EdgeRibsShearTheSameFromEitherSide) {
  for (auto [Y1, Y2] : {std::pair{10.0, 5.0}, std::pair{5.0, 10.0}}) {
    SCOPED_TRACE(Y1);
    const ResultadoAbaco r = CalculaAbaco(BordeNervado(2.5, Y1, Y2, 0));
    ASSERT_TRUE(r.punz.calculado) << r.punz.rechazo.msg;
    EXPECT_EQ(r.punz.NumNerviosY, 6);
    EXPECT_NEAR(r.punz.q, 1.14, 1e-12);
    EXPECT_NEAR(r.punz.VdNervioY, 4.3206, 1e-4);
    EXPECT_NEAR(r.punz.VdNervioX, 2.70982, 1e-4);
    EXPECT_NEAR(r.punz.VcuNervioY, 2.29271, 1e-4);
    EXPECT_NEAR(r.punz.coef_nervios, 3.17487 / 4.3206, 1e-3);
    EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{947, {}}),
              r.punz.avisos.end());
  }
}

// The enclosure on the free edge stands on the Y faces' ribs: cantilever
// 1.00, spans Y 7.00 both, Y stirrups 1 o6 / 60, 800 kg/m. Y faces:
// Fix(2.6 / 0.8 + 0.1) + 1 = 4 ribs, the strip (2 + 1.6 + 3)/2 = 3.3 m
// under 3.3 x 1.14 + 1.5 x 0.8 = 4.962 t/m; two equal spans free, 5/8 x 7
// = 4.375 at the column, less 1.20: 4.962 x 3.175 / 4 = 3.93860 t per rib
// (3.762 x 3.175 / 4 = 2.98609 without the enclosure). X face (4.7 m, 4
// ribs), the 1.00 cantilever beside 6.00, its tip 1.2 t/m: M0 = 0.57 + 1.2
// = 1.77, free 3.42 + 0.295 = 3.715 less 1.14 x 1.6: 4.7 x 1.891 = 8.888 t.
// The faces, 2 x 4.962 x 3.175 + 8.888 = 40.397 t, fall just short of Nd
// less the panel's load, 1.25 x (1.14 x 28 + 1.5 x 5.6) - (1.14 x 2.4 x 2.6
// + 1.2 x 2.4) = 50.4 - 9.994 = 40.406 t, and rise to it: 3.93947; without
// the enclosure 31.837 against 39.9 - 7.114 = 32.786, x 1.0298: 3.07513.
// Strength: rho of 47.50 cm2 over 4 ribs taken at 0.02, Vcu 2.29271 + Vsu
// (0.9 x 0.26 x 2.827e-5 x 40000 x 100 / 60 = 0.44108) = 2.73379 below Vu2
// = 2.75125 without stirrups, which the rib takes: 2.75125 / 3.9395 = 0.698
// with Msg 947, with no enclosure 2.75125 / 3.0751 = 0.895 with it too.
TEST(CalcPunzonamiento, EdgeRibsCarryTheEnclosure) {
  for (auto [P, coef, aviso] : {std::tuple{0.8, 0.69837, true}, std::tuple{0.0, 0.89466, true}}) {
    SCOPED_TRACE(P);
    EntradaAbaco a = BordeNervado(1.0, 7.0, 7.0, P);
    a.punz.sep_cercos_y = 60;
    const ResultadoAbaco r = CalculaAbaco(a);
    ASSERT_TRUE(r.punz.calculado) << r.punz.rechazo.msg;
    EXPECT_EQ(r.punz.NumNerviosY, 4);
    EXPECT_NEAR(r.punz.VdNervioY, P > 0 ? 3.93947 : 3.07513, 2e-4);
    EXPECT_NEAR(r.punz.coef_nervios, coef, 1e-3);
    EXPECT_EQ(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{947, {}}) !=
                  r.punz.avisos.end(),
              aviso);
  }
  // At a corner each way's face carries its own free edge's enclosure along
  // the strip and the other's at its cantilever's tip: cantilevers 1.00,
  // spans 7.00, panel 1.60 each way, Nd 20 t. X face 4 ribs (Fix(2.6/0.8 +
  // 0.1) + 1), strip (2 + 1.6 + 3.5)/2 = 3.55 m under 3.55 x 1.14 + 1.2 =
  // 5.247 t/m, tip 1.2 x 3.55 = 4.26 t: M0 = 2.6235 + 4.26 = 6.8835, free
  // 18.3645 + 0.98336 = 19.3479 (fixed 13.7734 + 1.4750), less 5.247 x 1.6:
  // 10.9527 / 4 = 2.73818 t; without the enclosure 4.047 t/m, M0 2.0235:
  // 14.1645 + 0.28907 - 6.4752 = 7.9784 / 4 = 1.99460 t (the faces above
  // 20 less the panel's load either way).
  EntradaPunz e = BordeNervado(1.0, 7.0, 1.0, 0).punz;
  e.posicion = 3;
  e.LuzX1 = 1.0, e.LuzX2 = 7.0, e.LuzY1 = 7.0, e.LuzY2 = 1.0;
  e.DimAbacoX = e.DimAbacoY = 1.6;
  e.CargaPerm = 0.44, e.CargaVar = 0.30, e.GammaG = 1.5, e.GammaQ = 1.6;
  e.Nd = 20;
  const ResultadoPunz sin = CalcPunzonamiento(e);
  e.cerramiento = 0.8;
  const ResultadoPunz con = CalcPunzonamiento(e);
  EXPECT_EQ(con.NumNerviosX, 4);
  EXPECT_NEAR(con.VdNervioX, 2.73818, 1e-4);
  EXPECT_NEAR(con.VdNervioY, 2.73818, 1e-4);
  EXPECT_NEAR(sin.VdNervioX, 1.99460, 1e-4);
}

// The ribs' concrete share by EHE 44.2.3.2.2 with the rib's tension
// steel: the enclosure case with spans Y 8.00, no enclosure, the panel's top
// bars 8 o16 each way only (Recub 0.030 + 0.008, d 0.262): 2 o16 per rib
// over the face's 4 ribs, rho = 4.0212e-4 / (0.12 x 0.262) = 0.012790.
//   Vd: 3.3 x 1.14 x (5 - 1.2) = 14.2956 t a face, the X face 5.2 x 1.14 x
//   (3.0833 - 1.6) = 8.793, 37.384 t in all below Nd less the panel's
//   load, 1.25 x 1.14 x 32 - 1.14 x 2.4 x 2.6 = 38.486: x 1.02948, 14.2956
//   x 1.02948 / 4 = 3.67925 t a rib
//   xi = 1 + (200/262)^0.5 = 1.873704; (100 x 0.01279 x 30)^(1/3) = 3.37262
//   Vcu = 0.10 x 1.873704 x 3.37262 x 100 x 0.12 x 0.262 = 1.98685 t
//   Vsu = 0.9 x 0.262 x 2.827e-5 x 40000 x 100 / 60 = 0.44447 t
//   Vu2 = 1.2 Vcu = 2.38422 < Vcu + Vsu = 2.43132: 2.43132 / 3.67925 =
// 0.661 with Msg 947. Without stirrups the rib keeps Vu2: 2.38422 /
// 3.67925 = 0.648; under EHE-08 Vu2 is no less than 0.075/1.5 xi^1.5 fck^0.5
// b d = 0.05 x 2.56482 x 5.47723 x 100 x 0.03144 = 2.20834 (here above it).
TEST(CalcPunzonamiento, RibsConcreteShareWithTheirTensionSteel) {
  EntradaAbaco a = BordeNervado(1.0, 8.0, 8.0, 0);
  a.punz.sep_cercos_y = 60;
  a.punz.recub = 0.038;
  a.punz.AsSupX = a.punz.AsSupY = AreaPrueba(8, 16);
  ResultadoAbaco r = CalculaAbaco(a);
  ASSERT_TRUE(r.punz.calculado) << r.punz.rechazo.msg;
  EXPECT_NEAR(r.punz.VdNervioY, 3.67925, 1e-4);
  EXPECT_NEAR(r.punz.VcuNervioY, 1.98685, 2e-4);
  EXPECT_NEAR(r.punz.VsuNervioY, 0.44447, 1e-4);
  EXPECT_NEAR(r.punz.Vu2NervioY, 2.38422, 2e-4);
  EXPECT_NEAR(r.punz.coef_nervios, 2.43132 / 3.67925, 1e-3);
  EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{947, {}}),
            r.punz.avisos.end());
  a.punz.cercos_y.marcado = false;
  r = CalculaAbaco(a);
  EXPECT_NEAR(r.punz.VuNervioY / r.punz.VdNervioY, 2.38422 / 3.67925, 1e-3);
  // Those ribs need the stirrups they now lack (Msg 303): the verdict takes
  // that ratio, the smaller.
  EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{303, {}}),
            r.punz.avisos.end());
  EXPECT_LT(r.punz.coef_hormigon_nervios, 2.38422 / 3.67925);
  EXPECT_DOUBLE_EQ(r.punz.coef_nervios, r.punz.coef_hormigon_nervios);
  // EHE-08: the same strengths (both above the minimum) through the clause.
  a.punz.ehe = 2008;
  r = CalculaAbaco(a);
  EXPECT_NEAR(r.punz.Vu2NervioY, 2.38422, 2e-4);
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
// 0.6, u1 = 0.15 + 0.15 + pi 0.27. The outer perimeter's corners are cut
// at 45 degrees whatever the rows carry: k = 4 sqrt2, 2 sqrt2, sqrt2 with
// rows 1 and 2 of the same bars and of different ones alike.
TEST(CalcPunzonamiento, PerimetersAndRowFactorsByPosition) {
  struct Caso {
    int pos;
    double u0, u1, k, beta;
  };
  const double r2 = std::sqrt(2.0);
  const Caso casos[] = {
      {1, 1.2, 1.2 + 12.56637061435916 * 0.27, 4 * r2, 1.15},
      {2, 0.9, 0.6 + 6.28318530717958 * 0.27, 2 * r2, 1.4},
      {3, 0.6, 0.3 + kPiPrueba * 0.27, r2, 1.5},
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
    EXPECT_NEAR(r.k, c.k, 1e-12);
    EXPECT_DOUBLE_EQ(r.beta, c.beta);
    e.AsPunz[1] = AreaPrueba(8, 12);
    r = CalcPunzonamiento(e);
    EXPECT_NEAR(r.k, c.k, 1e-12);
  }
}

// A ribbed drop panel round a centre column 0.35 x 0.35: "Recuperable"
// ribs 12 at 80, 25 + 5 (h 0.30), cover 30 mm + o16/2 (Recub 0.038, d
// 0.262), ten o16 on top each way, HA-30, EHE-98 normal control, level G
// 0.44 / Q 0.30, spans 7.50 and 8.75 both ways, punching rows 1 and 2 of
// o12 at 0.10 / 0.15.
//   q = 1.5 x 0.44 + 1.6 x 0.30 = 1.14 t/m2; area = 8.125^2 = 66.0156 m2;
//   tributary 75.2578 t; the strips over 7.50 and 8.75 (far supports
//   free): M_B = w (421.875 + 669.922)/(8 x 16.25) = 8.39844 w, R = 8.125 w
//   + 8.39844 w (1/7.5 + 1/8.75) = 10.20476 w, k 1.25595: Nd = 94.5202 t;
//   F_out = 1.15 x (94.5202 - 0.65^2 x 1.14) = 108.1443 t.
//   wx = 0.35 + 6 x 0.262 = 1.922; rho = 2.0106e-3 / (1.922 x 0.262) =
//   0.0039928; xi = 1 + (0.2 / 0.262)^0.5 = 1.873704; tau_rd = 0.12 x
//   1.873704 x (100 x 0.0039928 x 30)^(1/3) x 100 = 51.4455 t/m2.
//   The outer perimeter 2d beyond the last row: E = 0.524 + 0.10 + 0.15 =
//   0.774; un = 1.4 + 4 sqrt2 x 0.774 = 5.7784 m; d un tau_rd = 0.262 x
//   5.7784 x 51.4455 = 77.885 t against 108.1443: 0.720, Msg(946), with
//   8 o12 + 8 o12 and with 7 o12 + 8 o12 alike (square corners for
//   unequal rows gave un = 1.4 + 8 x 0.774 = 7.592 and 1.19, no warning;
//   even fully rounded corners, 1.4 + 2 pi 0.774 = 6.263, give 0.98).
//   Inside: Vcu = 51.4455 / 1.2 x (1.4 + 4 pi 0.262) x 0.262 = 52.706 t;
//   one crack crosses min(0.9 x 0.262 / 0.15, 2) = 1.572 rows, each at the
//   weaker row's 8 x 1.131e-4 x 40000 = 36.191 t: Vsu = 56.892 t (49.781
//   with 7 bars in row 1) against Fsd = 1.15 x 94.5202 = 108.698: 1.01,
//   0.94.
// One bar fewer in a row that stays never raises the coefficient: the
// steel's share falls. (A row's last bar taken away is another layout:
// the rows beyond stand their spacings from the row before them, so they
// move in, and the weakest row that bound the crack is gone. The last bar
// of all is another check: without steel the panel reads EHE 46.3's 0.12
// for the concrete, with steel 46.5's 0.10: one o12, (52.706 + 0.9 x
// 0.262 x 1.131e-4 x 40000 / 0.15) / 86.546 = (52.706 + 7.11) / 86.546 =
// 0.69; none, 51.4455 x 4.6924 x 0.262 / 86.546 = 0.73. The code's own
// switch, and one that can only call for steel where none is needed.)
TEST(CalcPunzonamiento, OuterPerimeterTwoDepthsBeyondTheLastRow) {
  EntradaAbaco a;
  EntradaCargasAbaco& c = a.cargas;
  c.posicion = 1;
  c.LuzX1 = c.LuzY1 = 7.50, c.LuzX2 = c.LuzY2 = 8.75;
  c.GammaG = 1.5, c.GammaQ = 1.6;
  c.planta.peso_propio = 0.30, c.planta.concargas = 0.14;
  c.planta.sobrecarga = 0.20, c.planta.tabiqueria = 0.10;
  EntradaPunz& e = a.punz;
  e.ehe = 1998;
  e.tipo = kRecuperable;
  e.Fck = 3000, e.Fcd = 2000, e.Fyd = 50000 / 1.15;
  e.canto = 0.30, e.recub = 0.038;
  e.a = e.b = 0.35;
  e.DimAbacoX = e.DimAbacoY = 2.4;
  e.AsSupX = e.AsSupY = AreaPrueba(10, 16);
  e.SepPunz = {0.10, 0.15, 0.15};
  e.ancho_nervio = 12, e.intereje = 80;
  e.AsNervioX = e.AsNervioY = AreaPrueba(2, 12);
  e.sep_cercos_x = e.sep_cercos_y = 15;

  for (int n1 : {8, 7}) {
    SCOPED_TRACE(n1);
    e.AsPunz = {AreaPrueba(n1, 12), AreaPrueba(8, 12), 0};
    const ResultadoPunz r = CalculaAbaco(a).punz;
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.E, 0.774, 1e-12);
    EXPECT_NEAR(r.un, 5.7784, 1e-4);
    EXPECT_NEAR(r.F_out, 108.1443, 1e-3);
    EXPECT_NEAR(r.tau_rd, 51.4455, 1e-3);
    EXPECT_NEAR(r.coef_punz, 0.720, 0.02);
    EXPECT_NEAR(r.coef_exterior, 0.720, 0.02);
    const std::vector<int> m = Mensajes(r);
    EXPECT_EQ(std::count(m.begin(), m.end(), 946), 1);
  }

  // Every combination of 0 to 8 o12 in each row: one bar fewer in any row
  // that keeps some (where the rows still stand where they count) never
  // raises it.
  const auto coef = [&](const std::array<int, 3>& n) -> std::optional<double> {
    for (std::size_t i = 0; i < 3; ++i) e.AsPunz[i] = AreaPrueba(n[i], 12);
    const ResultadoPunz r = CalculaAbaco(a).punz;
    if (!r.calculado) return std::nullopt;
    return r.coef_punz;
  };
  for (int n1 = 0; n1 <= 8; ++n1)
    for (int n2 = 0; n2 <= 8; ++n2)
      for (int n3 = 0; n3 <= 8; ++n3) {
        const std::array<int, 3> n{n1, n2, n3};
        const auto con = coef(n);
        if (!con) continue;
        for (std::size_t i = 0; i < 3; ++i) {
          if (n[i] == 0) continue;
          std::array<int, 3> menos = n;
          --menos[i];
          if (menos[i] == 0) continue;
          const auto sin = coef(menos);
          if (!sin) continue;
          SCOPED_TRACE(std::to_string(n1) + "/" + std::to_string(n2) + "/" + std::to_string(n3) +
                       " less one in row " + std::to_string(i + 1));
          EXPECT_LE(*sin, *con + 1e-12);
        }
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
  // (0.2 / 0.1)^0.5 = 2.414 otherwise. The row moves to 0.5 d = 0.05.
  e.recub = 0.2;
  e.SepPunz[0] = 0.05;
  EXPECT_DOUBLE_EQ(CalcPunzonamiento(e).xi, 2.0);
  e.ehe = 1998;
  EXPECT_NEAR(CalcPunzonamiento(e).xi, 1 + std::sqrt(2.0), 1e-12);
}

// The edge and the corner of the solid panel above (d 0.272, column 0.30,
// ten o16 each way, 2.0106e-3 m2), the steel ratio's widths cut by the free
// edges where they stand nearer than 3d = 0.816 (EHE art. 46.3: the column
// side plus 3d each side, or up to the edge), under each edition:
//   edge, cantilever 0.50, Nd 30 t: wx = 0.30 + 0.50 + 0.816 = 1.616, wy =
//   0.30 + 6 x 0.272 = 1.932; rho_x = 2.0106e-3 / (1.616 x 0.272) =
//   0.0045742, rho_y = 2.0106e-3 / (1.932 x 0.272) = 0.0038261, rho =
//   (0.0045742 x 0.0038261)^0.5 = 0.0041835; u1 = 0.30 + 2 x min(0.15,
//   0.408) + 2 pi 0.272 = 2.30903; tau_sd = 1.4 x 30 / (2.30903 x 0.272) =
//   66.873; tau_rd = 0.12 x 1.857493 x (100 x 0.0041835 x 25)^(1/3) x 100 =
//   0.12 x 1.857493 x 2.186883 x 100 = 48.745: 0.729 under EHE-98; EHE-08
//   raises it to its least 0.075/1.5 x 1.857493^1.5 x 25^0.5 x 100 =
//   63.289: 0.946.
//   corner, cantilevers 0.50 (X) and 0.20 (Y), Nd 15 t: wx 1.616 again, wy =
//   0.30 + 0.20 + 0.816 = 1.316, rho_y = 2.0106e-3 / (1.316 x 0.272) =
//   0.0056170, rho = 0.0050689; u1 = 0.15 + 0.15 + pi 0.272 = 1.15451;
//   tau_sd = 1.5 x 15 / (1.15451 x 0.272) = 71.650; tau_rd = 0.12 x 1.857493
//   x (12.6722)^(1/3) x 100 = 0.12 x 1.857493 x 2.331403 x 100 = 51.967:
//   0.725 under EHE-98, 63.289 / 71.650 = 0.883 under EHE-08.
// Each fails its perimeter (Msg 946); Msg 302 (no reinforcement where the
// concrete alone falls short) under both.
TEST(CalcPunzonamiento, EdgeAndCornerRatiosCutByTheFreeEdgesUnderEachEdition) {
  struct Caso {
    int pos;
    int ehe;
    double Nd, voladizo_x, voladizo_y;
    double wx, wy, u1, tau_sd, tau_rd, coef;
  };
  const Caso casos[] = {
      {2, 1998, 30, 0.50, 7.0, 1.616, 1.932, 2.30903, 66.873, 48.745, 0.7289},
      {2, 2008, 30, 0.50, 7.0, 1.616, 1.932, 2.30903, 66.873, 63.289, 0.9464},
      {3, 1998, 15, 0.50, 0.20, 1.616, 1.316, 1.15451, 71.650, 51.967, 0.7253},
      {3, 2008, 15, 0.50, 0.20, 1.616, 1.316, 1.15451, 71.650, 63.289, 0.8833},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "position " << c.pos << " EHE " << c.ehe);
    EntradaPunz e = PanelCentro();
    e.posicion = c.pos;
    e.ehe = c.ehe;
    e.Nd = c.Nd;
    e.LuzX1 = c.voladizo_x;
    e.LuzY2 = c.voladizo_y;
    const ResultadoPunz r = CalcPunzonamiento(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.wx, c.wx, 1e-9);
    EXPECT_NEAR(r.wy, c.wy, 1e-9);
    EXPECT_NEAR(r.u1, c.u1, 1e-5);
    EXPECT_NEAR(r.tau_sd, c.tau_sd, 1e-3);
    EXPECT_NEAR(r.tau_rd, c.tau_rd, 1e-3);
    EXPECT_NEAR(r.coef_punz, c.coef, 1e-4);
    const std::vector<int> m = Mensajes(r);
    EXPECT_EQ(std::count(m.begin(), m.end(), 302), 1);
    EXPECT_EQ(std::count(m.begin(), m.end(), 946), 1);
  }
}

// Ribs: a drop panel reaching past where the continuous spans' shear
// changes sign leaves no rib shear (5/8 x 7 = 4.375 from the column, the
// faces 4.40 off), so the coefficient is the ribs' concrete share over the
// force they take out of the panel (EHE 44.2.3.2.2); a column force of 200
// t given:
//   ribs: Fix(8.8 / 0.8 + 0.1) + 1 = 12 on each face; the ten o16 on top
//   over a face's 12 ribs: rho = 2.0106e-3 / 12 / (0.12 x 0.272) =
//   0.0051332; xi = 1.857493; (100 x 0.0051332 x 25)^(1/3) = 2.34112; Vcu =
//   0.15 / 1.5 x 1.857493 x 2.34112 x 100 x 0.12 x 0.272 = 1.41939 t per
//   rib; V_tot = 4 faces x 12 x 1.41939 = 68.131; 1.15 x 200 - 1.53 x
//   9.072^2 = 104.079; 68.131 / 104.079 = 0.6546. A panel as wide as the
//   spans (7.00) still has its ribs shear: 7 x 1.53 x (4.375 - 3.5) / 9 =
//   1.04125 t.
TEST(CalcPunzonamiento, RibsWithoutShearKeepTheDropPanelRatio) {
  EntradaPunz e = PanelCentro();
  e.tipo = kRecuperable;
  e.DimAbacoX = e.DimAbacoY = 8.8;
  e.Nd = 200;
  const ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.NumNerviosX, 12);
  EXPECT_LE(r.VdNervioX, 0.0);
  EXPECT_LE(r.VdNervioY, 0.0);
  EXPECT_FALSE(r.sin_coef_nervios);
  EXPECT_NEAR(r.VcuNervioX, 1.41939, 1e-4);
  EXPECT_NEAR(r.coef_nervios, 0.6546, 1e-4);
  EXPECT_DOUBLE_EQ(r.coef_nervios, r.coef_hormigon_nervios);
  e.DimAbacoX = e.DimAbacoY = 7.0;
  e.Nd = 1.53 * 14 * 14 / 4;
  EXPECT_NEAR(CalcPunzonamiento(e).VdNervioX, 1.04125, 1e-5);
}

// Whether the ribs leaving a centre column's drop panel need stirrups
// (Msg 303): the concrete's share of every rib crossing the four faces,
// EHE 44.2.3.2.2, against the force they take out. The hand-worked panel
// ribbed ("Recuperable", ribs 12 at 80), drop panel 2.40 x 2.40, 2 o12 at
// the bottom of each rib, stirrups in X only:
//   ribs: Fix(2.4 / 0.8 + 0.1) + 1 = 4 on each face. Where a rib leaves
//   the panel it hogs: its tension steel is the ten o16 on top crossing
//   that face, 2.0106e-3 m2 over 4 ribs: rho = 5.0265e-4 / (0.12 x 0.272)
//   = 0.015400; xi = 1 + (200/272)^0.5 = 1.857493; (100 x 0.0154 x
//   25)^(1/3) = 38.5^(1/3) = 3.376654;
//   Vcu = 0.15 / 1.5 x 1.857493 x 3.376654 x 100 x 0.12 x 0.272 = 2.04722 t
//   per rib, 4 x 2.04722 = 8.18887 t per face, V_tot = 4 x 8.18887 =
//   32.7555 t; demand Fsd - q (DX + d)(DY + d) = 86.2155 - 1.53 x 2.672^2
//   = 75.2919 t; 32.7555 / 75.2919 = 0.43505 < 1: Msg 303.
//   Before: rho' = 2.2619e-4 / (4 x 0.12) = 4.7124e-4 (the rib's own
//   bottom bars over all the face's ribs, no d), 0.10 x 1.857493 x (100 x
//   4.7124e-4 x 25)^(1/3) x 100 x 4 x 0.12 x 0.272 = 2.56133 per face,
//   V_tot = 4 x 2.56133 = 10.2453: 0.13607.
// - The panel 2.40 (X) x 1.60 (Y) with 6 o12 on top in Y: the X ribs
//   cross the faces DimAbacoY long, Fix(1.6 / 0.8 + 0.1) + 1 = 3 of them,
//   the Y ribs the faces DimAbacoX long, 4. X: 2.0106e-3 / 3 / 0.03264 =
//   0.02053, taken at 0.02: 50^(1/3) = 3.684031, Vcu = 0.1857493 x 3.684031
//   x 3.264 = 2.23358; Y: 6.7858e-4 / 4 / 0.03264 = 0.0051975, 12.994^(1/3)
//   = 2.350956, Vcu = 1.42535; V_tot = 2 x 3 x 2.23358 + 2 x 4 x 1.42535 =
//   13.4015 + 11.4028 = 24.8043 against 86.2155 - 1.53 x 2.672 x 1.872 =
//   78.5625: 0.31573. Described from the other side (DX 1.60, DY 2.40, the
//   bars swapped) it reads the same.
// - The panel 5.60 x 5.60: 8 ribs a face, rho = 2.0106e-3 / 8 / 0.03264 =
//   0.0077, 19.25^(1/3) = 2.680052, Vcu = 1.62488, V_tot = 4 x 8 x 1.62488
//   = 51.9961 against 86.2155 - 1.53 x 5.872^2 = 33.4605: 1.5540, no Msg
//   303 (before 0.486 warned: 16.2634 / 33.4605).
// At a centre column the sound share is above the old one wherever the top
// bars crossing a face exceed one rib's bottom bars times d (m): no panel
// of real top steel passed before and fails now.
TEST(CalcPunzonamiento, CentreRibsConcreteShareAtThePanelFaces) {
  struct Caso {
    const char* que;
    double DX, DY, AsSupX, AsSupY;
    double VcuX, VcuY, Vtot, coef;
    bool aviso;
  } casos[] = {
      {"2.40 x 2.40", 2.4, 2.4, AreaPrueba(10, 16), AreaPrueba(10, 16), 2.04722, 2.04722, 32.7555,
       0.43505, true},
      {"2.40 x 1.60", 2.4, 1.6, AreaPrueba(10, 16), AreaPrueba(6, 12), 2.23358, 1.42535, 24.8043,
       0.31573, true},
      {"1.60 x 2.40", 1.6, 2.4, AreaPrueba(6, 12), AreaPrueba(10, 16), 1.42535, 2.23358, 24.8043,
       0.31573, true},
      {"5.60 x 5.60", 5.6, 5.6, AreaPrueba(10, 16), AreaPrueba(10, 16), 1.62488, 1.62488, 51.9961,
       1.55395, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPunz e = PanelCentro();
    e.tipo = kRecuperable;
    e.DimAbacoX = c.DX, e.DimAbacoY = c.DY;
    e.AsSupX = c.AsSupX, e.AsSupY = c.AsSupY;
    e.cercos_x = {AreaPrueba(2, 6), true};
    ResultadoPunz r = CalcPunzonamiento(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.VcuNervioX, c.VcuX, 1e-5);
    EXPECT_NEAR(r.VcuNervioY, c.VcuY, 1e-5);
    EXPECT_NEAR(r.VcuNerviosAbaco, c.Vtot, 1e-4);
    EXPECT_NEAR(r.coef_hormigon_nervios, c.coef, 1e-5);
    const std::vector<int> m = Mensajes(r);
    EXPECT_EQ(std::find(m.begin(), m.end(), 303) != m.end(), c.aviso);
    // Ribs that need the stirrups they lack fail the verdict by that ratio
    // at least (947 with it), lower where a rib reads lower on its shear.
    if (c.aviso) {
      EXPECT_LE(r.coef_nervios, c.coef + 1e-5);
      EXPECT_NE(std::find(m.begin(), m.end(), 947), m.end());
    }
    // The stirrups of both ways ticked: none is missing.
    e.cercos_y = {AreaPrueba(2, 6), true};
    r = CalcPunzonamiento(e);
    EXPECT_NEAR(r.coef_hormigon_nervios, c.coef, 1e-5);
    for (int n : Mensajes(r)) EXPECT_NE(n, 303);
  }
}

// At an edge the X ribs leave the drop panel through its inner face only
// (their other end is the free edge) and the Y ribs through both faces
// across it; the old sum took the X faces twice and the Y once. Edge
// column, h 0.30, Recub 0.04 (d 0.26), HA-25, EHE-98, q 1.53, cantilever
// 0.50, spans 5.00, Nd = 1.53 x (0.5 + 2.5) x 5 = 22.95 t, drop panel 5.60
// along the free edge x 1.60, a light 4 o10 on top each way, ribs 12 at 80
// with 3 o20 at the bottom, no stirrups:
//   X ribs: Fix(5.6 / 0.8 + 0.1) + 1 = 8 on the inner face; Y ribs:
//   Fix((0.5 + 1.6) / 0.8 + 0.1) + 1 = 3 on each side face;
//   xi = 1 + (200/260)^0.5 = 1.877058; b d = 0.12 x 0.26 = 0.0312;
//   X: rho = 3.1416e-4 / 8 / 0.0312 = 1.25865e-3, (3.14663)^(1/3) =
//   1.465374, Vcu = 0.1877058 x 1.465374 x 3.12 = 0.85818 t;
//   Y: rho = 3.1416e-4 / 3 / 0.0312 = 3.35640e-3, (8.3910)^(1/3) =
//   2.032067, Vcu = 1.19006 t;
//   V_tot = 8 x 0.85818 + 2 x 3 x 1.19006 = 6.86548 + 7.14038 = 14.00586;
//   demand 1.4 x 22.95 - 1.53 x 5.86 x 1.86 = 32.13 - 16.67639 = 15.45361:
//   0.90632, Msg 303.
//   Before: 8 ribs of 3 o20 (9.4248e-4) over 8 x 0.12, (100 x 9.8175e-4 x
//   25)^(1/3) = 1.348901, 0.1877058 x 1.348901 x 100 x 8 x 0.0312 = 6.31978;
//   3 ribs: (6.545)^(1/3) = 1.870552, 3.28642; 2 x 6.31978 + 3.28642 =
//   15.92598: 1.0306, no warning.
TEST(CalcPunzonamiento, EdgeRibsConcreteShareByFace) {
  EntradaPunz e = PanelCentro();
  e.posicion = 2;
  e.tipo = kRecuperable;
  e.recub = 0.04;
  e.LuzX1 = 0.5;
  e.LuzX2 = e.LuzY1 = e.LuzY2 = 5.0;
  e.Nd = 1.53 * 3 * 5;
  e.DimAbacoX = 5.6, e.DimAbacoY = 1.6;
  e.AsSupX = e.AsSupY = AreaPrueba(4, 10);
  e.AsNervioX = e.AsNervioY = AreaPrueba(3, 20);
  const ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.NumNerviosX, 8);
  EXPECT_EQ(r.NumNerviosY, 3);
  EXPECT_NEAR(r.VcuNervioX, 0.85818, 1e-5);
  EXPECT_NEAR(r.VcuNervioY, 1.19006, 1e-5);
  EXPECT_NEAR(r.VcuNerviosAbaco, 14.00586, 1e-4);
  EXPECT_NEAR(r.coef_hormigon_nervios, 0.90632, 1e-5);
  const std::vector<int> m = Mensajes(r);
  EXPECT_NE(std::find(m.begin(), m.end(), 303), m.end());
}

// At a corner each way's ribs leave through one inner face: the X ribs
// cross the face LuzY2 + DimAbacoX long, the Y ribs the one LuzX1 +
// DimAbacoY long. Corner column, the hand-worked panel's d 0.272 and q
// 1.53, cantilevers 1.00 (X) and 0.50 (Y), spans 6.00, Nd = 1.53 x (1 + 3)
// x (0.5 + 3) = 21.42 t, drop panel 1.60 x 2.40, 8 o12 on top in X and
// 6 o16 in Y, ribs 12 at 80:
//   X ribs: Fix(2.1 / 0.8 + 0.1) + 1 = 3, rho = 9.0478e-4 / 3 / 0.03264 =
//   0.0092400, (23.1)^(1/3) = 2.847980, Vcu = 0.1857493 x 2.847980 x 3.264
//   = 1.72669 t; Y ribs: Fix(3.4 / 0.8 + 0.1) + 1 = 5, rho = 1.20637e-3 / 5
//   / 0.03264 = 0.0073920, (18.48)^(1/3) = 2.643831, Vcu = 1.60292 t;
//   V_tot = 3 x 1.72669 + 5 x 1.60292 = 13.19465 against 1.5 x 21.42 -
//   1.53 x 1.872 x 2.672 = 32.13 - 7.65304 = 24.47696: 0.53906.
// The same corner described from its other side (cantilevers, panel sides
// and bars swapped) reads the same, each way's share with its own ribs.
TEST(CalcPunzonamiento, CornerRibsConcreteShareReadsTheSameMirrored) {
  EntradaPunz e = PanelCentro();
  e.posicion = 3;
  e.tipo = kRecuperable;
  e.LuzX1 = 1.0, e.LuzY2 = 0.5, e.LuzX2 = e.LuzY1 = 6.0;
  e.Nd = 1.53 * 4 * 3.5;
  e.DimAbacoX = 1.6, e.DimAbacoY = 2.4;
  e.AsSupX = AreaPrueba(8, 12), e.AsSupY = AreaPrueba(6, 16);
  const ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VcuNervioX, 1.72669, 1e-5);
  EXPECT_NEAR(r.VcuNervioY, 1.60292, 1e-5);
  EXPECT_NEAR(r.VcuNerviosAbaco, 13.19465, 1e-4);
  EXPECT_NEAR(r.coef_hormigon_nervios, 0.53906, 1e-5);
  std::swap(e.LuzX1, e.LuzY2);
  std::swap(e.DimAbacoX, e.DimAbacoY);
  std::swap(e.AsSupX, e.AsSupY);
  const ResultadoPunz m = CalcPunzonamiento(e);
  ASSERT_TRUE(m.calculado);
  EXPECT_NEAR(m.VcuNervioX, r.VcuNervioY, 1e-12);
  EXPECT_NEAR(m.VcuNervioY, r.VcuNervioX, 1e-12);
  EXPECT_NEAR(m.coef_hormigon_nervios, r.coef_hormigon_nervios, 1e-12);
}

// Stirrups of two legs of 8 at 15 cm, B 400 S: 0.9 x 0.272 x 2 x pi x
// 0.004^2 x 34782.6 x 100 x f / 15 with f = sin 60 + cos 60 = 1.366
// ("Celosia", 7.7954 t) or sin 90 + cos 90 = 1 ("Greca", 5.7067 t).
TEST(CalcPunzonamiento, StirrupAngleAndRibWarnings) {
  EntradaPunz e = PanelCentro();
  e.tipo = kPerdido;
  e.cercos_x = {AreaPrueba(2, 8), true};
  e.cercos_y = {AreaPrueba(2, 8), true};
  e.celosia_y = false;
  ResultadoPunz r = CalcPunzonamiento(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuNervioX, 7.7954, 1e-4);
  EXPECT_NEAR(r.VsuNervioY, 5.7067, 1e-4);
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

// The ribs' least stirrups (EHE-98 art. 44.2.3.4.1): 0.02·fcd·b0 = 0.02 ·
// 1666.67 · 0.12 = 4.000 t/m. One Ø6: π·0.003²·34782.6 = 0.98346 t (B 400
// S, 40000 / 1.15, under the 400 N/mm2 cap); a lattice counts it over sin
// 60°: 1.13560 t.
//   X lattice every 30 cm: 1.13560/0.30 = 3.785 < 4.000 → warns X;
//   X lattice every 25 cm: 4.542 ≥ 4.000; Y straight every 24: 4.098 ≥ 4.000;
//   Y straight every 25 cm: 0.98346/0.25 = 3.934 < 4.000 → warns Y.
TEST(CalcPunzonamiento, RibStirrupsBelowTheLeastTransverseSteel) {
  struct Caso {
    double sep_x, sep_y;
    std::vector<Aviso> esperados;
  };
  const Caso casos[] = {
      {30, 24, {Aviso{kPunzAvisoCercosMinimos, {0}}}},
      {25, 24, {}},
      {25, 25, {Aviso{kPunzAvisoCercosMinimos, {1}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sep_x << " " << c.sep_y);
    EntradaPunz e = PanelCentro();
    e.tipo = kPerdido;
    e.cercos_x = {AreaPrueba(1, 6), true};
    e.cercos_y = {AreaPrueba(1, 6), true};
    e.celosia_x = true, e.celosia_y = false;
    e.sep_cercos_x = c.sep_x, e.sep_cercos_y = c.sep_y;
    const ResultadoPunz r = CalcPunzonamiento(e);
    ASSERT_TRUE(r.calculado);
    std::vector<Aviso> minimos;
    for (const Aviso& a : r.avisos)
      if (a.msg == kPunzAvisoCercosMinimos) minimos.push_back(a);
    EXPECT_EQ(minimos, c.esperados);
  }
}

// One perimeter's punching steel, never a sum over the rows (EHE art.
// 46.5): a centre column 0.35 x 0.35 of a "Recuperable" 12/80 25 + 5
// panel (h 0.30, Recub 0.030 + 0.016/2, d 0.262), drop panel 2.40 x 3.20,
// top 8 o16 + 4 o12 each way, HA-30, normal control (gG 1.5, gQ 1.6),
// G 0.44 / Q 0.30 t/m2 (q 1.14), spans 7.59 / 8.85 and 8.22 / 7.59:
//   Nd = 1.14 x 16.44 x 15.81 / 4 = 74.0762 t, Fsd = 1.15 Nd = 85.1876 t;
//   u1 = 1.40 + 4 pi 0.262 = 4.69239 m; wx = 0.35 + 6 x 0.262 = 1.922;
//   rho = 20.6088e-4 / (1.922 x 0.262) = 0.0040926; xi = 1 + (200/262)^0.5
//   = 1.873704; tau_rd = 12 x 1.873704 x (0.40926 x 30)^(1/3) = 51.8707
//   t/m2; tau_rd u1 d = 63.7702 t.
// Each row 4 o8 at 40000 t/m2 (fy_alfa,d capped at 400 N/mm2, below the
// B 500 S fyd 50000 / 1.15 = 43478.26):
//   F = 4 pi 0.004^2 x 40000 = 8.04248 t.
// Vsu = min(k d/s, n) F, s the widest gap between consecutive rows (one
// row: from the face); Vcu = tau_rd/1.2 u1 d = 53.1418 (EHE-98) or 0.75
// tau_rd u1 d = 47.8276 t (EHE-08). The hand case, rows at 0.10 / 0.15 /
// 0.15:
//   EHE-98: 0.9 x 0.262/0.15 = 1.572 rows, Vsu 1.572 x 8.04248 = 12.643:
//   (53.142 + 12.643) / 85.188 = 0.772 with Msg 946 (the sum over three
//   rows at row 2's spacing, 3 x 12.643 = 37.93 t, read (53.142 + 37.93) /
//   85.188 = 1.07);
//   EHE-08: 1.5 x 0.262/0.15 = 2.62 rows, Vsu 21.071: (47.828 + 21.071)
//   / 85.188 = 0.809 with Msg 946.
// One row (n 1 caps it): EHE-98 53.142 + 8.042 = 61.184, 0.718; EHE-08
// (row at 0.13) 47.828 + 8.042 = 55.870, 0.656. Rows 0.10 / 0.10: EHE-98
// 2 rows, 16.085 t, 0.813. Two rows 0.10 / 0.19: 0.9 x 0.262/0.19 =
// 1.2411 rows, 9.981 t, 0.741; EHE-08 2.0684 > 2: 16.085 t, 0.750. Three
// rows at 0.10: EHE-98 2.358 rows, 18.964 t, 0.846; EHE-08 3 rows, 24.127
// t, 0.845; EHE-08 0.10 / 0.19 / 0.19: 2.0684 rows, 16.635 t, 0.757. The
// outer perimeter does not govern any of them (0.79 with one row at 0.10,
// more beyond).
// 0.20 between rows would be beyond 0.75 d = 0.1965 and is refused.
EntradaPunz CentroNervadoFilas(int ehe, std::vector<double> sep) {
  EntradaPunz e;
  e.posicion = 1;
  e.ehe = ehe;
  e.tipo = kRecuperable;
  e.LuzX1 = 7.59, e.LuzX2 = 8.85, e.LuzY1 = 8.22, e.LuzY2 = 7.59;
  e.CargaPerm = 0.44, e.CargaVar = 0.30, e.GammaG = 1.5, e.GammaQ = 1.6;
  e.Nd = 1.14 * 16.44 * 15.81 / 4;
  e.Fck = 3000, e.Fcd = 2000, e.Fyd = 50000 / 1.15;
  e.canto = 0.30, e.recub = 0.038;
  e.a = e.b = 0.35;
  e.DimAbacoX = 2.4, e.DimAbacoY = 3.2;
  e.AsSupX = e.AsSupY = AreaPrueba(8, 16) + AreaPrueba(4, 12);
  for (std::size_t i = 0; i < sep.size(); ++i) {
    e.AsPunz[i] = AreaPrueba(4, 8);
    e.SepPunz[i] = sep[i];
  }
  e.ancho_nervio = 12, e.intereje = 80;
  e.AsNervioX = e.AsNervioY = AreaPrueba(2, 12);
  return e;
}

TEST(CalcPunzonamiento, OnePerimetersSteelNeverASumOverTheRows) {
  constexpr double F = 8.04248;
  struct Caso {
    int ehe;
    std::vector<double> sep;
    double filas, Vsu, coef;
  } casos[] = {
      {1998, {0.10, 0.15, 0.15}, 1.5720, 12.643, 0.772},
      {2008, {0.10, 0.15, 0.15}, 2.6200, 21.071, 0.809},
      {1998, {0.10}, 1.0, 8.042, 0.718},
      {2008, {0.13}, 1.0, 8.042, 0.656},
      {1998, {0.10, 0.10}, 2.0, 16.085, 0.813},
      {1998, {0.10, 0.19}, 1.2411, 9.981, 0.741},
      {2008, {0.10, 0.19}, 2.0, 16.085, 0.750},
      {1998, {0.10, 0.10, 0.10}, 2.3580, 18.964, 0.846},
      {2008, {0.10, 0.10, 0.10}, 3.0, 24.127, 0.845},
      {2008, {0.10, 0.19, 0.19}, 2.0684, 16.635, 0.757},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ehe << " rows " << c.sep.size() << " last " << c.sep.back());
    const ResultadoPunz r = CalcPunzonamiento(CentroNervadoFilas(c.ehe, c.sep));
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.tau_rd * r.u1 * r.d, 63.770, 2e-3);
    EXPECT_NEAR(r.VcuPunz, c.ehe == 1998 ? 53.142 : 47.828, 2e-3);
    EXPECT_NEAR(r.perimetros_vsu, c.filas, 1e-3);
    EXPECT_NEAR(r.VsuPunz, c.Vsu, 2e-3);
    EXPECT_NEAR(r.coef_punz, c.coef, 2e-3);
    // Never more than the rows there are, nor than the crack's reach.
    const double n = static_cast<double>(c.sep.size());
    const double s = c.sep.size() == 1 ? c.sep[0] : *std::max_element(c.sep.begin() + 1, c.sep.end());
    EXPECT_LE(r.VsuPunz, n * F + 1e-3);
    EXPECT_LE(r.VsuPunz, (c.ehe == 1998 ? 0.9 : 1.5) * r.d * F / s + 1e-3);
    EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), Aviso{946, {}}), r.avisos.end());
  }
  // A row is measured by its own spacing: row 1 ticked alone needs none
  // of row 2's.
  EntradaPunz e = CentroNervadoFilas(1998, {0.10});
  e.SepPunz[1] = 0;
  EXPECT_TRUE(CalcPunzonamiento(e).calculado);
  e.SepPunz[0] = 0;
  const ResultadoPunz r = CalcPunzonamiento(e);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo.valores, (std::vector<double>{kPunzFila, 0.0}));
}

// The column force between unequal spans by the continuous slab's
// statics (concrete/cargas_abaco_test.cpp has the strip): the panel above
// with spans 9.00 / 4.50 each way and no row ticked, EHE-98: k 1.375, Nd =
// 1.14 x 6.75^2 x 1.375 = 71.4192 t, Fsd = 82.1321 t against tau_rd u1 d =
// 63.7702 t: 0.776 with Msg 946 (the tributary 51.94 t read 1.07). The
// panel's own spans 7.59 / 8.85 and 8.22 / 7.59: X M_B = w (7.59^3 +
// 8.85^3)/(8 x 16.44) = 8.59491 w, R = 8.22 w + 8.59491 w (1/7.59 +
// 1/8.85) = 10.32355 w, k 1.25591 (Y 1.25159): Nd = 74.0762 x 1.25591 =
// 93.033 t, Fsd 106.988 t; with its three rows 0.10 / 0.15 / 0.15:
// EHE-98 (53.142 + 12.959)/106.988 = 0.618, EHE-08 (47.828 + 21.598)/
// 106.988 = 0.649, both with Msg 946 (the outer perimeter, 1.15 x (93.033
// - 0.65^2 x 1.14) = 106.434 t against 0.262 x 6.627 x 51.871 = 90.06 t,
// 0.846, does not govern).
TEST(CalcPunzonamiento, ColumnForceByTheSlabsStaticsReachesThePunching) {
  const auto abaco = [](int ehe, double X1, double X2, double Y1, double Y2,
                        std::vector<double> filas) {
    EntradaAbaco a;
    a.punz = CentroNervadoFilas(ehe, filas);
    EntradaCargasAbaco& c = a.cargas;
    c.posicion = 1;
    c.LuzX1 = X1, c.LuzX2 = X2, c.LuzY1 = Y1, c.LuzY2 = Y2;
    c.GammaG = 1.5, c.GammaQ = 1.6;
    c.planta.peso_propio = 0.30, c.planta.concargas = 0.14;
    c.planta.sobrecarga = 0.20, c.planta.tabiqueria = 0.10;
    return CalculaAbaco(a);
  };
  ResultadoAbaco r = abaco(1998, 9.0, 4.5, 9.0, 4.5, {});
  ASSERT_TRUE(r.punz.calculado);
  EXPECT_NEAR(r.cargas.Nd, 71.4192, 1e-3);
  EXPECT_NEAR(r.punz.Fsd, 82.1321, 1e-3);
  EXPECT_NEAR(r.punz.coef_punz, 0.776, 0.02);
  EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{946, {}}),
            r.punz.avisos.end());
  struct Caso {
    int ehe;
    double coef;
  };
  for (const Caso c : {Caso{1998, 0.618}, Caso{2008, 0.649}}) {
    SCOPED_TRACE(c.ehe);
    r = abaco(c.ehe, 7.59, 8.85, 8.22, 7.59, {0.10, 0.15, 0.15});
    ASSERT_TRUE(r.punz.calculado);
    EXPECT_NEAR(r.cargas.kX, 1.25591, 1e-4);
    EXPECT_NEAR(r.cargas.Nd, 93.033, 2e-3);
    EXPECT_NEAR(r.punz.coef_punz, c.coef, 0.02);
    EXPECT_NE(std::find(r.punz.avisos.begin(), r.punz.avisos.end(), Aviso{946, {}}),
              r.punz.avisos.end());
  }
}

// The sound bounds on the panels above (CotasAbaco). 9.00 / 4.50 each
// way: the strip with free far ends gives 1.14 · 6.75 · 9.28125 = 71.419 t,
// the window's Nd; the tributary 1.14 · 6.75² = 51.94 t of before falls
// below it. Three rows of 8.0425 t at 0.10 / 0.15 / 0.15, d 0.262, EHE-98:
// at most min(3, 0.9 · 0.262 / 0.10 = 2.358) · 8.0425 = 18.964 t against
// the window's 12.643; the sum of before, each row over 0.15 m, 3 · 0.9 ·
// 0.262 · 8.0425 / 0.15 = 37.93 t, exceeds it.
TEST(CalcPunzonamiento, SoundBoundsNameTheTributaryForceAndTheSumOfRows) {
  EntradaAbaco a;
  a.punz = CentroNervadoFilas(1998, {0.10, 0.15, 0.15});
  EntradaCargasAbaco& c = a.cargas;
  c.posicion = 1;
  c.LuzX1 = c.LuzY1 = 9.0, c.LuzX2 = c.LuzY2 = 4.5;
  c.GammaG = 1.5, c.GammaQ = 1.6;
  c.planta.peso_propio = 0.30, c.planta.concargas = 0.14;
  c.planta.sobrecarga = 0.20, c.planta.tabiqueria = 0.10;
  const ResultadoAbaco r = CalculaAbaco(a);
  ASSERT_TRUE(r.punz.calculado);
  EXPECT_NEAR(r.cargas.Nd, 71.419, 1e-3);
  EXPECT_NEAR(r.punz.VsuPunz, 12.643, 2e-3);
  EXPECT_FALSE(CotasAbaco(a, r).has_value());
  struct Caso {
    const char* que;
    double Nd, Vsu;
    bool fuera;
  } casos[] = {
      {"the tributary force", 51.94, 12.643, true},
      {"0.4 % short of the strip", 71.419 * 0.996, 12.643, false},
      {"the rows summed", 71.419, 37.93, true},
      {"the crack's whole reach", 71.419, 18.964, false},
  };
  for (const Caso& k : casos) {
    ResultadoAbaco f = r;
    f.cargas.Nd = k.Nd;
    f.punz.VsuPunz = k.Vsu;
    EXPECT_EQ(CotasAbaco(a, f).has_value(), k.fuera) << k.que;
  }
}

// The ribs' bound on the window's case of RibsCarryTheColumnsOwnStaticsAtEachFace
// (frm_abaco_test.cpp): spans X 6.00 / 8.50, Y 6.50 / 6.00, w 1.14, panel
// 2.40 x 3.20, 5 ribs a face across X, 4 across Y. The strip with free far
// ends gives Nd 6.25 x 9.2846 x 1.14 = 66.153 t; less the panel's 1.14 x
// 2.4 x 3.2 = 8.755 t, 57.398 t must leave by the ribs. The half spans of
// before gave 5 x (4.725 x 3.6 + 4.725 x 6.1) x 0.57 / 5 + 4 x (4.825 x 3.3
// + 4.825 x 2.8) x 0.57 / 4 = 26.125 + 16.776 = 42.90 t: below it.
TEST(CalcPunzonamiento, SoundBoundHoldsTheRibsToWhatLeavesThePanel) {
  EntradaAbaco a = BordeNervado(6.0, 6.5, 6.0, 0);
  a.cargas.posicion = 1;
  a.cargas.LuzX2 = 8.5;
  a.punz.DimAbacoY = 3.2;
  a.punz.recub = 0.038;
  a.punz.AsSupX = a.punz.AsSupY = AreaPrueba(8, 16) + AreaPrueba(4, 12);
  const ResultadoAbaco r = CalculaAbaco(a);
  ASSERT_TRUE(r.punz.calculado);
  EXPECT_NEAR(r.cargas.Nd, 66.153, 1e-3);
  EXPECT_FALSE(CotasAbaco(a, r).has_value());
  ResultadoAbaco f = r;
  f.punz.VdNervioCara = {4.725 * 3.6 * 0.57 / 5, 4.725 * 6.1 * 0.57 / 5, 4.825 * 3.3 * 0.57 / 4,
                         4.825 * 2.8 * 0.57 / 4};
  const auto m = CotasAbaco(a, f);
  ASSERT_TRUE(m.has_value());
  EXPECT_NE(m->find("42.90"), std::string::npos) << *m;
  EXPECT_NE(m->find("57.40"), std::string::npos) << *m;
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
      {"row 1 at spacing 0", [](EntradaPunz& e) {
         e.AsPunz[0] = AreaPrueba(8, 10);
         e.SepPunz[0] = 0;
       }, kPunzRechazoNulo, kPunzFila, 0},
      {"row 2 at spacing 0", [](EntradaPunz& e) {
         e.AsPunz[0] = e.AsPunz[1] = AreaPrueba(8, 10);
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
