#pragma once
// The settlement window's sound bounds, rebuilt from the typed footing and
// strata without the settlement routine: the mean pressure on the
// equivalent base; the influence depth within one search step below the
// criterion's (the added stress under the centre a tenth of the effective
// overburden), found on its own; and the elastic settlement held between
// the vertical stress integrated down the strata, each layer's share
// scaled by the least and the most its Poisson's ratio can make of it.
#include <optional>
#include <string>

#include "foundations/asiento_entrada.h"

namespace zv::asiento {

// The breach of either bound, or nothing.
std::optional<std::string> CotaAsiento(const EntradaAsiento& e, const ResultadoAsiento& r);

}  // namespace zv::asiento
