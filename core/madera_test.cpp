#include "core/madera.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

TEST(MaderaTest, ClassRowsByIndexFromOne) {
  struct Caso {
    int indice;
    ClaseMadera esperado;
  };
  // Values of the softwood, hardwood and glued-laminated class tables; C24's
  // compression strength is 21 N/mm2 (EN 338), not the 22 of C27.
  const Caso casos[] = {
      {1, {"C14", 14, 3.0f, 16, 4.7f, 7.0f, 350, 0.8f}},
      {6, {"C24", 24, 4.0f, 21, 7.4f, 11.0f, 420, 0.8f}},
      {7, {"C27", 27, 4.0f, 22, 7.7f, 11.5f, 450, 0.8f}},
      {12, {"C50", 50, 4.0f, 29, 10.7f, 16.0f, 550, 0.8f}},
      // Hardwood rows read by the deflection and fire checks: E0,05 / E0,mean
      // and mean density of EN 338 (D18 8.0 / 9.5, 570; D24 8.4 / 10.0, 580;
      // D30 9.2 / 11.0, 640), notional charring rate 0.55 mm/min.
      {13, {"D18", 18, 3.4f, 18, 8.0f, 9.5f, 570, 0.55f}},
      {14, {"D24", 24, 4.0f, 21, 8.4f, 10.0f, 580, 0.55f}},
      {15, {"D30", 30, 4.0f, 23, 9.2f, 11.0f, 640, 0.55f}},
      {16, {"D35", 35, 4.0f, 25, 10.1f, 12.0f, 650, 0.55f}},
      {20, {"D70", 70, 5.0f, 34, 16.8f, 20.0f, 1080, 0.55f}},
      {21, {"GL24h", 24, 2.7f, 24, 9.4f, 11.6f, 380, 0.7f}},
      {24, {"GL36h", 36, 4.3f, 31, 11.9f, 14.7f, 450, 0.7f}},
  };
  for (const auto& c : casos) {
    float v[7];
    ClaseResistMadera(c.indice, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    const ClaseMadera& e = c.esperado;
    const float esperado[7] = {e.fmk, e.fvk, e.fc0k, e.E005, e.E0mean, e.densidad, e.carbonizacion};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(v[i], esperado[i]) << e.nombre << " column " << i;
    EXPECT_STREQ(ClaseResistMadera(c.indice).nombre, e.nombre);
  }
}

TEST(MaderaTest, InvalidClassShowsItsMessageOnceAndChangesNothing) {
  GrabadoraInstalada ui;
  const std::string guardado = Msg(176);
  Msg(176) = "clase";
  for (int indice : {0, 25}) {
    ui->Limpia();
    float v[7] = {1, 2, 3, 4, 5, 6, 7};
    try {
      ClaseResistMadera(indice, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      ADD_FAILURE() << indice;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::Subscript);
      EXPECT_EQ(e.source(), "ClaseResistMadera");
    }
    ASSERT_EQ(ui->registros().size(), 1u);
    EXPECT_EQ(ui->registros()[0].texto, "clase");
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[6], 7);
  }
  Msg(176) = guardado;
}

