/*
 * Converts between numbers and text. Descompone turns a double into its significant decimal
 * digits, FormateaPatron rounds those digits and lays them into a '0'/'#' pattern, and the
 * Formato* wrappers choose the pattern and the separator. LeeDesde parses text that may have
 * blanks between digits, a '&H'/'&O' prefix or an E/D exponent; the LeeNumero overloads differ
 * only in how a comma is handled. PrintUsing splits a template into fields and formats each one
 * through FormatoPunto. The integer conversions round halves to even, and any result out of range
 * raises an AppError.
 */
#include "core/numeros.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/app_error.h"
#include "core/globales.h"

namespace zv {

namespace {

// ---------------------------------------------------------------------------
// Decimal form of a value: 0.d1d2d3... x 10^punto, digits without trailing
// zeros (empty for zero). All formatting rounds this form, never the binary
// double, so that what the user sees as 2.675 rounds as 2.675.
struct Decimal {
  // The sign is kept apart from the digits; signbit makes -0.0 negative too, although zero has no
  // digits.
  bool negativo = false;
  std::string cifras;
  // The power of ten that places the point: 2.675 is "2675" with punto 1, and 0.05 is "5" with
  // punto -1.
  int punto = 0;
};

// Empty digits always come with punto 0, and the other helpers read that as zero.
void QuitaCerosFinales(Decimal& d) {
  while (!d.cifras.empty() && d.cifras.back() == '0') d.cifras.pop_back();
  if (d.cifras.empty()) d.punto = 0;
}

// Precision in scientific form counts digits after the point, hence cifras - 1. A cifras of 7 goes
// through float, so a single value shows its own short digits. For example, 2.675 with 15 digits
// gives "2.67500000000000e+00", whose digits are trimmed to "2675" with punto 1.
Decimal Descompone(const ValorNumerico& v, const char* origen) {
  if (!std::isfinite(v.valor)) throw AppError(err::Overflow, {}, origen);
  Decimal d;
  d.negativo = std::signbit(v.valor);
  // Zero returns with no digits and punto 0 but keeps its sign.
  if (v.valor == 0.0) return d;
  char buf[64];
  std::to_chars_result r = v.cifras == 7
                               ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v.valor),
                                               std::chars_format::scientific, 6)
                               : std::to_chars(buf, buf + sizeof buf, v.valor,
                                               std::chars_format::scientific, v.cifras - 1);
  const char* p = buf;
  if (*p == '-') ++p;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') d.cifras.push_back(*p);
  int exp = 0;
  if (p < r.ptr) {
    ++p;
    // from_chars does not accept a leading '+', so it is skipped.
    if (*p == '+') ++p;
    std::from_chars(p, r.ptr, exp);
  }
  // d.ddd×10^exp is 0.dddd×10^(exp+1).
  d.punto = exp + 1;
  QuitaCerosFinales(d);
  return d;
}

// Keeps the first `quedan` digits, rounding half away from zero (the digits
// are the magnitude, so rounding up is away from zero for either sign).
void RedondeaCifras(Decimal& d, int quedan) {
  if (quedan >= static_cast<int>(d.cifras.size())) return;
  // A negative quedan means the value lies below the kept places, so it becomes zero. For example,
  // 0.0004 with two decimals has punto -3, which gives quedan -1.
  if (quedan < 0) {
    d.cifras.clear();
    d.punto = 0;
    return;
  }
  // Only the first dropped digit decides: "2675" keeping 3 drops a '5' and becomes "268".
  bool sube = d.cifras[static_cast<size_t>(quedan)] >= '5';
  d.cifras.resize(static_cast<size_t>(quedan));
  if (sube) {
    int i = quedan - 1;
    while (i >= 0 && d.cifras[static_cast<size_t>(i)] == '9')
      d.cifras[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.cifras[static_cast<size_t>(i)];
    } else {
      // Every kept digit was 9, or no digit was kept, so a new leading 1 moves up one place. For
      // example, 0.995 to two decimals: "99" carries to "00", becomes "100" with punto 1, and is
      // trimmed to 1. Likewise 0.006 with quedan 0 becomes "1" with punto -1.
      d.cifras.insert(d.cifras.begin(), '1');
      ++d.punto;
    }
  }
  QuitaCerosFinales(d);
}

