/*
 * Keeps the footing bar picker's count, spacing and width consistent: each setter reads and bounds
 * its input, derives the other value with the per-metre or between-covers rule, and stores both
 * texts through Muestra. An Ocupado guard on ocupado_ makes a setter reached while another one is
 * running return without recomputing. The diameter is kept as text and checked only by
 * SinEleccion, against the list. LeeBolsa applies the settings in a fixed order (colour, rule,
 * diameter, spacing, count, width), so the count read overrides the spacing read, and the width
 * then recomputes the spacing for that count.
 */
#include "controls/picker_zapatas.h"

#include <cmath>
#include <utility>

#include "core/numeros.h"

namespace zv {

namespace {

const std::vector<std::string> kItemsDiam = {"6 ", "8 ", "10 ", "12 ", "14 ", "16 ", "20 ", "25 "};

// Whole-number parts are taken in double and bounded before any conversion
// to int, so no text or width can overflow the count.
int CuentaAcotada(double x) {
  // Values below 1 and NaN both fail this test and give one bar.
  if (!(x >= 1)) return 1;  // also NaN
  if (x > UCZapatas::kNumMaximo) return UCZapatas::kNumMaximo;
  return static_cast<int>(x);
}

bool LeeBooleano(const std::string& t) {
  std::string m = t;
  for (char& ch : m) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (m == "true" || m == "verdadero") return true;
  if (m == "false" || m == "falso") return false;
  return LeeNumero(std::string_view(t)) != 0;
}

// Only the outermost guard finds the flag clear, and only it clears the flag again; a nested guard
// reports not free.
class Ocupado {
 public:
  explicit Ocupado(bool& b) : b_(b), libre_(!b) { b_ = true; }
  ~Ocupado() {
    if (libre_) b_ = false;
  }
  bool Libre() const { return libre_; }

