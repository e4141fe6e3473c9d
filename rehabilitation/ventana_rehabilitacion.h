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
#include <utility>
#include <vector>

#include "concrete/forjado_entrada.h"
#include "concrete/listado_forjados.h"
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
// CmbRecub by RecubrimientoRh, and "NO" warns with Msg(1599) (no cement named). A stored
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
// `particion` names the partitions' list (the two-way slabs' Combo1).
void DeclaraColumnaIzquierdaRh(Formulario& f, const std::function<void(Control&)>& es_resultado,
                               const char* particion = "cmbPart");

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
// capacities, spacings and angles are refused so too. A box that is no
// input and that `no_leida` (the window's CajaNoLeida) says the window
// never reads is left out.
std::optional<VentanaElemento::Rechazo> RechazoNegativoRh(
    Formulario& f, const std::vector<const char*>& nombres,
    const std::function<bool(const Control&)>& no_leida = {});
// The boxes every rehabilitation window refuses negative besides its own
// dimensions: strengths, capacities, spacings, the angle.
const std::vector<const char*>& CajasNoNegativasRh();

// Whether `c` is the inclined bars' angle (txtAngBarr) while the bars are
// not ticked (chkBarrasIncl): the check then reads no angle, and the box,
// disabled, is no input.
bool AnguloSinBarrasRh(const Formulario& f, const Control& c);
// Whether `c` is a box of a rehabilitation window's capacity mode ("Dar
// cuantías"): a group's capacity (txArmVig, a column's txArmPil, a floor's
// bottom force over the supports txArmInfCont), a set of
// stirrups' or the bent-up bars' capacity and spacing, a diameter the
// capacities are taken at (a beam group's txDiamVig, a floor's txDArmInf,
// txDArmSup, txDArmSupDer, a column's txDArmMax, txDArmMin and its
// rectangle's txDArmMax2, txDArmMin2). The one rule of every such window:
// read only while it is an input, so that a hidden one (the bar mode's,
// another shape's, an unticked face's or group's) is never refused and
// never changes a result; the window's CajaNoLeida names it.
bool CajaDeCuantiaRh(const Control& c);
// Whether `c` is a box of the one-way floors' capacity mode (a group's,
// the stirrups' or the bent-up bars' capacity or spacing, a diameter the
// capacities are taken at) while the floor is given by diameters, or a
// bent-up bars' box while none are ticked, a second top layer's capacity
// while that layer is unticked, or the bottom group's capacity, its force
// over the supports and the stirrups' capacity and spacing of a floor type given by its ultimate
// moment and shear (a prestressed joist, a hollow-core slab, cmbTipoFor 1
// and 2): the check then reads none of them, so they are no input. The
// two-way slabs' too (CajaDeCuantiaRh by the mode alone: a band behind
// the front one is read while it hides).
bool CapacidadSinLeerForjadoRh(const Formulario& f, const Control& c);
// The inclined bars' angle (degrees) as the check takes it: the box's with
// the bars ticked, else the box's default 45, which nothing reads.
double AnguloBarrasRh(Formulario& f);

// Cover "NO": no cover is admissible for the exposure, under EHE-98 and
// EHE-08 alike; an existing element without cover is not checked
// (Msg(1599), which names no cement; title Msg(29)).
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
  // The inclined bars' angle reaches the check only with the bars ticked.
  bool CajaNoLeida(const Control& c) const override { return AnguloSinBarrasRh(*this, c); }

 protected:
  void FijaDefectos(Formulario&) override { panel_.CargaDefectos(); }
  bool ControlDeObraEnVentana() const override { return false; }
  void TrasAlternarListado(Formulario&) override { panel_.TrasAlternarListado(); }
  void TrasElegir(Formulario&) override { TrasElegirRh(); }
  void TrasElegirRh() { panel_.Restaura(); }

 private:
  PanelCoef panel_{*this};
};

