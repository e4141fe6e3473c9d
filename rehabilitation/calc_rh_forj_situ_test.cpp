#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_textos.h"
#include "concrete/viga_entrada.h"
#include "core/globales.h"
#include "rehabilitation/calc_rh_forj_situ_prueba.h"
#include "rehabilitation/calc_rh_forjado.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::rh_forj_situ_test {
namespace {

using forjado::ResultadoForjadoSitu;

std::vector<int> Numeros(const ResultadoForjadoSitu& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

bool Tiene(const ResultadoForjadoSitu& r, int n) {
  const auto v = Numeros(r);
  return std::find(v.begin(), v.end(), n) != v.end();
}

ResultadoForjadoSitu Calcula(const EntradaRhForjSitu& e, int unidades = kSistemaTecnico) {
  const ResultadoForjadoSitu r = Calc_Rh_ForjSitu(e, unidades);
  EXPECT_TRUE(r.calculado) << r.rechazo.msg;
  return r;
}

class RhForjSituTextos : public ::testing::Test {
 protected:
  prueba::MensajesMarcados marcas_;
  std::string sep_ = SepDecimal;
  void SetUp() override { SepDecimal.assign(1, '.'); }  // GCC 12 -Wrestrict false alarm on = "."
  void TearDown() override { SepDecimal = sep_; }
};

// Given by its forces, each support's depth takes its own top bar: rib
// (b), h = 0.15 + 0.05 = 0.20, nominal 0.025, 12 mm over the left and 25
// over the right: d = 0.20 - (0.025 + 12/2000) = 0.169 at the left,
// 0.20 - (0.025 + 25/2000) = 0.1625 at the right. The left support's
// check is the one with 12 over both.
TEST(RhForjSitu, CadaApoyoAlDiametroSuperiorPropio) {
  EntradaRhForjSitu e = prueba::RhForjSituB();
  const ResultadoForjadoSitu igual = Calcula(e, kSistemaSI);
  e.diam_superior = {12, 25};
  const ResultadoForjadoSitu r = Calcula(e, kSistemaSI);
  EXPECT_NEAR(r.dApoyoIzq, 0.169, 1e-12);
  EXPECT_NEAR(r.dApoyoDer, 0.1625, 1e-12);
  EXPECT_NEAR(igual.dApoyoDer, 0.169, 1e-12);
  EXPECT_DOUBLE_EQ(r.MuApoyoIzq, igual.MuApoyoIzq);
  EXPECT_LT(r.MuApoyoDer, igual.MuApoyoDer);
}

// With its bars, stirrups, no cantilever and no solid zone, an existing rib
// is the new-design rib check on the same numbers (the panel's factors in
// place of the control level's); only the support crack widths differ:
// the service support moments min(Mu, continuity)/gamma in place of Mu/gamma.
TEST(RhForjSitu, ConBarrasEsLaComprobacionDeProyecto) {
  const EntradaRhForjSitu e = prueba::RhForjSituA();
  forjado::EntradaForjadoSitu nuevo_e = e.forjado;
  nuevo_e.fcd = 2500 / 1.5, nuevo_e.fyd = 50000 / 1.15;
  nuevo_e.recub = 0.031;
  const ResultadoForjadoSitu rh = Calcula(e);
  const ResultadoForjadoSitu nuevo = forjado::CalcForjadoSitu(nuevo_e);
  ASSERT_TRUE(nuevo.calculado);
  const auto igual = [](double a, double b) { EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(b))); };
  using R = forjado::ResultadoForjado;
  for (double R::*campo : {&R::d, &R::q, &R::M0, &R::MuVano, &R::MuApoyoIzq, &R::MuApoyoDer,
                           &R::CoefFlexion, &R::CoefCortante, &R::Vcu, &R::Vsu,
                           &R::FlechaActiva, &R::FlechaTotal, &R::InerciaEfectiva,
                           &R::AberturaVano})
    igual(rh.*campo, nuevo.*campo);
  igual(rh.EsbeltezLimite, nuevo.EsbeltezLimite);
  for (size_t i = 0; i < 4; ++i) igual(rh.TxLv[i], nuevo.TxLv[i]);
  igual(rh.LongCortante[0], nuevo.LongCortante[0]);
  EXPECT_EQ(rh.canto_suficiente, nuevo.canto_suficiente);
  // Supports: Mu 1.42024 > mc = q L^2/12 = 1.93725: service 1.42024/gm in
  // both; the same widths here.
  igual(rh.AberturaApoyoIzq, nuevo.AberturaApoyoIzq);
}

// Rib (a) by hand. fyd = 43478.26, fcd = 1666.67; the supports at their
// 12 mm top bars, d = 0.20 - 0.025 - 0.006 = 0.169, the span at its 14 mm
// bottom bars inside the 6 mm stirrups, d = 0.20 - 0.025 - 0.006 - 0.007 =
// 0.162;
// q = 1.35 x 0.245 + 1.5 x 0.21 = 0.64575; code 4: span and supports
// q L^2/16 = 1.45294, continuity q L^2/12 = 1.93725, M0 = 2.90588.
// TL = 2 pi 0.006^2 fyd = 9.83455, y = TL/(0.12 x 1666.67) = 0.049173,
// Mu = 9.83455 (0.169 - 0.024586) = 1.42024 (< 1.45294: Msg(283), (284));
// TB = 13.38592, y = 0.011474 over 0.70, MuVano = 13.38592 (0.162 -
// 0.005737) = 2.09173.
// Global (2.09173 + 1.42024)/2.90588 = 1.2086; the supports 1.42024/1.45294
// = 0.97750 -> "0.98", Msg(40).
// Shear, each end at its top bars' d 0.169, with its own support's moment
// by the statics of the worst of 3 to 5 spans of 6.00 (the joist beyond
// unknown; g 1.35 x 0.245 = 0.33075 on all, u 1.5 x 0.21 = 0.315 where
// worst), four with this the second and u on spans 1, 2 and 4: 3/28 g L^2
// + 27/224 u L^2 = 1.27575 + 1.36688 = 2.64263 (three spans read 2.51370;
// the continuity 1.93725 is a fixed end's), against the other's credited
// 1.42024, in that arrangement no more than g L^2/14 + u L^2/56 = 0.85050
// + 0.20250 = 1.05300: (2.64263 - 1.05300)/6 = 0.26494; VdL = 0.64575
// (3 - 0.15 - 0.169) + 0.26494 = 1.73125 + 0.26494 = 1.99619; xi 2
// (EHE-08); rho = 2.2619e-4/(0.12 x 0.169) = 0.011154; Vcu = 100 x 0.10 x
// 2 x (0.011154 x 2500)^(1/3) x 0.02028 = 1.22994; Vsu = 0.9 x 0.169 x pi
// 0.003^2 x 40000 x 100/15 = 1.14681 (steel at 400 N/mm2); (1.22994 +
// 1.14681)/1.99619 = 1.19064 -> "1.19" (three spans gave 1.24, the fixed
// end's 1.31). Lengths: Vu2 = 1.2 x 1.22994 = 1.47592 (>= Vmin 1.43401);
// x = 3 - (1.47592 - 0.26494)/0.64575 = 1.12468 -> "112". TxLv: the span
// under G 0.245 alone between loaded neighbours (0.245 + 0.315 = 0.56),
// three spans of 6.00: M = (0.56 + 0.245) 36/20 = 1.449, held to the bars'
// 1.42024; at mid-span 1.42024 - 0.245 x 36/8 = 0.31774 > 0: it hogs all
// along, 6.00 + d 0.169 + lbII of Ø12 0.428571 = 6.5976 -> 6.60 (0.3 L =
// 1.80 before); the unticked second layer 0.18 L = 1.08.
// Limit: rho of the steel the span's design moment needs, M0 less the
// supports' credited 1.42024 at mid-span: 2.90588 - 1.42024 = 1.48564;
// over the flange (q = 0.70 x 1666.67 = 1166.67 t/m, d 0.162): y = 0.162
// - sqrt(0.026244 - 2 x 1.48564/1166.67) = 0.0080611, T = 9.40460, rho =
// 9.40460/(0.12 x 43478.26 x 0.20) = 0.0090127, no cantilever, fyk 50000
// (column 2): 14 + (0.012 - 0.0090127)(20 - 14)/0.008 = 16.2404; L/d =
// 6/0.162 = 37.04 > 16.24: Msg(292).
TEST_F(RhForjSituTextos, NervioInteriorConCercosCalculadoAMano) {
  const ResultadoForjadoSitu r = Calcula(prueba::RhForjSituA());
  EXPECT_NEAR(r.MdVano, 1.45294, 5e-5);
  EXPECT_NEAR(r.MdApoyoIzq, 1.45294, 5e-5);
  EXPECT_NEAR(r.mcL, 1.93725, 5e-5);
  EXPECT_NEAR(r.MuApoyoIzq, 1.42024, 5e-5);
  EXPECT_NEAR(r.d, 0.162, 1e-9);
  EXPECT_NEAR(r.dApoyoIzq, 0.169, 1e-9);
  EXPECT_NEAR(r.MuVano, 2.09173, 5e-5);
  EXPECT_NEAR(r.CoefFlexionGlobal, 1.2086, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 0.97750, 5e-5);
  EXPECT_NEAR(r.VdCantoIzq, 1.99619, 5e-5);
  EXPECT_NEAR(r.VcuIzq, 1.22994, 5e-5);
  EXPECT_NEAR(r.VsuIzq, 1.14681, 5e-5);
  EXPECT_NEAR(r.CoefCortante, 1.19064, 5e-4);
  EXPECT_NEAR(r.LongCortante[0], 1.12468, 5e-5);
  EXPECT_NEAR(r.LongCortante[1], 1.12468, 5e-5);
  EXPECT_DOUBLE_EQ(r.TxLv[0], 6.60);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 1.08);
  EXPECT_NEAR(r.EsbeltezLimite, 16.2404, 1e-3);
  EXPECT_NEAR(r.Esbeltez, 37.037, 1e-3);
  const auto t = forjado::TextosResultadoForjSitu(r);
  EXPECT_EQ(t.TxtRes1, "0.98");
  EXPECT_EQ(t.TxtRes2, "1.19");
  EXPECT_EQ(t.TxLv[0], "6.6");
  // Deflection: a 6.00 m rib 20 cm deep with L/d = 37.0 against 14 (the
  // table's limit, Msg(292)) cannot keep its active deflection within
  // 6.00/400 = 1.5 cm: the service moment q L^2/8/gm less the supports'
  // min(Mu, q L^2/12)/gm = 2.04750 - 1.00071 = 1.04679 cracks the
  // T-section, and with the building's stages the active deflection passes
  // the limit: Msg(291), and with Msg(292) Msg(293); the long-term
  // deflection too (Msg 1952); "Vale canto" says no (#464).
  EXPECT_TRUE(r.flecha_excede);
  EXPECT_GT(r.FlechaActiva, 6.0 / 400);
  // The moments first, then the results.
  std::vector<int> n = Numeros(r);
  n.erase(std::remove_if(n.begin(), n.end(), [](int m) { return m >= 916 && m <= 918; }),
          n.end());
  EXPECT_TRUE(r.flecha_diferida_excede);
  // The listing's comfort and 1 cm lines fail too and now warn (they did
  // not): under partitions the active deflection beyond 6/400 = 1.5 cm is
  // beyond 1 cm (945); the instantaneous one of the same cracked rib, the
  // active less the creep of the loads on before the partitions, is still
  // above 6/350 = 1.71 cm (1114).
  EXPECT_GT(r.FlechaInstantanea, 6.0 / 350);
  EXPECT_TRUE(r.flecha_confort_excede && r.flecha_un_cm_excede);
  EXPECT_EQ(n, (std::vector<int>{283, 284, 40, 291, 292, 293, forjado::kAvisoFlechaTotal, 1114,
                                 945}));
  EXPECT_EQ(t.TxtRes4, "#464");
}

