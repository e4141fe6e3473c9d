#pragma once
// The steel column window (element code "APIL", files "LP"): one rolled
// profile, a profile with two lateral plates or a pair (welded, battened or
// joined by cover plates) at a level of the work, its forces and
// buckling-length factors taken down from the floors above whenever the
// level, the position in plan, a span, an end or the bracing changes, and
// checked by acero::CalcPilarMet. Registered in steel/elementos_acero.cpp;
// its view is the generic element view (steel/ui/vista_pil_met.h):
//   FrmPilMet w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpPosPil", 1).UsuarioPulsa();   // an edge column: new forces and factors
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>
#include <vector>

#include "columns/cargas_pilar.h"
#include "columns/cargas_pilar_formulario.h"
#include "core/ventana_elemento.h"
#include "steel/listado_pilar_met.h"
#include "steel/pilar_met_entrada.h"

namespace zv {

// What the column's check takes: the column as the window gives it, the
// texts its listing prints and the work's unit system.
struct DatosVentanaPilarMet {
  acero::EntradaPilarMet pilar;
  acero::TextosVentanaPilarMet textos;
  int unidades = 1;
};

// The buckling curves about X and Y of a profile (rolled I and H sections by
// their depth-to-width ratio and flange thickness, CTE DB SE-A table 6.2):
// `num` profiles of series `perfil`, grade 0..6 (6 "S 450"), depth h,
// width b and flange thickness tf in mm.
struct CurvasPerfil {
  std::string x, y;
};
CurvasPerfil CurvasPandeoPerfil(int num, const std::string& perfil, int grado, double h, double b,
                                double tf);

class FrmPilMet : public VentanaCalculo<DatosVentanaPilarMet, acero::ResultadoPilarMet> {
 public:
  FrmPilMet();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  // Another position's spans and load; the plate boxes the section's
  // options leave out.
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPilarMet& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPilarMet& d,
                        const acero::ResultadoPilarMet& r) override;
  std::vector<std::string> Avisos(const acero::ResultadoPilarMet& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPilarMet& d,
                      const acero::ResultadoPilarMet& r) override;

 private:
  void DeclaraPaneles(Formulario& f);
  void TomaYMuestra(Formulario& f, FilasCargas filas = {});
  // TomaYMuestra as the shared column handlers ask for it.
  TomaCargasVentana Toma(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void LePil_Change(Formulario& f, int i);
  void ChkPerfiles_Click(Formulario& f);
  void OptUnion_Click(Formulario& f, int i);
  // Each plate box, its label and the batten result shown while the
  // section's options use it.
  void MuestraChapas(Formulario& f);
  void UCPerfil1_Cambio(Formulario& f);
  void TxtCurva_Change(Formulario& f, const char* nombre);

  bool listo_ = false;     // the take-down may run (not while the window loads)
  bool defectos_ = false;  // the load sequence reached its own defaults
  CargasPilar cargas_;
};

}  // namespace zv
