// The self-check harness: every registered window of both programs held to
// what statics asks of any check, on its own stored elements, its defaults
// and a fixed-seed set of variations of them. Each window declares beside
// its layout what the harness needs (VentanaElemento::DeclaraAutocomprobacion,
// core/autocomprobacion.h); the properties:
//   - more of an adding action (x1.01, x1.1, x1.5; each alone and all
//     together) never raises a safety coefficient;
//   - a weaker section (one bar fewer, a diameter or grade lower, 1 cm less)
//     never raises one;
//   - a box stepped across each declared switch never raises one;
//   - the same element in SI and in technical units (1 t = 10 kN) gives the
//     same coefficients within 0.5 % (and the boxes' 0.01);
//   - a mirrored element gives the mirrored results;
//   - EHE-98 and EHE-08 agree within 0.5 % unless the window names the
//     clauses in which they differ;
//   - every run that calculates keeps the window's sound bounds (Cota): its
//     figures within an independent model of the same element;
//   - an action typed into its box (its window's handlers following it)
//     never raises one, and where declared strictly lowers the named boxes;
//   - a box declared continuous moves no coefficient by more than its
//     tolerance over a small step;
//   - the same element through a declared sibling window (new design and
//     existing structure) gives each paired coefficient within 2 %, or
//     the declaration names the clause in which the two differ.
// A failure names the window, the stored element or variation it started
// from, the boxes changed and both results, so that it can be written down
// as a hand case (ZEL_AUTOCOMPROBACION_GUARDA=folder keeps its data file).
// ZEL_AUTOCOMPROBACION=profunda runs more variations;
// ZEL_AUTOCOMPROBACION_SEMILLA=n other ones.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/picker_barras.h"
#include "controls/picker_zapatas.h"
#include "controls/pickers.h"
#include "core/autocomprobacion.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/registro_elementos.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "core/ventana_elemento.h"
#include "foundations/elementos_cimentacion.h"
#include "listing/linea_rtf.h"
#include "masonry/elementos_fabrica.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/talmor.h"
#include "steel/elementos_acero.h"
#include "tests/support/guardados.h"
#include "tests/support/obra_prueba.h"
#include "timber/elementos_madera.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

bool Profunda() {
  const char* v = std::getenv("ZEL_AUTOCOMPROBACION");
  return v && std::string(v) == "profunda";
}

// The seeds of the variations: 1 and 2 in every run (a fault one seed's
// draws miss the other's may reach), 1 in the deep mode (whose many
// variations reach further), and only n with ZEL_AUTOCOMPROBACION_SEMILLA=n
// so that a developer's run reaches other variations than the ones every
// run checks. The inputs' generator keeps its distance of 6 from the
// actions'.
std::vector<unsigned> Semillas() {
  if (const char* v = std::getenv("ZEL_AUTOCOMPROBACION_SEMILLA"))
    if (*v) return {static_cast<unsigned>(std::strtoul(v, nullptr, 10))};
  if (Profunda()) return {1};
  return {1, 2};
}

// A control as the data file names it, "Name(i)" or "Name", and the
// property after a point (".NumBarras"), empty for the control's first.
struct Referencia {
  std::string control, prop, nombre;
  int indice = -1;
};
Referencia Ref(const std::string& r) {
  Referencia x;
  const std::size_t punto = r.find('.');
  x.control = r.substr(0, punto);
  if (punto != std::string::npos) x.prop = r.substr(punto);
  x.nombre = x.control;
  if (const auto p = x.nombre.find('('); p != std::string::npos && x.nombre.back() == ')') {
    x.indice = std::stoi(x.nombre.substr(p + 1));
    x.nombre = x.nombre.substr(0, p);
  }
  return x;
}

// The verdicts a coefficient box may show in place of a figure: "Cumple"
// (Msg 294), a side left with no demand; "No cumple" (Msg 579), a check
// failed past any figure (a wall's resultant outside its base); "Sección
// consumida" (Msg 786), a timber section fire burns away before its
// required time, failed as surely. A failing one stands for a coefficient
// below 1.00: it goes with the window's warning as such a figure does.
struct VeredictoSinCifra {
  int msg;
  const char* texto;
  bool falla;
};
constexpr VeredictoSinCifra kVeredictosSinCifra[] = {
    {294, "Cumple", false}, {579, "No cumple", true}, {786, "Sección consumida", true}};

// A coefficient as its box shows it: ">100" above any figure, nothing for
// an empty box or a text that is no figure (a check that does not apply).
std::optional<double> Coeficiente(std::string t) {
  t.erase(0, t.find_first_not_of(" \t"));
  t.erase(t.find_last_not_of(" \t") + 1);
  if (t.empty()) return std::nullopt;
  if (t[0] == '>') return 1e9;
  // A deflection as its box shows it, "1/ 441": the larger the safer, as a
  // coefficient; an upward one ("1/ -441") by its magnitude.
  const bool flecha = t.rfind("1/", 0) == 0;
  if (flecha) t = t.substr(2);
  if (!EsTextoNumerico(t)) return std::nullopt;
  const auto v = LeeNumeroSiCabe(t);
  if (v && flecha) return std::fabs(*v);
  return v;
}

std::string Texto(const std::optional<double>& v) {
  if (!v) return "-";
  if (*v >= 1e9) return ">";
  std::ostringstream s;
  s << *v;
  return s.str();
}

struct Corrida {
  bool hecho = false;
  std::map<std::string, std::optional<double>> coef;
  std::string rechazo;
  // Each conditioned action's condition (Autocomprobacion::DatoAccion::
  // Cuando) as it holds in this run.
  std::map<std::string, bool> cumple;
  // The coefficients' texts as shown, and the boxes a strict action names.
  std::map<std::string, std::string> textos;
  std::map<std::string, std::optional<double>> estrictas;
  // The unrounded figures the window gives for its coefficients
  // (Autocomprobacion::SinRedondear), where its box shows a figure.
  std::map<std::string, double> exactas;
  // The texts of the result boxes a mirror compares (DatoEspejo::Cajas).
  std::map<std::string, std::string> cajas;
  // The window that ran, kept where a sound figure (ComoSube) may be read
  // from it: worked out only where a freed coefficient rises.
  std::shared_ptr<VentanaElemento> ventana;
};

// The key under which a run keeps the condition of the i-th declared
// edition clause (Autocomprobacion::DatoEdicion::Cuando).
std::string CondicionEdicion(std::size_t i) { return "edition clause " + std::to_string(i); }

std::string Resumen(const Corrida& k) {
  if (!k.hecho) return "refused (" + k.rechazo.substr(0, 80) + ")";
  std::string s;
  for (const auto& [c, v] : k.coef) s += c + "=" + Texto(v) + " ";
  return s;
}

// The value of a stored property changed by f (nothing: no change to try).
std::optional<std::string> ConValor(
    const std::string& b, const std::string& ref,
    const std::function<std::optional<std::string>(const std::string&)>& f) {
  const Referencia r = Ref(ref);
  const auto sitio = prueba::ValorGuardado(b, r.control, r.prop);
  if (!sitio) return std::nullopt;
  const auto nuevo = f(b.substr(sitio->first, sitio->second - sitio->first));
  if (!nuevo) return std::nullopt;
  std::string c = b;
  c.replace(sitio->first, sitio->second - sitio->first, *nuevo);
  return c;
}

std::optional<std::string> Numero(const std::string& v,
                                   const std::function<std::optional<double>(double)>& f) {
  if (!EsTextoNumerico(v)) return std::nullopt;
  const auto x = LeeNumeroSiCabe(v);
  if (!x) return std::nullopt;
  const auto y = f(*x);
  if (!y) return std::nullopt;
  return FormatoLibreUsuario(*y);
}

std::optional<std::string> Escala(const std::string& b, const std::string& ref, double k) {
  return ConValor(b, ref, [k](const std::string& v) {
    return Numero(v, [k](double x) -> std::optional<double> {
      if (x == 0) return std::nullopt;
      return x * k;
    });
  });
}

// The counts or diameters (`prop` ".NumBarras", ".Diametro") the picker
// `k` lists, as numbers, ascending: a value off them leaves the picker with
// no choice and the window refuses it, so the harness draws and steps
// within them as a user picks. None where the picker lists none (a
// footing picker's count is typed in its box).
std::vector<double> OfrecidosPor(Control& k, const std::string& prop) {
  const std::vector<std::string>* items = nullptr;
  if (const auto* m = ModeloDe<PickerBarras>(k))
    items = prop == ".Diametro"                   ? &m->ItemsDiam()
            : prop == ".NumBarras" && m->TieneNum() ? &m->ItemsNum()
                                                    : nullptr;
  else if (const auto* z = ModeloDe<UCZapatas>(k))
    items = prop == ".Diametro" ? &z->ItemsDiam() : nullptr;
  std::vector<double> r;
  if (items)
    for (const std::string& t : *items)
      if (const auto x = LeeNumeroSiCabe(t)) r.push_back(*x);
  std::sort(r.begin(), r.end());
  return r;
}

// One step towards a weaker section; a count or diameter to the next its
// picker lists below it (`ofrecidos`, OfrecidosPor).
std::optional<std::string> Debilita(const std::string& b, const Autocomprobacion::DatoResistencia& r,
                                    const std::vector<double>& ofrecidos) {
  const std::string prop = Ref(r.caja).prop;
  const auto menor_ofrecido = [&](double x) -> std::optional<double> {
    std::optional<double> menor;
    for (double y : ofrecidos)
      if (y > 0 && y < x - 1e-9) menor = y;
    return menor;
  };
  return ConValor(b, r.caja, [&](const std::string& v) -> std::optional<std::string> {
    if (prop == ".NumBarras") {
      return Numero(v, [&](double n) -> std::optional<double> {
        if (!ofrecidos.empty()) return menor_ofrecido(n);
        if (n < 2) return std::nullopt;
        return n - 1;
      });
    }
    if (prop == ".Diametro") return Numero(v, menor_ofrecido);
    if (prop == ".Separacion") {
      return Numero(v, [&](double s) { return s + (r.paso ? r.paso : 5); });
    }
    // A group of bars unticked.
    if (prop == ".Value") {
      if (v == "1") return "0";
      if (v == "True") return "False";
      return std::nullopt;
    }
    if (prop == ".ListIndex") {
      return Numero(v, [&](double i) -> std::optional<double> {
        const double j = i + (r.paso ? r.paso : -1);
        if (j < 0) return std::nullopt;
        return j;
      });
    }
    return Numero(v, [&](double x) -> std::optional<double> {
      const double y = x - (r.paso ? r.paso : 1);
      if (y <= 0) return std::nullopt;
      return y;
    });
  });
}

std::optional<std::string> Pon(const std::string& b, const std::string& ref, double v) {
  return ConValor(b, ref, [v](const std::string&) { return FormatoLibreUsuario(v); });
}

// ---- Variations of every input inside the range its window admits ----

// One input of a stored element as its data file holds it.
struct Entrada {
  // Texto: a text box with no range (taken only where `textos` asks).
  enum class Clase { Numero, Lista, Opcion, Casilla, Barras, Diametro, Separacion, Perfil, Texto };
  Clase clase;
  std::string ref;  // "Name(i)" or "Name(i).Prop"
  std::string grupo;  // an option's group (its name)
  double minimo = 0, maximo = 0;
  int cuenta = 0;  // a list's items
  // A bar picker's counts or diameters (OfrecidosPor); none for a count
  // typed in its box.
  std::vector<double> ofrecidos;
};

// The numeric boxes, lists, options, check boxes and bar pickers of a data
// file that the window `w` (open, with its defaults) takes as inputs.
std::vector<Entrada> EntradasDe(const std::string& b, Formulario& w,
                                const std::set<std::string>& fuera, bool textos = false) {
  std::vector<Entrada> r;
  std::string control, tipo;
  std::size_t p = 0;
  while (p < b.size()) {
    const std::size_t fin = std::min(b.find("\r\n", p), b.size());
    const std::string linea = b.substr(p, fin - p);
    p = fin + 2;
    const std::size_t t1 = linea.find('\t');
    if (t1 == std::string::npos) continue;
    if (linea[0] != '\t') {
      const std::size_t c = linea.find(" [");
      if (c == std::string::npos || c > t1) continue;
      control = linea.substr(0, c);
      tipo = linea.substr(c + 2, linea.find(']', c) - c - 2);
    }
    const std::size_t t2 = linea.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    const std::string prop = linea.substr(t1 + 1, t2 - t1 - 1);
    if (control.empty() || fuera.count(control)) continue;
    Control* k = w.BuscaNombreCompleto(control);
    if (!k || k->UsoEnCalculo() == Control::Uso::DelCalculo) continue;
    Entrada e{};
    e.ref = control;
    if (tipo == "TextBox" && prop == ".Text" && !k->RangoAdmitido()) {
      if (!textos) continue;
      e.clase = Entrada::Clase::Texto;
    } else if (tipo == "TextBox" && prop == ".Text") {
      e.clase = Entrada::Clase::Numero;
      e.minimo = k->RangoAdmitido()->minimo;
      e.maximo = k->RangoAdmitido()->maximo;
    } else if (tipo == "ComboBox" && prop == ".ListIndex") {
      if (k->ListCount() < 2) continue;
      e.clase = Entrada::Clase::Lista;
      e.cuenta = k->ListCount();
    } else if (tipo == "OptionButton" && prop == ".Value") {
      e.clase = Entrada::Clase::Opcion;
      e.grupo = Ref(control).nombre;
    } else if (tipo == "CheckBox" && prop == ".Value") {
      e.clase = Entrada::Clase::Casilla;
    } else if (prop == ".Tamano") {
      e.clase = Entrada::Clase::Perfil;
      e.ref = control + prop;
    } else if (prop == ".NumBarras" || prop == ".Diametro" || prop == ".Separacion") {
      e.clase = prop == ".NumBarras"  ? Entrada::Clase::Barras
                : prop == ".Diametro" ? Entrada::Clase::Diametro
                                      : Entrada::Clase::Separacion;
      e.ref = control + prop;
      e.ofrecidos = OfrecidosPor(*k, prop);
    } else {
      continue;
    }
    r.push_back(std::move(e));
  }
  // An option group is one input, taken once.
  std::set<std::string> grupos;
  r.erase(std::remove_if(r.begin(), r.end(),
                         [&](const Entrada& e) {
                           return e.clase == Entrada::Clase::Opcion && !grupos.insert(e.grupo).second;
                         }),
          r.end());
  return r;
}

// A figure as a user types it: three significant digits, a whole number
// where the stored one was whole.
double Redondeo(double y, bool entero) {
  if (entero) return std::round(y);
  if (y == 0) return 0;
  const double e = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(y))));
  return std::round(y * e) / e;
}

// The data file `b` with input `e` given another value drawn from `azar`
// inside the range the window admits (nothing: no other value to try); a
// number stored as none about `declarado` where the window declares it.
std::optional<std::string> Varia(const std::string& b, const Entrada& e, std::mt19937& azar,
                                 double declarado = 0) {
  std::uniform_real_distribution<double> u(0, 1);
  const double f = std::exp(std::log(0.5) + u(azar) * std::log(4.0));  // x0.5 .. x2
  switch (e.clase) {
    case Entrada::Clase::Numero: {
      // A box stored as none takes the size of its array's other boxes.
      double tipico = std::fabs(declarado);
      const Referencia r = Ref(e.ref);
      if (r.indice >= 0 && tipico == 0)
        for (int i = 0; i < 40; ++i)
          if (auto s = prueba::ValorGuardado(b, r.nombre + "(" + std::to_string(i) + ")", ".Text")) {
            const std::string t = b.substr(s->first, s->second - s->first);
            if (EsTextoNumerico(t))
              if (auto x = LeeNumeroSiCabe(t); x && *x != 0) tipico = std::max(tipico, std::fabs(*x));
          }
      return ConValor(b, e.ref, [&](const std::string& v) {
        return Numero(v, [&](double x) -> std::optional<double> {
          double y = x * f;
          if (x == 0) {
            if (tipico == 0 || u(azar) < 0.3) return std::nullopt;
            y = tipico * f * (e.minimo < 0 && u(azar) < 0.5 ? -1 : 1);
          }
          y = Redondeo(std::clamp(y, e.minimo, e.maximo), x == std::round(x) && std::fabs(x) >= 1);
          if (y < e.minimo || y > e.maximo || y == x) return std::nullopt;
          return y;
        });
      });
    }
    case Entrada::Clase::Lista:
      return ConValor(b, e.ref, [&](const std::string& v) {
        return Numero(v, [&](double i) -> std::optional<double> {
          const int j = std::uniform_int_distribution<int>(0, e.cuenta - 1)(azar);
          if (j == static_cast<int>(i)) return std::nullopt;
          return j;
        });
      });
    case Entrada::Clase::Casilla:
      return ConValor(b, e.ref, [](const std::string& v) -> std::optional<std::string> {
        return v == "0" ? "1" : "0";
      });
    case Entrada::Clase::Opcion: {
      std::vector<std::string> miembros;
      for (int i = 0; i < 40; ++i) {
        const std::string m = e.grupo + "(" + std::to_string(i) + ")";
        if (prueba::ValorGuardado(b, m, ".Value")) miembros.push_back(m);
      }
      if (miembros.size() < 2) return std::nullopt;
      const std::string elegido =
          miembros[std::uniform_int_distribution<std::size_t>(0, miembros.size() - 1)(azar)];
      std::string c = b;
      for (const auto& m : miembros) {
        auto s = ConValor(c, m + ".Value", [&](const std::string&) -> std::optional<std::string> {
          return m == elegido ? "True" : "False";
        });
        if (s) c = *s;
      }
      if (c == b) return std::nullopt;
      return c;
    }
    case Entrada::Clase::Barras:
      return ConValor(b, e.ref, [&](const std::string& v) {
        return Numero(v, [&](double n) -> std::optional<double> {
          double m = std::max(1.0, std::round(std::max(n, 2.0) * f));
          // The picker's own count nearest the drawn one.
          if (!e.ofrecidos.empty())
            m = *std::min_element(e.ofrecidos.begin(), e.ofrecidos.end(), [m](double x, double y) {
              return std::fabs(x - m) < std::fabs(y - m);
            });
          if (m == n) return std::nullopt;
          return m;
        });
      });
    case Entrada::Clase::Diametro:
      return ConValor(b, e.ref, [&](const std::string& v) {
        return Numero(v, [&](double d) -> std::optional<double> {
          if (e.ofrecidos.empty() || d == 0) return std::nullopt;
          const double m = e.ofrecidos[std::uniform_int_distribution<std::size_t>(
              0, e.ofrecidos.size() - 1)(azar)];
          if (m == d) return std::nullopt;
          return m;
        });
      });
    case Entrada::Clase::Separacion:
      return ConValor(b, e.ref, [&](const std::string& v) {
        return Numero(v, [&](double s) -> std::optional<double> {
          const double m = Redondeo(s * f, s == std::round(s) && s >= 1);
          if (s == 0 || m == s || m <= 0) return std::nullopt;
          return m;
        });
      });
    case Entrada::Clase::Texto:
      return std::nullopt;
    case Entrada::Clase::Perfil:
      // A rolled section's size one or two steps up or down its series (a
      // size the series lacks is refused, and so skipped).
      return ConValor(b, e.ref, [&](const std::string& v) {
        static const double kTamanos[] = {80,  100, 120, 140, 160, 180, 200, 220, 240,
                                          260, 270, 280, 300, 330, 360, 400, 450, 500};
        return Numero(v, [&](double t) -> std::optional<double> {
          const auto it = std::find(std::begin(kTamanos), std::end(kTamanos), t);
          if (it == std::end(kTamanos)) return std::nullopt;
          const long i = (it - std::begin(kTamanos)) + std::uniform_int_distribution<int>(-2, 2)(azar);
          if (i < 0 || i >= static_cast<long>(std::size(kTamanos)) || kTamanos[i] == t) return std::nullopt;
          return kTamanos[i];
        });
      });
  }
  return std::nullopt;
}