// Rib (b) by hand. fyd = 34782.61, fcd = 1333.33; forces typed in kN /10:
// TL 6, TR 10, TB 14 t. q = 0.64575, gm = 0.64575/0.455 = 1.41923.
// Cantilever 1.10 m, tip 0.2 t: relief by the permanent load at the
// favourable factor 1.00, the tip (its nature unknown) not at all, ML0 =
// 1.1^2 x 0.245/2 = 0.148225 (0.36823 with the tip); root moment with the tip
// load at the larger load factor, 1.5 x 0.22 + q 1.21/2 = 0.33 + 0.39068 =
// 0.72068.
// Code 2: span q L^2/11.65 = 1.12244, left M/4 = 0.28061, right 1.12244;
// continuity left 0.148225, right q L^2/12 = 1.08970; M0 = 1.63455.
// Mu: left 6 (0.169 - 0.0375/2) = 0.9015, right 10 (0.169 - 0.03125) =
// 1.3775, span 14 (0.169 - 0.0075) = 2.261. Global at every section,
// (2.261 + 0.148225 (1 - x/L) + 1.08970 x/L)/(q x (L - x)/2), least where
// 0.209217 x^2 + 2 (2.409225) x - 2.409225 x 4.5 = 0: x = 2.064871,
// 2.841230/1.623489 = 1.75008 (1.82254 with the tip relieving); right
// 1.3775/1.12244 = 1.22724 -> "1.23".
// Shear, loads at d 1.24694 at each end; end moments by the three-moment
// statics of an end span of two or three spans of 4.50 (g 0.33075 on all,
// u 0.315 where worst): the right support's largest, two spans both
// loaded, q L^2/8 = 1.63456 (the continuity 1.08970 is a fixed end's);
// its least, with which it relieves the left, three spans, the middle bare
// and the third loaded, g L^2/10 + u L^2/20 = 0.66977 + 0.31894 = 0.98871
// (below the credited 1.08970). The root's design 0.72068 adds on the
// left, dM left (0.72068 - 0.98871)/4.5 = -0.05956; the root's sure
// 0.148225 relieves the right, dM right (0.148225 - 1.63456)/4.5 =
// -0.330297: VdL = 1.18738, VdR = 1.24694 + 0.330297 = 1.577237 (1.52835
// with the tip relieving; X at both ends gave 1.16494, 1.40727).
// "Ninguno": rho 0.0085058 and 0.014176; Vcu x 1.2
// left 1.2 x 0.1 x 2 x (0.0085058 x 2000)^(1/3) x 100 x 0.02028 = 1.25188,
// below Vmin = 5 x 2^1.5 x sqrt(20) x 0.02028 = 1.28262; right 1.48415;
// min(1.28262/1.18738, 1.48415/1.577237) = 0.94098 -> "0.94", Msg 41
// (0.97108 with the tip relieving; X gave 1.05463), the right end needing
// reinforcement.
// Lengths, each end with its own web capacity: left 1.28262, x = 2.25 -
// (1.28262 + 0.05956)/q = 0.17151 -> "17", right 2.25 - (1.48415 -
// 0.330297)/q = 0.463158 -> "46" (0.38745 with the tip relieving).
// TxLv code 2 with the left cantilever: the span under its permanent
// load alone, the floor's permanent load one action (every span and the
// cantilever at 1.00, or every one at 1.35), the use load 1.5 x 0.21 =
// 0.315 on the cantilever and the neighbours as it harms, the tip at
// 0.33. At 1.00 the root with everything on it: 0.56 x 1.21/2 + 0.33 =
// 0.6688, carried over by -1/4 in two spans (M_A + 4 M_B = (w1 + w2)
// L2/4, hogging positive), the neighbour loaded: M_B = 0.805 x 4.5^2/16 -
// 0.6688/4 = 1.018828 - 0.1672 = 0.851628 (the right's 1.3775 holds it).
// From A, 0.6688 (1 - x/4.5) + 0.851628 x/4.5 - 0.1225 x (4.5 - x) =
// 0.1225 x2 - 0.510621 x + 0.6688, discriminant 0.260734 - 0.327712 < 0:
// the span hogs all along (least 0.13669 at x = 2.0842), and each end's
// first layer runs through it, d 0.169 and lbII of the d12 at fck 20, the
// measured 400 being the B 400 S grade (m = 12 x (25/20)^(2/3) = 13.92 ->
// 14): max(1.4 x 14 x 1.44 = 28.22, 400 x 1.2/14 = 34.29) = 34.29 cm past
// the far support: from the root 0.30 + 4.5 + 0.169 + 0.342857 = 5.3119
// -> 5.32, from the right 5.0119 -> 5.02 (shown before: 2.12 with the
// root at its design 0.72068 and the far support at 0, 2.37 with the root
// left out). The second layers are unticked, no bars and no anchorage:
// the cut's 0.57 and 0.81.
// The left support carries the root's 0.72068 (a quarter of the span's
// 0.28061 before).
// Limit: rho of the steel the span's largest design moment needs, not
// the 14 t given: q x (L - x)/2 - 0.148225 (1 - x/L) - 1.08970 x/L peaks
// at x = 2.25 - 0.941475/(4.5 q) = 1.926010: 1.600663 - 0.551178 =
// 1.049484; over the flange at fck 20 (q = 0.70 x 1333.33 = 933.33 t/m,
// d 0.169): y = 0.169 - sqrt(0.028561 - 2 x 1.049484/933.33) = 0.0067900,
// T = 6.33727, rho = 6.33727/(0.12 x 34782.61 x 0.20) = 0.0075915, one
// cantilever (row 2), the B 400 S column: 23 + (0.012 - 0.0075915)(32 -
// 23)/0.008 = 27.9595 (28.9871 with the tip relieving); L/d = 26.63 <
// 27.96: no Msg(292) nor (293). Capacities: Msg(1390) last.
TEST_F(RhForjSituTextos, PrimerVanoConVoladizoYCapacidadesCalculadoAMano) {
  const ResultadoForjadoSitu r = Calcula(prueba::RhForjSituB(), kSistemaSI);
  EXPECT_DOUBLE_EQ(r.TL, 6);
  EXPECT_DOUBLE_EQ(r.TR, 10);
  EXPECT_DOUBLE_EQ(r.TB, 14);
  EXPECT_NEAR(r.mcL, 0.148225, 5e-5);
  EXPECT_NEAR(r.MdVueloIzq, 0.72068, 5e-5);
  EXPECT_NEAR(r.MdVano, 1.12244, 5e-5);
  EXPECT_NEAR(r.MdApoyoIzq, 0.72068, 5e-5);
  EXPECT_NEAR(r.MuApoyoIzq, 0.9015, 5e-5);
  EXPECT_NEAR(r.MuApoyoDer, 1.3775, 5e-5);
  EXPECT_NEAR(r.MuVano, 2.261, 5e-5);
  EXPECT_NEAR(r.CoefFlexionGlobal, 1.75008, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 1.22724, 5e-5);
  EXPECT_NEAR(r.VcuIzq, 1.28262, 5e-5);
  EXPECT_NEAR(r.VcuDer, 1.48415, 5e-5);
  EXPECT_NEAR(r.VdCantoIzq, 1.18738, 5e-5);
  EXPECT_NEAR(r.VdCantoDer, 1.577237, 5e-5);
  EXPECT_NEAR(r.CoefCortante, 0.94098, 5e-5);
  EXPECT_NEAR(r.LongCortante[0], 0.17151, 5e-5);
  EXPECT_NEAR(r.LongCortante[1], 0.463158, 5e-5);
  EXPECT_FALSE(r.LbCort[0]);
  EXPECT_TRUE(r.LbCort[1]);
  const std::array<double, 4> lv = {5.32, 0.57, 5.02, 0.81};
  for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r.TxLv[i], lv[i]);
  EXPECT_NEAR(r.EsbeltezLimite, 27.9595, 1e-3);
  const auto t = forjado::TextosResultadoForjSitu(r);
  EXPECT_EQ(t.TxtRes1, "1.23");
  EXPECT_EQ(t.TxtRes2, "0.94");
  // The cantilever relieves the span by 0.36823 only, so the active
  // deflection passes 4.5/400 = 1.125 cm (1.25 cm): Msg(291), (292), (293),
  // then the capacities' Msg(1390).
  EXPECT_TRUE(r.flecha_excede);
  EXPECT_GT(r.FlechaActiva, 4.5 / 400);
  // Its long-term deflection passes L/300 as well (Msg 1952).
  EXPECT_TRUE(r.flecha_diferida_excede);
  // The active deflection beyond 1.125 cm is beyond 1 cm under partitions:
  // the listing's failing line warns (945, it did not); the instantaneous
  // one stays within 4.5/350 = 1.29 cm.
  EXPECT_TRUE(r.flecha_un_cm_excede);
  // The cantilever's tip: the root uncracked (its T-section in hogging,
  // E = 850000 x 28^(1/3) = 2581101, the bars' n = 2.0e7/E = 7.74863 (art.
  // 38.4, 200000 N/mm2), As 6/34782.61 and 14/34782.61 at 0.031 as (n - 1)
  // As: from the flange's face yc = 0.0636448, Ib 1.924627e-4, Mf 272.618 x
  // 1.924627e-4/0.0636448 = 0.82440 above 0.455 x 1.1^2/2 + 0.2 x 1.1 =
  // 0.49528), E I 496.766 (501.408 at 2.1e7); the span's own E I continuous
  // at its far end (the worse of simple and fixed). The span's rib, b0 0.12
  // x h 0.20, Ib 8e-5; cracked with As = 4.025e-4 at d 0.169: rho1 =
  // 0.0198471, n rho1 = 0.153788, x = 0.169 x 0.153788 x (sqrt(1 +
  // 2/0.153788) - 1) = 0.0259902 x 2.742312 = 0.0712733, If = n As (d -
  // x)(d - x/3) = 3.118825e-3 x 0.0977267 x 0.1452422 = 4.426876e-5
  // (4.573853e-5 at 2.1e7); under its service moment with the
  // root's 0.368225 and its continuous end's statics (an end span of three
  // spans, the fewest-hogging of 2 to 5: the permanent 0.245 with every
  // span loaded, q L2/10 = 0.496125, less the root's carry-over
  // 0.368225/3.75 = 0.098193, 0.397932; the use 0.21 on alternate spans,
  // the cantilever bare, q L2/20 = 0.212625; 0.610557 within 1.3775/1.5),
  // Ma = 0.455 x 20.25/8 - (0.368225 + 0.610557)/2 = 1.151719 - 0.489391
  // = 0.662328 (the carry-over left out, 0.70875 at that end, read
  // 0.613231; q L2/12 for every load, 0.767813, read 0.5837), cracks at
  // EHE-08's fct,m,fl = (1.6 - 0.20) x 0.30 x 20^(2/3) x 100 = 1.4 x
  // 221.0419 = 309.459 t/m2 (art. 39.1): Mf = 309.459 x 0.12 x 0.20^2/6 =
  // 0.247567, (0.247567/0.662328)^3 = 0.052223, Ie = 4.426876e-5 +
  // 0.052223 x 3.573124e-5 = 4.613474e-5, E I 2581101 x 4.613474e-5 =
  // 119.078 (122.674 at 2.1e7). At 2.1e7 and EHE-98's 0.37 x 736.8063 =
  // 272.618 (Mf 0.218094, at the old Ma 0.5837: Ie 4.75257e-5, E I 122.669)
  // the use load on the span alone turned the root back, lifting the tip:
  // self-weight -1.847199e-3, finishes and tip 1.657482e-3, partitions
  // -2.383326e-3, use -4.766651e-3 m. Of these the cantilever's own bending
  // (E I 501.408 then) is 1.1^4 x 0.175/8/501.408 = 6.38745e-5 (self-weight)
  // and 1.1^3 x (1.1 x 0.07/8 + 0.2/3)/501.408 = 2.025181e-4 (finishes and
  // tip); at E I 122.674 the rest was -1.911074e-3 (self-weight), 1.454964e-3
  // (finishes and tip), -2.383230e-3 (partitions), -4.766459e-3 (use).
  // Now the cantilever's own share times 501.408/496.766 = 1.009345:
  // 6.447141e-5 and 2.044106e-4; the rest times 122.674/119.078 = 1.030194:
  // self-weight 6.447141e-5 - 1.968778e-3 = -1.904306e-3, finishes and tip
  // 2.044106e-4 + 1.498896e-3 = 1.703306e-3, partitions -2.455190e-3, use
  // -4.910379e-3.
  // lambda = 1/(1 + 50 x 4.025e-4/(0.12 x 0.169)) = 0.501918; stages xi 0.7,
  // 0.8, 1.0 (k3 1), psi2 0.3. Active, the whole use load at once and its
  // psi2 share creeping: 0.501918 x 1.3 = 0.652494 x -1.904306e-3 + 1.652494
  // x -2.455190e-3 + 1.602302 x 1.703306e-3 + (1 + 0.3 x 0.501918) =
  // 1.150575 x -4.910379e-3 = -1.242549e-3 - 4.057187e-3 + 2.729211e-3 -
  // 5.649759e-3 = -8.220284e-3 m, beyond 2 x 1.10/400 = 0.55 cm (Msg 1927);
  // quasi-permanent (1 + 0.501918 x 1.5) x -1.904306e-3 + 1.652494 x
  // -2.455190e-3 + 1.602302 x 1.703306e-3 + 1.501918 x 0.3 x -4.910379e-3 =
  // -3.338014e-3 - 4.057187e-3 + 2.729211e-3 - 2.212496e-3 = -6.878486e-3 m
  // within 2 x 1.10/300 = 0.7333 cm. (At 2.1e7: -0.79720 and -0.66680 cm.)
  // All that with the tip load relieving the span as a sure load. The tip
  // load's nature is not asked: it relieves the span's service moment by
  // nothing. The root then holds its own loads' 0.245 x 1.1^2/2 = 0.148225
  // (0.605 per t/m); the continuous end's fewest-hogging beam, per t/m:
  // two spans 20.25/8 - 0.605/4 = 2.38, three 2.025 - 0.605/3.75 =
  // 1.863667, four 2.169643 - 0.605 x 3.75/14 = 2.007589, five 2.131579 -
  // 0.605 x 14/52.25 = 1.969474: three, 0.245 x 1.863667 = 0.456598, with
  // the use 0.212625, 0.669223 (within 1.3775/1.5); Ma = 1.151719 -
  // (0.148225 + 0.669223)/2 = 0.742995, (0.247567/0.742995)^3 = 0.036993,
  // Ie = 4.426876e-5 + 0.036993 x 3.573124e-5 = 4.559057e-5, E I 117.674.
  // The span's share of each tip times 119.078/117.674 = 1.011936:
  // self-weight 6.447141e-5 - 1.992277e-3 = -1.927806e-3, finishes and tip
  // 2.044106e-4 + 1.516787e-3 = 1.721197e-3, partitions -2.484495e-3, use
  // -4.968990e-3. Active 0.652494 x -1.927806e-3 + 1.652494 x -2.484495e-3
  // + 1.602302 x 1.721197e-3 + 1.150575 x -4.968990e-3 = -8.322812e-3 m
  // (1/264 of 2 x 1.10), quasi-permanent 1.752877 x -1.927806e-3 +
  // 1.652494 x -2.484495e-3 + 1.602302 x 1.721197e-3 + 0.450575 x
  // -4.968990e-3 = -6.965847e-3 m (1/316).
  // The tip rises, and its 0.2 t, of unknown nature, may then be absent
  // (CTE DB SE table 4.1): the partitions 0.07 and use 0.14 on the span
  // alone, the self-weight 0.175 and finishes 0.07 everywhere, the root
  // turned as a joist of 2 to 5 equal 4.50 spans turns it (three-moment
  // equation, per t/m, hogging positive; root M = 1.1^2/2 = 0.605, L/3
  // 1.5, L/6 0.75, the span's own L^3/24 = 3.796875). Every span loaded,
  // the far support's moment and E I theta = 0.605 x 1.5 + 0.75 M_B -
  // 3.796875: two spans 2.38, -1.104375; three 1.863667, -1.491625; four
  // 2.007589, -1.383683; five 1.969474, -1.412270. The span alone, the
  // neighbour bare, the spans beyond loaded by turns (1, 3, 5): two L2/16
  // = 1.265625, three L2/20 = 1.0125, four 3 L2/56 = 1.084821 (4 M_B +
  // M_C = k, M_B + 3.75 M_C = 0.75 k, k = L2/4: M_B = 0.8 k/3.733333),
  // five L2/19 = 1.065789 (symmetric: 4 M_B + M_C = k, M_B + 5 M_C = k);
  // E I theta = 0.75 M_B - 3.796875: -2.847656, -3.0375, -2.983259,
  // -2.997533. Three spans turn the root back most under both. At E I
  // 117.674 (c/E I = 9.347870e-3) and the root's 496.766: self-weight
  // 1.1^4 x 0.175/8/496.766 + 0.175 x 9.347870e-3 x -1.491625 = 6.447138e-5
  // - 2.440115e-3 = -2.375644e-3; finishes 2.578855e-5 - 9.760462e-4 =
  // -9.502578e-4; partitions 0.07 x 9.347870e-3 x -3.0375 = -1.987591e-3;
  // use -3.975182e-3. Active 0.652494 x -2.375644e-3 + 1.602302 x
  // -9.502578e-4 + 1.652494 x -1.987591e-3 + 1.150575 x -3.975182e-3 =
  // -1.550095e-3 - 1.522600e-3 - 3.284482e-3 - 4.573745e-3 = -1.093092e-2
  // m (1/201 of 2.20; two spans -9.620e-3, four -1.0562e-2, five
  // -1.0660e-2); quasi-permanent 1.752877 x -2.375644e-3 + 1.602302 x
  // -9.502578e-4 + 1.652494 x -1.987591e-3 + 0.450575 x -3.975182e-3 =
  // -4.164212e-3 - 1.522600e-3 - 3.284482e-3 - 1.791118e-3 = -1.076241e-2
  // m, beyond 2.20/300 = 0.7333 cm: the tip fails both lines.
  EXPECT_NEAR(r.InerciaEfectiva, 4.559057e-5, 2e-10);
  EXPECT_NEAR(r.FlechaVueloIzq.activa, -0.0109309, 1e-6);
  EXPECT_NEAR(r.FlechaVueloIzq.casi_permanente, -0.0107624, 1e-6);
  EXPECT_TRUE(r.FlechaVueloIzq.activa_excede);
  EXPECT_TRUE(r.FlechaVueloIzq.casi_excede);
  EXPECT_LT(r.FlechaInstantanea, 4.5 / 350);
  EXPECT_FALSE(r.flecha_confort_excede);
  EXPECT_EQ(Numeros(r), (std::vector<int>{41, 291, forjado::kAvisoFlechaTotal, 945,
                                          forjado::kAvisoFlechaVueloIzq,
                                          forjado::kAvisoSinFisuracion}));
  EXPECT_EQ(r.AberturaVano, 0);
  EXPECT_EQ(r.AberturaApoyoIzq, 0);
  EXPECT_EQ(r.AberturaApoyoDer, 0);
}

