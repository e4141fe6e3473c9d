#include "core/cota_punzonamiento.h"

#include <algorithm>
#include <cmath>

namespace zv {

double ReaccionDosVanosLibres(double p, double L1, double L2) {
  if (!(L1 > 0) || !(L2 > 0)) return 0;
  const double M = p * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
  return p * (L1 + L2) / 2 + M / L1 + M / L2;
}

double ReaccionVoladizoLibre(double p, double L1, double L2, double P) {
  if (!(L1 >= 0) || !(L2 > 0)) return 0;
  return p * L1 + P + p * L2 / 2 + (p * L1 * L1 / 2 + P * L1) / L2;
}

double FuerzaPilarLosaMinima(int posicion, double X1, double X2, double Y1, double Y2, double w,
                             double cerramiento) {
  const double c = cerramiento;
  double fx = 0, fy = 0;
  switch (posicion) {
    case 2: {
      // X across the free edge, the strip (Y1 + Y2)/2 wide; Y along it,
      // X1 + X2/2 wide, the enclosure on it.
      const double bx = (Y1 + Y2) / 2, by = X1 + X2 / 2;
      fx = bx * std::max(ReaccionVoladizoLibre(w, X1, X2, c), w * (X1 + X2 / 2) + c);
      if (by > 0) {
        const double p = w + c / by;
        fy = by * std::max(ReaccionDosVanosLibres(p, Y1, Y2), p * (Y1 + Y2) / 2);
      }
      break;
    }
    case 3: {
      const double bx = Y2 + Y1 / 2, by = X1 + X2 / 2;
      if (bx > 0) {
        const double p = w + c / bx;
        fx = bx * std::max(ReaccionVoladizoLibre(p, X1, X2, c), p * (X1 + X2 / 2) + c);
      }
      if (by > 0) {
        const double p = w + c / by;
        fy = by * std::max(ReaccionVoladizoLibre(p, Y2, Y1, c), p * (Y2 + Y1 / 2) + c);
      }
      break;
    }
    default:
      fx = (Y1 + Y2) / 2 * std::max(ReaccionDosVanosLibres(w, X1, X2), w * (X1 + X2) / 2);
      fy = (X1 + X2) / 2 * std::max(ReaccionDosVanosLibres(w, Y1, Y2), w * (Y1 + Y2) / 2);
      break;
  }
  return std::max(fx, fy);
}

double AceroPunzonamientoMaximo(const double (&F)[3], const double (&s)[3], double d, int ehe) {
  int n = 0;
  double Fmax = 0, smin = 0;
  for (int i = 0; i < 3; ++i) {
    if (!(F[i] > 0)) continue;
    Fmax = std::max(Fmax, F[i]);
    smin = n == 0 ? s[i] : std::min(smin, s[i]);
    ++n;
  }
  if (n == 0 || !(smin > 0)) return 0;
  const double k = ehe == 2008 ? 1.5 : 0.9;
  return std::min(static_cast<double>(n), k * d / smin) * Fmax;
}

}  // namespace zv
