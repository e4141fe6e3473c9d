/*
 * A model of form windows and their controls that keeps their state and runs their events without
 * drawing anything. Formulario owns its Controls and finds them by lower-cased name plus an index
 * (-1 for a lone control, 0 and up for a control array). Each setter on a Control stores its value
 * and, only when the value changes, tells the form's observers through Formulario::Notifica.
 * FijaText, FijaListIndex, FijaValue, FijaSelected and FijaProp also fire an event, which
 * DisparaControl passes to the one handler registered for that name and event. A static registry
 * lists the loaded forms: Carga adds a form and runs Load; Descarga runs QueryUnload and Unload
 * and then removes it.
 */
#include "core/formulario.h"

#include <cmath>

#include <algorithm>

#include "core/app_error.h"
#include "core/cp1252.h"

namespace zv {

bool Cargando = false;

namespace {

// Lowers ASCII A-Z only; every other byte, including each byte of a UTF-8 sequence, passes through
// unchanged. The result is the key for por_nombre_, es_array_ and manejadores_, so names match
// regardless of case only in their ASCII letters.
std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& ch : r)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return r;
}

// A function-local static, built on first call, so registration from any translation unit finds it
// ready. It maps a control kind to the factory that Crea calls for each new control of that kind.
std::map<std::string, FabricaExtension>& Extensiones() {
  static std::map<std::string, FabricaExtension> m;
  return m;
}

// Loaded forms: Carga appends, while Descarga and the destructor erase, so the list never keeps a
// destroyed form.
std::vector<Formulario*>& Registro() {
  static std::vector<Formulario*> r;
  return r;
}

// Handlers that set values that fire handlers can recurse without end (a
// check box toggled inside its own Click). The classic runtime stopped with
// "Out of stack space"; so do we, instead of overflowing the real stack.
constexpr int kProfundidadMaxima = 200;

// Error 381 names the index and the control; [[noreturn]] lets each range check simply fall
// through to the read after it.
[[noreturn]] void ErrorLista(const Control& c, int i) {
  throw AppError(381, "Elemento " + std::to_string(i) + " inexistente en " + c.NombreCompleto(),
                 c.Form().Nombre());
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Formulario& f, std::string kind, std::string name, int index)
    : form_(&f), kind_(std::move(kind)), name_(std::move(name)), index_(index) {}

