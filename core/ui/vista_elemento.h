#pragma once
// The generic view of an element window: it owns the window model, opens
// it, binds every control by its geometry and takes its size from the
// model. An element's view is then one line:
//   using VistaVigHorm = VistaElementoDe<FrmVigHorm, RegistraVistasHormigon>;
// where the second argument registers the widget kinds the element's
// library draws (run before the first widget is built). The programs build
// the same view from a registry descriptor: VistaElemento(d.modelo()).
#include <memory>

#include "core/ui/vista_formulario.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace detalle {
struct PoseeModelo {
  std::unique_ptr<VentanaElemento> modelo;
};
}  // namespace detalle

class VistaElemento : private detalle::PoseeModelo, public VistaFormulario {
 public:
  explicit VistaElemento(std::unique_ptr<VentanaElemento> modelo, QWidget* parent = nullptr);
  VentanaElemento& Modelo() const { return *modelo; }
};

template <class F, void (*RegistraVistas)() = nullptr>
class VistaElementoDe : public VistaElemento {
 public:
  explicit VistaElementoDe(QWidget* parent = nullptr)
      : VistaElemento(Crea(), parent) {}
  F& Modelo() const { return static_cast<F&>(VistaElemento::Modelo()); }

 private:
  static std::unique_ptr<VentanaElemento> Crea() {
    if constexpr (RegistraVistas != nullptr) RegistraVistas();
    return std::make_unique<F>();
  }
};

}  // namespace zv
