#pragma once
// The slope's safety coefficient: Taylor's stability-number chart for a
// cohesive soil, or the infinite-slope ratio tan(phi) / tan(beta) for a soil
// without cohesion, divided by the required factor 1.5. Pure.
#include <array>

#include "foundations/talud_entrada.h"

namespace zv::talud {

// The safety factor a slope must reach: the result is the factor over it.
inline constexpr double kCoefRequeridoTalud = 1.5;

// Taylor's stability numbers N = gamma He / c at failure: row r (1..18) is
// the slope angle 5 r degrees, columns 1..12 the soil cases (phi = 0 by the
// depth factor D <= 1, 1.2, 1.5, 2, 4, above 4; phi = 5 with D <= 1 and
// above; phi = 10, 15, 20, 25). Row 0 and column 0 hold nothing; 200 stands
// for a slope no steeper than the friction angle (stable whatever c: the
// chart's Ns = 1/N is 0 there).
using Tabla = std::array<std::array<double, 13>, 19>;
const Tabla& TablaEstabilidad();

// The column of the soil case: by the largest tabulated friction angle not
// above phi (Taylor's numbers grow with phi), and for phi below 5 or 10 by
// the depth factor D.
int ColumnaEstabilidad(double phi, double D);
// The row of the slope angle: the steeper tabulated angle (ceil(beta / 5),
// 1..18), since the numbers fall as beta grows.
int FilaEstabilidad(double beta);

// The chart's ordinate Ns = c / (gamma He) = 1/N at a friction angle phi
// (degrees), read on the straight line between the table's columns at 0,
// 5, 10, 15, 20 and 25 degrees (25 above it), in the row of beta and the
// depth factor D; a "200" cell is Ns = 0. The chart is drawn in Ns, so a
// straight line in N toward 200 would read a slope far stabler than the
// curves between which it lies.
double InversoEstabilidad(double phi, double beta, double D);
// N = 1/Ns (infinite where Ns = 0).
double NumeroEstabilidad(double phi, double beta, double D);

// The check of a slope whose input the window has validated (H >= 0.1 m,
// beta 1..90, gamma > 0, c >= 0, q >= 0, phi 0..90 excluded).
ResultadoTalud calc_taludes(const EntradaTalud& e);

}  // namespace zv::talud