// How many variations of every input each window runs (spread over its
// stored elements and its defaults): the CI's time against the reach.
int VariantesPorVentana() { return Profunda() ? 40 : 6; }


// Every registered window, with the folders of its program's stored
// elements and whether it is Talmor's.
struct Ventana {
  const DescriptorElemento* d;
  std::vector<std::string> carpetas;
  bool talmor;
};
std::vector<Ventana> Ventanas() {
  std::vector<Ventana> r;
  const std::vector<std::string> zel = {"concrete", "steel", "timber", "masonry", "foundations",
                                        "rehabilitation"};
  for (const ListaElementos* l : {&ElementosHormigon(), &ElementosAcero(), &ElementosMadera(),
                                  &ElementosFabrica(), &ElementosCimentacion(),
                                  &ElementosRehabilitacion()})
    for (const auto& d : *l) r.push_back({&d, zel, false});
  for (const auto& d : ElementosTalmor()) r.push_back({&d, {"section_checker"}, true});
  return r;
}

// Windows the harness's own tests register as siblings.
std::vector<const DescriptorElemento*>& DescriptoresDePrueba() {
  static std::vector<const DescriptorElemento*> v;
  return v;
}

// A sibling window by its code: Zelvarin's, then Talmor's (the section
// checker's check of the same section, run in the element's work), then
// the harness's own tests'.
const DescriptorElemento* DescriptorDe(const std::string& codigo) {
  static const std::vector<Ventana> todas = Ventanas();
  for (bool talmor : {false, true})
    for (const Ventana& v : todas)
      if (v.d->codigo == codigo && v.talmor == talmor) return v.d;
  for (const DescriptorElemento* d : DescriptoresDePrueba())
    if (d->codigo == codigo) return d;
  return nullptr;
}

bool EsDeTalmor(const DescriptorElemento& d) {
  for (const auto& x : ElementosTalmor())
    if (&x == &d) return true;
  return false;
}

// While a section checker's window runs as a sibling in the main
// program's work, the type table is the section checker's (its windows'
// suffixes; the main program's concrete rows are in it too).
class TablaTiposDe {
 public:
  explicit TablaTiposDe(bool talmor) : talmor_(talmor) {
    if (talmor_) RellenaTiposExtTalmor();
  }
  ~TablaTiposDe() {
    if (talmor_) RellenaTiposExt();
  }
  TablaTiposDe(const TablaTiposDe&) = delete;
  TablaTiposDe& operator=(const TablaTiposDe&) = delete;

 private:
  bool talmor_;
};

// Open findings of a hidden box holding what no range admits (its sign
// flipped "-x", "abc", nothing, 1e308) in windows whose rules are being
// corrected elsewhere or are still to correct: the window, the boxes, the
// values (none: every one) and what they move ("refused" for a refusal,
// "avisos" for the warnings, "error window", or result boxes). Printed
// on every run instead of failing (Autocomprobacion::Pendiente), until
// the window is corrected and its line removed.
struct OcultaAbierta {
  // Each a list split at its blanks ('' for nothing).
  const char *codigo, *cajas, *valores, *mueve;
};
const std::vector<OcultaAbierta>& OcultasAbiertas() {
  static const std::vector<OcultaAbierta> v = {
  };
  return v;
}
std::vector<std::string> Palabras(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> r;
  for (std::string w; in >> w;) r.push_back(w == "''" ? "" : w);
  return r;
}

// The harness for one window, in the open work (CarpetaObra).
class Arnes {
 public:
  Arnes(const Ventana& v, GrabadoraInstalada& rec) : v_(v), rec_(rec) {
    // The verdicts a box shows in place of a figure read as the user reads
    // them: without the program's message file they would be empty, and a
    // failed check would read as one that vanished.
    for (const VeredictoSinCifra& x : kVeredictosSinCifra)
      if (Msg(x.msg).empty())
        veredictos_.push_back(std::make_unique<prueba::Restaura<std::string>>(Msg(x.msg), x.texto));
    auto w = v.d->modelo();
    w->DeclaraAutocomprobacion(a_);
    for (const OcultaAbierta& x : OcultasAbiertas()) {
      if (x.codigo != v.d->codigo) continue;
      const std::string que = std::string(x.mueve) == "refused"
                                  ? "refused while hidden, though the options leave it out"
                                  : "read while hidden: it moves what the window shows";
      const auto valores = Palabras(x.valores);
      for (const std::string& caja : Palabras(x.cajas)) {
        if (valores.empty()) a_.Pendiente("hidden " + caja + " at", Palabras(x.mueve), que);
        for (const std::string& valor : valores)
          a_.Pendiente("hidden " + caja + " at '" + valor + "'", Palabras(x.mueve), que);
      }
    }
    ext_ = ExtDeForm(*w);
    w->Abre();
    for (const auto& c : w->Controles())
      if (c->Name() == "LbQSI") factores_si_[c->NombreCompleto()] = c->Caption();
    for (const auto& c : w->Controles()) nombres_.insert(c->NombreCompleto());
    plantilla_ = std::move(w);
  }

  // A base element: a stored one, the defaults or a variation, with the
  // code edition it runs under.
  struct Base {
    std::string nombre, bytes;
    int ehe;
  };

  const Autocomprobacion& Declarado() const { return a_; }

  // Every control the declaration names exists in the window.
  void NombresExisten() const {
    auto existe = [&](const std::string& ref) {
      EXPECT_TRUE(nombres_.count(Ref(ref).control) || a_.EsFigura(ref))
          << v_.d->codigo << ": no control " << ref;
    };
    for (const auto& c : a_.Coeficientes()) existe(c);
    for (const auto& x : a_.Acciones()) existe(x.caja);
    for (const auto& x : a_.Resistencias()) existe(x.caja);
    for (const auto& e : a_.Espejos()) {
      for (const auto& [p, q] : e.entradas) existe(p), existe(q);
      for (const auto& [p, q] : e.resultados) existe(p), existe(q);
      for (const auto& [p, q] : e.iguales) existe(p), existe(q);
      for (const auto& c : e.condiciones) existe(c.first);
    }
    for (const auto& x : a_.Interruptores()) {
      existe(x.caja);
      for (const auto& c : x.suben) existe(c);
      for (const auto& c : x.cuando_coeficiente) existe(c.coeficiente);
    }
    for (const auto& x : a_.Unidades()) existe(x.caja);
    for (const auto& x : a_.Sumas()) {
      existe(x.total);
      for (const auto& c : x.partes) existe(c);
    }
    for (const auto& x : a_.Propuestas()) {
      existe(x.caja);
      for (const auto& c : x.acciones) existe(c);
    }
    for (const auto& x : a_.Continuidades()) existe(x.caja);
    for (const auto& x : a_.Sorteos()) existe(x.first);
    // An edition's clause names declared coefficients or figures: any other
    // name would free nothing and order nothing.
    const auto& cs = a_.Coeficientes();
    const auto declarada = [&](const std::string& c) {
      return std::find(cs.begin(), cs.end(), c) != cs.end() ||
             std::any_of(a_.Figuras().begin(), a_.Figuras().end(),
                         [&](const auto& f) { return f.nombre == c; });
    };
    for (const auto& e : a_.EdicionesDistintas()) {
      for (const auto* l : {&e.coeficientes, &e.no_mayor_en_98})
        for (const auto& c : *l)
          EXPECT_TRUE(declarada(c))
              << v_.d->codigo << ": " << e.clausula << " names " << c << ", no declared coefficient";
      // An edition's clause excuses its coefficients under one condition;
      // a coefficient's own condition or a sound figure would be read by
      // no comparison.
      EXPECT_TRUE(e.cuando_coeficiente.empty() && e.como_sube.empty())
          << v_.d->codigo << ": " << e.clausula << " takes Cuando only";
    }
    for (const auto& x : a_.Acciones())
      if (x.estricta)
        for (const auto& c : x.estricta->cajas) existe(c);
  }

  // The element's stored examples, its defaults as saved by a Calculate,
  // and the seeded variations of each.
  std::vector<Base> Bases() {
    std::vector<Base> r;
    const int ehe = EHE;
    base_ = "bases";
    for (const fs::path& p : prueba::DatosGuardados(v_.carpetas))
      if (MinusculasNombre(p.extension().string().substr(2)) == MinusculasNombre(ext_))
        r.push_back({p.stem().string(), prueba::LeeBytes(p), ehe});
    {
      auto w = v_.d->modelo();
      w->Abre();
      (*w)["txtTitulo"].FijaText("defecto");
      rec_->Limpia();
      if (w->Calcula())
        r.push_back({"defecto", prueba::LeeBytes(AnadeBarraFinal(CarpetaObra) + "defecto.~" + ext_), ehe});
    }
    const int variantes = Profunda() ? 8 : 1;
    const std::size_t n = r.size();
    for (const unsigned semilla : Semillas()) {
      std::mt19937 azar(semilla);
      std::uniform_real_distribution<double> factor(0.6, 1.6);
      const std::string marca = semilla == 1 ? "" : "seed " + std::to_string(semilla) + " ";
      for (std::size_t i = 0; i < n; ++i) {
        // The actions varied, those stored as none given their typical value.
        for (int k = 0; k < variantes; ++k) {
          std::string b = r[i].bytes;
          for (const auto& x : a_.Acciones()) {
            if (auto c = Escala(b, x.caja, factor(azar))) b = *c;
            else if (x.tipico != 0)
              if (auto t = Pon(b, x.caja, x.tipico * factor(azar))) b = *t;
          }
          r.push_back({marca + r[i].nombre + "~" + std::to_string(k + 1), b, ehe});
        }
      }
      VariaEntradas(r, n, semilla, marca);
    }
    // Each of them brought near its limit (its smallest coefficient about
    // 1.1) by one factor on every action that is not only relieving: where
    // a switch or a rise can let a failing element pass.
    const std::size_t m = r.size();
    for (std::size_t i = 0; i < m; ++i) {
      base_ = r[i].nombre + " towards its limit";
      base_actual_ = r[i].bytes;
      EHE = static_cast<std::int16_t>(r[i].ehe);
      if (auto b = CercaDelLimite(r[i].bytes)) r.push_back({r[i].nombre + "@1", *b, r[i].ehe});
    }
    EHE = static_cast<std::int16_t>(ehe);
    return r;
  }

  // Variations of every input of the first n bases (the stored elements and
  // the defaults), each inside the range its box admits: numbers, lists,
  // options, check boxes, bar counts, diameters and spacings, and the
  // other code edition. Each variation changes a few inputs, taken in a
  // seeded order so that the set of them reaches every input; one the
  // window refuses is drawn again (twice) and then left.
  void VariaEntradas(std::vector<Base>& r, std::size_t n, unsigned semilla,
                     const std::string& marca) {
    if (n == 0) return;
    const int ehe = EHE;
    std::set<std::string> fuera(a_.Coeficientes().begin(), a_.Coeficientes().end());
    fuera.insert("txtTitulo");
    for (const auto& x : a_.Sumas()) fuera.insert(Ref(x.total).control);
    std::mt19937 azar(semilla + 6);
    const int total = VariantesPorVentana();
    std::vector<std::vector<Entrada>> entradas(n);
    std::vector<std::size_t> orden(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      entradas[i] = EntradasDe(r[i].bytes, *plantilla_, fuera);
      std::shuffle(entradas[i].begin(), entradas[i].end(), azar);
    }
    for (int k = 0; k < total; ++k) {
      const std::size_t i = static_cast<std::size_t>(k) % n;
      const auto& es = entradas[i];
      if (es.empty()) continue;
      // Enough inputs per variation that the set reaches them all.
      const std::size_t cada = std::clamp<std::size_t>(
          (es.size() * n + total - 1) / static_cast<std::size_t>(total), 2, 6);
      for (int intento = 0; intento < 3; ++intento) {
        std::string b = r[i].bytes;
        std::string que;
        for (std::size_t j = 0; j < cada; ++j) {
          const Entrada& e = es[(orden[i] + j) % es.size()];
          if (auto c = Varia(b, e, azar, a_.TipicoSorteo(e.ref))) {
            b = *c;
            que += " " + e.ref;
          }
        }
        if (!que.empty()) b = DentroDeSusTopes(b, azar, que);
        int edicion = r[i].ehe;
        if (!a_.SinEdicion() && std::uniform_int_distribution<int>(0, 2)(azar) == 0) {
          edicion = edicion == 1998 ? 2008 : 1998;
          que += " EHE-" + std::to_string(edicion % 100);
        }
        if (que.empty()) break;
        EHE = static_cast<std::int16_t>(edicion);
        const Corrida k = Corre(b);
        const bool hecho = k.hecho;
        EHE = static_cast<std::int16_t>(ehe);
        ++sorteos_;
        if (!hecho) ++sorteos_rechazados_;
        if (!hecho && std::getenv("ZEL_AUTOCOMPROBACION_VERBOSO"))
          std::cout << v_.d->codigo << " refused [" << marca << r[i].nombre << " with" << que
                    << "]: " << k.rechazo << "\n";
        if (hecho) {
          r.push_back({marca + r[i].nombre + " with" + que, b, edicion});
          break;
        }
      }
      orden[i] += cada;
    }
  }

  // Each box with a declared ceiling (Autocomprobacion::TopeDeSorteo) that
  // the draw left above it, drawn again up to half the ceiling's size below.
  std::string DentroDeSusTopes(std::string b, std::mt19937& azar, std::string& que) const {
    for (const auto& t : a_.Topes()) {
      const auto v = Guardado(b, t.caja);
      const auto tope = t.tope([&b](const std::string& ref) { return Guardado(b, ref); });
      if (!v || !tope || *v <= *tope) continue;
      const double baja = std::fabs(*tope) * std::uniform_real_distribution<double>(0, 0.5)(azar);
      const double y = std::min(Redondeo(*tope - baja, false), *tope);
      if (auto c = Pon(b, t.caja, y)) {
        b = *c;
        que += " " + t.caja + " within " + t.que;
      }
    }
    return b;
  }

  std::optional<double> Menor(const Corrida& k) const {
    std::optional<double> m;
    for (const auto& [c, v] : k.coef)
      if (v && *v < 1e9 && (!m || *v < *m) && !a_.EsFiguraSana(c)) m = v;
    return m;
  }

  std::string Escalado(const std::string& b, double k) const {
    std::string e = b;
    for (const auto& x : a_.Acciones())
      if (x.efecto != Autocomprobacion::Efecto::Alivia)
        if (auto c = Escala(e, x.caja, k)) e = *c;
    return e;
  }

  std::optional<std::string> CercaDelLimite(const std::string& b) {
    double k = 1;
    std::optional<std::string> mejor;
    for (int i = 0; i < 4; ++i) {
      const std::string e = Escalado(b, k);
      const auto c = Menor(Corre(e, "every adding action x" + FormatoLibre(k)));
      if (!c || *c <= 0) break;
      mejor = e;
      if (std::fabs(*c - 1.1) < 0.05) break;
      k *= std::clamp(*c / 1.1, 0.2, 20.0);
    }
    return mejor;
  }

  // Each declared total as the sum of its stored parts (Autocomprobacion::Suma).
  std::string ConSumas(std::string b) const {
    for (const auto& x : a_.Sumas()) {
      double suma = 0;
      bool todas = true;
      for (const auto& p : x.partes) {
        const auto v = Guardado(b, p);
        todas = todas && v.has_value();
        if (v) suma += *v;
      }
      if (todas)
        if (auto c = Pon(b, x.total, suma)) b = *c;
    }
    return b;
  }

  // A fresh window with the element of data file `bytes` loaded; none (and
  // a failure) where the list does not offer it.
  std::unique_ptr<VentanaElemento> Carga(const std::string& bytes) {
    return CargaEn(*v_.d, ext_, bytes, "arnes");
  }
  std::unique_ptr<VentanaElemento> CargaEn(const DescriptorElemento& d, const std::string& ext,
                                           const std::string& bytes, const std::string& titulo) {
    {
      std::ofstream f(AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ext,
                      std::ios::binary | std::ios::trunc);
      f << bytes;
    }
    auto w = d.modelo();
    rec_->Limpia();
    if (!prueba::EligeGuardado(*w, titulo)) {
      ADD_FAILURE() << d.codigo << ": the stored element is not listed";
      return nullptr;
    }
    return w;
  }

  // `que`: what the run changed from its base, named with a bound's breach;
  // `tecleo`: a box and the text typed into it once the element is loaded.
  Corrida Corre(const std::string& bytes, const std::string& que = {},
                const std::optional<std::pair<std::string, std::string>>& tecleo = {}) {
    Corrida k;
    auto w = Carga(ConSumas(bytes));
    if (!w) return k;
    if (tecleo) {
      const Referencia r = Ref(tecleo->first);
      if (!w->Existe(r.nombre, r.indice)) return k;
      (r.indice >= 0 ? (*w)(r.nombre, r.indice) : (*w)[r.nombre]).UsuarioEscribe(tecleo->second);
    }
    rec_->Limpia();
    k.hecho = w->Calcula();
    ++corridas_;
    for (const auto& r : rec_->registros()) {
      if (r.tipo == Tipo::Error)
        ADD_FAILURE() << v_.d->codigo << ": error window (" << r.numero_error << " " << r.texto << ")";
      if (!k.hecho && r.tipo == Tipo::MsgBox && k.rechazo.empty()) k.rechazo = r.texto;
    }
    if (!k.hecho) return k;
    Cotas(*w, que);
    if (const char* d = std::getenv("ZEL_AUTOCOMPROBACION_LISTADOS"))
      fs::copy_file(w->RutaListado((*w)["txtTitulo"].Text()), std::string(d) + "/" + v_.d->codigo + "_" + std::to_string(corridas_) + ".rtf",
                    fs::copy_options::overwrite_existing);
    for (const auto& e : a_.Espejos())
      for (const auto& [p, q] : e.cajas)
        for (const std::string& c : {p, q}) {
          const Referencia r = Ref(c);
          if (w->Existe(r.nombre, r.indice)) k.cajas[c] = w->C(r.nombre, r.indice).Text();
        }
    for (const std::string& c : a_.Coeficientes()) {
      const Referencia r = Ref(c);
      k.coef[c] = w->Existe(r.nombre, r.indice) ? Coeficiente(w->C(r.nombre, r.indice).Text())
                                                : std::nullopt;
      if (w->Existe(r.nombre, r.indice)) k.textos[c] = w->C(r.nombre, r.indice).Text();
      if (a_.EsDemanda(c) && k.coef[c] && *k.coef[c] < 1e9)
        k.coef[c] = *k.coef[c] != 0 ? 1.0 / std::fabs(*k.coef[c]) : 1e9;
    }
    for (const auto& x : a_.CifrasSinRedondear()) {
      const auto c = k.coef.find(x.nombre);
      if (c == k.coef.end() || !c->second || *c->second >= 1e9 || a_.EsDemanda(x.nombre)) continue;
      const auto v = x.f(*w);
      if (!v) continue;
      ++comparadas_;
      const std::string& t = k.textos[x.nombre];
      // A failing coefficient never shows as a pass: 0.996 shows "0.99".
      const bool tope = *v < 1 && *v >= 0.99 && std::fabs(*c->second - 0.99) < 1e-9;
      if (tope || std::fabs(*v - *c->second) <= UltimaCifra(t) / 2 * (1 + 1e-6) + 1e-9) {
        k.exactas[x.nombre] = *v;
        continue;
      }
      ADD_FAILURE() << v_.d->codigo << " " << que << ": " << x.nombre << "'s unrounded figure "
                    << *v << " does not show as its box's \"" << t << "\"";
      ++fallos_;
    }
    for (const auto& x : a_.Acciones()) {
      if (!x.estricta) continue;
      k.cumple[x.caja + " strictly"] = !x.estricta->cuando || x.estricta->cuando(*w);
      for (const std::string& c : x.estricta->cajas) {
        const Referencia r = Ref(c);
        k.estrictas[c] = w->Existe(r.nombre, r.indice) ? Coeficiente(w->C(r.nombre, r.indice).Text())
                                                      : std::nullopt;
      }
    }
    bool sana = false;
    for (const auto& x : a_.Figuras()) {
      if (a_.EsFiguraSana(x.nombre)) sana = true;
      else k.coef[x.nombre] = x.f(*w);
    }
    for (const auto& x : a_.Acciones())
      if (x.cuando) k.cumple[x.caja] = x.cuando(*w);
    for (const auto& x : a_.Acciones())
      for (size_t i = 0; i < x.cuando_coeficiente.size(); ++i)
        k.cumple[ClaveCondicion(x.caja, x.cuando_coeficiente, i)] = x.cuando_coeficiente[i].f(*w);
    for (const auto& x : a_.Resistencias())
      if (x.cuando) k.cumple[x.caja + " weaker"] = x.cuando(*w);
    for (const auto& x : a_.Resistencias())
      for (size_t i = 0; i < x.cuando_coeficiente.size(); ++i)
        k.cumple[ClaveCondicion(x.caja + " weaker", x.cuando_coeficiente, i)] =
            x.cuando_coeficiente[i].f(*w);
    for (const auto& x : a_.Interruptores()) {
      if (x.cuando) k.cumple[x.que] = x.cuando(*w);
      for (size_t i = 0; i < x.cuando_coeficiente.size(); ++i)
        k.cumple[ClaveCondicion(x.que, x.cuando_coeficiente, i)] = x.cuando_coeficiente[i].f(*w);
    }
    for (std::size_t i = 0; i < a_.EdicionesDistintas().size(); ++i) {
      const auto& x = a_.EdicionesDistintas()[i];
      if (x.cuando) k.cumple[CondicionEdicion(i)] = x.cuando(*w);
    }
    Veredicto(*w, k, que);
    SinDeclararMuestra(*w);
    if (sana) k.ventana = std::move(w);
    return k;
  }