// Index 3 of "Txt" gives "Txt(3)", index -1 gives "Txt"; BuscaNombreCompleto parses this form
// back.
std::string Control::NombreCompleto() const {
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

// List and Selected count from 0; Columna and the tab accessors below count from 1.
const std::string& Control::List(int i) const {
  if (i < 0 || i >= ListCount()) ErrorLista(*this, i);
  return X().items[static_cast<size_t>(i)];
}

bool Control::Selected(int i) const {
  if (i < 0 || i >= ListCount()) ErrorLista(*this, i);
  return X().selected[static_cast<size_t>(i)];
}

const std::string& Control::Columna(int n) const {
  if (n < 1 || n > ColumnCount()) ErrorLista(*this, n);
  return X().columnas[static_cast<size_t>(n - 1)];
}

const std::string& Control::PestanaCaption(int n) const {
  if (n < 1 || n > TabCount()) ErrorLista(*this, n);
  return X().pestanas[static_cast<size_t>(n - 1)];
}

const std::string& Control::PestanaToolTip(int n) const {
  if (n < 1 || n > TabCount()) ErrorLista(*this, n);
  return X().pestanas_tip[static_cast<size_t>(n - 1)];
}

// A missing property yields a static empty string, which gives a lasting reference without
// inserting anything into props_.
const std::string& Control::Prop(const std::string& nombre) const {
  static const std::string vacio;
  auto it = props_.find(nombre);
  return it == props_.end() ? vacio : it->second;
}

void Control::Notifica(Aspecto a) { form_->Notifica(*this, a); }

void Control::Dispara(Evento e) {
  ArgsEvento a;
  Dispara(e, a);
}

void Control::Dispara(Evento e, ArgsEvento& a) { form_->DisparaControl(*this, e, a); }

// --- the firing rule ---

Control& Control::FijaText(std::string t) {
  if (t == text_) return *this;
  text_ = std::move(t);
  Notifica(Aspecto::Text);
  Dispara(Evento::Change);
  return *this;
}

// The valid range is -1 (nothing chosen) to ListCount()-1: with 3 items, -1..2. In single
// selection the selected flags mirror the index. A ComboBox or ListBox takes the chosen item's
// text directly, not through FijaText, so no Change fires; only Click does.
Control& Control::FijaListIndex(int i) {
  if (i < -1 || i >= ListCount())
    throw AppError(err::InvalidProperty,
                   "ListIndex " + std::to_string(i) + " fuera de la lista de " + NombreCompleto(),
                   form_->Nombre());
  if (i == listindex_) return *this;
  listindex_ = i;
  if (!multiselect_) {
    std::fill(XM().selected.begin(), XM().selected.end(), false);
    if (i >= 0) XM().selected[static_cast<size_t>(i)] = true;
  }
  if (kind_ == "ComboBox" || kind_ == "ListBox")
    text_ = i >= 0 ? XM().items[static_cast<size_t>(i)] : std::string();
  Notifica(Aspecto::ListIndex);
  Dispara(Evento::Click);
  return *this;
}

Control& Control::FijaValue(int v) {
  // Option buttons form groups by equal container_. Clearing one (v 0) only notifies. Any non-zero
  // v stores 1 and clears the group's other set buttons, which are notified but get no Click. Only
  // the button being set fires Click.
  if (kind_ == "OptionButton") {
    if (v == 0) {
      if (value_ != 0) {
        value_ = 0;
        Notifica(Aspecto::Value);
      }
      return *this;
    }
    // Already set: no Click, so clicking a chosen option again fires nothing.
    if (value_ != 0) return *this;
    value_ = 1;
    for (auto& otro : form_->controles_) {
      if (otro.get() != this && otro->kind_ == "OptionButton" && otro->container_ == container_ &&
          otro->value_ != 0) {
        otro->value_ = 0;
        otro->Notifica(Aspecto::Value);
      }
    }
    Notifica(Aspecto::Value);
    Dispara(Evento::Click);
    return *this;
  }
  if (kind_ == "CheckBox") {
    // A check box holds 0, 1 or 2; anything else throws before the value changes.
    if (v < 0 || v > 2)
      throw AppError(err::InvalidProperty,
                     "Valor " + std::to_string(v) + " no admitido en " + NombreCompleto(),
                     form_->Nombre());
    if (v == value_) return *this;
    value_ = v;
    Notifica(Aspecto::Value);
    Dispara(Evento::Click);
    return *this;
  }
  // Menu check marks, toggle buttons and the like: stored, nothing fired.
  if (v != value_) {
    value_ = v;
    Notifica(Aspecto::Value);
  }
  return *this;
}

// In single selection this defers to FijaListIndex: selecting sets the index, and deselecting
// clears it only when i is the current item, otherwise nothing happens. In multiple selection the
// flag toggles, ListIndex moves to i and Click fires.
Control& Control::FijaSelected(int i, bool sel) {
  if (i < 0 || i >= ListCount()) ErrorLista(*this, i);
  if (!multiselect_) {
    if (sel) return FijaListIndex(i);
    if (i == listindex_) return FijaListIndex(-1);
    return *this;
  }
  if (XM().selected[static_cast<size_t>(i)] == sel) return *this;
  XM().selected[static_cast<size_t>(i)] = sel;
  listindex_ = i;
  Notifica(Aspecto::Seleccion);
  Dispara(Evento::Click);
  return *this;
}

// Changes every flag without firing Click. It returns early when all flags already match, which
// includes an empty list.
Control& Control::FijaSeleccionTodos(bool sel) {
  if (!multiselect_)
    throw AppError(err::InvalidProperty, NombreCompleto() + " no admite selección múltiple",
                   form_->Nombre());
  if (std::all_of(XM().selected.begin(), XM().selected.end(), [&](bool s) { return s == sel; }))
    return *this;
  XM().selected.assign(XM().selected.size(), sel);
  Notifica(Aspecto::Seleccion);
  return *this;
}

Control& Control::FijaProp(const std::string& nombre, std::string valor) {
  // The kind's extension sees the property first; when it takes it, nothing is stored here and
  // Cambio does not fire.
  if (extension_ && extension_->FijaPropiedad(*this, nombre, valor)) return *this;
  auto it = props_.find(nombre);
  if (it != props_.end() && it->second == valor) return *this;
  GuardaPropiedad(nombre, std::move(valor));
  Dispara(Evento::Cambio);
  return *this;
}

// Stores and notifies, but fires no Cambio.
void Control::GuardaPropiedad(const std::string& nombre, std::string valor) {
  props_[nombre] = std::move(valor);
  Notifica(Aspecto::Propiedad);
}

// --- setters that fire nothing ---

#define ZV_SETTER(Func, Tipo, campo, aspecto) \
  Control& Control::Func(Tipo v) {            \
    if (campo != v) {                         \
      campo = std::move(v);                   \
      Notifica(Aspecto::aspecto);             \
    }                                         \
    return *this;                             \
  }
// Each of these compares, stores and notifies only on a change, and none fires an event.
ZV_SETTER(FijaCaption, std::string, caption_, Caption)
ZV_SETTER(FijaVisible, bool, visible_, Visible)
ZV_SETTER(FijaEnabled, bool, enabled_, Enabled)
ZV_SETTER(FijaLocked, bool, locked_, Locked)
ZV_SETTER(FijaBackColor, std::uint32_t, back_, Colores)
ZV_SETTER(FijaForeColor, std::uint32_t, fore_, Colores)
#undef ZV_SETTER

Control& Control::FijaToolTip(std::string v) {
  // The read goes through X(), so an unset tooltip on a control without Extra allocates nothing;
  // XM() is called only to write a changed value.
  if (X().tooltip != v) {
    XM().tooltip = std::move(v);
    Notifica(Aspecto::ToolTip);
  }
  return *this;
}

Control& Control::FijaTag(std::string t) {
  // An empty tag on a control without Extra is skipped, since X() already reads an empty tag
  // there; the allocation stays lazy. It sends no notification.
  if (extra_ || !t.empty()) XM().tag = std::move(t);
  return *this;
}

// Without its own Extra, a control reads one shared, default-built Extra; lists, columns, tabs,
// tooltip and tag all live in Extra.
const Control::Extra& Control::X() const {
  static const Extra vacio;
  return extra_ ? *extra_ : vacio;
}

// Allocates Extra on the first write; every mutating path goes through here.
Control::Extra& Control::XM() {
  if (!extra_) extra_ = std::make_unique<Extra>();
  return *extra_;
}

Control& Control::FijaContainer(std::string nombre) {
  // Sends no notification; the container decides which option buttons FijaValue clears together.
  container_ = std::move(nombre);
  return *this;
}

Control& Control::FijaMultiSelect(bool v) {
  multiselect_ = v;
  return *this;
}

std::vector<const Control*>* Control::lecturas_ = nullptr;

Control& Control::FijaRango(double minimo, double maximo, std::string rotulo) {
  // Both ends finite: a range is what keeps infinities out of the checks.
  if (!(minimo <= maximo) || !std::isfinite(minimo) || !std::isfinite(maximo))
    throw AppError(err::InvalidProperty, "Rango no válido en " + NombreCompleto(), "FijaRango");
  Rango r;
  r.minimo = minimo;
  r.maximo = maximo;
  r.rotulo = std::move(rotulo);
  // A replaced range keeps the earlier texts, empty rule and class, so MarcaAccion, RechazaVacia
  // and FijaTextosPropios survive a new FijaRango. Each of them needs a range already set.
  if (rango_) {
    r.propios = std::move(rango_->propios);
    r.vacia_es_cero = rango_->vacia_es_cero;
    r.clase = rango_->clase;
  }
  rango_ = std::move(r);
  return *this;
}

Control& Control::MarcaAccion() {
  if (!rango_)
    throw AppError(err::InvalidProperty, "Sin rango en " + NombreCompleto(), "MarcaAccion");
  rango_->clase = Rango::Clase::Accion;
  return *this;
}

Control& Control::RechazaVacia() {
  if (!rango_) throw AppError(err::InvalidProperty, "Sin rango en " + NombreCompleto(), "RechazaVacia");
  rango_->vacia_es_cero = false;
  return *this;
}

Control& Control::FijaTextosPropios(std::vector<std::string> textos) {
  if (!rango_)
    throw AppError(err::InvalidProperty, "Sin rango en " + NombreCompleto(), "FijaTextosPropios");
  rango_->propios = std::move(textos);
  return *this;
}

Control& Control::FijaGeometria(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notifica(Aspecto::Geometria);
  return *this;
}

// Only 0 or not 0 counts: any non-zero position is stored as 1.
Control& Control::ZOrder(int posicion) {
  z_ = posicion == 0 ? 0 : 1;
  Notifica(Aspecto::ZOrden);
  return *this;
}

void Control::SetFocus() { form_->Enfoca(*this); }

// New items start unselected and ListIndex goes to -1 without a Click; text_ is left as it was.
Control& Control::FijaLista(std::vector<std::string> items) {
  XM().items = std::move(items);
  XM().selected.assign(XM().items.size(), false);
  listindex_ = -1;
  Notifica(Aspecto::Lista);
  return *this;
}

Control& Control::AddItem(std::string t, int pos) {
  // pos -1 appends; any other position must be from 0 to ListCount().
  if (pos < -1 || pos > ListCount())
    throw AppError(5, "Posición " + std::to_string(pos) + " no válida en " + NombreCompleto(),
                   form_->Nombre());
  if (pos < 0) pos = ListCount();
  XM().items.insert(XM().items.begin() + pos, std::move(t));
  XM().selected.insert(XM().selected.begin() + pos, false);
  // Keeps the index on the same item: with ListIndex 2, inserting at 1 makes it 3. The insert
  // fires no event.
  if (listindex_ >= pos) ++listindex_;
  Notifica(Aspecto::Lista);
  return *this;
}

Control& Control::RemoveItem(int i) {
  if (i < 0 || i >= ListCount())
    throw AppError(5, "Posición " + std::to_string(i) + " no válida en " + NombreCompleto(),
                   form_->Nombre());
  XM().items.erase(XM().items.begin() + i);
  XM().selected.erase(XM().selected.begin() + i);
  // Removing the current item leaves no selection; items after it shift down by one. text_ is not
  // touched.
  if (listindex_ == i)
    listindex_ = -1;
  else if (listindex_ > i)
    --listindex_;
  Notifica(Aspecto::Lista);
  return *this;
}

Control& Control::Clear() { return FijaLista({}); }

Control& Control::FijaItem(int i, std::string t) {
  if (i < 0 || i >= ListCount()) ErrorLista(*this, i);
  XM().items[static_cast<size_t>(i)] = std::move(t);
  // Keeps a list's text in step when its current item is renamed, without firing Change.
  if ((kind_ == "ComboBox" || kind_ == "ListBox") && i == listindex_)
    text_ = XM().items[static_cast<size_t>(i)];
  Notifica(Aspecto::Lista);
  return *this;
}

Control& Control::FijaColumnas(std::vector<std::string> cabeceras) {
  XM().columnas = std::move(cabeceras);
  Notifica(Aspecto::Columnas);
  return *this;
}

// The shared 1-based setter for columns, tab captions and tab tooltips; n is checked against that
// vector's own size.
Control& Control::FijaDesdeUno(std::vector<std::string>& v, int n, std::string t, Aspecto a) {
  if (n < 1 || n > static_cast<int>(v.size())) ErrorLista(*this, n);
  v[static_cast<size_t>(n - 1)] = std::move(t);
  Notifica(a);
  return *this;
}

Control& Control::FijaColumna(int n, std::string t) {
  return FijaDesdeUno(XM().columnas, n, std::move(t), Aspecto::Columnas);
}

Control& Control::FijaPestanas(std::vector<std::string> captions) {
  // Tooltips are sized from captions before the captions are moved in; the reverse order would
  // read a moved-from size.
  XM().pestanas_tip.assign(captions.size(), std::string());
  XM().pestanas = std::move(captions);
  Notifica(Aspecto::Pestanas);
  return *this;
}

Control& Control::FijaPestanaCaption(int n, std::string t) {
  return FijaDesdeUno(XM().pestanas, n, std::move(t), Aspecto::Pestanas);
}

Control& Control::FijaPestanaToolTip(int n, std::string t) {
  return FijaDesdeUno(XM().pestanas_tip, n, std::move(t), Aspecto::Pestanas);
}

// Used by Load to clone an array's base. It skips kind, name and index, which Crea already set,
// and it sends no notifications.
void Control::CopiaDe(const Control& c) {
  text_ = c.text_;
  caption_ = c.caption_;
  container_ = c.container_;
  value_ = c.value_;
  enabled_ = c.enabled_;
  locked_ = c.locked_;
  multiselect_ = c.multiselect_;
  rango_ = c.rango_;
  uso_ = c.uso_;
  back_ = c.back_;
  fore_ = c.fore_;
  left_ = c.left_;
  top_ = c.top_;
  width_ = c.width_;
  height_ = c.height_;
  // Extra is deep-copied so the clone's lists change on their own.
  extra_ = c.extra_ ? std::make_unique<Extra>(*c.extra_) : nullptr;
  listindex_ = c.listindex_;
  props_ = c.props_;
  extension_ = c.extension_;
  // The extension is shared unless CopiaPara returns one for the copy.
  if (extension_)
    if (auto propia = extension_->CopiaPara(*this)) extension_ = std::move(propia);
  // A loaded copy of an option must not join its group selected.
  if (kind_ == "OptionButton") value_ = 0;
  // A loaded copy starts hidden.
  visible_ = false;
}

// --- user actions ---

void Control::UsuarioEscribe(std::string t) {
  // Typing into a disabled or locked box is dropped; otherwise it goes through FijaText, so Change
  // fires.
  if (!enabled_ || locked_) return;
  FijaText(std::move(t));
}

// The KeyPress handler may rewrite KeyAscii; the returned value is the key that gets through, and
// 0 means swallowed. A disabled control returns 0 without firing.
int Control::UsuarioKeyPress(int ascii) {
  if (!enabled_) return 0;
  ArgsEvento a;
  a.KeyAscii = ascii;
  Dispara(Evento::KeyPress, a);
  return a.KeyAscii;
}

// Each UTF-8 code point becomes one CP1252 key ('?' when it has none) and runs its own KeyPress
// and Change. A locked box still fires KeyPress but keeps its text.
void Control::UsuarioTeclea(std::string_view utf8) {
  if (!enabled_) return;
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = SiguienteCodigo(utf8, pos);
    int b = ByteCp1252(cp);
    int k = UsuarioKeyPress(b < 0 ? '?' : b);
    if (k == 0 || locked_) continue;
    std::string t = text_;
    if (k == 8) {
      // Backspace removes the last character (a whole UTF-8 sequence).
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      if (!t.empty()) t.pop_back();
    } else {
      t += Cp1252AUtf8(std::string(1, static_cast<char>(k)));
    }
    FijaText(std::move(t));
  }
}