// --- the slab windows ---------------------------------------------------
//
// The four windows of existing floors (precast joists, in-situ ribs, waffle
// and solid slabs) on VentanaForjadoRh. The one-way windows carry the
// one-way sketch (forjado::CroquisForjado with capas_propias) and attach
// the layer ticks and the mode switch of their variant:
//
//   class FrmRhForjX : public VentanaForjadoRh<DatosX, ResultadoX> {
//     void DeclaraControles(Formulario& f) override {
//       ...;  croquis_.Conecta(f);
//       AtiendeCapasForjadoUnidRh(f, capas_);
//       AtiendeModoForjadoUnidRh(f, {.segundo_extra = true, .cercos = {1}});
//     }
//     void TrasCargar(Formulario& f) override { croquis_.TomaColores(f); capas_.TomaColores(f); }
//   };
//
// The two-way windows attach AtiendeModoForjadoBidirRh with their groups,
// "+" labels and line colours.

// The one-way variant of the mode switch: the pairs of the top groups 1, 2,
// 4, 5, the bottom group 7, the stirrup inputs `cercos` (UCArCer /
// pctCercos) and the inclined bars; the extra bottom groups UCArVig(0)
// (ChMas1) and, with `segundo_extra`, UCArVig(3) (ChMas2) have no capacity
// box: they show in bars mode only, and only while the bottom group shows.
struct VarianteModoUnidRh {
  bool segundo_extra = true;
  std::vector<int> cercos{1};
};
std::vector<ParArmado> ParesForjadoUnidRh(const VarianteModoUnidRh& v);
// The extra bottom groups as the mode, the bottom group and their ticks
// say: ChMas1 with group 7 in bars mode, ChMas2 while ChMas1 is ticked, each
// picker while its tick is, ChMas1 locked while ChMas2 is ticked. The
// floor-type rule and the ticks' Click call it too.
void MuestraExtrasInferioresRh(Formulario& f, const VarianteModoUnidRh& v);
void CambiaModoForjadoUnidRh(Formulario& f, const VarianteModoUnidRh& v);
void AtiendeModoForjadoUnidRh(Formulario& f, VarianteModoUnidRh v);

// The top-bar stacks of the one-way sketch: 1 under 2 over the left support,
// 4 under 5 over the right one; ClickCapa does the rest (the input by the
// mode, the line colour, TxLv(i), the pair's tick shown or enabled).
CapasArmado CapasForjadoUnidRh();
// Attaches ChArV Click to ClickCapa with `capas` (kept by the window, its
// colours taken at load).
void AtiendeCapasForjadoUnidRh(Formulario& f, const CapasArmado& capas);

// The two-way variant: groups 0..grupos-1, even ones main (always shown),
// odd ones optional behind ChArV(i). Bars: every capacity box hidden, every
// even picker shown, every odd ChArV and the "+" labels (the control array
// `rotulos_mas`, when the window has one) shown, an odd picker shown only
// while its tick is, its line LnAv(i) ColorActivo then (ColorInactivo
// otherwise). Capacities: every picker hidden, every even capacity box
// shown, every odd line ColorInactivo, the odd ticks and the "+" labels
// hidden. PtCuantia shows in capacities mode.
struct VarianteModoBidirRh {
  int grupos = 24;
  std::string rotulos_mas;
  std::uint32_t color_activo = 0x808080, color_inactivo = 0xB0C0B4;
};
void CambiaModoForjadoBidirRh(Formulario& f, const VarianteModoBidirRh& v);
// `v` is asked at every click, so the colours read at load are used.
void AtiendeModoForjadoBidirRh(Formulario& f, std::function<VarianteModoBidirRh()> v);

// The values the one-way windows of existing floors admit, where the
// sketch shared with the new-design windows admits any size: a section,
// span or topping that cannot be zero excludes it, and each upper limit is
// where the box stops being a one-way floor (cm: rib 1-100, spacing 1-300,
// filler block 0-200, topping 1-50, depth 1-250, supports 0-300, solid
// zones 0-500; m: span 0.5-30, point-load abscissa 0-30, cantilevers 0-10,
// adjacent spans 0-30); the loads per joist or rib and the point load are
// not negative; bent-up bars stand at 45-90 degrees.
void RangosForjadoUnidRh(Formulario& f);

