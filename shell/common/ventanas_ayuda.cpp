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
  const ConfigAyuda& ayuda = AyudaPrograma();
  FijaCaption(ayuda.caption);
  Crea("Label", "Label1").FijaCaption("Ayuda acerca del tema:");
  Crea("Label", "LbTema").FijaCaption(ayuda.titulo);
  Crea("CommandButton", "Imprime").FijaCaption("Imprimir");
  Crea("CommandButton", "Save").FijaCaption("Guardar").FijaVisible(ayuda.con_guardar);
  Crea("CommandButton", "Salir").FijaCaption("Salir");
  int libro = 0, item = 0;
  for (const MenuAyuda& m : ayuda.menu) {
    Crea("Menu", "MnuLibro", libro++).FijaCaption(m.caption);
    for (const ItemMenuAyuda& i : m.items)
      Crea("Menu", "MnuTema", item++).FijaCaption(i.caption).FijaTag(i.tema);
  }
  On("MnuTema", Evento::Click, [this](Control& c) { EligeTema(c.Tag()); });
  On("Salir", Evento::Click, [this] { Descarga(); });
  OnForm(Evento::Load, [this] {
    if (AyudaPrograma().con_idioma) CargaIdiomaForm(*this, false);
    EligeTema(TemaAyuda.empty() ? "GRAL" : TemaAyuda);
  });
}

void FrmHelpModelo::EligeTema(const std::string& tema) {
  tema_ = tema;
  MuestraTema();
}

void FrmHelpModelo::MuestraTema() {
  const ConfigAyuda& ayuda = AyudaPrograma();
  datos_ = ayuda.toma_datos ? ayuda.toma_datos(tema_) : DatosTema{};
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

ConfigAutor& ConfiguracionAutor() {
  static ConfigAutor c;
  return c;
}

AutorModelo::AutorModelo() : Formulario("Autor") {
  const ConfigAutor& a = ConfiguracionAutor();
  FijaCaption("Autores");
  Crea("Label", "LabelLG1").FijaCaption(a.producto);
  Crea("Label", "LabelLG2")
      .FijaCaption(a.version.empty() ? std::to_string(ProgramaActual().mayor) : a.version);
  Crea("Label", "LbLinea").FijaCaption(a.linea).FijaVisible(!a.linea.empty());
  Crea("Label", "Label2").FijaCaption("Cálculo y normativa");
  Crea("Label", "Label3").FijaCaption("Equipo de Zelvarin");
  Crea("Label", "Label4");
  Crea("Label", "Label6").FijaCaption("Programación");
  Crea("Label", "Label7").FijaCaption("Equipo de Zelvarin");
  Crea("Label", "Label8");
  Crea("Label", "Label1").FijaCaption(a.descripcion);
  Crea("CommandButton", "CmdCerrar").FijaCaption("Cerrar").FijaVisible(a.con_cerrar);
  On("CmdCerrar", Evento::Click, [this] { Descarga(); });
  OnForm(Evento::Load, [this] {
    if (ConfiguracionAutor().con_idioma) CargaIdiomaForm(*this, false);
  });
}

// ------------------------------------------------------- frmActualizaViaWeb

ActualizaModelo::ActualizaModelo(const std::string& producto)
    : Formulario("frmActualizaViaWeb") {
  FijaCaption(producto);
  Crea("Label", "Label9").FijaCaption(producto);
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
