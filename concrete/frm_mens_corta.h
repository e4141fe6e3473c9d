#pragma once
// The short-corbel window (element code "HMEN"): one corbel projecting from
// a column, in one of four arrangements, its design loads typed, checked by
// Calc_Mens_Corta. No floor list: the loads are design values. Registered
// in concrete/elementos_hormigon.cpp; its view is the generic element view
// (concrete/ui/vista_mens_corta.h):
//   FrmMensCorta w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpTipo", 1).UsuarioPulsa();     // a beam framed into the corbel
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "concrete/listado_mens_corta.h"
#include "concrete/mens_corta_entrada.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the corbel's check takes: the corbel as the window gives it, the
// texts its listing prints, and the work's edition and units.
struct DatosVentanaMensula {
  EntradaMensula mensula;
  TextosVentanaMensula textos;
  int ehe = 2008;
  int unidades = 1;
};

class FrmMensCorta : public VentanaCalculo<DatosVentanaMensula, ResultadoMensula> {
 public:
  FrmMensCorta();

  // The chosen case (0..3) and which picture of it shows (0..11, plan and
  // elevation), as DibujaMensula left them.
  int Caso() const { return caso_; }
  int ImagenAlzado() const { return alzado_; }
  int ImagenPlanta() const { return planta_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The boxes the case hides: the corbel's width under a framed beam (the
  // beam's width rules), the moment but for the columns, the beam of the
  // eccentric column but for it.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaMensula& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaMensula& d,
                        const ResultadoMensula& r) override;
  std::vector<std::string> Avisos(const ResultadoMensula& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMensula& d,
                      const ResultadoMensula& r) override;

 private:
  void OpTipo_Click(Formulario& f, int i);
  void DibujaMensula(Formulario& f);
  void TxCota_Change(Formulario& f, int k);
  void EsfuerzosViga(Formulario& f);
  void Hormig_Click(Formulario& f);

  int caso_ = 0;
  int alzado_ = 1, planta_ = 0;
};

}  // namespace zv
