#pragma once
// The beam-section bending window of Talmor, frmSeccFlxVig (code "SFVI",
// suffix "SV"): a rectangular or T section under a factored moment and
// axial force, checked by CalculaSeccFlxVig, on the section-check skeleton
// (section_checker/ventana_seccion.h). Registered in
// section_checker/elementos_talmor.cpp:
//   FrmSeccFlxVig w;
//   w.Abre();                          // load sequence; w is the model
//   w["txtMf"].UsuarioEscribe("100");
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "section_checker/secc_flx_vig_entrada.h"
#include "section_checker/ventana_seccion.h"

namespace zv {

class FrmSeccFlxVig : public VentanaSeccion<EntradaSeccFlxVig, ResultadoSeccFlxVig> {
 public:
  FrmSeccFlxVig();

 protected:
  void DeclaraPropios(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasElegir(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const EntradaSeccFlxVig& e) override;
  void EscribeResultado(Formulario& f, const EntradaSeccFlxVig& e,
                        const ResultadoSeccFlxVig& r) override;
  std::vector<std::string> Avisos(const ResultadoSeccFlxVig& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFlxVig& e,
                      const ResultadoSeccFlxVig& r) override;

 private:
  void TxtAxil_Change(Formulario& f);
  void DibujaTensiones(Formulario& f, double x, double h);
};

}  // namespace zv
