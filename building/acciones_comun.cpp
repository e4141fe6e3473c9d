#include "building/acciones_comun.h"

#include <algorithm>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/globales.h"

namespace zv {

void MuestraRechazo(const Rechazo& r) {
  if (!r) return;
  UI().MsgBox(r.texto, Botones::Ok, r.icono, r.titulo);
}

std::string TextoNumeroLocal(ValorNumerico v) { return FormatoLibreUsuario(v); }

std::string RayaTabla() { return "  ------\t" + std::string(61, '-'); }

TextoLista::TextoLista(std::vector<std::string> lineas) : lineas_(std::move(lineas)) {
  long pos = 0;
  inicios_.reserve(lineas_.size());
  for (const auto& l : lineas_) {
    inicios_.push_back(pos);
    pos += static_cast<long>(LargoCaracteres(l)) + 2;
  }
}

long TextoLista::Inicio(std::size_t l) const {
  if (l >= inicios_.size()) throw AppError(err::Subscript, {}, "TextoLista::Inicio");
  return inicios_[l];
}

std::size_t TextoLista::LineaEn(long pos) const {
  if (inicios_.empty()) return 0;
  auto it = std::upper_bound(inicios_.begin(), inicios_.end(), pos);
  if (it == inicios_.begin()) return 0;
  return static_cast<std::size_t>(it - inicios_.begin() - 1);
}

bool EsNumeroTexto(std::string_view t) {
  std::size_t i = 0, n = t.size();
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  bool cifras = false, separador = false;
  for (; i < n; ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      cifras = true;
    } else if ((c == ',' || c == '.') && !separador) {
      separador = true;
    } else {
      return false;
    }
  }
  return cifras;
}

std::size_t LargoCaracteres(std::string_view utf8) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    SiguienteCodigo(utf8, pos);
    ++n;
  }
  return n;
}

std::string UltimosCaracteres(std::string_view utf8, std::size_t n) {
  std::vector<std::size_t> inicios;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    inicios.push_back(pos);
    SiguienteCodigo(utf8, pos);
  }
  if (inicios.size() <= n) return std::string(utf8);
  return std::string(utf8.substr(inicios[inicios.size() - n]));
}

}  // namespace zv
