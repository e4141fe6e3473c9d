#pragma once
// The deflection window of Talmor, frmSeccFlecha (code "SFLE", suffix
// "SF"): one reinforced-concrete beam span, what lies beyond each end, its
// load stretches, section and bars, checked by CalcSeccFlecha. Its controls
// are declared once in section_checker/frm_secc_flecha_controles.h; the
// beam sketch (controls/esquema_viga.h, Talmor's configuration
// VarianteSeccFlecha) places the span's inputs on the drawing and keeps it
// in step with them. Registered in section_checker/elementos_talmor.cpp:
//   FrmSeccFlecha w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmTramos"].FijaListIndex(2);    // three stretches, the sketch follows
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
// The concrete grade chosen in CmbHorm reaches only this check (its
// modulus comes from its own grade), so the combo has no handler.
#include <optional>
#include <string>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/ventana_elemento.h"
#include "section_checker/calc_secc_flecha.h"

namespace zv {

// The window's design size: the beam sketch's full height above the load
// history and the partial results.
inline constexpr int kFlechaVentanaAlto = 10230;

// The least effective depth (cm) below which the span's deflection is to
// be computed, rebuilt for the self-check harness from the typed boxes and
// the code's own figures, never from CalcSeccFlecha or its clause
// functions: L over the limit L/d of EHE-98 table 50.2.2.1 (by the
// continuous ends and the steel, between rho 1.2 % and 0.4 %) or of
// EHE-08 art. 50.2.2.1 (K 1, 1.3, 1.5 by the continuous ends; no
// compressed bars), rho the bottom bars over b d, d to their centroid
// past the nominal cover and the end stirrup. Nothing for an option the
// check refuses.
std::optional<double> CantoMinimoFlechaCodigo(const EntradaSeccFlecha& e);

// The sound L/f of a span beside a cantilever (nothing where none
// stands), pushed down or lifted, whichever deflects it more, rebuilt for the self-check harness from
// the typed boxes and the code's own figures, never from CalcSeccFlecha:
// the simple span's moment law under its stretches, less each end's
// hogging moment (pushed down: a cantilever's root by its line load, its
// use share and tip load off; lifted: the root with its tip load, the use
// share on the cantilevers and off the span; a typed moment whole for the
// permanent shares, a continuous one halved for the use shares), its line by
// the unit load's integral at each station, the permanent and use shares
// weighted by the active deflection's creep (`activa`) or the long-term
// one at psi1 (EHE art. 50.2.2.3 table of xi by age, CTE DB SE table 4.2),
// at the gross section: stiffer than any cracked one, so more load that
// cracks the span more only lowers the window's L/f against it.
std::optional<double> FiguraVanoLevantadoSeccFlecha(const EntradaSeccFlecha& e, bool activa);

class FrmSeccFlecha : public VentanaCalculo<EntradaSeccFlecha, ResultadoSeccFlecha> {
 public:
  FrmSeccFlecha();

  EsquemaViga& Esquema() { return esquema_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A stretch or a cantilever's box the options leave out is no input.
  bool CajaNoLeida(const Control& c) const override { return !CajaLeidaSeccFlecha(*this, c); }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const EntradaSeccFlecha& e) override;
  void EscribeResultado(Formulario& f, const EntradaSeccFlecha& e,
                        const ResultadoSeccFlecha& r) override;
  std::vector<std::string> Avisos(const ResultadoSeccFlecha& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFlecha& e,
                      const ResultadoSeccFlecha& r) override;

 private:
  void Coloca(Formulario& f);
  EsquemaViga esquema_;
};

}  // namespace zv
