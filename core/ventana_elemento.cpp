#include "core/ventana_elemento.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "core/archivo_obra.h"
#include "core/fichero_elemento.h"
#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "core/unidades.h"
#include "core/version.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

FuncionAyuda& Ayudante() {
  static FuncionAyuda f;
  return f;
}

// The pressed colour of the listing toggle (RGB 243, 253, 217).
constexpr std::uint32_t kColorListado = 14286323;

}  // namespace

bool CaracterDeTitulo(int ascii) {
  switch (ascii) {
    case '\\': case ':': case '/': case '*': case '?': case '"': case '<': case '>': case '|':
      return false;
    default:
      return true;
  }
}

void MuestraAvisosElemento(const std::vector<std::string>& avisos) {
  if (!avisos.empty()) UI().Avisos(avisos, Msg(29));
}

bool ConfirmaSobrescribir(const std::string& titulo) {
  return UI().MsgBox(Msg(10) + titulo + Msg(11) + "\r" + Msg(12), Botones::YesNo,
                     Icono::Exclamacion, Msg(13)) == Boton::Yes;
}

void AlternaPanelListado(Formulario& f, const std::string& marco) {
  Control& boton = f["Listado1"];
  const bool pulsado = boton.Prop("Value") != "True";
  boton.GuardaPropiedad("Value", pulsado ? "True" : "False");
  Control& panel = f["RichTextBox1"];
  panel.ZOrder(pulsado ? 0 : 1);
  panel.FijaVisible(pulsado);
  if (f.Existe(marco)) f[marco].FijaVisible(!pulsado);
  boton.FijaBackColor(pulsado ? kColorListado : f["CmdCalcular"].BackColor());
  f["CmdCalcular"].FijaEnabled(!pulsado);
}

void AbrePanelSobre(Formulario& f, Control& panel, LugarPanel lugar,
                    std::initializer_list<const char*> desactiva) {
  switch (lugar.modo) {
    case LugarPanel::Modo::ComoEsta:
      break;
    case LugarPanel::Modo::Centrado:
      panel.FijaGeometria((lugar.x - panel.Width()) / 2,
                          std::max(0, (lugar.y - panel.Height()) / 2), panel.Width(),
                          panel.Height());
      break;
    case LugarPanel::Modo::En:
      panel.FijaGeometria(lugar.x, lugar.y, panel.Width(), panel.Height());
      break;
  }
  panel.ZOrder(0);
  panel.FijaVisible(true);
  for (const char* n : desactiva) f[n].FijaEnabled(false);
}

void CierraPanelSobre(Formulario& f, Control& panel,
                      std::initializer_list<const char*> desactiva) {
  panel.FijaVisible(false);
  for (const char* n : desactiva) f[n].FijaEnabled(true);
}

std::string RotuloCaja(const Control& c) {
  const auto& r = c.RangoAdmitido();
  return r && !r->rotulo.empty() ? r->rotulo : c.NombreCompleto();
}

std::string TextoFueraDeRango(const Control& c) {
  const auto& r = c.RangoAdmitido();
  std::string t = Msg(1940) + RotuloCaja(c);
  if (r) t += "\r" + Msg(1941) + FormatoLibreUsuario(r->minimo) + Msg(1942) +
              FormatoLibreUsuario(r->maximo);
  return t + "\r" + Msg(1995);
}

std::optional<VentanaElemento::Rechazo> RechazoCargaNegativa(Formulario& f,
                                                      std::initializer_list<int> indices) {
  for (int i : indices) {
    const Control* c = f.Busca("TxtQ", i);
    if (c && LeeNumeroSiCabe(c->Text()).value_or(0.0) < 0.0)
      return VentanaElemento::Rechazo{Msg(1693) + "\r" + Msg(1870) + RotuloCaja(*c), Msg(9),
                                      c->NombreCompleto()};
  }
  return std::nullopt;
}

