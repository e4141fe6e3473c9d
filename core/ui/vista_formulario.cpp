/*
 * Binds a window model's controls to Qt objects and keeps the two in step. A VistaFormulario
 * observes its Formulario; Construye picks a factory by the control's kind from a static registry,
 * creates an EnlaceControl whose widget lives inside its container's widget, and replays every
 * aspect through Refleja. Model changes arrive through ControlCambiado and are written with the
 * binding's reflejando_ count raised, so the widget signals they cause are not taken as user
 * actions; real user actions reach the model through Usuario under a name built from form, control
 * and event. A global map from form to view serves VistaDe, and closing a view asks its model to
 * unload, which ends EjecutaModalmente's local event loop.
 */
#include "core/ui/vista_formulario.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include "core/colocacion_ventana.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <type_traits>

#include "core/app_error.h"
#include "core/errores.h"
#include "core/interaccion.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

// A container by name, or a member of a control array written "Name(i)"
// (a picture of an array that holds its own boxes).
Control* BuscaContenedor(Formulario& f, const std::string& nombre) {
  return f.BuscaNombreCompleto(nombre);
}

}  // namespace

namespace {

// toStdString gives UTF-8, so a user's text reaches the model in that encoding.
std::string S(const QString& s) { return s.toStdString(); }

// Forms were laid out in twips; 15 twips make a pixel at 96 dpi.
int Pixeles(int twips) { return twips / 15; }

// Declared ahead of the binding classes so the helpers below can reach the registry defined after
// them.
std::map<std::string, FabricaEnlace>& Fabricas();

// Classic key codes of the keys the windows test (Delete = 46, ...).
int CodigoTecla(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  // Letters give their upper-case code whatever the Shift state, and F1..F12 run from 112: F5
  // gives 112 + 4 = 116. Any key not listed gives 0, which Tecla takes as "no event".
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

// Packs the modifiers as a bit set, Shift 1, Control 2, Alt 4: Control+Shift gives 3.
int Mayus(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// Only bit 31 is tested; a colour with it set is left to the platform by Refleja.
bool ColorDeSistema(std::uint32_t c) { return (c & 0x80000000u) != 0; }

// ------------------------------------------------------------ EnlaceControl

QWidget* EnlaceControl::Widget() const { return qobject_cast<QWidget*>(Objeto()); }

// The count, not a flag, lets a nested Refleja (a widget signal raised by a setter that reflects
// again) leave Reflejando true until the outermost call returns; the guard below decrements it on
// every exit, including an exception.
void EnlaceControl::Refleja(Aspecto a) {
  ++reflejando_;
  struct Fin {
    int& r;
    ~Fin() { --r; }
  } fin{reflejando_};
  Control& c = *control_;
  // With no widget (a menu's QAction, or a widget Qt has already deleted) the common aspects are
  // skipped, but ReflejaPropio still runs.
  if (QWidget* w = Widget()) {
    switch (a) {
      case Aspecto::ToolTip:
        w->setToolTip(Q(c.ToolTipText()));
        break;
      case Aspecto::Visible:
        // A child of a window not shown yet stays hidden until the window shows.
        w->setVisible(c.Visible());
        break;
      case Aspecto::Enabled:
        w->setEnabled(c.Enabled());
        break;
      case Aspecto::ZOrden:
        // Only position 0 brings the widget to the front; any other value sends it behind its
        // siblings.
        if (c.PosicionZ() == 0)
          w->raise();
        else
          w->lower();
        break;
      case Aspecto::Foco:
        if (!w->hasFocus()) w->setFocus();
        break;
      case Aspecto::Geometria:
        // A zero or negative size leaves the Qt geometry as it is, so a widget placed by a layout
        // keeps it; otherwise twips become pixels, 1440 twips giving 96.
        if (c.Width() > 0 && c.Height() > 0)
          w->setGeometry(Pixeles(c.Left()), Pixeles(c.Top()), Pixeles(c.Width()),
                         Pixeles(c.Height()));
        break;
      case Aspecto::Colores: {
        QPalette p = w->palette();
        if (!ColorDeSistema(c.BackColor())) {
          // The low byte is red, the next green, the third blue: 0x0000FF00 gives pure green;
          // auto-fill makes the widget paint that background itself.
          QColor col(c.BackColor() & 0xFF, (c.BackColor() >> 8) & 0xFF,
                     (c.BackColor() >> 16) & 0xFF);
          for (auto rol : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(rol, col);
          w->setAutoFillBackground(true);
        }
        if (!ColorDeSistema(c.ForeColor())) {
          QColor col(c.ForeColor() & 0xFF, (c.ForeColor() >> 8) & 0xFF,
                     (c.ForeColor() >> 16) & 0xFF);
          for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(rol, col);
        }
        // A selection stays as visible when its list loses the focus: the
        // desktop's paler inactive colour vanishes on the suite's tinted lists.
        for (auto rol : {QPalette::Highlight, QPalette::HighlightedText})
          p.setColor(QPalette::Inactive, rol, p.color(QPalette::Active, rol));
        w->setPalette(p);
        break;
      }
      case Aspecto::Propiedad: {
        // Windows mark a choice by setting its caption bold at run time; a
        // window's design may give a box its own face, size and alignment
        // (0 left, 1 right, 2 centred).
        const auto& props = c.Props();
        QFont fuente = w->font();
        // "True" or "-1" sets bold and any other value clears it, so a window can unmark a choice
        // by writing a new value.
        if (auto it = props.find("FontBold"); it != props.end())
          fuente.setBold(it->second == "True" || it->second == "-1");
        if (auto it = props.find("FontName"); it != props.end()) fuente.setFamily(Q(it->second));
        if (auto it = props.find("FontSize"); it != props.end())
          if (const int n = Q(it->second).toInt(); n > 0) fuente.setPointSize(n);
        // The font is only set when something differs, so an unchanged font is not rewritten.
        if (fuente != w->font()) w->setFont(fuente);
        if (auto it = props.find("Alignment"); it != props.end()) {
          const int n = Q(it->second).toInt();
          const Qt::Alignment al = (n == 2   ? Qt::AlignHCenter
                                    : n == 1 ? Qt::AlignRight
                                             : Qt::AlignLeft) |
                                   Qt::AlignVCenter;
          // Only line edits and labels take the alignment; other widgets ignore it. Unknown values
          // give left alignment.
          if (auto* le = qobject_cast<QLineEdit*>(w)) le->setAlignment(al);
          else if (auto* lb = qobject_cast<QLabel*>(w)) lb->setAlignment(al);
        }
        break;
      }
      default:
        break;
    }
  }
  // The kind-specific part runs for every aspect, whether or not the common part found a widget.
  ReflejaPropio(a);
}

void EnlaceControl::Usuario(const char* evento, const std::function<void()>& accion) {
  // Form "Frm", control "CmdCalcular" and event "Click" give "Frm_CmdCalcular_Click".
  const std::string proc =
      control_->Form().Nombre() + "_" + control_->NombreCompleto() + "_" + evento;
  Protege(proc, accion);
}

namespace {

// Events every widget of a binding reports: focus, keys, double clicks.
class Filtro : public QObject {
 public:
  // usuario runs each action through the binding's Usuario; teclas_escritas turns on KeyPress for
  // the boxes that take typed characters.
  Filtro(EnlaceControl& e, std::function<void(const char*, std::function<void()>)> usuario,
         bool teclas_escritas)
      : e_(e), usuario_(std::move(usuario)), teclas_escritas_(teclas_escritas) {}

 protected:
  // Only a KeyPress whose character the handler discards or replaces stops the event; everything
  // else goes on to the widget.
  bool eventFilter(QObject*, QEvent* ev) override {
    Control& c = e_.Modelo();
    switch (ev->type()) {
      case QEvent::FocusIn:
        // Focus is reported to the form so it knows which control is active.
        usuario_("GotFocus", [&] { c.Form().Enfoca(c); });
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        Tecla(c, Evento::KeyDown, *k);
        if (!teclas_escritas_) break;
        const QString t = k->text();
        // Backspace and Enter are key presses too: Enter in a box is how a
        // user asks for its value to be taken (lengths, names).
        if (t.size() != 1 || (t[0].unicode() < 32 && t[0].unicode() != 8 && t[0].unicode() != 13))
          break;
        const QByteArray b = t.toLatin1();
        // Characters outside Latin-1 are passed as '?'; the rest pass as their Latin-1 code, so
        // 'ñ' gives 241.
        int ascii = t[0].unicode() < 256 ? static_cast<unsigned char>(b[0]) : '?';
        int r = ascii;
        // r starts at ascii, so if the handler does not complete the key goes through unchanged.
        usuario_("KeyPress", [&] { r = c.UsuarioKeyPress(ascii); });
        if (r == 0) return true;  // the handler discarded the character
        // A replaced character is inserted only in a line edit; in a multi-line box the original
        // character goes through.
        if (r != ascii) {
          if (auto* le = qobject_cast<QLineEdit*>(e_.Widget())) {
            le->insert(QString(QChar(r)));
            return true;
          }
        }
        break;
      }
      case QEvent::KeyRelease:
        Tecla(c, Evento::KeyUp, *static_cast<QKeyEvent*>(ev));
        break;
      case QEvent::MouseButtonDblClick:
        // Lists report their double clicks through itemDoubleClicked in EnlaceLista; this keeps
        // them from firing twice.
        if (!qobject_cast<QListWidget*>(e_.Widget()))
          usuario_("DblClick", [&] { c.UsuarioDobleClick(); });
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Tecla(Control& c, Evento e, const QKeyEvent& k) {
    // A key without a classic code fires nothing.
    const int code = CodigoTecla(k.key());
    if (code == 0) return;
    usuario_(e == Evento::KeyDown ? "KeyDown" : "KeyUp", [&] {
      ArgsEvento a;
      a.KeyCode = code;
      a.Shift = Mayus(k.modifiers());
      c.Dispara(e, a);
    });
  }

  // The filter is owned by this binding, so the reference outlives every event it sees.
  EnlaceControl& e_;
  std::function<void(const char*, std::function<void()>)> usuario_;
  bool teclas_escritas_;
};

// The common frame of the standard bindings: owns the connection context
// and the event filter, so that both go when the binding goes.
template <class W>
class EnlaceWidget : public EnlaceControl {
 public:
  EnlaceWidget(Control& c, W* w, bool teclas_escritas = false)
      : EnlaceControl(c),
        w_(w),
        filtro_(std::make_unique<Filtro>(
            *this, [this](const char* ev, std::function<void()> f) { Usuario(ev, f); },
            teclas_escritas)) {
    // The filter sees focus, keys and double clicks before the widget does; the object name lets
    // Qt's findChild find the widget by the control's full name.
    w->installEventFilter(filtro_.get());
    w->setObjectName(Q(c.NombreCompleto()));
  }
  // The QPointer turns null when Qt deletes the widget, so a binding never returns a dangling
  // widget.
  QObject* Objeto() const override { return w_.data(); }

 protected:
  W* w() const { return w_.data(); }
  // Connections use the filter as context, so destroying the binding disconnects every lambda that
  // captures it.
  QObject* ctx() const { return filtro_.get(); }
  template <class F>
  void AlUsuario(const char* ev, F f) {
    // Signals raised while Refleja writes into the widget are dropped, so a model change never
    // fires the handler a second time.
    if (!Reflejando()) Usuario(ev, f);
  }

 private:
  QPointer<W> w_;
  std::unique_ptr<Filtro> filtro_;
};

class EnlaceTexto : public EnlaceWidget<QLineEdit> {
 public:
  EnlaceTexto(Control& c, QWidget* padre) : EnlaceWidget(c, new QLineEdit(padre), true) {
    QObject::connect(w(), &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      // textEdited fires only for typing, not for setText, so Refleja's own writes do not come
      // back here.
      AlUsuario("Change", [&] { Modelo().UsuarioEscribe(S(t)); });
      // The model may have refused or changed it (locked, a handler).
      if (w() && w()->text() != Q(Modelo().Text())) Refleja(Aspecto::Text);
    });
  }
  void ReflejaPropio(Aspecto a) override {
    // An equal text is not rewritten.
    if (a == Aspecto::Text && w()->text() != Q(Modelo().Text())) w()->setText(Q(Modelo().Text()));
    if (a == Aspecto::Locked) w()->setReadOnly(Modelo().Locked());
  }
};

class EnlaceRtf : public EnlaceWidget<QTextEdit> {
 public:
  EnlaceRtf(Control& c, QWidget* padre) : EnlaceWidget(c, new QTextEdit(padre), true) {
    // Pasted text stays plain, matching the plain text the model stores.
    w()->setAcceptRichText(false);
    // textChanged also fires for setPlainText from Refleja; AlUsuario drops those.
    QObject::connect(w(), &QTextEdit::textChanged, ctx(), [this] {
      AlUsuario("Change", [&] { Modelo().UsuarioEscribe(S(w()->toPlainText())); });
    });
  }
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Text && w()->toPlainText() != Q(Modelo().Text()))
      w()->setPlainText(Q(Modelo().Text()));
    if (a == Aspecto::Locked) w()->setReadOnly(Modelo().Locked());
  }
};

class EnlaceCombo : public EnlaceWidget<QComboBox> {
 public:
  EnlaceCombo(Control& c, QWidget* padre) : EnlaceWidget(c, new QComboBox(padre)) {
    // clear and addItem during a Lista refill also move the index; those signals arrive while
    // Reflejando is true and are dropped.
    QObject::connect(w(), &QComboBox::currentIndexChanged, ctx(),
                     [this](int i) { AlUsuario("Click", [&] { Modelo().UsuarioElige(i); }); });
  }
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Lista) {
      w()->clear();
      for (const auto& t : Modelo().Items()) w()->addItem(Q(t));
    }
    // The index is reapplied after every refill, since clearing the combo loses it.
    if (a == Aspecto::Lista || a == Aspecto::ListIndex) w()->setCurrentIndex(Modelo().ListIndex());
  }
};

class EnlaceLista : public EnlaceWidget<QListWidget> {
 public:
  EnlaceLista(Control& c, QWidget* padre) : EnlaceWidget(c, new QListWidget(padre)) {
    QObject::connect(w(), &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* it) {
      // In a multi-select list each click goes to the model, then the selection is redrawn from
      // the model, so the widget shows what the model decided.
      if (Modelo().MultiSelect()) {
        int fila = w()->row(it);
        AlUsuario("Click", [&] { Modelo().UsuarioElige(fila); });
        Refleja(Aspecto::Seleccion);
      }
    });
    QObject::connect(w(), &QListWidget::currentRowChanged, ctx(), [this](int fila) {
      // A row of -1, raised when the list is cleared, is not a user choice.
      if (!Modelo().MultiSelect() && fila >= 0)
        AlUsuario("Click", [&] { Modelo().UsuarioElige(fila); });
    });
    QObject::connect(w(), &QListWidget::itemDoubleClicked, ctx(), [this](QListWidgetItem*) {
      AlUsuario("DblClick", [&] { Modelo().UsuarioDobleClick(); });
    });
  }
  void ReflejaPropio(Aspecto a) override {
    Control& c = Modelo();
    if (a == Aspecto::Lista) {
      w()->clear();
      // The selection mode is set on every refill, so a change of MultiSelect takes effect with
      // the next list.
      w()->setSelectionMode(c.MultiSelect() ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::SingleSelection);
      for (const auto& t : c.Items()) w()->addItem(Q(t));
    }
    if (a == Aspecto::Lista || a == Aspecto::ListIndex || a == Aspecto::Seleccion) {
      if (!c.MultiSelect()) {
        w()->setCurrentRow(c.ListIndex());
        // A model index of -1 also clears any selection left from before.
        if (c.ListIndex() < 0) w()->clearSelection();
      } else {
        // The rows are the model's items in order, as filled under Lista.
        for (int i = 0; i < c.ListCount(); ++i) w()->item(i)->setSelected(c.Selected(i));
      }
    }
  }
};

