// The sweep of extreme values over an element window: every value of a
// hard list typed into every box a user can type in and whose range the
// window declares, then Calculate. A Calculate that passes hands its result
// to the caller's check (finite numbers); one that refuses shows a box; none
// reaches the error window. Each box gets its text back before the next.
// The window must offer more than `minimo` such boxes (a guard against a
// sweep that tries nothing). `mas` adds values the window's own formulas
// are sensitive to (an angle just under 90°, say).
//
// Besides the hard list every box gets "abc", "" and its own value with
// the sign flipped. A Calculate that goes through on an input box holding
// no number (or empty where its range does not admit 0) fails, as does a
// result box or listing that shows a figure nobody can read
// (FiguraIlegible). A refusal names its box by the caption the user reads:
// one whose text names a box a user can type in by its internal name
// ("TxtQ(3)", "txtPil(0)") fails.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv::prueba {

// The text of an RTF listing as a reader sees it: control words, braces and
// embedded pictures (their hex data) left out.
inline std::string TextoDeRtf(const std::string& rtf) {
  std::string t;
  const std::size_t n = rtf.size();
  for (std::size_t i = 0; i < n;) {
    const char c = rtf[i];
    if (c == '\\' && i + 1 < n && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      std::size_t j = i + 1;
      while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string palabra = rtf.substr(i + 1, j - i - 1);
      if (j < n && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) {
        ++j;
        while (j < n && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
      }
      if (j < n && rtf[j] == ' ') ++j;
      if (palabra == "pict" || palabra == "fonttbl" || palabra == "colortbl" ||
          palabra == "stylesheet" || palabra == "info") {
        // The rest of the group: hex data and table entries are no text.
        int nivel = 1;
        while (j < n && nivel > 0) {
          if (rtf[j] == '\\' && j + 1 < n) j += 2;
          else {
            if (rtf[j] == '{') ++nivel;
            if (rtf[j] == '}') --nivel;
            ++j;
          }
        }
      }
      if (palabra == "par" || palabra == "tab" || palabra == "line") t += '\n';
      i = j;
    } else if (c == '\\' && i + 1 < n && rtf[i + 1] == '\'') {
      t += '?';
      i += 4;
    } else if (c == '\\' && i + 1 < n) {
      t += rtf[i + 1];
      i += 2;
    } else if (c == '{' || c == '}' || c == '\r' || c == '\n') {
      ++i;
    } else {
      t += c;
      ++i;
    }
  }
  return t;
}

// A figure nobody can read in a coefficient's box or line: a deflection
// ratio of "1/ 0" (anywhere), or a number of more than seven digits (a
// coefficient of 74542680.72) in a text that `coeficiente` says is one.
// The line found, or "".
inline std::string FiguraIlegible(const std::string& texto, bool coeficiente) {
  static const std::regex cero(R"(1/ *-?0(?![0-9.,]))");
  static const std::regex numero(R"(\d+(?:[.,]\d+)*)");
  static const std::regex coef(R"(coef|seguridad)", std::regex::icase);
  std::size_t a = 0;
  while (a <= texto.size()) {
    std::size_t b = texto.find('\n', a);
    if (b == std::string::npos) b = texto.size();
    const std::string linea = texto.substr(a, b - a);
    if (std::regex_search(linea, cero)) return linea;
    if (coeficiente || std::regex_search(linea, coef))
      for (auto it = std::sregex_iterator(linea.begin(), linea.end(), numero);
           it != std::sregex_iterator(); ++it) {
        int cifras = 0;
        for (char ch : it->str()) cifras += std::isdigit(static_cast<unsigned char>(ch)) ? 1 : 0;
        if (cifras > 7) return linea;
      }
    a = b + 1;
  }
  return "";
}

// The coefficient and deflection boxes (TxtRes…) and the coefficient lines
// of the listing of the window's last calculation hold no figure nobody
// can read. Other results (a bearing-capacity factor, a load echoed from an
// extreme input) may well be large.
inline void FigurasLegibles(const VentanaElemento& w) {
  for (const Control* c : w.Resultados())
    if (c->Name().size() >= 6 && (c->Name().compare(0, 6, "TxtRes") == 0 ||
                                  c->Name().compare(0, 6, "txtRes") == 0))
      if (const std::string t = FiguraIlegible(c->Text(), true); !t.empty())
        ADD_FAILURE() << c->NombreCompleto() << " shows " << t;
  const Formulario& f = w;
  const std::string ruta = w.RutaListado(f.C("txtTitulo").Text());
  std::ifstream in(ruta, std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), {});
  if (const std::string t = FiguraIlegible(TextoDeRtf(rtf), false); !t.empty())
    ADD_FAILURE() << "listing line: " << t;
}

// The same number with the other sign ("-" added or taken away), "" when
// the box holds no number.
inline std::string SignoCambiado(const std::string& t) {
  if (!EsTextoNumerico(t)) return "";
  const std::size_t p = t.find_first_not_of(" \t");
  if (t[p] == '-') return t.substr(0, p) + t.substr(p + 1);
  if (t[p] == '+') return t.substr(0, p) + "-" + t.substr(p + 1);
  return t.substr(0, p) + "-" + t.substr(p);
}

