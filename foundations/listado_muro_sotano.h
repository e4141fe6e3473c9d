#pragma once
// The listing of a basement wall (".lZM") from the calculation's input and
// result: materials, each level's spans, bars, moments and coefficients,
// the footing, the soil and the warnings.
#include <string>
#include <vector>

#include "foundations/muro_sotano_entrada.h"
#include "listing/kit_listado.h"

namespace zv::muro_sotano {

// `titulo` is user text, escaped here; `unidades` 1 technical, else SI.
std::vector<listado::Linea> Listado_MuroSotano(const EntradaMuroSotano& e,
                                               const ResultadoMuroSotano& r,
                                               const std::string& titulo, int unidades);

}  // namespace zv::muro_sotano
