#pragma once
// The cast-in-place rib floor window (element code "FORS", suffix "HS"):
// one span of one rib of a floor whose ribs are cast between filler blocks
// under a topping, with the elevation sketch, the chosen floor's loads per
// rib, the bars and the optional shear reinforcement. Checked by
// CalcForjadoSitu. Registered in concrete/elementos_hormigon.cpp; its view
// is the generic element view (concrete/ui/vista_forj_situ.h):
//   FrmForjSitu w;
//   w.Abre();                              // load sequence; w is the model
//   w("cmbCercos", 0).UsuarioElige(3);     // stirrups at both ends
//   w["CmdCalcular"].UsuarioPulsa();       // Calculate
#include <string>
#include <vector>

#include "concrete/calc_forjado_situ.h"
#include "concrete/croquis_forjado.h"
#include "concrete/listado_forjados.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the rib check takes: the floor as the window gives it, the texts
// its listing prints and the work's units.
struct DatosVentanaForjSitu {
  forjado::EntradaForjadoSitu forjado;
  forjado::TextosVentanaForjado textos;
  int unidades = 1;
};

class FrmForjSitu : public VentanaCalculo<DatosVentanaForjSitu, forjado::ResultadoForjadoSitu> {
 public:
  FrmForjSitu();

  const forjado::CroquisForjado& Croquis() const { return croquis_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  bool ConfirmaSobrescritura(const std::string& titulo) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaForjSitu& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaForjSitu& d,
                        const forjado::ResultadoForjadoSitu& r) override;
  std::vector<std::string> Avisos(const forjado::ResultadoForjadoSitu& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaForjSitu& d,
                      const forjado::ResultadoForjadoSitu& r) override;

 private:
  void cmbCercos_Click(Formulario& f);

  forjado::CroquisForjado croquis_;
};

}  // namespace zv