namespace {

// The frame, picture or panel c stands in ("UCframe5(0)" names a member of
// an array); nullptr at the window.
const Control* ContenedorDe(const Formulario& f, const Control& c) {
  return c.Container().empty() ? nullptr : f.BuscaNombreCompleto(c.Container());
}

bool SeVe(const Formulario& f, const Control& c) {
  const Control* x = &c;
  // A container chain is short; the bound only guards a window that
  // names itself as its own frame.
  for (int k = 0; x && k < 64; ++k) {
    if (!x->Visible()) return false;
    x = ContenedorDe(f, *x);
  }
  return true;
}

// A box's text is one of the window's own words for it.
bool TextoPropio(const Control::Rango& r, const std::string& texto) {
  std::string t;
  for (char ch : texto)
    if (ch != ' ' && ch != '\t') t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  for (const std::string& p : r.propios) {
    std::string q;
    for (char ch : p)
      if (ch != ' ' && ch != '\t') q.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    if (q == t) return true;
  }
  return false;
}

}  // namespace

bool EsEntradaDelCalculo(const Formulario& f, const Control& c) {
  switch (c.UsoEnCalculo()) {
    case Control::Uso::DelCalculo:
      return false;
    case Control::Uso::LeidaOculta:
      return true;
    case Control::Uso::EnPanel:
      return c.Enabled() && !c.Locked() && c.Visible();
    case Control::Uso::PorEstado:
      break;
  }
  return c.Enabled() && !c.Locked() && SeVe(f, c);
}

std::optional<VentanaElemento::Rechazo> RechazoSinNumero(const Formulario& f) {
  for (const Control* c : f.DeTipo("TextBox")) {
    const auto& r = c->RangoAdmitido();
    if (!r || !EsEntradaDelCalculo(f, *c)) continue;
    const std::string& t = c->Text();
    if (TextoPropio(*r, t)) continue;
    if (EsTextoNumerico(t)) continue;
    const bool vacia = t.find_first_not_of(" \t") == std::string::npos;
    if (vacia && r->vacia_es_cero && r->minimo <= 0.0 && r->maximo >= 0.0) continue;
    return VentanaElemento::Rechazo{Msg(1567) + RotuloCaja(*c) + "\r" + Msg(1995), Msg(9),
                                    c->NombreCompleto()};
  }
  return std::nullopt;
}

std::optional<VentanaElemento::Rechazo> RechazoDeRango(
    const Formulario& f, const std::function<bool(const Control&)>& no_leida) {
  if (auto r = RechazoSinNumero(f)) return r;
  // Hidden boxes too: windows read some of them (a layer's own data while
  // another shows), and a damaged file may put anything there.
  for (const Control* c : f.DeTipo("TextBox")) {
    const auto& r = c->RangoAdmitido();
    if (!r || c->UsoEnCalculo() == Control::Uso::DelCalculo || TextoPropio(*r, c->Text()))
      continue;
    if (no_leida && !EsEntradaDelCalculo(f, *c) && no_leida(*c)) continue;
    const auto v = LeeNumeroSiCabe(c->Text());
    if (v && *v >= r->minimo && *v <= r->maximo) continue;
    return VentanaElemento::Rechazo{TextoFueraDeRango(*c), Msg(9), c->NombreCompleto()};
  }
  return std::nullopt;
}

VentanaElemento::Rechazo RechazoMedidaNegativa(const std::string& rotulo,
                                               const std::string& caja) {
  return VentanaElemento::Rechazo{Msg(1870) + rotulo + "\r" + Msg(1995), Msg(9), caja};
}

VentanaElemento::Rechazo RechazoMedidaNegativa(const Control& c) {
  return RechazoMedidaNegativa(RotuloCaja(c), c.NombreCompleto());
}

VentanaElemento::Rechazo RechazoNoPositivo(const std::string& nombre) {
  return VentanaElemento::Rechazo{Msg(1569) + nombre + "\r" + Msg(1995), Msg(9)};
}

