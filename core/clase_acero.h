#pragma once
// Class of a rolled steel section in compression and in major-axis bending,
// and the flexural buckling reduction factor (CTE DB SE-A / EN 1993-1-1).
// Strengths and moduli in t/m2; section dimensions in any one length unit.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// Families "UPN" (one outstand per flange) and "IPN", "IPE", "HEA", "HEB",
// "HEM" (two), compared exactly. "otro" (a section typed by the user) has no
// class and gives nullopt silently; any other family shows "Sección no
// soportada" and gives nullopt. fy, tw or tf of 0 raise AppError 11.
std::optional<int> ClaseSeccionAxil(const std::string& familia, float fy, float h, float b,
                                    float tw, float tf, float r);
std::optional<int> ClaseSeccionFlexion(const std::string& familia, float fy, float h, float b,
                                       float tw, float tf, float r);

// The strong- or weak-axis modulus a section of bending class `clase`
// resists bending with (CTE DB SE-A 6.2.6: Mc,Rd = Wpl fyd for classes 1
// and 2, Wel fyd for class 3; class 4's effective section is no check's
// here, and it takes Wel). A check that has no Wpl for its section (a
// section of the user's own) passes Wel for both.
double ModuloFlexionClase(int clase, double Wel, double Wpl);

// Divisor k of a continuous support's moment q L^2 / k under a uniform load
// q. The plastic-hinge coefficients (16 between two continuous supports,
// 11.65 beside a simple one) need a plastic global analysis, which only
// class 1 steel sections admit (CTE DB SE-A 5.2.4 and 5.4) and timber,
// which breaks in bending without a hinge, never; the rest takes the
// elastic support moments: 10 at an interior span's support, 8 at an end
// span's continuous support (propped span: the number of spans is not
// known).
double DivisorMomentoContinuidad(bool analisis_plastico, bool otro_extremo_continuo);

// Elastic bending resistance W fyd of a section whose web also carries the
// shear V (CTE DB SE-A 6.2.8): above half the web's plastic shear Vpl the
// web works at (1 - rho) fyd, rho = (2 V / Vpl - 1)^2 (1 at Vpl and
// beyond), so the web's share Wweb of W counts (1 - rho) times. It joins
// W fyd at V = Vpl / 2: no step as the shear grows. Vpl of 0 (no web data)
// leaves W fyd.
double MomentoElasticoConCortante(double W, double Wweb, double fyd, double V, double Vpl);
// The web's share of the strong-axis modulus of n profiles of depth h,
// flanges tf and web tw (any one length unit, the modulus in its cube):
// elastic tw hw^3 / (6 h), plastic tw hw^2 / 4, hw = h - 2 tf.
double ModuloAlma(int n, double h, double tf, double tw, bool plastico);

// Reduction factor chi for slenderness lambda (buckling length / radius of
// gyration), modulus E and the characteristic yield strength fy, on curve
// "a0", "a", "b", "c" or "d". chi never exceeds 1. An unknown curve raises
// AppError 380.
float CoefPandeo(float lambda, float E, float fy, const std::string& curva);

// Lateral-torsional buckling of a rolled, doubly symmetric I or H profile
// (CTE DB SE-A 6.3.3.2). Section values from its plates and root radius, all
// in one length unit u: torsion constant It (u4, with the fillets' share),
// warping constant Iw = Iz (h - tf)^2 / 4 (u6) and the plastic moduli about
// the strong axis Wpl and the weak axis Wplz (u3, with the fillets).
struct SeccionDobleT {
  double It = 0, Iw = 0, Wpl = 0, Wplz = 0;
};
SeccionDobleT PropiedadesDobleT(double h, double b, double tf, double tw, double r, double Iz);
// Elastic critical moment of a span L between lateral restraints, free to
// warp, under a moment diagram of factor C1 (1: uniform moment):
// C1 pi / L sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (L^2 G It)).
double MomentoCriticoLateral(double L, double E, double G, double Iz, double It, double Iw,
                             double C1);
// Reduction factor chi_LT for the relative slenderness sqrt(W fy / Mcr):
// curve a for a rolled profile with h/b up to 2, b beyond, 1 up to 0.2,
// where the curve itself reaches 1; never above 1. The code's leave to take
// 1 up to 0.4 (CTE DB SE-A 6.3.3.2) is not taken: the curve is already
// 0.953 (a) or 0.926 (b) there, so that step would let a load that raises
// C1 (and so lowers the slenderness across 0.4) read safer.
double CoefPandeoLateral(double esbeltez_rel, double h, double b);

// Lateral-torsional buckling of a single rolled I or H profile over the
// length L (m) between the points that hold its compressed flange sideways,
// under a moment diagram of factor C1, for the member, beam and purlin
// checks alike: the plates h, b, tf, tw, r in cm and Iz in cm4 as the
// catalogue gives them, the modulus W (m3) the check bends it with, fy and
// E in t/m2. Mcr in m t; chi_LT by CoefPandeoLateral.
struct PandeoLateral {
  double Mcr = 0, esbeltez_rel = 0, chi = 1;
};
PandeoLateral PandeoLateralDobleT(double h, double b, double tf, double tw, double r, double Iz,
                                  double L, double C1, double W, double fy, double E);

// Equivalent uniform moment factor C1 of a span 0..L held by forks at both
// ends, free to warp and to bend sideways there (k = kw = 1), under the
// moment law M(x): the closed form of Lopez, Yong and Serna (2006),
// C1 = 1 / sqrt(A1), A1 = (Mmax^2 + 5 M2^2 + 10 M3^2 + 5 M4^2) / (21 Mmax^2),
// M2, M3, M4 the moments at L/4, L/2 and 3L/4 and Mmax the largest |M|
// over the span, so that Mcr is the critical value of Mmax. One expression
// for every diagram: no switch between a linear and a curved law. 1 for a
// uniform moment (and for no moment at all); never below 1, at most
// sqrt(21).
double FactorC1Diagrama(const std::function<double(double)>& M, double L);

// The stretch of a span 0..L whose bottom flange is compressed, under the
// design moment law M(x) (m t, sagging positive) with the hogging design
// moments ML, MR (> 0 hogging) at its supports. A floor or deck holds the
// top flange only: a point of zero moment holds neither flange, so a span
// that hogs anywhere (a hogging support, an upward load) is checked over
// its whole length between the forks at its supports (CTE DB SE-A 6.3.3.2
// measures between restraints of the compressed flange), C1 by
// FactorC1Diagrama from the span's whole law, Md the span's largest
// hogging moment. The deck's hold on the sagging stretches' top flange is
// not counted: on the safe side. A span that never hogs gives no stretch.
struct TramoLateral {
  double longitud = 0, C1 = 1, Md = 0;
};
std::vector<TramoLateral> TramosFlectorNegativo(const std::function<double(double)>& M, double L,
                                                double ML, double MR);

}  // namespace zv
