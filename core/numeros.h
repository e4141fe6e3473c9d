#pragma once
// Reading and formatting of numbers. Every number a user types, and every
// number text read back from a file or the settings, goes through LeeNumero;
// every number shown, listed or written goes through one of the Formato*
// routines. Nothing here depends on the process locale (Qt sets it from the
// environment): the user's separator is SepDecimal, files always use '.'.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zv {

// A value to format together with the significant digits it carries: 15 for
// a double, 7 for a float. Values described as single precision are stored
// as float, and must round and list as the 7-digit value the user saw
// (2.675f is 2.6749999523... as a double, but 2.675000 as a float).
// clang-format off
struct ValorNumerico {
  // Implicit on purpose: callers pass plain numbers.
  template <class T>
    requires std::is_arithmetic_v<T>
  ValorNumerico(T v) : valor(static_cast<double>(v)), cifras(std::is_same_v<T, float> ? 7 : 15) {}
  double valor;
  int cifras;
};
// clang-format on

// Reads the leading number of texto: a decimal comma or point, blanks, tabs
// and line feeds ignored wherever they stand, optional exponent (E, e, D, d),
// '&H'/'&O' for hexadecimal/octal. Text with no number at its start reads 0;
// reading stops at the first character that cannot continue the number.
// The first ',' of texto is replaced by '.' in the caller's variable.
// Never throws on malformed text; a number beyond the range of a double
// raises AppError 6 (never inf).
double LeeNumero(std::string& texto);
// Same reading for a text that is not to be changed.
double LeeNumero(std::string_view texto);
// The same reading for callers that must not raise (a sketch drawing from
// what it can read, a range check): nothing for a number beyond a double.
std::optional<double> LeeNumeroSiCabe(std::string_view texto);
// Whether the whole of texto is one decimal number as LeeNumero reads it:
// an optional sign, digits with at most one decimal comma or point, an
// optional exponent (E, e, D, d with digits); blanks, tabs and line feeds
// anywhere. Empty text, words, a second separator ("1.500,5"), trailing
// characters ("12abc", "1e") and the '&H' forms are not: LeeNumero would
// read a part of them as a value the user never typed.
bool EsTextoNumerico(std::string_view texto);

// Patterns "0", "0.0", "0.00", "0.00 e+00" with SepDecimal as separator.
// Halves are rounded away from zero on the value's decimal form (15 or 7
// significant digits), so 2.675 gives '2,68' though its double is below it.
// A non-finite value raises AppError 6.
std::string FormatoEntero(ValorNumerico v);
std::string FormatoDec1(ValorNumerico v);
std::string FormatoDec2(ValorNumerico v);
std::string FormatoCientifico(ValorNumerico v);
// "0.0" and "0.00" always with '.': file headers and file values.
std::string FormatoDec1Punto(ValorNumerico v);
std::string FormatoDec2Punto(ValorNumerico v);
// Shortest text of the value with '.', 15 (double) or 7 (float) significant
// digits, trailing zeros dropped; exponent form ("1.234568E+07", "1E-05")
// below 1E-04 and from 1E+15 (1E+07 for a float). Only a leading '.' gets a
// zero: 0.5 gives '0.5' but -0.5 gives '-.5' (both read back by LeeNumero).
std::string FormatoLibre(ValorNumerico v);
// The same shortest text as the user reads it: SepDecimal as separator and a
// zero before the separator of a negative fraction ("-0,5"). The one routine
// for a typed number shown with the user's separator.
std::string FormatoLibreUsuario(ValorNumerico v);

// x rounded to n decimals (n < 0: tens, hundreds...), halves away from zero,
// on the double product x * 10^n: -1.005 with n = 2 gives -1. Raises
// AppError 6 when the product overflows.
double Redondea(double x, int n = 0);

template <class T>
void Intercambia(T& a, T& b) {
  using std::swap;
  swap(a, b);
}

// The largest of three; on equal values the earlier argument wins.
template <class A, class B, class C>
std::common_type_t<A, B, C> Max3(A a, B b, C c) {
  std::common_type_t<A, B, C> m = a;
  if (b > m) m = b;
  if (c > m) m = c;
  return m;
}

// One fixed-width line of numbers from a template of '#'/'.'/'^' fields
// (the joist catalogue lines). Fields take the values in order; missing
// values count as 0. A field that outgrows its width widens the line.
// More than 13 fields (or values) raise AppError 9.
std::string PrintUsing(std::string_view plantilla, std::initializer_list<double> valores = {});

// The value formatted with a pattern of '#' (digit when needed), '0' (digit
// always), '.' (decimal point, written '.'), 'E+00'/'e-00' (exponent) and
// literal characters; leading blanks of the pattern are ignored.
std::string FormatoPunto(ValorNumerico v, std::string_view patron);

// Conversions with the classic rounding and range rules: halves to even
// (2.5 -> 2, 3.5 -> 4); a value outside the type's range, or NaN, raises
// AppError 6 instead of wrapping.
std::int16_t CInt(double x);
std::int32_t CLng(double x);
// To single precision; raises AppError 6 when the value overflows a float.
float CSng(double x);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG),
// for programs without a window system that must write numbers as the
// windows do; "." when the locale is unknown. Changes no process locale.
std::string SeparadorDecimalDelEntorno();

}  // namespace zv
