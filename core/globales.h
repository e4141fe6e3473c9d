#pragma once
// Program-wide state shared by windows and calculations.
#include <string>

namespace zv {
// The user's decimal separator, found once at start-up from the locale.
// Every user-visible number uses it; files always use '.'.
extern std::string SepDecimal;
}  // namespace zv