// The minimum-ratio tests by span situation: no top bars and one bottom
// bar of 6 fail every test that is made.
TEST(RhForjSitu, CuantiasMinimasPorSituacion) {
  using forjado::kAvisoCasoDer1, forjado::kAvisoCasoIzq1, forjado::kAvisoCasoInf1;
  struct Caso {
    int tramo;
    bool izq, der;
  };
  for (const Caso c : {Caso{1, false, false}, Caso{2, false, true}, Caso{3, true, true},
                       Caso{4, true, true}, Caso{5, true, true}, Caso{6, true, false}}) {
    EntradaRhForjSitu e = prueba::RhForjSituA();
    e.forjado.tipo_tramo = c.tramo;
    for (auto& g : e.forjado.sup_izq) g.activo = false;
    for (auto& g : e.forjado.sup_der) g.activo = false;
    e.forjado.inferior[0] = forjado::GrupoBarras{true, 1, 6};
    const ResultadoForjadoSitu r = Calcula(e);
    SCOPED_TRACE(c.tramo);
    EXPECT_EQ(Tiene(r, kAvisoCasoIzq1), c.izq);
    EXPECT_EQ(Tiene(r, kAvisoCasoIzq1 - 1), c.izq);
    EXPECT_EQ(Tiene(r, kAvisoCasoDer1), c.der);
    EXPECT_EQ(Tiene(r, kAvisoCasoDer1 - 1), c.der);
    EXPECT_TRUE(Tiene(r, kAvisoCasoInf1));
    EXPECT_TRUE(Tiene(r, kAvisoCasoInf1 - 1));
  }
}