Control& FijaRangoSeparacion(Control& c, double maximo, std::string rotulo) {
  return c.FijaRango(kSeparacionMinimaBarrasCm, maximo, std::move(rotulo));
}

std::optional<VentanaElemento::Rechazo> RechazoSeparacionBarras(const std::string& nombre,
                                                                double s_cm) {
  if (!(s_cm > 0.0 && s_cm < kSeparacionMinimaBarrasCm)) return std::nullopt;
  return VentanaElemento::Rechazo{Msg(1940) + nombre + "\r" + Msg(1570) +
                                      FormatoLibreUsuario(kSeparacionMinimaBarrasCm) + " cm\r" +
                                      Msg(1995),
                                  Msg(9)};
}

namespace {
SeparacionDePicker& SeparacionInstalada() {
  static SeparacionDePicker f;
  return f;
}
}  // namespace

SeparacionDePicker InstalaSeparacionDePicker(SeparacionDePicker f) {
  return std::exchange(SeparacionInstalada(), std::move(f));
}

std::optional<VentanaElemento::Rechazo> RechazoSeparacionPickers(const Formulario& f) {
  if (!SeparacionInstalada()) return std::nullopt;
  for (const auto& pc : f.Controles()) {
    Control& c = *pc;
    if (c.UsoEnCalculo() == Control::Uso::DelCalculo) continue;
    const auto s = SeparacionInstalada()(c);
    if (!s) continue;
    if (auto r = RechazoSeparacionBarras(c.NombreCompleto(), *s)) return r;
  }
  return std::nullopt;
}

namespace {
EleccionNoValida& EleccionInstalada() {
  static EleccionNoValida f;
  return f;
}
}  // namespace

EleccionNoValida InstalaEleccionNoValida(EleccionNoValida f) {
  return std::exchange(EleccionInstalada(), std::move(f));
}

std::optional<VentanaElemento::Rechazo> RechazoDeEleccion(const Formulario& f) {
  for (const auto& pc : f.Controles()) {
    Control& c = *pc;
    // A list the check writes is no input, nor is one the window hides
    // itself (an edition's list); a picker's choice is checked wherever
    // it stands, as windows read hidden groups too.
    if (c.UsoEnCalculo() == Control::Uso::DelCalculo) continue;
    std::string nombre;
    if (c.Kind() == "ComboBox") {
      if (!c.Visible() && c.UsoEnCalculo() == Control::Uso::PorEstado) continue;
      if (c.ListIndex() < 0 && c.ListCount() > 0 && c.Prop(kSinEleccion) == "1")
        nombre = c.NombreCompleto();
    } else if (EleccionInstalada()) {
      if (const std::string p = EleccionInstalada()(c); !p.empty())
        nombre = c.NombreCompleto() + " (" + p + ")";
    }
    if (!nombre.empty())
      return VentanaElemento::Rechazo{Msg(1906) + nombre + "\r" + Msg(1995), Msg(9)};
  }
  return std::nullopt;
}

FuncionAyuda InstalaAyuda(FuncionAyuda f) { return std::exchange(Ayudante(), std::move(f)); }
void PideAyuda(const std::string& tema) {
  if (Ayudante()) Ayudante()(tema);
}

// ------------------------------------------------------------ the skeleton

VentanaElemento::VentanaElemento(std::string nombre, std::string codigo)
    : Formulario(std::move(nombre)), codigo_(std::move(codigo)) {}

VentanaElemento::~VentanaElemento() = default;

void VentanaElemento::ReglaExposicion(Formulario& f) { CmbAmbGral_Click(f); }