// The load boxes of a one-way slab window that the check multiplies by an
// unfavourable factor: the point load TxtQ(0), the loads per joist or rib
// TxtQ(1), (2), (7), (8) and the tip loads TxtQ(5), (6) while their
// cantilever shows them. An upward "relief" would turn a failing floor into
// a passing one: a negative value is refused as a negative dimension is,
// naming its box (Msg(7), Msg(8), Msg(1870), title Msg(9)). A hidden tip
// box is not read and not refused.
std::optional<VentanaElemento::Rechazo> RechazoCargaNegativaForjadoRh(Formulario& f);

// Cover "NO" in a one-way slab window: the floor checks' durability text
// Msg(1843), title Msg(29), under EHE-98 and EHE-08 alike (the two-way
// windows refuse with RechazoDurabilidadRh, Msg(1599), as the panel check).
std::optional<VentanaElemento::Rechazo> RechazoDurabilidadForjadoUnidRh(Formulario& f);

// The frame every slab window opens with: the pickers registered, the
// caption and size (14400 x 10200), the button bar, the left column (its
// results handed to es_resultado), and the input frame Frm1 (3180, 540,
// 11100 x 9300, captioned as the window) with "Descripción:" txtTitulo
// holding `titulo`. The window declares its inputs inside Frm1, then
// closes with CierraMarcoForjadoRh.
void DeclaraMarcoForjadoRh(Formulario& f, const std::string& caption, const std::string& titulo,
                           const std::function<void(Control&)>& es_resultado,
                           const char* particion = "cmbPart");
// The capacity mode's caption PtCuantia at `caja` inside `marco`: "Cuantías
// en " and the work's force unit, lbST(10) "ton" / lbSI(10) "kN" (the load
// boxes' unit labels keep indexes 0..9).
inline constexpr int kIndiceUnidadCuantia = 10;
void DeclaraCuantiaForjadoRh(Formulario& f, const std::string& marco, Formulario::Caja caja);
// The one-way floors' "Dar cuantías" diameters, beside the capacities: the
// largest bottom bar (txDArmInf) and each support's largest top bar, left
// txDArmSup (the one box older files hold for both) and right txDArmSupDer
// (such files give it txDArmSup's), mm, 16 by default, in the hidden
// picture PtDiamCuantia at (left, top) of `marco`, which the mode switch
// shows. The capacities place no bars: each face's depth takes these, never
// the hidden pickers'.
void DeclaraDiametrosCuantiaForjadoRh(Formulario& f, const std::string& marco, int left, int top);
struct DiametrosCuantiaForjadoRh {
  double inferior = 16;                       // mm
  std::array<double, 2> superior{16, 16};     // mm, left and right support
};
DiametrosCuantiaForjadoRh LeeDiametrosCuantiaForjadoRh(Formulario& f);
// The capacity mode's bottom force known to run over the supports
// (txArmInfCont, "0", in the work's force unit as the capacities beside
// it), the only steel a support a long neighbour turns into sagging may
// count, in the hidden picture PtArmInfCont at (left, top) of `marco`,
// which shows with the span's bottom capacity txArmVig(7) (the mode
// switch, a floor type given by its moment). A data file older than it
// loads it at 0: nothing known to cross a support, so one that sags
// carries nothing and says so (2283, 2284), never the span's whole force,
// whose later bars may stop short of it.
void DeclaraContinuaInferiorForjadoRh(Formulario& f, const std::string& marco, int left, int top);
// The box, while it is an input, above the span's whole bottom force
// `inferior` (both as the window reads them): refused naming it, with 0
// to that force as its admitted values.
std::optional<VentanaElemento::Rechazo> RechazoContinuaInferiorRh(Formulario& f, double continua,
                                                                  double inferior);
// The capacity mode's boxes of a floor with the steel its bar mode's input
// `f` carries at the measured `fyd` (t/m2), in the box's units: the top
// groups txArmVig(1), (2) left and (4), (5) right, the span's bottom bars
// txArmVig(7) (its first `inferiores` groups, the first always, the others
// ticked) and of them the first's, which runs over the supports
// (txArmInfCont), and the largest bottom bar and each support's largest
// ticked top bar shown beside them.
// For the self-check harness's comparison of the two modes.
std::vector<std::pair<std::string, std::string>> TrasladoCuantiasForjadoRh(
    const forjado::EntradaForjado& f, double fyd, int unidades, int inferiores);
