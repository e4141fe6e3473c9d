#pragma once
// The existing in-situ rib floor window (element code "RHFS", suffix "ES"):
// one rib of an existing floor cast in place, typed on the rib windows'
// sketch with the loads per rib of a floor of the work, the measured
// strengths, the reinforcement that is in it (bars or capacities) with the
// kind of shear reinforcement at both ends, and the safety-coefficient
// panel. Checked by Calc_Rh_ForjSitu. Registered in
// rehabilitation/elementos_rehabilitacion.cpp; its view is the generic
// element view (rehabilitation/ui/vista_rh_forj_situ.h):
//   FrmRhForjSitu w;
//   w.Abre();
//   w("cmbCercos", 0).UsuarioElige(3);     // stirrups at both ends
//   w["CmdCalcular"].UsuarioPulsa();
#include <string>
#include <vector>

#include "concrete/croquis_forjado.h"
#include "concrete/listado_forjados.h"
#include "rehabilitation/calc_rh_forjado.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What the existing rib's check takes: its input set, the texts its
// listing prints and the work's units.
struct DatosVentanaRhForjSitu {
  EntradaRhForjSitu rh;
  forjado::TextosVentanaForjado textos;
  int unidades = 1;
};

// The one-way switch of this window: one extra bottom group, the shear
// inputs of both ends.
VarianteModoUnidRh ModoRhForjSitu();

class FrmRhForjSitu
    : public VentanaForjadoRh<DatosVentanaRhForjSitu, forjado::ResultadoForjadoSitu> {
 public:
  FrmRhForjSitu();

  const forjado::CroquisForjado& Croquis() const { return croquis_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  bool ConfirmaSobrescritura(const std::string& titulo) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaRhForjSitu& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaRhForjSitu& d,
                        const forjado::ResultadoForjadoSitu& r) override;
  std::vector<std::string> Avisos(const forjado::ResultadoForjadoSitu& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaRhForjSitu& d,
                      const forjado::ResultadoForjadoSitu& r) override;

 private:
  CapasArmado capas_ = CapasForjadoUnidRh();
  forjado::CroquisForjado croquis_;
};

}  // namespace zv