void VentanaElemento::Abre() {
  if (abierta_) return;
  abierta_ = true;
  Formulario& f = *this;
  DeclaraControles(f);
  // The listing button is a toggle whose set state keeps the pressed look,
  // painted in the back colour the window gives it (custom colour scheme).
  if (f.Existe("Listado1")) {
    f["Listado1"].GuardaPropiedad("CheckBoxBehaviour", "True");
    f["Listado1"].GuardaPropiedad("ColorScheme", "2");
  }
  f.On("CmdCalcular", Evento::Click, [this] { Calcula(); });
  f.On("List1", Evento::Click, [this] { EligeElemento(); });
  f.On("List1", Evento::DblClick, [this] { BorraElegido(); });
  f.On("List1", Evento::KeyDown, [this](Control&, ArgsEvento& a) {
    if (a.KeyCode == 46) BorraElegido();
  });
  f.On("Listado1", Evento::Click, [this] { CambiaListado(); });
  f.On("UCBhelp", Evento::Click, [this] { Ayuda(); });
  f.On("CmdSalir", Evento::Click, [this] { Cierra(); });
  f.On("txtTitulo", Evento::KeyPress, [](Control&, ArgsEvento& a) {
    if (!CaracterDeTitulo(a.KeyAscii)) a.KeyAscii = 0;
  });
  if (f.Existe("CmbAmbGral") && f.Existe("CmbRecub"))
    f.On("CmbAmbGral", Evento::Click, [this, &f] { ReglaExposicion(f); });
  f.OnForm(Evento::Load, [this] { Protege("Form_Load", [this] { CargaVentana(); }); });
  f.Carga();
}

void VentanaElemento::CargaVentana() {
  Formulario& f = *this;
  VerificaFormsAbiertos(f);
  CargaIdiomaForm(f, false);
  if (f.Existe("CmbPlanta")) {
    f["CmbPlanta"].Clear();
    RellenaPlantas(f, 0);
  }
  CambiaUnidades(f, SistemaUnidades);
  for (Control* c : f.DeTipo("ComboBox"))
    if (c->ListCount() > 0) c->FijaListIndex(0);
  FijaDefectos(f);
  RellenaLista(CarpetaObra, ExtensionLista(ExtDeForm(f)), f["List1"]);
  {
    MarcaCargando cargando;
    for (Control* c : f.DeTipo("TextBox")) {
      if (c->Name() == "txtTitulo") continue;
      std::string t = c->Text();
      const auto p = t.find('.');
      if (p == std::string::npos || SepDecimal == ".") continue;
      t.replace(p, 1, SepDecimal);
      c->FijaText(t);
    }
  }
  VisibilidadEHE(f, ControlDeObraEnVentana());
  TrasCargar(f);
}

std::string VentanaElemento::RutaListado(const std::string& titulo) const {
  const std::string ext = ExtDeForm(*this);
  if (const auto r = BuscaDeTitulo(CarpetaObra, titulo, NombreListado("", ext), ".~" + ext))
    return *r;
  return AnadeBarraFinal(CarpetaObra) + NombreListado(titulo, ext);
}

namespace {
bool& Anotando() {
  static bool si = false;
  return si;
}

// Notes the reads of a window's own step while the sweeps ask for them;
// the reads of the framework's checks are left out.
class AnotaDelCalculo {
 public:
  explicit AnotaDelCalculo(std::vector<const Control*>& destino)
      : antes_(Control::lecturas_) {
    if (Anotando()) Control::lecturas_ = &destino;
  }
  ~AnotaDelCalculo() { Control::lecturas_ = antes_; }
  AnotaDelCalculo(const AnotaDelCalculo&) = delete;
  AnotaDelCalculo& operator=(const AnotaDelCalculo&) = delete;

 private:
  std::vector<const Control*>* antes_;
};

std::function<std::optional<VentanaElemento::Rechazo>()>& RechazoDelPrograma() {
  static std::function<std::optional<VentanaElemento::Rechazo>()> f;
  return f;
}
}  // namespace

