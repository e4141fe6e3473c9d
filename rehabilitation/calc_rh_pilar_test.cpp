#include "rehabilitation/calc_rh_pilar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "concrete/calc_pilar.h"
#include "concrete/listado_pilares.h"
#include "concrete/pilar_prueba.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "rehabilitation/calc_rh_pilar_prueba.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace rh_pilar_calc_prueba {
namespace {

class CalcRhPilar : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  CalcRhPilar() { SepDecimal = ","; }
  ~CalcRhPilar() override { SepDecimal = sep_; }
};

TEST_F(CalcRhPilar, HandWorkedRectangle) {
  // Nc = 0.3 * 0.3 * 1166.67 = 105 t; Ns = 2 * 11.539 = 23.078 t;
  // axial coefficient (105 + 23.078)/40 = 3.20.
  // e0 = max(0.30/20, 0.02) = 0.02 -> 0.8 t*m < 2: M = 2.
  // Search (EHE-08, CoefFcd 1): omega_a = 2 * 11.539/105 = 0.21979,
  // delta = 0.5 - 0.044/0.3 = 0.35333. At 2.21: mu = 2.21 * 2/31.5 =
  // 0.14032, nu = 0.84190, eta 0.88: (0.14032 - 0.55 * 0.8419 * 0.1581)
  // / 0.31093 = 0.2158 <= omega_a; at 2.22: mu 0.14095, nu 0.84571:
  // (0.14095 - 0.07177)/0.31093 = 0.2225 > omega_a -> 2.22 for (2, 0).
  // The accidental eccentricity across b with M 2 kept (EHE art. 42.2.1):
  // (2, 0.8), nu' 0.38095 -> beta 0.8 + 0.8095 * 0.1 = 0.88095 between the
  // rows, M = 2 + 0.88095 * 0.8 = 2.70476. Two moments
  // bend both face sets: the weaker, the side faces (one corner bar of each
  // main face, 2 * 11.539/3), omega = 2 * 7.6927/105 = 0.14653. At 1.85 mu
  // = 0.15885, nu = 0.70476 (0.88): (0.15885 - 0.55 * 0.70476 *
  // 0.29524)/0.31093 = 0.14283 <= 0.14653; at 1.86 mu = 0.15971, nu =
  // 0.70857: (0.15971 - 0.55 * 0.70857 * 0.29143)/0.31093 = 0.14838 > omega
  // -> 1.86 governs (the pair (2, 0) 2.22).
  // lambda = 3.10/(0.3/sqrt 12) = 35.796 -> 36; lambda inf of that bending
  // (e2 = 2.70476/40 = 0.067619, e1 = e2: the other end's moment unknown) =
  // 35 sqrt((0.2/0.38095)(1 + 0.24 * 0.3/0.067619)) = 35 sqrt(0.525 *
  // 2.06479) = 36.44 (-0.5 read 79.0). Ties o 6 >= 16/4 and 15 <= 1.5 * 16:
  // fulfilled. Steel: 23.078 >= 0.1 * 40, <= 105, >= 0.004 * 0.09 * 19130 =
  // 6.89. Those were the simplified interaction's steps; by strain
  // compatibility (EHE art. 42.1, the faces' bars at their depths, 7.6928 t
  // a face at fyd 19130.4, fcd 1166.67, d' 0.044): at 1.73, N 69.2, Mu 4.723
  // >= 1.73 * 2.70476 = 4.679; at 1.74, N 69.6, Mu 4.698 < 4.706: 1.738
  // (1.87 on the main faces). The side faces also bend with the main
  // faces' middle bars, 2 * 3.8464 t on their axis, which the
  // reinforcement factor counts: an independent integration of the
  // parabola-rectangle with them reads 1.829, "1,83".
  const ResultadoPilar r = Calc_Rh_Pilar(prueba::RhPilarR(), true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CapHormigon, 105.0, 1e-3);
  EXPECT_NEAR(r.CapArmaduraTotal, 2 * 11.539, 2e-3);
  EXPECT_NEAR(r.CoefGlobal, 1.829, 0.005);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 36.0);
  EXPECT_NEAR(r.EsbeltezLimite, 36.44, 5e-3);
  const TextosResultadoPilar t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "1,83");
  EXPECT_EQ(t.TxtRes2, "3,20");
  EXPECT_EQ(t.TxtRes3, "M294");
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector<std::string>{"M41936,00 < 36,44M420"}));
}

