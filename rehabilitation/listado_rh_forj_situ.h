#pragma once
// The listing of a checked existing in-situ rib floor ("<title>.lES"): the
// rehabilitation slab frame around the new-design rib listing's rows, with
// the measured strengths, the crack widths only when the bars were given,
// and the safety-coefficient panel's block.
#include <string>
#include <vector>

#include "concrete/listado_forjados.h"
#include "core/formulario.h"
#include "rehabilitation/calc_rh_forjado.h"

namespace zv {

// Every line of the listing of a completed check, from "Cabe" to "FinD".
// `panel` is the window carrying the safety-coefficient panel.
std::vector<listado::Linea> Listado_Rh_ForjSitu(const EntradaRhForjSitu& e,
                                                const forjado::ResultadoForjadoSitu& r,
                                                const forjado::TextosVentanaForjado& t,
                                                const Formulario& panel, int unidades);

// Writes the listing to `ruta` at once (atomic replace). A refused check
// writes nothing; true only when the file was written.
bool GrabaListadoRhForjSitu(const std::string& ruta, const EntradaRhForjSitu& e,
                            const forjado::ResultadoForjadoSitu& r,
                            const forjado::TextosVentanaForjado& t, const Formulario& panel,
                            int unidades);

}  // namespace zv
