// The continuous beam's rules worked by hand from statics and the EHE
// clauses: typed support moments, each face's depth, the middle stirrup
// zone, the cantilevers' deflections, the top bars' reach and the flat
// beam's transverse bending. Units t, m; the SI cases type kN and kN/m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "concrete/calc_viga.h"
#include "concrete/viga_prueba.h"

namespace zv {
namespace {

using prueba::PlantaVivienda;

bool Avisa(const ResultadoViga& r, int msg) {
  return std::any_of(r.avisos.begin(), r.avisos.end(),
                     [msg](const Aviso& a) { return a.msg == msg; });
}

// 30 x 60, HA-30, B 500 S, intense control, cover 30 mm, stirrups 1 o 8 at
// 15, both ends continuous between 30 x 30 columns, L = 5.00, q typed in kN/m.
EntradaViga Viga30x60(double q_kN) {
  EntradaViga e = prueba::VigaSimple();
  e.canto = 60;
  e.fck = 3000;
  e.indice_recub = 3;
  e.extremo_izq = e.extremo_der = kExtremoContinuo;
  e.q1 = q_kN;
  e.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 15}};
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {2, 12, true};
  e.barras[kInfContinua] = {3, 12, true};
  e.barras[kInfRefuerzo] = {3, 12, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  return e;
}

// Typed support moments bound what the supports lend the span.
// gamma = (1.5*0.20 + 1.35*0.55)/0.75 = 1.39; q = 40 kN/m = 4 t/m.
// Each face's depth from its own bars: the span's bottom 6 o 12, r = 0.030 +
// 0.008 + 0.006 = 0.044, d = 0.556. Bottom 6 o 12 = 6.7858e-4 m2,
// T = 6.7858e-4 * 50000/1.15 = 29.5035 t; EHE-98 block 0.85*2000*0.30 =
// 510 t/m: y = 0.057850, Mu = 29.5035*(0.556 - 0.028925) = 15.5505 t m
// (155.5 kN m).
// Typed 0 / 0: the span carries 1.39*4*25/8 = 17.375 t m: 15.5505/17.375 =
// 0.895 with Msg 24 and 872; no quotient for a typed 0. Typed 60 / 0 kN m:
// the law 1.39*(2x(5 - x) - 6(1 - x/5)) peaks where 10 - 4x + 1.2 = 0,
// x = 2.80: 1.39*(12.32 - 2.64) = 13.455 t m: 15.5505/13.455 = 1.156; the
// left support 2 o 12 + 4 o 16 (T = 9.8346 + 34.9673 = 44.8019, its
// centroid (9.8346*6 + 34.9673*8)/44.8019 = 7.561 mm in: d = 0.554439;
// y = 0.087847, Mu = 44.8019*(0.554439 - 0.043923) = 22.8720, + column
// 1.39*4*0.09/8 = 0.06255 -> 22.9346) over 1.39*6 = 8.34: 2.750; the span
// governs.
TEST(ReglasViga, TypedSupportMomentsBoundTheSupports) {
  struct Caso {
    double MI, MD, Mv, coef;
    int rige;
    bool avisa24;
  };
  for (const Caso c : {Caso{0, 0, 17.375, 0.895, 1, true}, Caso{60, 0, 13.455, 1.156, 1, false}}) {
    SCOPED_TRACE(c.MI);
    EntradaViga e = Viga30x60(40);
    e.barras[1] = {4, 16, true};
    e.momentos_dados = true;
    e.M_apoyo_izq = c.MI;
    e.M_apoyo_der = c.MD;
    const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MomUltVano, 15.5505, 2e-3);
    EXPECT_NEAR(r.MomVanoDado, c.Mv, 2e-3);
    EXPECT_NEAR(r.CoefFlexion, c.coef, 1.5e-3);
    EXPECT_EQ(r.CoefDadoRige, c.rige);
    EXPECT_EQ(Avisa(r, 24), c.avisa24);
    EXPECT_EQ(Avisa(r, 872), c.avisa24);
  }
  // A typed support moment beyond the support's capacity governs:
  // 200 kN m -> 1.39*20 = 27.8 against 22.9346: 0.825 with Msg 870 and 24.
  EntradaViga e = Viga30x60(40);
  e.barras[1] = {4, 16, true};
  e.momentos_dados = true;
  e.M_apoyo_izq = 200;
  const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  EXPECT_NEAR(r.MomUltIzq, 22.9346, 2e-3);
  EXPECT_EQ(r.CoefDadoRige, 2);
  EXPECT_NEAR(r.CoefFlexion, 0.825, 1.5e-3);
  EXPECT_TRUE(Avisa(r, 870));
  EXPECT_TRUE(Avisa(r, 24));
}

