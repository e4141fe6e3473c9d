#pragma once
// The precast-joist floor window (element code "FORU", suffix "HU"): one
// span of one joist of a floor of reinforced or prestressed joists or of
// hollow-core slabs, with the elevation sketch, the chosen floor's loads
// per joist, given capacities or bars and stirrups, and optionally the
// manufacturer's data sheet of the joist catalogue. Checked by CalcForjado.
// Registered in concrete/elementos_hormigon.cpp; its view is the generic
// element view (concrete/ui/vista_forj_unid.h):
//   FrmForjUnid w;
//   w.Abre();                              // load sequence; w is the model
//   w["cmbTipoFor"].UsuarioElige(2);       // hollow-core: isolated span
//   w["CmdCalcular"].UsuarioPulsa();       // Calculate
#include <string>
#include <vector>

#include "concrete/croquis_forjado.h"
#include "concrete/forjado_entrada.h"
#include "concrete/listado_forjados.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the precast-joist check takes: the floor as the window gives it,
// the texts its listing prints and the work's units.
struct DatosVentanaForjUnid {
  forjado::EntradaForjado forjado;
  forjado::TextosVentanaForjado textos;
  int unidades = 1;
};

class FrmForjUnid : public VentanaCalculo<DatosVentanaForjUnid, forjado::ResultadoForjado> {
 public:
  FrmForjUnid();

  // The catalogue's entry n (from 1) into the data-sheet boxes; a missing
  // or empty catalogue leaves them and says so.
  void leeVigueta(Formulario& f, int n);
  // The data-sheet boxes back into the catalogue (the per-user copy), when
  // the element is in data-sheet mode and a joist has been selected.
  void guardaVigueta(Formulario& f);

  const forjado::CroquisForjado& Croquis() const { return croquis_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaForjUnid& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaForjUnid& d,
                        const forjado::ResultadoForjado& r) override;
  std::vector<std::string> Avisos(const forjado::ResultadoForjado& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaForjUnid& d,
                      const forjado::ResultadoForjado& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  void cmbTipoFor_Click(Formulario& f);
  void OpSiNo_Click(Formulario& f);
  void ListViguetas_Click(Formulario& f);
  void OpPosit_Click(Formulario& f, int i);
  void OpCort_Click(Formulario& f, int i);

  forjado::CroquisForjado croquis_;
};

}  // namespace zv
