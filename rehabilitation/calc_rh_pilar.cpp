/*
 * Runs the new-design column check with the existing-column settings, and turns typed tie
 * capacities back into a tie diameter, using the largest over several capacities and a 6 mm floor.
 */
#include "rehabilitation/calc_rh_pilar.h"

#include <algorithm>
#include <cmath>

#include "concrete/calc_pilar.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

namespace rh_pilar {
namespace {
constexpr double kRhPilarPi = 3.14159265358979;
}  // namespace
}  // namespace rh_pilar

ResultadoPilar Calc_Rh_Pilar(EntradaPilar e, bool barras, int ehe, float ac_sismo) {
  e.esbeltez_entera = true;
  // With capacities typed, the bars' spacing is not known.
  e.avisa_separacion = barras;
  return Calc_Pilar(e, ehe, ac_sismo);
}

double DiametroCercoDeCapacidad(double capacidad, int unidades, double fyd) {
  const double A = capacidad / DivisorCapacidad(unidades);
  // The negated comparisons also send NaN capacities or strengths to 0.
  if (!(A > 0.0) || !(fyd > 0.0)) return 0.0;
  // Solves A = π φ²/4 · fyd for φ in metres, then converts to mm. Example: A = 0.54091 t at fyd
  // 19130.43 gives sqrt(4 · 0.54091 / (π · 19130.43)) = 0.006 m, so 6 mm.
  return 1000.0 * std::sqrt(4.0 * A / (rh_pilar::kRhPilarPi * fyd));
}

double DiametroCercoDeCapacidades(std::initializer_list<double> capacidades, int unidades,
                                  double fyd) {
  double d = 0.0;
  for (double F : capacidades) d = std::max(d, DiametroCercoDeCapacidad(F, unidades, fyd));
  // An empty list, or one whose capacities are all 0 or below, returns the smallest bar made.
  return d > 0.0 ? d : kCercoMinimoRh;
}

}  // namespace zv
