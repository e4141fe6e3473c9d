#pragma once
// The self-check's bounds on the regular-beam windows' frame demands,
// apart from the envelope they check (EnvolventeVivaPortico): each support's
// hogging and each end's shear by their influence, rebuilt from one frame
// run per beam of each level, and the span's use share of its deflection
// from the alternate spans by the three-moment equation on pins.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/portico.h"

namespace zv {

// The least each support's hogging and each end's shear can be with the
// use load where it harms (EHE art. 13, CTE DB SE 4.2.2), design values:
// the permanent share `parte_perm` of every beam's load at gammaG on every
// span, each cantilever at `voladizo_favorable` of its permanent share and
// each tip load at `puntual_favorable` (the least any arrangement gives
// them), the chosen span's point loads at gammaG of the permanent share;
// then each span's use share on each level, run alone, added at gammaQ
// where it makes that figure worse. `p` carries the level factors
// (FactoresNivelPortico). Hogging negative, shears by magnitude.
struct CotaInfluenciaPortico {
  std::int16_t error = 0;
  double MomIzq = 0, MomDer = 0, CorIzq = 0, CorDer = 0;
};
CotaInfluenciaPortico InfluenciaMinimaApoyosPortico(const EntradaPortico& p, double gammaG,
                                                    double gammaQ, double parte_perm,
                                                    double voladizo_favorable,
                                                    double puntual_favorable);

// The window's figures against that bound, `gamma` times each of its
// characteristic-over-gamma figures where they come so (1 where they are
// design already): what breaches it, or nothing.
std::optional<std::string> CotaInfluenciaApoyos(const CotaInfluenciaPortico& cota, double MomIzq,
                                                double MomDer, double CorIzq, double CorDer);

// The end moments (hogging negative) of span `vano` (1-based) of a beam
// on pins over `luces`, under the line loads `w` of each span, and the
// cantilever root moments `M_izq`, `M_der` at its ends (hogging negative):
// the three-moment equation.
std::array<double, 2> MomentosTresMomentos(const std::vector<double>& luces,
                                           const std::vector<double>& w, int vano, double M_izq,
                                           double M_der);

}  // namespace zv
