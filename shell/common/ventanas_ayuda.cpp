#include "shell/common/ventanas_ayuda.h"

#include <algorithm>
#include <cctype>

#include "core/ajustes.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "core/version.h"

namespace zv {

// ------------------------------------------------------------------ frmHelp

FrmHelpModelo::FrmHelpModelo() : Formulario("frmHelp") {
  FijaCaption("Ayuda");
  Crea("Label", "Label1").FijaCaption("Ayuda acerca del tema:");
  Crea("Label", "LbTema");
  Crea("CommandButton", "Imprime").FijaCaption("Imprimir");
  Crea("CommandButton", "Save").FijaCaption("Guardar");
  Crea("CommandButton", "Salir").FijaCaption("Salir");
  int libro = 0, item = 0;
  for (const MenuAyuda& m : MenuTemasAyuda()) {
    Crea("Menu", "MnuLibro", libro++).FijaCaption(m.caption);
    for (const ItemMenuAyuda& i : m.items)
      Crea("Menu", "MnuTema", item++).FijaCaption(i.caption).FijaTag(i.tema);
  }
  On("MnuTema", Evento::Click, [this](Control& c) { EligeTema(c.Tag()); });
  On("Salir", Evento::Click, [this] { Descarga(); });
  OnForm(Evento::Load, [this] {
    CargaIdiomaForm(*this, false);
    EligeTema(TemaAyuda.empty() ? "GRAL" : TemaAyuda);
  });
}

void FrmHelpModelo::EligeTema(const std::string& tema) {
  tema_ = tema;
  MuestraTema();
}

void FrmHelpModelo::MuestraTema() {
  datos_ = TomaDatosTema(tema_, LenguajeActual());
  C("LbTema").FijaCaption(datos_.titulo);
  if (mostrar_) mostrar_(datos_);
}

// ----------------------------------------------------------------- Instrucc

InstruccModelo::InstruccModelo(std::string pagina)
    : Formulario("Instrucc"), pagina_(std::move(pagina)) {
  FijaCaption("Zelvarin");
  Crea("CheckBox", "Check1")
      .FijaCaption("Mostrar este recordatorio al arrancar el programa")
      .FijaVisible(false);
  Crea("CommandButton", "Imprime").FijaCaption("Imprimir");
  Crea("CommandButton", "Save").FijaCaption("Guardar");
  Crea("CommandButton", "Salir").FijaCaption("Salir");
  On("Salir", Evento::Click, [this] { Descarga(); });
  OnForm(Evento::Load, [this] {
    CargaIdiomaForm(*this, false);
    if (ConAviso()) {
      const bool si = GetSetting("Zelvarin4", "Preferencias", "Aviso", "Si") == "Si";
      C("Check1").FijaVisible(true).FijaValue(si ? 1 : 0);
    }
  });
  OnForm(Evento::Unload, [this] {
    if (ConAviso())
      SaveSetting("Zelvarin4", "Preferencias", "Aviso", C("Check1").Value() == 1 ? "Si" : "No");
  });
}

std::string InstruccModelo::Fichero() const { return RutaIdioma(pagina_ + ".rtf"); }

bool InstruccModelo::FondoGuia() const {
  std::string p = pagina_;
  std::transform(p.begin(), p.end(), p.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return p == "FAQ" || p == "PROG" || p == "NOVED";
}

// -------------------------------------------------------------------- Autor

AutorModelo::AutorModelo() : Formulario("Autor") {
  FijaCaption("Autores");
  Crea("Label", "LabelLG1").FijaCaption("ZELVARIN");
  Crea("Label", "LabelLG2").FijaCaption(std::to_string(VersionMayor));
  Crea("Label", "Label2").FijaCaption("Cálculo y normativa");
  Crea("Label", "Label3").FijaCaption("Equipo de Zelvarin");
  Crea("Label", "Label4");
  Crea("Label", "Label6").FijaCaption("Programación");
  Crea("Label", "Label7").FijaCaption("Equipo de Zelvarin");
  Crea("Label", "Label8");
  Crea("Label", "Label1").FijaCaption("Zelvarin: comprobación de estructuras de edificación");
  OnForm(Evento::Load, [this] { CargaIdiomaForm(*this, false); });
}

// ------------------------------------------------------- frmActualizaViaWeb

ActualizaModelo::ActualizaModelo() : Formulario("frmActualizaViaWeb") {
  FijaCaption("Zelvarin");
  Crea("Label", "Label1").FijaCaption("Versión actual");
  Crea("Label", "Lbversion").FijaCaption("v 3").FijaTag("nolngpack");
  Crea("Label", "Label3").FijaCaption("Última versión");
  Crea("Label", "LbversionWeb").FijaCaption("?").FijaTag("nolngpack");
  Crea("Label", "LbResultado").FijaCaption("Resultado");
  Crea("Label", "LbInfo1").FijaCaption("Info").FijaTag("nolngpack").FijaVisible(false);
  Crea("Label", "LbInfo2").FijaCaption("Info").FijaTag("nolngpack").FijaVisible(false);
  Crea("CommandButton", "UCBdescargar").FijaCaption("Descargar actualización").FijaVisible(false);
  Crea("CommandButton", "CmdSalir").FijaCaption("Salir");
}

}  // namespace zv
