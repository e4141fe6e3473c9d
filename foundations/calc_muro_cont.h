#pragma once
// The checks of one metre of retaining wall, pure functions of their input:
//
//   muro_cont::ResultadoHormigon r = muro_cont::CalcMuroContencion(e);  // cantilever
//   muro_cont::ResultadoFabrica g = muro_cont::CalcMuroGravedad(f);     // gravity
//
// Inputs outside what the window admits (a friction angle of 90°, a slope
// steeper than the backfill's angle, a base narrower than what it carries,
// a value that is not finite, a load the check does not model) raise an
// AppError from the check's name, never an infinite or undefined result.
#include "foundations/muro_cont_entrada.h"

namespace zv::muro_cont {

// Rankine's coefficient of a backfill sloping at β, horizontal pressure
// Kah = Ka cos β with Ka = cos β (cos β − √(cos²β − cos²φ)) /
// (cos β + √(cos²β − cos²φ)) (CTE DB-SE-C annex F); angles in degrees,
// 0 ≤ β ≤ φ < 90.
struct CoefRankine {
  double Ka = 0, Kah = 0;
};
CoefRankine EmpujeRankine(double phi, double beta);

ResultadoHormigon CalcMuroContencion(const EntradaHormigon& e);
ResultadoFabrica CalcMuroGravedad(const EntradaFabrica& e);
// The window's type picks the check.
ResultadoMuroCont CalcMuroCont(const EntradaMuroCont& e);

}  // namespace zv::muro_cont
