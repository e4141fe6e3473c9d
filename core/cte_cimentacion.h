#pragma once
// Bearing clauses of CTE DB-SE-C for shallow and deep foundations: the
// bearing-capacity factors, the correction factors of Annex F and the rock
// factor Ksp. Angles in radians; the factors are plain numbers.

namespace zv {

// Nq = tan^2(pi/4 + phi/2) e^(pi tan phi) (CTE DB-SE-C Annex F).
double Nq(double phi);
// Nc = (Nq - 1) cot phi, and pi + 2 = 5.14 for phi = 0 (CTE DB-SE-C Annex F).
double Nc(double phi);
// N-gamma = 1.5 (Nq - 1) tan phi (CTE DB-SE-C Annex F).
double Ngamma(double phi);

// Rock factor Ksp = (3 + s/B) / (10 sqrt(1 + 300 a/s)) (CTE DB-SE-C, sound rock): a/s
// and s/B as given. The clause holds for a/s < 0.02 and 0.05 < s/B < 2; each
// caller caps them before the call.
double Ksp(double a_s, double s_B);

// A correction factor of each term of the bearing formula: cohesion (c),
// overburden (q) and unit weight (g).
struct FactoresHundimiento {
  double c = 1, q = 1, g = 1;
};

// Shape: sc = 1 + 0.2 B/L, sq = 1 + 1.5 tan phi B/L, sg = 1 - 0.3 B/L, with
// r = B/L of the shorter side over the longer, 0 < r <= 1 (CTE DB-SE-C Annex F).
FactoresHundimiento FactoresForma(double r, double phi);

// Depth: dc = 1 + 0.34 atan(D/B), dq = 1 + 2 (Nq/Nc) (1 - sin phi)^2 atan(D/B),
// dg = 1, with `atan_D_B` = atan(D/B) and the Nq, Nc the caller takes
// (CTE DB-SE-C Annex F).
FactoresHundimiento FactoresProfundidad(double atan_D_B, double phi, double Nq, double Nc);

// Load inclination: iq = (1 - 0.7 tan dB)^3 (1 - tan dL), ig = (1 - tan dB)^3
// (1 - tan dL), ic = (Nq iq - 1)/(Nq - 1), where tan dB = H_B/V along the
// width and tan dL = H_L/V along the length (CTE DB-SE-C Annex F).
// A bracket that turns negative (a load flatter than the clause covers)
// counts as 0: no bearing from that term, ic not below 0. ic needs Nq > 1:
// at Nq = 1 (phi = 0) it has no value (0/0) and is returned as 1, for the
// undrained form below.
FactoresHundimiento FactoresInclinacion(double tan_dB, double tan_dL, double Nq);

// Load inclination of an undrained soil (phi = 0): ic = 0.5 (1 + sqrt(1 -
// H/(A' cu))), H the horizontal force's magnitude, A' = B' L' the effective
// area (EN 1997-1 Annex D.3, Brinch Hansen's form). At H >= A' cu the
// footing slides on its base: the formula ends there at ic = 0.5, which is
// returned beyond it (the sliding itself is the caller's warning).
double FactorInclinacionSinDrenaje(double H, double area, double cu);

// Sloping ground beside the foundation, slope beta: tc = e^(-2 beta tan phi),
// tq = tg = 1 - sin 2 beta (CTE DB-SE-C Annex F), and 0 from beta = pi/4 on,
// where the formula would rise again.
FactoresHundimiento FactoresTalud(double beta, double phi);

}  // namespace zv
