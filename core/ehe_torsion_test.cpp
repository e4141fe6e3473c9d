#include "core/ehe_torsion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

TEST(EheTorsion, ParedEficaz) {
  // 30 x 50: A/u = 0.15/1.60 = 0.09375 -> 0.06; 2c = 2 * 0.033 = 0.066 governs.
  EXPECT_NEAR(EspesorEficazTorsion(0.30, 0.50, 0.033), 0.066, 1e-12);
  // 15 x 20: A/u = 0.03/0.70 = 0.042857 below 0.06 and above 2c = 0.04.
  EXPECT_NEAR(EspesorEficazTorsion(0.15, 0.20, 0.02), 0.0428571, 1e-7);
  // 60 x 80, c 0.02: A/u = 0.48/2.8 = 0.1714 -> capped at 0.06.
  EXPECT_NEAR(EspesorEficazTorsion(0.60, 0.80, 0.02), 0.06, 1e-12);
  // Middle line of the 30 x 50 wall: Ae = 0.434 * 0.234 = 0.101556, ue = 2 * 0.668 = 1.336.
  const SeccionHuecaEficaz s = SeccionEficazTorsion(0.30, 0.50, 0.033);
  EXPECT_NEAR(s.Ae, 0.101556, 1e-9);
  EXPECT_NEAR(s.ue, 1.336, 1e-12);
}

// The struts where no wall satisfies 2c <= he <= A/u read the lesser of the wall
// through the bars (2c) and the wall A/u; fcd 1666.67, so 0.36 fcd = 600.
//   30 x 50, c 0.033: A/u 0.09375 >= 2c 0.066, admissible: 600 * 0.101556 * 0.066 = 4.02162.
//   20 x 20, c 0.028: A/u 0.05 < 2c 0.056: 600 * 0.144^2 * 0.056 = 0.696730 on the bars,
//     600 * 0.15^2 * 0.05 = 0.675 on A/u: 0.675.
//   12 x 12, c 0.028: A/u 0.03, 2c 0.056 past the peak of (b - he)^2 he at b/3 = 0.04:
//     600 * 0.064^2 * 0.056 = 0.137626 on the bars, 600 * 0.09^2 * 0.03 = 0.1458 on A/u: 0.137626.
// Without shear the factor is Tu1/Td (Td 0.1).
TEST(EheTorsion, BielasSinParedAdmisible) {
  struct Caso {
    double b, h, c;
    bool admisible;
    double Tu1;
  };
  for (const Caso k : {Caso{0.30, 0.50, 0.033, true, 4.02162}, Caso{0.20, 0.20, 0.028, false, 0.675},
                       Caso{0.12, 0.12, 0.028, false, 0.137626}}) {
    SCOPED_TRACE(k.b);
    EXPECT_EQ(ParedTorsionAdmisible(k.b, k.h, k.c), k.admisible);
    const BielasTorsion t = BielasParedTorsion(2500.0 / 1.5, k.b, k.h, k.c, 0.1, 0.0, 1.0);
    EXPECT_NEAR(t.Tu1, k.Tu1, 1e-5);
    EXPECT_NEAR(t.C, k.Tu1 / 0.1, 1e-4);
  }
}

TEST(EheTorsion, Resistencias) {
  // Tu1 = 0.36 * 1666.67 * 0.101556 * 0.066 = 600 * 0.0067027 = 4.02162 t*m.
  EXPECT_NEAR(TorsorAgotamientoHormigon(2500.0 / 1.5, 0.101556, 0.066), 4.02162, 1e-5);
  // Tu2 = 2 * 0.101556 * 2.06088 / 0.10 = 4.18590 t*m (one leg O 8 at 41000).
  EXPECT_NEAR(TorsorCercos(0.101556, 2.06088, 10), 4.18590, 1e-5);
  // Tu3 = 2 * 0.101556 * 12.8805 / 1.336 = 1.95822 t*m (4 O 10 at 41000).
  EXPECT_NEAR(TorsorLongitudinal(0.101556, 12.8805, 1.336), 1.95822, 1e-5);
  // beta = 2 (1 - 0.066/0.30) = 1.56; (1.6/4.02162)^1.56 = 0.23744. Both actions grown by k reach
  // the curve at k = S^(-1/1.56), S the sum at k = 1:
  //   Vd  0: S = 0.23744,                        k = 4.02162/1.6 = 2.5135 (the torsion alone);
  //   Vd 16: S = 0.23744 + (16/68.175)^1.56 = 0.23744 + 0.10423 = 0.34167, k = 1.9905;
  //   Vd 30: S = 0.23744 + (30/68.175)^1.56 = 0.23744 + 0.27788 = 0.51532, k = 1.5296.
  // (1/S, the old reading, gave 2.93 with a shear and 4.21 without: ticking a zero shear read
  // safer than the torsion alone.)
  struct Caso {
    double Vd, k;
  };
  for (const Caso c : {Caso{0, 2.5135}, Caso{16, 1.9905}, Caso{30, 1.5296}}) {
    const double k = CoefTorsionCortante(1.6, 4.02162, c.Vd, 68.175, 0.066, 0.30);
    EXPECT_NEAR(k, c.k, 1e-3) << "Vd " << c.Vd;
    // k is a load factor: both actions times k lie on the curve.
    EXPECT_NEAR(std::pow(1.6 * k / 4.02162, 1.56) + std::pow(c.Vd * k / 68.175, 1.56), 1.0, 1e-9);
  }
  // EHE art. 45.2.3: ue/8, 1.336 m -> 16.7 cm; 1.304 m -> 16.3 cm.
  EXPECT_NEAR(SeparacionMaxCercosTorsion(1.336), 16.7, 1e-12);
  EXPECT_NEAR(SeparacionMaxCercosTorsion(1.304), 16.3, 1e-12);
}

}  // namespace
}  // namespace zv
