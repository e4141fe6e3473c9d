/*
 * Builds the three-moment coefficient matrix of the wall strip, solves it by Gaussian elimination
 * and gives the ultimate moment of one metre of wall. Every step of the solver rounds through
 * SngGauss, so each intermediate is a float and any overflow raises an error named GaussGen.
 */
#include "foundations/tres_momentos.h"

#include "core/app_error.h"
#include "core/peritaje.h"

namespace zv::muro_sotano {

namespace {

constexpr const char* kFuenteGauss = "GaussGen";

float SngGauss(double v) { return SimpleMuro(v, kFuenteGauss); }

}  // namespace

float SimpleMuro(double v, const char* fuente) {
  const float f = static_cast<float>(Finite(v, fuente));
  // A finite double can still overflow the float range to infinity, so the rounded value is
  // checked again.
  Finite(f, fuente);
  return f;
}

MatrizMuro MatrizTresMomentos(const VectorMuro& L, int n) {
  MatrizMuro A{};
  A[0] = {1, 0, 0, 0};
  A[1] = {L[0], 2 * (L[0] + L[1]), L[1], 0};
  A[2] = {0, L[1], 2 * (L[1] + L[2]), L[2]};
  A[3] = {0, 0, L[2], 2 * (L[2] + L[3])};
  // Rows from n (at least 0) up become identity rows: with n = 2, rows 0 and 1 stay as built and
  // the solution takes x[2] = B[2] and x[3] = B[3].
  for (int r = (n < 0 ? 0 : n); r < 4; ++r) {
    A[r] = {0, 0, 0, 0};
    A[r][r] = 1;
  }
  return A;
}

EstadoGauss GaussGen(int n, MatrizMuro& A, VectorMuro& B, VectorMuro& X) {
  if (n < 1 || n > 4) throw AppError(err::Subscript, {}, kFuenteGauss);
  for (int k = 0; k < n; ++k) {
    if (A[k][k] == 0.0f) {
      int m = k + 1;
      while (m < n && A[m][k] == 0.0f) ++m;
      // Returning here leaves X untouched, but A and B keep whatever earlier steps already did to
      // them.
      if (k == n - 1 || m >= n) return EstadoGauss::Singular;
      for (int c = 0; c < n; ++c) A[k][c] = SngGauss(static_cast<double>(A[m][c]) + A[k][c]);
      B[k] = SngGauss(static_cast<double>(B[m]) + B[k]);
    }
    for (int i = k + 1; i < n; ++i) {
      if (A[i][k] == 0.0f) continue;
      const float f = SngGauss(-static_cast<double>(A[i][k]) / A[k][k]);
      for (int c = 0; c < n; ++c) A[i][c] = SngGauss(static_cast<double>(f) * A[k][c] + A[i][c]);
      B[i] = SngGauss(static_cast<double>(B[k]) * f + B[i]);
    }
  }
  // Solving into a copy of X keeps its entries past n-1 as they were.
  VectorMuro Y = X;
  Y[n - 1] = SngGauss(static_cast<double>(B[n - 1]) / A[n - 1][n - 1]);
  for (int g = n - 2; g >= 0; --g) {
    float s = 0;
    for (int i = g + 1; i < n; ++i) s = SngGauss(s - static_cast<double>(A[g][i]) * Y[i]);
    s = SngGauss(static_cast<double>(s) + B[g]);
    Y[g] = SngGauss(static_cast<double>(s) / A[g][g]);
  }
  X = Y;
  return EstadoGauss::Resuelto;
}

double MomentoUltimoMuro(double h, double recub, float Fcd, float coef_fcd, float Fyd, double T,
                         double C) {
  SeccionRectangular s;
  s.b = 1.0f;
  s.h = static_cast<float>(h);
  s.r = static_cast<float>(recub);
  s.fcd = Fcd;
  s.k = coef_fcd;
  s.fyd = Fyd;
  return Peritaje(s, T, C, kFuentePeritajeMuro).Mu;
}

}  // namespace zv::muro_sotano
