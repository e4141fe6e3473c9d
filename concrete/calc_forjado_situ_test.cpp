#include "concrete/calc_forjado_situ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "concrete/calc_forjado.h"
#include "concrete/forjado_pasos.h"
#include "concrete/forjado_prueba.h"
#include "concrete/forjado_textos.h"
#include "core/app_error.h"
#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::forjado {
namespace {

std::vector<int> SituNumeros(const ResultadoForjado& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

TEST(CalcForjadoSitu, NervioAisladoSinArmaduraDeCortante) {
  const auto r = CalcForjadoSitu(NervioA());
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  // Each face at its own bars: the span to the 14 mm bottom bars, d = 0.20
  // - 0.025 - 0.007 = 0.168; each support to its 12 mm top bars, 0.20 -
  // 0.025 - 0.006 = 0.169. q = 1.35*0.245 + 1.5*0.21; M0 = 0.64575*4.5^2/8.
  EXPECT_NEAR(r.d, 0.168, 1e-9);
  EXPECT_NEAR(r.dApoyoIzq, 0.169, 1e-9);
  EXPECT_NEAR(r.dApoyoDer, 0.169, 1e-9);
  EXPECT_NEAR(r.q, 0.64575, 1e-9);
  EXPECT_NEAR(r.M0, 1.634555, 1e-5);
  // Span: T = 2 pi 0.007^2 * 43478.26 = 13.3859; y = T/(1666.67*0.70) =
  // 0.011474; Mu = 13.3859 (0.168 - 0.005737) = 2.1720.
  EXPECT_NEAR(r.MuVano, 2.1720, 5e-4);
  // Support, web 0.12: T = 2 pi 0.006^2 * 43478.26 = 9.8346; y = 9.8346/
  // (1666.67*0.12) = 0.049173; Mu = 9.8346 (0.169 - 0.024586) = 1.4202.
  EXPECT_NEAR(r.MuApoyoIzq, 1.4202, 5e-4);
  // Isolated, no cantilevers: MuVano/M0 = 2.1720/1.634555 = 1.3288.
  EXPECT_NEAR(r.CoefFlexion, 1.3288, 5e-4);
  // xi = 1 + sqrt(0.2/0.169) = 2.088, capped at 2 under EHE-08.
  EXPECT_DOUBLE_EQ(r.xi, 2.0);
  // rho = 2.2619e-4/(0.12*0.169) = 0.011153; 0.1*2*(0.011153*2500)^(1/3)
  // *0.12*0.169*100 = 1.2299; x1.2 = 1.4759 >= Vmin = 5*2^1.5*5*0.02028
  // = 1.4340.
  EXPECT_NEAR(r.Vmin, 1.4340, 5e-4);
  EXPECT_NEAR(r.VcuIzq, 1.4759, 5e-4);
  // VdL = 0.64575 (2.25 - 0.15 - 0.169) = 1.2469; 1.4759/1.2469 = 1.1837.
  EXPECT_NEAR(r.VdCantoIzq, 1.2469, 5e-4);
  EXPECT_NEAR(r.CoefCortante, 1.1837, 5e-4);
  // rho of the steel M0 needs over the flange (q = 0.70*1666.67 = 1166.67
  // t/m): y = 0.168 - sqrt(0.028224 - 2*1.634555/1166.67) = 0.0085575, T =
  // 9.98377, over b0 h: 9.98377/(43478.26*0.024) = 0.0095678; B 500 S, K 1:
  // C = 14 + (0.012 - 0.0095678)(20 - 14)/0.008 = 15.8242; L/d = 4.5/0.168
  // = 26.786 > 15.82.
  EXPECT_NEAR(r.rho, 0.0095678, 1e-6);
  EXPECT_NEAR(r.C, 15.8242, 1e-3);
  EXPECT_NEAR(r.Esbeltez, 26.786, 1e-3);
  EXPECT_TRUE(r.esbeltez_excede);
  EXPECT_DOUBLE_EQ(r.TxLv[0], 0.75);  // 0.30 + 0.45
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.57);  // 0.30 + 0.27
  const auto n = SituNumeros(r);
  EXPECT_NE(std::find(n.begin(), n.end(), 292), n.end());
  EXPECT_EQ(std::find(n.begin(), n.end(), 40), n.end());
  EXPECT_EQ(std::find(n.begin(), n.end(), 41), n.end());
  // Nothing reinforced: the whole length from each support needs it where
  // the shear exceeds 1.4759: x = 2.25 - 1.4759/0.64575 = -0.0356 -> 0.
  EXPECT_EQ(r.LongCortante[0], 0);
  EXPECT_FALSE(r.LbCort[0]);
}

// Rib (b): rib (a) as an end span continuous at the right (OpTramo(0)),
// a left cantilever of 1.10 m with 0.2 t at its tip, 0.3 t at 1.50 m,
// stirrups 1 bar 6 at 15 cm on both sides, EHE-98 with normal control
// (1.5/1.6), use B.
EntradaForjadoSitu NervioB() {
  auto e = NervioA();
  e.tipo_tramo = 2;
  e.voladizo_izq = true, e.long_voladizo_izq = 1.10, e.P_voladizo_izq = 0.2;
  e.P = 0.3, e.pos_carga = 1.5;
  e.cercos = kCercos90;
  e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
  e.sep_cercos_izq = e.sep_cercos_der = 15;
  e.ehe = 1998;
  e.gamma_g = 1.5, e.gamma_q = 1.6;
  e.coef_may_ponderado = 0.7035 / 0.455;
  e.uso = "B";
  return e;
}

TEST(CalcForjadoSitu, NervioExtremoConVoladizoYCercos) {
  const auto e = NervioB();
  const auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  // q = 1.5*0.245 + 1.6*0.21 = 0.7035; the point loads at the larger load
  // factor (their nature is not asked): P = 1.6*0.3 = 0.48.
  // Cantilever: the relief its permanent load's at the favourable factor
  // 1.00, the tip load (its nature unknown) not at all: ML0 = 1.21*0.245/2
  // = 0.148225 (0.36823 with the tip at 1.00); the root with the tip load
  // at 1.6:
  // MdVueloIzq = 1.6*1.1*0.2 + 0.7035*1.21/2 = 0.352 + 0.42562 = 0.77762;
  // VvL = 0.32 + 0.77385 = 1.09385.
  EXPECT_NEAR(r.mcL, 0.148225, 1e-9);
  EXPECT_NEAR(r.MdVueloIzq, 0.77762, 1e-5);
  EXPECT_NEAR(r.VvL, 1.09385, 1e-5);
  EXPECT_EQ(r.VueloDer, 0);  // no cantilever at a continuous end
  // End span: MdVano = q L^2/11.65 + P a'/4 = 1.22282 + 0.18 = 1.40282;
  // mcL = ML0, mcR = X = qL^2/12 + Pa'/4 = 1.18716 + 0.18 = 1.36716.
  EXPECT_NEAR(r.MdVano, 1.40282, 1e-5);
  // The left support carries the cantilever root's design moment.
  EXPECT_NEAR(r.MdApoyoIzq, 0.77762, 1e-5);
  EXPECT_NEAR(r.mcR, 1.36716, 1e-5);
  // The bottom bars inside the stirrups: span d = 0.20 - 0.025 - 0.006 -
  // 0.007 = 0.162; the top bars rest on them, d = 0.169 at the supports.
  // EHE-98 block 0.85 fcd: span y = 13.3859/(0.85*1666.7*0.70) = 0.013498,
  // Mu = 13.3859 (0.162 - 0.006749) = 2.07817; support y = 9.8346/(0.85*
  // 1666.7*0.12) = 0.057850, Mu = 9.8346 (0.169 - 0.028925) = 1.37757.
  EXPECT_NEAR(r.d, 0.162, 1e-9);
  EXPECT_NEAR(r.MuVano, 2.07817, 5e-4);
  EXPECT_NEAR(r.MuApoyoDer, 1.37757, 5e-4);
  // M0 the largest simply supported moment: the shear vanishes at x = 2.25
  // - 0.48*1.5/(0.7035*4.5) = 2.02257: 0.7035*2.02257*2.47743/2 +
  // 0.48*1.5*2.47743/4.5 = 1.76254 + 0.39639 = 2.15893. Global at every
  // section, (2.07817 + 0.148225 (1 - x/L) + 1.36716 x/L)/m(x), least at
  // x = 1.718412 (UnaCargaEnPuntaNoAliviaNiElVanoNiElApoyoLejano): 1.26593
  // (1.3289 with the tip relieving at 1.00); the right support
  // 1.37757/1.40282 = 0.9820 governs and fails.
  EXPECT_NEAR(r.M0, 2.15893, 1e-5);
  EXPECT_NEAR(r.CoefFlexionGlobal, 1.26593, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 0.9820, 5e-4);
  // Shears at d (xL = 0.15 + 0.169): loads 0.48*3/4.5 + 0.7035*1.931 =
  // 1.6784585 and 0.48*1.5/4.5 + 1.3584585 = 1.5184585. The right end's
  // own moment by the three-moment statics of an end span of two or three
  // spans of 4.50, the neighbours under this span's equivalent load (g
  // 1.5*0.245 = 0.3675; q 1.6*0.21 + 8*0.48*1.5*3/91.125 = 0.336 +
  // 0.189630 = 0.525630, the point load's share with the use load): E I
  // rotations over the right support, the span's 0.7035 L3/24 + P a (L2 -
  // a2)/(6 L) = 2.671102 + 0.48 = 3.151102, a loaded neighbour's 0.893130
  // L3/24 = 2.671102 + 0.72 = 3.391102, a bare one's 0.3675 L3/24 =
  // 1.395352. Two spans, neighbour loaded: 4 L M_B = 6 (3.151102 +
  // 3.391102), M_B = 6.542204/3 = 2.180735 (> X 1.36716: X is a fixed
  // end's; three spans, the third bare: 4 M_B + M_C = 8.722939, M_B + 4
  // M_C = 6.381939, M_B = 1.900654, less). The left shear's arrangement,
  // the right support at its least: three spans, the middle bare and the
  // third loaded, 4 M_B + M_C = 6 (3.151102 + 1.395352)/4.5 = 6.061939,
  // M_B + 4 M_C = 6 (1.395352 + 3.391102)/4.5 = 6.381939, M_B = 17.865817
  // /15 = 1.191054 (two spans, bare: 1.515485; four, bare, loaded, bare:
  // 1.281844; five: 1.257824), below the 1.36716 credited, so it lends
  // 1.191054. The root's design 0.7776175 adds on the left, its permanent
  // 0.148225 alone relieves the right: dM left (0.7776175 -
  // 1.191054)/4.5 = -0.091875, right (0.148225 - 2.180735)/4.5 =
  // -0.451669: VdL = 1.586584, VdR = 1.970127 (1.921182 with the tip
  // relieving). (On their line loads alone the neighbours gave 1.94073,
  // 1.25505, VdL 1.57236 and VdR 1.916794.)
  EXPECT_NEAR(r.VdCantoIzq, 1.586584, 1e-5);
  EXPECT_NEAR(r.VdCantoDer, 1.970127, 1e-5);
  // EHE-98: xi = 2.08786 uncapped; Vcu = 0.1*2.08786*(0.011154*2500)^(1/3)
  // *0.12*0.169*100 = 1.28397; Vsu = 0.9*0.169*(pi 0.003^2 40000)*100/15
  // = 1.14681; the right end (same bars) (1.28397 + 1.14681)/1.970127 =
  // 1.23382 governs (1.26525 with the tip relieving; 1.26815 with the
  // neighbours on their line loads).
  EXPECT_NEAR(r.xi, 2.08786, 1e-5);
  EXPECT_NEAR(r.VcuIzq, 1.28397, 5e-5);
  EXPECT_NEAR(r.VsuIzq, 1.14681, 5e-5);
  EXPECT_NEAR(r.CoefCortante, 1.23382, 5e-5);
  // Lengths needing reinforcement, with Vc0 = 1.2*1.28397 = 1.54076 (no
  // Vmin under EHE-98): xL = 2.25 - (1.54076 - 0.32 + 0.091875)/0.7035 =
  // 2.25 - 1.312635/0.7035 = 0.384136, xR = 2.25 - (1.54076 - 0.16 -
  // 0.451669)/0.7035 = 2.25 - 0.929091/0.7035 = 0.929330 (0.859756 with
  // the tip relieving).
  EXPECT_NEAR(r.LongCortante[0], 0.384136, 1e-4);
  EXPECT_NEAR(r.LongCortante[1], 0.929330, 1e-4);
  // One cantilever: row 2 (18 to 24), B 500 S, rho of the steel the span's
  // largest design moment needs: max over x of m(x) - 0.148225 (1 - x/L) -
  // 1.36716 x/L, its shear zero beyond the point load at x = (1.582875 -
  // 0.16 - 1.218935/4.5)/0.7035 = 1.637527: 0.7035*1.637527*2.862473/2 +
  // 0.48*1.5*2.862473/4.5 - 0.148225 - 1.218935*1.637527/4.5 = 1.648785 +
  // 0.457996 - 0.591789 = 1.514991; EHE-98 block 0.85*1666.67*0.70 =
  // 991.669 t/m, d 0.162: y = 0.162 - sqrt(0.026244 - 2*1.514991/991.669)
  // = 0.0097221, T = 9.64109, rho = 9.64109/(43478.26*0.024) = 0.0092394:
  // C = 18 + (0.012 - 0.0092394)(24 - 18)/0.008 = 20.0705 (20.7210 with
  // the tip relieving).
  EXPECT_EQ(r.K, 2);
  EXPECT_NEAR(r.C, 20.0705, 1e-3);
  // Top bars: the span under its permanent load alone, the floor's
  // permanent load one action (every span and the cantilever at 1.00, or
  // every one at 1.5), the use load 1.6 x 0.21 = 0.336 on the cantilever
  // and on the neighbours as it harms, the tip at 1.6 x 0.2 x 1.1 = 0.352.
  // At 1.00 the root with everything on it: (0.245 + 0.336) 1.21/2 +
  // 0.352 = 0.703505, carried over by -1/4 in two spans (three moments,
  // hogging positive, M_A + 4 M_B = (w1 + w2) L2/4), the neighbour loaded:
  // M_B = (0.245 + 0.581) 4.5^2/16 - 0.703505/4 = 1.045406 - 0.175876 =
  // 0.869530 (below the bars' 1.37757; three spans give 0.836325 -
  // 0.703505/3.75 = 0.648724, less). Between them the span under 0.245:
  // from A, 0.703505 (1 - x/4.5) + 0.869530 x/4.5 - 0.1225 x (4.5 - x) =
  // 0.1225 x2 - 0.514356 x + 0.703505, discriminant 0.264562 - 0.344717 <
  // 0: the span hogs all along (least 0.703505 - 0.514356^2/0.49 =
  // 0.163583 at x = 2.0994). Each end's first layer runs through the span,
  // d 0.169 and lbII of the d12 (HA-25, B 500 S) max(1.4 x 15 x 1.44, 500
  // x 1.2/14) = 42.86 cm past the far support: from the root 0.30 + 4.5 +
  // 0.169 + 0.428571 = 5.3976 -> 5.40 (2.31 with the far support left at 0
  // and the span at 1.00 under the root's design 0.77762; 0.75 before any
  // cantilever). The second layer is unticked: no bars, so no anchorage
  // past the root's reach, its box keeping the cut's 0.57 whatever its
  // hidden picker holds (ticked, the first layer, Mu 1.39932, carries the
  // root at its most, 0.77762 at 1.5, alone: x1 = 0, 0.30 + 0.169 +
  // 0.42857 = 0.8976 -> 0.90).
  EXPECT_DOUBLE_EQ(r.TxLv[0], 5.40);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.57);
  {
    auto t = e;
    t.sup_izq[1].activo = true;
    EXPECT_DOUBLE_EQ(CalcForjadoSitu(t).TxLv[1], 0.90);
  }
  // The continuous right end in the same diagram: it hogs all along, so
  // 4.5 + 0.169 + 0.428571 = 5.0976 -> 5.10. With the root left out it
  // read to the patterned diagram's zero: the neighbour under G + q =
  // 0.245 + 0.525630 = 0.770630 (its use load with the point load's share),
  // the span under G 0.245 alone, M = (0.245 + 0.770630) 4.5^2/16 =
  // 1.285406, zero at 2 M/(G L) = 2.331803, 2.93 (the neighbour on its
  // line load, 0.581, gave 1.045406 and 2.50; 0.3 L = 1.35 before); the
  // neighbour's share only hogs the span the more. The second layer
  // unticked keeps 0.18 L = 0.81.
  EXPECT_DOUBLE_EQ(r.TxLv[2], 5.10);
  EXPECT_DOUBLE_EQ(r.TxLv[3], 0.81);
  // psi of use B: 30 % quasi-permanent, 20 % more frequent.
  EXPECT_DOUBLE_EQ(r.escalones[5], 30);
  const auto n = SituNumeros(r);
  EXPECT_NE(std::find(n.begin(), n.end(), 292), n.end());
  // The right support's 1.37757 < 1.40282 fails, in the window too.
  EXPECT_NE(std::find(n.begin(), n.end(), 40), n.end());
  EXPECT_NE(std::find(n.begin(), n.end(), 284), n.end());
  for (int m : {41, 283, 439})
    EXPECT_EQ(std::find(n.begin(), n.end(), m), n.end()) << m;
}

