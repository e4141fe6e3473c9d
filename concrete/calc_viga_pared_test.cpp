#include "concrete/calc_viga_pared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/peso_propio_creciente.h"

namespace zv {
namespace {

constexpr double kParedArea16 = 3.14159265358979 * 0.016 * 0.016 / 4;
// Mesh o 8 at 20 cm: 5 bars a metre of 5.0265e-5 m2.
constexpr double kParedMalla8a20 = 5 * 3.14159265358979 * 0.008 * 0.008 / 4;

// The window's default beam: 30 x 200 cm, span 3.50 m between columns of
// 30 cm, q1 = q2 = 2.1 t/m; HA-25, B 500 S, normal control (EHE-98:
// gammaG 1.5, gammaQ 1.6); floor G 0.50, Q 0.30 t/m2; 2 o 16 main tie,
// meshes o 8 at 20 cm.
EntradaVigaPared VigaParedDefecto() {
  EntradaVigaPared e;
  e.b = 0.30, e.h = 2.00;
  e.c1 = e.c2 = 0.30;
  e.L = 3.50f;
  e.x = 2.00f;
  e.Lizq = e.Lder = 4.00;
  e.q1 = e.q2 = 2.1;
  e.area_principal = 2 * kParedArea16;
  e.area_izq = e.area_der = 2 * kParedArea16;
  e.area_malla1 = e.area_malla2 = kParedMalla8a20;
  e.recub_nominal = 0.03;
  e.Fck = 2500, e.Fyk = 50000, e.control = 1;
  e.CargaPerm = 0.50, e.CargaVar = 0.30;
  return e;
}

bool TieneAviso(const ResultadoVigaPared& r, AvisoVigaPared a) {
  for (AvisoVigaPared x : r.avisos)
    if (x == a) return true;
  return false;
}

// By hand, with the loads factored (EHE art. 13.2, ultimate combination):
// gamma = (1.6 x 0.30 + 1.5 x 0.50) / 0.80 = 1.5375; p = 1.5 x 2.5 x 0.3 x
// 2.0 + 1.5375 x 2.1 = 2.25 + 3.22875 = 5.47875 t/m. Clear span 3.50 - 0.30
// = 3.20, 1.15 x 3.20 = 3.68 > 3.50: Lef 3.50, 3.50 / 2.00 = 1.75 < 2.
// Lever arm z = min(0.6 x 3.5 = 2.1, 0.2 x (3.5 + 2 x 2.0) = 1.5) = 1.5 m;
// Tvano = 0.12 x 5.47875 x 3.5^2 / 1.5 = 5.3692 t. Bearings: sigma = 5.47875 x 3.5
// / 2 / (0.3 x 0.3) = 106.53 t/m2; 0.7 x 1666.67 / 106.53 = 10.95.
// Us = 2 x 2.0106e-4 x 40000 (fyd <= 400 N/mm2, art. 40.2) = 16.085 t;
// 16.085 / 5.3692 = 2.9958. Um = 2.5133e-4 x 40000 = 10.053 t/m; minimum
// 0.001 x 0.3 x 1666.67 = 0.5: 20.106. (Uncapped fyd 50000 / 1.15 =
// 43478 would give 3.256 and 21.85.)
TEST(CalcVigaPared, DefaultBeamByHand) {
  const ResultadoVigaPared r = Calc_viga_pared(VigaParedDefecto());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.luz_libre, 3.20, 1e-6);
  EXPECT_NEAR(r.luz_efectiva, 3.50, 1e-6);
  EXPECT_NEAR(r.esbeltez, 1.75, 1e-6);
  EXPECT_NEAR(r.gamma, 1.5375, 1e-6);
  EXPECT_NEAR(r.p, 5.47875, 1e-5);
  EXPECT_NEAR(r.z, 1.5, 1e-6);
  EXPECT_NEAR(r.Tvano, 5.36918, 1e-4);
  EXPECT_EQ(r.Tizq, 0);
  EXPECT_NEAR(r.sigma_izq, 106.53, 1e-2);
  EXPECT_NEAR(r.sigma_der, 106.53, 1e-2);
  EXPECT_NEAR(r.coef_bielas, 10.952, 1e-3);
  EXPECT_NEAR(r.Us, 16.085, 1e-3);
  EXPECT_NEAR(r.Carm, 2.99579, 1e-4);
  EXPECT_EQ(r.Cizq, 1000);
  EXPECT_EQ(r.Cder, 1000);
  EXPECT_NEAR(r.Um1, 10.053, 1e-3);
  EXPECT_NEAR(r.Cmalla, 20.106, 1e-3);
  EXPECT_FALSE(r.biela_izq);
  EXPECT_TRUE(r.avisos.empty());
}

// P1 at mid-span: a = L/2, R = gammaP P / 2, adding R (L - a) / z to Tvano
// over the tie's arm z = 1.5 m. The point load's nature is not asked: it
// takes the larger factor, gammaP = max(1.5, 1.6) = 1.6, not the floor's
// weighted 1.5375, which falls as the permanent share grows. P = 2.4 t:
// R = 1.6 x 2.4 / 2 = 1.92 t, + 1.92 x 1.75 / 1.5 = 2.24 t (1.5375 read
// 2.1525). The reactions share it half and half: + 1.6 x 2.4 / 2 / 0.09 =
// + 21.333333 t/m2 each side.
TEST(CalcVigaPared, MidSpanPointLoad) {
  EntradaVigaPared e = VigaParedDefecto();
  const ResultadoVigaPared sin = Calc_viga_pared(e);
  e.puntual = true;
  e.P = 2.4;
  e.x = 1.75f;
  const ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Tvano - sin.Tvano, 2.24, 1e-5);
  EXPECT_NEAR(r.sigma_izq - sin.sigma_izq, 21.333333, 1e-4);
  EXPECT_NEAR(r.sigma_der - sin.sigma_der, 21.333333, 1e-4);
  EXPECT_EQ(r.avisos, (std::vector<AvisoVigaPared>{AvisoVigaPared::Puntual1,
                                                    AvisoVigaPared::Puntual2}));
  // P near the right support: the far (left) strut carries it. x = 3.0:
  // a = 3.0, R = 3.84 x 3 / 3.5 = 3.291429, + 3.291429 x 0.5 / 1.5 =
  // 1.097143 t.
  e.x = 3.0f;
  EXPECT_NEAR(Calc_viga_pared(e).Tvano - sin.Tvano, 1.097143, 1e-5);
}