// Digits of the integer part, without leading zeros ("" for |v| < 1).
std::string CifrasEnteras(const Decimal& d) {
  if (d.punto <= 0) return {};
  std::string s = d.cifras.substr(0, static_cast<size_t>(d.punto));
  // Zeros are padded when punto passes the digits: "12" with punto 4 gives "1200".
  s.resize(static_cast<size_t>(d.punto), '0');
  return s;
}

// The first n digits after the decimal point.
std::string CifrasDecimales(const Decimal& d, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    // A negative j is a zero between the point and the first digit: 0.05 with n = 2 gives "05".
    int j = d.punto + i;
    s.push_back(j >= 0 && j < static_cast<int>(d.cifras.size()) ? d.cifras[static_cast<size_t>(j)]
                                                                : '0');
  }
  return s;
}

bool EsCifra(char c) { return c == '0' || c == '#'; }

// A format pattern: integer section, optional decimal point, decimal
// section, optional exponent, trailing literal text. Characters other than
// '0', '#' and the first '.' are literal and written where they stand.
struct Patron {
  // These are views into the string given to AnalizaPatron and are valid only while that string
  // lives.
  std::string_view entera, decimal, tras_exponente;
  bool con_punto = false;
  bool con_exponente = false;
  char letra_e = 'E';
  bool signo_siempre = false;
  int cifras_exponente = 0;
};

Patron AnalizaPatron(std::string_view p) {
  Patron r;
  size_t fin_mantisa = p.size();
  // The first E or e that is followed by a sign and a '0'/'#' starts the exponent. For example,
  // "0.00 e+00" gives entera "0", decimal "00 " (the blank stays as a literal), letter 'e', a sign
  // always shown, and two exponent places.
  for (size_t i = 0; i + 2 < p.size(); ++i) {
    if ((p[i] == 'E' || p[i] == 'e') && (p[i + 1] == '+' || p[i + 1] == '-') && EsCifra(p[i + 2])) {
      r.con_exponente = true;
      r.letra_e = p[i];
      r.signo_siempre = p[i + 1] == '+';
      size_t j = i + 2;
      while (j < p.size() && EsCifra(p[j])) {
        if (p[j] == '0') ++r.cifras_exponente;
        ++j;
      }
      fin_mantisa = i;
      r.tras_exponente = p.substr(j);
      break;
    }
  }
  std::string_view mantisa = p.substr(0, fin_mantisa);
  size_t punto = mantisa.find('.');
  if (punto == std::string_view::npos) {
    r.entera = mantisa;
  } else {
    r.con_punto = true;
    r.entera = mantisa.substr(0, punto);
    r.decimal = mantisa.substr(punto + 1);
  }
  return r;
}

int CuentaCifras(std::string_view s) {
  int n = 0;
  for (char c : s) n += EsCifra(c) ? 1 : 0;
  return n;
}

// Integer digits into the integer section, right to left: a '0' place
// without a digit shows '0', a '#' place nothing; digits beyond the places
// go in front of the leftmost one (integer digits are never cut).
std::string ColocaEnteras(std::string_view seccion, const std::string& cifras) {
  int plazas = CuentaCifras(seccion);
  // With no digit places, the digits follow the literal text; for a value below one they are "".
  if (plazas == 0) return std::string(seccion) + cifras;
  std::string out;
  int g = static_cast<int>(cifras.size());
  int j = 0;  // place counted from the right
  for (size_t k = seccion.size(); k-- > 0;) {
    char c = seccion[k];
    if (!EsCifra(c)) {
      out.insert(out.begin(), c);
      continue;
    }
    std::string trozo;
    if (j < g)
      trozo = cifras[static_cast<size_t>(g - 1 - j)];
    else if (c == '0')
      trozo = "0";
    // Surplus digits go before the leftmost place: "00" with "1234" gives "1234".
    if (j == plazas - 1 && g > plazas)
      trozo = cifras.substr(0, static_cast<size_t>(g - plazas)) + trozo;
    out.insert(0, trozo);
    ++j;
  }
  return out;
}