// A face's mechanical cover (EHE art. 42.1, 37.2.4): nominal, the shear
// reinforcement where it lies outside the bars, and the centroid of the
// ticked groups by their areas (n phi^2).
TEST(CalcForjadoSitu, RecubrimientoDeCadaCaraASusBarras) {
  struct Caso {
    double nominal, interior;
    std::vector<GrupoBarras> grupos;
    double r;
  };
  const Caso casos[] = {
      // 0.025 + 10/2000
      {0.025, 0, {GrupoBarras{true, 2, 10}}, 0.030},
      // 0.025 + 0.006 + 14/2000
      {0.025, 6, {GrupoBarras{true, 2, 14}}, 0.038},
      // 2 d16 + 1 d12: (2 x 256 x 8 + 144 x 6)/(2 x 256 + 144) = 4960/656 =
      // 7.5610 mm: 0.0325610
      {0.025, 0, {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 12}}, 0.025 + 0.0049600 / 0.656},
      // an unticked group lies nowhere: 0.025 + 0.008
      {0.025, 0, {GrupoBarras{true, 2, 16}, GrupoBarras{false, 1, 25}}, 0.033},
      // no bars: nominal + interior, 0.030 + 0.008
      {0.030, 8, {GrupoBarras{false, 2, 16}}, 0.038},
  };
  for (const Caso& c : casos) {
    const double r = c.grupos.size() == 1
                         ? RecubrimientoCara(c.nominal, c.interior, {c.grupos[0]})
                         : RecubrimientoCara(c.nominal, c.interior, {c.grupos[0], c.grupos[1]});
    EXPECT_NEAR(r, c.r, 1e-12) << c.nominal << " " << c.interior << " " << c.grupos.size();
  }
}