  // The window's sound bounds on the run that just calculated; a breach
  // still to correct (CotaPendiente) is printed once per bound.
  void Cotas(const VentanaElemento& w, const std::string& que) {
    for (const auto& c : a_.Cotas()) {
      const auto fuera = c.f(w);
      ++comparadas_;
      if (!fuera) continue;
      const std::string donde = base_ + (que.empty() ? "" : "] [" + que);
      const auto p = std::find_if(a_.CotasPendientes().begin(), a_.CotasPendientes().end(),
                                  [&](const auto& x) { return x.que == c.que; });
      if (p != a_.CotasPendientes().end()) {
        if (cotas_vistas_.insert(c.que).second)
          std::cout << v_.d->codigo << " [" << donde << "] open finding, " << c.que << ": "
                    << *fuera << "\n";
        continue;
      }
      GuardaBase();
      ADD_FAILURE() << v_.d->codigo << " [" << donde << "] " << c.que << ": " << *fuera;
      ++fallos_;
    }
  }

  // The coefficients an action or a resistance may raise from `antes`:
  // its declared ones, where its condition (or the coefficient's own) holds
  // there, as Corre noted them under `clave` (the box; "<box> weaker").
  template <class Dato>
  std::vector<std::string> Suben(const Dato& x, const std::string& clave,
                                 const Corrida& antes) const {
    const auto cumple = [&](const std::string& k) {
      const auto a = antes.cumple.find(k);
      return a != antes.cumple.end() && a->second;
    };
    std::vector<std::string> r;
    for (const std::string& c : x.suben) {
      // The coefficient's own conditions, the first that holds freeing it
      // (with its figure, or the declaration's).
      bool propia_existe = false;
      const typename decltype(x.cuando_coeficiente)::value_type* libre = nullptr;
      for (size_t i = 0; i < x.cuando_coeficiente.size(); ++i) {
        if (x.cuando_coeficiente[i].coeficiente != c) continue;
        propia_existe = true;
        if (!libre && cumple(ClaveCondicion(clave, x.cuando_coeficiente, i)))
          libre = &x.cuando_coeficiente[i];
      }
      const std::string& figura =
          libre && !libre->como_sube.empty() ? libre->como_sube : x.como_sube;
      if (propia_existe ? libre != nullptr : !x.cuando || cumple(clave))
        r.push_back(figura.empty() ? c : c + kAcotada + figura);
    }
    return r;
  }
  // The key of a coefficient's own condition i under `clave`: a
  // coefficient freed under several conditions, each with its figure,
  // keeps each apart.
  template <class C>
  static std::string ClaveCondicion(const std::string& clave, const std::vector<C>& v, size_t i) {
    std::size_t previas = 0;
    for (size_t j = 0; j < i; ++j)
      if (v[j].coeficiente == v[i].coeficiente) ++previas;
    const std::string k = clave + " " + v[i].coeficiente;
    return previas ? k + " #" + std::to_string(previas) : k;
  }
  // A freed coefficient whose rise a sound figure bounds (ComoSube), as
  // Suben lists it: "TxtRes1|sound load factor".
  static constexpr char kAcotada = '|';
  std::vector<std::string> Suben(const Autocomprobacion::DatoAccion& x, const Corrida& antes) const {
    return Suben(x, x.caja, antes);
  }

  // The base element of a finding, kept where ZEL_AUTOCOMPROBACION_GUARDA
  // names a folder, to be loaded and written down as a hand case.
  // A sibling's disagreement keeps the sibling's translated file beside it,
  // so both halves of the pair can be worked by hand.
  void GuardaBase(const std::string& hermano = {}, const std::string& suyo = {},
                  const std::string& ext_hermano = {}) const {
    const char* d = std::getenv("ZEL_AUTOCOMPROBACION_GUARDA");
    if (!d) return;
    const std::string raiz = std::string(d) + "/" + v_.d->codigo + "_" + std::to_string(fallos_ + 1);
    std::ofstream(raiz + ".~" + ext_, std::ios::binary) << base_actual_;
    if (!hermano.empty())
      std::ofstream(raiz + "_" + hermano + ".~" + ext_hermano, std::ios::binary) << suyo;
  }

  // A rise the window lists as a fault still to correct (Pendiente).
  bool Pendiente(const std::string& que, const std::string& coef) const {
    for (const auto& p : a_.Pendientes())
      if (que.find(p.caja) != std::string::npos &&
          std::find(p.coeficientes.begin(), p.coeficientes.end(), coef) != p.coeficientes.end())
        return true;
    return false;
  }

  // The sound figure `nombre` of the run `k`, read from the window it kept.
  std::optional<double> FiguraSana(const Corrida& k, const std::string& nombre) const {
    if (!k.ventana) return std::nullopt;
    for (const auto& x : a_.Figuras())
      if (x.nombre == nombre) return x.f(*k.ventana);
    return std::nullopt;
  }

  // No coefficient of `despues` above `antes`'s; a freed one (`libres`)
  // only as far as its sound figure rises on the same step, within 1 %.
  void NoSube(const Corrida& antes, const Corrida& despues, const std::string& base,
              const std::string& que, const std::vector<std::string>& libres = {}) {
    if (!antes.hecho || !despues.hecho) return;
    for (const auto& [c, v0] : antes.coef) {
      if (std::find(libres.begin(), libres.end(), c) != libres.end()) continue;
      if (a_.EsFiguraSana(c)) continue;
      std::string figura;
      for (const std::string& l : libres)
        if (l.rfind(c + kAcotada, 0) == 0) figura = l.substr(c.size() + 1);
      const auto& v1 = despues.coef.at(c);
      if (!v0 || !v1 || *v0 >= 1e9) continue;
      if (!figura.empty() && *v1 > *v0 + 1e-9) {
        const auto f0 = FiguraSana(antes, figura);
        const auto f1 = FiguraSana(despues, figura);
        ++comparadas_;
        // The boxes' last shown digit is their rounding, no rise.
        const auto cifra = [&](const Corrida& k) {
          const auto t = k.textos.find(c);
          return t == k.textos.end() ? 0.0 : UltimaCifra(t->second);
        };
        const double redondeo = std::max(cifra(antes), cifra(despues));
        if (f0 && f1 && *f0 > 0 && *v1 <= *v0 * (*f1 / *f0) * 1.01 + redondeo + 1e-9) continue;
        // A simplified rating below the sound one may close on it faster
        // than the sound figure moves (a reduction's table of the axial
        // force alone): a reading that ends at or below the sound figure
        // is on its safe side. A rise past it is a fault.
        if (f1 && *v1 <= *f1 + redondeo + 1e-9) continue;
        GuardaBase();
        ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " rises "
                      << Texto(v0) << " -> " << Texto(v1) << " while the " << figura << " goes "
                      << Texto(f0) << " -> " << Texto(f1) << "\n  before: " << Resumen(antes)
                      << "\n  after:  " << Resumen(despues);
        ++fallos_;
        continue;
      }
      if (Pendiente(que, c)) {
        if (*v1 > *v0 + 1e-9)
          std::cout << v_.d->codigo << " [" << base << "] " << que << ": " << c << " rises "
                    << Texto(v0) << " -> " << Texto(v1) << " (open finding)\n";
        continue;
      }
      ++comparadas_;
      if (*v1 > *v0 + 1e-9) {
        GuardaBase();
        ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " rises "
                      << Texto(v0) << " -> " << Texto(v1) << "\n  before: " << Resumen(antes)
                      << "\n  after:  " << Resumen(despues);
        ++fallos_;
      }
    }
  }

  // The same coefficients within 0.5 % and the boxes' 0.01.
  // Half a unit of the last digit a coefficient's box shows, in the
  // coefficient's own terms (a demand's inverse widens by h/(x(x - h))):
  // what its rounding may hide; nothing for an unrounded figure.
  double MitadUltimaCifra(const Corrida& k, const std::string& c, double v) const {
    const auto t = k.textos.find(c);
    if (t == k.textos.end()) return 0;
    const double h = UltimaCifra(t->second) / 2;
    if (a_.EsDemanda(c) && v > 0) {
      const double x = 1 / v;
      return x > h ? h / (x * (x - h)) : 1e9;
    }
    return h;
  }

  // One coefficient of two editions' runs within 0.5 %: on the window's
  // unrounded figures where it gives them for both, else on the boxes'
  // figures widened by each one's rounding.
  bool DentroDeEdicion(const Corrida& a, const std::string& ca, const Corrida& b,
                       const std::string& cb, double va, double vb) const {
    const auto xa = a.exactas.find(ca), xb = b.exactas.find(cb);
    if (xa != a.exactas.end() && xb != b.exactas.end())
      return std::fabs(xa->second - xb->second) <= 0.005 * std::fabs(xa->second);
    return std::fabs(va - vb) <=
           0.005 * std::fabs(va) + MitadUltimaCifra(a, ca, va) + MitadUltimaCifra(b, cb, vb);
  }
  static std::string SinRedondear(const Corrida& a, const std::string& ca, const Corrida& b,
                                  const std::string& cb) {
    const auto xa = a.exactas.find(ca), xb = b.exactas.find(cb);
    if (xa == a.exactas.end() || xb == b.exactas.end()) return {};
    std::ostringstream s;
    s << " (unrounded " << xa->second << " against " << xb->second << ")";
    return s.str();
  }

  void Iguales(const Corrida& a, const Corrida& b, const std::string& base, const std::string& que,
               const std::map<std::string, std::string>& cruce = {}, bool edicion = false) {
    if (!a.hecho || !b.hecho) {
      if (a.hecho != b.hecho) {
        ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": one calculates, the other "
                      << "not\n  " << Resumen(a) << "\n  " << Resumen(b);
        ++fallos_;
      }
      return;
    }
    for (const auto& [c, va] : a.coef) {
      const auto itc = cruce.find(c);
      const std::string cb = itc == cruce.end() ? c : itc->second;
      const auto& vb = b.coef.at(cb);
      if (!va && !vb) continue;
      ++comparadas_;
      if (edicion && a.exactas.count(c) && b.exactas.count(cb)) ++ediciones_exactas_;
      const bool igual =
          va && vb &&
          ((*va >= 1e9 && *vb >= 1e9) ||
           (edicion ? DentroDeEdicion(a, c, b, cb, *va, *vb)
                    : std::fabs(*va - *vb) <= std::max(0.0101, 0.005 * std::fabs(*va))));
      // A coefficient shown above a cap on one side and as a figure near it
      // on the other is the same safety.
      const bool tope = va && vb && (*va >= 1e9 || *vb >= 1e9) && std::min(*va, *vb) >= 99;
      // An open finding of this comparison named by its own words
      // ("mirrored (txtTramo(3))"), never by a box's other findings.
      const bool abierta = std::any_of(a_.Pendientes().begin(), a_.Pendientes().end(), [&](const auto& p) {
        return p.caja == que && std::find(p.coeficientes.begin(), p.coeficientes.end(), c) != p.coeficientes.end();
      });
      if (!igual && !tope && abierta) {
        std::cout << v_.d->codigo << " [" << base << "] " << que << ": " << c << " " << Texto(va)
                  << " against " << Texto(vb) << " (open finding)\n";
      } else if (!igual && !tope) {
        GuardaBase();
        ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " "
                      << Texto(va) << " against " << cb << " " << Texto(vb)
                      << (edicion ? SinRedondear(a, c, b, cb) : std::string()) << "\n  " << Resumen(a)
                      << "\n  " << Resumen(b);
        ++fallos_;
      }
    }
  }

  void Acciones(const std::string& base, const std::string& b, const Corrida& r0) {
    for (double k : {1.01, 1.1, 1.5}) {
      std::string todas = b;
      bool alguna = false;
      std::vector<std::string> libres;
      for (const auto& x : a_.Acciones()) {
        if (x.efecto == Autocomprobacion::Efecto::Alivia) continue;
        if (x.efecto == Autocomprobacion::Efecto::Ambos && x.suben.empty()) continue;
        if (auto c = Escala(b, x.caja, k)) {
          const Corrida r1 = Corre(*c, x.caja + " x" + FormatoLibre(k));
          NoSube(r0, r1, base, x.caja + " x" + FormatoLibre(k), Suben(x, r0));
          Alcanza("action " + x.caja, r1, base, x.caja + " x" + FormatoLibre(k));
          NoDesaparece(r0, r1, base, x.caja + " x" + FormatoLibre(k), Suben(x, r0));
          Ediciones(base, *c, r1, x.caja + " x" + FormatoLibre(k));
          if (auto t = Escala(todas, x.caja, k)) todas = *t, alguna = true;
        }
      }
      // The rises still to correct of each action stand for all of them.
      for (const auto& p : a_.Pendientes())
        for (const auto& x : a_.Acciones())
          if (x.caja == p.caja)
            libres.insert(libres.end(), p.coeficientes.begin(), p.coeficientes.end());
      if (alguna) {
        const Corrida r1 = Corre(todas, "every adding action x" + FormatoLibre(k));
        for (const auto& x : a_.Acciones()) {
          const auto su = Suben(x, r0);
          libres.insert(libres.end(), su.begin(), su.end());
        }
        NoSube(r0, r1, base, "every adding action x" + FormatoLibre(k), libres);
        NoDesaparece(r0, r1, base, "every adding action x" + FormatoLibre(k), libres);
        Ediciones(base, todas, r1, "every adding action x" + FormatoLibre(k));
      }
    }
    // An action that can be absent is also checked without it.
    for (const auto& x : a_.Acciones())
      if (x.efecto == Autocomprobacion::Efecto::Alivia)
        if (auto c = Escala(b, x.caja, 1e-9))
          Alcanza("action " + x.caja, Corre(*c, x.caja + " absent"), base, x.caja + " absent");
    PuedenFaltar(base, b, r0);
  }

  // A load whose nature the window never asks may be absent: typed, the
  // element never reads better than with its box at 0 (a relief the window
  // takes from it, or a hold on a lift or a rise, is one the absent load
  // does not give). Its coefficients: the warnings mix notes with faults.
  void PuedenFaltar(const std::string& base, const std::string& b, const Corrida& r0) {
    for (const auto& x : a_.Acciones()) {
      if (!x.puede_faltar) continue;
      const auto guardado = Guardado(b, x.caja);
      if (!guardado) continue;
      // A base that holds none takes the action's typical value.
      const double v = *guardado != 0 ? *guardado : x.tipico;
      if (v == 0) continue;
      const auto c = Pon(b, x.caja, 0);
      if (!c) continue;
      const std::string que = x.caja + " " + FormatoLibre(v) + " typed against absent";
      Corrida rt;
      if (*guardado == 0)
        if (const auto t = Pon(b, x.caja, v)) rt = Corre(*t, x.caja + " typed");
      const Corrida& tecleada = *guardado != 0 ? r0 : rt;
      const Corrida ra = Corre(*c, x.caja + " absent");
      Alcanza("action " + x.caja, ra, base, x.caja + " absent");
      if (!ra.hecho) continue;
      NoSube(ra, tecleada, base, que);
      // The load the other way (an upward tip where the base holds a
      // downward one): its nature unknown all the same, it may be absent,
      // and no stored base need hold that sign. At its size and smaller: a
      // small one may ease what still governs (a tip's drop) where one as
      // large turns the tip to rise. A box or window that refuses it has
      // nothing to check.
      for (double parte : {1.0, 0.5, 0.25, 0.1})
        if (const auto o = Pon(b, x.caja, -v * parte)) {
          const std::string otra =
              x.caja + " " + FormatoLibre(-v * parte) + " typed against absent";
          NoSube(ra, Corre(*o, x.caja + " typed the other way"), base, otra);
        }
    }
  }

  // The stored number of `ref` (nothing: no number stored).
  static std::optional<double> Guardado(const std::string& b, const std::string& ref) {
    const Referencia r = Ref(ref);
    const auto sitio = prueba::ValorGuardado(b, r.control, r.prop);
    if (!sitio) return std::nullopt;
    const std::string t = b.substr(sitio->first, sitio->second - sitio->first);
    if (!EsTextoNumerico(t)) return std::nullopt;
    return LeeNumeroSiCabe(t);
  }

  // The element stored with `ref` at another value than `v`, loaded, and
  // `v` typed into the box: the window's handlers run as for a user.
  Corrida CorreTecleando(const std::string& b, const std::string& ref, double v,
                         const std::string& que) {
    const auto otro = Pon(b, ref, v == 0 ? 1 : 0);
    if (!otro) return {};
    return Corre(*otro, que, std::make_pair(ref, FormatoLibreUsuario(v)));
  }

  // The actions typed into their boxes: more never raises a coefficient,
  // and a strict one lowers its boxes.
  void AccionesTecleadas(const std::string& base, const std::string& b) {
    for (const auto& x : a_.Acciones()) {
      if (!x.tecleada) continue;
      const auto guardado = Guardado(b, x.caja);
      if (!guardado) continue;
      const double v = *guardado != 0 ? *guardado : x.tipico;
      if (v == 0) continue;
      const Corrida r0 = CorreTecleando(b, x.caja, v, x.caja + " typed " + FormatoLibre(v));
      if (!r0.hecho) continue;
      std::vector<double> pasos = {1.01, 1.1, 1.5};
      if (x.estricta && std::find(pasos.begin(), pasos.end(), x.estricta->paso) == pasos.end())
        pasos.push_back(x.estricta->paso);
      for (double k : pasos) {
        const std::string que = x.caja + " typed " + FormatoLibre(v) + " x" + FormatoLibre(k);
        const Corrida r1 = CorreTecleando(b, x.caja, v * k, que);
        NoSube(r0, r1, base, que, Suben(x, r0));
        Alcanza("action " + x.caja, r1, base, que);
        NoDesaparece(r0, r1, base, que, Suben(x, r0));
        if (!x.estricta || k != x.estricta->paso || !r1.hecho) continue;
        const auto cumple = r0.cumple.find(x.caja + " strictly");
        if (cumple == r0.cumple.end() || !cumple->second) continue;
        for (const std::string& c : x.estricta->cajas) {
          const auto& a = r0.estrictas.at(c);
          const auto& d = r1.estrictas.at(c);
          ++comparadas_;
          if (a && d && *d < *a) continue;
          GuardaBase();
          ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c
                        << " does not fall (" << x.estricta->que << "): " << Texto(a) << " -> "
                        << Texto(d);
          ++fallos_;
        }
      }
    }
  }

