#include "section_checker/coef_tiempo_talmor.h"

#include <algorithm>
#include <cmath>

#include "core/validacion.h"

namespace zv::talmor {

double CoefTiempoFlecha(double dia, const std::string& fuente) {
  ExigeNoNegativo(dia, fuente);
  const double t = dia / 30.0;  // months
  if (t == 0.0) return 0.0;
  if (t >= 60.0) return 2.0;
  double xi;
  if (t <= 1.0)
    xi = -0.6 * t * t + 1.3 * t;
  else if (t <= 6.0)
    xi = -(15.0 / 900.0) * t * t + (195.0 / 900.0) * t + 0.5;
  else
    xi = -0.000385802 * t * t + 0.0402777 * t + 0.972252;
  return std::min(std::trunc(100.0 * xi + 0.5) / 100.0, 2.0);
}

}  // namespace zv::talmor