// Whether Calculate must refuse `texto` in the input box c: no number, or
// empty where its range does not admit 0 (texts the window reads itself
// aside).
inline bool SinNumero(const Control& c, const std::string& texto) {
  const auto& r = c.RangoAdmitido();
  if (!r) return false;
  for (const std::string& p : r->propios)
    if (p == texto) return false;
  if (EsTextoNumerico(texto)) return false;
  const bool vacia = texto.find_first_not_of(" \t") == std::string::npos;
  return !vacia || !r->vacia_es_cero || !(r->minimo <= 0 && r->maximo >= 0);
}

// Whether `texto` holds the control name `nombre` as a word of its own
// ("TxtQ(3)" in "...en: TxtQ(3)", not "Q" inside "Qd").
inline bool NombraControl(const std::string& texto, const std::string& nombre) {
  const auto esNombre = [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
  };
  for (std::size_t p = texto.find(nombre); p != std::string::npos;
       p = texto.find(nombre, p + 1)) {
    const std::size_t fin = p + nombre.size();
    const bool antes = p == 0 || !esNombre(texto[p - 1]);
    const bool despues = fin >= texto.size() || (!esNombre(texto[fin]) && texto[fin] != '(');
    if (antes && despues) return true;
  }
  return false;
}

// Whether a caption shown on the window reads `nombre` ("B", "B=", "B:").
inline bool RotuloDibujado(const Formulario& f, const std::string& nombre) {
  const auto simbolo = [](std::string t) {
    while (!t.empty() && (t.back() == '=' || t.back() == ':' || t.back() == ' ')) t.pop_back();
    return t;
  };
  for (const auto& c : f.Controles())
    if (c->Visible() && simbolo(c->Caption()) == simbolo(nombre)) return true;
  return false;
}

// The first box a user can type in now whose internal name a message of
// the refusal shows, or whose refusal name is a symbol of one or two
// characters that no caption of the window shows ("en: B" for the width
// of a footing drawn in elevation), "" when none: the user reads
// captions, not names.
inline std::string CajaNombradaPorDentro(const Formulario& f,
                                         const std::vector<Interaccion_Registro>& registros) {
  for (const auto& r : registros) {
    if (r.tipo != Interaccion_Registro::Tipo::MsgBox) continue;
    for (const auto& c : f.Controles()) {
      if (c->Kind() != "TextBox" || !EsEntradaDelCalculo(f, *c)) continue;
      if (NombraControl(r.texto, c->NombreCompleto()))
        return c->NombreCompleto() + " in \"" + r.texto + "\"";
      const auto& rango = c->RangoAdmitido();
      if (rango && !rango->rotulo.empty() && rango->rotulo.size() <= 2 &&
          NombraControl(r.texto, rango->rotulo) && !RotuloDibujado(f, rango->rotulo))
        return c->NombreCompleto() + " as \"" + rango->rotulo + "\", drawn nowhere, in \"" +
               r.texto + "\"";
    }
  }
  return "";
}

template <class Ventana>
void BarridoDeCajas(Ventana& w, GrabadoraInstalada& rec,
                    const std::function<void(const Ventana&)>& comprueba, std::size_t minimo = 20,
                    const std::vector<std::string>& mas = {}) {
  Formulario& f = w;
  // The boxes a user can type in now; the guard counts every enabled one,
  // hidden ones included, as the window declares them.
  std::vector<Control*> cajas;
  std::size_t declaradas = 0;
  for (const auto& c : f.Controles()) {
    if (!c->RangoAdmitido()) continue;
    if (c->Enabled() && !c->Locked()) ++declaradas;
    if (EsEntradaDelCalculo(f, *c)) cajas.push_back(c.get());
  }
  ASSERT_GT(declaradas, minimo);
  using Tipo = Interaccion_Registro::Tipo;
  std::vector<std::string> valores{"-1e300", "1e300", "nan",    "inf", "-0.001",
                                   "0",      "abc",   "1e-300", "1e6", ""};
  valores.insert(valores.end(), mas.begin(), mas.end());
  for (Control* c : cajas) {
    std::vector<std::string> todos = valores;
    if (const std::string s = SignoCambiado(c->Text()); !s.empty()) todos.push_back(s);
    for (const std::string& v : todos) {
      SCOPED_TRACE(c->NombreCompleto() + " = \"" + v + "\"");
      const std::string antes = c->Text();
      c->UsuarioEscribe(v);
      // Whether the box is an input is seen as Calculate sees it.
      const bool entrada = EsEntradaDelCalculo(f, *c);
      rec->Limpia();
      if (w.Calcula()) {
        if (entrada && SinNumero(*c, v)) ADD_FAILURE() << "calculated with no number in the box";
        FigurasLegibles(w);
        comprueba(w);
      } else {
        EXPECT_GE(rec->Cuenta(Tipo::MsgBox), 1);
        if (const std::string n = CajaNombradaPorDentro(f, rec->registros()); !n.empty())
          ADD_FAILURE() << "refused under the internal name " << n;
      }
      for (const auto& r : rec->registros())
        if (r.tipo == Tipo::Error) ADD_FAILURE() << r.texto << " error " << r.numero_error;
      c->UsuarioEscribe(antes);
    }
  }
}

}  // namespace zv::prueba
