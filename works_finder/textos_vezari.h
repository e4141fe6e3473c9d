#pragma once
// Vezari's texts: its own message table (DezAzari.txt, line k = message k,
// 0..50) and the texts of its two windows (the sections "frmVezari [Form]"
// and "frmSelCarpObra [Form]" of LngForms.txt), both read from the main
// program's language folder with the main program's language setting.
#include <array>
#include <map>
#include <string>

namespace zv {

// <program folder>/lng/<Lenguaje of Zelvarin4/Preferencias, "Español">/
std::string CarpetaIdiomaVezari();

class MensajesVezari {
 public:
  static constexpr int Max = 50;
  // Index outside 0..50 gives an empty text: the table is a display aid,
  // never a reason to stop a move half way.
  const std::string& operator()(int n) const;
  void Fija(int n, std::string texto);
  // Fills the table from a DezAzari.txt; a missing or unreadable file leaves
  // every message empty, lines past 50 are ignored.
  void Carga(const std::string& ruta);

  // The main-pack messages Vezari's lines use (line n of MsgZelva.txt); an
  // unknown one gives an empty text.
  const std::string& Principal(int n) const;
  void FijaPrincipal(int n, std::string texto);

 private:
  std::array<std::string, Max + 1> t_{};
  std::map<int, std::string> principal_;
};

// Loads DezAzari.txt of the language folder, and the main-pack messages of
// the result lines.
MensajesVezari CargaMensajesVezari();

// One main-pack message (line n of MsgZelva.txt of the language folder), for
// the few main-program texts Vezari shows; empty when unreadable.
std::string MensajePrincipal(int n);

// Texts of one window from a window-text file: the caption and, per control
// (with "(i)" for an array member), each key (".Caption", ".ToolTipText",
// ".Text", ...) with its text.
class TextosVentana {
 public:
  // The text for control/key, or the design text when the pack has none.
  std::string Texto(const std::string& control, const std::string& clave,
                    const std::string& diseno) const;
  std::string Titulo(const std::string& diseno) const;
  bool Vacio() const { return valores_.empty() && titulo_.empty(); }
  // Reads the section "<ventana> [Form]" of the file. A missing file or
  // section leaves the design texts; a damaged line ends the section there,
  // keeping what was read before it.
  void Carga(const std::string& ruta, const std::string& ventana);

 private:
  std::string titulo_;
  std::map<std::pair<std::string, std::string>, std::string> valores_;
};

// The section of the window from LngForms.txt of the language folder.
TextosVentana CargaTextosVentana(const std::string& ventana);

}  // namespace zv
