#include "shell/common/ui/instrucc.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/ajustes.h"
#include "core/errores.h"
#include "core/ui/pon_encima.h"
#include "listing/ui/vista_sel_printer.h"
#include "listing/ui/panel_rtf.h"
#include "shell/common/ui/vista_actualiza.h"
#include "shell/common/ui/paginas_rtf.h"

namespace zv {

Instrucc::Instrucc(const std::string& pagina, QWidget* parent)
    : VistaFormulario(*new InstruccModelo(pagina), parent), panel_(new PanelRtf(this)) {
  ConservaModelo(this, std::unique_ptr<Formulario>(&Modelo()));
  setWindowFlag(Qt::Dialog);
  panel_->setObjectName("RichTextBox1");
  panel_->FijaSoloLectura(true);
  CierraConEscape(this);
  auto* v = new QVBoxLayout(this);
  v->addWidget(panel_, 1);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(Enlaza("Check1"));
  abajo->addStretch();
  for (const char* b : {"Imprime", "Save", "Salir"}) abajo->addWidget(Enlaza(b));
  v->addLayout(abajo);
  resize(720, 540);

  Modelo().On("Imprime", Evento::Click, [this] { ImprimeEnImpresoraActual(*panel_, this); });
  Modelo().On("Save", Evento::Click,
              [this] { GuardaEnDatosUsuario(*panel_, documento_, Modelo().Pagina()); });
  Protege("Form_Load", [this] {
    Modelo().Carga();
    if (Modelo().FondoGuia()) {
      QPalette p = panel_->Editor()->palette();
      const auto c = kColorFondoInstrucc;
      p.setColor(QPalette::Base, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
      panel_->Editor()->setPalette(p);
    }
    if (CargaDocumento(*panel_, Modelo().Fichero())) documento_ = Modelo().Fichero();
  });
}

void MuestraInstrucc(const std::string& pagina, QWidget* padre, bool encima) {
  PaginaInstrucc = pagina;
  auto* w = new Instrucc(pagina, padre);
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (encima) PonEncima(true, w);
  MuestraModal(*w);
}

AvisoArranque MuestraAvisosDeArranque(QWidget* menu, bool al_arrancar, bool modo_pruebas,
                                      bool encima) {
  if (ActualizacionPendiente) {
    ActualizacionPendiente = false;
    ComprobarVersion(false, modo_pruebas, menu, encima);
    return AvisoArranque::Actualizacion;
  }
  if (al_arrancar && GetSetting("Zelvarin4", "Preferencias", "Aviso", "Si") == "Si") {
    PaginaInstrucc = "prog";
    MuestraInstrucc("prog", menu, false);
    return AvisoArranque::Recordatorio;
  }
  return AvisoArranque::Nada;
}

}  // namespace zv