// The existing column rates a biaxial pair as the new-design one does, by
// the worse of its reductions onto b and onto h (calc_pilar_test
// AccidentalEccentricityEachDirectionInTurn: 30 x 60, 4o20 a main face,
// 1o12 a side face, N 300, M1 12.1 -> the pair (12.1, 6) onto b, M = 6 +
// 0.9 * 12.1 * 0.5 = 11.445 (nu' 1, beyond the list's peak: beta 0.9),
// 0.879; with the main faces' middle bars, which the reinforcement factor
// counts, credited between the side faces, 0.979, "0,98"). Given by its
// capacities each main face keeps a o12 in each corner (the smallest
// diameter): the side faces' 4.637 + 2 x 4.637, 2 x 13.911/300 = 0.09274,
// rates the pair. Either way, M1 from 11.0 to 13.0
// by 0.05 across the change of side (M1 = 0.04 N) at N 280 ... 320, the
// coefficient never rises.
TEST_F(CalcRhPilar, BiaxialPairNeverGainsAcrossTheChangeOfSide) {
  EntradaPilar e = ::zv::prueba::Pilar30x60();
  e.Nd = 300, e.Md1 = 12.1;
  const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 11.445, 1e-9);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,98");
  EntradaPilar capacidades = e;
  capacidades.num_barras = {0, 0, 0, 0, 0};
  EXPECT_NEAR(Calc_Rh_Pilar(capacidades, false, 2008, 0.0f).CuantiaDisponible,
              2 * 3 * e.cap_armadura[2] / 300, 1e-6);
  for (const auto& [x, barras] : {std::pair{e, true}, std::pair{capacidades, false}})
    for (double N : {280.0, 290.0, 300.0, 310.0, 320.0}) {
      EntradaPilar y = x;
      y.Nd = N;
      double anterior = 5.0;
      for (int i = 0; i <= 40; ++i) {
        y.Md1 = 11.0 + 0.05 * i;
        SCOPED_TRACE(testing::Message() << barras << " N " << N << " M1 " << y.Md1);
        const ResultadoPilar q = Calc_Rh_Pilar(y, barras, 2008, 0.0f);
        ASSERT_TRUE(q.calculado) << q.rechazo;
        EXPECT_LE(q.CoefGlobal, anterior + 1e-9);
        anterior = q.CoefGlobal;
      }
    }
}

// The same input through both checks (bars): everything agrees but the
// slenderness, which the existing column classes as a whole number.
TEST_F(CalcRhPilar, SameAsTheNewDesignCheckButTheSlenderness) {
  EntradaPilar e = prueba::RhPilarR();
  e.Md2 = 1.5;
  e.separacion_barras = 0.35;  // warned by both in bars mode
  for (int ehe : {1998, 2008}) {
    const ResultadoPilar n = Calc_Pilar(e, ehe, 0.14f);
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, ehe, 0.14f);
    ASSERT_TRUE(n.calculado && r.calculado);
    EXPECT_EQ(r.CapHormigon, n.CapHormigon);
    EXPECT_EQ(r.CapArmaduraTotal, n.CapArmaduraTotal);
    EXPECT_EQ(r.CoefAxil, n.CoefAxil);
    EXPECT_EQ(r.Md1, n.Md1);
    EXPECT_EQ(r.indice_esviada, n.indice_esviada);
    EXPECT_EQ(r.MomentoCalculo, n.MomentoCalculo);
    EXPECT_EQ(r.CoefGlobal, n.CoefGlobal);
    EXPECT_EQ(r.cercos_cumplen, n.cercos_cumplen);
    EXPECT_EQ(r.EsbeltezLimite, n.EsbeltezLimite);
    EXPECT_EQ(r.avisos, n.avisos);
    EXPECT_DOUBLE_EQ(n.EsbeltezMecanica, 35.8);
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 36.0);
  }
}

// The lower slenderness limit with the end eccentricities the column may
// have, and the approximate method (EHE-08 art. 43.1.2, 43.5.1). The
// existing 30 x 30 column (3o16 a main face, U 11.539 t, fck 17.5, fyk
// 220), N 90 t, no moments, 5.00 m: lambda = 5/(0.3/sqrt 12) = 57.74 -> 58.
// Each direction's eccentricity is the accidental one alone, equal at both
// ends (e1/e2 = 1, e2 = 0.02): nu = 90/105 = 0.857, lambda inf = 35 *
// sqrt((0.2/0.857)(1 + 0.24 * 0.3/0.02)) = 35 * sqrt(0.23333 * 4.6) = 36.26
// (with the double-curvature -0.5 it read 59.17, "pilar corto").
// ea = (1 + 0.12 beta)(eps_y + eps)(h + 20 ee)/(h + 10 ee) l0^2/(50 ic),
// eps_y = 19130/2e7 = 0.000957, eps 0.004 (the quasi-permanent share is
// unknown: the larger of EHE-08's 0.003 / 0.004), ee = 0.02, (0.3 + 0.4)/(0.3
// + 0.2) = 1.4, 25/(50 * 0.086603) = 5.7735:
// - across h, two bending faces, beta 1: 1.12 * 0.004957 * 1.4 * 5.7735 =
//   0.04487 m; (90 * 0.06487 = 5.838, 0) about h, omega 2 * 11.539/105 =
//   0.21979, K 31.5, beta' 0.35333: at 0.89 mu = 0.16496, nu = 0.76286,
//   (0.16496 - 0.55 * 0.76286 * 0.23714)/(0.88 * 0.35333) = 0.21052 <=
//   0.21979; at 0.90 (0.16681 - 0.09698)/0.31093 = 0.22458: 0.90.
// - across b the four corner bars bend and the two middle ones lie on the
//   axis: beta = 1/(4/6) = 1.5, ea = 1.18 * 0.004957 * 1.4 * 5.7735 =
//   0.04727 m; (0, 90 * 0.06727 = 6.055) about b, the side faces' corner
//   bars omega = 2 * (2 * 11.539/3)/105 = 0.14653: at 0.82 mu = 0.15761,
//   nu = 0.70286, (0.15761 - 0.55 * 0.70286 * 0.29714)/0.31093 = 0.13748 <=
//   0.14653; at 0.83 mu = 0.15954, nu = 0.71143, (0.15954 - 0.11291)/
//   0.31093 = 0.14994 > 0.14653: 0.83 with Msg 39 (was 1.19 with no
//   second-order effects); by strain compatibility with the corner bars
//   alone 0.77, and with the two middle bars on the axis (2 * 3.8464 t),
//   which beta counts, an independent integration of the
//   parabola-rectangle reads 0.815: "0,82".
TEST_F(CalcRhPilar, SlenderUnderTheAccidentalEccentricityAlone) {
  EntradaPilar e = prueba::RhPilarR();
  e.num_barras = {0, 3, 3, 0, 0};
  e.longitud = 5.0;
  e.Nd = 90, e.Md1 = 0, e.Md2 = 0;
  const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 58.0);
  EXPECT_NEAR(r.EsbeltezLimite, 36.26, 5e-3);
  EXPECT_DOUBLE_EQ(r.ParametroFluencia, 0.004);
  EXPECT_NEAR(r.ExcentricidadAdicional[0], 0.04487, 1e-5);
  EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.04727, 1e-5);
  EXPECT_NEAR(r.FactorArmado[1], 1.5, 1e-12);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 6.055, 1e-3);
  // Strain compatibility (EHE art. 42.1, every bar at its place; 0.83 simplified).
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,82");
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezIntermedia), 1);
  // The listing gives ea of each direction.
  const std::vector<listado::Linea> L = Listado_pilares(e, r, {}, 2008, 1);
  const auto fila = [&](const std::string& t) {
    return std::find_if(L.begin(), L.end(), [&](const listado::Linea& l) { return l.texto == t; });
  };
  ASSERT_NE(fila("M1764 (h)"), L.end());
  EXPECT_EQ(fila("M1764 (h)")->texto2, "4,49 cm (\xCE\xB2 1,00; \xCE\xB5 4,00 \xE2\x80\xB0)");
  ASSERT_NE(fila("M1764 (b)"), L.end());
  EXPECT_EQ(fila("M1764 (b)")->texto2, "4,73 cm (\xCE\xB2 1,50; \xCE\xB5 4,00 \xE2\x80\xB0)");
  // A typed moment takes e1/e2 = 1 as well: the hand rectangle above, 2
  // t*m > 0.8, reads 36.44.
}

