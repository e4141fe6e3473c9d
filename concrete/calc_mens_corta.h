#pragma once
// The check of a short concrete corbel (a <= d) by a strut-and-tie model
// (EHE-08 art. 64.1, EHE-98 art. 63): local compression under the
// bearing, the strut inclination, the main tie, the horizontal stirrups
// and, for a beam framed into the corbel, the hanging bars. A pure
// function of its input.
#include "concrete/mens_corta_entrada.h"

namespace zv {

// Steel stress of the ties of a strut-and-tie model: at most 400 N/mm2
// (EHE art. 40.2), t/m2 as the suite stores it (40000 stands for 400 N/mm2
// with the stored B 400 S value).
inline constexpr double kFydTiranteMax = 40000.0;

// Refuses, with the number of its message and nothing computed, what the
// check cannot work on: a cover that durability does not admit ("NO"),
// numbers that are not numbers, a concreting outside the three, a zero divisor (c, b1, a, d, Fvd, cot
// theta; e in the framed-beam case), a negative Fhd, a bearing wider than
// the corbel, a lever longer than the effective depth (not a short
// corbel: Msg(670)). Otherwise checks the corbel.
ResultadoMensula Calc_Mens_Corta(const EntradaMensula& e);

// The largest strut cotangent each way of concreting admits (EHE-08
// art. 64.1.2.1.1, EHE-98 art. 63.2.1): 1.4 monolithic with the column,
// 1.0 against a hardened column, 0.6 on a low-roughness joint; 0 for an
// index outside the three.
double CotMaximaHormigonado(int hormigonado);

// Design strengths of the window (t/m2): fcd = fck/1.5 and fyd = fyk/1.15;
// reduced control (level 0) fcd at most 1000 t/m2 (never above fck/1.5)
// and three quarters of fyd.
double FcdMensula(double Fck, int control);
double FydMensula(double Fyk, int control);

}  // namespace zv
