#include "core/globales.h"

namespace zv {
std::string SepDecimal = ",";
}  // namespace zv
