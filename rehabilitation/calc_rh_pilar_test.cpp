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
  // (2, 0.8), nu' 0.381 -> beta 0.9, M = 2 + 0.9 * 0.8 = 2.72. Two moments
  // bend both face sets: the weaker, the side faces (one corner bar of each
  // main face, 2 * 11.539/3), omega = 2 * 7.6927/105 = 0.14653. At 1.85 mu
  // = 0.15975, nu = 0.70476 (0.88): (0.15975 - 0.55 * 0.70476 *
  // 0.29524)/0.31093 = 0.14571 <= 0.14653; at 1.86 mu = 0.16061, nu =
  // 0.70857: (0.16061 - 0.55 * 0.70857 * 0.29143)/0.31093 = 0.15127 > omega
  // -> 1.86 governs (1.98 on the main faces; the pair (2, 0) 2.22).
  // lambda = 3.10/(0.3/sqrt 12) = 35.796 -> 36; lambda inf of that bending
  // (e2 = 2.72/40 = 0.068, e1 = e2: the other end's moment unknown) = 35
  // sqrt((0.2/0.38095)(1 + 0.24 * 0.3/0.068)) = 35 sqrt(0.525 * 2.0588) =
  // 36.39 (-0.5 read 79.02). Ties o 6 >= 16/4 and 15 <= 1.5 * 16: fulfilled. Steel:
  // 23.078 >= 0.1 * 40, <= 105, >= 0.004 * 0.09 * 19130 = 6.89.
  // Those were the simplified interaction's steps; by strain compatibility (EHE art. 42.1, the faces' bars at their depths)
  // the governing reduction reads 1.733.
  const ResultadoPilar r = Calc_Rh_Pilar(prueba::RhPilarR(), true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CapHormigon, 105.0, 1e-3);
  EXPECT_NEAR(r.CapArmaduraTotal, 2 * 11.539, 2e-3);
  EXPECT_NEAR(r.CoefGlobal, 1.733, 0.005);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 36.0);
  EXPECT_NEAR(r.EsbeltezLimite, 36.39, 5e-3);
  const TextosResultadoPilar t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "1,73");
  EXPECT_EQ(t.TxtRes2, "3,20");
  EXPECT_EQ(t.TxtRes3, "M294");
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector<std::string>{"M41936,00 < 36,39M420"}));
}

