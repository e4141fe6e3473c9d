#pragma once
// The longitudinal shear check of a joint between an old concrete and the
// new concrete cast against it (EHE art. 47): the
// cohesion of the weaker concrete, the stitching bars crossing the joint at
// an angle with the friction they mobilise, and the compression across the
// joint, against the design interface stress. Works in N/mm2. A pure
// function of its arguments:
//
//   talmor::EntradaRasante e;               // from the window
//   talmor::ResultadoRasante r = talmor::CalcRasante(e);
//   if (!r.calculado) { /* refuse with TextoRechazoRasante(r.rechazo) */ }
#include <string>
#include <vector>

#include "core/aviso.h"
#include "section_checker/calc_cortante.h"

namespace zv::talmor {

struct EntradaRasante {
  double fck = 2500;        // new concrete, t/m2
  double fyk = 50000;       // stitching steel, t/m2
  double horm1 = 17.5;      // old concrete's characteristic strength, N/mm2
  double beta = 0.4;        // roughness factor
  double perimetro = 30;    // contact width of the joint, cm
  bool barras = false;      // stitching bars ticked
  GrupoBarras cosido{1, 8}; // bars within one spacing
  double cosido_sep = 10;   // cm
  double angulo = 90;       // of the bars to the joint, degrees
  double sigma = 0;         // compression across the joint, kN/m2
  double tau = 160;         // design interface shear stress, kN/m2
  int ehe = 2008;           // code edition
};

// The roughness factors the code knows (EHE art. 47.2): EHE-08 from 0.2
// (smooth) to 0.8 (very rough); EHE-98's table 0.2 / 0.4, and 0.5 for
// dovetailed joints. A factor beyond them credits a joint no code has.
inline constexpr double kBetaMinimo = 0.2;
constexpr double BetaMaximo(int ehe) { return ehe == 1998 ? 0.5 : 0.8; }

// Refusals (message, and nothing computed).
inline constexpr int kRasRechazoTension = 1673;    // tau_d <= 0
inline constexpr int kRasRechazoPerimetro = 1674;  // contact width <= 0
inline constexpr int kRasRechazoHormigon = 1675;   // old concrete's strength <= 0
inline constexpr int kRasRechazoBeta = 1676;       // beta <= 0
inline constexpr int kRasRechazoSepCosido = 1677;  // bars ticked with spacing <= 0
// A negative bar count or diameter, numbers too large: the shear check's.

// Warnings, in the only order they can come.
inline constexpr int kRasAvisoCuantia = 503;   // stitching ratio below the least one (its value)
inline constexpr int kRasAvisoCoef = 1460;     // safety coefficient below 1

// Method texts of the listing.
inline constexpr int kRasMetodoSinBarras = 1461;
inline constexpr int kRasMetodoCohesion = 1462;   // tau_d <= L
inline constexpr int kRasMetodoFriccion = 1463;   // tau_d > L

struct ResultadoRasante {
  bool calculado = false;
  Aviso rechazo;
  double fyd = 0, fcd = 0;     // t/m2, fyd capped at 40000
  float FckJunta = 0;          // weaker concrete, N/mm2
  float FctdJunta = 0;         // its design tensile strength, t/m2
  double K = 0;                // 1.30 - 0.30 fck/25 (EHE-08), 1 (EHE-98)
  double FuerzaCosido = 0;     // As fyd of the bars within one spacing, t (0 when too few)
  double SepCosido = 0;        // m
  double rho = 0;              // stitching ratio (bars ticked)
  double rho_min = 0;          // the least one the joint counts (bars ticked)
  double L = 0;                // 2.5 beta K fct,d, N/mm2 (bars ticked)
  double mu = 0;               // friction coefficient (bars ticked)
  int metodo = kRasMetodoSinBarras;
  double tau_c = 0, tau_s = 0, tau_R = 0;  // N/mm2; tau_s before the cap, tau_R after it
  double coef = 0;             // tau_R / tau_d, unrounded
  std::vector<Aviso> avisos;
};

ResultadoRasante CalcRasante(const EntradaRasante& e);

// The weaker concrete (N/mm2): the old one's strength, lowered to the new
// one's fck (t/m2).
float ResistenciaJunta(double fck_nuevo, double horm1);
// Its tensile strength in t/m2 from fct,k = 0.21 f^(2/3) (EHE art. 39.1):
// the design value fct,k / 1.5, or the mean value 0.30 f^(2/3) (`media`).
// No strength (f <= 0) has none.
float TraccionJunta(float fck_junta, bool media);
// The tensile-strength box: the value in N/mm2, two decimals, the user's
// separator.
std::string TextoTraccionJunta(float fctd_junta);

// Result boxes: Redondea, the user's separator, no trailing zeros.
struct TextosRasante {
  std::string txtHorm, txtRoz, txtRas0, txtRas1, txtRas2, txtRes1;
};
TextosRasante TextosResultadoRasante(const ResultadoRasante& r);

std::string TextoAvisoRasante(const Aviso& a);
std::string TextoRechazoRasante(const Aviso& a);

}  // namespace zv::talmor
