#include "core/cota_equilibrio.h"

#include <algorithm>
#include <cmath>

#include "core/compresion.h"
#include "core/materiales.h"
#include "core/numeros.h"

namespace zv {

namespace {
constexpr double kCotaEquilibrioHolgura = 0.005;
// The bars' modulus, 200 000 N/mm2 (EHE art. 38.4), and the most a
// compressed bar gives, 400 N/mm2 (EHE art. 40.3), in t/m2: written here
// and not read from the core's constants the checks use, so a wrong core
// figure shows against these bounds.
constexpr double kCotaEqEs = 2.0e7;
constexpr double kCotaEqFyc = 40000.0;
}  // namespace

std::optional<std::string> CotaEquilibrio(const std::vector<FuerzaVertical>& cargas, double Mx,
                                          double My,
                                          const std::vector<FuerzaVertical>& reacciones) {
  double V = 0, Vabs = 0, R = 0, Mcx = Mx, Mcy = My, Mrx = 0, Mry = 0, extension = 0;
  for (const FuerzaVertical& c : cargas) {
    V += c.F, Vabs += std::fabs(c.F);
    Mcx += c.F * c.x, Mcy += c.F * c.y;
    extension = std::max({extension, std::fabs(c.x), std::fabs(c.y)});
  }
  for (const FuerzaVertical& r : reacciones) {
    R += r.F;
    Mrx += r.F * r.x, Mry += r.F * r.y;
    extension = std::max({extension, std::fabs(r.x), std::fabs(r.y)});
  }
  const auto cifra = [](double x) { return std::isfinite(x) ? FormatoDec2Punto(x) : "no number"; };
  if (!std::isfinite(R + Mrx + Mry)) return std::string("reactions that are no number");
  if (std::fabs(R - V) > kCotaEquilibrioHolgura * Vabs + 1e-9)
    return "reactions " + cifra(R) + " t against loads " + cifra(V) + " t";
  const double tolerancia =
      kCotaEquilibrioHolgura * (Vabs * extension + std::fabs(Mx) + std::fabs(My)) + 1e-9;
  if (std::fabs(Mrx - Mcx) > tolerancia)
    return "moment of the reactions (F·x) " + cifra(Mrx) + " t·m against the loads' " + cifra(Mcx) +
           " t·m";
  if (std::fabs(Mry - Mcy) > tolerancia)
    return "moment of the reactions (F·y) " + cifra(Mry) + " t·m against the loads' " + cifra(Mcy) +
           " t·m";
  return std::nullopt;
}

std::vector<double> ReaccionesGrupoRigido(const std::vector<FuerzaVertical>& pilotes, double V,
                                          double Mx, double My) {
  const double n = static_cast<double>(pilotes.size());
  if (pilotes.empty()) return {};
  double xc = 0, yc = 0;
  for (const FuerzaVertical& p : pilotes) xc += p.x / n, yc += p.y / n;
  double Ixx = 0, Iyy = 0;
  for (const FuerzaVertical& p : pilotes)
    Ixx += (p.x - xc) * (p.x - xc), Iyy += (p.y - yc) * (p.y - yc);
  // About the group's centroid: the load at the origin adds its offset's
  // couple.
  const double mx = Mx - V * xc, my = My - V * yc;
  std::vector<double> r;
  for (const FuerzaVertical& p : pilotes)
    r.push_back(V / n + (Ixx > 0 ? mx * (p.x - xc) / Ixx : 0.0) +
                (Iyy > 0 ? my * (p.y - yc) / Iyy : 0.0));
  return r;
}

namespace {
// The contact's two ends (from x = 0).
struct Contacto {
  double ini, fin;
};
Contacto ContactoDe(const LeyPlanaCota& l) {
  const double e = l.xr - l.L / 2;
  if (std::fabs(e) <= l.L / 6) return {0, l.L};
  const double Lc = 3 * (l.L / 2 - std::fabs(e));
  return e < 0 ? Contacto{0, Lc} : Contacto{l.L - Lc, l.L};
}
// Simpson's rule is exact for the pressure (linear) and its moment
// (quadratic) over a stretch with no kink.
template <class F>
double Simpson(F f, double a, double b) {
  if (!(b > a)) return 0;
  return (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
}
}  // namespace

double LeyPlanaCota::Presion(double x) const {
  if (!(V > 0) || !(L > 0) || !(std::fabs(xr - L / 2) < L / 2)) return 0;
  const double e = xr - L / 2;
  if (std::fabs(e) <= L / 6) return x < 0 || x > L ? 0 : V / L + 12 * V * e / (L * L * L) * (x - L / 2);
  const Contacto c = ContactoDe(*this);
  const double Lc = c.fin - c.ini, pico = 2 * V / Lc;
  if (x < c.ini || x > c.fin) return 0;
  return e < 0 ? pico * (c.fin - x) / Lc : pico * (x - c.ini) / Lc;
}

double LeyPlanaCota::Resultante(double t) const {
  const Contacto c = ContactoDe(*this);
  const auto p = [this](double u) { return Presion(u); };
  const double a = std::clamp(c.ini, 0.0, std::max(0.0, t)), b = std::clamp(c.fin, 0.0, std::max(0.0, t));
  return Simpson(p, a, b);
}

double LeyPlanaCota::Momento(double t) const {
  const Contacto c = ContactoDe(*this);
  const auto m = [this, t](double u) { return Presion(u) * (t - u); };
  const double a = std::clamp(c.ini, 0.0, std::max(0.0, t)), b = std::clamp(c.fin, 0.0, std::max(0.0, t));
  return Simpson(m, a, b);
}

double TiranteMinimoCota(const LeyPlanaCota& ley, double eje, double pilar, double d) {
  return std::max(0.0, ley.Momento(eje) - pilar / 4 * ley.Resultante(eje)) / (0.85 * d);
}

double MomentoUltimoMaximoCota(double b, double h, double r, double As, double As_comp,
                               double fyk, double fck) {
  const double d = h - r;
  if (!(b > 0) || !(d > 0) || !(As > 0) || !(fck > 0)) return 0;
  const double fyd = (EsB400S(fyk) ? 40000.0 : 50000.0) / 1.15, fc = fck / 1.5;
  const double T = As * fyd, Cs_max = std::max(0.0, As_comp) * std::min(fyd, kCotaEqFyc);
  // The compression's depth below the face, least with the block r deep
  // and the compressed bars taking the rest (the bars' share Cs minimises
  // (T - Cs)^2 / (2 fc b) + Cs r).
  const double Cs = std::clamp(T - r * fc * b, 0.0, std::min(T, Cs_max));
  const double Cc = T - Cs;
  return T * d - (Cc * Cc / (2 * fc * b) + Cs * r);
}

double MomentoUltimoMinimoCota(double b, double h, double r, double As, double fyk, double fck,
                               bool control_reducido) {
  const double d = h - r;
  if (!(b > 0) || !(d > 0) || !(As > 0) || !(fck > 0)) return 0;
  const double fyd = (EsB400S(fyk) ? 40000.0 : 50000.0) / 1.15 * (control_reducido ? 0.75 : 1.0);
  const double fc = control_reducido ? std::min(1000.0, fck / 1.5) : fck / 1.5;
  const double q = 0.85 * fc * b, ylim = 0.8 * d / (fyd / (0.0035 * kCotaEqEs) + 1);
  const double Nc = std::min(As * fyd, q * ylim);
  return Nc * (d - Nc / (2 * q));
}

double MomentoBloqueLimiteCota(double b, double d, double d_prima, double T, double As_comp,
                               double fyd, double fc) {
  if (!(b > 0) || !(d > 0) || !(T > 0) || !(fc > 0) || !(fyd > 0)) return 0;
  // Above the bars' 2.0e7: a deeper limit block, so the most-moment errs
  // generous.
  constexpr double kEs = 2.1e7;  // t/m2
  const double q = fc * b, ylim = 0.8 * d / (fyd / (0.0035 * kEs) + 1);
  const double C = d_prima < ylim / 0.8 && d_prima < d
                       ? std::max(0.0, As_comp) * std::min(fyd, kCotaEqFyc)
                       : 0.0;
  const double bajo = std::max(0.0, T - C), alto = std::min(T, q * ylim);
  if (bajo > alto) return alto * (d - alto / (2 * q)) + C * (d - d_prima);
  // The moment about the tension bars, N_c (d - N_c/2q) + (T - N_c)(d - d'),
  // is greatest where the block reaches the bars, N_c = q d'.
  const double Nc = std::clamp(q * d_prima, bajo, alto);
  return Nc * (d - Nc / (2 * q)) + (T - Nc) * (d - d_prima);
}

}  // namespace zv