  // The last digit a box's text shows: 1 for "296", 0.01 for "2.27".
  static double UltimaCifra(const std::string& t) {
    const std::size_t p = t.find_first_of(".,");
    if (p == std::string::npos) return 1;
    std::size_t n = 0;
    for (std::size_t i = p + 1; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++n;
    return std::pow(10.0, -static_cast<double>(n));
  }

  void Continuidades(const std::string& base, const std::string& b) {
    for (const auto& x : a_.Continuidades()) {
      for (double v : x.valores) {
        const std::string que = x.que + ": " + x.caja + " " + FormatoLibre(v) + " -> " +
                                FormatoLibre(v + x.paso);
        const Corrida r0 = CorreTecleando(b, x.caja, v, que);
        const Corrida r1 = CorreTecleando(b, x.caja, v + x.paso, que);
        if (!r0.hecho || !r1.hecho) continue;
        for (const auto& [c, a] : r0.coef) {
          const auto& d = r1.coef.at(c);
          if (!a || !d || *a >= 1e9 || *d >= 1e9) continue;
          ++comparadas_;
          const double cifra = std::max(UltimaCifra(r0.textos.at(c)), UltimaCifra(r1.textos.at(c)));
          if (std::fabs(*d - *a) <= x.tolerancia * std::max(std::fabs(*a), std::fabs(*d)) + cifra)
            continue;
          GuardaBase();
          ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " steps "
                        << Texto(a) << " -> " << Texto(d);
          ++fallos_;
        }
      }
    }
  }

  void Resistencias(const std::string& base, const std::string& b, const Corrida& r0) {
    for (const auto& x : a_.Resistencias()) {
      if (!x.razon.empty() && x.suben.empty()) continue;
      Control* k = plantilla_->BuscaNombreCompleto(Ref(x.caja).control);
      if (auto c = Debilita(b, x, k ? OfrecidosPor(*k, Ref(x.caja).prop) : std::vector<double>{})) {
        const Corrida r1 = Corre(*c, x.caja + " weaker");
        NoSube(r0, r1, base, x.caja + " weaker", Suben(x, x.caja + " weaker", r0));
        Alcanza("resistance " + x.caja, r1, base, x.caja + " weaker");
        NoDesaparece(r0, r1, base, x.caja + " weaker");
        Ediciones(base, *c, r1, x.caja + " weaker");
      }
    }
  }

  void Interruptores(const std::string& base, const std::string& b) {
    for (const auto& x : a_.Interruptores()) {
      std::optional<Corrida> antes;
      double v_antes = 0;
      for (int i = 0; i <= x.pasos; ++i) {
        const double v = x.desde + (x.hasta - x.desde) * i / x.pasos;
        const auto c = Pon(b, x.caja, v);
        if (!c) break;
        Corrida k = Corre(*c, x.que + ": " + x.caja + " " + FormatoLibre(v));
        Alcanza("switch " + x.que, k, base, x.caja + " " + FormatoLibre(v));
        if (!k.hecho) continue;
        if (antes) {
          NoSube(*antes, k, base,
                 x.que + ": " + x.caja + " " + FormatoLibre(v_antes) + " -> " + FormatoLibre(v),
                 Suben(x, x.que, *antes));
        }
        antes = std::move(k);
        v_antes = v;
      }
    }
  }

  // The same element typed in SI (1 t = 10 kN, 100 t/m2 = 1 N/mm2).
  void Unidades(const std::string& base, const std::string& b, const Corrida& r0) {
    if (v_.talmor || !a_.SinOtroSistema().empty()) return;
    std::string si = b;
    // A box scaled once: the data file names it without regard to case
    // ("TxtQ(3)" stored, "TxTq(3)" declared).
    std::set<std::string> escaladas;
    for (const auto& [lb, factor] : factores_si_) {
      const std::string caja = "TxtQ" + lb.substr(lb.find('('));
      const auto k = LeeNumeroSiCabe(factor);
      if (!k) continue;
      if (auto c = Escala(si, caja, *k)) si = *c, escaladas.insert(MinusculasNombre(caja));
    }
    for (const auto& u : a_.Unidades())
      if (!escaladas.count(MinusculasNombre(u.caja)))
        if (auto c = Escala(si, u.caja, u.factor)) si = *c;
    const DatosGenerales antes = Datos;
    const auto ehe = EHE;
    Datos = DatosPorDefecto(0);
    EHE = ehe;
    const Corrida r1 = Corre(si, "SI units");
    Datos = antes;
    Iguales(r0, r1, base, "SI against technical units");
  }

  void Espejos(const std::string& base, const std::string& b, const Corrida& r0) {
    for (const auto& e : a_.Espejos()) {
      std::string m = b;
      bool hecho = true;
      for (const auto& [caja, valor] : e.condiciones) {
        const Referencia rc = Ref(caja);
        const auto sc = prueba::ValorGuardado(m, rc.control, rc.prop);
        if (!sc || m.substr(sc->first, sc->second - sc->first) != valor) hecho = false;
      }
      for (const auto& [p, q] : e.iguales) {
        const Referencia rp = Ref(p), rq = Ref(q);
        const auto sp = prueba::ValorGuardado(m, rp.control, rp.prop);
        const auto sq = prueba::ValorGuardado(m, rq.control, rq.prop);
        if (!sp || !sq ||
            m.substr(sp->first, sp->second - sp->first) != m.substr(sq->first, sq->second - sq->first))
          hecho = false;
      }
      for (const auto& [p, q] : e.entradas) {
        if (!hecho) break;
        const Referencia rp = Ref(p), rq = Ref(q);
        const auto sp = prueba::ValorGuardado(m, rp.control, rp.prop);
        const auto sq = prueba::ValorGuardado(m, rq.control, rq.prop);
        if (!sp || !sq) {
          hecho = false;
          break;
        }
        const std::string vp = m.substr(sp->first, sp->second - sp->first);
        const std::string vq = m.substr(sq->first, sq->second - sq->first);
        // The later one first, so that the earlier place stays where it is.
        if (sp->first > sq->first) {
          m.replace(sp->first, sp->second - sp->first, vq);
          m.replace(sq->first, sq->second - sq->first, vp);
        } else {
          m.replace(sq->first, sq->second - sq->first, vp);
          m.replace(sp->first, sp->second - sp->first, vq);
        }
      }
      if (!hecho) continue;
      std::map<std::string, std::string> cruce;
      for (const auto& [p, q] : e.resultados) cruce[p] = q, cruce[q] = p;
      const std::string que = "mirrored (" + e.entradas.front().first + ")";
      const Corrida rm = Corre(m, que);
      Iguales(r0, rm, base, que, cruce);
      if (!r0.hecho || !rm.hecho) continue;
      for (const auto& [p, q] : e.cajas)
        for (const auto& [a, b] : {std::pair{p, q}, std::pair{q, p}}) {
          const auto ia = r0.cajas.find(a), ib = rm.cajas.find(b);
          if (ia == r0.cajas.end() || ib == rm.cajas.end()) continue;
          ++comparadas_;
          if (ia->second == ib->second) continue;
          const bool abierta =
              std::any_of(a_.Pendientes().begin(), a_.Pendientes().end(), [&](const auto& x) {
                return x.caja == que &&
                       std::find(x.coeficientes.begin(), x.coeficientes.end(), a) !=
                           x.coeficientes.end();
              });
          if (abierta) {
            std::cout << v_.d->codigo << " [" << base << "] " << que << ": " << a << " "
                      << ia->second << " against " << b << " " << ib->second
                      << " (open finding)\n";
          } else {
            ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << a << " "
                          << ia->second << " against " << b << " " << ib->second;
            ++fallos_;
          }
        }
    }
  }

  // The proposals: the base element loaded, each action box shown typed
  // with its own value (the proposal it gives) and then with more of it.
  void Propuestas(const std::string& base, const std::string& bytes) {
    if (a_.Propuestas().empty()) return;
    auto w = Carga(bytes);
    if (!w) return;
    const auto lee = [&](const std::string& caja) {
      const Referencia r = Ref(caja);
      return LeeNumeroSiCabe((*w)(r.nombre, r.indice).Text());
    };
    for (const auto& p : a_.Propuestas()) {
      for (const std::string& accion : p.acciones) {
        const Referencia ra = Ref(accion);
        Control& c = (*w)(ra.nombre, ra.indice);
        if (!c.Visible()) continue;
        const std::string t0 = c.Text();
        const auto v0 = LeeNumeroSiCabe(t0);
        if (!v0 || !(*v0 > 0)) continue;
        c.FijaText("");
        c.FijaText(t0);
        const auto antes = lee(p.caja);
        for (double k : {1.1, 1.5}) {
          c.FijaText(FormatoLibreUsuario(*v0 * k));
          const auto despues = lee(p.caja);
          ++comparadas_;
          if (antes && despues && *despues < *antes - 0.005) {
            ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << accion << " x"
                          << FormatoLibre(k) << ": the proposal " << p.caja << " falls "
                          << Texto(antes) << " -> " << Texto(despues);
            ++fallos_;
          }
        }
        c.FijaText(t0);
      }
    }
    for (const auto& r : rec_->registros())
      if (r.tipo == Tipo::Error)
        ADD_FAILURE() << v_.d->codigo << ": error window (" << r.numero_error << " " << r.texto << ")";
  }

  // The same element under the other EHE edition: every coefficient no
  // declared clause moves agrees within 0.5 %, and one a clause orders
  // (NoMayorEn98) reads no higher under EHE-98 (within the same 0.5 %).
  // On a base, and on each load or section step from it (`paso`, the
  // step's run r0): a clause's reach moves with the load (a control
  // level's factors against a concrete share that holds) and the step's
  // element is as much the user's as the stored one. A step that did not
  // calculate is left to the step's own properties.
  void Ediciones(const std::string& base, const std::string& b, const Corrida& r0,
                 const std::string& paso = {}) {
    if (a_.SinEdicion() || !r0.hecho) return;
    const auto ehe = EHE;
    EHE = ehe == 1998 ? 2008 : 1998;
    const std::string otra = EHE == 1998 ? "EHE-98" : "EHE-08";
    const Corrida r1 = Corre(b, paso.empty() ? otra : paso + " " + otra);
    EHE = ehe;
    const std::string que = (paso.empty() ? std::string() : paso + ": ") +
                            (ehe == 1998 ? "EHE-98 against EHE-08" : "EHE-08 against EHE-98");
    const Corrida& r98 = ehe == 1998 ? r0 : r1;
    const Corrida& r08 = ehe == 1998 ? r1 : r0;
    Corrida a = r0, d = r1;
    bool rechazo_excusado = false;
    for (std::size_t i = 0; i < a_.EdicionesDistintas().size(); ++i) {
      const auto& e = a_.EdicionesDistintas()[i];
      // A clause that reaches the element under one option only excuses
      // nothing where that option is not taken: read on the base run, or
      // on the other edition's where the base run was refused.
      if (e.cuando) {
        const Corrida& k = r0.hecho ? r0 : r1;
        const auto c = k.cumple.find(CondicionEdicion(i));
        if (c == k.cumple.end() || !c->second) continue;
      }
      rechazo_excusado = rechazo_excusado || e.decide_rechazo;
      for (const std::string& c : e.coeficientes) a.coef.erase(c), d.coef.erase(c);
      if (!r98.hecho || !r08.hecho) continue;
      for (const std::string& c : e.no_mayor_en_98) {
        if (!r98.coef.count(c) || !r08.coef.count(c)) continue;
        const auto& v98 = r98.coef.at(c);
        const auto& v08 = r08.coef.at(c);
        if (!v98 || !v08 || *v08 >= 1e9) continue;
        ++comparadas_;
        const auto x98 = r98.exactas.find(c), x08 = r08.exactas.find(c);
        if (x98 != r98.exactas.end() && x08 != r08.exactas.end()) ++ediciones_exactas_;
        if (x98 != r98.exactas.end() && x08 != r08.exactas.end()
                ? x98->second <= x08->second * 1.005
                : *v98 <= *v08 * 1.005 + MitadUltimaCifra(r98, c, *v98) + MitadUltimaCifra(r08, c, *v08))
          continue;
        GuardaBase();
        ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " reads "
                      << Texto(v98) << " under EHE-98, above EHE-08's " << Texto(v08)
                      << SinRedondear(r98, c, r08, c) << " ("
                      << e.clausula << ")";
        ++fallos_;
      }
    }
    if (rechazo_excusado && r98.hecho != r08.hecho) return;
    Iguales(a, d, base, que, {}, true);
  }

  // ---- Verdicts, vanishing checks, reach and the declarations' own faults ----

  // A coefficient that held a figure (or ">") shows none after more load or
  // a weaker section: the check it stood for vanished instead of failing.
  // One the step frees by its statics (`libres`, with no sound figure
  // bounding it) may rise as far as no demand at all.
  void NoDesaparece(const Corrida& antes, const Corrida& despues, const std::string& base,
                    const std::string& que, const std::vector<std::string>& libres = {}) {
    if (!antes.hecho || !despues.hecho) return;
    for (const auto& [c, v0] : antes.coef) {
      if (!v0) continue;
      if (std::find(libres.begin(), libres.end(), c) != libres.end()) continue;
      const auto d = despues.coef.find(c);
      if (d == despues.coef.end() || d->second) continue;
      // "1/ <1": a deflection beyond the span's own length, still a figure;
      // a verdict in place of a figure (kVeredictosSinCifra): a side left
      // with no demand, which holds, or a check failed past any figure,
      // what more load may rightly bring.
      if (despues.textos.count(c)) {
        const std::string& t = despues.textos.at(c);
        if (t.find('<') != std::string::npos) continue;
        if (std::any_of(std::begin(kVeredictosSinCifra), std::end(kVeredictosSinCifra),
                        [&t](const VeredictoSinCifra& v) { return t == Msg(v.msg); }))
          continue;
      }
      ++comparadas_;
      const auto t = despues.textos.find(c);
      const std::string texto = t == despues.textos.end() ? std::string("no box") : "\"" + t->second + "\"";
      if (Pendiente(que, c)) {
        std::cout << v_.d->codigo << " [" << base << "] " << que << ": " << c << " held "
                  << Texto(v0) << ", shows " << texto << " (open finding)\n";
        continue;
      }
      GuardaBase();
      ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << c << " held "
                    << Texto(v0) << " and shows " << texto << ": a check vanished"
                    << "\n  before: " << Resumen(antes) << "\n  after:  " << Resumen(despues);
      ++fallos_;
    }
  }

  static bool Dice(std::string t, const std::string& palabras) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return t.find(palabras) != std::string::npos;
  }

  // Every coefficient a box shows below 1.00 goes with the window's failing
  // word: a warning in its warnings box, or a shown result that reads
  // "No cumple" or "Insuficiente" (a verdict box, a mark the result shows).
  void Veredicto(const VentanaElemento& w, const Corrida& k, const std::string& que) {
    std::string bajos;
    for (const auto& [c, t] : k.textos) {
      if (a_.EsDemanda(c) || t.find("1/") != std::string::npos) continue;
      const auto v = Coeficiente(t);
      const bool falla =
          std::any_of(std::begin(kVeredictosSinCifra), std::end(kVeredictosSinCifra),
                      [&t](const VeredictoSinCifra& x) { return x.falla && t == Msg(x.msg); });
      if (((v && *v < 1 - 1e-9) || falla) && !Pendiente("no warning", c))
        bajos += " " + c + "=" + t;
    }
    if (bajos.empty()) return;
    for (const auto& r : rec_->registros())
      if (r.tipo == Tipo::Avisos && !r.avisos.empty()) return;
    for (const Control* c : w.Resultados())
      for (const char* p : {"no cumple", "insuficiente"})
        if (c->Visible() && (Dice(c->Text(), p) || Dice(c->Caption(), p))) return;
    if (!veredictos_vistos_.insert(bajos.substr(1, bajos.find('=') - 1)).second) return;
    GuardaBase();
    ADD_FAILURE() << v_.d->codigo << " [" << base_ << (que.empty() ? "" : "] [" + que)
                  << "]: shows" << bajos << " with no warning and no failing verdict";
    ++fallos_;
  }

  // What a declared change reached: runs that calculated, runs refused.
  struct Alcanzado {
    int cambios = 0, rechazos = 0;
    std::string rechazo;
  };
  void Alcanza(const std::string& clave, const Corrida& k, const std::string& base,
               const std::string& que) {
    auto& a = alcance_[clave];
    if (k.hecho) {
      ++a.cambios;
      return;
    }
    if (a.rechazos++ == 0)
      a.rechazo = "[" + base + "] " + que + ": " + k.rechazo.substr(0, 100);
  }

  // The reach of the run, printed: the bases, the changes each declaration
  // applied and the refusals met; a declaration no base changed, or a
  // window whose variations are mostly refused, fails.
  void Alcance(int calculadas) {
    std::cout << v_.d->codigo << " reach: " << calculadas << " bases calculate, "
              << sorteos_ - sorteos_rechazados_ << " of " << sorteos_ << " drawn variations\n";
    if (alcance_.count("base"))
      std::cout << "  " << alcance_.at("base").rechazos << " bases refused (first "
                << alcance_.at("base").rechazo << ")\n";
    std::vector<std::string> declaradas;
    for (const auto& x : a_.Acciones()) declaradas.push_back("action " + x.caja);
    for (const auto& x : a_.Resistencias()) declaradas.push_back("resistance " + x.caja);
    for (const auto& x : a_.Interruptores()) declaradas.push_back("switch " + x.que);
    for (const std::string& d : declaradas) {
      const Alcanzado a = alcance_.count(d) ? alcance_.at(d) : Alcanzado{};
      std::cout << "  " << d << ": " << a.cambios << " runs";
      if (a.rechazos) std::cout << ", " << a.rechazos << " refused (first " << a.rechazo << ")";
      std::cout << "\n";
      const std::string caja = d.substr(d.find(' ') + 1);
      // The reach is held on the CI's two seeds: a developer's one seed
      // reaches less, and is told.
      const char* semilla = std::getenv("ZEL_AUTOCOMPROBACION_SEMILLA");
      if (a.cambios == 0 && semilla && *semilla)
        std::cout << v_.d->codigo << ": declared " << d << ", no base of seed " << semilla
                  << " changes it\n";
      else if (a.cambios == 0 && a_.PendienteDeclaracion(caja))
        std::cout << v_.d->codigo << ": declared " << d << ", no base changes it (open finding)\n";
      else if (a.cambios == 0)
        ADD_FAILURE() << v_.d->codigo << ": declared " << d << " but no base changed it"
                      << (a.rechazos ? " (every change refused: " + a.rechazo + ")" : std::string());
    }
    if (sorteos_ > 0 && 2 * sorteos_rechazados_ > sorteos_ && a_.PendienteDeclaracion("drawn variations"))
      std::cout << v_.d->codigo << ": " << sorteos_rechazados_ << " of " << sorteos_
                << " drawn variations refused (open finding)\n";
    else if (sorteos_ > 0 && 2 * sorteos_rechazados_ > sorteos_)
      ADD_FAILURE() << v_.d->codigo << ": " << sorteos_rechazados_ << " of " << sorteos_
                    << " drawn variations refused: the harness reaches little of the window";
  }

