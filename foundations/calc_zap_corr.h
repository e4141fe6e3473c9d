#pragma once
// The check of a strip footing per metre of wall (EHE art. 58): the soil
// under service loads, the transverse bars as the tie of a strut-and-tie
// model in a rigid footing or in bending and shear in a flexible one, and
// the minimum steel both ways. A pure function of its input.
//
//   zap_corr::EntradaZapCorr e;     // from the strip-footing window and the work data
//   zap_corr::ResultadoZapCorr r = zap_corr::Calc_Zap_corrida(e);
#include <optional>
#include <string>

#include "foundations/zap_corr_entrada.h"

namespace zv::zap_corr {

// The footing's concrete, t/m3: its own weight counts in the soil's load.
inline constexpr double kPesoHormigonZapCorr = 2.3;

// Refused (r.calculado false, r.rechazo) for what EntradaZapCorr's refusal
// messages list; otherwise every value of the check.
ResultadoZapCorr Calc_Zap_corrida(const EntradaZapCorr& e);

// The statics of a metre of footing as its result shows it (the self-check
// harness's bound, core/cota_equilibrio.h): the soil's law behind the
// reference pressure (the trapezoid within the kern, the no-tension
// triangle beyond) balances the wall's load, its moment and the footing's
// weight (service loads). What breaks the balance, or nothing.
std::optional<std::string> EquilibrioZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r);

// The transverse tie as its result shows it against the footing's statics
// (the self-check harness's bound): the plane pressure of the design loads,
// from the inputs alone, integrated from the loaded edge to the wall's axis
// gives the tie its least force (core/cota_equilibrio.h,
// TiranteMinimoCota). What falls short by more than 0.5 %, or nothing.
std::optional<std::string> TiranteZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r);

}  // namespace zv::zap_corr
