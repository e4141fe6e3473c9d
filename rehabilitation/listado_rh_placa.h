#pragma once
// The listings of a checked existing waffle slab ("<title>.lER") and solid
// slab ("<title>.lEL"): the body rows (geometry, the existing
// reinforcement's capacities per strip, the resisting moments of the panel
// with its two coefficients, inertias, deflections and the span/depth
// verdicts) are the new-design panel listing's, read from the one result
// set `placa::ResultadoPlaca`. The names the slab listings use map onto it:
//   LuzX, LuzY           = LuzPanelX, LuzPanelY
//   LuzTramo             = LuzMenor (the deflection span)
//   AnchoAlma            = AnchoNervio
//   CapacidadMecanica(i) = the bands' F1, F2, F3 (support 1, support 2,
//                          span), middle X, column X, middle Y, column Y
//   MomentoResX1/X2/X3   = MuTotApoyo1X, MuTotApoyo2X, MuTotVanoX (after the
//                          cantilever caps), likewise Y
//   CantoMinimoX/Y       = CantoUtilMinX, CantoUtilMinY
// No row of the safety-coefficient panel is printed.
#include <string>
#include <vector>

#include "concrete/placa_entrada.h"
#include "concrete/placa_formulario.h"
#include "listing/kit_listado.h"
#include "rehabilitation/calc_rh_placa.h"

namespace zv {

// CapacidadMecanica(1..12) of the slab listings (t per rib or per metre).
double CapacidadMecanica(const placa::ResultadoPlaca& r, int i);

// The body of each listing: from "Geometría y cargas" to the last depth
// verdict, in the units of `e.unidades`.
std::vector<listado::Linea> CuerpoListado_ForjRet(const EntradaRhPlaca& e,
                                                  const placa::ResultadoPlaca& r,
                                                  const placa::TextosVentanaPlaca& t);
std::vector<listado::Linea> CuerpoListado_Losa(const EntradaRhPlaca& e,
                                               const placa::ResultadoPlaca& r,
                                               const placa::TextosVentanaPlaca& t);

// Every line of the listing, from "Cabe" to "FinD": the body of the slab
// (`tipo`) in the existing slabs' listing frame (title Msg(369) or
// Msg(1096), no panel block, the check's warnings).
std::vector<listado::Linea> ListadoRhPlaca(placa::TipoPlaca tipo, const EntradaRhPlaca& e,
                                           const placa::ResultadoPlaca& r,
                                           const placa::TextosVentanaPlaca& t);

// Writes the listing to `ruta` at once (atomic replace). A refused check
// writes nothing; true only when the file was written.
bool GrabaListadoRhPlaca(const std::string& ruta, placa::TipoPlaca tipo,
                         const EntradaRhPlaca& e, const placa::ResultadoPlaca& r,
                         const placa::TextosVentanaPlaca& t);

}  // namespace zv