// A typed sagging support moment puts that support's bottom bars in
// tension: Viga30x60 (q 40 kN/m, gamma 1.39, EHE-98) with the left support
// 2 o 12 + 4 o 16 on top (Mu = 22.87 t m, above) and typed -100 / 0 kN m:
// gamma M = 1.39 x 10 = 13.9 t m of sag. Only the continuous bottom 3 o 12
// run through the support (the span's 3 o 12 more stop short), at their
// own depth: r = 0.030 + 0.008 + 0.006 = 0.044, d = 0.556;
// T = 3.39292e-4 x 43478.26 = 14.7518 t, y = 14.7518/510 = 0.028925
// (below ylim = 0.8 x 0.556/(43478.26/(0.0035 x 2.1e7) + 1) = 0.27948: the
// plain block), Mu = 14.7518 x (0.556 - 0.0144626) = 7.9886 t m:
// 7.9886/13.9 = 0.5747, with Msg 2283 and 24, and no 870.
// The span: 1.39 (2x(5 - x)) + 13.9 (1 - x/5) peaks at x = 2, 16.68 + 8.34
// = 25.02 t m: 15.5505/25.02 = 0.6215; the support governs at 0.575.
// Against the top bars it read (22.8720 + 0.06255)/13.9 = 1.65, a pass.
TEST(ReglasViga, ATypedSaggingSupportMomentTakesTheBottomBars) {
  EntradaViga e = Viga30x60(40);
  e.barras[1] = {4, 16, true};
  e.momentos_dados = true;
  e.M_apoyo_izq = -100;
  e.M_apoyo_der = 0;
  const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomPosIzq, 13.9, 1e-6);
  EXPECT_NEAR(r.MomUltPosIzq, 7.9886, 2e-3);
  EXPECT_NEAR(r.CoefFlexPosIzq, 0.5747, 2e-4);
  EXPECT_NEAR(r.MomVanoDado, 25.02, 2e-3);
  EXPECT_EQ(r.CoefDadoRige, 2);
  EXPECT_NEAR(r.CapacidadDadoRige, 7.9886, 2e-3);
  EXPECT_NEAR(r.CoefFlexion, 0.575, 1e-3);
  EXPECT_TRUE(Avisa(r, 2283));
  EXPECT_TRUE(Avisa(r, 24));
  EXPECT_FALSE(Avisa(r, 870));
  EXPECT_FALSE(Avisa(r, 2284));
  // Its capacity has no column term: more span load never raises its quotient.
  EXPECT_FALSE(RigeApoyoConPilarMomentosDados(r));
  // A hogging typed moment keeps the top bars (and a right end typed 0 no check).
  e.M_apoyo_izq = 200;
  const ResultadoViga h = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  EXPECT_EQ(h.MomPosIzq, 0.0);
  EXPECT_EQ(h.MomPosDer, 0.0);
  EXPECT_FALSE(Avisa(h, 2283));
}

// With the support moments typed the moment over a support is given at the
// column's axis and held; the column carries the parabola of the load over
// its own depth, so more span load over a 0.30 column raises that support's
// quotient, and no more than that parabola. Viga30x60 with the left support
// 2 o 12 + 4 o 16 (Mu = 22.8720 t m, above), typed 200 / 0 kN m:
// gamma M = 1.39 x 20 = 27.8 t m.
//   q 40 kN/m, column 0.30: (22.8720 + 1.39 x 4 x 0.09/8 = 22.93455)/27.8 = 0.825;
//   q 60 kN/m, column 0.30: (22.8720 + 1.39 x 6 x 0.09/8 = 22.96583)/27.8 = 0.826;
//   no column: 22.8720/27.8 = 0.823 whatever the load.
// The span at 60 kN/m: 1.39 (3x(5 - x) - 20(1 - x/5)) peaks at x = 19/6,
// 1.39 x 10.0833 = 14.016 t m: 15.5505/14.016 = 1.110, the support governs.
TEST(ReglasViga, TypedSupportMomentHeldOverAColumnTakesTheLoadsParabola) {
  struct Caso {
    double q, columna, coef;
  };
  for (const Caso c : {Caso{40, 30, 0.825}, Caso{60, 30, 0.826}, Caso{40, 0, 0.823},
                       Caso{60, 0, 0.823}}) {
    SCOPED_TRACE(c.q + c.columna / 1000);
    EntradaViga e = Viga30x60(c.q);
    e.barras[1] = {4, 16, true};
    e.pilar_canto_izq = c.columna;
    e.momentos_dados = true;
    e.M_apoyo_izq = 200;
    const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.CoefDadoRige, 2);
    EXPECT_NEAR(r.CoefFlexion, c.coef, 1.5e-3);
    EXPECT_EQ(RigeApoyoConPilarMomentosDados(r), c.columna > 0);
  }
  // The load stepped from 40 to 100 kN/m over the column: the coefficient
  // stays within the support's quotient with the parabola, and once the
  // span governs (between 70 and 75 kN/m: 1.39 x 13.018 = 18.095 t m,
  // 0.859, against 1.39 x 14.504 = 20.161 t m, 0.771) it only falls.
  double antes = 0;
  bool vano = false;
  for (double q = 40; q <= 100; q += 5) {
    SCOPED_TRACE(q);
    EntradaViga e = Viga30x60(q);
    e.barras[1] = {4, 16, true};
    e.momentos_dados = true;
    e.M_apoyo_izq = 200;
    const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
    ASSERT_TRUE(r.calculado);
    EXPECT_LE(r.CoefFlexion, (22.8720 + 1.39 * q / 10 * 0.09 / 8) / 27.8 + 1e-3);
    if (vano) {
      EXPECT_LE(r.CoefFlexion, antes + 1e-9);
    }
    vano = vano || r.CoefDadoRige == 1;
    EXPECT_EQ(RigeApoyoConPilarMomentosDados(r), !vano);
    antes = r.CoefFlexion;
  }
  EXPECT_TRUE(vano);
}

