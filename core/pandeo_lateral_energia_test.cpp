#include "core/pandeo_lateral_energia.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

// IPE 240 as the catalogue gives it: Iz 284 cm4, It 12.9 cm4, Iw 37 400
// cm6; E 2.1e7 t/m2, G = E / 2.6 = 8.0769e6 t/m2; L 5.50 m between forks:
//   EIz = 2.1e7 x 284e-8 = 59.64 t m2; GIt = 8.0769e6 x 12.9e-8 =
//   1.0419231 t m2; EIw = 2.1e7 x 3.74e-8 = 0.7854 t m4.
constexpr double kL = 5.5, kEIz = 59.64, kGIt = 1.0419231, kEIw = 0.7854;

// A uniform moment: the classical closed form, pi / L sqrt(EIz GIt)
// sqrt(1 + pi2 EIw / (L2 GIt)) = 0.5711987 x sqrt(62.140293) x sqrt(1 +
// 7.751587/31.518174) = 0.5711987 x 7.882911 x 1.116217 = 5.026000 t m,
// whatever its sign and size (the critical value of the peak).
// A linear law from M to psi M, against the code's factor for it (CTE DB
// SE-A 6.3.3.2), C1 = 1.88 - 1.40 psi + 0.52 psi2 <= 2.70: psi 0.5 ->
// 1.31, psi -1 -> 2.70 (within 1 %), psi 0 -> 1.88, a fit known to sit a
// few per cent above the exact 1.82 (within 4 %).
TEST(MomentoCriticoLateralEnergia, UniformAndLinearLawsAgainstTheClosedForms) {
  const double Mcr0 = 5.026000;
  for (double M : {1.0, -3.0, 40.0})
    EXPECT_NEAR(MomentoCriticoLateralEnergia([M](double) { return M; }, kL, kEIz, kGIt, kEIw),
                Mcr0, 1e-4 * Mcr0)
        << M;
  const struct {
    double psi, C1, tolerancia;
  } casos[] = {{0.5, 1.31, 0.01}, {-1.0, 2.70, 0.01}, {0.0, 1.88, 0.04}};
  for (const auto& c : casos) {
    const auto ley = [&](double x) { return 2.0 - 2.0 * (1.0 - c.psi) * x / kL; };
    EXPECT_NEAR(MomentoCriticoLateralEnergia(ley, kL, kEIz, kGIt, kEIw) / Mcr0, c.C1,
                c.tolerancia * c.C1)
        << c.psi;
  }
  // No moment, no stiffness: nothing.
  EXPECT_EQ(MomentoCriticoLateralEnergia([](double) { return 0.0; }, kL, kEIz, kGIt, kEIw), 0.0);
  EXPECT_EQ(MomentoCriticoLateralEnergia([](double) { return 1.0; }, kL, 0.0, kGIt, kEIw), 0.0);
}

}  // namespace
}  // namespace zv
