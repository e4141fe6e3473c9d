#pragma once
// The lines of the cracking check's listing "<title>.lSS.rtf": materials,
// section, reinforcement capacities, service actions, the ratio of the
// allowed to the characteristic crack width and the warnings.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_secc_fis.h"

namespace zv {

// Labels of Talmor's section listings at their own numbers, where the
// shared texts (474 "tension", 1426 "top", 478 "bending safety") would name
// something else than the row prints.
inline constexpr int kListMsgCaraOpuesta = 1921;     // bars of the opposite face
inline constexpr int kListMsgTraccionCapa1 = 1922;   // layer 1, the tension bars
inline constexpr int kListMsgRelacionFisura = 1923;  // wmax / wk in %

// `titulo`, `txt_mf` and `txt_axil` are the texts as typed (escaped here);
// the moment prints with its sign although the check used its size.
// `sistema_unidades` 1 is technical, anything else SI. A refused check has
// no listing (an empty result).
std::vector<listado::Linea> LineasListadoSeccFis(const ResultadoSeccFis& r,
                                                 const std::string& titulo,
                                                 const std::string& txt_mf,
                                                 const std::string& txt_axil,
                                                 int sistema_unidades);

// A coefficient's listing text from its result box: the box's text as it
// reads, so that line and box never differ (a failure never lists as 1).
std::string CoefListadoTalmor(const std::string& caja);

// A moment's listing text from a box that reads kN·m whatever the unit
// system (a typed moment, a torsion capacity box): the figure and the SI
// moment unit every other listing prints, "16 m·kN".
std::string MomentoKNmTalmor(const std::string& caja);

// The materials heading every section listing of Talmor opens with: the
// nominal cover `recub` (m), and fck and fyk as stored (t/m2); SI prints the
// steel's grade (400, 500), technical units the stored strength.
void MaterialesSeccionTalmor(listado::Lineas& L, double recub, double fck, double fyk,
                             int sistema_unidades);

}  // namespace zv
