/*
 * Lays out the new-work dialog over a NuevaEst form and runs it modally. Each widget is bound to
 * the form by name through Enlaza and placed in one grid: folder and name, a unit-system frame, an
 * EHE frame, four data boxes with a description, and the buttons. NuevaObra builds the form from
 * the folder, shows the view, and once the view is gone returns TrasNuevaEst's result for that
 * form.
 */
#include "shell/ui/vista_nueva_est.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/ui/ventana_modal.h"

namespace zv {

VistaNuevaEst::VistaNuevaEst(NuevaEst& f, QWidget* parent) : VistaFormulario(f, parent) {
  auto* raiz = new QGridLayout(this);
  raiz->addWidget(Enlaza("Label1"), 0, 0);
  raiz->addWidget(Enlaza("direct"), 0, 1, 1, 2);
  raiz->addWidget(Enlaza("Label2"), 1, 0);
  raiz->addWidget(Enlaza("Nuev"), 1, 1, 1, 2);

  QWidget* sistema = Enlaza("FrSistema", -1, this);
  auto* ls = new QGridLayout(sistema);
  ls->addWidget(Enlaza("OpSistema", 0, sistema), 0, 0);
  ls->addWidget(Enlaza("OpSistema", 1, sistema), 0, 1);
  // One of the two unit lists shows, by the system chosen.
  ls->addWidget(Enlaza("LbST", 0, sistema), 1, 0, 1, 2);
  // Both unit lists sit in the same cell; only the chosen system's list shows.
  ls->addWidget(Enlaza("LbSI", 0, sistema), 1, 0, 1, 2);
  raiz->addWidget(sistema, 2, 0, 1, 2);

  QWidget* ehe = Enlaza("FrEHE", -1, this);
  auto* le = new QVBoxLayout(ehe);
  le->addWidget(Enlaza("OpEHE", 0, ehe));
  le->addWidget(Enlaza("OpEHE", 1, ehe));
  raiz->addWidget(ehe, 2, 2);

  raiz->addWidget(Enlaza("ChUsarIco"), 3, 0, 1, 3);
  for (int i = 0; i < 4; ++i) {
    raiz->addWidget(Enlaza("LbDato", i), 4 + i, 0);
    raiz->addWidget(Enlaza("Text" + std::to_string(i + 1)), 4 + i, 1, 1, 2);
  }
  raiz->addWidget(Enlaza("LbDato", 4), 8, 0, Qt::AlignTop);
  raiz->addWidget(Enlaza("descrN"), 8, 1, 1, 2);

  auto* botones = new QHBoxLayout();
  botones->addStretch();
  botones->addWidget(Enlaza("si"));
  botones->addWidget(Enlaza("cancelar"));
  raiz->addLayout(botones, 9, 0, 1, 3);
  raiz->setColumnStretch(1, 1);
  // Enter in the name box creates the work.
  EnterPulsa(*this, "Nuev", "si");
  resize(560, 460);
}

void VistaNuevaEst::showEvent(QShowEvent* e) {
  VistaFormulario::showEvent(e);
  // Runs after the base showEvent, selecting the whole name so that typing replaces it.
  SeleccionaTodo(*this, "Nuev");
}

std::optional<std::string> NuevaObra(const VentanaObras& v, bool encima, QWidget* padre) {
  NuevaEst f(v.carpeta);
  {
    VistaNuevaEst vista(f, padre);
    EjecutaVentanaModal(vista, encima, "NuevaEst_Form_Load");
  }
  return TrasNuevaEst(f, v);
}

}  // namespace zv
