#pragma once
// The portal frame on its host windows: the concrete, timber and
// rehabilitation regular-beam windows carry the same control names, so one
// reading and one writing serve the three. A host's Calculate solves before
// its overwrite question (nothing is written into the window then) and
// writes the seven results after it:
//
//   ResultadoPortico r = PorticoVentana(f, TipoVigaReg::Hormigon, Fck);
//   if (r.error != 0) return;          // its box has been shown
//   ... overwrite question ...
//   EscribeResultadoPortico(f, r);
#include <optional>
#include <string>
#include <vector>

#include "core/portico.h"
#include "core/formulario.h"

namespace zv {

// The frame's input from the window: cmbTrPort, txtCotHz(0..5), TxtQ(1),
// TxtQ(5), TxtQ(6) through LeeCarga, CmbPlanta, optViga(0..8) (the first
// ticked; none ticked gives span 1), TextDviga(0..1), txtPil(0..7), and by
// host: concrete and rehabilitation take ChPilIzq/ChPilDer and the modulus
// from fck (t/m2, the strength the host's Calculate has just set); timber
// takes the mean modulus of CmbResis (0: the work's class TiClResis). The
// building data of the open work give the storeys. A timber class outside
// 1..24 and an fck not above 0 give E = 0, which the frame refuses.
EntradaPortico LeeEntradaPortico(Formulario& f, TipoVigaReg tipo, float fck);
// Whether the frame of span count `lista_tramos` (cmbTrPort's index) takes
// its plan's box txtCotHz(i): not a span beyond its count, nor its right
// cantilever where the frame goes on past four spans. The plan hides them;
// they are not read, whatever they hold.
bool CotaPorticoEnUso(int lista_tramos, int i);
// Whether the frame with its beam on level `planta` (CmbPlanta's index,
// 0 the roof) takes column box txtPil(i): the columns below each end
// always, those above (4..7) on every level but the roof, where none
// stands above the beam. The window hides them there; they are not read,
// whatever they hold.
bool PilarPorticoEnUso(int planta, int i);
// Whether the plan of slab span count `lista_forjado` (cmbTrForj's index)
// takes its box txtCotVert(i): the cantilever strip and the slab spans up
// to its count, never a span beyond it, which the plan hides and no load
// of the frame reads.
bool CotaForjadoEnUso(int lista_forjado, int i);

// The frame's own modulus (t/m2), computed at every call: 6000*sqrt(fck)
// kg/cm2 with fck in N/mm2 for concrete; E0,mean of the timber class.
double ModuloPortico(TipoVigaReg tipo, float fck, int clase_madera);

// Each level carries its own floor load (CTE DB SE 4.2.2, EHE art. 13):
// the beams of level r take q times the design load of r's floor over that
// of the chosen level, gammaG G + gammaQ Q of each (G and Q split as the
// host's check splits its own floor: the partitions variable with
// `tabiques_variables`, else permanent but on the roof, where they are the
// snow). The frame's results times the chosen level's weighted factor are
// then the design forces with every level at its own load and factor. A
// chosen level without design load leaves every factor at 1 (the check
// refuses it).
void FactoresNivelPortico(EntradaPortico& e, double gammaG, double gammaQ, bool tabiques_variables);

// The hosts' own refusal of the level, for their Calculate validation
// (before the overwrite question): the text of the box when CmbPlanta holds
// the lowest level (the frame's foundation, which carries no beam) or no
// level of the work; empty when the frame has a beam there.
std::string RechazoPlantaPortico(Formulario& f);

// Solves the frame of the window. On failure shows its box (critical icon)
// and gives error -1; an unexpected run-time error goes to the error window
// under the name "Portico" and also gives -1. Writes nothing into the window.
ResultadoPortico PorticoVentana(Formulario& f, TipoVigaReg tipo, float fck);

// On the host's elevation PctViga: the eight column boxes txtPil(0..7) the
// frame reads, below each end across and along the beam and above each end
// the same, with their captions LbPil(0..3) and LbPilSup(0..3) (created
// here); and the seven boxes of the frame's results, created here and given
// back for the host to mark as results.
void ColocaPilaresPortico(Formulario& f);
// Where the frame's results stand: right of the plan, below the enclosure;
// or in the window's left column, below the safety coefficients.
enum class SitioResultadoPortico { BajoCerramiento, ColumnaIzquierda };
std::vector<Control*> DeclaraResultadoPortico(
    Formulario& f, SitioResultadoPortico sitio = SitioResultadoPortico::BajoCerramiento);
// The frame's cantilever tip loads are the beam's tip-load boxes
// TxtQ(5) and TxtQ(6), read whatever end the beam's own span shows: a
// frame with a cantilever the chosen span does not reach takes the load
// the user typed there before. Declared so, they are held to a number
// like any input.
void DeclaraCargasVueloPortico(Formulario& f);

// Puts a successful result into txtMom(0..2), txtCor(0..1), txtGiro(0..1)
// in the work's units (m*t and t, or m*kN and kN, two decimals; rotations in
// rad with six), never in exponent form; a failure writes nothing.
void EscribeResultadoPortico(Formulario& f, const ResultadoPortico& r);
std::string TextoEsfuerzoPortico(double v, int unidades);
std::string TextoGiroPortico(double v);

// The column boxes of the frame hosts: a Change draws no support symbol,
// and a column is at least 15 cm on leaving its box, an empty box included.
void AtiendePilaresPortico(Formulario& f);

// The floor choice (CmbPlanta Click) of the concrete and the existing
// concrete regular-beam windows: the columns above and their ticks, the
// partitions (not while loading: the stored choice stands), the enclosure
// TxtQ(7) (storey height times the wall's weight; none on the roof nor on
// the lowest level, which rests on the foundation). Outside loading it gives
// the floor's slab loads for the scheme (t/m2), the partitions (the snow on
// the roof) counted as variable load on every floor.
struct CargasEsquemaPortico {
  double perm = 0, var = 0;
};
std::optional<CargasEsquemaPortico> PlantaPorticoHormigon_Click(Formulario& f);

}  // namespace zv