// The floor's permanent load stepped up (G = 0.01 k, Q 0.01 t/m2, q = G + Q
// t/m) under a heavy point load, 20 t at 2.00: the weighted factor falls
// from near 1.6 to near 1.5, and the point load factored by it read a
// lighter design load (20 x 0.1 = 2 t less) than the line load's growth
// gives. Neither the span tie's coefficient nor the struts' may rise.
TEST(CalcVigaPared, MorePermanentLoadUnderAPointLoadNeverPasses) {
  EntradaVigaPared e = VigaParedDefecto();
  e.puntual = true;
  e.P = 20.0;
  e.CargaVar = 0.01;
  prueba::PesoPropioCrecienteNuncaPasa([&](double G) {
    e.CargaPerm = G;
    e.q1 = e.q2 = G + e.CargaVar;
    const ResultadoVigaPared r = Calc_viga_pared(e);
    EXPECT_TRUE(r.calculado);
    return prueba::CoefsFlexionCortante{r.Cvano, r.coef_bielas};
  });
}

// Continuity: the moments 0.08 p L^2 in the span with one continuous end,
// 0.045 p L^2 with both, 0.10 p L times the longer span over a support,
// all over z = min(0.5 x 3.5 = 1.75, 0.2 x (3.5 + 1.5 x 2.0) = 1.3) = 1.3
// m: span 0.08 x 5.47875 x 12.25 / 1.3 = 4.1301 t (both ends 0.045: 2.3232
// t), support 0.10 x 5.47875 x 3.5 x 4.0 / 1.3 = 5.9002 t. Top tie 2 o 16
// at 40000: 16.085 t, 16.085 / 5.9002 = 2.7262. The continuous bearing
// carries that support moment M = 1.4 p: p 3.5/2 + M/3.5 from this span and
// p 4.0/2 + M/4.0 from the neighbour, its far end simple: 4.5 p.
TEST(CalcVigaPared, ContinuityTiesAndBearings) {
  EntradaVigaPared e = VigaParedDefecto();
  e.cont_der = true;
  ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.z, 1.3, 1e-6);
  EXPECT_NEAR(r.Tvano, 4.13013, 1e-4);
  EXPECT_NEAR(r.Tder, 5.90019, 1e-4);
  EXPECT_EQ(r.Cizq, 1000);
  EXPECT_NEAR(r.Cder, 2.7262, 1e-3);
  EXPECT_NEAR(r.reaccion_der, 4.5 * 5.47875, 1e-4);
  EXPECT_NEAR(r.sigma_der, 4.5 * 5.47875 / 0.09, 1e-2);
  // Both sides, Cizq < Cder < Cvano: the coefficient shown is Cizq.
  e.cont_izq = true;
  e.area_izq = kParedArea16;  // 2.0106e-4 x 40000 = 8.042 t, 8.042 / 5.900 = 1.363
  r = Calc_viga_pared(e);
  EXPECT_NEAR(r.Tvano, 2.32324, 1e-4);
  EXPECT_LT(r.Cizq, r.Cder);
  EXPECT_LT(r.Cder, r.Cvano);
  EXPECT_EQ(r.Carm, r.Cizq);
  // A left top tie with the box unticked counts nothing.
  e.cont_izq = false;
  EXPECT_EQ(Calc_viga_pared(e).Usizq, 0);
}

