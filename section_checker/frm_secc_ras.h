#pragma once
// The interface-shear window of Talmor, frmSeccRas (code "SRAS", suffix
// "SR"): the longitudinal shear of a joint between an old concrete and the
// new one cast against it, with optional stitching bars, checked by
// talmor::CalcRasante on the shear, torsion and interface-shear frame
// (section_checker/ventana_cortante.h), of which it keeps the materials,
// the one bar picker UCArCer(0) (the stitching bars) with the angle box, and
// the elevation as the drawing of the joint. Registered in
// section_checker/elementos_talmor.cpp:
//   FrmSeccRas w;
//   w.Abre();                          // HA-25, B-500-S, "Alta"
//   w["ChkBarras"].UsuarioPulsa();     // the stitching bars appear
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>
#include <vector>

#include "section_checker/calc_rasante.h"
#include "section_checker/ventana_cortante.h"

namespace zv {

class FrmSeccRas : public VentanaCortante<talmor::EntradaRasante, talmor::ResultadoRasante> {
 public:
  FrmSeccRas();

 protected:
  void DeclaraCheck(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void ConectaPropios(Formulario& f) override;
  bool InclinadasVisibles(Formulario& f) override;
  void TrasDibujarCercos(Formulario& f) override;
  void DibujaBarrasAngulo(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The section frame's sizes and layer spacing, which a joint never
  // reads, the tensile strength it shows (worked out, never read), and the
  // stitching bars' angle without stitching bars.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const talmor::EntradaRasante& e) override;
  void EscribeResultado(Formulario& f, const talmor::EntradaRasante& e,
                        const talmor::ResultadoRasante& r) override;
  std::vector<std::string> Avisos(const talmor::ResultadoRasante& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const talmor::EntradaRasante& e,
                      const talmor::ResultadoRasante& r) override;

 private:
  void CmbRug_Click(Formulario& f);
  // The tensile-strength box: the design value (a concrete chosen, a check
  // run) or the mean value (the old concrete's strength typed).
  void MuestraTraccion(Formulario& f, bool media);
  void ChkBarras_Click(Formulario& f);
  // txtBeta admits the roughness factors of the edition in force.
  static void FijaRangoBeta(Formulario& f);
};

}  // namespace zv