// The measured-steel predicate sets the geometric minimum; the limit
// ratio's column stays 1 only at exactly 40000, the B 400 S grade.
TEST(RhForjSitu, CuantiaMinimaPorAceroMedido) {
  struct Caso {
    double fyk, rho_min;
  };
  for (const Caso c : {Caso{22000, 0.004}, Caso{40000, 0.004}, Caso{41000, 0.004},
                       Caso{41500, 0.004}, Caso{41999, 0.004}, Caso{42000, 0.003},
                       Caso{50000, 0.003}}) {
    EntradaRhForjSitu e = prueba::RhForjSituA();
    e.forjado.fyk = c.fyk;
    const ResultadoForjadoSitu r = Calcula(e);
    EXPECT_DOUBLE_EQ(r.rho_min, c.rho_min) << c.fyk;
  }
  // Rib (a) with its rho 0.01283 >= 0.012, no cantilever: 18 in column 1
  // (40000), 14 in column 2 (40001 and 41000).
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.fyk = 40000;
  EXPECT_DOUBLE_EQ(Calcula(e).EsbeltezLimite, 18);
  e.forjado.fyk = 40001;
  EXPECT_DOUBLE_EQ(Calcula(e).EsbeltezLimite, 14);
  e.forjado.fyk = 41000;
  EXPECT_DOUBLE_EQ(Calcula(e).EsbeltezLimite, 14);
}