// The bearing of a continuous support is the statics of the moment its top
// tie is sized for. 30 x 200, L 3.50, q 30 t/m (p = 2.25 + 1.5375 x 30 =
// 48.375 t/m), columns 50 (left) and 60 (right), HA-25: 0.7 fcd = 0.7 x
// 2500 / 1.5 = 1166.67 t/m2.
// - Left continuous over 3.50: M = 0.10 p 3.5 x 3.5 = 59.259 t.m (the tie
//   59.259 / 1.3 = 45.58 t); this span p L/2 + M/L = 84.656 + 16.931 and the
//   neighbour as much: R = 203.175 t, sigma = 203.175 / (0.30 x 0.50) =
//   1354.5 t/m2, 1166.67 / 1354.5 = 0.861 (the tributary halves p x 7.0 / 2
//   = 169.3 t gave 1.03). The simple right end keeps p L/2 = 84.656 t.
// - Both continuous, left 3.50 and right 4.00: M_l = 1.225 p, M_r = 1.4 p;
//   left 1.75 p + (1.225 - 1.4) p / 3.5 + 1.75 p + 1.225 p / 3.5 = 3.80 p,
//   right 1.75 p + 0.05 p + 2.0 p + 1.4 p / 4.0 = 4.15 p.
TEST(CalcVigaPared, ContinuousBearingsCarryTheTieMoments) {
  struct Caso {
    bool izq, der;
    double Rizq, Rder;  // in units of p
    bool aviso;
  };
  const Caso casos[] = {
      {true, false, 203.175 / 48.375, 1.75, true},
      {true, true, 3.80, 4.15, true},
      {false, false, 1.75, 1.75, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.izq << c.der);
    EntradaVigaPared e = VigaParedDefecto();
    e.q1 = e.q2 = 30;
    e.c1 = 0.50, e.c2 = 0.60;
    e.Lizq = 3.50;
    e.cont_izq = c.izq, e.cont_der = c.der;
    e.area_principal = e.area_izq = e.area_der = 6 * 3.14159265358979 * 0.020 * 0.020 / 4;
    const ResultadoVigaPared r = Calc_viga_pared(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.p, 48.375, 1e-6);
    EXPECT_NEAR(r.reaccion_izq, c.Rizq * 48.375, 1e-3);
    EXPECT_NEAR(r.reaccion_der, c.Rder * 48.375, 1e-3);
    EXPECT_NEAR(r.sigma_izq, r.reaccion_izq / 0.15, 1e-6);
    EXPECT_EQ(TieneAviso(r, AvisoVigaPared::BielaIzq), c.aviso);
    EXPECT_EQ(TieneAviso(r, AvisoVigaPared::Bielas), c.aviso);
    if (c.izq && !c.der) {
      EXPECT_NEAR(r.coef_bielas, 0.861, 0.002);
    }
    if (!c.izq && !c.der) {
      EXPECT_NEAR(r.coef_bielas, 1166.67 / (84.656 / 0.15), 1e-3);
    }
  }
}

