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
  EXPECT_NEAR(EsbeltezTabla(3, 0.008, 41000), 30.0, 1e-9);
  EXPECT_NEAR(EsbeltezTabla(3, 0.008, 51000), 25.0, 1e-9);
  // K of the EHE-08 formula: simply supported 1, end span 1.3, inner span 1.5.
  EXPECT_DOUBLE_EQ(FactorEsbeltez(0), 1.0);
  EXPECT_DOUBLE_EQ(FactorEsbeltez(1), 1.3);
  EXPECT_DOUBLE_EQ(FactorEsbeltez(2), 1.5);
  // HA-30: sqrt(30) = 5.477226, rho0 = 0.005477226; rho = 0.004, K 1.5,
  // B 500 S: rho0/rho = 1.369306; 11 + 1.5*5.477226*1.369306 + 3.2*5.477226*
  // 0.369306^1.5 = 11 + 11.25 + 17.527122*0.224430 = 11 + 11.25 + 3.93361
  // = 26.18361; *1.5 = 39.27541.
  bool separadas = false;
  EXPECT_NEAR(EsbeltezFormula(1.5, 0.004, 0.0, 3000, 51000, separadas), 39.27541, 1e-4);
  EXPECT_FALSE(separadas);
}

}  // namespace
}  // namespace zv