// An existing rib given by its bars places each face at its own bars as
// the new-design rib does (one routine). Rib (a) without shear
// reinforcement, top 2 d16 over each support, bottom 2 d10:
//   span d = 0.20 - 0.025 - 0.005 = 0.170, T = 2 pi 0.005^2 x 43478.26 =
//   6.82955 t, y = T/(1666.67 x 0.70) = 0.0058539, Mu = 6.82955 (0.170 -
//   0.0029270) = 1.14103 (the one cover from the top 16s gave d 0.167 and
//   1.12054); supports d = 0.20 - 0.025 - 0.008 = 0.167.
// Thicker top bars (20, 25; the hidden pickers' diameters too) never move
// the span. Given by its forces, each face stands at the diameters shown
// beside them (16 below and above): the span inside the stirrup its typed
// 1.2293 t stands for (one o6 at 43478.26: 0.28274e-4 x 43478.26), d =
// 0.20 - 0.025 - 0.006 - 0.008 = 0.161; each support at 0.025 + 0.008,
// d 0.167.
TEST(RhForjSitu, CadaCaraAlCantoDeSusBarras) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.cercos = forjado::kSinCercos;
  e.forjado.sup_izq[0] = e.forjado.sup_der[0] = forjado::GrupoBarras{true, 2, 16};
  e.diametros_sup = {16, 12, 16, 12};
  e.forjado.inferior[0] = forjado::GrupoBarras{true, 2, 10};
  const ResultadoForjadoSitu r = Calcula(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.170, 1e-12);
  EXPECT_NEAR(r.MuVano, 1.14103, 5e-5);
  EXPECT_NEAR(r.dApoyoIzq, 0.167, 1e-12);
  EXPECT_NEAR(r.dApoyoDer, 0.167, 1e-12);
  for (double phi : {20.0, 25.0}) {
    SCOPED_TRACE(phi);
    EntradaRhForjSitu g = e;
    g.forjado.sup_izq[0].diametro = g.forjado.sup_der[0].diametro = phi;
    g.diametros_sup = {phi, 12, phi, 12};
    const ResultadoForjadoSitu s = Calcula(g);
    ASSERT_TRUE(s.calculado);
    EXPECT_DOUBLE_EQ(s.MuVano, r.MuVano);
    EXPECT_DOUBLE_EQ(s.d, r.d);
  }
  EntradaRhForjSitu f = e;
  f.por_fuerzas = true;
  f.forjado.cercos = forjado::kCercos90;
  f.fuerza_sup_izq = f.fuerza_sup_der = {17.484, 0};
  f.fuerza_inferior = 6.82955;
  f.fuerza_cercos = {1.2293, 1.2293};
  f.sep_cercos_fuerzas = {15, 15};
  const ResultadoForjadoSitu p = Calcula(f);
  ASSERT_TRUE(p.calculado);
  EXPECT_NEAR(p.d, 0.161, 1e-5);
  EXPECT_NEAR(p.dApoyoIzq, 0.167, 1e-12);
  EXPECT_NEAR(p.dApoyoDer, 0.167, 1e-12);
}

// A rib given by its capacities takes each face's depth from what the
// window shows, never from a hidden picker. Isolated span, L 4.00, rib 10 /
// 70 / 25 + 5 (h 0.30), cover 30, fck 20, fy 240 (fcd 1333.33, fyd
// 20869.57), 0.975 + 0.21 t/m per rib, the panel's 1.5/1.15/1.35/1.5.
// Md = (1.35 x 0.975 + 1.5 x 0.21) 4^2/8 = 3.2625 t m (EHE art. 42.1):
//  bars: 2o16 + 2o12 below (6.2832 cm2, As fyd 13.113 t), 2o12 over each
//   support, stirrups o8: d = 0.30 - (4.0212 x 0.046 + 2.2619 x 0.044)/
//   6.2832 = 0.25472, y = 13.113/(1333.33 x 0.70) = 0.014049, Mu =
//   13.113 (0.25472 - 0.0070245) = 3.2481: 0.996, warned;
//  the same forces typed, o max 16 below and 12 above, the o8 stirrup
//   typed as 1.0490 t (0.50265e-4 x 20869.57): d = 0.30 - 0.030 - 0.008 -
//   0.008 = 0.254, Mu = 13.113 (0.254 - 0.0070245) = 3.2386: 0.993,
//   warned, whatever the hidden pickers hold (their o6 read 1.04, no
//   warning);
//  a stirrup typed as 4 t stands for 1000 sqrt(4 x 4/(pi x 20869.57)) =
//   15.62 mm: d = 0.30 - 0.030 - 0.01562 - 0.008 = 0.24638, Mu = 13.113 x
//   0.23936 = 3.1387: 0.962.
TEST(RhForjSitu, CapacidadesAlCantoDeLoQueSeMuestra) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  forjado::EntradaForjadoSitu& f = e.forjado;
  f.tipo_tramo = 5;
  f.luz = 4.0;
  f.luz_adyacente_izq = f.luz_adyacente_der = 0;
  f.ancho_vigueta = 10, f.intereje = 70, f.canto = 30, f.capa = 5;
  f.ppro = 0.975, f.conc = 0, f.sobr = 0.21, f.stab = 0;
  f.fck = 2000, f.fyk = 24000;
  f.inferior[0] = forjado::GrupoBarras{true, 2, 16};
  f.inferior[1] = forjado::GrupoBarras{true, 2, 12};
  f.sup_izq[0] = f.sup_der[0] = forjado::GrupoBarras{true, 2, 12};
  f.sup_izq[1] = f.sup_der[1] = forjado::GrupoBarras{false, 2, 12};
  f.cercos = forjado::kCercos90;
  f.cercos_izq = f.cercos_der = forjado::GrupoBarras{true, 1, 8};
  e.diametros_sup = {12, 12, 12, 12};
  e.recub_nominal = 0.030;
  const double Md = (1.35 * 0.975 + 1.5 * 0.21) * 16 / 8;
  const ResultadoForjadoSitu barras = Calcula(e);
  EXPECT_NEAR(barras.MuVano, 3.2481, 5e-4);
  EXPECT_NEAR(barras.MuVano / Md, 0.996, 5e-4);
  EXPECT_TRUE(Tiene(barras, 40));

  EntradaRhForjSitu c = e;
  c.por_fuerzas = true;
  c.fuerza_inferior = 13.113;
  c.fuerza_sup_izq = c.fuerza_sup_der = {4.72, 0};
  c.fuerza_cercos = {1.0490, 1.0490};
  c.sep_cercos_fuerzas = {15, 15};
  c.diam_inferior = 16, c.diam_superior = {12, 12};
  ResultadoForjadoSitu primero;
  for (double oculto : {6.0, 12.0, 25.0}) {
    SCOPED_TRACE(oculto);
    EntradaRhForjSitu g = c;
    g.diametros_sup = {oculto, oculto, oculto, oculto};
    for (auto* gs : {&g.forjado.sup_izq, &g.forjado.sup_der})
      for (auto& b : *gs) b.diametro = oculto, b.num = oculto / 3;
    g.forjado.inferior[0].diametro = oculto;
    g.forjado.cercos_izq.diametro = g.forjado.cercos_der.diametro = oculto;
    const ResultadoForjadoSitu r = Calcula(g);
    EXPECT_NEAR(r.d, 0.254, 1e-6);
    EXPECT_NEAR(r.MuVano, 3.2386, 5e-4);
    EXPECT_TRUE(Tiene(r, 40));
    if (oculto == 6.0) {
      primero = r;
      continue;
    }
    for (double forjado::ResultadoForjado::*x :
         {&forjado::ResultadoForjado::CoefFlexion, &forjado::ResultadoForjado::CoefCortante,
          &forjado::ResultadoForjado::FlechaActiva, &forjado::ResultadoForjado::MuApoyoIzq})
      EXPECT_DOUBLE_EQ(r.*x, primero.*x);
    EXPECT_EQ(r.TxLv, primero.TxLv);
  }
  c.fuerza_cercos = {4, 4};
  c.sep_cercos_fuerzas = {10, 10};
  const ResultadoForjadoSitu cuatro = Calcula(c);
  EXPECT_NEAR(cuatro.d, 0.24638, 1e-5);
  EXPECT_NEAR(cuatro.MuVano / Md, 0.962, 5e-4);
}

