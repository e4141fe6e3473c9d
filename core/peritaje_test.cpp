#include "core/peritaje.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/app_error.h"
#include "core/seccion_globales.h"

namespace zv {
namespace {

// Beam b 0.30, h 0.50, r 0.04, fcd 2500/1.5, k 0.85, fyd 41000/1.15:
//   q = 0.30 * 0.85 * 1666.667 = 425.0 t/m; d = 0.46; h - 2r = 0.42
//   ylim = 0.8 * 0.46 / (35652.17 / 0.0035 / 2e7 + 1) = 0.368 / 1.509317 = 0.243819 m
//   (the bars' Es 200000 N/mm2, EHE art. 38.4)
//   block at ylim: Cc = 425 * 0.243819 = 103.6230 t, z = 0.46 - 0.121909 = 0.338091 m,
//   Cc * z = 35.0340 t*m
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
  //   ylim = 0.136 / (40000 / 70000 + 1) = 0.136 / 1.571429 = 0.0865455 m
  //   (70000 = 0.0035 Es); Cc = 1275 * 0.0865455 = 110.3455 t,
  //   z = 0.17 - 0.0432727 = 0.1267273 m
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  // Beam b 0.30, h 0.40, r 0.04 with the materials of kViga: d = 0.36, h - 2r = 0.32,
  //   ylim = 0.288 / 1.509317 = 0.190815 m; Cc = 425 * 0.190815 = 81.0963 t,
  //   z = 0.36 - 0.095407 = 0.264593 m
  const SeccionRectangular viga40{0.30f, 0.40f, 0.04f, 2500.0f / 1.5f, 0.85f, 41000.0f / 1.15f};
  const SeccionRectangular rh{0.30f, 0.40f, 0.038f, 1750.0f / 1.5f, 1.0f, 22000.0f / 1.15f};
  SeccionRectangular rh085 = rh;
  rh085.k = 0.85f;
  const CasoPeritaje casos[] = {
      // y = 60/425 = 0.141176 < ylim; z = 0.46 - 0.070588 = 0.389412; Mu = 60 * 0.389412 = 23.3647
      {"T60", kViga, 60, 0, 23.3647, 0.141176, 0.389412},
      // y = 120/425 = 0.282353 >= ylim: C' = min(0, 120 - 103.6230) = 0; Mu = 35.0340;
      // y2 = y, no second candidate
      {"T120", kViga, 120, 0, 35.0340, 0.282353, 0.338091},
      // 20 t of C hold the block at ylim (it needs 120 - 103.6230 = 16.3770): the
      // limit block's lever arm, 120 * 0.338091 = 40.5709 (a block of 100/425
      // = 0.235294 with C at 0.42 would read 42.6353, a lever arm the limit
      // block does not reach)
      {"T120C20", kViga, 120, 20, 40.5709, 0.282353, 0.338091},
      // More compression steel adds nothing past the limit lever arm: 40.5709
      {"T120C120", kViga, 120, 120, 40.5709, 0.282353, 0.338091},
      // C beyond T: never a negative block (it read 39.6706, less than with
      // C 20): 40.5709
      {"T120C200", kViga, 120, 200, 40.5709, 0.282353, 0.338091},
      // No tension: y = 0, z = d, Mu = 0 whatever C is.
      {"T0", kViga, 0, 0, 0.0, 0.0, 0.46},
      {"T0C50", kViga, 0, 50, 0.0, 0.0, 0.46},
      // y = 20/1275 = 0.0156863 < ylim; z = 0.17 - 0.0078431 = 0.1621569; Mu = 3.24314
      {"losaT20", losa, 20, 0, 3.24314, 0.0156863, 0.1621569},
      // y = 0.156863 >= ylim; Mu = 110.3455 * 0.1267273 = 13.9838
      {"losaT200", losa, 200, 0, 13.9838, 0.156863, 0.1267273},
      // C' = 50 (< 89.6545): 13.9838 + 50 * 0.14 = 20.9838; y2 = 150/1275 = 0.117647 >= ylim
      {"losaT200C50", losa, 200, 50, 20.9838, 0.156863, 0.1267273},
      // C 150 >= 200 - 110.3455 = 89.6545 holds the block at ylim: the limit
      // lever arm, 200 * 0.1267273 = 25.3455 (28.5196 with a 0.0392 block)
      {"losaT200C150", losa, 200, 150, 25.3455, 0.156863, 0.1267273},
      // y = 20/425 = 0.0470588 < ylim: Mu = 20 * (0.36 - 0.0235294) = 6.72941
      {"viga40T20", viga40, 20, 0, 6.72941, 0.0470588, 0.3364706},
      // y = 0.235294 >= ylim: C' = 0: Mu = 81.0963 * 0.264593 = 21.4575
      {"viga40T100", viga40, 100, 0, 21.4575, 0.235294, 0.264593},
      // C 20 >= 100 - 81.0963 = 18.9037: 100 * 0.264593 = 26.4593
      {"viga40T100C20", viga40, 100, 20, 26.4593, 0.235294, 0.264593},
      // The existing beam's section: b 0.30, h 0.40, r 0.038, fcd 1750/1.5,
      // fyd 22000/1.15, k 1: d = 0.362, h - 2r = 0.324, Nc = 350 t/m,
      // ylim = 0.2896 / (19130.43/70000 + 1) = 0.2896 / 1.273292 = 0.227442.
      // 2 o 12: T = 4.327, y = 0.012363, Mu = 4.327 * (0.362 - 0.0061814) = 1.5396
      {"rhT4.327", rh, 4.327, 0, 1.5396, 0.012363, 0.3558186},
      // y = 0.285714 >= ylim: Fc = 350 * 0.227442 = 79.6047, C 20 short of
      // 100 - 79.6047 = 20.3953: the block at ylim and C' = 20,
      // 79.6047 * (0.362 - 0.113721) + 20 * 0.324 = 19.7642 + 6.48 = 26.2442,
      // beyond the limit lever arm 100 * 0.248279 = 24.8279: 24.8279
      {"rhT100C20", rh, 100, 20, 24.8279, 0.285714, 0.248279},
      // C = 0: the limit block alone, 0.248279 * 79.6047 = 19.7642
      {"rhT100", rh, 100, 0, 19.7642, 0.285714, 0.248279},
      {"rhT0", rh, 0, 0, 0.0, 0.0, 0.362},
      // k 0.85: Nc = 297.5, Fc = 297.5 * 0.227442 = 67.6640, C' = min(20,
      // 32.3360) = 20: 0.248279 * 67.6640 + 6.48 = 23.2795; y2 = 80/297.5 =
      // 0.268908 >= ylim
      {"rh085T100C20", rh085, 100, 20, 23.2795, 0.336134, 0.248279},
  };
  for (const auto& c : casos) {
    ResultadoPeritaje r = Peritaje(c.s, c.T, c.C, "Peritaje - Calculo_Forjados");
    EXPECT_NEAR(r.Mu, c.Mu, 1e-3) << c.nombre;
    EXPECT_NEAR(r.y, c.y, 1e-5) << c.nombre;
    EXPECT_NEAR(r.z, c.z, 1e-5) << c.nombre;
  }
}

TEST(PeritajeTest, CompressedBarsActAtTheirOwnFacesDepth) {
  // Slab b 1.00, h 0.20, tension cover r 0.03, fcd 1500, k 0.85, fyd 40000:
  //   q = 1275 t/m, d = 0.17, ylim = 0.0865455 m (neutral axis ylim / 0.8 =
  //   0.108182 m); limit block Nc = 110.3455 t, Nc (d - ylim/2) = 13.9838 t*m;
  //   cap T (d - ylim/2) = 200 * 0.1267273 = 25.3455 t*m.
  // The compressed bars at d' from their face: Mu = Nc (d - Nc/2q) + C' (d - d'),
  // C' = clamp(T - q min(d', ylim), 0, min(C, T)), no more than the cap.
  struct Caso {
    const char* nombre;
    float r_comp;
    double T, C, Mu;
  };
  const Caso casos[] = {
      // d' = r (0 stands for r): the one-cover figure, 13.9838 + 50 * 0.14 = 20.9838
      {"igual0", 0.0f, 200, 50, 20.9838},
      {"igual", 0.03f, 200, 50, 20.9838},
      // d' 0.05 (larger top bars): C' = 50 (200 - 63.75 = 136.25 > 50),
      // 13.9838 + 50 * (0.17 - 0.05) = 19.9838, a metre of slab 1.0 t*m weaker
      {"hondo", 0.05f, 200, 50, 19.9838},
      // d' 0.07, C 150: C' = 200 - 1275 * 0.07 = 110.75, Nc = 89.25,
      // 89.25 * (0.17 - 89.25/2550) + 110.75 * 0.10 = 12.04875 + 11.075 = 23.1238
      // (one cover read the cap, 25.3455)
      {"hondoC150", 0.07f, 200, 150, 23.1238},
      // d' 0.12 below the neutral axis 0.108182: those bars are not compressed,
      // the limit block alone 13.9838
      {"bajoEje", 0.12f, 200, 150, 13.9838},
      // Within the limit block the compressed bars take no part: 20/1275 =
      // 0.0156863, 20 * (0.17 - 0.0078431) = 3.24314 whatever d' is
      {"sinBloque", 0.07f, 20, 50, 3.24314},
  };
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  for (const auto& c : casos) {
    SeccionRectangular s = losa;
    s.r_comp = c.r_comp;
    EXPECT_NEAR(Peritaje(s, c.T, c.C, "P").Mu, c.Mu, 1e-3) << c.nombre;
  }
  // The compressed bars stepped deeper never raise the moment.
  for (double T : {100.0, 150.0, 200.0, 300.0})
    for (double C : {20.0, 80.0, 200.0}) {
      double antes = 1e30;
      for (float rc = 0.01f; rc < 0.17f; rc += 0.005f) {
        SeccionRectangular s = losa;
        s.r_comp = rc;
        const double Mu = Peritaje(s, T, C, "P").Mu;
        EXPECT_LE(Mu, antes + 1e-9) << T << " " << C << " " << rc;
        antes = Mu;
      }
    }
}

TEST(PeritajeTest, TheLimitBlockWithEveryCompressedBarIsFlagged) {
  // Beyond the limit block with every compressed bar mobilised the moment is
  // the block's and the bars' whatever the tension: 10 t more of it leaves
  // Mu as it is. Where the compressed bars still take part (or the block is
  // within its limit) more tension reads more.
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  struct Caso {
    const char* nombre;
    SeccionRectangular s;
    double T, C;
    bool limite;
  };
  const Caso casos[] = {
      // 120 - 0 >= 103.6230 (the block at ylim): 35.0340 flat.
      {"T120", kViga, 120, 0, true},
      // 120 - 20 = 100 < 103.6230: the bars hold the block, 120 * 0.338091 rises with T.
      {"T120C20", kViga, 120, 20, false},
      // 200 - 50 = 150 >= 110.3455: 13.9838 + 50 * 0.14 = 20.9838 flat.
      {"losaT200C50", losa, 200, 50, true},
      // 200 - 150 = 50 < 110.3455: the limit lever arm, 200 * 0.1267273.
      {"losaT200C150", losa, 200, 150, false},
      // y = 0.0470588 < ylim: 20 * 0.3364706.
      {"viga40T20", SeccionRectangular{0.30f, 0.40f, 0.04f, 2500.0f / 1.5f, 0.85f,
                                        41000.0f / 1.15f},
       20, 0, false},
  };
  for (const auto& c : casos) {
    const ResultadoPeritaje r = Peritaje(c.s, c.T, c.C, "P");
    EXPECT_EQ(r.bloque_limite, c.limite) << c.nombre;
    const double mas = Peritaje(c.s, c.T + 10.0, c.C, "P").Mu;
    if (c.limite)
      EXPECT_NEAR(mas, r.Mu, 1e-6) << c.nombre;
    else
      EXPECT_GT(mas, r.Mu + 1e-3) << c.nombre;
  }
}

// Joist rib of an existing floor: b 0.10, h 0.20, r 0.041, k 0.85,
// fyd 41000/1.15 = 35652.17: d = 0.159, h - 2r = 0.118,
//   ylim = 0.8 * 0.159 / (35652.17 / 70000 + 1) = 0.1272 / 1.509317 = 0.084277
//   fcd 1433.33: q = 0.10 * 0.85 * 1433.33 = 121.8331 t/m, block at ylim
//   121.8331 * 0.084277 = 10.26767 t, its lever arm 0.159 - 0.042138 = 0.116862
SeccionRectangular Nervio(float fcd) { return {0.10f, 0.20f, 0.041f, fcd, 0.85f, 41000.0f / 1.15f}; }

TEST(PeritajeTest, CompressionSteelNeverMakesTheSectionWeaker) {
  // T 12 at fcd 1433.33: y = 12 / 121.8331 = 0.098495 > ylim. C 16.13 covers
  // the 12 - 10.26767 = 1.73233 t the block cannot take: the limit block's
  // lever arm, Mu = 12 * 0.116862 = 1.402341.
  // (Balancing with the bars at h - 2r read 10.26767 * 0.116862 + 1.73233 *
  // 0.118 = 1.40433, beyond the limit arm since ylim/2 = 0.0421 > r.)
  EXPECT_NEAR(Peritaje(Nervio(1433.33f), 12, 16.13, "P").Mu, 1.402341, 1e-4);
  // fcd 1366.67: y = 0.1033 > ylim, the steel still suffices: 1.402341, no
  // more (it read 1.39783, more than at 1433.33, before).
  EXPECT_NEAR(Peritaje(Nervio(1366.67f), 12, 16.13, "P").Mu, 1.402341, 1e-4);
  // C 8.06 covers the 1.73233 t as well: the same 1.402341 (it read 1.51379,
  // more than with 16.13 t of compression steel).
  EXPECT_NEAR(Peritaje(Nervio(1433.33f), 12, 8.06, "P").Mu, 1.402341, 1e-4);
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
      // fcd 1666.67: q = 141.667, y = 12 / 141.667 = 0.084706, just past
      // ylim 0.084277: C 16.13 covers the rest, the limit arm 12 * 0.116862 =
      // 1.402341 (the plain block would read 12 * 0.116647 = 1.399765)
      {"fcd1666", 1666.67f, 12, 16.13, 1.402341},
      // Over the limit, the steel covering the rest: 1.402341 at each fcd
      {"fcd1433", 1433.33f, 12, 16.13, 1.402341},
      {"fcd1367", 1366.67f, 12, 16.13, 1.402341},
      // fcd 700: q = 59.5, block at ylim 59.5 * 0.084277 = 5.01448 t, C' up to
      // 12 - 59.5 * 0.041 = 9.5605 <= 16.13 brings y to r:
      //   2.4395 * 0.1385 + 9.5605 * 0.118 = 0.337871 + 1.128139 = 1.466010
      // > 1.402341, so the limit arm holds: 1.402341
      {"fcd700", 700.0f, 12, 16.13, 1.402341},
      // fcd 200: q = 17, y = 12 / 17 = 0.705882 > ylim; C' = 12 - 17 * 0.041 =
      // 11.303 <= 16.13: 0.697 * (0.159 - 0.0205) + 11.303 * 0.118 = 0.096535
      // + 1.333754 = 1.430289 > 1.402341: 1.402341
      {"fcd200", 200.0f, 12, 16.13, 1.402341},
  };
  const Paso c_sube[] = {
      // C 0: the block held at ylim: 10.26767 * 0.116862 = 1.199897
      {"C0", 1433.33f, 12, 0, 1.199897},
      // C 0.5 short of 1.73233: 1.199897 + 0.5 * 0.118 = 1.258897
      {"C0.5", 1433.33f, 12, 0.5, 1.258897},
      // C 1.5 still short: 1.199897 + 1.5 * 0.118 = 1.376897
      {"C1.5", 1433.33f, 12, 1.5, 1.376897},
      // C 1.5646 still short: 1.199897 + 1.5646 * 0.118 = 1.384520
      {"C1.56", 1433.33f, 12, 1.5646, 1.384520},
      // C 1.7324: 1.199897 + 1.7324 * 0.118 = 1.404320 > 1.402341: the limit arm
      {"C1.73", 1433.33f, 12, 1.7324, 1.402341},
      {"C16.13", 1433.33f, 12, 16.13, 1.402341},
  };
  const Paso t_sube[] = {
      // C 1: T 4: y = 4 / 121.8331 = 0.032832, the plain block:
      //   4 * (0.159 - 0.016416) = 0.570336
      {"T4", 1433.33f, 4, 1, 0.570336},
      // T 10.2: y = 10.2 / 121.8331 = 0.083721 < ylim: 10.2 * (0.159 -
      // 0.0418607) = 1.194822
      {"T10.2", 1433.33f, 10.2, 1, 1.194822},
      // T 10.4: y = 0.0853627 > ylim, C 1 covers 10.4 - 10.26767 = 0.13233:
      // C' = 1, block 9.4 t, y = 0.077155: 9.4 * (0.159 - 0.0385775) + 1 *
      // 0.118 = 1.249972 > 10.4 * 0.116862 = 1.215362, the limit arm
      {"T10.4", 1433.33f, 10.4, 1, 1.215362},
      // T 11: C 1 covers 11 - 10.26767 = 0.73233: the limit arm 11 * 0.116862
      // = 1.285479
      {"T11", 1433.33f, 11, 1, 1.285479},
      // T 12: C 1 short of 1.73233: 1.199897 + 1 * 0.118 = 1.317897
      {"T12", 1433.33f, 12, 1, 1.317897},
      // T 20: over-reinforced, the same 1.317897, never less
      {"T20", 1433.33f, 20, 1, 1.317897},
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
  // 0.8 * 0.46 / (35652.17 / 70000 + 1) = 0.368 / 1.509317 = 0.243819
  EXPECT_NEAR(LimiteBloque(kViga), 0.243819, 1e-6);
  // Its neutral axis 0.243819 / 0.8 = 0.304774: compressed bars above it
  // count, those at or below it do not; the slab of the test above, ylim
  // 0.136 / 1.571429 = 0.0865455, axis 0.108182.
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 1500.0f, 0.85f, 40000.0f};
  const struct {
    const SeccionRectangular& s;
    double d_prima;
    bool comprimida;
  } casos[] = {{kViga, 0.04, true},  {kViga, 0.3047, true},  {kViga, 0.3048, false},
               {losa, 0.1081, true}, {losa, 0.1083, false}, {losa, 0.17, false}};
  for (const auto& c : casos)
    EXPECT_EQ(ComprimidaEnBloqueLimite(c.s, c.d_prima), c.comprimida) << c.d_prima;
}

