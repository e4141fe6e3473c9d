// The steel joist and purlin check against hand calculations (CTE DB SE-A
// 6.2, DB SE 4.3.3); the arithmetic stands beside each case.
#include "steel/calc_forj_acer.h"
#include "steel/calc_viga_met.h"
#include "core/vano_isostatico.h"
#include "core/veredicto.h"
#include "tests/support/peso_propio_creciente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zv::acero {
namespace {

// IPE 160 (A 20.1 cm2, Ix 869, Iy 68.3 cm4, h 160, b 82, tw 5.0, tf 7.4 mm),
// S 275, floor 0.3/0.14/0.2/0.1 t/m2 use A, "Tabiques", spacing 70 cm,
// L 4.5, isolated with free ends, no point load: G = 0.54 x 0.7 = 0.378,
// Q = 0.2 x 0.7 = 0.14 t/m.
EntradaForjadoAcer Ipe160() {
  EntradaForjadoAcer e;
  e.luz = 4.5;
  e.distancia_carga = 2;
  e.vuelo_izq = e.vuelo_der = 1.1;
  e.separacion = 0.7;
  e.situacion = 5;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.G = 0.378;
  e.Q = 0.14;
  e.ancho_cm = 8.2;
  e.canto_cm = 16;
  e.esp_ala_cm = 0.74;
  e.esp_alma_cm = 0.5;
  e.area_cm2 = 20.1;
  e.ix_cm4 = 869;
  e.iy_cm4 = 68.3;
  e.grado_acero = 4;
  return e;
}

// IPE 200 (h 200, b 100, tf 8.5, tw 5.6, r 12 mm; A 28.5 cm2, Ix 1943, Iz
// 142 cm4) in place of the joist's section.
void PerfilIpe200(EntradaForjadoAcer& e) {
  e.ancho_cm = 10, e.canto_cm = 20, e.esp_ala_cm = 0.85, e.esp_alma_cm = 0.56;
  e.ala_cm = 10, e.radio_cm = 1.2;
  e.area_cm2 = 28.5, e.ix_cm4 = 1943, e.iy_cm4 = 142;
}

DatosPlanta PlantaIpe() {
  DatosPlanta o;
  o.peso_propio = 0.3;
  o.concargas = 0.14;
  o.sobrecarga = 0.2;
  o.tabiqueria = 0.1;
  o.categoria_uso = "A";
  return o;
}

// The box's ratio is cut as the listing's "(1/ n)": the hand joist's loads
// scaled by 499.356/500.6 give an active deflection of 4.5/500.6 =
// 0.0089892 m, "1/ 500" in the box as "(1/ 500)" in the listing (it rounded
// to "1/ 501").
TEST(CalcForjAcer, DeflectionRatioCutAsTheListing) {
  EntradaForjadoAcer e = Ipe160();
  const double k = 4.5 / 0.0090116 / 500.6;
  e.G *= k;
  e.Q *= k;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(4.5 / r.Flecha.activa, 500.6, 0.01);
  EXPECT_EQ(r.RelacionFlechaActiva, 500);
}

TEST(CalcForjAcer, HandJoistIpe160) {
  const ResultadoForjadoAcer r = CalcForjAcer(Ipe160(), PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  // gamma = (1.5 x 0.14 + 1.35 x 0.378)/0.518 = 0.7203/0.518 = 1.390541
  EXPECT_NEAR(r.CoefMayPonderado, 1.390541, 1e-6);
  // M0 = 0.518 x 4.5^2/8 = 1.311188; Md = 1.823259
  EXPECT_NEAR(r.MomentoDiseno, 1.823259, 1e-6);
  // W = 2 x 869e-8/0.16 = 1.08625e-4; sigma = 16784.89 (cut to 2 decimals);
  // fyd = 27500/1.05 = 26190.48 -> 1.5603
  EXPECT_NEAR(r.TensionFlexion, 16784.89, 0.01);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 1.5603, 1e-4);
  // V = 0.518 x 4.5/2 x 1.390541 = 1.62068; A = 0.005 x (0.16 - 0.0148) =
  // 7.26e-4; tau = 2232.34; (26190.48/sqrt 3)/2232.34 = 6.7736
  EXPECT_NEAR(r.CortanteMax, 1.62068, 1e-5);
  ASSERT_TRUE(r.CoefCortante);
  EXPECT_NEAR(*r.CoefCortante, 6.7736, 1e-3);
  // fx = 5 x 0.518 x 4.5^4/(384 x 21e6 x 869e-8) = 0.0151558
  // shares of the floor's own 0.74 t/m2: active (the whole use load) =
  // fx (0.24 + 0.2)/0.74 = 0.0090116 -> 1/499; frequent = fx (0.54 + 0.1)/0.74
  // = 0.013108 > 4.5/350 = 0.012857
  EXPECT_NEAR(r.Flecha.total, 0.0151558, 1e-7);
  EXPECT_NEAR(r.Flecha.activa, 0.0090116, 1e-7);
  EXPECT_NEAR(r.Flecha.frecuente, 0.013108, 1e-6);
  EXPECT_EQ(r.RelacionFlechaActiva, 499);
  EXPECT_FALSE(r.FlechaCumple);
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_EQ(r.avisos[0].msg, 1915);
}

// The hand joist's loads on an HEB 300 (h 300, tf 19, tw 11 mm, A 149.1
// cm2, Ix 25166 cm4) in S 275: its 19 mm flange takes fy 265 N/mm2 (CTE DB
// SE-A table 4.1), fyd = 26500 / 1.05 = 25238.10 t/m2. Md = 1.823259 m t
// as above; W = 2 x 25166e-8 / 0.3 = 1.677733e-3 m3; sigma = 1086.739, cut
// 1086.73; 25238.10 / 1086.73 = 23.2239 (fy 275 read 24.1003).
TEST(CalcForjAcer, ThickFlangeTakesTheCodesLowerYieldStrength) {
  EntradaForjadoAcer e = Ipe160();
  e.ancho_cm = 30, e.canto_cm = 30, e.esp_ala_cm = 1.9, e.esp_alma_cm = 1.1;
  e.area_cm2 = 149.1, e.ix_cm4 = 25166, e.iy_cm4 = 8563;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.Fyd, 25238.10, 0.01);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 23.2239, 1e-4);
}

// The shares are fractions of the floor's load, so the deflections follow
// the typed loads: 0.756/0.28 t/m give fx = 2 x 0.0151558 = 0.0303116 and
// active 2 x 0.0090116 (before, the floor's loads times the spacing over
// the typed G + Q cancelled the load: "1/ 646" for 378/140, 3780/1400 and
// 189/70 kg/m alike).
TEST(CalcForjAcer, DeflectionsFollowTheTypedLoads) {
  const ResultadoForjadoAcer r = CalcForjAcer(Ipe160(), PlantaIpe());
  for (double k : {2.0, 10.0, 0.5}) {
    SCOPED_TRACE(k);
    EntradaForjadoAcer e = Ipe160();
    e.G *= k;
    e.Q *= k;
    const ResultadoForjadoAcer d = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(d.calculado);
    EXPECT_NEAR(d.Flecha.total, k * 0.0151558, k * 1e-7);
    EXPECT_NEAR(d.Flecha.activa, k * r.Flecha.activa, 1e-12);
    EXPECT_NEAR(d.Flecha.casi_permanente, k * r.Flecha.casi_permanente, 1e-12);
    EXPECT_NEAR(d.Flecha.frecuente, k * r.Flecha.frecuente, 1e-12);
  }
  // The spacing enters neither the load nor the shares.
  EntradaForjadoAcer e = Ipe160();
  e.separacion = 0.35;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).Flecha.activa, 0.0090116, 1e-7);
}

// The deflection's shares from the typed G and Q where they give more than
// the floor's. Floor pp 0.30, cc 0.10, use 0.40 t/m2, category E (psi2 0.6,
// psi1 0.7), "Tab. fragil" (L/500); IPE 220 (Ix 2772 cm4), EI = 2.1e7 x
// 2.772e-5 = 582.12 t m2; isolated span 4.90, G 0.28 / Q 0.80 t/m:
//   total 5 x 1.08 x 4.9^4 / (384 x 582.12) = 3112.99 / 223534 = 0.0139263;
//   the floor's shares: active (0.10 + 0.40)/0.80 = 0.625 -> 0.0087039,
//   4.90/0.0087039 = 563.0 "1/ 562" (passed);
//   the typed: use 0.80/1.08 = 0.740741, G 0.28/1.08 = 0.259259 of which
//   0.10/0.40 after the partitions: active 0.0139263 x (0.740741 + 0.259259
//   x 0.25) = 0.0139263 x 0.805556 = 0.0112184, 4.90/0.0112184 = 436.8 ->
//   "1/ 436" < 500: fails (the use load alone 0.0103158, L/475).
// The same joist with G 0.28 / Q 0.28, the floor's own proportion: the
// shares are the floor's either way, 0.625 x 5 x 0.56 x 576.48 / 223534 =
// 0.0045131.
TEST(CalcForjAcer, TheDeflectionSplitByTheTypedLoads) {
  DatosPlanta o;
  o.peso_propio = 0.30;
  o.concargas = 0.10;
  o.sobrecarga = 0.40;
  o.categoria_uso = "E";
  struct Caso {
    double G, Q, activa;
    int relacion;
    bool cumple;
  };
  const Caso casos[] = {{0.28, 0.80, 0.0112184, 436, false}, {0.28, 0.28, 0.0045131, 1085, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Q);
    EntradaForjadoAcer e = Ipe160();
    e.ancho_cm = 11, e.canto_cm = 22, e.esp_ala_cm = 0.92, e.esp_alma_cm = 0.59;
    e.ala_cm = 11, e.radio_cm = 1.2;
    e.area_cm2 = 33.4, e.ix_cm4 = 2772, e.iy_cm4 = 205;
    e.luz = 4.9;
    e.distancia_carga = 2.45;
    e.particion = kTabiqueFragil;
    e.G = c.G;
    e.Q = c.Q;
    const ResultadoForjadoAcer r = CalcForjAcer(e, o);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.activa, c.activa, 2e-7);
    EXPECT_EQ(r.RelacionFlechaActiva, c.relacion);
    EXPECT_EQ(r.FlechaCumple, c.cumple);
    EXPECT_EQ(CotaFlechaUsoForjAcer(e, r, o), std::nullopt);
    // A point load of unasked nature is parted as the floor's loads: more
    // permanent load beside it never shrinks the active deflection.
    e.P = 2;
    const double con_p = CalcForjAcer(e, o).Flecha.activa;
    e.G *= 1.5;
    EXPECT_GT(CalcForjAcer(e, o).Flecha.activa, con_p);
  }
  // A class 4 joist (a typed section's class is the user's) is not
  // checked and shows no deflection: the bound has nothing to hold.
  EntradaForjadoAcer e = Ipe160();
  e.clase = 4;
  const ResultadoForjadoAcer r = CalcForjAcer(e, o);
  ASSERT_TRUE(r.calculado && r.sin_comprobar);
  EXPECT_EQ(CotaFlechaUsoForjAcer(e, r, o), std::nullopt);
}

// A right cantilever that fails, and the span it lifts: L 3, tip 1.1 m with
// 4 t; EI = 21e6 x 869e-8 = 182.49 t m2; shares of the floor: permanent
// 0.54/0.74, use 0.2/0.74, active (0.24 + 0.2)/0.74.
//   span fx = 5 x 0.518 x 3^4/(384 EI) = 0.0029938, pushed down with the
//   use load on it and off the cantilever: active 0.594595 of it =
//   0.0017801. The root's M = 4.713390 (below) lifts the span at s (from
//   the left) by M L^2 s (1 - s^2)/(6 EI), the span's load bends it down
//   q L^4 s (1 - 2 s^2 + s^3)/(24 EI); the active share rises most at
//   s = 0.587 (the root's end; mid-span read -0.0076675): EI fG = 0.518 x
//   81 x 0.587 (1 - 0.689138 + 0.202262)/24 - 4.713390 x 9 x 0.587 x
//   0.655431/6 = 0.526580 - 2.720130 = -2.193551, fG = -0.0120201; fQ =
//   -4.713390 x 9 x 0.587 x 0.655431/(6 EI) = -0.0149056: total 0.72973 fG
//   + 0.27027 fQ = -0.0128000; active 0.324324 fG + 0.27027 fQ =
//   -0.0079270 -> 3/0.0079270 = 378.5 < 400, and frequent 0.72973 fG + 0.5
//   x 0.27027 fQ = -0.0107857 beyond 3/350: the span fails too (read pushed
//   down only, it passed).
//   The tip: its own bending c^3 (c q/8 + P/3) = 1.331 x 1.404558 = 1.869467
//   (over EI), and the simple root's turn under M = 0.518 x 1.21/2 + 4 x 1.1
//   = 4.713390: M L/3 = 4.713390, less the loaded span's q L^3/24 = 0.58275
//   with every span loaded: EI fG = 1.869467 + 1.1 x 4.130640 = 6.413171,
//   fG = 0.0351426; the use load off the span: EI fQ = 1.869467 + 1.1 x
//   4.713390 = 7.054196, fQ = 0.0386552.
//   total 0.72973 fG + 0.27027 fQ = 0.0360920; active 0.324324 fG + 0.27027
//   fQ = 0.0218450 -> 50.4 < 400.
TEST(CalcForjAcer, CantileverDeflectionsEnterTheVerdict) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 3;
  e.distancia_carga = 0;
  e.extremo_der = kForjAcerVoladizo;
  e.P_vuelo_der = 4;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.Flecha.total, -0.0128000, 1e-7);
  EXPECT_NEAR(r.Flecha.activa, -0.0079270, 1e-7);
  EXPECT_NEAR(r.Flecha.frecuente, -0.0107857, 1e-7);
  EXPECT_TRUE(FlechasMetExceden(r.Flecha, 3, 400));
  EXPECT_NEAR(r.FlechaVueloDer.total, 0.0360920, 1e-6);
  EXPECT_NEAR(r.FlechaVueloDer.activa, 0.0218450, 1e-6);
  EXPECT_FALSE(r.FlechaCumple);
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  EXPECT_NE(std::find(v.begin(), v.end(), 1915), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), 42), v.end());
}

// The joist above, whose span its cantilever lifts: L 3, right cantilever
// 1.1 m with a 4 t tip.
EntradaForjadoAcer Ipe160LevantadoPorSuVoladizo() {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 3;
  e.distancia_carga = 0;
  e.extremo_der = kForjAcerVoladizo;
  e.P_vuelo_der = 4;
  return e;
}

// The same joist as the last span of a continuous floor (its left support
// continuous beside a 3 m span, the beam beyond not known: 2 to 5 equal
// spans). Along the span (s from the left) EI y = q L^4 s (1 - 2 s^2 +
// s^3)/24 - Mi L^2 s (1 - s)(2 - s)/6 - Md L^2 s (1 - s^2)/6, Md = 4.713390
// the root's moment.
//   Lifted, every load standing: the continuity of the beam whose support
//   hogs most, two spans' q L^2/8 = 0.58275 (three spans' q L^2/10 pushes
//   the span down most and lifts it least), less the root's M carried over
//   by a quarter, 1.178348: Mi = -0.595598; the use load on the cantilever
//   and the neighbour, off the span, the support's moment (q L^3/4 - M
//   L)/(4 L) = (3.4965 - 14.14017)/12 = -0.886972 (far end fixed: 3.5 M =
//   0.58275 - 4.713390, -1.180183). The active share rises most at s =
//   0.614 (mid-span read -0.0063177): L^2 s (1 - s)(2 - s)/6 = 0.492731,
//   L^2 s (1 - s^2)/6 = 0.573787, the load's 0.512543: EI fG = 0.512543 +
//   0.595598 x 0.492731 - 4.713390 x 0.573787 = -1.898468, fG = -0.0104031;
//   EI fQ = 0.886972 x 0.492731 - 4.713390 x 0.573787 = -2.267442, fQ =
//   -0.0124250. total 0.72973 fG + 0.27027 fQ = -0.0109496; active 0.324324
//   fG + 0.27027 fQ = -0.0067321; frequent 0.72973 fG + 0.5 x 0.27027 fQ =
//   -0.0092705. Pushed down it sags far less (active about 0.0011).
TEST(CalcForjAcer, ALiftedSpanBesideAContinuousSupportTakesTheBeamThatLiftsItMost) {
  EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
  e.situacion = 4;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  ASSERT_EQ(r.TipoTramo, 3);
  EXPECT_NEAR(r.Flecha.total, -0.0109496, 1e-7);
  EXPECT_NEAR(r.Flecha.activa, -0.0067321, 1e-7);
  EXPECT_NEAR(r.Flecha.frecuente, -0.0092705, 1e-7);
}

// A span its long neighbour lifts, no cantilever: the hand joist (w = G =
// 0.378 t/m, no use load; floor 0.3/0.14/0 and partitions 0.1, so the
// total takes the whole permanent line and the active one (0.14 + 0.1)/0.54
// = 0.444444 of it), L 5.5, the second span (option 1, the only one that
// shows the left neighbour's box) beside a 12 m end span, the spans beyond
// its right support 1 to 3 more of 5.5. Every span loaded, the beam whose
// supports hog most lifts it most (three-moment equation, in w): three
// spans [12, 5.5, 5.5]: 35 M1 + 5.5 M2 = (1728 + 166.375)/4 = 473.59375,
// 5.5 M1 + 22 M2 = 83.1875: M1 = 13.466078, M2 = 0.414730, sum 13.880808
// (four spans 13.626926/-0.608847, five 13.594141/-0.400216 hog less).
// mi = 13.466078/30.25 = 0.445160, md = 0.414730/30.25 = 0.013710. Along
// the span, in w L^4/EI (EI = 2.1e7 x 869e-8 = 182.49, L^4 = 915.0625):
// y(s) = s (1 - 2 s^2 + s^3)/24 - mi s (1 - s)(2 - s)/6 - md s (1 - s^2)/6,
// most lifted at s = 0.368: 0.0120028 - 0.445160 x 0.0651780 - 0.013710 x
// 0.0530272 = -0.0169436; total = 0.378 x 915.0625/182.49 x -0.0169436 =
// -0.0321151 m; active 0.444444 of it, -0.0142734 (L/385 upward).
TEST(CalcForjAcer, ASpanItsLongNeighbourLiftsIsJudgedByItsLift) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 5.5;
  e.situacion = 1;
  e.luz_adyacente_izq = 12;
  e.Q = 0;
  DatosPlanta o = PlantaIpe();
  o.sobrecarga = 0;
  const ResultadoForjadoAcer r = CalcForjAcer(e, o);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  ASSERT_EQ(r.TipoTramo, 4);
  EXPECT_NEAR(r.Flecha.total, -0.0321151, 2e-6);
  EXPECT_NEAR(r.Flecha.activa, -0.0142734, 1e-6);
}

