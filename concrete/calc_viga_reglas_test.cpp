// The continuous beam's rules worked by hand from statics and the EHE
// clauses: typed support moments, each face's depth, the middle stirrup
// zone, the cantilevers' deflections, the top bars' reach and the flat
// beam's transverse bending. Units t, m; the SI cases type kN and kN/m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
// Left top 2 o 12 + 4 o 16 ticked: r = 0.030 + 0.008 + 0.008 = 0.046 (the
// largest ticked top group), d = 0.554. Bottom 6 o 12 = 6.7858e-4 m2,
// T = 6.7858e-4 * 51000/1.15 = 30.094 t; EHE-98 block 0.85*2000*0.30 = 510
// t/m: y = 0.059008, Mu = 30.094*(0.554 - 0.029504) = 15.784 t m (157.84 kN m).
// Typed 0 / 0: the span carries 1.39*4*25/8 = 17.375 t m: 15.784/17.375 =
// 0.908 with Msg 24 and 872; no quotient for a typed 0. Typed 60 / 0 kN m:
// the law 1.39*(2x(5 - x) - 6(1 - x/5)) peaks where 10 - 4x + 1.2 = 0,
// x = 2.80: 1.39*(12.32 - 2.64) = 13.455 t m: 15.784/13.455 = 1.173; the
// left support 2 o 12 + 4 o 16 (T = 10.031 + 35.667 = 45.698, y = 0.089604,
// Mu = 45.698*(0.554 - 0.044802) = 23.269, + column 1.39*4*0.09/8 = 0.06255
// -> 23.332) over 1.39*6 = 8.34: 2.798; the span governs.
TEST(ReglasViga, TypedSupportMomentsBoundTheSupports) {
  struct Caso {
    double MI, MD, Mv, coef;
    int rige;
    bool avisa24;
  };
  for (const Caso c : {Caso{0, 0, 17.375, 0.908, 1, true}, Caso{60, 0, 13.455, 1.173, 1, false}}) {
    SCOPED_TRACE(c.MI);
    EntradaViga e = Viga30x60(40);
    e.barras[1] = {4, 16, true};
    e.momentos_dados = true;
    e.M_apoyo_izq = c.MI;
    e.M_apoyo_der = c.MD;
    const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MomUltVano, 15.784, 2e-3);
    EXPECT_NEAR(r.MomVanoDado, c.Mv, 2e-3);
    EXPECT_NEAR(r.CoefFlexion, c.coef, 1.5e-3);
    EXPECT_EQ(r.CoefDadoRige, c.rige);
    EXPECT_EQ(Avisa(r, 24), c.avisa24);
    EXPECT_EQ(Avisa(r, 872), c.avisa24);
  }
  // A typed support moment beyond the support's capacity governs:
  // 200 kN m -> 1.39*20 = 27.8 against 23.332: 0.839 with Msg 870 and 24.
  EntradaViga e = Viga30x60(40);
  e.barras[1] = {4, 16, true};
  e.momentos_dados = true;
  e.M_apoyo_izq = 200;
  const ResultadoViga r = Calc_viga(e, PlantaVivienda(), 1998, kSistemaSI);
  EXPECT_NEAR(r.MomUltIzq, 23.332, 2e-3);
  EXPECT_EQ(r.CoefDadoRige, 2);
  EXPECT_NEAR(r.CoefFlexion, 0.839, 1.5e-3);
  EXPECT_TRUE(Avisa(r, 870));
  EXPECT_TRUE(Avisa(r, 24));
}

}  // namespace
}  // namespace zv
