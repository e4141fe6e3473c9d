/*
 * Finds the complete language packs in a folder and lets the user pick one in the language window,
 * which saves it as a setting. CambiaIdioma surrounds showing that window with the main window's
 * own steps before and after. Messages are reloaded when Accept stores a choice, and again after
 * the window whatever the answer.
 */
#include "shell/frm_idioma.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"

namespace zv {

namespace fs = std::filesystem;

std::vector<std::string> IdiomasDisponibles(const std::string& carpeta_lng) {
  std::vector<std::string> r;
  std::error_code ec;
  fs::directory_iterator it(carpeta_lng, ec);
  if (ec) return r;
  // A read error part-way through stops the scan and keeps the packs found so far.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code e2;
    // Plain files and entries that cannot be examined are skipped.
    if (!it->is_directory(e2)) continue;
    const std::string carpeta = it->path().string();
    if (ExisteArchivo(UneRuta(carpeta, "MsgZelva.txt")) &&
        ExisteArchivo(UneRuta(carpeta, "LngForms.txt")))
      r.push_back(it->path().filename().string());
  }
  // For example, "beta" and "Alfa" come out as "Alfa", "beta".
  std::sort(r.begin(), r.end(),
            [](const std::string& a, const std::string& b) { return MenorSinMayusculas(a, b); });
  return r;
}

FrmIdioma::FrmIdioma() : Formulario("frmIdioma") {
  FijaCaption("Elegir idioma ");
  Crea("Label", "Label1").FijaCaption("Idiomas:");
  Crea("ListBox", "List1");
  Crea("UCButton", "Cmdacepta").FijaCaption("Aceptar");
  Crea("UCButton", "Cmdcancela").FijaCaption("Cancelar");
  OnForm(Evento::Load, [this] { Form_Load(); });
  On("Cmdacepta", Evento::Click, [this] { Acepta(); });
  On("Cmdcancela", Evento::Click, [this] { Descarga(); });
}

void FrmIdioma::Form_Load() {
  CargaIdiomaForm(*this, false);
  const std::string lng = UneRuta(CarpetaPrograma(), "lng");
  Control& lista = C("List1");
  lista.FijaLista(IdiomasDisponibles(lng));
  // The list is filled first, and is empty when the folder is missing. The missing folder is then
  // reported with its path.
  if (!ExisteCarpeta(lng))
    UI().MsgBox(Msg(1896) + "\r\n" + lng, Botones::Ok, Icono::Exclamacion, Msg(165));
  SeleccionaEnLista(lista, LenguajeActual());
}

void FrmIdioma::Acepta() {
  const Control& lista = C("List1");
  // With no selection, the window stays open and nothing is stored.
  if (lista.ListIndex() < 0) return;
  // If the setting cannot be saved, the window stays open so the user can try again or cancel.
  if (!SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", lista.Text())) {
    UI().MsgBox(Msg(1897), Botones::Ok, Icono::Exclamacion, Msg(165));
    return;
  }
  elegido_ = true;
  // The messages are reloaded here, so the new language is in effect before the window closes.
  CargaMensajes();
  Descarga();
}

void CambiaIdioma(const std::function<void()>& muestra_modal, const AccionesIdioma& a) {
  // The description is saved before the window opens. Messages and element types are reloaded even
  // after a cancel, so the selection handler and window texts that follow use whichever language
  // is stored.
  if (a.guarda_descripcion) a.guarda_descripcion();
  if (muestra_modal) muestra_modal();
  CargaMensajes();
  RellenaTiposExt();
  if (a.seleccion_obra) a.seleccion_obra();
  if (a.textos_ventana) a.textos_ventana();
}

}  // namespace zv