// Rib (a) isolated, no shear reinforcement, top 2 d16 over each support,
// bottom 2 d10: each face at the depth of its own bars.
//   Span, to the 10s: d = 0.20 - 0.025 - 0.005 = 0.170; T = 2 pi 0.005^2
//   x 43478.26 = 6.82955 t, y = T/(1666.67 x 0.70) = 0.0058539, Mu =
//   6.82955 (0.170 - 0.0029270) = 1.14103; isolated, 1.14103/1.634555 =
//   0.6981 with Msg(40). One cover from the top 16s put the span at d =
//   0.167: Mu = 6.82955 (0.167 - 0.0029270) = 1.12054, 0.6855.
//   Supports, to the 16s: d = 0.20 - 0.025 - 0.008 = 0.167; the shear at d
//   from the face 0.64575 (2.25 - 0.15 - 0.167) = 1.24823.
// A thicker top bar (12, 16, 20, 25) never moves the span's Mu or its
// coefficient, only the supports' depth 0.20 - 0.025 - phi/2; 8 mm
// stirrups put the bottom bars 8 mm higher: d = 0.162, Mu = 6.82955 (0.162
// - 0.0029270) = 1.08640.
TEST(CalcForjadoSitu, CadaCaraAlCantoDeSusBarras) {
  auto e = NervioA();
  e.sup_izq[0] = e.sup_der[0] = GrupoBarras{true, 2, 16};
  e.inferior[0] = GrupoBarras{true, 2, 10};
  const auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.d, 0.170, 1e-12);
  EXPECT_NEAR(r.MuVano, 1.14103, 5e-5);
  EXPECT_NEAR(r.CoefFlexion, 0.6981, 5e-4);
  EXPECT_NEAR(r.CoefFlexionGlobal, 0.6981, 5e-4);
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), Aviso{40, {}}), r.avisos.end());
  EXPECT_NEAR(r.dApoyoIzq, 0.167, 1e-12);
  EXPECT_NEAR(r.dApoyoDer, 0.167, 1e-12);
  EXPECT_NEAR(r.VdCantoIzq, 1.24823, 5e-5);
  EXPECT_NEAR(r.VdCantoDer, 1.24823, 5e-5);
  for (double phi : {12.0, 16.0, 20.0, 25.0}) {
    SCOPED_TRACE(phi);
    auto g = e;
    g.sup_izq[0].diametro = g.sup_der[0].diametro = phi;
    g.recub = g.recub_nominal + phi / 2000.0;  // the window's one cover, unused
    const auto s = CalcForjadoSitu(g);
    ASSERT_TRUE(s.calculado);
    EXPECT_DOUBLE_EQ(s.MuVano, r.MuVano);
    EXPECT_DOUBLE_EQ(s.CoefFlexionGlobal, r.CoefFlexionGlobal);
    EXPECT_NEAR(s.dApoyoIzq, 0.20 - 0.025 - phi / 2000.0, 1e-12);
  }
  auto c = e;
  c.cercos = kCercos90;
  c.cercos_izq = c.cercos_der = GrupoBarras{true, 1, 8};
  c.sep_cercos_izq = c.sep_cercos_der = 15;
  const auto s = CalcForjadoSitu(c);
  ASSERT_TRUE(s.calculado);
  EXPECT_NEAR(s.d, 0.162, 1e-12);
  EXPECT_NEAR(s.MuVano, 1.08640, 5e-5);
  EXPECT_NEAR(s.dApoyoIzq, 0.167, 1e-12);
}

// Over a support the bottom bars are the compressed ones, at their own
// depth inside the stirrups: rib (a) with top 2 o 20, bottom 2 o 12 and
// stirrups 1 o 8. Top r = 0.025 + 0.010 = 0.035 (d = 0.165), bottom d' =
// 0.025 + 0.008 + 0.006 = 0.039 (EHE art. 42.1: lever arm d - d').
//   q = 0.12 * 1666.667 = 200 t/m; fyd 43478.26; T = 2 pi 0.010^2 fyd =
//   27.3182 t; the compressed bars at no more than 400 N/mm2 (fyc,d =
//   fyd <= 40000 t/m2), C = 2 pi 0.006^2 40000 = 9.04779 t (9.83455 at
//   fyd); ylim = 0.8 * 0.165 / (43478.26 / (0.0035 * 2e7) + 1) = 0.132 /
//   1.621118 = 0.0814253 (the bars' Es 200000 N/mm2), q ylim = 16.2851 t;
//   T - q d' = 19.52 > C: C' = 9.04779, Nc = 16.2851: Mu = 16.2851 (0.165
//   - 0.0407126) + 9.04779 (0.165 - 0.039) = 2.02403 + 1.14002 = 3.16405
//   t*m, under the cap 27.3182 * 0.1242874 = 3.39531 (the top cover at
//   both faces read 2.02403 + 9.04779 * 0.130 = 3.20024).
TEST(CalcForjadoSitu, ApoyoConLasBarrasInferioresComprimidasASuCanto) {
  auto e = NervioA();
  e.sup_izq[0] = e.sup_der[0] = GrupoBarras{true, 2, 20};
  e.inferior[0] = GrupoBarras{true, 2, 12};
  e.cercos = kCercos90;
  e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 8};
  e.sep_cercos_izq = e.sep_cercos_der = 15;
  const auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.dApoyoIzq, 0.165, 1e-12);
  EXPECT_NEAR(r.MuNervioIzq, 3.16405, 5e-5);
  EXPECT_NEAR(r.MuNervioDer, 3.16405, 5e-5);
}

// A rib's support held at the limit block: rib (a) made a 10 cm web, 10 cm
// deep, fck 1090 (fcd 726.667, q = 72.667 t/m at 1.00 fcd, EHE-08), B 400
// S at 35652.17, nominal cover 40 mm, interior span 5.50 (equal
// neighbours), a 50 cm solid zone at the left, 1 o `diametro` over the
// right support, 2 o 14 at the bottom. The bottom bars' axis, 0.047 from
// the bottom face, lies below the limit block's neutral axis: ylim = 0.8 d
// / (35652.17 / (0.0035 * 2e7) + 1) = 0.8 d / 1.509317 (the bars' Es
// 200000 N/mm2), 0.028622 at d 0.054 (axis 0.035778), 0.029152 at d 0.055
// (axis 0.036440): they lend no compression, and the support reads as the
// precast joist's (ApoyoRetenidoEnElBloqueLimite):
//   1 o 12: T 4.03217 > q ylim 72.667 x 0.028622 = 2.07989: 2.07989 x
//   (0.054 - 0.014311) = 0.082549, held at the limit block;
//   1 o 10: T 2.80012 > 2.11841: 2.11841 x (0.055 - 0.014576) = 0.085634;
//   1 o 8: T 1.79207 < 72.667 x 0.029682 = 2.15690: 1.79207 x (0.056 -
//   0.0123307) = 0.078258, within the block.
TEST(CalcForjadoSitu, ApoyoRetenidoEnElBloqueLimite) {
  const struct {
    double diametro, Mu;
    bool limite;
  } casos[] = {{12, 0.082549, true}, {10, 0.085634, true}, {8, 0.078258, false}};
  for (const auto& c : casos) {
    auto e = NervioA();
    e.tipo_tramo = 4;
    e.luz = 5.5;
    e.ancho_vigueta = 10, e.canto = 10, e.capa = 3;
    e.fck = 1090, e.fcd = 1090 / 1.5, e.fyk = 41000, e.fyd = 41000 / 1.15;
    e.recub_nominal = 0.04, e.recub = 0.046;
    e.macizado_izq = true, e.long_macizado_izq = 50;
    e.sup_izq = {GrupoBarras{true, 1, 12}, GrupoBarras{false, 1, 12}};
    e.sup_der = {GrupoBarras{true, 1, c.diametro}, GrupoBarras{false, 1, 12}};
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MuApoyoDer, c.Mu, 2e-5) << c.diametro;
    EXPECT_EQ(r.BloqueLimiteDer, c.limite) << c.diametro;
    EXPECT_FALSE(r.BloqueLimiteIzq) << c.diametro;
  }
}

