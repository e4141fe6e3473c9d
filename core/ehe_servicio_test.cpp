#include "core/ehe_servicio.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(EheServicio, AberturaPorClaseDeExposicion) {
  // Table 5.1.1.2: I 0.4; IIa, IIb, H 0.3; IIIa, IIIb, IV, F 0.2; IIIc, Q 0.1.
  // A specific class stricter than the general one rules; E adds nothing.
  struct Caso {
    int g, s;
    float w;
  } casos[] = {
      {0, 0, 0.4f}, {1, 0, 0.3f}, {2, 0, 0.3f}, {3, 0, 0.2f}, {4, 0, 0.2f}, {5, 0, 0.1f},
      {6, 0, 0.2f}, {0, 1, 0.1f}, {0, 2, 0.1f}, {0, 3, 0.1f}, {0, 4, 0.3f}, {0, 5, 0.2f},
      {0, 6, 0.4f}, {3, 4, 0.2f}, {2, 5, 0.2f}, {4, 6, 0.2f}, {5, 4, 0.1f},
  };
  for (const auto& c : casos) EXPECT_EQ(AberturaMaxima(c.g, c.s), c.w) << c.g << " " << c.s;
}

TEST(EheServicio, EsbeltezPorAceroYExtremos) {
  // Table rows by steel: continuous at both ends (row 3), rho 0.8 %:
  // B 400 S 25 + (0.012 - 0.008)*(35 - 25)/0.008 = 30;
  // B 500 S 20 + 0.004*(30 - 20)/0.008 = 25.
  EXPECT_NEAR(EsbeltezTabla(3, 0.008, 40000), 30.0, 1e-9);
  EXPECT_NEAR(EsbeltezTabla(3, 0.008, 50000), 25.0, 1e-9);
  // K of the EHE-08 formula: simply supported 1, end span 1.3, inner span 1.5.
  EXPECT_DOUBLE_EQ(FactorEsbeltez(0), 1.0);
  EXPECT_DOUBLE_EQ(FactorEsbeltez(1), 1.3);
  EXPECT_DOUBLE_EQ(FactorEsbeltez(2), 1.5);
  // HA-30: sqrt(30) = 5.477226, rho0 = 0.005477226; rho = 0.004, K 1.5,
  // B 500 S: rho0/rho = 1.369306; 11 + 1.5*5.477226*1.369306 + 3.2*5.477226*
  // 0.369306^1.5 = 11 + 11.25 + 17.527122*0.224430 = 11 + 11.25 + 3.93361
  // = 26.18361; *1.5 = 39.27541; B 500 S (50000) is the formula's own steel:
  // *500/500.
  bool separadas = false;
  EXPECT_NEAR(EsbeltezFormula(1.5, 0.004, 0.0, 3000, 50000, separadas), 39.27541, 1e-4);
  EXPECT_FALSE(separadas);
  // B 400 S (40000): 39.27541*500/400 = 49.09426.
  EXPECT_NEAR(EsbeltezFormula(1.5, 0.004, 0.0, 3000, 40000, separadas), 49.09426, 1e-4);
}

