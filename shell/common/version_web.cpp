#include "shell/common/version_web.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/numeros.h"

namespace zv {


namespace {

// Word n (from 1) of a line whose words are separated by runs of blanks.
std::string Palabra(const std::string& linea, int n) {
  size_t i = 0;
  for (int k = 1;; ++k) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t') ++j;
    if (k == n) return linea.substr(i, j - i);
    if (j >= linea.size()) return {};
    i = j;
  }
}

// A version part: a whole number between 0 and 9999. Anything else (a
// fraction, a huge value, a word) makes the text invalid instead of
// comparing a number nobody meant.
std::optional<int> Parte(const std::string& palabra) {
  double v = 0;
  try {
    v = LeeNumero(std::string_view(palabra));
  } catch (const AppError&) {
    return std::nullopt;
  }
  if (!std::isfinite(v) || v < 0 || v > 9999 || v != std::floor(v)) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::string VersionWeb::Texto() const {
  std::string m = std::to_string(menor % 100);
  if (m.size() < 2) m = "0" + m;
  return std::to_string(mayor + menor / 100) + "." + m;
}

std::string LimpiaCh13(std::string texto) {
  if (!texto.empty() && texto.front() == '\r') texto.erase(0, 1);
  if (!texto.empty() && texto.back() == '\r') texto.pop_back();
  return texto;
}

std::optional<VersionWeb> LeeVersionWeb(std::string_view bytes, const std::string& palabra) {
  const std::string texto = Cp1252AUtf8(bytes);
  std::vector<std::string> lineas;
  size_t i = 0;
  while (lineas.size() < 4 && i <= texto.size()) {
    size_t j = texto.find('\n', i);
    if (j == std::string::npos) j = texto.size();
    std::string l = LimpiaCh13(texto.substr(i, j - i));
    // A CR LF blank line leaves a lone CR: blank all the same.
    if (!Palabra(l, 1).empty()) lineas.push_back(l);
    i = j + 1;
  }
  lineas.resize(4);
  if (Palabra(lineas[0], 2) != palabra) return std::nullopt;
  auto mayor = Parte(Palabra(lineas[1], 2));
  auto menor = Parte(Palabra(lineas[2], 2));
  if (!mayor || !menor) return std::nullopt;
  VersionWeb v;
  v.mayor = *mayor;
  v.menor = *menor;
  v.instalador = Palabra(lineas[3], 2);
  return v;
}

bool EsMasNueva(const VersionWeb& v, int mayor, int menor) {
  return v.mayor > mayor || (v.mayor == mayor && v.menor > menor);
}

bool EsDireccionWeb(std::string_view s) {
  auto empieza = [&](std::string_view p) {
    if (s.size() < p.size()) return false;
    for (size_t k = 0; k < p.size(); ++k)
      if (std::tolower(static_cast<unsigned char>(s[k])) != p[k]) return false;
    return true;
  };
  size_t resto = 0;
  if (empieza("https://"))
    resto = 8;
  else if (empieza("http://"))
    resto = 7;
  else
    return false;
  if (s.size() <= resto || s[resto] == '/') return false;
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  return true;
}

std::string DireccionInfoVer(const std::string& ruta_infover, bool modo_pruebas) {
  std::vector<std::string> l;
  try {
    l = LeeLineasCp1252(ruta_infover, 64u << 10);
  } catch (const AppError&) {
    return {};
  }
  const size_t n = modo_pruebas ? 1 : 0;
  if (l.size() <= n) return {};
  std::string d = l[n];
  while (!d.empty() && (d.back() == ' ' || d.back() == '\t')) d.pop_back();
  while (!d.empty() && (d.front() == ' ' || d.front() == '\t')) d.erase(0, 1);
  return EsDireccionWeb(d) ? d : std::string();
}

}  // namespace zv