// Check boxes and options whose click the model decides (a check box goes
// 0->1, 1->0, 2->0; an option clears its group), never the widget itself.
template <class B>
class MarcaModelo : public B {
 public:
  // A click does not change the widget's own state: nextCheckState hands it to the model. Check
  // boxes are tristate so value 2 can be shown; options are not auto-exclusive so Qt never clears
  // a sibling behind the model's back.
  MarcaModelo(QWidget* p, std::function<void()> pulsa) : B(p), pulsa_(std::move(pulsa)) {
    if constexpr (std::is_same_v<B, QCheckBox>)
      this->setTristate(true);
    else
      this->setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override { pulsa_(); }

 private:
  std::function<void()> pulsa_;
};

template <class B>
class EnlaceMarca : public EnlaceWidget<B> {
 public:
  EnlaceMarca(Control& c, QWidget* padre)
      : EnlaceWidget<B>(c, new MarcaModelo<B>(padre, [this] {
                          this->AlUsuario("Click", [&] { this->Modelo().UsuarioPulsa(); });
                          this->Refleja(Aspecto::Value);
                        })) {}
  void ReflejaPropio(Aspecto a) override {
    const Control& c = this->Modelo();
    if (a == Aspecto::Caption) this->w()->setText(Q(c.Caption()));
    if (a != Aspecto::Value) return;
    // A check box shows 1 as checked, 2 as partly checked and anything else as unchecked; an
    // option is checked for any non-zero value.
    if constexpr (std::is_same_v<B, QCheckBox>)
      this->w()->setCheckState(c.Value() == 1   ? Qt::Checked
                               : c.Value() == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    else
      this->w()->setChecked(c.Value() != 0);
  }
};
using EnlaceCheck = EnlaceMarca<QCheckBox>;
using EnlaceOpcion = EnlaceMarca<QRadioButton>;

class EnlaceEtiqueta : public EnlaceWidget<QLabel> {
 public:
  // A classic label breaks its caption at blanks when it is too narrow for
  // one line: the layouts rely on it for their notes.
  EnlaceEtiqueta(Control& c, QWidget* padre) : EnlaceWidget(c, new QLabel(padre)) {
    w()->setWordWrap(true);
  }
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Caption) w()->setText(Q(Modelo().Caption()));
  }
};

