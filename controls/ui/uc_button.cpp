#include "controls/ui/uc_button.h"

#include <QEnterEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QPixmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <algorithm>

#include "controls/propiedades_texto.h"
#include "controls/ui/eventos_vb.h"
#include "controls/ui/colores_paleta.h"
#include "controls/ui/fuentes.h"
#include "controls/ui/lienzo_gdi.h"
#include "core/colores_ole.h"

namespace zv {

namespace {

// Key codes as the windows' handlers know them.
int TeclaVb(int k) {
  switch (k) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) return k;
  return 0;
}

Qt::CursorShape Puntero(int p) {
  switch (p) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

UCButton::UCButton(QWidget* parent, const QString& nombre) : QPushButton(parent) {
  AseguraColoresPaleta();
  setAutoDefault(false);
  setDefault(false);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setObjectName(nombre);

  m_.Pinta = [this](int e) { Pinta(e); };
  m_.RatonDentro = [this] { return RatonDentro(); };
  m_.MueveFoco = [this](bool atras) { focusNextPrevChild(!atras); };
  m_.MuestraYa = [this] { repaint(); };
  m_.Click = [this] { emit Click(); };
  m_.MouseOver = [this] { emit MouseOver(); };
  m_.MouseOut = [this] { emit MouseOut(); };
  m_.MouseDown = [this](int& b, int& s, float& x, float& y) { emit MouseDown(b, s, x, y); };
  m_.MouseMove = [this](int& b, int& s, float& x, float& y) { emit MouseMove(b, s, x, y); };
  m_.MouseUp = [this](int& b, int& s, float& x, float& y) { emit MouseUp(b, s, x, y); };
  m_.KeyDown = [this](int& k, int& s) { emit KeyDown(k, s); };
  m_.KeyUp = [this](int& k, int& s) { emit KeyUp(k, s); };
  m_.KeyPress = [this](int& k) { emit KeyPress(k); };
  // A dialog's default-button key arrives as click().
  connect(this, &QAbstractButton::clicked, this, [this] { m_.TeclaAccesoPulsada(); });

  // A freshly placed button.
  nombreFuente_ = font().family();
  caption_ = nombre;
  m_.Caption = caption_.toStdString();
  CalculaColores();
  backColor_ = backOver_ = colores_.ColCara;
  foreColor_ = foreOver_ = colores_.ColTexto;
  maskColor_ = 0xC0C0C0;
  CalculaColores();
  CalculaRectTexto();
  RegistraTecla();
}

UCButton::~UCButton() { m_.Mostrado = false; }

// ---- properties ------------------------------------------------------------

void UCButton::SetBackColor(std::uint32_t c) {
  backColor_ = c;
  if (modoDiseno_) backOver_ = c;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetBackOver(std::uint32_t c) {
  backOver_ = c;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetForeColor(std::uint32_t c) {
  foreColor_ = c;
  if (modoDiseno_) foreOver_ = c;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetForeOver(std::uint32_t c) {
  foreOver_ = c;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetMaskColor(std::uint32_t c) {
  maskColor_ = c;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetButtonType(int t) {
  buttonType_ = t;
  if (modoDiseno_ && t == 5) SetFontBold(true);
  CalculaColores();  // the base of style 3 is proportional
  Redimensiona();
}

void UCButton::SetCaption(const QString& c) {
  caption_ = c;
  m_.Caption = c.toStdString();
  setAccessibleName(QString(c).remove('&'));
  RegistraTecla();
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetEnabled(bool e) {
  m_.Enabled = e;
  m_.RedibujaArriba();
  QWidget::setEnabled(e);
}

void UCButton::SetFont(const QFont& f) {
  setFont(f);
  nombreFuente_ = f.family();
  simbolo_ = false;
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetFontBold(bool v) {
  QFont f = font();
  f.setBold(v);
  setFont(f);
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetFontItalic(bool v) {
  QFont f = font();
  f.setItalic(v);
  setFont(f);
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetFontUnderline(bool v) {
  QFont f = font();
  f.setUnderline(v);
  setFont(f);
  CalculaRectTexto();
  m_.RedibujaArriba();
}

int UCButton::FontSize() const { return static_cast<int>(RedondeaPar(font().pointSizeF())); }

void UCButton::SetFontSize(int puntos) {
  if (puntos <= 0) return;  // Qt refuses sizes below 1 point
  QFont f = font();
  f.setPointSize(puntos);
  setFont(f);
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetFontName(const QString& n) {
  QFont f = font();
  f.setFamily(FamiliaFuente(n));
  setFont(f);
  nombreFuente_ = n;
  simbolo_ = EsFuenteSimbolo(n);
  CalculaRectTexto();
  m_.RedibujaArriba();
}

void UCButton::SetColorScheme(int s) {
  colorScheme_ = s;
  CalculaColores();
  m_.RedibujaArriba();
}

void UCButton::SetShowFocusRect(bool v) {
  showFocusRect_ = v;
  m_.RedibujaComoAntes();
}

void UCButton::SetMousePointer(int p) {
  mousePointer_ = static_cast<std::int16_t>(p);
  if (mousePointer_ == 0)
    unsetCursor();
  else if (mousePointer_ != 99)  // 99 is the custom pointer, kept as it is
    setCursor(Puntero(mousePointer_));
}

void UCButton::SetMouseIcon(const QImage& icono) {
  if (icono.isNull()) return;  // no picture: the pointer stays as it is
  setCursor(QCursor(QPixmap::fromImage(icono)));
  mousePointer_ = 99;
}

QSize UCButton::sizeHint() const {
  const QRect br = QFontMetrics(font()).boundingRect(QRect(0, 0, 400, 200),
                                                     Qt::TextShowMnemonic, TextoVisible());
  return {std::max(75, br.width() + anchoImagen_ + 16), std::max(23, br.height() + 8)};
}

void UCButton::SetHandPointer(bool v) {
  handPointer_ = v;
  if (v) {
    setCursor(Qt::PointingHandCursor);
    mousePointer_ = 99;
  }
}

void UCButton::SetSoftBevel(bool v) {
  softBevel_ = v;
  CalculaColores();
  m_.RedibujaComoAntes();
}

void UCButton::SetPictureNormal(const QImage& p) {
  pictureNormal_ = p;
  TamanoImagen();
  CalculaRectTexto();
  m_.RedibujaComoAntes();
}

void UCButton::SetPictureOver(const QImage& p) {
  pictureOver_ = p;
  if (m_.RatonEncima) m_.RedibujaComoAntes();
}

void UCButton::SetPicturePosition(int p) {
  picturePosition_ = p;
  CalculaRectTexto();
  m_.RedibujaComoAntes();
}

void UCButton::SetUseMaskColor(bool v) {
  useMaskColor_ = v;
  if (!pictureNormal_.isNull()) m_.RedibujaComoAntes();
}

void UCButton::SetUseGreyscale(bool v) {
  useGreyscale_ = v;
  if (!pictureNormal_.isNull()) m_.RedibujaComoAntes();
}

void UCButton::SetSpecialEffect(int v) {
  specialEffect_ = v;
  m_.RedibujaComoAntes();
}

void UCButton::SetCheckBoxBehaviour(bool v) {
  m_.CheckBoxBehaviour = v;
  m_.RedibujaComoAntes();
}

void UCButton::SetValue(bool v) {
  m_.Value = v;
  if (m_.CheckBoxBehaviour) m_.RedibujaArriba();
}

void UCButton::DisableRefresh() { m_.Mostrado = false; }

void UCButton::Refresh() {
  CalculaColores();
  CalculaRectTexto();
  m_.Mostrado = true;
  m_.RedibujaComoAntes();
}

void UCButton::SetBotonPorDefecto(bool v) {
  setAutoDefault(v);
  setDefault(v);
  m_.RedibujaComoAntes();
}

void UCButton::SetBotonCancelar(bool v) {
  if (idCancelar_ != 0) releaseShortcut(idCancelar_);
  idCancelar_ = v ? grabShortcut(QKeySequence(Qt::Key_Escape)) : 0;
}

// ---- properties by name ----------------------------------------------------

bool UCButton::SetPropiedad(std::string_view n, std::string_view t) {
  auto color = [&](void (UCButton::*f)(std::uint32_t)) { return AplicaColor(this, f, t); };
  auto entero = [&](void (UCButton::*f)(int)) { return AplicaEntero(this, f, t); };
  auto booleano = [&](void (UCButton::*f)(bool)) { return AplicaBool(this, f, t); };
  const QString texto = QString::fromUtf8(t.data(), static_cast<int>(t.size()));
  if (MismoNombre(n, "BackColor")) return color(&UCButton::SetBackColor);
  if (MismoNombre(n, "BackOver")) return color(&UCButton::SetBackOver);
  if (MismoNombre(n, "ForeColor")) return color(&UCButton::SetForeColor);
  if (MismoNombre(n, "ForeOver")) return color(&UCButton::SetForeOver);
  if (MismoNombre(n, "MaskColor")) return color(&UCButton::SetMaskColor);
  if (MismoNombre(n, "ButtonType")) return entero(&UCButton::SetButtonType);
  if (MismoNombre(n, "Caption")) {
    SetCaption(texto);
    return true;
  }
  if (MismoNombre(n, "Enabled")) return booleano(&UCButton::SetEnabled);
  if (MismoNombre(n, "Font")) {
    SetFont(FuenteDeTexto(texto, font()));
    nombreFuente_ = texto.section(';', 0, 0).trimmed();
    simbolo_ = EsFuenteSimbolo(nombreFuente_);
    return true;
  }
  if (MismoNombre(n, "FontBold")) return booleano(&UCButton::SetFontBold);
  if (MismoNombre(n, "FontItalic")) return booleano(&UCButton::SetFontItalic);
  if (MismoNombre(n, "FontUnderline")) return booleano(&UCButton::SetFontUnderline);
  if (MismoNombre(n, "FontSize")) {
    auto v = LeeNumeroRedondeado(t);
    if (!v || *v < 1 || *v > 32767) return false;
    SetFontSize(static_cast<int>(*v));
    return true;
  }
  if (MismoNombre(n, "FontName")) {
    SetFontName(texto.trimmed());
    return true;
  }
  if (MismoNombre(n, "ColorScheme")) return entero(&UCButton::SetColorScheme);
  if (MismoNombre(n, "ShowFocusRect")) return booleano(&UCButton::SetShowFocusRect);
  if (MismoNombre(n, "MousePointer")) return entero(&UCButton::SetMousePointer);
  if (MismoNombre(n, "HandPointer")) return booleano(&UCButton::SetHandPointer);
  if (MismoNombre(n, "SoftBevel")) return booleano(&UCButton::SetSoftBevel);
  if (MismoNombre(n, "PictureNormal") || MismoNombre(n, "PictureOver")) {
    QImage img;
    if (!texto.isEmpty() && !img.load(texto)) return false;
    if (MismoNombre(n, "PictureNormal"))
      SetPictureNormal(img);
    else
      SetPictureOver(img);
    return true;
  }
  if (MismoNombre(n, "PicturePosition")) return entero(&UCButton::SetPicturePosition);
  if (MismoNombre(n, "UseMaskColor")) return booleano(&UCButton::SetUseMaskColor);
  if (MismoNombre(n, "UseGreyscale")) return booleano(&UCButton::SetUseGreyscale);
  if (MismoNombre(n, "SpecialEffect")) return entero(&UCButton::SetSpecialEffect);
  if (MismoNombre(n, "CheckBoxBehaviour")) return booleano(&UCButton::SetCheckBoxBehaviour);
  if (MismoNombre(n, "Value")) return booleano(&UCButton::SetValue);
  if (MismoNombre(n, "Visible")) return booleano(&UCButton::setVisible);
  if (MismoNombre(n, "ToolTipText")) {
    setToolTip(texto);
    return true;
  }
  return false;
}

std::optional<std::string> UCButton::Propiedad(std::string_view n) const {
  auto num = [](long long v) { return std::to_string(v); };
  auto col = [](std::uint32_t c) { return std::to_string(static_cast<std::int32_t>(c)); };
  if (MismoNombre(n, "BackColor")) return col(backColor_);
  if (MismoNombre(n, "BackOver")) return col(backOver_);
  if (MismoNombre(n, "ForeColor")) return col(foreColor_);
  if (MismoNombre(n, "ForeOver")) return col(foreOver_);
  if (MismoNombre(n, "MaskColor")) return col(maskColor_);
  if (MismoNombre(n, "ButtonType")) return num(buttonType_);
  if (MismoNombre(n, "Caption")) return caption_.toStdString();
  if (MismoNombre(n, "Enabled")) return TextoBool(m_.Enabled);
  if (MismoNombre(n, "Font")) return TextoDeFuente(font(), nombreFuente_).toStdString();
  if (MismoNombre(n, "FontBold")) return TextoBool(font().bold());
  if (MismoNombre(n, "FontItalic")) return TextoBool(font().italic());
  if (MismoNombre(n, "FontUnderline")) return TextoBool(font().underline());
  if (MismoNombre(n, "FontSize")) return num(FontSize());
  if (MismoNombre(n, "FontName")) return nombreFuente_.toStdString();
  if (MismoNombre(n, "ColorScheme")) return num(colorScheme_);
  if (MismoNombre(n, "ShowFocusRect")) return TextoBool(showFocusRect_);
  if (MismoNombre(n, "MousePointer")) return num(mousePointer_);
  if (MismoNombre(n, "HandPointer")) return TextoBool(handPointer_);
  if (MismoNombre(n, "SoftBevel")) return TextoBool(softBevel_);
  if (MismoNombre(n, "PicturePosition")) return num(picturePosition_);
  if (MismoNombre(n, "UseMaskColor")) return TextoBool(useMaskColor_);
  if (MismoNombre(n, "UseGreyscale")) return TextoBool(useGreyscale_);
  if (MismoNombre(n, "SpecialEffect")) return num(specialEffect_);
  if (MismoNombre(n, "CheckBoxBehaviour")) return TextoBool(m_.CheckBoxBehaviour);
  if (MismoNombre(n, "Value")) return TextoBool(m_.Value);
  if (MismoNombre(n, "Version")) return std::string(Version);
  if (MismoNombre(n, "Visible")) return TextoBool(!isHidden());
  if (MismoNombre(n, "ToolTipText")) return toolTip().toStdString();
  return std::nullopt;
}

void UCButton::LeeBolsa(const std::map<std::string, std::string>& bolsa) {
  const LectorBolsa l(bolsa);
  buttonType_ = l.Entero("BTYPE", 2);
  const std::string* tx = l.Texto("TX");
  caption_ = tx ? QString::fromStdString(*tx) : QString();
  m_.Caption = caption_.toStdString();
  m_.Enabled = l.Bool("ENAB", true);
  if (const std::string* f = l.Texto("FONT")) {
    const QString texto = QString::fromStdString(*f);
    setFont(FuenteDeTexto(texto, font()));
    nombreFuente_ = texto.section(';', 0, 0).trimmed();
    simbolo_ = EsFuenteSimbolo(nombreFuente_);
  }
  colorScheme_ = l.Entero("COLTYPE", 1);
  showFocusRect_ = l.Bool("FOCUSR", true);
  backColor_ = l.Color("BCOL", ColorSistema(RolColorSistema::CaraBoton));
  backOver_ = l.Color("BCOLO", backColor_);
  foreColor_ = l.Color("FCOL", ColorSistema(RolColorSistema::TextoBoton));
  foreOver_ = l.Color("FCOLO", foreColor_);
  maskColor_ = l.Color("MCOL", 0xC0C0C0);
  SetMousePointer(l.Entero("MPTR", 0));
  auto imagen = [&](const char* k) {
    QImage img;
    if (const std::string* v = l.Texto(k); v && !v->empty()) img.load(QString::fromStdString(*v));
    return img;
  };
  SetMouseIcon(imagen("MICON"));
  pictureNormal_ = imagen("PICN");
  pictureOver_ = imagen("PICH");
  useMaskColor_ = l.Bool("UMCOL", true);
  softBevel_ = l.Bool("SOFT", false);
  picturePosition_ = l.Entero("PICPOS", 0);
  useGreyscale_ = l.Bool("NGREY", false);
  specialEffect_ = l.Entero("FX", 0);
  SetHandPointer(l.Bool("HAND", false));
  m_.CheckBoxBehaviour = l.Bool("CHECK", false);
  m_.Value = l.Bool("VALUE", false);
  QWidget::setEnabled(m_.Enabled);
  TamanoImagen();
  CalculaColores();
  Redimensiona();
  RegistraTecla();
}

std::vector<std::pair<std::string, std::string>> UCButton::EscribeBolsa() const {
  auto col = [](std::uint32_t c) { return std::to_string(static_cast<std::int32_t>(c)); };
  return {
      {"BTYPE", std::to_string(buttonType_)},
      {"TX", caption_.toStdString()},
      {"ENAB", TextoBool(m_.Enabled)},
      {"FONT", TextoDeFuente(font(), nombreFuente_).toStdString()},
      {"COLTYPE", std::to_string(colorScheme_)},
      {"FOCUSR", TextoBool(showFocusRect_)},
      {"BCOL", col(backColor_)},
      {"BCOLO", col(backOver_)},
      {"FCOL", col(foreColor_)},
      {"FCOLO", col(foreOver_)},
      {"MCOL", col(maskColor_)},
      {"MPTR", std::to_string(mousePointer_)},
      {"MICON", ""},
      {"PICN", ""},
      {"PICH", ""},
      {"UMCOL", TextoBool(useMaskColor_)},
      {"SOFT", TextoBool(softBevel_)},
      {"PICPOS", std::to_string(picturePosition_)},
      {"NGREY", TextoBool(useGreyscale_)},
      {"FX", std::to_string(specialEffect_)},
      {"HAND", TextoBool(handPointer_)},
      {"CHECK", TextoBool(m_.CheckBoxBehaviour)},
      {"VALUE", TextoBool(m_.Value)},
  };
}

// ---- geometry --------------------------------------------------------------

void UCButton::CalculaColores() {
  EntradaColores e;
  e.ColorScheme = colorScheme_;
  e.ButtonType = buttonType_;
  e.SoftBevel = softBevel_;
  e.BackColor = backColor_;
  e.ForeColor = foreColor_;
  e.ForeOver = foreOver_;
  e.MaskColor = maskColor_;
  const QWidget* cont = parentWidget() ? parentWidget() : this;
  e.FondoContenedor = DeQColor(cont->palette().color(cont->backgroundRole()));
  e.TextoContenedor = DeQColor(cont->palette().color(cont->foregroundRole()));
  colores_ = zv::CalculaColores(e);
}

void UCButton::TamanoImagen() {
  anchoImagen_ = pictureNormal_.isNull() ? 0 : pictureNormal_.width();
  altoImagen_ = pictureNormal_.isNull() ? 0 : pictureNormal_.height();
}

QString UCButton::TextoVisible() const { return simbolo_ ? TextoSimbolo(caption_) : caption_; }

void UCButton::CalculaRectTexto() {
  const int W = width(), H = height();
  const Rect ini = RectInicialTexto(picturePosition_, W, H, anchoImagen_, altoImagen_, rectTexto_);
  int w = 0, h = 0;
  const QString t = TextoVisible();
  if (!t.isEmpty()) {
    const QRect br = QFontMetrics(font()).boundingRect(
        QRect(ini.left, ini.top, std::max(0, ini.Ancho()), std::max(0, ini.Alto())),
        Qt::TextWordWrap | Qt::TextShowMnemonic, t);
    w = br.width();
    h = br.height();
  }
  const Rect medido{ini.left, ini.top, ini.left + w, ini.top + h};
  rectTexto_ = CentraTexto(picturePosition_, W, H, anchoImagen_, altoImagen_, medido);
  anchoTexto_ = w;
  altoTexto_ = h;
  rectTextoPulsado_ = rectTexto_.Movido(1, 1);
  if (!pictureNormal_.isNull() || !pictureOver_.isNull()) {
    const auto p = PosicionImagen(picturePosition_, W, H, anchoImagen_, altoImagen_, rectTexto_,
                                  m_.Caption, {imagenX_, imagenY_});
    imagenX_ = p.x;
    imagenY_ = p.y;
  }
}

void UCButton::Redimensiona() {
  const int W = width(), H = height();
  m_.AltoBoton = H;
  ancho_ = W;
  rectFoco_ = RectFocoBoton(buttonType_, W, H);
  CalculaRectTexto();
  const FormaBoton f = RegionBoton(buttonType_, W, H);
  if (W <= 0 || H <= 0 || (!f.elipse && f.fuera.empty())) {
    clearMask();
  } else if (f.elipse) {
    setMask(QRegion(0, 0, W, H, QRegion::Ellipse));
  } else {
    QRegion r(0, 0, W, H);
    for (const auto& [x, y] : f.fuera) r -= QRegion(x, y, 1, 1);
    setMask(r);
  }
  if (m_.AltoBoton != 0) m_.RedibujaArriba();
}

void UCButton::RegistraTecla() {
  if (idAtajo_ != 0) releaseShortcut(idAtajo_);
  idAtajo_ = 0;
  const char32_t k = TeclaAcceso(caption_.toStdString());
  if (k == 0 || k > 0xFFFF) return;
  const QChar may = QChar(static_cast<char16_t>(k)).toUpper();
  idAtajo_ = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(may.unicode()))));
}

bool UCButton::RatonDentro() const {
  if (fuera_) return false;
  if (!rect().contains(ultimaPos_)) return false;
  return mask().isEmpty() || mask().contains(ultimaPos_);
}

// ---- events ----------------------------------------------------------------

void UCButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (imagen_.isNull()) {
    p.fillRect(rect(), AQColor(colores_.ColCara));
    return;
  }
  p.drawImage(0, 0, imagen_);
}

void UCButton::resizeEvent(QResizeEvent*) { Redimensiona(); }

void UCButton::showEvent(QShowEvent*) {
  m_.Mostrado = true;
  CalculaColores();
  m_.RedibujaArriba();
}

void UCButton::hideEvent(QHideEvent*) { m_.Mostrado = false; }

void UCButton::mousePressEvent(QMouseEvent* e) {
  ultimaPos_ = e->position().toPoint();
  fuera_ = false;
  pulsadoEnBoton_ = true;
  trasDobleClick_ = false;
  m_.PulsaRaton(BotonVb(e->button()), ShiftVb(e->modifiers()), float(e->position().x()),
                float(e->position().y()));
}

void UCButton::mouseReleaseEvent(QMouseEvent* e) {
  ultimaPos_ = e->position().toPoint();
  const bool sobre = rect().contains(ultimaPos_) && (mask().isEmpty() || mask().contains(ultimaPos_));
  fuera_ = !sobre;
  const bool click = pulsadoEnBoton_ && !trasDobleClick_ && sobre;
  pulsadoEnBoton_ = false;
  trasDobleClick_ = false;
  m_.SueltaRaton(BotonVb(e->button()), ShiftVb(e->modifiers()), float(e->position().x()),
                 float(e->position().y()), click);
}

void UCButton::mouseDoubleClickEvent(QMouseEvent* e) {
  ultimaPos_ = e->position().toPoint();
  pulsadoEnBoton_ = true;
  trasDobleClick_ = true;
  m_.DobleClickVentana();
}

void UCButton::mouseMoveEvent(QMouseEvent* e) {
  ultimaPos_ = e->position().toPoint();
  fuera_ = !(rect().contains(ultimaPos_) && (mask().isEmpty() || mask().contains(ultimaPos_)));
  m_.MueveRaton(BotonesVb(e->buttons()), ShiftVb(e->modifiers()), float(e->position().x()),
                float(e->position().y()));
}

void UCButton::enterEvent(QEnterEvent* e) {
  ultimaPos_ = e->position().toPoint();
  fuera_ = false;
}

void UCButton::leaveEvent(QEvent*) {
  fuera_ = true;
  m_.CompruebaHover();
}

void UCButton::keyPressEvent(QKeyEvent* e) {
  const int codigo = TeclaVb(e->key());
  m_.PulsaTecla(codigo, ShiftVb(e->modifiers()));
  if (!e->text().isEmpty() && e->text()[0].unicode() >= 8) m_.Caracter(e->text()[0].unicode());
  // Enter and Escape belong to the window (its default and cancel buttons).
  if (codigo == 13 || codigo == 27)
    e->ignore();
  else
    e->accept();
}

void UCButton::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  const int codigo = TeclaVb(e->key());
  m_.SueltaTecla(codigo, ShiftVb(e->modifiers()));
  if (codigo == 13 || codigo == 27) e->ignore();
}

void UCButton::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  m_.GanaFoco();
}

void UCButton::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  m_.PierdeFoco();
}

void UCButton::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    // Enabled may be set on the widget itself (the window binding does so)
    // or reach it from a disabled container; either way it must look so.
    if (m_.Enabled != isEnabled()) {
      m_.Enabled = isEnabled();
      m_.RedibujaArriba();
    }
  } else if (e->type() == QEvent::PaletteChange && colorScheme_ != 2) {
    CalculaColores();
    m_.RedibujaComoAntes();
  } else if (e->type() == QEvent::FontChange && !pintando_) {
    CalculaRectTexto();  // the host's font reached the caption
    m_.RedibujaComoAntes();
  }
}

bool UCButton::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
    if (id != 0 && (id == idAtajo_ || id == idCancelar_)) {
      m_.TeclaAccesoPulsada();
      return true;
    }
  }
  return QPushButton::event(e);
}

// ---- drawing ---------------------------------------------------------------

void UCButton::Pinta(int estado) {
  const int W = width(), H = height();
  if (W <= 0 || H <= 0) return;
  imagen_ = ImagenDePantalla(imagen_, W, H, devicePixelRatioF());
  estadoPintado_ = estado;
  const ColoresBoton guardados = colores_;
  const bool cambia = m_.RatonEncima && colorScheme_ == 2;
  if (cambia) {  // the whole hovered look derives from BackOver
    const std::uint32_t b = backColor_;
    backColor_ = backOver_;
    CalculaColores();
    backColor_ = b;
  }
  pintando_ = true;
  LienzoGdi(imagen_).Relleno(0, 0, W, H, colores_.ColCara);
  if (!m_.Enabled) {
    DibujaDesactivado();
    ImagenBoton(2);
  } else if (estado == 0) {
    DibujaArriba();
    ImagenBoton(0);
  } else {
    DibujaAbajo();
    ImagenBoton(1);
  }
  if (cambia) colores_ = guardados;
  pintando_ = false;
  update();
}

void UCButton::TextoEn(const Rect& r, std::uint32_t c) {
  LienzoGdi(imagen_).Texto(r.left, r.top, r.right, r.bottom, TextoVisible(), font(), c,
                           Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, false);
}

void UCButton::EfectoTexto(const Rect& r) {
  if (specialEffect_ <= 0) return;
  const auto& c = colores_;
  std::uint32_t base = c.ColCara;
  if (buttonType_ == 3 || buttonType_ == 4 || buttonType_ == 14)
    base = c.ColBase;
  else if (buttonType_ == 9 && estadoPintado_ == 0 && m_.RatonEncima && colorScheme_ != 2)
    base = c.ColSeleccionSuave;
  const bool hundido = specialEffect_ == 2;
  TextoEn(r.Movido(1, 1), V(base, hundido ? 40 : -40));
  if (specialEffect_ == 1 || specialEffect_ == 2)
    TextoEn(r.Movido(-1, -1), V(base, hundido ? -40 : 40));
}

void UCButton::TextoBoton(int modo) {
  ultimoModoTexto_ = modo;
  const auto& c = colores_;
  switch (modo) {
    case 0:
      EfectoTexto(rectTexto_);
      TextoEn(rectTexto_, c.ColTexto);
      break;
    case 1:
      EfectoTexto(rectTexto_);
      TextoEn(rectTexto_, c.ColTextoSobre);
      break;
    case 2:
      EfectoTexto(rectTextoPulsado_);
      TextoEn(rectTextoPulsado_, buttonType_ == 4 ? c.ColLuz : c.ColTextoSobre);
      break;
    case 3:
      TextoEn(rectTextoPulsado_, c.ColBrillo);
      TextoEn(rectTexto_, c.ColSombra);
      break;
    case 4: TextoEn(rectTexto_, c.ColSombra); break;
    case 5: TextoEn(rectTexto_, P(c.ColBase, -104)); break;
    case 6:
      TextoEn(rectTextoPulsado_, c.ColBrillo);
      TextoEn(rectTexto_, c.ColCara);
      break;
    case 7:
      TextoEn(rectTextoPulsado_, V(c.ColSombra, -50));
      TextoEn(rectTexto_, c.ColBrillo);
      break;
    default: break;
  }
}

void UCButton::Bisel(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int k,
                     bool soloExterior) {
  const int W = width(), H = height();
  LienzoGdi g(imagen_);
  g.MueveA(k, H - 1 - k);
  g.LineaA(k, k, a);
  g.LineaA(W - 1 - k, k, a);
  g.LineaA(W - 1 - k, H - 1 - k, b);
  g.LineaA(k - 1, H - 1 - k, b);
  if (soloExterior) return;
  g.MueveA(k + 1, H - 2 - k);
  g.LineaA(k + 1, k + 1, c);
  g.LineaA(W - 2 - k, k + 1, c);
  g.LineaA(W - 2 - k, H - 2 - k, d);
  g.LineaA(k, H - 2 - k, d);
}

void UCButton::Esquinas(std::uint32_t c) {
  const int W = width(), H = height();
  LienzoGdi g(imagen_);
  g.Pixel(1, 1, c);
  g.Pixel(1, H - 2, c);
  g.Pixel(W - 2, 1, c);
  g.Pixel(W - 2, H - 2, c);
}

void UCButton::Foco() {
  if (!showFocusRect_ || !m_.TieneFoco) return;
  LienzoGdi(imagen_).RectFoco(rectFoco_.left, rectFoco_.top, rectFoco_.right, rectFoco_.bottom,
                              colores_.ColTexto);
}

void UCButton::Degradado(float paso, std::uint32_t base, bool proporcional, bool invertido) {
  const int W = width(), H = height();
  LienzoGdi g(imagen_);
  for (int i = 1; i <= H; ++i) {
    const int k = PasoDegradado(paso, H, i);
    const int fila = invertido ? H - i : i;
    g.Linea(0, fila, W, fila, proporcional ? P(base, k) : V(base, k));
  }
}

void UCButton::MarcoEstilo4() {
  const int W = width(), H = height();
  const auto& c = colores_;
  LienzoGdi g(imagen_);
  g.Contorno(0, 0, W, H, c.ColOscuro);
  Esquinas(c.ColOscuro);
  g.Linea(1, 2, 2, 0, c.ColCara);
  g.Linea(3, 2, W - 3, 2, c.ColBrillo);
  g.Linea(2, 2, 2, H - 3, c.ColBrillo);
  g.Pixel(3, 3, c.ColBrillo);
  g.Linea(W - 3, 1, W - 3, H - 3, c.ColCara);
  g.Linea(1, H - 3, W - 3, H - 3, c.ColCara);
  g.Pixel(W - 4, H - 4, c.ColCara);
  g.Linea(W - 2, 2, W - 2, H - 2, c.ColSombra);
  g.Linea(2, H - 2, W - 2, H - 2, c.ColSombra);
  g.Pixel(W - 3, H - 3, c.ColSombra);
}

void UCButton::DibujaArriba() {
  const int W = width(), H = height();
  const auto& c = colores_;
  const bool encima = m_.RatonEncima;
  const int m = encima ? 1 : 0;
  const bool porDefecto = isDefault();
  LienzoGdi g(imagen_);
  switch (buttonType_) {
    case 1:
      TextoBoton(m);
      Bisel(c.ColBrillo, c.ColSombra, c.ColBrillo, c.ColSombra, 1, false);
      g.Contorno(0, 0, W, H, c.ColOscuro);
      Foco();
      break;
    case 2:
      TextoBoton(m);
      if (showFocusRect_ && porDefecto) {
        Bisel(c.ColBrillo, c.ColOscuro, c.ColLuz, c.ColSombra, 1, false);
        Foco();
        g.Contorno(0, 0, W, H, c.ColOscuro);
      } else {
        Bisel(c.ColBrillo, c.ColOscuro, c.ColLuz, c.ColSombra, 0, false);
      }
      break;
    case 3: {
      Degradado(25.0f, c.ColBase, true, false);
      TextoBoton(m);
      g.Contorno(0, 0, W, H, 0x733C00);
      Esquinas(0x7B4D10);
      auto seis = [&](std::uint32_t a, std::uint32_t b, std::uint32_t t, std::uint32_t u,
                      std::uint32_t l, std::uint32_t r) {
        g.Contorno(1, 2, W - 2, H - 4, a);
        g.Linea(2, H - 2, W - 2, H - 2, b);
        g.Linea(2, 1, W - 2, 1, t);
        g.Linea(1, 2, W - 1, 2, u);
        g.Linea(2, 3, 2, H - 3, l);
        g.Linea(W - 3, 3, W - 3, H - 3, r);
      };
      if (encima) {
        seis(0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF, 0x6BCBFF);
      } else if (showFocusRect_ && (m_.TieneFoco || porDefecto)) {
        seis(0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5, 0xF0D1B5);
      } else {
        g.Linea(2, H - 2, W - 2, H - 2, P(c.ColBase, -48));
        g.Linea(1, H - 3, W - 2, H - 3, P(c.ColBase, -32));
        g.Linea(W - 2, 2, W - 2, H - 2, P(c.ColBase, -36));
        g.Linea(W - 3, 3, W - 3, H - 3, P(c.ColBase, -24));
        g.Linea(2, 1, W - 2, 1, P(c.ColBase, 16));
        g.Linea(1, 2, W - 2, 2, P(c.ColBase, 10));
        g.Linea(1, 2, 1, H - 2, P(c.ColBase, -5));
        g.Linea(2, 3, 2, H - 3, P(c.ColBase, -10));
      }
      break;
    }
    case 4:
      g.Relleno(1, 1, W - 2, H - 2, c.ColLuz);
      TextoBoton(m);
      MarcoEstilo4();
      break;
    case 5:
      g.Relleno(1, 1, W - 1, H - 1, V(c.ColCara, 12));
      TextoBoton(m);
      g.Contorno(1, 1, W - 1, H - 1, c.ColBrillo);
      g.Contorno(0, 0, W - 1, H - 1, V(c.ColSombra, -26));
      g.Pixel(1, H - 2, V(c.ColSombra, 26));
      g.Pixel(W - 2, 1, V(c.ColSombra, 26));
      if (m_.TieneFoco && showFocusRect_)
        g.Contorno(rectTexto_.left - 2, rectTexto_.top - 1, anchoTexto_ + 4, altoTexto_ + 2,
                   0xCC9999);
      break;
    case 6:
      TextoBoton(m);
      Bisel(V(c.ColLuz, 8), c.ColSombra, V(c.ColLuz, 8), c.ColSombra, 0, false);
      Foco();
      break;
    case 7:
      TextoBoton(m);
      Bisel(c.ColBrillo, c.ColSombra, 0, 0, 0, true);
      Foco();
      break;
    case 8:
      TextoBoton(m);
      if (encima) Bisel(c.ColBrillo, c.ColSombra, 0, 0, 0, true);
      Foco();
      break;
    case 9:
      if (encima) g.Relleno(1, 1, W, H, c.ColSeleccionSuave);
      TextoBoton(m);
      if (encima) g.Contorno(0, 0, W, H, c.ColSeleccion);
      Foco();
      break;
    case 10: break;
    case 11:
      TextoBoton(m);
      Foco();
      break;
    case 12:
      TextoBoton(m);
      if (encima) Bisel(c.ColBrillo, c.ColOscuro, c.ColLuz, c.ColSombra, 0, false);
      Foco();
      break;
    case 13:
      g.Elipse(0, 0, W, H, encima ? c.ColSombra : c.ColCara, c.ColCara);
      TextoBoton(m);
      break;
    case 14:
      if (encima)
        g.Relleno(0, 0, W, H, c.ColLuz);
      else
        Degradado(58.0f, c.ColBrillo, false, false);
      if (porDefecto) {
        QFont f = font();
        const bool negrita = f.bold();
        f.setBold(true);
        setFont(f);
        CalculaRectTexto();
        TextoBoton(m);
        f.setBold(negrita);
        setFont(f);
        CalculaRectTexto();
      } else {
        TextoBoton(m);
      }
      g.Contorno(0, 0, W, H, V(c.ColSombra, -50));
      g.Contorno(1, 1, W - 2, H - 2, V(c.ColCara, -9));
      g.Relleno(2, 2, W - 4, 2, c.ColBrillo);
      g.Relleno(2, 4, 2, H - 6, c.ColBrillo);
      Foco();
      break;
    default: break;
  }
}

void UCButton::DibujaAbajo() {
  const int W = width(), H = height();
  auto& c = colores_;
  const bool porDefecto = isDefault();
  LienzoGdi g(imagen_);
  switch (buttonType_) {
    case 1:
      TextoBoton(2);
      Bisel(c.ColSombra, c.ColBrillo, c.ColSombra, c.ColBrillo, 1, false);
      g.Contorno(0, 0, W, H, c.ColOscuro);
      Foco();
      break;
    case 2:
      TextoBoton(2);
      if (showFocusRect_ && porDefecto) {
        g.Contorno(0, 0, W, H, c.ColOscuro);
        g.Contorno(1, 1, W - 2, H - 2, c.ColSombra);
        Foco();
      } else {
        Bisel(c.ColOscuro, c.ColBrillo, c.ColSombra, c.ColLuz, 0, false);
      }
      break;
    case 3: {
      const std::uint32_t b2 = P(c.ColBase, -32);
      Degradado(25.0f, b2, true, true);  // darkest at the top
      TextoBoton(2);
      g.Contorno(0, 0, W, H, 0x733C00);
      Esquinas(0x7B4D10);
      g.Linea(2, H - 2, W - 2, H - 2, P(b2, 16));
      g.Linea(1, H - 3, W - 2, H - 3, P(b2, 10));
      g.Linea(W - 2, 2, W - 2, H - 2, P(b2, 5));
      g.Linea(W - 3, 3, W - 3, H - 3, c.ColBase);
      g.Linea(2, 1, W - 2, 1, P(b2, -32));
      g.Linea(1, 2, W - 2, 2, P(b2, -24));
      g.Linea(1, 2, 1, H - 2, P(b2, -32));
      g.Linea(2, 2, 2, H - 2, P(b2, -22));
      break;
    }
    case 4: {
      const std::uint32_t s = c.ColSombra;
      g.Relleno(1, 1, W - 2, H - 2, V(s, -16));
      c.ColBase = V(s, -16);  // the caption's effect sits on the sunken face
      TextoBoton(2);
      c.ColBase = V(c.ColCara, 48);
      g.Contorno(0, 0, W, H, c.ColOscuro);
      g.Contorno(1, 1, W - 2, H - 2, V(s, -64));
      g.Contorno(2, 2, W - 4, H - 4, V(s, -32));
      g.Pixel(2, 2, V(s, -64));
      g.Pixel(3, 3, V(s, -32));
      Esquinas(c.ColOscuro);
      g.Linea(W - 3, 1, W - 3, H - 3, s);
      g.Linea(1, H - 3, W - 2, H - 3, s);
      g.Pixel(W - 4, H - 4, s);
      g.Linea(W - 2, 3, W - 2, H - 2, V(s, -16));
      g.Linea(3, H - 2, W - 2, H - 2, V(s, -16));
      g.Linea(W - 2, H - 3, W - 4, H - 1, V(s, -32));
      g.Pixel(2, H - 2, V(s, -32));
      g.Pixel(W - 2, 2, V(s, -32));
      break;
    }
    case 5:
      g.Relleno(1, 1, W - 2, H - 2, V(c.ColSombra, 16));
      g.Contorno(0, 0, W - 1, H - 1, V(c.ColSombra, -26));
      g.Linea(W - 1, 1, W - 1, H, c.ColBrillo);
      g.Linea(1, H - 1, W - 1, H - 1, c.ColBrillo);
      TextoEn(rectTexto_, c.ColTextoSobre);
      if (m_.TieneFoco && showFocusRect_)
        g.Contorno(rectTexto_.left - 2, rectTexto_.top - 1, anchoTexto_ + 4, altoTexto_ + 2,
                   0xCC9999);
      break;
    case 6:
      TextoBoton(2);
      Bisel(c.ColSombra, V(c.ColLuz, 8), c.ColSombra, V(c.ColLuz, 8), 0, false);
      Foco();
      break;
    case 7:
    case 8:
      TextoBoton(2);
      Bisel(c.ColSombra, c.ColBrillo, 0, 0, 0, true);
      Foco();
      break;
    case 9:
      if (m_.RatonEncima)
        g.Relleno(0, 0, W, H,
                  colorScheme_ == 2 ? V(c.ColSeleccionSuave, -32) : SuavizaTono(c.ColSeleccion, 128));
      TextoBoton(2);
      g.Contorno(0, 0, W, H, c.ColSeleccion);
      Foco();
      break;
    case 10: break;
    case 11:
      TextoBoton(2);
      Foco();
      break;
    case 12:
      TextoBoton(2);
      Bisel(c.ColOscuro, c.ColBrillo, c.ColSombra, c.ColLuz, 0, false);
      Foco();
      break;
    case 13:
      g.Elipse(0, 0, W, H, c.ColOscuro, V(c.ColCara, -32));
      TextoBoton(2);
      break;
    case 14:
      g.Relleno(1, 1, W, H, V(c.ColCara, -9));
      g.Contorno(0, 0, W, H, V(c.ColSombra, -48));
      g.Linea(2, H - 2, W - 2, H - 2, c.ColBrillo);
      g.Linea(W - 2, 2, W - 2, H - 1, c.ColBrillo);
      TextoBoton(7);
      Foco();
      break;
    default: break;
  }
}

void UCButton::DibujaDesactivado() {
  const int W = width(), H = height();
  const auto& c = colores_;
  LienzoGdi g(imagen_);
  switch (buttonType_) {
    case 1:
      TextoBoton(3);
      Bisel(c.ColBrillo, c.ColSombra, c.ColBrillo, c.ColSombra, 1, false);
      g.Contorno(0, 0, W, H, c.ColOscuro);
      break;
    case 2:
      TextoBoton(3);
      Bisel(c.ColBrillo, c.ColOscuro, c.ColLuz, c.ColSombra, 0, false);
      break;
    case 3:
      g.Relleno(0, 0, W, H, P(c.ColBase, -24));
      TextoBoton(5);
      g.Contorno(0, 0, W, H, P(c.ColBase, -84));
      Esquinas(P(c.ColBase, -72));
      break;
    case 4:
      g.Relleno(1, 1, W - 2, H - 2, c.ColLuz);
      TextoBoton(3);
      MarcoEstilo4();
      break;
    case 5:
      TextoBoton(4);
      g.Contorno(0, 0, W, H, c.ColSombra);
      break;
    case 6:
      TextoBoton(4);
      Bisel(V(c.ColLuz, 8), c.ColSombra, V(c.ColLuz, 8), c.ColSombra, 0, false);
      break;
    case 7:
      TextoBoton(3);
      Bisel(c.ColBrillo, c.ColSombra, 0, 0, 0, true);
      break;
    case 8:
    case 11:
    case 12:
    case 13: TextoBoton(3); break;
    case 9: TextoBoton(4); break;
    case 10: break;
    case 14:
      Degradado(58.0f, c.ColBrillo, false, false);
      g.Contorno(0, 0, W, H, V(c.ColSombra, -50));
      g.Contorno(1, 1, W - 2, H - 2, V(c.ColCara, -9));
      g.Relleno(2, 2, W - 4, 2, c.ColBrillo);
      g.Relleno(2, 4, 2, H - 6, c.ColBrillo);
      TextoBoton(6);
      break;
    default: break;
  }
}

void UCButton::PintaTransparente(int x, int y, int w, int h, const QImage& pic, long long relleno,
                                 bool soloOscuro, bool gris, bool difumina) {
  if (w <= 0 || h <= 0 || pic.isNull()) return;
  // A picture with transparency is first laid on the mask colour, so its
  // clear pixels count as the mask.
  QImage src(w, h, QImage::Format_RGB32);
  src.fill(AQColor(colores_.ColMascara));
  {
    QPainter p(&src);
    p.drawImage(0, 0, pic);
  }
  LienzoGdi g(imagen_);
  for (int j = 0; j < h; ++j) {
    const int yy = y + j;
    if (yy < 0 || yy >= g.Alto()) continue;
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(j));
    for (int i = 0; i < w; ++i) {
      const int xx = x + i;
      if (xx < 0 || xx >= g.Ancho()) continue;
      const std::uint32_t fuente = ColorRGBBytes(qRed(s[i]), qGreen(s[i]), qBlue(s[i]));
      const std::uint32_t r = PixelTransparente(fuente, g.LeePixel(xx, yy), colores_.ColMascara,
                                                useMaskColor_, relleno, soloOscuro, gris, difumina);
      g.Pixel(xx, yy, r);
    }
  }
}

