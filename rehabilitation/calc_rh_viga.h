#pragma once
// The check of one span of an existing reinforced-concrete beam: measured
// strengths, the reinforcement that is in it (as bars or as the forces
// As fyd the engineer measured), bent-up bars, and the reduced partial
// factors of the safety-coefficient panel. It runs the continuous beam's
// steps (concrete/viga_pasos.h) with what an existing beam gives in place of
// the catalogue's materials and bar areas.
// A pure function of its input and the floor's work data.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "concrete/viga_pasos.h"
#include "concrete/viga_textos.h"
#include "core/datos_planta.h"

namespace zv {

// The window's twelve bar groups.
inline constexpr int kRhGrupos = 12;
inline constexpr int kRhInfExtra2 = 9;        // second extra bottom layer of the span
inline constexpr int kRhVoladizoDer = 10;     // bars of the right cantilever
inline constexpr int kRhVoladizoIzq = 11;     // bars of the left cantilever

struct EntradaRhViga {
  // The beam as the window gives it: geometry, loads (unfactored, in the
  // work's unit system), stirrup zones (count and diameter of the pickers,
  // and the spacing of the mode in use), cover index, exposure and
  // partition as for the continuous beam; `fck` and `fyk` the measured
  // strengths (typed MPa x 100, t/m2). Its `control` and `barras` are not
  // read: the groups below replace them.
  EntradaViga viga;
  // Groups 0 top, 1..3 and 4..6 extra top over the left and right support,
  // 7 bottom, 8 and 9 extra bottom in the span, 10 right cantilever, 11 left
  // cantilever; `activa` is the tick of 1..6, 8 and 9. Count and diameter
  // (mm) of the pickers, whose diameters the bar lengths read in either mode.
  std::array<GrupoBarras, kRhGrupos> grupos{};
  // "Dar cuantías": the forces As fyd typed per group and per stirrup (both
  // legs), in t or kN after the unit system; the cracking check is not made.
  bool por_fuerzas = false;
  std::array<double, kRhGrupos> fuerzas{};
  std::array<double, 3> fuerza_cercos{};
  // With them, the diameter shown beside each group (kRhGruposConDiametro),
  // mm, which places its face's depth and anchors its lengths (1..6 top, 8
  // bottom; 0: not given, no length). The pickers, hidden, are not read.
  std::array<double, kRhGrupos> diametros_fuerzas{};
  // "Barras inclinadas": angle (degrees), per end (0 left, 1 right) the bars
  // of one set or its typed force, and the spacing (cm).
  bool inclinadas = false;
  double angulo = 45;
  std::array<GrupoBarras, 2> barras_incl{};
  std::array<double, 2> fuerza_incl{};
  std::array<double, 2> sep_incl{};
  // The panel's factors as it left them (PanelCoef::GammaC() ...).
  double gammaC = 1.5, gammaS = 1.15, gammaG = 1.5, gammaQ = 1.6;
};

struct ResultadoRhViga : ResultadoViga {
  // The supports' continuity code of the deflection rules: 1 no continuous
  // neighbour, 2 one, 3 both, with the slenderness factor K 1, 1.3, 1.5
  // (TipoTramo keeps the four-valued code).
  int TipoApoyos = 1;
  double KEsbeltez = 1;
  // Bent-up bars' share of Vsu at each end (t).
  double CortInclIzq = 0, CortInclDer = 0;
  // Forces given: no crack check was made.
  bool sin_fisuracion = false;
};

// Refuses, with a message number and nothing computed, any input the check
// cannot work on; otherwise checks the beam. `ehe` is 1998 or 2008,
// `unidades` the unit system of the work (loads and typed forces in kN are
// divided by 10).
ResultadoRhViga Calc_Rh_viga(const EntradaRhViga& e, const DatosPlanta& obra, int ehe,
                             int unidades);

// The mechanical cover the check works with (m): the nominal one plus the
// larger end-zone stirrup and half the largest ticked extra top bar. With
// forces given, the diameters shown beside the ticked groups and the
// stirrup the larger end zone's capacity stands for as one stirrup of two
// legs (DiametroCercoDeCapacidades, 6 mm where none is typed), in
// `unidades` (1 technical, else SI).
double RecubMecanicoRh(const EntradaRhViga& e, int unidades);

// The thinnest stirrup (mm) a beam given by its capacities may stand its
// bars inside, which its long-term deflection factor takes (0 with bars).
double CercoDiferidaRh(const EntradaRhViga& e);

// The groups whose bars' lengths the capacities list with the diameter
// shown beside them (1..6 top, 8 the span's extra bottom bars).
inline constexpr int kRhGruposConLongitud[] = {1, 2, 3, 4, 5, 6, 8};
// The groups whose capacity shows its diameter beside it: those above, and
// the continuous top (0) and bottom (7) bars and the span's second extra
// bottom layer (9), whose diameters place only their face's depth.
inline constexpr int kRhGruposConDiametro[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr bool RhDiametroSoloCanto(int g) { return g == 0 || g == 7 || g == 9; }
// The lengths (TxLv 1..8) a beam given by its capacities cannot list: a
// ticked group whose diameter is left at 0 has no anchorage length.
std::array<bool, 9> LongitudesSinDiametroRh(const EntradaRhViga& e);
// The message that says so, once.
inline constexpr int kAvisoLongitudSinDiametro = 2380;

// The result boxes: with no crack check made, TxtRes4 is the deflection's
// verdict alone (Msg(1391) when it passes).
TextosResultadoViga TextosResultadoRh(const ResultadoRhViga& r);
TextosResultadoViga TextosResultadoRh(const ResultadoViga& r, bool sin_fisuracion);

// The window's groups as the beam checks' (the cantilevers' bars in the
// beam's cantilever groups, the second extra bottom layer apart) and every
// force As fyd the check takes, from the bars with the panel's fyd or as
// typed; the bent-up bars likewise.
struct ArmadoRhViga {
  EntradaViga viga;
  // The span's second extra bottom layer (its diameter the one shown with
  // capacities given).
  GrupoBarras inf_extra;
  FuerzasDadas fuerzas;
  BarrasInclinadas inclinadas;
};
ArmadoRhViga ArmadoDeRhViga(const EntradaRhViga& e, int unidades);
// The panel's factors and the mechanical cover as the beam checks take them.
MaterialesDados MaterialesDeRhViga(const EntradaRhViga& e, int unidades);
// What an existing beam's check refuses before the beam's own tests:
// numbers out of any meaning, the panel's factors, negative bars or forces.
std::optional<Aviso> RechazoPropioRhViga(const EntradaRhViga& e);

// The sound bound of an existing beam's support capacities (the self-check
// harness's Cota), bars given: each support's MomUlt within the limit
// block's most (MomentoBloqueLimiteCota) at the measured fyd = fyk/gamma_s
// and fcd = fck/gamma_c on the edition's block (0.85 fcd EHE-98, fcd
// EHE-08), the top bars over it (the continuous ones and that support's
// ticked extras) at the least depth their bars allow, the bottom
// continuous bars compressed at theirs, inside the thinnest stirrup; plus
// the column's parabola gamma q c^2/8 at the larger load factor; and the
// span's MomUltVano the same way, its bottom bars (continuous and ticked
// extras) in tension, the top continuous ones compressed. What breaks it,
// or nothing. Capacities typed are left to the bar mode.
std::optional<std::string> CotaApoyosBloqueLimiteRhViga(const EntradaRhViga& e,
                                                        const ResultadoViga& r, int ehe);
// The self-check's bound on an end span's supports and first top groups
// (CotaVanosDesconocidosViga) for an existing beam: the lengths the window
// lists, anchored with the diameters the check anchors them with.
std::optional<std::string> CotaVanosDesconocidosRhViga(const EntradaRhViga& e,
                                                       const ResultadoViga& r, int unidades);
// The sound figure of an existing beam's span once cracked
// (FiguraFlechaFisuradaCota), from the window's section, bars or
// capacities (over the measured fyd) and typed loads alone: the bottom
// bars (the continuous ones and the ticked extra layers) in tension at
// the least depth the nominal cover and the thinnest stirrup allow, the
// continuous top ones compressed; the typed loads' largest simple moment.
// Nothing where it is undefined.
std::optional<double> FiguraFlechaFisuradaRhViga(const EntradaRhViga& e, int unidades);
// The warnings' texts in the check's order, as the box and the listing show
// them (the shares of a minimum without the zero before the point).
std::vector<std::string> TextosAvisosRh(const ResultadoRhViga& r);

}  // namespace zv
