#pragma once
// The check of a rectangular combined footing under two columns (EHE art.
// 58): the soil under service loads over the bearing length, rigid or
// flexible by the characteristic length, the longitudinal bottom and top
// bars, the transverse band under each column, shear of a flexible footing
// and minimum steel. A pure function of its input.
//
//   zap_comb::EntradaZapComb e;   // from the window and the work data
//   zap_comb::ResultadoZapComb r = zap_comb::Calc_Zap_comb(e);
#include <optional>
#include <string>

#include "foundations/zap_comb_entrada.h"

namespace zv::zap_comb {

// Refused (r.calculado false, r.rechazo) for what EntradaZapComb's refusal
// messages list; otherwise every value of the check.
ResultadoZapComb Calc_Zap_comb(const EntradaZapComb& e);

// The statics of the footing as its result shows it (the self-check
// harness's bound, core/cota_equilibrio.h): the soil's uniform block over
// the bearing length balances the two columns, their moments and the
// footing's weight (service loads). What breaks the balance, or nothing.
std::optional<std::string> EquilibrioZapComb(const EntradaZapComb& e, const ResultadoZapComb& r);

// Whether the bottom bars ("Inferior") may read safer as column `columna`'s
// (0: P1, 1: P2) load grows, its couple kept. The rigid base's plane law
// carries N with the moment about the centre N e, which the column's load
// moves by its axis's offset from the centre: the law turns about a point
// and only the end the resultant leans to can unload, and only while the
// column stands nearer the centre than the resultant (otherwise every
// pressure on the other half rises too). That end's tie eases only while
// the law's moment over its stretch falls (MomentoTramoBajaConLaCarga with
// the column's offset): the tie's section a/4 inside the axis (EHE-08 art.
// 58.4.1.1; EHE-98 art. 59.4.1.1, the stretch to the axis about that
// section) and, flexible, the cantilever's bending section too. The end's
// pressure falling (the column beyond L/6 from the centre) does not decide
// it. False before a calculation.
bool InferiorZapCombBajaConLaCarga(const EntradaZapComb& e, const ResultadoZapComb& r,
                                   int columna);

// Whether the soil ("Terreno") may read safer as column `columna`'s load
// grows: the stress over CTE's equivalent length, Ntot / (B (L - 2 N e /
// Ntot)), with the column's load moving N e by its axis's offset from the
// centre (PresionEquivalenteBajaConLaCarga): it falls only while Ntot (L/2
// + offset) < 2 N e, the offset negative across the centre. The resultant
// merely lying across the centre from the column does not decide it.
bool TerrenoZapCombBajaConLaCarga(const EntradaZapComb& e, const ResultadoZapComb& r,
                                  int columna);

// The ties as its result shows them against the footing's statics (the
// self-check harness's bound): the plane pressure of the design loads,
// taken from the inputs alone, integrated from each end to its column's
// axis gives each tie its least force (core/cota_equilibrio.h,
// TiranteMinimoCota); a flexible footing's cantilever bars take at least
// the moment at the column's face over 0.9 h. What falls short by more
// than 0.5 %, or nothing.
std::optional<std::string> TirantesZapComb(const EntradaZapComb& e, const ResultadoZapComb& r);

}  // namespace zv::zap_comb
