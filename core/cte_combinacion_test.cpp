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

}  // namespace
}  // namespace zv
