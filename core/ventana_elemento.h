#pragma once
// The element-window framework: the skeleton every element window follows
// (load, list, load an element, Calculate, save, delete, listing pane, help,
// close), written once on the window model. An element window is a window
// model (a Formulario) deriving from VentanaCalculo with its input and
// result types; it declares its controls and its own handlers and fills in
// four steps, the framework doing everything around them:
//
//   struct EntradaPilar { double N = 0; };
//   struct ResultadoPilar { double coef = 0; };
//   class FrmPilHorm : public VentanaCalculo<EntradaPilar, ResultadoPilar> {
//    public:
//     FrmPilHorm() : VentanaCalculo("frmPilHorm", "HPIL") {}
//    protected:
//     void DeclaraControles(Formulario& f) override;     // controls + own handlers
//     Lectura LeeEntrada(Formulario& f) override;         // input, or a refusal
//     Calculado CalculaElemento(const EntradaPilar& e) override;  // the pure check
//     void EscribeResultado(Formulario& f, const EntradaPilar& e,
//                           const ResultadoPilar& r) override;  // result boxes
//     bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaPilar& e,
//                         const ResultadoPilar& r) override;   // the listing file
//   };
//   FrmPilHorm w; w.Abre();  // runs the load sequence; w is the model
//
// Calculate, once for every element: the title check, no input box beyond
// single precision (RechazoSinRango), a number in every input box with a
// range (RechazoSinNumero), the window's first refusals
// (ValidaAntesDelRango), the range every numeric box admits
// (RechazoDeRango), a choice in the lists and pickers that need one
// (RechazoDeEleccion), a spacing bars can have in every picker
// (RechazoSeparacionPickers), LeeEntrada and
// CalculaElemento (a refusal shows its box and writes nothing), Informa (boxes that
// inform once nothing will be refused), the overwrite question, clearing
// the result boxes (declared with EsResultado), EscribeResultado, the
// warnings box (Avisos), EscribeListado to the path of the element's type
// suffix, saving the data file and refreshing the list.
//
// What is an input (EsEntradaDelCalculo): a box the user sees and can
// change (it and its frames shown, enabled, not locked). Its text must be a
// number. A window declares what else it reads on the control itself:
//   f("TxtQ", 5).FijaUso(Control::Uso::LeidaOculta);  // read while hidden
//   f["txGc"].FijaUso(Control::Uso::EnPanel);  // read while its panel is closed
//   f["cmbesviada"].FijaUso(Control::Uso::DelCalculo);  // the check writes it
//   f("TxtQ", 0).FijaTextosPropios({"No"});           // a word it reads itself
//   f("TxtQ", 3).RechazaVacia();  // empty refused though the range admits 0
// Result boxes (EsResultado) are the check's. A hidden or disabled box the
// window does not declare is not refused for its text, so the window must
// not read it; its number is still held to its range (and single
// precision), which only a damaged file can break. A list the window hides
// itself (an edition's list) or the check writes is never refused.
//
// The skeleton's controls, by name: txtTitulo, List1, RichTextBox1,
// CmdCalcular, Listado1, UCBhelp, CmdSalir and the frame that the listing
// pane replaces (MarcoEntrada()). Windows that carry the concrete block
// (core/ventana_hormigon.h) get the exposure rule and the code-edition
// visibility; windows with CmbPlanta get the floor list.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/autocomprobacion.h"
#include "core/formulario.h"