// The least-depth rule's ratios are the steel the design moment needs,
// whatever bars are placed (rectangular block b k fcd, as Peritaje rates):
// - slab strip b 1.00, h 0.20, r 0.03, HA-25 fcd 2500/1.5, k 0.85, B 500 S
//   fyd 50000/1.15 = 43478.26, Md 3.0 t*m/m: q = 1416.667 t/m, d = 0.17,
//   2 Md/q = 0.0042353, y = 0.17 - sqrt(0.0289 - 0.0042353) = 0.012950,
//   T = 1416.667 x 0.012950 = 18.3458 t, rho = 18.3458/(43478.26 x 0.17)
//   = 0.0024821, no compression steel;
// - beam b 0.30, h 0.50, r 0.04, fcd 2500/1.5, k 0.85, B 400 S fyd
//   41000/1.15 = 35652.17, Md 45 t*m: q = 425, ylim = 0.368/(35652.17/
//   (0.0035 x 2e7) + 1) = 0.243819 (the bars' Es 200000 N/mm2), Mlim =
//   425 x 0.243819 x (0.46 - 0.121909) = 35.0340; C = (45 - 35.0340)/0.42
//   = 23.7286, T = 103.6230 + 23.7286 = 127.3516; over b d = 0.138:
//   rho = 127.3516/(35652.17 x 0.138) = 0.025884, rho' = 0.0048229;
// - the same beam in B 500 S, fyd 50000/1.15 = 43478.26: ylim = 0.8 x
//   0.46/(43478.26/(0.0035 x 2e7) + 1) = 0.368/1.621118 = 0.227004, Mlim
//   = 425 x 0.227004 x (0.46 - 0.113502) = 33.4290; C = (45 - 33.4290)/0.42
//   = 27.5501 t, T = 96.4766 + 27.5501 = 124.0267; rho = 124.0267/(43478.26
//   x 0.138) = 0.020671. The compressed bars work at no more than 400
//   N/mm2 (EHE art. 40.3), so they need A's = 27.5501/40000 = 6.88752e-4
//   m2: rho' = 0.0049910 (at fyd it read 27.5501/6000 = 0.0045917, 8 %
//   less steel than the moment needs);
// - no moment, no steel.
// The slab's limit L/d, HA-25 (rho0 = 0.005), K 1.2, rho 0.0024821 <= rho0:
// rho0/rho = 2.014437; 11 + 1.5 x 5 x 2.014437 + 3.2 x 5 x 1.014437^1.5 =
// 11 + 15.10828 + 16 x 1.021739 = 42.45601; x 1.2 = 50.9472: 6.00 m spans
// need d = 0.11777 m.
TEST(EheServicio, LaEsbeltezLeeLaArmaduraQueElMomentoPide) {
  const SeccionRectangular losa{1.0f, 0.20f, 0.03f, 2500.0f / 1.5f, 0.85f, 50000.0f / 1.15f};
  const SeccionRectangular viga{0.30f, 0.50f, 0.04f, 2500.0f / 1.5f, 0.85f, 41000.0f / 1.15f};
  const SeccionRectangular viga500{0.30f, 0.50f, 0.04f, 2500.0f / 1.5f, 0.85f, 50000.0f / 1.15f};
  struct Caso {
    const char* nombre;
    SeccionRectangular s;
    double Md, area, rho, rho2;
  } casos[] = {
      {"slab strip within the limit block", losa, 3.0, 0.17, 0.0024821, 0.0},
      {"beam beyond the limit block", viga, 45.0, 0.138, 0.025884, 0.0048229},
      {"B 500 S beam beyond the limit block", viga500, 45.0, 0.138, 0.020671, 0.0049910},
      {"no moment", losa, 0.0, 0.17, 0.0, 0.0},
  };
  for (const Caso& c : casos) {
    const CuantiasEsbeltez q = CuantiasNecesariasEsbeltez(c.s, c.Md, c.area, "prueba");
    EXPECT_NEAR(q.rho, c.rho, 2e-6 + 1e-4 * c.rho) << c.nombre;
    EXPECT_NEAR(q.rho2, c.rho2, 2e-6 + 1e-4 * c.rho2) << c.nombre;
  }
  bool separadas = false;
  const CuantiasEsbeltez q = CuantiasNecesariasEsbeltez(losa, 3.0, 0.17, "prueba");
  EXPECT_NEAR(6.0 / EsbeltezFormula(1.2, q.rho, q.rho2, 2500, 50000, separadas), 0.11777, 2e-5);
}

