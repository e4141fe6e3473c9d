#include "section_checker/flecha_talmor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/app_error.h"
#include "core/seccion_globales.h"

namespace zv::talmor {
namespace {

constexpr double kPi = 3.14159265358979;
double AreaFlechaT(int n, double fi_mm) { return n * kPi * (fi_mm / 2000.0) * (fi_mm / 2000.0); }

// An HA-25 section at EHE-98 (the other tests' edition where it matters not).
SeccionRect Ha25(double b, double h, double r, double fct_fisura = 0) {
  SeccionRect s{b, h, r, 2500, fct_fisura};
  s.ehe = 1998;
  return s;
}

// HA-25: Ec = 8500 * 25^(1/3) * 100 = 8500 * 2.924018 * 100 = 2 485 415 t/m2;
// n = Es / Ec with the bars' 2e7 t/m2 (200 000 N/mm2): 2e7 / 2 485 415 = 8.04695. The deflection's cracking strength (art.
// 50.2.2.2), the beam's: EHE-98 fct,fl = 0.37 * 25^(2/3) * 100 = 0.37 *
// 8.549880 * 100 = 316.3456 t/m2; EHE-08 fct,m,fl = max((1.6 - 400/1000)
// fct,m, fct,m) = 1.2 * 0.30 * 854.9880 = 1.2 * 256.4964 = 307.7957 t/m2.
// b 0.30, h 0.40: Ib = 0.30 * 0.4^3 / 12 = 0.0016 m4, Mcr = 2 fct Ib / h =
// 0.008 fct: 2.530765 (EHE-98), 2.462365 (EHE-08) m*t.
TEST(FlechaTalmor, MaterialesYFisuracionHA25) {
  struct Caso {
    int ehe;
    double fct, Mcr;
  } casos[] = {{1998, 316.3456, 2.530765}, {2008, 307.7957, 2.462365}};
  for (const auto& c : casos) {
    SeccionRect s{0.30, 0.40, 0.04, 2500};
    s.ehe = c.ehe;
    const ResultadoFlecha r = CalcFlecha(s, AreaFlechaT(3, 16), 0, 1.0, 0, "Prueba");
    EXPECT_NEAR(r.Ec, 2485415, 1);
    EXPECT_NEAR(r.n, 8.04695, 1e-5);
    EXPECT_NEAR(r.fct, c.fct, 1e-3) << c.ehe;
    EXPECT_DOUBLE_EQ(r.Ib, 0.0016);
    EXPECT_NEAR(r.Mcr, c.Mcr, 1e-5) << c.ehe;
    EXPECT_FLOAT_EQ(r.d, 0.36f);
  }
  // No edition: refused, not cracked at one edition's strength unseen.
  EXPECT_THROW(CalcFlecha({0.30, 0.40, 0.04, 2500}, AreaFlechaT(3, 16), 0, 1.0, 0, "Prueba"),
               AppError);
}

// No compression steel: As 3 o 16 = 6.0319e-4 m2, d 0.36, rho1 = 6.0319e-4 /
// (0.30 * 0.36) = 0.0055851, n rho1 = 8.04695 * 0.0055851 = 0.0449426;
// x = 0.36 * 0.0449426 * (sqrt(1 + 2 / 0.0449426) - 1) = 0.0161793 *
// (6.745457 - 1) = 0.092958 m; Icr = n As (d - x)(d - x/3) = 0.00485380 *
// 0.267042 * 0.329014 = 4.26458e-4 m4.
TEST(FlechaTalmor, SinArmaduraDeCompresion) {
  const ResultadoFlecha r =
      CalcFlecha(Ha25(0.30, 0.40, 0.04), AreaFlechaT(3, 16), 0, 1.0, 0, "Prueba");
  EXPECT_EQ(r.rho2, 0.0);
  EXPECT_NEAR(r.rho1, 0.0055851, 1e-7);
  EXPECT_NEAR(r.x, 0.092958, 2e-6);
  EXPECT_NEAR(r.Icr, 4.26458e-4, 1e-8);
}

// The cracking window's defaults: b 0.30, h 0.50, r = 0.025 + 0.008 + 0.0125
// = 0.0455, d 0.4545; As 5 o 25 = 2.45437e-3, As' 2 o 12 = 2.26195e-4, Ma 40.
// rho1 = 0.0180005, rho2 = 0.00165892, rho2/rho1 = 0.092160; n 8.04695,
// n rho1 = 0.144849;
// x = 0.4545 * 0.144849 * 1.092160 * (sqrt(1 + 2 * (1 + 0.0455 * 0.092160 /
// 0.4545) / (0.144849 * 1.092160^2)) - 1) = 0.0719012 * (sqrt(12.68235) - 1)
// = 0.0719012 * 2.561229 = 0.184155 m;
// Icr = 0.0197502 * 0.270345 * 0.393115 + 0.00182018 * 0.138655 * 0.0158851
// = 0.0020990 + 0.0000040 = 0.0021030 m4; the deflection's Mcr at EHE-98's
// 316.3456: 2 * 316.3456 * 0.003125 / 0.5 = 3.954320; sigma_s = 8.04695 * 40 * 0.270345 / 0.0021030 = 41 378 t/m2;
// sigma_sr, the concrete cracking at EHE-98's fct,m (art. 49.2.5) = 256.50 as given
// (Mcr 2 * 256.50 * 0.003125 / 0.5 = 3.20625) = 41 378 * 3.20625 / 40 = 3 316.7 t/m2. With sm 0.1358:
// esm = 41378 / 2e7 * (1 - 0.5 * 0.080156^2) = 0.0020623,
// wk = 1000 * 0.0020623 * 1.7 * 0.1358 = 0.4761 mm.
TEST(FlechaTalmor, SeccionPorDefectoDeLaFisuracion) {
  const ResultadoFlecha r = CalcFlecha(Ha25(0.30, 0.50, 0.0455, 256.50), AreaFlechaT(5, 25),
                                       AreaFlechaT(2, 12), 40.0, 0.1358, "Prueba");
  EXPECT_NEAR(r.x, 0.18416, 5e-5);
  EXPECT_NEAR(r.Icr, 0.0021030, 5e-7);
  EXPECT_NEAR(r.Mcr, 3.954320, 5e-5);
  EXPECT_NEAR(r.sigma_s, 41378, 3);
  EXPECT_NEAR(r.sigma_sr, 3316.7, 1);
  EXPECT_NEAR(r.wk, 0.4761, 2e-4);
}

TEST(FlechaTalmor, AnchoDeFisuraNuloYSuelo) {
  const SeccionRect s = Ha25(0.30, 0.40, 0.04, 256.50);
  const double As = AreaFlechaT(3, 16);
  // Ma = 0: sigma_s = 0 and no strain; sigma_sr / sigma_s is never formed.
  ResultadoFlecha r = CalcFlecha(s, As, 0, 0.0, 0.15, "Prueba");
  EXPECT_EQ(r.sigma_s, 0.0);
  EXPECT_EQ(r.wk, 0.0);
  EXPECT_GT(r.sigma_sr, 0.0);
  // sm = 0 (the deflection check's call): wk = 0 whatever the strain.
  r = CalcFlecha(s, As, 0, 1.0, 0.0, "Prueba");
  EXPECT_GT(r.esm, 0.0f);
  EXPECT_EQ(r.wk, 0.0);
  // Ma 1.0 < Mcr(fct_fisura) / sqrt(2) = 2.052 / sqrt(2) = 1.451: the bracket is negative and the floor rules.
  // sigma_s = 8.04695 * 1.0 * 0.267042 / 4.26458e-4 = 5 038.9 t/m2;
  // wk = 1000 * 0.4 * 5038.9 / 2e7 * 1.7 * 0.15 = 0.025698 mm.
  r = CalcFlecha(s, As, 0, 1.0, 0.15, "Prueba");
  EXPECT_NEAR(r.sigma_s, 5038.9, 0.5);
  EXPECT_NEAR(r.wk, 0.025698, 1e-5);
}

TEST(FlechaTalmor, RechazosConElNombreDelLlamador) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nombre;
    SeccionRect s;
    double As1, As2, Ma, sm;
  } casos[] = {
      {"As1 0", {0.3, 0.4, 0.04, 2500}, 0, 0, 1, 0.1},
      {"As1 negativa", {0.3, 0.4, 0.04, 2500}, -1e-4, 0, 1, 0.1},
      {"b 0", {0, 0.4, 0.04, 2500}, 6e-4, 0, 1, 0.1},
      {"b negativo", {-0.3, 0.4, 0.04, 2500}, 6e-4, 0, 1, 0.1},
      {"h 0", {0.3, 0, -0.04, 2500}, 6e-4, 0, 1, 0.1},
      {"d 0", {0.3, 0.4, 0.4, 2500}, 6e-4, 0, 1, 0.1},
      {"d negativo", {0.3, 0.4, 0.5, 2500}, 6e-4, 0, 1, 0.1},
      {"fck 0", {0.3, 0.4, 0.04, 0}, 6e-4, 0, 1, 0.1},
      {"Ma negativo", {0.3, 0.4, 0.04, 2500}, 6e-4, 0, -1, 0.1},
      {"sm NaN", {0.3, 0.4, 0.04, 2500}, 6e-4, 0, 1, nan},
      {"r NaN", {0.3, 0.4, nan, 2500}, 6e-4, 0, 1, 0.1},
      // A crack width needs the clause's strength of sigma_sr.
      {"sin fct_fisura", {0.3, 0.4, 0.04, 2500}, 6e-4, 0, 1, 0.1},
  };
  for (const Caso& c : casos) {
    try {
      CalcFlecha(c.s, c.As1, c.As2, c.Ma, c.sm, "Fisuracion");
      ADD_FAILURE() << c.nombre << ": not refused";
    } catch (const AppError& e) {
      EXPECT_EQ(e.source(), "Fisuracion") << c.nombre;
    }
  }
}

TEST(FlechaTalmor, GlobalesDeSeccion) {
  AnchoSeccion = 0.30f;
  CantoSeccion = 0.40f;
  Recub = 0.04f;
  Fck = 2500;
  const ResultadoFlecha r = CalcFlechaGlobales(AreaFlechaT(3, 16), 0, 1.0, 0, "Prueba");
  EXPECT_FLOAT_EQ(static_cast<float>(CantoUtil), 0.36f);
  EXPECT_NEAR(InerciaBruta, 0.0016, 1e-9);  // from the single-precision b and h
  EXPECT_EQ(CantoUtil, r.d);
  CantoUtil = 7;
  AnchoSeccion = 0;
  EXPECT_THROW(CalcFlechaGlobales(AreaFlechaT(3, 16), 0, 1.0, 0, "Prueba"), AppError);
  EXPECT_EQ(CantoUtil, 7);
}

}  // namespace
}  // namespace zv::talmor
