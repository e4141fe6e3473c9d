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

// The ties as its result shows them against the footing's statics (the
// self-check harness's bound): the plane pressure of the design loads,
// taken from the inputs alone, integrated from each end to its column's
// axis gives each tie its least force (core/cota_equilibrio.h,
// TiranteMinimoCota); a flexible footing's cantilever bars take at least
// the moment at the column's face over 0.9 h. What falls short by more
// than 0.5 %, or nothing.
std::optional<std::string> TirantesZapComb(const EntradaZapComb& e, const ResultadoZapComb& r);

}  // namespace zv::zap_comb