TEST(MaderaTest, ShearStressOverTheCrackedWidth) {
  // Cracks leave kcr = 0.67 of a solid or glued laminated member's width to
  // carry shear (CTE DB SE-M 6.1.8): tau = 1.5 V / (0.67 b h). The class
  // table's fv,k is the one revised together with kcr, so leaving kcr out
  // reads every shear coefficient 1/0.67 = 1.49 times too high.
  struct Caso {
    double V, b, h, tau;  // t, m, m, t/m2
  };
  const Caso casos[] = {
      // C24 10x20, Vd 2 t: 1.5 * 2 / (0.67 * 0.10 * 0.20) = 3 / 0.0134 = 223.8806
      // (2.239 N/mm2; without kcr 150).
      {2.0, 0.10, 0.20, 223.8806},
      // GL24h 16x40, V 5 t: 7.5 / (0.67 * 0.16 * 0.40) = 7.5 / 0.04288 = 174.9067.
      {5.0, 0.16, 0.40, 174.9067},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(TensionCortanteMadera(c.V, c.b, c.h), c.tau, 1e-3) << c.b << " x " << c.h;
  // C24 in service class 1 under the whole load: fv,d = 4.0 * 100 * 0.8 / 1.3
  // = 246.1538 t/m2, so the coefficient 246.1538 / 223.8806 = 1.0995 (1.64
  // without kcr).
  const double fvd = ClaseResistMadera(6).fvk * 100.0 * CoefMadera(1, "V").k1 / 1.3;
  EXPECT_NEAR(fvd / TensionCortanteMadera(2.0, 0.10, 0.20), 1.09949, 1e-4);
}

TEST(MaderaTest, LateralTorsionalBucklingOfARectangularSection) {
  // CTE DB SE-M 6.3.3.2: kcrit by lambda_rel,m, its three stretches and
  // their joints (1.56 - 0.75*0.75 = 0.9975 and 1.56 - 0.75*1.4 = 0.51
  // against 1/1.96 = 0.5102: the clause's own small steps).
  const std::pair<double, double> kcrit[] = {
      {0.5, 1.0}, {0.75, 1.0}, {1.0, 0.81}, {1.4, 0.51}, {2.0, 0.25}};
  for (const auto& [lambda, k] : kcrit) EXPECT_NEAR(KcritVuelcoMadera(lambda), k, 1e-12) << lambda;
  // lef by the table beside the clause, plus 2 h with the load on the
  // compressed face: span 3 m uniform, 0.40 deep: 2.7 + 0.8 = 3.5; the
  // cantilever 1.5 m with a tip load 1.2 + 0.8 = 2.0, under a uniform load
  // 0.75 + 0.8 = 1.55; a constant moment 3.0 (not on the face).
  EXPECT_NEAR(LongitudVuelcoMadera(CargaVuelcoMadera::VanoUniforme, 3, 0.4, true), 3.5, 1e-12);
  EXPECT_NEAR(LongitudVuelcoMadera(CargaVuelcoMadera::VoladizoPuntaExtremo, 1.5, 0.4, true), 2.0,
              1e-12);
  EXPECT_NEAR(LongitudVuelcoMadera(CargaVuelcoMadera::VoladizoUniforme, 1.5, 0.4, true), 1.55,
              1e-12);
  EXPECT_NEAR(LongitudVuelcoMadera(CargaVuelcoMadera::VanoMomentoConstante, 3, 0.4, false), 3.0,
              1e-12);
  struct Caso {
    int clase;
    double b, h, lef, tension, lambda, k;
  };
  const Caso casos[] = {
      // C24 (fm,k 24, E0,05 7.4) 6 x 40 over 3.5 m: 0.78*0.0036*7400/(0.4*3.5)
      // = 20.7792/1.4 = 14.8423; sqrt(24/14.8423) = 1.27161; 1.56 - 0.95371 = 0.60629.
      {6, 0.06, 0.40, 3.5, 14.8423, 1.27161, 0.60629},
      // The same over 2.0 m: 20.7792/0.8 = 25.974; sqrt(24/25.974) = 0.96125;
      // 1.56 - 0.72094 = 0.83906.
      {6, 0.06, 0.40, 2.0, 25.974, 0.96125, 0.83906},
      // GL24h (fm,k 24, E0,05 9.4) 10 x 30 over 5 m: 0.78*0.01*9400/(0.3*5)
      // = 73.32/1.5 = 48.88; sqrt(24/48.88) = 0.70071: kcrit 1.
      {21, 0.10, 0.30, 5.0, 48.88, 0.70071, 1.0},
      // C14 (fm,k 14, E0,05 4.7) 4 x 30 over 6 m: 0.78*0.0016*4700/(0.3*6)
      // = 5.8656/1.8 = 3.25867; sqrt(14/3.25867) = 2.07272; 1/4.29618 = 0.23277.
      {1, 0.04, 0.30, 6.0, 3.25867, 2.07272, 0.23277},
  };
  for (const Caso& c : casos) {
    const VuelcoMadera v = VuelcoRectangularMadera(c.clase, c.b, c.h, c.lef);
    EXPECT_NEAR(v.tension_critica, c.tension, 2e-3) << c.clase << " " << c.lef;
    EXPECT_NEAR(v.esbeltez, c.lambda, 1e-4) << c.clase << " " << c.lef;
    EXPECT_NEAR(v.kcrit, c.k, 1e-4) << c.clase << " " << c.lef;
  }
}

TEST(MaderaTest, DurationAndServiceClassFactors) {
  struct Caso {
    int clase;
    const char* duracion;
    float k1, k2;
  };
  const Caso casos[] = {
      {1, "P", 0.6f, 0.6f},  {1, "Variable", 0.8f, 0.25f}, {2, "permanente", 0.6f, 0.8f},
      {2, "V", 0.8f, 0.25f}, {3, "v", 0.65f, 0.75f},       {3, "Variable", 0.65f, 0.75f},
      {3, "P", 0.5f, 2.0f},
  };
  for (const auto& c : casos) {
    float k1 = 0, k2 = 0;
    CoefMadera(c.clase, c.duracion, k1, k2);
    EXPECT_FLOAT_EQ(k1, c.k1) << c.clase << c.duracion;
    EXPECT_FLOAT_EQ(k2, c.k2) << c.clase << c.duracion;
  }
}

TEST(MaderaTest, BadDurationOrServiceClassStops) {
  GrabadoraInstalada ui;
  const std::string guardado = Msg(177);
  Msg(177) = "duracion";
  struct Caso {
    int clase;
    const char* duracion;
    bool mensaje;
  };
  for (Caso c : {Caso{1, "X", true}, Caso{1, "", true}, Caso{4, "P", false}, Caso{0, "V", false}}) {
    ui->Limpia();
    float k1 = 0.6f, k2 = 0.6f;
    try {
      CoefMadera(c.clase, c.duracion, k1, k2);
      ADD_FAILURE() << c.clase << c.duracion;
    } catch (const AppError& e) {
      EXPECT_EQ(e.source(), "CoefMadera");
    }
    EXPECT_EQ(ui->registros().size(), c.mensaje ? 1u : 0u) << c.clase << c.duracion;
    if (c.mensaje) {
      EXPECT_EQ(ui->registros()[0].texto, "duracion");
    }
  }
  Msg(177) = guardado;
}

// The two persistent combinations of a timber member and their kmod. The
// floor of the permanent-only hand case: G 0.78, Q 0.078 t/m.
//   [0] (1.35*0.78 + 1.5*0.078)/0.858 = 1.170/0.858 = 1.363636, kmod 0.8
//   [1] 1.35*0.78/0.858 = 1.053/0.858 = 1.227273, kmod 0.6 (class 1, 2)
//       or 0.5 (class 3)
TEST(MaderaTest, PersistentCombinationsWithTheirKmod) {
  for (int clase : {1, 2, 3}) {
    const auto c = CombinacionesMadera(clase, 0.78, 0.078);
    EXPECT_FALSE(c[0].solo_permanente);
    EXPECT_TRUE(c[1].solo_permanente);
    EXPECT_NEAR(c[0].gamma, 1.170 / 0.858, 1e-12);
    EXPECT_NEAR(c[1].gamma, 1.053 / 0.858, 1e-12);
    EXPECT_EQ(c[1].gamma_Q, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(c[0].kmod), clase == 3 ? 0.65f : 0.8f) << clase;
    EXPECT_FLOAT_EQ(static_cast<float>(c[1].kmod), clase == 3 ? 0.5f : 0.6f) << clase;
  }
  // No permanent load: the permanent-only combination carries nothing.
  EXPECT_EQ(CombinacionesMadera(1, 0, 0.2)[1].gamma, 0);
  // The smaller coefficient governs; none (no stress) never does.
  EXPECT_TRUE(CoefMaderaGobierna(0.96, 1.15));
  EXPECT_FALSE(CoefMaderaGobierna(1.15, 0.96));
  EXPECT_FALSE(CoefMaderaGobierna(1.0, 1.0));
  EXPECT_TRUE(CoefMaderaGobierna(2.0, std::nullopt));
  EXPECT_FALSE(CoefMaderaGobierna(std::nullopt, 2.0));
}

}  // namespace
}  // namespace zv