// Decimal digits into the decimal section, left to right; trailing zeros on
// '#' places are dropped.
std::string ColocaDecimales(std::string_view seccion, const std::string& cifras) {
  size_t mostradas = cifras.size();
  {
    // Scans from the right, dropping a zero while its place is '#'. For example, "0##" with "500"
    // keeps only "5".
    size_t k = seccion.size();
    size_t i = cifras.size();
    while (i > 0) {
      while (k > 0 && !EsCifra(seccion[k - 1])) --k;
      if (k == 0 || seccion[k - 1] != '#' || cifras[i - 1] != '0') break;
      --k;
      --i;
    }
    mostradas = i;
  }
  std::string out;
  size_t i = 0;
  for (char c : seccion) {
    if (!EsCifra(c)) {
      out.push_back(c);
    } else {
      if (i < mostradas) out.push_back(cifras[i]);
      ++i;
    }
  }
  return out;
}

std::string TextoEntero(long long v, int minimo) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < minimo) s.insert(0, static_cast<size_t>(minimo) - s.size(), '0');
  return s;
}

// Decision: a value that rounds to zero shows no minus sign (-0.001 with
// "0.00" gives '0.00'), so a listing never shows '-0.00' next to '0.00'.
std::string FormateaPatron(const ValorNumerico& v, std::string_view patron, std::string_view sep,
                           const char* origen) {
  while (!patron.empty() && patron.front() == ' ') patron.remove_prefix(1);
  Decimal d = Descompone(v, origen);
  Patron p = AnalizaPatron(patron);
  int decimales = CuentaCifras(p.decimal);
  std::string enteras, fraccion, exponente;
  if (p.con_exponente) {
    // The value is rounded to plazas + decimales significant digits and the point is moved after
    // plazas digits; e makes up for the move. For example, 123.456 with "0.00 e+00" becomes "123"
    // with e = 2, and prints "1,23 e+02" when SepDecimal is ",".
    int plazas = std::max(1, CuentaCifras(p.entera));
    int e = 0;
    // Zero keeps exponent 0.
    if (!d.cifras.empty()) {
      RedondeaCifras(d, plazas + decimales);
      e = d.punto - plazas;
      d.punto = plazas;
    }
    enteras = CifrasEnteras(d);
    fraccion = CifrasDecimales(d, decimales);
    exponente.push_back(p.letra_e);
    if (e < 0)
      exponente.push_back('-');
    else if (p.signo_siempre)
      exponente.push_back('+');
    exponente += TextoEntero(std::abs(e), std::max(1, p.cifras_exponente));
  } else {
    // Keeps digits up to decimales places after the point. For small values d.punto + decimales
    // can be 0 or negative, which RedondeaCifras handles.
    RedondeaCifras(d, d.punto + decimales);
    enteras = CifrasEnteras(d);
    fraccion = CifrasDecimales(d, decimales);
  }
  std::string out;
  if (d.negativo && !d.cifras.empty()) out.push_back('-');
  out += ColocaEnteras(p.entera, enteras);
  if (p.con_punto) {
    out += sep;
    out += ColocaDecimales(p.decimal, fraccion);
  }
  out += exponente;
  out += p.tras_exponente;
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n'; }

double LeeDesde(std::string_view t, size_t coma) {
  const size_t n = t.size();
  size_t i = 0;
  // salta runs before each character, so "1 234" reads as 1234.
  auto salta = [&] {
    while (i < n && EsBlanco(t[i])) ++i;
  };
  auto car = [&](size_t k) { return k == coma ? '.' : t[k]; };

  salta();
  // An '&' followed by any other letter falls through to the decimal reading, which stops at '&'
  // and gives 0.
  if (i + 1 < n && t[i] == '&') {
    char tipo = t[i + 1];
    int base = (tipo == 'H' || tipo == 'h') ? 16 : (tipo == 'O' || tipo == 'o') ? 8 : 0;
    if (base != 0) {
      // Read as the plain whole number: '&HFFFF' is 65535, not the -1 a
      // 16-bit reading would give, which would be a wrong value to a user.
      i += 2;
      double v = 0;
      for (;; ++i) {
        salta();
        if (i >= n) break;
        char c = t[i];
        int dig = (c >= '0' && c <= '9')                 ? c - '0'
                  : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                         : -1;
        // The reading stops at the first character that is not a digit of the base; "&H" with no
        // digits gives 0.
        if (dig < 0 || dig >= base) break;
        v = v * base + dig;
        if (!std::isfinite(v)) throw AppError(err::Overflow, {}, "LeeNumero");
      }
      return v;
    }
  }

  bool negativo = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) {
    negativo = t[i] == '-';
    ++i;
  }
  std::string mantisa;
  bool con_punto = false;
  int enteras = 0;        // digits before the point
  int ceros_delante = 0;  // leading zeros of the digits
  bool algun_significativo = false;
  for (;; ++i) {
    salta();
    if (i >= n) break;
    char c = car(i);
    if (c >= '0' && c <= '9') {
      mantisa.push_back(c);
      if (!con_punto) ++enteras;
      if (c != '0')
        algun_significativo = true;
      else if (!algun_significativo)
        ++ceros_delante;
    } else if (c == '.' && !con_punto) {
      con_punto = true;
      mantisa.push_back('.');
    } else {
      break;
    }
  }
  // A sign or a point with no digit reads as 0.
  if (mantisa.size() == (con_punto ? 1u : 0u)) return 0.0;  // no digit at all

  long long exp = 0;
  salta();
  // Blanks may follow the letter. A letter with no digits after it means exponent 0, so "1e" reads
  // as 1.
  if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    size_t j = i + 1;
    while (j < n && EsBlanco(t[j])) ++j;
    bool exp_neg = false;
    if (j < n && (t[j] == '+' || t[j] == '-')) {
      exp_neg = t[j] == '-';
      ++j;
    }
    bool con_cifras = false;
    for (;; ++j) {
      while (j < n && EsBlanco(t[j])) ++j;
      if (j >= n || t[j] < '0' || t[j] > '9') break;
      con_cifras = true;
      // Saturate: far beyond any double, and no overflow of the counter.
      if (exp < 1000000) exp = exp * 10 + (t[j] - '0');
    }
    if (con_cifras && exp_neg) exp = -exp;
    if (!con_cifras) exp = 0;
  }
  // All-zero digits give +0 whatever the exponent or sign, and never reach from_chars.
  if (!algun_significativo) return 0.0;

  // The number is rebuilt as "<digits>e<exp>"; for example "-,5" through the view overload becomes
  // "0.5e0" and then -0.5.
  std::string texto = mantisa;
  if (texto.front() == '.') texto.insert(texto.begin(), '0');
  if (texto.back() == '.') texto.pop_back();
  texto += 'e';
  texto += std::to_string(exp);
  double v = 0;
  auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (r.ec == std::errc::result_out_of_range || !std::isfinite(v)) {
    // Decimal magnitude of the first significant digit decides between
    // overflow (an error: never inf) and underflow (reads as 0).
    long long magnitud = static_cast<long long>(enteras) - ceros_delante + exp;
    if (magnitud > 0) throw AppError(err::Overflow, {}, "LeeNumero");
    return 0.0;
  }
  return negativo ? -v : v;
}

}  // namespace

