#include "foundations/presion_terreno.h"

#include <cmath>

#include "core/app_error.h"

namespace zv {

PresionTerreno PresionReferenciaTerreno(double V, double B, double e) {
  if (!std::isfinite(V) || !std::isfinite(B) || !std::isfinite(e))
    throw AppError(err::Overflow, {}, "PresionReferenciaTerreno");
  if (B <= 0) throw AppError(err::DivisionByZero, {}, "PresionReferenciaTerreno");
  e = std::abs(e);
  PresionTerreno p;
  if (e >= B / 2) {
    p.fuera = true;
    return p;
  }
  if (e <= B / 6) {
    p.sigma = V / B * (1 + 3 * e / B);
  } else {
    p.triangular = true;
    p.sigma = V / (B - 2 * e);
  }
  return p;
}

}  // namespace zv
