#include "controls/ui/enlace_dibujados.h"

#include <QPointer>
#include <cstdint>
#include <string>
#include <type_traits>

#include "controls/ui/uc_button.h"
#include "controls/ui/uc_frame.h"
#include "core/ui/error_frm.h"
#include "core/ui/vista_formulario.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {


// The model keeps every design property of a drawn control as text (the
// element data file stores them that way); the widget takes each by name.
template <class W>
class EnlaceDibujado : public EnlaceControl {
 public:
  EnlaceDibujado(Control& c, QWidget* padre) : EnlaceControl(c), w_(new W(padre, Q(c.Caption()))) {
    w_->setObjectName(Q(c.NombreCompleto()));
    QObject::connect(w_.data(), &W::Click, w_.data(), [this] {
      if (!Reflejando()) Usuario("Click", [&] { Modelo().UsuarioPulsa(); });
    });
  }
  QObject* Objeto() const override { return w_.data(); }

 protected:
  void ReflejaPropio(Aspecto a) override {
    if (!w_) return;
    if (a == Aspecto::Caption) w_->SetPropiedad("Caption", Modelo().Caption());
    // The drawn button paints its own face: the model's colours go to its
    // colour properties, not only to the palette.
    if constexpr (std::is_same_v<W, UCButton>) {
      if (a == Aspecto::Colores) {
        w_->SetPropiedad("BackColor", std::to_string(static_cast<std::int32_t>(Modelo().BackColor())));
        w_->SetPropiedad("ForeColor", std::to_string(static_cast<std::int32_t>(Modelo().ForeColor())));
      }
    }
    if (a == Aspecto::Propiedad)
      for (const auto& [nombre, valor] : Modelo().Props()) w_->SetPropiedad(nombre, valor);
  }

 private:
  QPointer<W> w_;
};

}  // namespace

void RegistraControlesDibujados() {
  FabricaBotones botones;
  botones.crea = [](QWidget* padre) -> QPushButton* { return new UCButton(padre); };
  botones.texto = [](QPushButton* b, const QString& t) {
    static_cast<UCButton*>(b)->SetPropiedad("Caption", t.toStdString());
    b->setText(t);  // kept for accessibility and tests that read the text
  };
  botones.al_pulsar = [](QPushButton* b, QObject* ctx, std::function<void()> accion) {
    QObject::connect(static_cast<UCButton*>(b), &UCButton::Click, ctx, std::move(accion));
  };
  InstalaFabricaBotones(std::move(botones));

  RegistraFabrica("UCButton", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceDibujado<UCButton>>(c, padre);
  });
  RegistraFabrica("UCframe", [](Control& c, QWidget* padre) -> std::unique_ptr<EnlaceControl> {
    return std::make_unique<EnlaceDibujado<UCframe>>(c, padre);
  });
}

}  // namespace zv
