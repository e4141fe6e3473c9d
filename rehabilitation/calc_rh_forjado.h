#pragma once
// The check of one joist of an existing precast-joist floor: measured
// strengths, the reinforcement that is in it (as bars or as the forces
// As fyd the engineer typed), bent-up bars at the supports, and the reduced
// partial factors of the safety-coefficient panel. It runs the new-design
// floor check (forjado::CalcForjado) with what an existing floor gives in
// place of the catalogue's materials and bar areas, and gives back its one
// result set. A pure function of its input.
//
//   EntradaRhForjUnid e;                      // filled from the window
//   forjado::ResultadoForjado r = Calc_Rh_ForjUnid(e, unidades);
//   if (!r.calculado) { /* show TextoRechazoForjado(r.rechazo) */ }
#include <array>

#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_entrada.h"
#include "concrete/forjado_pasos.h"

namespace zv {

struct EntradaRhForjUnid {
  // The floor as the window gives it: span situation, floor and partition
  // types, section, meshes, geometry, loads per joist (t/m, t, unfactored),
  // bar groups (ticks, count and diameter of the pickers), span moment and
  // shear as typed, stirrups (count, diameter and the picker's spacing),
  // exposure, cover "NO", code edition and the building's load stages;
  // `fck` and `fyk` the measured strengths (typed MPa x 100, t/m2). Its
  // fcd, fyd, factors, cover, unit system, data sheet and the existing
  // floor's fields are set by the check from the fields below.
  forjado::EntradaForjado forjado;
  // "Dar cuantías": the forces As fyd typed in t, or kN in SI, for the top
  // groups txArmVig(1), (2) left and (4), (5) right, the whole span
  // txArmVig(7), one set of stirrups txArmVigCer(1); with the spacings the
  // window shows in that mode (txSepCer(1), txSepBar(0..1)), cm.
  bool por_fuerzas = false;
  std::array<double, 2> fuerza_sup_izq{}, fuerza_sup_der{};
  double fuerza_inferior = 0, fuerza_cercos = 0;
  double sep_cercos_fuerzas = 0;
  // Of the whole span's, the bottom force known to run over the supports
  // (txArmInfCont): what a support that sags may count (0: nothing).
  double fuerza_inferior_continua = 0;
  // With them, the largest bottom bar and each support's (0 left, 1
  // right) largest top bar the window shows (mm): each face's depth, the
  // pickers hidden.
  double diam_inferior = 16;
  std::array<double, 2> diam_superior{16, 16};
  // "Barras inclinadas" (chkBarrasIncl): angle (degrees), per support (0
  // left, 1 right) the bars of one set (UcArBar45) with the picker's
  // spacing, or the typed force (txArmVigBar) with the shown spacing.
  bool inclinadas = false;
  double angulo = 45;
  std::array<forjado::GrupoBarras, 2> barras_incl{};
  std::array<double, 2> sep_incl{};
  std::array<double, 2> fuerza_incl{};
  std::array<double, 2> sep_incl_fuerzas{};
  // The chosen nominal cover (m).
  double recub_nominal = 0;
  // The panel's factors as it left them (PanelCoef::GammaC() ...).
  double gammaC = 1.5, gammaS = 1.15, gammaG = 1.5, gammaQ = 1.6;
};

// The mechanical cover the check works with (m): the nominal one plus half
// the largest diameter of the top groups 1, 2, 4, 5, ticked or not; with
// forces given, plus half the larger top diameter shown (the span's face at half
// the bottom one).
double RecubMecanicoRhForjUnid(const EntradaRhForjUnid& e);

// The typed figures an existing floor's first-section bound places its
// sections by (forjado::CarasTecleadas): given by its forces, each face at
// the bar the window shows beside them, the hidden pickers unread.
forjado::CarasTecleadasForjado CarasTecleadasRh(const forjado::EntradaForjado& e, bool por_fuerzas,
                                                double recub_nominal,
                                                const std::array<double, 2>& diam_superior,
                                                double diam_inferior, double estribo_mm);

// The least depth of each end's section at d of an existing floor
// (forjado::CantosMinimosTecleados) on its nominal cover: given by its
// forces, an end with a top force (`superior_dado`) at the top bar the
// window shows beside it, one without at the bottom bar shown
// (`diam_inferior`, none where 0) inside the stirrup `estribo_mm`.
forjado::CantosMinimosForjado CantosMinimosTecleadosRh(const forjado::EntradaForjado& e,
                                                       bool por_fuerzas, double recub_nominal,
                                                       const std::array<bool, 2>& superior_dado,
                                                       const std::array<double, 2>& diam_superior,
                                                       double diam_inferior, double estribo_mm);

// The input of the floor check for an existing joist, in `unidades` (1
// technical, else SI: typed forces in kN are divided by 10).
forjado::EntradaForjado EntradaForjadoRh(const EntradaRhForjUnid& e, int unidades);

// Refuses, with a message number and nothing computed, any input the check
// cannot work on (the panel's factors, then the floor check's refusals);
// otherwise checks the joist.
forjado::ResultadoForjado Calc_Rh_ForjUnid(const EntradaRhForjUnid& e, int unidades);

}  // namespace zv

