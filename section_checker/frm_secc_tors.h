#pragma once
// The torsion window of Talmor, frmSeccTors (code "STOR", suffix "ST"): a
// rectangular section under a factored torsional moment, alone or combined
// with the two design shears, checked by talmor::CalcTorsion on the shear,
// torsion and interface-shear frame (section_checker/ventana_cortante.h).
// Registered in section_checker/elementos_talmor.cpp:
//   FrmSeccTors w;
//   w.Abre();                                // load sequence; w is the model
//   w["ChkTorsorCortante"].UsuarioPulsa();   // the shears and layers appear
//   w["CmdCalcular"].UsuarioPulsa();         // Calculate
// Torsion alone shows only the section, the stirrups, the longitudinal
// torsion bars and the moment; the combination shows the shears, the tension
// layers, the opposite face and the inclined bars (drawn, not checked).
#include <string>
#include <vector>

#include "section_checker/calc_torsion.h"
#include "section_checker/ventana_cortante.h"

namespace zv {

class FrmSeccTors : public VentanaCortante<talmor::EntradaTorsion, talmor::ResultadoTorsion> {
 public:
  FrmSeccTors();

 protected:
  void DeclaraCheck(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void ConectaPropios(Formulario& f) override;
  bool InclinadasVisibles(Formulario& f) override;
  void TrasDibujarCercos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  // Torsion takes the web's width and depth alone, draws the inclined
  // bars without reading their angle, and reads the shears only with the
  // shear ticked; the shear's result rows are written, never read.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const talmor::EntradaTorsion& e) override;
  void EscribeResultado(Formulario& f, const talmor::EntradaTorsion& e,
                        const talmor::ResultadoTorsion& r) override;
  std::vector<std::string> Avisos(const talmor::ResultadoTorsion& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const talmor::EntradaTorsion& e,
                      const talmor::ResultadoTorsion& r) override;

 private:
  void ChkTorsorCortante_Click(Formulario& f);
};

}  // namespace zv
