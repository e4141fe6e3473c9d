#pragma once
// The sound bound of the interface-shear check under EHE-08 (art. 47.2),
// from the clause and the named materials, never from the check's
// routines: the weaker concrete's f = min(old, new fck) (N/mm2), fct,d =
// 0.21 f^(2/3) / 1.5, K = 1.30 - 0.30 f / 25 (never below 0.70 without
// stitching); bars counted only from the least ratio 0.001, at fyd =
// fyk / 1.15 at most 400 N/mm2; the cohesion beta K fct,d only while the
// design stress is at most 2.5 beta K fct,d; the friction mu no more than
// the clause's largest, 0.9; and never above 0.25 fcd of the weaker
// concrete.
//
//   if (auto fuera = talmor::CotaRasanteEhe08(e, r)) ...
#include <optional>
#include <string>

#include "section_checker/calc_rasante.h"

namespace zv::talmor {

// The largest interface strength (N/mm2) the clause grants the joint, or
// nothing under another edition or an input the check refuses.
std::optional<double> ResistenciaRasanteCotaEhe08(const EntradaRasante& e);

// The breach (the joint's figures, the window's strength and the bound's)
// or nothing: tau_R within 0.1 % of the bound.
std::optional<std::string> CotaRasanteEhe08(const EntradaRasante& e, const ResultadoRasante& r);

}  // namespace zv::talmor
