#pragma once
// The lines of the shear check's listing "<title>.lSC.rtf", from the input,
// the result and the texts the result boxes show (the shears and results
// are listed as the boxes read, in kN whatever the unit system).
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_cortante.h"

namespace zv::talmor {

// txtCortante1/2: the texts of the two shear boxes as typed.
// `sistema_unidades`: 1 technical, otherwise SI.
std::vector<listado::Linea> LineasListadoCortante(const std::string& titulo, const EntradaCortante& e,
                                                  const ResultadoCortante& r, const TextosCortante& t,
                                                  const std::string& txtCortante1,
                                                  const std::string& txtCortante2, int sistema_unidades);

}  // namespace zv::talmor
