#pragma once
// The deep-beam window (element code "HVPR", files "HY"): one span of a
// wall beam between two columns, optionally continuous with a neighbour
// span on either side, typed on its elevation sketch, its tie bars and its
// two distribution meshes picked, checked by Calc_viga_pared. Registered in
// concrete/elementos_hormigon.cpp; its view is the generic element view
// (concrete/ui/vista_vig_pared.h):
//   FrmVigPared w;
//   w.Abre();                          // load sequence; w is the model
//   w["ChkPuntual"].UsuarioPulsa();    // the pattern with the point load
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>

#include "concrete/listado_viga_pared.h"
#include "concrete/viga_pared_entrada.h"
#include "controls/esquema_viga.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the deep beam's check takes: the beam as the window gives it, the
// texts its listing prints, and the work's edition and units.
struct DatosVentanaVigaPared {
  EntradaVigaPared viga;
  TextosVentanaVigaPared textos;
  int ehe = 2008;
  int unidades = 1;
};

class FrmVigPared : public VentanaCalculo<DatosVentanaVigaPared, ResultadoVigaPared> {
 public:
  FrmVigPared();

  EsquemaViga& Esquema() { return esquema_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The point load and its position without the point load, a neighbour
  // span without continuity, and the sketch's boxes a deep beam never has
  // (stretches past the point load, cantilevers, slab spans, upper
  // columns, bar lengths).
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaVigaPared& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaVigaPared& d,
                        const ResultadoVigaPared& r) override;
  std::vector<std::string> Avisos(const ResultadoVigaPared& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaVigaPared& d,
                      const ResultadoVigaPared& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  void Continuidad_Click(Formulario& f, bool izquierda);
  void TxtQ_LostFocus(Formulario& f, int i);
  void TxCota_Change(Formulario& f, int i);

  EsquemaViga esquema_;
  bool ocupado_cont_[2] = {false, false};
  bool en_comprobacion_ = false;  // inside the length check of a TxCota change
};

}  // namespace zv