// Rewrites the caller's string, turning its first comma into '.', and then parses it with no comma
// index.
double LeeNumero(std::string& texto) {
  size_t coma = texto.find(',');
  if (coma != std::string::npos) texto[coma] = '.';
  return LeeDesde(texto, std::string_view::npos);
}

// Reads only the first comma as the point and leaves the text as it is.
double LeeNumero(std::string_view texto) { return LeeDesde(texto, texto.find(',')); }

// Any AppError from the reading, overflow included, becomes nullopt.
std::optional<double> LeeNumeroSiCabe(std::string_view texto) {
  try {
    return LeeNumero(texto);
  } catch (const AppError&) {
    return std::nullopt;
  }
}

// This check is stricter than LeeNumero. With blanks removed, the whole text must be an optional
// sign, digits with at most one '.' or ',', and an optional exponent with digits; "1e" and "."
// fail, ",5" passes, and '&H' is never numeric.
bool EsTextoNumerico(std::string_view texto) {
  std::string t;
  for (char c : texto)
    if (!EsBlanco(c)) t.push_back(c);
  std::size_t i = 0;
  const std::size_t n = t.size();
  auto cifras = [&] {
    const std::size_t desde = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    return i - desde;
  };
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t total = cifras();
  if (i < n && (t[i] == '.' || t[i] == ',')) {
    ++i;
    total += cifras();
  }
  if (total == 0) return false;
  if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (cifras() == 0) return false;
  }
  return i == n;
}

