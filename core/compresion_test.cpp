#include "core/compresion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/app_error.h"
#include "core/ehe_interaccion.h"
#include "core/numeros.h"

namespace zv {
namespace {

TEST(Compresion, AxialCoefficient) {
  // (150 + 32.974)/62.85 = 2.9113; no axial force, no value.
  EXPECT_NEAR(*CoeficienteAxil(150, 32.974, 62.85), 2.9113, 1e-4);
  EXPECT_FALSE(CoeficienteAxil(150, 32.974, 0));
}

TEST(Compresion, MinimumEccentricity) {
  // max(h/20, 2 cm): 0.30/20 = 0.015 -> 0.02; 0.60/20 = 0.03.
  EXPECT_DOUBLE_EQ(ExcentricidadMinima(0.30), 0.02);
  EXPECT_DOUBLE_EQ(ExcentricidadMinima(0.60), 0.03);
}

TEST(Compresion, AlphaBoundaries) {
  struct {
    double nu, coef_fcd, alfa;
  } casos[] = {{0.39, 0.85, 1.0},  {0.40, 0.85, 0.93}, {0.549, 0.85, 0.93},
               {0.55, 0.85, 0.88}, {0.849, 0.85, 0.88}, {0.85, 0.85, 0.93},
               {0.95, 1.0, 0.88},  {1.0, 1.0, 0.93}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(FactorAlfaCompresion(c.nu, c.coef_fcd), c.alfa) << c.nu;
}

// The 30 x 30 column, 2 + 2 bars of 16 mm, fcd 1666.67, fyd 41000 t/m2,
// d' = 0.044 m, N 62.85 t, M 2 t*m, EHE-98 (0.85):
// Nc = 0.09 * 1666.67 = 150 t, K = 0.3^2 * 0.3 * 1666.67 = 45 t*m,
// omega = 2 * 16.487/150 = 0.21983, beta' = 0.5 - 0.044/0.3 = 0.35333.
TEST(Compresion, RequiredRatioAndLoadFactor) {
  const double Nc = 150, K = 45, omega = 2 * 16.4871 / 150, bp = 0.5 - 0.044 / 0.3;
  // At 1.93: nu = 1.93 * 62.85/150 = 0.80867, mu = 1.93 * 2/45 = 0.085778,
  // alpha 0.88: (0.085778 - 0.55 * 0.80867 * 0.04133)/(0.88 * 0.35333) = 0.21675.
  EXPECT_NEAR(CuantiaNecesariaCompresion(1.93 * 2 / K, 1.93 * 62.85 / Nc, 0.85, bp), 0.21675,
              1e-4);
  // At 1.94: 0.22390 > 0.21983: the search stops there.
  EXPECT_NEAR(CuantiaNecesariaCompresion(1.94 * 2 / K, 1.94 * 62.85 / Nc, 0.85, bp), 0.22390,
              1e-4);
  EXPECT_NEAR(CoefGlobalCompresion(2, 62.85, K, Nc, omega, bp, 0.85), 1.94, 1e-9);
  // Beyond the block: nu >= 0.85 takes mu/(0.93 beta') + nu - 0.85;
  // nu < 0: mu/(alpha beta') - nu.
  EXPECT_NEAR(CuantiaNecesariaCompresion(0.1, 0.9, 0.85, bp), 0.1 / (0.93 * bp) + 0.05, 1e-12);
  EXPECT_NEAR(CuantiaNecesariaCompresion(0.1, -0.2, 0.85, bp), 0.1 / bp + 0.2, 1e-12);
  // Failing at the first factor gives 0.10 (M 100: mu = 0.2222, nu = 0.0419,
  // omega_req = (0.2222 - 0.55 * 0.0419 * 0.8081)/0.35333 = 0.576 > 0.21983);
  // never failing 4.01 (391 steps).
  EXPECT_DOUBLE_EQ(CoefGlobalCompresion(100, 62.85, K, Nc, omega, bp, 0.85), 0.1);
  const double c = CoefGlobalCompresion(0, 1, K, Nc, 100, bp, 0.85);
  EXPECT_GT(c, 4.0);
  EXPECT_NEAR(c, 4.01, 1e-9);
}

TEST(Compresion, LowerSlendernessLimit) {
  // nu 0.419, h 0.3, e2 = 2.9/62.85 = 0.046142, e1 = -e2/2:
  // 35 * sqrt((0.2/0.419) * (1 + 0.24 * 0.3/0.046142 + 3.4 * 1.5^2))
  // = 35 * sqrt(0.477327 * 10.21043) = 77.27.
  const double e2 = 2.9 / 62.85;
  EXPECT_NEAR(EsbeltezLimiteInferior(0.419, 0.3, -e2 / 2, e2, 2008), 77.268, 1e-3);
  EXPECT_DOUBLE_EQ(EsbeltezLimiteInferior(0.419, 0.3, -e2 / 2, e2, 1998), 35.0);
  // A small axial force: 35 * sqrt(20 * 10.2) > 100, capped.
  EXPECT_DOUBLE_EQ(EsbeltezLimiteInferior(0.01, 0.3, -e2 / 2, e2, 2008), 100.0);
  // No axial force or no eccentricity: the formula's limit.
  EXPECT_DOUBLE_EQ(EsbeltezLimiteInferior(0.0, 0.3, 0, 0, 2008), 100.0);
}

TEST(Compresion, BiaxialCoefficientByReducedAxialForce) {
  struct Caso {
    float nu;
    int item;
    double beta;
  };
  // Fix(10·ν' + 0.5) − 1 clamped to 0..11: 0.0133 → Fix(0.633) − 1 = −1 → 0 (β 0.6,
  // a lightly loaded or tensioned column keeps its second moment); 0.42 → 3 (0.9);
  // 1.15 → Fix(12) − 1 = 11 (0.4); ν' above 1.2 is taken as 1.2 → 11.
  const float inf = std::numeric_limits<float>::infinity();
  const Caso casos[] = {{0.0133f, 0, 0.6}, {-0.09f, 0, 0.6}, {-inf, 0, 0.6}, {0.42f, 3, 0.9},
                        {0.5f, 4, 0.8},    {1.15f, 11, 0.4}, {3.0f, 11, 0.4}};
  for (const Caso& c : casos) {
    EXPECT_EQ(IndiceEsviada(c.nu), c.item) << c.nu;
    EXPECT_DOUBLE_EQ(CoefEsviada(IndiceEsviada(c.nu)), c.beta) << c.nu;
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(CoefEsviada(i), LeeNumero(std::string_view(kItemsEsviada[i]))) << i;
  EXPECT_THROW(CoefEsviada(12), AppError);
}

// The beta the reduction takes: the list's rising rows (nu' 0.1 ... 0.4)
// straight between them, the first row below 0.1 and the peak, 0.9, from
// nu' 0.4 on, where the rows fall.
TEST(Compresion, BiaxialBetaNeverFallsAsTheAxialForceRises) {
  struct Caso {
    double nu, beta;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {-0.2, 0.6}, {nan, 0.6}, {0.05, 0.6}, {0.1, 0.6},  // tension, nothing, below the first row
      {0.25, 0.75},     // 0.7 + 0.5 * (0.8 - 0.7)
      {0.381, 0.881},   // 0.8 + 0.81 * (0.9 - 0.8)
      {0.4, 0.9},       // the peak
      {0.45, 0.9},      // where the rows stepped down to 0.8
      {0.969333, 0.9},  // the rows' 0.6 / 0.5 side
      {1.2, 0.9}, {3.0, 0.9}, {inf, 0.9},
  };
  for (const Caso& c : casos) EXPECT_NEAR(BetaEsviada(c.nu), c.beta, 1e-9) << c.nu;
  // No step and no fall: 0.001 more nu' raises beta by 0.001 at most and
  // never lowers it.
  for (int i = 0; i < 1400; ++i) {
    const double nu = i / 1000.0;
    const double d = BetaEsviada(nu + 0.001) - BetaEsviada(nu);
    EXPECT_GE(d, 0.0) << nu;
    EXPECT_LE(d, 0.001 + 1e-12) << nu;
  }
  // The row shown: the nearest below the peak, the peak's beyond it.
  EXPECT_EQ(IndiceBetaEsviada(0.25), 2);
  EXPECT_EQ(IndiceBetaEsviada(0.381), 3);
  EXPECT_EQ(IndiceBetaEsviada(1.0), 3);
}

// EHE art. 42.2.1: the accidental eccentricity in one direction at a time.
// b 0.30, h 0.60, N 300, fcd 1666.67 (nu' = 1.0 beyond the peak -> beta
// 0.9), M1 12.1, M2 0: e_min(h) N = 9, e_min(b) N = 6. Pair 1 (12.1, 0):
// about h, M 12.1; pair 2 (12.1, 6): 12.1/0.6 = 20.17 > 6/0.3 = 20, about h,
// M = 12.1 + 0.9 * 6 * 0.6/0.3 = 22.9. At M1 11.9 pair 2 turns about b: M =
// 6 + 0.9 * 11.9 * 0.3/0.6 = 11.355.
TEST(Compresion, AccidentalEccentricityOneDirectionAtATime) {
  const double N = 300, h = 0.6, b = 0.3, fcd = 2500.0 / 1.5;
  auto p = ParesFlexionEsviada(N, MomentosConMinima(N, 12.1, h), MomentosConMinima(N, 0, b), h, b, fcd);
  EXPECT_FALSE(p[0].al_ancho);
  EXPECT_DOUBLE_EQ(p[0].M, 12.1);
  EXPECT_EQ(p[0].indice_esviada, -1);
  EXPECT_FALSE(p[1].al_ancho);
  EXPECT_NEAR(p[1].M, 22.9, 1e-12);
  EXPECT_EQ(p[1].indice_esviada, 3);
  p = ParesFlexionEsviada(N, MomentosConMinima(N, -11.9, h), MomentosConMinima(N, 0, b), h, b, fcd);
  EXPECT_TRUE(p[1].al_ancho);
  EXPECT_NEAR(p[1].M, 11.355, 1e-12);
  // No typed moment: e_min(h) N = 9 about h, e_min(b) N = 6 about b.
  p = ParesFlexionEsviada(N, MomentosConMinima(N, 0, h), MomentosConMinima(N, 0, b), h, b, fcd);
  EXPECT_DOUBLE_EQ(p[0].M, 9.0);
  EXPECT_TRUE(p[1].al_ancho);
  EXPECT_DOUBLE_EQ(p[1].M, 6.0);
}

// The approximate method of EHE art. 43.5. beta = (d - d')^2/(4 is^2):
// two bending faces 1; bars spread along the sides only 3; four corner
// bars and two on the axis 1/(4/6) = 1.5; four corners and two bars at the
// third points (+-1/3 of the half lever): is^2 = (4 + 2/9)/6 = 0.7037, beta
// 1.421. ee = max(0.6 e2 + 0.4 e1, 0.4 e2).
// ea: the existing 30 x 30 column, beta 1, eps_y 0.000957, eps 0.004, h 0.3,
// ee 0.02, l0 5, ic 0.086603: 1.12 * 0.004957 * 1.4 * 5.7735 = 0.04487.
TEST(Compresion, ApproximateSecondOrderEccentricity) {
  EXPECT_DOUBLE_EQ(FactorArmadoPandeo(10, 0, 0), 1.0);
  EXPECT_NEAR(FactorArmadoPandeo(0, 10, 0), 3.0, 1e-12);
  EXPECT_NEAR(FactorArmadoPandeo(4, 2, 1), 1.5, 1e-12);
  EXPECT_NEAR(FactorArmadoPandeo(4, 2, 2), 6.0 / (4.0 + 2.0 / 9.0), 1e-12);
  EXPECT_DOUBLE_EQ(FactorArmadoPandeo(0, 0, 0), 1.0);
  // Groups of their own: 4 at the faces, a face's 1 bar on the axis (y 0)
  // and the other face's 2 at y = -1/3, 1/3 (y^2 1/9): is^2 = (4 + 2/9)/7.
  EXPECT_NEAR(FactorArmadoPandeo(4, {{1, 1}, {2, 2}}), 7.0 / (4.0 + 2.0 / 9.0), 1e-12);
  // Steel on the axis alone: the code's most spread arrangement, 3.
  EXPECT_DOUBLE_EQ(FactorArmadoPandeo(0, {{5, 1}}), 3.0);
  // Corner bars of a face: two of n, none for a face of one (its bar stands
  // at the middle) or of unknown bars; one bar between them for that face.
  EXPECT_DOUBLE_EQ(EsquinasCara(12, 3), 8.0);
  EXPECT_DOUBLE_EQ(EsquinasCara(12, 2), 12.0);
  EXPECT_DOUBLE_EQ(EsquinasCara(12, 1), 0.0);
  EXPECT_DOUBLE_EQ(EsquinasCara(12, 0), 0.0);
  EXPECT_EQ(BarrasEntreEsquinasCara(4), 2);
  EXPECT_EQ(BarrasEntreEsquinasCara(2), 0);
  EXPECT_EQ(BarrasEntreEsquinasCara(1), 1);
  EXPECT_EQ(BarrasEntreEsquinasCara(0), 0);
  EXPECT_DOUBLE_EQ(ExcentricidadEquivalente(0.02, 0.02), 0.02);
  EXPECT_NEAR(ExcentricidadEquivalente(-0.05, 0.1), 0.04, 1e-12);  // 0.06 - 0.02 = 0.4 e2
  EXPECT_NEAR(ExcentricidadEquivalente(0.05, 0.1), 0.08, 1e-12);
  EXPECT_DOUBLE_EQ(ParametroFluencia(2008), 0.004);
  EXPECT_DOUBLE_EQ(ParametroFluencia(1998), 0.0035);
  const double ic = 0.3 / std::sqrt(12.0);
  EXPECT_NEAR(ExcentricidadAdicional(1, 19130.43 / 2e7, 0.004, 0.3, 0.02, 5, ic), 0.04487, 1e-5);
  // e1/e2 = 1 against -0.5 in the limit: 36.26 against 59.17 (nu 0.857,
  // h 0.3, e2 0.02: 35 sqrt(0.23333 (1 + 3.6)) and 35 sqrt(0.23333 (4.6 +
  // 7.65))).
  EXPECT_NEAR(EsbeltezLimiteInferior(90.0 / 105, 0.3, 0.02, 0.02, 2008), 36.26, 5e-3);
  EXPECT_NEAR(EsbeltezLimiteInferior(90.0 / 105, 0.3, -0.01, 0.02, 2008), 59.17, 5e-3);
}


// A set whose main faces differ, rated either way round: 30 x 30, EHE-98
// (0.85 * 1666.67), fyd 34782.6, 2o16 (13.987 t) at 0.039 and 2o6 (1.967
// t) at 0.034 from their faces, N 20.23, |M| 3.3430. The 2o16 compressed:
// at 0.66, N 13.352, Mu 2.2138 >= 0.66 * 3.3430 = 2.2064; at 0.67, N
// 13.554, Mu 2.2372 < 2.2398: 0.669, whichever face the set names first;
// the 2o6 compressed holds far more. The section is turned to that sense
// for its balance point.
TEST(Compresion, AFaceSetOfUnequalFacesFailsItsWeakerWayRound) {
  FlexionReducida f;
  f.canto = f.ancho = 0.30;
  f.M = 3.3430;
  const double fcd = 2500.0 / 1.5, fyd = 40000.0 / 1.15;
  for (double signo : {1.0, -1.0}) {
    SCOPED_TRACE(signo);
    const CapaFlexion c(1.967, 0.034, {{signo * 0.111, 13.987}, {-signo * 0.116, 1.967}});
    EXPECT_NEAR(FactorCargaCapa(f, c, fcd, 0.85, fyd, 20.23), 0.669, 0.003);
    SeccionInteraccion s = SeccionRectangularCaras(0.30, 0.30, 0.034, fcd, 0.85, fyd, 0.0);
    s.barras = c.barras;
    GiraAlSentidoDebil(s, 20.23, -3.3430);
    EXPECT_NEAR(s.barras[0].y, 0.111, 1e-12);  // the 2o16 where a positive moment compresses
    EXPECT_NEAR(FactorCargaInteraccion(s, 20.23, 3.3430), 0.669, 0.003);
    EXPECT_GT(FactorCargaInteraccion(s, 20.23, -3.3430), 1.0);
  }
}

}  // namespace
// The main faces' layer (As·fyd t, cover m) in a 30 cm depth, hand figures:
// - face 1 3o16 24.127 t at 0.044, face 2 2o8 4.021 t at 0.040: face 1's
//   24.127 * (0.15 - 0.044) = 2.557 t·m far above 4.021 * 0.110 = 0.442:
//   the weaker face at its own 0.040.
// - face 1 2o16 16.487 t at 0.044, face 2 16.0 t at 0.040: 16.0 at 0.040
//   would give 16.0 * 0.110 = 1.760 > 16.487 * 0.106 = 1.748 on face 1's
//   side: moved in to 0.15 - 1.748/16.0 = 0.15 - 0.10923 = 0.04077.
// - a tie, 16.487 t at 0.044 and at 0.040: the larger cover, 0.044.
// - with 4.637 t of additional bars at 0.042 on the first case: (4.021 *
//   0.040 + 4.637 * 0.042)/8.658 = 0.04107.
// - thinning the stronger face, 2o20 (25.761 t at 0.046) -> 2o16 (16.487 t
//   at 0.044), over a weaker 2o16 at 0.044, never moves the layer out:
//   0.044 both (with every layer at the largest bar's cover it moved from
//   0.046 to 0.044).
TEST(Compresion, MainFacesLayerAtItsOwnDepth) {
  const struct {
    CapaFlexion c1, c2, adicionales;
    double capacidad, recub;
  } casos[] = {
      {{24.127, 0.044}, {4.021, 0.040}, {0, 0.040}, 4.021, 0.040},
      {{16.487, 0.044}, {16.0, 0.040}, {0, 0.040}, 16.0, 0.04077},
      {{16.487, 0.044}, {16.487, 0.040}, {0, 0.040}, 16.487, 0.044},
      {{24.127, 0.044}, {4.021, 0.040}, {4.637, 0.042}, 8.658, 0.04107},
      {{25.761, 0.046}, {16.487, 0.044}, {0, 0.044}, 16.487, 0.044},
      {{16.487, 0.044}, {16.487, 0.044}, {0, 0.044}, 16.487, 0.044},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.capacidad);
    const CapaFlexion l = CapaPrincipal(c.c1, c.c2, c.adicionales, 0.30);
    EXPECT_NEAR(l.capacidad, c.capacidad, 1e-9);
    EXPECT_NEAR(l.recub, c.recub, 5e-6);
  }
}

// Each set bends with the bars standing between its faces, where the
// reinforcement factor places them. 30 x 30, recub 0.05: faces 1 and 2
// 3 bars of 30 t at 0.05, each side face 2 bars of 10 t at 0.045, one
// additional bar of 6 t on each main face at 0.046.
// - The main faces (one moment across h): the weaker face with its added
//   bar, 36 t at (30 * 0.05 + 6 * 0.046)/36 = 0.049333, on both faces at
//   0.15 - 0.049333 = 0.100667; between them both side faces' 20 t, two
//   rows of 10 t spread between the corners' axes at +-0.10: -0.10 + 0.20/3
//   = -0.03333 and +0.03333.
// - The side faces (one moment across b): a corner of each main face (10 t
//   at 0.05) and the side face's 10 t at 0.045: 30 t at 0.048333, at
//   +-0.101667; between them each main face's middle bar (30 - 20 = 10 t)
//   and each added bar (6 t), all on the axis (one bar between corners).
// - Bar counts unknown: each group between the faces at its middle, where
//   it bends least (the main faces' added bars of one set, the side
//   faces' 2 x 10 = 20 t of the other).
TEST(Compresion, EachSetBendsWithTheBarsBetweenItsFaces) {
  const std::array<CapaFlexion, 4> grupos = {
      CapaFlexion{30, 0.05}, {30, 0.05}, {10, 0.045}, {6, 0.046}};
  const auto ninguno = [](const CapaFlexion&) { return 0.0; };
  FlexionReducida h;
  h.canto = h.ancho = 0.30;
  h.Mg = 5;
  FlexionReducida b = h;
  b.al_ancho = true;
  const auto compara = [](const std::vector<BarraInteraccion>& v,
                          const std::vector<BarraInteraccion>& esperado) {
    ASSERT_EQ(v.size(), esperado.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_NEAR(v[i].y, esperado[i].y, 1e-5) << i;
      EXPECT_NEAR(v[i].capacidad, esperado[i].capacidad, 1e-9) << i;
    }
  };
  const CapaFlexion p = CapaParPilar(h, grupos, 3, 3, 2, 1, 0.05, ninguno);
  EXPECT_NEAR(p.capacidad, 36, 1e-9);
  EXPECT_NEAR(p.recub, 0.049333, 1e-6);
  compara(p.barras, {{0.100667, 36}, {-0.100667, 36}, {-0.033333, 10}, {0.033333, 10}});
  const CapaFlexion l = CapaParPilar(b, grupos, 3, 3, 2, 1, 0.05, ninguno);
  EXPECT_NEAR(l.capacidad, 30, 1e-9);
  EXPECT_NEAR(l.recub, 0.048333, 1e-6);
  compara(l.barras, {{0.101667, 30}, {-0.101667, 30}, {0, 10}, {0, 10}, {0, 6}, {0, 6}});
  compara(CapaParPilar(h, grupos, 0, 0, 0, 0, 0.05, ninguno).barras,
          {{0.100667, 36}, {-0.100667, 36}, {0, 20}});
  // Counts unknown: each main face's corner bars as given (none: the whole
  // face at its middle), the rest of the face at its middle; 8 a corner:
  // side layer 10 + 8 + 8 = 26 at (10 x 0.045 + 16 x 0.05)/26 = 0.048077,
  // 30 - 16 = 14 of each face at the middle.
  compara(CapaParPilar(b, grupos, 0, 0, 0, 0, 0.05, ninguno).barras,
          {{0.105, 10}, {-0.105, 10}, {0, 30}, {0, 30}, {0, 6}, {0, 6}});
  const CapaFlexion e = CapaParPilar(b, grupos, 0, 0, 0, 0, 0.05, ninguno, 8);
  EXPECT_NEAR(e.capacidad, 26, 1e-9);
  EXPECT_NEAR(e.recub, 0.048077, 1e-6);
  compara(e.barras, {{0.101923, 26}, {-0.101923, 26}, {0, 14}, {0, 14}, {0, 6}, {0, 6}});
  // A face of 30 holds two corners of 15: 10 + 2 x 15 = 40. Two of 20 it
  // cannot hold: one bar at its middle, no corner, the side groups' 10.
  EXPECT_NEAR(CapaParPilar(b, grupos, 0, 0, 0, 0, 0.05, ninguno, 15).capacidad, 40, 1e-9);
  EXPECT_NEAR(CapaParPilar(b, grupos, 0, 0, 0, 0, 0.05, ninguno, 20).capacidad, 10, 1e-9);
}

}  // namespace zv