// More typed moment never makes a column short (EHE-08 art. 43.1.2): the
// other end's moment is unknown, so e1/e2 = 1 in lambda inf and in the
// equivalent eccentricity, typed moment or not. The existing 30 x 30 column
// (3o16 a main face, fck 17.5, fyk 220), 5.00 m (lambda 58), N 80 t, Md1 =
// Md2 = M; nu = 80/105 = 0.7619, e_min N = 0.02 * 80 = 1.6, omega of the
// main faces 0.21979, of the side faces (corner bars) 0.14653, K 31.5,
// beta' 0.35333, ea with ee = e2 = M'/80 (M' = max(M, 1.6)):
// (1 + 0.12 beta)(0.000957 + 0.004)(0.3 + 20 ee)/(0.3 + 10 ee) * 5.7735.
// - M 0: across h (0.0449 m, beta 1) and b (0.0473, beta 1.5) each pair
//   alone: (5.1897, 0) on the main faces 1.01; (0, 5.382) on the side
//   faces: at 0.93 (0.1589 - 0.55 * 0.70857 * 0.29143)/0.31093 = 0.14577 <=
//   0.14653, at 0.94 0.15699: 0.94.
// - M 1.60 (= e_min N): a typed moment keeps its second-order part in both
//   pairs (EHE art. 43.5 adds ea to the eccentricity each slender direction
//   has): ea 0.04492 and 0.04732 (ee = 0.02), (1.6 + 3.594, 1.6 + 3.786) =
//   (5.194, 5.386) about b, nu' 0.7619 beyond the list's peak -> beta 0.9,
//   M = 5.386 + 0.9 * 5.194 = 10.061 (the accidental pair (1.6, 5.382) alone
//   read 0.85).
// - M 1.61 (with -0.5 lambda inf read 59.17 and the
//   column passed short at 1.24): e2 = 1.6 * 1.61/80 = 0.0322, lambda inf
//   = 32.26 across h, 35 sqrt(0.2625 (1 + 0.24 * 0.3/0.020125)) = 38.37
//   across b; ea 0.04492 and 0.04732 m carried in both pairs: (1.61 + 3.594,
//   1.61 + 3.786) = (5.2035, 5.396) about b, M = 5.396 + 0.9 * 5.2035 =
//   10.079.
// - M 3.00: ea 0.04986 / 0.05253, (6.989, 7.202), M = 7.202 + 0.9 * 6.989 =
//   13.492.
// The check rates each reduction by strain compatibility (EHE art. 42.1,
// the faces' bars at their depths; the side faces' 7.6928 t a face at fyd
// 19130.4, fcd 1166.67, d' 0.044): M 0 0.872 (single pairs); M 1.60: at
// 0.53, N 42.4, Mu 5.352 >= 0.53 * 10.061 = 5.332, at 0.54, N 43.2, 5.371 <
// 5.433: 0.532; M 1.61: at 0.53 5.352 >= 5.342, at 0.54 5.371 < 5.443:
// 0.531; M 3.00: at 0.34, N 27.2, Mu 4.625 >= 4.587, at 0.35, N 28, 4.680 <
// 4.722: 0.345. The side faces also bend with the main faces' middle bars
// (2 * 3.8464 t on their axis), which beta across b counts: an independent
// integration of the parabola-rectangle with them reads 0.917 at M 0 and
// 0.379 at M 3.00; at M 1.60 and 1.61 the failure (0.53 * 80 = 42.4 t, nu
// 0.40) puts the neutral axis at the middle bars, which add nothing: 0.532
// and 0.531 still.
TEST_F(CalcRhPilar, MoreMomentNeverMakesTheColumnShort) {
  EntradaPilar e = prueba::RhPilarR();
  e.longitud = 5.0;
  e.Nd = 80;
  const struct {
    double M;
    double coef;
  } casos[] = {{0.0, 0.917}, {1.60, 0.532}, {1.61, 0.531}, {3.00, 0.379}};
  double anterior = 10.0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.M);
    e.Md1 = e.Md2 = c.M;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.CoefGlobal, c.coef, 0.005);
    EXPECT_LE(r.CoefGlobal, anterior);
    anterior = r.CoefGlobal;
    EXPECT_GT(r.ExcentricidadAdicional[0], 0.0);
    EXPECT_GT(r.ExcentricidadAdicional[1], 0.0);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezIntermedia), 1);
    EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  }
  // The new-design column takes the same rule: stepped by 0.01 t*m across
  // e_min N, its factor never rises.
  anterior = 10.0;
  for (int i = 150; i <= 175; ++i) {
    e.Md1 = e.Md2 = i / 100.0;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_LE(r.CoefGlobal, anterior) << e.Md1;
    anterior = r.CoefGlobal;
  }
}

