#include "core/ehe_cortante.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Section of the cases: b = 0.30 m, d = 0.36 m, HA-25 (Fck 2500 t/m2).
// xi = 1 + sqrt(200/360) = 1.745356; xi^1.5 = 2.305823.
TEST(EheCortante, SinCercosPorEdicion) {
  struct Caso {
    double d, rho;
    int ehe;
    double Vu2;  // t
  } casos[] = {
      // rho 1 %: (100*0.01*25)^(1/3) = 2.924018; 0.12*1.745356*2.924018 =
      // 0.612414 N/mm2; *0.30*0.36 m2 * 100 = 6.61407 t. EHE-08 minimum
      // 0.075/1.5*2.305823*sqrt(25) = 0.576456 N/mm2 = 6.22572 t, below.
      {0.36, 0.01, 1998, 6.61407},
      {0.36, 0.01, 2008, 6.61407},
      // rho 0.1 %: 2.5^(1/3) = 1.357209; 0.12*1.745356*1.357209 = 0.284258
      // N/mm2 = 3.06998 t under EHE-98; EHE-08 takes its minimum 6.22572 t.
      {0.36, 0.001, 1998, 3.06998},
      {0.36, 0.001, 2008, 6.22572},
      // rho 3 % counts as 2 %: 50^(1/3) = 3.684031; 0.12*1.745356*3.684031 =
      // 0.771594 N/mm2 = 8.33321 t.
      {0.36, 0.03, 1998, 8.33321},
      // d = 0.10: EHE-08 xi = min(1 + sqrt(2), 2) = 2; 0.12*2*2.924018 =
      // 0.701764 N/mm2 * 0.03 m2 = 2.10529 t, below the minimum
      // 0.05*2^1.5*5 = 0.707107 N/mm2 = 2.12132 t.
      {0.10, 0.01, 2008, 2.12132},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(CortanteSinCercos(0.30, c.d, 2500, c.rho, c.ehe), c.Vu2, 5e-5)
        << c.d << " " << c.rho << " " << c.ehe;
}

TEST(EheCortante, TamanoYAgotamientoDelAlma) {
  // xi = 1 + sqrt(0.2/0.10) = 2.414214 under EHE-98, capped at 2 under EHE-08.
  EXPECT_NEAR(XiCanto(0.10, 1998), 2.414214, 1e-6);
  EXPECT_DOUBLE_EQ(XiCanto(0.10, 2008), 2.0);
  EXPECT_NEAR(XiCanto(0.36, 2008), 1.745356, 1e-6);
  // Vu1 = 0.60 fcd * b d * 0.5: fcd = 2500/1.5 = 1666.67 t/m2, b 0.30, d 0.46:
  // 0.3*1666.67*0.138 = 69.0 t.
  EXPECT_NEAR(CortanteAgotamientoAlma(2500.0 / 1.5, 0.30, 0.46), 69.0, 1e-9);
}

TEST(EheCortante, CercosConTopeDe400) {
  // One two-legged stirrup of 8 mm: A = 2*pi*0.004^2 = 1.005310e-4 m2.
  const double A = 2 * 3.14159265358979 * 0.004 * 0.004;
  // B 400 S: fyd = 40000/1.15 = 34782.61 t/m2, A fyd = 3.496729 t;
  // Vsu = 0.9*0.36*3.496729/0.15 = 7.55294 t.
  const double Fyd4 = 40000.0 / 1.15;
  EXPECT_NEAR(CortanteCercos(0.36, A * Fyd4, Fyd4, 15), 7.55294, 5e-5);
  // B 500 S: fyd 43478.26 > 40000, the stirrup works at 40000:
  // 1.005310e-4*40000 = 4.021239 t; Vsu = 0.9*0.36*4.021239/0.15 = 8.68588 t.
  const double Fyd5 = 50000.0 / 1.15;
  EXPECT_NEAR(CortanteCercos(0.36, A * Fyd5, Fyd5, 15), 8.68588, 5e-5);
  // Concrete share with stirrups, rho 1 %: 0.10*1.745356*2.924018 =
  // 0.510345 N/mm2 = 5.51173 t.
  EXPECT_NEAR(CortanteHormigon(0.30, 0.36, 2500, 0.01, 1998), 5.51173, 5e-5);
}

// Largest transverse distance between legs: d, and 0.5 m for deep webs.
TEST(EheCortante, RamasDemasiadoSeparadas) {
  EXPECT_FALSE(RamasDemasiadoSeparadas(0.209, 0.4545));  // 30 cm web, one set
  EXPECT_TRUE(RamasDemasiadoSeparadas(0.46, 0.4545));    // beyond d
  EXPECT_FALSE(RamasDemasiadoSeparadas(0.50, 0.90));     // 500 mm itself is admitted
  EXPECT_TRUE(RamasDemasiadoSeparadas(0.51, 0.90));      // beyond 500 mm
}

// Stirrup spacing bands (EHE art. 44.2.3.4.1) with Vu1 = 30 t and d = 0.40 m:
// below Vu1/5 = 6 t 0.80 d = 32 (EHE-98) or 0.75 d = 30 cm (EHE-08), both
// within 30; from 6 t up to and including 2 Vu1/3 = 20 t 0.60 d = 24 cm;
// above it 0.30 d = 12 cm (cap 20).
TEST(EheCortante, SeparacionMaxCercosPorBandas) {
  EXPECT_DOUBLE_EQ(SeparacionMaxCercos(5.9, 30, 0.40, 1998), 30);
  EXPECT_NEAR(SeparacionMaxCercos(5.9, 30, 0.36, 1998), 28.8, 1e-12);  // 0.80·0.36
  EXPECT_NEAR(SeparacionMaxCercos(5.9, 30, 0.36, 2008), 27, 1e-12);   // 0.75·0.36
  EXPECT_DOUBLE_EQ(SeparacionMaxCercos(6, 30, 0.40, 2008), 24);     // Vd = Vu1/5
  EXPECT_DOUBLE_EQ(SeparacionMaxCercos(20, 30, 0.40, 2008), 24);    // Vd = 2 Vu1/3
  EXPECT_DOUBLE_EQ(SeparacionMaxCercos(20.01, 30, 0.40, 1998), 12);
  EXPECT_DOUBLE_EQ(SeparacionMaxCercos(20.01, 30, 0.90, 1998), 20);  // 27 capped at 20
}

// An existing element's measured concrete factor scales the concrete's shear
// terms: 30 x 50 cm, d 0.46 m, HA-25, rho 0.58 %, gc 2.00.
// xi = 1 + sqrt(200/460) = 1.659380; (100*0.0058*25)^(1/3) = 2.438499.
TEST(EheCortante, FactorDelHormigonEnLasDosParcelas) {
  // Vcu = 0.15/2.00*1.659380*2.438499 = 0.303483 N/mm2 * 0.30*0.46 *100 = 4.18802 t.
  EXPECT_NEAR(CortanteHormigon(0.30, 0.46, 2500, 0.0058, 1998, 2.0), 4.18802, 5e-5);
  // gc 1.5 is the code's 0.10: 0.10*1.659380*2.438499*13.8 = 5.58403 t.
  EXPECT_NEAR(CortanteHormigon(0.30, 0.46, 2500, 0.0058, 1998), 5.58403, 5e-5);
  // Without stirrups 0.18/2.00 = 0.09: 5.02563 t; the EHE-08 minimum
  // 0.075/2*1.659380^1.5*5 = 0.400793 N/mm2 = 5.53094 t governs.
  EXPECT_NEAR(CortanteSinCercos(0.30, 0.46, 2500, 0.0058, 1998, 2.0), 5.02563, 5e-5);
  EXPECT_NEAR(CortanteSinCercos(0.30, 0.46, 2500, 0.0058, 2008, 2.0), 5.53094, 5e-5);
}

// Least transverse steel, b0 0.30 m (EHE art. 44.2.3.4.1).
// The EHE-08 floor of a web without stirrups alone (art. 44.2.3.2.1): b
// 0.12, d 0.169 (ξ = 1 + √(0.2/0.169) = 2.088, capped at 2), HA-25:
// 100·0.075/1.5·2^1.5·√25·0.12·0.169 = 5·2.8284·5·0.02028 = 1.4340 t; it is
// what CortanteSinCercos keeps over a small Vu2 (ρ 0.001: 100·0.12·2·
// (2.5)^(1/3)·0.02028 = 0.6606 t); EHE-98 has no floor, ξ 2.088 uncapped:
// 0.6896 t. A measured γc 2 scales the floor to 1.4340·1.5/2 = 1.0755.
TEST(EheCortante, MinimoSinCercos) {
  EXPECT_NEAR(CortanteMinimoSinCercos(0.12, 0.169, 2500), 1.4340, 5e-4);
  EXPECT_NEAR(CortanteSinCercos(0.12, 0.169, 2500, 0.001, 2008), 1.4340, 5e-4);
  EXPECT_NEAR(CortanteSinCercos(0.12, 0.169, 2500, 0.001, 1998), 0.6896, 5e-4);
  EXPECT_NEAR(CortanteMinimoSinCercos(0.12, 0.169, 2500, 2.0), 1.0755, 5e-4);
}

TEST(EheCortante, CuantiaMinimaTransversal) {
  // EHE-08 HA-25: fct,m = 0.30*25^(2/3) = 2.564964 N/mm2; *300/7.5 = 102.60 N/mm = 10.260 t/m.
  EXPECT_NEAR(CuantiaMinimaTransversal(0.30, 2500, 2500 / 1.5, 2008), 10.2599, 1e-3);
  // EHE-98 HA-25: 0.02*16.667*300 = 100.0 N/mm = 10.000 t/m.
  EXPECT_NEAR(CuantiaMinimaTransversal(0.30, 2500, 2500 / 1.5, 1998), 10.0, 1e-3);
  // 2 legs of 6 mm at 30 cm, B 500 S, fyd capped at 400 N/mm2:
  // 2*28.27 mm2*400/300 mm = 75.40 N/mm < 102.6 and < 100.
  const double Fcercos = 2 * 0.28274e-4 * 43478.0;  // t, A fyd of one stirrup
  EXPECT_TRUE(CercosBajoMinimo(Fcercos, 43478.0, 30, 0.30, 2500, 2500 / 1.5, 2008));
  EXPECT_TRUE(CercosBajoMinimo(Fcercos, 43478.0, 30, 0.30, 2500, 2500 / 1.5, 1998));
  // The same at 20 cm: 113.1 N/mm, above both.
  EXPECT_FALSE(CercosBajoMinimo(Fcercos, 43478.0, 20, 0.30, 2500, 2500 / 1.5, 2008));
}

// Punching strength without punching reinforcement (EHE art. 46.3), t/m2.
TEST(EheCortante, PunzonamientoPorEdicion) {
  struct Caso {
    double d, Fck, rho;
    int ehe;
    double tau, tau_min;
  } casos[] = {
      // HA-30, d 0.30, 16Ø20 over 3.00 m each way: rho = 50.27e-4/(3.00 x
      // 0.30) = 0.005585; xi = 1 + (200/300)^0.5 = 1.8165; (0.5585 x
      // 30)^(1/3) = 2.5589: 0.12 x 1.8165 x 2.5589 = 0.5578 N/mm2 = 55.78;
      // minimum 0.05 x 1.8165^1.5 x 30^0.5 = 0.05 x 2.4483 x 5.4772 = 67.05.
      {0.30, 3000, 0.005585054, 2008, 55.778, 67.047},
      // rho 3 % counts as 2 %: 60^(1/3) = 3.9149: 0.12 x 1.8165 x 3.9149 = 85.34.
      {0.30, 3000, 0.03, 2008, 85.336, 67.047},
      // d 0.10, HA-25, rho 1 %: EHE-98 xi = 2.4142, 25^(1/3) = 2.9240: 84.71
      // (the formula of the minimum, 0.05 x 3.7511 x 5 = 93.78, is for
      // EHE-08 callers only); EHE-08 caps xi at 2: 70.18, its minimum 0.05 x
      // 2^1.5 x 5 = 70.71.
      {0.10, 2500, 0.01, 1998, 84.710, 93.779},
      {0.10, 2500, 0.01, 2008, 70.176, 70.711},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(TensionPunzonamiento(c.d, c.Fck, c.rho, c.ehe), c.tau, 1e-3) << c.d << c.ehe;
    EXPECT_NEAR(TensionMinimaPunzonamiento(c.d, c.Fck, c.ehe), c.tau_min, 1e-3) << c.d << c.ehe;
  }
}

// The axial force's share 0.15 sigma'cd b d (b 1, d 0.169): 100 t/m2 of
// compression 2.535 t; at most 0.30 fcd (fcd 1666.67: 500 t/m2, 12.675 t)
// and 12 N/mm2 (fcd 5000: 1200 t/m2, 30.42 t); a tension of 39.7 t/m2 with
// its sign -1.0064 t.
TEST(EheCortante, AxilEnLaResistenciaDelHormigon) {
  EXPECT_NEAR(CortanteAxil(100, 1666.67, 1.0, 0.169), 2.535, 1e-6);
  EXPECT_NEAR(CortanteAxil(800, 1666.67, 1.0, 0.169), 12.675, 1e-3);
  EXPECT_NEAR(CortanteAxil(2000, 5000, 1.0, 0.169), 30.42, 1e-6);
  EXPECT_NEAR(CortanteAxil(-39.7, 1666.67, 1.0, 0.169), -1.006395, 1e-9);
  EXPECT_EQ(CortanteAxil(0, 1666.67, 1.0, 0.169), 0);
}

}  // namespace
}  // namespace zv
