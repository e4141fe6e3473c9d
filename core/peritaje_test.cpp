#include "core/peritaje.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/app_error.h"
#include "core/seccion_globales.h"

namespace zv {
namespace {

// Beam b 0.30, h 0.50, r 0.04, fcd 2500/1.5, k 0.85, fyd 41000/1.15:
//   q = 0.30 * 0.85 * 1666.667 = 425.0 t/m; d = 0.46; h - 2r = 0.42
//   ylim = 0.8 * 0.46 / (35652.17 / 0.0035 / 2.1e7 + 1) = 0.368 / 1.485064 = 0.247801 m
//   block at ylim: Cc = 425 * 0.247801 = 105.3154 t, z = 0.46 - 0.123900 = 0.336100 m,
//   Cc * z = 35.3964 t*m
const SeccionRectangular kViga{0.30f, 0.50f, 0.04f, 2500.0f / 1.5f, 0.85f, 41000.0f / 1.15f};

struct CasoPeritaje {
  const char* nombre;
  SeccionRectangular s;
  double T, C;
  double Mu, y, z;
};

TEST(PeritajeTest, UltimateMomentOfHandWorkedSections) {
  // Stair slab b 1.00, h 0.20, r 0.03, fcd 1500, k 0.85, fyd 40000:
  //   q = 1275 t/m; d = 0.17; h - 2r = 0.14;
  //   ylim = 0.136 / (40000 / 73500 + 1) = 0.136 / 1.544218 = 0.0880705 m
  //   Cc = 1275 * 0.0880705 = 112.290 t, z = 0.17 - 0.0440352 = 0.1259648 m
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  // Beam b 0.30, h 0.40, r 0.04 with the materials of kViga: d = 0.36, h - 2r = 0.32,
  //   ylim = 0.288 / 1.485064 = 0.193931 m; Cc = 425 * 0.193931 = 82.421 t,
  //   z = 0.36 - 0.096966 = 0.263034 m
  const SeccionRectangular viga40{0.30f, 0.40f, 0.04f, 2500.0f / 1.5f, 0.85f, 41000.0f / 1.15f};
  const SeccionRectangular rh{0.30f, 0.40f, 0.038f, 1750.0f / 1.5f, 1.0f, 22000.0f / 1.15f};
  SeccionRectangular rh085 = rh;
  rh085.k = 0.85f;
  const CasoPeritaje casos[] = {
      // y = 60/425 = 0.141176 < ylim; z = 0.46 - 0.070588 = 0.389412; Mu = 60 * 0.389412 = 23.3647
      {"T60", kViga, 60, 0, 23.3647, 0.141176, 0.389412},
      // y = 120/425 = 0.282353 >= ylim: C' = min(0, 120 - 105.3154) = 0; Mu = 35.3964;
      // y2 = y, no second candidate
      {"T120", kViga, 120, 0, 35.3964, 0.282353, 0.336100},
      // C' = min(20, 14.6846) = 14.6846: 35.3964 + 14.6846 * 0.42 = 41.5639;
      // y2 = 100/425 = 0.235294 < ylim: M2 = 100 * (0.46 - 0.117647) + 20 * 0.42 = 42.6353
      {"T120C20", kViga, 120, 20, 42.6353, 0.282353, 0.336100},
      // Enough compression steel to bring the block to the cover: y = r = 0.04,
      // block 425 * 0.04 = 17 t, C' = 120 - 17 = 103 t (<= C):
      // Mu = 17 * (0.46 - 0.02) + 103 * 0.42 = 7.48 + 43.26 = 50.74
      // (all 120 t of C with no block gives only 50.40)
      {"T120C120", kViga, 120, 120, 50.74, 0.282353, 0.336100},
      // C beyond T: still C' = 103 t, never a negative block; 50.74
      {"T120C200", kViga, 120, 200, 50.74, 0.282353, 0.336100},
      // No tension: y = 0, z = d, Mu = 0 whatever C is.
      {"T0", kViga, 0, 0, 0.0, 0.0, 0.46},
      {"T0C50", kViga, 0, 50, 0.0, 0.0, 0.46},
      // y = 20/1275 = 0.0156863 < ylim; z = 0.17 - 0.0078431 = 0.1621569; Mu = 3.24314
      {"losaT20", losa, 20, 0, 3.24314, 0.0156863, 0.1621569},
      // y = 0.156863 >= ylim; Mu = 112.290 * 0.1259648 = 14.1446
      {"losaT200", losa, 200, 0, 14.1446, 0.156863, 0.1259648},
      // C' = 50 (< 87.710): 14.1446 + 50 * 0.14 = 21.1446; y2 = 150/1275 = 0.117647 >= ylim
      {"losaT200C50", losa, 200, 50, 21.1446, 0.156863, 0.1259648},
      // C' = 200 - 112.290 = 87.710: 14.1446 + 87.710 * 0.14 = 26.424;
      // y2 = 50/1275 = 0.0392157 < ylim: M2 = 50 * (0.17 - 0.0196078) + 150 * 0.14
      //   = 7.51961 + 21 = 28.5196, larger
      {"losaT200C150", losa, 200, 150, 28.5196, 0.156863, 0.1259648},
      // y = 20/425 = 0.0470588 < ylim: Mu = 20 * (0.36 - 0.0235294) = 6.72941
      {"viga40T20", viga40, 20, 0, 6.72941, 0.0470588, 0.3364706},
      // y = 0.235294 >= ylim: C' = 0: Mu = 82.421 * 0.263034 = 21.6795
      {"viga40T100", viga40, 100, 0, 21.6795, 0.235294, 0.263034},
      // C' = min(20, 17.579) = 17.579: 21.6795 + 0.32 * 17.579 = 27.305;
      // y2 = 80/425 = 0.188235 < ylim: M2 = 80 * (0.36 - 0.094118) + 20 * 0.32 = 27.6706
      {"viga40T100C20", viga40, 100, 20, 27.6706, 0.235294, 0.263034},
      // The existing beam's section: b 0.30, h 0.40, r 0.038, fcd 1750/1.5,
      // fyd 22000/1.15, k 1: d = 0.362, h - 2r = 0.324, Nc = 350 t/m,
      // ylim = 0.2896 / (19130.43/73500 + 1) = 0.2896 / 1.260278 = 0.229790.
      // 2 o 12: T = 4.327, y = 0.012363, Mu = 4.327 * (0.362 - 0.0061814) = 1.5396
      {"rhT4.327", rh, 4.327, 0, 1.5396, 0.012363, 0.3558186},
      // y = 0.285714 >= ylim: Fc = 80.4265, C' = min(20, 19.5735): 0.247105 * 80.4265
      // + 0.324 * 19.5735 = 26.2156; y2 = 80/350 = 0.228571 < ylim: M2 = 80 *
      // (0.362 - 0.114286) + 20 * 0.324 = 26.2971, the second candidate
      {"rhT100C20", rh, 100, 20, 26.2971, 0.285714, 0.247105},
      // C = 0: the limit block alone, 0.247105 * 80.4265 = 19.8738
      {"rhT100", rh, 100, 0, 19.8738, 0.285714, 0.247105},
      {"rhT0", rh, 0, 0, 0.0, 0.0, 0.362},
      // k 0.85: Nc = 297.5, Fc = 68.3625, C' = min(20, 31.6375) = 20: 0.247105 *
      // 68.3625 + 6.48 = 23.3727; y2 = 80/297.5 = 0.268908 >= ylim
      {"rh085T100C20", rh085, 100, 20, 23.3727, 0.336134, 0.247105},
  };
  for (const auto& c : casos) {
    ResultadoPeritaje r = Peritaje(c.s, c.T, c.C, "Peritaje - Calculo_Forjados");
    EXPECT_NEAR(r.Mu, c.Mu, 1e-3) << c.nombre;
    EXPECT_NEAR(r.y, c.y, 1e-5) << c.nombre;
    EXPECT_NEAR(r.z, c.z, 1e-5) << c.nombre;
  }
}

// Joist rib of an existing floor: b 0.10, h 0.20, r 0.041, k 0.85,
// fyd 41000/1.15 = 35652.17: d = 0.159, h - 2r = 0.118,
//   ylim = 0.8 * 0.159 / (35652.17 / 73500 + 1) = 0.1272 / 1.485064 = 0.085653
//   fcd 1433.33: q = 0.10 * 0.85 * 1433.33 = 121.8331 t/m, block at ylim
//   121.8331 * 0.085653 = 10.43535 t
SeccionRectangular Nervio(float fcd) { return {0.10f, 0.20f, 0.041f, fcd, 0.85f, 41000.0f / 1.15f}; }

TEST(PeritajeTest, CompressionSteelNeverMakesTheSectionWeaker) {
  // T 12, C 16.13 at fcd 1433.33: the best block is y = r = 0.041 (dMu/dC' =
  // y - r), block force 121.8331 * 0.041 = 4.99516 t, C' = 12 - 4.99516 = 7.00484 t:
  //   Mu = 4.99516 * (0.159 - 0.0205) + 7.00484 * 0.118 = 0.691830 + 0.826571 = 1.518401
  // (holding the block at ylim and balancing with C' = 1.5646 gave 1.39694).
  EXPECT_NEAR(Peritaje(Nervio(1433.33f), 12, 16.13, "P").Mu, 1.518401, 1e-4);
  // fcd 1366.67: q = 116.167, block 116.167 * 0.041 = 4.76284 t, C' = 7.23716 t:
  //   Mu = 4.76284 * 0.1385 + 7.23716 * 0.118 = 0.659653 + 0.853985 = 1.513638,
  // less than at 1433.33 (it read 1.39783, more than 1.39694, before).
  EXPECT_NEAR(Peritaje(Nervio(1366.67f), 12, 16.13, "P").Mu, 1.513638, 1e-4);
  // C 8.06 still covers C' = 7.00484: the same 1.518401 as with 16.13 t, no
  // more (it read 1.51379, more than with the larger compression steel).
  EXPECT_NEAR(Peritaje(Nervio(1433.33f), 12, 8.06, "P").Mu, 1.518401, 1e-4);
}

TEST(PeritajeTest, MonotoneStepsOfConcreteAndSteel) {
  struct Paso {
    const char* nombre;
    float fcd;
    double T, C, Mu;
  };
  // Each group is one walk: fcd falling (Mu never rises), C rising and T
  // rising (Mu never falls), across the switches of the rule.
  const Paso fcd_baja[] = {
      // fcd 1666.67: q = 141.667, block 141.667 * 0.041 = 5.80834, C' = 6.19166:
      //   5.80834 * 0.1385 + 6.19166 * 0.118 = 0.804455 + 0.730616 = 1.535071
      {"fcd1666", 1666.67f, 12, 16.13, 1.535071},
      {"fcd1433", 1433.33f, 12, 16.13, 1.518401},
      {"fcd1367", 1366.67f, 12, 16.13, 1.513638},
      // fcd 1000: q = 85, block 3.485, C' = 8.515:
      //   3.485 * 0.1385 + 8.515 * 0.118 = 0.482673 + 1.004770 = 1.487443
      {"fcd1000", 1000.0f, 12, 16.13, 1.487443},
  };
  const Paso c_sube[] = {
      // C 0: y = 12 / 121.8331 = 0.098496 > ylim, block held at ylim:
      //   10.43535 * (0.159 - 0.0428265) = 10.43535 * 0.1161735 = 1.212312
      {"C0", 1433.33f, 12, 0, 1.212312},
      // C 1.5646 = 12 - 10.43535: the block just reaches ylim:
      //   1.212312 + 1.5646 * 0.118 = 1.212312 + 0.184623 = 1.396935
      {"C1.56", 1433.33f, 12, 1.5646, 1.396935},
      // C 4: y = 8 / 121.8331 = 0.0656635 (between r and ylim, all of C used):
      //   8 * (0.159 - 0.0328318) + 4 * 0.118 = 1.0093456 + 0.472 = 1.481346
      {"C4", 1433.33f, 12, 4, 1.481346},
      // C 7.0048 brings y to r: 1.518401; more C is not mobilised
      {"C7.00", 1433.33f, 12, 7.0048, 1.518401},
      {"C16.13", 1433.33f, 12, 16.13, 1.518401},
  };
  const Paso t_sube[] = {
      // T 4: y = 4 / 121.8331 = 0.032832 < r, no C' helps:
      //   4 * (0.159 - 0.016416) = 0.570336
      {"T4", 1433.33f, 4, 8.06, 0.570336},
      // T 8: y = r, C' = 8 - 4.99516 = 3.00484:
      //   0.691830 + 3.00484 * 0.118 = 0.691830 + 0.354571 = 1.046401
      {"T8", 1433.33f, 8, 8.06, 1.046401},
      {"T12", 1433.33f, 12, 8.06, 1.518401},
      // T 16: C' = C = 8.06, block 7.94 t, y = 0.065171:
      //   7.94 * (0.159 - 0.0325855) + 8.06 * 0.118 = 1.003731 + 0.951080 = 1.954811
      {"T16", 1433.33f, 16, 8.06, 1.954811},
      // T 20: 20 - 8.06 = 11.94 > 10.43535: block at ylim, the tension steel
      // is no longer used in full: 1.212312 + 8.06 * 0.118 = 2.163392
      {"T20", 1433.33f, 20, 8.06, 2.163392},
      // T 25: over-reinforced, the same 2.163392, never less
      {"T25", 1433.33f, 25, 8.06, 2.163392},
  };
  struct Grupo {
    const Paso* pasos;
    size_t n;
    int sentido;  // +1 Mu never falls along the walk, -1 never rises
  };
  const Grupo grupos[] = {{fcd_baja, std::size(fcd_baja), -1},
                          {c_sube, std::size(c_sube), +1},
                          {t_sube, std::size(t_sube), +1}};
  for (const auto& g : grupos) {
    double anterior = 0;
    for (size_t i = 0; i < g.n; ++i) {
      const Paso& p = g.pasos[i];
      const double Mu = Peritaje(Nervio(p.fcd), p.T, p.C, "P").Mu;
      EXPECT_NEAR(Mu, p.Mu, 1e-4) << p.nombre;
      if (i > 0) {
        EXPECT_GE(g.sentido * (Mu - anterior), 0.0) << p.nombre;
      }
      anterior = Mu;
    }
  }
}

TEST(PeritajeTest, LimitBlockDepth) {
  // 0.8 * 0.46 / (35652.17 / 73500 + 1) = 0.368 / 1.485064 = 0.247801
  EXPECT_NEAR(LimiteBloque(kViga), 0.247801, 1e-6);
}

TEST(PeritajeTest, WrapperWritesTheSectionGlobals) {
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.50f;
  Recub = 0.04f;
  Fcd = 2500.0f / 1.5f;
  CoefFcd = 0.85f;
  Fyd = 41000.0f / 1.15f;
  double Mu = -1;
  // Over the limit: ProfBloque keeps T/q = 0.282353, BrazoPalanca = d - ylim/2 = 0.336100
  Peritaje(120, 0, Mu, "Peritaje - Calculo_Zapata");
  EXPECT_NEAR(Mu, 35.3964, 1e-3);
  EXPECT_NEAR(ProfBloque, 0.282353, 1e-5);
  EXPECT_NEAR(BrazoPalanca, 0.336100, 1e-5);
}

TEST(PeritajeTest, ImpossibleSectionsRaiseUnderTheCallersName) {
  struct Caso {
    const char* nombre;
    SeccionRectangular s;
    int numero;
  };
  SeccionRectangular sin_ancho = kViga, sin_fcd = kViga, sin_k = kViga, sin_canto = kViga,
                     sin_fyd = kViga;
  sin_ancho.b = 0;
  sin_fcd.fcd = 0;
  sin_k.k = 0;
  sin_canto.r = 0.50f;
  sin_fyd.fyd = 0;
  const Caso casos[] = {{"b", sin_ancho, err::DivisionByZero},
                        {"fcd", sin_fcd, err::DivisionByZero},
                        {"k", sin_k, err::DivisionByZero},
                        {"r>=h", sin_canto, err::InvalidProperty},
                        {"fyd", sin_fyd, err::InvalidProperty}};
  for (const auto& c : casos) {
    try {
      Peritaje(c.s, 60, 0, "Peritaje_Rh - Calculo_Forjados");
      ADD_FAILURE() << c.nombre;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), c.numero) << c.nombre;
      EXPECT_EQ(e.source(), "Peritaje_Rh - Calculo_Forjados") << c.nombre;
    }
  }
  // Forces near the double limit: an overflow raised, never an infinite
  // block depth handed on: q = 0.30 x 0.85 x 1667 = 425 t/m, T / q = 2.4e305,
  // beyond a float; for M = -1e308 the discriminant 4 x 212.5 x 1e308 overflows.
  EXPECT_THROW(Peritaje(kViga, 1e308, 0, "P"), AppError);
  EXPECT_THROW(MomServ(kViga, -1e308), AppError);
  // MomServ divides by 0.425 fcd b: a zero width fails whatever the sign of M.
  for (double M : {-5.0, 0.0, 10.0}) {
    try {
      MomServ(sin_ancho, M);
      ADD_FAILURE() << M;
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::DivisionByZero);
      EXPECT_EQ(e.source(), "MomServ - Calculo_Forjados");
    }
  }
}