namespace zv {

// --- help, installed by the programs (the help window on a topic) ---
using FuncionAyuda = std::function<void(const std::string& tema)>;
FuncionAyuda InstalaAyuda(FuncionAyuda f);
void PideAyuda(const std::string& tema);

// Whether a typed character may stand in a title that names a file.
bool CaracterDeTitulo(int ascii);

// The overwrite question for the listing of `titulo` that exists already:
// true when the user answers Yes.
bool ConfirmaSobrescribir(const std::string& titulo);
// The listing pane of every window that shows its listing in place of its
// inputs: Listado1 toggles RichTextBox1 over the frame `marco`, and
// CmdCalcular is off while the listing shows.
void AlternaPanelListado(Formulario& f, const std::string& marco);

// The warnings box of every element (nothing when there are none).
void MuestraAvisosElemento(const std::vector<std::string>& avisos);

// A panel shown over the window whose controls `desactiva` stay disabled
// until the panel's own button closes it. The panel stays where it was
// placed, is centred in a window of the given size (never above its top
// edge), or goes where the caller puts it; it always comes to the front.
struct LugarPanel {
  enum class Modo { ComoEsta, Centrado, En } modo = Modo::ComoEsta;
  int x = 0, y = 0;  // Centrado: the window's width and height; En: left, top
  static LugarPanel ComoEsta() { return {}; }
  static LugarPanel Centrado(int ancho, int alto) { return {Modo::Centrado, ancho, alto}; }
  static LugarPanel En(int left, int top) { return {Modo::En, left, top}; }
};
void AbrePanelSobre(Formulario& f, Control& panel, LugarPanel lugar,
                    std::initializer_list<const char*> desactiva);
void CierraPanelSobre(Formulario& f, Control& panel,
                      std::initializer_list<const char*> desactiva);

class VentanaElemento : public Formulario {
 public:
  struct Rechazo {
    std::string texto, titulo;
    // The refused box's internal name, for the log: the text names it by
    // its caption, as the user reads it.
    std::string caja{};
  };

  VentanaElemento(std::string nombre, std::string codigo);
  ~VentanaElemento() override;

  const std::string& Codigo() const { return codigo_; }  // also the help topic

  // The window's exposure -> cover rule, run by the Click of CmbAmbGral and
  // by the code-edition layout (VisibilidadEHE): the concrete windows' table
  // (CmbAmbGral_Click) unless the window's cover list differs.
  virtual void ReglaExposicion(Formulario& f);

  // A refusal that holds for every element window of the program (the
  // section checker's work folder that could not be created): Calculate
  // shows it before anything else and does nothing. Empty: none.
  static void FijaRechazoPrograma(std::function<std::optional<Rechazo>()> f);

  // Declares the controls, attaches the skeleton's handlers and loads the
  // window (its load sequence). Once.
  void Abre();

  // The skeleton's actions (the controls' handlers call them).
  // Calculate: refusals, overwrite question, calculation, save, list
  // refresh. True when something was calculated and saved.
  bool Calcula();
  void EligeElemento();  // List1 click
  // What a List1 click runs after the stored values were read (TrasElegir):
  // the headless runner, which reads them itself, runs it too, so a stored
  // element recomputes as the window shows it after a pick.
  void TrasCargarElemento() { TrasElegir(*this); }
  void BorraElegido();   // List1 double click / Delete
  void CambiaListado();  // Listado1 click
  void Ayuda();          // UCBhelp click
  void Cierra();         // CmdSalir click

  // The listing of the title in the open work (may not exist); its suffix
  // is "l" and the element type's.
  std::string RutaListado(const std::string& titulo) const;

  // The result controls (EsResultado), in their order.
  std::vector<const Control*> Resultados() const;

  // For the sweeps: while on, Calculate notes every control whose text or
  // list index the window's own steps read (its refusals, its calculation
  // and the writing of its result and listing; not the framework's checks).
  static void AnotaLecturas(bool si);
  const std::vector<const Control*>& LecturasDelCalculo() const { return lecturas_; }

  // What the self-check harness needs of this element (core/autocomprobacion.h):
  // its coefficients, actions, resistances, mirrors and switches. Every
  // registered window declares them beside its layout; the harness fails a
  // window that declares no coefficient.
  virtual void DeclaraAutocomprobacion(Autocomprobacion&) const {}

