#include "core/cte_combinacion.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(CteCombinacion, PsiPorCategoriaDeUso) {
  // CTE DB SE table 4.2: A, B 0.7/0.5/0.3; C, D, E 0.7/0.7/0.6; G 0; the
  // accessible roof F as the residential floor it is reached from.
  struct Caso {
    char cat;
    double p0, p1, p2;
  } casos[] = {{'A', 0.7, 0.5, 0.3}, {'B', 0.7, 0.5, 0.3}, {'C', 0.7, 0.7, 0.6},
               {'D', 0.7, 0.7, 0.6}, {'E', 0.7, 0.7, 0.6}, {'F', 0.7, 0.5, 0.3},
               {'G', 0.0, 0.0, 0.0}};
  for (const auto& c : casos) {
    const CoefPsi p = CoefPsiUso(c.cat);
    EXPECT_DOUBLE_EQ(p.psi0, c.p0) << c.cat;
    EXPECT_DOUBLE_EQ(p.psi1, c.p1) << c.cat;
    EXPECT_DOUBLE_EQ(p.psi2, c.p2) << c.cat;
  }
}

TEST(CteCombinacion, MomentoRaizVoladizo) {
  // A 1.5 m cantilever, line load share 0.8 * 0.54/0.74 * 2.1 = 1.225946 t/m:
  //   downward tip 2 t at 0.8 (CTE): 1.225946 * 2.25/2 + 0.8 * 2 * 1.5 =
  //   1.379189 + 2.4 = 3.779189;
  //   upward tip -2 t adds at its design factor 1.39: 1.379189 - 1.39 * 3 =
  //   -2.790811 (the root sags: a negative relief);
  //   EHE, permanent 1.00: q 1.5 t/m, tip 1 t at 1.00: 1.6875 + 1.5 = 3.1875.
  const double q = 0.8 * 0.54 / 0.74 * 2.1;
  EXPECT_NEAR(MomentoRaizVoladizo(q, 1.5, 2.0, 0.8, 1.39), 3.779189, 1e-6);
  EXPECT_NEAR(MomentoRaizVoladizo(q, 1.5, -2.0, 0.8, 1.39), -2.790811, 1e-6);
  EXPECT_DOUBLE_EQ(MomentoRaizVoladizo(1.5, 1.5, 1.0, 1.0, 1.5), 3.1875);
  EXPECT_DOUBLE_EQ(MomentoRaizVoladizo(1.5, 0.0, 1.0, 1.0, 1.5), 0.0);
  // The root's design hogging: q 2.1 at 1.39 = 2.919 t/m, the upward tip
  // relieving at 0.8: 2.919 * 1.125 - 0.8 * 3 = 3.283875 - 2.4 = 0.883875
  // (at 1.39, as one factor for the whole cantilever: -0.886125, sagging).
  EXPECT_NEAR(MomentoRaizVoladizo(2.1 * 1.39, 1.5, -2.0, 1.39, 0.8), 0.883875, 1e-9);
}

// The root's shear: a line load of 2.0 t at design, 1.0 t of it sure, the
// tip at 1.5 where it adds:
//   downward 1 t: 2.0 + 1.5 = 3.5;
//   upward -0.5 t: absent 2.0; present against the sure share |1.0 - 0.75|
//   = 0.25: 2.0 (at the favourable factor it read 2.0 - 0.5 = 1.5);
//   upward -3 t: |1.0 - 4.5| = 3.5 over the line load's 2.0 (reversed).
TEST(CteCombinacion, CortanteRaizVoladizo) {
  const struct {
    double P, V;
  } casos[] = {{1.0, 3.5}, {0.0, 2.0}, {-0.5, 2.0}, {-3.0, 3.5}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(CortanteRaizVoladizo(2.0, 1.0, c.P, 1.5), c.V) << c.P;
}

}  // namespace
}  // namespace zv
