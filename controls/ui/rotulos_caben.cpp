#include "controls/ui/rotulos_caben.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

#include "controls/ui/uc_button.h"
#include "controls/ui/uc_frame.h"

namespace zv {

namespace {

// One pixel of slack: antialiased glyph edges may touch the border.
constexpr int kHolguraRotulo = 1;

QString SinMnemonico(QString t) {
  t.replace("&&", QString(QChar(0x1)));
  t.remove('&');
  t.replace(QChar(0x1), "&");
  return t;
}

int AnchoLinea(const QFontMetrics& fm, const QString& t) {
  int ancho = 0;
  for (const QString& l : t.split('\n')) ancho = std::max(ancho, fm.horizontalAdvance(l));
  return ancho;
}

int AltoEnvuelto(const QFontMetrics& fm, int ancho, const QString& t, int flags = 0) {
  return fm.boundingRect(QRect(0, 0, std::max(1, ancho), 100000), Qt::TextWordWrap | flags, t)
      .height();
}

// A word longer than the width cannot wrap: it is cut even in a wrapping box.
int PalabraMasLarga(const QFontMetrics& fm, const QString& t) {
  int ancho = 0;
  for (const QString& p : t.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    ancho = std::max(ancho, fm.horizontalAdvance(p));
  return ancho;
}

}  // namespace

std::vector<RotuloCortado> RotulosCortados(const QWidget& ventana, bool paneles) {
  std::vector<RotuloCortado> r;
  auto anota = [&](const QWidget* w, const QString& t, int necesita, int cabe) {
    if (necesita > cabe + kHolguraRotulo) r.push_back({w->objectName(), t, necesita, cabe});
  };
  for (const QWidget* w : ventana.findChildren<QWidget*>()) {
    const bool mostrado = paneles ? !w->isHidden() : w->isVisibleTo(&ventana);
    if (!mostrado || w->width() <= 0 || w->height() <= 0) continue;
    const QFontMetrics fm(w->font());
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      const QString t = l->buddy() ? SinMnemonico(l->text()) : l->text();
      if (t.trimmed().isEmpty() || Qt::mightBeRichText(t)) continue;
      const QRect zona = l->contentsRect();
      if (l->wordWrap()) {
        anota(w, t, PalabraMasLarga(fm, t), zona.width());
        anota(w, t, AltoEnvuelto(fm, zona.width(), t), zona.height());
      } else {
        anota(w, t, AnchoLinea(fm, t), zona.width());
      }
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      const auto* b = static_cast<const QAbstractButton*>(w);
      if (b->text().trimmed().isEmpty()) continue;
      anota(w, SinMnemonico(b->text()), b->sizeHint().width(), w->width());
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
      if (g->title().trimmed().isEmpty()) continue;
      // The title sits after the frame's corner and a small indent.
      anota(w, g->title(), fm.horizontalAdvance(SinMnemonico(g->title())) + 12, w->width());
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      const int campo =
          c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
              .width();
      for (int i = 0; i < c->count(); ++i)
        anota(w, c->itemText(i), fm.horizontalAdvance(c->itemText(i)), campo);
    } else if (const auto* f = qobject_cast<const UCframe*>(w)) {
      if (f->Caption().trimmed().isEmpty()) continue;
      const QFontMetrics fmf(f->Font());
      anota(w, f->Caption(), fmf.horizontalAdvance(f->Caption()) + 8 + 2 * f->BorderWidth(),
            w->width());
    } else if (const auto* b = qobject_cast<const UCButton*>(w)) {
      const QString t = SinMnemonico(b->Caption());
      if (t.trimmed().isEmpty()) continue;
      // Drawn buttons wrap their caption inside a 2-pixel border.
      const int ancho = w->width() - 4, alto = w->height() - 4;
      anota(w, t, PalabraMasLarga(fm, t), ancho);
      anota(w, t, AltoEnvuelto(fm, ancho, t), alto);
    }
  }
  return r;
}

std::optional<RotuloCortado> TextoCajaCortado(const QWidget& caja) {
  const auto* l = qobject_cast<const QLineEdit*>(&caja);
  if (!l || l->text().isEmpty()) return std::nullopt;
  // The room as the line box lays its text out: the style's contents
  // rectangle, less the text margins and its fixed 2-pixel margin a side.
  QStyleOptionFrame opt;
  opt.initFrom(l);
  opt.rect = l->contentsRect();
  opt.lineWidth =
      l->hasFrame() ? l->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, l) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QRect zona = l->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &opt, l)
                         .marginsRemoved(l->textMargins());
  const int cabe = zona.width() - 2 * 2;
  const int necesita = l->fontMetrics().horizontalAdvance(l->text());
  if (necesita <= cabe) return std::nullopt;
  return RotuloCortado{l->objectName(), l->text(), necesita, cabe};
}

}  // namespace zv