 protected:
  virtual void DeclaraControles(Formulario& f) = 0;
  // After every combo went to index 0 (their handlers ran).
  virtual void FijaDefectos(Formulario&) {}
  // After the list was filled and the separator applied: window state.
  virtual void TrasCargar(Formulario&) {}
  // How many times a List1 click reads the element's data file into the
  // window: windows whose handlers change controls read before them read
  // it twice.
  virtual int PasadasDeCarga() const { return 1; }
  // Whether the load's code-edition visibility (VisibilidadEHE) sets the
  // control-level rows: false where lblControl/cmbControl are a panel's own.
  virtual bool ControlDeObraEnVentana() const { return true; }
  // After the listing toggle (Listado1) showed or hid the listing pane:
  // what else the window takes away while the listing shows.
  virtual void TrasAlternarListado(Formulario&) {}
  // After a saved element was loaded into the window (List1 click), with
  // the loading mark cleared: redraws that loading left undone.
  virtual void TrasElegir(Formulario&) {}
  // Refusals of the window whose own texts say more than the range's (a
  // negative size, say): before the boxes' ranges are checked, so they
  // must not raise on a text the range would refuse.
  virtual std::optional<Rechazo> ValidaAntesDelRango(Formulario&) { return std::nullopt; }
  // A box that, while it is no input, the window's steps never read under
  // its options (a load stretch its option leaves out): the framework
  // holds its text to nothing then, neither single precision nor its
  // range, since it can neither be refused nor change a result.
  virtual bool CajaNoLeida(const Control&) const { return false; }
  // Every refusal of the window (the framework refuses a title that cannot
  // name a file first). Nothing may be written here; informational boxes
  // are allowed once nothing will be refused.
  virtual std::optional<Rechazo> Valida(Formulario& f) = 0;
  // After the overwrite question, with the result boxes cleared: results
  // into the window, warnings box, the listing file at `listado`. The
  // framework then saves and refreshes the list; false (the listing could
  // not be written) stops it there.
  virtual bool Calculo(Formulario& f, const std::string& listado) = 0;
  // Every refusal of Calculate, the framework's included, passes here.
  virtual void AlRechazar() {}
  // The question before the listing of `titulo` that exists already is
  // overwritten: true goes on. Windows whose question has fixed texts of
  // their own put them here.
  virtual bool ConfirmaSobrescritura(const std::string& titulo) {
    return ConfirmaSobrescribir(titulo);
  }
  // After a calculation was saved and the list refreshed (the element
  // reloaded): what the window shows of a new result (a result panel).
  virtual void TrasCalcular(Formulario&) {}
  // The frame the listing pane hides.
  virtual std::string MarcoEntrada() const { return "Frm1"; }
  // The name the error window gives a failure inside Calculate.
  virtual const char* ProcedimientoCalcular() const { return "CmdCalcular_Click"; }
  // A result control, cleared before each new result is written: emptied
  // (a result box) or hidden (a mark the result shows when it applies).
  enum class Limpieza { Vaciar, Ocultar };
  Control& EsResultado(Control& c, Limpieza como = Limpieza::Vaciar);
  // Empties (or hides) every result control.
  void VaciaResultados();

