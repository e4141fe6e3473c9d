#include "listing/listado.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/graba_con_aviso.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/panel_archivo.h"
#include "core/papelera_obra.h"
#include "core/rutas.h"
#include "listing/linea_rtf.h"
#include "listing/listado_general.h"

namespace zv {

namespace {

// Classic system colours: the list's window background (the editable
// general listing takes it) and the window's own face (a read-only listing).
constexpr std::uint32_t kColorVentana = 0x80000005;
constexpr std::uint32_t kColorCara = 0x8000000F;

}  // namespace

struct Listado::Mezcla {
  // Given before the worker starts.
  std::string carpeta, fecha;
  std::vector<std::string> elegidos;
  int ehe = 2008;
  std::atomic<bool> cancelar{false};
  // Made by the worker before it hands the listing over; the window's
  // thread reads them once the task handed over runs (or the worker has
  // been joined).
  std::shared_ptr<const std::string> bytes;
  std::vector<Omitido> omitidos;
  std::string destino;
  std::exception_ptr fallo;
  bool grabado = false;  // written by the worker (read after joining it)
  // The write waits for the first page on the screen, or for the window
  // going.
  std::mutex m;
  std::condition_variable cv;
  bool puede_grabar = false;
  void PermiteGrabar() {
    {
      std::lock_guard<std::mutex> l(m);
      puede_grabar = true;
    }
    cv.notify_all();
  }
  // Stops the reading; an assembled listing is still written if grabar.
  void Detiene(bool grabar) {
    {
      std::lock_guard<std::mutex> l(m);
      cancelar = true;
      puede_grabar = puede_grabar || grabar;
    }
    cv.notify_all();
  }
  // Window's thread only.
  bool mostrada = false;
};

// The worker's part: read and join the chosen listings, hand them over
// to be shown, then write them once allowed. A merge stopped half-way
// hands over nothing.
void Listado::TrabajaMezcla(std::function<void(std::function<void()>)> avisa,
                            std::shared_ptr<Mezcla> m, std::function<void()> lista,
                            std::function<void()> grabada) {
  try {
    ListadoGeneral g = ComponeListadoGeneral(m->carpeta, m->elegidos, m->ehe, m->fecha, &m->cancelar);
    if (g.cancelado) return;
    // The file written is the one of the name in any case (RutaParaEscribir's
    // rule).
    const auto existente = BuscaSinMayusculas(m->carpeta, kListadoGeneral);
    m->destino = existente ? *existente : UneRuta(m->carpeta, kListadoGeneral);
    m->bytes = std::make_shared<const std::string>(std::move(g.bytes));
    m->omitidos = std::move(g.omitidos);
  } catch (...) {
    m->fallo = std::current_exception();
  }
  avisa(std::move(lista));
  if (m->fallo) return;
  {
    std::unique_lock<std::mutex> l(m->m);
    m->cv.wait(l, [&] { return m->puede_grabar || m->cancelar.load(); });
    if (!m->puede_grabar) return;
  }
  try {
    EscribeArchivoAtomico(m->destino, *m->bytes);
    m->grabado = true;
  } catch (...) {
    // The window's thread writes it again, asking the user on failure.
  }
  avisa(std::move(grabada));
}

std::string Listado::FechaPorDefecto() { return FechaHoy(); }

Listado::Listado(Entorno e) : Formulario("Listado"), e_(std::move(e)) {
  FijaCaption("Listado");
  Crea("Label", "Label3").FijaCaption("Obra:");
  Crea("Label", "Label1");
  Crea("Label", "Label2").FijaCaption(
      "Seleccione los cálculos a incluir en el listado y pulse «Listar».");
  Crea("ListBox", "Lista").FijaMultiSelect(true).FijaBackColor(kColorVentana);
  Crea("CheckBox", "Chk").FijaCaption("Quitar / Marcar todos");
  Crea("PictureBox", "tachado");
  Crea("Label", "TxListado").FijaCaption("Listado general");
  Crea("RichTextBox", "Texto");
  Crea("UCButton", "Listar").FijaCaption("Listar");
  Crea("UCButton", "CmListado").FijaCaption("Listado general");
  Crea("UCButton", "Guardar").FijaCaption("Guardar");
  Crea("UCButton", "Imprimir").FijaCaption("Imprimir");
  Crea("UCButton", "CmdListado").FijaCaption("Abrir listado");
  Crea("UCButton", "CmdAnexos").FijaCaption("Abrir anejos");
  Crea("UCButton", "CmElimina").FijaCaption("Eliminar");
  Crea("UCButton", "Command1").FijaCaption("Leyenda");
  Crea("UCButton", "Salir").FijaCaption("Salir");

  OnForm(Evento::Load, [this] { Form_Load(); });
  On("Chk", Evento::Click, [this] { Chk_Click(); });
  On("Lista", Evento::Click, [this] { Lista_Click(); });
  On("Texto", Evento::Change, [this] { Texto_Change(); });
  On("Listar", Evento::Click, [this] { Listar_Click(); });
  On("CmListado", Evento::Click, [this] { CmListado_Click(); });
  On("Guardar", Evento::Click, [this] { Guardar_Click(); });
  On("Imprimir", Evento::Click, [this] {
    if (e_.imprime) e_.imprime();
  });
  On("CmdListado", Evento::Click, [this] { AbreConPrograma("Listado.rtf", Msg(902)); });
  On("CmdAnexos", Evento::Click, [this] { AbreConPrograma("Anejos.rtf", Msg(900)); });
  On("CmElimina", Evento::Click, [this] { CmElimina_Click(); });
  On("Command1", Evento::Click, [this] { Command1_Click(); });
  On("Salir", Evento::Click, [this] { Descarga(); });
  // Closed before the paint it waits for, the general listing is written.
  OnForm(Evento::QueryUnload, [this] { Cierra(); });
}

// Gone without being unloaded (a test, a failed start), nothing more is
// written; the worker must not outlive what it reports to.
Listado::~Listado() { Abandona(); }

void Listado::Abandona() {
  if (mezcla_) mezcla_->Detiene(false);
  if (hilo_.joinable()) hilo_.join();
}

bool Listado::Mezclando() const { return mezcla_ && !mezcla_->mostrada; }

std::string Listado::RutaGeneral() const {
  return BuscaSinMayusculas(e_.carpeta, kListadoGeneral).value_or(std::string());
}

void Listado::Form_Load() {
  CargaIdiomaForm(*this);
  // One reading of the folder serves the list and both general listings.
  CarpetaListados carpeta = LeeCarpetaListados(e_.carpeta);
  // Works of older versions kept their general listing as "listado.txt".
  if (carpeta.general.empty() && !carpeta.general_txt.empty()) {
    const std::string txt = UneRuta(e_.carpeta, carpeta.general_txt);
    std::string bytes;
    bool leido = false;
    try {
      bytes = LeeArchivo(txt);
      leido = true;
    } catch (const AppError& ex) {
      Mensaje(Msg(1652) + "\r\n" + txt + "\r\n" + ex.description(), "Zelvarin 4",
              Icono::Exclamacion);
    }
    // No file of the name in any case: it goes under its own.
    if (leido && GrabaArchivoConAviso(UneRuta(e_.carpeta, kListadoGeneral), bytes))
      carpeta.general = kListadoGeneral;
  }
  C("Salir").FijaEnabled(false);
  C("Label1").FijaCaption(AcortaRuta(e_.carpeta, 55));
  // The pane shows the general listing or the notice, never the first
  // entry: reading it would be lost time.
  Rellena(std::move(carpeta.listados), false);
  C("Texto").FijaBackColor(C("Lista").BackColor());
  if (!carpeta.general.empty())
    MuestraGeneral(UneRuta(e_.carpeta, carpeta.general));
  else
    MuestraSinGeneral();
  C("Salir").FijaEnabled(true);
}

void Listado::LlenaListado() { Rellena(ArchivosListado(e_.carpeta), true); }

void Listado::Rellena(std::vector<std::string> archivos, bool muestra_primera) {
  Control& lista = C("Lista");
  archivos_ = std::move(archivos);
  // The whole list at once: a work may hold thousands of listings.
  std::vector<std::string> entradas;
  entradas.reserve(archivos_.size());
  for (const auto& a : archivos_) entradas.push_back(disk2lista(a));
  lista.FijaLista(std::move(entradas));
  const bool hay = !archivos_.empty();
  C("tachado").FijaVisible(!hay);
  C("Listar").FijaEnabled(hay);
  lista.FijaEnabled(hay);
  C("CmElimina").FijaEnabled(hay);
  if (!hay) return;
  // The check box's handler ticks them all; already ticked, it would not run.
  if (C("Chk").Value() == 1)
    MarcaTodos(true);
  else
    C("Chk").FijaValue(1);
  lista.FijaEnabled(false);
  lista.FijaListIndex(0);
  lista.FijaEnabled(true);
  if (muestra_primera) MuestraEntrada(0);
}

void Listado::MarcaTodos(bool marca) { C("Lista").FijaSeleccionTodos(marca); }

void Listado::Chk_Click() { MarcaTodos(C("Chk").Value() == 1); }

void Listado::Lista_Click() {
  const Control& lista = C("Lista");
  const int i = lista.ListIndex();
  if (!lista.Enabled() || i < 0 || i >= static_cast<int>(archivos_.size())) return;
  MuestraEntrada(i);
}

void Listado::MuestraEntrada(int i) {
  DejaPorGrabar();
  estado_ = Estado::Elemento;
  C("CmListado").FijaVisible(true);
  C("TxListado").FijaVisible(false);
  Control& texto = C("Texto");
  texto.FijaBackColor(kColorCara);
  ruta_ = UneRuta(e_.carpeta, archivos_[static_cast<size_t>(i)]);
  texto.FijaLocked(true);
  CargaArchivoEnPanel(texto, ruta_);
  C("Guardar").FijaEnabled(false).FijaVisible(false);
}

void Listado::CmListado_Click() { MuestraGeneral(RutaGeneral()); }

void Listado::MuestraGeneral(const std::string& ruta) {
  if (ruta.empty()) {  // removed meanwhile by another program
    MuestraSinGeneral();
    return;
  }
  DejaPorGrabar();
  estado_ = Estado::General;
  ruta_ = ruta;
  Control& texto = C("Texto");
  texto.FijaLocked(false);
  CargaArchivoEnPanel(texto, ruta_);
  C("CmListado").FijaEnabled(true).FijaVisible(false);
  C("TxListado").FijaVisible(true);
  texto.FijaBackColor(C("Lista").BackColor());
  SinEntradaElegida();
  C("Guardar").FijaVisible(true).FijaEnabled(false);
}

// No entry highlighted while the pane shows something else, so that a click
// on any entry shows it.
void Listado::SinEntradaElegida() {
  Control& lista = C("Lista");
  const bool activa = lista.Enabled();
  lista.FijaEnabled(false);
  lista.FijaListIndex(-1);
  lista.FijaEnabled(activa);
}

void Listado::MuestraSinGeneral() {
  DejaPorGrabar();
  estado_ = Estado::SinGeneral;
  ruta_.clear();
  Control& texto = C("Texto");
  texto.FijaLocked(true);
  MuestraTextoEnPanel(texto, Msg(237));
  SinEntradaElegida();
  C("CmListado").FijaVisible(true).FijaEnabled(false);
  C("Guardar").FijaVisible(false).FijaEnabled(false);
  C("TxListado").FijaVisible(false);
}

void Listado::Texto_Change() {
  if (estado_ != Estado::General || C("Texto").Locked()) return;
  C("Guardar").FijaEnabled(true);
  editado_ = true;  // what is saved is then the pane's document
}

void Listado::Listar_Click() {
  Control& lista = C("Lista");
  if (lista.ListCount() == 0) {
    Mensaje(Msg(248), Msg(165), Icono::Exclamacion);
    return;
  }
  if (grabar_ || mezcla_) return;  // the last one is still to be written
  C("Listar").FijaEnabled(false);
  C("Salir").FijaEnabled(false);
  estado_ = Estado::SinGeneral;
  Control& texto = C("Texto");
  texto.FijaBackColor(lista.BackColor());
  texto.FijaLocked(true);
  MuestraTextoEnPanel(texto, Msg(238));
  C("Guardar").FijaEnabled(false);
  C("CmListado").FijaEnabled(false);

  std::vector<std::string> elegidos;
  for (int i = 0; i < lista.ListCount() && i < static_cast<int>(archivos_.size()); ++i)
    if (lista.Selected(i)) elegidos.push_back(archivos_[static_cast<size_t>(i)]);
  std::string fecha = e_.fecha ? e_.fecha() : FechaHoy();

  if (!e_.al_hilo_ventana) {
    ListadoGeneral general = ComponeListadoGeneral(e_.carpeta, elegidos, e_.ehe, fecha);
    const auto existente = BuscaSinMayusculas(e_.carpeta, kListadoGeneral);
    EnsenaGeneral(std::make_shared<const std::string>(std::move(general.bytes)),
                  std::move(general.omitidos),
                  existente ? *existente : UneRuta(e_.carpeta, kListadoGeneral));
    if (e_.tras_pintar)
      e_.tras_pintar([this] { GrabaGeneral(); });
    else
      GrabaGeneral();
    return;
  }

  // Reading thousands of listings would hold the window: a worker does it,
  // the list waiting meanwhile so that the pane keeps the notice.
  ActivaEleccion(false);
  auto m = std::make_shared<Mezcla>();
  m->carpeta = e_.carpeta;
  m->fecha = std::move(fecha);
  m->elegidos = std::move(elegidos);
  m->ehe = e_.ehe;
  mezcla_ = m;
  const std::weak_ptr<int> vivo = vida_;
  auto en_ventana = [this, vivo, m](void (Listado::*paso)(const std::shared_ptr<Mezcla>&)) {
    return std::function<void()>([this, vivo, m, paso] {
      if (!vivo.expired()) (this->*paso)(m);
    });
  };
  if (hilo_.joinable()) hilo_.join();  // the last one's, already done
  hilo_ = std::thread(&Listado::TrabajaMezcla, e_.al_hilo_ventana, m,
                      en_ventana(&Listado::Mezcla_Lista), en_ventana(&Listado::Mezcla_Grabada));
}

void Listado::ActivaEleccion(bool activa) {
  const bool hay = !archivos_.empty();
  C("Lista").FijaEnabled(activa && hay);
  C("CmElimina").FijaEnabled(activa && hay);
  C("Chk").FijaEnabled(activa);
}

// The general listing assembled, shown from the bytes in memory: the user
// reads while the disk works.
void Listado::EnsenaGeneral(std::shared_ptr<const std::string> bytes, std::vector<Omitido> omitidos,
                            std::string destino) {
  destino_ = std::move(destino);
  por_grabar_ = std::move(bytes);
  omitidos_ = std::move(omitidos);
  grabar_ = true;
  editado_ = false;
  estado_ = Estado::General;
  ruta_ = destino_;
  Control& texto = C("Texto");
  texto.FijaLocked(false);
  if (e_.muestra_bytes) e_.muestra_bytes(destino_, por_grabar_);
  CargaArchivoEnPanel(texto, ruta_);
  C("CmListado").FijaEnabled(true).FijaVisible(false);
  C("TxListado").FijaVisible(true);
  SinEntradaElegida();
  C("Guardar").FijaVisible(true).FijaEnabled(false);
}

void Listado::Mezcla_Lista(const std::shared_ptr<Mezcla>& m) {
  if (m != mezcla_ || m->mostrada) return;
  m->mostrada = true;
  ActivaEleccion(true);
  if (m->fallo) {
    mezcla_.reset();
    if (hilo_.joinable()) hilo_.join();
    C("Listar").FijaEnabled(true);
    C("Salir").FijaEnabled(true);
    MuestraGeneral(RutaGeneral());
    std::rethrow_exception(m->fallo);
  }
  EnsenaGeneral(m->bytes, std::move(m->omitidos), m->destino);
  // Written once its first page is on the screen.
  auto graba = [m] { m->PermiteGrabar(); };
  if (e_.tras_pintar)
    e_.tras_pintar(graba);
  else
    graba();
}

void Listado::Mezcla_Grabada(const std::shared_ptr<Mezcla>& m) {
  if (m != mezcla_) return;
  Mezcla_Lista(m);  // when closing came first
  mezcla_.reset();
  if (hilo_.joinable()) hilo_.join();
  if (!grabar_) return;
  grabar_ = false;
  TrasGrabar(m->grabado || GrabaArchivoConAviso(destino_, *por_grabar_));
}

void Listado::Cierra() {
  if (const std::shared_ptr<Mezcla> m = mezcla_) {
    m->Detiene(true);
    if (hilo_.joinable()) hilo_.join();
    if (m->bytes) {
      Mezcla_Grabada(m);
    } else {  // stopped while reading (or failed): nothing was written
      mezcla_.reset();
      ActivaEleccion(true);
      C("Listar").FijaEnabled(true);
      C("Salir").FijaEnabled(true);
    }
  }
  GrabaGeneral();
}

void Listado::GrabaGeneral() {
  if (!grabar_ || mezcla_) return;
  grabar_ = false;
  TrasGrabar(GrabaArchivoConAviso(destino_, *por_grabar_));
}

void Listado::TrasGrabar(bool grabado) {
  C("Listar").FijaEnabled(true);
  C("Salir").FijaEnabled(true);
  const bool mostrado = estado_ == Estado::General && ruta_ == destino_;
  if (!grabado) {
    // Nothing is lost: the file on disk stays as it was, the pane keeps the
    // new listing and Guardar writes it.
    if (mostrado)
      C("Guardar").FijaEnabled(true);
    else
      DejaPorGrabar();
    return;
  }
  por_grabar_.reset();
  Mensaje(Msg(246) + "\r\n" + Msg(247) + kListadoGeneral + "'", "", Icono::Informacion);
  if (!omitidos_.empty()) {
    std::string t = Msg(1770);
    for (const auto& o : omitidos_) {
      const std::string& motivo = o.motivo == Omision::NoEsListado ? Msg(1771)
                                  : o.motivo == Omision::Vacio     ? Msg(1772)
                                  : o.motivo == Omision::Desaparecido ? Msg(1773)
                                                                      : Msg(1774);
      t += "\r\n" + o.archivo + ": " + motivo;
    }
    omitidos_.clear();
    Mensaje(t, Msg(1775), Icono::Exclamacion);
  }
}

// A listing whose write failed, left for another: the user chose so.
void Listado::DejaPorGrabar() {
  if (grabar_) return;
  por_grabar_.reset();
  omitidos_.clear();
}

void Listado::AbreConPrograma(const char* nombre, const std::string& falta) {
  const auto ruta = BuscaSinMayusculas(e_.carpeta, nombre);
  if (!ruta) {
    Mensaje(falta, Msg(901), Icono::Exclamacion);
    return;
  }
  if (!e_.abre || !e_.abre(*ruta))
    Mensaje(Msg(1776) + "\r\n" + *ruta, "Zelvarin 4", Icono::Exclamacion);
}

void Listado::CmElimina_Click() {
  const Control& lista = C("Lista");
  std::vector<std::string> marcados;
  for (int i = 0; i < lista.ListCount() && i < static_cast<int>(archivos_.size()); ++i)
    if (lista.Selected(i)) marcados.push_back(archivos_[static_cast<size_t>(i)]);
  if (marcados.empty()) return;
  const std::string pregunta = Msg(212) + " " + std::to_string(marcados.size()) + Msg(213) +
                               ".\r\n" + Msg(214) + "?";
  if (UI().MsgBox(pregunta, Botones::YesNo, Icono::Exclamacion, Msg(215)) != Boton::Yes) return;

  std::vector<std::string> fallos;
  auto envia = [&](const std::string& ruta) {
    if (!(e_.papelera ? e_.papelera(ruta) : MandaPapelera(ruta))) fallos.push_back(ruta);
  };
  for (const std::string& archivo : marcados) {
    const std::string ruta = UneRuta(e_.carpeta, archivo);
    const std::string titulo = archivo.substr(0, archivo.size() - 4);
    const std::string sufijo = archivo.substr(archivo.size() - 2);
    // The work's description and building data keep their files: only
    // their listings go. The element's files are all found before any goes,
    // while its data file still tells them from those of a title that
    // differs only in case.
    // A file of another spelling is this element's only while no element
    // of that spelling claims it (a twin whose data file is gone must not
    // take its twin's with it).
    const bool propios = MinusculasNombre(sufijo) != "ce";
    const std::string resto_datos = ".~" + sufijo, resto_listado = ".l" + sufijo;
    const auto datos = propios ? BuscaDeTitulo(e_.carpeta, titulo, resto_datos, resto_datos,
                                               resto_listado)
                               : std::nullopt;
    const auto imagen = propios ? BuscaDeTitulo(e_.carpeta, titulo, ".bmp", resto_datos,
                                                resto_listado)
                                : std::nullopt;
    if (ExisteArchivo(ruta)) envia(ruta);
    if (datos) envia(*datos);
    if (imagen) envia(*imagen);
  }
  LlenaListado();
  if (archivos_.empty()) MuestraGeneral(RutaGeneral());
  if (!fallos.empty()) {
    std::string t = Msg(1777);
    for (const auto& f : fallos) t += "\r\n" + f;
    Mensaje(t, "Zelvarin 4", Icono::Exclamacion);
  }
}

void Listado::Guardar_Click() {
  if (estado_ != Estado::General || ruta_.empty() || grabar_) return;
  if (por_grabar_ && !editado_) {  // as assembled, its write having failed
    if (GrabaArchivoConAviso(destino_, *por_grabar_)) {
      por_grabar_.reset();
      C("Guardar").FijaEnabled(false);
    }
    return;
  }
  if (e_.guarda && e_.guarda(ruta_)) C("Guardar").FijaEnabled(false);
}

void Listado::Command1_Click() {
  UI().MsgBox(LeyendaSufijos(), Botones::Ok, Icono::Pregunta, Msg(236));
}

}  // namespace zv
