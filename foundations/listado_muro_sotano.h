#pragma once
// The listing of a basement wall (".lZM") from the calculation's input and
// result: materials, each level's spans, bars, moments and coefficients,
// the footing, the soil and the warnings.
#include <functional>
#include <string>
#include <vector>

#include "foundations/muro_sotano_entrada.h"
#include "listing/kit_listado.h"

namespace zv::muro_sotano {

// Lines a wall adds to the block of level k (1..4), after its height and
// thickness.
using LineasNivelMuro = std::function<void(listado::Lineas&, int k, const listado::Unidades&)>;

// The listing of a wall continuous over its slabs, which the anchored wall
// shares: its own lines `nivel` in each level's block and its warnings.
// `titulo` is user text, escaped here; `unidades` 1 technical, else SI.
std::vector<listado::Linea> ListadoMuroContinuo(const EntradaMuroSotano& e,
                                                const ResultadoMuroSotano& r,
                                                const std::string& titulo, int unidades,
                                                const LineasNivelMuro& nivel,
                                                const std::vector<std::string>& avisos);

// The basement wall's: ListadoMuroContinuo with nothing added.
std::vector<listado::Linea> Listado_MuroSotano(const EntradaMuroSotano& e,
                                               const ResultadoMuroSotano& r,
                                               const std::string& titulo, int unidades);

}  // namespace zv::muro_sotano