// A typed sagging end moment keeps its sign in the shear (statics of the
// span, hogging positive: V_R = qd L/2 + (M_R - M_L)/L). EHE-08, technical,
// HA-30, B 500 S, cover 25, 30 x 45, L 5.80 on columns 0.30 / 0.40, a floor
// of 0.73 permanent and 0.27 use (intense control: gamma = 1.35 x 0.73 +
// 1.5 x 0.27 = 1.3905), q 3.0 t/m (qd 4.1715), M_L -10, M_R 0 m t; bottom
// 3 o20 + 3 o20, top 2 o12 with 4 o20 at the left and 2 o16 + 1 o16 at the
// right, right stirrups 1 x 2 o8 at 30.
//   V_R = 4.1715 x 2.90 + 1.3905 x 10/5.80 = 12.0974 + 2.3974 = 14.4947 t;
//   at the face (0.20) 13.6604 t; at d (the right end carries no moment,
//   its tension at the bottom, in the continuous 3 o20 that reach it: d =
//   0.45 - 0.025 - 0.008 - 0.010 = 0.407) 13.6604 - 4.1715 x 0.407 = 11.963 t.
//   Vcu (EHE-08 44.2.3.2.2, the bars in tension there: the continuous
//   bottom 3 o20 that reach the end; the top 2 o12 + 3 o16 are compressed):
//   rho = 9.4248e-4 / (0.30 x 0.407) = 0.0077189, xi = 1 + (200/407)^0.5 =
//   1.70101, 0.10 x 1.70101 x (0.77189 x 30)^(1/3) x 100 x 0.30 x 0.407 =
//   5.920 t; Vsu = 0.9 x 0.407 x
//   1.00531e-4 x 40000 / 0.30 = 4.910 t (fy,alpha,d capped at 400 N/mm2):
//   (5.920 + 4.910) / 11.963 = 0.905 with Msg 25 (1.11 with |M|, the left
//   end loaded instead).
// A sagging typed moment leaves its own face's tension at the bottom: the
// left face keeps the bottom bars' depth whatever the sag.
// The sagging moment stepped from 0 to -10 never raises either end's
// coefficient; a hogging one (+10) loads the left end as before.
TEST(ReglasViga, TypedSaggingEndMomentKeepsItsSignInTheShear) {
  DatosPlanta o = PlantaVivienda();
  o.peso_propio = 0.43, o.concargas = 0.30, o.tabiqueria = 0.0, o.sobrecarga = 0.27;
  const auto calcula = [&](double ML) {
    EntradaViga e = prueba::VigaSimple();
    e.luz = 5.80;
    e.ancho = 30, e.canto = 45;
    e.fck = 3000;
    e.indice_recub = 2;
    e.pilar_canto_izq = 30, e.pilar_canto_der = 40;
    e.q1 = 3.0;
    e.momentos_dados = true;
    e.M_apoyo_izq = ML;
    e.M_apoyo_der = 0;
    for (auto& g : e.barras) g = {2, 12, false};
    e.barras[kSupContinua] = {2, 12, true};
    e.barras[1] = {4, 20, true};
    e.barras[4] = {2, 16, true};
    e.barras[5] = {1, 16, true};
    e.barras[kInfContinua] = {3, 20, true};
    e.barras[kInfRefuerzo] = {3, 20, true};
    e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
    e.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 20}, ZonaCercos{1, 8, 30}};
    return Calc_viga(e, o, 2008, kSistemaTecnico);
  };
  const ResultadoViga r = calcula(-10);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefMayPonderado, 1.3905, 1e-6);
  EXPECT_NEAR(r.CortMomDer, 2.3974, 2e-3);
  EXPECT_EQ(r.CortMomIzq, 0.0);
  EXPECT_NEAR(r.CortCantoDer, 11.963, 0.02);
  EXPECT_NEAR(r.CortHormDer, 5.920, 0.02);
  EXPECT_NEAR(r.CortCercosDer, 4.910, 0.02);
  EXPECT_NEAR(r.CoefCortDer, 0.905, 0.005);
  EXPECT_LT(r.CoefCortante, 1.0);
  EXPECT_TRUE(Avisa(r, 25));
  double izq = 0, der = 0;
  for (int k = 0; k <= 8; ++k) {
    const double ML = -1.25 * k;
    SCOPED_TRACE(ML);
    const ResultadoViga s = calcula(ML);
    ASSERT_TRUE(s.calculado);
    if (k > 0) {
      EXPECT_LE(s.CoefCortIzq, izq + 1e-9);
      EXPECT_LE(s.CoefCortDer, der + 1e-9);
    }
    izq = s.CoefCortIzq, der = s.CoefCortDer;
  }
  const ResultadoViga h = calcula(10);
  ASSERT_TRUE(h.calculado);
  EXPECT_NEAR(h.CortMomIzq, 2.3974, 2e-3);
  EXPECT_EQ(h.CortMomDer, 0.0);
}

