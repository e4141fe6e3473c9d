#pragma once
// What every rehabilitation element window shares (the existing beam today;
// the regular beam, the column and the slab windows next), written once:
// the left column, the exposure -> cover rule, the "Dar diámetros" / "Dar
// cuantías" switch with its bar/capacity pairs, the capacity reader, the
// optional layer ticks, the inclined bars, the measured strengths and the
// refusals. A window built on VentanaCalculoRh gets the panel's hooks; the
// rest it calls from its own steps:
//
//   class FrmRhX : public VentanaCalculoRh<EntradaX, ResultadoX> {
//     void DeclaraControles(Formulario& f) override {
//       DeclaraColumnaIzquierdaRh(f, [this](Control& c) { EsResultado(c); });
//       ...  Panel().Declara(...);
//       AtiendeModoArmado(f, [] { return ParesX(); });
//     }
//     Lectura LeeEntrada(Formulario& f) override {
//       const MaterialesMedidos m = LeeMaterialesMedidos(f, Panel());
//       ... CapacidadGrupo(f, {"UCArVig", "txArmVig", 0}, m.fyd, SistemaUnidades) ...
//     }
//   };
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/formulario.h"
#include "core/ventana_elemento.h"
#include "rehabilitation/panel_coef.h"

namespace zv {

// --- exposure -> cover -------------------------------------------------

// The nominal cover item (0..8 = 15..55 mm, 9 "NO") of an exposure class
// (0 I .. 6 IV) for an existing structure: one table whatever the work's
// code edition (EHE-98 table 37.2.4: I 30, IIa 35, IIb 40, IIIa 45, IIIb 45,
// IIIc 50, IV 45 mm), since there is no cement to choose. A class off the
// list keeps `actual`.
int RecubrimientoRh(int exposicion, int actual);

// The exposure rule of a rehabilitation window, given through its
// ReglaExposicion override (VentanaCalculoRh does it): CmbAmbGral sets
// CmbRecub by RecubrimientoRh, and "NO" warns with Msg(1233). A stored
// element keeps the cover it was saved with: nothing runs while loading.
void ReglaExposicionRh(Formulario& f);

// --- the left column ---------------------------------------------------

// "Datos iniciales" (UCframe1): Planta, Recubrimiento geométrico, Partición,
// Expos. + (general and specific), the measured strengths txResHorm
// ("17.5") and TxResAcero ("220") in MPa, and the options Optdiametro
// (selected) / Optcuantia; then "Recuperar datos" (List1) and "Resultados"
// (TxtRes1..4, each handed to es_resultado, the window's EsResultado).
// No grade, steel, control level or cement: the strengths are measured.
// Combos are created in the order loading sets them to their first item.
void DeclaraColumnaIzquierdaRh(Formulario& f, const std::function<void(Control&)>& es_resultado);

// --- the reinforcement mode --------------------------------------------

// The window's mode, read where the check's input is built: true while
// "Dar diámetros" (Optdiametro) is selected. A state of the window only.
bool ArmadoPorDiametros(const Formulario& f);

// One input given either way: a bar picker (count and diameter, or count,
// diameter and spacing) and the control standing for it in the capacity
// mode (a typed force box, or the picture holding force and spacing).
struct ParArmado {
  const char* barras;   // "UCArVig", "UCArCer", "UcArBar45"
  const char* cuantia;  // "txArmVig", "pctCercos", "pctBarrasIncl"
  int indice;
};

// Shows (or hides) the input of one pair as the mode asks, the other half
// always hidden. The sketch's end and layer rules call it.
void MuestraArmado(Formulario& f, const ParArmado& p, bool visible);

// The Click of Optdiametro / Optcuantia: every pair keeps the visibility
// the sketch and the ticks gave it, now on the mode's half (clicking the
// mode in force changes nothing); the capacity caption PtCuantia shows in
// the capacity mode. `pares` are the window's own.
void CambiaModoArmado(Formulario& f, const std::vector<ParArmado>& pares);

// Attaches CambiaModoArmado to both options, once the controls exist.
void AtiendeModoArmado(Formulario& f, std::function<std::vector<ParArmado>()> pares);

// --- the capacity reader -----------------------------------------------

// The divisor u of a typed capacity: 10 in SI works (the user types kN),
// 1 in technical units (t).
double DivisorCapacidad(int unidades);

// A typed capacity as the check's force in t: the box's number (a comma or
// a point) divided by u. "100" is 10 t in SI, 100 t in technical units.
double CapacidadTecleada(const std::string& texto, int unidades);

// The force As fyd of one pair as the mode gives it (t): the picker's bars
// times `fyd` (t/m2), or the capacity box's number over u. A picture pair
// reads its box `caja` (txArmVigCer, txArmVigBar) of the same index.
double CapacidadArmado(Formulario& f, const ParArmado& p, double fyd, int unidades,
                       const char* caja = nullptr);

// --- the optional layers (ChArV) ---------------------------------------

// The stacks of optional bar layers of a window: each stack's ticks from
// the inner layer outwards (the beams: 1-2-3 over the left support, 4-5-6
// over the right one, 8-9 in the span), and the further length boxes a
// tick shows besides TxLv(i) (the beams: 8 shows TxLv(7), 9 shows TxLv(10)).
struct CapasArmado {
  std::vector<std::vector<int>> pilas;
  std::vector<std::pair<int, int>> longitudes;
  // The layer line colours in use / not in use (LnAv(1), LnAv(2) at load).
  std::uint32_t color_uso = 0x808080, color_sin_uso = 0xB0C0B4;
  void TomaColores(Formulario& f);
};
CapasArmado CapasVigaRh();

// ChArV(i) Click: the group's input shows after the mode when ticked, its
// line takes the colour, its length boxes show; the next tick of the stack
// shows only while this one is ticked, and the inner one cannot be
// unticked while this one is.
void ClickCapa(Formulario& f, int i, const CapasArmado& c);

// --- inclined bars -----------------------------------------------------

// The pairs of the bent-up bars at each end (UcArBar45 / pctBarrasIncl).
std::vector<ParArmado> ParesBarrasInclinadas();
// chkBarrasIncl Click: ticked shows each end's input after the mode and the
// lines Line45i, Line45d; unticked hides all six.
void BarrasInclinadas_Click(Formulario& f);

// --- the Calculate preamble --------------------------------------------

// The measured strengths and the design ones: typed MPa x 100 (t/m2),
// fcm = fck/100 + 8 (N/mm2), fcd = fck/gammaC, fyd = fyk/gammaS with the
// panel's factors as it left them.
struct MaterialesMedidos {
  double fck = 0, fcm = 0, fyk = 0, fcd = 0, fyd = 0;
};
MaterialesMedidos LeeMaterialesMedidos(Formulario& f, const PanelCoef& panel);

// The weighted load factor of a floor (gammaQ var + gammaG perm) / (var +
// perm); none when the floor carries no load.
std::optional<double> CoefMayPonderado(double gammaG, double gammaQ, double perm, double var);

// --- refusals ----------------------------------------------------------

// The first box of the named arrays or controls (hidden ones included)
// holding a negative number, refused as a negative dimension: Msg(7),
// Msg(8), Msg(1870) and the box's name, title Msg(9). Strengths,
// capacities, spacings and angles are refused so too.
std::optional<VentanaElemento::Rechazo> RechazoNegativoRh(Formulario& f,
                                                         const std::vector<const char*>& nombres);
// The boxes every rehabilitation window refuses negative besides its own
// dimensions: strengths, capacities, spacings, the angle.
const std::vector<const char*>& CajasNoNegativasRh();

// Cover "NO": no cover is admissible for the exposure, under EHE-98 and
// EHE-08 alike; an existing element without cover is not checked
// (Msg(1871), title Msg(29)).
std::optional<VentanaElemento::Rechazo> RechazoDurabilidadRh(Formulario& f);

// --- the window base ---------------------------------------------------

// A rehabilitation element window: the framework's typed window carrying
// the safety-coefficient panel, with the hooks every such window sets (the
// panel's defaults at load, the control-level rows left to the panel, the
// listing toggle hiding the panel, the restore after a pick, the exposure
// rule). A window still declares the panel (Panel().Declara) and calls
// TrasElegirRh from its own TrasElegir when it overrides it.
template <class Entrada, class Resultado>
class VentanaCalculoRh : public VentanaCalculo<Entrada, Resultado> {
 public:
  using VentanaCalculo<Entrada, Resultado>::VentanaCalculo;
  PanelCoef& Panel() { return panel_; }
  const PanelCoef& Panel() const { return panel_; }
  void ReglaExposicion(Formulario& f) override { ReglaExposicionRh(f); }

 protected:
  void FijaDefectos(Formulario&) override { panel_.CargaDefectos(); }
  bool ControlDeObraEnVentana() const override { return false; }
  void TrasAlternarListado(Formulario&) override { panel_.TrasAlternarListado(); }
  void TrasElegir(Formulario&) override { TrasElegirRh(); }
  void TrasElegirRh() { panel_.Restaura(); }

 private:
  PanelCoef panel_{*this};
};

}  // namespace zv