// A cantilever's root shears its support's web: rib (a) as the end span
// continuous at its left (OpTramo(4)) with a right cantilever of 1.50 m
// and 1.00 t at its tip, B 400 S, top right 2 bars 16 + 1 bar 16, no
// stirrups. q 0.64575, the tip load at the larger load factor, 1.5.
//   The root's section at the depth of its 16s, d = 0.20 - 0.025 - 0.008 =
//   0.167, at min(d, l − w/2) = 0.167 from the face: 1.5 +
//   0.64575·(1.50 − 0.15 − 0.167) = 2.26392 t. Its Vcu with the three 16s
//   (6.0319 cm2, rho 0.03010, capped at 0.02): 100·0.18/1.5·2·(0.02·2500)
//   ^(1/3)·0.12·0.167 = 1.77187 (above Vmin 1.4170): 1.77187/2.26392 =
//   0.7827 with 41.
// The tip load stepped from 0 to 1.5 t: once the root governs "Cortante"
// never rises.
TEST(CalcForjadoSitu, RaizDeVoladizoACortante) {
  auto e = NervioA();
  e.tipo_tramo = 6;
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  e.voladizo_der = true, e.long_voladizo_der = 1.50, e.P_voladizo_der = 1.00;
  e.sup_der = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.VdRaizDer, 2.26392, 1e-4);
  EXPECT_NEAR(r.VcuDer, 1.77187, 1e-4);
  ASSERT_TRUE(r.CoefCortanteRaizDer);
  EXPECT_NEAR(*r.CoefCortanteRaizDer, 0.7827, 1e-3);
  EXPECT_NEAR(r.CoefCortante, 0.7827, 1e-3);
  EXPECT_FALSE(r.CoefCortanteRaizIzq);
  auto n = SituNumeros(r);
  EXPECT_NE(std::find(n.begin(), n.end(), 41), n.end());
  bool raiz = false;
  double antes = std::numeric_limits<double>::infinity();
  for (int paso = 0; paso <= 30; ++paso) {
    e.P_voladizo_der = 0.05 * paso;
    r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << e.P_voladizo_der;
    ASSERT_TRUE(r.CoefCortanteRaizDer);
    raiz = raiz || r.CoefCortante == *r.CoefCortanteRaizDer;
    if (raiz) {
      EXPECT_LE(r.CoefCortante, antes + 1e-12) << e.P_voladizo_der;
    }
    antes = r.CoefCortante;
  }
  EXPECT_TRUE(raiz);
}

// Rib (c): rib (a) as the interior span next to the left end span
// (OpTramo(1)) with L1 = 5.00, 30 cm solid zones at both supports, "Greca"
// (half the picker's force) 1 bar 6 at 20 cm, use C.
// An interior rib's own end shear takes the statics' largest moment over
// its support, the other end's credited one, never more than its moment in
// that arrangement, relieving it. Rib (a), code 4, L 4.50 between spans of
// 4.50, the joist beyond unknown: the worst of 3 to 5 equal spans,
// neighbours g = 1.35 x 0.245 = 0.33075 and q = 1.5 x 0.21 = 0.315. Four
// spans, this the second, q on spans 1, 2 and 4: over the left support
// 3/28 g L2 + 27/224 q L2 = 0.71759 + 0.76888 = 1.48648 (0.1071 g +
// 0.1205 q), over the right g L2/14 + q L2/56 = 0.47839 + 0.11391 =
// 0.59231 (three spans read 1.41396 and 0.88239; X = 0.64575 L2/12 =
// 1.08970 is a fixed end's). The right 2Ø12 hold 1.42024 > X, credited X,
// lending 0.59231: VdL = q (2.25 - 0.15 - d) + (1.48648 - 0.59231)/4.5, d
// to the thickest top bar ticked over the left support (the second
// group's unticked picker is hidden and sets nothing): 0.20 - 0.025 -
// 0.006 = 0.169 with Ø12, 0.170 with Ø10, 0.171 with Ø8 (none ticked: the
// span's 0.168, no deeper); the right's VdR = q
// (2.25 - 0.15 - 0.169) + (1.48648 - min(mL, 0.59231))/4.5 grows as the
// left credits less (2Ø12, 2Ø10 and 2Ø8 at d 0.171, holding 0.69966,
// still lend 0.59231, none 0): 1.24694 + 1.48648/4.5 = 1.57727.
TEST(CalcForjadoSitu, MenosArmaduraSuperiorNuncaAliviaElCortante) {
  auto e = NervioA();
  e.tipo_tramo = 4;
  e.luz_adyacente_izq = e.luz_adyacente_der = 4.5;
  const double q = 0.64575, g = 0.33075, u = 0.315, L2 = 4.5 * 4.5;
  const double propio = 3.0 / 28.0 * g * L2 + 27.0 / 224.0 * u * L2;  // 1.48648
  const double lejano = g * L2 / 14.0 + u * L2 / 56.0;                 // 0.59231
  double vdr_antes = 0;
  for (const GrupoBarras gr : {GrupoBarras{true, 2, 12}, GrupoBarras{true, 2, 10},
                               GrupoBarras{true, 2, 8}, GrupoBarras{false, 2, 8}}) {
    e.sup_izq[0] = gr;
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado);
    SCOPED_TRACE(gr.activo ? gr.num * 100 + gr.diametro : 0);
    const double dL = gr.activo ? 0.20 - 0.025 - gr.diametro / 2000.0 : 0.168;
    EXPECT_NEAR(r.VdCantoIzq, q * (2.25 - 0.15 - dL) + (propio - lejano) / 4.5, 1e-9);
    EXPECT_NEAR(r.VdCantoDer, q * (2.25 - 0.15 - 0.169) + (propio - std::min(r.mL, lejano)) / 4.5,
                1e-9);
    EXPECT_GE(r.VdCantoDer, vdr_antes - 1e-12);
    vdr_antes = r.VdCantoDer;
  }
  EXPECT_NEAR(vdr_antes, 1.24694 + 1.48648 / 4.5, 1e-4);
}

// Why a thinner top bar may read a safer shear (the self-check's declared
// rise): at the same nominal cover its axis sits higher, and where the
// web's least strength carries the end (EHE-08 art. 44.2.3.2.1.2, no
// steel in it) the deeper section takes more. Rib (a), code 4, L 3.00
// between spans of 3.00, no shear reinforcement; the left 2Ø10 (d 0.170)
// stepped to 2Ø8 (d 0.171), its second, unticked group drawn at the same
// diameter (the section lies at the thickest bar drawn). xi = 1 + sqrt(200/170) capped at 2: Vmin =
// 0.075/1.5 x 2^1.5 x 25^0.5 x 0.12 d x 100 = 8.48528 d = 1.44250 and
// 1.45098, above the steel's formula (2Ø10: 0.1 x 2 x (100 x 0.0077 x
// 25)^(1/3) x 0.0204 x 100 = 1.09356; 2Ø8 0.94593). The worst of 3 to 5 spans of
// 3.00 (g 0.33075, q 0.315), four with this the second: the left
// support's own 3/28 g 9 + 27/224 q 9 = 0.31894 + 0.34172 = 0.66066, the
// right lending g 9/14 + q 9/56 = 0.21263 + 0.05063 = 0.26325 (below its
// credited X = 0.64575 x 9/12 = 0.48431): VdL = q (1.35 - d) + (0.66066 -
// 0.26325)/3 = 0.76199 + 0.13247 = 0.89446 and 0.89381: 1.61272 ->
// 1.62337 (three spans read 1.71576 and 1.72718); the right end
// 1.47592/(0.76263 + 0.13247) = 1.64889.
TEST(CalcForjadoSitu, BarraSuperiorMasFinaAumentaElCantoYElCortanteMinimo) {
  auto e = NervioA();
  e.tipo_tramo = 4;
  e.luz = 3.0, e.luz_adyacente_izq = e.luz_adyacente_der = 3.0;
  struct Caso {
    double diametro, d, Vcu, coef;
  };
  for (const Caso c : {Caso{10, 0.170, 1.44250, 1.61272}, Caso{8, 0.171, 1.45098, 1.62337}}) {
    e.sup_izq[0] = GrupoBarras{true, 2, c.diametro};
    e.sup_izq[1].diametro = c.diametro;
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << c.diametro;
    EXPECT_NEAR(r.dApoyoIzq, c.d, 1e-12) << c.diametro;
    EXPECT_NEAR(r.VcuIzq, c.Vcu, 5e-5) << c.diametro;
    EXPECT_NEAR(r.VdCantoIzq, 0.64575 * (1.35 - c.d) + 0.13247, 1e-5) << c.diametro;
    EXPECT_NEAR(r.CoefCortante, c.coef, 5e-5) << c.diametro;
  }
}

