#pragma once
// The lines of the cracking check's listing "<title>.lSS.rtf": materials,
// section, reinforcement capacities, service actions, the ratio of the
// allowed to the characteristic crack width and the warnings.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_secc_fis.h"

namespace zv {

// `titulo`, `txt_mf` and `txt_axil` are the texts as typed (escaped here);
// the moment prints with its sign although the check used its size.
// `sistema_unidades` 1 is technical, anything else SI. A refused check has
// no listing (an empty result).
std::vector<listado::Linea> LineasListadoSeccFis(const ResultadoSeccFis& r,
                                                 const std::string& titulo,
                                                 const std::string& txt_mf,
                                                 const std::string& txt_axil,
                                                 int sistema_unidades);

// The materials heading every section listing of Talmor opens with: the
// nominal cover `recub` (m), and fck and fyk as stored (t/m2); SI prints the
// steel's grade (400, 500), technical units the stored strength.
void MaterialesSeccionTalmor(listado::Lineas& L, double recub, double fck, double fyk,
                             int sistema_unidades);

}  // namespace zv