// The same span with its use load on (w = G + Q = 0.518 t/m, floor
// 0.3/0.14/0.2/0.1: total 0.72973 fG + 0.27027 fQ, active 0.324324 fG +
// 0.27027 fQ, frequent 0.72973 fG + 0.5 x 0.27027 fQ). The use load stands
// where it lifts the span most: the span bare, the 12 m neighbour and the
// span beyond the right one loaded, three spans [12, 5.5, 5.5]: 35 M1 +
// 5.5 M2 = 432, 5.5 M1 + 22 M2 = 41.59375: M1 = 12.538336, M2 = -1.243959.
// With c = s (1 - s^2)/6 beside a and b above: y_p = a - 0.445160 b -
// 0.013710 c, y_u = -(12.538336 b - 1.243959 c)/30.25, in w L^4/EI =
// 0.518 x 915.0625/182.49 = 2.597416. The active rises most at s = 0.39:
// a = 0.0122707, b = 0.0638365, c = 0.0551135: y_p = -0.0169024, y_u =
// -0.0241932; active 0.324324 y_p + 0.27027 y_u = -0.0054818 - 0.0065387 =
// -0.0120205, x 2.597416 = -0.0312223 m (L/176 upward: fails L/400); total
// -0.0123342 - 0.0065387 = -0.0188729, -0.0490207 m; frequent -0.0123342 -
// 0.0032693 = -0.0156035, -0.0405288 m. Left on the span the use load
// sags it and the lift reads far less.
// The typed neighbour of options 1 and 3 (its far side the beam's end, the
// spans beyond the joist's other end unknown and equal to it): L 4.5 beside
// a 12 m span, w L^4/EI = 0.518 x 410.0625/182.49 = 1.163967, mb = s (1 -
// s^2)/6 at the far end. Every span loaded, three spans [12, 4.5, 4.5]
// hog most (33 M1 + 4.5 M2 = 432 + 22.78125, 4.5 M1 + 18 M2 = 45.5625: M1
// = 13.910294, M2 = -0.946324; four spans 14.014741/-1.712264, five
// 13.996630/-1.579455 lift less); the use load, the span bare, most
// lifting with the 12 m span and the one beyond the joist loaded (33 M1 +
// 4.5 M2 = 432, 4.5 M1 + 18 M2 = 22.78125: 13.374265/-2.077941; the 12 m
// alone 13.552941/-3.388235 lifts less there). At s = 0.387 (from the
// neighbour's side): a = 0.0122296, b = 0.0637756, mb = 0.0548399; y_p =
// 0.0122296 - (13.910294 b - 0.946324 mb)/20.25 = -0.0290169, y_u =
// -(13.374265 b - 2.077941 mb)/20.25 = -0.0364937. Active -0.0094109 -
// 0.0098632 = -0.0192741, x 1.163967 = -0.0224344 m (L/201 up); total
// -0.0211745 - 0.0098632 = -0.0310377, -0.0361268 m; frequent -0.0211745
// - 0.0049316 = -0.0261061, -0.0303866 m. Option 3 is its mirror.
TEST(CalcForjAcer, ASpanItsLongNeighbourLiftsStandsBareOfItsUseLoad) {
  struct Caso {
    int situacion;
    double L, Li, Ld, activa, total, frecuente;
  };
  for (const Caso& k : {Caso{1, 5.5, 12, 0, -0.0312223, -0.0490207, -0.0405288},
                        Caso{1, 4.5, 12, 0, -0.0224344, -0.0361268, -0.0303866},
                        Caso{3, 4.5, 0, 12, -0.0224344, -0.0361268, -0.0303866}}) {
    SCOPED_TRACE(k.situacion);
    EntradaForjadoAcer e = Ipe160();
    e.luz = k.L;
    e.situacion = k.situacion;
    e.luz_adyacente_izq = k.Li;
    e.luz_adyacente_der = k.Ld;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.activa, k.activa, 2e-6);
    EXPECT_NEAR(r.Flecha.total, k.total, 2e-6);
    EXPECT_NEAR(r.Flecha.frecuente, k.frecuente, 2e-6);
    EXPECT_FALSE(r.FlechaCumple);
  }
}

// A span its long neighbours lift, with a point load on it: the point
// load's nature is never asked, so the lift is read with it absent from
// the span too, the neighbours still under the span's equivalent load
// (their loads are others, which stand). L 5.5 beside the 12 m end span
// (option 1; option 3 its mirror), 0.5 t at mid-span: w = 0.518 + 8 x 0.5
// x 2.75^2/166.375 = 0.699818, EI = 182.49, b = L^2 s (1 - s)(2 - s)/6,
// c = L^2 s (1 - s^2)/6 from the neighbour's side. The point load absent,
// every span loaded, three spans [12, 5.5, 5.5] hog most: 35 M1 + 5.5 M2
// = 0.699818 x 432 + 0.518 x 41.59375 = 323.867017, 5.5 M1 + 22 M2 =
// 21.545563 + 29.108062 = 50.653625: M1 = 9.255126, M2 = -0.011344; the
// use load off the span, on the 12 m span and the one beyond: 35 M1 +
// 5.5 M2 = 302.321455, 5.5 M1 + 22 M2 = 29.108062: M1 = 8.774556, M2 =
// -0.870545. At s = 0.395 (x = 2.1725): y = 0.518 x 2.1725 (166.375 - 11
// x 4.719756 + 10.253670)/24 = 5.847689, b = 1.933756, c = 1.680741: EI
// fG = 5.847689 - 17.897154 + 0.019066 = -12.030398, EI fQ = -16.967848
// + 1.463161 = -15.504687; active (0.24 EI fG + 0.2 EI fQ)/(0.74 x
// 182.49) = (-2.887296 - 3.100937)/135.0426 = -0.0443433 m (L/124
// upward). Standing, the point load's own line sags the span more than
// its share of the continuity lifts it; spread over the span as its
// equivalent load the window read -0.0421814, short. The self-check's
// bound of a span its neighbours lift names that reading.
TEST(CalcForjAcer, ASpanItsNeighboursLiftReadsItsPointLoadAbsent) {
  for (const int situacion : {1, 3}) {
    SCOPED_TRACE(situacion);
    EntradaForjadoAcer e = Ipe160();
    e.luz = 5.5;
    e.situacion = situacion;
    e.luz_adyacente_izq = situacion == 1 ? 12.0 : 0.0;
    e.luz_adyacente_der = situacion == 3 ? 12.0 : 0.0;
    e.P = 0.5, e.distancia_carga = 2.75;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.activa, -0.0443433, 2e-6);
    EXPECT_FALSE(CotaSubidaVanoVecinosForjAcer(e, PlantaIpe(), r).has_value());
    ResultadoForjadoAcer corta = r;
    corta.Flecha.activa = -0.0421814;
    EXPECT_TRUE(CotaSubidaVanoVecinosForjAcer(e, PlantaIpe(), corta).has_value());
  }
}

// Lifted by its cantilever with the span bare of its use load, the span's
// continuous support hogs under its neighbour's load, and the neighbour (as
// long as the span) carries what the continuity gives every span: the
// equivalent load of the span's own, its point load's share with the line
// load, not the line load alone. The joist lifted by its right tip (L 3, q
// 0.518, root M = 4.713390) with 1 t at mid-span: w = 0.518 + 8 x 1 x 1.5 x
// 1.5/27 = 1.184667. The use share's support moment, two spans, the
// neighbour loaded (its far end simple, the larger): (w 27/4 - 3 M)/12 =
// (7.9965 - 14.140170)/12 = -0.511972 (the line load alone: (3.4965 -
// 14.140170)/12 = -0.886972). The permanent shares: the root carried over,
// -M/4 = -1.178348, and the every-span continuity of the beam that hogs
// most, w 9/8 = 1.332750: 0.154403. Along the span (s from the left), EI fG
// = y(s) - 0.154403 b(s) - 4.713390 c(s), EI fQ = 0.511972 b(s) - 4.713390
// c(s), b = L^2 s (1 - s)(2 - s)/6, c = L^2 s (1 - s^2)/6, y the line and
// point loads' own deflection; the active share rises most at s = 0.608: y
// = 1.041947, b = 0.497646, c = 0.574866: EI fG = 1.041947 - 0.076838 -
// 2.709567 = -1.744458, fG = -0.0095592; EI fQ = 0.254781 - 2.709567 =
// -2.454786, fQ = -0.0134516. Active (0.24 fG + 0.2 fQ)/0.74 = -0.0067359,
// total (0.54 fG + 0.2 fQ)/0.74 = -0.0106112, frequent (0.54 fG + 0.1
// fQ)/0.74 = -0.0087934 (the line load alone on the neighbour read the
// active -0.0064613: short). That is the point load standing; its nature
// is not asked, and absent (below) the span loses its own line and its own
// share of the every-span continuity, while the neighbour keeps its load
// w: M_B = (1.184667 + 0.518) x 27/4/12 - 1.178348 = -0.220598, the use
// share's neighbour loaded as above: at s = 0.600 y = 0.518 x 81/24 x 0.6
// (1 - 0.72 + 0.216) = 0.520279, b = 0.504, c = 0.576: EI fG = 0.520279 +
// 0.111181 - 2.714913 = -2.083453, fG = -0.0114168; EI fQ = 0.258034 -
// 2.714913 = -2.456879, fQ = -0.0134631. Active (0.24 fG + 0.2 fQ)/0.74 =
// -0.0073414, total (0.54 fG + 0.2 fQ)/0.74 = -0.0119699, frequent (0.54
// fG + 0.1 fQ)/0.74 = -0.0101505: the more upward, kept.
TEST(CalcForjAcer, ALiftedSpansNeighbourCarriesTheContinuitysLoad) {
  EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
  e.situacion = 4;
  e.P = 1.0, e.distancia_carga = 1.5;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.Flecha.activa, -0.0073414, 1e-7);
  EXPECT_NEAR(r.Flecha.total, -0.0119699, 1e-7);
  EXPECT_NEAR(r.Flecha.frecuente, -0.0101505, 1e-7);
}

// The span's own point load absent takes only its own share of the
// every-span continuity away: the neighbour's load is another load that
// stands and hogs the support, lifting the span (taking the neighbour's
// share with it read -0.0070073 for the central load). The two spans above,
// the neighbour under w, the span under q = 0.518 alone, M_B = (w + 0.518)
// x 27/4/12 - 1.178348, the use share's (w 27/4 - 14.140170)/12:
//   1 t at 1.5: w = 1.184667, the figures above (-0.0073414 at s = 0.600);
//   1 t at 1.0: w = 0.518 + 8 x 1 x 2/27 = 1.110593, M_B = 1.628593 x
//   0.5625 - 1.178348 = -0.262265, use (7.496500 - 14.140170)/12 =
//   -0.553639; at s = 0.601 y = 0.519759, b = 0.503218, c = 0.575877: EI
//   fG = 0.519759 + 0.131976 - 2.714331 = -2.062596, fG = -0.0113025; EI
//   fQ = 0.278601 - 2.714331 = -2.435730, fQ = -0.0133472. Active
//   (0.24 fG + 0.2 fQ)/0.74 = -0.0072730, total -0.0118551, frequent
//   -0.0100515.
TEST(CalcForjAcer, ASpanPointLoadAbsentLeavesTheNeighboursLoadStanding) {
  struct Caso {
    double a, activa, total, frecuente;
  };
  for (const Caso& k : {Caso{1.5, -0.0073414, -0.0119699, -0.0101505},
                        Caso{1.0, -0.0072730, -0.0118551, -0.0100515}}) {
    SCOPED_TRACE(k.a);
    EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
    e.situacion = 4;
    e.P = 1.0, e.distancia_carga = k.a;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.activa, k.activa, 1e-6);
    EXPECT_NEAR(r.Flecha.total, k.total, 1e-6);
    EXPECT_NEAR(r.Flecha.frecuente, k.frecuente, 1e-6);
  }
}


// A span point load whose nature the window never asks (it takes it at
// the larger factor for that reason) may be absent (CTE DB SE table 4.1:
// a favourable variable action at 0). Lifted, the span reads it only where
// it lifts: here it only sags the span (its own line) more than its
// equivalent load hogs a continuous support, so the lift is the joist's
// without it, wherever it stands. Standing, 1 t at 1.5 read L/430
// (-0.0069776) against the sound L/378.
//   Isolated, the right tip's root M = 0.518 x 1.21/2 + 4 x 1.1 = 4.713390,
//   EI = 2.1e7 x 869e-8 = 182.49: the active share rises most at s = 0.587
//   from the left, EI fG = q L^4 s (1 - 2 s^2 + s^3)/24 - M L^2 s (1 -
//   s^2)/6 = 0.526580 - 2.720130 = -2.193550, fG = -0.0120201; fQ =
//   -2.720130/EI = -0.0149056: total 0.72973 fG + 0.27027 fQ = -0.0087715
//   - 0.0040285 = -0.0128000, active 0.324324 fG + 0.27027 fQ = -0.0038984
//   - 0.0040285 = -0.0079270 (L/378 fails L/400), frequent 0.72973 fG +
//   0.5 x 0.27027 fQ = -0.0107857.
//   Beside a continuous left support (option 4), the joist's own hand case
//   above (-0.0109496, -0.0067321, -0.0092705): standing, the point load's
//   equivalent 8 x 0.75/9 = 0.666667 t/m hogs that support by 0.666667 x
//   9/8 = 0.75 t m, lifting s = 0.614 by 0.75 x 0.492731 = 0.369548/EI,
//   while its own line sags it there by 1.5 x 1.158 (9 - 2.25 -
//   1.340964)/18 = 0.521964/EI: a net sag, absent, the neighbour's share
//   of that hogging (half of it) standing: -0.0073414 (above).
TEST(CalcForjAcer, ASpanPointLoadThatMayBeAbsentNeverHoldsALiftDown) {
  struct Caso {
    int situacion;
    double a, total, activa, frecuente;
  };
  for (const Caso& k : {Caso{5, 1.5, -0.0128000, -0.0079270, -0.0107857},
                        Caso{5, 1.0, -0.0128000, -0.0079270, -0.0107857},
                        Caso{4, 1.5, -0.0119699, -0.0073414, -0.0101505}}) {
    SCOPED_TRACE(testing::Message() << k.situacion << " " << k.a);
    EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
    e.situacion = k.situacion;
    e.P = 1;
    e.distancia_carga = k.a;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.total, k.total, 1e-7);
    EXPECT_NEAR(r.Flecha.activa, k.activa, 1e-7);
    EXPECT_NEAR(r.Flecha.frecuente, k.frecuente, 1e-7);
  }
}

// The self-check's sound figure of a joist's span beside its cantilevers
// (the bound of the span loads' rise of "Flecha act."), built apart from
// the check, agrees with the hand cases above: L over the larger in size of
// the span pushed down and lifted.
//   the right 4 t tip alone: up -0.0079270, 3/0.0079270 = 378.45;
//   the left support continuous beside a 3 m span: the two spans' -0.595598
//   every span loaded and -0.886972 the span bare (three or more spans lie
//   between the neighbour's far end simple and fixed, -1.180183): up
//   -0.0067321, 3/0.0067321 = 445.63;
//   1 t in the span at 1.5, isolated or beside the continuous support: it
//   may be absent, and only sags the lift (above), 378.45 alone; beside
//   the support the neighbour's load stands (above): 3/0.0073414 = 408.64.
// On a slope, or without a cantilever, there is none.
TEST(CalcForjAcer, TheSoundFigureOfASpanBesideItsCantileversByHand) {
  struct Caso {
    int situacion;
    double P, figura;
  };
  for (const Caso& k : {Caso{5, 0.0, 3.0 / 0.0079270}, Caso{4, 0.0, 3.0 / 0.0067321},
                        Caso{5, 1.0, 3.0 / 0.0079270}, Caso{4, 1.0, 3.0 / 0.0073414}}) {
    SCOPED_TRACE(testing::Message() << k.situacion << " " << k.P);
    EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
    e.situacion = k.situacion;
    e.P = k.P;
    e.distancia_carga = 1.5;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    const auto f = FiguraVanoVoladizosForjAcer(e, PlantaIpe(), r);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, k.figura, 0.05);
  }
  EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
  e.extremo_der = kForjAcerLibre;
  EXPECT_FALSE(FiguraVanoVoladizosForjAcer(e, PlantaIpe(), CalcForjAcer(e, PlantaIpe())));
  e = Ipe160LevantadoPorSuVoladizo();
  e.pendiente = 10;
  EXPECT_FALSE(FiguraVanoVoladizosForjAcer(e, PlantaIpe(), CalcForjAcer(e, PlantaIpe())));
}

// A span its cantilever lifts beside a continuous support (the joist above
// as the last span, option 4, its right cantilever of 1.1 m with the 4 t
// tip): the option shows no neighbour's box, so the neighbour is as long as
// the span in both shares whatever a file left in the hidden box. The use
// load on the neighbour and the cantilever, off the span: the three-moment
// equation over the neighbour 3 (q = 0.378 + 0.14 = 0.518 t/m) and the bare
// span L 3 with the root M = 0.518 x 1.1^2/2 + 4 x 1.1 = 4.713390 t m at its
// far end: M_B = (0.518 x 6.75 - 14.140170)/12 = -0.886973 (the root
// relieves it), the sound figure L/445.63 (its own hand cases above). A
// leftover 8 m read as the neighbour hogged that support to (0.518 x 128 -
// 14.140170)/22 = 2.371083 and the figure to L/245.67: a neighbour the
// joist does not have.
TEST(CalcForjAcer, ALiftedSpansUseShareTakesNoHiddenNeighbour) {
  EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
  e.situacion = 4;
  for (double La : {0.0, 3.0, 8.0}) {
    SCOPED_TRACE(La);
    e.luz_adyacente_izq = La;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado);
    ASSERT_LT(r.Flecha.activa, 0.0);
    const auto f = FiguraVanoVoladizosForjAcer(e, PlantaIpe(), r);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(3.0 / -r.Flecha.activa, *f, 0.005 * *f);
    EXPECT_NEAR(*f, 445.63, 0.05);
  }
}

// More use load or a heavier tip load never lowers the lifted span's
// deflection, and more line load brings it towards level (why the window
// lets the line loads raise the deflection's ratio while the span is
// lifted). Along the span (s from the left), with M = 0.605 q + 1.1 P the
// root's moment, the use load off the span:
//   EI fG = q 81 s (1 - 2 s^2 + s^3)/24 - M 9 s (1 - s^2)/6, EI fQ = -M 9 s
//   (1 - s^2)/6, active = fG 0.24/S + fQ u/S at the s where it is most
//   negative (0.584 to 0.591):
//   the floor's use load u = 0.2 k (S = 0.74 + 0.2 (k - 1)), G, Q and P
//   growing with the floor's whole load: k 1.01 -0.0079673, 1.1
//   -0.0083298, 1.5 -0.0099414;
//   the tip load 4 k: k 1.01 -0.0080097, 1.1 -0.0087543, 1.5 -0.0120642;
//   G 0.378 k (q = 0.378 k + 0.14): k 1.01 -0.0079244, 1.1 -0.0079017, 1.5
//   -0.0078012, each nearer level (at s = 0.587 a t/m of line load bends
//   the span down 0.0055705 and its root's 0.605 t m lifts it 0.0019133:
//   active 0.24/0.74 x 0.0036573 - 0.2/0.74 x 0.0019133 = +0.0006690 per
//   t/m).
TEST(CalcForjAcer, ALiftedSpanUnderMoreUseTipAndLineLoad) {
  struct Paso {
    const char* que;  // "uso", "punta" or "G"
    double k, activa;
  };
  const Paso pasos[] = {{"uso", 1.01, -0.0079673},   {"uso", 1.1, -0.0083298},
                        {"uso", 1.5, -0.0099414},    {"punta", 1.01, -0.0080097},
                        {"punta", 1.1, -0.0087543},  {"punta", 1.5, -0.0120642},
                        {"G", 1.01, -0.0079244},     {"G", 1.1, -0.0079017},
                        {"G", 1.5, -0.0078012}};
  double antes = -0.0079270;
  std::string previo = "uso";
  for (const Paso& p : pasos) {
    SCOPED_TRACE(testing::Message() << p.que << " x " << p.k);
    const std::string que = p.que;
    if (que != previo) antes = -0.0079270, previo = que;
    EntradaForjadoAcer e = Ipe160LevantadoPorSuVoladizo();
    DatosPlanta o = PlantaIpe();
    if (que == "uso") {
      const double s = (0.74 + 0.2 * (p.k - 1)) / 0.74;
      o.sobrecarga *= p.k;
      e.G *= s, e.Q *= s, e.P_vuelo_der *= s;
    } else if (que == "punta") {
      e.P_vuelo_der *= p.k;
    } else {
      e.G *= p.k;
    }
    const ResultadoForjadoAcer r = CalcForjAcer(e, o);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.Flecha.activa, p.activa, 2e-7);
    if (que == "G") {
      EXPECT_GT(r.Flecha.activa, antes);  // towards level
      EXPECT_LT(r.Flecha.activa, 0.0);
    } else {
      EXPECT_GT(std::fabs(r.Flecha.activa), std::fabs(antes));
    }
    antes = r.Flecha.activa;
  }
}

