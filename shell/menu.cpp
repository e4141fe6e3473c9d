/*
 * The main window shows a folder box, the works in that folder, the selected work's description
 * and contents, and the menu bar built from ItemsMenu. Choosing a work loads its data and enables
 * the work items. Choosing an element item stores its code in CodigoElemento and closes the
 * window; the unload handler then saves the location and opens that element window, which brings a
 * new main window back when it closes. Extensions registered beforehand run at the end of each
 * constructor and may add click handlers, which Disponible uses to enable items.
 */
#include "shell/menu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/temporales.h"
#include "core/tipos_elemento.h"
#include "core/version.h"
#include "listing/linea_rtf.h"
#include "shell/common/aplicacion.h"
#include "shell/common/estado_programa.h"
#include "shell/items_menu.h"
#include "shell/obras_admin.h"
#include "shell/preferencias.h"
#include "shell/ubicacion_obra.h"

namespace zv {

// Set by an element item's click, then read and cleared by Form_Unload once it has decided what to
// open.
std::string CodigoElemento;

namespace {

namespace fs = std::filesystem;

// Shared by every Menu. An extension registered after a Menu is built never reaches it, since
// extensions run only in the constructor.
std::vector<Menu::Extension>& Extensiones() {
  static std::vector<Menu::Extension> e;
  return e;
}

std::function<std::pair<int, int>()>& TamanoPantalla() {
  // The default of 1024x768 passes CompruebaPantalla's 800x600 minimum.
  static std::function<std::pair<int, int>()> f = [] { return std::pair{1024, 768}; };
  return f;
}

// Matching ignores case through MinusculasNombre, so "salir" finds the "Salir" row. Returns null
// for names not in the table.
const ItemMenu* BuscaItem(const std::string& nombre) {
  for (const auto& i : ItemsMenu())
    if (MinusculasNombre(i.nombre) == MinusculasNombre(nombre)) return &i;
  return nullptr;
}

}  // namespace

void Menu::RegistraExtension(Extension e) { Extensiones().push_back(std::move(e)); }
void Menu::BorraExtensiones() { Extensiones().clear(); }
void Menu::FijaTamanoPantalla(std::function<std::pair<int, int>()> f) {
  TamanoPantalla() = std::move(f);
}

Menu::Menu(Aplicacion& app)
    : Formulario("Menu"), app_(app), descripcion_(*this, "Menu_DescripcionRtf") {
  FijaCaption(NombreProducto);
  Crea("Label", "Label4").FijaCaption("Carpetas");
  Crea("DirListBox", "Dire");
  Crea("Label", "Label1").FijaCaption("Obras");
  Crea("ListBox", "List1").FijaBackColor(ColorLista);
  Crea("ListBox", "List3").FijaVisible(false);
  Crea("Label", "Label6").FijaCaption("Descripción");
  Crea("TextBox", "descr").GuardaPropiedad("MultiLine", "True");
  C("descr").FijaBackColor(0x00FFFFFF).FijaForeColor(ColorVentana).FijaEnabled(false);
  Crea("Label", "Label2").FijaCaption("Contenido");
  Crea("ListBox", "Outlin");
  Crea("PictureBox", "tachado").FijaVisible(false);
  Crea("Label", "Lbtitulo").FijaCaption(NombreProducto);
  Crea("Label", "LbMododePruebas").FijaVisible(false).FijaForeColor(0x000000FF);
  {
    std::string banner;
    // Four copies of the text separated by eight spaces, with no gap before the first.
    for (int i = 0; i < 4; ++i) banner += (i ? "        " : "") + std::string("MODO DE PRUEBAS");
    C("LbMododePruebas").FijaCaption(banner);
  }
  Crea("Label", "LabelBeta");
  Crea("UCButton", "UCBexplorer");
  Crea("UCButton", "ucbTALMOR");
  // Three buttons of one control array, indexes 0 to 2.
  for (int i = 0; i <= 2; ++i) Crea("UCButton", "UCButWeb", i);
  for (const auto& i : ItemsMenu()) {
    // Each item goes into its parent menu; top-level menus get "".
    Control& c = Crea("Menu", i.nombre).FijaCaption(i.caption);
    c.FijaContainer(i.padre);
    if (i.nunca) c.FijaVisible(false);
  }

  OnForm(Evento::Load, [this] { Protege("Menu_Load", [this] { Form_Load(); }); });
  OnForm(Evento::Unload, [this] { Protege("Menu_Unload", [this] { Form_Unload(); }); });
  On("Dire", Evento::Change, [this] { Dire_Change(); });
  On("List1", Evento::Click, [this] { Protege("Menu_List1_Click", [this] { List1_Click(); }); });
  // Key code 46 is Delete. With a work selected and deletion available, it acts as a press of
  // Eliminar.
  On("List1", Evento::KeyDown, Manejador([this](Control& c, ArgsEvento& a) {
       if (a.KeyCode == 46 && c.ListIndex() >= 0 && Disponible("Eliminar"))
         C("Eliminar").UsuarioPulsa();
     }));
  On("descr", Evento::KeyDown, [this] { descripcion_.QuitaPista(); });
  On("descr", Evento::KeyPress, [this] { descripcion_.QuitaPista(); });
  On("descr", Evento::Change, [this] { descripcion_.MarcaCambiada(); });
  On("descr", Evento::LostFocus, [this] { GuardaDescr(); });
  // Only visible rows with an element code get this handler. Each captures its own code by value.
  for (const auto& i : ItemsMenu()) {
    if (i.nunca || !EsCodigoElemento(i.codigo)) continue;
    const std::string codigo = i.codigo;
    On(i.nombre, Evento::Click, [this, codigo] { ElementoElegido(codigo); });
  }
  On("Salir", Evento::Click, [this] { Descarga(); });
  On("mnuHormig", Evento::Click, [this] { app_.MuestraModal("frmHormigon"); });
  On("Sistema_Unidades", Evento::Click, [this] { app_.MuestraModal("SistUnid"); });
  // Runs last, so extensions see every control and can add handlers that Disponible checks at
  // load.
  for (const auto& e : Extensiones()) e(*this);
}

bool Menu::Disponible(const std::string& item) const {
  const ItemMenu* i = BuscaItem(item);
  // A name outside the table counts as available when something handles its click.
  if (!i) return TieneManejador(item, Evento::Click);
  if (i->nunca) return false;
  if (*i->padre == '\0') return true;  // a menu of the bar
  // An element item is enabled only while a window for its code is registered with the
  // application.
  if (EsCodigoElemento(i->codigo)) return app_.Registrada(i->codigo);
  // Dialogs of other windows: enabled once those windows are registered.
  if (item == "mnuHormig") return app_.Registrada("frmHormigon");
  if (item == "Sistema_Unidades") return app_.Registrada("SistUnid");
  // The remaining items, such as Copi, Eliminar or Salir, depend on having a click handler.
  return TieneManejador(item, Evento::Click);
}

std::string Menu::Carpeta() const { return C("Dire").Text(); }

void Menu::Form_Load() {
  CargaIdiomaForm(*this, false);
  C("LbMododePruebas").FijaVisible(ModoPruebas);
  for (const auto& i : ItemsMenu()) {
    Control& c = C(i.nombre);
    if (i.nunca) c.FijaVisible(false);
    // Top-level menus are left as created; each item below them takes Enabled from Disponible.
    if (*i.padre != '\0') c.FijaEnabled(Disponible(i.nombre));
  }
  // While this is set, a folder change fills the lists without warning about an unreadable folder.
  cargando_menu_ = true;
  descripcion_.Vacia();
  CompruebaPantalla();
  // The start-up reminder only while the start-up window still exists.
  if (app_.Ventana("Splash") && GetSetting("Zelvarin4", "Preferencias", "Aviso", "Si") == "Si" &&
      !ActualizacionPendiente && app_.Registrada("Instrucc")) {
    PaginaInstrucc = "prog";
    app_.MuestraModal("Instrucc");
  }
  MarcasPreferencias();
  C("Lbtitulo").FijaCaption(NombreProducto);
  C("Dire").GuardaPropiedad("Raiz", DiscoActual.empty() ? "/" : DiscoActual);
  if (C("Dire").Text() == DirectorioActual)
    Dire_Change();
  else
    C("Dire").FijaText(DirectorioActual);
  Show();
  // The work from the previous session is selected again if it is in the list.
  SeleccionaEnLista(C("List1"), NombreObra);
  C("LabelBeta").FijaVisible(false);
  cargando_menu_ = false;
  if (ActualizacionPendiente && app_.Registrada("frmActualizaViaWeb")) {
    // The instructions window is closed before the update window appears.
    app_.Descarga("Instrucc");
    // The window checks in view while the flag is still set; cleared after.
    app_.Muestra("frmActualizaViaWeb");
    ActualizacionPendiente = false;
  }
}

void Menu::CompruebaPantalla() {
  // For example, 800x600 passes, while 1024x576 shows Msg(137) + "1024x576" + Msg(138).
  const auto [ancho, alto] = TamanoPantalla()();
  if (ancho < 800 || alto < 600)
    UI().MsgBox(Msg(137) + std::to_string(ancho) + "x" + std::to_string(alto) + Msg(138),
                Botones::Ok, Icono::Critico, Msg(139));
}

void Menu::MarcasPreferencias() {
  EntornoPreferencias e;
  e.en_primer_plano = &EnPrimerPlano;
  e.muestra_carpetas = [this](bool flag) { MuestraCarpetas(flag); };
  zv::MarcasPreferencias(*this, e);
  // A format item without its command stays disabled.
  for (const char* f : {"CapturaPantallasBMP", "CapturaPantallasJPG", "CapturaPantallasPNG"})
    C(f).FijaEnabled(C(f).Enabled() && Disponible(f));
}

void Menu::MuestraCarpetas(bool flag) {
  C("Dire").FijaVisible(flag);
  C("Label4").FijaVisible(flag);
}

void Menu::Seleccion(bool flag) {
  for (const auto& i : ItemsMenu())
    if (i.obra) C(i.nombre).FijaEnabled(flag && Disponible(i.nombre));
  C("UCBexplorer").FijaEnabled(flag);
}

void Menu::VerMenus(bool flag) {
  for (const auto& m : MenusElementos()) C(m).FijaVisible(flag);
}

void Menu::SinObra() {
  FijaCaption(Msg(136));
  C("tachado").FijaVisible(false);
  descripcion_.Vacia();
  C("Outlin").Clear();
  C("Lbtitulo").FijaCaption(NombreProducto);
  Seleccion(false);
  VerMenus(false);
  // The folder with a trailing separator and no work name.
  CarpetaObra = AnadeBarraFinal(Carpeta());
}

// Warns only when the change did not come during Form_Load.
void Menu::Dire_Change() { CambiaCarpeta(!cargando_menu_); }

void Menu::CambiaCarpeta(bool avisar) {
  Protege("Menu_Dire_Change", [this, avisar] {
    // The previous work's description is saved before the lists are replaced.
    GuardaDescr();
    std::vector<std::string> carpetas, obras;
    // Returns false when the folder cannot be read; the lists take whatever was filled.
    const bool legible = ObrasDeCarpeta(AnadeBarraFinal(Carpeta()), carpetas, obras);
    C("List3").FijaLista(carpetas);
    C("List1").FijaLista(obras);
    // Every folder change ends with no work chosen and the work items disabled.
    SinObra();
    // Told only when the user chose the folder; at load, or after a work
    // was refused, the list is simply empty.
    if (!legible && avisar)
      UI().MsgBox(Msg(1753) + "\r\n" + Carpeta(), Botones::Ok, Icono::Exclamacion,
                  NombreProducto);
  });
}

bool Menu::AbreDatosObra() {
  std::string t;
  // Mode "I" comes first. Only when it reports Cargado is the file read with "L".
  ResultadoArchivo r = ArchivoObra("DATOS.~CE", "I", t);
  if (r == ResultadoArchivo::Cargado) {
    r = ArchivoObra("DATOS.~CE", "L", t);
    // The reader has told the user why it refused or could not read it.
    if (r == ResultadoArchivo::Rechazado || r == ResultadoArchivo::Fallido) return false;
    // The negated test also refuses a NaN version. For example, 3.4 is refused and 3.5 is
    // accepted.
    if (r == ResultadoArchivo::Cargado && !(VersionDatos >= 3.5f)) {
      UI().MsgBox(Msg(1750), Botones::Ok, Icono::Exclamacion, NombreProducto);
      return false;
    }
  }
  // Any other result that was not refused above gives defaults for UnidadesDefecto, and the work
  // still opens.
  if (r != ResultadoArchivo::Cargado) Datos = DatosPorDefecto(UnidadesDefecto);
  return true;
}

void Menu::List1_Click() {
  // Saved for the previously selected work before CarpetaObra changes.
  GuardaDescr();
  Control& lista = C("List1");
  if (lista.ListIndex() < 0) {
    descripcion_.Vacia();
    return;
  }
  // Work items are enabled before the checks below. A failure calls CambiaCarpeta, whose SinObra
  // disables them again.
  Seleccion(true);
  C("Outlin").Clear();
  const std::string carpeta = AnadeBarraFinal(Carpeta()) + lista.Text();
  // Covers a work removed since the list was filled. It is reported, then the list is refreshed
  // without the unreadable-folder warning.
  if (!ExisteCarpeta(carpeta)) {
    UI().MsgBox(Msg(1752) + "\r\n" + carpeta, Botones::Ok, Icono::Exclamacion, NombreProducto);
    CambiaCarpeta(false);
    return;
  }
  CarpetaObra = carpeta;
  // Hidden leftovers of a write that a crash or a power cut interrupted.
  BorraTemporalesHuerfanos(carpeta);
  ListaContenidoObra(carpeta, C("Outlin"));
  // The struck-through picture shows when the work lists no contents.
  C("tachado").FijaVisible(C("Outlin").ListCount() == 0);
  if (!AbreDatosObra()) {
    CambiaCarpeta(false);
    return;
  }
  VerMenus(true);
  // Runs after AbreDatosObra has loaded or defaulted the work's data.
  IniciaRtf(SistemaUnidades);
  FijaCaption("   " + AcortaRuta(CarpetaObra, 70));
  descripcion_.Carga();
}

void Menu::GuardaDescr() { descripcion_.Guarda(); }

void Menu::DescripcionRtf(const std::string& carpeta_obra) {
  Protege("Menu_DescripcionRtf", [&] { EscribeDescripcionRtf(carpeta_obra); });
}

void Menu::GuardaDat() {
  Protege("Menu_GuardaDat", [this] {
    // An empty root is stored as "/".
    DiscoActual = C("Dire").Prop("Raiz").empty() ? "/" : C("Dire").Prop("Raiz");
    DirectorioActual = Carpeta();
    const Control& lista = C("List1");
    // With nothing selected, NombreObra is empty and CarpetaObra is just the folder with its
    // trailing separator.
    NombreObra = lista.ListIndex() >= 0 ? lista.Text() : "";
    CarpetaObra = AnadeBarraFinal(DirectorioActual) + NombreObra;
    UbicacionObra("NOMBRE.DAT", "G");
  });
}

void Menu::ElementoElegido(const std::string& codigo) {
  CodigoElemento = codigo;
  Descarga();
}

void Menu::Form_Unload() {
  // When the program is already ending, nothing is saved or opened.
  if (FinDelPrograma) return;
  if (C("List1").ListIndex() >= 0) GuardaDescr();
  GuardaDat();
  const std::string codigo = CodigoElemento;
  // The code opens its window only if it is dispatchable and registered. Otherwise, as for Salir
  // or an unregistered code, the program is marked to end. Either way TemaAyuda keeps the code and
  // CodigoElemento is emptied.
  if (DespachaCodigoElemento(codigo) && app_.Registrada(codigo)) {
    // Bound to a local reference so the closing callback does not capture this.
    Aplicacion& app = app_;
    // Closing the element window brings a new main window back.
    app.Muestra(codigo, [&app] {
      if (!FinDelPrograma) app.Muestra("Menu");
    });
    TemaAyuda = codigo;
    CodigoElemento.clear();
  } else {
    FinDelPrograma = true;
    TemaAyuda = codigo;
    CodigoElemento.clear();
  }
}

}  // namespace zv
