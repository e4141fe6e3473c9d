/*
 * Draws a framed panel with an optional caption into an offscreen image and paints that image on
 * each repaint. Every property setter stores its value and calls DibujaMarco, which repaints the
 * whole image at the widget's size and pixel ratio. SetPropiedad and Propiedad read and write the
 * properties as text by name. LeeBolsa loads a saved property map with cargando_ raised, so the
 * per-setter redraws are skipped and one draw runs at the end; EscribeBolsa writes the map back
 * out. Mouse handlers emit button-and-shift events, leave presses over child widgets alone, and
 * under border style 12 let the user drag the frame, which is repositioned by PosicionSoltar on
 * release.
 */
#include "controls/ui/uc_frame.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <QPainter>
#include <cmath>

#include "controls/marco_logica.h"
#include "controls/propiedades_texto.h"
#include "controls/ui/eventos_vb.h"
#include "controls/ui/colores_paleta.h"
#include "controls/ui/fuentes.h"
#include "controls/ui/lienzo_gdi.h"
#include "core/colores_ole.h"

namespace zv {

namespace {

// Insets every side by n. For example, {0,0,10,10} with n=1 gives {1,1,9,9}. Nothing stops the
// result from inverting when n exceeds half the size.
Rect Encoge(Rect r, int n) { return {r.left + n, r.top + n, r.right - n, r.bottom - n}; }

}  // namespace

// The name doubles as objectName and as the first caption. LeeBolsa falls back to objectName when
// the saved map has no Caption.
UCframe::UCframe(QWidget* parent, const QString& nombre)
    : QWidget(parent),
      backColor_(kOleCaraBoton),
      borderCol1_(kOleBordeActivo),
      borderCol2_(kOleSombraBoton),
      foreColor_(kOleTextoBoton),
      caption_(nombre) {
  AseguraColoresPaleta();
  setObjectName(nombre);
  fuente_ = font();
  // Keeps the widget's default font size and style, and replaces only the family with the one
  // FamiliaFuente gives for nombreFuente_.
  fuente_.setFamily(FamiliaFuente(nombreFuente_));
}

// Each setter redraws at once. During LeeBolsa the redraw returns early because cargando_ is set.
void UCframe::SetBackColor(std::uint32_t c) {
  backColor_ = c;
  DibujaMarco();
}
void UCframe::SetColorStyle(int v) {
  colorStyle_ = v;
  DibujaMarco();
}
void UCframe::SetBorderCol2(std::uint32_t c) {
  borderCol2_ = c;
  DibujaMarco();
}
void UCframe::SetBorderCol1(std::uint32_t c) {
  borderCol1_ = c;
  DibujaMarco();
}
void UCframe::SetBorderStyle(int v) {
  borderStyle_ = v;
  DibujaMarco();
}
void UCframe::SetBorderWidth(int v) {
  // Stored in 16 bits, so values beyond that range do not survive unchanged.
  borderWidth_ = static_cast<std::int16_t>(v);
  DibujaMarco();
}
void UCframe::SetCaption(const QString& c) {
  caption_ = c;
  DibujaMarco();
}
// enabled_ is kept separately from the QWidget flag because drawing reads it to choose grey,
// embossed caption text.
void UCframe::SetEnabled(bool v) {
  enabled_ = v;
  QWidget::setEnabled(v);  // the controls inside take no input either
  DibujaMarco();
}
void UCframe::SetFont(const QFont& f) {
  fuente_ = f;
  // Tracks the family so that Propiedad("Font") can write it back out.
  nombreFuente_ = f.family();
  DibujaMarco();
}
void UCframe::SetForeColor(std::uint32_t c) {
  foreColor_ = c;
  DibujaMarco();
}
void UCframe::SetMousePointer(int p) {
  mousePointer_ = static_cast<std::int16_t>(p);
  // 0 restores the inherited cursor, 5 and 15 show the size-all cursor, and 99 keeps whatever
  // SetMouseIcon installed; every other value shows the arrow. No redraw is needed because the
  // pointer is not part of the image.
  if (mousePointer_ == 0)
    unsetCursor();
  else if (mousePointer_ == 15 || mousePointer_ == 5)
    setCursor(Qt::SizeAllCursor);
  else if (mousePointer_ == 99)
    ;  // the custom pointer stays as set
  else
    setCursor(Qt::ArrowCursor);
}
void UCframe::SetMouseIcon(const QImage& icono) {
  // If the icon is null, for example because the file failed to load, both the cursor and
  // mousePointer_ stay as they were.
  if (icono.isNull()) return;
  setCursor(QCursor(QPixmap::fromImage(icono)));
  mousePointer_ = 99;
}

void UCframe::SetBorderRelief(int v) {
  borderRelief_ = v;
  DibujaMarco();
}
void UCframe::SetRounded(int v) {
  rounded_ = v;
  DibujaMarco();
}

bool UCframe::SetPropiedad(std::string_view n, std::string_view t) {
  // Both helpers parse t and call the given setter. Their result becomes this method's result,
  // while names that match nothing here return false.
  auto color = [&](void (UCframe::*f)(std::uint32_t)) { return AplicaColor(this, f, t); };
  auto entero = [&](void (UCframe::*f)(int)) { return AplicaEntero(this, f, t); };
  const QString texto = QString::fromUtf8(t.data(), static_cast<int>(t.size()));
  if (MismoNombre(n, "BackColor")) return color(&UCframe::SetBackColor);
  if (MismoNombre(n, "ColorStyle")) return entero(&UCframe::SetColorStyle);
  if (MismoNombre(n, "BorderCol2")) return color(&UCframe::SetBorderCol2);
  if (MismoNombre(n, "BorderCol1")) return color(&UCframe::SetBorderCol1);
  if (MismoNombre(n, "BorderStyle")) return entero(&UCframe::SetBorderStyle);
  if (MismoNombre(n, "BorderWidth")) return entero(&UCframe::SetBorderWidth);
  if (MismoNombre(n, "Caption")) {
    SetCaption(texto);
    return true;
  }
  if (MismoNombre(n, "Enabled")) return AplicaBool(this, &UCframe::SetEnabled, t);
  if (MismoNombre(n, "Font")) {
    SetFont(FuenteDeTexto(texto, fuente_));
    // Overrides the family that SetFont stored with the text's first ';'-separated field, trimmed.
    // For example, "Tahoma;8" keeps "Tahoma" even if the resolved font has a different family.
    nombreFuente_ = texto.section(';', 0, 0).trimmed();
    return true;
  }
  if (MismoNombre(n, "ForeColor")) return color(&UCframe::SetForeColor);
  if (MismoNombre(n, "MousePointer")) return entero(&UCframe::SetMousePointer);
  if (MismoNombre(n, "BorderRelief")) return entero(&UCframe::SetBorderRelief);
  if (MismoNombre(n, "Rounded")) return entero(&UCframe::SetRounded);
  // Visible has no field of its own; it goes straight to the widget.
  if (MismoNombre(n, "Visible")) return AplicaBool<QWidget>(this, &QWidget::setVisible, t);
  if (MismoNombre(n, "ToolTipText")) {
    setToolTip(texto);
    return true;
  }
  return false;
}

std::optional<std::string> UCframe::Propiedad(std::string_view n) const {
  // Colours are written as signed 32-bit decimals. For example, 0x80000005 becomes "-2147483643".
  auto col = [](std::uint32_t c) { return std::to_string(static_cast<std::int32_t>(c)); };
  if (MismoNombre(n, "BackColor")) return col(backColor_);
  if (MismoNombre(n, "ColorStyle")) return std::to_string(colorStyle_);
  if (MismoNombre(n, "BorderCol2")) return col(borderCol2_);
  if (MismoNombre(n, "BorderCol1")) return col(borderCol1_);
  if (MismoNombre(n, "BorderStyle")) return std::to_string(borderStyle_);
  if (MismoNombre(n, "BorderWidth")) return std::to_string(borderWidth_);
  if (MismoNombre(n, "Caption")) return caption_.toStdString();
  if (MismoNombre(n, "Enabled")) return TextoBool(enabled_);
  if (MismoNombre(n, "Font")) return TextoDeFuente(fuente_, nombreFuente_).toStdString();
  if (MismoNombre(n, "ForeColor")) return col(foreColor_);
  if (MismoNombre(n, "MousePointer")) return std::to_string(mousePointer_);
  if (MismoNombre(n, "BorderRelief")) return std::to_string(borderRelief_);
  if (MismoNombre(n, "Rounded")) return std::to_string(rounded_);
  // isHidden reflects only this widget's own flag, not whether an ancestor is hidden.
  if (MismoNombre(n, "Visible")) return TextoBool(!isHidden());
  if (MismoNombre(n, "ToolTipText")) return toolTip().toStdString();
  return std::nullopt;
}

// Fields are assigned directly rather than through the setters. The only setters called are the
// ones whose side effects are needed: font parsing, cursor and icon.
void UCframe::LeeBolsa(const std::map<std::string, std::string>& bolsa) {
  const LectorBolsa l(bolsa);
  cargando_ = true;
  backColor_ = l.Color("BackColor", kOleCaraBoton);
  borderCol2_ = l.Color("BorderCol2", kOleSombraBoton);
  borderCol1_ = l.Color("BorderCol1", kOleBordeActivo);
  borderRelief_ = l.Entero("BorderRelief", 0);
  borderStyle_ = l.Entero("BorderStyle", 8);
  borderWidth_ = static_cast<std::int16_t>(l.Entero("BorderWidth", 1));
  const std::string* cap = l.Texto("Caption");
  caption_ = cap ? QString::fromStdString(*cap) : objectName();
  colorStyle_ = l.Entero("ColorStyle", 2);
  enabled_ = l.Bool("Enabled", true);
  // SetEnabled is bypassed here, so the QWidget flag has to be applied by hand.
  QWidget::setEnabled(enabled_);
  const std::string* f = l.Texto("Font");
  // Routes the font through SetPropiedad so that saved text is parsed the same way as a live edit.
  // When the key is absent, "Arial" is used.
  SetPropiedad("Font", f ? *f : std::string("Arial"));
  foreColor_ = l.Color("ForeColor", kOleTextoBoton);
  rounded_ = l.Entero("Rounded", 0);
  SetMousePointer(l.Entero("MousePointer", 0));
  if (const std::string* v = l.Texto("MouseIcon"); v && !v->empty())
    SetMouseIcon(QImage(QString::fromStdString(*v)));
  // The flag is cleared first so that this single final draw actually runs.
  cargando_ = false;
  DibujaMarco();
}

// Propiedad handles every name in this list, so dereferencing its result is defined. Visible and
// ToolTipText are not saved, and MouseIcon and Picture are always written empty.
std::vector<std::pair<std::string, std::string>> UCframe::EscribeBolsa() const {
  std::vector<std::pair<std::string, std::string>> r;
  for (const char* k : {"BackColor", "BorderCol2", "BorderCol1", "BorderRelief", "BorderStyle",
                        "BorderWidth", "Caption", "ColorStyle", "Enabled", "Font", "ForeColor",
                        "Rounded", "MousePointer"})
    r.emplace_back(k, *Propiedad(k));
  r.emplace_back("MouseIcon", "");
  r.emplace_back("Picture", "");
  return r;
}

// ---- drawing ---------------------------------------------------------------

void UCframe::DibujaRelieve(const Rect& r, std::uint32_t a, std::uint32_t b) {
  // Draws a one-pixel bevel, starting at the top-right corner. The top and left edges use a and
  // the bottom and right edges use b, with the right and bottom lines placed at right-1 and
  // bottom-1.
  LienzoGdi g(imagen_);
  g.MueveA(r.right - 1, r.top);
  g.LineaA(r.left, r.top, a);
  g.LineaA(r.left, r.bottom - 1, a);
  g.LineaA(r.right - 1, r.bottom - 1, b);
  g.LineaA(r.right - 1, r.top, b);
}

// Relief 1 or 2 gives up the outer ring to one bevel. Relief 3 or 4 also gives up the innermost
// ring, so after the loop r is the inner rectangle that receives the second bevel. For example,
// ancho 3 with relief 3 draws one outline at inset 1 and bevels at insets 0 and 2. When anillos is
// zero or negative, no outlines are drawn.
void UCframe::DibujaBorde(const Rect& rect, int ancho, int relieve, std::uint32_t luz,
                          std::uint32_t oscuro, std::uint32_t f1) {
  Rect r = rect;
  int anillos = ancho;
  if (relieve == 1 || relieve == 2) {
    r = Encoge(r, 1);
    anillos = ancho - 1;
  } else if (relieve == 3 || relieve == 4) {
    r = Encoge(r, 1);
    anillos = ancho - 2;
  }
  LienzoGdi g(imagen_);
  for (int i = 0; i < anillos; ++i) {
    g.Contorno(r.left, r.top, r.Ancho(), r.Alto(), f1);
    r = Encoge(r, 1);
  }
  switch (relieve) {
    case 1: DibujaRelieve(rect, luz, oscuro); break;
    case 2: DibujaRelieve(rect, oscuro, luz); break;
    case 3:
      DibujaRelieve(rect, oscuro, luz);
      DibujaRelieve(r, luz, oscuro);
      break;
    case 4:
      DibujaRelieve(rect, luz, oscuro);
      DibujaRelieve(r, oscuro, luz);
      break;
    default: break;
  }
}

// Measures the caption against a huge box so that it is never wrapped. The sizes th and tw stay at
// 1 when there is no caption.
void UCframe::DibujaMarco() {
  if (cargando_) return;
  const int W = width(), H = height();
  // A zero-sized widget drops its image, and paintEvent then draws nothing.
  if (W <= 0 || H <= 0) {
    imagen_ = QImage();
    update();
    return;
  }
  imagen_ = ImagenDePantalla(imagen_, W, H, devicePixelRatioF());
  LienzoGdi g(imagen_);
  const int w = borderWidth_;
  const bool conTexto = !caption_.isEmpty();
  int th = 1, tw = 1;
  if (conTexto) {
    const QRect br = QFontMetrics(fuente_).boundingRect(QRect(0, 0, 100000, 100000), 0, caption_);
    th = br.height();
    tw = br.width();
  }
  // Colours combine the frame's own properties with the container's palette; a frame without a
  // parent uses its own palette.
  const QWidget* cont = parentWidget() ? parentWidget() : this;
  EntradaColoresMarco e;
  e.ColorStyle = colorStyle_;
  e.BorderRelief = borderRelief_;
  e.BackColor = backColor_;
  e.BorderCol1 = borderCol1_;
  e.BorderCol2 = borderCol2_;
  e.ForeColor = foreColor_;
  e.FondoContenedor = DeQColor(cont->palette().color(cont->backgroundRole()));
  e.TextoVentana = DeQColor(cont->palette().color(cont->foregroundRole()));
  const ColoresMarco c = CalculaColoresMarco(e);

  // C is the whole frame, K the caption box, N the title band and Y the body. For example, w=1,
  // th=13, tw=40 and W=200 give K={9,1,49,14}, N={0,0,200,15} and Y={0,15,200,H}.
  const Rect C{0, 0, W, H};
  Rect K{w + 8, w, w + 8 + tw, w + th};
  Rect N{0, 0, W, 2 * w + th};
  Rect Y{0, 2 * w + th, W, H};
  bool parche = false;
  auto borde = [&](const Rect& r) { DibujaBorde(r, w, borderRelief_, c.Luz, c.Oscuro, c.F1); };
  auto relleno = [&](const Rect& r, std::uint32_t col) {
    g.Relleno(r.left, r.top, r.Ancho(), r.Alto(), col);
  };

  // The base fill goes first, and each style then paints over it.
  relleno(C, c.Base);
  switch (borderStyle_) {
    case 0: break;
    case 1:
    case 2: {
      if (borderStyle_ == 1) {
        K.top = 0;
        K.bottom = th;
        parche = true;
      }
      // Drops the body's top edge to the caption's vertical middle. For example, style 1 with
      // th=13 and w=1 gives (13-1)/2+0=6.
      int arriba = conTexto ? static_cast<int>(RedondeaPar((th - w) / 2.0 + K.top)) : 0;
      // When the caption is shorter than the border width, arriba is negative, so the caption is
      // pushed down instead of the border moving up.
      if (arriba < 0) {
        K.top = -arriba;
        K.bottom = K.top + th;
        arriba = 0;
      }
      Y.top = arriba;
      borde(Y);
      if (borderStyle_ == 2) {
        // The caption box extends w+2 pixels left and right and w pixels up and down.
        const Rect caja{K.left - (w + 2), K.top - w, K.right + w + 2, K.bottom + w};
        relleno(caja, c.F2);
        borde(caja);
      }
      break;
    }
    case 3: borde(C); break;
    case 4:
      relleno(N, c.F1);
      borde(N);
      break;
    case 5:
      // Leaves a w-pixel gap between band and body in the container colour. The filled strip is 2w
      // tall, and the body's top border covers its lower half.
      Y.top = N.bottom + w;
      relleno({0, 2 * w + th, W, 4 * w + th}, e.FondoContenedor & 0xFFFFFF);
      relleno(N, c.F1);
      borde(N);
      borde(Y);
      break;
    case 6:
    case 7:
      // For style 7, the band is only as wide as the caption plus a margin. The body then overlaps
      // the band by w so that the two share one border line.
      if (borderStyle_ == 7) N.right = K.right + 8 + w;
      Y.top = N.bottom - w;
      borde(Y);
      relleno(N, c.F2);
      borde(N);
      break;
    case 8:
    case 9:
    case 10:
    case 11: {
      if (borderStyle_ == 8)
        relleno(C, c.F1);
      else if (borderStyle_ == 11)
        g.DegradadoV(0, 0, W, H, c.F1, c.F2);
      else
        g.DegradadoH(0, 0, W, H, c.F1, c.F2);
      // The inner panel starts below the title band and is inset w on the remaining sides. The
      // bevel, however, is always 1 pixel wide.
      const Rect D{w, 2 * w + th, W - w, H - w};
      if (borderStyle_ <= 9)
        relleno(D, c.Base);
      else if (borderStyle_ == 10)
        g.DegradadoH(D.left, D.top, D.right, D.bottom, c.F1, c.Base);
      else
        g.DegradadoV(D.left, D.top, D.right, D.bottom, c.F1, c.Base);
      auto edge = [&](const Rect& r, int rel) { DibujaBorde(r, 1, rel, c.Luz, c.Oscuro, c.F1); };
      switch (borderRelief_) {
        case 1: edge(C, 1); break;
        case 2: edge(C, 2); break;
        case 3:
          edge(C, 2);
          edge(D, 1);
          break;
        case 4:
          edge(C, 1);
          edge(D, 2);
          break;
        default: break;
      }
      break;
    }
    case 12: {
      // Draws a fixed grey double bevel regardless of the colour properties. The title bar sits 3
      // pixels in and uses system title colours, computed colours, or flat F1 when ColorStyle is
      // 0.
      g.Linea(0, 0, W - 1, 0, 0xE0E0E0);
      g.Linea(0, 0, 0, H - 1, 0xE0E0E0);
      g.Linea(W - 1, 0, W - 1, H, 0x000000);
      g.Linea(0, H - 1, W - 1, H - 1, 0x000000);
      g.Linea(1, 1, W - 2, 1, 0xFFFFFF);
      g.Linea(1, 1, 1, H - 2, 0xFFFFFF);
      g.Linea(W - 2, 1, W - 2, H - 1, 0x808080);
      g.Linea(1, H - 2, W - 2, H - 2, 0x808080);
      const Rect D{3, 3, W - 3, 3 + th + 2 * w};
      if (colorStyle_ != 0) {
        std::uint32_t c1, c2;
        if (!enabled_) {
          c1 = ColorSistema(RolColorSistema::TituloInactivo);
          c2 = ColorSistema(RolColorSistema::DegradadoTituloInactivo);
        } else if (colorStyle_ == 1) {
          c1 = ColorSistema(RolColorSistema::TituloActivo);
          c2 = ColorSistema(RolColorSistema::DegradadoTituloActivo);
        } else {
          c1 = c.Luz;
          c2 = c.Oscuro;
        }
        g.DegradadoH(D.left, D.top, D.right, D.bottom, c1, c2);
      } else {
        relleno(D, c.F1);
      }
      // Shifts the caption into the inset title bar.
      K = K.Movido(3, 3);
      break;
    }
    default: break;
  }

  if (conTexto) {
    // Clears the base colour behind the caption, plus 2 pixels on each side, so the border line of
    // style 1 does not run through the text.
    if (parche) relleno({K.left - 2, K.top, K.right + 2, K.bottom}, c.Base);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    if (enabled_) {
      const std::uint32_t tc = (colorStyle_ == 1 && borderStyle_ == 12)
                                   ? ColorSistema(RolColorSistema::TextoTitulo)
                                   : c.Texto;
      g.Texto(K.left, K.top, K.right, K.bottom, caption_, fuente_, tc, flags, true);
    } else {
      // When disabled, the caption is drawn in white offset by one pixel and then in grey on top,
      // giving an embossed look.
      const Rect K1 = K.Movido(1, 1);
      g.Texto(K1.left, K1.top, K1.right, K1.bottom, caption_, fuente_, 0xFFFFFF, flags, true);
      g.Texto(K.left, K.top, K.right, K.bottom, caption_, fuente_, 0x808080, flags, true);
    }
  }
  update();
}

void UCframe::paintEvent(QPaintEvent*) {
  // The image is null after DibujaMarco sees a zero size.
  if (imagen_.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, imagen_);
}

void UCframe::resizeEvent(QResizeEvent*) { DibujaMarco(); }

// Drawn before it first showed, perhaps for another screen's pixel ratio.
void UCframe::showEvent(QShowEvent*) {
  if (!imagen_.isNull() && imagen_.devicePixelRatio() != std::max(1.0, devicePixelRatioF()))
    DibujaMarco();
}

void UCframe::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Redraws only styles whose colours depend on the palette: a nonzero ColorStyle, or style 5,
  // which fills its gap with the container's background.
  if (e->type() == QEvent::PaletteChange && (colorStyle_ != 0 || borderStyle_ == 5))
    DibujaMarco();
}

