#pragma once
// The column-section window of Talmor, frmSeccFlxPil (code "SFPI", suffix
// "SP"): a rectangular or circular column section under a factored axial
// force and two moments, checked by CalculaSeccFlxPil, with the section's
// point on the normalised interaction diagram (section_checker/
// grafico_pilar.h). It shares the right-hand panel and the title of the
// section-check windows (section_checker/ventana_seccion.h) and has its own
// section and load inputs in place of the beam's. Registered in
// section_checker/elementos_talmor.cpp:
//   FrmSeccFlxPil w;
//   w.Abre();                            // load sequence; w is the model
//   w["CmbForma"].UsuarioElige(1);       // circular
//   w["CmdCalcular"].UsuarioPulsa();     // Calculate
// Picking a stored check redraws its graph and asks nothing.
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "section_checker/calc_secc_flx_pil.h"
#include "section_checker/grafico_pilar.h"

namespace zv {

class FrmSeccFlxPil : public VentanaCalculo<EntradaSeccFlxPil, ResultadoSeccFlxPil> {
 public:
  FrmSeccFlxPil();

  // The graph as last drawn (empty before a calculation, and for a stored
  // check whose inputs are refused).
  const GraficoPilar& Grafico() const { return grafico_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasCargar(Formulario& f) override;
  int PasadasDeCarga() const override { return 2; }
  void TrasElegir(Formulario& f) override;
  // The other shape's sizes (a rectangle's diameter, a circle's sides) and
  // the boxes kept in the data file only are no input.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const EntradaSeccFlxPil& e) override;
  void EscribeResultado(Formulario& f, const EntradaSeccFlxPil& e,
                        const ResultadoSeccFlxPil& r) override;
  std::vector<std::string> Avisos(const ResultadoSeccFlxPil& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFlxPil& e,
                      const ResultadoSeccFlxPil& r) override;

 private:
  void DibujaGrafico(Formulario& f, const EntradaSeccFlxPil* e, const ResultadoSeccFlxPil* r);
  GraficoPilar grafico_;
};

}  // namespace zv