  // A declaration that frees every coefficient with no condition that can
  // be false excuses any fault of the window: an action both ways whose
  // rise names no coefficient or every one, a weaker section whose reason
  // names none (it is then never tried) or frees all with no condition.
  void DeclaracionesSinCondicion() const {
    const auto todos = [&](const std::vector<std::string>& suben) {
      if (suben.empty()) return true;
      return std::all_of(a_.Coeficientes().begin(), a_.Coeficientes().end(), [&](const std::string& c) {
        return std::find(suben.begin(), suben.end(), c) != suben.end();
      });
    };
    // A box that may raise every coefficient is a check switched off unless
    // each coefficient rises under a condition: its own, or the
    // declaration's; a condition on some frees the rest always. Whether a
    // declaration's condition is the statics of every coefficient it covers
    // (a footing's falling equivalent pressure) or too broad for some ("the
    // frame has a cantilever") no rule can read: that is the declaration's.
    const auto sin_condicion = [&](const auto& x) {
      std::vector<std::string> sueltos;
      if (x.cuando) return std::string();
      for (const auto& c : a_.Coeficientes())
        if (std::none_of(x.cuando_coeficiente.begin(), x.cuando_coeficiente.end(),
                         [&](const auto& k) { return k.coeficiente == c; }))
          sueltos.push_back(c);
      std::string s;
      for (const auto& c : sueltos) s += (s.empty() ? "" : ", ") + c;
      return s;
    };
    const auto falla = [&](const char* que, const auto& x) {
      const std::string sueltos = sin_condicion(x);
      if (sueltos.empty() || a_.PendienteDeclaracion(x.caja)) return;
      ADD_FAILURE() << v_.d->codigo << ": " << que << " " << x.caja << " may raise every coefficient ("
                    << x.razon << "), " << sueltos << " under "
                    << "no condition"
                    << ": name the coefficient and when";
    };
    for (const auto& x : a_.Acciones())
      if (x.efecto == Autocomprobacion::Efecto::Ambos && todos(x.suben)) falla("action", x);
    for (const auto& x : a_.Resistencias())
      if (!x.razon.empty() && todos(x.suben)) falla("resistance", x);
  }

  // A window is held by a sound bound and by a weaker section the harness
  // tries, or only against itself: a coefficient that ignores its section
  // or reads the same faulty routine twice passes every other property. A
  // resistance whose reason frees no named coefficient is never tried, so
  // it does not count; one that no base changes fails by its reach.
  void DeclaracionCompleta() const {
    const auto& rs = a_.Resistencias();
    const bool resistencia = std::any_of(rs.begin(), rs.end(), [](const auto& x) {
      return x.razon.empty() || !x.suben.empty();
    });
    if (a_.Cotas().empty() && !a_.PendienteDeclaracion("Cota"))
      ADD_FAILURE() << v_.d->codigo
                    << ": declares no sound bound (Cota): its coefficients are held against no "
                       "model of the element";
    if (!resistencia && !a_.PendienteDeclaracion("Resistencia"))
      ADD_FAILURE() << v_.d->codigo
                    << ": declares no resistance the harness tries (Resistencia): no weaker "
                       "section is ever run";
  }

  // The result boxes that show a safety coefficient and that the
  // declaration leaves out: its row's caption says so, or its frame's
  // heading over boxes named TxtRes, or it is a member of a control array
  // whose other members are declared coefficients. Each is held to showing
  // no figure on any run (Corre); one that shows a figure is a check the
  // harness never holds.
  void CoeficientesSinDeclarar() {
    const auto& w = *plantilla_;
    const auto& cs = a_.Coeficientes();
    for (const Control* c : w.Resultados()) {
      if (c->Kind() != "TextBox") continue;
      const std::string nombre = c->NombreCompleto();
      if (std::find(cs.begin(), cs.end(), nombre) != cs.end() || a_.EsNoCoeficiente(nombre)) continue;
      const Control* fila = nullptr;
      bool cabecera = false;
      for (const auto& l : w.Controles()) {
        if (l->Kind() != "Label" || l->Container() != c->Container()) continue;
        if (std::abs(l->Top() + l->Height() / 2 - c->Top() - c->Height() / 2) <= 120 &&
            l->Left() < c->Left() && (!fila || l->Left() > fila->Left()))
          fila = l.get();
        if (Dice(l->Caption(), "coeficiente") && l->Top() < c->Top()) cabecera = true;
      }
      const bool hermano = c->EsDeArray() && std::any_of(cs.begin(), cs.end(), [&](const std::string& d) {
                             return Ref(d).nombre == c->Name() && Ref(d).indice >= 0;
                           });
      if ((fila && Dice(fila->Caption(), "coef")) || (cabecera && Dice(c->Name(), "txtres")) || hermano)
        sin_declarar_[nombre] = fila ? fila->Caption() : std::string();
    }
  }
  void SinDeclararMuestra(const VentanaElemento& w) {
    for (auto it = sin_declarar_.begin(); it != sin_declarar_.end();) {
      const Referencia r = Ref(it->first);
      const auto v = w.Existe(r.nombre, r.indice) && w.C(r.nombre, r.indice).Visible()
                         ? Coeficiente(w.C(r.nombre, r.indice).Text())
                         : std::nullopt;
      if (!v) {
        ++it;
        continue;
      }
      if (a_.PendienteDeclaracion(it->first))
        std::cout << v_.d->codigo << ": " << it->first << " (" << it->second
                  << ") shows a coefficient the declaration leaves out (open finding)\n";
      else
        ADD_FAILURE() << v_.d->codigo << " [" << base_ << "]: " << it->first << " (" << it->second
                      << ") shows " << w.C(r.nombre, r.indice).Text()
                      << ", a safety coefficient the declaration leaves out";
      it = sin_declarar_.erase(it);
    }
  }

  // ---- Every shown action box declared ----

