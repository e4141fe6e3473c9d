#include "core/cota_flecha_fisurada.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// The bars' modulus (t/m2), written here and not read from the checks'.
constexpr double kEsCota = 2.0e7;

double EcCota(double fck) { return 100.0 * 8500.0 * std::cbrt(fck / 100.0 + 8.0); }
}  // namespace

std::optional<double> InerciaFisuradaCota(const SeccionFisuradaCota& s) {
  if (!(s.b > 0.0) || !(s.d > 0.0) || !(s.As > 0.0) || !(s.fck > 0.0)) return std::nullopt;
  const double n = kEsCota / EcCota(s.fck);
  const double Ac = s.As_comp > 0.0 ? s.As_comp : 0.0;
  // (b/2) x2 + n (As + A's) x - n (As d + A's d') = 0
  const double A = s.b / 2.0, B = n * (s.As + Ac), C = -n * (s.As * s.d + Ac * s.d_prima);
  const double x = (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
  return s.b * x * x * x / 3.0 + n * s.As * (s.d - x) * (s.d - x) +
         n * Ac * (x - s.d_prima) * (x - s.d_prima);
}

double LambdaCota(const SeccionFisuradaCota& s) {
  const double rho = s.b > 0.0 && s.d > 0.0 ? std::max(s.As_comp, 0.0) / (s.b * s.d) : 0.0;
  return 2.0 / (1.0 + 50.0 * rho);
}

std::optional<double> FiguraFlechaFisuradaCota(const SeccionFisuradaCota& s, double M0,
                                               double L) {
  const auto If = InerciaFisuradaCota(s);
  if (!If || !(*If > 0.0) || !(M0 > 0.0) || !(L > 0.0)) return std::nullopt;
  return 48.0 * EcCota(s.fck) * *If / (50.0 * LambdaCota(s) * M0 * L);
}

}  // namespace zv
