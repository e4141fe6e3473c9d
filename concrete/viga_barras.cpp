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
  if (M > 0.0 && x < mitad && M < R[7]) A[7] = x;
  if (M > 0.0 && x > mitad && M > R[7]) A[8] = x;
}

}  // namespace zv