  // Each action box (Control::EsAccion) the loaded element shows as an
  // input is named by a declared action: a load the user types and the
  // declaration leaves out is never stepped, so a coefficient that rises
  // with it (or ignores it) passes every property. A hidden one is no
  // input. A switch's box (Interruptor) is stepped towards more load, a
  // total taken from declared parts (Suma) is varied through them, and a
  // load a proposal takes by the proposal.
  void AccionesMostradasDeclaradas(const std::string& base, const std::string& b) {
    auto w = Carga(ConSumas(b));
    if (!w) return;
    const auto igual = [](const std::string& x, const std::string& y) {
      return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
             });
    };
    const auto declarada = [&](const std::string& nombre) {
      const auto& as = a_.Acciones();
      if (std::any_of(as.begin(), as.end(), [&](const auto& x) { return igual(x.caja, nombre); }))
        return true;
      // A switch's box is stepped across it towards more load.
      const auto& is = a_.Interruptores();
      if (std::any_of(is.begin(), is.end(), [&](const auto& x) { return igual(x.caja, nombre); }))
        return true;
      // A load a proposal takes (a column's enclosure) is stepped by it.
      const auto& ps = a_.Propuestas();
      if (std::any_of(ps.begin(), ps.end(), [&](const auto& p) {
            return std::any_of(p.acciones.begin(), p.acciones.end(),
                               [&](const std::string& x) { return igual(x, nombre); });
          }))
        return true;
      const auto& ss = a_.Sumas();
      return std::any_of(ss.begin(), ss.end(), [&](const auto& s) {
        return igual(s.total, nombre) &&
               std::all_of(s.partes.begin(), s.partes.end(), [&](const std::string& p) {
                 return std::any_of(as.begin(), as.end(),
                                    [&](const auto& x) { return igual(x.caja, p); });
               });
      });
    };
    for (const auto& c : w->Controles()) {
      if (!c->EsAccion() || !EsEntradaDelCalculo(*w, *c)) continue;
      const std::string nombre = c->NombreCompleto();
      if (declarada(nombre) || !acciones_sin_declarar_.insert(nombre).second) continue;
      if (a_.PendienteDeclaracion(nombre)) {
        std::cout << v_.d->codigo << ": open finding, action box " << nombre
                  << " shown and declared as no action\n";
        continue;
      }
      ADD_FAILURE() << v_.d->codigo << " [" << base << "]: action box " << nombre
                    << " is shown and no declared action names it";
      ++fallos_;
    }
  }

  // ---- Hidden boxes never steer ----

  // What a run shows: every result box it shows (its text or caption), the
  // warnings, or its refusal.
  struct Mostrado {
    bool hecho = false;
    std::map<std::string, std::string> cajas;
    std::string avisos, rechazo, error;
  };
  static bool Oculto(const Formulario& f, const Control& c) {
    if (c.UsoEnCalculo() == Control::Uso::LeidaOculta || c.UsoEnCalculo() == Control::Uso::DelCalculo)
      return false;
    if (c.UsoEnCalculo() == Control::Uso::EnPanel) return !c.Visible();
    const Control* x = &c;
    for (int k = 0; x && k < 64; ++k) {
      if (!x->Visible()) return true;
      x = x->Container().empty() ? nullptr : f.BuscaNombreCompleto(x->Container());
    }
    return false;
  }
  // `error_falla`: an error window fails at once; else it is kept in the
  // result, for the caller to name the box that brought it.
  Mostrado Muestra(const std::string& bytes, bool error_falla = true) {
    Mostrado m;
    auto w = Carga(bytes);
    if (!w) return m;
    rec_->Limpia();
    m.hecho = w->Calcula();
    ++corridas_;
    for (const auto& r : rec_->registros()) {
      if (r.tipo == Tipo::Error && error_falla)
        ADD_FAILURE() << v_.d->codigo << ": error window (" << r.numero_error << " " << r.texto << ")";
      if (r.tipo == Tipo::Error && m.error.empty())
        m.error = std::to_string(r.numero_error) + " " + r.texto;
      if (r.tipo == Tipo::Avisos)
        for (const auto& a : r.avisos) m.avisos += a + " | ";
      if (!m.hecho && r.tipo == Tipo::MsgBox && m.rechazo.empty()) m.rechazo = r.texto;
    }
    if (!m.hecho) return m;
    for (const Control* c : w->Resultados())
      if (!Oculto(*w, *c)) m.cajas[c->NombreCompleto()] = c->Text() + c->Caption();
    return m;
  }

  // The inputs of data file `b` that the loaded window hides under its
  // options (a picker of the other mode, a stretch left out, a box of the
  // other edition). Option groups are left out: a group's members may
  // stand in different frames, and ticking one unticks the shown ones.
  std::vector<Entrada> Ocultas(const std::string& b) {
    auto w = Carga(b);
    if (!w) return {};
    std::set<std::string> fuera(a_.Coeficientes().begin(), a_.Coeficientes().end());
    fuera.insert("txtTitulo");
    for (const Control* c : w->Resultados()) fuera.insert(c->NombreCompleto());
    std::vector<Entrada> r;
    for (Entrada& e : EntradasDe(b, *w, fuera, true)) {
      const Control* c = w->BuscaNombreCompleto(Ref(e.ref).control);
      // A box of no size is never drawn: it marks how the file was written
      // (a line older files lack), not a figure a user could have typed.
      if (c && c->Width() == 0 && c->Height() == 0) continue;
      if (e.clase != Entrada::Clase::Opcion && c && Oculto(*w, *c)) r.push_back(std::move(e));
    }
    // What a view button brings into sight is the same element seen
    // otherwise, not a box its options hide.
    for (const std::string& boton : a_.BotonesDeVista()) {
      if (r.empty()) break;
      const Referencia v = Ref(boton);
      if (!w->Existe(v.nombre, v.indice)) {
        ADD_FAILURE() << v_.d->codigo << ": no view button " << boton;
        continue;
      }
      (v.indice >= 0 ? (*w)(v.nombre, v.indice) : (*w)[v.nombre]).UsuarioPulsa();
      std::erase_if(r, [&](const Entrada& e) {
        const Control* c = w->BuscaNombreCompleto(Ref(e.ref).control);
        return c && !Oculto(*w, *c);
      });
    }
    return r;
  }

  // Another value of `e` its box admits, chosen to move whatever reads it:
  // a number half again (or 1 from none), the next item, a tick flipped, a
  // bar more, a diameter far from its own, a wider spacing.
  static std::optional<std::string> OtroValor(const std::string& b, const Entrada& e, int intento = 0) {
    return ConValor(b, e.ref, [&](const std::string& v) -> std::optional<std::string> {
      switch (e.clase) {
        case Entrada::Clase::Casilla:
          return v == "0" ? "1" : "0";
        case Entrada::Clase::Numero:
          return Numero(v, [&](double x) -> std::optional<double> {
            for (double y : {x * 1.5, x * 0.6, 1.0, (e.minimo + e.maximo) / 2}) {
              y = Redondeo(std::clamp(y, e.minimo, e.maximo), false);
              if (y >= e.minimo && y <= e.maximo && y != x) return y;
            }
            return std::nullopt;
          });
        case Entrada::Clase::Lista:
          return Numero(v, [&](double i) -> std::optional<double> {
            return std::fmod(std::max(i, 0.0) + 1, e.cuenta);
          });
        case Entrada::Clase::Barras:
          return Numero(v, [&](double n) -> std::optional<double> {
            const double m = std::max(n + 1, 2.0);
            const auto& o = e.ofrecidos;
            if (o.empty() || std::find(o.begin(), o.end(), m) != o.end()) return m;
            // The picker's last count: one fewer.
            for (auto it = o.rbegin(); it != o.rend(); ++it)
              if (*it > 0 && *it < n) return *it;
            return std::nullopt;
          });
        case Entrada::Clase::Diametro:
          // Far from its own first, among those its picker lists; the next
          // one tried where the window refuses the first by the box's name.
          return Numero(v, [&](double d) -> std::optional<double> {
            static const double kLejos[] = {25, 8, 16, 10, 12, 20, 6};
            std::vector<double> orden(std::begin(kLejos), std::end(kLejos));
            for (double x : e.ofrecidos)
              if (std::find(orden.begin(), orden.end(), x) == orden.end()) orden.push_back(x);
            const auto ofrecido = [&](double x) {
              return std::find(e.ofrecidos.begin(), e.ofrecidos.end(), x) != e.ofrecidos.end();
            };
            std::vector<double> r;
            for (double x : orden)
              if (ofrecido(x) && x != d && (d > 12 ? x < d : x > d)) r.push_back(x);
            for (double x : orden)
              if (ofrecido(x) && x != d && (d > 12 ? x >= d : x <= d)) r.push_back(x);
            if (intento >= static_cast<int>(r.size())) return std::nullopt;
            return r[static_cast<size_t>(intento)];
          });
        case Entrada::Clase::Separacion:
          return Numero(v, [](double s) -> std::optional<double> {
            if (s <= 0) return std::nullopt;
            return Redondeo(s * 1.5, false);
          });
        default:
          return std::nullopt;
      }
    });
  }

  // How many hidden boxes each base steps: all in the deep mode, a few in
  // CI, taken in turn over the bases so that the set of them reaches each.
  static std::size_t OcultasPorBase() { return Profunda() ? 1000 : 3; }

  // Each box the base's options hide, stepped to another value its box
  // admits, changes no result box the window shows, no warning, and no
  // refusal (a hidden box is never refused).
  void OcultasNoMandan(const std::string& base, const std::string& b) {
    const std::vector<Entrada> ocultas = Ocultas(b);
    if (ocultas.empty()) return;
    const Mostrado m0 = Muestra(b);
    if (!m0.hecho) return;
    // A box with no range has no other value it admits.
    std::vector<const Entrada*> en_rango;
    for (const Entrada& e : ocultas)
      if (e.clase != Entrada::Clase::Texto) en_rango.push_back(&e);
    const std::size_t n = std::min(OcultasPorBase(), en_rango.size());
    for (std::size_t j = 0; j < n; ++j) {
      const Entrada& e = *en_rango[(turno_ocultas_ + j) % en_rango.size()];
      const std::string que = "hidden " + e.ref;
      Mostrado m1;
      for (int intento = 0; intento < 4; ++intento) {
        const auto c = OtroValor(b, e, intento);
        if (!c) break;
        m1 = Muestra(*c);
        // A value the window refuses by the box's name: the next one.
        if (m1.hecho || m1.rechazo.find(Ref(e.ref).control + " (") == std::string::npos) break;
        m1 = Mostrado{};
      }
      if (!m1.hecho && m1.rechazo.empty()) continue;
      ++comparadas_;
      const std::string diferencia = Diferencia(que, m0, m1);
      if (diferencia.empty()) continue;
      GuardaBase();
      ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << " steers: " << diferencia;
      ++fallos_;
    }
    turno_ocultas_ += n;
    OcultasRarasNoMandan(base, b, ocultas, m0);
  }

  // What the run `m1` with `que` changed shows otherwise than `m0`: a
  // refusal, an error window, a result box's text, the warnings; but what
  // an open finding of `que` names.
  std::string Diferencia(const std::string& que, const Mostrado& m0, const Mostrado& m1) const {
    std::string diferencia;
    if (!m1.error.empty() && !Pendiente(que, "error window"))
      diferencia = "error window (" + m1.error + "); ";
    if (!m1.hecho) {
      if (!Pendiente(que, "refused")) diferencia += "refused (" + m1.rechazo.substr(0, 80) + ")";
      return diferencia;
    }
    for (const auto& [caja, t0] : m0.cajas) {
      const auto t1 = m1.cajas.find(caja);
      const std::string d1 = t1 == m1.cajas.end() ? "(hidden)" : t1->second;
      if (d1 != t0 && !Pendiente(que, caja)) diferencia += caja + " '" + t0 + "' -> '" + d1 + "'; ";
    }
    for (const auto& [caja, t1] : m1.cajas)
      if (!m0.cajas.count(caja) && !Pendiente(que, caja))
        diferencia += caja + " (hidden) -> '" + t1 + "'; ";
    if (m0.avisos != m1.avisos && !Pendiente(que, "avisos"))
      diferencia += "warnings '" + m0.avisos + "' -> '" + m1.avisos + "'";
    return diferencia;
  }

  // What a damaged file or an earlier option may leave in a box the
  // options hide, beyond any value its range admits: its sign flipped
  // ("-x"; -1 for none), a text that is no number, nothing, an extreme.
  static std::string ValorRaro(const std::string& v, const std::string& raro) {
    if (raro != "-x") return raro;
    const auto x = EsTextoNumerico(v) ? LeeNumeroSiCabe(v) : std::nullopt;
    return FormatoLibreUsuario(x && *x != 0 ? -*x : -1.0);
  }

  // Each text box the base's options hide, holding each of those values,
  // is neither refused nor read: no result box it shows, no warning and
  // no refusal changes. The boxes take each value all at once, one run;
  // where that run differs, each runs alone to name the ones that steer
  // (and the run together fails where none does alone). A box with an
  // open finding of its own ("hidden TxtQ(3) at 'abc'", or any value:
  // "hidden TxtQ(3) at") stays out of the run together.
  void OcultasRarasNoMandan(const std::string& base, const std::string& b,
                            const std::vector<Entrada>& ocultas, const Mostrado& m0) {
    std::vector<const Entrada*> cajas;
    for (const Entrada& e : ocultas)
      if (e.clase == Entrada::Clase::Numero || e.clase == Entrada::Clase::Texto)
        cajas.push_back(&e);
    if (cajas.empty()) return;
    for (const char* r : {"-x", "abc", "", "1e308"}) {
      const std::string raro = r;
      const auto que = [&](const Entrada& e) { return "hidden " + e.ref + " at '" + raro + "'"; };
      const auto con = [&](const std::string& c, const Entrada& e) {
        return ConValor(c, e.ref, [&](const std::string& v) { return ValorRaro(v, raro); })
            .value_or(c);
      };
      const auto abierta = [&](const Entrada& e) {
        return std::any_of(a_.Pendientes().begin(), a_.Pendientes().end(), [&](const auto& p) {
          return p.caja.rfind("hidden ", 0) == 0 && que(e).find(p.caja) != std::string::npos;
        });
      };
      std::vector<const Entrada*> juntas, solas;
      for (const Entrada* e : cajas) (abierta(*e) ? solas : juntas).push_back(e);
      // A box known to steer runs alone, held to what its finding names,
      // in the deep mode only: the CI prints its finding.
      if (!Profunda()) solas.clear();
      std::string c = b, conjunta;
      for (const Entrada* e : juntas) c = con(c, *e);
      if (c != b) {
        const Mostrado m1 = Muestra(c, false);
        ++comparadas_;
        if (m1.hecho || !m1.rechazo.empty() || !m1.error.empty()) conjunta = Diferencia("", m0, m1);
        if (!conjunta.empty()) solas.insert(solas.end(), juntas.begin(), juntas.end());
      }
      bool nombrada = false;
      for (const Entrada* e : solas) {
        const std::string c1 = con(b, *e);
        if (c1 == b) continue;
        const Mostrado m1 = Muestra(c1, false);
        if (!m1.hecho && m1.rechazo.empty() && m1.error.empty()) continue;
        const std::string diferencia = Diferencia(que(*e), m0, m1);
        if (diferencia.empty()) continue;
        nombrada = true;
        Falla(base, que(*e) + " steers: " + diferencia);
      }
      if (!conjunta.empty() && !nombrada)
        Falla(base, "hidden boxes all at '" + raro + "' steer: " + conjunta);
    }
  }
  void Falla(const std::string& base, const std::string& que) {
    GuardaBase();
    ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que;
    ++fallos_;
  }

  // ---- Modes agree ----

  // The data file `b` turned to the capacity mode with the same steel: the
  // options swapped and the boxes the declaration carries over from the
  // bar mode's run (nothing: `b` is not in the bar mode, or does not
  // calculate in it).
  std::optional<std::string> EnCuantias(const std::string& b) {
    const auto& m = a_.ModosDeArmado();
    if (!m) return std::nullopt;
    const auto sitio = prueba::ValorGuardado(b, m->barras, ".Value");
    if (!sitio) return std::nullopt;
    const std::string v = b.substr(sitio->first, sitio->second - sitio->first);
    if (v != "True" && v != "1" && v != "-1") return std::nullopt;
    auto w = Carga(b);
    if (!w) return std::nullopt;
    rec_->Limpia();
    if (!w->Calcula()) return std::nullopt;
    ++corridas_;
    modos_menor_ = m->menor_cuando && m->menor_cuando(*w);
    std::string c = b;
    for (const auto& [opcion, valor] : {std::pair{m->barras, "False"}, {m->cuantias, "True"}}) {
      auto x = ConValor(c, opcion + ".Value", [&](const std::string&) { return std::string(valor); });
      if (!x) return std::nullopt;
      c = *x;
    }
    for (const auto& [caja, texto] : m->traslado(*w)) {
      auto x = ConValor(c, Ref(caja).prop.empty() ? caja + ".Text" : caja,
                        [&](const std::string&) { return texto; });
      // A box newer than the stored element: given as a later file holds it.
      if (!x && Ref(caja).prop.empty()) x = c + caja + " [TextBox]\t.Text\t" + texto + "\r\n";
      if (!x) {
        ADD_FAILURE() << v_.d->codigo << ": the capacity mode's box " << caja
                      << " is not in the data file";
        ++fallos_;
        return std::nullopt;
      }
      c = *x;
    }
    return c;
  }

  // The steel the bar mode takes, typed as capacities: no coefficient
  // higher than the bars read (beyond the box's last digit), none more than
  // 5 % lower; a refusal where the bars calculate is a fault as well.
  void ModosDeAcuerdo(const std::string& base, const std::string& b, const Corrida& r0) {
    const auto c = EnCuantias(b);
    if (!c) return;
    const std::string que = "the bar mode's capacities typed into the capacity mode";
    // The bar mode's pickers, hidden there, never steer it: a stored
    // element given by its bars is the only place the harness finds them
    // holding bars that differ from what the capacities carry.
    base_actual_ = *c;
    OcultasNoMandan(base + " as capacities", *c);
    base_actual_ = b;
    const Corrida r1 = Corre(*c, que);
    ++comparadas_;
    std::string diferencia;
    if (!r1.hecho) {
      diferencia = "refused (" + r1.rechazo.substr(0, 80) + ")";
    } else {
      for (const auto& [k, v0] : r0.coef) {
        const auto& v1 = r1.coef.at(k);
        if (!v0 || !v1 || *v0 >= 1e9 || *v1 >= 1e9 || Pendiente("capacity mode", k)) continue;
        const double cifra = std::max(UltimaCifra(r0.textos.count(k) ? r0.textos.at(k) : ""),
                                      UltimaCifra(r1.textos.count(k) ? r1.textos.at(k) : ""));
        const auto& menores = a_.ModosDeArmado()->menores;
        const bool menor = modos_menor_ && std::find(menores.begin(), menores.end(), k) != menores.end();
        if (*v1 > *v0 + 1e-9)
          diferencia += k + " higher " + Texto(v0) + " -> " + Texto(v1) + "; ";
        else if (*v1 < 0.95 * *v0 - cifra && !menor)
          diferencia += k + " more than 5 % lower " + Texto(v0) + " -> " + Texto(v1) + "; ";
      }
    }
    if (diferencia.empty()) return;
    base_actual_ = b;
    GuardaBase();
    ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que << ": " << diferencia
                  << "\n  bars:       " << Resumen(r0) << "\n  capacities: " << Resumen(r1);
    ++fallos_;
  }

  // ---- Siblings agree ----

  // A coefficient's box text against its sibling's: within 2 % of the
  // smaller and the last digit either box shows; a box showing only a
  // bound (">4") agrees with any figure above the bound less 2 %.
  static bool DeAcuerdo(const std::string& t0, const std::string& t1) {
    const auto v0 = Coeficiente(t0), v1 = Coeficiente(t1);
    if (!v0 || !v1) return v0.has_value() == v1.has_value();
    const auto tope = [](const std::string& t) -> std::optional<double> {
      const std::size_t p = t.find('>');
      if (p == std::string::npos) return std::nullopt;
      return LeeNumeroSiCabe(t.substr(p + 1)).value_or(0);
    };
    const auto c0 = tope(t0), c1 = tope(t1);
    if (c0 && c1) return true;
    if (c0) return *v1 >= *c0 / 1.02 - UltimaCifra(t1);
    if (c1) return *v0 >= *c1 / 1.02 - UltimaCifra(t0);
    const double cifra = std::max(UltimaCifra(t0), UltimaCifra(t1));
    return std::fabs(*v0 - *v1) <= 0.02 * std::min(std::fabs(*v0), std::fabs(*v1)) + cifra;
  }

  // The data file `b` as the sibling takes it: the declaration's boxes set
  // after the element's own, in the declaration's order, each written as
  // the sibling's own control saves it (an option clicked while loading
  // sets the boxes it governs, which the declaration may then set
  // otherwise, as a user would).
  std::optional<std::string> ParaHermano(const std::string& b, VentanaElemento& hermano,
                                         const std::vector<std::pair<std::string, std::string>>& cajas) {
    std::string c = b;
    for (const auto& [caja, texto] : cajas) {
      const Referencia r = Ref(caja);
      const Control* k = hermano.Busca(r.nombre, r.indice);
      if (!k) {
        ADD_FAILURE() << v_.d->codigo << ": the sibling has no box " << caja;
        return std::nullopt;
      }
      std::string prop = r.prop;
      if (prop.empty())
        prop = k->Kind() == "ComboBox" ? ".ListIndex"
               : k->Kind() == "CheckBox" || k->Kind() == "OptionButton" ? ".Value"
                                                                          : ".Text";
      // A control saved on one line moves; one with more properties (a
      // picker) keeps its place, its value replaced.
      if (const auto sitio = prueba::ValorGuardado(c, r.control, prop)) {
        const std::size_t inicio = c.rfind('\n', sitio->first);
        const std::size_t desde = inicio == std::string::npos ? 0 : inicio + 1;
        const std::size_t fin = c.find('\n', sitio->second);
        const bool una_linea = c[desde] != '\t' && (fin == std::string::npos || fin + 1 >= c.size() ||
                                                   c[fin + 1] != '\t');
        if (!una_linea) {
          c.replace(sitio->first, sitio->second - sitio->first, texto);
          continue;
        }
        c.erase(desde, fin == std::string::npos ? std::string::npos : fin + 1 - desde);
      }
      c += r.control + " [" + k->Kind() + "]\t" + prop + "\t" + texto + "\r\n";
    }
    return c;
  }

  // The element of each base through each declared sibling: every pair of
  // coefficients agrees, or a difference the declaration names holds.
  void HermanosDeAcuerdo(const std::string& base, const std::string& b) {
    for (const auto& h : a_.Hermanos()) {
      const DescriptorElemento* dh = DescriptorDe(h.codigo);
      if (!dh) {
        ADD_FAILURE() << v_.d->codigo << ": no sibling window " << h.codigo;
        ++fallos_;
        continue;
      }
      auto w = Carga(b);
      if (!w) return;
      rec_->Limpia();
      if (!w->Calcula()) return;
      ++corridas_;
      const TablaTiposDe tabla(EsDeTalmor(*dh));
      const std::string ext = ExtDeForm(*dh->modelo());
      auto plantilla = dh->modelo();
      plantilla->Abre();
      const auto c = ParaHermano(b, *plantilla, h.traslado(*w));
      if (!c) {
        ++fallos_;
        continue;
      }
      auto s = CargaEn(*dh, ext, *c, "hermano");
      if (!s) continue;
      rec_->Limpia();
      const bool hecho = s->Calcula();
      ++corridas_;
      std::string rechazo;
      for (const auto& r : rec_->registros()) {
        if (r.tipo == Tipo::Error)
          ADD_FAILURE() << h.codigo << " as " << v_.d->codigo << "'s sibling: error window ("
                        << r.numero_error << " " << r.texto << ")";
        if (!hecho && r.tipo == Tipo::MsgBox && rechazo.empty()) rechazo = r.texto;
      }
      const std::string que = "sibling " + h.codigo;
      auto& cuenta = hermanos_[h.codigo];
      ++cuenta.bases;
      // A difference with a quotient excuses the pair only where the
      // sibling's figure stands at that quotient of this window's.
      const auto excusada = [&](const std::string& coef, const std::string& t0 = {},
                                const std::string& t1 = {}) {
        if (Pendiente(que, coef)) return true;
        const auto d = std::find_if(h.diferencias.begin(), h.diferencias.end(), [&](const auto& x) {
          if (x.coeficiente != coef || !x.cuando || !x.cuando(*w)) return false;
          if (!x.cociente && !x.rango) return true;
          const auto v0 = Coeficiente(t0), v1 = Coeficiente(t1);
          if (!v0 || !v1 || t0.find('>') != std::string::npos || t1.find('>') != std::string::npos)
            return false;
          const double cifra = std::max(UltimaCifra(t0), UltimaCifra(t1));
          if (x.rango) {
            const auto [menor, mayor] = x.rango(*w);
            return *v1 >= menor * *v0 * 0.98 - cifra && *v1 <= mayor * *v0 * 1.02 + cifra;
          }
          const double esperado = x.cociente(*w) * *v0;
          return std::fabs(*v1 - esperado) <=
                 0.02 * std::min(std::fabs(*v1), std::fabs(esperado)) + cifra;
        });
        const bool e = d != h.diferencias.end();
        cuenta.excusadas += e;
        if (e && std::getenv("ZEL_AUTOCOMPROBACION_VERBOSO"))
          std::cout << v_.d->codigo << " [" << base << "] " << que << ": " << coef
                    << " differs by " << d->clausula << "\n";
        return e;
      };
      std::string diferencia, cifras;
      if (!hecho) {
        if (!excusada(Autocomprobacion::kRechazoHermano))
          diferencia = "refused (" + rechazo.substr(0, 80) + ")";
      } else {
        for (const auto& [mio, suyo] : h.pares) {
          const Referencia r0 = Ref(mio), r1 = Ref(suyo);
          const std::string t0 = w->Existe(r0.nombre, r0.indice) ? w->C(r0.nombre, r0.indice).Text() : "";
          const std::string t1 = s->Existe(r1.nombre, r1.indice) ? s->C(r1.nombre, r1.indice).Text() : "";
          cifras += mio + " '" + t0 + "' / " + suyo + " '" + t1 + "'; ";
          ++comparadas_;
          ++cuenta.pares;
          if (!DeAcuerdo(t0, t1) && !excusada(mio, t0, t1))
            diferencia += mio + " '" + t0 + "' against " + h.codigo + "'s " + suyo + " '" + t1 + "'; ";
        }
      }
      if (diferencia.empty()) continue;
      base_actual_ = b;
      GuardaBase(h.codigo, *c, ext);
      ADD_FAILURE() << v_.d->codigo << " [" << base << "] " << que
                    << " disagrees by more than 2 %: " << diferencia << "\n  both: " << cifras;
      ++fallos_;
    }
  }

  // Every declared difference names a pair's coefficient (or the sibling's
  // refusal) and a condition.
  void HermanosDeclarados() const {
    for (const auto& h : a_.Hermanos())
      for (const auto& d : h.diferencias) {
        const bool par = d.coeficiente == Autocomprobacion::kRechazoHermano ||
                         std::any_of(h.pares.begin(), h.pares.end(),
                                     [&](const auto& p) { return p.first == d.coeficiente; });
        EXPECT_TRUE(par && d.cuando) << v_.d->codigo << ": the difference from " << h.codigo << " in "
                                     << d.clausula << " names no pair's coefficient and condition";
      }
  }

  void Todo() {
    ASSERT_FALSE(a_.Vacia()) << v_.d->codigo
                             << " declares no safety coefficient to the self-check harness";
    NombresExisten();
    DeclaracionesSinCondicion();
    DeclaracionCompleta();
    CoeficientesSinDeclarar();
    HermanosDeclarados();
    // The declaration in one line, for a developer's table of the windows.
    if (std::getenv("ZEL_AUTOCOMPROBACION_VERBOSO")) {
      int rises = 0;
      for (const auto& x : a_.Acciones()) rises += !x.suben.empty() || x.efecto != Autocomprobacion::Efecto::Suma;
      for (const auto& x : a_.Resistencias()) rises += !x.razon.empty();
      for (const auto& x : a_.Interruptores()) rises += !x.suben.empty();
      std::cout << "| " << v_.d->codigo << " | " << a_.Acciones().size() << " / "
                << a_.Resistencias().size() << " / " << a_.Espejos().size() << " / "
                << a_.Interruptores().size() << " / " << a_.Cotas().size() << " | " << rises << " | "
                << a_.Pendientes().size() << " |\n";
    }
    int calculadas = 0;
    const int ehe = EHE;
    for (const auto& [base, b, edicion] : Bases()) {
      EHE = static_cast<std::int16_t>(edicion);
      base_actual_ = b;
      base_ = base;
      const Corrida r0 = Corre(b);
      if (std::getenv("ZEL_AUTOCOMPROBACION_VERBOSO"))
        std::cout << v_.d->codigo << " [" << base << "] " << Resumen(r0) << "\n";
      if (!r0.hecho) {
        Alcanza("base", r0, base, "as loaded");
        continue;
      }
      ++calculadas;
      Acciones(base, b, r0);
      AccionesTecleadas(base, b);
      Continuidades(base, b);
      Resistencias(base, b, r0);
      Interruptores(base, b);
      Unidades(base, b, r0);
      Espejos(base, b, r0);
      Ediciones(base, b, r0);
      Propuestas(base, b);
      AccionesMostradasDeclaradas(base, b);
      OcultasNoMandan(base, b);
      ModosDeAcuerdo(base, b, r0);
      HermanosDeAcuerdo(base, b);
      EHE = static_cast<std::int16_t>(ehe);
      if (fallos_ > 40) {
        ADD_FAILURE() << v_.d->codigo << ": more findings not shown";
        return;
      }
    }
    EHE = static_cast<std::int16_t>(ehe);
    EXPECT_GT(calculadas, 0) << v_.d->codigo << ": no stored element calculates";
    Alcance(calculadas);
    for (const auto& p : a_.Pendientes())
      std::cout << v_.d->codigo << ": open finding, " << p.caja << ": " << p.que << "\n";
    for (const auto& p : a_.CotasPendientes())
      std::cout << v_.d->codigo << ": open finding, " << p.que << ": " << p.razon << "\n";
    for (const auto& [codigo, c] : hermanos_)
      std::cout << v_.d->codigo << ": sibling " << codigo << " on " << c.bases << " bases, "
                << c.pares << " pairs compared, " << c.excusadas << " by a declared difference\n";
    std::cout << v_.d->codigo << ": " << calculadas << " elements, " << corridas_ << " runs, "
              << comparadas_ << " coefficients compared, " << ediciones_exactas_
              << " of them across the editions on unrounded figures\n";
  }

 private:
  const Ventana& v_;
  GrabadoraInstalada& rec_;
  Autocomprobacion a_;
  std::unique_ptr<VentanaElemento> plantilla_;
  std::string base_actual_;
  std::string ext_;
  std::map<std::string, std::string> factores_si_;
  std::set<std::string> nombres_;
  std::set<std::string> cotas_vistas_;
  std::string base_;
  int fallos_ = 0, corridas_ = 0, comparadas_ = 0;
  // The editions' comparisons made on the window's unrounded figures
  // (Autocomprobacion::SinRedondear) rather than on its boxes' texts.
  int ediciones_exactas_ = 0;
  std::size_t turno_ocultas_ = 0;
  std::vector<std::unique_ptr<prueba::Restaura<std::string>>> veredictos_;
  // The bar mode's run of the last EnCuantias meets the declaration's
  // condition for a capacity mode that reads lower (MenorCuando).
  bool modos_menor_ = false;
  int sorteos_ = 0, sorteos_rechazados_ = 0;
  std::map<std::string, Alcanzado> alcance_;
  std::set<std::string> veredictos_vistos_;
  std::map<std::string, std::string> sin_declarar_;
  // The action boxes found shown and undeclared, each named once.
  std::set<std::string> acciones_sin_declarar_;
  struct CuentaHermano {
    int bases = 0, pares = 0, excusadas = 0;
  };
  std::map<std::string, CuentaHermano> hermanos_;
};

const Ventana& VentanaDe(const std::string& codigo, bool talmor) {
  static const std::vector<Ventana> todas = Ventanas();
  for (const Ventana& v : todas)
    if (v.d->codigo == codigo && v.talmor == talmor) return v;
  throw std::logic_error(codigo);
}

std::vector<std::string> Codigos(bool talmor) {
  std::vector<std::string> r;
  for (const Ventana& v : Ventanas())
    if (v.talmor == talmor) r.push_back(v.d->codigo);
  return r;
}

// The runs read the language pack, as the program does: with empty texts
// every warning would look alike and a hidden box that swaps one warning for
// another would pass unseen. The texts stand back afterwards for the
// harness's own tests.
class AutocomprobacionZelvarin : public ::testing::TestWithParam<std::string> {
 protected:
  AutocomprobacionZelvarin() {
    RegistraPickers();
    IniciaRtf(1);
    for (int n = 0; n <= MsgMax; ++n) textos_[static_cast<size_t>(n)] = Msg(n);
    CargaMensajes();
  }
  ~AutocomprobacionZelvarin() override {
    for (int n = 0; n <= MsgMax; ++n) Msg(n) = textos_[static_cast<size_t>(n)];
  }
  std::array<std::string, MsgMax + 1> textos_;
  prueba::ObraDePrueba obra;
};

TEST_P(AutocomprobacionZelvarin, MoreLoadOrAWeakerSectionNeverPasses) {
  ASSERT_EQ(Msg(579), "No cumple") << "the language pack was not read";
  Arnes(VentanaDe(GetParam(), false), obra.rec).Todo();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, AutocomprobacionZelvarin, ::testing::ValuesIn(Codigos(false)),
                         [](const auto& i) { return i.param; });

class AutocomprobacionTalmor : public prueba::EntornoTalmorDefecto,
                               public ::testing::WithParamInterface<std::string> {};

