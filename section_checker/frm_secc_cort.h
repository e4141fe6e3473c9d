#pragma once
// The shear window of Talmor, frmSeccCort (code "SCOR", suffix "SC"): a
// rectangular section with its longitudinal layers, two-leg stirrups and
// optional inclined bars under two factored shears, checked by
// talmor::CalcCortante, on the shear/torsion/interface frame
// (section_checker/ventana_cortante.h). Registered in
// section_checker/elementos_talmor.cpp:
//   FrmSeccCort w;
//   w.Abre();                              // load sequence; w is the model
//   w["txtCortante1"].UsuarioEscribe("200");
//   w["CmdCalcular"].UsuarioPulsa();       // Calculate
#include <string>
#include <vector>

#include "section_checker/calc_cortante.h"
#include "section_checker/ventana_cortante.h"

namespace zv {

class FrmSeccCort : public VentanaCortante<talmor::EntradaCortante, talmor::ResultadoCortante> {
 public:
  FrmSeccCort();

 protected:
  void DeclaraCheck(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const talmor::EntradaCortante& e) override;
  void EscribeResultado(Formulario& f, const talmor::EntradaCortante& e,
                        const talmor::ResultadoCortante& r) override;
  std::vector<std::string> Avisos(const talmor::ResultadoCortante& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const talmor::EntradaCortante& e,
                      const talmor::ResultadoCortante& r) override;
};

}  // namespace zv
