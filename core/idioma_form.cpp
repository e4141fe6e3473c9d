#include "core/idioma_form.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/rutas.h"

namespace zv {

namespace {

size_t Longitud(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char ch : utf8)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// The number at the start of the text, rounded to a whole number (halves to
// even); nullopt when the text does not start with a number. A value that
// does not fit a 16-bit integer raises Overflow instead of wrapping.
std::optional<int> EnteroInicial(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  double signo = 1;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) signo = s[i++] == '-' ? -1 : 1;
  double v = 0, escala = 0;
  bool digitos = false;
  for (; i < s.size(); ++i) {
    char ch = s[i];
    if (ch >= '0' && ch <= '9') {
      digitos = true;
      if (escala == 0) {
        v = v * 10 + (ch - '0');
        if (v > 1e6) v = 1e6;  // far past the limit below; stop growing
      } else {
        v += (ch - '0') * escala;
        escala /= 10;
      }
    } else if (ch == '.' && escala == 0) {
      escala = 0.1;
    } else {
      break;
    }
  }
  if (!digitos) return std::nullopt;
  double r = std::nearbyint(signo * v);
  if (r < -32768 || r > 32767) throw AppError(err::Overflow, "Número fuera de rango: " + s);
  return static_cast<int>(r);
}

[[noreturn]] void NoAdmite(const Control& c, const std::string& clave) {
  throw AppError(438, "El control " + c.NombreCompleto() + " no admite " + clave);
}

enum class Texto { Caption, ToolTip, Text, Item, Columna, Pestana };

bool Admite(const Control& c, Texto t) {
  const std::string& k = c.Kind();
  auto es = [&](std::initializer_list<const char*> kinds) {
    for (const char* x : kinds)
      if (k == x) return true;
    return false;
  };
  switch (t) {
    case Texto::Caption:
      return es({"Label", "CommandButton", "Frame", "CheckBox", "OptionButton", "UCButton",
                 "UCframe", "Menu"});
    case Texto::ToolTip:
      return !es({"Menu"});
    case Texto::Text:
      return es({"TextBox", "RichTextBox", "ComboBox"});
    case Texto::Item:
      return es({"ComboBox", "ListBox"});
    case Texto::Columna:
      return es({"ListView"});
    case Texto::Pestana:
      return es({"TabStrip"});
  }
  return false;
}

void PonCaption(Control& c, const std::string& clave, const std::string& v) {
  if (!Admite(c, Texto::Caption)) NoAdmite(c, clave);
  c.FijaCaption(v);
}

void PonToolTip(Control& c, const std::string& clave, const std::string& v) {
  if (!Admite(c, Texto::ToolTip)) NoAdmite(c, clave);
  c.FijaToolTip(v);
}

// The number n of rule L and rule T: the key without its first two characters.
int NumeroDeClave(const std::string& clave) {
  return EnteroInicial(clave.size() > 2 ? clave.substr(2) : std::string()).value_or(0);
}

struct Actual {
  Control* c = nullptr;
  std::string kind;
  int cuenta = 0;
  bool saltar = false;  // "nolngpack": its lines are not applied
};

void Aplica(const Actual& a, const std::string& clave, const std::string& valor) {
  Control& c = *a.c;
  const std::string& k = a.kind;
  if (k == "Label" || k == "CommandButton" || k == "Frame" || k == "CheckBox" ||
      k == "OptionButton" || k == "UCButton" || k == "UCframe") {
    if (clave == ".Caption")
      PonCaption(c, clave, valor);
    else if (clave == ".Tooltip")
      PonToolTip(c, clave, valor);
  } else if (k == "Menu") {
    PonCaption(c, clave, valor);
  } else if (k == "DirListBox") {
    PonToolTip(c, clave, valor);
  } else if (k == "TextBox" || k == "RichTextBox") {
    if (clave == ".Tooltip") {
      PonToolTip(c, clave, valor);
    } else if (clave == ".Text") {
      if (!Admite(c, Texto::Text)) NoAdmite(c, clave);
      c.FijaText(valor);
    }
  } else if (k == "ComboBox" || k == "ListBox" || k == "ListView" || k == "TabStrip") {
    if (clave == ".Tooltip") {
      PonToolTip(c, clave, valor);
      return;
    }
    if (a.cuenta < 1) return;  // rules L and T need a count
    const bool tab_caption = clave.rfind(".v", 0) == 0, tab_tip = clave.rfind(".t", 0) == 0;
    if (k == "TabStrip" && !tab_caption && !tab_tip) return;
    const Texto t = k == "ListView"   ? Texto::Columna
                    : k == "TabStrip" ? Texto::Pestana
                                      : Texto::Item;
    if (!Admite(c, t)) NoAdmite(c, clave);
    const int n = NumeroDeClave(clave);
    if (t == Texto::Columna)
      c.FijaColumna(n, valor);
    else if (t == Texto::Item)
      c.FijaItem(n, valor);
    else if (tab_caption)
      c.FijaPestanaCaption(n, valor);
    else
      c.FijaPestanaToolTip(n, valor);
  }
}

// A control line's descriptor: name[(index)] [Kind] [/count].
Actual Descriptor(Formulario& f, const std::string& d) {
  const std::string nombre_campo = ExtraeCampo(1, d, ' ');
  const std::string kind_campo = ExtraeCampo(2, d, ' ');
  const std::string cuenta_campo = ExtraeCampo(3, d, ' ');
  if (kind_campo.size() < 2) throw AppError(5, "Línea sin tipo de control: " + d);
  Actual a;
  a.kind = kind_campo.substr(1, kind_campo.size() - 2);
  if (!cuenta_campo.empty()) a.cuenta = EnteroInicial(cuenta_campo.substr(1)).value_or(0);
  std::string nombre = nombre_campo;
  int indice = -1;
  if (size_t p = nombre_campo.find('('); p != std::string::npos) {
    nombre = nombre_campo.substr(0, p);
    std::string dentro =
        p + 1 < nombre_campo.size() ? nombre_campo.substr(p + 1, nombre_campo.size() - p - 2) : "";
    auto n = EnteroInicial(dentro);
    if (!n) throw AppError(err::TypeMismatch, "Índice no numérico: " + nombre_campo);
    indice = *n;
  }
  a.c = &f.C(nombre, indice);
  a.saltar = a.c->Tag() == "nolngpack";
  return a;
}

int Falla(const AppError& e, bool mostrar) {
  if (mostrar && e.number() != err::InputPastEnd) {
    std::string d = e.description().empty() ? std::string(e.what()) : e.description();
    UI().MsgBox("Error loading Language File\r\n" + d, Botones::Ok, Icono::Critico,
                "Load Language");
  }
  return e.number();
}

}  // namespace

