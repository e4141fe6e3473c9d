/*
 * The copy dialog. The constructor builds and wires its controls, and Load fills them from the
 * folder and the work name it was given. The Copy button checks the new name, copies the work
 * folder and records the new name, then closes the window. TrasCopiar runs after the window has
 * closed and reads that recorded name.
 */
#include "shell/copiar_obra.h"

#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/rutas.h"

namespace zv {

Copiar::Copiar(std::string carpeta_obras, std::string obra)
    : Formulario("Copiar"), carpeta_(std::move(carpeta_obras)), obra_(std::move(obra)) {
  FijaCaption("Copiar obra");
  Crea("Label", "Label1").FijaCaption("Carpeta:");
  Crea("Label", "direct").FijaTag("nolngpack");
  Crea("Label", "Label2").FijaCaption("Obra a copiar:");
  Crea("TextBox", "NombAct").FijaLocked(true);
  Crea("Label", "Label3").FijaCaption("Nombre de la copia:");
  Crea("TextBox", "Nuev").FijaText("NoNombre");
  Crea("CommandButton", "si").FijaCaption("Copiar");
  Crea("CommandButton", "cancelar").FijaCaption("Cancelar");
  // The language pack is applied first, so the folder label and both boxes end up holding the
  // given folder and work name.
  OnForm(Evento::Load, [this] {
    CargaIdiomaForm(*this, false);
    C("direct").FijaCaption(carpeta_);
    C("NombAct").FijaText(obra_);
    C("Nuev").FijaText(obra_);
  });
  On("Nuev", Evento::KeyPress, Manejador([this](Control&, ArgsEvento& a) {
       // Enter (13) is cleared, so the box takes no character, and it acts as a press of Copy.
       if (a.KeyAscii == 13) {
         a.KeyAscii = 0;
         C("si").UsuarioPulsa();
       }
     }));
  On("si", Evento::Click, [this] { Si_Click(); });
  On("cancelar", Evento::Click, [this] { Descarga(); });
}

void Copiar::Si_Click() {
  const std::string nombre = C("Nuev").Text();
  const std::string origen_nombre = C("NombAct").Text();
  // If either name is empty, the window closes with no message and no copy.
  if (nombre.empty() || origen_nombre.empty()) {
    Descarga();
    return;
  }
  // A name the file system (here or on Windows) would refuse: the user may
  // correct it, so the window stays.
  if (auto motivo = ValidaNombreArchivo(nombre)) {
    UI().MsgBox(*motivo, Botones::Ok, Icono::Exclamacion, Msg(165));
    return;
  }
  // Every outcome below (missing source, name already in the folder, failed copy, success) closes
  // the window. Only success sets copia_.
  const std::string origen = RutaObra(carpeta_, origen_nombre);
  if (!ExisteCarpeta(origen)) {
    UI().MsgBox(Msg(203), Botones::Ok, Icono::Exclamacion, Msg(165));
  } else if (ExisteEnCarpeta(carpeta_, nombre)) {
    UI().MsgBox(Msg(202), Botones::Ok, Icono::Exclamacion, Msg(165));
  } else if (auto fallo = CopiaCarpetaObra(origen, carpeta_, nombre)) {
    UI().MsgBox(Msg(1892) + "\r\n" + *fallo, Botones::Ok, Icono::Exclamacion, Msg(165));
  } else {
    copia_ = nombre;
  }
  Descarga();
}

std::optional<std::string> TrasCopiar(const Copiar& f, const VentanaObras& v) {
  // With no copy recorded, neither callback runs. An empty callback is skipped.
  if (!f.Copia()) return std::nullopt;
  if (v.refresca) v.refresca();
  if (v.selecciona) v.selecciona(*f.Copia());
  return f.Copia();
}

}  // namespace zv