void VentanaElemento::FijaRechazoPrograma(std::function<std::optional<Rechazo>()> f) {
  RechazoDelPrograma() = std::move(f);
}

bool VentanaElemento::Calcula() {
  bool hecho = false;
  Protege(ProcedimientoCalcular(), [&] {
    Formulario& f = *this;
    if (RechazoDelPrograma()) {
      if (const auto r = RechazoDelPrograma()()) {
        UI().MsgBox(r->texto, Botones::Ok, Icono::Critico, r->titulo);
        return;
      }
    }
    const std::string titulo = f["txtTitulo"].Text();
    if (const auto motivo = ValidaNombreArchivo(titulo)) {
      UI().MsgBox(*motivo, Botones::Ok, Icono::Exclamacion, Msg(1703));
      return;
    }
    lecturas_.clear();
    auto r = RechazoSinRango();
    if (!r) r = RechazoSinNumero(f);
    {
      AnotaDelCalculo anota(lecturas_);
      if (!r) r = ValidaAntesDelRango(f);
    }
    if (!r) r = RechazoDeRango(f, [this](const Control& c) { return CajaNoLeida(c); });
    if (!r) r = RechazoDeEleccion(f);
    if (!r) r = RechazoSeparacionPickers(f);
    if (!r) {
      AnotaDelCalculo anota(lecturas_);
      r = Valida(f);
    }
    if (r) {
      AlRechazar();
      // The input no longer is the one the shown results came from: no
      // earlier figure stays beside the refused value.
      VaciaResultados();
      if (!r->caja.empty()) std::fprintf(stderr, "[Rechazo] %s\n", r->caja.c_str());
      UI().MsgBox(r->texto, Botones::Ok, Icono::Exclamacion, r->titulo);
      return;
    }
    // A listing or data file the user marked read-only is not replaced:
    // refused here, before the question, so nothing of the element is written.
    if (!CarpetaObra.empty()) {
      const std::string datos =
          BuscaRutaSinMayusculas(AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ExtDeForm(f));
      for (const std::string& ruta : {RutaListado(titulo), datos}) {
        if (ruta.empty()) continue;
        // A listing or data file kept as a link that leads to another kind
        // of file, or to none, is refused before the question as well.
        try {
          DestinoDeEscritura(ruta);
        } catch (const AppError& e) {
          AlRechazar();
          UI().MsgBox(e.description(), Botones::Ok, Icono::Exclamacion, NombreProducto);
          return;
        }
        if (EsSoloLectura(ruta)) {
          AlRechazar();
          UI().MsgBox(Msg(1994) + "\r\n" + ruta, Botones::Ok, Icono::Exclamacion, NombreProducto);
          return;
        }
      }
    }
    // The question is asked on what the window's list shows: the listing,
    // or the data file in the section checker.
    const std::string ext = ExtDeForm(f);
    const std::string resto = ProgramaActual().secciones ? ".~" + ext : NombreListado("", ext);
    if (!CarpetaObra.empty() && BuscaDeTitulo(CarpetaObra, titulo, resto, ".~" + ext) &&
        !ConfirmaSobrescritura(titulo))
      return;
    VaciaResultados();
    // The listing and the data file stay in step: when the data file cannot
    // be written, the listing just written is put back as it was.
    const std::string listado = RutaListado(titulo);
    std::optional<std::string> listado_antes;
    bool restaurable = true;
    if (ExisteArchivo(listado)) {
      try {
        listado_antes = LeeArchivo(listado);
      } catch (const AppError&) {
        restaurable = false;  // unreadable already: left to what Calculate does
      }
    }
    {
      AnotaDelCalculo anota(lecturas_);
      if (!Calculo(f, listado)) return;
    }
    if (!GrabaElemento(f)) {
      try {
        if (listado_antes) EscribeArchivoAtomico(listado, *listado_antes);
        else if (restaurable) std::filesystem::remove(listado);
      } catch (const std::exception&) {
        // The disk refused the data file; it may refuse this too, and the
        // user has already been told the save failed.
      }
      return;
    }
    hecho = true;
    RellenaLista(CarpetaObra, ExtensionLista(ExtDeForm(f)), f["List1"], titulo);
    TrasCalcular(f);
  });
  return hecho;
}

