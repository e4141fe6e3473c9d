#pragma once
// The lines of the interface shear check's listing "<title>.lSR.rtf"; the
// stitching-bar lines only with the bars ticked. Stresses are listed as the
// check read them, in kN/m2 whatever the unit system.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_rasante.h"

namespace zv::talmor {

// `sistema_unidades`: 1 technical, otherwise SI.
std::vector<listado::Linea> LineasListadoRasante(const std::string& titulo, const EntradaRasante& e,
                                                 const ResultadoRasante& r, const TextosRasante& t,
                                                 int sistema_unidades);

}  // namespace zv::talmor
