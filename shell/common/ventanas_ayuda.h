#pragma once
// The models of the help-side windows: the help book (frmHelp), the guide
// pages (Instrucc), the about box (Autor) and the update window
// (frmActualizaViaWeb). Control names are those the language pack's
// sections use; the design texts stand where the pack has none.
#include <functional>
#include <string>

#include "core/formulario.h"
#include "shell/common/ayuda_temas.h"

namespace zv {

class FrmHelpModelo : public Formulario {
 public:
  FrmHelpModelo();
  // Load: texts, then the topic of TemaAyuda ("GRAL" when empty).
  // mostrar is called with the topic's data every time a topic is to show.
  void AlMostrarTema(std::function<void(const DatosTema&)> mostrar) {
    mostrar_ = std::move(mostrar);
  }
  const std::string& TemaActual() const { return tema_; }
  const DatosTema& Datos() const { return datos_; }
  // TemaActual := tema, then MuestraTema.
  void EligeTema(const std::string& tema);

 private:
  void MuestraTema();
  std::string tema_;
  DatosTema datos_;
  std::function<void(const DatosTema&)> mostrar_;
};

// The guide pages' background (the swatch colour, red 243 green 253 blue
// 217, as a classic colour with red in the lowest byte).
inline constexpr std::uint32_t kColorFondoInstrucc = 0xD9FDF3;

class InstruccModelo : public Formulario {
 public:
  // pagina: "prog", "faq" or "Noved". On load the check box shows for
  // "prog", ticked unless "Aviso" is "No"; on unload it stores "Aviso".
  explicit InstruccModelo(std::string pagina);
  const std::string& Pagina() const { return pagina_; }
  bool ConAviso() const { return pagina_ == "prog"; }
  // <program folder>/lng/<language>/<page>.rtf
  std::string Fichero() const;
  // The page has the guide pages' background.
  bool FondoGuia() const;

 private:
  std::string pagina_;
};

// What the about box says of the program that shows it.
struct ConfigAutor {
  std::string producto = "ZELVARIN";  // LabelLG1
  std::string version;                // LabelLG2; "" gives the major version
  std::string linea;                  // LbLinea, under the name; "" hides it
  std::string descripcion = "Zelvarin: comprobación de estructuras de edificación";  // Label1
  bool con_idioma = true;   // the pack's section "Autor" applies at load
  bool con_cerrar = false;  // a close button (else a click anywhere closes it)
};
ConfigAutor& ConfiguracionAutor();

class AutorModelo : public Formulario {
 public:
  AutorModelo();
};

class ActualizaModelo : public Formulario {
 public:
  // producto: the caption and the heading Label9 ("Zelvarin", "Talmor").
  explicit ActualizaModelo(const std::string& producto = "Zelvarin");
};

}  // namespace zv