// Tie spacing by every limit of EHE art. 42.3.1, existing column in both
// modes: 30 x 30, N 40, Md1 2, 3.10 m, faces 3o25, ties o8 at 35 cm: 15 *
// 25 mm = 37.5 cm passes, min(side 30, 30) = 30 cm does not: "NO", warned
// once.
TEST_F(CalcRhPilar, TieSpacingBySideAnd30cm) {
  EntradaPilar e = prueba::RhPilarR();
  e.diam_barra_max = e.diam_barra_min = 25;
  e.diam_cercos = 8;
  e.sep_cercos = 35;
  for (bool barras : {true, false}) {
    const ResultadoPilar r = Calc_Rh_Pilar(e, barras, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_FALSE(r.cercos_cumplen);
    EXPECT_EQ(TextosResultado(r).TxtRes3, "M27");
    const auto t = TextosAvisosPilar(r);
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& x) { return x.rfind("M1617", 0) == 0; }),
              1);
    EXPECT_NE(std::find(t.begin(), t.end(), "M1617 30 cm"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "M418"), t.end());
  }
}

// With capacities typed the bars' spacing is unknown: the EHE and NCSE-02
// spacing rules are not applied, and the column says so (at 0.20 g, bars
// that would stand 0.50 m apart pass without a word otherwise).
TEST_F(CalcRhPilar, SpacingNotCheckedWithCapacitiesIsSaid) {
  EntradaPilar e = prueba::RhPilarR();
  e.separacion_barras = 0.50;
  const auto tiene = [](const ResultadoPilar& r, AvisoPilar a) {
    return std::find(r.avisos.begin(), r.avisos.end(), a) != r.avisos.end();
  };
  const ResultadoPilar cap = Calc_Rh_Pilar(e, false, 2008, 0.20f);
  ASSERT_TRUE(cap.calculado) << cap.rechazo;
  EXPECT_TRUE(tiene(cap, AvisoPilar::SeparacionSinComprobar));
  EXPECT_FALSE(tiene(cap, AvisoPilar::SeparacionSismo15));
  const ResultadoPilar bar = Calc_Rh_Pilar(e, true, 2008, 0.20f);
  ASSERT_TRUE(bar.calculado) << bar.rechazo;
  EXPECT_FALSE(tiene(bar, AvisoPilar::SeparacionSinComprobar));
}

