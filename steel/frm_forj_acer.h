#pragma once
// The steel floor joist and roof purlin window (element code "FORA",
// suffix "LQ"): one rolled-steel joist with the floor's loads times its
// spacing, a point load on the span and one at each cantilever tip, or,
// ticking "Correas", a purlin on a slope; checked by acero::CalcForjAcer.
// Registered in steel/elementos_acero.cpp; its view is the generic element
// view (steel/ui/vista_forj_acer.h):
//   FrmForjAcer w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "controls/esquema_vigueta.h"
#include "core/datos_planta.h"
#include "core/ventana_elemento.h"
#include "steel/forjado_acer_entrada.h"

namespace zv {

// What the joist's check takes: the joist as typed, the chosen floor's data
// and name, and the work's unit system (the listing's units).
struct DatosVentanaForjAcer {
  acero::EntradaForjadoAcer forjado;
  DatosPlanta planta;
  std::string nombre_planta;
  int unidades = 1;
};

class FrmForjAcer : public VentanaCalculo<DatosVentanaForjAcer, acero::ResultadoForjadoAcer> {
 public:
  FrmForjAcer();

  // The chosen option of OpTramo / OpFlexLat, or -1 when none is set.
  int OpcionTramo();
  int OpcionFlexLat();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The boxes the options hide: a purlin's floor depth and topping, a floor
  // joist's slope, an end the span situation holds continuous, a
  // cantilever and its tip load at an end that is none, the adjacent span
  // of another situation.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaForjAcer& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaForjAcer& d,
                        const acero::ResultadoForjadoAcer& r) override;
  std::vector<std::string> Avisos(const acero::ResultadoForjadoAcer& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaForjAcer& d,
                      const acero::ResultadoForjadoAcer& r) override;

 private:
  void DeclaraForjado(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void ChInclinado_Click(Formulario& f);
  void OpTramo_Click(Formulario& f, int k);
  EsquemaVigueta esquema_;
};

}  // namespace zv
