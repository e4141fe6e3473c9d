#include "core/ui/vista_sist_unid.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/errores.h"
#include "core/sist_unid.h"
#include "core/ui/pon_encima.h"

namespace zv {

VistaSistUnid::VistaSistUnid(Formulario& f, QWidget* parent) : VistaFormulario(f, parent) {
  auto* raiz = new QVBoxLayout(this);

  QWidget* cte = Enlaza("FrameCTE", -1, this);
  auto* lcte = new QVBoxLayout(cte);
  lcte->addWidget(Enlaza("ListCTE", -1, cte));
  lcte->addWidget(Enlaza("LabelEHE", -1, cte));
  raiz->addWidget(cte);

  QWidget* uds = Enlaza("FrameUnidades", -1, this);
  auto* luds = new QGridLayout(uds);
  // One pair shows, by the work's system; both sit in the same cells.
  for (int i = 0; i <= 1; ++i) {
    luds->addWidget(Enlaza("LbST", i, uds), i, 0);
    luds->addWidget(Enlaza("LbSI", i, uds), i, 0);
  }
  raiz->addWidget(uds);

  raiz->addWidget(Enlaza("LabelEquiv", -1, this));
  auto* tabla = new QGridLayout();
  for (int c = 0; c < 4; ++c) tabla->addWidget(Enlaza("LabelCol", c, this), 0, c + 1);
  for (int r = 0; r < 7; ++r) {
    tabla->addWidget(Enlaza("TextDescr", r, this), r + 1, 0);
    for (int c = 0; c < 4; ++c)
      tabla->addWidget(Enlaza("TextValor", 4 * r + c, this), r + 1, c + 1);
  }
  tabla->setColumnStretch(0, 3);
  raiz->addLayout(tabla);

  auto* botones = new QHBoxLayout();
  botones->addStretch();
  botones->addWidget(Enlaza("Aceptar", -1, this));
  raiz->addLayout(botones);
}

void MuestraSistUnid(bool encima, QWidget* padre) {
  auto f = CreaSistUnid();
  VistaSistUnid vista(*f, padre);
  vista.setWindowFlag(Qt::Window);
  vista.setWindowModality(Qt::ApplicationModal);
  if (!Protege("SistUnid_Form_Load", [&] { f->Carga(); })) return;
  PonEncima(encima, &vista);
  QEventLoop bucle;
  QObject::connect(&vista, &VistaFormulario::descargado, &bucle, &QEventLoop::quit);
  f->Show();
  if (f->Cargado()) bucle.exec();
}

}  // namespace zv