// "G" has no quasi-permanent or frequent live load.
TEST(RhForjSitu, UsoGSinCargaCuasipermanente) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.uso = "G";
  const ResultadoForjadoSitu r = Calcula(e);
  EXPECT_EQ(r.escalones[5], 0);
  EXPECT_EQ(r.escalones[6], 0);
}

// A point load over the left support (a = 0.10 < c1/2 = 0.15) adds to the
// simply supported span's largest moment but nothing to the face shears.
TEST(RhForjSitu, CargaSobreApoyoSoloEnM0) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  const ResultadoForjadoSitu sin = Calcula(e);
  e.forjado.P = 1.0, e.forjado.pos_carga = 0.10;
  const ResultadoForjadoSitu con = Calcula(e);
  // P at the larger load factor (its nature is not asked), 1.5 x 1.0 =
  // 1.5; the shear vanishes at x = 3 - 1.5 x 0.10/(0.64575 x 6) = 2.96129:
  // 0.64575 x 2.96129 x 3.03871/2 + 1.5 x 0.10 x 3.03871/6 = 2.90539 +
  // 0.07597 = 2.98136, 0.07548 over q L^2/8 = 2.90588.
  EXPECT_NEAR(con.M0, 2.98136, 1e-5);
  EXPECT_NEAR(con.M0 - sin.M0, 0.07548, 1e-5);
  EXPECT_NEAR(con.VdCaraIzq, sin.VdCaraIzq, 1e-12);
  EXPECT_NEAR(con.VdCaraDer, sin.VdCaraDer, 1e-12);
}

// A cantilever box unticked (or grey, read as not ticked) gives none: a1 =
// 0 and a root moment of 0.001. The tip load enters the root at the
// larger load factor (its nature is not asked) and none of the span's
// relief, which is the permanent load's at the favourable 1.00, whatever
// the panel's concrete factor: 0.4 t on 1.50 m: root 1.5 x 0.6 + q
// 1.5^2/2 = 0.9 + 0.72647 = 1.62647.
TEST(RhForjSitu, VoladizoConFactoresDeCarga) {
  EntradaRhForjSitu e = prueba::RhForjSituB();
  e.forjado.voladizo_izq = false;
  const ResultadoForjadoSitu sin = Calcula(e, kSistemaSI);
  EXPECT_EQ(sin.VueloIzq, 0);
  EXPECT_DOUBLE_EQ(sin.MdVueloIzq, 0.001);
  e.forjado.voladizo_izq = true;
  e.forjado.long_voladizo_izq = 1.50, e.forjado.P_voladizo_izq = 0.4;
  e.gammaC = 1.0;
  const ResultadoForjadoSitu con = Calcula(e, kSistemaSI);
  EXPECT_NEAR(con.MdVueloIzq, 1.5 * 0.6 + 0.64575 * 2.25 / 2, 1e-9);
  // Relief: 0.245 x 2.25/2 = 0.275625 (0.875625 with the tip's 0.6).
  EXPECT_NEAR(con.mcL, 0.275625, 1e-9);
  // The concrete's factor enters the sections only: the relief and the
  // root stay, and the coefficient does not rise with it.
  double antes = Calcula(e, kSistemaSI).CoefFlexion;
  for (double gc : {1.5, 2.0}) {
    e.gammaC = gc;
    const ResultadoForjadoSitu r = Calcula(e, kSistemaSI);
    EXPECT_NEAR(r.mcL, 0.275625, 1e-9) << gc;
    EXPECT_NEAR(r.MdVueloIzq, con.MdVueloIzq, 1e-12) << gc;
    EXPECT_LE(r.CoefFlexion, antes + 1e-12) << gc;
    antes = r.CoefFlexion;
  }
}

// "Greca" counts half of each end's force, from bars and from typed
// capacities; each end its own (1 bar 6 at 15 left, 2 bars 6 right).
TEST(RhForjSitu, GrecaMitadDeCadaExtremo) {
  for (bool fuerzas : {false, true}) {
    EntradaRhForjSitu e = prueba::RhForjSituA();
    e.forjado.cercos_der = forjado::GrupoBarras{true, 2, 6};
    e.por_fuerzas = fuerzas;
    e.fuerza_sup_izq = e.fuerza_sup_der = {9.83455, 0};
    e.fuerza_inferior = 13.38592;
    e.fuerza_cercos = {1.22931, 2.45863};
    e.sep_cercos_fuerzas = {15, 15};
    e.diam_inferior = 14, e.diam_superior = {12, 12};
    const ResultadoForjadoSitu cercos = Calcula(e);
    e.forjado.cercos = forjado::kCercosMitad;
    const ResultadoForjadoSitu greca = Calcula(e);
    SCOPED_TRACE(fuerzas);
    // Vsu = 0.9 x 0.169 x 1.22931 x (40000/43478.26) x 100/15 = 1.14680.
    EXPECT_NEAR(cercos.VsuIzq, 1.14680, 5e-5);
    EXPECT_NEAR(cercos.VsuDer, 2 * 1.14680, 1e-4);
    EXPECT_NEAR(greca.VsuIzq, 1.14680 / 2, 5e-5);
    EXPECT_NEAR(greca.VsuDer, 1.14680, 5e-5);
  }
}

// Solid zones: a zone widens the support (MuIzq over the rib spacing, the
// cantilever's MuNervioIzq over the web); the re-check runs only at an end
// with a zone, with that end's own stirrups, and raises the coefficient
// only when both ends have one and pass.
TEST(RhForjSitu, MacizadosPorExtremo) {
  // Rib (a) on 1 bar 6 at 30 cm left and 12 cm right, live load 0.60 t/m:
  // q = 0.33075 + 1.5 x 0.67 = 1.33575; loads at d q x 2.681 = 3.58115;
  // each end with its own support's moment by the statics of the worst of
  // 3 to 5 spans of 6.00 (the joist beyond unknown; g 0.33075 on all, u
  // 1.005 where worst), four with this the second and u on spans 1, 2 and
  // 4: 3/28 g L^2 + 27/224 u L^2 = 1.27575 + 4.36098 = 5.63673 (three
  // spans read 5.41170; q L^2/12 = 4.00725 a fixed end's), against the
  // other's bars, 1.42024 (its statics' g L^2/14 + u L^2/56 = 0.85050 +
  // 0.64607 = 1.49657 lend no less): (5.63673 - 1.42024)/6 = 0.70275, VdL
  // = VdR = 4.28390; capacities Vcu 1.22994 plus Vsu 1.14681 x 15/30 =
  // 0.57340 (left, 1.80334) and x 15/12 = 1.43351 (right, 2.66345):
  // 1.80334/4.28390 = 0.42096.
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.sobr = 0.60;
  e.forjado.sep_cercos_izq = 30, e.forjado.sep_cercos_der = 12;
  const ResultadoForjadoSitu sin = Calcula(e);
  EXPECT_NEAR(sin.CoefCortante, 0.42096, 5e-5);
  EXPECT_FALSE(Tiene(sin, 914));
  EXPECT_FALSE(Tiene(sin, 915));

  // A left zone of 210 cm: Mu over 0.70, y = 9.83455/(0.70 x 1666.67) =
  // 0.0084296, Mu = 9.83455 (0.169 - 0.0042148) = 1.62057; the web keeps
  // 1.42024. VdL keeps 4.28390 (the right's 1.42024 against its own
  // 5.63673); VdR = 3.58115 + (5.63673 - 1.49657)/6 = 4.27118 (the left's
  // 1.62057 lends no more than its statics' 1.49657). Left re-check with
  // its own stirrups at the zone's end, 2.10 - 0.169 beyond d: 4.28390 -
  // 1.941 q = 1.70457 < 1.80334: Msg(914) (a 200 cm zone, 1.83814, does
  // not pass). The right end has no zone: no Msg(915), and the coefficient
  // keeps the ratio at d, 1.80334/4.28390 = 0.42096.
  e.forjado.macizado_izq = true, e.forjado.long_macizado_izq = 210;
  const ResultadoForjadoSitu izq = Calcula(e);
  EXPECT_NEAR(izq.MuApoyoIzq, 1.62057, 5e-5);
  EXPECT_NEAR(izq.MuNervioIzq, 1.42024, 5e-5);
  EXPECT_NEAR(izq.VdCantoDer, 4.27118, 5e-5);
  EXPECT_TRUE(Tiene(izq, 914));
  EXPECT_FALSE(Tiene(izq, 915));
  EXPECT_NEAR(izq.CoefCortante, 0.42096, 5e-5);

  // Both zones: both ends 3.58115 + (5.63673 - 1.49657)/6 = 4.27118; the
  // joists' first sections at the zones' ends, 2.10 - 0.169 beyond d:
  // 4.27118 - 1.33575 x 1.941 = 1.69184 at both ends; kl =
  // 1.80334/1.69184 = 1.06590, kr = 2.66345/1.69184 = 1.57429: the
  // coefficient rises to 1.06590.
  e.forjado.macizado_der = true, e.forjado.long_macizado_der = 210;
  const ResultadoForjadoSitu ambos = Calcula(e);
  EXPECT_TRUE(Tiene(ambos, 914));
  EXPECT_TRUE(Tiene(ambos, 915));
  EXPECT_NEAR(ambos.CoefCortante, 1.06590, 5e-5);
}