// Which end gives the shear, and whether its capacity takes anything from
// its top bars' ratio (where it takes nothing, a thinner bar, its axis
// higher, only deepens the section: the self-check's declared rise).
// Rib (a), EHE-08, no shear reinforcement:
// - isolated, 2Ø12 both sides: rho = 2.2619e-4 / (0.12 x 0.169) = 0.011153,
//   Vu2 = 0.12 x 2 x (1.1153 x 25)^(1/3) x 0.12 x 0.169 x 100 = 1.4759
//   above Vmin = 8.48528 x 0.169 = 1.4340: the ratio counts; symmetric,
//   both ends give the coefficient;
// - code 4, L 3.00 between spans of 3.00, left 2Ø10 (d 0.170): Vmin
//   1.44250 above Vu2 1.09356 (BarraSuperiorMasFinaAumentaElCanto...), the
//   left 1.61272 below the right 1.64889 (Vu2 1.47592 above Vmin 1.4340);
// - the same with stirrups 1Ø6 every 15 cm at 90 degrees: 44.2.3.2.2's
//   concrete share has no Vmin, rho 0.0077 counts at both ends;
// - and with 3Ø20 over the left support: rho = 9.4248e-4 / (0.12 x 0.165)
//   = 0.0476, beyond the 2 % the clause counts.
TEST(CalcForjadoSitu, CortanteSinCuantiaSoloConVminOMasDelDosPorCiento) {
  struct Caso {
    const char* que;
    int tipo_tramo;
    double luz;
    GrupoBarras izq;
    bool cercos;
    bool rige_izq, rige_der, sin_cuantia_izq, sin_cuantia_der;
  };
  const Caso casos[] = {
      {"isolated 2o12", 1, 4.5, {true, 2, 12}, false, true, true, false, false},
      {"code 4, 2o10 by Vmin", 4, 3.0, {true, 2, 10}, false, true, false, true, false},
      {"code 4, 2o10 with stirrups", 4, 3.0, {true, 2, 10}, true, true, false, false, false},
      {"code 4, 3o20 with stirrups", 4, 3.0, {true, 3, 20}, true, false, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto e = NervioA();
    e.tipo_tramo = c.tipo_tramo;
    e.luz = c.luz, e.luz_adyacente_izq = e.luz_adyacente_der = c.luz;
    e.sup_izq[0] = c.izq;
    e.sup_izq[1].diametro = c.izq.diametro;
    if (c.cercos) {
      e.cercos = kCercos90;
      e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
      e.sep_cercos_izq = e.sep_cercos_der = 15;
    }
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_EQ(r.CortanteRigeIzq, c.rige_izq);
    EXPECT_EQ(r.CortanteRigeDer, c.rige_der);
    EXPECT_EQ(r.CortanteSinCuantiaIzq, c.sin_cuantia_izq);
    EXPECT_EQ(r.CortanteSinCuantiaDer, c.sin_cuantia_der);
  }
}

// A tip load hogs its root but relieves neither the span nor the far
// support: the window never asks what it is, so where it relieves it may be
// absent (a favourable action of unknown nature counts at 0). Rib (b)
// (NervioExtremoConVoladizoYCercos) with 0, 0.2 or 0.4 t at the tip. The
// root's least moment is its permanent load's at the favourable factor
// 1.00, ML0 = 1.21 x 0.245 / 2 = 0.148225 whatever the tip (with the tip at
// 1.00: 0.36823 and 0.58823).
// Span: Global at every section (2.07817 + 0.148225 (1 - x/L) + 1.36716
// x/L)/m(x); beyond the point load m = -0.35175 x2 + (1.582875 - 0.16) x +
// 0.72, N = 2.226395 + 0.270874 x, and d/dx (N/m) = 0 gives 0.095280 x2 +
// 1.566269 x - 2.972852 = 0: x = 1.718412, m = 0.7035 x 1.718412 x
// 2.781588 / 2 + 0.72 x 2.781588 / 4.5 = 1.681335 + 0.445054 = 2.126389,
// N = 2.691869: 1.26593 (1.3289 with the 0.2 t tip relieving at 1.00).
// Far support at d, its moment 2.180735 by the statics with the
// neighbours under the span's equivalent load (NervioExtremoConVoladizo-
// YCercos): VdR = 1.5184585 - (0.148225 - 2.180735) / 4.5 = 1.5184585 +
// 0.451669 = 1.970127, (1.28397 + 1.14681) / 1.970127 = 2.43078 /
// 1.970127 = 1.23382 (1.26525 and 1.29825 with the tip relieving, 0.36823
// and 0.58823: VdR 1.921182 and 1.872348). The left end takes more with
// the tip: its design root 1.6 x 1.1 x Pv + 0.4256175, the right support
// lending its least 1.191054, VdL = 1.6784585 + (1.76 Pv + 0.4256175 -
// 1.191054) / 4.5, at 0.4 t 1.664806 (2.43078 / 1.664806 = 1.46010): the
// right support gives the shear throughout. The root's crack in service takes the tip, where it
// adds, and the cantilever's whole line load in service, as the span's
// crack takes its own (q/gm = G + Q = 0.455): 0.455 x 1.1^2/2 + 1.1 Pv =
// 0.275275 + 1.1 Pv, below the capacity over gm 1.37757/1.546154 =
// 0.890960 (gm = 0.7035/0.455). The root's moment is a service one
// already: over gm once more it read 0.238154 at 0.2 t against 0.495275.
TEST(CalcForjadoSitu, UnaCargaEnPuntaNoAliviaNiElVanoNiElApoyoLejano) {
  auto e = NervioB();
  for (double Pv : {0.0, 0.2, 0.4}) {
    SCOPED_TRACE(Pv);
    e.P_voladizo_izq = Pv;
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.mcL, 0.148225, 1e-9);
    EXPECT_NEAR(r.mLs, 0.275275 + 1.1 * Pv, 1e-6);
    EXPECT_NEAR(r.CoefFlexionGlobal, 1.26593, 5e-4);
    EXPECT_NEAR(r.VdCantoIzq, 1.6784585 + (1.76 * Pv + 0.4256175 - 1.191054) / 4.5, 1e-5);
    EXPECT_NEAR(r.VdCantoDer, 1.970127, 1e-5);
    EXPECT_NEAR(r.CoefCortante, 1.23382, 5e-5);
    EXPECT_TRUE(r.CortanteRigeApoyoDer);
    EXPECT_FALSE(r.CortanteRigeIzq);
  }
}

