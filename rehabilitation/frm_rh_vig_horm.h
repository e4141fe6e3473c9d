#pragma once
// The existing-beam window (element code "RHVI"): one span of an existing
// reinforced-concrete beam, typed on the continuous beam's elevation sketch
// with measured strengths, the bars that are in it (pickers or capacities)
// and the safety-coefficient panel, checked by Calc_Rh_viga. Registered in
// rehabilitation/elementos_rehabilitacion.cpp; its view is the generic
// element view (rehabilitation/ui/vista_rh_vig_horm.h).
#include <optional>
#include <string>
#include <vector>

#include "concrete/viga_formulario.h"
#include "controls/esquema_viga.h"
#include "core/datos_planta.h"
#include "rehabilitation/calc_rh_viga.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What the existing beam's check takes: the window's input set (its mode
// included), the chosen floor's data and the work's edition and units.
struct DatosVentanaRhViga {
  EntradaRhViga rh;
  DatosPlanta obra;
  int ehe = 2008;
  int unidades = 1;
};

// The window's bar/capacity pairs: the twelve groups, the three stirrup
// zones and the two ends' inclined bars.
std::vector<ParArmado> ParesRhViga();

// What the existing beam windows (this one and the regular frame's) share.
// The sketch variant `v` with the two rules of an existing beam: which input
// of a group shows follows the mode, and the layer ticks follow their stacks
// (`capas` must outlive the sketch).
VariantesEsquema ConArmadoRh(VariantesEsquema v, const CapasArmado& capas);

// Where the bent-up bars' row stands on Frm1: the tick, the angle's caption
// and box, and each end's input.
struct SitioInclinadas {
  Formulario::Caja tick, rotulo_angulo, angulo;
  Formulario::Caja barras[2];
};

// The capacity boxes of the twelve groups and the three stirrup zones over
// their pickers on PctViga, and the bent-up bars at `sitio`.
void DeclaraArmadoRhViga(Formulario& f, const SitioInclinadas& sitio);

// The reinforcement of the window as the mode gives it (the groups with
// their ticks, stirrup forces and spacings, the bent-up bars), the measured
// strengths, the cover and exposure, the partitions and the panel's factors,
// into `e` (its beam geometry and loads already read).
void LeeArmadoRhViga(Formulario& f, const PanelCoef& panel, EntradaRhViga& e);
// A box of the capacity mode: a group's or a stirrup zone's capacity, the
// diameter beside a group's, the stirrups' and the inclined bars' capacity
// and spacing. It is read only while it shows: given by bars, behind an
// unticked group or without inclined bars it is no input.
bool CuantiaRhViga(const Control& c);

// The TxLv boxes of lengths the beam does not list, emptied: a group that
// is not in the beam (LongitudesSinGrupoViga), and given by capacities one
// whose diameter is left at 0 (LongitudesSinDiametroRh).
void BorraLongitudesNoListadasRh(Formulario& f, const EntradaRhViga& e);

// The capacity mode's boxes with the steel the bar mode's input `e` gives
// (each group's and stirrup's As fyd in the box's units, the spacings and
// the diameters shown beside the capacities), for the self-check harness's
// comparison of the two modes.
std::vector<std::pair<std::string, std::string>> TrasladoCuantiasRhViga(const EntradaRhViga& e,
                                                                       int unidades);
// The sound shear strength over a support from the existing beam's typed
// top face (CortanteApoyoTecleado) with its measured strengths at the
// panel's factors; none given by capacities, whose pickers are hidden.
std::optional<double> CortanteApoyoTecleadoRh(const EntradaRhViga& e, bool izq, int ehe);
// The self-check harness's unit factors of the capacity boxes above.
void DeclaraUnidadesArmadoRhViga(Autocomprobacion& a);
// Given by capacities, an end zone's stirrups stand for one stirrup of two
// legs (DiametroCercoDeCapacidades): where the bars `e` put several
// stirrups in a set, that one is thicker (four o 8 read as one o 16), the
// faces' bars stand deeper inside it and the capacity mode reads less.
// Whether `e` does so, and the reason the harness names.
bool CercosVariosPorJuegoRh(const EntradaRhViga& e);
extern const char* const kRazonCercosVariosRh;

class FrmRhVigHorm : public VentanaCalculoRh<DatosVentanaRhViga, ResultadoRhViga> {
 public:
  FrmRhVigHorm();

  EsquemaViga& Esquema() { return esquema_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A stretch or a cantilever's box the options leave out is no input, nor
  // is a cantilever's own width and depth, nor a box of the capacity mode
  // while it is hidden.
  bool CajaNoLeida(const Control& c) const override {
    return !CajaLeidaEsquemaViga(*this, c) || AnguloSinBarrasRh(*this, c) ||
           SeccionVoladizoViga(c) || CuantiaRhViga(c);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaRhViga& d) override;
  void Informa(const DatosVentanaRhViga& d, const ResultadoRhViga& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaRhViga& d,
                        const ResultadoRhViga& r) override;
  std::vector<std::string> Avisos(const ResultadoRhViga& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaRhViga& d,
                      const ResultadoRhViga& r) override;

 private:
  CapasArmado capas_ = CapasVigaRh();
  EsquemaViga esquema_;
};

}  // namespace zv
