#include "core/mensajes.h"

#include <array>

#include "core/app_error.h"

namespace zv {

namespace {
std::array<std::string, MsgMax + 1>& Tabla() {
  static std::array<std::string, MsgMax + 1> t;
  return t;
}
}  // namespace

std::string& Msg(int n) {
  if (n < 0 || n > MsgMax) throw AppError(err::Subscript, {}, "Msg");
  return Tabla()[static_cast<size_t>(n)];
}

}  // namespace zv