TEST_F(CalcRhPilar, OwnCases) {
  using A = AvisoPilar;
  const auto tiene = [](const ResultadoPilar& r, A a) {
    return std::find(r.avisos.begin(), r.avisos.end(), a) != r.avisos.end();
  };
  // Cover "NO": refused under both editions, nothing computed.
  for (int ehe : {1998, 2008}) {
    EntradaPilar e = prueba::RhPilarR();
    e.indice_recub = 9;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, ehe, 0.0f);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo, "Hormigón incompatible por durabilidad");
    EXPECT_EQ(r.titulo_rechazo, "M29");
  }
  // 20 x 40 warns the EHE size; a 30 cm circle warns nothing of its size.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = 0.20, e.canto = 0.40;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextoAvisoPilar(A::DimensionEHE, r), "M1410 25 cm (EHE)");
    EXPECT_TRUE(tiene(r, A::DimensionEHE));
    e = prueba::RhPilarR();
    e.circular = true;
    e.canto = -1;
    EXPECT_FALSE(tiene(Calc_Rh_Pilar(e, true, 2008, 0.0f), A::DimensionEHE));
  }
  // ac = 0.16 exactly is in NCSE-02's ac >= 0.16 g class (0.30 m side,
  // 0.15 m spacing): the existing 27 cm column with bars 0.22 apart fails
  // both (it passed its size as a 0.12 g work).
  {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = e.canto = 0.27;
    e.separacion_barras = 0.22;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.16f);
    EXPECT_TRUE(tiene(r, A::DimensionSismo30));   // 0.27 < 0.30
    EXPECT_FALSE(tiene(r, A::DimensionSismo25));
    EXPECT_FALSE(tiene(r, A::SeparacionSismo20));
    EXPECT_TRUE(tiene(r, A::SeparacionSismo15));  // 0.22 > 0.15
  }
  // Capacities given: no spacing warning whatever the spacing holds.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.separacion_barras = 0.50;
    EXPECT_TRUE(tiene(Calc_Rh_Pilar(e, true, 2008, 0.20f), A::SeparacionEHE));
    const ResultadoPilar r = Calc_Rh_Pilar(e, false, 2008, 0.20f);
    for (A a : {A::SeparacionEHE, A::SeparacionSismo15, A::SeparacionSismo20})
      EXPECT_FALSE(tiene(r, a));
  }
  // Biaxial row by nu0 = Nd/(0.5 * 0.5 * 1000) = Nd/250 (exact in single
  // precision): 0.25 -> Fix(3) - 1 = row 2 ("0.8"), 1.5 beyond the peak ->
  // the peak's row 3 ("0.9"), 0.04 -> row 0 ("0.6").
  for (const auto& [nu, fila] : {std::pair{0.25, 2}, {1.5, 3}, {0.04, 0}}) {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = e.canto = 0.5;
    e.Fcd = 1000;
    e.Nd = nu * 250;
    e.Md2 = 1;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(r.indice_esviada, fila) << nu;
  }
  // Nothing fails up to 4 (Nd 1, M 0.02): ">4"; a 100 t*m moment fails at
  // 0.028 by strain compatibility, the main faces' 11.539 t a face (the
  // side faces with the middle bars on their axis hold more; their corner
  // bars alone read 0.02; the simplified search's first step 0.10):
  // Msg(39).
  {
    EntradaPilar e = prueba::RhPilarR();
    e.Nd = 1, e.Md1 = 0;
    ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextosResultado(r).TxtRes1, ">4");
    EXPECT_NEAR(r.CoefGlobal, 4.01, 1e-9);
    EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");  // (105 + 23.08)/1 >= 10
    e = prueba::RhPilarR();
    e.Md1 = 100;
    r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextosResultado(r).TxtRes1, "0,03");
    EXPECT_TRUE(tiene(r, A::GlobalInsuficiente));
  }
  // No axial force: ">10", no axial warning.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.Nd = 0;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
    EXPECT_FALSE(tiene(r, A::AxilInsuficiente));
  }
  // EHE-98, lambda inf 35. L 3.00: L/i = 34.64 < 35, short: the class
  // takes the unrounded figure, the line shows it whole (35); L 3.04:
  // 35.10, "Entre"; L 8.66: 99.997, still "Entre" though shown 100; L 8.67:
  // 100.11 (Msg(422)); L 17.32: 199.99 (Msg(422)); L 17.33: 200.11 (Msg(423)).
  struct Esb {
    double L;
    std::string texto;
  } esb[] = {{3.00, "M41935,00 < 35,00M420"},
             {3.04, "M41935,00: Entre 35,00M421"},
             {8.66, "M419100,00: Entre 35,00M421"},
             {8.67, "M419100,00M422"},
             {17.32, "M419200,00M422"},
             {17.33, "M419200,00M423"}};
  for (const Esb& c : esb) {
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = c.L;
    const std::vector<std::string> av = TextosAvisosPilar(Calc_Rh_Pilar(e, true, 1998, 0.0f));
    EXPECT_NE(std::find(av.begin(), av.end(), c.texto), av.end()) << c.L << " " << testing::PrintToString(av);
  }
}

// A typed tie capacity stands for one tie bar: A/u = pi phi^2/4 fyd. o 6 at
// fyd 19130.43: 2.8274e-5 * 19130.43 = 0.54091 t, typed 0.54091 in t or
// 5.4091 in kN. The Part's 0.4 would give sqrt(10) less (1.90 mm) in t.
TEST(CalcRhPilarCercos, DiameterFromTypedCapacity) {
  const double fyd = 22000.0 / 1.15f;
  EXPECT_NEAR(DiametroCercoDeCapacidad(0.54091, 1, fyd), 6.0, 1e-4);
  EXPECT_NEAR(DiametroCercoDeCapacidad(5.4091, 0, fyd), 6.0, 1e-4);
  EXPECT_EQ(DiametroCercoDeCapacidad(0, 1, fyd), 0.0);
  EXPECT_EQ(DiametroCercoDeCapacidad(-1, 1, fyd), 0.0);
  EXPECT_EQ(DiametroCercoDeCapacidad(1, 1, 0), 0.0);
}

// The existing column's axial coefficient takes the concrete at the stress
// block's plateau too, 0.85·fcd under EHE-98 (art. 39.5): PilarA's 30 × 30,
// 2Ø16 a face (steel at the cap held here, 41000 t/m2: 32.97 t; at 40000
// 32.17) under N 170 t, no moment.
//   EHE-98: (0.85·150 + 32.97)/170 = 0.944 (at 40000 0.939), Msg 38
//   EHE-08: (150 + 32.97)/170 = 1.076 (at 40000 1.072)
TEST_F(CalcRhPilar, AxialCoefficientTakesTheBlockFactor) {
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    EntradaPilar e = prueba::PilarA();
    e.Nd = 170, e.Md1 = 0;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, ehe, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.CoefAxil, ehe == 1998 ? 0.944 : 1.076, 0.02);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::AxilInsuficiente),
              ehe == 1998 ? 1 : 0);
  }
}

