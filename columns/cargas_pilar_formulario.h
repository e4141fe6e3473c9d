#pragma once
// The column windows and the load take-down meet here: the concrete column
// window (frmPilHorm), the timber column window (frmPilMade) and the steel
// column window (frmPilMet) read their take-down inputs from the same
// control names (CmbPlanta, ChPilSup, OpPosPil(0..2), LePil(0..12); CmbHorm,
// CmbAcero, cmbControl; ChRotI, ChRotS, ChkArriostradaX, ChkArriostradaY,
// UCPerfil1, UCviga(0..3)) and show the results in TxtQ(3), TxtQ(1),
// TxtQ(2) and, for timber and steel, TxtBetaX, TxtBetaY.
//
// A window's change handler (not while the window fills itself from a file):
//   if (CalCargasPilHorm(f, listo_, cargas_) != TomaCargas::SinResultado)
//     MuestraCargasPilar(f, cargas_);
//   CalCargasPilMet(f, cargas_);  // the steel window: computes and shows
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "columns/cargas_pilar.h"
#include "core/formulario.h"

namespace zv {

class Autocomprobacion;

// What every column window tells the self-check harness of its take-down:
// the axial force it proposes (TxtQ(3)) never falls as the user types a
// heavier facade (TxtQ(0)) or a longer span (LePil(0..11)): each adds to
// the load the column carries.
void DeclaraPropuestaCargasPilar(Autocomprobacion& a);

// The window's take-down inputs. Empty when no position option is set.
// Controls a window does not have keep their defaults. Numbers are read
// with LeeNumero (a non-numeric box reads 0).
std::optional<EntradaCargasPilar> LeeEntradaCargasPilar(Formulario& f);

// The option set among OpPosPil(0..2), or none (a damaged file).
std::optional<PosicionPilar> PosicionElegida(Formulario& f);
// A box the chosen position leaves out of the take-down: another
// position's spans, and at the centre the enclosure's load (no facade).
bool CajaNoLeidaCargasPilar(const Formulario& f, const Control& c);
// A section box the shape in CmbForma (1: circular) leaves out: the
// diameter txtTramo(0) of a rectangle, the sides of a circle.
bool CajaDeOtraFormaPilar(const Formulario& f, const Control& c);

// Whether the spans of position `p` and the length LePil(12) let a change
// handler take down: spans above 0 and cantilevers not below, each and the
// length within what its box admits (the take-down would overflow beyond
// it).
bool LucesParaCargas(Formulario& f, PosicionPilar p);
// Whether the spans of position `p` pass Calculate: spans of `minima` (m)
// or more, cantilevers not below 0.
bool LucesAdmitidas(Formulario& f, PosicionPilar p, double minima);

// Weight per metre (t/m) of a concrete column window's section at 2.5 t/m3
// (DB SE-AE annex C), the rectangle or circle CmbForma shows; 0 for a
// section of no size. The take-downs add each window's column weight
// (steel at the profile's catalogue mass, timber at the class's mean
// density) over the storeys carried.
double PesoPilarHormigon(Formulario& f);

// Whether a buckling-factor box holds a number not below 0: the take-down
// leaves it empty where the factor is undefined, and Calculate refuses that.
bool BetaAdmitida(const std::string& texto);

enum class TomaCargas {
  Inactiva,      // the concrete window's gate was closed: nothing changed
  SinResultado,  // no column level chosen (or no position): nothing changed
  Calculada,     // the take-down's values are in `cargas`
};

// The concrete window's take-down: returns at once while `listo` is false;
// otherwise replaces `cargas` (the window's take-down values) with a new
// take-down. Writes nothing into the window. With `factores` (an existing
// column: the safety-coefficient panel's load factors) neither the grade,
// the steel nor the control level is read: on that window cmbControl is the
// panel's.
TomaCargas CalCargasPilHorm(
    Formulario& f, bool listo, CargasPilar& cargas,
    const std::optional<EntradaCargasPilar::FactoresDados>& factores = std::nullopt);

// Nd, Md1, Md2 into TxtQ(3), TxtQ(1), TxtQ(2) with two decimals, in the
// work's units (times the factor in LbQSI(3) in an SI work).
void MuestraCargasPilar(Formulario& f, const CargasPilar& cargas);

// The timber and steel windows' take-down with the buckling-length factors:
// on a result, replaces `cargas`, shows the mechanism box of X (Msg(133))
// and then that of Y (Msg(135)), and writes TxtQ(3), TxtQ(1), TxtQ(2) and
// TxtBetaX, TxtBetaY (empty where the factor has no value: the window's
// Calculate refuses it). No result: nothing is written nor shown.
//
// `filas` names the boxes a handler refreshes (a bracing box rewrites only
// its own factor, a hinge leaves the axial force): the others keep what
// the user may have typed over them.
struct FilasCargas {
  bool axil = true;      // TxtQ(3)
  bool momentos = true;  // TxtQ(1), TxtQ(2)
  bool beta_x = true, beta_y = true;
};
TomaCargas CalCargasPilMade(Formulario& f, CargasPilar& cargas, FilasCargas filas = {});
TomaCargas CalCargasPilMet(Formulario& f, CargasPilar& cargas, FilasCargas filas = {});

// The steel and timber column windows' shared inputs on Frm1: the factored
// forces (TxtQ 3, 1, 2 with their unit labels), the position options with
// each position's plan and span boxes LePil(0..11), the column height
// LePil(12) with its ends and the column above, and the enclosure of edge
// and corner columns with its elevation.
struct DisenoCargasPilar {
  int top_esfuerzos = 4860;              // the forces' heading
  std::array<const char*, 12> luces{};   // LePil(0..11) start values
  bool rotulo_pilar_superior = true;     // ChPilSup carries its caption
  const char* unidad_cerramiento = "kg/m";
};
void DeclaraControlesCargasPilar(Formulario& f, const DisenoCargasPilar& d);

// The enclosure box TxtQ(0) of the storey k shown (0 the roof): the building
// data's enclosure over the storey's height, none below ground.
void EscribeCerramientoPlanta(Formulario& f, int k);
// The elevation's column above (ChPilSup) and the hinges (ChRotS/ChRotI).
void MuestraPilarSuperior(Formulario& f);
void MuestraRotula(Formulario& f, bool superior);
// The plan of position i (0 centre, 1 edge, 2 corner) with its span boxes,
// and the enclosure row and left beam that only an edge or corner column
// has.
void MuestraPosicionPilar(Formulario& f, int i);

// The steel and timber windows' own take-down (gated by their own state),
// asked for the rows a handler refreshes.
using TomaCargasVentana = std::function<void(FilasCargas)>;

// The handlers the steel and timber windows have alike: the column above
// (ChPilSup), the hinges (ChRotI/ChRotS), the enclosure TxtQ(0) and the
// bracing boxes, each ending in `toma`. The level, position and span
// handlers differ and stay with each window.
void AtiendeCargasPilar(Formulario& f, TomaCargasVentana toma);
// A hinge box's handler: the hinge shown, then the take-down but for the
// axial force a hinge does not change.
void RotulaPilar(Formulario& f, bool superior, const TomaCargasVentana& toma);

// The level combo's handler of the steel and timber windows at level k:
// the column above and the foundation shown, then (unless loading) the
// window's own per-level boxes `propia` (may be empty), the enclosure and
// the column height, and one take-down at the end. `listo` is the window's
// gate, closed while boxes are set so that only the last take-down runs.
void CambiaPlantaPilar(Formulario& f, int k, bool& listo, const std::function<void(int)>& propia,
                       const TomaCargasVentana& toma);

// --- the reinforced-concrete columns (new design and existing) ------------

// The take-down state of a concrete column window: its gate (closed while
// the window loads and while a level change settles the column above), the
// load sequence's arrival at the window's own defaults (the framework's
// first pass over the combos runs no handler), the last take-down, and the
// load factors of an existing column (none: the window's control level).
struct EstadoCargasPilHorm {
  bool listo = false;
  bool defectos = false;
  CargasPilar cargas;
  std::function<EntradaCargasPilar::FactoresDados()> factores;
};

// One take-down shown in TxtQ(3), TxtQ(1), TxtQ(2); nothing while the gate
// is closed or no level or position is chosen.
void TomaYMuestraPilHorm(Formulario& f, EstadoCargasPilHorm& s);

// The handlers both concrete column windows have alike: the level
// (CmbPlanta: the column above, the footing, the height, the enclosure and
// one take-down), the position (OpPosPil), the spans (LePil, waiting for
// valid ones), the column above (ChPilSup) and the enclosure box (TxtQ(0)).
// While an element is loaded or the boxes are rewritten (Cargando) no
// take-down runs: the stored forces stay.
void AtiendeCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s);

// The load sequence's defaults of both windows: the storeys under the roof
// in CmbPlanta (the roof carries no column), the centre position, cover 30
// mm, then the first storey, whose handler fills the height, the forces and
// the enclosure and opens the gate.
void DefectosCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s);

// The end of the load sequence of both windows, once the window shows what
// the code edition asks (under EHE-08 the control level is no input: its
// factors are intense control's): the gate opens and the defaults' forces
// are taken down again with the factors in force, so that opening proposes
// what any edit would.
void AbreCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s);

// The section's handlers: CmbForma shows the rectangular or the circular
// panel (and the note of the rectangle); ChPil(i) shows lateral group i,
// as bars (UCArmPilar) or, where the window has the "Dar cuantías" mode
// and it is chosen, as a typed capacity (txArmPil). The shape and the
// sizes (txtTramo) run the take-down again: it carries the column's weight.
void AtiendeSeccionPilHorm(Formulario& f, EstadoCargasPilHorm& s);

}  // namespace zv