TEST(CalcForjadoSitu, NervioInteriorConMacizadosYGreca) {
  auto e = NervioA();
  e.tipo_tramo = 3;
  e.luz_adyacente_izq = 5.0;
  e.macizado_izq = e.macizado_der = true;
  e.long_macizado_izq = e.long_macizado_der = 30;
  e.cercos = kCercosMitad;
  e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
  e.sep_cercos_izq = e.sep_cercos_der = 20;
  e.uso = "C";
  auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  // W1 rule: Mint = qL^2/16 = 0.81728; q L1^2/11.65 = 1.38573; X = 1.08970;
  // W1 = X + 5 (q 25/8 - X)/9.5 = 1.57826; min(max(...), W1) = 1.38573.
  EXPECT_NEAR(r.MdApoyoIzq, 1.38573, 1e-5);
  EXPECT_NEAR(r.MdApoyoDer, 0.81728, 1e-5);
  // The solid zone gives the support the flange: T = 2 pi 0.006^2 *
  // 43478.26 = 9.8346, y = 9.8346/(1666.7*0.70) = 0.0084296, Mu = 9.8346
  // (0.169 - 0.0042148) = 1.62059; the web alone 1.42024.
  EXPECT_NEAR(r.MuApoyoIzq, 1.62059, 5e-4);
  EXPECT_NEAR(r.MuNervioIzq, 1.42024, 5e-4);
  // Shears by the statics of spans 5.00, 4.50 and the unknown joist
  // beyond, the worst of 3 to 5 spans continuing each neighbour (g 0.33075
  // on all, q 0.315 where worst, this span always loaded), by the three
  // moments. The left shear's arrangement: spans 5.00, 4.50 (this one),
  // 4.50, 4.50, q on the first and fourth: M_B 1.71020 over the left
  // support, M_C 0.53265 over the right (three spans 5.00, 4.50, 4.50 read
  // 1.64080 and 0.82568). The right's: spans 5.00, 5.00, 4.50 (this one),
  // 4.50, q on the first and fourth: 1.48324 over the right support with
  // the left at 0.60526 (three spans: 1.38712 and 0.98973). Both
  // supports credit X = 1.08970 (the flange's 1.62059 hold more), so they
  // lend 0.53265 and 0.60526: dML = (1.71020 - 0.53265)/4.5 = 0.26168,
  // dMR = (0.60526 - 1.48324)/4.5 = -0.19511.
  // Greca: 0.9*0.169*0.5*(pi 0.003^2 40000)*100/20 = 0.43005; with Vcu
  // 1.22994 over VdL = 0.64575*1.931 + 0.26168 = 1.50862: 1.65999/1.50862
  // = 1.10034 at d, within the zone; the joist's first section is the
  // zone's end, 0.131 beyond d: 1.50862 - 0.64575 x 0.131 = 1.42403,
  // 1.65999/1.42403 = 1.16570 (the right end's, the same section and
  // bars, 1.24694 + 0.19511 - 0.084593 = 1.35746, is smaller).
  EXPECT_NEAR(r.VsuIzq, 0.43005, 5e-5);
  EXPECT_NEAR(r.CoefCortante, 1.16570, 5e-5);
  // Interior, the span under G 0.245 alone between loaded neighbours (G +
  // q = 0.245 + 0.315 = 0.56): spans 5.00, 4.50, 4.50 by three moments,
  // 19 M1 + 4.5 M2 = -(0.56 x 125 + 0.245 x 91.125)/4 = -23.0814, 4.5 M1
  // + 18 M2 = -(22.3256 + 0.56 x 91.125)/4 = -18.3389: M1 = -1.03478, M2
  // = -0.76013; the hogging 1.03478 (1 - s/L) + 0.76013 s/L - 0.1225 s (L
  // - s) is least at s = 2.4741, 1.03478 - 0.15100 - 0.61400 = 0.26978 >
  // 0: it hogs all along, so the bar runs the span and anchors beyond,
  // 4.50 + d 0.169 + lbII 0.428571 = 5.0976 -> 5.10 (0.3 L = 1.35 before).
  EXPECT_DOUBLE_EQ(r.TxLv[0], 5.10);
  EXPECT_DOUBLE_EQ(r.escalones[5], 60);
  EXPECT_DOUBLE_EQ(r.escalones[6], 10);
  // Each zone's end is re-checked though the span passes: both below
  // their capacity 1.65999, Msg(914) and (915).
  {
    const auto n = SituNumeros(r);
    EXPECT_NE(std::find(n.begin(), n.end(), 914), n.end());
    EXPECT_NE(std::find(n.begin(), n.end(), 915), n.end());
    // Without the right zone only the left end says so.
    auto sin_der = e;
    sin_der.macizado_der = false;
    sin_der.long_macizado_der = 0;
    const auto p = CalcForjadoSitu(sin_der);
    ASSERT_TRUE(p.calculado);
    EXPECT_GE(p.CoefCortante, 1.0);
    const auto m = SituNumeros(p);
    EXPECT_NE(std::find(m.begin(), m.end(), 914), m.end());
    EXPECT_EQ(std::find(m.begin(), m.end(), 915), m.end());
  }

  // Loads 2.2 times as large (q = 1.42065): the supports' moments pass
  // the bars' 1.62059 (flange), each credited 1.62059. Each end's shear
  // takes its own statics' moment, 2.2 x 1.71020 = 3.76243 on the left,
  // the other lending min(1.62059, 2.2 x 0.53265 = 1.17184) = 1.17184:
  // (3.76243 - 1.17184)/4.5 = 0.57569 on 2.2 x 1.24694 = 2.74327, VdL =
  // 3.31896; on the right (2.2 x 1.48324 - min(1.62059, 2.2 x 0.60526))/4.5
  // = (3.26312 - 1.33158)/4.5 = 0.42923, VdR = 3.17251. The joists' first
  // sections at the zones' ends, Lm - 0.169 beyond d, against 1.65999:
  //   1.00 m: left 3.31896 - 1.42065 x 0.831 = 2.13840, right 1.99195:
  //   both fail, the coefficient stays at d, 1.65999/3.31896 = 0.50015.
  //   1.30 m: left 3.31896 - 1.42065 x 1.131 = 1.71220 fails, right
  //   1.56569 passes (915 only): 0.50015 still, Msg(41).
  //   1.40 m: left 1.57014, right 1.42369, both pass: the coefficient
  //   rises to 1.65999/1.57014 = 1.05722.
  for (double* c : {&e.ppro, &e.conc, &e.sobr, &e.stab}) *c *= 2.2;
  struct Caso {
    double zona, coef;
    bool m914, m915, m41;
  };
  for (const Caso& c : {Caso{100, 0.50015, false, false, true},
                        Caso{130, 0.50015, false, true, true},
                        Caso{140, 1.05722, true, true, false}}) {
    SCOPED_TRACE(c.zona);
    e.long_macizado_izq = e.long_macizado_der = c.zona;
    r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.VdCantoIzq, 3.31896, 5e-5);
    EXPECT_NEAR(r.VdCantoDer, 3.17251, 5e-5);
    EXPECT_NEAR(r.CoefCortante, c.coef, 5e-5);
    const auto n = SituNumeros(r);
    EXPECT_EQ(std::find(n.begin(), n.end(), 914) != n.end(), c.m914);
    EXPECT_EQ(std::find(n.begin(), n.end(), 915) != n.end(), c.m915);
    EXPECT_EQ(std::find(n.begin(), n.end(), 41) != n.end(), c.m41);
  }
}

TEST(CalcForjadoSitu, CoeficientesPsiEnLaCopiaDeLosEscalones) {
  struct Caso { const char* uso; double e5, e6; };
  // psi2, psi1 - psi2 in percent (CTE DB-SE table 4.2).
  for (const Caso c : {Caso{"G", 0, 0}, Caso{"C", 60, 10}, Caso{"B", 30, 20}}) {
    auto e = NervioA();
    e.uso = c.uso;
    e.escalones[5] = 99, e.escalones[6] = 98;
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << c.uso;
    EXPECT_NEAR(r.escalones[5], c.e5, 1e-9) << c.uso;
    EXPECT_NEAR(r.escalones[6], c.e6, 1e-9) << c.uso;
    EXPECT_EQ(e.escalones[5], 99);  // the building data stay as they were
  }
  auto e = NervioA();
  e.uso = "a";
  EXPECT_EQ(CalcForjadoSitu(e).rechazo.msg, kRechazoUso);
}

TEST(CalcForjadoSitu, FlechaAdmisiblePorTabiqueria) {
  auto e = NervioA();
  e.luz = 5.0;
  e.particiones = 1;
  EXPECT_NEAR(CalcForjadoSitu(e).FlechaAdmisible, 0.01, 1e-12);  // 5/500
  e.particiones = 2;
  EXPECT_NEAR(CalcForjadoSitu(e).FlechaAdmisible, 5.0 / 300, 1e-12);
}

TEST(CalcForjadoSitu, AvisosDeCuantiaMinimaYSuOrden) {
  // B 400 S, HA-25: rho_min Ac fyd = 0.004*0.024*34782.61 = 3.339 t against
  // 0.08 Ac fcd = 0.08*0.024*1666.67 = 3.200 t. One bar 11: 9.503e-5*
  // 34782.61 = 3.305 t passes Caso 1 and fails Caso 2.
  auto e = NervioA();
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  e.tipo_tramo = 4;
  e.sup_izq[0].activo = e.sup_der[0].activo = false;
  e.inferior[0] = GrupoBarras{true, 1, 11};
  auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_GE(r.avisos.size(), 5u);
  const auto n = SituNumeros(r);
  EXPECT_EQ(std::vector<int>(n.begin(), n.begin() + 5),
            (std::vector<int>{kAvisoCasoIzq1, kAvisoCasoIzq2, kAvisoCasoDer1, kAvisoCasoDer2,
                              kAvisoCasoInf2}));
  // An isolated span never warns of its top bars.
  e.tipo_tramo = 1;
  r = CalcForjadoSitu(e);
  EXPECT_EQ(SituNumeros(r).front(), kAvisoCasoInf2);
  EXPECT_EQ(TextoAvisoForjado(Aviso{kAvisoCasoInf2, {}}),
            "Cuantía inferior a la mínima: Armado inferior de nervio. Caso 2");
}

TEST(CalcForjadoSitu, MallaDeCapa) {
  // 43478.26 pi 0.0025^2 100/15 = 5.691 t/m, above 1.25 and 2.5.
  const auto r = CalcForjadoSitu(NervioA());
  EXPECT_NEAR(r.FuerzaMalla[0], 5.691, 1e-3);
  EXPECT_FALSE(r.malla_visible[0]);
  EXPECT_FALSE(r.malla_visible[1]);
}

