#include "concrete/ui/lienzo_placa.h"

#include <QPainter>
#include <QWidget>

#include "concrete/dibujo_placa.h"
#include "controls/pickers.h"
#include "core/ui/vista_formulario.h"

namespace zv {

namespace {

// The window's coordinate unit, as the view places boxes: 15 twips a pixel.
int PlacaPx(int twips) { return twips / 15; }

class LienzoPlaca : public QWidget {
 public:
  LienzoPlaca(Control& c, QWidget* padre) : QWidget(padre), c_(&c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int dibujo = LeeEntero(c_->Prop("Dibujo"));
    for (const placa::TrazoPlaca& t : placa::DibujoPlaca(dibujo, c_->Width(), c_->Height())) {
      p.setPen(QPen(Qt::black, 1, t.discontinua ? Qt::DashLine : Qt::SolidLine));
      p.setBrush(t.relleno ? QBrush(QColor(192, 192, 192)) : QBrush(Qt::NoBrush));
      if (t.tipo == placa::TrazoPlaca::Rectangulo)
        p.drawRect(PlacaPx(t.x1), PlacaPx(t.y1), PlacaPx(t.x2 - t.x1), PlacaPx(t.y2 - t.y1));
      else
        p.drawLine(PlacaPx(t.x1), PlacaPx(t.y1), PlacaPx(t.x2), PlacaPx(t.y2));
    }
  }

 private:
  Control* c_;
};

class EnlaceDibujoPlaca : public EnlaceControl {
 public:
  EnlaceDibujoPlaca(Control& c, QWidget* padre) : EnlaceControl(c), w_(new LienzoPlaca(c, padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
  }
  QObject* Objeto() const override { return w_; }

 protected:
  void ReflejaPropio(Aspecto) override { w_->update(); }

 private:
  LienzoPlaca* w_;
};

}  // namespace

void RegistraLienzoPlaca() {
  if (HayFabrica("DibujoPlaca")) return;
  RegistraFabrica("DibujoPlaca", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceDibujoPlaca>(c, padre);
  });
}

}  // namespace zv