class EnlaceMarco : public EnlaceWidget<QGroupBox> {
 public:
  EnlaceMarco(Control& c, QWidget* padre) : EnlaceWidget(c, new QGroupBox(padre)) {}
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Caption) w()->setTitle(Q(Modelo().Caption()));
  }
};

class EnlaceBoton : public EnlaceWidget<QPushButton> {
 public:
  EnlaceBoton(Control& c, QWidget* padre) : EnlaceWidget(c, new QPushButton(padre)) {
    QObject::connect(w(), &QPushButton::clicked, ctx(),
                     [this] { AlUsuario("Click", [&] { Modelo().UsuarioPulsa(); }); });
  }
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Caption) w()->setText(Q(Modelo().Caption()));
  }
};

class EnlaceImagen : public EnlaceWidget<QFrame> {
 public:
  EnlaceImagen(Control& c, QWidget* padre) : EnlaceWidget(c, new QFrame(padre)) {}
  // A picture box is a plain frame: it only takes the common aspects and holds the widgets of the
  // controls inside it.
  void ReflejaPropio(Aspecto) override {}
};

class EnlaceMenu : public EnlaceControl {
 public:
  // A menu binds a QAction, not a widget, so Refleja's common part finds no widget and this
  // binding handles visibility and enabling itself; ctx_ is the connection context, so destroying
  // the binding disconnects the lambda.
  EnlaceMenu(Control& c, QWidget* padre) : EnlaceControl(c), a_(new QAction(padre)) {
    a_->setObjectName(Q(c.NombreCompleto()));
    QObject::connect(a_, &QAction::triggered, &ctx_, [this] {
      if (!Reflejando()) Usuario("Click", [&] { Modelo().UsuarioPulsa(); });
      // A checkable action toggles itself on trigger; reflecting Value afterwards puts back the
      // model's state.
      Refleja(Aspecto::Value);
    });
  }
  QObject* Objeto() const override { return a_.data(); }
  void ReflejaPropio(Aspecto a) override {
    Control& c = Modelo();
    switch (a) {
      case Aspecto::Caption:
        a_->setText(Q(c.Caption()));
        break;
      case Aspecto::Visible:
        a_->setVisible(c.Visible());
        break;
      case Aspecto::Enabled:
        a_->setEnabled(c.Enabled());
        break;
      case Aspecto::Value:
        // An action becomes checkable the first time its value is non-zero and stays so; a later 0
        // only unchecks it.
        a_->setCheckable(c.Value() != 0 || a_->isCheckable());
        a_->setChecked(c.Value() != 0);
        break;
      default:
        break;
    }
  }

