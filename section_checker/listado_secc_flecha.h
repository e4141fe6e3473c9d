#pragma once
// The lines of the deflection check's listing "<title>.lSF.rtf": materials,
// span, section and bars, the loads of the stretches, the ends, the
// inertias, deflections and slenderness of the span and of each
// cantilever with their verdicts, and the warnings.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_secc_flecha.h"

namespace zv {

// `titulo` (escaped here) and `texto_part`, the partition type as the
// window shows it; `sistema_unidades` 1 is technical, anything else SI. A
// refused check has no listing (an empty result).
std::vector<listado::Linea> LineasListadoSeccFlecha(const ResultadoSeccFlecha& r,
                                                    const std::string& titulo,
                                                    const std::string& texto_part,
                                                    int sistema_unidades);

// Listado_flechas: the listing of `r` written to `ruta` (atomic replace),
// with the title and partition type the window shows and the work's unit
// system. False when it could not be written.
bool GrabaListadoSeccFlecha(Formulario& f, const std::string& ruta, const ResultadoSeccFlecha& r);

}  // namespace zv
