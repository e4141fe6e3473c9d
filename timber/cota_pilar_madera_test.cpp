#include "timber/cota_pilar_madera.h"

#include <gtest/gtest.h>

#include <string>

#include "core/madera.h"
#include "timber/calc_pilar_madera.h"

namespace zv {
namespace {

int IndiceClaseCota(const std::string& nombre) {
  for (int i = 1; i <= 24; ++i)
    if (ClaseResistMadera(i).nombre == nombre) return i;
  return 0;
}

struct CasoCotaPilarMadera {
  const char* que;
  const char* clase;
  double b, h, L, Nd, Mx, My, G, Q;
  double global, axil;  // the bound's factors by hand
};

// Service class 1 (kmod 0.8 with the use load, 0.6 permanent), beta 1 / 1.
//
// Slender C24 (fc,0,k 21, fm,k 24 N/mm2, E0,05 7.4 kN/mm2, gamma_M 1.30),
// 20 x 20, L 3.00: lambda = 3 / (0.20 / sqrt 12) = 51.96, lambda_rel =
// 51.96 / pi sqrt(21 / 7400) = 0.8811; k = 0.5 (1 + 0.2 (0.5811) + 0.8811^2)
// = 0.9463, kc = 1 / (0.9463 + sqrt(0.9463^2 - 0.8811^2)) = 0.7744.
// N 10 t: sigma_c 250 t/m2; Mx 1 t m over W 0.2^3/6: 750 t/m2.
//   1.35 G + 1.5 Q (G 0.5, Q 0.2), kmod 0.8: fc,0,d 1292.3, fm,d 1476.9:
//     250 / (0.7744 x 1292.3) + 750 / 1476.9 = 0.2498 + 0.5078 = 0.7576,
//     factor 1.320; the other plane 0.2498 + 0.7 x 0.5078, larger factor.
//     The section: 1292.3 / 250 = 5.169.
//   1.35 G alone: share 0.675 / 0.975 = 0.6923, kmod 0.6 (fc,0,d 969.2,
//     fm,d 1107.7): 0.6923 (0.3331 + 0.6771) = 0.6994, factor 1.430;
//     section 969.2 / (0.6923 x 250) = 5.600. The use load governs.
// Permanent only (G 1, Q 0): only kmod 0.6 holds the whole forces:
//   1 / (0.3331 + 0.6771) = 0.990; section 969.2 / 250 = 3.877.
// Stocky GL24h (fc,0,k 24, fm,k 24, E0,05 9.4, gamma_M 1.25), 30 x 30,
// L 1.00: lambda 11.55, lambda_rel = 11.55 / pi sqrt(24 / 9400) = 0.186 <=
// 0.3 both ways, so the section's quadratic interaction; kh = (600 /
// 300)^0.1 = 1.0718. N 60 t: sigma_c 666.7; Mx 3 t m over W 0.0045: 666.7.
//   kmod 0.8: fc,0,d = fm,d = 1536: c = 0.4340, m = 666.7 / (1.0718 x 1536)
//     = 0.4050; c^2 l^2 + m l = 1: l = (-0.4050 + sqrt(0.4050^2 + 4 x
//     0.1884)) / (2 x 0.1884) = 1.4675 (the other plane, m x 0.7: 1.671).
//     Section 1536 / 666.7 = 2.304.
//   kmod 0.6 with share 0.405 / 0.855 = 0.4737: 2.324, section 3.648.
TEST(CotaPilarMadera, FactoresDeManoPorPlanoYCombinacion) {
  const CasoCotaPilarMadera casos[] = {
      {"slender, the use load governs", "C24", 0.20, 0.20, 3.0, 10, 1, 0, 0.5, 0.2, 1.320, 5.169},
      {"slender, permanent only", "C24", 0.20, 0.20, 3.0, 10, 1, 0, 1.0, 0.0, 0.990, 3.877},
      {"stocky glulam, quadratic", "GL24h", 0.30, 0.30, 1.0, 60, 3, 0, 0.3, 0.3, 1.4675, 2.304},
  };
  for (const auto& c : casos) {
    EntradaPilarMadera e;
    e.clase_resistente = IndiceClaseCota(c.clase);
    e.clase_servicio = 1;
    e.ancho = c.b, e.canto = c.h, e.longitud = c.L;
    e.beta_x = e.beta_y = 1;
    e.Nd = c.Nd, e.Md1 = c.Mx, e.Md2 = c.My, e.G = c.G, e.Q = c.Q;
    const auto f = FactoresCotaPilarMadera(e);
    ASSERT_TRUE(f && f->global && f->axil) << c.que;
    EXPECT_NEAR(*f->global, c.global, 0.001 * c.global) << c.que;
    EXPECT_NEAR(*f->axil, c.axil, 0.001 * c.axil) << c.que;
    // The check itself keeps within the bound.
    const ResultadoPilarMadera r = CalcPilarMadera(e);
    ASSERT_TRUE(r.calculado) << c.que;
    EXPECT_FALSE(CotaPilarMadera(e, r).has_value()) << c.que << ": " << *CotaPilarMadera(e, r);
  }
}

// The faults the bound is there for, on the slender C24 above: kc left out
// reads 1 / (250 / 1292.3 + 0.5078) = 1.426 (> 1.320); the permanent-only
// combination left out of the permanent column reads with kmod 0.8:
// 1 / (0.2498 + 0.5078) = 1.320 (> 0.990); the section's compression
// against 1.3 x fc,0,d: 6.72 (> 5.169).
TEST(CotaPilarMadera, CoeficienteSobreLaCotaEsBrecha) {
  EntradaPilarMadera e;
  e.clase_resistente = IndiceClaseCota("C24");
  e.clase_servicio = 1;
  e.ancho = e.canto = 0.20, e.longitud = 3.0, e.beta_x = e.beta_y = 1;
  e.Nd = 10, e.Md1 = 1, e.G = 0.5, e.Q = 0.2;
  ResultadoPilarMadera r;
  r.calculado = true;
  const struct {
    const char* que;
    double G, Q, global, axil;
  } fallos[] = {
      {"kc left out", 0.5, 0.2, 1.426, 5.0},
      {"permanent-only combination left out", 1.0, 0.0, 1.320, 3.8},
      {"section at 1.3 fc,0,d", 0.5, 0.2, 1.3, 6.72},
  };
  for (const auto& x : fallos) {
    e.G = x.G, e.Q = x.Q;
    r.CoefGlobal = x.global, r.CoefAxil = x.axil;
    EXPECT_TRUE(CotaPilarMadera(e, r).has_value()) << x.que;
  }
  // Within 0.5 % of the factors it stands.
  e.G = 0.5, e.Q = 0.2;
  r.CoefGlobal = 1.320 * 1.004, r.CoefAxil = 5.169;
  EXPECT_FALSE(CotaPilarMadera(e, r).has_value());
}

}  // namespace
}  // namespace zv