// A thin slab whose span moment passes the limit block and whose compressed
// bars lend it nothing cannot carry the moment at any steel: the least
// depth reads the formula's bound for unbounded tension steel and no
// compressed bars (rho' = 0), never an internal error and never a limit
// raised by bars that are not compressed. HA-25 fcd 1666.67, k 0.85,
// B 500 S fyd 43478.26: q = 1416.667; fyd/0.0035/2e7 + 1 = 1.621118.
// - no lever: b 1.00, h 0.06, r 0.036 (Ø12 bars at 3 cm cover), d = 0.024
//   = d': ylim = 0.8 x 0.024/1.621118 = 0.011844, Mlim = 1416.667 x
//   0.011844 x (0.024 - 0.005922) = 0.30333 t*m; Md 0.5 and 50 pass it;
// - bars below the limit block's neutral axis: b 1.00, h 0.08, r 0.03,
//   d = 0.05, d' = 0.04: ylim = 0.04/1.621118 = 0.024674, x = ylim/0.8 =
//   0.030843 < d', Mlim = 1416.667 x 0.024674 x (0.05 - 0.012337) =
//   1.31652 t*m; Md 2.0 passes it. Read as compressed they would give C =
//   (2.0 - 1.31652)/0.01 = 68.348 t, over 0.06: rho' = 68.348/(43478.26 x
//   0.06) = 0.026200, rho = (1416.667 x 0.024674 + 68.348)/2608.696 =
//   0.039600, and a limit of 1.2 x (11 + 7.5 x 0.005/0.013400 + 5 x
//   sqrt(5.2400)/12) = 17.70 for 13.2: a thinner slab by bars in tension.
// EHE-08 with rho -> infinity, rho' = 0: L/d = K x 11 = 1.2 x 11 = 13.2,
// a 4.00 m span needs d = 4/13.2 = 0.30303 m; EHE-98 reads the strongly
// reinforced column (rho >= 1.2 %), row 3 B 500 S: 20.
TEST(EheServicio, SinBrazoParaLaCompresionLaEsbeltezLeeSuCota) {
  SeccionRectangular fina{1.0f, 0.06f, 0.036f, 2500.0f / 1.5f, 0.85f, 50000.0f / 1.15f};
  SeccionRectangular bajo_la_fibra_neutra{1.0f, 0.08f, 0.03f, 2500.0f / 1.5f, 0.85f,
                                          50000.0f / 1.15f};
  bajo_la_fibra_neutra.r_comp = 0.04f;
  struct Caso {
    const char* nombre;
    SeccionRectangular s;
    double Md;
  } casos[] = {
      {"no lever, just past the limit block", fina, 0.5},
      {"no lever, far past it", fina, 50.0},
      {"compressed bars below the neutral axis", bajo_la_fibra_neutra, 2.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CuantiasEsbeltez q;
    ASSERT_NO_THROW(q = CuantiasNecesariasEsbeltez(c.s, c.Md, 0.06, "prueba"));
    EXPECT_EQ(q.rho2, 0.0);
    bool separadas = false;
    EXPECT_NEAR(4.0 / EsbeltezFormula(1.2, q.rho, q.rho2, 2500, 50000, separadas), 0.30303, 2e-5);
    EXPECT_FALSE(separadas);
    EXPECT_EQ(EsbeltezTabla(3, q.rho, 50000), 20.0);
  }
  // Just below the limit moment the tension steel alone still carries it.
  EXPECT_NO_THROW(CuantiasNecesariasEsbeltez(fina, 0.30, 0.06, "prueba"));
}

// The strength at which the concrete cracks in a crack width's sigma_sr (t/m2;
// 100 t/m2 = 1 N/mm2). fct,m = 0.30 fck^(2/3) up to HA-50, 0.58 fck^(1/2)
// above (EHE-08 art. 39.1); EHE-08 art. 49.2.4 takes the flexural
// fct,m,fl = max((1.6 - h/1000) fct,m, fct,m), h in mm; EHE-98 art. 49.2.5
// fct,m. The deflection's 0.37 fck^(2/3) (HA-25: 316.3456) lies between: it
// equals fct,m,fl at h = (1.6 - 0.37/0.30) m = 0.3667 m.
TEST(EheServicio, ResistenciaTraccionDeLaFisura) {
  struct Caso {
    double Fck, h;
    int ehe;
    double fct;
  } casos[] = {
      // HA-25: fct,m = 0.30 * 8.549880 * 100 = 256.4964
      {2500, 0.25, 2008, 346.2701},  // (1.6 - 0.25) * 256.4964
      {2500, 0.60, 2008, 256.4964},  // (1.6 - 0.60) = 1: fct,m itself
      {2500, 1.00, 2008, 256.4964},  // 0.6 fct,m below fct,m: fct,m
      {2500, 0.25, 1998, 256.4964},  // EHE-98: fct,m at every depth
      {2500, 0.3667, 2008, 316.3370},  // 1.2333 * 256.4964, about the deflection's strength
      // HA-30: 0.30 * 30^(2/3) = 2.896468 N/mm2; h 0.40: 1.2 * 289.6468 = 347.5762
      {3000, 0.40, 2008, 347.5762},
      // fck 60: EHE-08 0.58 * sqrt(60) = 4.492661, h 0.50: 1.1 * 449.2661 = 494.1927;
      // EHE-98 0.30 * 60^(2/3) = 4.597857
      {6000, 0.50, 2008, 494.1927},
      {6000, 0.50, 1998, 459.7857},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(ResistenciaTraccionFisura(c.Fck, c.h, c.ehe), c.fct, 1e-3)
        << c.Fck << " " << c.h << " " << c.ehe;
  EXPECT_NEAR(ResistenciaTraccionMedia(2500, 2008), 256.4964, 1e-3);
  EXPECT_NEAR(ResistenciaTraccionMedia(6000, 2008), 449.2661, 1e-3);
}

// The deflection's flexural tensile strength (art. 50.2.2.2), t/m2. EHE-98
// fct,fl = 0.37 fck^(2/3) whatever the depth: HA-25 0.37 * 8.549880 =
// 3.163456 N/mm2, HA-30 0.37 * 9.654894 = 3.572311. EHE-08 fct,m,fl =
// max((1.6 - h/1000) fct,m, fct,m), fct,m = 0.30 fck^(2/3) = 2.564964 (HA-25).
// Below h = 1.6 - 0.37/0.30 = 0.3667 m EHE-08's is the larger.
TEST(EheServicio, ResistenciaTraccionDeLaFlecha) {
  struct Caso {
    double Fck, h;
    int ehe;
    double fct;
  } casos[] = {
      {2500, 0.50, 2008, 282.1460},  // 1.1 * 256.4964
      {2500, 0.50, 1998, 316.3456},
      {2500, 0.80, 2008, 256.4964},  // 0.8 fct,m below fct,m
      {2500, 0.25, 2008, 346.2701},  // 1.35 * 256.4964
      {2500, 0.25, 1998, 316.3456},
      {3000, 0.45, 1998, 357.2311},
      {3000, 0.45, 2008, 333.0938},  // 0.30 * 9.654894 = 2.896468; 1.15 * 289.6468
      {6000, 0.50, 2008, 494.1927},  // fck 60: 0.58 * sqrt(60) = 4.492661, 1.1 * 449.2661
  };
  for (const auto& c : casos)
    EXPECT_NEAR(ResistenciaTraccionFlecha(c.Fck, c.h, c.ehe), c.fct, 1e-3)
        << c.Fck << " " << c.h << " " << c.ehe;
}

}  // namespace
}  // namespace zv
