#pragma once
// The lines of the torsion check's listing "<title>.lST.rtf"; the shear
// rows only with the combination ticked. Moments and shears are listed as
// the boxes read, in kN*m and kN whatever the unit system.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_torsion.h"

namespace zv::talmor {

// txtTorsor, txtCortante1/2: the boxes' texts as typed. `sistema_unidades`:
// 1 technical, otherwise SI.
std::vector<listado::Linea> LineasListadoTorsion(const std::string& titulo, const EntradaTorsion& e,
                                                 const ResultadoTorsion& r, const TextosTorsion& t,
                                                 const std::string& txtTorsor,
                                                 const std::string& txtCortante1,
                                                 const std::string& txtCortante2, int sistema_unidades);

}  // namespace zv::talmor
