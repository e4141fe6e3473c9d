#include "section_checker/esquema_cosido.h"

#include <algorithm>
#include <cmath>

namespace zv {

std::optional<std::array<LineaCosido, 5>> LineasCosido(double left, double ancho, double alto,
                                                       std::optional<double> separacion,
                                                       std::optional<double> angulo) {
  if (!separacion || !angulo || !(*separacion > 0) || !(*angulo > 0) || !std::isfinite(*angulo))
    return std::nullopt;
  constexpr double kCosPi = 3.14159265358979;
  // Whole bars per metre of joint, halves to even, drawn as two to five.
  const double n = std::clamp(std::nearbyint(std::min(100.0 / *separacion, 1e6)), 2.0, 5.0);
  const double paso = ancho / n;
  const double dx = *angulo <= 89 ? alto / std::tan(*angulo * kCosPi / 180.0) : 0.0;
  // A nearly flat bar would run far out of the drawing.
  if (!std::isfinite(dx) || std::fabs(dx) > 1e6) return std::nullopt;
  std::array<LineaCosido, 5> l;
  for (int i = 0; i < 5; ++i) {
    const double x = left + i * paso;
    l[static_cast<std::size_t>(i)] = {x <= left + ancho, x, x + dx};
  }
  return l;
}

}  // namespace zv
