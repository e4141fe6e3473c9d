/*
 * Computes the soil pressure under a base and what it bears. PresionReferenciaTerreno gives the
 * reference pressure per metre: the trapezoid value, or the uniform value over B - 2e for a partly
 * lifted base. PresionPeor ranks two such results. PresionBaseEquivalente handles rectangular
 * footings. LeyPresionBase builds the linear or triangular law, which LongitudContacto,
 * PresionEnBase and CargaEnTramo then read. The functions whose names end in BajaConLaCarga test,
 * by sign, whether a pressure or moment falls as V grows, and CotaTerrenoMeyerhof bounds a
 * coefficient. Only the two builders throw; the other functions return false, zero or nothing on
 * bad input.
 */
#include "foundations/presion_terreno.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/numeros.h"

namespace zv {

PresionTerreno PresionReferenciaTerreno(double V, double B, double e) {
  if (!std::isfinite(V) || !std::isfinite(B) || !std::isfinite(e))
    throw AppError(err::Overflow, {}, "PresionReferenciaTerreno");
  if (B <= 0) throw AppError(err::DivisionByZero, {}, "PresionReferenciaTerreno");
  // The sign only picks the loaded edge: V 12, B 2 gives 15 for both e 0.6 and e -0.6.
  e = std::abs(e);
  PresionTerreno p;
  // Past the edge, sigma stays 0 and triangular stays false.
  if (e >= B / 2) {
    p.fuera = true;
    return p;
  }
  if (e <= B / 6) {
    // For V 12, B 2 and e = 1/3: 6 × (1 + 0.5) = 9, which is 1.5 V/B.
    p.sigma = V / B * (1 + 3 * e / B);
  } else {
    p.triangular = true;
    // For e 0.6: 12/(2 - 1.2) = 15. At e = B/6 this also gives 1.5 V/B, so the value does not
    // jump.
    p.sigma = V / (B - 2 * e);
  }
  return p;
}

bool PresionPeor(const PresionTerreno& b, const PresionTerreno& a) {
  // An outside result beats any pressure. When both are outside, both sigmas are 0 and neither is
  // worse.
  if (a.fuera != b.fuera) return b.fuera;
  return b.sigma > a.sigma;
}

BaseEquivalente PresionBaseEquivalente(double V, double a, double b, double Mx, double My) {
  BaseEquivalente q;
  q.ex = std::abs(Mx) / V;
  q.ey = std::abs(My) / V;
  q.a = a - 2 * q.ex;
  q.b = b - 2 * q.ey;
  q.sigma = V / (q.a * q.b);
  return q;
}

bool PresionEquivalenteBajaConLaCarga(double V, double a, double b, double Mx, double My,
                                      double brazo_x) {
  if (!(V > 0)) return false;
  const double u = 1 - 2 * std::abs(Mx) / (V * a), v = 1 - 2 * std::abs(My) / (V * b);
  if (!(u > 0 && v > 0)) return false;
  // With a fixed moment, for example V 10 and Mx 6 on a = 2: u 0.4, v 1, and 2.5 + 1 = 3.5 > 3, so
  // true.
  if (brazo_x == 0) return 1 / u + 1 / v > 3;
  // Without Mx, the added load only moves the resultant off the centre.
  if (Mx == 0 || !std::isfinite(brazo_x)) return false;
  const double ex = std::abs(Mx) / V, ey = std::abs(My) / V;
  return 1 - 2 * (ex - brazo_x) / (a * u) - 2 * ey / (b * v) < 0;
}

bool PicoBajaConLaCarga(double V, double B, double M) {
  return V > 0 && B > 0 && std::abs(M) / V > B / 4;
}

bool MomentoTramoBajaConLaCarga(double V, double B, double M, double c, double m,
                                double brazo) {
  if (!(V > 0) || !(B > 0) || !std::isfinite(brazo)) return false;
  const double e = std::abs(M) / V;
  // A resultant at or past the edge has no law.
  if (!(e < B / 2)) return false;
  if (e <= B / 6) {
    const double conV = (m * c - c * c / 2) / B;
    const double conM = 12 / (B * B * B) *
                        (B * m * c / 2 - (B / 2 + m) * c * c / 2 + c * c * c / 3);
    return conV + brazo * conM < 0;
  }
  // L is the contact length and t is its part beyond c. When the contact ends within c, t is 0, G
  // and Gp vanish, and conV reduces to -(B/2 - m).
  const double L = 3 * (B / 2 - e), t = std::max(0.0, L - c);
  const double G = (L - m) * t * t / 2 - t * t * t / 3, Gp = (L - m) * t - t * t / 2;
  const double conV = -(B / 2 - m) + 2 * G / (L * L) + 6 * e * (Gp * L - 2 * G) / (L * L * L);
  const double conM = 1 - 6 * (Gp * L - 2 * G) / (L * L * L);
  return conV + brazo * conM < 0;
}

LeyPresion LeyPresionBase(double V, double B, double xr) {
  if (!std::isfinite(V) || !std::isfinite(B) || !std::isfinite(xr))
    throw AppError(err::Overflow, {}, "LeyPresionBase");
  if (B <= 0) throw AppError(err::DivisionByZero, {}, "LeyPresionBase");
  LeyPresion l{B, V, xr, false};
  // The law is outside when xr is 0 or B exactly, or when V is not above 0.
  l.fuera = !(V > 0) || !(xr > 0 && xr < B);
  return l;
}

double LongitudContacto(const LeyPresion& l) {
  if (l.fuera) return 0;
  const double e = std::abs(l.xr - l.B / 2);
  // For B 2 and xr 1.6: e 0.6, so the contact is 3 × 0.4 = 1.2.
  return e <= l.B / 6 ? l.B : 3 * (l.B / 2 - e);
}

double PresionEnBase(const LeyPresion& l, double x) {
  if (l.fuera || x < 0 || x > l.B) return 0;
  const double B = l.B, e = l.xr - B / 2;
  if (std::abs(e) <= B / 6) return l.V / B * (1 + 12 * e * (x - B / 2) / (B * B));
  // The triangle: its length Lc from the loaded edge, peak 2V/Lc there.
  const double Lc = LongitudContacto(l);
  // The distance is measured from the loaded edge, which is x = B when the resultant lies past the
  // centre.
  const double desde_borde = e > 0 ? B - x : x;
  return desde_borde >= Lc ? 0 : 2 * l.V / Lc * (1 - desde_borde / Lc);
}

CargaTramo CargaEnTramo(const LeyPresion& l, double a, double b, double x0) {
  CargaTramo c;
  if (l.fuera || !(b > a)) return c;
  // The law is linear on either side of the triangle's end: Simpson's rule
  // is exact on each piece (force linear, moment quadratic).
  double cortes[3] = {a, b, b};
  int n = 2;
  const double e = l.xr - l.B / 2;
  if (std::abs(e) > l.B / 6) {
    const double Lc = LongitudContacto(l);
    // k is where the triangle ends. Cutting there keeps each piece linear, so Simpson's rule stays
    // exact.
    const double k = e > 0 ? l.B - Lc : Lc;
    if (k > a && k < b) {
      cortes[1] = k;
      cortes[2] = b;
      n = 3;
    }
  }
  double m = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const double u = cortes[i], v = cortes[i + 1], w = (u + v) / 2, h = v - u;
    const double pu = PresionEnBase(l, u), pv = PresionEnBase(l, v), pw = PresionEnBase(l, w);
    c.fuerza += h / 6 * (pu + 4 * pw + pv);
    m += h / 6 * (pu * (u - x0) + 4 * pw * (w - x0) + pv * (v - x0));
  }
  // The magnitude is returned, so x0 may lie on either side of the stretch.
  c.momento = std::abs(m);
  return c;
}

std::optional<std::string> CotaTerrenoMeyerhof(double coef, bool fuera, double sigma_adm,
                                               double B, double e, double V) {
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  const double ex = std::fabs(e);
  if (fuera || !(V > 0.0)) return std::nullopt;
  // A 2e within a relative 1e-6 of B counts as at the edge. A message is returned only when the
  // coefficient still passes.
  if (!(2.0 * ex < B * (1.0 - 1e-6)))
    return coef >= 1.0 ? std::optional<std::string>("soil " + cifra(coef) +
                                                    " passing with the resultant " + cifra(ex) +
                                                    " m from the centre, at or past B/2 = " +
                                                    cifra(B / 2.0))
                       : std::nullopt;
  const double tope = sigma_adm * (B - 2.0 * ex) / V;
  // The bound allows 0.5 % relative slack plus 1e-9.
  if (coef <= tope * 1.005 + 1e-9) return std::nullopt;
  return "soil " + cifra(coef) + " above sigma_adm (B - 2e)/V = " + cifra(sigma_adm) + " (" +
         cifra(B) + " - 2 · " + cifra(ex) + ")/" + cifra(V) + " = " + cifra(tope);
}

}  // namespace zv
