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
#include <array>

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

// The masonry wall's section as the gravity check takes it, from the toe
// (x along the base towards the backfill, y up): the toe (0, 0), the heel
// (B, 0), the back face's top (B + b, H), leaning over the fill, and the
// crest's front edge (B + b − t, H). What the window's sketch draws.
struct PuntoSeccion {
  double x = 0, y = 0;
};
std::array<PuntoSeccion, 4> SeccionGravedad(double t, double B, double b, double H);

ResultadoHormigon CalcMuroContencion(const EntradaHormigon& e);
ResultadoFabrica CalcMuroGravedad(const EntradaFabrica& e);
// The window's type picks the check.
ResultadoMuroCont CalcMuroCont(const EntradaMuroCont& e);

}  // namespace zv::muro_cont
