#include "core/fichero_elemento.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/items_coma.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/version.h"

namespace zv {

float VersionFichElem = 0;

namespace {

// Far above any element file (a few KB); a foreign file of that size is
// not read into memory.
constexpr std::size_t MaxBytesElemento = 8u << 20;

enum class Clase { Ninguna, Texto, Combo, Check, Opcion, Picker, Perfil };

Clase ClaseDe(const std::string& kind) {
  if (kind == "TextBox") return Clase::Texto;
  if (kind == "ComboBox") return Clase::Combo;
  if (kind == "CheckBox") return Clase::Check;
  if (kind == "OptionButton") return Clase::Opcion;
  if (kind == "UCPerfil") return Clase::Perfil;
  if (kind == "UCNumDiam" || kind == "UCNumDiamSep" || kind == "UCNumDiamSep2" ||
      kind == "UCZapatas" || kind == "UCMallazo")
    return Clase::Picker;
  return Clase::Ninguna;
}

bool SerieLibre(const std::string& serie) { return serie == "otro" || serie == "xxx"; }

// The picker properties stored for a kind, in file order.
std::vector<std::string> PropiedadesPicker(const Control& c) {
  const std::string& k = c.Kind();
  if (k == "UCNumDiam") return {"NumBarras", "Diametro"};
  if (k == "UCMallazo") return {"Diametro", "Separacion"};
  if (k == "UCPerfil") {
    if (SerieLibre(c.Prop("Perfil"))) {
      // The thickest plate is written only where one was typed: a file
      // without it reads as the thin band, in this program and in one from
      // before the line existed (which skips a key it does not know).
      std::vector<std::string> r = {"Num", "Perfil", "Ancho", "Canto", "Area", "Ix", "Iy"};
      if (!c.Prop("EspMax").empty()) r.push_back("EspMax");
      return r;
    }
    return {"Num", "Perfil", "Ancho", "Tamano"};
  }
  return {"NumBarras", "Diametro", "Separacion"};
}

// A text on one line: a TAB or a line break would make the rest read back
// as another key or another control.
std::string UnaLinea(std::string_view t) {
  std::string s(t);
  for (char& ch : s)
    if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
  return s;
}

// A picker value as the number it holds, or its text when it holds none
// (an empty spacing box must not stop the whole file from being written).
std::string ValorPicker(const std::string& v) {
  std::string s = v;
  for (char& ch : s)
    if (ch == ',') ch = '.';
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  if (a != std::string::npos) s = s.substr(a, b - a + 1);
  if (a != std::string::npos && EsNumeroFichero(s))
    return FormatoLibre(LeeNumero(std::string_view(s)));
  return UnaLinea(v);
}

std::string Mayusculas(std::string_view s) {
  std::string m(s);
  for (char& ch : m) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return m;
}

bool MismoNombre(std::string_view a, std::string_view b) {
  return MinusculasNombre(a) == MinusculasNombre(b);
}

// A number with point or comma; anything else is refused rather than read
// as 0 (a damaged "ListIndex" must not pick the first item).
double NumeroDe(const std::string& v) {
  std::string s = v;
  for (char& ch : s)
    if (ch == ',') ch = '.';
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  if (a == std::string::npos || !EsNumeroFichero(s.substr(a, b - a + 1)))
    throw AppError(err::TypeMismatch, "No es un n\xC3\xBAmero: " + v);
  return LeeNumero(std::string_view(s));
}

int EnteroDe(const std::string& v) { return CInt(NumeroDe(v)); }

bool OpcionVerdadera(const std::string& v) {
  const std::string m = Mayusculas(v);
  if (m == "TRUE") return true;
  if (m == "FALSE") return false;
  return NumeroDe(v) != 0;
}

AvisosTrasCarga& Avisos() {
  static AvisosTrasCarga f;
  return f;
}

// The bytes of the file ruta names (case ignored). A file that is missing,
// unreadable or far too large is a damaged input, not a fault of the
// program: the user is told and nothing is applied.
std::optional<std::string> LeeSinFallo(const std::string& ruta) {
  std::string real = BuscaRutaSinMayusculas(ruta);
  if (real.empty()) real = ruta;
  try {
    return LeeArchivo(real, MaxBytesElemento);
  } catch (const AppError& e) {
    UI().MsgBox(Msg(1704) + "\r" + ruta + "\r" + e.description(), Botones::Ok, Icono::Exclamacion,
                Msg(165));
    return std::nullopt;
  }
}

}  // namespace

AvisosTrasCarga InstalaAvisosTrasCarga(AvisosTrasCarga f) {
  return std::exchange(Avisos(), std::move(f));
}

std::string IndiceControl(const Control& c) {
  return std::to_string(c.EsDeArray() ? c.Index() : -1);
}

std::string BuscaRutaSinMayusculas(const std::string& ruta) {
  const auto r = BuscaSinMayusculas(CarpetaDeRuta(ruta), NombreDeRuta(ruta));
  return r ? *r : std::string();
}

std::string EscribeSinMayusculas(const std::string& ruta, std::string_view bytes) {
  return EscribeEnCarpeta(CarpetaDeRuta(ruta), NombreDeRuta(ruta), bytes);
}

// ---------------------------------------------------------------------------

void FormGrabaFile2(const Formulario& f, const std::string& ruta) {
  EscribeSinMayusculas(ruta, BytesFormFile2(f));
}

std::string BytesFormFile2(const Formulario& f) {
  std::string t = std::string(NombreProducto) + "\t" + FormatoDec2Punto(VersionNumero()) + "\r\n";
  for (const Control* pc : f.ControlesDelFichero()) {
    const Control& c = *pc;
    const Clase clase = ClaseDe(c.Kind());
    if (clase == Clase::Ninguna) continue;
    std::string nombre = c.Name();
    if (IndiceControl(c) != "-1") nombre += "(" + IndiceControl(c) + ")";
    const std::string cabecera = nombre + " [" + c.Kind() + "]";
    auto linea = [&, primera = true](const std::string& clave, const std::string& valor) mutable {
      t += (primera ? cabecera : std::string()) + "\t." + clave + "\t" + valor + "\r\n";
      primera = false;
    };
    switch (clase) {
      case Clase::Texto:
        linea("Text", UnaLinea(c.Text()));
        break;
      case Clase::Combo:
        linea("ListIndex", std::to_string(c.ListIndex()));
        break;
      case Clase::Check:
        linea("Value", std::to_string(c.Value()));
        break;
      case Clase::Opcion:
        linea("Value", c.Value() != 0 ? "True" : "False");
        break;
      case Clase::Picker:
      case Clase::Perfil:
        for (const std::string& p : PropiedadesPicker(c))
          linea(p, p == "Perfil" ? UnaLinea(c.Prop(p)) : ValorPicker(c.Prop(p)));
        break;
      case Clase::Ninguna:
        break;
    }
  }
  return Utf8ACp1252(t);
}

namespace {
constexpr int kIndiceIlegible = -3;
}  // namespace

bool FormLeeFile2(Formulario& f, const std::string& ruta, bool avisa) {
  bool aplicado = false;
  std::vector<std::string> omitidos;
  const auto bytes = LeeSinFallo(ruta);
  if (!bytes) return false;
  if (Avisos()) Avisos()(f);
  std::vector<std::string> ajustes;
  Protege("Subrut_FormLeeFile2", [&] {
    const auto lineas = DivideLineas(Cp1252AUtf8(*bytes));
    const std::string primera = lineas.empty() ? std::string() : lineas[0];
    // A version beyond what a float holds is a damaged header, refused
    // like a newer file rather than raising in the conversion.
    const auto version = LeeNumeroSiCabe(ExtraeCampo(2, primera, '\t'));
    const bool version_legible =
        version && std::fabs(*version) <= std::numeric_limits<float>::max();
    VersionFichElem = version_legible ? CSng(*version) : 0.0f;
    // A file cut short ends inside a line: its last value may be part of
    // one ("4" of "40") and every control after it would keep the window's
    // own value, which the next Calculate would write over the user's file.
    if (ExtraeCampo(1, primera, ' ') != "Zelvarin" || !version_legible ||
        !(VersionFichElem <= static_cast<float>(VersionNumero())) || !AcabaEnLineaEntera(*bytes)) {
      UI().MsgBox(Msg(1355), Botones::Ok, Icono::Exclamacion, Msg(34));
      return;
    }
    // A box that files from before it lack stands at what such a file
    // means until a line of this file sets it.
    for (const auto& pc : f.Controles()) {
      const std::string v = pc->Prop(kValorSinLinea);
      if (v.empty()) continue;
      if (ClaseDe(pc->Kind()) == Clase::Check) pc->FijaValue(EnteroDe(v));
      if (ClaseDe(pc->Kind()) == Clase::Texto) pc->FijaText(v);
    }
    // Nor does a typed section's thickest plate carry over from the element
    // shown before: a file without the line means none was given.
    for (const auto& pc : f.Controles())
      if (ClaseDe(pc->Kind()) == Clase::Perfil && !pc->Prop("EspMax").empty())
        pc->FijaProp("EspMax", "");
    std::vector<const Control*> con_linea;
    std::string tipo, nombre, indice_leido;
    int indice = -1;
    bool hay_cabecera = false;
    for (std::size_t n = 1; n < lineas.size(); ++n) {
      const std::string& l = lineas[n];
      std::string clave, valor;
      // A line that starts with a TAB continues the current control even
      // when its value holds a '[' (a series name, say).
      if (l.find('[') != std::string::npos && l[0] != '\t') {
        const std::string parte = ExtraeCampo(1, l, '\t');
        clave = ExtraeCampo(2, l, '\t');
        valor = ExtraeCampo(3, l, '\t');
        const std::string w2 = ExtraeCampo(2, parte, ' ');
        tipo = w2.size() >= 2 ? w2.substr(1, w2.size() - 2) : std::string();
        nombre = ExtraeCampo(1, parte, ' ');
        indice = -1;
        indice_leido.clear();
        const auto abre = nombre.find('(');
        if (abre != std::string::npos) {
          indice_leido = nombre.substr(abre + 1, nombre.size() - abre - 2);
          nombre = nombre.substr(0, abre);
          // An index no control array can have (beyond an Integer, negative,
          // unreadable) names a control the window lacks: skipped and named.
          const auto d = LeeNumeroSiCabe(indice_leido);
          indice = indice_leido.empty() ? -2
                   : d && *d >= 0 && *d <= 32767 ? CInt(*d)
                                                  : kIndiceIlegible;
        }
        hay_cabecera = true;
      } else {
        clave = ExtraeCampo(1, l, '\t');
        valor = ExtraeCampo(2, l, '\t');
      }
      if (!hay_cabecera || clave.size() < 2 || clave[0] != '.') continue;
      // A window changed since the file was written: controls it no longer
      // has, or has as another kind, are skipped without a word.
      const bool conocido = f.Existe(nombre) || !f.Array(nombre).empty();
      if (!conocido || f.ControlRetirado(nombre, indice)) continue;
      Control* c = indice == kIndiceIlegible ? nullptr : f.Busca(nombre, indice);
      const std::string etiqueta = indice >= 0 ? nombre + "(" + std::to_string(indice) + ")"
                                   : indice == kIndiceIlegible ? nombre + "(" + indice_leido + ")"
                                                               : nombre;
      auto omite = [&] {
        for (const auto& o : omitidos)
          if (o == etiqueta) return;
        omitidos.push_back(etiqueta);
      };
      if (!c) {
        omite();
        continue;
      }
      if (c->Kind() != tipo) continue;
      const Clase clase = ClaseDe(tipo);
      const std::string prop = clave.substr(1);
      try {
        if (clase == Clase::Texto && prop == "Text") {
          c->FijaText(valor);
          con_linea.push_back(c);
        } else if (clase == Clase::Combo && prop == "ListIndex") {
          const int i = EnteroDe(valor);
          // A stored "no choice" where the window shows one is no choice
          // the window would have saved: marked as a damaged one is.
          const bool sin = i < 0 && c->ListIndex() >= 0;
          c->FijaListIndex(i);
          if (sin) c->GuardaPropiedad(kSinEleccion, "1");
          else if (i >= 0 && !c->Prop(kSinEleccion).empty()) c->GuardaPropiedad(kSinEleccion, "");
        } else if (clase == Clase::Check && prop == "Value") {
          c->FijaValue(EnteroDe(valor));
        } else if (clase == Clase::Opcion && prop == "Value") {
          c->FijaValue(OpcionVerdadera(valor) ? 1 : 0);
        } else if (clase == Clase::Picker || clase == Clase::Perfil) {
          // Every property a picker of that kind can store; ".Canto" of a
          // catalogue series is refused by the picker itself.
          static const char* const validas[] = {"NumBarras", "Diametro", "Separacion", "Num",
                                                "Perfil",    "Ancho",    "Canto",      "Area",
                                                "Ix",        "Iy",       "Tamano",     "EspMax"};
          bool ok = false;
          for (const char* v : validas) ok = ok || prop == v;
          if (ok) c->FijaProp(prop, valor);
        }
      } catch (const AppError&) {
        omite();
        // What could not be applied must not leave the window's own value
        // standing as if read: a list shows no choice, so Calculate asks
        // for one instead of working on a default the file never held.
        if (clase == Clase::Combo) {
          try {
            c->FijaListIndex(-1);
          } catch (const AppError&) {
          }
          c->GuardaPropiedad(kSinEleccion, "1");
        }
      }
    }
    for (const auto& pc : f.Controles())
      if (const std::string o = pc->Prop(kCopiaSinLinea);
          !o.empty() && ClaseDe(pc->Kind()) == Clase::Texto && f.Existe(o) &&
          std::find(con_linea.begin(), con_linea.end(), pc.get()) == con_linea.end())
        pc->FijaText(f[o].Text());
    aplicado = true;
  });
  if (Avisos()) ajustes = Avisos()(f);
  if (avisa && (!omitidos.empty() || !ajustes.empty())) {
    std::string texto = Msg(1700);
    if (!omitidos.empty()) {
      texto += "\r";
      for (std::size_t i = 0; i < omitidos.size(); ++i) texto += (i ? ", " : "") + omitidos[i];
    }
    for (const auto& a : ajustes) texto += "\r" + a;
    UI().MsgBox(texto, Botones::Ok, Icono::Exclamacion, Msg(165));
  }
  return aplicado;
}

// ---------------------------------------------------------------------------

void FormGrabaFile(const Formulario& f, const std::string& ruta) {
  EscritorItems w;
  for (const auto& up : f.Controles()) {
    const Control& c = *up;
    const Clase clase = ClaseDe(c.Kind());
    // The older file never knew the rehabilitation picker.
    if (clase == Clase::Ninguna || c.Kind() == "UCNumDiamSep2") continue;
    w.Texto(c.Name());
    switch (clase) {
      case Clase::Texto:
        w.Texto(c.Text());
        break;
      case Clase::Combo:
        w.Entero(c.ListIndex());
        break;
      case Clase::Check:
        w.Entero(c.Value());
        break;
      case Clase::Opcion:
        w.Booleano(c.Value() != 0);
        break;
      case Clase::Perfil:
        if (SerieLibre(c.Prop("Perfil"))) {
          for (const char* p : {"Num", "Perfil", "Canto", "Ancho", "Area", "Ix", "Iy"})
            w.Texto(c.Prop(p));
        } else {
          for (const char* p : {"Num", "Perfil", "Tamano", "Ancho"}) w.Texto(c.Prop(p));
        }
        break;
      case Clase::Picker:
        for (const std::string& p : PropiedadesPicker(c)) w.Texto(c.Prop(p));
        break;
      case Clase::Ninguna:
        break;
    }
    w.FinLinea();
  }
  EscribeSinMayusculas(ruta, w.Bytes());
}

bool FormLeeFile(Formulario& f, const std::string& ruta) {
  // Each value to apply, gathered before anything changes.
  std::vector<std::function<void()>> cambios;
  bool leido = false;
  const auto bytes = LeeSinFallo(ruta);
  if (!bytes) return false;
  Protege("Subrut_FormLeeFile", [&] {
    LectorItems r(Cp1252AUtf8(*bytes));
    try {
      for (const auto& up : f.Controles()) {
        Control* c = up.get();
        const Clase clase = ClaseDe(c->Kind());
        if (clase == Clase::Ninguna || c->Kind() == "UCNumDiamSep2") continue;
        const std::string nombre = r.Texto();
        if (!MismoNombre(nombre, c->Name()))
          throw AppError(1002, "Se esperaba " + c->Name() + " y se encontr\xC3\xB3 " + nombre);
        switch (clase) {
          case Clase::Texto:
            cambios.push_back([c, v = r.Texto()] { c->FijaText(v); });
            break;
          case Clase::Combo: {
            // A position beyond the list is a damaged file, refused whole
            // like a short one rather than failing half applied.
            const int v = r.Entero();
            if (v < -1 || v >= c->ListCount())
              throw AppError(err::InvalidProperty, c->Name() + " = " + std::to_string(v));
            cambios.push_back([c, v] { c->FijaListIndex(v); });
            break;
          }
          case Clase::Check:
            cambios.push_back([c, v = r.Entero()] { c->FijaValue(v); });
            break;
          case Clase::Opcion:
            cambios.push_back([c, v = r.Booleano()] { c->FijaValue(v ? 1 : 0); });
            break;
          case Clase::Perfil: {
            std::vector<std::string> props = {"Num", "Perfil"};
            std::vector<std::string> valores = {r.Texto(), r.Texto()};
            if (SerieLibre(valores[1])) {
              for (const char* p : {"Canto", "Ancho", "Area", "Ix", "Iy"}) props.push_back(p);
            } else {
              for (const char* p : {"Tamano", "Ancho"}) props.push_back(p);
            }
            while (valores.size() < props.size()) valores.push_back(r.Texto());
            cambios.push_back([c, props, valores] {
              for (std::size_t i = 0; i < props.size(); ++i) c->FijaProp(props[i], valores[i]);
            });
            break;
          }
          case Clase::Picker: {
            std::vector<std::pair<std::string, std::string>> pv;
            for (const std::string& p : PropiedadesPicker(*c)) pv.emplace_back(p, r.Texto());
            cambios.push_back([c, pv] {
              for (const auto& [p, v] : pv) c->FijaProp(p, v);
            });
            break;
          }
          case Clase::Ninguna:
            break;
        }
      }
    } catch (const AppError& e) {
      // Another window's file, or a short one: nothing is applied.
      UI().MsgBox(Msg(1701) + "\r" + ruta + "\r" + e.description(), Botones::Ok, Icono::Exclamacion,
                  Msg(165));
      cambios.clear();
      return;
    }
    leido = true;
  });
  if (!leido) return false;
  return Protege("Subrut_FormLeeFile", [&] {
    for (auto& cambio : cambios) cambio();
  });
}

}  // namespace zv
