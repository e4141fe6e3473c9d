#pragma once
// The stair window (element code "ESCH"): a concrete stair or ramp of one
// of four layouts, its lengths and heights, the slab sections, loads,
// supports and the bars of every segment per metre of width, checked as a
// plane frame by Calc_Esc_hormigon. Registered in
// concrete/elementos_hormigon.cpp; its view is the generic element view
// (concrete/ui/vista_esc_horm.h):
//   FrmEscHorm w;
//   w.Abre();                          // load sequence: two flights
//   w("OptLosa", 2).UsuarioPulsa();    // a ramp
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "concrete/escalera_entrada.h"
#include "concrete/listado_escalera.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the stair's check takes: the stair as the window gives it, the
// texts its listing prints, and the work's units.
struct DatosVentanaEscalera {
  EntradaEscalera escalera;
  TextosVentanaEscalera textos;
  int unidades = 1;
};

class FrmEscHorm : public VentanaCalculo<DatosVentanaEscalera, ResultadoEscalera> {
 public:
  FrmEscHorm();

  // The layout whose option is on (1..4).
  int Tipo() const { return tipo_; }
  // The picker array of a layout ("UCNumDiamH1" ...).
  static const char* Pickers(int tipo);

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaEscalera& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaEscalera& d,
                        const ResultadoEscalera& r) override;
  std::vector<std::string> Avisos(const ResultadoEscalera& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaEscalera& d,
                      const ResultadoEscalera& r) override;

 private:
  void DeclaraEsquemas(Formulario& f);
  void OptLosa_Click(Formulario& f, int i);
  void Apoyo_Click(Formulario& f, const std::string& grupo, int i);

  int tipo_ = 2;
};

}  // namespace zv
