#pragma once
// What the footing and pile-cap checks share: the tie's strength limit, the
// coefficient of a check with no demand, and the bending strength of a beam
// whose moment may come with either sign.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/peritaje.h"

namespace zv::cimentacion {

// A rigid footing's or cap's tie works at no more than 400 N/mm2 (EHE art.
// 58.4.1.1), 40000 t/m2 in the suite's units.
inline constexpr double kFydTirante = 40000.0;
// The coefficient of a check with no design force: nothing to resist.
inline constexpr double kCoefSinEsfuerzo = 1000.0;

inline double Coef(double capacidad, double esfuerzo) {
  return esfuerzo > 0 ? capacidad / esfuerzo : kCoefSinEsfuerzo;
}

inline bool Finitos(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}
inline bool Positivos(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return x > 0 && std::isfinite(x); });
}

// A footing a little more slender than the rigid limit (overhang 2h, EHE
// art. 58.2) still carries its load by arching: the section at S1 cannot
// ask for less tie than the strut-and-tie model (art. 58.4.1.1) asked of
// the same footing at the limit, or a thinner footing would pass where a
// thicker one fails. A flexible footing's coefficient takes the worse of
// the two; the tie works at the strut-and-tie model's strength limit.
inline double CoefTiranteFlexible(double area, double fyd, double Td) {
  return Coef(area * std::min(fyd, kFydTirante), Td);
}

// The ultimate moment of a beam with the force T in the layer a positive
// moment pulls and C in the other: a moment of the other sign pulls C.
inline double MuSegunSigno(const SeccionRectangular& s, double T, double C, double M,
                           const std::string& fuente) {
  return M >= 0 ? Peritaje(s, T, C, fuente).Mu : Peritaje(s, C, T, fuente).Mu;
}

}  // namespace zv::cimentacion
