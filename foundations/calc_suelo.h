#pragma once
// The soil bearing calculations: the four correction-factor groups the
// window recomputes as the foundation data are typed, the allowable
// pressure on soil (CTE DB-SE-C Annex F with a safety factor of 3), on sound
// rock (Ksp) and the service pressure of granular soil from the SPT count.
// Pure functions of their input.
//
//   suelo::ResultadoSuelo r = suelo::CalculaSuelo(e);  // Calc_Roca or Calc_Suelo, then the service run
#include <optional>
#include <string>

#include "foundations/suelo_entrada.h"

namespace zv::suelo {

// Degrees to radians with the window's pi.
double Radianes(double grados);

// Terzaghi's N'q = e^((3 pi/2 - phi) tan phi) / (2 cos^2(pi/4 + phi/2)) and
// N'c = (N'q - 1)/tan phi of the depth and inclination groups, phi in
// degrees; N'c at phi = 0 is its limit 3 pi/2 + 1.
double NqPrima(double phi);
double NcPrima(double phi);

// Shape group: the shorter typed side is the width, the longer the length;
// 1 for a length of 0 ("Inf."), and towards 1 as the length grows.
FactoresHundimiento FactoresFormaSuelo(double largo, double ancho, double phi);

// Depth group: the overburden D gamma (kN/m2) and dc, dq from the
// embedment beyond the first 2 m, atan((D - 2)/B') (1 down to 2 m).
// dg is not part of it (the box keeps what is typed).
struct Profundidad {
  double q0 = 0;
  double dc = 1, dq = 1;
};
Profundidad FactoresProfundidadSuelo(double D, double ancho_ef, double densidad, double phi);

// Inclination group from the forces V, Hx (along the length) and Hy (along
// the width), by magnitude; 1 without a horizontal force. A failure and no
// factors when V <= 0 (V read in single precision). For phi = 0 ic takes
// the undrained form with H = sqrt(Hx^2 + Hy^2) on the effective area
// `area` (m2) and the cohesion c (kN/m2), which with friction and cohesion
// is the drained ic's floor while H < A' c (the drained form runs to minus
// infinity as phi falls to 0); iq and ig keep the clause's brackets, which
// owe nothing to phi.
enum class FalloInclinacion { Ninguno, VerticalNoPositiva };
struct Inclinacion {
  FalloInclinacion fallo = FalloInclinacion::Ninguno;
  FactoresHundimiento f;
};
Inclinacion FactoresInclinacionSuelo(double V, double Hx, double Hy, double phi, double c,
                                     double area);

// The effective area B' L' (m2) the undrained inclination and the sliding
// take: B' times the length, a circle's B' D pi/4 (its area where B' is
// the diameter), and a strip's B' times 1 m, its forces taken per metre
// run (a whole strip's forces typed read more of the area, on the safe
// side).
double AreaEfectivaSuelo(double ancho_ef, double largo, bool circular);
// The horizontal force's magnitude sqrt(Hx^2 + Hy^2) (kN).
double FuerzaHorizontalSuelo(double Hx, double Hy);

// Ground-slope group from the first degree: 1 on level ground.
FactoresHundimiento FactoresTaludSuelo(double beta, double phi);

// The friction angles a soil can have, degrees: beyond 50 Nq runs to
// figures no ground gives (5813 kN/m2 at 50, 85 digits at 89).
inline constexpr double kPhiMaxSuelo = 50;
bool PhiAdmitido(double phi);

// The refusal of an input the calculation cannot take (its message
// number), 0 when it can be calculated.
int RechazoSuelo(const EntradaSuelo& e);
inline constexpr int kAnchoEfectivoMayor = 1590;  // B' wider than the footing
inline constexpr int kNoFinito = 1669;  // a result that is no finite number
// An undrained soil under a horizontal force whose three inclination
// factors still read 1: the force never reached them (named: txtIc).
inline constexpr int kInclinacionSinCalcular = 2321;

// Service pressure of granular soil (kN/m2, single precision): the lesser
// of 12 N and 8 N ((B + 0.3)/B)^2, times Fd and sadm/25; Msg(1345)
// appended to `avisos` for a width over 5 m.
float Calc_TensServicio(double D, double B, double sadm, double N, std::vector<int>& avisos);
ResultadoSuelo Calc_Suelo(const EntradaSuelo& e);
ResultadoSuelo Calc_Roca(const EntradaSuelo& e);
// What Calculate does: the rock or the soil method, then the service run
// whose value refreshes txtTaServ. Refused (the message number) as
// RechazoSuelo says, or when a result is no finite number.
struct CalculoSuelo {
  int rechazo = 0;
  ResultadoSuelo r;
};
CalculoSuelo CalculaSuelo(const EntradaSuelo& e);

// The allowable pressure as its result shows it against the bearing
// formula rebuilt from the clause (the self-check harness's bound): Nq =
// e^(pi tan phi) tan^2(pi/4 + phi/2), Nc = (Nq - 1) cot phi (pi + 2 at
// phi 0), Ngamma = 1.5 (Nq - 1) tan phi, the overburden, the unit weight
// density/100 and the twelve factors as the boxes hold them, qh/3 within
// 0.5 %. What differs, or nothing; rock is no bearing formula.
std::optional<std::string> CotaHundimientoSuelo(const EntradaSuelo& e, const ResultadoSuelo& r);

}  // namespace zv::suelo
