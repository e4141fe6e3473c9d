#include "core/ehe_anclaje.h"

#include <algorithm>
#include <cmath>

#include "core/materiales.h"

namespace zv {

int FactorAnclaje(double fck, double fyk) {
  const bool b400 = EsB400S(fyk);
  const double f = fck / 100.0;
  const int m25 = b400 ? 12 : 15;
  if (f >= 45.0) return b400 ? 7 : 10;
  if (f >= 40.0) return b400 ? 8 : 11;
  if (f >= 35.0) return b400 ? 9 : 12;
  if (f >= 30.0) return b400 ? 10 : 13;
  if (f >= 25.0) return m25;
  if (!(f > 0.0)) return m25;  // callers refuse a zero grade before this
  // Bond strength goes with fck^(2/3) (EHE art. 66.5.1), so m with its inverse.
  // The small allowance keeps 12*(25/20)^(2/3) = 13.92 from rounding past 14
  // through binary noise, never a whole step.
  const double m = m25 * std::pow(25.0 / f, 2.0 / 3.0);
  const double arriba = std::ceil(m - 1e-9);
  return arriba > 1e6 ? 1000000 : static_cast<int>(arriba);
}

double anclajes(double phi_cm, int posicion, double fck, double fyk) {
  const double m = FactorAnclaje(fck, fyk);
  const double fy = fyk / 100.0;  // N/mm2
  if (posicion == 1) return std::max(m * phi_cm * phi_cm, fy * phi_cm / 20.0);
  return std::max(1.4 * m * phi_cm * phi_cm, fy * phi_cm / 14.0);
}

}  // namespace zv