// An isolated span without cantilevers has no service support moment:
// its supports get no crack width (the new-design check sizes one under
// Mu/gamma).
TEST(RhForjSitu, ApoyoAisladoSinAbertura) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.tipo_tramo = 1;
  const ResultadoForjadoSitu r = Calcula(e);
  EXPECT_EQ(r.AberturaApoyoIzq, 0);
  EXPECT_EQ(r.AberturaApoyoDer, 0);
  EXPECT_GT(r.AberturaVano, 0);
}

// The allowed crack width by the exposure lists, rules in order: general 0
// with specific 0 -> 0.4; general 2 -> 0.3, then specific 5 -> 0.2.
TEST(RhForjSitu, AberturaAdmisiblePorExposicion) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  EXPECT_DOUBLE_EQ(Calcula(e).AberturaMaxima, 0.4);
  e.forjado.amb_general = 2, e.forjado.amb_especifico = 5;
  EXPECT_DOUBLE_EQ(Calcula(e).AberturaMaxima, 0.2);
}

// Msg(919) of an existing rib compares the span capacity with half the
// isolated span's moment M1 (cantilever relief included), not with the
// continuous span's table moment; the new-design rib keeps the latter.
// Rib (a), interior, bottom 1 d12 inside the 6 mm stirrups: d = 0.20 -
// 0.025 - 0.006 - 0.006 = 0.163; T = pi 0.006^2 x 43478.26 = 4.91729, y =
// T/(0.70 x 1666.67) = 0.0042148, MuVano = 4.91729 (0.163 - 0.0021074) =
// 0.79115; M1 = q L^2/8 = 0.64575 x 36/8 = 2.90588, half 1.45294 >
// 0.79115: Msg(919); the table moment q L^2/16 = 1.45294, half 0.72647 <
// 0.79115: none in the new-design check.
TEST(RhForjSitu, Aviso919ContraLaMitadDelMomentoAislado) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.inferior[0] = forjado::GrupoBarras{true, 1, 12};
  const ResultadoForjadoSitu r = Calcula(e);
  EXPECT_NEAR(r.MuVano, 0.79115, 5e-5);
  EXPECT_NEAR(r.Miso, 2.90588, 5e-5);
  EXPECT_NEAR(r.MdVano, 1.45294, 5e-5);
  EXPECT_TRUE(Tiene(r, 919));
  forjado::EntradaForjadoSitu nuevo = e.forjado;
  nuevo.fcd = 2500 / 1.5, nuevo.fyd = 50000 / 1.15, nuevo.recub = 0.031;
  nuevo.coef_may_ponderado = 0.64575 / 0.455;
  const ResultadoForjadoSitu n = forjado::CalcForjadoSitu(nuevo);
  ASSERT_TRUE(n.calculado);
  EXPECT_NEAR(n.MuVano, 0.79115, 5e-5);
  EXPECT_FALSE(Tiene(n, 919));
}

// Msg(439)/(440) only on a side with a cantilever: an isolated rib with no
// top bars has no root to hold.
TEST(RhForjSitu, AvisoDeVoladizoSoloConVoladizo) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.tipo_tramo = 1;
  for (auto& g : e.forjado.sup_izq) g.activo = false;
  for (auto& g : e.forjado.sup_der) g.activo = false;
  ResultadoForjadoSitu r = Calcula(e);
  EXPECT_FALSE(Tiene(r, 439));
  EXPECT_FALSE(Tiene(r, 440));
  // A left cantilever of 1 m on a web without top bars: 439 alone.
  e.forjado.voladizo_izq = true, e.forjado.long_voladizo_izq = 1.0;
  e.forjado.P_voladizo_izq = 0;
  r = Calcula(e);
  EXPECT_TRUE(Tiene(r, 439));
  EXPECT_FALSE(Tiene(r, 440));
}

// Refusals before anything is worked out.
TEST(RhForjSitu, Rechazos) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaRhForjSitu&);
    int msg;
  };
  const Caso casos[] = {
      {"gamma c 0", [](EntradaRhForjSitu& e) { e.gammaC = 0; }, 1925},
      {"gamma s negative", [](EntradaRhForjSitu& e) { e.gammaS = -1; }, 1925},
      {"cover NO", [](EntradaRhForjSitu& e) { e.forjado.recub_no = true; }, 1843},
      {"no loads",
       [](EntradaRhForjSitu& e) { e.forjado.ppro = e.forjado.conc = e.forjado.sobr = e.forjado.stab = 0; },
       1835},
      {"use H", [](EntradaRhForjSitu& e) { e.forjado.uso = "H"; }, 1690},
      {"right stirrup spacing 0",
       [](EntradaRhForjSitu& e) { e.forjado.sep_cercos_der = 0; }, 1837},
      {"typed spacing 0",
       [](EntradaRhForjSitu& e) {
         e.por_fuerzas = true;
         e.fuerza_inferior = 10;
         e.sep_cercos_fuerzas = {15, 0};
       },
       1837},
      {"typed bottom 0",
       [](EntradaRhForjSitu& e) { e.por_fuerzas = true; e.sep_cercos_fuerzas = {15, 15}; },
       1845},
      {"negative force",
       [](EntradaRhForjSitu& e) { e.por_fuerzas = true; e.fuerza_sup_izq = {-1, 0}; }, 7},
      {"fck 0", [](EntradaRhForjSitu& e) { e.forjado.fck = 0; }, 1842},
  };
  for (const Caso& c : casos) {
    EntradaRhForjSitu e = prueba::RhForjSituA();
    c.cambia(e);
    const ResultadoForjadoSitu r = Calc_Rh_ForjSitu(e, kSistemaTecnico);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
  }
  // "Ninguno" reads no spacing.
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.cercos = forjado::kSinCercos;
  e.forjado.sep_cercos_izq = e.forjado.sep_cercos_der = 0;
  EXPECT_TRUE(Calc_Rh_ForjSitu(e, kSistemaTecnico).calculado);
}

