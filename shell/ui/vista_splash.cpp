/*
 * Shows the Splash model on screen and leaves its behaviour to the model. The constructor lays out
 * the bound labels and link buttons and connects a single-shot QTimer to the model's Timer1_Timer.
 * ReflejaTimer copies Timer1's state into that QTimer, and ControlCambiado runs it again on each
 * change to Timer1. Showing the window calls Form_Activate and a press anywhere calls Click, each
 * call going through Protege under its own name.
 */
#include "shell/ui/vista_splash.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/errores.h"
#include "shell/common/enlaces.h"
#include "shell/common/ui/otros_programas.h"

namespace zv {

VistaSplash::VistaSplash(Splash& s, QWidget* parent)
    : VistaFormulario(s, parent), splash_(s), timer_(new QTimer(this)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(40, 30, 40, 30);
  auto* titulo = qobject_cast<QLabel*>(Enlaza("Lbtitulo"));
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() * 3);
  f.setBold(true);
  titulo->setFont(f);
  caja->addWidget(titulo, 0, Qt::AlignHCenter);
  caja->addWidget(Enlaza("Lbversion"), 0, Qt::AlignHCenter);
  caja->addSpacing(20);
  for (const char* n : {"Label6", "Label7"}) {
    auto* l = qobject_cast<QLabel*>(Enlaza(n));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    // A click on a label closes the window as a click on the window does.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    caja->addWidget(l);
  }
  // The link buttons show only for the addresses the program folder gives.
  s.On("UCButWeb", Evento::Click,
       [](Control& c) { AbreEnlace("SplashWeb" + std::to_string(c.Index())); });
  s.On("UCButMail", Evento::Click, [] { AbreEnlace("SplashMail"); });
  auto* botones = new QHBoxLayout;
  for (Control* c : s.DeTipo("UCButton")) {
    const std::string clave =
        c->Name() == "UCButMail" ? "SplashMail" : "SplashWeb" + std::to_string(c->Index());
    c->FijaVisible(!DireccionEnlace(clave).empty());
    if (c->Visible() && HayFabrica("UCButton")) botones->addWidget(Enlaza(c->Name(), c->Index()));
  }
  caja->addLayout(botones);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this,
          [this] { Protege("Splash_Timer1_Timer", [this] { splash_.Timer1_Timer(); }); });
  ReflejaTimer();
  resize(480, 260);
}

void VistaSplash::ReflejaTimer() {
  const Control& t = splash_.C("Timer1");
  if (!t.Enabled()) {
    timer_->stop();
    return;
  }
  // A running timer is left alone, so a new Interval takes effect only on the next start. An
  // Interval that does not parse or is 0 or less, such as "abc" or "0", falls back to
  // Splash::IntervaloTimer.
  bool ok = false;
  const int ms = QString::fromStdString(t.Prop("Interval")).toInt(&ok);
  if (!timer_->isActive()) timer_->start(ok && ms > 0 ? ms : Splash::IntervaloTimer);
}

void VistaSplash::ControlCambiado(Control& c, Aspecto a) {
  VistaFormulario::ControlCambiado(c, a);
  if (c.Name() == "Timer1") ReflejaTimer();
}

void VistaSplash::showEvent(QShowEvent* e) {
  VistaFormulario::showEvent(e);
  splash_.Form_Activate();
}

void VistaSplash::mousePressEvent(QMouseEvent* e) {
  e->accept();
  Protege("Splash_Click", [this] { splash_.Click(); });
}

}  // namespace zv
