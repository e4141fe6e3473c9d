#pragma once
// The headless window model. A Formulario holds a window's controls in one
// fixed creation order, addressed by name (case-insensitive, as the classic
// forms runtime does) and, for control arrays, by index. Window logic,
// element data files and language packs work on it; a Qt view only mirrors
// it (core/ui/vista_formulario.h).
//
// Firing rule for changes (one place: Control::Fija* in formulario.cpp):
//   text          -> Change, when the new text differs;
//   list index    -> Click, when the index changes (combo and list box);
//   check value   -> Click, when the value changes (also from inside its own
//                    Click, which then runs again);
//   option True   -> Click, when it was False; the other options of the same
//                    container become False without firing;
//   option False  -> nothing;
//   picker property (NumBarras, Diametro, ...) -> Cambio, when it differs.
// User actions (UsuarioEscribe, UsuarioPulsa, ...) go through the same
// setters, so a user's change and a change by code fire alike. A user's click
// on a check box goes 0->1, 1->0 and 2->0.
//
// Usage:
//   Formulario f("frmVigHorm");
//   f.Crea("TextBox", "txtTitulo").FijaText("Viga 1");
//   for (int i = 0; i <= 8; ++i) f.Crea("TextBox", "TxtQ", i);
//   f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1"});
//   f.On("CmbPlanta", Evento::Click, [&] { if (!Cargando) ...; });
//   f.On("TxtQ", Evento::Change, [&](Control& c) { ... c.Index() ... });
//   f("TxtQ", 3).FijaText("2.5");          // fires TxtQ's Change handler
//   int k = f["CmbPlanta"].ListIndex();
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv {

// Set while code fills a window from a file or from defaults, so that the
// handlers that test it do nothing.
extern bool Cargando;

// Sets Cargando for a scope and restores the value it had, also when a
// handler's error leaves the scope early.
class MarcaCargando {
 public:
  MarcaCargando() : antes_(Cargando) { Cargando = true; }
  ~MarcaCargando() { Cargando = antes_; }
  MarcaCargando(const MarcaCargando&) = delete;
  MarcaCargando& operator=(const MarcaCargando&) = delete;

 private:
  bool antes_;
};

enum class Evento {
  Click,
  DblClick,
  Change,
  KeyPress,
  KeyDown,
  KeyUp,
  GotFocus,
  LostFocus,
  MouseDown,
  MouseUp,
  MouseMove,
  Cambio,
  Scroll,
  // Window events (handlers attached with OnForm).
  Load,
  Activate,
  Resize,
  QueryUnload,
  Unload
};

// What a handler receives beyond the control: key codes can be changed
// (KeyAscii = 0 discards a typed character), Cancel stops an unload.
struct ArgsEvento {
  int KeyAscii = 0;  // KeyPress: character code (Windows-1252)
  int KeyCode = 0;   // KeyDown/KeyUp: key code (46 = Delete)
  int Shift = 0;     // 1 Shift, 2 Ctrl, 4 Alt
  int Button = 0;    // mouse: 1 left, 2 right, 4 middle
  float X = 0, Y = 0;
  bool Cancel = false;
};

// Which part of a control's state changed, for the view.
enum class Aspecto {
  Text,
  Lista,
  ListIndex,
  Seleccion,
  Value,
  Caption,
  ToolTip,
  Visible,
  Enabled,
  Locked,
  Colores,
  Propiedad,
  Columnas,
  Pestanas,
  Geometria,
  ZOrden,  // brought to the front (ZOrder 0) or sent to the back
  Foco     // the control received the focus by code
};

class Formulario;
class Control;

// Per-kind behaviour of a control whose properties need more than storing
// (the pickers recompute their choice). Keep state in the control's own
// properties: one extension may serve many controls and array copies.
class ExtensionControl {
 public:
  virtual ~ExtensionControl() = default;
  // Sets prop to valor on c; return false to let the plain rule store it.
  // An extension that handles it stores through Control::GuardaPropiedad.
  virtual bool FijaPropiedad(Control& c, const std::string& prop, const std::string& valor) = 0;
  // A member loaded at run time (Formulario::Load) copies base. An extension
  // with per-control state returns its own copy for nuevo; nullptr (the
  // default) shares this one.
  virtual std::shared_ptr<ExtensionControl> CopiaPara(Control& /*nuevo*/) { return nullptr; }
};

// Extensions attached to every control of a kind when Formulario::Crea makes
// it (the pickers register theirs). Registering again replaces the factory.
using FabricaExtension = std::function<std::shared_ptr<ExtensionControl>(Control&)>;
void RegistraExtension(const std::string& kind, FabricaExtension fabrica);

class Control {
 public:
  Control(Formulario& f, std::string kind, std::string name, int index);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Formulario& Form() const { return *form_; }
  const std::string& Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 when not a member of a control array
  bool EsDeArray() const { return index_ >= 0; }
  // "TxtQ(3)" or "txtTitulo", for messages.
  std::string NombreCompleto() const;

  // --- state (reading never fires) ---
  const std::string& Text() const {
    if (lecturas_) lecturas_->push_back(this);
    return text_;
  }
  const std::string& Caption() const { return caption_; }
  const std::string& ToolTipText() const { return X().tooltip; }
  const std::string& Tag() const { return X().tag; }
  int Value() const { return value_; }  // check 0/1/2; option and menu 0/1
  bool Checked() const { return value_ != 0; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  bool Locked() const { return locked_; }
  std::uint32_t BackColor() const { return back_; }
  std::uint32_t ForeColor() const { return fore_; }
  const std::string& Container() const { return container_; }
  bool MultiSelect() const { return multiselect_; }
  // Position and size in the window's own units (twips), for views and sketches.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  int ListCount() const { return static_cast<int>(X().items.size()); }
  int ListIndex() const {
    if (lecturas_) lecturas_->push_back(this);
    return listindex_;
  }
  // Item i (from 0); AppError 381 outside the list.
  const std::string& List(int i) const;
  const std::vector<std::string>& Items() const { return X().items; }
  bool Selected(int i) const;
  // List-view column headers and tab-strip tabs, numbered from 1.
  int ColumnCount() const { return static_cast<int>(X().columnas.size()); }
  const std::string& Columna(int n) const;
  int TabCount() const { return static_cast<int>(X().pestanas.size()); }
  const std::string& PestanaCaption(int n) const;
  const std::string& PestanaToolTip(int n) const;

  // The values a numeric box admits, as its window declares them (none for
  // boxes that are not numbers).
  struct Rango {
    double minimo = 0, maximo = 0;
    std::string rotulo;  // how a refusal names the box (its name when empty)
    // Texts that are no number and that the window reads with a meaning of
    // its own (compared without regard to case and blanks; "" for a box
    // whose empty text means something else than 0): the framework leaves
    // them to the window's refusals.
    std::vector<std::string> propios;
    // An empty box reads 0 where the range admits 0 (an empty load box is
    // no load); false where the quantity has no "none" and an empty box is
    // refused all the same.
    bool vacia_es_cero = true;
    // What the figure is: an action on the element (a load, a moment, an
    // axial or shear force, a surcharge the user types), or anything else
    // (a size, a capacity, a strength, a soil figure). Its SI factor cannot
    // tell them apart (an anchor's capacity and a load are both forces);
    // the self-check harness holds every action box shown to a declared
    // action.
    enum class Clase : std::uint8_t { Otra, Accion };
    Clase clase = Clase::Otra;
  };
  const std::optional<Rango>& RangoAdmitido() const { return rango_; }
  bool EsAccion() const { return rango_ && rango_->clase == Rango::Clase::Accion; }

  // How Calculate takes a control as input (core/ventana_elemento.h): by
  // its state (an input while it and its frames show, enabled and not
  // locked); in a panel (its own state counts, not its frames': a panel
  // opened over the window and closed again is read all the same); read
  // whatever it shows; or written by the check itself (never an input: no
  // choice in it is no fault of the user's).
  enum class Uso : std::uint8_t { PorEstado, EnPanel, LeidaOculta, DelCalculo };
  Uso UsoEnCalculo() const { return uso_; }

  // Picker and other named properties ("NumBarras", "Diametro", ...); "" when unset.
  const std::string& Prop(const std::string& nombre) const;
  const std::map<std::string, std::string>& Props() const { return props_; }

  // --- setters by code; they fire per the rule above and return *this ---
  Control& FijaText(std::string t);
  Control& FijaListIndex(int i);           // -1..ListCount()-1, else AppError 380
  Control& FijaValue(int v);               // check 0..2 (else 380); option nonzero = True
  Control& FijaSelected(int i, bool sel);  // list box item selection
  // Every item of a multi-select list box selected or not, with one
  // notification and no Click (a whole list ticked at once); ListIndex
  // stays. AppError 380 on a list that is not multi-select.
  Control& FijaSeleccionTodos(bool sel);
  Control& FijaProp(const std::string& nombre, std::string valor);  // fires Cambio
  // Setters that fire nothing.
  Control& FijaCaption(std::string t);
  Control& FijaToolTip(std::string t);
  Control& FijaTag(std::string t);
  Control& FijaVisible(bool v);
  Control& FijaEnabled(bool v);
  Control& FijaLocked(bool v);
  Control& FijaBackColor(std::uint32_t c);
  Control& FijaForeColor(std::uint32_t c);
  Control& FijaContainer(std::string nombre);
  Control& FijaMultiSelect(bool v);
  Control& FijaGeometria(int left, int top, int width, int height);
  Control& FijaRango(double minimo, double maximo, std::string rotulo = {});
  // The texts the window reads itself (Rango::propios); a box with a range.
  Control& FijaTextosPropios(std::vector<std::string> textos);
  // An empty text refused though the range admits 0 (Rango::vacia_es_cero).
  Control& RechazaVacia();
  // The box holds an action (Rango::Clase::Accion); a box with a range.
  Control& MarcaAccion();
  Control& FijaUso(Uso u) {
    uso_ = u;
    return *this;
  }
  // 0 brings the control in front of its siblings, 1 sends it behind them.
  Control& ZOrder(int posicion = 0);
  int PosicionZ() const { return z_; }
  // Gives the control the focus (LostFocus, GotFocus as Formulario::Enfoca).
  void SetFocus();
  // List contents. Replacing or clearing the list sets ListIndex to -1
  // without firing, as the classic list boxes do.
  Control& FijaLista(std::vector<std::string> items);
  Control& AddItem(std::string t, int pos = -1);
  Control& RemoveItem(int i);
  Control& Clear();
  Control& FijaItem(int i, std::string t);  // AppError 381 outside the list
  Control& FijaColumnas(std::vector<std::string> cabeceras);
  Control& FijaColumna(int n, std::string t);  // n from 1; AppError 381 outside
  Control& FijaPestanas(std::vector<std::string> captions);
  Control& FijaPestanaCaption(int n, std::string t);
  Control& FijaPestanaToolTip(int n, std::string t);

  // While set, every control whose text or list index is read is added to
  // it: the element framework notes what a window's own steps read
  // (VentanaElemento::LecturasDelCalculo). Null otherwise.
  static std::vector<const Control*>* lecturas_;

  // Stores a property without the rule, for extensions; notifies the view.
  void GuardaPropiedad(const std::string& nombre, std::string valor);
  void FijaExtension(std::shared_ptr<ExtensionControl> e) { extension_ = std::move(e); }
  ExtensionControl* Extension() const { return extension_.get(); }

  // --- what a user does (views and tests call these) ---
  // Replaces the whole text (a paste, or the widget's edited text): Change.
  void UsuarioEscribe(std::string t);
  // Types character by character: KeyPress for each (a handler may discard
  // it with KeyAscii = 0), then the character is added and Change fires.
  void UsuarioTeclea(std::string_view utf8);
  // A click: check box 0->1, 1->0, 2->0; option becomes True; list/combo
  // nothing more; then buttons, labels, frames, menus fire Click.
  void UsuarioPulsa();
  void UsuarioElige(int i);  // picks item i of a combo or list: Click if it changes
  void UsuarioDobleClick();
  void UsuarioTecla(int keycode, int shift = 0);  // KeyDown then KeyUp
  // Returns the character code after the KeyPress handlers (0 = discarded).
  int UsuarioKeyPress(int ascii);

  // Fires event e of this control with args, honouring the nesting guard.
  void Dispara(Evento e);
  void Dispara(Evento e, ArgsEvento& a);

 private:
  friend class Formulario;
  void Notifica(Aspecto a);
  void CopiaDe(const Control& c);
  Control& FijaDesdeUno(std::vector<std::string>& v, int n, std::string t, Aspecto a);

  Formulario* form_;
  std::string kind_, name_;
  int index_;
  std::string text_, caption_, container_;
  int value_ = 0;
  bool visible_ = true, enabled_ = true, locked_ = false, multiselect_ = false;
  std::uint32_t back_ = 0x8000000F, fore_ = 0x80000012;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0, z_ = 0;
  int listindex_ = -1;
  // What only some kinds hold (lists, grids, tabs, tips), apart: a window
  // may declare thousands of drawing lines, and every byte of each is memory
  // a short-lived headless run must fault in.
  struct Extra {
    std::string tooltip, tag;
    std::vector<std::string> items;
    std::vector<bool> selected;
    std::vector<std::string> columnas, pestanas, pestanas_tip;
  };
  std::unique_ptr<Extra> extra_;
  const Extra& X() const;
  Extra& XM();
  std::map<std::string, std::string> props_;
  std::shared_ptr<ExtensionControl> extension_;
  std::optional<Rango> rango_;
  Uso uso_ = Uso::PorEstado;
};

// A view (or anything else) that mirrors the model.
class ObservadorFormulario {
 public:
  virtual ~ObservadorFormulario() = default;
  virtual void ControlCambiado(Control&, Aspecto) {}
  virtual void ControlCreado(Control&) {}
  virtual void FormularioCambiado(Aspecto) {}  // Caption, Visible
  virtual void FormularioDescargado() {}
  // The model is going: a view whose deletion is still pending must no
  // longer be found for it (a later model may take the same address).
  virtual void FormularioDestruido() {}
};

class Formulario {
 public:
  using Manejador = std::function<void(Control&, ArgsEvento&)>;
  using ManejadorForm = std::function<void(ArgsEvento&)>;

  explicit Formulario(std::string nombre);
  virtual ~Formulario();
  Formulario(const Formulario&) = delete;
  Formulario& operator=(const Formulario&) = delete;

  const std::string& Nombre() const { return nombre_; }
  const std::string& Caption() const { return caption_; }
  void FijaCaption(std::string t);
  bool Visible() const { return visible_; }

  // --- declaring controls ---
  // Adds a control at the end of the creation order. A name may hold either
  // one plain control or an array; a duplicate raises AppError 360.
  Control& Crea(std::string kind, std::string name, int index = -1);
  // Declaring with a place: geometry in twips inside `contenedor` (empty:
  // the window itself), as the window's layout gives it.
  struct Caja {
    int left = 0, top = 0, width = 0, height = 0;
  };
  Control& CreaEn(std::string kind, std::string name, int index, const std::string& contenedor,
                  Caja caja);
  // A label with its caption (the usual label height unless given).
  Control& CreaRotulo(std::string name, int index, const std::string& contenedor,
                      std::string caption, int left, int top, int width, int height = 240);
  // A numeric text box: its default text and the values it admits.
  Control& CreaNumero(std::string name, int index, const std::string& contenedor, Caja caja,
                      std::string defecto, double minimo, double maximo,
                      std::string rotulo = {});
  // The window's design size (twips), which its views take.
  void FijaTamano(int ancho, int alto) { ancho_ = ancho, alto_ = alto; }
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  // Grows a control array at run time: the new member is a hidden copy of
  // the array's lowest member (texts, list and properties included).
  // AppError 360 when the member exists, 9 when the array does not.
  Control& Load(const std::string& name, int index);

  // --- addressing ---
  // Unknown name: AppError 9 (a logic bug), name in the message. A plain
  // control asked with an index, or an array without one: AppError 343;
  // a missing member: AppError 340.
  Control& C(std::string_view name, int index = -1);
  const Control& C(std::string_view name, int index = -1) const;
  Control& operator()(std::string_view name, int index = -1) { return C(name, index); }
  Control& operator[](std::string_view name) { return C(name); }
  // nullptr instead of an error.
  Control* Busca(std::string_view name, int index = -1);
  // By the name a control gives as its container or in a property: "Name"
  // or an array's member "Name(i)"; nullptr when there is none.
  Control* BuscaNombreCompleto(std::string_view nombre);
  const Control* BuscaNombreCompleto(std::string_view nombre) const;
  bool Existe(std::string_view name, int index = -1) const;
  bool EsArray(std::string_view name) const;
  // Members of an array, by increasing index (empty when the name is unknown).
  std::vector<Control*> Array(std::string_view name);
  int LBound(std::string_view name) const;  // AppError 9 when unknown
  int UBound(std::string_view name) const;
  // All controls in creation order.
  const std::vector<std::unique_ptr<Control>>& Controles() const { return controles_; }
  // The controls of one kind, in creation order ("every combo box of the window").
  std::vector<Control*> DeTipo(std::string_view kind) const;
  // The controls the element data file stores, in file order (the writer
  // keeps those of the kinds it stores): every control in creation order,
  // unless a window's files list theirs in an order of their own, so that
  // they match the files its earlier versions wrote.
  virtual std::vector<const Control*> ControlesDelFichero() const;
  // A member of one of the window's arrays that its earlier versions
  // created and saved and this one no longer has: the loader skips it
  // without a word, as it does a name the window lacks altogether.
  virtual bool ControlRetirado(std::string_view /*nombre*/, int /*indice*/) const { return false; }

  // --- handlers ---
  // A handler is attached to a name and serves every member of an array,
  // those loaded later included. A later On for the same name and event
  // replaces the earlier one. Three forms: f(), f(Control&), f(Control&, ArgsEvento&).
  void On(std::string_view name, Evento e, Manejador h);
  void On(std::string_view name, Evento e, std::function<void(Control&)> h);
  void On(std::string_view name, Evento e, std::function<void()> h);
  void OnForm(Evento e, ManejadorForm h);
  void OnForm(Evento e, std::function<void()> h);
  bool TieneManejador(std::string_view name, Evento e) const;

  // --- lifecycle ---
  // Load: registers the window among the loaded ones and fires Load (once).
  void Carga();
  bool Cargado() const { return cargado_; }
  // Show/Hide set Visible (loading first when needed).
  void Show();
  void Hide();
  // Unload: QueryUnload and Unload may cancel (ArgsEvento::Cancel). Returns
  // false when cancelled. The window leaves the registry and views close.
  bool Descarga();

  // The control that has the focus (nullptr when none); Enfoca fires
  // LostFocus on the old one and GotFocus on the new one.
  Control* ActiveControl() const { return activo_; }
  void Enfoca(Control& c);

  void Observa(ObservadorFormulario* o);
  void DejaDeObservar(ObservadorFormulario* o);

 private:
  friend class Control;
  void Notifica(Control& c, Aspecto a);
  void NotificaForm(Aspecto a);
  void DisparaControl(Control& c, Evento e, ArgsEvento& a);

  std::string nombre_, caption_;
  bool visible_ = false, cargado_ = false;
  std::vector<std::unique_ptr<Control>> controles_;
  // The members of one name: by increasing index, and by index (a window
  // may declare thousands of members, e.g. the lines of a graph).
  struct Miembros {
    std::vector<Control*> orden;
    std::unordered_map<int, Control*> por_indice;
    Control* Con(int index) const {
      auto it = por_indice.find(index);
      return it == por_indice.end() ? nullptr : it->second;
    }
  };
  const Miembros* Grupo(std::string_view name) const;
  std::map<std::string, Miembros, std::less<>> por_nombre_;  // lower-case name -> members
  std::map<std::string, bool, std::less<>> es_array_;
  std::map<std::pair<std::string, Evento>, Manejador> manejadores_;
  std::map<Evento, ManejadorForm> manejadores_form_;
  std::vector<ObservadorFormulario*> observadores_;
  Control* activo_ = nullptr;
  int profundidad_ = 0;
  int ancho_ = 0, alto_ = 0;
};

// --- the registry of loaded windows and the window helpers ---
const std::vector<Formulario*>& FormulariosCargados();
// True when f is one of the loaded windows (compared by identity).
bool FormCargado(const Formulario& f);
// Marks as selected every item of list equal to texto (exactly, case
// included); in a single-selection list the last equal one stays selected.
void SeleccionaEnLista(Control& lista, const std::string& texto);
// The chosen item's text of a combo or list box; "" when none is chosen or
// the window has no such control.
std::string TextoElegido(const Formulario& f, std::string_view nombre);
// True when the control can be reached (it exists); its Visible value is
// not looked at.
bool EsVisible(const Formulario& f, std::string_view name, int index = -1);
// Unloads every loaded window but keep.
void DescargaFormularios(const Formulario& keep);
// Kept for the load sequence of the element windows; does nothing.
void VerificaFormsAbiertos(const Formulario& f);

}  // namespace zv