 private:
  QPointer<QAction> a_;
  QObject ctx_;
};

std::map<std::string, FabricaEnlace>& Fabricas() {
  // Built on the first call, so RegistraFabrica may run before any view and still find the
  // standard kinds in place.
  static std::map<std::string, FabricaEnlace> f = [] {
    std::map<std::string, FabricaEnlace> m;
    // type_identity carries a binding type into the generic lambda, which returns a factory that
    // builds that type.
    auto de = [](auto tipo) {
      using T = typename decltype(tipo)::type;
      return [](Control& c, QWidget* p) -> std::unique_ptr<EnlaceControl> {
        return std::make_unique<T>(c, p);
      };
    };
    // A multi-line text box edits plain text over several lines.
    m["TextBox"] = [](Control& c, QWidget* p) -> std::unique_ptr<EnlaceControl> {
      // Only a text box whose MultiLine property is exactly "True" gets the multi-line binding.
      if (c.Prop("MultiLine") == "True") return std::make_unique<EnlaceRtf>(c, p);
      return std::make_unique<EnlaceTexto>(c, p);
    };
    m["RichTextBox"] = de(std::type_identity<EnlaceRtf>{});
    m["ComboBox"] = de(std::type_identity<EnlaceCombo>{});
    m["ListBox"] = de(std::type_identity<EnlaceLista>{});
    m["CheckBox"] = de(std::type_identity<EnlaceCheck>{});
    m["OptionButton"] = de(std::type_identity<EnlaceOpcion>{});
    m["Label"] = de(std::type_identity<EnlaceEtiqueta>{});
    m["Frame"] = de(std::type_identity<EnlaceMarco>{});
    m["CommandButton"] = de(std::type_identity<EnlaceBoton>{});
    m["PictureBox"] = de(std::type_identity<EnlaceImagen>{});
    m["Menu"] = de(std::type_identity<EnlaceMenu>{});
    return m;
  }();
  return f;
}