// The middle stirrup zone carries the span's shear. SI, EHE-98, normal
// control (gamma = (1.6*0.20 + 1.5*0.55)/0.75 = 1.52667), HA-25, B 500 S,
// cover 35 mm, L = 6.00, 30 x 70, both ends simple, no columns; segments of
// 3.00 with 5 kN/m each and 200 kN at mid-span; bottom 4 o 25 + 2 o 20, top
// 2 o 12; stirrups o 8 at 15 at the ends, o 6 at 30 in the middle.
// The span's d from the bottom bars' centroid, (4*4.90874*12.5 + 2*3.14159*
// 10)/25.918 = 11.894 mm inside the o 8 stirrup: r = 0.035 + 0.008 +
// 0.011894 = 0.054894, d = 0.645106. RA = 0.5*3 + 10 = 11.5 t, the point
// load's nature not asked and so at the larger factor 1.6, the line
// load's at gamma: beside the load V = 0 + 10 t (1.6*10 = 16.0 factored),
// and the zone's largest is at its start, L/4 = 1.50: 0.75 + 10 t,
// 1.52667*0.75 + 1.6*10 = 17.145 t factored.
// Bottom bars As = 2.591814e-3 m2, rho = 2.591814e-3/(0.30*0.645106) =
// 0.013392; xi = 1 + sqrt(0.2/0.645106) = 1.556805; Vcu = 0.10*1.556805*
// (33.480)^(1/3)*0.193532*100 = 0.10*1.556805*3.22300*19.3532 = 9.7107 t;
// Vsu = 90*0.645106*(2*2.82743e-5*40000 = 2.26195)/30 = 4.3776 t;
// (9.7107 + 4.3776)/17.145 = 0.822 with Msg 25 (0.88 beside the load).
// EHE-98's least transverse steel 0.02*fcd*b0 = 0.02*1666.67*0.30 = 10 t/m:
// the middle zone's 2.26195/0.30 = 7.540 t/m falls below it (Msg 1978 with
// the middle zone), the ends' 4.02124/0.15 = 26.81 do not.
EntradaViga VigaCargaCentral() {
  EntradaViga e = prueba::VigaSimple();
  e.luz = 6.0;
  e.canto = 70;
  e.pilar_canto_izq = e.pilar_canto_der = 0;
  e.extremo_izq = e.extremo_der = kExtremoLibre;
  e.tramos_carga = 2;
  e.long_carga1 = 3.0;
  e.q1 = e.q2 = 5.0;
  e.P1 = 200.0;
  e.control = 1;
  e.indice_recub = 4;
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {2, 12, true};
  e.barras[kInfContinua] = {4, 25, true};
  e.barras[kInfRefuerzo] = {2, 20, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  e.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 6, 30}, ZonaCercos{1, 8, 15}};
  return e;
}

TEST(ReglasViga, MiddleStirrupZoneCarriesTheSpanShear) {
  const ResultadoViga r = Calc_viga(VigaCargaCentral(), PlantaVivienda(), 1998, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CortVano, 17.145, 1e-3);
  EXPECT_NEAR(r.CortHormVano, 9.7107, 2e-3);
  EXPECT_NEAR(r.CortCercosVano, 4.3776, 2e-3);
  EXPECT_NEAR(r.CoefCortVano, 0.822, 1.5e-3);
  EXPECT_NEAR(r.CoefCortante, 0.822, 1.5e-3);
  EXPECT_TRUE(Avisa(r, 25));
  int minimos = 0;
  for (const Aviso& a : r.avisos)
    if (a.msg == 1978) {
      ++minimos;
      ASSERT_EQ(a.valores.size(), 1u);
      EXPECT_EQ(a.valores[0], 1.0);  // the middle zone
    }
  EXPECT_EQ(minimos, 1);
  EXPECT_FALSE(Avisa(r, 454));  // 17.15 < Vu1/5 = 19.35: up to 30 cm
}

// Each face's depth from its own bars. The beam above with P1 178 kN and
// bottom 3 o 25 + 1 o 20: their centroid (3*4.90874*12.5 + 3.14159*10)/
// 17.868 = 12.060 mm inside the o 8 stirrup, r = 0.035 + 0.008 + 0.01206 =
// 0.05506, d = 0.64494 (0.657 with the top groups' cover). T = 17.868e-4*
// 43478.26 = 77.687 t, EHE-98 block 0.85*1666.67*0.30 = 425 t/m, y =
// 0.18279: Mu = 77.687*(0.64494 - 0.091396) = 43.003 t m (43.940 at d
// 0.657). The span, the point load at the larger factor 1.6: 1.52667*0.5*
// 36/8 + 1.6*17.8*6/4 = 3.435 + 42.72 = 46.155 t m: 0.932 with Msg 24
// (0.952 at d 0.657).
TEST(ReglasViga, EachFaceTakesItsOwnBarsDepth) {
  EntradaViga e = VigaCargaCentral();
  e.P1 = 178.0;
  e.barras[kInfContinua] = {3, 25, true};
  e.barras[kInfRefuerzo] = {1, 20, true};
  const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CantoUtil, 0.64494, 2e-5);
  EXPECT_NEAR(r.MomUltVano, 43.003, 3e-3);
  EXPECT_NEAR(r.MomMaxIso, 46.155, 2e-3);
  EXPECT_NEAR(r.CoefFlexion, 0.932, 1.5e-3);
  EXPECT_TRUE(Avisa(r, 24));
}