int CargaIdiomaForm(Formulario& f, bool mostrar_errores) {
  const std::string ruta = RutaIdioma("LngForms.txt");
  if (ruta.empty() || !ExisteArchivo(ruta)) {
    if (mostrar_errores)
      UI().MsgBox("Cant find Language Pack", Botones::Ok, Icono::Critico, "Load Language");
    return 0;
  }
  try {
    const std::vector<std::string> lineas = LeeLineasCp1252(ruta);
    size_t i = 0;
    for (; i < lineas.size(); ++i) {
      const std::string& l = lineas[i];
      size_t p = l.find("[Form]");
      if (p == std::string::npos || Longitud(l) <= 6) continue;
      // The window's name is what precedes "[Form]" but for the one
      // character (the blank) just before it.
      std::string nombre = l.substr(0, p);
      if (!nombre.empty()) {
        nombre.pop_back();
        while (!nombre.empty() && (static_cast<unsigned char>(nombre.back()) & 0xC0) == 0x80)
          nombre.pop_back();
      }
      if (nombre == f.Nombre()) break;
    }
    if (i >= lineas.size()) return 0;
    if (++i >= lineas.size())
      throw AppError(err::InputPastEnd, "Falta la línea del título de " + f.Nombre());
    if (ExtraeCampo(1, lineas[i], '\t') == ".Caption")
      f.FijaCaption(ExtraeCampo(2, lineas[i], '\t'));

    Actual actual;
    for (++i; i < lineas.size(); ++i) {
      const std::string& l = lineas[i];
      std::string c1 = ExtraeCampo(1, l, '\t'), c2 = ExtraeCampo(2, l, '\t');
      if (c1.empty() && c2.empty()) break;
      std::string clave, valor;
      if (l.find('[') != std::string::npos) {
        actual = Descriptor(f, c1);
        clave = c2;
        valor = ExtraeCampo(3, l, '\t');
      } else {
        clave = c1;
        valor = c2;
      }
      if (actual.c && !actual.saltar) Aplica(actual, clave, valor);
    }
  } catch (const AppError& e) {
    return Falla(e, mostrar_errores);
  }
  return 0;
}

}  // namespace zv