// Lista comes before Text and ListIndex so the items exist before an index is chosen, and Visible
// comes last so a widget shows only once its geometry, colours and font are set.
constexpr Aspecto kTodos[] = {
    Aspecto::Lista,     Aspecto::Text,     Aspecto::ListIndex, Aspecto::Value,   Aspecto::Caption,
    Aspecto::ToolTip,   Aspecto::Enabled,  Aspecto::Locked,    Aspecto::Colores, Aspecto::Geometria,
    Aspecto::Propiedad, Aspecto::Columnas, Aspecto::Pestanas,  Aspecto::Visible};

}  // namespace

// A null factory removes the kind's (tests that register their own).
void RegistraFabrica(const std::string& kind, FabricaEnlace fabrica) {
  // A kind already registered is replaced.
  if (fabrica) Fabricas()[kind] = std::move(fabrica);
  else Fabricas().erase(kind);
}

bool HayFabrica(const std::string& kind) { return Fabricas().count(kind) != 0; }

// ---------------------------------------------------------- VistaFormulario

namespace {
// One entry per form; a newer view of the same form takes over the entry, and each view erases it
// only while it still points to itself.
std::map<const Formulario*, VistaFormulario*>& Vistas() {
  static std::map<const Formulario*, VistaFormulario*> m;
  return m;
}
}  // namespace