// The limit slenderness takes its ratios over b d. EHE-98, B 500 S, isolated
// span 6.00 without columns, 30 x 45, bottom 3 o 25 only, cover 25 mm,
// stirrups o 6, q 20 kN/m, no partitions: d = 0.45 - (0.025 + 0.006 +
// 0.0125) = 0.4065; the steel Md = 1.39*2*36/8 = 12.51 needs, 0.85 fcd b =
// 425 t/m: y = 0.4065 - sqrt(0.1652423 - 2*12.51/425) = 0.0803533, T =
// 34.15016; rho = 34.15016/(43478.26*0.30*0.4065) = 0.0064408: 14 +
// (0.012 - 0.0064408)*6/0.008 = 18.16941 (over b h, 0.0058182, it read
// 18.63637); L/d = 6/0.4065 = 14.76 < 18.17: no Msg 292.
TEST(ReglasViga, SlendernessRatiosOverTheEffectiveDepth) {
  EntradaViga e = prueba::VigaSimple();
  e.luz = 6.0;
  e.canto = 45;
  e.pilar_canto_izq = e.pilar_canto_der = 0;
  e.q1 = 20.0;
  e.indice_recub = 2;
  e.particion = 2;
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {2, 12, true};
  e.barras[kInfContinua] = {3, 25, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  e.cercos = {ZonaCercos{1, 6, 15}, ZonaCercos{1, 6, 20}, ZonaCercos{1, 6, 15}};
  const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CantoUtil, 0.4065, 1e-9);
  EXPECT_NEAR(r.EsbeltezLimite, 18.16941, 2e-4);
  EXPECT_FALSE(Avisa(r, 292));
}

// The limit L/d reads the steel the span's design moment needs, whatever
// bars are placed: bars beyond need (top bars that would count as rho',
// extra bottom bars) never waive the depth check nor make it stricter.
// Isolated span 6.00 without columns (no support lends the span a moment),
// 30 x 45, HA-25, B 500 S, intense control, cover 25 mm, stirrups o 8, q 30
// kN/m = 3 t/m, bottom bars o 25 only (the span's d the same in every row):
// d = 0.45 - (0.025 + 0.008 + 0.0125) = 0.4045, L/d = 6/0.4045 = 14.8331.
// gamma = (1.5*0.20 + 1.35*0.55)/0.75 = 1.39, Md = 1.39*3*36/8 = 18.765;
// fyd b d = 43478.26*0.30*0.4045 = 5276.087.
//  EHE-08 (k 1.0, 500 t/m): y = 0.4045 - sqrt(0.16362 - 2*18.765/500) =
//  0.106909 < ylim 0.2033, T = 53.4546, rho = 0.0101315 > rho0 0.005,
//  rho' = 0: 11 + 1.5*5*0.005/0.0101315 = 14.7013 < 14.8331: Msg 292. By
//  the bars it read, with top 2 o 25 (rho' 0.0080902 against rho 0.0121353
//  of 3 o 25), 11 + 0.0375/0.0040451 + 5*sqrt(1.61804)/12 = 20.8005, and
//  even with top 2 o 12 (rho' 0.0018640) 14.9053: no warning.
//  EHE-98 (k 0.85, 425 t/m): y = 0.4045 - sqrt(0.16362 - 2*18.765/425) =
//  0.130065, T = 55.2778, rho = 0.0104770: row 1, 14 + (0.012 -
//  0.010477)*(20 - 14)/0.008 = 15.1422 > 14.8331: no warning (the bars'
//  rho 0.0121353 >= 1.2 % read 14 and warned).
// The same between 30 cm columns: the bending mechanism credits each
// simple end its top bars' capacity, but a simple end carries no design
// moment, so the span's Md stays 18.765 and the limits stand (crediting
// the 2 o 25's capacity left the span 0.4*18.765 and read it lightly
// reinforced).
TEST(ReglasViga, SlendernessReadsTheSteelTheSpanNeedsNotTheBarsPlaced) {
  struct Caso {
    const char* barras;
    double sup_n, sup_o, inf_n, columna;
  } casos[] = {{"top 2 o 12, bottom 3 o 25", 2, 12, 3, 0},
               {"top 2 o 25, bottom 3 o 25", 2, 25, 3, 0},
               {"top 2 o 12, bottom 5 o 25", 2, 12, 5, 0},
               {"top 2 o 25, bottom 3 o 25, columns 30", 2, 25, 3, 30}};
  struct Edicion {
    int ehe;
    double limite;
    bool avisa;
  } ediciones[] = {{2008, 14.7013, true}, {1998, 15.1422, false}};
  for (const Caso& c : casos)
    for (const Edicion& ed : ediciones) {
      EntradaViga e = prueba::VigaSimple();
      e.luz = 6.0;
      e.canto = 45;
      e.pilar_canto_izq = e.pilar_canto_der = c.columna;
      e.q1 = 30.0;
      for (auto& g : e.barras) g = {2, 12, false};
      e.barras[kSupContinua] = {c.sup_n, c.sup_o, true};
      e.barras[kInfContinua] = {c.inf_n, 25, true};
      e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
      const ResultadoViga r = Calc_viga(e, PlantaVivienda(), ed.ehe, kSistemaSI);
      ASSERT_TRUE(r.calculado) << c.barras;
      EXPECT_NEAR(r.CantoUtil, 0.4045, 1e-9) << c.barras;
      EXPECT_NEAR(r.EsbeltezLimite, ed.limite, 2e-4) << c.barras << " EHE-" << ed.ehe;
      EXPECT_EQ(Avisa(r, 292), ed.avisa) << c.barras << " EHE-" << ed.ehe;
    }
}

