#include "concrete/ui/lienzo_escalera.h"

#include <QPainter>
#include <QWidget>

#include "concrete/dibujo_escalera.h"
#include "core/ui/vista_formulario.h"

namespace zv {

namespace {

// The window's coordinate unit, as the view places boxes: 15 twips a pixel.
int EscPx(int twips) { return twips / 15; }

class LienzoEscalera : public QWidget {
 public:
  LienzoEscalera(Control& c, QWidget* padre) : QWidget(padre), c_(&c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TrazoEscalera& t : DibujoEscalera(c_->Prop("Dibujo"), c_->Width(), c_->Height())) {
      p.setPen(QPen(t.losa ? QColor(96, 96, 96) : Qt::black, t.losa ? 5 : 1));
      p.drawLine(EscPx(t.x1), EscPx(t.y1), EscPx(t.x2), EscPx(t.y2));
    }
  }

 private:
  Control* c_;
};

class EnlaceDibujoEscalera : public EnlaceControl {
 public:
  EnlaceDibujoEscalera(Control& c, QWidget* padre)
      : EnlaceControl(c), w_(new LienzoEscalera(c, padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
  }
  QObject* Objeto() const override { return w_; }

 protected:
  void ReflejaPropio(Aspecto) override { w_->update(); }

 private:
  LienzoEscalera* w_;
};

}  // namespace

void RegistraLienzoEscalera() {
  if (HayFabrica("DibujoEscalera")) return;
  RegistraFabrica("DibujoEscalera", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceDibujoEscalera>(c, padre);
  });
}

}  // namespace zv
