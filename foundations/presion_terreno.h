#pragma once
// The soil's reference pressure under a wall or strip footing, per metre:
// the one rule the retaining, basement and anchored walls and the strip
// footing report against the allowable bearing pressure.
#include <optional>
#include <string>

namespace zv {

struct PresionTerreno {
  // The resultant falls on or outside the base's edge (e >= B/2): there is
  // no pressure to compare, and each caller reports it (Msg 579).
  bool fuera = false;
  // B/6 < e < B/2: the base is partly lifted and sigma is the uniform
  // pressure over B - 2e (label Msg 497); otherwise the trapezoid's value
  // (label Msg 496).
  bool triangular = false;
  double sigma = 0;  // same units as V / B
};

// V the vertical load per metre, B the base width, e the eccentricity of
// the resultant from the base's centre (its sign only says which edge is
// loaded, so its magnitude is taken). Up to the middle third (e <= B/6) the
// pressure at B/4 from the loaded edge, (3 sigma_max + sigma_min)/4 =
// (V/B)(1 + 3e/B); beyond it the same quantity of the triangular block,
// 4V/(3(B - 2e)) * 3/4 = V/(B - 2e), which meets the trapezoid's 1.5 V/B at
// e = B/6 without a jump and is the equivalent-width pressure of CTE DB-SE-C.
// Raises AppError for B <= 0 or values that are not finite.
PresionTerreno PresionReferenciaTerreno(double V, double B, double e);

// The soil's bound of a wall's statics (the self-check's): whatever the
// pressure law, the reference pressure is never below V/(B - 2e), so a
// coefficient `coef` against `sigma_adm` is never above sigma_adm (B -
// 2e)/V (0.5 % of slack); a resultant at or past an edge (2e >= B) leaves
// no passing soil. `fuera` a window that reports the base lifted (no
// coefficient to hold). What breaches it, or nothing.
std::optional<std::string> CotaTerrenoMeyerhof(double coef, bool fuera, double sigma_adm,
                                               double B, double e, double V);

// Whether the soil check b is worse than a: a resultant outside the base
// first, then the larger reference pressure.
bool PresionPeor(const PresionTerreno& b, const PresionTerreno& a);

// The worse of two soil checks of one base (each holding its `presion`);
// a on a tie.
template <class Caso>
const Caso& PeorSuelo(const Caso& a, const Caso& b) {
  return PresionPeor(b.presion, a.presion) ? b : a;
}

// A wall's surcharge is a variable action: where its thrust or its weight
// on the heel brings the resultant back towards the base's centre it is
// favourable and counts at 0 (CTE DB SE 4.2.2, table 4.1), so more of it
// never reads a safer wall. `caso(con_sobrecarga)` runs a check with the
// surcharge's every effect (true) or with none of them; with a surcharge
// both are run and the worse kept by `es_peor(b, a)` (b worse than a), the
// one with it on a tie.
template <class Caso, class EsPeor>
auto PeorConYSinSobrecarga(bool hay_sobrecarga, const Caso& caso, const EsPeor& es_peor) {
  auto con = caso(true);
  if (!hay_sobrecarga) return con;
  auto sin = caso(false);
  return es_peor(sin, con) ? sin : con;
}
// The soil's check so: a case holding its `presion`, the worse by PresionPeor.
template <class Suelo>
auto SueloConSobrecargaVariable(bool hay_sobrecarga, const Suelo& suelo) {
  return PeorConYSinSobrecarga(hay_sobrecarga, suelo, [](const auto& b, const auto& a) {
    return PresionPeor(b.presion, a.presion);
  });
}

// The equivalent base of CTE DB-SE-C 4.3.1.1 under a rectangular footing
// a x b carrying V with moments Mx, My: only the sides a - 2|Mx|/V and
// b - 2|My|/V, centred on the resultant, bear, under the uniform pressure V
// over them (from the first centimetre of eccentricity: a threshold would
// let the pressure jump). Plain arithmetic: a side at or below 0 (or V 0)
// gives what it gives, for the caller to refuse.
struct BaseEquivalente {
  double ex = 0, ey = 0, a = 0, b = 0, sigma = 0;
};
BaseEquivalente PresionBaseEquivalente(double V, double a, double b, double Mx, double My);
// Whether that pressure falls as V grows with the moments kept (more load
// widening the bearing area faster than it loads it): sigma = V^3 / ((a V -
// 2|Mx|)(b V - 2|My|)), d ln sigma / d ln V = 3 - 1/u - 1/v with u = 1 -
// 2 ex/a and v = 1 - 2 ey/b, negative while 1/u + 1/v > 3 (one moment: e >
// a/4). The bracket grows with V, so below that the pressure only rises.
// False where the base does not bear (u or v at or below 0, V not above 0).
// A load added at `brazo_x` from the centre along a, towards the edge the
// resultant leans to (a second column's, negative across the centre),
// moves Mx too: the slope is 1 - 2 (ex - brazo_x)/(a u) - 2 ey/(b v), which
// is the fixed moment's 3 - 1/u - 1/v at brazo_x 0. With no Mx the added
// load only moves the resultant off the centre: false.
bool PresionEquivalenteBajaConLaCarga(double V, double a, double b, double Mx, double My,
                                      double brazo_x = 0);

// The pressure under a rigid base from x = 0 to x = B carrying V whose
// resultant stands at xr from the edge x = 0: linear while the resultant
// stays within the middle third, beyond it the triangle with no tension
// over 3 (B/2 - |xr - B/2|) from the loaded edge, whose centroid is the
// resultant. A resultant on or beyond an edge (or no load) has no law:
// `fuera`. What a footing's cantilevers are designed from.
struct LeyPresion {
  double B = 0, V = 0, xr = 0;
  bool fuera = false;
};
LeyPresion LeyPresionBase(double V, double B, double xr);
// The length in contact from the loaded edge: B within the middle third,
// 3 (B/2 - |e|) beyond it, 0 with no law.
double LongitudContacto(const LeyPresion& l);
// The pressure at x (0 outside the contact).
double PresionEnBase(const LeyPresion& l, double x);
// Whether the peak of that law at the loaded edge falls as V grows with its
// moment V |e| kept: V/B + 6 M/B^2 only rises within the middle third;
// beyond it 2 V / (3 (B/2 - M/V)) = 2 V^2 / (3 (B V/2 - M)), whose slope
// has the sign of V (B V/2 - 2 M): it falls while |e| > B/4.
bool PicoBajaConLaCarga(double V, double B, double M);
// Whether the moment about m of that law's pressure over 0..c from the
// loaded edge (0 <= m <= c < B, what a tie or a cantilever's bending takes)
// falls as V grows with its moment M = V e kept. The peak falling (e > B/4)
// does not settle it: the contact L = 3 (B/2 - e) lengthens past c and
// brings pressure to the stretch. Within the middle third the law is V/B
// plus a part of M, so the slope is (m c - c^2/2)/B. Beyond, the whole
// triangle's moment about m is M - V (B/2 - m), less the part past c
// (t = L - c, G = (L - m) t^2/2 - t^3/3 per 2V/L^2): slope -(B/2 - m) +
// 2G/L^2 + 6e (G' L - 2G)/L^3 with G' = (L - m) t - t^2/2, and only
// -(B/2 - m) while the contact ends within c. False with no law.
// A load added at `brazo` from the centre towards the loaded edge (a second
// column's, negative across the centre) moves the moment too: dM/dV =
// brazo adds brazo times the slope with M, within the middle third
// 12/B^3 (B m c/2 - (B/2 + m) c^2/2 + c^3/3), beyond it
// 1 - 6 (G' L - 2G)/L^3. 0: the moment kept.
bool MomentoTramoBajaConLaCarga(double V, double B, double M, double c, double m,
                                double brazo = 0);
// The pressure on the stretch a..b: its force and its moment about x0,
// which lies outside the open stretch (the moment by magnitude).
struct CargaTramo {
  double fuerza = 0, momento = 0;
};
CargaTramo CargaEnTramo(const LeyPresion& l, double a, double b, double x0);

}  // namespace zv