// A squat beam: HA-25, B 500 S, EHE-98 normal control, floor G 0.50 / Q
// 0.30, b 30, c1 = c2 = 30 cm, L 3.50, h 1.80, no continuity, q1 = q2 =
// 30 t/m, meshes o 8 at 20, bottom tie 3 o 20. p = 1.5 x 2.5 x 0.3 x 1.8 +
// 1.5375 x 30 = 2.025 + 46.125 = 48.15 t/m. The 0.6 L arm (2.10 m) is
// longer than the beam is deep; z = 0.2 x (3.50 + 2 x 1.80) = 1.42 m. Td =
// 0.12 x 48.15 x 3.50^2 / 1.42 = 49.845 t (statics alone: the mid-span
// moment 48.15 x 3.5^2 / 8 = 73.7 t.m over at most h = 1.80 m is already
// above 39.2 t). Us = 3 x 3.1416e-4 x 40000 = 37.699 t: 37.699 / 49.845 =
// 0.7563, the ties warn (Msg 675). The former 0.2 p L = 33.71 t gave 1.12.
// A beam no longer than deep keeps 0.6 L: L 3.50, h 4.00 (0.2 x 11.5 = 2.3
// > 2.1), Tvano = 0.2 p L; with continuity h 4.00 keeps 0.5 L (0.2 x 9.5 =
// 1.9 > 1.75): 0.16 p L.
TEST(CalcVigaPared, TheLeverArmStaysWithinTheDepth) {
  EntradaVigaPared e = VigaParedDefecto();
  e.h = 1.80;
  e.q1 = e.q2 = 30;
  e.area_principal = 3 * 3.14159265358979 * 0.020 * 0.020 / 4;
  ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.p, 48.15, 1e-4);
  EXPECT_NEAR(r.z, 1.42, 1e-6);
  EXPECT_NEAR(r.Tvano, 49.845, 1e-3);
  EXPECT_NEAR(r.Us, 37.699, 1e-3);
  EXPECT_NEAR(r.Carm, 0.7563, 1e-3);
  EXPECT_TRUE(TieneAviso(r, AvisoVigaPared::Armaduras));

  e = VigaParedDefecto();
  e.h = 4.00;
  r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.z, 2.1, 1e-6);
  EXPECT_NEAR(r.Tvano, 0.2 * r.p * 3.5, 1e-9);
  e.cont_der = true;
  r = Calc_viga_pared(e);
  EXPECT_NEAR(r.z, 1.75, 1e-6);
  EXPECT_NEAR(r.Tvano, 0.16 * r.p * 3.5, 1e-9);
  EXPECT_NEAR(r.Tder, 0.2 * r.p * 4.0, 1e-9);
}

// The load at the bottom face loads only the second mesh with gamma q / 2
// = 1.5375 x 2.1 / 2 = 1.6144 t/m: 10.053 / (0.5 + 1.6144) = 4.7546.
TEST(CalcVigaPared, HungLoadOnTheSecondMeshOnly) {
  EntradaVigaPared e = VigaParedDefecto();
  e.colgada = true;
  const ResultadoVigaPared r = Calc_viga_pared(e);
  EXPECT_NEAR(r.Cm1, 20.106, 1e-3);
  EXPECT_NEAR(r.Cm2, 4.7546, 1e-3);
}

// A coefficient of exactly 1 warns nothing; 0.999 warns. fck 3000: fcd =
// 2000; b = 0.25: 0.001 x 0.25 x 2000 = 0.5 t/m; a mesh of 0.5 / 40000 m2 a
// metre gives Um1 = 0.5 t/m at fyd 40000: Cm1 = 1.
TEST(CalcVigaPared, MeshCoefficientAtOne) {
  EntradaVigaPared e = VigaParedDefecto();
  e.Fck = 3000;
  e.b = 0.25;
  e.area_malla1 = 0.5 / 40000.0;
  ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.Cm1, 1.0);
  EXPECT_FALSE(TieneAviso(r, AvisoVigaPared::Malla1));
  EXPECT_FALSE(TieneAviso(r, AvisoVigaPared::Mallas));
  e.area_malla1 = 0.999 * 0.5 / 40000.0;
  r = Calc_viga_pared(e);
  EXPECT_TRUE(TieneAviso(r, AvisoVigaPared::Malla1));
  EXPECT_TRUE(TieneAviso(r, AvisoVigaPared::Mallas));
}

// The deep-beam limit: span 5.00 between 30 cm columns, depth 2.00:
// 1.15 x 4.70 = 5.405 > 5: Lef 5.00, 2.5 >= 2 refused, and >= 2.5 with
// continuity too; span 4.98 (Lef 4.98, 2.49) passes with continuity.
TEST(CalcVigaPared, NotDeepIsRefused) {
  EntradaVigaPared e = VigaParedDefecto();
  e.L = 5.0f;
  ResultadoVigaPared r = Calc_viga_pared(e);
  EXPECT_EQ(r.mensaje_rechazo, 780);
  EXPECT_NEAR(r.cociente, 2.5, 1e-9);
  e.cont_izq = true;
  EXPECT_EQ(Calc_viga_pared(e).mensaje_rechazo, 780);
  e.L = 4.98f;
  EXPECT_TRUE(Calc_viga_pared(e).calculado);
  // Short clear span: 1.15 x (1.0 - 0.6) = 0.46 < 1.0.
  EXPECT_NEAR(LuzEfectivaVigaPared(1.0, 0.6, 0.6), 0.46, 1e-12);
}

