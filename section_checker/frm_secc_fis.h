#pragma once
// The beam-section cracking window of Talmor, frmSeccFis (code "SFIS",
// suffix "SS"): a rectangular section under its service moment, its crack
// width checked by CalcSeccFis against the limit of its exposure class, on
// the section-check skeleton (section_checker/ventana_seccion.h).
// Registered in section_checker/elementos_talmor.cpp:
//   FrmSeccFis w;
//   w.Abre();                          // load sequence; w is the model
//   w["txtMf"].UsuarioEscribe("300");
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
// The moment's sign moves the bar rows and strips (txtMf Change): the
// tension layers are drawn at the bottom under a sagging moment, at the top
// otherwise; the check itself uses the moment's size only.
#include <string>
#include <vector>

#include "section_checker/calc_secc_fis.h"
#include "section_checker/ventana_seccion.h"

namespace zv {

class FrmSeccFis : public VentanaSeccion<EntradaSeccFis, ResultadoSeccFis> {
 public:
  FrmSeccFis();

 protected:
  void DeclaraPropios(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  // Besides the rectangle's flange, the boxes kept in the data file only
  // (txtU1, txtU2) are never read.
  bool CajaNoLeida(const Control& c) const override {
    return c.Name() == "txtU1" || c.Name() == "txtU2" || VentanaSeccion::CajaNoLeida(c);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const EntradaSeccFis& e) override;
  void EscribeResultado(Formulario& f, const EntradaSeccFis& e,
                        const ResultadoSeccFis& r) override;
  std::vector<std::string> Avisos(const ResultadoSeccFis& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFis& e,
                      const ResultadoSeccFis& r) override;
};

}  // namespace zv