 private:
  void CargaVentana();
  // The first input box whose number is beyond single precision (a damaged
  // data file), declared range or not: above a float's largest, or not 0
  // and below its smallest normal number. The checks read boxes as floats,
  // so it is refused as one out of range is, before any rule of the window
  // reads it.
  std::optional<Rechazo> RechazoSinRango() const;
  std::string codigo_;
  std::vector<const Control*> lecturas_;
  std::vector<std::pair<Control*, Limpieza>> resultados_;
  bool abierta_ = false;
};

// Whether Calculate takes c as an input (see the top of this file).
bool EsEntradaDelCalculo(const Formulario& f, const Control& c);

// The first input box with a declared range (in creation order) whose text
// is no number (EsTextoNumerico), or is empty where its range does not
// admit 0, refused with Msg(1567) and its caption (or name): a typo must
// never compute another element. An empty box whose range admits 0 reads
// 0 (an empty load box is no load). Texts the window declares its own
// (Rango::propios) are left to it.
std::optional<VentanaElemento::Rechazo> RechazoSinNumero(const Formulario& f);

// The first input box with a declared range (in creation order) that
// holds no number (RechazoSinNumero), then the first box with a declared
// range (hidden ones included, but those `no_leida` says the window never
// reads: VentanaElemento::CajaNoLeida) whose number lies outside it, as the
// refusal every window shows before it calculates or writes anything.
std::optional<VentanaElemento::Rechazo> RechazoDeRango(
    const Formulario& f, const std::function<bool(const Control&)>& no_leida = {});

// The refusal of a quantity that must be greater than zero (a spacing, a
// bar count), naming its box or picker.
VentanaElemento::Rechazo RechazoNoPositivo(const std::string& nombre);

// Bars and stirrups closer than this axis to axis cannot be placed (cm):
// the clear distance between bars is at least 2 cm (and at least the bar's
// diameter), so a smaller spacing is a typo that would pass any shear.
inline constexpr double kSeparacionMinimaBarrasCm = 2.0;
// A spacing box in cm admits kSeparacionMinimaBarrasCm..maximo.
Control& FijaRangoSeparacion(Control& c, double maximo, std::string rotulo);
// The refusal of a bar or stirrup spacing s (cm) above 0 and below
// kSeparacionMinimaBarrasCm, naming its box or picker; 0 and less are left to
// the windows' own "greater than zero" refusals.
std::optional<VentanaElemento::Rechazo> RechazoSeparacionBarras(const std::string& nombre,
                                                                double s_cm);
// The spacing (cm) a picker's box holds, none for a control without one or
// a text that is no number. Installed by the pickers (controls/pickers.h).
using SeparacionDePicker = std::function<std::optional<double>(Control&)>;
SeparacionDePicker InstalaSeparacionDePicker(SeparacionDePicker f);
// The first picker (in creation order, hidden ones included as in
// RechazoDeEleccion; not one the check writes) whose spacing no bars can
// have (RechazoSeparacionBarras).
std::optional<VentanaElemento::Rechazo> RechazoSeparacionPickers(const Formulario& f);

// The property of a control that holds no valid choice (a picker's count or
// diameter off its own lists, its spacing no number), "" when its choice is
// valid. Installed by the pickers (controls/pickers.h).
using EleccionNoValida = std::function<std::string(Control&)>;
EleccionNoValida InstalaEleccionNoValida(EleccionNoValida f);
// The first input control (in creation order) that holds no valid choice:
// a list with items and none chosen that the loader left so
// (kSinEleccion), a picker as above. A damaged data file leaves them so,
// and no check may read a default in their place. A list the check writes
// itself, or one that is hidden (an edition's list), is no input.
std::optional<VentanaElemento::Rechazo> RechazoDeEleccion(const Formulario& f);
// A box as a refusal names it: its caption, or its name when it has none.
std::string RotuloCaja(const Control& c);
// The refusal of a size, dimension or bar datum that cannot be negative,
// naming the first such box by the caption the user reads (`rotulo`),
// Msg(1870) and the closing line of one box, Msg(1995);
// `caja` is its internal name, for the log.
VentanaElemento::Rechazo RechazoMedidaNegativa(const std::string& rotulo,
                                               const std::string& caja = {});
// The same for a box: its caption (RotuloCaja) and its name.
VentanaElemento::Rechazo RechazoMedidaNegativa(const Control& c);
// The refusal's text for a box (RotuloCaja) and its range.
std::string TextoFueraDeRango(const Control& c);
// The first of the load boxes TxtQ(i), for i in `indices` in their order,
// that holds a negative number, refused with Msg(1693) and the box's name:
// a gravity load the check does not model upward, shown before anything
// is asked or written.
std::optional<VentanaElemento::Rechazo> RechazoCargaNegativa(Formulario& f,
                                                      std::initializer_list<int> indices);

// The command strip every element window has at its top left: CALCULAR,
// Listado, SALIR and the help button, at their usual places (twips).
void DeclaraTiraComandos(Formulario& f);

// The typed calculation contract (see the top of this file). Entrada may
// carry the work data the calculation needs besides the window's inputs.
template <class Entrada, class Resultado>
class VentanaCalculo : public VentanaElemento {
 public:
  using VentanaElemento::VentanaElemento;
  using Lectura = std::variant<Entrada, Rechazo>;
  using Calculado = std::variant<Resultado, Rechazo>;