// ---------------------------------------------------------------------------

std::string FormatoEntero(ValorNumerico v) {
  // These wrappers differ only in pattern and separator; the Punto forms always use '.', and the
  // others use SepDecimal.
  return FormateaPatron(v, "0", SepDecimal, "FormatoEntero");
}
std::string FormatoDec1(ValorNumerico v) {
  return FormateaPatron(v, "0.0", SepDecimal, "FormatoDec1");
}
std::string FormatoDec2(ValorNumerico v) {
  return FormateaPatron(v, "0.00", SepDecimal, "FormatoDec2");
}
std::string FormatoCientifico(ValorNumerico v) {
  return FormateaPatron(v, "0.00 e+00", SepDecimal, "FormatoCientifico");
}
std::string FormatoDec1Punto(ValorNumerico v) {
  return FormateaPatron(v, "0.0", ".", "FormatoDec1Punto");
}
std::string FormatoDec2Punto(ValorNumerico v) {
  return FormateaPatron(v, "0.00", ".", "FormatoDec2Punto");
}
std::string FormatoPunto(ValorNumerico v, std::string_view patron) {
  return FormateaPatron(v, patron, ".", "FormatoPunto");
}

// Gives the shortest form of the significant digits, and zero of either sign gives "0". It
// switches to scientific form when the decimal exponent is below -4 or at least v.cifras: with 15
// digits, 1e15 gives "1E+15" and 0.00001 gives "1E-05".
std::string FormatoLibre(ValorNumerico v) {
  Decimal d = Descompone(v, "FormatoLibre");
  if (d.cifras.empty()) return "0";
  std::string out = d.negativo ? "-" : "";
  int e10 = d.punto - 1;
  if (e10 < -4 || e10 >= v.cifras) {
    out += d.cifras[0];
    if (d.cifras.size() > 1) {
      out += '.';
      out.append(d.cifras, 1);
    }
    out += e10 < 0 ? "E-" : "E+";
    out += TextoEntero(std::abs(e10), 2);
    return out;
  }
  std::string enteras = CifrasEnteras(d);
  int decimales = static_cast<int>(d.cifras.size()) - d.punto;
  // A positive value below one shows '0.5'; a negative one keeps the classic
  // bare '-.5' (LeeNumero reads both).
  if (enteras.empty() && !d.negativo) enteras = "0";
  out += enteras;
  if (decimales > 0) {
    out += '.';
    out += CifrasDecimales(d, decimales);
  }
  return out;
}

std::string FormatoLibreUsuario(ValorNumerico v) {
  std::string t = FormatoLibre(v);
  // "-.5" becomes "-0.5" before the point is replaced by SepDecimal.
  if (t.rfind("-.", 0) == 0) t.insert(1, "0");
  if (const auto p = t.find('.'); p != std::string::npos) t.replace(p, 1, SepDecimal);
  return t;
}

// ---------------------------------------------------------------------------

double Redondea(double x, int n) {
  // Rounds half away from zero by scaling the binary double; a negative n rounds to tens, hundreds
  // and so on. For example, 2.5 with n = 0 gives 3 and -2.5 gives -3.
  double f = std::pow(10.0, n);
  double s = x > 0 ? 1.0 : -1.0;
  double p = x * f;
  if (!std::isfinite(p) || !std::isfinite(f)) throw AppError(err::Overflow, {}, "Redondea");
  double r = std::trunc(p + s * 0.5) / f;
  if (!std::isfinite(r)) throw AppError(err::Overflow, {}, "Redondea");
  // For x = 0, s is -1, so trunc(-0.5) gives -0, which adding 0.0 turns into +0.
  return r + 0.0;  // no -0 from rounding -0.4 or 0
}

