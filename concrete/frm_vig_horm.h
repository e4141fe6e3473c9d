#pragma once
// The continuous-beam window (element code "HVIG", file suffix "HJ"): one
// span of a continuous reinforced-concrete beam, typed on its elevation
// sketch and checked by Calc_viga.
//
// The dispatcher opens it with AbreVentanaElemento("HVIG") (below), or
// builds it directly:
//   auto w = std::make_unique<FrmVigHorm>();
//   w->Abre();                        // load sequence; w->Form() is the model
//   VistaVigHorm v(*w);               // the Qt view (concrete/ui)
#include <memory>
#include <optional>
#include <string>

#include "concrete/esquema_viga.h"
#include "concrete/viga_entrada.h"
#include "core/ventana_elemento.h"

namespace zv {

class FrmVigHorm : public VentanaElemento {
 public:
  FrmVigHorm();

  EsquemaViga& Esquema() { return esquema_; }
  // The check's input and result of the last Calculate that got past the
  // refusals (empty before).
  const std::optional<EntradaViga>& UltimaEntrada() const { return entrada_; }
  const std::optional<ResultadoViga>& UltimoResultado() const { return resultado_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  std::optional<Rechazo> Valida(Formulario& f) override;
  bool Calculo(Formulario& f) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  EsquemaViga esquema_;
  std::optional<EntradaViga> entrada_;
  DatosPlanta obra_;
  std::optional<ResultadoViga> resultado_;
};

// Registers "HVIG" among the element windows (CreaVentanaElemento).
void RegistraVentanasHormigon();

}  // namespace zv