void Control::UsuarioPulsa() {
  if (!enabled_) return;
  if (kind_ == "CheckBox") {
    // Any non-zero value, 2 included, toggles to 0.
    FijaValue(value_ == 0 ? 1 : 0);
  } else if (kind_ == "OptionButton") {
    FijaValue(1);
  } else if (kind_ == "ComboBox" || kind_ == "ListBox") {
    // A click on a list is a choice: UsuarioElige.
  } else {
    Dispara(Evento::Click);
  }
}

// Multiple selection toggles the item; single selection sets the index, and choosing the current
// item fires nothing.
void Control::UsuarioElige(int i) {
  if (!enabled_) return;
  if (multiselect_) {
    FijaSelected(i, !Selected(i));
    return;
  }
  FijaListIndex(i);
}

void Control::UsuarioDobleClick() {
  if (!enabled_) return;
  Dispara(Evento::DblClick);
}

// KeyDown and KeyUp get separate arguments, so a KeyDown handler's edits never reach KeyUp.
void Control::UsuarioTecla(int keycode, int shift) {
  if (!enabled_) return;
  ArgsEvento a;
  a.KeyCode = keycode;
  a.Shift = shift;
  Dispara(Evento::KeyDown, a);
  ArgsEvento b;
  b.KeyCode = keycode;
  b.Shift = shift;
  Dispara(Evento::KeyUp, b);
}