// The cantilever's root is the span's simple support, not a clamp: it turns
// under the cantilever's moment. The same joist with a 1 t tip load: as if
// clamped, EI f = 1.331 x (0.071225 + 1/3) = 0.538467, f = 0.0029507, active
// 0.594595 f = 0.0017545 -> 1.1/f = 627 > 400, frequent 0.864865 f -> 431 >
// 350, quasi-permanent 0.810811 f -> 460 > 300: it passed. With the turn,
// M = 0.313390 + 1.1 = 1.413390, M L/3 = 1.413390:
//   every span loaded EI fG = 0.538467 + 1.1 x (1.413390 - 0.58275) =
//   1.452171, fG = 0.0079575; the use load off the span EI fQ = 0.538467 +
//   1.1 x 1.413390 = 2.093196, fQ = 0.0114702;
//   active 0.324324 fG + 0.27027 fQ = 0.0056809 -> 193.6 < 400: it fails
//   (frequent 0.0073569 -> 149.5 < 350 too).
// An isolated span with both cantilevers: the far one's moment turns the
// root the same way by M' L/6: the left tip of L 3 with the same right
// cantilever and no tip load of its own, EI fQ = 1.1^4 x 0.518/8 + 1.1 x
// (0.313390 + 1.413390/2) = 0.094800 + 1.122094 = 1.216894.
// An end span continuous beyond (situation 0, continuous at the right):
// the root turns as the continuous joist does, M L/3 + M_B L/6 - q L^3/24:
// every span loaded, two spans' q L^2/8 less a quarter of the root, M_B =
// 0.58275 - 0.353348 = 0.229403, turn 1.413390 + 0.114701 - 0.58275 =
// 0.945341, EI fG = 0.538467 + 1.1 x 0.945341 = 1.578342 (free/clamped
// read 1.452171); the span bare, the neighbour loaded: M_B = max(0.518 x
// 9/16 - 0.353348, (0.58275 - 1.413390)/3.5) = -0.061973, the root's
// carry-over sagging it: turn 1.413390 - 0.030987 = 1.382404, EI fQ =
// 0.538467 + 1.520644 = 2.059111.
TEST(CalcForjAcer, CantileverTipTurnsWithItsRoot) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 3;
  e.distancia_carga = 0;
  e.extremo_der = kForjAcerVoladizo;
  e.P_vuelo_der = 1;
  const double EI = 21e6 * 869e-8;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  const double fG = 1.452171 / EI, fQ = 2.093196 / EI;
  EXPECT_NEAR(r.FlechaVueloDer.total, 0.54 / 0.74 * fG + 0.2 / 0.74 * fQ, 1e-8);
  EXPECT_NEAR(r.FlechaVueloDer.activa, 0.0056809, 1e-7);
  EXPECT_TRUE(FlechaExcede(r.FlechaVueloDer.activa, 1.1, 400.0));
  EXPECT_FALSE(r.FlechaCumple);

  e.extremo_izq = kForjAcerVoladizo;
  const ResultadoForjadoAcer d = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(d.calculado);
  const double fQ_izq = 1.216894 / EI;
  const double fG_izq = (1.216894 - 1.1 * 0.58275) / EI;
  EXPECT_NEAR(d.FlechaVueloIzq.total, 0.54 / 0.74 * fG_izq + 0.2 / 0.74 * fQ_izq, 1e-8);

  e = Ipe160();
  e.luz = 3;
  e.distancia_carga = 0;
  e.situacion = 0;
  e.extremo_izq = kForjAcerVoladizo;
  e.P_vuelo_izq = 1;
  const ResultadoForjadoAcer t = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(t.calculado);
  EXPECT_NEAR(t.FlechaVueloIzq.total, (0.54 * 1.578342 + 0.2 * 2.059111) / 0.74 / EI, 1e-8);
}

// A cantilever beside a span whose far support is continuous drops as the
// continuous joist turns its root, neither free nor clamped at that
// support: IPE 160 (EI = 2.1e7 x 869e-8 = 182.49), the first span L 5 of
// equal spans (option 0), a 2.5 m left cantilever, q = G + Q = 0.518 t/m,
// no tip load. M_A = 0.518 x 2.5^2/2 = 1.61875, the cantilever's own q c^4/8
// = 2.529297. EI turn = M_A L/3 + M_B L/6 - q L^3/24:
//   every span loaded, the beam that hogs B most (two spans), the root
//   carried over by a quarter: M_B = 0.518 x 25/8 - 1.61875/4 = 1.214063;
//   turn = 2.697917 + 1.011719 - 2.697917 = 1.011719 (clamped read 2.023438
//   - 2.697917 + 1.348958 = 0.674479), EI fG = 2.529297 + 2.5 x 1.011719 =
//   5.058594;
//   the span bare, the cantilever and the neighbour loaded: two spans
//   M_B = 0.518 x 25/16 - 1.61875/4 = 0.404688 (the neighbour's far end
//   fixed, 3.5 L M_B = q L^3/8 - M_A L: (1.61875 - 1.61875)/3.5 = 0, less);
//   turn = 2.697917 + 0.404688 x 5/6 = 3.035156 (free read 2.697917), EI
//   fQ = 2.529297 + 7.587891 = 10.117188.
// total (0.54 fG + 0.2 fQ)/0.74 = 0.0352117 m, active (0.24 fG + 0.2 fQ)/0.74
// = 0.0239739 m (free/clamped read 0.0305917 and 0.0212269).
TEST(CalcForjAcer, ACantileverBesideAContinuousFarSupportDropsAsTheJoistTurns) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 5;
  e.distancia_carga = 0;
  e.situacion = 0;
  e.extremo_izq = kForjAcerVoladizo, e.extremo_der = kForjAcerContinuidad;
  e.vuelo_izq = 2.5;
  e.P_vuelo_izq = 0;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.FlechaVueloIzq.total, 0.0352117, 1e-7);
  EXPECT_NEAR(r.FlechaVueloIzq.activa, 0.0239739, 1e-7);
}

// Lifted beside a continuous far support (the use load on the span and off
// the cantilever), the tip turns with that support's moment M_B in each
// beam of 2 to 5 equal spans, neither free nor clamped, and the span's point
// load turns the root back by its own rotation: E I theta = M_A L/3 + M_B
// L/6 - (the span's turn at A). IPE 160 (EI 182.49), option 0, L 5, a 1.0
// m left cantilever, q = 0.518 t/m: M_A = 0.259, own 0.518/8 = 0.06475.
// Three spans lift most (three moments; the neighbours under the
// continuity's equivalent load w):
//   no point load: the span's turns 0.518 x 125/24 = 2.697917 at each end,
//   w 0.518; every span loaded 20 M_B + 5 M_C = 2 x 16.1875 - 1.295, 5 M_B
//   + 20 M_C = 32.375: M_B = 1.225933, theta 0.431667 + 1.021611 - 2.697917
//   = -1.244639, fG = 0.06475 - 1.244639 = -1.179889; the neighbour bare,
//   the third span loaded: M_B = 0.518 x 25/20 = 0.6475, theta -2.158333 =
//   fQ. total (0.54 fG + 0.2 fQ)/0.74/EI = -0.0079146, active (0.24 fG + 0.2
//   fQ)/0.74/EI = -0.0052934, frequent (0.54 fG + 0.1 fQ)/0.74/EI =
//   -0.0063163 (free read -0.0127989 and -0.0079082);
//   1 t at 1 m from the cantilever's support: its turns 1 x 1 x 4 x 9/30 =
//   1.2 at A and 1 x 1 x 4 x 6/30 = 0.8 at B, cerca 3.897917, lejos
//   3.497917, w 0.518 + 8 x 4/125 = 0.774: every span loaded 20 M_B + 5 M_C
//   = 6 x 3.497917 + 24.1875 - 1.295, 5 M_B + 20 M_C = 48.375: M_B =
//   1.695267, theta 0.431667 + 1.412722 - 3.897917 = -2.053528, fG =
//   -1.988778; the neighbour bare, the third loaded: 20 M_B + 5 M_C =
//   20.9875, 5 M_B + 20 M_C = 24.1875: M_B = 0.796833, theta -3.233889 =
//   fQ. total -0.0127420, active -0.0083239 (L/240 upward over 2 m),
//   frequent -0.0103473. Its point load's turn left out, the free bound
//   read the active -0.0079082: short.
TEST(CalcForjAcer, ACantileversRiseBesideAContinuousFarSupportTurnsAsTheJoist) {
  const struct {
    double P, total, activa, frecuente;
  } casos[] = {{0.0, -0.0079146, -0.0052934, -0.0063163},
               {1.0, -0.0127420, -0.0083239, -0.0103473}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.P);
    EntradaForjadoAcer e = Ipe160();
    e.luz = 5;
    e.P = c.P, e.distancia_carga = 1.0;
    e.situacion = 0;
    e.extremo_izq = kForjAcerVoladizo, e.extremo_der = kForjAcerContinuidad;
    e.vuelo_izq = 1.0;
    e.P_vuelo_izq = 0;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.FlechaVueloIzq.total, c.total, 1e-7);
    EXPECT_NEAR(r.FlechaVueloIzq.activa, c.activa, 1e-7);
    EXPECT_NEAR(r.FlechaVueloIzq.frecuente, c.frecuente, 1e-7);
    // The self-check's bound holds the window to that sound rise, and names
    // the figure the free bound gave with the point load's turn left out
    // (active -0.0079082 against -0.0083239).
    EXPECT_FALSE(CotaSubidaPuntaForjAcer(e, PlantaIpe(), r));
    if (c.P > 0.0) {
      ResultadoForjadoAcer corto = r;
      corto.FlechaVueloIzq.activa = -0.0079082;
      EXPECT_TRUE(CotaSubidaPuntaForjAcer(e, PlantaIpe(), corto));
    }
  }
}

TEST(CalcForjAcer, PointLoadByTheStaticsOfTheSimpleSpan) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4;
  e.P = 0.1;
  // a = 1: 0.1 x 1 x 3/4 = 0.075; at mid-span P L/4 = 0.1.
  e.distancia_carga = 1;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoPuntual, 0.075, 1e-12);
  e.distancia_carga = 2;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoPuntual, 0.1, 1e-12);
  // The left support takes (L - a)/L of it, at 1.5 (its nature not asked),
  // the line load at g = (1.5 x 0.14 + 1.35 x 0.378)/0.518 = 1.390541:
  // 1.5 x 0.1 x 3/4 + 1.390541 x 0.518 x 2 = 0.1125 + 1.4406 = 1.5531.
  e.distancia_carga = 1;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  EXPECT_NEAR(r.CortanteIzq, 1.5531, 1e-9);
}

TEST(CalcForjAcer, PurlinLateralBending) {
  EntradaForjadoAcer e = Ipe160();
  e.pendiente = 30;
  struct Caso {
    int opcion;
    double md2;   // of M
    double fy;    // weak-axis span deflection over the strong-axis one
  };
  // Ix/Iy = 869/68.3; with sag rods the weak axis spans L/3: (1/3)^4 = 1/81.
  const double ix_iy = 869.0 / 68.3;
  for (const Caso c : {Caso{0, 0.5, ix_iy}, Caso{1, 0.5 / 9, ix_iy / 81}, Caso{2, 0, 0}}) {
    SCOPED_TRACE(c.opcion);
    e.flexion_lateral = c.opcion;
    e.extremo_izq = kForjAcerVoladizo;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.Md1, std::cos(3.14159265358979 / 6) * r.MomentoDiseno, 1e-12);
    EXPECT_NEAR(r.Md2, c.md2 * r.MomentoDiseno, 1e-12);
    // total = cos 30 fx + sin 30 fy, fx the floor joist's deflection.
    const double fx = 5.0 / 384 * r.CargaEquivalente * std::pow(4.5, 4) / (21e6 * 869e-8);
    EXPECT_NEAR(r.Flecha.total, fx * (std::cos(3.14159265358979 / 6) + 0.5 * c.fy), 1e-12);
    // The cantilever's tip (c 1.1, M = 0.518 x 1.21/2 = 0.313390, own
    // 1.1^4 x 0.518/8 = 0.094800) turns with its simple root. Strong axis,
    // span 4.5: EI fG = 0.094800 + 1.1 (0.313390 x 1.5 - 0.518 x 4.5^3/24)
    // = -1.551565 (the loaded span lifts it), EI fQ = 0.094800 + 1.1 x
    // 0.470085 = 0.611894. Weak axis the same without rods; with rods the
    // root turns over the first third, the rod a continuous support whose
    // far end lies between simple and fixed (the larger turn): simple
    // 0.313390 x 0.5 - 0.518 x 1.5^3/24 = 0.083851, fixed 0.313390 x 0.375
    // - 0.072844 + 0.036422 = 0.081099: EI fG = 0.094800 + 1.1 x 0.083851
    // = 0.187037, EI fQ = 0.094800 + 1.1 x 0.156695 = 0.267165.
    // The use load on the span and off the cantilever lifts the tip: its
    // use share the span's turn alone, -1.1 x 1.966781 = -2.163459 about
    // each axis without rods; with rods -1.1 x 0.072844 = -0.080128 at the
    // simple bound (the permanent 0.187037 there), -1.1 x 0.036422 =
    // -0.040064 at the fixed one (0.094800 + 1.1 x 0.081099 = 0.184009).
    // The total is the arrangement of larger magnitude.
    const double cx = std::cos(3.14159265358979 / 6) / (21e6 * 869e-8);
    const double cy = 0.5 / (21e6 * 68.3e-8);
    const double wG[3] = {-1.5515654, 0.1870369, 0}, wQ[3] = {0.6118940, 0.2671650, 0};
    const double fG = cx * -1.5515654 + cy * wG[c.opcion];
    const double fQ = cx * 0.6118940 + cy * wQ[c.opcion];
    const double baja = 0.54 / 0.74 * fG + 0.2 / 0.74 * fQ;
    const double sG[3][2] = {{-1.5515654, -1.5515654}, {0.1870369, 0.1840089}, {0, 0}};
    const double sQ[3][2] = {{-2.1634591, -2.1634591}, {-0.0801284, -0.0400642}, {0, 0}};
    double sube = 0;
    for (int k = 0; k < 2; ++k)
      sube = std::min(sube, 0.54 / 0.74 * (cx * -1.5515654 + cy * sG[c.opcion][k]) +
                                0.2 / 0.74 * (cx * -2.1634591 + cy * sQ[c.opcion][k]));
    EXPECT_NEAR(r.FlechaVueloIzq.total, std::fabs(sube) > std::fabs(baja) ? sube : baja, 1e-8);
  }
  // A floor joist restrains its weak axis whatever the option.
  e.pendiente = 0;
  e.flexion_lateral = kForjAcerEsviada;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  EXPECT_EQ(r.FlexionLateral, kForjAcerLateralImpedida);
  EXPECT_EQ(r.Md2, 0);
  EXPECT_EQ(r.Md1, r.MomentoDiseno);
}

// q = 1 t/m (G 0.5, Q 0.5: gamma 1.425), L 4, cantilevers 1 m without tip
// loads: each cantilever moment 1 x 1/2 = 0.5; qL2 = 16. A cantilever
// relieves the span by its permanent share at 0.8 only, unfactored:
// 0.8 x 0.5 x 1 x 1/2 = 0.2.
TEST(CalcForjAcer, SpanSituationsAndCantilevers) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4;
  e.G = e.Q = 0.5;
  e.vuelo_izq = e.vuelo_der = 1;
  const double g = 1.425;
  struct Caso {
    const char* que;
    int situacion, izq, der;
    int tipo;
    double Mvd;     // design span moment
    double dVD;     // design increment of the right shear
    // Deflection coefficients: the permanent share with every span loaded,
    // the use load on alternate spans (core/vano_isostatico_test.cpp: end
    // span 2.6435 / 3.8083, interior the middle of five spans 5 - 144/38 =
    // 1.210526 / 5 - 144/76 = 3.105263).
    double kp, ku;
  };
  const Caso casos[] = {
      // isolated, both cantilevers: 1.425 x 16/8 - 0.2 = 2.65 at mid-span;
      // the right cantilever's 1.425 x 0.5 = 0.7125 against the left one's
      // favourable 0.2 shears the right support by 0.5125/4 = 0.128125 (was
      // 0: qL/2 alone)
      {"isolated", 5, 1, 1, 1, g * 2 - 0.2, 0.128125, 5, 5},
      // end span with a left cantilever: it keeps 16/11.65 and the
      // cantilever takes off a third of its relief 0.8 x 0.5 x 1/2 = 0.2:
      // 1.425 x 1.373391 - 0.2/3 = 1.957082 - 0.066667 = 1.890415;
      // the right shear gains 1.425 x (16/11.65)/4 = 0.489271
      {"first span", 0, 1, 2, 2, g * 16.0 / 11.65 - 0.2 / 3, g * 16.0 / 11.65 / 4, 2.6435,
       3.8083},
      // interior: both cantilever moments ignored, 16/16 = 1
      {"interior", 2, 1, 1, 4, g * 1.0, 0, 1.210526, 3.105263},
      // none chosen: an end span without cantilever, 16/11.65
      {"no option", -1, 0, 2, 2, g * 16.0 / 11.65, g * 16.0 / 11.65 / 4, 2.6435, 3.8083},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    e.situacion = c.situacion;
    e.extremo_izq = c.izq;
    e.extremo_der = c.der;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.TipoTramo, c.tipo);
    EXPECT_NEAR(r.CoefMayPonderado, g, 1e-12);
    EXPECT_NEAR(r.MomentoVano, c.Mvd, 1e-6);
    // right shear: gamma L q/2 + dVD = 2.85 + dVD
    EXPECT_NEAR(r.CortanteDer, g * 2 + c.dVD, 1e-9);
    // The larger of the floor's shares (0.54 permanent and 0.20 use of 0.74)
    // and the typed loads' (0.5 and 0.5): the use load's larger k weighs
    // more in the typed ones.
    EXPECT_NEAR(r.Flecha.total,
                std::max((c.kp * 0.54 + c.ku * 0.20) / 0.74, (c.kp + c.ku) / 2) / 384 * 1.0 *
                    256 / (21e6 * 869e-8),
                1e-6);
  }
  // A 5 cm overhang on the end span barely relieves it: 0.8 x 0.5 x
  // 0.05^2 / 2 = 0.0005, so 1.957082 - 0.0005/3 = 1.956915, within 0.01 %
  // of the 1.957082 with no overhang (16/12 would give 1.899833, 3 % less).
  e.situacion = 0;
  e.extremo_izq = kForjAcerVoladizo;
  e.extremo_der = 2;
  e.vuelo_izq = 0.05;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoVano, 1.956915, 1e-6);
  // Isolated with cantilever moments larger than the span's: 3 m each side
  // gives 4.5 > 2 - 4.5; the root shear 1 x 3 = 3 beats the span's 2.
  e.situacion = 5;
  e.extremo_izq = e.extremo_der = kForjAcerVoladizo;
  e.vuelo_izq = e.vuelo_der = 3;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  EXPECT_NEAR(r.MomentoDiseno, g * 4.5, 1e-9);
  EXPECT_NEAR(r.CortanteMax, g * 3, 1e-9);
  EXPECT_NEAR(r.CortanteVoladizoIzq, g * 3, 1e-9);
}

