#include "shell/nueva_est.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/archivo_obra.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/unidades.h"

namespace zv {

namespace fs = std::filesystem;

NuevaEst::NuevaEst(std::string carpeta_obras)
    : Formulario("NuevaEst"), carpeta_(std::move(carpeta_obras)) {
  FijaCaption("Nueva obra");
  Crea("Label", "Label1").FijaCaption("Carpeta:");
  Crea("Label", "direct").FijaTag("nolngpack");
  Crea("Label", "Label2").FijaCaption("Nombre de la obra:");
  Crea("TextBox", "Nuev").FijaText("Obra_01");
  Crea("Frame", "FrSistema").FijaCaption("Sistema de unidades");
  Crea("OptionButton", "OpSistema", 0).FijaContainer("FrSistema").FijaCaption("Internacional");
  Crea("OptionButton", "OpSistema", 1)
      .FijaContainer("FrSistema")
      .FijaCaption(
          "T\xC3\xA9"
          "cnico");
  Crea("Label", "LbST", 0)
      .FijaContainer("FrSistema")
      .FijaCaption("m.  kg.  cm.  kg/m2  kg/cm2  t/m    m\xC2\xB7t  ");
  Crea("Label", "LbSI", 0)
      .FijaContainer("FrSistema")
      .FijaCaption("m.  N.  cm.  kN/m2  N/mm2  kN/m    m\xC2\xB7kN  ");
  Crea("Frame", "FrEHE").FijaCaption("Instrucci\xC3\xB3n de hormig\xC3\xB3n");
  Crea("OptionButton", "OpEHE", 0).FijaContainer("FrEHE").FijaCaption("EHE-98");
  Crea("OptionButton", "OpEHE", 1).FijaContainer("FrEHE").FijaCaption("EHE-08");
  Crea("CheckBox", "ChUsarIco").FijaCaption("Usar icono de Zelvarin en la carpeta de esta obra");
  const char* etiquetas[] = {
      "Proyecto:", "Promotor:", "Arquitecto:", "Situaci\xC3\xB3n:", "Descripci\xC3\xB3n:"};
  for (int i = 0; i < 5; ++i)
    Crea("Label", "LbDato", i).FijaCaption(etiquetas[i]).FijaTag("nolngpack");
  for (int i = 1; i <= 4; ++i) Crea("TextBox", "Text" + std::to_string(i)).FijaTag("nolngpack");
  Crea("RichTextBox", "descrN").FijaTag("nolngpack");
  Crea("CommandButton", "si").FijaCaption("Crear");
  Crea("CommandButton", "cancelar").FijaCaption("Cancelar");

  OnForm(Evento::Load, [this] { Form_Load(); });
  On("OpSistema", Evento::Click, [this](Control& c) {
    sistema_ = static_cast<std::int16_t>(c.Index());
    CambiaUnidades(*this, sistema_);
    // Bold marks the chosen option; the view shows the property.
    for (Control* o : Array("OpSistema")) o->FijaProp("FontBold", o == &c ? "True" : "False");
  });
  On("OpEHE", Evento::Click, [this](Control& c) {
    ehe_ = c.Index() == 0 ? 1998 : 2008;
    for (Control* o : Array("OpEHE")) o->FijaProp("FontBold", o == &c ? "True" : "False");
  });
  On("Nuev", Evento::KeyPress, Manejador([this](Control&, ArgsEvento& a) {
       if (a.KeyAscii == 13) {
         a.KeyAscii = 0;
         C("si").UsuarioPulsa();
       } else if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(a.KeyAscii)) !=
                  std::string_view::npos) {
         a.KeyAscii = 0;
       }
     }));
  On("si", Evento::Click, [this] { Si_Click(); });
  On("cancelar", Evento::Click, [this] { Descarga(); });
}

void NuevaEst::Form_Load() {
  CargaIdiomaForm(*this, false);
  creada_.reset();
  C("direct").FijaCaption(carpeta_);
  std::string nombre = C("Nuev").Text();
  NombreUnico(carpeta_, nombre);
  C("Nuev").FijaText(nombre);
  C("ChUsarIco").FijaValue(GetSetting("Zelvarin4", "Preferencias", "IconoCarpeta", "No") != "No");
  // A new work starts in SI and EHE-08 whatever was chosen before.
  C("OpSistema", 0).FijaValue(1);
  C("OpEHE", 1).FijaValue(1);
}

void NuevaEst::Si_Click() {
  const std::string nombre = C("Nuev").Text();
  if (nombre.empty()) return;
  // Characters pasted in pass the key filter: the name is checked whole.
  if (auto motivo = ValidaNombreArchivo(nombre)) {
    UI().MsgBox(*motivo, Botones::Ok, Icono::Exclamacion, Msg(165));
    return;
  }
  const std::string destino = RutaObra(carpeta_, nombre);
  if (ExisteEnCarpeta(carpeta_, nombre)) {
    UI().MsgBox(Msg(209) + "\r" + Msg(210), Botones::Ok, Icono::Exclamacion, Msg(165));
    return;
  }
  std::error_code ec;
  if (!fs::create_directory(destino, ec) || ec) {
    UI().MsgBox(Msg(1890) + "\r\n" + destino + "\r\n" + (ec ? ec.message() : std::string()),
                Botones::Ok, Icono::Exclamacion, Msg(165));
    return;
  }
  const std::string texto =
      TextoDescripcion(C("Text1").Text(), C("Text2").Text(), C("Text3").Text(), C("Text4").Text(),
                       C("descrN").Text());
  try {
    EscribeEnCarpeta(destino, "DESCR.~CE", EscribeDescripcion(texto));
  } catch (const AppError& e) {
    // Without its description the folder is no work: it goes again.
    fs::remove_all(destino, ec);
    UI().MsgBox(Msg(1891) + "\r\n" + destino + "\r\n" + e.what(), Botones::Ok, Icono::Exclamacion,
                Msg(165));
    return;
  }
  const bool icono = C("ChUsarIco").Value() == 1;
  if (icono) PonIconoCarpeta(destino, UneRuta(CarpetaPrograma(), "CarpZelva.png"));
  SaveSetting("Zelvarin4", "Preferencias", "IconoCarpeta", icono ? "Si" : "No");
  EscribeDescripcionRtf(destino);
  SistemaUnidades = sistema_;
  UnidadesDefecto = sistema_;
  EHE = ehe_;
  CarpetaObra = destino;
  creada_ = nombre;
  Descarga();
}

std::optional<std::string> TrasNuevaEst(const NuevaEst& f, const VentanaObras& v) {
  if (!f.Creada()) return std::nullopt;
  if (v.refresca) v.refresca();
  if (v.selecciona) v.selecciona(*f.Creada());
  SistemaUnidades = f.Sistema();
  UnidadesDefecto = f.Sistema();
  EHE = f.Edicion();
  return f.Creada();
}

}  // namespace zv
