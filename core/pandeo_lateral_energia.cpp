#include "core/pandeo_lateral_energia.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zv {

double MomentoCriticoLateralEnergia(const std::function<double(double)>& M, double L, double EIz,
                                    double GIt, double EIw, int terminos, int intervalos) {
  if (!(L > 0.0) || !(EIz > 0.0) || !(GIt >= 0.0) || !(EIw >= 0.0) || !(GIt + EIw > 0.0) ||
      terminos < 1)
    return 0.0;
  const int n = std::max(2, intervalos + intervalos % 2);
  const double h = L / n;
  std::vector<double> m(static_cast<size_t>(n) + 1);
  double pico = 0.0;
  for (int k = 0; k <= n; ++k) {
    m[static_cast<size_t>(k)] = M(k * h);
    if (!std::isfinite(m[static_cast<size_t>(k)])) return 0.0;
    pico = std::max(pico, std::fabs(m[static_cast<size_t>(k)]));
  }
  if (!(pico > 0.0)) return 0.0;
  const int N = terminos;
  const double pi = std::numbers::pi;
  // a_i: the sideways deflection's terms, b_j the twist's. Stiffness of
  // each (diagonal: the sines are orthogonal) and the coupling
  // C_ij = (i pi/L)^2 int M sin(i pi x/L) sin(j pi x/L) dx.
  std::vector<double> A(static_cast<size_t>(N)), B(static_cast<size_t>(N));
  for (int i = 0; i < N; ++i) {
    const double k = (i + 1) * pi / L;
    A[static_cast<size_t>(i)] = EIz * std::pow(k, 4) * L / 2.0;
    B[static_cast<size_t>(i)] = (GIt * k * k + EIw * std::pow(k, 4)) * L / 2.0;
  }
  std::vector<double> seno(static_cast<size_t>(N * (n + 1)));
  for (int i = 0; i < N; ++i)
    for (int k = 0; k <= n; ++k)
      seno[static_cast<size_t>(i * (n + 1) + k)] = std::sin((i + 1) * pi * k / n);
  std::vector<double> C(static_cast<size_t>(N * N), 0.0);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j <= i; ++j) {
      double s = 0.0;
      for (int k = 0; k <= n; ++k) {
        const double w = k == 0 || k == n ? 1.0 : (k % 2 ? 4.0 : 2.0);
        s += w * m[static_cast<size_t>(k)] * seno[static_cast<size_t>(i * (n + 1) + k)] *
             seno[static_cast<size_t>(j * (n + 1) + k)];
      }
      const double ki = (i + 1) * pi / L, kj = (j + 1) * pi / L;
      C[static_cast<size_t>(i * N + j)] = ki * ki * s * h / 3.0;
      C[static_cast<size_t>(j * N + i)] = kj * kj * s * h / 3.0;
    }
  // Stationary: A a = lambda C b, B b = lambda C' a, so
  // B^-1/2 C' A^-1 C B^-1/2 y = y / lambda^2 with y = B^1/2 b: the largest
  // eigenvalue of that symmetric, positive semi-definite matrix S gives
  // the smallest lambda.
  std::vector<double> S(static_cast<size_t>(N * N), 0.0);
  for (int p = 0; p < N; ++p)
    for (int q = 0; q < N; ++q) {
      double s = 0.0;
      for (int i = 0; i < N; ++i)
        s += C[static_cast<size_t>(i * N + p)] * C[static_cast<size_t>(i * N + q)] /
             A[static_cast<size_t>(i)];
      S[static_cast<size_t>(p * N + q)] =
          s / std::sqrt(B[static_cast<size_t>(p)] * B[static_cast<size_t>(q)]);
    }
  // Power iteration from a start that holds every term.
  std::vector<double> y(static_cast<size_t>(N)), z(static_cast<size_t>(N));
  for (int p = 0; p < N; ++p) y[static_cast<size_t>(p)] = 1.0 / (p + 1);
  double mu = 0.0;
  for (int it = 0; it < 5000; ++it) {
    double norma = 0.0;
    for (int p = 0; p < N; ++p) {
      double s = 0.0;
      for (int q = 0; q < N; ++q) s += S[static_cast<size_t>(p * N + q)] * y[static_cast<size_t>(q)];
      z[static_cast<size_t>(p)] = s;
      norma += s * s;
    }
    norma = std::sqrt(norma);
    if (!(norma > 0.0)) return 0.0;
    double previa = mu;
    mu = 0.0;
    for (int p = 0; p < N; ++p) mu += y[static_cast<size_t>(p)] * z[static_cast<size_t>(p)];
    for (int p = 0; p < N; ++p) y[static_cast<size_t>(p)] = z[static_cast<size_t>(p)] / norma;
    if (it > 20 && std::fabs(mu - previa) <= 1e-13 * std::fabs(mu)) break;
  }
  if (!(mu > 0.0)) return 0.0;
  return pico / std::sqrt(mu);
}

}  // namespace zv
