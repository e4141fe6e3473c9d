#pragma once
// The listing of a checked existing beam ("<title>.lEJ"): the beams' data,
// bending, shear and deflection sections with the measured strengths, the
// crack widths when the bars were given, the safety-coefficient panel's
// block as the user left it, and the warnings.
#include <string>
#include <vector>

#include "concrete/listado_vigas.h"
#include "core/formulario.h"
#include "rehabilitation/calc_rh_viga.h"
#include "rehabilitation/calc_rh_viga_reg.h"

namespace zv {

// Every line of the listing of a completed check, from "Cabe" to "FinD".
// `panel` is the window carrying the safety-coefficient panel (its block is
// printed from the captions it shows).
std::vector<LineaListadoViga> Listado_Rh_viga(const EntradaRhViga& e, const ResultadoRhViga& r,
                                              const TextosVentanaViga& t,
                                              const Formulario& panel, int ehe, int unidades);

// Writes the listing to `ruta` at once (atomic replace). A refused check
// writes nothing; true only when the file was written.
bool GrabaListadoRhViga(const std::string& ruta, const EntradaRhViga& e,
                        const ResultadoRhViga& r, const TextosVentanaViga& t,
                        const Formulario& panel, int ehe, int unidades);

// The listing of a checked existing beam of a regular frame
// ("<title>.lEK"): the regular beam's listing line for line
// (concrete/listado_vigas_reg.h) with the measured strengths in the general
// data, no crack section when forces were given, and the panel's block
// before the warnings. `e` is the input the check ran on
// (EntradaVigaRegDeRh).
std::vector<LineaListadoViga> Listado_Rh_vigas_Reg(const EntradaVigaReg& e,
                                                   const ResultadoRhVigaReg& r,
                                                   const TextosVentanaViga& t,
                                                   const Formulario& panel, int ehe,
                                                   int unidades);

// Writes it to `ruta` at once (atomic replace). A refused check writes
// nothing; true only when the file was written.
bool GrabaListadoRhVigaReg(const std::string& ruta, const EntradaVigaReg& e,
                           const ResultadoRhVigaReg& r, const TextosVentanaViga& t,
                           const Formulario& panel, int ehe, int unidades);

}  // namespace zv
