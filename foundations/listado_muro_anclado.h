#pragma once
// The listing of an anchored wall (".lZR") from the calculation's input and
// result: the basement wall's listing with each level's anchors.
#include <string>
#include <vector>

#include "foundations/muro_anclado_entrada.h"
#include "listing/kit_listado.h"

namespace zv::muro_anclado {

// `titulo` is user text, escaped here; `unidades` 1 technical, else SI.
std::vector<listado::Linea> Listado_MuroAnclado(const EntradaMuroAnclado& e,
                                                const ResultadoMuroAnclado& r,
                                                const std::string& titulo, int unidades);

}  // namespace zv::muro_anclado