void UCButton::EfectoImagen(int o, const QImage& pic) {
  if (specialEffect_ <= 0) return;
  const auto& c = colores_;
  std::uint32_t base = c.ColCara;
  if (buttonType_ == 3)
    base = c.ColBase;
  else if (o == -1 && colorScheme_ != 2)
    base = c.ColSeleccionSuave;
  const bool hundido = specialEffect_ == 2;
  PintaTransparente(imagenX_ + o + 1, imagenY_ + o + 1, anchoImagen_, altoImagen_, pic,
                    V(base, hundido ? 40 : -40), false, false, false);
  if (specialEffect_ == 1 || specialEffect_ == 2)
    PintaTransparente(imagenX_ + o - 1, imagenY_ + o - 1, anchoImagen_, altoImagen_, pic,
                      V(base, hundido ? -40 : 40), false, false, false);
}

void UCButton::ImagenBoton(int modo) {
  if (pictureNormal_.isNull()) return;
  const auto& c = colores_;
  const int x = imagenX_, y = imagenY_, w = anchoImagen_, h = altoImagen_;
  const QImage& normal = pictureNormal_;
  switch (modo) {
    case 0:
      if (!m_.RatonEncima) {
        EfectoImagen(0, normal);
        PintaTransparente(x, y, w, h, normal, -1, false, useGreyscale_, buttonType_ == 9);
      } else if (buttonType_ == 9) {
        EfectoImagen(-1, normal);
        PintaTransparente(x + 1, y + 1, w, h, normal, c.ColSombra, false, false, false);
        PintaTransparente(x - 1, y - 1, w, h, normal, -1, false, false, false);
      } else {
        const QImage& pic = pictureOver_.isNull() ? normal : pictureOver_;
        EfectoImagen(0, pic);
        PintaTransparente(x, y, w, h, pic, -1, false, false, false);
      }
      break;
    case 1:
      if (!pictureOver_.isNull() && buttonType_ != 9) {
        const int d = buttonType_ == 5 ? 0 : 1;
        PintaTransparente(x + d, y + d, w, h, pictureOver_, -1, false, false, false);
      } else if (buttonType_ == 5 || buttonType_ == 9) {
        EfectoImagen(0, normal);
        PintaTransparente(x, y, w, h, normal, -1, false, false, false);
      } else {
        EfectoImagen(1, normal);
        PintaTransparente(x + 1, y + 1, w, h, normal, -1, false, false, false);
      }
      break;
    case 2:
      if (buttonType_ == 3 || buttonType_ == 5 || buttonType_ == 6 || buttonType_ == 9) {
        PintaTransparente(x, y, w, h, normal, buttonType_ == 9 ? V(c.ColSombra, 13) : c.ColSombra,
                          true, false, false);
      } else {
        PintaTransparente(x + 1, y + 1, w, h, normal, c.ColBrillo, true, false, false);
        PintaTransparente(x, y, w, h, normal, c.ColSombra, true, false, false);
      }
      break;
    default: break;
  }
  if (picturePosition_ == 4) TextoBoton(ultimoModoTexto_);
}

}  // namespace zv
