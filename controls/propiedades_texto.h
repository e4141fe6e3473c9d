#pragma once
// The text form of control properties as windows and their stored designs
// give them: integers and colours in decimal or &H..& hexadecimal, Booleans
// as -1/0 or True/False.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/colores_ole.h"

namespace zv {

std::optional<long long> LeeEnteroPropiedad(std::string_view texto);
// The same, only when it fits a 32-bit property.
std::optional<int> LeeEntero32(std::string_view texto);
// A number with '.' or ',' decimals, rounded half to even.
std::optional<long long> LeeNumeroRedondeado(std::string_view texto);
std::optional<bool> LeeBoolPropiedad(std::string_view texto);
inline std::string TextoBool(bool v) { return v ? "-1" : "0"; }
// Property names compare without regard to case.
bool MismoNombre(std::string_view a, std::string_view b);

// Applies a property setter to a text when the text is a value of its type;
// false (and nothing set) otherwise.
template <class O>
bool AplicaColor(O* o, void (O::*f)(std::uint32_t), std::string_view t) {
  auto c = LeeColorOle(t);
  if (c) (o->*f)(*c);
  return c.has_value();
}
template <class O>
bool AplicaEntero(O* o, void (O::*f)(int), std::string_view t) {
  auto v = LeeEntero32(t);
  if (v) (o->*f)(*v);
  return v.has_value();
}
template <class O>
bool AplicaBool(O* o, void (O::*f)(bool), std::string_view t) {
  auto v = LeeBoolPropiedad(t);
  if (v) (o->*f)(*v);
  return v.has_value();
}

// Reads an instance's stored design values: a key that is missing, or whose
// text is no value of its type, gives the default.
class LectorBolsa {
 public:
  explicit LectorBolsa(const std::map<std::string, std::string>& b) : b_(b) {}
  const std::string* Texto(const char* clave) const {
    auto it = b_.find(clave);
    return it == b_.end() ? nullptr : &it->second;
  }
  int Entero(const char* clave, int def) const {
    const std::string* v = Texto(clave);
    return (v ? LeeEntero32(*v) : std::nullopt).value_or(def);
  }
  std::uint32_t Color(const char* clave, std::uint32_t def) const {
    const std::string* v = Texto(clave);
    return (v ? LeeColorOle(*v) : std::nullopt).value_or(def);
  }
  bool Bool(const char* clave, bool def) const {
    const std::string* v = Texto(clave);
    return (v ? LeeBoolPropiedad(*v) : std::nullopt).value_or(def);
  }

 private:
  const std::map<std::string, std::string>& b_;
};

}  // namespace zv
