#pragma once
// The listing of a checked two-way slab panel: "<title>.lHR" for a waffle
// slab, "<title>.lHQ" for a solid slab. Data, band forces, resisting
// moments and coefficients per direction, inertias, deflections, the
// span/depth ratios with their EHE verdicts, and the warnings, as a
// sequence of builder lines, and the file written from it.
#include <string>
#include <vector>

#include "concrete/placa_entrada.h"
#include "concrete/placa_formulario.h"
#include "listing/kit_listado.h"

namespace zv::placa {

// Every line of the listing of a completed check, from "Cabe" to "FinD",
// in the units of `unidades` (the work's unit system). Numbers use the
// user's decimal separator; user texts are made safe as RTF here. A solid
// slab prints its forces, moments and inertias per metre.
std::vector<listado::Linea> ListadoPlaca(const EntradaPlaca& e, const ResultadoPlaca& r,
                                         const TextosVentanaPlaca& t, int unidades);

// The body of the listing, from the geometry to the depth verdicts: the rows
// between the general data and the warnings, which an existing slab's
// listing shares. `acero_medido`: the EHE-98 B 400 S label follows the
// measured-steel predicate (AceroMedidoB400S), not the catalogue grade.
void CuerpoListadoPlaca(listado::Lineas& L, const EntradaPlaca& e, const ResultadoPlaca& r,
                        const TextosVentanaPlaca& t, int unidades, bool acero_medido = false);

// Writes the listing to `ruta` at once (atomic replace). A refused check
// writes nothing and leaves an older listing as it was; a failed write asks
// Retry/Cancel. True only when the file was written.
bool GrabaListadoPlaca(const std::string& ruta, const EntradaPlaca& e, const ResultadoPlaca& r,
                       const TextosVentanaPlaca& t, int unidades);

}  // namespace zv::placa
