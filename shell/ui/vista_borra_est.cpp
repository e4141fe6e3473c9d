/*
 * Lays out the delete window's controls from the BorraEst model and runs it modally for one work;
 * what the user answered is then acted on by TrasBorraEst.
 */
#include "shell/ui/vista_borra_est.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

#include "shell/ui/ventana_modal.h"

namespace zv {

VistaBorraEst::VistaBorraEst(BorraEst& f, QWidget* parent) : VistaFormulario(f, parent) {
  auto* raiz = new QGridLayout(this);
  // Label3 spans both columns as the heading row; column 1 stretches so the fields widen with the
  // window.
  raiz->addWidget(Enlaza("Label3"), 0, 0, 1, 2);
  raiz->addWidget(Enlaza("Label1"), 1, 0);
  raiz->addWidget(Enlaza("direct"), 1, 1);
  raiz->addWidget(Enlaza("Label2"), 2, 0);
  raiz->addWidget(Enlaza("Borr"), 2, 1);
  auto* botones = new QHBoxLayout();
  botones->addStretch();
  botones->addWidget(Enlaza("si"));
  botones->addWidget(Enlaza("cancelar"));
  // Enter reaching the window deletes, as the question's default answer.
  if (auto* si = qobject_cast<QPushButton*>(Widget("si"))) {
    si->setDefault(true);
    // Both Return and the keypad's Enter are bound, so either key clicks si.
    for (auto tecla : {Qt::Key_Return, Qt::Key_Enter})
      connect(new QShortcut(QKeySequence(tecla), this), &QShortcut::activated, si,
              &QPushButton::click);
  }
  raiz->addLayout(botones, 3, 0, 1, 2);
  raiz->setColumnStretch(1, 1);
  resize(440, 150);
}

bool BorraObra(const VentanaObras& v, const std::string& obra, bool encima, QWidget* padre) {
  BorraEst f(v.carpeta, obra);
  {
    VistaBorraEst vista(f, padre);
    EjecutaVentanaModal(vista, encima, "BorraEst_Form_Load");
  }
  return TrasBorraEst(f, v);
}

}  // namespace zv