  // The input and result of the last Calculate that got past the refusals
  // (empty before, and after a refusal).
  const std::optional<Entrada>& UltimaEntrada() const { return entrada_; }
  const std::optional<Resultado>& UltimoResultado() const { return resultado_; }

 protected:
  // 1. The input from the window model (and the work), or a refusal.
  virtual Lectura LeeEntrada(Formulario& f) = 0;
  // 2. The element's pure calculation, or its refusal.
  virtual Calculado CalculaElemento(const Entrada& e) = 0;
  // Boxes that inform (never refuse): after every refusal, before the
  // overwrite question.
  virtual void Informa(const Entrada&, const Resultado&) {}
  // 3. The result into the window (the result boxes were cleared).
  virtual void EscribeResultado(Formulario& f, const Entrada& e, const Resultado& r) = 0;
  // The warnings of the result as the box shows them (none by default).
  virtual std::vector<std::string> Avisos(const Resultado&) { return {}; }
  // 4. The listing, written to `ruta`; false when it could not be written.
  virtual bool EscribeListado(Formulario& f, const std::string& ruta, const Entrada& e,
                              const Resultado& r) = 0;

 private:
  void AlRechazar() final {
    entrada_.reset();
    resultado_.reset();
  }
  std::optional<Rechazo> Valida(Formulario& f) final {
    entrada_.reset();
    resultado_.reset();
    Lectura l = LeeEntrada(f);
    if (auto* r = std::get_if<Rechazo>(&l)) return std::move(*r);
    Calculado c = CalculaElemento(std::get<Entrada>(l));
    if (auto* r = std::get_if<Rechazo>(&c)) return std::move(*r);
    entrada_ = std::move(std::get<Entrada>(l));
    resultado_ = std::move(std::get<Resultado>(c));
    Informa(*entrada_, *resultado_);
    return std::nullopt;
  }
  bool Calculo(Formulario& f, const std::string& listado) final {
    EscribeResultado(f, *entrada_, *resultado_);
    MuestraAvisosElemento(Avisos(*resultado_));
    return EscribeListado(f, listado, *entrada_, *resultado_);
  }
  std::optional<Entrada> entrada_;
  std::optional<Resultado> resultado_;
};

// A sound bound of the self-check harness (Autocomprobacion::Cota) read
// from the last Calculate of window class V: `f(entrada, resultado)` gives
// the breach or nothing; nothing is checked before a Calculate.
template <class V, class F>
Autocomprobacion::FuncionCota CotaDeUltimoCalculo(F f) {
  return [f](const VentanaElemento& v) -> std::optional<std::string> {
    const auto& w = static_cast<const V&>(v);
    if (!w.UltimaEntrada() || !w.UltimoResultado()) return std::nullopt;
    return f(*w.UltimaEntrada(), *w.UltimoResultado());
  };
}

// A figure of the self-check harness (Autocomprobacion::Figura) read from
// the last Calculate of window class V: `f(entrada, resultado)`; nothing
// before a Calculate.
template <class V, class F>
Autocomprobacion::FuncionFigura FiguraDeUltimoCalculo(F f) {
  return [f](const VentanaElemento& v) -> std::optional<double> {
    const auto& w = static_cast<const V&>(v);
    if (!w.UltimaEntrada() || !w.UltimoResultado()) return std::nullopt;
    return f(*w.UltimaEntrada(), *w.UltimoResultado());
  };
}

// The condition of a declared rise (Autocomprobacion::DatoAccion::Cuando)
// from the last Calculate of window class V: `f(entrada, resultado)`;
// false before a Calculate.
template <class V, class F>
std::function<bool(const Formulario&)> CuandoDeUltimoCalculo(F f) {
  return [f](const Formulario& v) {
    const auto* w = dynamic_cast<const V*>(&v);
    if (!w || !w->UltimaEntrada() || !w->UltimoResultado()) return false;
    return static_cast<bool>(f(*w->UltimaEntrada(), *w->UltimoResultado()));
  };
}

}  // namespace zv
