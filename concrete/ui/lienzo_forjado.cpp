#include "concrete/ui/lienzo_forjado.h"

#include <QPainter>
#include <QWidget>

#include "concrete/croquis_forjado.h"
#include "controls/pickers.h"
#include "core/ui/vista_formulario.h"

namespace zv {

namespace {

// The window's coordinate unit, as the view places boxes: 15 twips a pixel.
int ForjPx(int twips) { return twips / 15; }

QColor ForjColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void ForjPinta(QPainter& p, const std::vector<Primitiva>& v) {
  for (const Primitiva& q : v) {
    QPen pen(ForjColor(q.borde));
    pen.setWidth(q.grosor);
    p.setPen(pen);
    p.setBrush(q.con_relleno ? QBrush(ForjColor(q.relleno)) : QBrush(Qt::NoBrush));
    if (q.tipo == Primitiva::Linea)
      p.drawLine(ForjPx(q.x1), ForjPx(q.y1), ForjPx(q.x2), ForjPx(q.y2));
    else if (q.x2 > q.x1 && q.y2 > q.y1)
      p.drawRect(ForjPx(q.x1), ForjPx(q.y1), ForjPx(q.x2 - q.x1), ForjPx(q.y2 - q.y1));
  }
}

// The sketch repaints when a shape or a line it draws, or the point load's
// position, changes.
class LienzoCroquisForjado : public QWidget, public ObservadorFormulario {
 public:
  LienzoCroquisForjado(Formulario& f, QWidget* padre) : QWidget(padre), form_(&f) {
    setAutoFillBackground(true);
    f.Observa(this);
  }
  ~LienzoCroquisForjado() override { form_->DejaDeObservar(this); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::gray));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    ForjPinta(p, forjado::PrimitivasCroquisForjado(*form_));
  }
  void ControlCambiado(Control& c, Aspecto a) override {
    const bool trazo = c.Kind() == "Shape" || c.Kind() == "Line";
    const bool carga = c.Name() == "TxCota" || (c.Name() == "TxtQ" && c.Index() == 0);
    if ((trazo && (a == Aspecto::Geometria || a == Aspecto::Visible || a == Aspecto::Colores)) ||
        carga)
      update();
  }

 private:
  Formulario* form_;
};

class LienzoSeccionForjado : public QWidget {
 public:
  LienzoSeccionForjado(Control& c, QWidget* padre) : QWidget(padre), c_(&c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    ForjPinta(p, forjado::PrimitivasSeccionForjado(LeeEntero(c_->Prop("Tipo")), c_->Width(),
                                                   c_->Height()));
  }

 private:
  Control* c_;
};

template <class W>
class EnlaceLienzoForjado : public EnlaceControl {
 public:
  EnlaceLienzoForjado(Control& c, W* w) : EnlaceControl(c), w_(w) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
  }
  QObject* Objeto() const override { return w_; }

 protected:
  void ReflejaPropio(Aspecto) override { w_->update(); }

 private:
  W* w_;
};

}  // namespace

void RegistraLienzoForjado() {
  if (!HayFabrica("CroquisForjado"))
    RegistraFabrica("CroquisForjado", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
      return std::make_unique<EnlaceLienzoForjado<LienzoCroquisForjado>>(
          c, new LienzoCroquisForjado(c.Form(), padre));
    });
  if (!HayFabrica("SeccionForjado"))
    RegistraFabrica("SeccionForjado", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
      return std::make_unique<EnlaceLienzoForjado<LienzoSeccionForjado>>(
          c, new LienzoSeccionForjado(c, padre));
    });
}

}  // namespace zv
