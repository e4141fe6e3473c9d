/*
 * Attaches the work commands (new, copy, delete, language) and the preferences to a menu window
 * through the callbacks of an EnlaceMenuObras, and fills those callbacks for the main window.
 * EnlazaMenuObras copies the callbacks into one shared object that every Click handler holds, so
 * the handlers read the selected work, folder and on-top flag when clicked rather than when
 * attached. EnlazaMenuZelvarin binds each callback to the Menu's list, folder and application, and
 * RegistraComandosObras registers it as a Menu extension.
 */
#include "shell/ui/menu_obras.h"

#include <memory>

#include "building/datos_gen.h"
#include "core/idioma_form.h"
#include "core/ui/pon_encima.h"
#include "shell/common/aplicacion.h"
#include "shell/common/estado_programa.h"
#include "shell/menu.h"

#include "core/ui/vista_sist_unid.h"
#include "shell/ui/vista_borra_est.h"
#include "shell/ui/vista_copiar_obra.h"
#include "shell/ui/vista_idioma.h"
#include "core/ui/traduccion_qt.h"
#include "shell/ui/vista_nueva_est.h"

namespace zv {

// Items the window lacks are skipped, and a missing unit-system callback falls back to the
// system-of-units window parented to the menu's view.
void EnlazaMenuObras(Formulario& menu, EnlaceMenuObras e) {
  auto padre = [&menu]() -> QWidget* { return VistaDe(menu); };
  // Reads the flag through its pointer on each call, so a later change to it reaches the dialogs;
  // a null pointer counts as false.
  auto encima = std::make_shared<std::function<bool()>>(
      [p = e.preferencias.en_primer_plano] { return p && *p; });
  if (!e.preferencias.muestra_sist_unid)
    e.preferencias.muestra_sist_unid = [padre] { MuestraSistUnid(true, padre()); };
  // The handlers outlive `e`, so they share one heap copy of the callbacks.
  auto c = std::make_shared<EnlaceMenuObras>(e);
  auto si_existe = [&menu](const char* item, std::function<void()> h) {
    if (menu.Existe(item)) menu.On(item, Evento::Click, std::move(h));
  };
  si_existe("Nueva", [c, encima, padre] {
    if (auto n = NuevaObra(c->ventana(), (*encima)(), padre()); n && c->obra_creada)
      c->obra_creada(*n);
  });
  si_existe("Copi", [c, encima, padre] {
    if (c->guarda_descripcion) c->guarda_descripcion();
    // No callback or no selected work gives an empty name, and then no copy window opens; the
    // description is saved either way.
    const std::string obra = c->obra_elegida ? c->obra_elegida() : std::string();
    if (!obra.empty()) CopiaObra(c->ventana(), obra, (*encima)(), padre());
  });
  si_existe("Eliminar", [c, encima, padre] {
    if (c->guarda_descripcion) c->guarda_descripcion();
    const std::string obra = c->obra_elegida ? c->obra_elegida() : std::string();
    if (!obra.empty()) BorraObra(c->ventana(), obra, (*encima)(), padre());
  });
  si_existe("Idioma", [c, encima, padre] { EligeIdioma(c->idioma, (*encima)(), padre()); });
  EnlazaPreferencias(menu, c->preferencias);
}

// Every lambda captures `m` by reference, so the Menu must outlive the commands attached to it.
void EnlazaMenuZelvarin(Menu& m) {
  EnlaceMenuObras e;
  // Built fresh on each call, so the folder is the one shown at that moment.
  e.ventana = [&m] {
    VentanaObras v;
    v.carpeta = m.Carpeta();
    v.refresca = [&m] { m.Dire_Change(); };
    v.selecciona = [&m](const std::string& n) { SeleccionaEnLista(m.C("List1"), n); };
    return v;
  };
  e.obra_elegida = [&m] {
    const Control& l = m.C("List1");
    // A negative ListIndex means nothing is selected; the empty name then stops Copi and Eliminar.
    return l.ListIndex() >= 0 ? l.Text() : std::string();
  };
  e.obra_creada = [&m](const std::string&) {
    // Without a registered "DAGE" window nothing happens; otherwise the flags are set and the menu
    // unloads so that window can take over the new work.
    if (!m.App().Registrada("DAGE")) return;
    ObraNueva = true;
    CodigoElemento = "DAGE";
    m.Descarga();
  };
  e.guarda_descripcion = [&m] { m.GuardaDescr(); };
  e.idioma.guarda_descripcion = e.guarda_descripcion;
  // Firing List1's Click reloads the selected work under the new language.
  e.idioma.seleccion_obra = [&m] { m.C("List1").Dispara(Evento::Click); };
  e.idioma.textos_ventana = [&m] {
    InstalaTraduccionesQt();  // Qt's own dialogs follow the new choice too
    CargaIdiomaForm(m, false);
  };
  e.preferencias.en_primer_plano = &EnPrimerPlano;
  e.preferencias.cargando = [&m] { return m.CargandoMenu(); };
  e.preferencias.pon_encima = [&m](bool b) {
    if (auto* v = VistaDe(m)) PonEncima(b, v->window());
  };
  e.preferencias.muestra_carpetas = [&m](bool b) { m.MuestraCarpetas(b); };
  e.preferencias.muestra_actualizacion = [&m] {
    if (m.App().Registrada("frmActualizaViaWeb")) m.App().Muestra("frmActualizaViaWeb");
  };
  e.preferencias.muestra_sist_unid = [&m] { m.App().MuestraModal("SistUnid"); };
  EnlazaMenuObras(m, e);
}

// Wrapped in a lambda so the extension is passed as a callable taking a Menu.
void RegistraComandosObras() {
  Menu::RegistraExtension([](Menu& m) { EnlazaMenuZelvarin(m); });
}

}  // namespace zv
