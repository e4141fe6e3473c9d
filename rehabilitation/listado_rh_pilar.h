#pragma once
// The listing of a checked existing column ("<title>.lEP"): the new-design
// column's lines with the measured strengths in the general data and the
// safety-coefficient panel's block, as the user left it, before the
// warnings.
#include <string>
#include <vector>

#include "concrete/listado_pilares.h"
#include "core/formulario.h"

namespace zv {

// Every line of the listing of a completed check, from "Cabe" to "FinD".
// `panel` is the window carrying the safety-coefficient panel.
std::vector<LineaListadoPilar> Listado_Rh_pilares(const EntradaPilar& e, const ResultadoPilar& r,
                                                  const TextosVentanaPilar& t,
                                                  const Formulario& panel, int unidades);

// Writes the listing to `ruta` at once (atomic replace). A refused check
// writes nothing; true only when the file was written.
bool GrabaListadoRhPilar(const std::string& ruta, const EntradaPilar& e, const ResultadoPilar& r,
                         const TextosVentanaPilar& t, const Formulario& panel, int unidades);

}  // namespace zv
