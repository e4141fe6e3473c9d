/*
 * Parses control property text. Integers are read in decimal or, when they start with '&', through
 * LeeColorOle; they can be narrowed to 32 bits. Numbers with either decimal separator are rounded
 * to an integer, and Booleans are read from words or integers. Every reader trims spaces and tabs
 * first and gives nullopt rather than a partial value.
 */
#include "controls/propiedades_texto.h"

#include <charconv>
#include <cstdint>
#include <cmath>

#include "controls/boton_logica.h"
#include "core/colores_ole.h"

namespace zv {

namespace {
std::string_view Recorta(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}
}  // namespace

std::optional<long long> LeeEnteroPropiedad(std::string_view texto) {
  texto = Recorta(texto);
  // The size check sends a lone "&" to from_chars, where it fails.
  if (texto.size() > 1 && texto[0] == '&') {
    auto c = LeeColorOle(texto);
    if (!c) return std::nullopt;
    // A value with the top bit set comes out negative: 0xFFFFFFFF gives -1.
    return static_cast<long long>(static_cast<std::int32_t>(*c));  // &H..& is a signed Long
  }
  long long v = 0;
  auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // The whole text must be consumed: "12x" and "" fail, as does "+5", since from_chars takes no
  // leading plus.
  if (texto.empty() || ec != std::errc() || p != texto.data() + texto.size()) return std::nullopt;
  return v;
}

std::optional<int> LeeEntero32(std::string_view texto) {
  auto v = LeeEnteroPropiedad(texto);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<long long> LeeNumeroRedondeado(std::string_view texto) {
  std::string t(Recorta(texto));
  for (auto& ch : t) {
    if (ch == ',') ch = '.';
  }
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The 1e15 bound keeps the rounded value well inside long long.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v) ||
      std::fabs(v) > 1e15)
    return std::nullopt;
  return RedondeaPar(v);
}

std::optional<bool> LeeBoolPropiedad(std::string_view texto) {
  texto = Recorta(texto);
  if (MismoNombre(texto, "true") || MismoNombre(texto, "verdadero")) return true;
  if (MismoNombre(texto, "false") || MismoNombre(texto, "falso")) return false;
  // Any nonzero integer is true: "-1" gives true, "0" false.
  if (auto n = LeeEnteroPropiedad(texto)) return *n != 0;
  return std::nullopt;
}

bool MismoNombre(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto low = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (low(a[i]) != low(b[i])) return false;
  }
  return true;
}

}  // namespace zv
