#pragma once
// Pieces shared by the wind, snow and seismic engines and their pickers:
// how an engine refuses its inputs, the classic number-to-text of the result
// boxes and the line under the caret of a picker's list.
#include <string>
#include <string_view>
#include <vector>

#include "core/interaccion.h"
#include "core/numeros.h"

namespace zv {

// Why an engine did not compute. An engine that refuses changes nothing: the
// window shows the box and keeps every result and building-data value.
struct Rechazo {
  int mensaje = 0;  // number of the main text; 0 means nothing was refused
  std::string texto;
  std::string titulo;
  Icono icono = Icono::Exclamacion;
  explicit operator bool() const { return mensaje != 0; }
};

void MuestraRechazo(const Rechazo& r);

// The shortest text of a value with the user's separator and no trailing
// zeros ("0,7", "-0,36"), as the result boxes have always shown cp, cs and
// the snow load.
std::string TextoNumeroLocal(ValorNumerico v);

// The rule under the headings of the wind and seismic tables.
std::string RayaTabla();

// A picker's list: lines shown in a text box whose positions count every
// line break as two characters (CR LF), as the jump offsets are kept.
class TextoLista {
 public:
  TextoLista() = default;
  explicit TextoLista(std::vector<std::string> lineas);

  const std::vector<std::string>& Lineas() const { return lineas_; }
  // Position of the first character of line l (0-based).
  long Inicio(std::size_t l) const;
  // The line holding a caret at pos: it runs from just after the nearest
  // line break before the caret to just before the first one at or after
  // it. Positions past the end give the last line.
  std::size_t LineaEn(long pos) const;

 private:
  std::vector<std::string> lineas_;
  std::vector<long> inicios_;
};

// True when the text, blanks around it aside, is one plain number with an
// optional sign and a decimal comma or point. LeeNumero alone reads an empty
// box, or "12 m2", without complaint.
bool EsNumeroTexto(std::string_view t);

// Characters (not bytes) of a UTF-8 text.
std::size_t LargoCaracteres(std::string_view utf8);
// The last n characters of a UTF-8 text (all of it when shorter).
std::string UltimosCaracteres(std::string_view utf8, std::size_t n);

}  // namespace zv
