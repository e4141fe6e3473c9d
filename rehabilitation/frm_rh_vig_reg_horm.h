#pragma once
// The existing regular-beam window (element code "RHVR"): one existing
// reinforced-concrete beam of a regular building frame, picked in the plan
// scheme as on the concrete regular-beam window (VigaPorticoVentana), with
// the measured strengths, the bars that are in it (pickers or capacities)
// and the safety-coefficient panel of the existing beam window; the frame is
// solved (core/portico.h) and the beam checked by Calc_Rh_viga_reg.
// Registered in rehabilitation/elementos_rehabilitacion.cpp; its view is
// the generic element view (rehabilitation/ui/vista_rh_vig_reg_horm.h).
#include <string>
#include <vector>

#include "concrete/viga_formulario.h"
#include "concrete/frm_vig_reg_horm.h"
#include "controls/esquema_viga.h"
#include "core/datos_planta.h"
#include "core/portico.h"
#include "rehabilitation/calc_rh_viga_reg.h"
#include "rehabilitation/frm_rh_vig_horm.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What the check takes: the window's input set with the frame's results,
// the chosen floor's data, the work's edition and units, and the frame's
// result as the window shows it.
struct DatosVentanaRhVigaReg {
  EntradaRhVigaReg rh;
  DatosPlanta obra;
  int ehe = 2008;
  int unidades = 1;
  ResultadoPortico portico;
  // The frame as read (the span's load pattern on it), for the self-check.
  EntradaPortico entrada_portico;
};

// The regular beam's elevation with the existing beam's groups: the left
// cantilever's bars are group 11 and a second extra bottom layer is group 9.
VariantesEsquema VarianteVigaRhRegular();

class FrmRhVigRegHorm : public VentanaCalculoRh<DatosVentanaRhVigaReg, ResultadoRhVigaReg> {
 public:
  FrmRhVigRegHorm();

  EsquemaViga& Esquema() { return esquema_; }
  const ResultadoEsquemaPortico& Plano() const { return portico_.Plano(); }
  double CargaPermEsquema() const { return portico_.CargaPerm(); }
  double CargaVarEsquema() const { return portico_.CargaVar(); }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A box of the beam or its frame that neither reads, or of the
  // capacity mode while it is hidden, is no input.
  bool CajaNoLeida(const Control& c) const override {
    return VigaPorticoVentana::CajaNoLeida(*this, c) || AnguloSinBarrasRh(*this, c) ||
           CuantiaRhViga(c);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaRhVigaReg& d) override;
  void Informa(const DatosVentanaRhVigaReg& d, const ResultadoRhVigaReg& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaRhVigaReg& d,
                        const ResultadoRhVigaReg& r) override;
  std::vector<std::string> Avisos(const ResultadoRhVigaReg& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaRhVigaReg& d,
                      const ResultadoRhVigaReg& r) override;

 private:
  CapasArmado capas_ = CapasVigaRh();
  EsquemaViga esquema_;
  VigaPorticoVentana portico_;
};

}  // namespace zv