TEST(PeritajeTest, WrapperWritesTheSectionGlobals) {
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.50f;
  Recub = 0.04f;
  Fcd = 2500.0f / 1.5f;
  CoefFcd = 0.85f;
  Fyd = 41000.0f / 1.15f;
  double Mu = -1;
  // Over the limit: ProfBloque keeps T/q = 0.282353, BrazoPalanca = d - ylim/2 = 0.338091
  Peritaje(120, 0, Mu, "Peritaje - Calculo_Zapata");
  EXPECT_NEAR(Mu, 35.0340, 1e-3);
  EXPECT_NEAR(ProfBloque, 0.282353, 1e-5);
  EXPECT_NEAR(BrazoPalanca, 0.338091, 1e-5);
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
  // p^2 = 38220.25; Mlim = 35.0340 (block at ylim, 0.85 fcd)
  struct Caso {
    double M, y, z;
    bool sobre;
  };
  const Caso casos[] = {
      // 38220.25 - 8500 = 29720.25, sqrt 172.3956: y = 23.1044/425 = 0.054363, z = 0.432818
      {10, 0.054363, 0.432818, false},
      // 38220.25 - 25500 = 12720.25, sqrt 112.7841: y = 82.7159/425 = 0.194626, z = 0.362687
      {30, 0.194626, 0.362687, false},
      // 60 > 35.0340: y = ylim = 0.243819, z = 0.46 - 0.121909 = 0.338091
      {60, 0.243819, 0.338091, true},
  };
  for (const auto& c : casos) {
    ResultadoMomServ r = MomServ(kViga, c.M);
    EXPECT_NEAR(r.Mlim, 35.0340, 1e-3);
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
  EXPECT_NEAR(ProfBloque, 0.243819, 1e-5);
  EXPECT_NEAR(BrazoPalanca, 0.338091, 1e-5);
}

}  // namespace
}  // namespace zv
