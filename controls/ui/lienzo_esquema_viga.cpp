/*
 * Paints the beam sketch from the primitives that Primitivas computes over the whole form, and
 * binds the widget to the "EsquemaViga" kind. The widget observes the form from construction until
 * its destructor, which dereferences form_, so the form must outlive it. Changes to shapes, lines
 * or the control PtP, and any change reported for its own control, schedule a repaint; paintEvent
 * then rereads everything.
 */
#include "controls/ui/lienzo_esquema_viga.h"

#include <QPainter>
#include <QPolygon>

#include "controls/esquema_viga.h"
#include "core/ui/vista_formulario.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

// The window's coordinate unit, as the view places boxes: 15 twips a pixel.

QColor Color(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class EnlaceEsquema : public EnlaceControl {
 public:
  EnlaceEsquema(Control& c, QWidget* padre)
      : EnlaceControl(c), w_(new LienzoEsquemaViga(c.Form(), padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
  }
  QObject* Objeto() const override { return w_; }

 protected:
  // Every aspect just schedules a repaint, since painting reads all state afresh.
  void ReflejaPropio(Aspecto) override { w_->update(); }

 private:
  LienzoEsquemaViga* w_;
};

}  // namespace

LienzoEsquemaViga::LienzoEsquemaViga(Formulario& f, QWidget* padre) : QWidget(padre), form_(&f) {
  setAutoFillBackground(true);
  f.Observa(this);
}

LienzoEsquemaViga::~LienzoEsquemaViga() { form_->DejaDeObservar(this); }

void LienzoEsquemaViga::ControlCambiado(Control& c, Aspecto a) {
  // Only geometry, visibility and colour changes count; a caption change on a shape does not
  // repaint.
  if ((c.Kind() == "Shape" || c.Kind() == "Line" || c.Name() == "PtP") &&
      (a == Aspecto::Geometria || a == Aspecto::Visible || a == Aspecto::Colores))
    update();
}

void LienzoEsquemaViga::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The background is PctViga's BackColor, stored as BGR with red in the low byte.
  p.fillRect(rect(), Color(form_->C("PctViga").BackColor()));
  for (const Primitiva& q : Primitivas(*form_)) {
    QPen pen(Color(q.borde));
    pen.setWidth(q.grosor);
    p.setPen(pen);
    if (q.con_relleno)
      p.setBrush(Color(q.relleno));
    else
      p.setBrush(Qt::NoBrush);
    switch (q.tipo) {
      case Primitiva::Rectangulo:
        // Rectangles with zero or inverted width or height are skipped.
        if (q.x2 > q.x1 && q.y2 > q.y1)
          p.drawRect(Px(q.x1), Px(q.y1), Px(q.x2 - q.x1), Px(q.y2 - q.y1));
        break;
      case Primitiva::Linea:
        p.drawLine(Px(q.x1), Px(q.y1), Px(q.x2), Px(q.y2));
        break;
      case Primitiva::Triangulo: {
        // The apex sits at the middle of the top edge and the base runs along y2, so the triangle
        // points up when y1 < y2.
        const QPolygon t({QPoint(Px((q.x1 + q.x2) / 2), Px(q.y1)), QPoint(Px(q.x1), Px(q.y2)),
                          QPoint(Px(q.x2), Px(q.y2))});
        p.drawPolygon(t);
        break;
      }
    }
  }
}

void RegistraLienzoEsquemaViga() {
  // The early return makes repeated calls harmless.
  if (HayFabrica("EsquemaViga")) return;
  RegistraFabrica("EsquemaViga", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceEsquema>(c, padre);
  });
}

}  // namespace zv
