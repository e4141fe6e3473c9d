/*
 * Shows a confirmation window with the works folder and the work's name. On "Borrar" it sends that
 * work's folder to the trash through MandaPapelera, and only a successful move sets borrada_.
 * TrasBorraEst lets the caller refresh the works list afterwards.
 */
#include "shell/borra_est.h"

#include <filesystem>
#include <system_error>

#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"

namespace zv {

BorraEst::BorraEst(std::string carpeta_obras, std::string obra)
    : Formulario("BorraEst"), carpeta_(std::move(carpeta_obras)), obra_(std::move(obra)) {
  FijaCaption("Borrar obra");
  Crea("Label", "Label3").FijaCaption("\xC2\xBF Seguro que desea borrar la obra siguiente ?");
  Crea("Label", "Label1").FijaCaption("Carpeta:");
  Crea("Label", "direct").FijaTag("nolngpack");
  Crea("Label", "Label2").FijaCaption("Nombre:");
  Crea("Label", "Borr").FijaTag("nolngpack");
  Crea("CommandButton", "si").FijaCaption("Borrar");
  Crea("CommandButton", "cancelar").FijaCaption("Cancelar");
  // Folder and name captions are set on Load, after CargaIdiomaForm has run on the form.
  OnForm(Evento::Load, [this] {
    CargaIdiomaForm(*this, false);
    C("direct").FijaCaption(carpeta_);
    C("Borr").FijaCaption(obra_);
  });
  On("si", Evento::Click, [this] { Si_Click(); });
  On("cancelar", Evento::Click, [this] { Descarga(); });
}

void BorraEst::Si_Click() {
  // The name is read back from the label set on Load.
  const std::string& obra = C("Borr").Caption();
  const std::string ruta = RutaObra(carpeta_, obra);
  std::error_code ec;
  // Only a name inside the works folder: never the folder itself or its parent.
  const bool nombre_valido =
      !obra.empty() && obra != "." && obra != ".." && obra.find('/') == std::string::npos;
  // symlink_status counts even a dangling link as present; a status error through ec counts as
  // missing.
  if (!nombre_valido || !std::filesystem::exists(std::filesystem::symlink_status(ruta, ec))) {
    UI().MsgBox(Msg(249) + ruta, Botones::Ok, Icono::Critico, Msg(165));
  } else if (!MandaPapelera(ruta)) {
    // Nothing is deleted outright: the work stays where it was.
    UI().MsgBox(Msg(1893) + "\r\n" + ruta, Botones::Ok, Icono::Critico, Msg(165));
  } else {
    borrada_ = true;
  }
  // The window closes on every outcome, including both error boxes.
  Descarga();
}

bool TrasBorraEst(const BorraEst& f, const VentanaObras& v) {
  if (!f.Borrada()) return false;
  // refresca is optional.
  if (v.refresca) v.refresca();
  return true;
}

}  // namespace zv
