#pragma once
// The timber column window (element code "MPIL", suffix "MC"): one timber
// column of rectangular or circular section at a level of the work, its
// forces and buckling-length factors taken down from the floors above
// whenever the level, the position in plan, a span, an end or the bracing
// changes, and checked by CalcPilarMadera with its fire resistance. On the
// timber frame (timber/ventana_madera.h); registered in
// timber/elementos_madera.cpp; its view is the generic element view
// (timber/ui/vista_pil_made.h):
//   FrmPilMade w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmbForma"].UsuarioElige(1);     // a circular column
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>
#include <vector>

#include "columns/cargas_pilar.h"
#include "columns/cargas_pilar_formulario.h"
#include "core/ventana_elemento.h"
#include "timber/listado_pilar_madera.h"
#include "timber/pilar_madera_entrada.h"

namespace zv {

// What the column's check takes: the column as the window gives it (with
// the storey's loads as they stand), the texts its listing prints and the
// work's unit system.
struct DatosVentanaPilarMadera {
  EntradaPilarMadera pilar;
  TextosVentanaPilarMadera textos;
  int unidades = 1;
};

class FrmPilMade : public VentanaCalculo<DatosVentanaPilarMadera, ResultadoPilarMadera> {
 public:
  FrmPilMade();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  // Another position's spans and load, the other shape's section.
  bool CajaNoLeida(const Control& c) const override {
    return CajaNoLeidaCargasPilar(*this, c) || CajaDeOtraFormaPilar(*this, c);
  }
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPilarMadera& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPilarMadera& d,
                        const ResultadoPilarMadera& r) override;
  std::vector<std::string> Avisos(const ResultadoPilarMadera& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPilarMadera& d,
                      const ResultadoPilarMadera& r) override;

 private:
  void DeclaraColumna(Formulario& f);
  void TomaYMuestra(Formulario& f, FilasCargas filas = {});
  // TomaYMuestra as the shared column handlers ask for it.
  TomaCargasVentana Toma(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void LePil_Change(Formulario& f, int i);
  void CmbForma_Click(Formulario& f);

  bool listo_ = false;     // the take-down may run (not while the window loads)
  bool defectos_ = false;  // the load sequence reached its own defaults
  CargasPilar cargas_;
};

}  // namespace zv