TEST(MomServTest, BlockDepthUnderServiceMoment) {
  // a = 0.425 * 1666.667 * 0.30 = 212.5; p = -0.85 * 1666.667 * 0.30 * 0.46 = -195.5
  // p^2 = 38220.25; Mlim = 35.3964 (block at ylim, 0.85 fcd)
  struct Caso {
    double M, y, z;
    bool sobre;
  };
  const Caso casos[] = {
      // 38220.25 - 8500 = 29720.25, sqrt 172.3956: y = 23.1044/425 = 0.054363, z = 0.432818
      {10, 0.054363, 0.432818, false},
      // 38220.25 - 25500 = 12720.25, sqrt 112.7841: y = 82.7159/425 = 0.194626, z = 0.362687
      {30, 0.194626, 0.362687, false},
      // 60 > 35.3964: y = ylim = 0.247801, z = 0.46 - 0.123900 = 0.336100
      {60, 0.247801, 0.336100, true},
  };
  for (const auto& c : casos) {
    ResultadoMomServ r = MomServ(kViga, c.M);
    EXPECT_NEAR(r.Mlim, 35.3964, 1e-3);
    EXPECT_NEAR(r.y, c.y, 1e-5) << c.M;
    EXPECT_NEAR(r.z, c.z, 1e-5) << c.M;
    EXPECT_EQ(r.sobre_limite, c.sobre) << c.M;
  }
}

TEST(MomServTest, OverTheLimitLeavesNoStaleLeverArm) {
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.50f;
  Recub = 0.04f;
  Fcd = 2500.0f / 1.5f;
  CoefFcd = 1.0f;  // not read: the block of MomServ uses 0.85
  Fyd = 41000.0f / 1.15f;
  MomServ(10);
  EXPECT_NEAR(BrazoPalanca, 0.432818, 1e-5);
  ResultadoMomServ r = MomServ(60);
  EXPECT_TRUE(r.sobre_limite);
  EXPECT_NEAR(ProfBloque, 0.247801, 1e-5);
  EXPECT_NEAR(BrazoPalanca, 0.336100, 1e-5);
}

}  // namespace
}  // namespace zv
