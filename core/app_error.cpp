#include "core/app_error.h"

#include <cmath>

namespace zv {

std::string DescripcionError(int number) {
  switch (number) {
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::Subscript: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::TypeMismatch: return "Type mismatch";
    case err::Internal: return "Internal error";
    case err::FileNotFound: return "File not found";
    case err::InputPastEnd: return "Input past end of file";
    case err::PermissionDenied: return "Permission denied";
    case err::PathAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::InvalidProperty: return "Invalid property value";
    default: return {};
  }
}

AppError::AppError(int number, std::string description, std::string source)
    : std::runtime_error(description.empty() ? DescripcionError(number) : description),
      number_(number),
      description_(description.empty() ? DescripcionError(number) : std::move(description)),
      source_(std::move(source)) {}

double Divide(double num, double den, const char* source) {
  if (den == 0.0 || !std::isfinite(den) || !std::isfinite(num))
    throw AppError(err::DivisionByZero, {}, source);
  double r = num / den;
  if (!std::isfinite(r)) throw AppError(err::Overflow, {}, source);
  return r;
}

double Finite(double v, const char* source) {
  if (!std::isfinite(v)) throw AppError(err::Overflow, {}, source);
  return v;
}

}  // namespace zv