// The existing column's typed moment at or below e_min·N keeps its
// second-order part too (EHE art. 43.5): RhPilarR at 5.00 m, N 50 (e_min·N
// = 1.00), Md2 0, EHE-08. Md1 0.99 and 1.01 both take M + N·ea in the
// pair that keeps them: the old rule read 1.32 at 0.99 and 0.98 at 1.01.
TEST_F(CalcRhPilar, SmallTypedMomentKeepsItsSecondOrderPart) {
  double anterior = 10.0;
  for (double M : {0.0, 0.50, 0.99, 1.01, 2.00}) {
    SCOPED_TRACE(M);
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = 5.0;
    e.Nd = 50, e.Md1 = M, e.Md2 = 0;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_LE(r.CoefGlobal, anterior);
    anterior = r.CoefGlobal;
    if (M == 0.99) {
      EXPECT_LE(r.CoefGlobal, 0.98 + 1e-9);  // the search's steps add in double
      EXPECT_NEAR(r.Md2, 1.0 + 50 * r.ExcentricidadAdicional[1], 1e-3);
    }
  }
}

// The existing column reduces a pair of two moments with the same beta as
// the new-design check (calc_pilar_test
// BiaxialThinnerOrWeakerSectionNeverReadsSafer): PilarEsviado, nu' 0.44 ->
// 0.674; 1 cm thinner (nu' 0.455) 0.646; HA-20 (nu' 0.55) 0.616, never
// above the 30 x 30 HA-25 column (the list read row by row let both read
// safer).
TEST_F(CalcRhPilar, BiaxialThinnerOrWeakerSectionNeverReadsSafer) {
  struct Caso {
    double ancho, Fck, coef;
  } casos[] = {{0.30, 2500, 0.674}, {0.29, 2500, 0.646}, {0.30, 2000, 0.616}};
  for (const Caso& c : casos) {
    EntradaPilar e = ::zv::prueba::PilarEsviado();
    e.ancho = c.ancho;
    e.Fck = c.Fck, e.Fcd = c.Fck / 1.5;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.CoefGlobal, c.coef, 0.003) << c.ancho << " " << c.Fck;
  }
}

