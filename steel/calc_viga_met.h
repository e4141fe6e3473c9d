#pragma once
// The check of one rolled-steel beam span (CTE DB SE-A 6.2 elastic bending
// and web shear, DB SE 4.3.3 deflections): simply-supported moment of one to
// three load stretches, support moments from continuity, cantilevers or
// typed moments, then bending, shear and three deflections.
// A pure function: it reads its arguments only and writes nothing else.
//
//   EntradaVigaMet e;  DatosPlanta o;   // filled from the window
//   ResultadoVigaMet r = acero::CalcVigaMet(e, o);
//   if (!r.calculado) { /* show r.rechazo */ }
#include "steel/viga_met_entrada.h"

namespace zv::acero {

// Modulus of elasticity of structural steel, t/m2 (CTE DB SE-A 4.2).
inline constexpr double kModuloElasticidadAcero = 21000000.0;

// A deflection `total` (m) split into its active, quasi-permanent and
// frequent shares (CTE DB SE 4.3.3.1) by the floor's loads `o` over the load
// S they were computed for, in the same units (t/m2 of floor over t/m2, or
// the floor's loads times a joist spacing over t/m of joist); es5 = 100 psi2,
// es6 = 100 (psi1 - psi2). The steel joist check splits its own with it.
FlechasMet VigaMetReparte(double total, const DatosPlanta& o, double S, double es5, double es6);

// Refuses, with a message number and nothing computed, any input the check
// cannot work on; otherwise checks the beam.
ResultadoVigaMet CalcVigaMet(const EntradaVigaMet& e, const DatosPlanta& planta);

}  // namespace zv::acero
