#include "concrete/viga_barras.h"

#include <algorithm>
#include <cmath>

namespace zv {

void Longitudes_Barras(double x, double M, double L, const MomentosBarras& R,
                       AbscisasBarras& A) {
  const double mitad = L / 2.0;
  if (M < 0.0 && x < mitad) {
    if (std::fabs(M) > R[2]) A[3] = x;
    if (std::fabs(M) > R[1]) A[2] = x;
    if (std::fabs(M) > R[0]) A[1] = x;
  }
  if (M < 0.0 && x > mitad) {
    if (std::fabs(M) < R[4]) A[4] = x;
    if (std::fabs(M) < R[5]) A[5] = x;
    if (std::fabs(M) < R[6]) A[6] = x;
  }
  // The extra bottom bars' zone is bounded on each side by the station
  // just outside it, nearer the support: the left by the last one below the
  // continuous bars' resistance, the right by the first one below it (the
  // last one above lay inside the zone, a station short of it).
  if (M > 0.0 && x < mitad && M < R[7]) A[7] = x;
  if (M > 0.0 && x > mitad && M < R[7] && x < A[8]) A[8] = x;
}

LeyMomentos LeyDisenoVano(const LeyMomentos& iso, double factor, double ML, double MR, double L) {
  LeyMomentos ley;
  ley.reserve(iso.size());
  for (const auto& [x, M] : iso) ley.emplace_back(x, factor * M - (ML * (1.0 - x / L) + MR * x / L));
  return ley;
}

void AbscisasBarrasSuperiores(const LeyMomentos& ley, const MomentosBarras& R,
                              AbscisasBarras& A) {
  if (ley.empty()) return;
  const double L = ley.back().first;
  const int izq[3] = {1, 2, 3}, der[3] = {4, 5, 6};
  // A zone ends at the first station past it, so that the bars reach the
  // section where the hogging has dropped to what the others carry.
  for (int i = 0; i < 3; ++i) {
    const int k = izq[i];
    A[k] = L;
    for (const auto& [x, M] : ley)
      if (!(-M > R[k - 1])) {
        A[k] = x;
        break;
      }
  }
  for (int i = 0; i < 3; ++i) {
    const int k = der[i];
    // A run from the right support over the whole span starts at the left one.
    A[k] = ley.front().first;
    for (auto it = ley.rbegin(); it != ley.rend(); ++it)
      if (!(-it->second > R[k])) {
        A[k] = it->first;
        break;
      }
  }
}

void AbscisasBarrasSuperiores(const std::vector<LeyMomentos>& leyes, const MomentosBarras& R,
                              AbscisasBarras& A) {
  bool primera = true;
  for (const LeyMomentos& ley : leyes) {
    if (ley.empty()) continue;
    AbscisasBarras a = A;
    AbscisasBarrasSuperiores(ley, R, a);
    for (int k = 1; k <= 3; ++k) A[k] = primera ? a[k] : std::max(A[k], a[k]);
    for (int k = 4; k <= 6; ++k) A[k] = primera ? a[k] : std::min(A[k], a[k]);
    primera = false;
  }
}

}  // namespace zv
