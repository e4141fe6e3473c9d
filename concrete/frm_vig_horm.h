#pragma once
// The continuous-beam window (element code "HVIG"): one span of a
// continuous reinforced-concrete beam, typed on its elevation sketch and
// checked by Calc_viga. Registered in concrete/elementos_hormigon.cpp; its
// view is the generic element view (concrete/ui/vista_vig_horm.h):
//   FrmVigHorm w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>

#include "concrete/viga_formulario.h"
#include "controls/esquema_viga.h"
#include "concrete/listado_vigas.h"
#include "concrete/viga_entrada.h"
#include "core/datos_planta.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the beam's check takes: the beam as typed, the chosen floor's data
// and the work's code edition and unit system.
struct DatosVentanaViga {
  EntradaViga viga;
  DatosPlanta obra;
  int ehe = 2008;
  int unidades = kSistemaTecnico;
};

class FrmVigHorm : public VentanaCalculo<DatosVentanaViga, ResultadoViga> {
 public:
  FrmVigHorm();

  EsquemaViga& Esquema() { return esquema_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A stretch or a cantilever's box the options leave out is no input, nor
  // is a cantilever's own width and depth.
  bool CajaNoLeida(const Control& c) const override {
    return !CajaLeidaEsquemaViga(*this, c) || SeccionVoladizoViga(c);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaViga& d) override;
  void Informa(const DatosVentanaViga& d, const ResultadoViga& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaViga& d,
                        const ResultadoViga& r) override;
  std::vector<std::string> Avisos(const ResultadoViga& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaViga& d,
                      const ResultadoViga& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  // The governing sections through the section checker (SFVI, SCOR).
  static void DeclaraHermanosSeccion(Autocomprobacion& a);
  EsquemaViga esquema_;
};

}  // namespace zv