// The neighbour's box shows beside the second span (option 1, left) and
// the last but one (option 3, right) only: a value a work file left in a
// box the option hides describes nothing, and the joist reads as if it
// were 0. Hand anchor, option 2 (L 4, G = Q = 0.5, interior, the middle of
// five equal spans, k 1.210526 and 3.105263): total = max((1.210526 x 0.54
// + 3.105263 x 0.20)/0.74, (1.210526 + 3.105263)/2) / 384 x 1.0 x 256 /
// (21e6 x 869e-8) = 2.157895 x 0.666667/182.49 = 0.0078832 m; a leftover 12 m
// on its left made it the second span beside a 12 m end span.
TEST(CalcForjAcer, AHiddenNeighbourBoxsLeftoverNeverSteers) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4;
  e.G = e.Q = 0.5;
  e.vuelo_izq = e.vuelo_der = 1;
  e.P_vuelo_izq = e.P_vuelo_der = 0.3;
  const struct {
    int situacion, izq, der;
  } casos[] = {{0, kForjAcerVoladizo, kForjAcerContinuidad},
               {1, kForjAcerContinuidad, kForjAcerContinuidad},
               {2, kForjAcerContinuidad, kForjAcerContinuidad},
               {3, kForjAcerContinuidad, kForjAcerContinuidad},
               {4, kForjAcerContinuidad, kForjAcerVoladizo},
               {-1, kForjAcerVoladizo, kForjAcerContinuidad}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "option " << c.situacion);
    e.situacion = c.situacion, e.extremo_izq = c.izq, e.extremo_der = c.der;
    EntradaForjadoAcer limpia = e, sobra = e;
    limpia.luz_adyacente_izq = c.situacion == 1 ? 6.0 : 0.0;
    limpia.luz_adyacente_der = c.situacion == 3 ? 6.0 : 0.0;
    sobra.luz_adyacente_izq = c.situacion == 1 ? 6.0 : 12.0;
    sobra.luz_adyacente_der = c.situacion == 3 ? 6.0 : 12.0;
    const ResultadoForjadoAcer a = CalcForjAcer(limpia, PlantaIpe());
    const ResultadoForjadoAcer b = CalcForjAcer(sobra, PlantaIpe());
    ASSERT_TRUE(a.calculado && b.calculado);
    for (const auto& [x, y] :
         {std::pair{a.Flecha.total, b.Flecha.total}, {a.Flecha.activa, b.Flecha.activa},
          {a.FlechaVueloIzq.activa, b.FlechaVueloIzq.activa},
          {a.FlechaVueloDer.activa, b.FlechaVueloDer.activa},
          {a.MomentoDiseno, b.MomentoDiseno}, {a.CortanteIzq, b.CortanteIzq},
          {a.CortanteDer, b.CortanteDer}, {a.CoefFlechaUso, b.CoefFlechaUso}})
      EXPECT_DOUBLE_EQ(x, y);
    const auto fa = FiguraVanoVoladizosForjAcer(limpia, PlantaIpe(), a);
    const auto fb = FiguraVanoVoladizosForjAcer(sobra, PlantaIpe(), b);
    ASSERT_EQ(fa.has_value(), fb.has_value());
    if (fa) {
      EXPECT_DOUBLE_EQ(*fa, *fb);
    }
    if (c.situacion == 2) {
      EXPECT_NEAR(b.Flecha.total, 2.157895 * 0.666667 / 182.49, 1e-6);
    }
  }
}

// A cantilever's root moment shears the span at its support: V = R + (M_own
// - M_other)/L, not the simple reaction. IPE 160 (web 0.005 x (0.16 -
// 2 x 0.0074) = 7.26e-4 m2, fyd/sqrt 3 = 15121.3 t/m2), G = Q = 0.5 t/m
// (gamma 1.425; the point load, its nature not asked, at 1.5), isolated L 2
// with a left cantilever of 1.2 m, 7 t at 0.1 m from the left support:
//   R_A design = 1.5 x 7 x 1.9/2 + 1.425 x 1 x 2/2 = 9.975 + 1.425 = 11.4;
//   the root's 1.425 x 1.2^2/2 = 1.026 against nothing at the free right
//   end: + 1.026/2 = 0.513, V = 11.913 (root shear 1.425 x 1.2 = 1.71).
//   Without the root's moment: tau = 11.4/7.26e-4 = 15702.5, 0.963; with
//   it tau = 16409.1, 0.9215 with the shear warning.
TEST(CalcForjAcer, ACantileverShearsTheSpanAtItsSupport) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 2;
  e.G = e.Q = 0.5;
  e.extremo_izq = kForjAcerVoladizo;
  e.vuelo_izq = 1.2;
  e.P = 7;
  e.distancia_carga = 0.1;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CortanteIzq, 11.913, 1e-9);
  EXPECT_NEAR(r.CortanteVoladizoIzq, 1.71, 1e-9);
  EXPECT_NEAR(r.CortanteMax, 11.913, 1e-9);
  ASSERT_TRUE(r.CoefCortante);
  EXPECT_NEAR(*r.CoefCortante, 15121.3 / 16409.1, 1e-4);
  const std::vector<Aviso>& a = r.avisos;
  EXPECT_TRUE(std::any_of(a.begin(), a.end(),
                          [](const Aviso& x) { return x.msg == kAvisoForjAcerCortante; }));
}

// Switch: a support's shear against half the web's plastic shear (CTE DB
// SE-A 6.2.8), as the steel beam's. IPE 160, S 275: hw = 0.16 - 2 x 0.0074
// = 0.1452, Vpl = 0.005 x 0.1452 x 26190.48 / sqrt 3 = 10.978 t; the web's
// share of W = 2 x 869e-8 / 0.16 = 1.08625e-4 is 0.005 x 0.1452^3 /
// (6 x 0.16) = 1.5944e-5. The span load of the case above at 0.1 m from the
// cantilever's support: P = 7 gives V = 11.414 > Vpl, rho 1, Mv =
// (1.08625e-4 - 1.5944e-5) x 26190.48 = 2.4274 m t. P stepped up: rho grows
// from 0 at V = 5.489, so the bending coefficient never rises.
TEST(CalcForjAcer, SupportBendingWithItsShearHasNoStep) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 2;
  e.G = e.Q = 0.5;
  e.extremo_izq = kForjAcerVoladizo;
  e.vuelo_izq = 1.2;
  e.distancia_carga = 0.1;
  e.P = 7;
  ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomentoCortanteIzq, 2.4274, 2e-3);
  EXPECT_NEAR(r.MomentoCortanteDer, 1.08625e-4 * 26190.48, 1e-3);
  double antes = std::numeric_limits<double>::infinity();
  for (double P = 0.0; P <= 12.0 + 1e-9; P += 0.1) {
    e.P = P;
    r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado);
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_LE(*r.CoefFlexion, antes) << "P = " << P;
    antes = *r.CoefFlexion;
  }
}

// The span under a heavy point load near a support (CTE DB SE-A 6.2.8), as
// the steel beam's. IPE 160 as above (W 1.08625e-4, web share 1.59440e-5,
// Vpl 10.9779 t, Mel 2.84494 m t), the hand joist's loads (q 0.518 t/m,
// gamma 1.390541, the point load at 1.5), isolated on 2.00 m, P = 7.7 t at
// a = 0.25:
//   left of the load V = 1.390541 x 0.518 x 0.75 + 1.5 x 7.7 x 1.75 / 2 =
//   0.540225 + 10.10625 = 10.64648 t > Vpl / 2 = 5.4890; right of it
//   0.540225 - 1.5 x 7.7 x 0.25 / 2 = -0.90353 keeps the whole web.
//   M = 1.390541 x 0.518 x 0.25 x 1.75 / 2 + 1.5 x 7.7 x 0.25 x 1.75 / 2 =
//   0.157569 + 2.526563 = 2.68413 m t: without the shear, sigma = 2.68413 /
//   1.08625e-4 = 24710.0, 26190.48 / 24710.0 = 1.0599, a pass.
//   rho = (2 x 10.64648 / 10.9779 - 1)^2 = 0.939620^2 = 0.882885;
//   Mv = (1.08625e-4 - 0.882885 x 1.59440e-5) x 26190.48 = 2.47626;
//   2.47626 / 2.68413 = 0.9226, a failure (warning 40). The support's face
//   shear, 1.390541 x 0.518 + 1.5 x 7.7 x 0.875 = 10.82655, passes (1.014).
// The load at 1.75 mirrors it.
TEST(CalcForjAcer, SpanPointLoadBendingWithItsShear) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 2;
  e.P = 7.7;
  for (double a : {0.25, 1.75}) {
    e.distancia_carga = a;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MomentoDiseno, 2.68413, 1e-4) << a;
    EXPECT_NEAR(r.Fyd / r.TensionFlexion, 1.0599, 1e-3) << a;
    ASSERT_TRUE(r.CoefCortante);
    EXPECT_NEAR(*r.CoefCortante, 1.014, 2e-3) << a;
    ASSERT_TRUE(r.vano_con_cortante) << a;
    EXPECT_NEAR(r.AbscisaCortanteVano, a, 1e-9);
    EXPECT_NEAR(r.MomentoSeccionCortante, 2.68413, 1e-4) << a;
    EXPECT_NEAR(r.MomentoCortanteVano, 2.47626, 1e-3) << a;
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_NEAR(*r.CoefFlexion, 0.9226, 2e-3) << a;
    EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                            [](const Aviso& x) { return x.msg == kAvisoForjAcerFlexion; }))
        << a;
  }
}

// Switch: the shear beside the point load against Vpl / 2, P stepped
// across it (10.9779 / 2 = 5.48895 = 1.390541 x 0.3885 + 1.5 x 0.875 P at
// P = 3.7705): the coefficient never rises as P grows, for the isolated span
// (its law's own end moments), for an interior span of class 2 (the
// elastic support moments with the point load's fixed-end moments, and the
// plastic moduli: the web's share tw hw^2 / 4) and for an end span of
// class 1 (the hinge's moment at its continuous support). Below the switch
// the span's plain check stands.
TEST(CalcForjAcer, SpanPointLoadShearSwitchHasNoStep) {
  for (int situacion : {5, 2, 0}) {
    EntradaForjadoAcer e = Ipe160();
    e.luz = 2;
    e.distancia_carga = 0.25;
    e.situacion = situacion;
    if (situacion == 2) {
      PerfilIpe200(e);
      e.clase = 2;
    }
    double antes = std::numeric_limits<double>::infinity();
    std::set<bool> lados;
    for (double P = 0.0; P <= 16.0 + 1e-9; P += 0.05) {
      e.P = P;
      const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
      ASSERT_TRUE(r.calculado);
      ASSERT_TRUE(r.CoefFlexion);
      EXPECT_LE(*r.CoefFlexion, antes) << situacion << ", P = " << P;
      antes = *r.CoefFlexion;
      lados.insert(r.vano_con_cortante);
    }
    EXPECT_EQ(lados, (std::set<bool>{false, true})) << situacion;
  }
  EntradaForjadoAcer e = Ipe160();
  e.luz = 2;
  e.distancia_carga = 0.25;
  e.P = 3.7;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  EXPECT_FALSE(r.vano_con_cortante);
  EXPECT_DOUBLE_EQ(*r.CoefFlexion, r.Fyd / r.TensionFlexion);
}

// An end span's point load with the continuous end's restraint: IPE 200
// (Ix 1943 cm4, h 200 mm), S 275, L 5, continuous at the right, 6 t at
// 1.25 m from the simple (left) end, G = Q = 0.1 t/m (gamma 1.425, the
// point load at 1.5):
//   M_P = 6 x 1.25 x 3.75 / 5 = 5.625; its share 5.625 x 5 / (5 + 1.25) =
//   4.5 (the fixed-fixed half, 2.8125, understated it);
//   Md = 1.5 x 4.5 + 1.425 x 0.2 x 25 / 11.65 = 6.75 + 0.611588 = 7.361588;
//   W = 2 x 1943e-8 / 0.2 = 1.943e-4: sigma 37888.8, fyd 26190.48: 0.69125.
// Seen from the other end (continuous at the left, load 1.25 m from the
// right end) the span is the same.
TEST(CalcForjAcer, EndSpanPointLoadFromTheSimpleSupport) {
  for (const bool espejo : {false, true}) {
    SCOPED_TRACE(espejo);
    EntradaForjadoAcer e = Ipe160();
    e.luz = 5;
    e.situacion = espejo ? 4 : 0;
    e.extremo_izq = e.extremo_der = kForjAcerLibre;
    e.distancia_carga = espejo ? 3.75 : 1.25;
    e.P = 6;
    e.G = e.Q = 0.1;
    e.ancho_cm = 10, e.canto_cm = 20, e.esp_ala_cm = 0.85, e.esp_alma_cm = 0.56;
    e.area_cm2 = 28.5, e.ix_cm4 = 1943, e.iy_cm4 = 142;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MomentoVano, 7.361588, 1e-5);
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_NEAR(*r.CoefFlexion, 0.69125, 1e-3);
    std::vector<int> v;
    for (const Aviso& a : r.avisos) v.push_back(a.msg);
    EXPECT_NE(std::find(v.begin(), v.end(), kAvisoForjAcerFlexion), v.end());
  }
}

// An interior span with elastic support moments: the use load on this span
// and beyond one support, off beyond the other, shears that support most
// (CTE DB SE 4.2.2), as the beams take it. One HEA 200 (h 190, b 200, tw
// 6.5, tf 10 mm; A 53.8, Ix 3692, Iy 1336 cm4), S 355 (fyd 33809.52), class
// 3, L 1.00, G 8.00 / Q 19.87 t/m (gG 10.8, gQ 29.805, w 40.605):
//   Vpl = 0.0065·(0.19 − 0.02)·33809.52/√3 = 21.569 t.
//   Every span loaded: V = 40.605/2 = 20.3025: 1.0624.
//   M_own = (0.1·10.8 + 7/60·29.805)·1 = 4.55725, M_other = (1.08 +
//   29.805/30) = 2.0735: V = 20.3025 + 2.48375 = 22.78625: 0.9466 with 41.
// The use load stepped up from 0 never gives less shear than every span
// loaded.
// An interior span's shear from the statics that gives its support moments,
// the beam beyond the known spans 2 to 5 spans long (CTE DB SE 4.2.2).
// HEA 200 (h 190, b 200, tw 6.5, tf 10 mm), S 355, class 3: Av = 0.65 x
// (19 - 2) = 11.05 cm2, Vpl = 11.05 x 3380.95 / sqrt 3 = 21.569 t.
//  Span 1.00 between equal spans, G 8.00, Q 19.87 t/m (g 10.80, q 29.805):
//  four spans govern, V = 0.5357 x 10.80 + 0.6027 x 29.805 = 23.75 t,
//  21.569 / 23.75 = 0.908 (three spans gave 0.95).
//  Left neighbour 1.50, G 6.80, Q 16.89 (g 9.18, q 25.335, w 34.515): four
//  spans 1.50 / 1.00 / 1.00 / 1.00, q on 1, 2 and 4: 5 M_B + M_C = 34.515 x
//  4.375 / 4 = 37.7508, M_B + 4 M_C + M_D = M_C + 4 M_D = 10.92375: M_B =
//  7.514, M_C = 0.181, V_B = 17.2575 + 7.333 = 24.59 t: 21.569 / 24.59 =
//  0.877 (the equal-span shear gave 19.37, 1.11). Mirrored likewise.
// A longer neighbour adds load: stepping it 1.00 -> 3.00 never raises the
// coefficient; more use load never takes the shear below the simple span's.
TEST(CalcForjAcer, InteriorSpanShearWithTheUseLoadPatterned) {
  EntradaForjadoAcer e = Ipe160();
  e.ancho_cm = 20, e.canto_cm = 19, e.esp_ala_cm = 1.0, e.esp_alma_cm = 0.65;
  e.ala_cm = 20, e.radio_cm = 1.8;
  e.area_cm2 = 53.8, e.ix_cm4 = 3692, e.iy_cm4 = 1336;
  e.grado_acero = 5;
  e.clase = 3;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.luz = 1.00;
  e.distancia_carga = 0;
  e.P = 0;
  struct Caso {
    int situacion;
    double La, G, Q, V, coef;
  };
  for (const Caso& c : {Caso{2, 0, 8.00, 19.87, 23.75, 0.91}, Caso{1, 1.5, 6.80, 16.89, 24.59, 0.88},
                        Caso{3, 1.5, 6.80, 16.89, 24.59, 0.88}}) {
    SCOPED_TRACE(c.situacion);
    e.situacion = c.situacion;
    e.luz_adyacente_izq = c.situacion == 1 ? c.La : 0.0;
    e.luz_adyacente_der = c.situacion == 3 ? c.La : 0.0;
    e.G = c.G, e.Q = c.Q;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.CortanteMax, c.V, 0.02);
    ASSERT_TRUE(r.CoefCortante);
    EXPECT_NEAR(*r.CoefCortante, c.coef, 0.02);
    EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                            [](const Aviso& a) { return a.msg == kAvisoForjAcerCortante; }));
    if (c.La > 0.0) {
      double antes = std::numeric_limits<double>::infinity();
      for (double La = 1.0; La <= 3.0 + 1e-9; La += 0.25) {
        (c.situacion == 1 ? e.luz_adyacente_izq : e.luz_adyacente_der) = La;
        const ResultadoForjadoAcer p = CalcForjAcer(e, PlantaIpe());
        ASSERT_TRUE(p.calculado && p.CoefCortante) << La;
        EXPECT_LE(*p.CoefCortante, antes + 1e-9) << La;
        antes = *p.CoefCortante;
      }
    }
  }
  e.situacion = 2, e.G = 8.00;
  for (int paso = 0; paso <= 20; ++paso) {
    e.Q = 1.0 * paso;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << e.Q;
    EXPECT_GE(r.CortanteMax, (1.35 * e.G + 1.5 * e.Q) / 2 - 1e-9) << e.Q;
  }
}

