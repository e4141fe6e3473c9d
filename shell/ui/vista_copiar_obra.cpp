/*
 * Shows the copy window for one work modally and hands the filled model to TrasCopiar, which
 * yields the copy's name when one was made.
 */
#include "shell/ui/vista_copiar_obra.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "shell/ui/ventana_modal.h"

namespace zv {

VistaCopiar::VistaCopiar(Copiar& f, QWidget* parent) : VistaFormulario(f, parent) {
  auto* raiz = new QGridLayout(this);
  raiz->addWidget(Enlaza("Label1"), 0, 0);
  raiz->addWidget(Enlaza("direct"), 0, 1);
  raiz->addWidget(Enlaza("Label2"), 1, 0);
  raiz->addWidget(Enlaza("NombAct"), 1, 1);
  raiz->addWidget(Enlaza("Label3"), 2, 0);
  raiz->addWidget(Enlaza("Nuev"), 2, 1);
  auto* botones = new QHBoxLayout();
  botones->addStretch();
  botones->addWidget(Enlaza("si"));
  botones->addWidget(Enlaza("cancelar"));
  raiz->addLayout(botones, 3, 0, 1, 2);
  raiz->setColumnStretch(1, 1);
  // EnterPulsa ties the new-name field Nuev to the si button.
  EnterPulsa(*this, "Nuev", "si");
  resize(480, 160);
}

void VistaCopiar::showEvent(QShowEvent* e) {
  // The base show runs first so the widgets are in place before the selection.
  VistaFormulario::showEvent(e);
  // Selecting all of Nuev on each show lets a typed name replace the proposed one at once.
  SeleccionaTodo(*this, "Nuev");
}

std::optional<std::string> CopiaObra(const VentanaObras& v, const std::string& obra, bool encima,
                                     QWidget* padre) {
  Copiar f(v.carpeta, obra);
  {
    VistaCopiar vista(f, padre);
    EjecutaVentanaModal(vista, encima, "Copiar_Form_Load");
  }
  return TrasCopiar(f, v);
}

}  // namespace zv
