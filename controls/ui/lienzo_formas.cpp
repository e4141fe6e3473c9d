/*
 * Draws the shape and line controls that sit in one named container control. It takes them from
 * PrimitivasDeFormas and scales their twip coordinates by the container's Escala property. The
 * widget keeps the form pointer and the container's full name, and observes the form from
 * construction to destruction. It repaints when a shape or line inside that container moves, shows
 * or hides, or changes colour. EnlaceLienzoFormas ties it to the "LienzoFormas" kind, and any
 * change to that control also repaints.
 */
#include "controls/ui/lienzo_formas.h"

#include <QPainter>

#include "controls/formas_dibujo.h"
#include "core/ui/vista_formulario.h"

namespace zv {

namespace {

// Stored colours are BGR: red is the low byte and blue the third.
QColor LienzoColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The brush pattern of a classic fill style; NoBrush for 1 (transparent)
// and any style it does not know.
Qt::BrushStyle TramaLienzo(int estilo) {
  switch (estilo) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

class EnlaceLienzoFormas : public EnlaceControl {
 public:
  EnlaceLienzoFormas(Control& c, QWidget* padre) : EnlaceControl(c), w_(new LienzoFormas(c, padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
  }
  QObject* Objeto() const override { return w_; }

 protected:
  void ReflejaPropio(Aspecto) override { w_->update(); }

 private:
  LienzoFormas* w_;
};

}  // namespace

LienzoFormas::LienzoFormas(Control& c, QWidget* padre)
    : QWidget(padre), form_(&c.Form()), nombre_(c.NombreCompleto()) {
  setAutoFillBackground(true);
  form_->Observa(this);
}

LienzoFormas::~LienzoFormas() { form_->DejaDeObservar(this); }

// Shapes in other containers are ignored, because nombre_ holds the full name of this container.
void LienzoFormas::ControlCambiado(Control& c, Aspecto a) {
  if (c.Container() == nombre_ && (c.Kind() == "Shape" || c.Kind() == "Line") &&
      (a == Aspecto::Geometria || a == Aspecto::Visible || a == Aspecto::Colores))
    update();
}

void LienzoFormas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The container is looked up by name on every paint. If it is missing, the scale stays at 100.
  const Control* yo = form_->Busca(nombre_);
  int escala = 100;
  // Text that atoi cannot read gives 0, which is raised to 1, so a bad Escala never divides to
  // nothing.
  if (yo && !yo->Prop("Escala").empty()) escala = std::max(1, std::atoi(yo->Prop("Escala").c_str()));
  // Twips to pixels, 15 to a pixel, at the sketch's scale.
  const auto px = [escala](int twips) { return static_cast<int>(twips * (escala / 100.0) / 15); };
  for (const Primitiva& q : PrimitivasDeFormas(*form_, nombre_)) {
    QPen pen(LienzoColor(q.borde));
    pen.setWidth(q.grosor);
    if (q.discontinua) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(q.con_relleno ? QBrush(LienzoColor(q.relleno)) : QBrush(Qt::NoBrush));
    if (q.tipo == Primitiva::Linea) {
      p.drawLine(px(q.x1), px(q.y1), px(q.x2), px(q.y2));
    } else if (q.x2 > q.x1 && q.y2 > q.y1) {
      const QRect caja(px(q.x1), px(q.y1), px(q.x2 - q.x1), px(q.y2 - q.y1));
      p.drawRect(caja);
      // The hatch over the fill, in the border colour, inside the border.
      if (const Qt::BrushStyle trama = TramaLienzo(q.FillStyle); trama != Qt::NoBrush) {
        // The second pass has no pen so the border is not redrawn. Its patterned brush in the
        // border colour lies over the fill of the first pass.
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(LienzoColor(q.borde), trama));
        p.drawRect(caja);
      }
    }
  }
}

void RegistraLienzoFormas() {
  // The early return makes repeated registration harmless.
  if (HayFabrica("LienzoFormas")) return;
  RegistraFabrica("LienzoFormas", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceLienzoFormas>(c, padre);
  });
}

}  // namespace zv