// Redistributed continuity coefficients (qL2/16, qL2/11.65) are plastic-hinge
// values (CTE DB SE-A 5.4: plastic global analysis needs class 1); any other
// class takes elastic support moments. HEA 300 (h 290, b 300, tw 8.5, tf 14,
// r 27 mm; A 112.5, Ix 18260, Iy 6310 cm4), S 355 (fyd 35500/1.05 =
// 33809.52), floor joist, no point load, no cantilever:
//   Wel = 2 x 18260 / 29 = 1259.31 cm3, Mel = 42.576 m t;
//   Wpl = 30 x 1.4 x 27.6 + 0.85 x 26.2^2 / 4 + 4 x 0.21460 x 2.7^2 x (14.5 -
//   1.4 - 0.6032) = 1159.2 + 145.87 + 78.20 = 1383.3 cm3, Mpl,d = 46.77 m t.
//   Interior span L 8, G 2.64, Q 3.53 kg/m -> t/m: q 6.17, gamma = (1.5 x
//   3.53 + 1.35 x 2.64) / 6.17 = 1.435818; class 3: M = gamma q L2 / 10 =
//   1.435818 x 6.17 x 6.4 = 56.698 at each support: 42.576 / 56.698 = 0.751
//   (Msg 40); the span between them 56.698 x 10/8 - 56.698 = 14.17.
//   Class 1 keeps gamma q L2 / 16 = 35.436 and bends with Wpl as class 2
//   does: 46.77 / 35.436 = 1.32. Class 2 bends with Wpl: 46.77 / 56.698 =
//   0.825.
//   End span L 6, G 3.40, Q 4.60: q 8, gamma = (6.9 + 4.59) / 8 = 1.43625;
//   M_B = gamma q L2 / 8 = 51.705: 42.576 / 51.705 = 0.823; the span
//   11.49 x (6 - x) x / 2 - 51.705 x / 6 peaks at x = 2.25: 29.08.
// Each support's shear passes half the web's plastic shear (CTE DB SE-A
// 6.2.8): Vpl = 0.0085 x 0.262 x 33809.5 / sqrt 3 = 43.471 t; the web's
// share of W is 0.0085 x 0.262^3 / (6 x 0.29) = 8.7856e-5 elastic,
// 0.0085 x 0.262^2 / 4 = 1.4587e-4 plastic. Interior, elastic (classes 2
// and 3): the use load on this span and beyond one support, off beyond the
// other (gG 3.564, gQ 5.295 t/m): M_own = (0.1 x 3.564 + 7/60 x 5.295) x 64
// = 62.3456, M_other = (0.3564 + 5.295/30) x 64 = 34.1056, V = 1.435818 x
// 6.17 x 4 + (62.3456 - 34.1056)/8 = 35.436 + 3.530 = 38.966, rho = (2 x
// 38.966 / 43.471 - 1)^2 = 0.62843, Mv = (1.25931e-3 - 0.62843 x
// 8.7856e-5) x 33809.5 = 40.710: 40.710 / 56.698 = 0.7180 (class 3, in
// place of 0.751; 0.7301 with every span loaded), class 2 (46.77 - 0.62843
// x 1.4587e-4 x 33809.5) / 56.698 = 0.7702 (0.825; 0.7903). Class 1 keeps
// its hinges' shear: rho 0.39732, Mv (plastic, as class 2) 46.77 - 0.39732
// x 1.4587e-4 x 33809.5 = 44.811, 44.811 / 35.436 = 1.2646 (1.32). End span: V = 1.43625 x (24 + 36/6) = 43.0875, rho =
// 0.96503, Mv = 39.710: 39.710 / 51.705 = 0.7680 (0.823).
// The elastic supports themselves take the use load where it hogs them
// (CTE DB SE 4.2.2), not every span loaded: the interior support's 62.3456
// above, so class 3 40.710 / 62.3456 = 0.6530, class 2 (46.77 - 3.0993) /
// 62.3456 = 0.7005; and the span sags most with the neighbours bare (g
// 3.564 beside 8.859): 4 M_B + M_C = (3.564 + 8.859) x 64/4, M_B = M_C =
// 198.768/5 = 39.7536, 8.859 x 64/8 - 39.7536 = 31.1184. The end span of a
// two-span joist keeps 51.705 (of three, 7/60: 45.50); it sags most as the
// first of three with the use load on spans 1 and 3, 4 M_B + M_C = M_B + 4
// M_C = (11.49 + 4.59) x 9, M_B = 28.944, R_A = 34.47 - 4.824 = 29.646,
// 29.646^2 / (2 x 11.49) = 38.2457 (the two-span one's 35.197).
// The deck holds the top flange only: each span hogs, so its bottom flange
// buckles laterally over the whole span between the forks at its supports
// (CTE DB SE-A 6.3.3.2), C1 by the diagram's closed form (1 / sqrt A1, A1 =
// (Mmax^2 + 5 M2^2 + 10 M3^2 + 5 M4^2) / (21 Mmax^2)), and it now governs.
// HEA 300: It 87.761 cm4 with its fillets, Iw = 6310 x 27.6^2 / 4 =
// 1201676 cm6; over 8.00 Mcr0 = pi / 8 x sqrt(E Iz G It) x sqrt(1 + pi^2 E
// Iw / (64 G It)) = 0.392699 x 96.9165 x sqrt(1.549009) = 47.368 m t, over
// 6.00 71.333; curve a (h/b below 2), fyd 33809.5.
//   Interior, elastic (classes 2 and 3): the design law 8.859 x (8 - x) x / 2
//   - 62.3456 reads -62.3456, -9.1916, 8.5264, -9.1916, -62.3456 at the
//   stations: 21 A1 = 1 + 10 x 0.147430^2 + 10 x 0.136760^2 = 1.40439, C1
//   3.8669, Mcr 183.17. Class 3 (Wel 1.25931e-3): lambda = sqrt(44.7055 /
//   183.17) = 0.49403, phi 0.65291, chi 0.92611, Mb 39.431: 39.431 /
//   62.3456 = 0.6325 (0.6530). Class 2 (Wpl 1383.27 cm3): lambda 0.51778,
//   phi 0.66741, chi 0.91866, Mb 42.964: 0.6891 (0.7005).
//   Interior, class 1: 35.436 at the ends and at mid-span, 17.718 at the
//   quarter points: 21 A1 = 1 + 5 x 0.25 x 2 + 10 = 13.5, C1 1.24722, Mcr
//   59.078, lambda = sqrt(49.1061 / 59.078) = 0.91170, phi 0.99033, chi
//   0.72619, Mb 33.962: 33.962 / 35.436 = 0.9584, a failure (was 1.2646).
//   End span, class 3: 11.49 x (6 - x) x / 2 - 51.705 x / 6 reads 0, 25.8525,
//   25.8525, 0, -51.705: 21 A1 = 1 + 5 x 0.25 + 10 x 0.25 + 0 = 4.75,
//   C1 2.10263, Mcr 149.99, lambda 0.54595, phi 0.68536, chi 0.90937, Mb
//   38.718: 38.718 / 51.705 = 0.7488 (0.7680).
// The use load off the span and on its neighbours (CTE DB SE 4.2.2): the
// span at its sure 0.8 x 2.64 = 2.112 t/m, the neighbours 8.859. Three
// equal spans, 4 M1 + M2 = (w0 + w1) x 16, M1 + 4 M2 = (w1 + w2) x 16:
// 35.107 at each support with both neighbours loaded, at most (4 x 175.536
// - 90.816) / 15 = 40.755 with the far one bare (3.564): each support
// 40.755.
//   Interior, elastic: the supports keep their 62.3456; 2.112 x (8 - x) x
//   / 2 - 62.3456 reads -62.3456, -49.6736, -45.4496, -49.6736, -62.3456:
//   21 A1 = 1 + 10 x 0.796747^2 + 10 x 0.728995^2 = 12.66237, C1 1.28781,
//   Mcr 61.001. Class 3: lambda = sqrt(44.7055 / 61.001) = 0.85608, chi
//   0.76214, Mb 32.449: 0.5205, below every span loaded's 0.6325: it
//   governs. Class 2: lambda 0.89722, chi 0.73577, Mb 34.410: 0.5519.
//   The beam beyond unknown, four spans govern the supports: (3/28 x
//   3.564 + 0.120536 x 5.295) x 64 = 65.286; -65.286, -52.614, -48.390:
//   21 A1 = 1 + 10 x 0.805900^2 + 10 x 0.741200^2 = 12.98853, C1 1.27154,
//   Mcr 60.230. Class 3: lambda 0.86154, chi 0.75872, Mb 0.75872 x
//   42.576 = 32.304: 0.4948. Class 2 (Wpl fyd/1.05 46.767): lambda
//   0.90294, chi 0.73200, Mb 34.234: 0.5244, which class 1 reads too.
//   Interior, class 1: the hinges' law takes 40.755 above its 35.436:
//   -40.7552, -28.0832, -23.8592, -28.0832, -40.7552, 21 A1 9.17543, C1
//   1.51285, Mcr 71.661, lambda 0.82780, chi 0.77943, Mb 36.452: 0.8944,
//   below its 0.9584; its elastic law reads class 2's 0.5519, below 1: the
//   elastic law buckles before the design load, so no support turns into a
//   hinge that could rotate and class 1 reads 0.5519 too (the hinges'
//   0.8944 no longer stands).
//   End span: the support 31.97 by the statics ((2.72 + 11.49) x 36 / 16),
//   the window's 51.705 kept: 0, -3.7463, -13.6125, -29.5987, -51.705, 21
//   A1 3.35789, C1 2.50078, chi 0.92408, Mb 39.344: 0.7609 above 0.7488,
//   its sagging the larger part of the diagram: every span loaded governs.
EntradaForjadoAcer Hea300S355() {
  EntradaForjadoAcer e = Ipe160();
  e.ancho_cm = 30, e.canto_cm = 29, e.esp_ala_cm = 1.4, e.esp_alma_cm = 0.85;
  e.ala_cm = 30, e.radio_cm = 2.7;
  e.area_cm2 = 112.5, e.ix_cm4 = 18260, e.iy_cm4 = 6310;
  e.grado_acero = 5;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.distancia_carga = 0;
  return e;
}

TEST(CalcForjAcer, ElasticContinuityOutsideClassOne) {
  EntradaForjadoAcer e = Hea300S355();
  struct Caso {
    const char* que;
    int situacion, clase;
    double L, G, Q;
    double Md, Mvano, coef;
    bool aviso;
  };
  const Caso casos[] = {
      {"interior clase 3", 2, 3, 8, 2.64, 3.53, 65.286, 31.1184, 0.4948, true},
      {"interior clase 1", 2, 1, 8, 2.64, 3.53, 35.436, 35.436, 0.5244, true},
      {"interior clase 2", 2, 2, 8, 2.64, 3.53, 65.286, 31.1184, 0.5244, true},
      {"extremo clase 3", 0, 3, 6, 3.40, 4.60, 51.705, 38.2457, 0.7488, true},
      {"extremo espejo", 4, 3, 6, 3.40, 4.60, 51.705, 38.2457, 0.7488, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    e.situacion = c.situacion, e.clase = c.clase;
    e.luz = c.L, e.G = c.G, e.Q = c.Q;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_EQ(r.AnalisisElastico, c.clase != 1);
    EXPECT_NEAR(r.MomentoDiseno, c.Md, 2e-3);
    EXPECT_NEAR(r.MomentoVano, c.Mvano, 0.01);
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_NEAR(*r.CoefFlexion, c.coef, 2e-3);
    const bool aviso = std::any_of(r.avisos.begin(), r.avisos.end(), [](const Aviso& a) {
      return a.msg == kAvisoForjAcerFlexion;
    });
    EXPECT_EQ(aviso, c.aviso);
  }
  // A point load on a class 3 interior span by its elastic fixed-end
  // moments, the line loads at 1.435818 and the point load, its nature not
  // asked, at 1.5: L 8, P 2 t at a = 2 (b = 6): M_l = 1.435818 x 6.17 x 6.4
  // + 1.5 x 2 x 2 x 36 / 64 = 56.69758 + 3.375 = 60.07258, M_r = 56.69758 +
  // 1.5 x 2 x 4 x 6 / 64 = 57.82258; the left shear gains, with the use load
  // where it shears that support most (factors 62.3456/56.6976 = 1.09962
  // and 34.1056/56.6976 = 0.60154 on the line load's 56.69758; the point
  // load's 3.375 and 1.125 stand on this span whatever the neighbours
  // carry), ((1.09962 - 0.60154) x 56.69758 + 3.375 - 1.125) / 8 = 3.81124:
  // 3.81124 + 1.5 x 2 x 6 / 8 + 1.435818 x 8 x 6.17 / 2 = 41.4972 (37.967
  // with every span loaded). Those fixed-end
  // moments hold every span loaded: the three-moment statics with the use
  // load beside each support (8.859 on this span and that neighbour, 3.564
  // beyond), the point load by its rotations P a b (L + b)/(6 L) = 10.5 and
  // P a b (L + a)/(6 L) = 7.5 (P 3) beside 8.859 x 512/24 = 188.992: left,
  // 32 M_B + 8 M_C = 6 (188.992 + 199.492), 8 M_B + 32 M_C = 6 (196.492 +
  // 76.032), M_B = 7688.472/120 = 64.0706; right, 32 M_B + 8 M_C = 6
  // (76.032 + 199.492), 8 M_B + 32 M_C = 6 (196.492 + 188.992), M_C =
  // 7598.472/120 = 63.3206. The beam beyond unknown, four spans govern,
  // the neighbours under this span's equivalent load, its point load's
  // share 1.5 x 8 x 2 x 2 x 6/512 = 0.5625 with the use load: loaded
  // 3.564 + 5.295 + 0.5625 = 9.4215 (x 16 = 150.744 over 8), bare 3.564
  // (57.024); this span 149.619 at its left, 147.369 at its right
  // (equations over 8): left, 8 / this / 8 / 8, the use load on 1, 2 and
  // 4: 4 M_B + M_C = 300.363, M_B + 4 M_C + M_D = 204.393, M_C + 4 M_D =
  // 207.768: M_B + 3.75 M_C = 152.451, 14 M_B = 973.91025, M_B =
  // 69.565018, M_C = 22.102929, V = 2.25 + 35.436 + 47.462089/8 =
  // 43.618761; right, 8 / 8 / this / 8, on 1, 3 and 4: 4 M_A + M_B =
  // 207.768, M_A + 4 M_B + M_C = 206.643, M_B + 4 M_C = 298.113: 3.75 M_B
  // + M_C = 154.701, 14 M_C = 963.22275, M_C = 68.801625. (On their line
  // loads alone the neighbours gave 66.9934, 66.2302 and 43.1366.)
  e.situacion = 2, e.clase = 3;
  e.luz = 8, e.G = 2.64, e.Q = 3.53, e.P = 2, e.distancia_carga = 2;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomentoIzq, 69.5650, 2e-3);
  EXPECT_NEAR(r.MomentoDer, 68.8016, 2e-3);
  EXPECT_NEAR(r.MomentoDiseno, 69.5650, 2e-3);
  EXPECT_NEAR(r.CortanteIzq, 43.6188, 2e-3);
  // An end span's point load at its propped end: L 6, P 3 t 2 m from the
  // simple end: P a b (L + a)/(2 L2) = 3 x 2 x 4 x 8 / 72 = 2.6667 at 1.5
  // on top of 8 x 36 / 8 = 36 at 1.43625: 4.0 + 51.705 = 55.705. Its
  // neighbour carries its equivalent load too, 11.49 + 1.5 x 8 x 3 x 2 x
  // 4/216 = 12.823333 t/m: two spans both loaded, 4 L M_B = 11.49 x 54 +
  // 1.5 x 3 x 2 x 4 x 8/6 + 12.823333 x 54 = 620.46 + 48 + 692.46,
  // M_B = 1360.92/24 = 56.705, which stands.
  e.situacion = 0, e.luz = 6, e.G = 3.4, e.Q = 4.6, e.P = 3, e.distancia_carga = 2;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoDiseno, 56.705, 2e-3);
  e.situacion = 4, e.distancia_carga = 4;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoDiseno, 56.705, 2e-3);
}

// A better class never reads below a worse one: classes 1 and 2 resist
// bending with the plastic modulus (CTE DB SE-A 6.2.6), class 3 with the
// elastic one. HEA 300, S 355 (fyd 33809.52), isolated span L 6.00 (no
// hogging, so no lateral buckling; no shear at mid-span), G 2.64, Q 3.53:
// w = 8.859 t/m, M = 8.859 x 36/8 = 39.86550. Wpl 1383.271 cm3 (30 x 1.4 x
// 27.6 + 0.85 x 26.2^2/4 + 4 x 0.2146018 x 2.7^2 x 12.49682): 46.76792 /
// 39.86550 = 1.173142 for classes 1 and 2; Wel = 2 x 18260/29 = 1259.310
// cm3: 42.57674 / 39.86550 = 1.068010 for class 3.
TEST(CalcForjAcer, ClassesOneAndTwoBendWithThePlasticModulus) {
  EntradaForjadoAcer e = Hea300S355();
  e.situacion = 5, e.luz = 6.0, e.G = 2.64, e.Q = 3.53;
  for (const auto& [clase, coef] :
       {std::pair{1, 1.173142}, std::pair{2, 1.173142}, std::pair{3, 1.068010}}) {
    e.clase = clase;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado && r.CoefFlexion) << clase;
    EXPECT_NEAR(*r.CoefFlexion, coef, 2e-5) << "class " << clase;
  }
}

// A class 1 joist's hinges (q L2/16 at both supports of an interior span)
// hold between equal spans. The typed neighbour of options 1 and 3 is the
// joist's end span, whose own hinges need q La2/11.65 at the support it
// shares: that support carries the larger of the two, for the span's
// bending, its shear and its buckling. HEA 300, S 355, class 1, L 4.50, G
// 2.64, Q 3.53 t/m: w = 1.5 x 3.53 + 1.35 x 2.64 = 8.859 t/m.
//   Own hinge: 8.859 x 4.5^2/16 = 11.21222; the 8.00 m neighbour's: 8.859
//   x 64/11.65 = 48.66747, which stands at the shared support. Its shear
//   there: 8.859 x 4.5/2 + (48.66747 - 11.21222)/4.5 = 19.93275 + 8.32339
//   = 28.25614; the other support keeps its simply supported 19.93275 (a
//   larger moment at the far end never relieves it).
//   A 3.00 m neighbour needs 8.859 x 9/11.65 = 6.84386, below the span's
//   own hinge: nothing moves. A neighbour box left at 0 is one as long as
//   the span, an end span of 4.50 m: 8.859 x 20.25/11.65 = 15.39869 at the
//   shared support, shear 19.93275 + (15.39869 - 11.21222)/4.5 = 20.86308.
// The self-check's bound asks that support the neighbour's mechanism,
// (3 - 2 sqrt 2)/2 = 0.0857864 of 8.859 La2: 8 m 48.63885, 4.5 m
// 15.38964, 3 m 6.83984; a window that ignored the neighbour (the span's
// own 11.21222 there) falls short of the first two.
TEST(CalcForjAcer, AClassOneSpanCarriesItsLongerNeighboursHingeAtTheSharedSupport) {
  EntradaForjadoAcer e = Hea300S355();
  e.clase = 1, e.luz = 4.5, e.G = 2.64, e.Q = 3.53;
  const struct {
    int situacion;
    double La, Md, V_vecino, V_otro;
  } casos[] = {{1, 8.0, 48.66747, 28.25614, 19.93275},
               {3, 8.0, 48.66747, 28.25614, 19.93275},
               {1, 3.0, 11.21222, 19.93275, 19.93275},
               {3, 0.0, 15.39869, 20.86308, 19.93275}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "option " << c.situacion << ", neighbour " << c.La);
    e.situacion = c.situacion;
    e.luz_adyacente_izq = c.situacion == 1 ? c.La : 0.0;
    e.luz_adyacente_der = c.situacion == 3 ? c.La : 0.0;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_FALSE(r.AnalisisElastico);
    EXPECT_NEAR(r.MomentoDiseno, c.Md, 1e-4);
    EXPECT_NEAR(c.situacion == 1 ? r.CortanteIzq : r.CortanteDer, c.V_vecino, 1e-4);
    EXPECT_NEAR(c.situacion == 1 ? r.CortanteDer : r.CortanteIzq, c.V_otro, 1e-4);
    EXPECT_FALSE(CotaContinuidadForjAcer(e, r).has_value());
    ResultadoForjadoAcer ignora = r;
    ignora.MomentoIzq = ignora.MomentoDer = 0.0;
    ignora.MomentoVano = ignora.MomentoDiseno = 11.21222;
    EXPECT_EQ(CotaContinuidadForjAcer(e, ignora).has_value(), c.Md > 11.3);
  }
}

