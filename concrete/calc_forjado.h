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
#include "concrete/forjado_entrada.h"
#include "concrete/forjado_pasos.h"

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

// The quasi-permanent long-term deflection (m) from the instantaneous one
// f under the whole service load S (t/m): each permanent load ppro, stab,
// conc and the quasi-permanent live load psi2 sobr, with its instantaneous
// part and its creep mu (2 - xi(t)) from the stage it is applied at
// (escalones 7..10: self-weight, partitions, finishes, use), EHE art.
// 50.2.2.3.
double FlechaCasiPermanenteForjado(double f, double mu, const std::array<double, 11>& es,
                                   double ppro, double stab, double conc, double sobr);

// The service loads (t/m) by which the deflection is shared among its
// stages, with a downward point load counted as the uniform load `Peq` of
// the same instantaneous deflection, among the permanent loads applied
// with the finishes (a wall or a column standing on the floor): its share
// is its own, whatever the floor's other loads. Shared by the distributed
// loads alone, the point load took their mix, and more live load beside it
// read a smaller active deflection.
struct CargasFlecha {
  double ppro = 0, stab = 0, conc = 0, sobr = 0, S = 0;
};
CargasFlecha CargasFlechaConPuntual(const EntradaForjado& e, double Peq);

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