// ---- mouse and dragging ----------------------------------------------------

bool UCframe::DesdeHijo(const QPoint& p) const { return childAt(p) != nullptr; }

void UCframe::mousePressEvent(QMouseEvent* e) {
  // A press on a control placed inside belongs to that control, even when it
  // does not take it, and never starts a drag.
  if (DesdeHijo(e->position().toPoint())) {
    e->ignore();
    return;
  }
  // Recorded so that the release can emit Click only for presses that started here.
  pulsado_ = true;
  // Under style 12, the whole frame drags like a window and is raised above its siblings. The
  // press point is stored in widget coordinates.
  if (borderStyle_ == 12) {
    raise();
    arrastrando_ = true;
    puntoPulsado_ = e->position();
  }
  int b = BotonVb(e->button()), s = ShiftVb(e->modifiers());
  float x = float(e->position().x()), y = float(e->position().y());
  emit MouseDown(b, s, x, y);
}

void UCframe::mouseMoveEvent(QMouseEvent* e) {
  if (arrastrando_) {
    // Each move carries the widget along with the cursor. The position relative to the widget
    // therefore minus the press point gives the motion since the last move.
    const QPointF d = e->position() - puntoPulsado_;
    move(x() + static_cast<int>(std::lround(d.x())), y() + static_cast<int>(std::lround(d.y())));
  }
  // MouseMove reports every held button, whereas MouseDown and MouseUp report only the button that
  // changed.
  int b = BotonesVb(e->buttons()), s = ShiftVb(e->modifiers());
  float x = float(e->position().x()), y = float(e->position().y());
  emit MouseMove(b, s, x, y);
}

void UCframe::mouseReleaseEvent(QMouseEvent* e) {
  if (arrastrando_) {
    arrastrando_ = false;
    const QWidget* v = parentWidget();
    if (v) {
      // After a drag, the final place comes from PosicionSoltar, which is given the current
      // position, this widget's width and the parent's size.
      const auto p = PosicionSoltar(x(), y(), width(), v->width(), v->height());
      move(p.left, p.top);
    }
  }
  int b = BotonVb(e->button()), s = ShiftVb(e->modifiers());
  float x = float(e->position().x()), y = float(e->position().y());
  emit MouseUp(b, s, x, y);
  // Click needs both a press that started on this frame and a release inside its rectangle.
  if (pulsado_ && rect().contains(e->position().toPoint())) emit Click();
  pulsado_ = false;
}

void UCframe::mouseDoubleClickEvent(QMouseEvent* e) {
  // Double clicks over child controls are ignored the same way as presses.
  if (DesdeHijo(e->position().toPoint())) {
    e->ignore();
    return;
  }
  emit DblClick();
}

}  // namespace zv