// The neighbours of the continuity carry the span's equivalent load, its
// point load's share with the use load (placed where it hurts, its nature
// not asked), as the continuity's deflection and the sibling beams take
// them: on their line loads alone they hogged the shared support less.
// Ipe160 joist, L 4.5, G 0.378, Q 0.14, 1 t at 2 m from the left: g =
// (1.35 x 0.378 + 1.5 x 0.14)/0.518 = 0.7203/0.518 = 1.390541, the point
// load at 1.5; the neighbour's design load 0.7203 + 1.5 x 8 x 1 x 2 x
// 2.5/91.125 = 0.7203 + 0.658436 = 1.378736 t/m.
//   Class 2, the first span (right support continuous): of the 2 to 5
//   spans two hog it most, both loaded: 4 L M_B = 0.7203 x 91.125/4 + 1.5
//   x 2 x 2.5 x 6.5/4.5 + 1.378736 x 91.125/4 = 16.409334 + 10.833333 +
//   31.409334 = 58.652001, M_B = 3.258445 (the propped span's
//   coefficient 1.390541 x (0.518 x 20.25/8 + 1.078717 x 2 x 2.5 x
//   6.5/40.5) = 3.026963 and the neighbour on its line load, 2.425111,
//   fall short); V = 1.5 x 2/4.5 + 0.7203 x 2.25 + 3.258445/4.5 =
//   0.666667 + 1.620675 + 0.724099 = 3.011441.
//   Class 1, option 1 (typed left neighbour 6 m, the end span): its hinge
//   1.378736 x 36/11.65 = 4.260472 at the shared support (on its line
//   load, 0.7203 x 36/11.65 = 2.225820); the other support keeps the
//   span's own hinge 0.7203 x 20.25/16 + 1.5 x 2 x 2.5/9 = 0.911630 +
//   0.833333 = 1.744963. V there 0.7203 x 2.25 + 1.5 x 2.5/4.5 +
//   (4.260472 - 1.744963)/4.5 = 1.620675 + 0.833333 + 0.559002 =
//   3.013010; option 3 (the neighbour at the right) 1.620675 + 0.666667 +
//   0.559002 = 2.846344.
// The self-check's continuity bound names the neighbours on their line
// loads alone (3.026963; 2.225820, short of the 6 m end span's mechanism
// 1.378736 x 36 x 0.0857864 = 4.257967).
TEST(CalcForjAcer, TheNeighboursCarryTheSpansPointLoadShare) {
  struct Caso {
    int situacion, clase;
    double Li, Ld, M, V, lineal;
    bool izq;
  };
  for (const Caso& k : {Caso{0, 2, 0, 0, 3.258445, 3.011441, 3.026963, false},
                        Caso{1, 1, 6, 0, 4.260472, 3.013010, 2.225820, true},
                        Caso{3, 1, 0, 6, 4.260472, 2.846344, 2.225820, false}}) {
    SCOPED_TRACE(testing::Message() << k.situacion << " class " << k.clase);
    EntradaForjadoAcer e = Ipe160();
    e.P = 1.0;
    e.situacion = k.situacion, e.clase = k.clase;
    e.luz_adyacente_izq = k.Li, e.luz_adyacente_der = k.Ld;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(k.izq ? r.MomentoIzq : r.MomentoDer, k.M, 1e-5);
    EXPECT_NEAR(k.izq ? r.CortanteIzq : r.CortanteDer, k.V, 1e-5);
    EXPECT_FALSE(CotaContinuidadForjAcer(e, r).has_value());
    ResultadoForjadoAcer lineal = r;
    (k.izq ? lineal.MomentoIzq : lineal.MomentoDer) = k.lineal;
    EXPECT_TRUE(CotaContinuidadForjAcer(e, lineal).has_value());
  }
}

// The continuity bound on the hand joist above (HEA 300, S 355, interior
// span 8 m, G 2.64, Q 3.53): the window's figures hold the patterned
// statics (support 65.286, shear (0.535714 x 3.564 + 0.602679 x 5.295) x 8
// = 40.8038 over four spans, sag 31.1184); the every-span shear 1.435818 x
// 6.17 x 4 = 35.436 falls 13 % short of 40.8038, the every-span support
// qL2/10 = 56.698 13 % short of 65.286, the sag between
// them, 14.17, far short of 31.1184: each is named. Class 1's hinges ask
// the mechanism's (g + q) L2/16 = 8.859 x 4 = 35.436 of the span. The
// bound's factors are the typed boxes' (1.35 x 2.64 + 1.5 x 3.53 = 8.859),
// never the result's: a result that reads its weighted factor, its line
// load and its load factors 10 % low moves none of the verdicts.
TEST(CalcForjAcer, ContinuityBoundHoldsThePatternedStatics) {
  EntradaForjadoAcer e = Hea300S355();
  e.situacion = 2, e.clase = 3, e.luz = 8, e.G = 2.64, e.Q = 3.53;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CortanteIzq, 40.8038, 2e-3);
  EXPECT_FALSE(CotaContinuidadForjAcer(e, r).has_value());
  const struct {
    const char* que;
    void (*cambia)(ResultadoForjadoAcer&);
  } casos[] = {
      {"every-span shear", [](ResultadoForjadoAcer& x) { x.CortanteIzq = 35.436; }},
      {"every-span support", [](ResultadoForjadoAcer& x) { x.MomentoDer = 56.698; }},
      {"sag between every-span supports", [](ResultadoForjadoAcer& x) { x.MomentoVano = 14.17; }},
  };
  const auto factores_bajos = [](ResultadoForjadoAcer x) {
    x.CoefMayPonderado *= 0.9, x.CargaUniforme *= 0.9, x.GammaG *= 0.9, x.GammaQ *= 0.9;
    x.TipoTramo = 1;
    return x;
  };
  EXPECT_FALSE(CotaContinuidadForjAcer(e, factores_bajos(r)).has_value());
  for (const auto& c : casos) {
    ResultadoForjadoAcer m = r;
    c.cambia(m);
    EXPECT_TRUE(CotaContinuidadForjAcer(e, m).has_value()) << c.que;
    EXPECT_TRUE(CotaContinuidadForjAcer(e, factores_bajos(m)).has_value()) << c.que;
  }
  e.clase = 1;
  ResultadoForjadoAcer p = CalcForjAcer(e, PlantaIpe());
  ASSERT_FALSE(p.AnalisisElastico);
  EXPECT_NEAR(p.MomentoVano, 35.436, 2e-3);
  EXPECT_FALSE(CotaContinuidadForjAcer(e, p).has_value());
  p.MomentoVano = 0.99 * 35.436;
  EXPECT_TRUE(CotaContinuidadForjAcer(e, p).has_value());
  EXPECT_TRUE(CotaContinuidadForjAcer(e, factores_bajos(p)).has_value());
}

// A grey end box (continuity) on the end the span situation leaves simple
// hides the cantilever's length and tip-load boxes: no cantilever stands
// there, and the span keeps the end span's moment. Class 1 end span (left
// continuous, situation 4, the right box grey over 1.10 m and a 0.2 t tip),
// L 4.5, G 0.315, Q 0.098 t/m, no point load:
//   g = (1.5 x 0.098 + 1.35 x 0.315)/0.413 = 0.57225/0.413 = 1.385593;
//   M = 1.385593 x 0.413 x 4.5^2/11.65 = 1.385593 x 0.717876 = 0.994683,
//   above the mechanism's 0.57225 x 20.25/(2 (1 + sqrt 2)^2) = 0.994099.
// The hidden cantilever took off a third of its relief, 0.8 x 0.315 x
// 1.1^2/2 + 0.8 x 0.2 x 1.1 = 0.32846: 0.994683 - 0.109487 = 0.885197,
// 11 % below the mechanism, and charged a root moment of 0.676 beside it.
// Mirrored (situation 0, the left box grey) the same; class 3 keeps its
// free end's statics too.
TEST(CalcForjAcer, AGreyBoxOnTheSimpleEndHoldsNoCantilever) {
  for (const int clase : {1, 3}) {
    for (const bool espejo : {false, true}) {
      SCOPED_TRACE(testing::Message() << "clase " << clase << (espejo ? " espejo" : ""));
      EntradaForjadoAcer e = Ipe160();
      e.clase = clase;
      e.G = 0.315, e.Q = 0.098;
      e.situacion = espejo ? 0 : 4;
      e.extremo_izq = espejo ? kForjAcerLibre : kForjAcerContinuidad;
      e.extremo_der = espejo ? kForjAcerContinuidad : kForjAcerLibre;
      e.P_vuelo_izq = e.P_vuelo_der = 0.2;
      const ResultadoForjadoAcer libre = CalcForjAcer(e, PlantaIpe());
      (espejo ? e.extremo_izq : e.extremo_der) = kForjAcerContinuidad;
      const ResultadoForjadoAcer gris = CalcForjAcer(e, PlantaIpe());
      ASSERT_TRUE(libre.calculado && gris.calculado);
      EXPECT_EQ(gris.TipoTramo, espejo ? 2 : 3);
      if (clase == 1) {
        EXPECT_NEAR(gris.MomentoVano, 0.994683, 1e-6);
      }
      EXPECT_NEAR(gris.MomentoVano, libre.MomentoVano, 1e-12);
      EXPECT_NEAR(gris.MomentoDiseno, libre.MomentoDiseno, 1e-12);
      EXPECT_EQ(gris.MomentoIzq, libre.MomentoIzq);
      EXPECT_EQ(gris.MomentoDer, libre.MomentoDer);
      ASSERT_TRUE(gris.CoefFlexion && libre.CoefFlexion);
      EXPECT_NEAR(*gris.CoefFlexion, *libre.CoefFlexion, 1e-12);
      EXPECT_FALSE(CotaContinuidadForjAcer(e, gris).has_value());
    }
  }
}

// A class 1 end span's cantilever relieves the span's hinge by where that
// hinge stands (plastic mechanism, CTE DB SE-A 5.4): hinges at the
// continuous support and in the span at x carry the same M, the simple end
// the cantilever's sure hogging A, so M (1 + c) >= m(x) - A s with c = x/L
// and s = 1 - x/L for continuity at the right. IPE 160, end span L 4
// continuous at the right (situation 0), G = Q = 0.01 t/m (g 1.425), P 2 t
// at a = 3.5 (at 1.5, its nature not asked), a 1.00 m left cantilever with
// 1 t at its tip, which relieves nothing (its nature not asked, a variable
// favourable action counts at 0): A = 0.8 x 0.01 x 1^2/2 = 0.004.
//   m(3.5) = 0.01425 x 3.5 x 0.5 + 3 x 3.5 x 0.5/4 = 0.0249375 + 1.3125
//   = 1.3374375; the hinge under the load (u = 0.875) governs:
//   M = (1.3374375 - 0.004 x 0.125)/1.875 = 0.713033 (0.713300 without
//   the cantilever: it takes off only 0.0005/1.875 = 0.000267).
//   The coefficients: 1.3125 x 4/(4 + 3.5) = 0.7 + 0.456/11.65 = 0.039142,
//   0.739142; less a third of the relief, 0.001333, would read more than
//   the mechanism gives. Less the mechanism's 0.000267: 0.738875. A span
//   moment of 0.471142 (the tip's relief at 0.8, a third of 0.804) falls
//   below the mechanism, which the bound catches.
// Mirrored (situation 4, a = 0.5, the cantilever at the right) the same.
// Under the line load alone (SpanSituationsAndCantilevers' first span) the
// mechanism takes off more than a third, 0.0816 of 0.2, and the third
// stays.
TEST(CalcForjAcer, EndSpanCantileverReliefByTheMechanism) {
  for (const bool espejo : {false, true}) {
    SCOPED_TRACE(espejo ? "espejo" : "");
    EntradaForjadoAcer e = Ipe160();
    e.clase = 1;
    e.luz = 4, e.G = e.Q = 0.01, e.P = 2;
    e.situacion = espejo ? 4 : 0;
    e.distancia_carga = espejo ? 0.5 : 3.5;
    e.extremo_izq = espejo ? kForjAcerContinuidad : kForjAcerVoladizo;
    e.extremo_der = espejo ? kForjAcerVoladizo : kForjAcerContinuidad;
    e.vuelo_izq = e.vuelo_der = 1;
    e.P_vuelo_izq = e.P_vuelo_der = 1;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MomentoVano, 0.738875, 1e-5);
    EXPECT_FALSE(CotaContinuidadForjAcer(e, r).has_value());
    ResultadoForjadoAcer m = r;
    m.MomentoVano = 0.471142;
    EXPECT_TRUE(CotaContinuidadForjAcer(e, m).has_value());
  }
}

// Around that case: the point load walked along the span, its size and the
// tip load stepped up, the cantilever grown from nothing. The span's moment
// never falls below the mechanism (the bound), the bending coefficient
// never rises as the point load grows, and a cantilever of a centimetre
// leaves the end span's 0.739142 (no step where the relief starts).
TEST(CalcForjAcer, EndSpanCantileverReliefHasNoStep) {
  EntradaForjadoAcer e = Ipe160();
  e.clase = 1;
  e.luz = 4, e.G = e.Q = 0.01;
  e.situacion = 0;
  e.extremo_izq = kForjAcerVoladizo, e.extremo_der = kForjAcerContinuidad;
  e.vuelo_izq = 1;
  for (const double Pv : {0.0, 0.25, 1.0, 2.0}) {
    e.P_vuelo_izq = Pv;
    for (int i = 1; i < 16; ++i) {
      e.distancia_carga = 0.25 * i;
      std::optional<double> antes;
      for (int k = 0; k <= 30; ++k) {
        e.P = 0.1 * k;
        const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
        ASSERT_TRUE(r.calculado) << r.rechazo.msg;
        const auto fuera = CotaContinuidadForjAcer(e, r);
        EXPECT_FALSE(fuera.has_value()) << fuera.value_or("");
        ASSERT_TRUE(r.CoefFlexion);
        if (antes) {
          EXPECT_LE(*r.CoefFlexion, *antes + 1e-12) << Pv << " " << e.distancia_carga << " " << e.P;
        }
        antes = r.CoefFlexion;
      }
    }
  }
  e.P = 2, e.distancia_carga = 3.5, e.P_vuelo_izq = 1;
  e.vuelo_izq = 0.01;
  EXPECT_NEAR(CalcForjAcer(e, PlantaIpe()).MomentoVano, 0.739142, 1e-3);
}

// A cantilever's tip load may be a use load, which the window never asks:
// it relieves the span not at all (a variable favourable action counts at
// 0, CTE DB SE table 4.1), while the root takes it at its design value.
// The hand joist isolated (L 4.5), 1.1 m cantilevers at both ends, the tip
// load Pv on each: the span's sagging with the tips absent, the roots'
// relief only from the cantilevers' permanent share at 0.8:
//   g q = 1.35 x 0.378 + 1.5 x 0.14 = 0.7203; g q L^2/8 = 0.7203 x 20.25/8
//   = 1.823259; relief A = 0.8 x 0.378 x 1.1^2/2 = 0.182952 at each end:
//   M = 1.823259 - 0.182952 = 1.640307, whatever Pv.
// The left support's shear: its own root at design, the tip at 1.5 (its
// nature not asked), against the far root's sure relief A:
//   root = 0.7203 x 1.21/2 + 1.1 x 1.5 Pv = 0.435782 + 1.65 Pv;
//   V = 0.7203 x 2.25 + (root - 0.182952)/4.5.
TEST(CalcForjAcer, ACantileverTipLoadRelievesTheSpanNotAtAll) {
  struct Caso {
    double Pv, V;
  };
  const Caso casos[] = {{0.0, 1.676859}, {1.0, 2.043526}, {3.0, 2.776859}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Pv);
    EntradaForjadoAcer e = Ipe160();
    e.extremo_izq = e.extremo_der = kForjAcerVoladizo;
    e.P_vuelo_izq = e.P_vuelo_der = c.Pv;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    ASSERT_EQ(r.TipoTramo, 1);
    EXPECT_NEAR(r.MomentoVano, 1.640307, 1e-6);
    EXPECT_NEAR(r.CortanteIzq, c.V, 1e-6);
  }
}

// A class 4 section buckles locally below its elastic moment: the hand
// joist, which passes on Wel as class 3 (2.844940 / 1.823259 = 1.56), is
// not checked as class 4: no coefficient, no deflection, warning 2018 alone,
// whatever its span and loads.
TEST(CalcForjAcer, ClassFourIsNotCheckedOnItsElasticModulus) {
  EntradaForjadoAcer e = Ipe160();
  e.clase = 3;
  const ResultadoForjadoAcer c3 = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(c3.CoefFlexion);
  EXPECT_NEAR(*c3.CoefFlexion, 1.56, 0.01);
  for (int situacion : {5, 0, 2}) {
    SCOPED_TRACE(situacion);
    e.clase = 4;
    e.situacion = situacion;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.sin_comprobar);
    EXPECT_FALSE(r.CoefFlexion);
    EXPECT_FALSE(r.CoefCortante);
    EXPECT_FALSE(r.RelacionFlechaActiva);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].msg, kAvisoForjAcerClase4);
  }
}

// Purlins nothing holds sideways buckle laterally (CTE DB SE-A 6.3.3.2) and
// bend biaxially with (6.51), N = 0. IPE 200 (h 200, b 100, tf 8.5, tw 5.6,
// r 12 mm; Ix 1943, Iz 142 cm4), S 275, class 1, slope 3 deg, isolated
// span L 5.00, G 230, Q 368 kg/m:
//   gamma = (1.5 x 0.368 + 1.35 x 0.23) / 0.598 = 1.442308; M = 1.442308 x
//   0.598 x 25 / 8 = 2.6953; Md1 = cos 3 x M = 2.6916, Md2 = sin 3 x M =
//   0.14106; the stress sum 2.6916 / 194.3e-6 + 0.14106 / 28.4e-6 = 18813:
//   1.39.
//   Biaxial bending, nothing holds it (OpFlexLat(0)): over L, C1 1.13: It
//   6.916 cm4, Iw = 142 x 19.15^2 / 4 = 13019 cm6; Mcr = 1.13 pi / 5
//   sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (25 G It)) = 3.165 m t (E 2.1e7 t/m2);
//   Wpl 220.64 cm3, lambda_LT sqrt(220.64e-6 x 27500 / 3.165) = 1.3845,
//   curve a: chi_LT 0.4255; Mb,Rd = 0.4255 x 220.64e-6 x 26190.48 = 2.459 <
//   Md1: 0.914; (6.51) 0.95 x 2.6916 / 2.459 + 0.6 x 0.95 x 0.14106 /
//   (44.61e-6 x 26190.48) = 1.0398 + 0.0688 = 1.1086: 0.902; the member
//   prone to torsional buckling (DB SE-A 6.3.4.2, N = 0, k_yLT = kz = 1)
//   2.6916 / 2.459 + 0.95 x 0.14106 / 1.16836 = 1.0946 + 0.1147 = 1.2093:
//   0.827 governs (Msg 40).
//   With sag rods (OpFlexLat(1)) over L / 3, C1 1.0: Mcr 12.73, chi_LT
//   0.852, Mb,Rd 0.852 x 5.7787 = 4.9234, (6.51) 0.527; the stress sum with
//   Md2 / 9, 2.6916 / 194.3e-6 + 0.015673 / 28.4e-6 = 14405: 1.818; the
//   prone member's 2.6916 / 4.9234 + 0.95 x 0.015673 / 1.16836 = 0.5467 +
//   0.0127 = 0.5594: 1.787 governs.
TEST(CalcForjAcer, PurlinsNothingHoldsBuckleLaterally) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 5.0, e.situacion = 5, e.pendiente = 3;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.G = 0.23, e.Q = 0.368;
  PerfilIpe200(e);
  DatosPlanta o = PlantaIpe();
  o.peso_propio = 0.05, o.concargas = 0.05, o.sobrecarga = 0.10, o.tabiqueria = 0.06;
  o.categoria_uso = "G";
  e.flexion_lateral = kForjAcerEsviada;
  ResultadoForjadoAcer r = CalcForjAcer(e, o);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Md1, 2.6916, 1e-3);
  EXPECT_NEAR(r.Md2, 0.14106, 1e-4);
  EXPECT_TRUE(r.pandeo_lateral);
  EXPECT_NEAR(r.LongitudLateral, 5.0, 1e-12);
  EXPECT_NEAR(r.C1Lateral, 1.13, 1e-12);
  EXPECT_NEAR(r.MomentoCritico, 3.165, 5e-3);
  EXPECT_NEAR(r.ReduccionLateral, 0.4255, 1e-3);
  EXPECT_NEAR(r.MomentoLateral, 2.459, 5e-3);
  EXPECT_NEAR(r.InteraccionLateral, 1.1086, 2e-3);
  EXPECT_NEAR(r.InteraccionTorsion, 1.2093, 3e-3);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 0.827, 2e-3);
  EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                          [](const Aviso& a) { return a.msg == kAvisoForjAcerFlexion; }));

  e.flexion_lateral = kForjAcerEsviadaTirantes;
  r = CalcForjAcer(e, o);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.LongitudLateral, 5.0 / 3.0, 1e-12);
  EXPECT_NEAR(r.C1Lateral, 1.0, 1e-12);
  EXPECT_NEAR(r.MomentoCritico, 12.73, 0.01);
  EXPECT_NEAR(*r.CoefFlexion, 1.787, 3e-3);

  // The deck holds it: no lateral buckling, the section alone.
  e.flexion_lateral = kForjAcerLateralImpedida;
  r = CalcForjAcer(e, o);
  EXPECT_FALSE(r.pandeo_lateral);
  EXPECT_FALSE(r.CoefLateral);
}