// The listing pane over Frm1 and the safety-coefficient panel with its
// button on the bar: last, over every input.
void CierraMarcoForjadoRh(Formulario& f, PanelCoef& panel);

// A rehabilitation slab window: the panel's hooks, the cover "30" at load
// after the panel's defaults, and the listing toggle that hides the panel
// and disables its button (`panel_con_listado` false: the plain toggle of
// the waffle slab window, which leaves both).
template <class Entrada, class Resultado>
class VentanaForjadoRh : public VentanaCalculoRh<Entrada, Resultado> {
 public:
  VentanaForjadoRh(std::string nombre, std::string codigo, bool panel_con_listado = true)
      : VentanaCalculoRh<Entrada, Resultado>(std::move(nombre), std::move(codigo)),
        panel_con_listado_(panel_con_listado) {}

 protected:
  void FijaDefectos(Formulario& f) override {
    VentanaCalculoRh<Entrada, Resultado>::FijaDefectos(f);
    f["CmbRecub"].FijaListIndex(3);
  }
  void TrasAlternarListado(Formulario& f) override {
    if (panel_con_listado_) VentanaCalculoRh<Entrada, Resultado>::TrasAlternarListado(f);
  }

 private:
  bool panel_con_listado_;
};

// The capacity-mode halves of the pairs, each where its picker stands (the
// picker declared first, inside `marco`): txArmVig(i) (default "0", 700
// twips wide) beside UCArVig(i); pctCercos(i) with the force of one set of
// stirrups txArmVigCer(i) "/" its spacing txSepCer(i) "cm" over UCArCer(i);
// pctBarrasIncl(j) with txArmVigBar(j) "/" txSepBar(j) "cm" over
// UcArBar45(j). Hidden: the mode switch shows them.
void DeclaraCajaCuantiaRh(Formulario& f, int i, const std::string& marco);
void DeclaraCuantiaCercosRh(Formulario& f, int i, const std::string& marco);
void DeclaraCuantiaBarrasInclinadasRh(Formulario& f, int j, const std::string& marco);

// The capacity boxes hold As fyd in the work's force unit (t, kN in SI;
// the check divides SI by 10): declared to the self-check harness so that
// its SI run types them as a user would. The groups, stirrup zones and
// bent-up bars the window has are named by their indices.
void DeclaraUnidadesCuantiasRh(Autocomprobacion& a, const std::vector<int>& grupos,
                               const std::vector<int>& cercos, const std::vector<int>& barras);
// The one-way floors' bottom force over the supports (txArmInfCont) to
// the harness: in kN in an SI work as the capacities beside it, and drawn
// no higher than the span's whole bottom force (txArmVig(7)), which the
// window refuses.
void DeclaraContinuaInferiorAutocomprobacionRh(Autocomprobacion& a);

// The bent-up bars of the one-way windows inside Frm1 at `top`: the tick
// chkBarrasIncl "Barras inclinadas" with the angle txtAngBarr ("45"), each
// support's picker UcArBar45(j) (1 bar 12 at 50, hidden) with its capacity
// half, and the lines Line45i, Line45d drawn on the sketch `marco`.
void DeclaraBarrasInclinadasForjadoRh(Formulario& f, int top, const std::string& marco);

// What the one-way windows read alike for an existing floor, into the
// check's floor input `e`: the measured strengths, the code edition, the
// exposure, cover "NO" and the building's load stages; returns the chosen
// nominal cover (m, 0 at "NO").
double LeeDatosForjadoRh(Formulario& f, const PanelCoef& panel, int ehe,
                         forjado::EntradaForjado& e);
// The listing's texts of a one-way window: title, floor, partitions (Combo1
// where the window has it, cmbPart otherwise), exposure, cover, floor type
// (where there is one), span situation and the section's layers.
forjado::TextosVentanaForjado TextosForjadoRh(Formulario& f, double recub_nominal);
// The panel's factors as it left them into an existing floor's input (its
// gammaC, gammaS, gammaG, gammaQ).
template <class EntradaRh>
void FactoresPanelRh(const PanelCoef& panel, EntradaRh& e) {
  e.gammaC = panel.GammaC();
  e.gammaS = panel.GammaS();
  e.gammaG = panel.GammaG();
  e.gammaQ = panel.GammaQ();
}

}  // namespace zv