TEST(CalcForjadoSitu, ArmaduraDeCortantePorIndice) {
  auto e = NervioA();
  e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
  e.sep_cercos_izq = e.sep_cercos_der = 15;
  e.cercos = kCercos90;
  const auto r3 = CalcForjadoSitu(e);
  e.cercos = kCercosMitad;
  const auto r1 = CalcForjadoSitu(e);
  // 0.9*0.169*(pi 0.003^2 * 40000)*100/15 at 90 degrees = 0.1521*1.13097
  // *6.667 = 1.1468; fyd of the stirrup capped at 400 N/mm2 (40000 t/m2).
  EXPECT_NEAR(r3.VsuIzq, 1.1468, 5e-4);
  EXPECT_NEAR(r1.VsuIzq, r3.VsuIzq / 2, 1e-9);
  EXPECT_NEAR(r1.VsuDer, r3.VsuDer / 2, 1e-9);
  // With reinforcement the concrete share has no 1.2 and no Vmin: 1.2299.
  EXPECT_NEAR(r3.VcuIzq, 1.2299, 5e-4);
  // Vc0 = max(1.2*1.2299, Vmin) = 1.4759: x = 2.25 - 1.4759/0.64575 < 0.
  EXPECT_EQ(r3.LongCortante[1], 0);
  e.cercos = kCelosia60;
  const auto r2 = CalcForjadoSitu(e);
  EXPECT_NEAR(r2.VsuIzq, r3.VsuIzq * (std::sin(std::numbers::pi / 3) + 0.5), 1e-9);
  // A spacing of 0 with reinforcement chosen is refused.
  e.sep_cercos_der = 0;
  EXPECT_EQ(CalcForjadoSitu(e).rechazo.msg, kRechazoCercos);
}

// The least stirrups of each end (EHE-08 art. 44.2.3.4.1): fct,m b0/7.5 =
// 0.30·25^(2/3)·100·0.12/7.5 = 256.50·0.016 = 4.104 t/m. One Ø6 at 400
// N/mm2: π·0.003²·40000 = 1.13097 t.
//   90°, 15 cm both: 1.13097/0.15 = 7.540 ≥ 4.104, no warning;
//   90°, right end every 30 cm: 3.770 < 4.104 → the right end's;
//   the picker's half force, 15 cm: 0.56549/0.15 = 3.770 → both ends;
//   lattice at 60°, 30 cm: 1.13097/sin 60°/0.30 = 4.353 ≥ 4.104, none.
TEST(CalcForjadoSitu, CercosBajoLaCuantiaMinimaDeCadaExtremo) {
  struct Caso {
    int cercos;
    double sep_der;
    std::vector<Aviso> esperados;
  };
  const Aviso izq{kAvisoCercosMinimos, {0}}, der{kAvisoCercosMinimos, {1}};
  const Caso casos[] = {
      {kCercos90, 15, {}},
      {kCercos90, 30, {der}},
      {kCercosMitad, 15, {izq, der}},
      {kCelosia60, 30, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.cercos << " " << c.sep_der);
    auto e = NervioA();
    e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
    e.cercos = c.cercos;
    e.sep_cercos_izq = c.cercos == kCelosia60 ? 30 : 15;
    e.sep_cercos_der = c.sep_der;
    const auto r = CalcForjadoSitu(e);
    ASSERT_EQ(r.rechazo.msg, 0);
    std::vector<Aviso> minimos;
    for (const Aviso& a : r.avisos)
      if (a.msg == kAvisoCercosMinimos) minimos.push_back(a);
    EXPECT_EQ(minimos, c.esperados);
  }
}

TEST(CalcForjadoSitu, EsbeltezLimitePorFilaCuantiaYAcero) {
  // rho is the steel the span's design moment needs over b0 h = 0.024,
  // never the bars placed: one bar 14 or two read NervioAislado's 15.8242
  // (rho 0.0095678, between the columns 14 and 20 of B 500 S, no
  // cantilever). A use load of 0.28 + 0.07 = 0.35 t/m: q = 1.35*0.245 +
  // 1.5*0.35 = 0.85575, M0 = 0.85575*4.5^2/8 = 2.166117, y = 0.168 -
  // sqrt(0.028224 - 2*2.166117/1166.67) = 0.0114412, T = 13.34807, rho =
  // 13.34807/1043.478 = 0.012792 >= 1.2 %: 14.
  auto e = NervioA();
  EXPECT_NEAR(CalcForjadoSitu(e).C, 15.8242, 1e-3);
  e.inferior[0] = GrupoBarras{true, 1, 14};
  EXPECT_NEAR(CalcForjadoSitu(e).C, 15.8242, 1e-3);
  e = NervioA();
  e.sobr = 0.28;
  EXPECT_EQ(CalcForjadoSitu(e).C, 14);
  // Steel class by Fyk: 40000 is B 400 S, anything else class 2.
  e = NervioA();
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  EXPECT_EQ(CalcForjadoSitu(e).ClaseAcero, 1);
  e.fyk = 41000;
  EXPECT_EQ(CalcForjadoSitu(e).ClaseAcero, 2);
  // An interior span without cantilevers: row 1, but interior bar lengths.
  e = NervioA();
  e.tipo_tramo = 4;
  const auto r = CalcForjadoSitu(e);
  EXPECT_EQ(r.K, 1);
  // The span under G 0.245 alone between loaded neighbours (0.56), three
  // spans of 4.50: 5 M = (0.56 + 0.245) L2/4, M = 0.04025 x 20.25 =
  // 0.815063 (the bars carry about 1.42), at mid-span 0.815063 - 0.245 x
  // 20.25/8 = 0.194906 > 0: it hogs all along, 4.50 + 0.169 + 0.428571 =
  // 5.0976 -> 5.10; the unticked second layer keeps 0.18 x 4.5.
  EXPECT_DOUBLE_EQ(r.TxLv[0], 5.10);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.81);  // 0.18 * 4.5
  // Two cantilevers: row 3, whatever the continuity.
  e = NervioA();
  e.voladizo_izq = e.voladizo_der = true;
  e.long_voladizo_izq = e.long_voladizo_der = 0.5;
  EXPECT_EQ(CalcForjadoSitu(e).K, 3);
}

TEST(CalcForjadoSitu, FlechaNuncaMenorQueLaDeVanoEmpotrado) {
  // Heavy cantilevers with strong top bars relieve the span, each by its
  // own loads: 3 m cantilevers on the 4.50 m isolated span carry the
  // self-weight and finishes, 0.175 + 0.07 = 0.245 t/m, whose roots hold
  // 0.245 x 9/2 = 1.1025 t m each, 2.205 together, beyond those loads'
  // fixed-end moments at both ends, 2 x 0.245 x 4.5^2/12 = 0.826875:
  // pushed down, they take a fixed-ended span's L^4/384 each, never less.
  // Partitions and use (0.07 + 0.14 = 0.21 t/m) need not stand on the
  // cantilevers and keep the free span's 5 L^4/384: f = (0.245 + 5 x 0.21)
  // L^4/(384 EI) = 1.295 L^4/(384 EI) (0.455 L^4/(384 EI) when the
  // cantilevers' relief went to every load alike).
  // That rule holds the span pushed down only. Lifted, partitions and use
  // stand on the cantilevers and off the span (roots 0.21 x 4.5 = 0.945
  // each), every pair whole: symmetric, it rises most at mid-span, y EI =
  // 0.245 x 4.5^4 x 5/384 - 2 (1.1025 + 0.945) x 4.5^2/16 = 1.308142 -
  // 5.182734 = -3.874592, larger by size than 1.295 x 410.0625/384 =
  // 1.382907: the lift governs (before, each load held to its fixed ends,
  // the span read level under its permanent loads and the use sagged it).
  auto e = NervioA();
  e.voladizo_izq = e.voladizo_der = true;
  e.long_voladizo_izq = e.long_voladizo_der = 3.0;
  e.sup_izq[0] = e.sup_der[0] = GrupoBarras{true, 3, 16};
  const auto r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado);
  const double EI = r.Modulo * r.InerciaEfectiva;
  const RaicesServicio raices = RaicesServicioVano(e, 3.0, 3.0);
  const FlechasCarga baja = FlechasPorCarga(
      e, 4.5, r.a1, EI,
      MomentosExtremosServicio(e, 1, 4.5, raices.izq, raices.der, r.MuApoyoIzq, r.MuApoyoDer),
      true);
  EXPECT_NEAR(baja.Total(), 1.295 * std::pow(4.5, 4) / (384 * EI), 1e-12);
  EXPECT_NEAR(r.FlechaInstTotal * EI, -3.874592, 1e-5);
  // E = 850000 (25 + 8)^(1/3) t/m2 with both factors 1.
  EXPECT_NEAR(r.Modulo, 850000 * std::cbrt(33.0), 1e-6);
}

TEST(CalcForjadoSitu, FlechaActivaComoRelacion) {
  ResultadoForjadoSitu r;
  r.calculado = true, r.con_flecha = true;
  r.L = 5.47, r.FlechaActiva = 0.006;
  EXPECT_EQ(TextosResultadoForjSitu(r).TxtRes3, "1/911");
  r.FlechaActiva = 0;
  EXPECT_EQ(TextosResultadoForjSitu(r).TxtRes3, "0");
}