TEST_P(AutocomprobacionTalmor, MoreLoadOrAWeakerSectionNeverPasses) {
  Arnes(VentanaDe(GetParam(), true), ui_).Todo();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, AutocomprobacionTalmor, ::testing::ValuesIn(Codigos(true)),
                         [](const auto& i) { return i.param; });

// ---- The harness's own tests: a small window with one fault put in ----

// A bar count stands for the bars and a typed capacity for the capacity
// mode; the coefficient is the capacity over the load. Sound, each mode
// reads its own box only; the faults read the other mode's hidden box,
// credit the typed capacity 20 % more (or less) than the same bars, let
// the sibling window (PRUH, the same check) credit the same element 10 %
// more, or leave out of the declaration the button that shows the second
// load (a view of the same element, always read). A capacity mode that
// reads lower may be declared, with a condition on the bar mode's run that
// holds or not.
// The hidden capacity may also be read in the bar mode only where it holds
// what no range admits: refused when it is no number, credited where it is
// negative or beyond any figure.
enum class FalloArnes {
  Ninguno,
  OcultaManda,
  CuantiaMayor,
  CuantiaMenor,
  HermanoMayor,
  VistaSinDeclarar,
  OcultaRechazaTexto,
  OcultaLeeNegativa,
  OcultaLeeExtrema,
  AccionSinDeclarar
};
FalloArnes fallo_arnes = FalloArnes::Ninguno;
enum class MenorArnes { SinDeclarar, Cumple, NoCumple };
MenorArnes menor_arnes = MenorArnes::SinDeclarar;
// The load declared free to raise the coefficient as far as a sound
// figure (ComoSube), as a column's axial force below its balance point:
// the figure rising with the load q as capacity/12 · q/12; the window's
// reading rising faster but ending below it (capacity/12 · (q - 2.4)/12),
// or rising past it (capacity/12 · (2q/12 - 1)).
enum class FiguraArnes { Ninguna, BajoLaFigura, SobreLaFigura };
FiguraArnes figura_arnes = FiguraArnes::Ninguna;
// ... named for the coefficient alone (CuandoPara), not the whole action.
bool figura_por_coeficiente = false;
// ... after a first condition of the coefficient's own, with no figure,
// that holds or not.
enum class PrimeraArnes { Ninguna, Cumple, NoCumple };
PrimeraArnes primera_arnes = PrimeraArnes::Ninguna;
// A difference from the sibling declared with the quotient its clause
// makes of the figure (0: none declared).
double cociente_arnes = 0;
constexpr const char* kFiguraArnes = "sound figure";

struct EntradaArnes {
  double carga = 0, capacidad = 0;
};
struct ResultadoArnes {
  double coef = 0;
};

class FrmArnes : public VentanaCalculo<EntradaArnes, ResultadoArnes> {
 public:
  FrmArnes() : VentanaCalculo("frmEscHorm", "PRUE") {}
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override {
    a.Coeficientes({"TxtRes1"});
    if (figura_arnes == FiguraArnes::Ninguna) {
      if (fallo_arnes != FalloArnes::AccionSinDeclarar) a.Accion("TxCarga");
    } else {
      a.Figura(kFiguraArnes, FiguraDeUltimoCalculo<FrmArnes>(
                                 [](const EntradaArnes& e, const ResultadoArnes&) {
                                   return e.capacidad / 12 * e.carga / 12;
                                 }));
      const auto positiva = CuandoDeUltimoCalculo<FrmArnes>(
          [](const EntradaArnes& e, const ResultadoArnes&) { return e.carga > 0; });
      auto& x = a.Accion("TxCarga", Autocomprobacion::Efecto::Ambos,
                         "more load raises the capacity", {"TxtRes1"});
      if (primera_arnes != PrimeraArnes::Ninguna)
        x.CuandoPara("TxtRes1", "a first condition", [](const Formulario&) {
          return primera_arnes == PrimeraArnes::Cumple;
        });
      if (figura_por_coeficiente)
        x.CuandoPara("TxtRes1", "the load is positive", positiva, kFiguraArnes);
      else
        x.Cuando("the load is positive", positiva).ComoSube(kFiguraArnes);
    }
    a.Resistencia("TxBarras", 1);
    // Sound, the capacity over the load; with a figure declared, no
    // reading above it.
    a.Cota("no more than the capacity over the load, nor above the sound figure",
           CotaDeUltimoCalculo<FrmArnes>([](const EntradaArnes& e, const ResultadoArnes& r)
                                             -> std::optional<std::string> {
             const double tope = figura_arnes == FiguraArnes::Ninguna
                                     ? e.capacidad / e.carga
                                     : e.capacidad / 12 * e.carga / 12;
             if (r.coef <= tope * (1 + 1e-9)) return std::nullopt;
             return "above " + FormatoLibre(tope);
           }));
    a.NoTomaEdicion();
    a.SinOtroSistema("no units");
    if (fallo_arnes != FalloArnes::VistaSinDeclarar) a.Vistas({"CmVista"});
    auto& m = a.Modos("Optdiametro", "Optcuantia", [](const VentanaElemento& v) {
      const auto& e = static_cast<const FrmArnes&>(v).UltimaEntrada();
      return std::vector<std::pair<std::string, std::string>>{
          {"TxCuantia", FormatoLibreUsuario(e ? e->capacidad : 0)}};
    });
    if (menor_arnes != MenorArnes::SinDeclarar)
      m.MenorCuando({"TxtRes1"}, "the capacities say less of the bars",
                    [](const Formulario&) { return menor_arnes == MenorArnes::Cumple; });
    auto& h = a.Hermano(
        "PRUH",
        // The same boxes: they carry over as the data file holds them.
        [](const VentanaElemento&) { return std::vector<std::pair<std::string, std::string>>{}; },
        {{"TxtRes1", "TxtRes1"}});
    if (cociente_arnes > 0)
      h.DifiereEn("TxtRes1", "the sibling's own clause", [](const Formulario&) {
         return true;
       }).HastaCociente([](const Formulario&) { return cociente_arnes; });
  }

 protected:
  void DeclaraControles(Formulario& f) override {
    f.FijaTamano(6000, 4000);
    f.CreaEn("CommandButton", "CmdCalcular", -1, "", {120, 60, 1200, 390});
    f.CreaEn("CommandButton", "Listado1", -1, "", {1440, 60, 1200, 390});
    f.CreaEn("CommandButton", "CmdSalir", -1, "", {2760, 60, 1200, 390});
    f.CreaEn("CommandButton", "UCBhelp", -1, "", {4080, 60, 450, 390});
    f.CreaEn("ListBox", "List1", -1, "", {120, 600, 1800, 3000});
    f.CreaEn("Frame", "Frm1", -1, "", {2040, 600, 3800, 3000});
    f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {120, 270, 3000, 285}).FijaText("Arnes");
    f.CreaEn("OptionButton", "Optdiametro", -1, "Frm1", {120, 600, 2000, 270}).FijaValue(1);
    f.CreaEn("OptionButton", "Optcuantia", -1, "Frm1", {120, 900, 2000, 270});
    f.CreaNumero("TxCarga", -1, "Frm1", {120, 1200, 900, 285}, "10", 0, 1000).MarcaAccion();
    f.CreaNumero("TxBarras", -1, "Frm1", {120, 1500, 900, 285}, "12", 0, 1000);
    f.CreaNumero("TxCuantia", -1, "Frm1", {120, 1500, 900, 285}, "5", 0, 1000).FijaVisible(false);
    f.CreaEn("CommandButton", "CmVista", -1, "Frm1", {1200, 1200, 900, 285});
    f.CreaNumero("TxCarga2", -1, "Frm1", {2200, 1200, 900, 285}, "2", 0, 1000)
        .MarcaAccion()
        .FijaVisible(false);
    f.On("CmVista", Evento::Click, [&f] { f["TxCarga2"].FijaVisible(true); });
    EsResultado(f.CreaEn("TextBox", "TxtRes1", -1, "Frm1", {120, 1800, 900, 285}));
    f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {2040, 600, 3800, 3000}).FijaVisible(false);
    for (const char* o : {"Optdiametro", "Optcuantia"})
      f.On(o, Evento::Click, [&f] {
        const bool barras = f["Optdiametro"].Value() != 0;
        f["TxBarras"].FijaVisible(barras);
        f["TxCuantia"].FijaVisible(!barras);
      });
  }
  Lectura LeeEntrada(Formulario& f) override {
    const bool barras = f["Optdiametro"].Value() != 0;
    const double b = LeeNumero(std::string_view(f["TxBarras"].Text()));
    const double c = LeeNumero(std::string_view(f["TxCuantia"].Text()));
    EntradaArnes e;
    e.carga = LeeNumero(std::string_view(f["TxCarga"].Text())) +
              LeeNumero(std::string_view(f["TxCarga2"].Text()));
    e.capacidad = barras ? b : c;
    if (barras && fallo_arnes == FalloArnes::OcultaManda) e.capacidad += 0.1 * c;
    if (barras && fallo_arnes == FalloArnes::OcultaRechazaTexto &&
        !EsTextoNumerico(f["TxCuantia"].Text()))
      return Rechazo{"Cuantia no numerica", "Datos", "TxCuantia"};
    if (barras && fallo_arnes == FalloArnes::OcultaLeeNegativa)
      e.capacidad += 0.1 * std::min(c, 0.0);
    if (barras && fallo_arnes == FalloArnes::OcultaLeeExtrema && c > 1000) e.capacidad += 1;
    if (!barras && fallo_arnes == FalloArnes::CuantiaMayor) e.capacidad *= 1.2;
    if (!barras && fallo_arnes == FalloArnes::CuantiaMenor) e.capacidad *= 0.8;
    if (!(e.carga > 0)) return Rechazo{"Carga nula", "Datos", "TxCarga"};
    return e;
  }
  Calculado CalculaElemento(const EntradaArnes& e) override {
    const double k = e.capacidad / 12, q = e.carga;
    switch (figura_arnes) {
      case FiguraArnes::BajoLaFigura:
        return ResultadoArnes{k * (q - 2.4) / 12};
      case FiguraArnes::SobreLaFigura:
        return ResultadoArnes{k * (2 * q / 12 - 1)};
      case FiguraArnes::Ninguna:
        break;
    }
    return ResultadoArnes{e.capacidad / e.carga};
  }
  std::vector<std::string> Avisos(const ResultadoArnes& r) override {
    if (r.coef < 1) return {"No cumple"};
    return {};
  }
  void EscribeResultado(Formulario& f, const EntradaArnes&, const ResultadoArnes& r) override {
    f["TxtRes1"].FijaText(FormatoDec2Punto(r.coef));
  }
  // Each mode's box is none while the other mode shows.
  bool CajaNoLeida(const Control& c) const override {
    return c.Name() == "TxCuantia" || c.Name() == "TxBarras";
  }
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaArnes&,
                      const ResultadoArnes& r) override {
    EscribeArchivoAtomico(ruta, f["txtTitulo"].Text() + ": " + FormatoDec2Punto(r.coef) + "\r\n");
    return true;
  }
};

// The sibling: the same check, reading 10 % more with the fault.
class FrmArnesHermano : public FrmArnes {
 protected:
  Calculado CalculaElemento(const EntradaArnes& e) override {
    auto c = FrmArnes::CalculaElemento(e);
    if (auto* r = std::get_if<ResultadoArnes>(&c))
      r->coef *= fallo_arnes == FalloArnes::HermanoMayor ? 1.1 : 1.0;
    return c;
  }
};

class AutocomprobacionDelArnes : public ::testing::Test {
 protected:
  AutocomprobacionDelArnes() {
    static const DescriptorElemento hermano{"PRUH", CreaElemento<FrmArnesHermano>};
    auto& v = DescriptoresDePrueba();
    if (std::find(v.begin(), v.end(), &hermano) == v.end()) v.push_back(&hermano);
  }
  ~AutocomprobacionDelArnes() override {
    fallo_arnes = FalloArnes::Ninguno;
    menor_arnes = MenorArnes::SinDeclarar;
    figura_arnes = FiguraArnes::Ninguna;
    figura_por_coeficiente = false;
    primera_arnes = PrimeraArnes::Ninguna;
    cociente_arnes = 0;
  }
  // The failures the harness reports on the window with fault `f`.
  std::vector<std::string> Fallos(FalloArnes f, MenorArnes menor = MenorArnes::SinDeclarar) {
    fallo_arnes = f;
    menor_arnes = menor;
    ::testing::TestPartResultArray r;
    {
      ::testing::ScopedFakeTestPartResultReporter espia(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &r);
      Arnes(ventana_, obra.rec).Todo();
    }
    std::vector<std::string> v;
    for (int i = 0; i < r.size(); ++i) v.push_back(r.GetTestPartResult(i).message());
    return v;
  }
  static bool Alguno(const std::vector<std::string>& v, const std::string& que) {
    return std::any_of(v.begin(), v.end(),
                       [&](const std::string& x) { return x.find(que) != std::string::npos; });
  }
  prueba::ObraDePrueba obra;
  DescriptorElemento d_{"PRUE", CreaElemento<FrmArnes>};
  Ventana ventana_{&d_, {}, false};
};

// The sound window passes; each fault put back alone fails its property
// with its message (the defaults: 12 against a load of 10 + 2, 1.00; the
// hidden capacity 5 stepped to 7.5 moves the faulty bar mode 12.5/12 =
// 1.04 -> 12.75/12 = 1.06; the typed 12 read as 14.4 gives 1.20 above the
// bars' 1.00; the sibling's 1.1 x 12/12 = 1.10 is 10 % above 1.00, past
// 2 %; the second load 2 stepped to 3, 12/13 = 0.92, is a hidden box only
// where its view button goes undeclared).
TEST_F(AutocomprobacionDelArnes, AHiddenBoxThatSteersACapacityModeThatReadsHigherOrASiblingThatDisagreesFails) {
  const auto sano = Fallos(FalloArnes::Ninguno);
  EXPECT_TRUE(sano.empty()) << sano.front();
  const auto oculta = Fallos(FalloArnes::OcultaManda);
  EXPECT_TRUE(Alguno(oculta, "[defecto] hidden TxCuantia steers: TxtRes1 '1.04' -> '1.06'"))
      << (oculta.empty() ? "no failure" : oculta.front());
  const auto cuantia = Fallos(FalloArnes::CuantiaMayor);
  EXPECT_TRUE(Alguno(cuantia, "[defecto] the bar mode's capacities typed into the capacity mode: "
                              "TxtRes1 higher 1 -> 1.2"))
      << (cuantia.empty() ? "no failure" : cuantia.front());
  const auto hermano = Fallos(FalloArnes::HermanoMayor);
  EXPECT_TRUE(Alguno(hermano, "[defecto] sibling PRUH disagrees by more than 2 %: "
                              "TxtRes1 '1.00' against PRUH's TxtRes1 '1.10'"))
      << (hermano.empty() ? "no failure" : hermano.front());
  const auto vista = Fallos(FalloArnes::VistaSinDeclarar);
  EXPECT_TRUE(Alguno(vista, "[defecto] hidden TxCarga2 steers: TxtRes1 '1.00' -> '0.92'"))
      << (vista.empty() ? "no failure" : vista.front());
}

// A difference declared with the quotient its clause makes excuses the
// sibling's figure only within 2 % of that quotient: the sibling's 1.10
// against 1.00 is excused at 1.10 (1.10 exactly) and 1.08 (1.08*1.00 =
// 1.08, 1.10 - 1.08 = 0.02 within 2 % of 1.08 plus the last digit 0.01),
// not at 1.00 (the plain 10 %) nor at 1.25 (1.25 - 1.10 = 0.15).
TEST_F(AutocomprobacionDelArnes, ADifferenceWithItsQuotientExcusesOnlyThatQuotient) {
  struct Caso {
    double cociente;
    bool excusada;
  } casos[] = {{1.10, true}, {1.08, true}, {1.00, false}, {1.25, false}};
  for (const Caso& k : casos) {
    cociente_arnes = k.cociente;
    const auto v = Fallos(FalloArnes::HermanoMayor);
    EXPECT_EQ(Alguno(v,
                     "[defecto] sibling PRUH disagrees by more than 2 %: "
                     "TxtRes1 '1.00' against PRUH's TxtRes1 '1.10'"),
              !k.excusada)
        << k.cociente << ": " << (v.empty() ? "no failure" : v.front());
  }
}

