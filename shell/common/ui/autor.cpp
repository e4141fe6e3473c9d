#include "shell/common/ui/autor.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/errores.h"
#include "core/ui/pon_encima.h"
#include "shell/common/enlaces.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/paginas_rtf.h"
#include "shell/common/ventanas_ayuda.h"

namespace zv {

Autor::Autor(std::function<void()> al_cerrar, QWidget* parent)
    : VistaFormulario(*new AutorModelo, parent), al_cerrar_(std::move(al_cerrar)) {
  ConservaModelo(this, std::unique_ptr<Formulario>(&Modelo()));
  setWindowFlag(Qt::Dialog);
  CierraConEscape(this);
  Formulario& f = Modelo();
  Protege("Form_Load", [&] { f.Carga(); });

  const std::string correo1 = DireccionEnlace("AutorMail1");
  const std::string correo2 = DireccionEnlace("AutorMail2");
  const std::string web = DireccionEnlace("AutorWeb");
  f.C("Label4").FijaCaption(correo1).FijaVisible(!correo1.empty());
  f.C("Label8").FijaCaption(correo2).FijaVisible(!correo2.empty());
  if (!web.empty()) f.C("Label1").FijaCaption(f.C("Label1").Caption() + "  " + web);

  auto* v = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  for (const char* n : {"LabelLG1", "LabelLG2"}) {
    auto* l = qobject_cast<QLabel*>(Enlaza(n));
    QFont fu = l->font();
    fu.setBold(true);
    fu.setPointSize(fu.pointSize() * 3);
    l->setFont(fu);
    cabeza->addWidget(l);
  }
  cabeza->addStretch();
  v->addLayout(cabeza);
  v->addWidget(Enlaza("LbLinea"));
  auto* g = new QGridLayout;
  const char* columnas[2][3] = {{"Label2", "Label3", "Label4"}, {"Label6", "Label7", "Label8"}};
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r) g->addWidget(Enlaza(columnas[c][r]), r, c);
  v->addLayout(g);
  v->addWidget(Enlaza("Label1"));
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(Enlaza("CmdCerrar"));
  v->addLayout(pie);
  for (QLabel* l : findChildren<QLabel*>()) {
    l->setTextFormat(Qt::PlainText);
    l->installEventFilter(this);
  }
  auto enlace = [&](const char* n, bool activo) {
    if (activo) Widget(n)->setCursor(Qt::PointingHandCursor);
  };
  enlace("Label2", !correo1.empty());
  enlace("Label4", !correo1.empty());
  enlace("Label6", !correo2.empty());
  enlace("Label8", !correo2.empty());
  enlace("Label1", !web.empty());

  f.On("LabelLG1", Evento::Click, [&f] { f.Descarga(); });
  f.On("LabelLG2", Evento::Click, [&f] { f.Descarga(); });
  for (const char* n : {"Label2", "Label4"})
    f.On(n, Evento::Click, [correo1] {
      if (!correo1.empty()) EnviaCorreo(correo1);
    });
  for (const char* n : {"Label6", "Label8"})
    f.On(n, Evento::Click, [correo2] {
      if (!correo2.empty()) EnviaCorreo(correo2);
    });
  f.On("Label1", Evento::Click, [web] {
    if (!web.empty()) AbreArchivo(web);
  });
  f.OnForm(Evento::Unload, [this] {
    if (auto fin = std::exchange(al_cerrar_, nullptr)) fin();
  });
}

bool Autor::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    if (auto* l = qobject_cast<QLabel*>(o))
      if (Control* c = Modelo().Busca(l->objectName().toStdString())) {
        Protege("Autor_" + c->Name() + "_Click", [c] { c->UsuarioPulsa(); });
        return true;
      }
  return VistaFormulario::eventFilter(o, e);
}

void Autor::mouseReleaseEvent(QMouseEvent* e) {
  VistaFormulario::mouseReleaseEvent(e);
  Protege("Autor_Form_Click", [this] { Modelo().Descarga(); });
}

Autor* MuestraAutor(std::function<void()> al_cerrar, QWidget* padre, bool encima) {
  auto* w = new Autor(std::move(al_cerrar), padre);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  PonEncima(encima, w);
  return w;
}

}  // namespace zv
