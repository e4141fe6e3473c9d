/*
 * Loads the works finder's texts from the language folder named by the main program's setting: a
 * numbered message table from DezAzari.txt, a fixed set of MsgZelva.txt lines, and one window's
 * section of LngForms.txt. Each loader first clears what it held. A missing or unreadable file
 * leaves empty or design texts rather than failing. Lookups of unknown entries return a reference
 * to a static empty string, so callers need no checks.
 */
#include "works_finder/textos_vezari.h"

#include <exception>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/ficheros.h"

namespace zv {

std::string CarpetaIdiomaVezari() {
  std::string p = CarpetaPrograma();
  // Adds the separator only when needed, so "lng/" never follows a bare folder name.
  if (!p.empty() && p.back() != '/') p += '/';
  std::string idioma = GetSetting("Zelvarin4", "Preferencias", "Lenguaje", "Español");
  // The setting names a folder inside lng/, never a path out of it.
  if (idioma.empty() || idioma == "." || idioma == ".." ||
      idioma.find('/') != std::string::npos || idioma.find('\0') != std::string::npos)
    idioma = "Español";
  // Example: program folder "/prog" and setting "English" give "/prog/lng/English/".
  return p + "lng/" + idioma + "/";
}

const std::string& MensajesVezari::operator()(int n) const {
  static const std::string vacio;
  // The valid range is 0..Max (51 slots). Carga never fills slot 0, so it stays empty unless Fija
  // sets it.
  if (n < 0 || n > Max) return vacio;
  return t_[static_cast<size_t>(n)];
}

void MensajesVezari::Fija(int n, std::string texto) {
  if (n >= 0 && n <= Max) t_[static_cast<size_t>(n)] = std::move(texto);
}

void MensajesVezari::Carga(const std::string& ruta) {
  // Clearing first means a shorter or missing file leaves no messages from an earlier load.
  t_.fill({});
  if (!ExisteArchivo(ruta)) return;
  std::vector<std::string> lineas;
  try {
    lineas = LeeLineasCp1252(ruta, 1u << 20);
  } catch (const std::exception&) {
    return;  // the program still works, with empty messages
  }
  // File line k (0-based) becomes message k+1. With 60 lines, k stops at 49, so messages 1..50 are
  // filled and the rest are dropped.
  for (size_t k = 0; k < lineas.size() && k < Max; ++k) t_[k + 1] = lineas[k];
}

const std::string& MensajesVezari::Principal(int n) const {
  static const std::string vacio;
  const auto it = principal_.find(n);
  return it == principal_.end() ? vacio : it->second;
}

void MensajesVezari::FijaPrincipal(int n, std::string texto) { principal_[n] = std::move(texto); }

MensajesVezari CargaMensajesVezari() {
  MensajesVezari m;
  m.Carga(CarpetaIdiomaVezari() + "DezAzari.txt");
  // Only these six numbers are kept; Principal gives an empty text for any other.
  for (int n : {2058, 2059, 2170, 2171, 2301, 2302}) m.FijaPrincipal(n, MensajePrincipal(n));
  return m;
}

std::string MensajePrincipal(int n) {
  const std::string ruta = CarpetaIdiomaVezari() + "MsgZelva.txt";
  // Lines are numbered from 1, so zero and negative numbers give an empty text.
  if (n < 1 || !ExisteArchivo(ruta)) return {};
  try {
    auto lineas = LeeLineasCp1252(ruta, 4u << 20);
    // The whole file is read on every call; message n is element n-1, and a number past the end
    // gives an empty text.
    if (static_cast<size_t>(n) <= lineas.size()) return lineas[static_cast<size_t>(n) - 1];
  } catch (const std::exception&) {
  }
  return {};
}

std::string TextosVentana::Texto(const std::string& control, const std::string& clave,
                                 const std::string& diseno) const {
  auto it = valores_.find({control, clave});
  return it == valores_.end() ? diseno : it->second;
}

std::string TextosVentana::Titulo(const std::string& diseno) const {
  return titulo_.empty() ? diseno : titulo_;
}

void TextosVentana::Carga(const std::string& ruta, const std::string& ventana) {
  // Both parts are cleared, so a missing file or section leaves Vacio() true.
  titulo_.clear();
  valores_.clear();
  if (!ExisteArchivo(ruta)) return;
  std::vector<std::string> lineas;
  try {
    lineas = LeeLineasCp1252(ruta, 8u << 20);
  } catch (const std::exception&) {
    return;
  }
  const std::string cabecera = ventana + " [Form]";
  size_t i = 0;
  while (i < lineas.size() && lineas[i] != cabecera) ++i;
  if (i == lineas.size()) return;
  ++i;
  std::string control;
  // The section ends at the first empty line or at the end of the file.
  for (; i < lineas.size() && !lineas[i].empty(); ++i) {
    const std::string& l = lineas[i];
    // "<control>\t<key>\t<text>", or "\t<key>\t<text>" for a further key of
    // the control above; the caption line is ".Caption\t<text>".
    size_t t1 = l.find('\t');
    if (t1 == std::string::npos) return;
    std::string primero = l.substr(0, t1);
    // A first field starting with '.' is a window-level key. Only ".Caption" is kept; other keys
    // are skipped without ending the section.
    if (!primero.empty() && primero[0] == '.') {
      if (primero == ".Caption") titulo_ = l.substr(t1 + 1);
      continue;
    }
    size_t t2 = l.find('\t', t1 + 1);
    // A line without a second tab is damaged. Returning keeps every value read before it.
    if (t2 == std::string::npos) return;
    if (!primero.empty()) {
      // "Name Kind": the control's name is the first word.
      control = primero.substr(0, primero.find(' '));
    }
    // A continuation line before any named control cannot be attributed, so the section ends.
    if (control.empty()) return;
    // The key lies between the two tabs; everything after the second tab, tabs included, is the
    // text.
    valores_[{control, l.substr(t1 + 1, t2 - t1 - 1)}] = l.substr(t2 + 1);
  }
}

TextosVentana CargaTextosVentana(const std::string& ventana) {
  TextosVentana t;
  t.Carga(CarpetaIdiomaVezari() + "LngForms.txt", ventana);
  return t;
}

}  // namespace zv
