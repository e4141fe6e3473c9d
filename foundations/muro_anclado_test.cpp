#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "foundations/calc_muro_anclado.h"
#include "foundations/muro_anclado_prueba.h"
#include "foundations/presion_terreno.h"
#include "foundations/zapata_muro.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::muro_anclado {
namespace {

constexpr double kCos25 = 0.9063077870366499;

// A coefficient as the result boxes show it, with the user's separator.
std::string Caja(const char* entero, const char* decimales) {
  return std::string(entero) + SepDecimal + decimales;
}

// --------------------------------------------------------------- anchors

// One level: h 260 + t 30 / 2, L1 = H = 2.75; phi 30, K0 = 0.5; q 0.3;
// anchors 40 t, 25 degrees, every 3 m: F = p_mean 3 L1, along the anchor
// F / cos 25 (0.9063078), cs = 40 / that.
TEST(MuroAncladoAnclajes, UnNivelPorHipotesis) {
  struct Caso {
    const char* nombre;
    Empuje empuje;
    CasoTerzaghi caso;
    int terreno;
    double gamma, c;
    double K, p_medio, F_h, F, cs;
  };
  const Caso casos[] = {
      // At rest, gamma 1.8: p(base) = (2.75 1.8 + 0.3) 0.5 = 2.625, p(top)
      // = 0.3 0.5 = 0.15; mean 1.3875; F = 1.3875 3 2.75 = 11.446875;
      // 12.63024; 40 / 12.63024 = 3.16700.
      {"reposo", Empuje::Reposo, CasoTerzaghi::Arenas, 0, 1.8, 0, 0.5, 1.3875, 11.446875,
       12.63024, 3.16700},
      // Sands ("Arena", gamma 1.7): (1.7 2/3 2.75 + 0.3) 0.5 = 1.708333;
      // 3 1.708333 2.75 = 14.09375; 15.55072; 2.57223.
      {"arenas", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 1, 1.7, 0, 0.5, 1.7083333,
       14.09375, 15.55072, 2.57223},
      // Soft clays ("Arcilla arenosa blanda", gamma 1.7, c 2): 1 - 4 2 /
      // (2.75 1.7) = 1 - 1.71123 = -0.711 -> Peck's 0.3; 6c = 12 > 4.675 so m
      // = 1 on either base; 3.416667 0.3 = 1.025; 8.45625; 9.33045; 4.28704.
      {"base firme", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseFirme, 3, 1.7, 2, 0.3, 1.025,
       8.45625, 9.33045, 4.28704},
      {"base blanda", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseBlanda, 3, 1.7, 2, 0.3,
       1.025, 8.45625, 9.33045, 4.28704},
      // Fissured clays: K 0.4; 3.416667 0.4 = 1.366667; 11.275; 12.44058; 3.21528.
      {"fisuradas", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasFisuradas, 3, 1.7, 2, 0.4,
       1.3666667, 11.275, 12.44058, 3.21528},
  };
  for (const Caso& c : casos) {
    EntradaMuroAnclado e = ComunMuroAnclado(1);
    e.empuje = c.empuje;
    e.caso = c.caso;
    e.terreno = c.terreno;
    e.muro.densidad = c.gamma;
    e.cohesion = c.c;
    const ResultadoMuroAnclado r = calc_MuroAnclado(e);
    ASSERT_EQ(r.rechazo, 0) << c.nombre;
    EXPECT_NEAR(r.H, 2.75, 1e-6) << c.nombre;
    EXPECT_NEAR(r.K, c.K, 1e-9) << c.nombre;
    if (c.empuje == Empuje::Reposo) {
      EXPECT_NEAR(r.p[0], 2.625, 1e-6);
      EXPECT_NEAR(r.p[1], 0.15, 1e-6);
      for (int j = 2; j < 5; ++j) EXPECT_NEAR(r.p[j], 0.15, 1e-6) << j;
    } else {
      EXPECT_NEAR(r.p[0], c.p_medio, 1e-6) << c.nombre;
    }
    EXPECT_NEAR(r.anclaje[0].F_horizontal, c.F_h, 1e-5) << c.nombre;
    EXPECT_NEAR(r.anclaje[0].F, c.F, 1e-4) << c.nombre;
    EXPECT_NEAR(r.anclaje[0].coef, c.cs, 1e-4) << c.nombre;
    EXPECT_EQ(r.coef_anclajes, r.anclaje[0].coef) << c.nombre;
    EXPECT_EQ(r.anclaje[0].color, kColorCumple) << c.nombre;
  }
}

TEST(MuroAncladoAnclajes, AnguloYCoeficienteUnidad) {
  prueba::MensajesMarcados m("M");
  EntradaMuroAnclado e = ComunMuroAnclado(1);
  e.anclaje[0].angulo = 45;
  ResultadoMuroAnclado r = calc_MuroAnclado(e);
  // 1 / cos 45 = sqrt 2.
  EXPECT_NEAR(r.anclaje[0].F / r.anclaje[0].F_horizontal, 1.41421356, 1e-8);
  EXPECT_NEAR(r.anclaje[0].F, 11.446875 * std::sqrt(2.0), 1e-5);

  // A tension equal to the force: cs exactly 1 passes, no warning.
  e.anclaje[0].T = r.anclaje[0].F;
  r = calc_MuroAnclado(e);
  EXPECT_EQ(r.anclaje[0].coef, 1.0);
  EXPECT_EQ(r.anclaje[0].color, kColorCumple);
  EXPECT_EQ(r.avisos.front(), "M759 1M760");

  // Below it: Msg(910) with the level, red, and "Anclajes" the smallest.
  e.anclaje[0].T = 0.9 * r.anclaje[0].F;
  r = calc_MuroAnclado(e);
  EXPECT_NEAR(r.anclaje[0].coef, 0.9, 1e-12);
  EXPECT_EQ(r.anclaje[0].color, kColorNoCumple);
  EXPECT_EQ(r.avisos.front(), "M910 1");
  EXPECT_EQ(r.avisos[1], "M759 1M760");
  EXPECT_EQ(r.TxtRes1[3], Caja("0", "90"));

  // Level 2 of two short of its force, level 1 not: the warning names 2.
  e = ComunMuroAnclado(2);
  e.anclaje[1].T = 10;  // 10 / 13.967 = 0.716
  r = calc_MuroAnclado(e);
  EXPECT_EQ(r.anclaje[0].color, kColorCumple);
  EXPECT_EQ(r.anclaje[1].color, kColorNoCumple);
  EXPECT_EQ(r.avisos.front(), "M910 2");
}

// ------------------------------------------------------ validity refusals

TEST(MuroAncladoAnclajes, MatrizDeValidez) {
  struct Caso {
    const char* nombre;
    Empuje empuje;
    CasoTerzaghi caso;
    int terreno;
    double c;
    bool valido;
  };
  const Caso casos[] = {
      {"reposo en limos", Empuje::Reposo, CasoTerzaghi::Ninguno, 5, 0, true},
      {"reposo en arena", Empuje::Reposo, CasoTerzaghi::ArcillasBaseFirme, 1, 0, true},
      {"arenas en arena", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 1, 0, true},
      {"arenas en arena limosa", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 2, 0, true},
      {"arenas en roca meteorizada", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 9, 2, true},
      {"arenas en roca sana", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 10, 8, true},
      {"arenas en limos", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 5, 2, false},
      {"arenas sin terreno elegido", Empuje::TerzaghiPeck, CasoTerzaghi::Arenas, 0, 0, false},
      {"base firme en arena", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseFirme, 1, 2, false},
      {"base blanda en arena", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseBlanda, 1, 2, false},
      {"fisuradas en roca", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasFisuradas, 10, 8, false},
      {"base firme sin cohesion", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseFirme, 3, 0, false},
      {"fisuradas sin cohesion", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasFisuradas, 6, 0, false},
      {"base blanda en limos", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasBaseBlanda, 5, 2, true},
      {"fisuradas sin terreno elegido", Empuje::TerzaghiPeck, CasoTerzaghi::ArcillasFisuradas, 0, 1,
       true},
      {"ningun diagrama", Empuje::TerzaghiPeck, CasoTerzaghi::Ninguno, 1, 0, false},
      {"ningun diagrama, arcilla", Empuje::TerzaghiPeck, CasoTerzaghi::Ninguno, 3, 2, false},
  };
  for (const Caso& c : casos) {
    EntradaMuroAnclado e = ComunMuroAnclado(2);
    e.empuje = c.empuje;
    e.caso = c.caso;
    e.terreno = c.terreno;
    e.cohesion = c.c;
    e.anclaje[0].T = 1;  // an anchor warning, which a refusal must not give
    EXPECT_EQ(DiagramaValido(e), c.valido) << c.nombre;
    const ResultadoMuroAnclado r = calc_MuroAnclado(e);
    EXPECT_EQ(r.rechazo, c.valido ? 0 : 1346) << c.nombre;
    if (c.valido) continue;
    // A refusal gives nothing to write.
    for (const std::string& t : r.TxtRes1) EXPECT_EQ(t, "") << c.nombre;
    EXPECT_TRUE(r.avisos.empty()) << c.nombre;
  }
}

// Soft base: m = 1 when 6c > H gamma, 0.4 otherwise (equality too).
TEST(MuroAncladoAnclajes, CoeficienteDeTerzaghiPeck) {
  // H 3, gamma 2: H gamma = 6 = 6c with c 1.
  // m 0.4: 1 - 0.4 4 / 6 = 0.733333; m 1: 1 - 4/6 = 0.333333.
  EXPECT_NEAR(CoefTerzaghiPeck(CasoTerzaghi::ArcillasBaseBlanda, 0.5, 1.0, 3.0, 2.0),
              1.0 - 1.6 / 6.0, 1e-12);
  EXPECT_NEAR(CoefTerzaghiPeck(CasoTerzaghi::ArcillasBaseFirme, 0.5, 1.0, 3.0, 2.0),
              1.0 - 4.0 / 6.0, 1e-12);
  // 6c just above H gamma: m 1.
  EXPECT_NEAR(CoefTerzaghiPeck(CasoTerzaghi::ArcillasBaseBlanda, 0.5, 1.0 + 1e-9, 3.0, 2.0),
              1.0 - 4.0 * (1.0 + 1e-9) / 6.0, 1e-12);
  // "Arcilla arenosa dura" (c 7.5, gamma 1.8) under 5.65 m: 1 - 30/10.17 =
  // -1.95, floored at 0.3.
  EXPECT_EQ(CoefTerzaghiPeck(CasoTerzaghi::ArcillasBaseFirme, 0.5, 7.5, 5.65, 1.8), 0.3);
  EXPECT_EQ(CoefTerzaghiPeck(CasoTerzaghi::Arenas, 0.42, 7.5, 5.65, 1.8), 0.42);
  EXPECT_EQ(CoefTerzaghiPeck(CasoTerzaghi::ArcillasFisuradas, 0.42, 7.5, 5.65, 1.8), 0.4);

  // Through the calculation: h 285 + t 30 / 2 gives L1 = H = 3.0.
  EntradaMuroAnclado e = ComunMuroAnclado(1);
  e.muro.nivel[0].H = 2.85;
  e.muro.densidad = 2.0;
  e.cohesion = 1.0;
  e.terreno = 6;
  e.empuje = Empuje::TerzaghiPeck;
  e.caso = CasoTerzaghi::ArcillasBaseBlanda;
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  ASSERT_EQ(r.H, 3.0);
  EXPECT_NEAR(r.K, 1.0 - 1.6 / 6.0, 1e-12);
  // (2 2/3 3 + 0.3) 0.733333 = 3.153333.
  EXPECT_NEAR(r.p[0], 4.3 * (1.0 - 1.6 / 6.0), 1e-12);
}

// ---------------------------------------------------------------- the beam

// Two levels at rest, factored gamma_d 2.7, q_d 0.45, K0 0.5; L 2.75/2.90.
TEST(MuroAncladoViga, DosNivelesConYSinForjadoDeCoronacion) {
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  ResultadoMuroAnclado r = calc_MuroAnclado(e);
  // With the head slab n = 2: the identity rows give M3 = -Mv = 0, M4 = 0.
  EXPECT_EQ(r.muro.filas, 2);
  EXPECT_EQ(r.muro.Mfin[2], 0.0f);
  EXPECT_EQ(r.muro.Mfin[3], 0.0f);

  // Without it n = 1: M1 = -Mfoot = -1.5 0.30 15.2725 = -6.872625; M2 =
  // -Mv with Lv = L2 = 2.60 + 0.30/2 = 2.75: top 0.45 0.5 = 0.225, root
  // (2.75 2.7 + 0.45) 0.5 = 3.9375; Mv = 2.75^2 0.225/2 + 2.75^2 3.7125/6
  // = 0.850781 + 4.679297 = 5.530078. The hidden t2 does not count: W =
  // 0.3 (2.75 + 2.75) and Ntot = 1.035 + 2.5 1.65 + 10 = 15.16, so Mfoot =
  // 1.5 0.3 15.16 = 6.822.
  e.muro.forjado_coronacion = false;
  for (double t2 : {-6.0, 0.30}) {
    e.muro.nivel[1].T = t2;
    r = calc_MuroAnclado(e);
    ASSERT_EQ(r.rechazo, 0);
    EXPECT_EQ(r.muro.filas, 1);
    EXPECT_NEAR(r.H, 5.5, 1e-6) << t2;
    EXPECT_NEAR(r.muro.hc, 2.75, 1e-6) << t2;
    EXPECT_NEAR(r.muro.Mfin[0], -6.822, 1e-4) << t2;
    EXPECT_NEAR(r.muro.Mfin[1], -5.530078, 1e-4) << t2;
  }
  // With Check2 the base takes -Mu_base: 4.8968 (T = C = 20.1608 t; the
  // block y = T/(0.85 1666.67) = 0.014231, Mu = T (0.25 - y/2)).
  e.muro.plastificacion = true;
  r = calc_MuroAnclado(e);
  EXPECT_NEAR(r.muro.Mfin[0], -4.89675, 1e-4);
  EXPECT_NEAR(r.muro.Mfin[1], -5.530078, 1e-4);
}

TEST(MuroAncladoViga, PlastificacionSoloCambiaLoQueSuperaLaCapacidad) {
  // Toe 20 (B 0.5): Mfoot = 1.5 0.1 (0.575 + 4.2375 + 10) = 2.2219 < 4.8968.
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  e.muro.B = 0.5;
  ResultadoMuroAnclado sin = calc_MuroAnclado(e);
  e.muro.plastificacion = true;
  ResultadoMuroAnclado con = calc_MuroAnclado(e);
  EXPECT_NEAR(sin.muro.Mecc, 2.2219, 1e-4);
  EXPECT_EQ(sin.muro.Mfin, con.muro.Mfin);

  // Four levels with the head slab, toe 60: Mfoot above Mu_base changes
  // every support moment of the solved system.
  e = ComunMuroAnclado(4);
  sin = calc_MuroAnclado(e);
  e.muro.plastificacion = true;
  con = calc_MuroAnclado(e);
  ASSERT_GT(sin.muro.Mecc, sin.muro.Mub);
  EXPECT_NEAR(con.muro.Mfin[0], -4.89675, 1e-4);
  for (int s = 0; s < 4; ++s) EXPECT_NE(sin.muro.Mfin[s], con.muro.Mfin[s]) << s;
}

// ------------------------------------------------------ the two-level case

TEST(MuroAncladoCalculo, DosNivelesEnReposo) {
  prueba::MensajesMarcados m("M");
  const EntradaMuroAnclado e = ComunMuroAnclado(2);
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  ASSERT_EQ(r.rechazo, 0);
  // L 2.75 / 2.90, H 5.65. Unfactored p = (D 1.8 + 0.3) 0.5: base 5.235,
  // slab 1 (D 2.90) 2.76, top 0.15.
  EXPECT_NEAR(r.muro.nivel[0].L, 2.75, 1e-6);
  EXPECT_NEAR(r.muro.nivel[1].L, 2.90, 1e-6);
  EXPECT_NEAR(r.H, 5.65, 1e-6);
  EXPECT_NEAR(r.p[0], 5.235, 1e-6);
  EXPECT_NEAR(r.p[1], 2.76, 1e-6);
  EXPECT_NEAR(r.p[2], 0.15, 1e-6);
  // Anchors: (5.235 + 2.76)/2 3 2.75 = 32.97938 / cos 25 = 36.3886, cs
  // 1.0992; (2.76 + 0.15)/2 3 2.90 = 12.6585 / cos 25 = 13.9670, cs 2.8639.
  EXPECT_NEAR(r.anclaje[0].F, 32.979375 / kCos25, 1e-4);
  EXPECT_NEAR(r.anclaje[1].F, 12.6585 / kCos25, 1e-4);
  EXPECT_NEAR(r.anclaje[0].coef, 1.09925, 1e-4);
  EXPECT_NEAR(r.anclaje[1].coef, 2.86390, 1e-4);
  EXPECT_EQ(r.TxtRes1[3], Caja("1", "10"));

  // Beam: W = 0.3 5.65 = 1.695; Ntot = 2.3 0.9 0.5 + 2.5 1.695 + 10 =
  // 15.2725; ecc = 0.45 - 0.15 = 0.30; Mfoot = 1.5 0.30 15.2725 = 6.872625
  // > Mu_base 4.8968 (unused: Check2 unticked). Factored p 7.8525 / 4.14 /
  // 0.225; RHS(2) = -(2.75^3 (7 3.7125/60 + 4.14/4) + 2.9^3 (0.225/4 + 2
  // 3.915/15)) = -(30.53241 + 14.10294) = -44.63535; M(2) = (-44.63535 +
  // 2.75 6.872625) / 11.3 = -2.27749. Miso 1.80107 + 3.91359 = 5.71466 and
  // 2.11215 + 0.23653 = 2.34868; Mspan 5.71466 - 4.57506 = 1.13960 and
  // 2.34868 - 1.13875 = 1.20993.
  EXPECT_NEAR(r.muro.SumEL, 1.695, 1e-6);
  EXPECT_NEAR(r.muro.Ntot, 15.2725, 1e-5);
  EXPECT_NEAR(r.muro.Mecc, 6.872625, 1e-5);
  EXPECT_NEAR(r.muro.Mub, 4.89675, 1e-4);
  EXPECT_NEAR(r.muro.Mfin[0], -6.872625, 1e-5);
  EXPECT_NEAR(r.muro.Mfin[1], -2.27749, 1e-4);
  EXPECT_NEAR(r.muro.nivel[0].Mvano, 1.13960, 1e-4);
  EXPECT_NEAR(r.muro.nivel[1].Mvano, 1.20993, 1e-4);
  // Sections: 4.89675 / 6.872625 = 0.71250, 4.89675 / 1.1396 = 4.2969;
  // 4.89675 / 2.27749 = 2.15006, 4.89675 / 1.20993 = 4.0471.
  EXPECT_NEAR(r.muro.nivel[0].coef_apoyo, 0.71250, 1e-4);
  EXPECT_NEAR(r.muro.nivel[0].coef_vano, 4.2969, 1e-3);
  EXPECT_NEAR(r.muro.nivel[1].coef_apoyo, 2.15006, 1e-4);
  EXPECT_NEAR(r.muro.nivel[1].coef_vano, 4.0471, 1e-3);
  EXPECT_EQ(r.TxtRes1[0], Caja("0", "71"));
  EXPECT_EQ(r.muro.colores[3], kColorNoCumple);
  EXPECT_EQ(r.muro.colores[1], kColorCumple);
  EXPECT_EQ(r.muro.colores[7], kColorCumple);
  EXPECT_EQ(r.muro.colores[5], kColorCumple);
  // Soil: Mbase = 6.872625 / 1.5 = 4.58175; ecc = |4.58175/15.2725 - 0.30|
  // = 0 (trapezoid); sigma = 15.2725 / 0.9 = 16.9694; 25 / 16.9694 = 1.4732.
  EXPECT_NEAR(r.muro.Mbase, 4.58175, 1e-5);
  EXPECT_NEAR(r.muro.e, 0.0, 1e-6);
  EXPECT_FALSE(r.muro.triangular);
  EXPECT_NEAR(r.muro.sigma, 16.9694, 1e-3);
  EXPECT_EQ(r.TxtRes1[1], Caja("1", "47"));
  // Rigid (0.50 >= (0.9 - 0.3)/4 = 0.15): Nd = 1.6 (4.2375 + 10) = 22.78;
  // Md = 1.6 4.58175 = 7.3308; R1d = 11.39 + 1.5 7.3308/0.9 = 23.608; x1 =
  // 0.225 (11.39 + 4 7.3308/0.9)/23.608 = 0.41908; Td = 23.608 (0.41908 -
  // 0.075)/(0.85 0.43) = 22.224; 20.1608 / 22.224 = 0.907.
  EXPECT_EQ(r.muro.tipo, muro_sotano::TipoZapata::Rigida);
  EXPECT_NEAR(r.muro.Nd, 22.78, 1e-5);
  EXPECT_NEAR(r.muro.Td, 22.224, 2e-3);
  EXPECT_EQ(r.TxtRes1[2], Caja("0", "91"));
  // Warnings: the wall's lines only (anchors pass); 0.71 on level 1, the
  // span's 4.3 to hundredths as its support's: "4,30".
  EXPECT_EQ(r.avisos.front(), "M759 1M760");
  EXPECT_EQ(r.avisos[1], "M761" + Caja("0", "71") + "M762" + Caja("4", "30"));
  EXPECT_EQ(r.avisos, r.muro.avisos);
}

// ------------------------------------------------------------- the footing

TEST(MuroAncladoZapata, FronterasYMinimo) {
  // ecc = B/6 takes the trapezoid: Ntot/B (1 + 3/6) = 1.5 Ntot/B, which the
  // reduced width also gives, Ntot/(B - B/3).
  const PresionTerreno pt = PresionReferenciaTerreno(15.0, 0.9, 0.9 / 6.0);
  EXPECT_FALSE(pt.triangular);
  EXPECT_NEAR(pt.sigma, 1.5 * 15.0 / 0.9, 1e-9);

  // Hz = (B - e1)/4 is rigid: B 1.0, e1 0.5, Hz 0.125; 0.124 is flexible.
  EntradaMuroAnclado e = ComunMuroAnclado(1);
  e.muro.nivel[0].E = 0.5;
  e.muro.B = 1.0;
  e.muro.Hz = 0.125;
  EXPECT_EQ(calc_MuroAnclado(e).muro.tipo, muro_sotano::TipoZapata::Rigida);
  e.muro.Hz = 0.124;
  EXPECT_EQ(calc_MuroAnclado(e).muro.tipo, muro_sotano::TipoZapata::Flexible);

  // Md = 0 in a flexible footing under a centred wall: Mref = B xref^2 Nd /
  // (2 B^2) with Nd = 1.6 (2.5 W + N) = 22.78: B 2, e1 0.3, xref 0.85:
  // 2 0.7225 22.78 / 8 = 4.11464.
  muro_sotano::DatosZapataMuro z;
  z.B = 2.0;
  z.Hz = 0.3;
  z.E = 0.3;
  z.talon = 0.85;
  z.Nd = 22.78;
  z.Md = 0;
  z.Fz1 = 20.1608;
  z.Fck = 2500;
  z.Fcd = 2500.0f / 1.5f;
  z.Fyd = 41000.0f / 1.15f;
  const muro_sotano::ZapataMuro zr = muro_sotano::CompruebaZapataMuro(z);
  EXPECT_EQ(zr.tipo, muro_sotano::TipoZapata::Flexible);
  EXPECT_NEAR(zr.Mz, 2.0 * 0.7225 * 22.78 / 8.0, 1e-9);

  // AsMinZ = rho B d Fyd, d = 0.43: 0.002 (B 400 S) and 0.0018 (B 500 S)
  // under EHE-98, half of each under EHE-08.
  struct Caso {
    double Fyk;
    int ehe;
    double rho;
  };
  for (const Caso& c : {Caso{41000, 1998, 0.002}, Caso{51000, 1998, 0.0018},
                        Caso{41000, 2008, 0.001}, Caso{51000, 2008, 0.0009}}) {
    e = ComunMuroAnclado(2);
    e.muro.Fyk = c.Fyk;
    e.muro.Fyd = static_cast<float>(c.Fyk / 1.15);
    e.muro.ehe = c.ehe;
    const ResultadoMuroAnclado r = calc_MuroAnclado(e);
    EXPECT_NEAR(r.muro.FminZap, c.rho * 0.9 * 0.43 * e.muro.Fyd, 1e-6) << c.Fyk << " " << c.ehe;
  }
}

// The wall at the footing's edge (toe 2.40, B 2.70, Hz 0.50 < (2.70 −
// 0.30)/4: flexible), UCArmZap(1) 6Ø20 = 6 π 0.01² 35652.17 = 67.2006 t.
// Nd = 1.6 (2.5·0.3·(2.75 + 2.90) + 10) = 22.78 on the wall's axis, 1.20
// from the centre on the earth side; Md = 1.6·20.81 = 33.30 moves the
// resultant 33.30/22.78 = 1.4618 towards the toe: 0.2618 past the centre,
// within B/6 = 0.45. σ = 8.4370(1 + 12·0.2618 x/2.70²), x from the centre
// towards the toe: 13.34 t/m2 at the toe's end (x 1.35), 4.62 at the
// wall's face (x −1.05). The toe from the face, 2.40 long: Mz = 2.4²(4.62/2
// + 8.72/3) = 30.05, Td = 30.05/(0.9·0.43) = 77.65, 67.20/77.65 = 0.865 (the
// centred rule took 1.20 and gave 19.96 and 1.30).
TEST(MuroAncladoZapata, ZapataFlexibleBajoMuroDescentrado) {
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  e.muro.B = 2.7;
  e.muro.Hz = 0.5;
  e.muro.zapata_principal = {6, 20};
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_EQ(r.muro.tipo, muro_sotano::TipoZapata::Flexible);
  EXPECT_NEAR(r.muro.Nd, 22.78, 1e-4);
  EXPECT_NEAR(r.muro.Md, 33.30, 5e-3);
  EXPECT_NEAR(r.muro.vuelo, 2.4, 1e-9);
  EXPECT_NEAR(r.muro.Mz, 30.05, 1e-2);
  EXPECT_NEAR(r.muro.Fz1, 67.2006, 5e-3);  // Fyd in single precision
  EXPECT_NEAR(r.muro.coef_zapata, 0.865, 1e-3);
  EXPECT_EQ(r.TxtRes1[2], Caja("0", "87"));
}

// The crest moment M = 2 m·t/m acts at the wall's top node, factored as
// the earth pressure (1.5): the crowning slab's support carries −3.0.
TEST(MuroAncladoViga, MomentoEnCoronacion) {
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  e.muro.M = 2;
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  ASSERT_EQ(r.rechazo, 0);
  EXPECT_NEAR(r.muro.Mfin[2], -3.0, 1e-6);
  EXPECT_NE(r.muro.Mfin[1], calc_MuroAnclado(ComunMuroAnclado(2)).muro.Mfin[1]);
}

// A footing without toe (B = e1) has Mfoot = Md = 0 and x1 = e1/4: no tie,
// "Zapata" ">100" (no demand) for every level-1 thickness, decided from the
// geometry.
TEST(MuroAncladoZapata, SinPunteraNoHayTirante) {
  for (int cm = 20; cm <= 60; ++cm) {
    EntradaMuroAnclado e = ComunMuroAnclado(1);
    e.muro.nivel[0].E = cm / 100.0;
    e.muro.B = cm / 100.0;
    const ResultadoMuroAnclado r = calc_MuroAnclado(e);
    ASSERT_EQ(r.rechazo, 0) << cm;
    EXPECT_EQ(r.muro.Mecc, 0.0f) << cm;
    EXPECT_EQ(r.muro.Td, 0.0) << cm;
    EXPECT_EQ(r.TxtRes1[2], ">100") << cm;
  }
}

// ---------------------------------------------------------------- bad input

TEST(MuroAncladoEntrada, DatosFueraDeRangoSonErroresConNombre) {
  prueba::MensajesMarcados m("M");
  const auto falla = [](const EntradaMuroAnclado& e, const std::string& texto) {
    try {
      calc_MuroAnclado(e);
      ADD_FAILURE() << texto;
    } catch (const AppError& x) {
      EXPECT_EQ(x.source(), kFuenteMuroAnclado) << texto;
      EXPECT_EQ(x.description(), texto);
    }
  };
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  e.muro.niveles = 5;
  falla(e, "M1802");
  e = ComunMuroAnclado(2);
  e.muro.B = 0.29;  // narrower than the 30 cm wall
  falla(e, "M1803");
  e = ComunMuroAnclado(2);
  e.cohesion = -1;
  falla(e, "M1804");
  e = ComunMuroAnclado(2);
  e.muro.q = -0.3;
  falla(e, "M1804");
  e = ComunMuroAnclado(2);
  e.muro.Hz = 0.07;
  falla(e, "M1805");
  e = ComunMuroAnclado(2);
  e.muro.Fcd = 0;
  falla(e, "M1806");
  for (int campo = 0; campo < 4; ++campo) {
    e = ComunMuroAnclado(2);
    Anclaje& a = e.anclaje[1];
    if (campo == 0) a.separacion = 0;
    if (campo == 1) a.angulo = 90;
    if (campo == 2) a.angulo = -1;
    if (campo == 3) a.T = -40;
    falla(e, "M1807 2");
  }
  // A level not in use is not read.
  e = ComunMuroAnclado(2);
  e.anclaje[2].separacion = 0;
  e.anclaje[3].angulo = 90;
  EXPECT_NO_THROW(calc_MuroAnclado(e));
  // H gamma = 0 in a clay diagram.
  e = ComunMuroAnclado(2);
  e.muro.densidad = 0;
  e.empuje = Empuje::TerzaghiPeck;
  e.caso = CasoTerzaghi::ArcillasBaseBlanda;
  e.terreno = 3;
  e.cohesion = 2;
  falla(e, "M1808");
  e.terreno = 11;
  falla(e, "M1809");
  e.terreno = 3;
  e.caso = static_cast<CasoTerzaghi>(4);
  falla(e, "M1809");
  // An overflow inside the wall part it shares with the basement wall is
  // still the anchored wall's error: 1e39 t/m3 leaves single precision.
  e = ComunMuroAnclado(2);
  e.muro.densidad = 1e39;
  try {
    calc_MuroAnclado(e);
    ADD_FAILURE();
  } catch (const AppError& x) {
    EXPECT_EQ(x.source(), kFuenteMuroAnclado);
  }
}

TEST(MuroAncladoEntrada, BarridoDeExtremos) {
  const double valores[] = {0.0, -1.0, 1e-9, 1e-3, 89.999, 1e6, 1e30,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  const auto comprueba = [](const EntradaMuroAnclado& e) {
    try {
      const ResultadoMuroAnclado r = calc_MuroAnclado(e);
      if (r.rechazo != 0) return;
      for (double v : {r.coef_anclajes, r.H, r.K, r.muro.coef_muro, r.muro.coef_terreno,
                       r.muro.coef_zapata, r.muro.sigma, r.muro.Td})
        EXPECT_TRUE(std::isfinite(v));
      for (int k = 0; k < r.niveles; ++k) {
        EXPECT_TRUE(std::isfinite(r.anclaje[k].F));
        EXPECT_TRUE(std::isfinite(r.anclaje[k].coef));
      }
    } catch (const AppError&) {
    }
  };
  for (double v : valores) {
    for (int campo = 0; campo < 14; ++campo) {
      EntradaMuroAnclado e = ComunMuroAnclado(campo % 4 + 1);
      e.muro.forjado_coronacion = campo % 2 == 0;
      e.empuje = campo % 3 == 0 ? Empuje::Reposo : Empuje::TerzaghiPeck;
      e.caso = campo % 3 == 1 ? CasoTerzaghi::ArcillasBaseBlanda : CasoTerzaghi::Arenas;
      e.terreno = campo % 3 == 1 ? 3 : 1;
      e.cohesion = 2;
      double* d[] = {&e.muro.nivel[0].E, &e.muro.nivel[0].H, &e.muro.densidad, &e.muro.angulo,
                     &e.muro.N, &e.muro.q, &e.cohesion, &e.muro.B, &e.muro.Hz,
                     &e.anclaje[0].T, &e.anclaje[0].angulo, &e.anclaje[0].separacion,
                     &e.muro.barras[3].n, &e.muro.sigma_adm};
      *d[campo] = v;
      comprueba(e);
    }
  }
}

}  // namespace
}  // namespace zv::muro_anclado
