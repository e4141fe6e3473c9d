#include "section_checker/menu_talmor.h"

#include "core/archivo_obra.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/ventana_elemento.h"
#include "core/version.h"
#include "listing/linea_rtf.h"
#include "section_checker/talmor.h"
#include "shell/common/aplicacion.h"
#include "shell/common/estado_programa.h"

namespace zv {

namespace {

std::function<std::pair<int, int>()>& TamanoPantallaTalmor() {
  static std::function<std::pair<int, int>()> f = [] { return std::pair{1024, 768}; };
  return f;
}

bool& InicioHecho() {
  static bool hecho = false;
  return hecho;
}

}  // namespace

const std::vector<CheckTalmor>& ChecksTalmor() {
  static const std::vector<CheckTalmor> t = {
      {"CAME", "UCBCarMec", "Características mecánicas", "frmHormigon"},
      {"SFVI", "UCBflexvig", "Flexión Vigas", "frmSeccFlxVig"},
      {"SFPI", "UCBflexPil", "Flexión Pilares", "frmSeccFlxPil"},
      {"SCOR", "UCBcortante", "Cortante", "frmSeccCort"},
      {"STOR", "UCBtorsion", "Torsión", "frmSeccTors"},
      {"SFLE", "UCBflecha", "Flecha", "frmSeccFlecha"},
      {"SRAS", "UCBrasante", "Rasante", "frmSeccRas"},
      {"SFIS", "UCBfisuracion", "Fisuración", "frmSeccFis"},
  };
  return t;
}

void InicializaTalmor() {
  if (InicioHecho()) return;
  InicioHecho() = true;
  if (!CargaMensajesTalmor()) {
    // The texts themselves are what failed: this one cannot come from them.
    UI().MsgBox("No se pueden leer los textos de Talmor:\r\n" + RutaMensajesTalmor(), Botones::Ok,
                Icono::Exclamacion, "Talmor");
  }
  RellenaTiposExtTalmor();
  IniciaRtf(0);
  Protege("Menu_GuardaDat", [] {
    if (const auto error = GuardaDat())
      UI().MsgBox(*error, Botones::Ok, Icono::Critico, Msg(34));
  });
  // Without its work folder no check can be saved: every Calculate says so
  // before it asks or computes anything.
  VentanaElemento::FijaRechazoPrograma([]() -> std::optional<VentanaElemento::Rechazo> {
    if (ErrorCarpetaCalculos().empty()) return std::nullopt;
    return VentanaElemento::Rechazo{ErrorCarpetaCalculos(), Msg(34)};
  });
}

void OlvidaInicioTalmor() { InicioHecho() = false; }

void MenuTalmor::FijaTamanoPantalla(std::function<std::pair<int, int>()> f) {
  TamanoPantallaTalmor() = std::move(f);
}

MenuTalmor::MenuTalmor(Aplicacion& app)
    : Formulario("Menu"), app_(app), descripcion_(*this, "Menu_DescripcionRtf") {
  FijaCaption("Talmor");
  FijaTamano(11775, 5910);
  Crea("Label", "Label7", 2).FijaCaption("Normativa Hormigón:");
  Crea("OptionButton", "OpEHE", 0).FijaCaption("EHE-98");
  Crea("OptionButton", "OpEHE", 1).FijaCaption("EHE-08");
  Crea("Label", "Label7", 1).FijaCaption("Materiales:");
  Crea("Frame", "Frame1").FijaCaption("Hormigón Armado");
  Crea("Label", "lblHorm", -1).FijaContainer("Frame1").FijaCaption("Hormigón");
  Crea("ComboBox", "CmbHorm", -1).FijaContainer("Frame1")
      .FijaLista({"HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45", "HA-50"});
  Crea("Label", "lblAcero", -1).FijaContainer("Frame1").FijaCaption("Acero");
  Crea("ComboBox", "CmbAcero", -1).FijaContainer("Frame1").FijaLista({"B-400-S", "B-500-S"});
  Crea("Label", "lblControl", 0).FijaContainer("Frame1").FijaCaption("Control");
  Crea("ComboBox", "CmbControl", -1).FijaContainer("Frame1").FijaLista({"Reducido", "Normal", "Intenso"});
  Crea("Label", "LblCem", -1).FijaContainer("Frame1").FijaCaption("Cemento");
  Crea("ComboBox", "CmbCem", -1).FijaContainer("Frame1").FijaLista({"Recomendado", "Otros"});
  // The check buttons in their column's order, top to bottom.
  for (const char* b : {"UCBflexvig", "UCBflexPil", "UCBcortante", "UCBtorsion", "UCBrasante",
                        "UCBflecha", "UCBfisuracion", "UCBCarMec"}) {
    for (const auto& c : ChecksTalmor())
      if (std::string(c.boton) == b) Crea("UCButton", b).FijaCaption(c.caption);
  }
  Crea("UCButton", "UCBexplorer").FijaCaption("Abrir carpeta de cálculos   ");
  // Picture-only buttons: the drawn button shows the sign as its picture.
  Crea("UCButton", "UCBhelp").FijaCaption("?").FijaToolTip("Acerca de Talmor");
  Crea("UCButton", "CmdSalir").FijaCaption("Salir").FijaToolTip("Salir de Talmor");
  Crea("Label", "Label3").FijaCaption("TALMOR 1   CALCULO SECCIONES HORMIGON ARMADO");
  Crea("Label", "Labelver");
  {
    std::string banner;
    for (int i = 0; i < 4; ++i) banner += (i ? "        " : "") + std::string("MODO DE PRUEBAS");
    Crea("Label", "LbMododePruebas").FijaCaption(banner).FijaVisible(false).FijaForeColor(0x000000FF);
  }
  // The works browser, below the visible area: no view shows it.
  Crea("DirListBox", "Dire");
  Crea("ListBox", "List1").FijaToolTip("Obras que se han comprobado");
  C("List1").FijaBackColor(DescripcionObra::ColorLista);
  Crea("ListBox", "List3").FijaVisible(false);
  Crea("TextBox", "descr").FijaToolTip("Título y descripción de esta obra");
  C("descr").GuardaPropiedad("MultiLine", "True");
  C("descr").FijaBackColor(0x00FFFFFF).FijaForeColor(DescripcionObra::ColorVentana).FijaEnabled(false);
  Crea("ListBox", "Outlin").FijaToolTip("Elementos comprobados");
  Crea("PictureBox", "tachado").FijaVisible(false);
  Crea("Label", "Label4").FijaCaption("Carpetas");
  Crea("Label", "Label1").FijaCaption("Obras");
  Crea("Label", "Label6").FijaCaption("Descripción");
  Crea("Label", "Label2").FijaCaption("Contenido");

  OnForm(Evento::Load, [this] { Protege("Menu_Load", [this] { Form_Load(); }); });
  OnForm(Evento::Unload, [this] { Form_Unload(); });
  On("OpEHE", Evento::Click, [this](Control& c) { OpEHE_Click(c.Index()); });
  for (const auto& c : ChecksTalmor()) {
    const std::string codigo = c.codigo;
    On(c.boton, Evento::Click, [this, codigo] { Elige(codigo); });
  }
  On("CmdSalir", Evento::Click, [this] { CmdSalir_Click(); });
  // The about box: modal from its button, modeless from the title line.
  On("UCBhelp", Evento::Click, [this] {
    if (app_.Registrada("Autor")) app_.MuestraModal("Autor");
  });
  On("Label3", Evento::Click, [this] {
    if (app_.Registrada("Autor")) app_.Muestra("Autor");
  });
  On("Dire", Evento::Change, [this] { Dire_Change(); });
  On("List1", Evento::Click, [this] { Protege("Menu_List1_Click", [this] { List1_Click(); }); });
  On("descr", Evento::KeyDown, [this] { descripcion_.QuitaPista(); });
  On("descr", Evento::KeyPress, [this] { descripcion_.QuitaPista(); });
  On("descr", Evento::Change, [this] { descripcion_.MarcaCambiada(); });
  On("descr", Evento::LostFocus, [this] { descripcion_.Guarda(); });
}

void MenuTalmor::OpEHE_Click(int indice) {
  EHE = indice == 0 ? 1998 : 2008;
  C("OpEHE", 0).FijaProp("FontBold", indice == 0 ? "True" : "False");
  C("OpEHE", 1).FijaProp("FontBold", indice == 0 ? "False" : "True");
  const bool ehe08 = EHE == 2008;
  C("lblControl", 0).FijaVisible(!ehe08);
  C("CmbControl").FijaVisible(!ehe08);
  C("LblCem").FijaVisible(ehe08);
  C("CmbCem").FijaVisible(ehe08);
}

void MenuTalmor::Form_Load() {
  C("OpEHE", 1).FijaValue(1);
  // A window loaded after EHE-98 was chosen and unloaded starts fresh, but
  // the option may already stand: the click's effects are wanted anyway.
  OpEHE_Click(1);
  C("CmbHorm").FijaListIndex(3);
  C("CmbAcero").FijaListIndex(1);
  C("CmbControl").FijaListIndex(1);
  C("CmbCem").FijaListIndex(0);
  SistemaUnidades = 0;
  TiHorGral = 3;
  TiAceGral = 1;
  C("Labelver").FijaCaption("ver " + VersionFichero());
  C("LbMododePruebas").FijaVisible(ModoPruebas);
  // Checks whose windows this build does not carry stay disabled.
  for (const auto& c : ChecksTalmor()) C(c.boton).FijaEnabled(app_.Registrada(c.codigo));
  C("UCBhelp").FijaEnabled(app_.Registrada("Autor"));
  CompruebaPantalla();
  DiscoActual = "/";
  C("Dire").GuardaPropiedad("Raiz", DiscoActual);
  if (C("Dire").Text() == CarpetaPrograma())
    Dire_Change();
  else
    C("Dire").FijaText(CarpetaPrograma());
  Show();
  if (ActualizacionPendiente && app_.Registrada("frmActualizaViaWeb")) {
    // The window checks in view while the flag is still set; cleared after.
    app_.Muestra("frmActualizaViaWeb");
    ActualizacionPendiente = false;
  }
  if (FinDelPrograma) Descarga();
}

void MenuTalmor::CompruebaPantalla() {
  const auto [ancho, alto] = TamanoPantallaTalmor()();
  if (ancho < 800 || alto < 600)
    UI().MsgBox(Msg(137) + std::to_string(ancho) + "x" + std::to_string(alto) + Msg(138),
                Botones::Ok, Icono::Critico, Msg(139));
}

void MenuTalmor::Elige(const std::string& codigo) {
  codigo_ = codigo;
  Descarga();
}

void MenuTalmor::CmdSalir_Click() {
  FinDelPrograma = true;
  Descarga();
}

void MenuTalmor::DobleClick(int shift) {
  Protege("Menu_Form_DblClick", [&] { CambiaModoPruebas(*this, shift, ModoPruebas); });
}

void MenuTalmor::Form_Unload() {
  // Taken on every unload, quitting included: the next check reads them.
  const int hormigon = C("CmbHorm").ListIndex();
  const int acero = C("CmbAcero").ListIndex();
  if (hormigon >= 0) TiHorGral = static_cast<std::int16_t>(hormigon);
  if (acero >= 0) TiAceGral = static_cast<std::int16_t>(acero);
  Protege("Menu_Unload", [this] {
    if (FinDelPrograma) return;
    if (C("List1").ListIndex() >= 0) descripcion_.Guarda();
    const std::string codigo = codigo_;
    bool abierta = false;
    for (const auto& c : ChecksTalmor()) {
      if (codigo != c.codigo || !app_.Registrada(codigo)) continue;
      Aplicacion& app = app_;
      // Closing the check brings a new main window back.
      app.Muestra(codigo, [&app] {
        if (!FinDelPrograma) app.Muestra("Menu");
      });
      abierta = true;
      break;
    }
    if (!abierta) FinDelPrograma = true;
    TemaAyuda = codigo;
    codigo_.clear();
    if (FinDelPrograma) {
      // DescargaFormularios: no window outlives the main window's closing.
      Aplicacion& app = app_;
      app.Diferido([&app] {
        for (const auto& k : app.Cargadas())
          if (k != "Menu") app.Descarga(k);
      });
    }
  });
}

void MenuTalmor::Dire_Change() {
  Protege("Menu_Dire_Change", [this] {
    std::vector<std::string> carpetas, obras;
    ObrasDeCarpeta(C("Dire").Text(), carpetas, obras);
    C("List3").FijaLista(carpetas);
    C("List1").FijaLista(obras);
    C("tachado").FijaVisible(false);
    descripcion_.Vacia();
    C("Outlin").Clear();
  });
}

void MenuTalmor::List1_Click() {
  Control& lista = C("List1");
  if (lista.ListIndex() < 0) {
    descripcion_.Vacia();
    return;
  }
  C("Outlin").Clear();
  CarpetaObra = AnadeBarraFinal(C("Dire").Text()) + lista.Text();
  if (!ListaSinMayusculas(CarpetaObra, "*.~*").empty()) ListaContenidoObra(CarpetaObra, C("Outlin"));
  C("tachado").FijaVisible(C("Outlin").ListCount() == 0);
  std::string t;
  if (ArchivoObra("DATOS.~CE", "I", t) == ResultadoArchivo::Cargado) {
    const ResultadoArchivo r = ArchivoObra("DATOS.~CE", "L", t);
    // A refused or damaged file has been told to the user by the reader.
    if (r != ResultadoArchivo::Cargado || !(VersionDatos >= 3.5f)) {
      Dire_Change();
      return;
    }
  } else {
    // The building-data defaults, but the code edition and the cement stay.
    const std::int16_t ehe = EHE, cemento = TiCemGral;
    Datos = DatosPorDefecto(UnidadesDefecto);
    EHE = ehe;
    TiCemGral = cemento;
  }
  IniciaRtf(SistemaUnidades);
  FijaCaption("   " + AcortaRuta(CarpetaObra, 70));
  descripcion_.Carga();
}

}  // namespace zv