TEST(CalcForjadoSitu, Rechazos) {
  struct Caso { void (*cambia)(EntradaForjadoSitu&); int msg; };
  const Caso casos[] = {
      {[](EntradaForjadoSitu& e) { e.luz = 0; }, kRechazoLuz},
      {[](EntradaForjadoSitu& e) { e.pos_carga = 5; }, kRechazoLuz},
      {[](EntradaForjadoSitu& e) { e.canto = 3.1; }, kRechazoCanto},
      {[](EntradaForjadoSitu& e) { e.ancho_vigueta = 0; }, kRechazoNervio},
      {[](EntradaForjadoSitu& e) { e.apoyo_izq = e.apoyo_der = 420; }, kRechazoApoyos},
      {[](EntradaForjadoSitu& e) { e.ppro = e.conc = e.sobr = e.stab = 0; }, kRechazoCargas},
      {[](EntradaForjadoSitu& e) { e.mallas[1].separacion = 0; }, kRechazoMalla},
      {[](EntradaForjadoSitu& e) { e.cercos = 1, e.sep_cercos_izq = 0; }, kRechazoCercos},
      {[](EntradaForjadoSitu& e) { e.inferior[0].num = 0; }, kRechazoInferiorNervio},
      {[](EntradaForjadoSitu& e) { e.fck = 0; }, kRechazoHormigon},
      {[](EntradaForjadoSitu& e) { e.uso = "H"; }, kRechazoUso},
      {[](EntradaForjadoSitu& e) { e.recub_no = true; }, kRechazoDurabilidad},
      {[](EntradaForjadoSitu& e) { e.particiones = 3; }, kRechazoOpcion},
      {[](EntradaForjadoSitu& e) { e.coef_beta = std::nan(""); }, kRechazoValor},
  };
  for (const auto& c : casos) {
    auto e = NervioA();
    c.cambia(e);
    const auto r = CalcForjadoSitu(e);
    EXPECT_FALSE(r.calculado) << c.msg;
    EXPECT_EQ(r.rechazo.msg, c.msg);
  }
}

// Rib (a): q = 0.64575 t/m, gm = 0.64575/0.455 = 1.419231, L 4.50,
// M0 = 1.634555. A -5 t load at 2.25 m (-7.096 factored) gives M0 =
// 1.634555 - 7.096 x 2.25/2 < 0 (it used to reach an internal error with
// both shears at d below zero); a -1 t tip load on a 1.10 m cantilever
// leaves the root 1.5 x 1.10 x -1 + 0.64575 x 1.21/2 = -1.65 + 0.39068 < 0.
TEST(CalcForjadoSitu, CargasHaciaArribaSeRechazanNombrandoSuCasilla) {
  auto e = NervioA();
  e.P = -5, e.pos_carga = 2.25;
  auto r = CalcForjadoSitu(e);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo.msg, kRechazoHaciaArriba);
  EXPECT_EQ(r.rechazo.valores, std::vector<double>{0});
  e = NervioA();
  e.voladizo_izq = true, e.long_voladizo_izq = 1.10, e.P_voladizo_izq = -1;
  r = CalcForjadoSitu(e);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo.valores, std::vector<double>{5});
}

// An upward tip load, its nature not asked, may be absent: the root keeps
// its whole hogging and shear (EHE art. 12.1, a favourable variable action
// at 0). Rib (a) with a 1.10 m left cantilever, q = 0.64575 t/m:
//   root 0.64575 x 1.10^2/2 = 0.390679 t m whatever the upward tip (the tip
//   at 1.00 read 0.280679 with -0.1, 0.170679 with -0.2);
//   root shear 0.64575 x 1.10 = 0.710325 t (read 0.610325, 0.510325); the
//   tip standing against the sure permanent 0.245 x 1.10 - 1.5 x 0.2 =
//   -0.0305 turns it by less.
TEST(CalcForjadoSitu, UnaPuntaHaciaArribaNoAliviaLaRaiz) {
  for (const double PL : {0.0, -0.1, -0.2}) {
    SCOPED_TRACE(PL);
    auto e = NervioA();
    e.voladizo_izq = true, e.long_voladizo_izq = 1.10, e.P_voladizo_izq = PL;
    const auto r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MdVueloIzq, 0.390679, 1e-6);
    EXPECT_NEAR(r.MdApoyoIzq, 0.390679, 1e-6);
    EXPECT_NEAR(r.VvL, 0.710325, 1e-6);
  }
}

// Every numeric input set to awkward values, upward loads included: a
// refusal, or finite results with coefficients not below zero; never inf,
// NaN or an internal error.
TEST(CalcForjadoSitu, BarridoSinNaN) {
  const double valores[] = {0.0, -1.0, -50.0, 1e-6, 0.5, 1e6, 1e12,
                            std::nan(""), std::numeric_limits<double>::infinity()};
  using E = EntradaForjadoSitu;
  const std::vector<double E::*> campos = {
      &E::ancho_vigueta, &E::intereje, &E::capa, &E::canto, &E::luz, &E::pos_carga,
      &E::luz_adyacente_izq, &E::luz_adyacente_der, &E::apoyo_izq, &E::apoyo_der,
      &E::long_macizado_izq, &E::long_macizado_der, &E::long_voladizo_izq,
      &E::long_voladizo_der, &E::ppro, &E::conc, &E::sobr, &E::stab, &E::P,
      &E::P_voladizo_izq, &E::P_voladizo_der, &E::sep_cercos_izq, &E::sep_cercos_der,
      &E::fck, &E::fyk, &E::fcd, &E::fyd, &E::gamma_c, &E::gamma_g, &E::gamma_q,
      &E::coef_may_ponderado, &E::recub, &E::recub_nominal, &E::coef_arido, &E::coef_beta};
  for (size_t i = 0; i < campos.size(); ++i)
    for (double v : valores)
      for (int modo = 0; modo < 2; ++modo) {
        E e = NervioA();
        if (modo == 1) {  // cantilevers, solid zones, stirrups, continuity
          e.tipo_tramo = 2;
          e.voladizo_izq = e.macizado_izq = e.macizado_der = true;
          e.long_voladizo_izq = 1;
          e.long_macizado_izq = e.long_macizado_der = 20;
          e.cercos = kCercos90;
          e.cercos_izq = e.cercos_der = GrupoBarras{true, 2, 6};
          e.sep_cercos_izq = e.sep_cercos_der = 15;
          e.P = 0.5, e.pos_carga = 1.0;
        }
        e.*campos[i] = v;
        ResultadoForjadoSitu r;
        try {
          r = CalcForjadoSitu(e);
        } catch (const AppError& x) {  // an internal error is a fault here
          ADD_FAILURE() << "campo " << i << " valor " << v << " modo " << modo << ": " << x.what();
          continue;
        }
        if (!r.calculado) continue;
        EXPECT_GE(r.CoefFlexion, 0) << "campo " << i << " valor " << v << " modo " << modo;
        EXPECT_GE(r.CoefCortante, 0) << "campo " << i << " valor " << v << " modo " << modo;
        for (double x : {r.CoefFlexion, r.CoefCortante, r.FlechaActiva, r.FlechaTotal,
                         r.AberturaVano, r.AberturaApoyoIzq, r.AberturaApoyoDer,
                         r.LongCortante[0], r.LongCortante[1], r.Esbeltez, r.Ma})
          EXPECT_TRUE(std::isfinite(x)) << "campo " << i << " valor " << v << " modo " << modo;
      }
}

// An end without top bars shears at the span's depth, to its bottom bars
// (EHE art. 44, d to the tension bars): rib (a) with no top bars ticked,
// bottom 2 bars 14 at 0.025 + 0.007 = 0.032 (d 0.168) against 2 bars 12 at
// 0.025 + 0.006 = 0.031 (d 0.169, the drawn 12 mm top bars' own depth, so
// never deeper): the section 1 mm further from the face carries q x 0.001
// = 0.64575 x 0.001 = 0.00064575 t less. The rise the rib floor declares
// for a thinner bottom bar holds here only; with top bars both ends shear
// at their own depth.
TEST(CalcForjadoSitu, ExtremoSinSuperioresCortaAlCantoDeLasBarrasInferiores) {
  EntradaForjadoSitu e = NervioA();
  e.sup_izq[0].activo = e.sup_der[0].activo = false;
  const ResultadoForjadoSitu r14 = CalcForjadoSitu(e);
  ASSERT_TRUE(r14.calculado);
  EXPECT_TRUE(r14.CortanteAlCantoInferior);
  e.inferior[0].diametro = 12;
  const ResultadoForjadoSitu r12 = CalcForjadoSitu(e);
  ASSERT_TRUE(r12.calculado);
  EXPECT_NEAR(r14.VdCantoIzq - r12.VdCantoIzq, 0.00064575, 1e-7);
  const ResultadoForjadoSitu con = CalcForjadoSitu(NervioA());
  ASSERT_TRUE(con.calculado);
  EXPECT_FALSE(con.CortanteAlCantoInferior);
}

// No line load at all (only a point load) leaves no weighted factor to
// turn the design laws back to service over: the floor's loads are
// refused before any law is divided by it, never a NaN deflection.
TEST(CalcForjadoSitu, SinCargaRepartidaNoHayFactorPonderado) {
  EntradaForjadoSitu e = NervioA();
  e.ppro = e.conc = e.sobr = e.stab = 0.0;
  e.coef_may_ponderado = 0.0;
  e.P = 1.0, e.pos_carga = 2.0;
  const ResultadoForjadoSitu r = CalcForjadoSitu(e);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo.msg, kRechazoCargas);
}

}  // namespace
}  // namespace zv::forjado
