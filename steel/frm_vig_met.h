#pragma once
// The steel beam window (element code "AVIG", files "LJ"): one span of a
// rolled-steel beam between two columns, typed on its elevation sketch,
// with one or two rolled profiles (or a section of the user's own) picked
// with UCPerfil1, and checked by acero::CalcVigaMet. Registered in
// steel/elementos_acero.cpp; its view is the generic element view
// (steel/ui/vista_vig_met.h):
//   FrmVigMet w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <string_view>

#include "controls/esquema_viga.h"
#include "core/datos_planta.h"
#include "core/ventana_elemento.h"
#include "steel/viga_met_entrada.h"

namespace zv {

// What the beam's check takes: the beam as typed, the chosen floor's data
// and name, and the work's unit system (the listing's units).
struct DatosVentanaVigaMet {
  acero::EntradaVigaMet viga;
  DatosPlanta planta;
  std::string nombre_planta;
  int unidades = 1;
  // The point-load boxes as the user reads them, to name a refused one.
  std::string rotulo_P1, rotulo_P2;
};

class FrmVigMet : public VentanaCalculo<DatosVentanaVigaMet, acero::ResultadoVigaMet> {
 public:
  FrmVigMet();

  EsquemaViga& Esquema() { return esquema_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  // The concrete sketch's column widths, cantilever sections and slab
  // spans that earlier steel beams saved.
  bool ControlRetirado(std::string_view nombre, int indice) const override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A stretch or a cantilever's box the options leave out is no input.
  bool CajaNoLeida(const Control& c) const override { return !CajaLeidaEsquemaViga(*this, c); }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaVigaMet& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaVigaMet& d,
                        const acero::ResultadoVigaMet& r) override;
  std::vector<std::string> Avisos(const acero::ResultadoVigaMet& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaVigaMet& d,
                      const acero::ResultadoVigaMet& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  // The steel floor window as this beam's sibling (Autocomprobacion::Hermano).
  static void DeclaraHermanoForjado(Autocomprobacion& a);
  EsquemaViga esquema_;
};

// The use-category item (0 " A" .. 6 " G") of a floor's letter; -1 for a
// letter outside A..G ("H", empty), which no item stands for.
int IndiceCategoriaUso(const std::string& letra);

}  // namespace zv
