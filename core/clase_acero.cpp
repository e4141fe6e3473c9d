#include "core/clase_acero.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/validacion.h"

namespace zv {

namespace {

// Width-to-thickness limits of classes 1, 2 and 3, in multiples of epsilon.
constexpr std::array<float, 3> kAlmaCompresion = {33, 38, 42};
constexpr std::array<float, 3> kAlmaFlexion = {72, 83, 124};
constexpr std::array<float, 3> kAla = {9, 10, 14};

// First class whose limit the ratio stays strictly below; 4 past them all.
int ClaseDe(float esbeltez, const std::array<float, 3>& limites, float eps) {
  for (int i = 0; i < 3; ++i)
    if (esbeltez < limites[static_cast<size_t>(i)] * eps) return i + 1;
  return 4;
}

std::optional<int> ClaseSeccion(const std::string& familia, float fy, float h, float b, float tw,
                                float tf, float r, const std::array<float, 3>& limites_alma,
                                const std::string& fuente) {
  if (familia == "otro") return std::nullopt;
  int salientes;
  if (familia == "UPN") {
    salientes = 1;
  } else if (familia == "IPN" || familia == "IPE" || familia == "HEA" || familia == "HEB" ||
             familia == "HEM") {
    salientes = 2;
  } else {
    UI().MsgBox("Sección no soportada", Botones::Ok, Icono::Ninguno, {});
    return std::nullopt;
  }
  ExigePositivo(fy, fuente);
  ExigePositivo(tw, fuente);
  ExigePositivo(tf, fuente);
  const float eps = std::sqrt(23500.0f / fy);
  // The web's flat width between the root fillets (DB SE-A table 5.3,
  // c = h - 2 tf - 2 r): the fillets are no plate that buckles, and h - 2 tf
  // put IPE 300 and IPE 400 of S 275 in class 4 in compression.
  const float cw = (h - 2 * tf - 2 * r) / tw;
  const float cf = ((b - tw) / static_cast<float>(salientes) - r) / tf;
  return std::max(ClaseDe(cw, limites_alma, eps), ClaseDe(cf, kAla, eps));
}

}  // namespace

std::optional<int> ClaseSeccionAxil(const std::string& familia, float fy, float h, float b,
                                    float tw, float tf, float r) {
  return ClaseSeccion(familia, fy, h, b, tw, tf, r, kAlmaCompresion, "ClaseSeccionAxil");
}

std::optional<int> ClaseSeccionFlexion(const std::string& familia, float fy, float h, float b,
                                       float tw, float tf, float r) {
  return ClaseSeccion(familia, fy, h, b, tw, tf, r, kAlmaFlexion, "ClaseSeccionFlexion");
}

float CoefPandeo(float lambda, float E, float fy, const std::string& curva) {
  const std::string fuente = "CoefPandeo";
  struct Curva {
    const char* nombre;
    float alfa;  // imperfection factor
  };
  static constexpr Curva kCurvas[] = {
      {"a0", 0.13f}, {"a", 0.21f}, {"b", 0.34f}, {"c", 0.49f}, {"d", 0.76f}};
  const Curva* c = std::find_if(std::begin(kCurvas), std::end(kCurvas),
                                [&](const Curva& k) { return curva == k.nombre; });
  if (c == std::end(kCurvas)) throw AppError(err::InvalidProperty, Msg(1632), fuente);
  const float alfa = c->alfa;
  ExigePositivo(E, fuente);
  ExigePositivo(fy, fuente);
  ExigeNoNegativo(lambda, fuente);
  // Relative slenderness sqrt(A fy / Ncr) = lambda / (pi sqrt(E / fy)), with
  // the characteristic fy (DB SE-A 6.3.2.1), not the design strength.
  const float rel = static_cast<float>(lambda / (3.14159265358979 * std::sqrt(double(E) / fy)));
  // A slenderness beyond what a float holds buckles at no load: the limit of
  // chi (about 1 / rel^2), not the NaN of inf - inf.
  if (!std::isfinite(rel)) return 0.0f;
  const double phi = 0.5 * (1.0 + alfa * (rel - 0.2) + double(rel) * rel);
  const double chi = 1.0 / (phi + std::sqrt(phi * phi - double(rel) * rel));
  return static_cast<float>(std::min(chi, 1.0));
}

SeccionDobleT PropiedadesDobleT(double h, double b, double tf, double tw, double r, double Iz) {
  SeccionDobleT s;
  // It of the plates plus the web-flange junctions with their fillets
  // (the junction term 2 alpha1 D1^4 of the rolled-section tables); without
  // it an IPE's It falls a fifth short and Mcr with it.
  const double hw = h - 2.0 * tf;
  s.It = 2.0 / 3.0 * b * tf * tf * tf + hw * tw * tw * tw / 3.0 - 0.42 * std::pow(tf, 4);
  if (r > 0.0) {
    const double a1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                      0.0725 * tw * tw / (tf * tf);
    const double D1 = ((tf + r) * (tf + r) + tw * (r + tw / 4.0)) / (2.0 * r + tf);
    s.It += 2.0 * a1 * std::pow(D1, 4);
  }
  s.Iw = Iz * (h - tf) * (h - tf) / 4.0;
  // Plastic modulus: flanges, web and the four fillets (each of area
  // (1 - pi/4) r2 with its centroid 0.2234 r from the flange).
  s.Wpl = b * tf * (h - tf) + tw * hw * hw / 4.0 +
          4.0 * (1.0 - 3.14159265358979 / 4.0) * r * r * (h / 2.0 - tf - 0.2234 * r);
  // About the weak axis the same fillets stand beside the web.
  s.Wplz = tf * b * b / 2.0 + hw * tw * tw / 4.0 +
           4.0 * (1.0 - 3.14159265358979 / 4.0) * r * r * (tw / 2.0 + 0.2234 * r);
  return s;
}

double ModuloFlexionClase(int clase, double Wel, double Wpl) {
  return clase == 1 || clase == 2 ? Wpl : Wel;
}

double DivisorMomentoContinuidad(bool analisis_plastico, bool otro_extremo_continuo) {
  if (analisis_plastico) return otro_extremo_continuo ? 16.0 : 11.65;
  return otro_extremo_continuo ? 10.0 : 8.0;
}

double MomentoElasticoConCortante(double W, double Wweb, double fyd, double V, double Vpl) {
  if (!(Vpl > 0.0) || !(std::fabs(V) > 0.5 * Vpl)) return W * fyd;
  const double rho = std::min(1.0, std::pow(2.0 * std::fabs(V) / Vpl - 1.0, 2));
  return (W - rho * Wweb) * fyd;
}

double ModuloAlma(int n, double h, double tf, double tw, bool plastico) {
  const double hw = h - 2.0 * tf;
  return n * tw * (plastico ? hw * hw / 4.0 : hw * hw * hw / (6.0 * h));
}

double MomentoCriticoLateral(double L, double E, double G, double Iz, double It, double Iw,
                             double C1) {
  const double pi = 3.14159265358979;
  return C1 * pi / L * std::sqrt(E * Iz * G * It) *
         std::sqrt(1.0 + pi * pi * E * Iw / (L * L * G * It));
}

double CoefPandeoLateral(double esbeltez_rel, double h, double b) {
  if (!(esbeltez_rel > 0.2)) return 1.0;
  // A section with no lateral or torsional stiffness (Mcr 0) has none left.
  if (std::isinf(esbeltez_rel)) return 0.0;
  const double alfa = h / b <= 2.0 ? 0.21 : 0.34;
  const double phi = 0.5 * (1.0 + alfa * (esbeltez_rel - 0.2) + esbeltez_rel * esbeltez_rel);
  const double chi = 1.0 / (phi + std::sqrt(phi * phi - esbeltez_rel * esbeltez_rel));
  return std::min(chi, 1.0);
}

PandeoLateral PandeoLateralDobleT(double h, double b, double tf, double tw, double r, double Iz,
                                  double L, double C1, double W, double fy, double E) {
  PandeoLateral p;
  const SeccionDobleT s = PropiedadesDobleT(h, b, tf, tw, r, Iz);
  // G = E / (2 (1 + 0.3)): 81000 against 210000 N/mm2 (DB SE-A 4.2).
  p.Mcr = MomentoCriticoLateral(L, E, E / 2.6, Iz / 1e8, s.It / 1e8, s.Iw / 1e12, C1);
  p.esbeltez_rel = std::sqrt(W * fy / p.Mcr);
  p.chi = CoefPandeoLateral(p.esbeltez_rel, h, b);
  return p;
}

namespace {

// Stations over the span where its largest moments are looked for: a point
// load's peak between two stations is missed by at most the law's change
// over L/400, which lowers Mmax and so C1 (the safe side).
constexpr int kEstacionesLateral = 400;

}  // namespace

double FactorC1Diagrama(const std::function<double(double)>& M, double L) {
  double Mmax = 0.0;
  for (int i = 0; i <= kEstacionesLateral; ++i)
    Mmax = std::max(Mmax, std::fabs(M(i * L / kEstacionesLateral)));
  if (!(Mmax > 0.0)) return 1.0;
  const double M2 = M(0.25 * L), M3 = M(0.5 * L), M4 = M(0.75 * L);
  const double A1 =
      (Mmax * Mmax + 5.0 * M2 * M2 + 10.0 * M3 * M3 + 5.0 * M4 * M4) / (21.0 * Mmax * Mmax);
  // A quarter-point moment above the sampled Mmax (a peak between stations)
  // would take A1 past 1 and C1 below it: the uniform moment bounds it, as
  // it does a law that is not a number somewhere (never a NaN C1, which
  // would read as no buckling).
  return !(A1 < 1.0) ? 1.0 : 1.0 / std::sqrt(A1);
}

std::vector<TramoLateral> TramosFlectorNegativo(const std::function<double(double)>& M, double L,
                                                double ML, double MR) {
  TramoLateral t;
  t.Md = std::max({ML, MR, 0.0});
  for (int i = 0; i <= kEstacionesLateral; ++i)
    t.Md = std::max(t.Md, -M(i * L / kEstacionesLateral));
  if (!(t.Md > 0.0) || !(L > 0.0)) return {};
  t.longitud = L;
  t.C1 = FactorC1Diagrama(M, L);
  return {t};
}

}  // namespace zv