namespace zv {

// One rib of an existing floor cast in place: the new-design rib check
// (forjado::CalcForjadoSitu) with measured strengths, the reinforcement as
// bars or as typed forces, and the panel's factors.
struct EntradaRhForjSitu {
  // The rib as the window gives it: span situation, section, meshes,
  // geometry, loads per rib (t/m, t, unfactored: the four load boxes),
  // cantilevers, solid zones, bar groups, the shear-reinforcement kind and
  // both ends' pickers with their spacings, partitions, use category,
  // exposure, cover "NO", code edition, the building's load stages and
  // concrete-property factors; `fck` and `fyk` measured (t/m2). Its fcd,
  // fyd, factors, cover and the existing rib's fields are set by the check.
  forjado::EntradaForjadoSitu forjado;
  // "Dar cuantías": the forces As fyd typed in t, or kN in SI:
  // txArmVig(1), (2) left, (4), (5) right, (7) the whole span; each end's
  // shear reinforcement txArmVigCer(0..1) with txSepCer(0..1) (cm).
  bool por_fuerzas = false;
  std::array<double, 2> fuerza_sup_izq{}, fuerza_sup_der{};
  double fuerza_inferior = 0;
  std::array<double, 2> fuerza_cercos{}, sep_cercos_fuerzas{};
  // The bottom force known to run over the supports (txArmInfCont), as
  // the joist floor's.
  double fuerza_inferior_continua = 0;
  // "Dar diámetros": the diameters the four top pickers hold (groups 1, 2,
  // 4, 5), ticked or not: the cover the floor's base rules take (mm).
  std::array<double, 4> diametros_sup{};
  // "Dar cuantías": the largest bottom bar and each support's (0 left, 1
  // right) largest top bar the window shows beside the capacities (mm);
  // the pickers, hidden, are not read.
  double diam_inferior = 16;
  std::array<double, 2> diam_superior{16, 16};
  double recub_nominal = 0;  // m
  double gammaC = 1.5, gammaS = 1.15, gammaG = 1.5, gammaQ = 1.6;
};

// The nominal cover plus half the largest top diameter (m): each support's
// cover (given by its bars, the largest top picker's; by its forces, the
// larger shown top diameter). Each face of the rib stands at its own bars
// (forjado::RecubrimientoCara): given by its forces, the span's bottom bar
// of the shown diameter inside the stirrup its typed capacity stands for.
double RecubMecanicoRhForjSitu(const EntradaRhForjSitu& e);

// The stirrup diameter (mm) a rib given by its forces stands its bottom bars
// inside: the larger that either end's typed capacity stands for as one bar
// (DiametroCercoDeCapacidad at the measured fyd), 6 mm where none is typed,
// none without shear reinforcement.
double DiametroCercoRhForjSitu(const EntradaRhForjSitu& e, int unidades);

// The rib check's input for an existing rib in `unidades` (1 technical,
// else SI: typed forces in kN are divided by 10).
forjado::EntradaForjadoSitu EntradaForjadoSituRh(const EntradaRhForjSitu& e, int unidades);

// Refuses (the panel's factors, typed values out of any meaning, then the
// rib check's refusals) or checks the rib.
forjado::ResultadoForjadoSitu Calc_Rh_ForjSitu(const EntradaRhForjSitu& e, int unidades);

}  // namespace zv
