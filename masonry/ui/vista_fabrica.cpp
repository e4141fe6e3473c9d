#include "masonry/ui/vista_fabrica.h"

#include "controls/ui/lienzo_formas.h"

#include <QApplication>
#include <QPointer>

#include "controls/ui/enlace_dibujados.h"

namespace zv {

namespace {

// Shows a loaded dialog modally and returns once it has been unloaded
// (SALIR or the close box).
void VistaFabricaModal(Formulario& f) {
  QPointer<VistaFabrica> v =
      new VistaFabrica(dynamic_cast<FrmFabrica&>(f), QApplication::activeWindow());
  v->setWindowFlag(Qt::Dialog);
  EjecutaModalmente(*v);
  delete v.data();
}

}  // namespace

VistaFabrica::VistaFabrica(FrmFabrica& f, QWidget* parent) : VistaFormulario(f, parent) {
  RegistraControlesDibujados();
  EnlazaTodos();
  resize(f.Ancho() / 15, f.Alto() / 15);
}

void RegistraVistasFabrica() {
  RegistraControlesDibujados();
  RegistraLienzoFormas();
  InstalaMuestraModalFabrica(VistaFabricaModal);
}

}  // namespace zv
