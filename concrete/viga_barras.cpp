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

namespace {

// Where the hogging h falls from above R at `dentro` to R or below at
// `fuera`: on the chord between the two stations. A hogging law under
// downward loads is convex, so the chord lies above it and crosses R no
// nearer the support than the law does; it reaches `fuera` only where the
// station ties R, whichever end the run is read from.
double Cruce(const std::pair<double, double>& dentro, const std::pair<double, double>& fuera,
             double R) {
  const double hd = -dentro.second, hf = -fuera.second;
  return dentro.first + (fuera.first - dentro.first) * (hd - R) / (hd - hf);
}

}  // namespace

void AbscisasBarrasSuperiores(const LeyMomentos& ley, const MomentosBarras& R,
                              AbscisasBarras& A) {
  if (ley.empty()) return;
  const double L = ley.back().first;
  for (int k = 1; k <= 3; ++k) {
    A[k] = L;
    for (size_t j = 0; j < ley.size(); ++j)
      if (!(-ley[j].second > R[k - 1])) {
        A[k] = j == 0 ? ley[j].first : Cruce(ley[j - 1], ley[j], R[k - 1]);
        break;
      }
  }
  for (int k = 4; k <= 6; ++k) {
    // A run from the right support over the whole span starts at the left one.
    A[k] = ley.front().first;
    for (size_t j = ley.size(); j-- > 0;)
      if (!(-ley[j].second > R[k])) {
        A[k] = j + 1 == ley.size() ? ley[j].first : Cruce(ley[j + 1], ley[j], R[k]);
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
