#include "core/redistribucion.h"

#include <algorithm>

namespace zv {

RedistribucionSeccion RedistribucionAdmisible(double omega) {
  const double xd = omega < 0.18 ? 1.1 * omega + 0.06 : 1.45 * omega;
  const double delta = 56.0 - 125.0 * xd;
  if (!(delta >= 0.0)) return {0.0, false};
  return {std::min(delta, 20.0), true};
}

}  // namespace zv