TEST(CalcVigaPared, RefusesWhatItCannotWorkOn) {
  struct Caso {
    const char* que;
    void (*cambia)(EntradaVigaPared&);
    int mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](EntradaVigaPared& e) { e.indice_recub = 9; }, 1871},
      {"nan", [](EntradaVigaPared& e) { e.q1 = std::nan(""); }, 1904},
      {"width 0", [](EntradaVigaPared& e) { e.b = 0; }, 1898},
      {"depth 0", [](EntradaVigaPared& e) { e.h = 0; }, 1898},
      {"span 0", [](EntradaVigaPared& e) { e.L = 0; }, 1899},
      {"column 0", [](EntradaVigaPared& e) { e.c2 = 0; }, 1900},
      {"no clear span", [](EntradaVigaPared& e) { e.c1 = e.c2 = 3.5; }, 1901},
      {"floor without loads", [](EntradaVigaPared& e) { e.CargaPerm = e.CargaVar = 0; }, 1684},
      {"negative load", [](EntradaVigaPared& e) { e.q2 = -0.1; }, 1902},
      {"P beyond the span", [](EntradaVigaPared& e) {
         e.puntual = true;
         e.x = 3.6f;
       }, 1903},
      // Continuity over a neighbour of no span credits a moment nothing gives.
      {"left neighbour 0", [](EntradaVigaPared& e) {
         e.cont_izq = true;
         e.Lizq = 0;
       }, 1825},
      {"right neighbour 0", [](EntradaVigaPared& e) {
         e.cont_der = true;
         e.Lder = 0;
       }, 1825},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaVigaPared e = VigaParedDefecto();
    c.cambia(e);
    const ResultadoVigaPared r = Calc_viga_pared(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.mensaje_rechazo, c.mensaje);
  }
}

// Every switch stepped across with a growing load or span and a shrinking
// depth (the lever arm's two bounds, the effective span's 1.15 clear span,
// continuity at either end, a point or a hung load): no coefficient rises.
// The one rise that is right: a shallower beam weighs less, so its
// bearings are less stressed (own weight 1.5 x 2.5 x b x h in p).
TEST(CalcVigaPared, NoSwitchLetsMoreLoadPass) {
  struct Paso {
    const char* nombre;
    void (*fija)(EntradaVigaPared&, double);
    double desde, hasta, paso;
  };
  const Paso pasos[] = {
      {"q1", [](EntradaVigaPared& e, double x) { e.q1 = x; }, 0, 30, 0.1},
      {"q2", [](EntradaVigaPared& e, double x) { e.q2 = x; }, 0, 30, 0.1},
      {"P", [](EntradaVigaPared& e, double x) { e.P = x; }, 0, 100, 0.5},
      {"L", [](EntradaVigaPared& e, double x) { e.L = static_cast<float>(x); }, 1.0, 4.5, 0.01},
      {"h shrinks", [](EntradaVigaPared& e, double x) { e.h = 3.0 - x; }, 0, 1.3, 0.01},
  };
  for (int caso = 0; caso < 16; ++caso)
    for (const Paso& p : pasos) {
      double antes[4] = {1e9, 1e9, 1e9, 1e9};
      for (double x = p.desde; x <= p.hasta; x += p.paso) {
        SCOPED_TRACE(::testing::Message() << p.nombre << " " << x << " case " << caso);
        EntradaVigaPared e = VigaParedDefecto();
        e.puntual = caso & 1;
        e.colgada = caso & 2;
        e.cont_izq = caso & 4;
        e.cont_der = caso & 8;
        p.fija(e, x);
        const ResultadoVigaPared r = Calc_viga_pared(e);
        if (!r.calculado) continue;  // too slender to be deep: refused
        const double c[4] = {r.coef_bielas, r.Carm, r.Cmalla, std::min(r.Cizq, r.Cder)};
        for (int k = p.nombre[0] == 'h' ? 1 : 0; k < 4; ++k) {
          EXPECT_LE(c[k], antes[k] + 1e-9) << k;
          antes[k] = c[k];
        }
      }
    }
}

}  // namespace
}  // namespace zv
