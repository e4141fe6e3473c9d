#include "listing/ui/enlace_panel_rtf.h"

#include <QPointer>

#include "core/cp1252.h"
#include "core/panel_archivo.h"
#include "core/ui/vista_formulario.h"
#include "listing/ui/panel_rtf.h"

namespace zv {

namespace {

class EnlacePanelRtf : public EnlaceControl {
 public:
  EnlacePanelRtf(Control& c, QWidget* padre) : EnlaceControl(c), w_(new PanelRtf(padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
    QObject::connect(w_, &PanelRtf::Cambiado, &ctx_, [this] {
      if (Reflejando() || !w_) return;
      const std::string t = w_->Editor()->toPlainText().toStdString();
      Usuario("Change", [&] { Modelo().UsuarioEscribe(t); });
    });
  }
  QObject* Objeto() const override { return w_.data(); }

 protected:
  void ReflejaPropio(Aspecto a) override {
    if (!w_) return;
    Control& c = Modelo();
    switch (a) {
      case Aspecto::Propiedad:
        if (!ArchivoEnPanel(c).empty())
          w_->Carga(ArchivoEnPanel(c));
        else
          MuestraTexto();
        break;
      case Aspecto::Text:
        // A user's edit comes back as the same text: the document stays.
        if (w_->Editor()->toPlainText() != QString::fromStdString(c.Text())) MuestraTexto();
        break;
      case Aspecto::Locked:
        w_->FijaSoloLectura(c.Locked());
        break;
      default:
        break;
    }
  }

 private:
  // The element windows' listing loader puts the listing's RTF itself into
  // the Text (so that their logic sees it without a view): it is shown
  // rendered, never as its source.
  void MuestraTexto() {
    const std::string& t = Modelo().Text();
    if (t.rfind("{\\rtf", 0) == 0)
      w_->CargaBytes(Utf8ACp1252(t));
    else
      w_->MuestraTexto(QString::fromStdString(t));
  }

  QPointer<PanelRtf> w_;
  QObject ctx_;
};

}  // namespace

void RegistraPanelRtf() {
  RegistraFabrica("RichTextBox", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlacePanelRtf>(c, padre);
  });
}

}  // namespace zv