// The form is gone, so form_ is nulled and the destructor neither erases again nor stops observing
// it.
void VistaFormulario::FormularioDestruido() {
  auto it = Vistas().find(form_);
  if (it != Vistas().end() && it->second == this) Vistas().erase(it);
  form_ = nullptr;
}

void EjecutaModalmente(VistaFormulario& vista) {
  QPointer<VistaFormulario> v = &vista;
  Formulario& f = vista.Modelo();
  vista.setWindowModality(Qt::ApplicationModal);
  QEventLoop bucle;
  QObject::connect(&vista, &VistaFormulario::descargado, &bucle, &QEventLoop::quit);
  f.Show();
  // A quit sent before exec starts would be lost, so the loop runs only when the model is still
  // loaded and the view still exists after Show.
  if (f.Cargado() && v) bucle.exec();
}

VistaFormulario* VistaDe(const Formulario& f) {
  auto it = Vistas().find(&f);
  return it == Vistas().end() ? nullptr : it->second;
}

VistaFormulario::VistaFormulario(Formulario& f, QWidget* parent) : QWidget(parent), form_(&f) {
  // Registered before observing, so VistaDe finds the view from the first notification on.
  Vistas()[&f] = this;
  setObjectName(Q(f.Nombre()));
  setWindowTitle(Q(f.Caption()));
  f.Observa(this);
}