// The flat beam of the two tests below.
EntradaViga VigaPlana() {
  EntradaViga e = prueba::VigaSimple();
  e.luz = 6.0;
  e.long_izq = e.long_der = 6.0;
  e.ancho = 120;
  e.canto = 30;
  e.extremo_izq = e.extremo_der = kExtremoContinuo;
  e.flexion_transversal = true;
  e.luz_forjado_izq = 6.0;
  e.luz_forjado_der = 3.0;
  e.q1 = 60.0;
  e.indice_recub = 2;
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {4, 16, true};
  e.barras[1] = {6, 25, true};
  e.barras[4] = {6, 25, true};
  e.barras[kInfContinua] = {10, 16, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  e.cercos = {ZonaCercos{3, 6, 19}, ZonaCercos{3, 6, 19}, ZonaCercos{3, 6, 19}};
  return e;
}

// Flat beams: the transverse bending with a moment of the right dimension,
// on one top leg per stirrup. EHE-08, SI, HA-25, B 500 S, cover 25, L 6.00,
// b 120, h 30, both ends continuous between 30 x 30 columns, slabs of 6.00
// and 3.00, q 60 kN/m; top 4 o 16 + 6 o 25 over each support, bottom
// 10 o 16, three o 6 stirrups every 19 cm. gamma 1.39.
//   R = 6*6/2 = 18 t: gamma R = 25.02. The end moments shear the support
//   with the use load patterned: floor 0.55 permanent + 0.20 use of 0.75,
//   so g = 1.35*4.4 = 5.94, q = 1.5*1.6 = 2.4, p = 8.34 t/m. The beam
//   beyond not known, of 3 to 5 equal spans four govern (three gave
//   5 q L/54 = 1.33333): V = (15/28 g + 0.602679 q) L, the moments adding
//   (1/28 g + 23/224 q) L = (0.212143 + 0.246429)*6 = 2.75143 t; support
//   shear 25.02 + 2.75143 = 27.77143.
//   k = 2*6/9 = 1.33333; Mt = k V (b - bc)^2/(8 b) = 1.33333*27.77143*
//   0.81/9.6 = 3.12429 t m.
//   The supports' top bars' centroid (8.0425*8 + 29.452*12.5)/37.495 =
//   11.535 mm inside the o 6: d = 0.30 - 0.0425349 = 0.2574651; stations
//   within d + c/2: (25.74651 + 15)/19 = 2.144553, each three top legs of
//   o 6: 3*2.82743e-5*43478.26 = 3.68796 t: Fe = 7.90902 t; y = 7.90902/
//   (1.2*1666.67) = 0.0039545, Mu = 7.90902*(0.2574651 - 0.0019773) =
//   2.02066 t m < 3.12429: Msg 911 and 912 (0.65). With equal slabs (k 1)
//   Mt = 27.77143*0.81/9.6 = 2.34321, still above (0.862).
TEST(ReglasViga, FlatBeamTransverseBending) {
  EntradaViga e = VigaPlana();
  ResultadoViga r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CortMomIzq, 2.75143, 1e-4);
  EXPECT_NEAR(r.CortMomDer, 2.75143, 1e-4);
  EXPECT_NEAR(r.MomTransIzq, 3.12429, 1e-4);
  EXPECT_NEAR(r.MomTransDer, 3.12429, 1e-4);
  EXPECT_NEAR(r.MomResTransIzq, 2.02066, 1e-3);
  EXPECT_NEAR(r.MomResTransDer, 2.02066, 1e-3);
  EXPECT_TRUE(r.LbFlexTrans);
  EXPECT_TRUE(Avisa(r, 911));
  EXPECT_TRUE(Avisa(r, 912));
  e.luz_forjado_der = 6.0;
  r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomTransIzq, 2.34321, 1e-4);
  EXPECT_TRUE(Avisa(r, 911));
}

// The top bars placed by the design-load diagram, the flat beam above: the
// support's design moment 8.34*36/9 = 33.36 t m (four spans' (3/28 5.94 +
// 27/224 2.4) 36 = 33.32571 less; below its capacity: T =
// 37.495e-4*43478.26 = 163.022 t, y = 0.081511, Mu = 163.022*(0.2574652 -
// 0.0407554) + 8.34*0.09/8 = 35.4222), the span under gamma q = 8.34 t/m:
// M(x) = 4.17x(6 - x) - 33.36. The 4 o 16 carry 35.4222*8.0425/37.495 =
// 7.5979 t m: 4.17x^2 - 25.02x + 25.7621 = 0 at x = 1.32011 -> the zone of
// the 6 o 25 ends on the chord between the stations (every 6/300 = 0.02 m)
// 1.32 (hogging 33.36 - 4.17*1.32*4.68 = 7.59941) and 1.34 (7.32085):
// 1.32 + 0.02*0.00152/0.27856 = 1.32011; lb o 25 (position II,
// HA-25, B 500 S) 1.4*15*2.5^2 = 131.25 cm; the shift (the existing
// shift rule on the face shear) takes the face shear 25.02 - 8.34*0.15 =
// 23.769 plus the patterned use load's 2.75143 (above) = 26.52043: 0.9*
// 0.261*(1 - 0.5*(26.52043 - 18.129)/26.52043) = 0.19774: TxLv1 = 1.32011 +
// 1.3125 + 0.19774 = 2.83035 -> 2.83 m. Adding bottom bars leaves it where
// it is (the diagram scaled to the span's coefficient moved it with them).
TEST(ReglasViga, TopBarsByTheDesignLoadDiagram) {
  EntradaViga e = VigaPlana();
  ResultadoViga r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomResBarras[0], 7.5979, 1e-3);
  EXPECT_NEAR(r.AbscBarras[1], 1.32011, 1e-4);
  EXPECT_NEAR(r.AbscBarras[4], 6.0 - 1.32011, 1e-4);
  EXPECT_NEAR(r.LongBarras[1], 2.83035, 2e-4);
  e.barras[kInfContinua] = {10, 20, true};
  r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.AbscBarras[1], 1.32011, 1e-4);
}

