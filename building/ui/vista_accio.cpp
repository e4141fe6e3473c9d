#include "building/ui/vista_accio.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

#include "building/frm_accio.h"
#include "building/ui/vista_mapas.h"
#include "building/ui/vista_ncse02.h"
#include "controls/ui/enlace_dibujados.h"
#include "listing/ui/panel_rtf.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

constexpr int kAnchoCliente = 11040, kAltoCliente = 8325;

}  // namespace

VistaAccio::VistaAccio(Formulario& f, QWidget* padre) : VistaFormulario(f, padre) {
  setWindowTitle(QString::fromStdString(Modelo().Caption()));
  setFixedSize(Px(kAnchoCliente), Px(kAltoCliente));
  for (const auto& c : Modelo().Controles())
    if (c->Name() != "RichTextBox1" && HayFabrica(c->Kind())) Enlaza(c->Name(), c->Index());
  for (const char* tabla : {"RichTextBox2", "RichTextBox3"}) {
    auto* t = qobject_cast<QTextEdit*>(Widget(tabla));
    if (!t) continue;
    t->setStyleSheet("color: rgb(255, 0, 0);");
    t->setLineWrapMode(QTextEdit::NoWrap);
    t->setTabStopDistance(60);
  }

  // The listing pane shows the RTF listing as a document.
  const Control& rtf = Modelo()["RichTextBox1"];
  listado_ = new PanelRtf(this);
  listado_->setGeometry(Px(rtf.Left()), Px(rtf.Top()), Px(rtf.Width()), Px(rtf.Height()));
  listado_->setVisible(rtf.Visible());
  MuestraListado();

  // The masses grid can be taller than the window (16 floors and 4
  // basements): it scrolls, so every row and its OK button stay reachable.
  masas_ = new QScrollArea(this);
  masas_->setObjectName("UCplantasScroll");
  masas_->setWidgetResizable(false);
  masas_->setWidget(Widget("UCplantas"));
  masas_->setVisible(false);
  ColocaMasas();
}

void VistaAccio::MuestraListado() {
  const std::string ruta = Modelo()["RichTextBox1"].Prop("FileName");
  if (ruta.empty())
    listado_->Vacia();
  else
    listado_->Carga(ruta);
}

void VistaAccio::ColocaMasas() {
  const Control& p = Modelo()["UCplantas"];
  QWidget* marco = masas_->widget();
  if (!marco) return;
  marco->resize(Px(p.Width()), Px(p.Height()));
  const int top = std::max(0, Px(p.Top()));
  const int alto = std::min(Px(p.Height()) + 4, height() - top);
  const int ancho = Px(p.Width()) + masas_->verticalScrollBar()->sizeHint().width() + 4;
  masas_->setGeometry((width() - ancho) / 2, top, ancho, alto);
}

void VistaAccio::ControlCambiado(Control& c, Aspecto a) {
  if (c.Name() == "RichTextBox1") {
    if (a == Aspecto::Text || a == Aspecto::Propiedad) MuestraListado();
    if (a == Aspecto::Visible) listado_->setVisible(c.Visible());
    if (a == Aspecto::ZOrden && c.PosicionZ() == 0) listado_->raise();
    return;
  }
  if (c.Name() == "UCplantas") {
    if (a == Aspecto::Geometria) {
      ColocaMasas();
      return;
    }
    VistaFormulario::ControlCambiado(c, a);
    if (a == Aspecto::Visible) {
      masas_->setVisible(c.Visible());
      if (c.Visible()) masas_->raise();
    }
    return;
  }
  VistaFormulario::ControlCambiado(c, a);
  if (c.Name() == "UCSuelo" && a == Aspecto::Visible && c.Visible()) Widget("UCSuelo")->raise();
}

VistaAccio* CreaVistaAccio(Formulario& modelo, QWidget* padre) {
  if (!HayFabrica("UCButton")) RegistraControlesDibujados();
  auto* v = new VistaAccio(modelo, padre);
  // The pickers must not outlive the window they open over.
  QObject::connect(v, &QObject::destroyed, [] { InstalaSelectoresAccio({}); });
  QWidget* w = v;
  InstalaSelectoresAccio({[w](int z) { return MuestraMapaViento(z, w); },
                          [w](int z, float a) { return MuestraMapaNieve(z, a, w); },
                          [w] { return MuestraMunicipios(w); }});
  return v;
}

VistaAccio* AbreAccio(QWidget* padre) {
  Formulario* modelo = CreaAccio().release();
  auto* v = CreaVistaAccio(*modelo, padre);
  v->setAttribute(Qt::WA_DeleteOnClose);
  // The model goes once the view has stopped observing it.
  QObject::connect(v, &QObject::destroyed, [modelo] { delete modelo; });
  v->Modelo().Carga();
  v->show();
  return v;
}

}  // namespace zv