VistaFormulario::~VistaFormulario() {
  if (form_) {
    auto it = Vistas().find(form_);
    if (it != Vistas().end() && it->second == this) Vistas().erase(it);
    // Stops observing only a live form; FormularioDestruido has nulled form_ otherwise.
    form_->DejaDeObservar(this);
  }
  enlaces_.clear();  // before the widgets go with QWidget's destructor
}

EnlaceControl* VistaFormulario::Enlace(const Control& c) const {
  auto it = enlaces_.find(&c);
  return it == enlaces_.end() ? nullptr : it->second.get();
}

EnlaceControl* VistaFormulario::Construye(Control& c, QWidget* padre) {
  // Binding twice returns the first binding.
  if (EnlaceControl* e = Enlace(c)) return e;
  auto it = Fabricas().find(c.Kind());
  if (it == Fabricas().end())
    throw AppError(err::InvalidProperty,
                   "Sin vista para el tipo " + c.Kind() + " de " + c.NombreCompleto(),
                   form_->Nombre());
  if (!padre) {
    // Without an explicit parent a control goes into the scrolled content when there is one, else
    // the view, and into its container's widget when that is bound.
    padre = contenido_ ? contenido_ : this;
    if (!c.Container().empty())
      if (Control* cont = BuscaContenedor(*form_, c.Container())) {
        EnlaceControl* ec = Enlace(*cont);
        // A container declared after the control (a sketch that takes in a
        // box its window declared first) is built first.
        if (!ec && cont != &c && HayFabrica(cont->Kind())) ec = Construye(*cont, nullptr);
        if (ec)
          if (QWidget* w = ec->Widget()) padre = w;
      }
  }
  auto enlace = it->second(c, padre);
  EnlaceControl* e = enlace.get();
  enlaces_[&c] = std::move(enlace);
  for (Aspecto a : kTodos) e->Refleja(a);
  // A control its window sent back while declaring it (a background box
  // declared after the boxes it lies under) starts behind its siblings.
  if (c.PosicionZ() == 1) e->Refleja(Aspecto::ZOrden);
  return e;
}

// Enlaza takes a control through the form's C, and EnlazaTodos walks the form's controls.
QWidget* VistaFormulario::Enlaza(std::string_view name, int index, QWidget* padre) {
  return Construye(form_->C(name, index), padre)->Widget();
}

QAction* VistaFormulario::EnlazaMenu(std::string_view name, int index) {
  // Menus always belong to the view, whatever container they name.
  return qobject_cast<QAction*>(Construye(form_->C(name, index), this)->Objeto());
}

void VistaFormulario::EnlazaTodos() {
  for (const auto& c : form_->Controles())
    if (HayFabrica(c->Kind())) Construye(*c, nullptr);
}

// Null when the control is unknown or was never bound.
QWidget* VistaFormulario::Widget(std::string_view name, int index) const {
  const Control* c = form_->Busca(name, index);
  EnlaceControl* e = c ? Enlace(*c) : nullptr;
  return e ? e->Widget() : nullptr;
}

QAction* VistaFormulario::Accion(std::string_view name, int index) const {
  const Control* c = form_->Busca(name, index);
  EnlaceControl* e = c ? Enlace(*c) : nullptr;
  return e ? qobject_cast<QAction*>(e->Objeto()) : nullptr;
}

void VistaFormulario::ControlCambiado(Control& c, Aspecto a) {
  // Changes to unbound controls are ignored.
  if (EnlaceControl* e = Enlace(c)) e->Refleja(a);
}

void VistaFormulario::ControlCreado(Control& c) { ControlNuevo(c); }

void VistaFormulario::ControlNuevo(Control& c) {
  // Nothing is built for the array's first member itself, nor when that member has no widget.
  const auto miembros = form_->Array(c.Name());
  if (miembros.empty() || miembros.front() == &c) return;
  EnlaceControl* base = Enlace(*miembros.front());
  if (!base || !base->Widget()) return;
  QWidget* w = Construye(c, base->Widget()->parentWidget())->Widget();
  // A new member with no width of its own takes the first member's rectangle, since Refleja leaves
  // the geometry alone for it.
  if (w && c.Width() <= 0) w->setGeometry(base->Widget()->geometry());
}