// A purlin bent about both axes with lateral-torsional buckling is a
// member prone to torsional buckling: DB SE-A 6.3.4.2 replaces (6.52) by
// k_yLT My/(chi_LT Wy fyd) + kz cm,z Mz/(Wz fyd) <= 1 (N = 0: k_yLT = kz =
// 1), which has neither (6.51)'s cm on My nor its 0.6 on Mz. "Flector" is
// the least of the stress sum, Mb,Rd / My, 1 / (6.51) and 1 over it.
// IPE 200 (Wpl 220.64, Wplz 44.61 cm3), S 275 (fyd 26190.48 t/m2), class 1,
// slope 15 deg, "Flex. esviada", G = Q = 124 kg/m:
//   gamma = (1.5 + 1.35) x 0.124 / 0.248 = 1.425;
//   isolated span 6.00: M = 1.425 x 0.248 x 36 / 8 = 1.5903, My = cos 15 x
//   M = 1.5361, Mz = sin 15 x M = 0.4116 m t; over L, C1 1.13: Mcr 2.5717,
//   lambda_LT sqrt(220.64e-6 x 27500 / 2.5717) = 1.5360, curve a: chi_LT
//   0.35764, Mb,Rd = 0.35764 x 5.7787 = 2.0667; Wplz fyd = 1.16836 m t;
//   (6.51) 0.95 x 1.5361 / 2.0667 + 0.6 x 0.95 x 0.4116 / 1.16836 = 0.9069
//   (1.10); stress, class 1 with the plastic moduli, 26190.48 / (1.5361 /
//   220.64e-6 + 0.4116 / 44.61e-6) = 1.618; prone member 1.5361 / 2.0667 + 0.95 x 0.4116 / 1.16836 = 0.7433
//   + 0.3347 = 1.0780: 0.93, Msg 40 (it read 1.10);
//   span 3.00 with a right cantilever 2.00 and 0.3 t at its tip, cm 1 at the
//   root, the tip load (its nature not asked) at 1.5: M = 1.425 x 0.248 x
//   4 / 2 + 1.5 x 0.3 x 2 = 0.7068 + 0.9 = 1.6068, My 1.55205, Mz 0.41587;
//   over 2 x 2.00, C1 1: Mcr 3.6575, lambda_LT 1.2880, chi_LT 0.47712,
//   Mb,Rd 2.7571; (6.51) 1.55205 / 2.7571 + 0.6 x 0.41587 / 1.16836 =
//   0.7765 (1.29); stress 26190.48 / (1.55205 / 220.64e-6 + 0.41587 /
//   44.61e-6) = 1.601; prone member 0.56293 + 0.35594 = 0.91887:
//   1.088, no warning;
//   the deck holds it: no lateral buckling, the section's stress with no
//   weak-axis moment, class 1 with the plastic modulus, 26190.48 x
//   220.64e-6 / 1.5361 = 3.762 (3.313 with the elastic 194.3 cm3).
TEST(CalcForjAcer, PurlinBiaxialBendingAsAMemberProneToTorsionalBuckling) {
  struct Caso {
    const char* nombre;
    double luz, vuelo_der, P_vuelo_der;
    int flexion;
    double torsion;  // 0: no lateral buckling
    double coef;
    bool aviso;
  };
  const Caso casos[] = {
      {"vano aislado 6,00", 6.0, 0.0, 0.0, kForjAcerEsviada, 1.0780, 0.9277, true},
      {"raíz del voladizo", 3.0, 2.0, 0.3, kForjAcerEsviada, 0.91887, 1.0883, false},
      {"el tablero la sujeta", 6.0, 0.0, 0.0, kForjAcerLateralImpedida, 0.0, 3.762, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaForjadoAcer e = Ipe160();
    e.luz = c.luz, e.situacion = 5, e.pendiente = 15;
    e.extremo_izq = kForjAcerLibre;
    e.extremo_der = c.vuelo_der > 0 ? kForjAcerVoladizo : kForjAcerLibre;
    e.vuelo_der = c.vuelo_der, e.P_vuelo_der = c.P_vuelo_der;
    e.G = e.Q = 0.124;
    e.flexion_lateral = c.flexion;
    PerfilIpe200(e);
    DatosPlanta o = PlantaIpe();
    o.categoria_uso = "G";
    const ResultadoForjadoAcer r = CalcForjAcer(e, o);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_EQ(r.pandeo_lateral, c.torsion > 0);
    if (c.torsion > 0) {
      EXPECT_NEAR(r.InteraccionTorsion, c.torsion, 2e-3);
    }
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_NEAR(*r.CoefFlexion, c.coef, 3e-3);
    EXPECT_EQ(std::any_of(r.avisos.begin(), r.avisos.end(),
                          [](const Aviso& a) { return a.msg == kAvisoForjAcerFlexion; }),
              c.aviso);
  }
}

// The deck holds a floor joist's top flange only: where the joist hogs
// its bottom flange is compressed and free (CTE DB SE-A 6.3.3.2), as in the
// steel beam. IPE 200 (h 200, b 100, tf 8.5, tw 5.6, r 12 mm; Ix 1943, Iz
// 142 cm4, Wel 194.3, Wpl 220.64 cm3), S 275, class 1, floor joist (slope
// 0), isolated span L 4.00 with a right cantilever 2.00 carrying 1 t at its
// tip, G 0.3, Q 0.2 t/m:
//   gamma = (1.5 x 0.2 + 1.35 x 0.3) / 0.5 = 1.41, the tip load (its nature
//   not asked) at 1.5; root M = 1.41 x 0.5 x 2^2 / 2 + 1.5 x 1 x 2 = 1.41 +
//   3 = 4.41 m t; the section 26190.48 / (4.41 / 194.3e-6) = 1.154: it
//   passed.
//   The cantilever over 2 x 2.00 = 4.00 m, C1 1 (its tip free): It 6.916
//   cm4, Iw = 142 x 19.15^2 / 4 = 13019 cm6; Mcr = pi / 4 x sqrt(E Iz G It)
//   x sqrt(1 + pi^2 E Iw / (16 G It)) = 0.7854 x 4.0813 x 1.1410 = 3.657 m t
//   (E 2.1e7, G = E / 2.6 t/m2); lambda_LT = sqrt(220.64e-6 x 27500 / 3.657)
//   = 1.288, curve a (h/b 2): phi = 0.5 (1 + 0.21 x 1.088 + 1.659) = 1.4437,
//   chi_LT 0.4771; Mb,Rd = 0.4771 x 220.64e-6 x 26190.48 = 2.757 m t:
//   2.757 / 4.41 = 0.6252 with Msg 40 (was 1.154).
//   The span hogs, so it buckles whole between its supports, its own load
//   relieving at its sure 0.8 G = 0.24 t/m: 0.24 x (4 - x) x / 2 - 4.41 x / 4
//   reads 0, -0.7425, -1.725, -2.9475, -4.41 at 0, L/4, L/2, 3L/4, L: 21 A1 =
//   1 + 5 x 0.168367^2 + 10 x 0.391156^2 + 5 x 0.668367^2 = 4.90535, C1
//   2.0691, Mcr 2.0691 x 3.657 = 7.57 over the same 4.00 with the same Md:
//   not governing.
TEST(CalcForjAcer, FloorJoistBucklesLaterallyWhereItHogs) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4.0, e.situacion = 5, e.pendiente = 0;
  e.extremo_izq = kForjAcerLibre, e.extremo_der = kForjAcerVoladizo;
  e.vuelo_der = 2.0, e.P_vuelo_der = 1.0;
  e.G = 0.3, e.Q = 0.2;
  PerfilIpe200(e);
  ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.MomentoDiseno, 4.41, 1e-9);
  EXPECT_TRUE(r.pandeo_lateral);
  EXPECT_NEAR(r.LongitudLateral, 4.0, 1e-12);
  EXPECT_NEAR(r.C1Lateral, 1.0, 1e-12);
  EXPECT_NEAR(r.MomentoCritico, 3.657, 5e-3);
  EXPECT_NEAR(r.ReduccionLateral, 0.4771, 1e-3);
  EXPECT_NEAR(r.MomentoLateral, 2.757, 5e-3);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 0.6252, 2e-3);
  EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                          [](const Aviso& a) { return a.msg == kAvisoForjAcerFlexion; }));
  // Without the cantilever the span only sags: the deck holds it.
  e.extremo_der = kForjAcerLibre;
  r = CalcForjAcer(e, PlantaIpe());
  EXPECT_FALSE(r.pandeo_lateral);
}

// The governing lateral-buckling stretch: its length (m), C1, Mcr (m t),
// chi_LT and Mb,Rd / Md.
void EsperaPandeoLateral(const ResultadoForjadoAcer& r, double L, double C1, double Mcr,
                         double chi, double coef) {
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  ASSERT_TRUE(r.pandeo_lateral);
  EXPECT_NEAR(r.LongitudLateral, L, 1e-12);
  EXPECT_NEAR(r.C1Lateral, C1, 5e-5);
  EXPECT_NEAR(r.MomentoCritico, Mcr, 5e-3);
  EXPECT_NEAR(r.ReduccionLateral, chi, 5e-4);
  ASSERT_TRUE(r.CoefLateral);
  EXPECT_NEAR(*r.CoefLateral, coef, 2e-3);
}

// The IPE 200 joist of the hand cases below: isolated span 6.00 at 15 deg,
// the deck holding its top flange, 0.3 t at 2.00, a cantilever of length
// `vuelo` with `punta` t at its tip at each end.
EntradaForjadoAcer JoistaConVuelos(double vuelo, double punta) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 6.0, e.situacion = 5, e.pendiente = 15;
  e.extremo_izq = e.extremo_der = kForjAcerVoladizo;
  e.vuelo_izq = e.vuelo_der = vuelo;
  e.P_vuelo_izq = e.P_vuelo_der = punta;
  e.P = 0.3, e.distancia_carga = 2.0;
  e.flexion_lateral = kForjAcerLateralImpedida;
  PerfilIpe200(e);
  return e;
}

// A point of zero moment holds neither flange: a span that hogs is one
// stretch between the forks at its supports, whether or not its law sags
// somewhere (CTE DB SE-A 6.3.3.2). IPE 200 as above (It 6.9158 cm4 with its
// fillets, Iw 13019 cm6, Wpl 220.64 cm3; over 6.00 Mcr0 = pi / 6 x 4.0813 x
// sqrt(1 + 0.134187) = 2.27582 m t), S 275, class 1, 15 deg, the deck
// holding the top flange; isolated span 6.00 with two 2.00 cantilevers,
// 0.3 t at each tip and 0.3 t at 2.00, G = Q: g 1.425, the point loads at
// 1.5, Md = cos 15 x root moment. The span hogs by its cantilevers alone:
// its own load relieves at its sure share, 0.8 G, its use load and point
// load (which may be absent) not at all.
//   G = Q = 52.0 kg/m: g q = 0.1482; root 0.1482 x 2 + 1.5 x 0.3 x 2 =
//   1.1964, Md 0.96593 x 1.1964 = 1.15563; the law 0.0416 x (6 - x) x / 2 -
//   1.1964 reads -1.1964, -1.0560, -1.0092, -1.0560, -1.1964 at 0, L/4, L/2,
//   3L/4, L: 21 A1 = 1 + 10 x 0.882648^2 + 10 x 0.843531^2 = 15.90611,
//   C1 = 1.14902; Mcr 1.14902 x 2.27582 = 2.61496, lambda_LT = sqrt(6.06756
//   / 2.61496) = 1.52326, phi 1.79911, chi 0.36279, Mb 2.09642: 2.09642 /
//   1.15563 = 1.8141. The cantilever over 4.00 at C1 1 (Mcr 3.6574, chi
//   0.47712, Mb 2.7571): 2.3858.
//   G = Q = 53.2 kg/m: g q = 0.15162, root 1.20324, Md 1.16224; the design
//   law now sags under the point load (+0.00324), the sure one reads
//   -1.20324, -1.0596, -1.01172, -1.0596, -1.20324: 21 A1 = 15.82490, C1
//   1.15196, Mcr 2.62166, lambda 1.52131, chi 0.36358, Mb 2.10102: 1.8077.
// The old rule braced the span at the design law's point of zero moment:
// 1.61 (the whole span at C1 1) turned into 2.37 (two short stretches, the
// cantilever governing) as that law first sagged. With G stepped by 1 %
// from 30 to 90 kg/m (Q 50) and G = Q stepped alike, the coefficient never
// rises.
TEST(CalcForjAcer, HoggingSpanBucklesWholeWhereItFirstSags) {
  EntradaForjadoAcer e = JoistaConVuelos(2.0, 0.3);
  const struct {
    double G, C1, Mcr, chi, coef;
  } casos[] = {{0.0520, 1.14902, 2.61496, 0.36279, 1.8141},
               {0.0532, 1.15196, 2.62166, 0.36358, 1.8077}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.G);
    e.G = e.Q = c.G;
    const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
    EsperaPandeoLateral(r, 6.0, c.C1, c.Mcr, c.chi, c.coef);
    ASSERT_TRUE(r.CoefFlexion);
    EXPECT_NEAR(*r.CoefFlexion, c.coef, 2e-3);
  }
  for (bool con_uso : {false, true}) {
    double antes = std::numeric_limits<double>::infinity();
    e.Q = 0.05;
    for (double G = 0.03; G <= 0.09; G *= 1.01) {
      e.G = G;
      if (con_uso) e.Q = G;
      const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
      ASSERT_TRUE(r.calculado);
      ASSERT_TRUE(r.CoefFlexion);
      EXPECT_LE(*r.CoefFlexion, antes + 1e-12) << "G = " << G << (con_uso ? " = Q" : "");
      antes = *r.CoefFlexion;
    }
  }
}

// An isolated span hogs by its cantilevers alone, and its own load only
// relieves that: for the span's lateral buckling it counts at its sure
// share (CTE DB SE table 4.1), 0.8 G, the use load and the point load
// (which may be absent) not at all; the cantilevers at their design values.
// The joist above with 1.00 cantilevers carrying 0.6 t at each tip, G = Q =
// 50 kg/m: g 1.425; root 1.425 x 0.1 x 0.5 + 1.5 x 0.6 = 0.97125, Md
// 0.93816; the sure law 0.04 x (6 - x) x / 2 - 0.97125 reads -0.97125,
// -0.83625, -0.79125, -0.83625, -0.97125: 21 A1 = 1 + 10 x 0.861004^2 + 10
// x 0.814672^2 = 15.05018, C1 1.18124, Mcr 1.18124 x 2.27582 = 2.68829,
// lambda 1.50234, phi 1.76526, chi 0.37145, Mb 2.14648: 2.14648 / 0.93816 =
// 2.2880. The cantilever over 2.00 (Mcr 9.525): 4.91. The design law, its
// whole load relieving, read C1 3.70 and 4.72, up from 4.41 at G = Q = 29
// kg/m: more load read safer.
// The use load and the point load stepped by 1 % never raise it.
TEST(CalcForjAcer, IsolatedSpanRelievesItsCantileversAtItsSureLoad) {
  EntradaForjadoAcer e = JoistaConVuelos(1.0, 0.6);
  e.G = e.Q = 0.05;
  EsperaPandeoLateral(CalcForjAcer(e, PlantaIpe()), 6.0, 1.18124, 2.68829, 0.37145, 2.2880);
  for (double* carga : {&e.Q, &e.P}) {
    const EntradaForjadoAcer base = e;
    double antes = std::numeric_limits<double>::infinity();
    for (double k = 1.0; k <= 3.0; k *= 1.01) {
      *carga = (carga == &e.Q ? 0.05 : 0.3) * k;
      const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
      ASSERT_TRUE(r.CoefLateral);
      EXPECT_LE(*r.CoefLateral, antes + 1e-12) << (carga == &e.Q ? "Q x " : "P x ") << k;
      antes = *r.CoefLateral;
    }
    e = base;
  }
}

// A class 1 span's hinge moments hold only once its supports turn plastic:
// until then it carries the elastic moments, and while their lateral
// buckling check passes no support reaches Mpl, so the better of the two
// laws stands and class 1 never reads below class 2. IPE 200 as above, S
// 275, interior span 6.00 (its neighbours as long), G 0.3, Q 0.2 t/m: g =
// (1.5 x 0.2 + 1.35 x 0.3) / 0.5 = 1.41, g q = 0.705 t/m.
//   The hinges: 0.705 x 36 / 16 = 1.58625 at the supports and at mid-span,
//   0.793125 at the quarter points: 21 A1 = 13.5, C1 1.24722, Mcr 1.24722 x
//   2.27582 = 2.8384, lambda = sqrt(6.06756 / 2.8384) = 1.46207, phi
//   1.70133, chi 0.38890, Mb 2.2473: 2.2473 / 1.58625 = 1.4168.
//   Elastic, the use load on this span and one neighbour, three spans:
//   (0.1 x 0.405 + 7/60 x 0.30) x 36 = 2.718 at each support; -2.718, -0.338625, 0.4545,
//   -0.338625, -2.718 at the stations: 21 A1 = 1 + 10 x 0.124587^2 + 10 x
//   0.167219^2 = 1.43484, C1 3.82568, Mcr 3.82568 x 2.27582 = 8.7065, lambda
//   0.83480, phi 0.91510, chi 0.77522, Mb 4.4797: 4.4797 / 2.718 = 1.6482
//   with every span loaded.
//   The use load off the span and on its neighbours: the span at its sure
//   0.8 x 0.3 = 0.24 t/m, the neighbours 0.705; three equal spans, 4 M1 +
//   M2 = (0.705 + 0.24) x 9 = 8.505, M1 + 4 M2 = (0.24 + 0.405) x 9 =
//   5.805 with the far neighbour bare: M1 = (34.02 - 5.805) / 15 = 1.881
//   (both loaded 1.701). The elastic law keeps its 2.718: -2.718, -1.908,
//   -1.638, -1.908, -2.718, 21 A1 = 1 + 10 x 0.701987^2 + 10 x 0.602649^2 =
//   9.55971, C1 1.48213, Mcr 3.3731, lambda 1.34120, chi 0.44786, Mb
//   2.5880: 0.9522, which governs it: class 2 fails (was 1.6482).
//   The beam beyond unknown, four spans govern the support: (3/28 x 0.405
//   + 0.120536 x 0.30) x 36 = 2.86393; -2.86393, -2.05393, -1.78393,
//   -2.05393, -2.86393: 21 A1 = 1 + 10 x 0.717174^2 + 10 x 0.622897^2 =
//   10.02335, C1 1.44745, Mcr 3.29413, lambda 1.35718, chi 0.43947, Mb
//   2.53952: 0.88673. The
//   hinges' law takes 1.881 above 1.58625: -1.881, -1.071, -0.801, -1.071,
//   -1.881, 21 A1 6.05529, C1 1.86227, Mb 3.0754: 1.6350, so every span
//   loaded governs it, 1.4168. But the elastic law buckles before the
//   design load (0.9522 < 1): the supports give way by buckling, not by
//   hinges that could rotate, so class 1 redistributes nothing and reads
//   the elastic 0.88673, as class 2. With G and Q at 0.85 of these figures
//   the elastic law passes (every moment x 0.85: 0.88673 / 0.85 = 1.0432)
//   and class 1 takes the better hinges' law again, 1.4168 / 0.85 =
//   1.6668.
TEST(CalcForjAcer, ClassOneSpanBucklesUnderTheBetterOfItsLaws) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 6.0, e.situacion = 2, e.distancia_carga = 0;
  e.G = 0.3, e.Q = 0.2;
  PerfilIpe200(e);
  const struct {
    int clase;
    double C1, Mcr, chi, coef;
  } casos[] = {{1, 1.44745, 3.29413, 0.43947, 0.88673}, {2, 1.44745, 3.29413, 0.43947, 0.88673}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase);
    e.clase = c.clase;
    EsperaPandeoLateral(CalcForjAcer(e, PlantaIpe()), 6.0, c.C1, c.Mcr, c.chi, c.coef);
  }
  e.clase = 1;
  e.G = 0.255, e.Q = 0.17;
  EsperaPandeoLateral(CalcForjAcer(e, PlantaIpe()), 6.0, 1.24722, 2.8384, 0.38890, 1.6668);
}