// The existing column classes its slenderness unrounded (EHE-08 art.
// 43.1.2) and shows it whole: RhPilarR, N 84, Md1 = Md2 1.90. lambda inf
// across h, e1 = e2: the pair (1.90, 1.90) reduced, nu' = 84/105 = 0.8
// beyond the list's peak -> beta 0.9, M = 1.90 + 0.9 * 1.90 = 3.61, e2 =
// 0.042976: 35 sqrt((0.2/0.8)(1 + 0.24 * 0.3/0.042976)) = 35 sqrt(0.25 *
// 2.67535) = 28.62. L 2.46: 2.46/0.086603 = 28.41, short (shown 28); 2.47:
// 28.52, short though shown 29 (rounded it would read slender); 2.48: 28.64,
// slender; 2.49: 28.75. Short the pair (1.9, 1.9), M 3.61, holds 1.007 by
// strain compatibility; slender ea (EHE-08 43.5.1, eps_y 0.000957, eps
// 0.004, ee = 1.9/84 = 0.022619) at 2.48: 1.12 * 0.004957 * (0.3 +
// 0.45238)/(0.3 + 0.22619) * 6.1504/4.3301 = 0.011274 across h, (beta 1.5)
// 0.011878 across b: (1.9 + 0.947, 1.9 + 0.998), M = 2.898 + 0.9 * 2.847 =
// 5.460: 0.845 with Msg 39 (at 2.49 0.844); the coefficient never rises.
// Those were the side faces' corner bars alone; with the main faces'
// middle bars on their axis (2 * 3.8464 t), which beta across b counts, an
// independent integration of the parabola-rectangle reads 1.066 short and
// 0.889 at 2.48 (0.888 at 2.49).
// A column given by its capacities keeps the steel it has: no bar count is
// known, yet each main face has a bar in each corner (EHE art. 54), which
// also bends about b. Credited of the smallest diameter typed (at most half
// the face), the side set is the one bar mode rates, and every pair of two
// moments (the accidental eccentricity's (Md1, e_min N) included) no longer
// reads plain concrete. Each case against the same column in bar mode and
// the strain-compatibility figure of its bar layout (bars at their places,
// biaxial): never above either, not more than 0.05 below bar mode.
//  (a) 30 x 30, fck 17.5, fyk 220, faces 3o16 = 11.539 t, corner
//      pi 0.016^2/4 x 19130.43 = 3.846 t (= 11.539/3, below 11.539/2),
//      ties o6 (d' 0.044), L 2.00, N 50: Md1 3 (bar mode 1.35, strain
//      compatibility 1.51; capacities read 0.98) and Md1 6 (0.77 and 0.985;
//      capacities read 0.13).
//  (b) 30 x 40, EHE-98, fck 22, fy 410 (fyd 35652.17), faces 2o16 =
//      14.336 t, corner 2.0106e-4 x 35652.17 = 7.168 t = half the face, a
//      o12 tie (d' 0.035 + 0.012 + 0.008 = 0.055), L 3.40, Nd 30, Md1 5:
//      bar mode 1.82 (capacities read 0.00).
//  (c) (a) with both moments, Md1 3 and Md2 1.5, rated by the section
//      itself too: the corners 3.846 t and the rest of each face, 11.539 -
//      2 x 3.846 = 3.847 t, at its middle are the very three bars a face of
//      bar mode, so the two modes read the same.
TEST_F(CalcRhPilar, CapacitiesKeepTheCornerBars) {
  struct Caso {
    const char* que;
    EntradaPilar barras;
    int ehe;
    double compatibilidad;  // strain compatibility of the bar layout (0: not worked)
    bool igual = false;     // the same bars in both modes
  };
  const auto a = [](double M, double M2 = 0) {
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = 2.0, e.Nd = 50, e.Md1 = M, e.Md2 = M2;
    return e;
  };
  EntradaPilar b = prueba::RhPilarR();
  b.ancho = 0.30, b.canto = 0.40;
  b.recub_nominal = 0.035, b.recub = 0.055;
  b.indice_recub = 4;
  b.Fck = 2200, b.Fyk = 41000, b.Fcd = 2200 / 1.5f, b.Fyd = 41000 / 1.15f;
  const double U = 2 * prueba::kArea16 * b.Fyd;
  b.cap_armadura = {U, U, 0, 0};
  b.num_barras = {0, 2, 2, 0, 0};
  b.diam_cercos = 12;
  b.longitud = 3.40, b.Nd = 30, b.Md1 = 5, b.Md2 = 0;
  b.control = 0;
  // The same steel as 4o13.86 a face (its two bars between the corners off
  // the middle, where capacities place them): never above bar mode.
  EntradaPilar cuatro = a(3);
  cuatro.num_barras = {0, 4, 4, 0, 0};
  cuatro.diam_barra_min = cuatro.diam_barra_max = 16 * std::sqrt(3.0 / 4.0);
  const Caso casos[] = {{"(a) Md1 3", a(3), 2008, 1.51},
                        {"(a) Md1 6", a(6), 2008, 0.985},
                        {"(b)", b, 1998, 0},
                        {"(a) 4 a face", cuatro, 2008, 0},
                        {"(c) both moments", a(3, 1.5), 2008, 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const int ehe = c.ehe;
    const ResultadoPilar barras = Calc_Rh_Pilar(c.barras, true, ehe, 0);
    EntradaPilar q = c.barras;
    q.num_barras = {0, 0, 0, 0, 0};
    q.separacion_barras = 0;
    const ResultadoPilar cuantias = Calc_Rh_Pilar(q, false, ehe, 0);
    ASSERT_TRUE(barras.calculado && cuantias.calculado);
    EXPECT_LE(cuantias.CoefGlobal, barras.CoefGlobal + 1e-9);
    EXPECT_GE(cuantias.CoefGlobal, barras.CoefGlobal - 0.05);
    if (c.compatibilidad > 0) {
      EXPECT_LE(cuantias.CoefGlobal, c.compatibilidad);
    }
    if (c.igual) {
      EXPECT_NEAR(cuantias.CoefEsviadaSeccion, barras.CoefEsviadaSeccion, 1e-3);
      EXPECT_NEAR(cuantias.CoefGlobal, barras.CoefGlobal, 1e-3);
    }
  }
}

// Given by capacities, a main face's steel beyond its least corners may
// stand anywhere along it, its two corners included: 25 x 35 (b 0.25),
// fcd 1166.67, fyd 19130.43, ties o6 at 30 mm cover, no moment typed, L
// 2.00 (short), EHE-08. The accidental eccentricity across b governs:
// e_min = max(0.25/20, 0.02) = 0.02, M = 0.02 N. One o16 is
// pi 0.008^2 19130.43 = 3.8464 t, one o12 2.1636 t.
// (a) faces 2o16 and 2o12, N 100, M 2. By the bars each side face bends
//     with a o16 corner at 0.044 and a o12 at 0.042: 6.0100 t at 0.125 -
//     (3.8464 0.044 + 2.1636 0.042)/6.0100 = 0.08172 from the centre. An
//     independent integration of the parabola-rectangle (3000 strips, the
//     pivots' boundary met by the ray M/N = 0.02) reads 0.93077. Typed as
//     capacities the corners were the least bar, 2.1636 t at 0.081 each,
//     and the rest of face 1, 2 (3.8464 - 2.1636) = 3.3656 t, no further out
//     than evenly between them: 0.93104 on the axis, above the bars. With
//     both faces' steel in their corners, 6.0100 t at 0.081: 0.93067.
// (b) the same at N 60 (M 1.2); (c) faces 2o16 and a o12 on each side face,
//     N 100, corners o12 against o16.
TEST_F(CalcRhPilar, CapacitiesNeverReadAboveTheSameBars) {
  const double fyd = prueba::RhPilarR().Fyd;
  const auto barra = [&](double d) { return 3.14159265358979 * d * d / 4e6 * fyd; };
  struct Caso {
    const char* que;
    double d1, d2, lateral, N;
    double barras;  // the bars' factor by the independent integration (0: not worked)
    double cuantias;
  };
  const Caso casos[] = {{"(a)", 16, 12, 0, 100, 0.93077, 0.93067},
                        {"(b)", 16, 12, 0, 60, 0, 0},
                        {"(c)", 16, 16, 12, 100, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = 0.25, e.canto = 0.35;
    e.cap_armadura = {2 * barra(c.d1), 2 * barra(c.d2), barra(c.lateral), 0};
    e.num_barras = {0, 2, 2, c.lateral > 0 ? 1 : 0, 0};
    e.diam_grupos = {c.d1, c.d2, c.lateral, 0};
    e.diam_barra_max = std::max(c.d1, c.d2);
    e.diam_barra_min = c.lateral > 0 ? c.lateral : std::min(c.d1, c.d2);
    e.recub = 0.030 + 0.006 + e.diam_barra_max / 2000;
    e.longitud = 2.0, e.Nd = c.N, e.Md1 = 0, e.Md2 = 0;
    const ResultadoPilar barras = Calc_Rh_Pilar(e, true, 2008, 0);
    EntradaPilar q = e;
    q.num_barras = {};
    q.diam_grupos = {};
    q.separacion_barras = 0;
    const ResultadoPilar cuantias = Calc_Rh_Pilar(q, false, 2008, 0);
    ASSERT_TRUE(barras.calculado && cuantias.calculado);
    EXPECT_LE(cuantias.CoefGlobal, barras.CoefGlobal);
    EXPECT_GE(cuantias.CoefGlobal, 0.95 * barras.CoefGlobal);
    if (c.barras > 0) {
      EXPECT_NEAR(barras.CoefGlobal, c.barras, 2e-4);
      EXPECT_NEAR(cuantias.CoefGlobal, c.cuantias, 2e-4);
    }
  }
}

// A main face of one bar has no corner bar: the side set holds no bar on
// its faces, only the two bars at their faces' middles. A pair of two
// moments is then rated onto b with those bars where they stand (their
// axial capacity, no lever across b) and onto h with the main faces alone,
// never as plain concrete: 30 x 30, fck 17.5, fyk 220, 1o25 a face
// (4.9087e-4 x 19130.43 = 9.391 t), d' 0.030 + 0.006 + 0.0125 = 0.0485,
// L 2.00, N 50, Md1 3: read 0.97 where strain compatibility gives 1.40.
TEST_F(CalcRhPilar, OneBarFaceRatedWithTheBarsItHas) {
  EntradaPilar e = prueba::RhPilarR();
  const double U = 3.14159265358979 * 0.0125 * 0.0125 * e.Fyd;
  e.cap_armadura = {U, U, 0, 0};
  e.num_barras = {0, 1, 1, 0, 0};
  e.recub = 0.0485;
  e.diam_barra_max = e.diam_barra_min = 25;
  e.longitud = 2.0, e.Nd = 50, e.Md1 = 3, e.Md2 = 0;
  const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0);
  ASSERT_TRUE(r.calculado);
  EXPECT_GE(r.CoefGlobal, 1.0);
  EXPECT_LE(r.CoefGlobal, 1.40);
}

TEST_F(CalcRhPilar, SlendernessClassedUnrounded) {
  double anterior = 10.0;
  for (double L : {2.46, 2.47, 2.48, 2.49}) {
    SCOPED_TRACE(L);
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = L;
    e.Nd = 84, e.Md1 = e.Md2 = 1.90;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, L < 2.47 ? 28.0 : 29.0);
    EXPECT_NEAR(r.EsbeltezLimite, 28.62, 0.005);
    const bool esbelto = L >= 2.48;
    EXPECT_EQ(r.ExcentricidadAdicional[0] > 0, esbelto);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezInferior),
              esbelto ? 0 : 1);
    if (esbelto) {
      EXPECT_NEAR(r.CoefGlobal, 0.889, 0.005);
      EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
    }
    EXPECT_LE(r.CoefGlobal, anterior);
    anterior = r.CoefGlobal;
  }
}