void VistaFormulario::FormularioCambiado(Aspecto a) {
  if (a == Aspecto::Caption) setWindowTitle(Q(form_->Caption()));
  if (a == Aspecto::Visible) {
    // Only a top-level view is placed, and only the first time it shows.
    if (form_->Visible() && !colocada_ && isWindow()) ColocaEnPantalla();
    setVisible(form_->Visible());
  }
}

// Once, before a window first shows: it belongs to the window in front (the
// window manager keeps it above that one) and opens centred on it, or at its
// own position when it has moved itself, always wholly on that screen.
void VistaFormulario::ColocaEnPantalla() {
  // Set first, so the placing runs once even when no screen is found.
  colocada_ = true;
  QWidget* abridor = QApplication::activeWindow();
  // The view itself or a hidden window cannot be the opener.
  if (abridor == this || (abridor && !abridor->isVisible())) abridor = nullptr;
  QScreen* pantalla = abridor ? abridor->screen() : screen();
  if (!pantalla) pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return;
  if (abridor && abridor->windowHandle()) {
    // winId creates the native window now, so windowHandle is not null.
    winId();  // the native window exists from here on, so it can take the hint
    if (windowHandle()) windowHandle()->setTransientParent(abridor->windowHandle());
  }
  const QRect zona = pantalla->availableGeometry();
  // The title bar and borders are not known before the window manager
  // frames the window; leave room for a usual decoration.
  const QSize cabe(zona.width() - kMargenMarcoAncho, zona.height() - kMargenMarcoAlto);
  // With an available area of 1920 x 1040, cabe is 1904 x 992: a 2000 x 900 view becomes
  // scrollable and is shrunk to 1904 x 900.
  if (width() > cabe.width() || height() > cabe.height()) HazDesplazable(cabe);
  const QRect ab = abridor ? abridor->frameGeometry() : QRect();
  const RectPantalla r_abridor{ab.x(), ab.y(), ab.width(), ab.height()};
  const RectPantalla puesta =
      ColocaVentana({x(), y(), width(), height()}, abridor ? &r_abridor : nullptr,
                    {zona.x(), zona.y(), zona.width(), zona.height()},
                    testAttribute(Qt::WA_Moved));
  move(puesta.x, puesta.y);
}

// A window drawn for a larger screen (or a larger scale) keeps its layout and
// scrolls, so the controls at its bottom and right stay within reach.
void VistaFormulario::HazDesplazable(const QSize& cabe) {
  if (contenido_ || layout()) return;  // laid-out views resize themselves
  auto* contenido = new QWidget;
  contenido->setObjectName("contenido");
  // The content keeps the drawn size, so the children keep their absolute positions and the scroll
  // area scrolls over them.
  contenido->setFixedSize(size());
  contenido->setAutoFillBackground(autoFillBackground());
  contenido->setPalette(palette());
  const auto hijos = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* h : hijos) {
    // Child windows, such as dialogs parented to the view, stay where they are.
    if (h->isWindow()) continue;
    const QRect g = h->geometry();
    const bool oculto = h->isHidden();
    h->setParent(contenido);
    h->setGeometry(g);
    // Qt hides a widget when its parent changes, so each one's earlier visibility is restored.
    h->setVisible(!oculto);
  }
  auto* area = new QScrollArea(this);
  area->setObjectName("desplazamiento");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(contenido);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(area);
  contenido_ = contenido;
  // The view only shrinks to fit, never grows.
  resize(std::min(width(), cabe.width()), std::min(height(), cabe.height()));
}

void VistaFormulario::FormularioDescargado() {
  // cerrando_ makes the close below pass straight through closeEvent, and a second unload does
  // nothing.
  if (cerrando_) return;
  cerrando_ = true;
  close();
  // Emitted after close, this ends the loop of EjecutaModalmente.
  emit descargado();
}

void VistaFormulario::closeEvent(QCloseEvent* e) {
  if (cerrando_) {
    e->accept();
    return;
  }
  bool descargado_ok = false;
  // The close box asks the model to unload, under the handler name "FormName_Form_Unload"; a model
  // that refuses keeps the window open.
  Protege(form_->Nombre() + "_Form_Unload", [&] { descargado_ok = form_->Descarga(); });
  if (descargado_ok)
    e->accept();  // FormularioDescargado has run: descargado() was emitted
  else
    e->ignore();
}

}  // namespace zv