// A hidden box holding what no range admits is neither refused nor read;
// the in-range step (5 -> 7.5) meets none of these faults, so each fails the
// wider property alone. Defaults: bars 12 against a load of 10 + 2, 1.00; a
// hidden -5 read as 0.1 x -5 gives (12 - 0.5)/12 = 0.958, "0.96"; a hidden
// 1e308 read as one more gives 13/12 = 1.083, "1.08".
TEST_F(AutocomprobacionDelArnes, AHiddenBoxRefusedOrReadAtWhatNoRangeAdmitsFails) {
  struct Caso {
    const char* que;
    FalloArnes fallo;
    const char* falla;  // the message, or nothing
  };
  const Caso casos[] = {
      {"sound", FalloArnes::Ninguno, nullptr},
      {"refused at a text", FalloArnes::OcultaRechazaTexto,
       "[defecto] hidden TxCuantia at 'abc' steers: refused (Cuant"},
      {"read at a sign flip", FalloArnes::OcultaLeeNegativa,
       "[defecto] hidden TxCuantia at '-x' steers: TxtRes1 '1.00' -> '0.96'"},
      {"read at an extreme", FalloArnes::OcultaLeeExtrema,
       "[defecto] hidden TxCuantia at '1e308' steers: TxtRes1 '1.00' -> '1.08'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto v = Fallos(c.fallo);
    if (c.falla)
      EXPECT_TRUE(Alguno(v, c.falla)) << (v.empty() ? "no failure" : v.front());
    else
      EXPECT_TRUE(v.empty()) << v.front();
    EXPECT_FALSE(Alguno(v, "hidden TxCuantia steers")) << "the in-range step caught it";
  }
}

// A load box the loaded element shows must be a declared action; one its
// options hide (the second load, shown by a view button only) is no input
// and needs none.
TEST_F(AutocomprobacionDelArnes, AShownActionBoxNoActionNamesFails) {
  struct Caso {
    const char* que;
    FalloArnes fallo;
    const char* caja;
    bool falla;
  };
  const Caso casos[] = {
      {"the shown load left out", FalloArnes::AccionSinDeclarar, "TxCarga", true},
      {"the shown load declared", FalloArnes::Ninguno, "TxCarga", false},
      {"the hidden load left out", FalloArnes::Ninguno, "TxCarga2", false},
  };
  for (const Caso& c : casos) {
    const auto v = Fallos(c.fallo);
    const std::string mensaje =
        std::string("action box ") + c.caja + " is shown and no declared action names it";
    EXPECT_EQ(Alguno(v, mensaje), c.falla)
        << c.que << ": " << (v.empty() ? "no failure" : v.front());
    EXPECT_EQ(Alguno(v, "PRUE [defecto]: " + mensaje), c.falla) << c.que;
  }
}

// A capacity mode that reads lower than its bars fails unless declared,
// and then only where the declaration's condition holds on the bar mode's
// run; a declared one never reads higher: the typed 12 read as 9.6 gives
// 9.6/12 = 0.80 against the bars' 12/12 = 1.00, 20 % lower.
TEST_F(AutocomprobacionDelArnes, ACapacityModeReadsLowerOnlyWhereDeclared) {
  const std::string menor =
      "the bar mode's capacities typed into the capacity mode: TxtRes1 more than 5 % lower 1 -> 0.8";
  struct Caso {
    const char* que;
    FalloArnes fallo;
    MenorArnes declarado;
    const char* falla;  // the message, or nothing
  };
  const Caso casos[] = {
      {"undeclared", FalloArnes::CuantiaMenor, MenorArnes::SinDeclarar, menor.c_str()},
      {"declared, its condition off", FalloArnes::CuantiaMenor, MenorArnes::NoCumple, menor.c_str()},
      {"declared, its condition on", FalloArnes::CuantiaMenor, MenorArnes::Cumple, nullptr},
      {"declared, reading higher", FalloArnes::CuantiaMayor, MenorArnes::Cumple, "TxtRes1 higher 1 -> 1.2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto v = Fallos(c.fallo, c.declarado);
    if (c.falla)
      EXPECT_TRUE(Alguno(v, c.falla)) << (v.empty() ? "no failure" : v.front());
    else
      EXPECT_TRUE(v.empty()) << v.front();
  }
}

// A coefficient freed under two conditions of its own, the first with no
// figure: where the first does not hold, the second's figure bounds the
// rise (past it, as above, 1.00 -> 1.17 against 1.08 fails); where the
// first holds, it frees the rise whole (the bound on the reading still
// holds it: "above 1.08").
TEST_F(AutocomprobacionDelArnes, TheFirstOfACoefficientsConditionsThatHoldsFreesIt) {
  figura_arnes = FiguraArnes::SobreLaFigura;
  figura_por_coeficiente = true;
  for (const auto& [primera, acotada] :
       {std::pair{PrimeraArnes::NoCumple, true}, std::pair{PrimeraArnes::Cumple, false}}) {
    SCOPED_TRACE(acotada ? "the first not holding" : "the first holding");
    primera_arnes = primera;
    const auto v = Fallos(FalloArnes::Ninguno);
    EXPECT_EQ(Alguno(v, "while the sound figure goes"), acotada)
        << (v.empty() ? "no failure" : v.front());
  }
}

// A rise freed as far as a sound figure passes where it ends at or below
// the figure, faster than the figure or not; past the figure it fails.
// With the defaults (capacity 12, load 10 + the hidden 2) and the load x1.5
// (q = 17): below, 0.80 -> (17 - 2.4)/12 = 1.22, the figure 1.00 -> 17/12 =
// 1.42 (a ratio of 1.52 against the figure's 1.42, within it); past it,
// x1.1 (q = 13): 1.00 -> 2 x 13/12 - 1 = 1.17 above the figure's 13/12 =
// 1.08.
TEST_F(AutocomprobacionDelArnes, AFreedRiseStaysWithinTheSoundFigure) {
  struct Caso {
    const char* que;
    FiguraArnes figura;
    bool falla;
    bool por_coeficiente = false;
  };
  const Caso casos[] = {
      {"faster than the figure, ending below it", FiguraArnes::BajoLaFigura, false},
      {"past the figure", FiguraArnes::SobreLaFigura, true},
      {"the coefficient's own figure, ending below it", FiguraArnes::BajoLaFigura, false, true},
      {"past the coefficient's own figure", FiguraArnes::SobreLaFigura, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    figura_arnes = c.figura;
    figura_por_coeficiente = c.por_coeficiente;
    const auto v = Fallos(FalloArnes::Ninguno);
    if (c.falla)
      EXPECT_TRUE(Alguno(v, "TxtRes1 rises") && Alguno(v, "while the sound figure goes"))
          << (v.empty() ? "no failure" : v.front());
    else
      EXPECT_TRUE(v.empty()) << v.front();
  }
}

// ---- The harness against a small window that is wrong on purpose ----

// A tie of capacity C (t) under loads Q + Q2 (t): its coefficient C/(Q + Q2) in
// TxtRes1, a warning below 1.00. Each fault puts back one way a window can
// deceive the harness, and each must fail the property that stands for it.
enum class Falta {
  Ninguna,           // sound: the harness passes it
  Constante,         // the coefficient ignores the load (against its bound)
  Desaparece,        // above Q = 12 t the coefficient box is left empty
  SinAviso,          // a coefficient below 1.00 with no warning
  SinDeclarar,       // a second coefficient box the declaration leaves out
  SubeSinCondicion,  // the load declared free to raise the coefficient, always
  SinAlcance,        // a declared resistance that no base can weaken
  Edicion,           // EHE-98 reads 10 % more, with no clause
  EdicionSentido,    // ... with a clause that says EHE-98 never reads more
  // EHE-98 reads 0.6 % more, with no clause: 1.509 against 1.50, which the
  // boxes show one unit apart, within their rounding.
  EdicionPequena,
  // A clause declared for ties with a second load (TxtQ(1) > 0): the
  // window that moves EHE-98's figure there alone is sound, the one that
  // moves it with no second load as well reads the wrong option's clause.
  EdicionCondicionada,
  EdicionFueraDeCondicion,
  // EHE-98 reads 10 % more above Q = 12 t alone, with no clause: the
  // stored tie (10 t) agrees, its load step x1.5 (15 t) does not.
  EdicionBajoCarga,
  // The unrounded figure declared for the box is another one than the box
  // shows (a figure paired with its neighbour's box): 10 % above it.
  CifraAjena,
  // Above 12 t the box reads the consumed section's failing verdict in
  // place of a figure, with its warning (sound), or with none.
  Consumida,
  ConsumidaSinAviso,
  // The box empties above 12 t as in Desaparece, the load declared free to
  // raise the coefficient where a condition holds: from 8 t on (where the
  // harness's x1.5 passes 12 t), which excuses it, or beyond 1000 t, which
  // no run reaches.
  DesapareceLiberada,
  DesapareceSinLiberar,
  SinCota,         // no sound bound declared
  // The capacity's one resistance declared with a reason that frees no
  // named coefficient: never tried, so no weaker section is ever run.
  SinResistencia,
  // The second load, of a nature never asked, taken as relieving the tie
  // by half its size: typed, it reads better than absent.
  AliviaLaQuePuedeFaltar,
  // The second load's box opened to the other way (a push) while the tie
  // still adds it as it comes: typed as a push it reads better than
  // absent. The tie holds a pull of 1 t, which the draws only scale, so
  // no drawn tie holds a push either.
  AliviaEnSentidoContrario,
};
Falta g_falta = Falta::Ninguna;

struct EntradaTirante {
  double Q = 0, C = 0, Q2 = 0;
};
struct ResultadoTirante {
  double coef = 0;
  bool consumida = false;
};

bool EdicionConSegundaCarga() {
  return g_falta == Falta::EdicionCondicionada || g_falta == Falta::EdicionFueraDeCondicion;
}
double SegundaCarga(const Formulario& f) { return LeeNumero(std::string_view(f.C("TxtQ", 1).Text())); }

class FrmTirante : public VentanaCalculo<EntradaTirante, ResultadoTirante> {
 public:
  FrmTirante() : VentanaCalculo("frmEscHorm", "PRUE") {}

  void DeclaraAutocomprobacion(Autocomprobacion& a) const override {
    a.Coeficientes({"TxtRes1"});
    if (g_falta == Falta::SubeSinCondicion)
      a.Accion("TxtQ(0)", Autocomprobacion::Efecto::Ambos, "said to relieve", {"TxtRes1"});
    else if (g_falta == Falta::DesapareceLiberada || g_falta == Falta::DesapareceSinLiberar)
      a.Accion("TxtQ(0)", Autocomprobacion::Efecto::Ambos, "said to relieve", {"TxtRes1"})
          .Cuando("the load past its limit", [](const Formulario& f) {
            const double q = LeeNumero(std::string_view(f.C("TxtQ", 0).Text()));
            return q >= (g_falta == Falta::DesapareceLiberada ? 8 : 1000);
          });
    else
      a.Accion("TxtQ(0)");
    a.Accion("TxtQ(1)").Tipico(2).PuedeFaltar();
    // A step larger than any capacity the box admits: no base can take it.
    if (g_falta == Falta::SinResistencia)
      a.Resistencia("TxCap", 1, "said to relieve");
    else
      a.Resistencia("TxCap", g_falta == Falta::SinAlcance ? 5000 : 1);
    if (g_falta == Falta::EdicionSentido)
      a.EdicionDistinta({"TxtRes1"}, "a clause that lowers EHE-98's capacity").NoMayorEn98({"TxtRes1"});
    else if (EdicionConSegundaCarga())
      a.EdicionDistinta({"TxtRes1"}, "a clause for a tie with a second load")
          .Cuando("a second load", [](const Formulario& f) { return SegundaCarga(f) > 0; });
    else if (g_falta != Falta::Edicion && g_falta != Falta::EdicionPequena &&
             g_falta != Falta::EdicionBajoCarga)
      a.NoTomaEdicion();
    if (g_falta == Falta::CifraAjena)
      SinRedondearDeUltimoCalculo<FrmTirante>(
          a, {"TxtRes1"},
          [](const auto&, const ResultadoTirante& r) { return CifrasSinRedondear{1.1 * r.coef}; });
    else
      a.SinRedondear("TxtRes1", FiguraDeUltimoCalculo<FrmTirante>(
                                    [](const EntradaTirante&, const ResultadoTirante& r) {
                                      return std::optional<double>(r.coef);
                                    }));
    a.SinOtroSistema("the tie's boxes are in t in both systems");
    if (g_falta == Falta::SinCota) return;
    a.Cota("coefficient C/Q", CotaDeUltimoCalculo<FrmTirante>(
                                  [](const EntradaTirante& e, const ResultadoTirante& r)
                                      -> std::optional<std::string> {
                                    // The sound tie's own edition clause.
                                    const double clausula =
                                        g_falta == Falta::EdicionCondicionada && e.Q2 > 0 &&
                                                EHE == 1998
                                            ? 1.1
                                            : 1.0;
                                    // A second load of unknown nature
                                    // that eases the tie may be absent.
                                    const double c =
                                        clausula * e.C / (e.Q + std::max(e.Q2, 0.0));
                                    if (std::fabs(r.coef - c) <= 0.01 * c) return std::nullopt;
                                    return "C/Q = " + FormatoLibre(c);
                                  }));
  }

 protected:
  void DeclaraControles(Formulario& f) override {
    f.FijaTamano(6000, 4000);
    f.CreaEn("CommandButton", "CmdCalcular", -1, "", {120, 60, 1200, 390}).FijaCaption("CALCULAR");
    f.CreaEn("CommandButton", "Listado1", -1, "", {1440, 60, 1200, 390}).FijaCaption("Listado");
    f.CreaEn("CommandButton", "CmdSalir", -1, "", {2760, 60, 1200, 390}).FijaCaption("SALIR");
    f.CreaEn("CommandButton", "UCBhelp", -1, "", {4080, 60, 450, 390}).FijaCaption("?");
    f.CreaEn("ListBox", "List1", -1, "", {120, 600, 1800, 3000});
    f.CreaEn("Frame", "Frm1", -1, "", {2040, 600, 3800, 3000}).FijaCaption("Tirante");
    f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {120, 270, 3000, 285}).FijaText("Tirante 1");
    f.CreaNumero("TxtQ", 0, "Frm1", {1440, 700, 900, 285}, "10", 0, 1000);
    const bool contraria = g_falta == Falta::AliviaEnSentidoContrario;
    f.CreaNumero("TxtQ", 1, "Frm1", {1440, 1100, 900, 285}, contraria ? "1" : "0",
                 contraria ? -1000 : 0, 1000);
    f.CreaNumero("TxCap", -1, "Frm1", {1440, 1500, 900, 285}, "15", 1, 1000);
    f.CreaRotulo("LblCoef", -1, "Frm1", "Coeficientes seguridad:", 120, 1900, 2000);
    f.CreaRotulo("LblRes", 1, "Frm1", "Tirante", 120, 2300, 1200);
    EsResultado(f.CreaEn("TextBox", "TxtRes1", -1, "Frm1", {1440, 2300, 900, 285}));
    f.CreaRotulo("LblRes", 2, "Frm1", "Anclaje", 120, 2700, 1200);
    EsResultado(f.CreaEn("TextBox", "TxtRes2", -1, "Frm1", {1440, 2700, 900, 285}));
    f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {2040, 600, 3800, 3000}).FijaVisible(false);
  }
  Lectura LeeEntrada(Formulario& f) override {
    return EntradaTirante{LeeNumero(std::string_view(f("TxtQ", 0).Text())),
                          LeeNumero(std::string_view(f["TxCap"].Text())),
                          LeeNumero(std::string_view(f("TxtQ", 1).Text()))};
  }
  Calculado CalculaElemento(const EntradaTirante& e) override {
    if (!(e.Q > 0)) return Rechazo{"Carga nula", "Datos"};
    double c = e.C / std::max(e.Q + e.Q2, 0.1);
    if (g_falta == Falta::AliviaLaQuePuedeFaltar) c = e.C / std::max(e.Q - 0.5 * e.Q2, 0.1);
    if (g_falta == Falta::Constante) c = 1.5;
    if ((g_falta == Falta::Edicion || g_falta == Falta::EdicionSentido ||
         g_falta == Falta::EdicionFueraDeCondicion ||
         (g_falta == Falta::EdicionCondicionada && e.Q2 > 0)) &&
        EHE == 1998)
      c *= 1.1;
    if (g_falta == Falta::EdicionPequena && EHE == 1998) c *= 1.006;
    if (g_falta == Falta::EdicionBajoCarga && EHE == 1998 && e.Q > 12) c *= 1.1;
    return ResultadoTirante{c, (g_falta == Falta::Consumida || g_falta == Falta::ConsumidaSinAviso) &&
                                   e.Q > 12};
  }
  void EscribeResultado(Formulario& f, const EntradaTirante& e, const ResultadoTirante& r) override {
    const bool vacia = g_falta == Falta::Desaparece || g_falta == Falta::DesapareceLiberada ||
                       g_falta == Falta::DesapareceSinLiberar;
    if (r.consumida) f["TxtRes1"].FijaText(Msg(786));
    else if (!(vacia && e.Q > 12)) f["TxtRes1"].FijaText(FormatoDec2Punto(r.coef));
    if (g_falta == Falta::SinDeclarar) f["TxtRes2"].FijaText(FormatoDec2Punto(2 * r.coef));
  }
  std::vector<std::string> Avisos(const ResultadoTirante& r) override {
    if (r.consumida && g_falta == Falta::Consumida) return {"Fuego: la sección se consume"};
    if (r.coef < 1 && g_falta != Falta::SinAviso) return {"No cumple"};
    return {};
  }
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaTirante&,
                      const ResultadoTirante& r) override {
    EscribeArchivoAtomico(ruta, f["txtTitulo"].Text() + ": " + FormatoDec2Punto(r.coef) + "\r\n");
    return true;
  }
};

class ArnesPropio : public ::testing::Test {
 protected:
  ArnesPropio() {
    RegistraPickers();
    IniciaRtf(1);
  }
  ~ArnesPropio() override { g_falta = Falta::Ninguna; }
  // The harness run on the tie with fault f: every failure it reports.
  std::vector<std::string> Fallos(Falta f) {
    g_falta = f;
    static const DescriptorElemento d{"PRUE", CreaElemento<FrmTirante>};
    const Ventana v{&d, {}, false};
    ::testing::TestPartResultArray r;
    {
      ::testing::ScopedFakeTestPartResultReporter espia(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &r);
      Arnes(v, obra.rec).Todo();
    }
    std::vector<std::string> t;
    // Each failure's own words: the caller's SCOPED_TRACE appends its text
    // (the words looked for) to every message, which would find them in
    // any failure at all.
    for (int i = 0; i < r.size(); ++i) {
      const std::string m = r.GetTestPartResult(i).message();
      t.push_back(m.substr(0, m.find("\nGoogle Test trace:")));
    }
    return t;
  }
  prueba::ObraDePrueba obra;
};

// Each fault fails the property that stands for it, with its words; the
// sound tie fails none.
TEST_F(ArnesPropio, EachFaultPutBackFailsItsProperty) {
  const auto sano = Fallos(Falta::Ninguna);
  EXPECT_TRUE(sano.empty()) << ::testing::PrintToString(sano);
  struct Caso {
    Falta f;
    const char* mensaje;
  };
  const Caso casos[] = {
      // 10 t on 15 t: 1.50 whatever the load, against C/Q = 1.36 at 11 t.
      {Falta::Constante, "coefficient C/Q"},
      // 10 t x 1.5 = 15 t > 12 t: the box empties.
      {Falta::Desaparece, "a check vanished"},
      // Brought towards its limit and past it (x1.5 on 1.1: 0.73) silently.
      {Falta::SinAviso, "with no warning and no failing verdict"},
      {Falta::SinDeclarar, "a safety coefficient the declaration leaves out"},
      {Falta::SubeSinCondicion, "under no condition: name the coefficient and when"},
      {Falta::SinAlcance, "declared resistance TxCap but no base changed it"},
      // 1.50 x 1.1 = 1.65 under EHE-98 against 1.50.
      {Falta::Edicion, "EHE-"},
      {Falta::EdicionSentido, "under EHE-98, above EHE-08's"},
      // 15/10 = 1.50 under EHE-08, 1.50 x 1.006 = 1.509 under EHE-98:
      // shown 1.51 against 1.50, one unit apart, inside 0.005 x 1.50 + 2 x
      // 0.005 = 0.0175 of the boxes; unrounded 0.009 > 0.005 x 1.509 = 0.0075.
      {Falta::EdicionPequena, "(unrounded"},
      // 10 t x 1.5 = 15 t > 12 t: 15/15 = 1.00 under EHE-08, 1.10 under
      // EHE-98, on the load step's own comparison.
      {Falta::EdicionBajoCarga, "TxtQ(0) x1.5: EHE-08 against EHE-98"},
      // Declared for a second load, moved by the edition on the stored tie
      // that has none (TxtQ(1) 0): 1.50 x 1.1 = 1.65 against 1.50.
      {Falta::EdicionFueraDeCondicion, "against EHE-"},
      // The stored tie, 15 t on 10 t: its box shows 1.50, the figure
      // declared for it 1.1 x 1.50 = 1.65, 0.15 off, beyond the box's half
      // unit 0.005.
      {Falta::CifraAjena, "does not show as its box's \"1.50\""},
      // Freed by a condition no run meets: still a vanished check.
      {Falta::DesapareceSinLiberar, "a check vanished"},
      // 15 t > 12 t: the box reads "Sección consumida" with no warning.
      {Falta::ConsumidaSinAviso, "with no warning and no failing verdict"},
      {Falta::SinCota, "PRUE: declares no sound bound (Cota)"},
      {Falta::SinResistencia, "PRUE: declares no resistance the harness tries (Resistencia)"},
      // 15 t on 10 t less half the 2 t second load: 15/9 = 1.67 typed
      // against 15/10 = 1.50 with it absent.
      {Falta::AliviaLaQuePuedeFaltar, "TxtQ(1) 2 typed against absent: TxtRes1 rises"},
      // The tie holds a pull of 1 t: 15/(10 + 1) = 1.36, below 15/10 =
      // 1.50 absent, sound; typed the other way, a push of 1 t, it reads
      // 15/(10 - 1) = 1.67 above 1.50.
      {Falta::AliviaEnSentidoContrario, "TxtQ(1) -1 typed against absent: TxtRes1 rises"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    const auto fallos = Fallos(c.f);
    EXPECT_TRUE(std::any_of(fallos.begin(), fallos.end(), [&](const std::string& m) {
      return m.find(c.mensaje) != std::string::npos;
    })) << ::testing::PrintToString(fallos);
  }
  // An edition's clause that moves the figure under its own option alone
  // passes; so does a relief freed where its condition holds, down to no
  // demand.
  const auto condicionada = Fallos(Falta::EdicionCondicionada);
  EXPECT_TRUE(condicionada.empty()) << ::testing::PrintToString(condicionada);
  // A section fire consumes reads its failing verdict with its warning:
  // failed, not vanished.
  const auto consumida = Fallos(Falta::Consumida);
  EXPECT_TRUE(consumida.empty()) << ::testing::PrintToString(consumida);
  const auto liberada = Fallos(Falta::DesapareceLiberada);
  EXPECT_FALSE(std::any_of(liberada.begin(), liberada.end(), [](const std::string& m) {
    return m.find("a check vanished") != std::string::npos;
  })) << ::testing::PrintToString(liberada);
}

}  // namespace
}  // namespace zv