// A null factory removes the kind's extension (tests of the bare model).
void RegistraExtension(const std::string& kind, FabricaExtension fabrica) {
  // Affects only controls created afterwards, since Crea looks the factory up once per control.
  if (fabrica) Extensiones()[kind] = std::move(fabrica);
  else Extensiones().erase(kind);
}

// ------------------------------------------------------------- Formulario

Formulario::Formulario(std::string nombre) : nombre_(std::move(nombre)), caption_(nombre_) {}

// Controls in creation order.
std::vector<const Control*> Formulario::ControlesDelFichero() const {
  std::vector<const Control*> v;
  v.reserve(controles_.size());
  for (const auto& c : controles_) v.push_back(c.get());
  return v;
}

Formulario::~Formulario() {
  // Iterates a copy, since an observer may deregister while told of the destruction.
  const auto observadores = observadores_;
  for (ObservadorFormulario* o : observadores) o->FormularioDestruido();
  auto& r = Registro();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Formulario::FijaCaption(std::string t) {
  if (t == caption_) return;
  caption_ = std::move(t);
  NotificaForm(Aspecto::Caption);
}

Control& Formulario::CreaEn(std::string kind, std::string name, int index,
                            const std::string& contenedor, Caja caja) {
  // The container is set before the geometry; an empty name leaves the control in none.
  Control& c = Crea(std::move(kind), std::move(name), index);
  if (!contenedor.empty()) c.FijaContainer(contenedor);
  return c.FijaGeometria(caja.left, caja.top, caja.width, caja.height);
}

Control& Formulario::CreaRotulo(std::string name, int index, const std::string& contenedor,
                                std::string caption, int left, int top, int width, int height) {
  return CreaEn("Label", std::move(name), index, contenedor, {left, top, width, height})
      .FijaCaption(std::move(caption));
}

Control& Formulario::CreaNumero(std::string name, int index, const std::string& contenedor,
                                Caja caja, std::string defecto, double minimo, double maximo,
                                std::string rotulo) {
  // The range is in place before the default text is stored; if a Change handler is registered and
  // the text differs from the current one, Change fires here.
  return CreaEn("TextBox", std::move(name), index, contenedor, caja)
      .FijaRango(minimo, maximo, std::move(rotulo))
      .FijaText(std::move(defecto));
}

Control& Formulario::Crea(std::string kind, std::string name, int index) {
  if (index < -1) throw AppError(err::Subscript, "Índice negativo para " + name, nombre_);
  std::string clave = Minusculas(name);
  auto it = por_nombre_.find(clave);
  if (it != por_nombre_.end()) {
    // A name is a lone control or an array, fixed by its first creation. Creating "Opt" with 0 and
    // then 1 is allowed; a later index -1, a repeated index or any second lone "Opt" throws 360.
    const bool duplicado = !es_array_[clave] || index < 0 || it->second.Con(index) != nullptr;
    if (duplicado) throw AppError(360, "El control " + name + " ya existe en " + nombre_, nombre_);
  } else {
    es_array_[clave] = index >= 0;
  }
  controles_.push_back(std::make_unique<Control>(*this, std::move(kind), std::move(name), index));
  Control* c = controles_.back().get();
  Miembros& grupo = por_nombre_[clave];
  // upper_bound keeps orden sorted by index, so front() and back() give LBound and UBound and
  // Load's base.
  grupo.orden.insert(std::upper_bound(grupo.orden.begin(), grupo.orden.end(), c,
                                      [](Control* a, Control* b) { return a->index_ < b->index_; }),
                     c);
  grupo.por_indice.emplace(index, c);
  auto ext = Extensiones().find(c->kind_);
  // The kind's extension, if one is registered, is attached at creation.
  if (ext != Extensiones().end()) c->extension_ = ext->second(*c);
  return *c;
}

Control& Formulario::Load(const std::string& name, int index) {
  const Miembros* grupo = Grupo(name);
  if (!grupo)
    throw AppError(err::Subscript, "Control desconocido: " + name + " en " + nombre_, nombre_);
  if (!es_array_[Minusculas(name)])
    throw AppError(343, name + " no es una matriz de controles en " + nombre_, nombre_);
  // The lowest-indexed member is the template: Load("Opt", 3) copies Opt(0). Observers hear
  // ControlCreado only after the copy, with the state already in place.
  const Control& base = *grupo->orden.front();
  Control& nuevo = Crea(base.kind_, base.name_, index);
  nuevo.CopiaDe(base);
  for (auto* o : std::vector<ObservadorFormulario*>(observadores_)) o->ControlCreado(nuevo);
  return nuevo;
}

const Formulario::Miembros* Formulario::Grupo(std::string_view name) const {
  auto it = por_nombre_.find(Minusculas(name));
  return it == por_nombre_.end() ? nullptr : &it->second;
}

Control* Formulario::Busca(std::string_view name, int index) {
  const Miembros* grupo = Grupo(name);
  return grupo ? grupo->Con(index) : nullptr;
}

Control* Formulario::BuscaNombreCompleto(std::string_view nombre) {
  // The exact name is tried first; otherwise a trailing "(n)" is parsed.
  if (Control* c = Busca(nombre)) return c;
  const auto abre = nombre.find('(');
  if (abre == std::string_view::npos || nombre.back() != ')') return nullptr;
  const std::string_view indice = nombre.substr(abre + 1, nombre.size() - abre - 2);
  // At most 6 digits keeps std::stoi in range; a sign or any other character gives nullptr.
  if (indice.empty() || indice.size() > 6 ||
      indice.find_first_not_of("0123456789") != std::string_view::npos)
    return nullptr;
  return Busca(nombre.substr(0, abre), std::stoi(std::string(indice)));
}

const Control* Formulario::BuscaNombreCompleto(std::string_view nombre) const {
  // The non-const overload changes nothing, so the cast only reuses it.
  return const_cast<Formulario*>(this)->BuscaNombreCompleto(nombre);
}

bool Formulario::Existe(std::string_view name, int index) const {
  const Miembros* grupo = Grupo(name);
  return grupo && grupo->Con(index) != nullptr;
}

bool Formulario::EsArray(std::string_view name) const {
  auto it = es_array_.find(Minusculas(name));
  return it != es_array_.end() && it->second;
}

Control& Formulario::C(std::string_view name, int index) {
  const Miembros* grupo = Grupo(name);
  if (!grupo)
    throw AppError(err::Subscript, "Control desconocido: " + std::string(name) + " en " + nombre_,
                   nombre_);
  bool array = EsArray(name);
  // An array needs an index of 0 or more and a lone control needs -1; a mismatch throws 343 and a
  // missing element 340.
  if (array != (index >= 0)) {
    throw AppError(343,
                   array ? std::string(name) + " es una matriz de controles: falta el índice"
                         : std::string(name) + " no es una matriz de controles",
                   nombre_);
  }
  if (Control* c = grupo->Con(index)) return *c;
  throw AppError(340,
                 "No existe el elemento " + std::to_string(index) + " de " + std::string(name) +
                     " en " + nombre_,
                 nombre_);
}

const Control& Formulario::C(std::string_view name, int index) const {
  return const_cast<Formulario*>(this)->C(name, index);
}

// Matches in creation order.
std::vector<Control*> Formulario::DeTipo(std::string_view kind) const {
  std::vector<Control*> r;
  for (const auto& c : controles_)
    if (c->kind_ == kind) r.push_back(c.get());
  return r;
}

std::vector<Control*> Formulario::Array(std::string_view name) {
  const Miembros* grupo = Grupo(name);
  // A copy of the members sorted by index; an unknown name gives an empty vector.
  return grupo ? grupo->orden : std::vector<Control*>{};
}

int Formulario::LBound(std::string_view name) const {
  const auto* grupo = Grupo(name);
  if (!grupo) throw AppError(err::Subscript, "Control desconocido: " + std::string(name), nombre_);
  // A group exists only once Crea has added its first member, so front() and back() are valid.
  return grupo->orden.front()->index_;
}

int Formulario::UBound(std::string_view name) const {
  const auto* grupo = Grupo(name);
  if (!grupo) throw AppError(err::Subscript, "Control desconocido: " + std::string(name), nombre_);
  return grupo->orden.back()->index_;
}

void Formulario::On(std::string_view name, Evento e, Manejador h) {
  // One handler per lower-cased name and event, shared by all of an array's members; registering
  // again replaces it.
  manejadores_[{Minusculas(name), e}] = std::move(h);
}

void Formulario::On(std::string_view name, Evento e, std::function<void(Control&)> h) {
  // Adapters that drop the arguments the handler does not take.
  On(name, e, Manejador([h = std::move(h)](Control& c, ArgsEvento&) { h(c); }));
}

void Formulario::On(std::string_view name, Evento e, std::function<void()> h) {
  On(name, e, Manejador([h = std::move(h)](Control&, ArgsEvento&) { h(); }));
}

void Formulario::OnForm(Evento e, ManejadorForm h) { manejadores_form_[e] = std::move(h); }

void Formulario::OnForm(Evento e, std::function<void()> h) {
  OnForm(e, ManejadorForm([h = std::move(h)](ArgsEvento&) { h(); }));
}

bool Formulario::TieneManejador(std::string_view name, Evento e) const {
  return manejadores_.count({Minusculas(name), e}) != 0;
}

void Formulario::DisparaControl(Control& c, Evento e, ArgsEvento& a) {
  auto it = manejadores_.find({Minusculas(c.name_), e});
  // Events without a handler return before the depth check and never count toward it.
  if (it == manejadores_.end()) return;
  // A check box toggling itself inside Click nests one level per firing; at depth 200 error 28 is
  // thrown instead of overflowing the stack.
  if (profundidad_ >= kProfundidadMaxima)
    throw AppError(28, "Eventos encadenados sin fin en " + c.NombreCompleto(), nombre_);
  ++profundidad_;
  struct Baja {
    int& p;
    ~Baja() { --p; }
  } baja{profundidad_};
  // A copy: a handler may replace handlers while it runs.
  Manejador h = it->second;
  h(c, a);
}

void Formulario::Carga() {
  // Loading twice is a no-op. The form joins the registry before Load runs, so the handler already
  // finds it loaded.
  if (cargado_) return;
  cargado_ = true;
  Registro().push_back(this);
  auto it = manejadores_form_.find(Evento::Load);
  if (it != manejadores_form_.end()) {
    ArgsEvento a;
    ManejadorForm h = it->second;
    h(a);
  }
}

void Formulario::Show() {
  Carga();
  // A Load handler may unload the form again; then Show leaves it hidden.
  if (!cargado_ || visible_) return;
  visible_ = true;
  NotificaForm(Aspecto::Visible);
}

void Formulario::Hide() {
  if (!visible_) return;
  visible_ = false;
  NotificaForm(Aspecto::Visible);
}

bool Formulario::Descarga() {
  if (!cargado_) return true;
  // QueryUnload and then Unload; Cancel from either returns false with the form still loaded. The
  // controls themselves are kept.
  for (Evento e : {Evento::QueryUnload, Evento::Unload}) {
    auto it = manejadores_form_.find(e);
    if (it == manejadores_form_.end()) continue;
    ArgsEvento a;
    ManejadorForm h = it->second;
    h(a);
    if (a.Cancel) return false;
  }
  cargado_ = false;
  visible_ = false;
  activo_ = nullptr;
  auto& r = Registro();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  for (auto* o : std::vector<ObservadorFormulario*>(observadores_)) o->FormularioDescargado();
  return true;
}

// Focusing the focused control fires nothing. Observers hear of the move first, then LostFocus
// fires on the old control before GotFocus on the new one.
void Formulario::Enfoca(Control& c) {
  if (activo_ == &c) return;
  Control* antes = activo_;
  activo_ = &c;
  Notifica(c, Aspecto::Foco);
  if (antes) antes->Dispara(Evento::LostFocus);
  c.Dispara(Evento::GotFocus);
}

void Formulario::Observa(ObservadorFormulario* o) {
  // Observers are not owned, and each is added once however often Observa is called.
  if (std::find(observadores_.begin(), observadores_.end(), o) == observadores_.end())
    observadores_.push_back(o);
}

void Formulario::DejaDeObservar(ObservadorFormulario* o) {
  observadores_.erase(std::remove(observadores_.begin(), observadores_.end(), o),
                      observadores_.end());
}

void Formulario::Notifica(Control& c, Aspecto a) {
  // Callbacks run over a copy, so an observer may deregister or add others mid-notification.
  for (auto* o : std::vector<ObservadorFormulario*>(observadores_)) o->ControlCambiado(c, a);
}

void Formulario::NotificaForm(Aspecto a) {
  for (auto* o : std::vector<ObservadorFormulario*>(observadores_)) o->FormularioCambiado(a);
}

// ----------------------------------------------------------- window helpers

const std::vector<Formulario*>& FormulariosCargados() { return Registro(); }

bool FormCargado(const Formulario& f) {
  for (const Formulario* g : Registro())
    if (g == &f) return true;
  return false;
}

// Selects every item with that text; in single selection each selection replaces the last, so the
// last match wins, and each change may fire Click.
void SeleccionaEnLista(Control& lista, const std::string& texto) {
  for (int i = 0; i < lista.ListCount(); ++i)
    if (lista.List(i) == texto) lista.FijaSelected(i, true);
}

// Tests only that the control exists, not its visible_ flag.
bool EsVisible(const Formulario& f, std::string_view name, int index) {
  return f.Existe(name, index);
}

void DescargaFormularios(const Formulario& keep) {
  // Walks a copy because Descarga edits the registry, and checks again because an earlier Unload
  // handler may have unloaded a later form. A cancelled unload leaves that form loaded.
  for (Formulario* f : std::vector<Formulario*>(Registro()))
    if (f != &keep && FormCargado(*f)) f->Descarga();
}

void VerificaFormsAbiertos(const Formulario&) {}

std::string TextoElegido(const Formulario& f, std::string_view nombre) {
  if (!f.Existe(nombre)) return {};
  const Control& c = f.C(nombre);
  const int i = c.ListIndex();
  // Empty when the control does not exist or nothing is chosen.
  return i >= 0 && i < c.ListCount() ? c.List(i) : std::string();
}

}  // namespace zv