// Each end's solid-zone re-check with that end's own bars. Rib (a) with no
// top bars over the right support and a 20 cm solid zone on the left.
// Loads at d 1.73125 on the left (d 0.169). The solid left support over the 0.70
// flange: T = 2 pi 0.006^2 x 43478.3 = 9.8347 t, y = T/(0.70 x 1666.67) =
// 0.00843, Mu = 9.8347 (0.169 - 0.0042) = 1.621, below q L^2/12 = 1.93725:
// credited 1.621; the right nothing (no top bars hold no moment, neither a
// negative one). Each end's own shear takes its support's moment by the
// statics of the worst of 3 to 5 spans of 6.00 (the joist beyond unknown;
// g 0.33075 on all, u 0.315 where worst), four with this the second and u
// on spans 1, 2 and 4: 3/28 g L^2 + 27/224 u L^2 = 1.27575 + 1.36688 =
// 2.64263 (three spans read 2.51370; q L^2/12 = 1.93725 a fixed end's;
// what the bars cannot hold is shed, which the shear may not count on),
// the other end's credited one, never more than its statics' g L^2/14 + u
// L^2/56 = 1.05300 in that arrangement, relieving: dML = (2.64263 - 0)/6
// = 0.44044, VdL = 1.73125 + 0.44044 = 2.17169 at the left top bars' d
// 0.169; the right end, without top bars, at the span's d 0.162 (the
// bottom 14s inside the 6 mm stirrups): VdR = 0.64575 (3 - 0.15 - 0.162) +
// (2.64263 - min(1.621, 1.05300))/6 = 1.73578 + 0.26494 = 2.00072.
// Right: no tension bars, Vcu 0, Vsu 0.9 x 0.162 x 1.13097 x 100/15 =
// 1.09930: 1.09930/2.00072 = 0.54945,
// Msg 41. Left, with its own 2 d12: Vcu 1.22994 + Vsu 1.14681 = 2.37675
// against 2.17169 - 0.64575 x 0.20 = 2.04254: 1.1636, Msg 914; the right
// end has no solid zone, so the coefficient stays.
TEST_F(RhForjSituTextos, MacizadoIzquierdoConSusPropiasBarras) {
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.sup_der[0].activo = false;
  e.forjado.macizado_izq = true;
  e.forjado.long_macizado_izq = 20;
  const ResultadoForjadoSitu r = Calc_Rh_ForjSitu(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.mR, 0.0, 1e-12);
  EXPECT_NEAR(r.mL, 1.621, 1e-3);
  EXPECT_NEAR(r.VdCantoIzq, 2.17169, 2e-4);
  EXPECT_NEAR(r.VdCantoDer, 2.00072, 2e-4);
  EXPECT_NEAR(r.VcuIzq, 1.22994, 5e-5);
  EXPECT_NEAR(r.VcuDer, 0.0, 1e-12);
  EXPECT_NEAR(r.CoefCortante, 0.54945, 2e-4);
  EXPECT_NEAR((r.VcuIzq + r.VsuIzq) / (r.VdCantoIzq - r.q * 0.20), 1.1636, 1e-3);
  EXPECT_TRUE(Tiene(r, 914));
  EXPECT_FALSE(Tiene(r, 915));
  EXPECT_TRUE(Tiene(r, 41));
  // With the right end's top bars back every end passes at d, and the left
  // zone's re-check still applies and says so: its capacity 1.22994 +
  // 1.14681 = 2.37675 against less than VdCantoIzq (the zone's load q x
  // 0.20 = 0.12915 off it), below 2.37675 as the coefficient is at least 1.
  {
    EntradaRhForjSitu b = e;
    b.forjado.sup_der[0].activo = true;
    const ResultadoForjadoSitu p = Calc_Rh_ForjSitu(b, kSistemaTecnico);
    ASSERT_TRUE(p.calculado);
    EXPECT_GE(p.CoefCortante, 1.0);
    EXPECT_NEAR(p.VcuIzq + p.VsuIzq, 2.37675, 1e-4);
    EXPECT_LT(p.VdCantoIzq - p.q * 0.20, p.VcuIzq + p.VsuIzq);
    EXPECT_TRUE(Tiene(p, 914));
    EXPECT_FALSE(Tiene(p, 915));
    EXPECT_FALSE(Tiene(p, 41));
  }
  // The panel's concrete factor reaches the concrete share: 0.15/1.2 in
  // place of 0.15/1.5, 1.22994 x 1.5/1.2 = 1.53743.
  e.gammaC = 1.2;
  const ResultadoForjadoSitu g = Calc_Rh_ForjSitu(e, kSistemaTecnico);
  ASSERT_TRUE(g.calculado);
  EXPECT_NEAR(g.VcuIzq, 1.22994 * 1.5 / 1.2, 5e-5);
}

}  // namespace
}  // namespace zv::rh_forj_situ_test

namespace zv {
namespace {

// The panel's concrete factor reaches both concrete shear terms of an
// existing rib: 0.15/gc with stirrups (rib a), 0.18/gc and the minimum
// 0.075/gc without (rib b), so gc 2.00 leaves 1.5/2.00 = 0.75 of each share
// the code's 1.5 gives; the bars, d and rho do not depend on gc.
TEST(RhForjSitu, ElGammaCDelPanelLlegaAlCortante) {
  for (const auto& base : {prueba::RhForjSituA(), prueba::RhForjSituB()}) {
    EntradaRhForjSitu e = base;
    const forjado::ResultadoForjadoSitu r15 = Calc_Rh_ForjSitu(e, kSistemaSI);
    e.gammaC = 2.0;
    const forjado::ResultadoForjadoSitu r20 = Calc_Rh_ForjSitu(e, kSistemaSI);
    ASSERT_TRUE(r15.calculado && r20.calculado);
    EXPECT_NEAR(r20.VcuIzq, 0.75 * r15.VcuIzq, 1e-9);
    EXPECT_NEAR(r20.VcuDer, 0.75 * r15.VcuDer, 1e-9);
    EXPECT_NEAR(r20.Vmin, 0.75 * r15.Vmin, 1e-9);
  }
}

}  // namespace
}  // namespace zv

namespace zv::rh_forj_situ_test {
namespace {

// The same steel given by its bars and by its capacities reads the same
// cantilever tips. Rib (a) as an isolated span of 4.50 m with a cantilever
// of 1.20 m at each end, no shear reinforcement, bottom 2 Ø14, over the
// left root 2 Ø16 and 1 Ø12, over the right 2 Ø12; as capacities at fyd
// 50000/1.15 = 43478.26: 2 x 2.0106e-4 = 4.0212e-4 m2 -> 17.4835 t, 1.1310e-4
// -> 4.9173 t, 2.2619e-4 -> 9.8346 t, bottom 3.0788e-4 -> 13.3859 t, with
// the largest bars shown beside them (16 and 12 above, 14 below). The
// capacities know no thinner bar than the one shown, so a root stands at
// its thickest top bar, 0.025 + 0.008 = 0.033 in both modes; by its bars
// the left root stood at their centroid, 0.025 + (512 x 8 + 144 x 6)/656
// mm = 0.0325610, a stiffer root and a tip 0.03 % apart.
TEST(RhForjSitu, LaMismaArmaduraEnBarrasYEnCapacidadesDaLasMismasPuntas) {
  EntradaRhForjSitu b = prueba::RhForjSituA();
  forjado::EntradaForjadoSitu& f = b.forjado;
  f.tipo_tramo = 1, f.luz = 4.5;
  f.luz_adyacente_izq = f.luz_adyacente_der = 0;
  f.voladizo_izq = f.voladizo_der = true;
  f.long_voladizo_izq = f.long_voladizo_der = 1.2;
  f.cercos = forjado::kSinCercos;
  f.sup_izq = {forjado::GrupoBarras{true, 2, 16}, forjado::GrupoBarras{true, 1, 12}};
  f.sup_der = {forjado::GrupoBarras{true, 2, 12}, forjado::GrupoBarras{false, 1, 12}};
  b.diametros_sup = {16, 12, 12, 0};
  const float fyd = static_cast<float>(50000.0 / 1.15);
  EntradaRhForjSitu c = b;
  c.por_fuerzas = true;
  c.fuerza_sup_izq = {AreaBarras(2, 16, fyd), AreaBarras(1, 12, fyd)};
  c.fuerza_sup_der = {AreaBarras(2, 12, fyd), 0.0};
  c.fuerza_inferior = AreaBarras(2, 14, fyd);
  c.diam_inferior = 14, c.diam_superior = {16, 12};
  const ResultadoForjadoSitu rb = Calcula(b), rc = Calcula(c);
  ASSERT_TRUE(rb.calculado && rc.calculado);
  for (const auto& [vb, vc] : {std::pair{rb.FlechaVueloIzq, rc.FlechaVueloIzq},
                               std::pair{rb.FlechaVueloDer, rc.FlechaVueloDer}}) {
    ASSERT_TRUE(vb.hay && vc.hay);
    EXPECT_NEAR(vc.activa, vb.activa, 1e-6 * std::fabs(vb.activa));
    EXPECT_NEAR(vc.casi_permanente, vb.casi_permanente, 1e-6 * std::fabs(vb.casi_permanente));
  }
}

}  // namespace
}  // namespace zv::rh_forj_situ_test