void VentanaElemento::EligeElemento() {
  Control& lista = C("List1");
  const int i = lista.ListIndex();
  if (i < 0) return;
  std::string titulo = lista.List(i);
  {
    MarcaCargando cargando;
    // Each pass reads every stored value again, so a value that a handler
    // changed while later controls were read is put back; a pass that
    // loads nothing ends them. The damaged values are told once, by the
    // last pass, on what the window finally holds.
    const int pasadas = PasadasDeCarga();
    for (int pasada = 0; pasada < pasadas; ++pasada)
      if (!CargaElemento(*this, titulo, pasada == pasadas - 1)) break;
  }
  lista.FijaToolTip("");
  TrasElegir(*this);
}

void VentanaElemento::BorraElegido() {
  Control& lista = C("List1");
  const int i = lista.ListIndex();
  if (i < 0) return;
  BorraElemento(*this, lista.List(i));
}

void VentanaElemento::CambiaListado() {
  AlternaPanelListado(*this, MarcoEntrada());
  TrasAlternarListado(*this);
}

void VentanaElemento::Ayuda() { PideAyuda(codigo_); }

void VentanaElemento::Cierra() { Descarga(); }

std::optional<VentanaElemento::Rechazo> VentanaElemento::RechazoSinRango() const {
  for (const Control* c : DeTipo("TextBox")) {
    // Hidden boxes too: some are read as doubles wherever they stand.
    if (c->Name() == "txtTitulo" || c->UsoEnCalculo() == Control::Uso::DelCalculo) continue;
    if (!EsEntradaDelCalculo(*this, *c) && CajaNoLeida(*c)) continue;
    // Beyond single precision both ways: too large, or so small (not 0)
    // that its float is 0 or denormal, and a check would divide by it.
    // Its own text: the number may well lie inside the box's range.
    const auto v = LeeNumeroSiCabe(c->Text());
    const double a = v ? std::fabs(*v) : 0.0;
    if (!v || a > std::numeric_limits<float>::max() ||
        (a > 0 && a < std::numeric_limits<float>::min()))
      return Rechazo{Msg(1568) + RotuloCaja(*c) + "\r" + Msg(1995), Msg(9),
                     c->NombreCompleto()};
  }
  return std::nullopt;
}

void VentanaElemento::VaciaResultados() {
  for (auto& [c, como] : resultados_) {
    if (como == Limpieza::Vaciar) c->FijaText("");
    else c->FijaVisible(false);
  }
}

Control& VentanaElemento::EsResultado(Control& c, Limpieza como) {
  resultados_.emplace_back(&c, como);
  c.FijaUso(Control::Uso::DelCalculo);
  return c;
}

std::vector<const Control*> VentanaElemento::Resultados() const {
  std::vector<const Control*> r;
  for (const auto& [c, como] : resultados_) r.push_back(c);
  return r;
}

void VentanaElemento::AnotaLecturas(bool si) { Anotando() = si; }

void DeclaraTiraComandos(Formulario& f) {
  f.CreaEn("UCButton", "CmdCalcular", -1, "", {120, 60, 1500, 390}).FijaCaption("CALCULAR");
  f.CreaEn("UCButton", "Listado1", -1, "", {1740, 60, 1200, 390}).FijaCaption("Listado");
  f.CreaEn("UCButton", "CmdSalir", -1, "", {3060, 60, 1200, 390}).FijaCaption("SALIR");
  f.CreaEn("UCButton", "UCBhelp", -1, "", {4380, 60, 450, 390}).FijaCaption("?");
}

}  // namespace zv