// A square column with the same bars on every face (3 o 16 a face: the main
// faces' 11.539 t and, in the lateral group, one middle o 16 on each side
// face, 3.8464 t a face; none in the fourth group) has no
// weak axis: its moment bends it alike about either axis and with either
// sign (EHE art. 42.2.1 takes each direction's eccentricity by magnitude),
// short at 2.00 m and slender at 5.00 m, and EHE-98's block at 0.85 fcd
// never reads it safer than EHE-08's.
TEST_F(CalcRhPilar, SquareColumnAlikeOnEitherAxisAndSign) {
  const auto columna = [](double L, double Md1, double Md2) {
    EntradaPilar e = prueba::RhPilarR();
    const double U = e.cap_armadura[0];
    e.cap_armadura = {U, U, U / 3.0, 0};
    e.num_barras = {0, 3, 3, 1, 0};
    e.longitud = L;
    e.Md1 = Md1, e.Md2 = Md2;
    return e;
  };
  for (double L : {2.0, 5.0}) {
    double coef[2] = {0, 0};
    for (int ehe : {1998, 2008}) {
      SCOPED_TRACE(testing::Message() << "L " << L << " EHE " << ehe);
      const double ref = Calc_Rh_Pilar(columna(L, 3, 0), true, ehe, 0.0f).CoefGlobal;
      ASSERT_GT(ref, 0.0);
      for (const auto& [M1, M2] : std::vector<std::pair<double, double>>{
               {-3, 0}, {0, 3}, {0, -3}}) {
        const ResultadoPilar r = Calc_Rh_Pilar(columna(L, M1, M2), true, ehe, 0.0f);
        EXPECT_NEAR(r.CoefGlobal, ref, 1e-6) << M1 << " " << M2;
      }
      EXPECT_NEAR(Calc_Rh_Pilar(columna(L, 2, -1.5), true, ehe, 0.0f).CoefGlobal,
                  Calc_Rh_Pilar(columna(L, -1.5, 2), true, ehe, 0.0f).CoefGlobal, 1e-6);
      coef[ehe == 2008] = ref;
    }
    EXPECT_LE(coef[0], coef[1] + 1e-9) << L;
  }
}


}  // namespace
}  // namespace rh_pilar_calc_prueba
}  // namespace zv
