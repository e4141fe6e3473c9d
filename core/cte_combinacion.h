#pragma once
// Combination factors of the imposed loads, CTE DB SE.

namespace zv {

// Partial factors of the actions for the ultimate limit states of a
// persistent situation (CTE DB SE art. 4.2.2, table 4.1): a permanent action
// unfavourable or favourable, a variable action unfavourable.
inline constexpr double kGammaGDesfavorable = 1.35;
inline constexpr double kGammaGFavorable = 0.80;
inline constexpr double kGammaQ = 1.50;

struct CoefPsi {
  double psi0 = 0, psi1 = 0, psi2 = 0;
};

// psi0, psi1, psi2 of the use load by category letter 'A'..'G'; F (accessible roof) takes the residential row, other letters 0 (CTE DB SE art. 4.2.4, table 4.2), dimensionless.
CoefPsi CoefPsiUso(char categoria);

}  // namespace zv