// The existing column rates a biaxial pair as the new-design one does, by
// the worse of its reductions onto b and onto h (calc_pilar_test
// AccidentalEccentricityEachDirectionInTurn: 30 x 60, 4o20 a main face,
// 1o12 a side face, N 300, M1 12.1 -> the pair (12.1, 6) onto b, M 9.025,
// 0.94). Given by its capacities no corner bar is counted: the side faces'
// 2 * 4.637/300 = 0.03091 rates the pair. Either way, M1 from 11.0 to 13.0
// by 0.05 across the change of side (M1 = 0.04 N) at N 280 ... 320, the
// coefficient never rises.
TEST_F(CalcRhPilar, BiaxialPairNeverGainsAcrossTheChangeOfSide) {
  EntradaPilar e = ::zv::prueba::Pilar30x60();
  e.Nd = 300, e.Md1 = 12.1;
  const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 9.025, 1e-9);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,94");
  EntradaPilar capacidades = e;
  capacidades.num_barras = {0, 0, 0, 0, 0};
  EXPECT_NEAR(Calc_Rh_Pilar(capacidades, false, 2008, 0.0f).CuantiaDisponible,
              2 * e.cap_armadura[2] / 300, 1e-6);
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
//   second-order effects).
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
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,77");  // strain compatibility (EHE art. 42.1, the faces' bars at their depths) (0.83 simplified)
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
  // t*m > 0.8, reads 36.39.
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
//   (5.194, 5.386) about b, M = 5.386 + 0.6 * 5.194 = 8.502: at 0.68 0.1407,
//   at 0.69 (0.18624 - 0.55 * 0.52571 * 0.47429)/(0.93 * 0.35333) = 0.14944
//   > 0.14653: 0.69 with Msg 39 (the accidental pair (1.6, 5.382) alone
//   read 0.85).
// - M 1.61 (with -0.5 lambda inf read 59.17 and the
//   column passed short at 1.24): e2 = 1.6 * 1.61/80 = 0.0322, lambda inf
//   = 32.26 across h, 35 sqrt(0.2625 (1 + 0.24 * 0.3/0.020125)) = 38.37
//   across b; ea 0.04492 and 0.04732 m carried in both pairs: (1.61 + 3.594,
//   1.61 + 3.786) = (5.2035, 5.396) about b, M = 5.396 + 0.6 * 5.2035 =
//   8.518: at 0.68 0.1417, at 0.69 (0.18659 - 0.55 * 0.52571 * 0.47429)/(0.93
//   * 0.35333) = 0.15049 > 0.14653: 0.69 with Msg 39.
// - M 3.00: ea 0.04986 / 0.05253, (6.989, 7.202), M = 7.202 + 0.6 * 6.989 =
//   11.395: at 0.51 (0.1845 - 0.55 * 0.38857 * 0.61143)/0.35333 = 0.15233 >
//   0.14653: 0.51.
// The figures above are the simplified interaction's steps; the check rates
// each reduction by strain compatibility (EHE art. 42.1, the faces' bars at their depths): 0.872, 0.643, 0.641 and
// 0.450, in the same order.
TEST_F(CalcRhPilar, MoreMomentNeverMakesTheColumnShort) {
  EntradaPilar e = prueba::RhPilarR();
  e.longitud = 5.0;
  e.Nd = 80;
  const struct {
    double M;
    double coef;
  } casos[] = {{0.0, 0.872}, {1.60, 0.643}, {1.61, 0.641}, {3.00, 0.450}};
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
  // precision): 0.25 -> Fix(3) - 1 = row 2 ("0.8"), 1.5 (capped 1.2) ->
  // row 11, 0.04 -> row 0 ("0.6").
  for (const auto& [nu, fila] : {std::pair{0.25, 2}, {1.5, 11}, {0.04, 0}}) {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = e.canto = 0.5;
    e.Fcd = 1000;
    e.Nd = nu * 250;
    e.Md2 = 1;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(r.indice_esviada, fila) << nu;
  }
  // Nothing fails up to 4 (Nd 1, M 0.02): ">4"; a 100 t*m moment fails at
  // 0.02 by strain compatibility (the simplified search's first step read
  // 0.10): Msg(39).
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
    EXPECT_EQ(TextosResultado(r).TxtRes1, "0,02");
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

// The existing column classes its slenderness unrounded (EHE-08 art.
// 43.1.2) and shows it whole: RhPilarR, N 84, Md1 = Md2 1.90. lambda inf
// across h, e1 = e2: the pair (1.90 + beta·1.90) reduced, about 30.26. L
// 2.62: 2.62/0.086603 = 30.25, short; 2.63: 30.37, slender (shown 30,
// "pilar corto" with 1.10 before); 2.64: 30.48; 2.65: 30.60. ea grows with
// L², (2.63/2.65)² = 0.985 of its value at 2.65: 0.96 with Msg 39 from 2.63
// on by the simplified interaction, 0.898 by strain compatibility (EHE art.
// 42.1), and the coefficient never rises. Shown whole: 30, 30, 30, 31.
TEST_F(CalcRhPilar, SlendernessClassedUnrounded) {
  double anterior = 10.0;
  for (double L : {2.62, 2.63, 2.64, 2.65}) {
    SCOPED_TRACE(L);
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = L;
    e.Nd = 84, e.Md1 = e.Md2 = 1.90;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, L < 2.65 ? 30.0 : 31.0);
    EXPECT_NEAR(r.EsbeltezLimite, 30.26, 0.005);
    const bool esbelto = L >= 2.63;
    EXPECT_EQ(r.ExcentricidadAdicional[0] > 0, esbelto);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezInferior),
              esbelto ? 0 : 1);
    if (esbelto) {
      EXPECT_NEAR(r.CoefGlobal, 0.898, 0.02);
      EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
    }
    EXPECT_LE(r.CoefGlobal, anterior);
    anterior = r.CoefGlobal;
  }
}

}  // namespace
}  // namespace rh_pilar_calc_prueba
}  // namespace zv
