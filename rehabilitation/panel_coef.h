#pragma once
// The safety-coefficient panel every rehabilitation window carries: the
// engineer reduces the partial safety factors of an existing structure by
// the code edition, the control level, the information type and eight
// reduction criteria, and types the material factors. A host window model
// declares one panel on itself and reads its four factors at Calculate
// (never recomputing them); its listing prints the panel's block:
//
//   class FrmRhVigHorm : public VentanaCalculo<...> {
//     PanelCoef panel_{*this};
//     void DeclaraControles(Formulario& f) override {
//       ...;  panel_.Declara({5940, 60, 1500, 390}, 3180, 540);
//     }
//     void FijaDefectos(Formulario&) override { panel_.CargaDefectos(); }
//     bool ControlDeObraEnVentana() const override { return false; }
//     void TrasAlternarListado(Formulario&) override { panel_.TrasAlternarListado(); }
//     void TrasElegir(Formulario&) override { panel_.Restaura(); }
//   };
//   Fcd = Fck / panel_.GammaC();  ...;  ListadoPanelCoef(L, *this);
//
// The panel validates nothing: its hosts refuse a material factor outside
// 1.00..10 through the range every numeric box declares (txGc, txGa): a
// partial factor below 1 would credit the material with more than its
// characteristic strength.
#include <array>
#include <functional>
#include <string>

#include "core/formulario.h"
#include "listing/kit_listado.h"

namespace zv {

// The help topic of the panel's AYUDA button.
inline constexpr const char* kTemaPanelCoef = "RHCO";

class PanelCoef {
 public:
  explicit PanelCoef(Formulario& f) : f_(f) {}
  PanelCoef(const PanelCoef&) = delete;
  PanelCoef& operator=(const PanelCoef&) = delete;

  // Declares the host's COEFICIENTES button (UCBcoef) at `boton` on its
  // button bar, and the hidden panel FrmCoef with its top left corner at
  // (left, top) of the window, over the window's drawing; attaches the
  // panel's handlers. Once, from the host's DeclaraControles.
  void Declara(Formulario::Caja boton, int left, int top);

  // The host's load: "EHE-08" and "Semiprobabilista" chosen (their handlers
  // run), the control level and its label hidden, the material factors 1.5
  // and 1.15, then CalcCoefAjuste and CalcCoefMayoracionRh.
  void CargaDefectos();
  // After a stored element was loaded with the handlers silenced (Cargando):
  // the control level shown by the stored code edition, then
  // CalcCoefAjuste and CalcCoefMayoracionRh once. Nothing stored changes.
  void Restaura();

  // The reduction percentages into lblCoefAj(0..8), their total S into
  // lblCoefAj(9) and FactorReduccion = 1 - S/100; with "No usar
  // reducciones" ticked every percentage 0 and the factor 1. A list with
  // no choice leaves everything as it stands.
  void CalcCoefAjuste();
  // The basic load factors by code edition and control level, the material
  // factors from txGc/txGa, and the four factors shown; GammaG and GammaQ
  // become the basic ones times FactorReduccion. A position outside the
  // table leaves labels and factors as they stand.
  void CalcCoefMayoracionRh();

  // COEFICIENTES: the panel in front, CmdCalcular and Listado1 off.
  void Muestra();
  // ACEPTAR: the panel hidden, CmdCalcular and Listado1 on, then the accept
  // hook (by default CalcCoefAjuste, then CalcCoefMayoracionRh).
  void Acepta();
  // The column window's take-down replaces the default accept step.
  void FijaAlAceptar(std::function<void()> f) { al_aceptar_ = std::move(f); }
  // After the listing toggle: while the listing shows, the panel is hidden
  // and COEFICIENTES off; when it goes, COEFICIENTES on again.
  void TrasAlternarListado();

  // The factors in force (single precision, as the panel computed them).
  float GammaC() const { return gamma_c_; }
  float GammaS() const { return gamma_s_; }
  float GammaG() const { return gamma_g_; }
  float GammaQ() const { return gamma_q_; }
  float FactorReduccion() const { return factor_; }
  // CoefAj(0..8): the rows' percentages; CoefAj(9): their total S.
  float CoefAj(int i) const { return coef_aj_.at(static_cast<std::size_t>(i)); }
  bool Determinista() const { return determinista_; }
  int PosicionAviso() const { return aviso_; }

 private:
  void EligeNorma();
  void AyB();
  Formulario& f_;
  std::array<float, 11> coef_aj_{};
  bool determinista_ = false;
  int aviso_ = 0;
  float factor_ = 1, gamma_c_ = 1.5f, gamma_s_ = 1.15f, gamma_g_ = 0, gamma_q_ = 0;
  std::function<void()> al_aceptar_;
};

// Whether "No usar reducciones" is ticked: the one reading the panel, its
// factor and its listing block share.
bool ReduccionesAnuladas(const Formulario& f);

// The panel's listing block, as the beam, regular-beam, column,
// precast-joist and rib-floor listings print it: the captions as the panel
// shows them when the block is written (a language pack relabels it),
// escaped as user text; the control-level row (Msg(312)) only for the
// editions whose basic factors depend on the level ("EH-73 a EH-91",
// "EHE-98").
void ListadoPanelCoef(listado::Lineas& L, const Formulario& f);

}  // namespace zv
