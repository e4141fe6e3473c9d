#pragma once
// The text form of control properties as windows and their stored designs
// give them: integers and colours in decimal or &H..& hexadecimal, Booleans
// as -1/0 or True/False.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

std::optional<long long> LeeEnteroPropiedad(std::string_view texto);
// A number with '.' or ',' decimals, rounded half to even.
std::optional<long long> LeeNumeroRedondeado(std::string_view texto);
std::optional<bool> LeeBoolPropiedad(std::string_view texto);
inline std::string TextoBool(bool v) { return v ? "-1" : "0"; }
// Property names compare without regard to case.
bool MismoNombre(std::string_view a, std::string_view b);

}  // namespace zv