 private:
  bool& b_;
  bool libre_;
};

}  // namespace

UCZapatas::UCZapatas() = default;

const std::vector<std::string>& UCZapatas::ItemsDiam() const { return kItemsDiam; }

int UCZapatas::AnchoEntero() const {
  // The width goes through float, absolute value and floor, and is capped before the int
  // conversion: 150.6 gives 150.
  double w = std::floor(std::fabs(static_cast<float>(ancho_)));
  return static_cast<int>(std::min(w, 1e9));
}

// Count rule, n >= 2. Between covers a width under the two covers gives no
// room: the spacing is held at 0 instead of going negative.
int UCZapatas::Espaciado(int n, double w) const {
  // Between covers, W 150 and n 8 give floor(140 / 7) = 20; per metre, W 100 and n 6 give
  // floor(100 / 6) = 16.
  double s = por_metro_ ? std::floor(w / n) : std::floor((w - 10) / (n - 1));
  return static_cast<int>(std::max(s, 0.0));
}

void UCZapatas::Muestra(int n, double s) {
  num_ = std::to_string(n);
  sep_ = FormatoLibre(static_cast<float>(s));
}

void UCZapatas::FijaNumBarras(const std::string& t) {
  Ocupado o(ocupado_);
  if (!o.Libre()) return;
  int n = LeeEntero(t);
  if (n < 2) {
    Muestra(1, 0);
    return;
  }
  n = std::min(n, kNumMaximo);
  Muestra(n, Espaciado(n, AnchoEntero()));
}

void UCZapatas::FijaSeparacion(const std::string& t) {
  // The spacing is read through float, so the shown text is the float's.
  double s = static_cast<float>(LeeNumero(std::string_view(t)));
  Ocupado o(ocupado_);
  if (!o.Libre()) return;
  const double w = AnchoEntero();
  int n = 1;
  // Between covers, W 150 and s 18 give floor(140 / 18) + 1 = 8. Per metre, 100 / 0.0001 is
  // bounded to kNumMaximo. A zero or negative spacing leaves one bar.
  if (s > 0) n = CuentaAcotada(por_metro_ ? std::floor(w / s) : std::floor((w - 10) / s) + 1);
  Muestra(n, std::max(s, 0.0));
}

void UCZapatas::FijaAnchoZap(double w) {
  // The width is stored even when the guard is held; only the recomputation is skipped then.
  if (!std::isfinite(w)) return;
  ancho_ = static_cast<float>(w);
  Ocupado o(ocupado_);
  if (!o.Libre()) return;
  // The count comes from the current count text. With one bar or fewer, the spacing shown is the
  // whole width.
  const int n = CuentaAcotada(LeeEntero(num_));
  if (n <= 1)
    Muestra(1, AnchoEntero());
  else
    Muestra(n, Espaciado(n, AnchoEntero()));
}

void UCZapatas::FijaDiametro(const std::string& t) {
  // A text of blanks only leaves an empty diameter.
  size_t i = t.find_first_not_of(' ');
  diam_ = i == std::string::npos ? std::string() : t.substr(i);
}

void UCZapatas::EligeDiam(int i) {
  // An index off the list changes nothing, and the list stays open.
  if (i < 0 || i >= static_cast<int>(kItemsDiam.size())) return;
  sel_diam_ = i;
  FijaDiametro(kItemsDiam[static_cast<size_t>(i)]);
  abierto_ = AbiertoZapatas::Nada;
}

std::string UCZapatas::SinEleccion() const {
  // A diameter off the list is no choice either: a damaged file's 99999 mm
  // bar made a footing pass with a coefficient of 41024819.
  if (!EsNumeroLegible(num_)) return "NumBarras";
  if (!EsValorDeLista(kItemsDiam, diam_)) return "Diametro";
  if (!EsNumeroLegible(sep_)) return "Separacion";
  return {};
}

ListaPropiedades UCZapatas::Propiedades() const {
  return {{"NumBarras", num_},
          {"Diametro", diam_},
          {"Separacion", sep_},
          {"AnchoZap", FormatoLibre(static_cast<float>(ancho_))},
          {"Por_metro", por_metro_ ? "True" : "False"},
          {"ColorFondo", TextoColor(ColorFondo())}};
}

bool UCZapatas::Fija(const std::string& prop, const std::string& valor) {
  if (prop == "NumBarras")
    FijaNumBarras(valor);
  else if (prop == "Diametro")
    FijaDiametro(valor);
  else if (prop == "Separacion")
    FijaSeparacion(valor);
  else if (prop == "AnchoZap")
    FijaAnchoZap(LeeNumero(std::string_view(valor)));
  else if (prop == "Por_metro")
    FijaPorMetro(LeeBooleano(valor));
  else if (prop == "ColorFondo")
    FijaColorFondo(LeeColor(valor));
  else
    return false;
  return true;
}

void UCZapatas::LeeBolsa(const BolsaPicker& b) {
  auto valor = [&](const char* k, const char* defecto) { return ValorBolsa(b, k, defecto); };
  // This default is the decimal text of kColorBoton.
  FijaColorFondo(LeeColor(valor("ColorFondo", "2147483663")));
  FijaPorMetro(LeeBooleano(valor("Por_metro", "False")));
  diam_ = valor("Diametro", "12");
  const double d = LeeNumero(std::string_view(diam_));
  // The selection is the first item whose value reaches the diameter (11 selects 12). It is -1
  // when the diameter is above every item.
  sel_diam_ = -1;
  for (size_t i = 0; i < kItemsDiam.size() && sel_diam_ < 0; ++i)
    if (LeeNumero(std::string_view(kItemsDiam[i])) >= d) sel_diam_ = static_cast<int>(i);
  FijaSeparacion(valor("Separacion", "15"));
  FijaNumBarras(valor("NumBarras", "2"));
  FijaAnchoZap(LeeNumero(valor("AnchoZap", "150")));
}

ListaPropiedades UCZapatas::EscribeBolsa() const {
  return {{"ColorFondo", TextoColor(ColorFondo())},
          {"NumBarras", num_},
          {"Diametro", diam_},
          {"Separacion", sep_},
          {"AnchoZap", FormatoLibre(static_cast<float>(ancho_))},
          {"Por_metro", por_metro_ ? "True" : "False"}};
}

}  // namespace zv
