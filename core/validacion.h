#pragma once
// Input guards of the engineering routines. Where a classic runtime would
// stop with "Division by zero", C++ would go on with inf/NaN and a result
// that looks valid; these raise the same error instead.
#include <cmath>
#include <string>

#include "core/app_error.h"

namespace zv {

// v is a divisor or a size that must be positive: 0 raises error 11, a
// negative or non-finite value error 380.
inline double ExigePositivo(double v, const std::string& fuente) {
  if (v == 0.0) throw AppError(err::DivisionByZero, {}, fuente);
  if (!(v > 0.0) || !std::isfinite(v)) throw AppError(err::InvalidProperty, {}, fuente);
  return v;
}

// v may be 0 but never negative nor non-finite (error 380).
inline double ExigeNoNegativo(double v, const std::string& fuente) {
  if (!(v >= 0.0) || !std::isfinite(v)) throw AppError(err::InvalidProperty, {}, fuente);
  return v;
}

// Checked division with the source as a std::string.
inline double Divide(double num, double den, const std::string& fuente) {
  return Divide(num, den, fuente.c_str());
}

}  // namespace zv
