#pragma once
// The one error type the whole suite raises. It carries the classic run-time
// error numbers so that the error window and its report read as users and
// support staff know them.
#include <stdexcept>
#include <string>

namespace zv {

namespace err {
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int Subscript = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int Internal = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidProperty = 380;
}  // namespace err

// Standard description of a classic error number ("" when unknown).
std::string DescripcionError(int number);

class AppError : public std::runtime_error {
 public:
  AppError(int number, std::string description = {}, std::string source = {});
  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }
  const std::string& source() const noexcept { return source_; }
  void set_source(std::string s) { source_ = std::move(s); }

 private:
  int number_;
  std::string description_;
  std::string source_;
};

// Checked arithmetic: where a classic runtime stops with "Division by zero"
// or "Overflow", C++ would go on with inf/NaN. These raise instead.
double Divide(double num, double den, const char* source = "");
// Raises AppError(6) when v is not finite.
double Finite(double v, const char* source = "");

}  // namespace zv
