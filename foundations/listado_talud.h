#pragma once
// The listing of a checked slope ("<title>.lZT"): geometry, drainage, the
// soil and the warnings, as builder lines; and what the slope window shows
// of a result. The coefficient itself shows in the window only.
#include <string>
#include <vector>

#include "foundations/talud_entrada.h"
#include "listing/kit_listado.h"

namespace zv::talud {

// TxtRes1(0): the coefficient with two decimals, the user's separator.
std::string TextoResultadoTalud(const ResultadoTalud& r);
// The warnings in order: Msg(1155) when the coefficient is below 1.
std::vector<std::string> TextosAvisosTalud(const ResultadoTalud& r);

// Every line, from "Cabe" to "FinD"; `titulo` is the user's text (made safe
// as RTF here); surcharge and cohesion in the area-load unit of the system
// (1 technical, any other value SI).
std::vector<listado::Linea> ListadoTalud(const EntradaTalud& e, const ResultadoTalud& r,
                                         const std::string& titulo, int unidades);

}  // namespace zv::talud