// An interior span's support shear with the use load on it and beyond that
// support, off beyond the other: the flat beam above (L 6, 6 t/m, ends
// continuous) on floors of 0.75 t/m2 split three ways. The beam beyond not
// known, of 3 to 5 equal spans four govern: the span second of four, g on
// all, M_B - M_C = (3/28 - 2/28) g L^2, the use load on spans 1, 2 and 4
// adding 23/224 q L^2 to it: the added shear (1/28 g + 23/224 q) L (three
// spans gave 5 q L/54, and nothing with the permanent load alone, as
// though the spans beyond were known to be one).
//  0.75 permanent: g = 1.35*6 = 8.1: 8.1*6/28 = 1.73571.
//  0.55 + 0.20 use: g 5.94, q = 1.5*6*0.20/0.75 = 2.4: (0.212143 +
//  0.246429)*6 = 2.75143.
//  0.20 + 0.55 use: g = 1.35*1.6 = 2.16, q = 1.5*6*0.55/0.75 = 6.6:
//  (0.077143 + 0.677679)*6 = 4.52893.
// The added shear grows with the use share, never falls.
TEST(ReglasViga, InteriorSupportShearWithThePatternedUseLoad) {
  struct Caso {
    double permanente, uso, V;
  };
  for (const Caso c :
       {Caso{0.75, 0.0, 1.73571}, Caso{0.55, 0.20, 2.75143}, Caso{0.20, 0.55, 4.52893}}) {
    DatosPlanta o = PlantaVivienda();
    o.peso_propio = c.permanente;
    o.concargas = o.tabiqueria = 0;
    o.sobrecarga = c.uso;
    const ResultadoViga r = Calc_viga(VigaPlana(), o, 2008, kSistemaSI);
    ASSERT_TRUE(r.calculado) << c.uso;
    EXPECT_NEAR(r.CortMomIzq, c.V, 1e-4) << c.uso;
    EXPECT_NEAR(r.CortMomDer, c.V, 1e-4) << c.uso;
  }
}