// More use load never raises a continuous span's lateral buckling
// coefficient: on the neighbours it hogs the supports more, and off the
// span it gives no relief. Q grows by 1 %, 10 % and 50 % for the HEA 300
// interior and end spans and the IPE 200 interior span above, in every
// class a rolled profile checks.
TEST(CalcForjAcer, MoreUseLoadNeverRaisesTheLateralCoefficient) {
  EntradaForjadoAcer hea = Hea300S355();
  EntradaForjadoAcer ipe = Ipe160();
  ipe.distancia_carga = 0;
  PerfilIpe200(ipe);
  const struct {
    EntradaForjadoAcer base;
    int situacion;
    double L, G, Q;
  } casos[] = {{hea, 2, 8, 2.64, 3.53}, {hea, 0, 6, 3.40, 4.60}, {hea, 4, 6, 0.40, 4.60},
               {ipe, 2, 6, 0.30, 0.20}, {ipe, 0, 6, 0.05, 0.40}};
  for (const auto& c : casos)
    for (int clase : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "situation " << c.situacion << " G " << c.G << " Q "
                                      << c.Q << " class " << clase);
      EntradaForjadoAcer e = c.base;
      e.situacion = c.situacion, e.luz = c.L, e.G = c.G, e.clase = clase;
      double antes = std::numeric_limits<double>::infinity();
      for (double k : {1.0, 1.01, 1.1, 1.5}) {
        e.Q = k * c.Q;
        const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
        ASSERT_TRUE(r.calculado);
        ASSERT_TRUE(r.CoefLateral);
        EXPECT_LE(*r.CoefLateral, antes * (1.0 + 1e-12)) << "use load x " << k;
        antes = *r.CoefLateral;
      }
    }
}

// Sag rods stand in the span only: a cantilever's root keeps its whole
// weak-axis moment. IPE 120 (h 120, b 64, tf 6.3, tw 4.4, r 7 mm; Ix 317.8,
// Iz 27.67 cm4), class 1, S 275, slope 30 deg, rods at
// thirds, isolated span L 4.00 with a right cantilever 1.50 carrying 0.10 t
// at its tip, G 60, Q 100 kg/m:
//   gamma = (0.15 + 0.081) / 0.16 = 1.44375, the tip load (its nature not
//   asked) at 1.5; root M = 1.44375 x 0.16 x 1.5^2 / 2 + 1.5 x 0.1 x 1.5 =
//   0.259875 + 0.225 = 0.484875; Md1 = cos 30 x 0.484875 = 0.419914, Md2 =
//   sin 30 x 0.484875 = 0.242438. Class 1 bends with the plastic moduli:
//   Wpl = 6.4 x 0.63 x 11.37 + 0.44 x 10.74^2/4 + 4 x 0.2146018 x 0.49 x
//   5.21362 = 45.8438 + 12.6882 + 2.1930 = 60.725 cm3, Wplz = 0.63 x
//   6.4^2/2 + 10.74 x 0.44^2/4 + 0.420620 x (0.22 + 0.15638) = 13.5805 cm3:
//   sigma = 0.419914 / 60.725e-6 + 0.242438 / 13.5805e-6 = 6914.9 + 17851.8
//   = 24766.7: 1.0575 (the elastic 52.97 and 8.647 cm3 gave 35964.6 and
//   0.7282); the root's Md2 / 9 gave more still.
//   The cantilever over 2 x 1.50 m, C1 1: Mcr 1.0005, lambda_LT 1.2919,
//   chi_LT 0.4749, Mb,Rd 0.7553 (1.80), (6.51) 0.419914 / 0.7553 + 0.6 x
//   0.242438 / (13.5805e-6 x 26190.48) = 0.5560 + 0.4090 = 0.9649: 1.04;
//   as a member prone to torsional buckling 0.555956 + 0.242438 / 0.355680
//   = 0.555956 + 0.681619 = 1.237575: 0.8080, which governs (Msg 40). The
//   span (0.3791 at L/3 between rods) stays far below.
TEST(CalcForjAcer, SagRodsDoNotHoldACantilever) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4.0, e.situacion = 5, e.pendiente = 30;
  e.extremo_izq = kForjAcerLibre, e.extremo_der = kForjAcerVoladizo;
  e.vuelo_der = 1.5, e.P_vuelo_der = 0.1;
  e.G = 0.06, e.Q = 0.10;
  e.ancho_cm = 6.4, e.canto_cm = 12, e.esp_ala_cm = 0.63, e.esp_alma_cm = 0.44;
  e.ala_cm = 6.4, e.radio_cm = 0.7;
  e.area_cm2 = 13.2, e.ix_cm4 = 317.8, e.iy_cm4 = 27.67;
  e.flexion_lateral = kForjAcerEsviadaTirantes;
  DatosPlanta o = PlantaIpe();
  o.peso_propio = 0.25, o.concargas = 0.20, o.sobrecarga = 0.10, o.tabiqueria = 0.04;
  o.categoria_uso = "G";
  const ResultadoForjadoAcer r = CalcForjAcer(e, o);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomentoDiseno, 0.484875, 1e-4);
  EXPECT_NEAR(r.Md1, 0.419914, 1e-4);
  EXPECT_NEAR(r.Md2, 0.242438, 1e-4);
  EXPECT_NEAR(r.TensionFlexion, 24766.7, 5);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 0.8080, 2e-3);
  EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                          [](const Aviso& a) { return a.msg == kAvisoForjAcerFlexion; }));
  EXPECT_TRUE(r.pandeo_lateral);
  EXPECT_NEAR(r.LongitudLateral, 3.0, 1e-12);
  EXPECT_NEAR(r.MomentoCritico, 1.0005, 2e-3);
  EXPECT_NEAR(r.InteraccionLateral, 0.9649, 2e-3);
}

// A continuous span's deflection with the use load where it is most
// unfavourable (CTE DB SE 4.3.3.1): the permanent shares with every span
// loaded, the use load on alternate spans. The IPE 160 joist at 70 cm
// (EI = 21e6 x 869e-8 = 182.49 t m2), floor 0.30 / 0.14 / 0.20 / 0.10 t/m2,
// G 378, Q 140 kg/m, "Tabiques" (L/400):
//   interior span L 7.20, the middle of five spans (3/38 qL2 and 3/76 qL2
//   at the supports): k 5 - 144/38 = 1.210526 / 5 - 144/76 = 3.105263; the
//   active share of the permanent load 0.518 x (0.14 + 0.10) / 0.74 =
//   0.168, the use load 0.14 t/m: fa = (0.168 x 1.210526 + 0.14 x 3.105263)
//   / 384 x 7.2^4 / EI = 0.638105 x 2687.39 / 70076.2 = 0.024471 m = L/294
//   > L/400: "1/ 294", Msg 1915 and 42 (spans repeating without end, k 1 /
//   3, gave 0.022550, L/319);
//   end span L 6.00, the number of spans unknown: k 2.6435 / 3.8083 (qL2/10
//   with every span loaded, the three equal spans' 0.0069 q L4 / E I;
//   qL2/20 on alternate spans): (0.168 x 2.6435 + 0.14 x 3.8083) / 384 x
//   1296 / EI = 0.977278 x 1296 / 70076.2 = 0.018074 m = L/332 > L/400:
//   Msg 1915 and 42 (two spans' k 2.0798 gave 0.016322, L/368).
TEST(CalcForjAcer, ContinuousSpanDeflectionWithTheUseLoadOnAlternateSpans) {
  EntradaForjadoAcer e = Ipe160();
  e.distancia_carga = 0;
  e.extremo_izq = e.extremo_der = kForjAcerLibre;
  e.luz = 7.2, e.situacion = 2;
  ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefFlechaPermanente, 1.210526, 1e-6);
  EXPECT_NEAR(r.CoefFlechaUso, 3.105263, 1e-6);
  EXPECT_NEAR(r.Flecha.activa, 0.024471, 2e-6);
  EXPECT_EQ(r.RelacionFlechaActiva, 294);
  EXPECT_FALSE(r.FlechaCumple);
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[r.avisos.size() - 2].msg, kAvisoForjAcerFlechas);
  EXPECT_EQ(r.avisos.back().msg, kAvisoForjAcerActiva);

  e.luz = 6.0, e.situacion = 0;
  r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefFlechaPermanente, 2.65, 0.02);
  EXPECT_NEAR(r.Flecha.activa, 0.018074, 5e-6);
  // 6.00/0.018074 = 331.97, cut to a whole number as the listing prints it.
  EXPECT_EQ(r.RelacionFlechaActiva, 331);
  EXPECT_FALSE(r.FlechaCumple);
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[r.avisos.size() - 2].msg, kAvisoForjAcerFlechas);
  EXPECT_EQ(r.avisos.back().msg, kAvisoForjAcerActiva);

  // The second span beside a 3.60 m first span (TxTrAd(0)): its left
  // neighbour is the end span, whose far support is simple; beyond the
  // right neighbour 0 to 2 more spans of 7.20 (five at most), the worst
  // being four spans 3.6, 7.2, 7.2, 7.2. Every span loaded: 21.6 M_I + 7.2
  // M_D = (46.656 + 373.248) / 4 = 104.976 q, 7.2 M_I + 28.8 M_D + 7.2 M_E =
  // 186.624 q, 7.2 M_D + 28.8 M_E = 186.624 q: M_E = 6.48 q - M_D/4, 7.2
  // M_I + 27 M_D = 139.968 q, M_I = 4.86 q - M_D/3: 24.6 M_D = 104.976 q,
  // M_D = 4.26732 q, M_I = 3.43756 q (k 1.4346; three spans 1.0004, five
  // 1.3136); alternate spans, 93.312 q on the loaded ones: 21.6 M_I + 7.2
  // M_D = 93.312 q, 7.2 M_I + 27 M_D = 93.312 q - 23.328 q: M_I = 4.32 q -
  // M_D/3, 24.6 M_D = 38.88 q, M_D = 1.58049 q, M_I = 3.79317 q (over L2 =
  // 51.84; k 2.5205).
  e.luz = 7.2, e.situacion = 1, e.luz_adyacente_izq = 3.6;
  r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefFlechaPermanente,
              CoefFlechaMomentosExtremos(3.43756 / 51.84, 4.26732 / 51.84), 1e-4);
  EXPECT_NEAR(r.CoefFlechaUso, CoefFlechaMomentosExtremos(3.79317 / 51.84, 1.58049 / 51.84),
              1e-4);
}

TEST(CalcForjAcer, UseCategoryGAndTheActiveLimit) {
  // Category G: psi 0, yet the active deflection takes the other permanent
  // load, the partitions and the whole use load: fx x 0.44/0.74; the
  // quasi-permanent share drops the use load: fx x 0.54/0.74.
  DatosPlanta o = PlantaIpe();
  o.categoria_uso = "G";
  ResultadoForjadoAcer r = CalcForjAcer(Ipe160(), o);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.Psi2, 0);
  EXPECT_NEAR(r.Flecha.activa, r.Flecha.total * 0.44 / 0.74, 1e-12);
  EXPECT_NEAR(r.Flecha.casi_permanente, r.Flecha.total * 0.54 / 0.74, 1e-12);
  // A floor loaded by its self weight alone, the joist by its permanent
  // load alone: no active deflection, no ratio, no warning 42 (a typed use
  // load would deflect it whatever the floor's shares).
  o.concargas = o.tabiqueria = o.sobrecarga = 0;
  EntradaForjadoAcer solo_g = Ipe160();
  solo_g.Q = 0;
  r = CalcForjAcer(solo_g, o);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.Flecha.activa, 0);
  EXPECT_FALSE(r.RelacionFlechaActiva);
  // A long span beyond L/400 active: warnings 1915 then 42, in that order.
  EntradaForjadoAcer e = Ipe160();
  e.luz = 6.5;
  e.distancia_carga = 0;
  r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[r.avisos.size() - 2].msg, 1915);
  EXPECT_EQ(r.avisos.back().msg, 42);
}

TEST(CalcForjAcer, RefusalsAndSectionsWithoutWeb) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaForjadoAcer&, DatosPlanta&);
    int msg;
  };
  const Caso casos[] = {
      {"span", [](EntradaForjadoAcer& e, DatosPlanta&) { e.luz = 0; }, 1680},
      {"spacing", [](EntradaForjadoAcer& e, DatosPlanta&) { e.separacion = 0; }, 1822},
      {"slope", [](EntradaForjadoAcer& e, DatosPlanta&) { e.pendiente = 90; }, 1823},
      {"point load", [](EntradaForjadoAcer& e, DatosPlanta&) { e.distancia_carga = 5; }, 1824},
      {"width", [](EntradaForjadoAcer& e, DatosPlanta&) { e.ancho_cm = 0; }, 1780},
      {"Iy", [](EntradaForjadoAcer& e, DatosPlanta&) { e.iy_cm4 = 0; }, 1780},
      {"area", [](EntradaForjadoAcer& e, DatosPlanta&) { e.area_cm2 = 0; }, 1780},
      {"loads", [](EntradaForjadoAcer& e, DatosPlanta&) { e.G = 0, e.Q = 0; }, 1821},
      // Gravity loads: a negative one read as no stress.
      {"negative G", [](EntradaForjadoAcer& e, DatosPlanta&) { e.G = -0.1; }, 1693},
      {"negative Q", [](EntradaForjadoAcer& e, DatosPlanta&) { e.Q = -0.1; }, 1693},
      {"negative P", [](EntradaForjadoAcer& e, DatosPlanta&) { e.P = -0.1; }, 1693},
      {"negative tip", [](EntradaForjadoAcer& e, DatosPlanta&) { e.P_vuelo_izq = -1; }, 1693},
      // The shares divide by the floor's own load.
      {"floor without load",
       [](EntradaForjadoAcer&, DatosPlanta& o) {
         o.peso_propio = o.concargas = o.sobrecarga = o.tabiqueria = 0;
       },
       1684},
      {"letter", [](EntradaForjadoAcer&, DatosPlanta& o) { o.categoria_uso = "H"; }, 1690},
      {"empty letter", [](EntradaForjadoAcer&, DatosPlanta& o) { o.categoria_uso = ""; }, 1690},
      {"negative", [](EntradaForjadoAcer& e, DatosPlanta&) { e.vuelo_der = -1; }, 7},
      {"not a number", [](EntradaForjadoAcer& e, DatosPlanta&) { e.P = std::nan(""); }, 1697},
      {"option", [](EntradaForjadoAcer& e, DatosPlanta&) { e.situacion = 6; }, 1781},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaForjadoAcer e = Ipe160();
    DatosPlanta o = PlantaIpe();
    c.cambia(e, o);
    const ResultadoForjadoAcer r = CalcForjAcer(e, o);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, c.msg);
  }
  // A section of the user's own: no web data, shear not checked.
  EntradaForjadoAcer e = Ipe160();
  e.esp_alma_cm = e.esp_ala_cm = 0;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.cortante_comprobado);
  EXPECT_FALSE(r.CoefCortante);
  EXPECT_EQ(r.avisos.front().msg, kAvisoSinAlma);
}

// A point load whose nature the window does not ask takes the larger
// factor, 1.5 (CTE DB SE table 4.1), not the line loads' weighted one. IPE
// 160 (Wel 108.625 cm3), isolated L 4.00, P 2 t at mid-span, G 0.10, Q 0.05
// t/m: g = (1.5 x 0.05 + 1.35 x 0.10) / 0.15 = 1.4;
//   Md = 1.5 x 2 x 4 / 4 + 1.4 x 0.15 x 4^2 / 8 = 3.0 + 0.42 = 3.42 m t
//   (the weighted factor on both gave 1.4 x 2.3 = 3.22); sigma = 3.42 /
//   108.625e-6 = 31484.5: 26190.48 / 31484.5 = 0.8319.
//   Left shear 1.5 x 2 / 2 + 1.4 x 0.15 x 2 = 1.5 + 0.42 = 1.92 t.
TEST(CalcForjAcer, PointLoadAtTheLargerFactor) {
  EntradaForjadoAcer e = Ipe160();
  e.luz = 4, e.distancia_carga = 2, e.P = 2;
  e.G = 0.10, e.Q = 0.05;
  const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.CoefMayPonderado, 1.4, 1e-12);
  EXPECT_NEAR(r.MomentoDiseno, 3.42, 1e-9);
  EXPECT_NEAR(r.CortanteIzq, 1.92, 1e-9);
  ASSERT_TRUE(r.CoefFlexion);
  EXPECT_NEAR(*r.CoefFlexion, 0.8319, 1e-3);
  // The deflection keeps the point load as typed: its unfactored moment.
  EXPECT_NEAR(r.MomentoPuntual, 2.0, 1e-12);
}

// Own weight stepped up (x1.01 .. x30) under a heavy point load and tiny
// line loads: the weighted factor falls from near 1.5 to near 1.35, and a
// point load factored by it read a lighter design load. No coefficient may
// rise: an isolated span, an end span (hinge at the continuous support), an
// elastic interior span and a cantilever's tip load.
TEST(CalcForjAcer, MoreOwnWeightUnderAPointLoadNeverPasses) {
  struct Caso {
    const char* que;
    int situacion, clase;
    double P, P_vuelo_der;
  };
  const Caso casos[] = {
      {"vano aislado", 5, 1, 2.0, 0.0},
      {"vano extremo", 0, 1, 2.0, 0.0},
      {"vano interior elástico", 2, 3, 2.0, 0.0},
      {"punta del voladizo", 5, 1, 0.0, 1.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaForjadoAcer e = Ipe160();
    e.luz = 4, e.distancia_carga = 1.5, e.P = c.P;
    e.situacion = c.situacion, e.clase = c.clase;
    e.extremo_izq = kForjAcerLibre;
    e.extremo_der = c.P_vuelo_der > 0 ? kForjAcerVoladizo : kForjAcerLibre;
    e.vuelo_der = 1.5, e.P_vuelo_der = c.P_vuelo_der;
    e.Q = 0.01;
    prueba::PesoPropioCrecienteNuncaPasa([&](double G) {
      e.G = G;
      const ResultadoForjadoAcer r = CalcForjAcer(e, PlantaIpe());
      EXPECT_TRUE(r.calculado) << r.rechazo.msg;
      return prueba::CoefsFlexionCortante{r.CoefFlexion, r.CoefCortante};
    });
  }
}

}  // namespace
}  // namespace zv::acero
