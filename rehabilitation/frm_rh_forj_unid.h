#pragma once
// The existing precast-joist floor window (element code "RHFU", suffix
// "EU"): one joist of an existing floor of reinforced or prestressed joists
// or of hollow-core slabs over its span, typed on the one-way sketch with
// the loads per joist of a floor of the work, the measured strengths, the
// reinforcement that is in it (bars or capacities), or a given span moment
// and shear, and the safety-coefficient panel. Checked by
// Calc_Rh_ForjUnid. Registered in rehabilitation/elementos_rehabilitacion.cpp;
// its view is the generic element view (rehabilitation/ui/vista_rh_forj_unid.h):
//   FrmRhForjUnid w;
//   w.Abre();
//   w["cmbTipoFor"].UsuarioElige(2);       // hollow-core: isolated span
//   w["CmdCalcular"].UsuarioPulsa();
#include <string>
#include <vector>

#include "concrete/croquis_forjado.h"
#include "concrete/forjado_entrada.h"
#include "concrete/listado_forjados.h"
#include "rehabilitation/calc_rh_forjado.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What the existing joist's check takes: its input set, the texts its
// listing prints and the work's units.
struct DatosVentanaRhForjUnid {
  EntradaRhForjUnid rh;
  forjado::TextosVentanaForjado textos;
  int unidades = 1;
};

// The one-way switch of this window: both extra bottom groups, stirrup
// input 1.
VarianteModoUnidRh ModoRhForjUnid();

class FrmRhForjUnid : public VentanaForjadoRh<DatosVentanaRhForjUnid, forjado::ResultadoForjado> {
 public:
  FrmRhForjUnid();

  const forjado::CroquisForjado& Croquis() const { return croquis_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaRhForjUnid& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaRhForjUnid& d,
                        const forjado::ResultadoForjado& r) override;
  std::vector<std::string> Avisos(const forjado::ResultadoForjado& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaRhForjUnid& d,
                      const forjado::ResultadoForjado& r) override;

 private:
  void DeclaraArmadoRh(Formulario& f);
  void cmbTipoFor_Click(Formulario& f);

  CapasArmado capas_ = CapasForjadoUnidRh();
  forjado::CroquisForjado croquis_;
};

}  // namespace zv