// 30 x 40, B 400 S, intense control, cover 25 mm, stirrups 1 o 8, both ends
// continuous on no column (the support's capacity stands alone), L 5.50,
// 2.1 t/m; top 2 o 32 along the beam with 2 o `diametro` over the left
// support, 2 o 12 over the right one, bottom 2 o 12.
EntradaViga VigaApoyoCargado(double fck, double diametro) {
  EntradaViga e = prueba::VigaSimple();
  e.luz = 5.5;
  e.canto = 40;
  e.fck = fck;
  e.fyk = 40000;
  e.q1 = 2.1;
  e.extremo_izq = e.extremo_der = kExtremoContinuo;
  e.pilar_canto_izq = e.pilar_canto_der = 0;
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {2, 32, true};
  e.barras[1] = {2, diametro, true};
  e.barras[4] = {2, 12, true};
  e.barras[kInfContinua] = {2, 12, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  return e;
}

// The left support's top bars, in HA-15, beyond what the limit block and
// the bottom bars balance: fcd = 1000, q = 0.30 * 1000 = 300 t/m, fyd =
// 34782.61, 2 o 12 compressed: C = 2.2619e-4 * 34782.61 = 7.8676 t, at
// their own depth d' = 0.033 + 0.006 = 0.039 from the bottom face;
// ylim = 0.8 d / (34782.61 / 0.0035 / 2e7 + 1) = 0.8 d / 1.496894 (the
// bars' Es 200000 N/mm2).
//   2 o 32 + 2 o 25: As 16.0850 + 9.8175 = 25.9024 cm2, T = 90.0954 t; the
//   centroid 0.033 + (16.0850 * 0.016 + 9.8175 * 0.0125)/25.9024 =
//   0.047673 in, d = 0.352327, ylim = 0.188298, q ylim = 56.4893 <
//   T - C = 82.2278: the block held at ylim with C, Mu = 56.4893 *
//   (0.352327 - 0.094149) + 7.8676 * (0.352327 - 0.039) = 14.5843 +
//   2.4651 = 17.0494 t m.
//   2 o 32 + 2 o 20: As 22.3681, T = 77.8022, 0.033 + (16.0850 * 0.016 +
//   6.2832 * 0.010)/22.3681 = 0.047315, d = 0.352685, ylim = 0.188489,
//   q ylim = 56.5467 < 69.9346: 56.5467 * 0.258441 + 7.8676 * 0.313685 =
//   14.6140 + 2.4679 = 17.0819 t m: 0.2 % more with 14 % less steel, the
//   bars beyond the block adding nothing and the thinner ones lying 2.5
//   mm further from the bottom face.
//   2 o 32 + 2 o 16: As 20.1062, T = 69.9346, 0.047400 in, d = 0.352600,
//   ylim = 0.188443, q ylim = 56.5330 < 62.0670: 56.5330 * 0.258378 +
//   7.8676 * 0.313600 = 14.6069 + 2.4673 = 17.0742 t m.
//   2 o 32 + 2 o 12: As 18.3469, T = 63.8153, 0.047767 in, d = 0.352233,
//   ylim = 0.188247, q ylim = 56.4742 > T - C = 55.9477: within the
//   limit, the lever arm of the limit block 63.8153 * (0.352233 -
//   0.094124) = 16.4713 t m.
// Beyond the limit the figure stays under the section's capacity by plane
// sections (EHE art. 42.1, block 0.8 x, 3.5 per mil at the bottom face,
// Es 2e7, every bar at its depth: 2 o 32 at 0.351, the thin pair at
// 0.40 - 0.033 - r, 2 o 12 at 0.039 from the bottom), so its rise never
// passes a section statics fails:
//   2 o 25: x = 0.25511: concrete 0.8 * 0.25511 * 300 = 61.227 + 2 o 12 at
//   fyd 7.868 (2.965 per mil) = 69.094 = 2 o 32 at 1.3155 per mil 42.321 +
//   2 o 25 at 1.3636 per mil 26.773; about the bottom face 42.321 * 0.351 +
//   26.773 * 0.3545 - 7.868 * 0.039 - 61.227 * 0.4 * 0.25511 = 17.791 t m.
//   2 o 20: x = 0.24687: 59.248 + 7.868 = 67.116 = 47.494 (1.4764 per mil)
//   + 19.621 (1.5614 per mil); 47.494 * 0.351 + 19.621 * 0.357 - 7.868 *
//   0.039 - 59.248 * 0.098747 = 17.518 t m.
// The thinner pair lowers the capacity by plane sections (17.791 ->
// 17.518); the check reads the ductility limit below it in both.
TEST(ReglasViga, SupportBeyondTheLimitBlockHoldsTheConcretesCapacity) {
  struct Caso {
    double diametro, Mu;
    bool limite;
    double planas;  // by plane sections; 0 not worked
  };
  const Caso casos[] = {{25, 17.0494, true, 17.791},
                        {20, 17.0819, true, 17.518},
                        {16, 17.0742, true, 0},
                        {12, 16.4713, false, 0}};
  for (const Caso& c : casos) {
    EntradaViga e = VigaApoyoCargado(1500, c.diametro);
    const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
    ASSERT_TRUE(r.calculado) << c.diametro;
    EXPECT_NEAR(r.MomUltIzq, c.Mu, 2e-3) << c.diametro;
    EXPECT_EQ(r.BloqueLimiteIzq, c.limite) << c.diametro;
    EXPECT_FALSE(r.BloqueLimiteDer) << c.diametro;
    if (c.planas > 0) {
      EXPECT_LT(r.MomUltIzq, c.planas) << c.diametro;
    }
    if (!c.limite) continue;
    // Twice the bars at the same centroid: the surplus adds nothing.
    e.barras[kSupContinua].num = e.barras[1].num = 4;
    const ResultadoViga doble = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
    ASSERT_TRUE(doble.calculado) << c.diametro;
    EXPECT_NEAR(doble.MomUltIzq, r.MomUltIzq, 1e-4) << c.diametro;
  }
}

// The same beam in HA-30 (fcd 2000, q = 600 t/m, q ylim near 114.8 t above
// every T): within the limit block each step to a thinner bar lowers the
// support, T (d - T/(2q)):
//   25: 90.0954 * (0.352327 - 0.075080) = 24.9787
//   20: 77.8022 * (0.352685 - 0.064835) = 22.3954
//   16: 69.9346 * (0.352600 - 0.058279) = 20.5832
//   12: 63.8153 * (0.352233 - 0.053180) = 19.0842
// and the bending coefficient never rises with it.
TEST(ReglasViga, ThinnerTopBarOverASupportNeverRaisesTheBendingWithinTheLimit) {
  const double diametros[] = {25, 20, 16, 12};
  const double Mu[] = {24.9787, 22.3954, 20.5832, 19.0842};
  std::optional<ResultadoViga> antes;
  for (int i = 0; i < 4; ++i) {
    const ResultadoViga r =
        Calc_viga(VigaApoyoCargado(3000, diametros[i]), PlantaVivienda(), 2008, kSistemaTecnico);
    ASSERT_TRUE(r.calculado) << diametros[i];
    EXPECT_NEAR(r.MomUltIzq, Mu[i], 2e-3) << diametros[i];
    EXPECT_FALSE(r.BloqueLimiteIzq) << diametros[i];
    if (antes) {
      EXPECT_LE(r.CoefFlexion, antes->CoefFlexion) << diametros[i];
    }
    antes = r;
  }
}

}  // namespace
}  // namespace zv
