#pragma once
// The check of one span of a precast-joist floor (EHE): minimum ratios of the
// bars and of the topping mesh, bending of the support and span sections,
// shear with web crushing and a re-check at the end of the solid zones, the
// limit depth (EHE art. 50.2.2.1), deflections and crack widths, and the
// lengths of the top bars. A pure function of its arguments.
//
//   EntradaForjado e;                       // filled from the window
//   ResultadoForjado r = forjado::CalcForjado(e);
//   if (!r.calculado) { /* show r.rechazo */ }
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "concrete/forjado_entrada.h"
#include "concrete/forjado_pasos.h"
#include "core/flecha.h"

namespace zv::forjado {

// Limit span/depth ratio C by span situation 1..6, floor type 1..3 and
// partition type 1..3 (0 where no value applies: a hollow-core slab is
// only an isolated span).
double RelacionEsbeltez(int tipo_tramo, int tipo_forjado, int tipo_tabiqueria);

// Force per metre of a topping mesh, t/m.
double FuerzaMalla(const Malla& m, double fyd);

// The floor's use category: one letter A..G (CTE DB-SE table 3.1).
bool UsoForjadoValido(const std::string& uso);

// The building's load stages with the live load's quasi-permanent (5) and
// frequent-minus-quasi-permanent (6) shares, in percent, from the psi
// factors of the floor's use category (CTE DB-SE table 4.2); with no
// category (no floor chosen) the building's own pair.
std::array<double, 11> EscalonesPorUso(const std::array<double, 11>& escalones,
                                       const std::string& uso);

// The continuity moment (t m) a support holds under the service loads: its
// elastic one, mc/gm (mc from the loads factored by the floor's weighted
// factor gm), up to what its capacity Mu carries at the largest load
// factor. Mu/gm grew as a heavier permanent load lowered gm, so more load
// read a larger relief of the span and a smaller deflection; over the
// largest factor, which no mix of the loads moves, it never does, and it
// never credits more than Mu/gm.
double MomentoContinuidadServicio(double mc, double Mu, double gm, double gamma_g,
                                  double gamma_q);

// The span's simply supported moment under the service loads (t m) that
// the deflection's stiffness takes: each load's own largest moment added
// (q L^2/8 of the uniform loads, P a1 (L - a1)/L of the point load at a1
// from the nearer support), never below `M0s`, the largest of their sum.
// That largest sits under a point load near a support, where more uniform
// load adds less than it adds to the continuity moments: the span's
// moment, its cracking with it, fell as the floor grew heavier.
double MomentoIsostaticoServicio(const EntradaForjado& e, double L, double a1, double M0s);

// Each service load's own instantaneous deflection (m), the largest, under
// the floor's one stiffness E Ie, every load unfactored (EHE art. 50.2.2.2
// takes the service loads): self-weight, partitions, finishes (with the
// point load, a wall or a column standing on the floor, applied with
// them) and use. The deflections add, so more of any load never reads
// less: sharing one total by the loads' magnitudes let a load of smaller
// deflection than its share (the uniform loads against the point load)
// take share from a stage of higher weight, and a heavier floor read a
// smaller active deflection.
struct FlechasCarga {
  double ppro = 0, stab = 0, conc = 0, sobr = 0;
  double Total() const { return ppro + stab + conc + sobr; }
  FlechasCarga operator+(const FlechasCarga& o) const {
    return {ppro + o.ppro, stab + o.stab, conc + o.conc, sobr + o.sobr};
  }
};
// The service moment (t m) a cantilever's root puts on its end of the
// span, each load's own, unfactored (EHE art. 50.2.2.2): the cantilever
// carries the floor's self-weight and finishes, ppro v^2/2 and conc v^2/2,
// and its tip load P v (t, downward positive; an upward one sags the span
// and enters with its sign), applied with the finishes as the span's point
// load (a wall standing on the floor). Partitions and use, the floor's
// variable share as its design takes it, may be absent from the cantilever
// and lend it nothing (favourable factor 0). The root's moment is its
// loads' statics whatever its bars: a root that cannot carry it fails in
// bending, which the bending coefficient says.
using MomentosCarga = FlechasCarga;
MomentosCarga MomentoRaizServicio(const EntradaForjado& e, double vuelo, double P);
// Both cantilevers' roots (MomentoRaizServicio, the tip loads
// P_voladizo_izq, P_voladizo_der) as the span takes them. A tip load's
// nature is not asked (a facade or a passing load), so it counts only
// where it harms, a favourable load of unknown nature counting 0: `izq`,
// `der` for the span pushed down and its service moment, where a downward
// tip's root would relieve the span, with an upward tip alone (it sags the
// span); `izq_sube`, `der_sube` for the span lifted and the roots' own
// sections, which a downward tip lifts and cracks further, with a downward
// tip alone. A downward tip taken whole relieved the sagging span as a
// sure load: its deflection fell as the tip grew. `variable_izq`,
// `variable_der` the partitions' and use's roots (stab v^2/2, sobr v^2/2):
// standing on the cantilever and off the span they lift it most;
// `unidad_izq`, `unidad_der` that root per t/m of them (v^2/2).
struct RaicesServicio {
  MomentosCarga izq, der, izq_sube, der_sube;
  MomentosCarga variable_izq, variable_der;
  double unidad_izq = 0, unidad_der = 0;
};
RaicesServicio RaicesServicioVano(const EntradaForjado& e, double vuelo_izq, double vuelo_der);

// The end moments (t m, hogging positive) a span L holds in service, each
// load's own at each end, as its deflection and its stiffness take them:
// - at a cantilever's root (an end free in situation `tipo_tramo`: left in
//   1 and 2, right in 1 and 6) its loads' own, `raizL`, `raizR`
//   (MomentoRaizServicio);
// - at a continuous end the statics of the joist of 2 to 5 spans that
//   deflects this span most, the adjacent span typed beside the end span
//   (situations 3 and 5), the others equal to it
//   (MomentosFlechaVanoContinuo): the permanent loads together in one
//   beam, the one in which their whole deflects the span most, each load
//   then with its own part of that beam's moments: self-weight and
//   finishes with every span loaded, a cantilever's root at the other end
//   carried over and lowering the hogging (each load with its own root,
//   the tip load with the finishes: q L2/10 - M/3.75 over three equal
//   spans), and the span's point load (a wall or a column standing on it,
//   booked with the finishes) on this span alone, by its own simple end
//   rotations (P a (L2 - a2)/(6 L) at the far end from a; P L/10 at mid-
//   span over three equal spans); partitions and use (the floor's
//   variable share, as its design takes it) on this span and on alternate
//   ones, the cantilever bare, where they are most unfavourable (CTE DB
//   SE 4.3.3.1). A fixed-end moment q L2/12 at every continuous end for
//   every load held an interior span as if every span were loaded and
//   fixed beyond (k 1.00 where the worst joist of five reads 1.21, and
//   3.11 for the use load) and an end span's use load at 3.00 where three
//   spans read 3.81. Each load picking its own worst beam summed to no
//   beam's moment, and the point load's fixed-end moment shed as the use
//   load's relieved a span its cantilever lifted by less than its statics.
//   The whole, up to the support's capacity MuL, MuR over the larger load
//   factor (MomentoContinuidadServicio), each load's share scaled alike.
// `sube`: the permanent loads take instead the joist whose continuous
// support hogs most under their whole (MomentosFlechaVanoContinuo's lift
// pair): where a cantilever's root lifts the span in every joist, the lift
// is judged by its size and that joist lifts it most. With a free end,
// partitions and use stand on the cantilevers and off the spans (the
// roots' `stab`, `sobr`), where they lift it: a continuous end holds their
// roots carried over. No capacity caps the
// lift: MuL, MuR over the load factor are design figures below what the
// supports carry, which in service may hog up to their elastic moments.
struct ExtremosServicio {
  MomentosCarga izq, der;                   // each line load's (tip loads with the finishes)
  double puntual_izq = 0, puntual_der = 0;  // the span's point load's
  double mL = 0, mR = 0;                    // each end's whole moment
  // The continuous ends' deflection coefficients k (k w L4/(384 E I), the
  // largest along the span, CoefFlechaMomentosExtremos) per unit of a
  // uniform permanent and use load, after the capacities' cap.
  double CoefPermanente = 5, CoefUso = 5;
};
// `juicio`: the permanent loads take instead the joist where the figure
// it names, of the span's deflections per load (FlechasPorCarga at a1,
// with or without the rib's cap), is largest (`sube`: least). Each figure
// the floor checks weights its loads by their creep (the active one the
// finishes about 1.8 times the self-weight), so that its worst joist is
// not the unweighted whole's: between equal spans a point load hogs an
// end span's support least over two spans (3 P L/32), the line load over
// three (q L2/10).
// `memoria`, where given, keeps each joist's deflections per load for the
// other figures of the same calculation (the same floor, span, roots and
// capacities): a joist's loads deflect alike whichever figure weighs them.
struct MemoriaFlechasVigas {
  // Keyed by the joist's pair, its parts and the capacities it was capped to.
  std::vector<std::pair<std::array<double, 8>, FlechasCarga>> vigas;
};
// `en_estaciones`, where given, judges each joist by its service moments
// instead (the lift's figure along the span, FlechaForjadoJuzgada).
struct JuicioFlecha {
  std::function<double(const FlechasCarga&)> figura;
  double a1 = 0;
  bool tope_empotrado = false;
  MemoriaFlechasVigas* memoria = nullptr;
  std::function<double(const ExtremosServicio&)> en_estaciones = nullptr;
};
ExtremosServicio MomentosExtremosServicio(const EntradaForjado& e, int tipo_tramo, double L,
                                          const MomentosCarga& raizL, const MomentosCarga& raizR,
                                          double MuL, double MuR, bool sube = false,
                                          const JuicioFlecha* juicio = nullptr);

// Each uniform load q with its own end moments `m` (MomentosExtremosServicio:
// its continuity share and its cantilevers' roots, a cantilever lifting
// the span by its own loads, in their own stages) by its largest
// deflection along the span where it sags (FlechaVanoMomentosExtremos:
// unequal end moments move it off mid-span, an end span's towards its
// free end), 5 q L^4/(384 EI) less L^2 (Mi + Md)/(16 EI) at mid-span where
// they lift it; the point load P (t, at a1 from the nearer support) by its
// simply supported span's largest deflection P a1 ((L^2 - a1^2)/3)^1.5/(3
// L EI) less the mid-span rise of its own end moments, with the finishes.
// `tope_empotrado`: no load's end moments above its own fixed-end moments
// at both ends (q L^2/12 at each; the point load's together P a1 b1/L, b1
// = L - a1, from its own end rotations), no load's deflection below that
// of a span fixed at both ends (the rib floor's rule), each load's by
// itself: partitions and use, which the cantilevers need not carry, keep
// the span's own.
FlechasCarga FlechasPorCarga(const EntradaForjado& e, double L, double a1, double EI,
                             const ExtremosServicio& m, bool tope_empotrado);

// One figure of the span's deflection as both floors check it, `figura`
// weighting its loads' deflections: the span pushed down (the joist that
// deflects it most, FlechasPorCarga, the roots `raices.izq`, `.der`), or
// lifted, the larger by size. Lifted by a cantilever's root at its free
// end (situation 2 or 6, or either end of an isolated span, 1: the roots
// `raices.izq_sube`, `.der_sube` with a downward tip, partitions and use
// on the cantilever and off the span, `variable_izq`, `variable_der`, and
// on the neighbours where they hog the continuous end), or
// by its neighbours (no root lifts it, and every span loaded the permanent
// loads' lift pair lifts it at mid-span: 1 - 4.8 (mL + mR) <= 0, the use
// load then with its downward pair), it is judged along the span: at 999
// stations every load's own line at that station (the line loads by
// FlechaVanoMomentosExtremosEn with their pairs, the span's point load,
// of no known nature, by its own simple line less its own pair's where
// that lifts), the figure's least (most upward) station against the
// pushed-down figure. The lift's pairs are uncapped (the supports'
// elastic moments, MomentosExtremosServicio `sube`) and never held to a
// fixed-ended span's; its joist of 2 to 5 spans is the one whose figure
// rises most along the span. Each load's lift read at mid-span while the
// use load sagged at its own peak set two stations against each other,
// the use load on the span lowered a lift it need not, and the rib's
// fixed-end rule held a lifted span level.
double FlechaForjadoJuzgada(const EntradaForjado& e, int tipo_tramo, double L, double a1,
                            double EI, const RaicesServicio& raices, double MuL, double MuR,
                            bool tope_empotrado,
                            const std::function<double(const FlechasCarga&)>& figura,
                            MemoriaFlechasVigas* memoria = nullptr);

// A cantilever's tip deflection (m, downward positive), each load's own,
// unfactored (EHE art. 50.2.2.2): its own bending as if clamped, under the
// root's stiffness EI_raiz, plus the root's turn times its length, under
// the span's EI_vano (FlechaPuntaVoladizoEI). The cantilever carries the
// permanent loads, its tip load P with the finishes (a facade, as
// MomentoRaizServicio takes it), and the span turns the root back by its
// own self-weight and finishes; the span's point load, whose nature is not
// asked, may be absent from it. Partitions and use stand where they are
// most unfavourable (CTE DB SE 4.3.3.1): on the cantilever and off the
// span, or with `uso_en_vano` on the span alone, lifting the tip. `otro`
// the far cantilever's root moments, each load's own (t m): an isolated
// span's other cantilever turns this root the same way (none under the
// use load on the span alone). `lejano_continuo`: the far end is
// continuous, held between simple and fixed (the worse bound taken); with
// `uso_en_vano` and `viga` 0 to 3, the joist of 2 to 5 equal spans turns
// the root instead (GiroRaizSubidaLejanoContinuoEI), one joist at a time.
// `a_puntual`: the span's point load e.P at that distance from this root
// (none: negative), with the finishes: under the rise a downward one turns
// the root back and stands; under the drop it may be absent.
FlechasCarga FlechasPuntaVoladizo(const EntradaForjado& e, double vuelo, double P, double L,
                                  double EI_raiz, double EI_vano, const MomentosCarga& otro,
                                  bool lejano_continuo, bool uso_en_vano, int viga = -1,
                                  double a_puntual = -1.0);

// The root moments (t m) a cantilever of `vuelo` with tip load P puts on
// its end of the span, each load's own: every load of the floor on it and
// the tip load with the finishes.
MomentosCarga MomentosRaizVoladizo(const EntradaForjado& e, double vuelo, double P);

// The check of one cantilever's tip, both floors alike: the root's
// stiffness by Branson at its whole service moment (every load on the
// cantilever and its tip load) on the hogging T-section `raiz.sf` (the top
// bars As_sup at r_sup, the bottom ones As_inf at r_inf,
// InerciasNegativoSeccionT), the creep of the root's section 1/(1 + 50
// rho'), rho' = As_inf/(bw d) (EHE art. 50.2.2.3: a cantilever's reference
// section is its root), the load stages `es` as the span's; both use load
// arrangements (FlechasPuntaVoladizo), the larger by size; the active
// deflection against `limite_activa` and the quasi-permanent one against
// 2 vuelo/300 (CTE DB SE 4.3.3), both by size. The far cantilever
// (`vuelo_otro`, `P_otro`, none: 0) turns this root with its loads;
// `izquierda`: the cantilever at the span's left end (the span's point
// load's distance from its root).
struct SeccionRaizForjado {
  SeccionFlecha sf;  // the floor's T-section (h, fck, bw, hf, bf, n)
  double E = 0;      // the deflection's modulus, t/m2
  double As_sup = 0, r_sup = 0, As_inf = 0, r_inf = 0;  // m2, m
};
FlechaVoladizoForjado FlechaPuntaForjado(const EntradaForjado& e, double vuelo, double P,
                                         double L, const SeccionRaizForjado& raiz,
                                         double EI_vano, double vuelo_otro, double P_otro,
                                         bool lejano_continuo, double limite_activa,
                                         const std::array<double, 11>& es,
                                         const std::string& fuente, bool izquierda);

// A sound bound of a floor of reinforced joists checked by its bars, an
// isolated span: the same floor in data-sheet mode holding that run's own
// figures per metre (gross and cracked stiffness, cracking moment, span
// moment, shear capacity) calculates and gives the bar run's active
// deflection within 0.5 %. A continuous span's supports crack on their
// own, which a sheet's one stiffness does not tell.
std::optional<std::string> CotaFichaDeBarras(const EntradaForjado& e, const ResultadoForjado& r);

// A sound bound of a span a cantilever's root lifts, apart from the
// floors' deflection routine: an isolated span (situation 1) with its
// roots alone by virtual work at mid-span, each load's line w 5 L^4/384 -
// (ML + MR) L^2/16 over the check's E Ie, the roots the cantilevers' own
// loads (w v^2/2 of each, a downward tip P v with the finishes),
// partitions and use on the cantilevers and off the span, the span's point
// load (of no known nature) left off; over the stiffest E Ie the typed
// floor may have (the modulus at fcm = fck + 8 times `factor_modulo`, the
// typed factors; Branson's inertia of the typed section and bottom bars
// at a service moment never above the span's), weighted by the active
// figure's weights with the typed stages and use category, at whichever
// end of the creep factor's range (1/(1 + 50 rho') .. 1) lifts least; none
// of the check's own figures. An end span its cantilever lifts
// (situations 2 and 6) in one of the beams it may belong to, two equal
// spans: the permanent loads on both, partitions and use on the
// cantilever and the neighbour, its continuous end by the three-moment
// equation (w L^2/8 and w L^2/16 less a quarter of the root). The span
// rises most somewhere along it, in the beam and arrangement that lift it
// most, never less than there: where that mid-span figure is upward, the
// check's active deflection is never smaller by size (0.5 % for rounding).
// The breach, or nothing.
// `tipo_seccion` the section the window models its span by: 2 the
// T-section (the precast floor), 1 the web's rectangle (the rib floor).
std::optional<std::string> CotaSubidaVoladizosForjado(const EntradaForjado& e,
                                                      const ResultadoForjado& r,
                                                      double factor_modulo = 1.0,
                                                      int tipo_seccion = 2);

// The bound of each cantilever's tip figures the verdict takes
// (FlechaVueloIzq/Der: active and quasi-permanent), from the typed floor
// `e` alone: under the rise, the tip lifts at least as one joist the floor
// may be lifts it (SubidaPuntaVoladizoUnitaria per unit load, times the
// typed loads and the span's downward point load, weighted by the figure's
// own weights with the typed stages and use category, at the end of the
// creep factor's range that lifts least). Each E I at the bound that lifts
// least: the span's stiffest (RigidezSubidaForjado's, `factor_modulo` and
// `tipo_seccion` as there) where the span turns the root back, its least
// (the web's cracked rectangle with the typed bottom bars) where the roots
// turn it on; the root's least (its first layer of top bars). Where that
// lift is upward, the figure is never smaller by size (0.5 %). Nothing for
// a floor given by its forces or its sheet, or a span with no cantilever.
std::optional<std::string> CotaFlechaPuntaVoladizoForjado(const EntradaForjado& e,
                                                          const ResultadoForjado& r,
                                                          double factor_modulo = 1.0,
                                                          int tipo_seccion = 2);

// The cantilevers' tips of a result as one coefficient: the smallest of
// each ticked tip's limit over its deflection, active and quasi-permanent
// (1e9 for a tip that does not move); none without a cantilever.
std::optional<double> CoefPuntasVoladizo(const ResultadoForjado& r);
// A tip that stands upward, or that a permanent line load lifts.
bool PuntaAlzada(const FlechaVoladizoForjado& v);

// The active deflection (m), what the partitions see once built (EHE art.
// 50.2.2.3, the stages escalones 7..10: self-weight, partitions, finishes,
// use, with xi(t) of each): the creep mu (2 - xi) of the loads applied
// before the partitions, the instantaneous and creep parts of those after
// (the finishes' instantaneous part only if laid after the partitions,
// escalones 3 >= 2), and the whole use load at once with the creep of its
// quasi-permanent share (5, in percent): the partitions' integrity takes
// the characteristic combination (CTE DB SE 4.3.3.1(1)).
double FlechaActivaForjado(const FlechasCarga& f, double mu, const std::array<double, 11>& es);

// The quasi-permanent long-term deflection (m): each permanent load and the
// quasi-permanent use load psi2 with its instantaneous part and its creep
// mu (2 - xi(t)) from the stage it is applied at (EHE art. 50.2.2.3).
double FlechaCasiPermanenteForjado(const FlechasCarga& f, double mu,
                                   const std::array<double, 11>& es);

// The instantaneous deflection (m) of the permanent loads and the frequent
// use load (psi1 = escalones 5 + 6).
double FlechaFrecuenteForjado(const FlechasCarga& f, const std::array<double, 11>& es);

// Input the check cannot work on: the refusal (message and the offending
// value), or msg 0 when the input is sound.
// The entry as the check reads it. With the data sheet on, the sheet's
// span moment, Vu(3) and interface shear are the joist's capacities, per
// metre of floor times the joist spacing (the sheet's values are per band
// of 1 m, as its stiffness and service moments are): the bar, typed-value
// and per-joist options the sheet hides count for nothing.
EntradaForjado EntradaSegunFicha(const EntradaForjado& e);

Aviso ValidaForjado(const EntradaForjado& e);
// What both floor checks refuse alike (non-finite or huge numbers, the
// durability stop, strengths, span, depth against cover, section, supports
// against the span, loads, meshes); msg_seccion names the web's refusal.
Aviso ValidaBaseForjado(const EntradaForjado& e, int msg_seccion);

// Validates, then checks the span. Arithmetic that would give inf or NaN
// raises AppError.
ResultadoForjado CalcForjado(const EntradaForjado& e);

}  // namespace zv::forjado
