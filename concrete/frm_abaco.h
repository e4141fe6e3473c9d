#pragma once
// The drop-panel window (element code "ABAC"): the drop panel of a waffle
// slab, or a solid slab, round one column at the centre, an edge or a
// corner of the floor. The column force is taken from the chosen level's
// loads over the spans round the column (CalCargasAbaco) whenever the
// level, a span, the enclosure or the position changes; Calculate checks
// the struts, punching and the ribs leaving the panel (CalcPunzonamiento).
// Registered in concrete/elementos_hormigon.cpp; its view is the generic
// element view (concrete/ui/vista_abaco.h):
//   FrmAbaco w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpPosPil", 1).UsuarioPulsa();   // an edge column: panel 2.4 x 1.6
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>
#include <vector>

#include "concrete/abaco_entrada.h"
#include "core/ventana_elemento.h"

namespace zv {

class FrmAbaco : public VentanaCalculo<punz::EntradaAbaco, punz::ResultadoAbaco> {
 public:
  FrmAbaco();

  // The column loads of the window as it stands, or nothing
  // when the window cannot give them yet (loading, no level, a number that
  // does not fit).
  std::optional<punz::CargasAbaco> CargasActuales();
  // The sketch the drop-panel picture shows (0..2 by position, 3..5 for a
  // solid slab).
  int Croquis() const { return croquis_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const punz::EntradaAbaco& e) override;
  void EscribeResultado(Formulario& f, const punz::EntradaAbaco& e,
                        const punz::ResultadoAbaco& r) override;
  std::vector<std::string> Avisos(const punz::ResultadoAbaco& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const punz::EntradaAbaco& e,
                      const punz::ResultadoAbaco& r) override;

 private:
  void DeclaraPlanta(Formulario& f);
  void DeclaraAbaco(Formulario& f);
  void DeclaraArmados(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void CmbTipoFor_Click(Formulario& f);
  void TxtForj_Change(Formulario& f);
  void TxtForj_LostFocus(Formulario& f, int i);
  void LePil_Change(Formulario& f, int i);
  void ColocaPilar(Formulario& f);
  // The pickers of the ticked groups show, the others hide.
  void MuestraMarcas(Formulario& f);
  void Marca_Click(Formulario& f, const std::string& marca);
  // Reads the loads' input of the window; nothing when a box cannot be
  // read (a level beyond the list).
  std::optional<punz::EntradaCargasAbaco> LeeCargas(Formulario& f);

  int croquis_ = 0;
};

}  // namespace zv
