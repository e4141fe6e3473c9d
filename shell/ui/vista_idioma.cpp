/*
 * Lays out the language window as a label, the list and two buttons, and runs it modally inside
 * CambiaIdioma.
 */
#include "shell/ui/vista_idioma.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/ui/ventana_modal.h"

namespace zv {

VistaIdioma::VistaIdioma(FrmIdioma& f, QWidget* parent) : VistaFormulario(f, parent) {
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(Enlaza("Label1"));
  raiz->addWidget(Enlaza("List1"));
  auto* botones = new QHBoxLayout();
  botones->addStretch();
  botones->addWidget(Enlaza("Cmdacepta"));
  botones->addWidget(Enlaza("Cmdcancela"));
  raiz->addLayout(botones);
  resize(300, 320);
}

void EligeIdioma(const AccionesIdioma& a, bool encima, QWidget* padre) {
  // CambiaIdioma gets the showing step as a callback, so the window is built and shown only where
  // that function calls it, with a fresh FrmIdioma on each call.
  CambiaIdioma(
      [&] {
        FrmIdioma f;
        VistaIdioma vista(f, padre);
        EjecutaVentanaModal(vista, encima, "Form_Load");
      },
      a);
}

}  // namespace zv