// ---------------------------------------------------------------------------

namespace {
// A template field: starts at '#' or '.', goes on over '#', '.' and '^'.
bool EnCampo(char c) { return c == '#' || c == '.' || c == '^'; }

// Turns a template field into a FormatoPunto pattern. A field with integer places gets a sign
// place first, '#' after the point becomes '0' so every decimal shows, and "^^^^" becomes "E+00".
// For example, "##.##" with 3.14159 becomes " #.00", prints "3.14", and is padded to " 3.14".
// Digits that do not fit are never cut.
std::string FormateaCampo(std::string patron, double valor) {
  const size_t largo = patron.size();
  size_t p = patron.find('.');
  size_t q = patron.find("^^^^");
  // Room for the sign in front of a field with integer places.
  if (p != std::string::npos && p > 0) patron[0] = ' ';
  if (p != std::string::npos)
    for (size_t i = p + 1; i < patron.size(); ++i)
      if (patron[i] == '#') patron[i] = '0';
  if (q != std::string::npos) patron.replace(q, 4, "E+00");
  std::string s = FormatoPunto(valor, patron);
  if (s.size() < largo) s.insert(0, largo - s.size(), ' ');
  return s;
}
}  // namespace

std::string PrintUsing(std::string_view plantilla, std::initializer_list<double> valores) {
  // A template takes at most 13 fields, and more values or more fields raise Subscript.
  constexpr size_t kMaxCampos = 13;
  if (valores.size() > kMaxCampos) throw AppError(err::Subscript, {}, "PrintUsing");
  std::string out;
  size_t campos = 0;
  size_t i = 0;
  while (i < plantilla.size()) {
    char c = plantilla[i];
    // A field starts only at '#' or '.'; a '^' on its own is literal text.
    if (c != '#' && c != '.') {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t j = i;
    while (j < plantilla.size() && EnCampo(plantilla[j])) ++j;
    if (++campos > kMaxCampos) throw AppError(err::Subscript, {}, "PrintUsing");
    // A field with no value left prints 0.
    double v = campos <= valores.size() ? *(valores.begin() + (campos - 1)) : 0.0;
    out += FormateaCampo(std::string(plantilla.substr(i, j - i)), v);
    i = j;
  }
  return out;
}

// ---------------------------------------------------------------------------

namespace {
// Halves to even, as the classic conversions do (banker's rounding keeps
// sums of many rounded values unbiased).
double RedondeoPar(double x, const char* origen) {
  if (!std::isfinite(x)) throw AppError(err::Overflow, {}, origen);
  double f = std::floor(x);
  double resto = x - f;
  // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, which is odd)
  // gives -2.
  if (resto > 0.5 || (resto == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  return f;
}
}  // namespace

std::int16_t CInt(double x) {
  double r = RedondeoPar(x, "CInt");
  // The range is checked after rounding: 32767.5 rounds to 32768 and raises overflow, while
  // 32766.5 gives 32766.
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    throw AppError(err::Overflow, {}, "CInt");
  return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x) {
  double r = RedondeoPar(x, "CLng");
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
    throw AppError(err::Overflow, {}, "CLng");
  return static_cast<std::int32_t>(r);
}

float CSng(double x) {
  // NaN, and any value whose float is not finite, raises overflow; other values take the float
  // nearest to them.
  if (std::isnan(x)) throw AppError(err::Overflow, {}, "CSng");
  float f = static_cast<float>(x);
  if (!std::isfinite(f)) throw AppError(err::Overflow, {}, "CSng");
  return f;
}

std::string SeparadorDecimalDelEntorno() {
  // Reads the environment's numeric locale on each call without changing the process locale, and
  // falls back to "." when the locale cannot be made or has no separator.
  locale_t l = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (l == static_cast<locale_t>(nullptr)) return ".";
  std::string sep = nl_langinfo_l(RADIXCHAR, l);
  freelocale(l);
  return sep.empty() ? "." : sep;
}

}  // namespace zv
