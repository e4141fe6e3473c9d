#include "building/ui/vista_datos_gen.h"

#include <QEventLoop>
#include <QPainter>
#include <QPen>

#include "core/errores.h"
#include "core/ui/pon_encima.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

constexpr float kTwipsPorPixel = 15;

QColor Color(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }


// Boxes of 210 twips are 14 pixels high: the design's small font keeps
// their text inside them.
void FuenteDiseno(QWidget* w) {
  QFont f = w->font();
  f.setPointSizeF(7.5);
  w->setFont(f);
}

// Binds every control of the model: those standing in the drawing area as
// children of the sketch, the rest inside their frame (or the window).
void EnlazaEn(VistaFormulario& v, const std::string& area, QWidget* boceto) {
  for (const auto& c : v.Modelo().Controles()) {
    if (c->Name() == area || !HayFabrica(c->Kind())) continue;
    v.Enlaza(c->Name(), c->Index(), c->Container() == area ? boceto : nullptr);
  }
}

}  // namespace

BocetoSeccion::BocetoSeccion(const SeccionEdificio& s, QWidget* padre) : QWidget(padre), s_(&s) {
  setObjectName(QStringLiteral("Geom"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(200, 213, 196));
  setPalette(p);
}

void BocetoSeccion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const auto& l : s_->lineas) {
    QPen pen(Color(l.color));
    pen.setWidth(l.ancho);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(l.x1 / kTwipsPorPixel, l.y1 / kTwipsPorPixel),
               QPointF(l.x2 / kTwipsPorPixel, l.y2 / kTwipsPorPixel));
  }
}

VistaDatosGen::VistaDatosGen(QWidget* parent) : VistaFormulario(logica.Modelo(), parent) {
  FuenteDiseno(this);
  resize(Px(11745), Px(7995));
  const Control& g = logica.Modelo()["Geom"];
  boceto_ = new BocetoSeccion(logica.Seccion(), this);
  boceto_->setGeometry(Px(g.Left()), Px(g.Top()), Px(g.Width()), Px(g.Height()));
  EnlazaEn(*this, "Geom", boceto_);
  logica.AlDibujar = [this] { boceto_->update(); };
}

VistaHormigon::VistaHormigon(QWidget* parent, bool con_idioma)
    : detalle::PoseeHormigon(con_idioma), VistaFormulario(logica.Modelo(), parent) {
  FuenteDiseno(this);
  resize(Px(6840), Px(5760));
  EnlazaTodos();
}

VistaDatosGen* AbreDatosGen(std::function<void()> al_cerrar, QWidget* padre) {
  auto* v = new VistaDatosGen(padre);
  v->setAttribute(Qt::WA_DeleteOnClose);
  v->setWindowFlag(Qt::Window);
  v->Logica().AlDescargar = std::move(al_cerrar);
  // Form_Load runs its own error convention; a failure leaves the window
  // half filled, which must not be shown.
  v->Modelo().Carga();
  if (!v->Logica().Cargada()) {
    v->Logica().AlDescargar = nullptr;
    v->deleteLater();
    return nullptr;
  }
  v->show();
  return v;
}

void AbreHormigon(QWidget* padre, bool encima) {
  VistaHormigon v(padre);
  v.setWindowFlag(Qt::Window);
  v.setWindowModality(Qt::ApplicationModal);
  v.Modelo().Carga();
  QEventLoop bucle;
  QObject::connect(&v, &VistaFormulario::descargado, &bucle, &QEventLoop::quit);
  PonEncima(encima, &v);
  v.show();
  if (v.Modelo().Cargado()) bucle.exec();
}

}  // namespace zv
