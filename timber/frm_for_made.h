#pragma once
// The timber floor window (element code "FORM", suffix "MD"): one joist of
// a timber floor with the board it carries, or a roof purlin on a slope
// ("Inclinado"), placed in its beam and checked by CalcForjMadera. On the
// timber frame (timber/ventana_madera.h); registered in
// timber/elementos_madera.cpp; its view is the generic element view
// (timber/ui/vista_for_made.h):
//   FrmForMade w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "controls/esquema_vigueta.h"
#include "core/datos_planta.h"
#include "core/ventana_elemento.h"
#include "timber/forjado_madera_entrada.h"

namespace zv {

// What the floor's check takes: the joist as typed, the chosen floor's data
// (per m2, the floor shown in CmbPlanta) and the work's unit system.
struct DatosVentanaForjadoMadera {
  EntradaForjadoMadera forjado;
  DatosPlanta obra;
  int unidades = 1;
};

class FrmForMade : public VentanaCalculo<DatosVentanaForjadoMadera, ResultadoForjadoMadera> {
 public:
  FrmForMade();

  // The chosen option of OpTramo / OpFlexLat, or -1 when none is set.
  int OpcionTramo();
  int OpcionFlexLat();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaForjadoMadera& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaForjadoMadera& d,
                        const ResultadoForjadoMadera& r) override;
  std::vector<std::string> Avisos(const ResultadoForjadoMadera& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaForjadoMadera& d,
                      const ResultadoForjadoMadera& r) override;

 private:
  void DeclaraTablero(Formulario& f);
  void DeclaraSituacion(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void txtForj_Change(Formulario& f, int i);
  void ChInclinado_Click(Formulario& f);
  EsquemaVigueta esquema_;
};

}  // namespace zv
