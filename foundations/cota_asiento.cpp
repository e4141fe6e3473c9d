#include "foundations/cota_asiento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeros.h"

namespace zv::asiento {

namespace {

// The vertical stress under the centre of a 2b × 2l rectangle loaded with
// q, at depth z below it: four corners of Newmark's quarter, by the ratios
// m = b/z and n = l/z.
double TensionBajoElCentro(double q, double b, double l, double z) {
  if (!(z > 0)) return q;
  const double m = b / z, n = l / z, m2 = m * m, n2 = n * n, r = std::sqrt(m2 + n2 + 1);
  const double esquina = (m * n / r * (m2 + n2 + 2) / ((m2 + 1) * (n2 + 1)) +
                          std::atan(m * n / r)) /
                         (2 * std::numbers::pi);
  return 4 * q * esquina;
}

// The stress integrated from depth z1 to z2 below the footing (kN/m), by
// Simpson's rule on steps no longer than a twentieth of the short half
// side: the integrand is smooth and falls monotonically.
double TensionIntegrada(double q, double b, double l, double z1, double z2) {
  if (!(z2 > z1)) return 0;
  const double paso = std::min(b, l) / 20;
  const double tramos = std::clamp(std::ceil((z2 - z1) / paso), 2.0, 200000.0);
  const int n = 2 * static_cast<int>(std::ceil(tramos / 2));
  const double h = (z2 - z1) / n;
  double suma = TensionBajoElCentro(q, b, l, z1) + TensionBajoElCentro(q, b, l, z2);
  for (int i = 1; i < n; ++i) suma += (i % 2 ? 4 : 2) * TensionBajoElCentro(q, b, l, z1 + i * h);
  return suma * h / 3;
}

// The effective overburden at depth z below the ground surface (kN/m2):
// each stratum's weight above z, at its unit weight less that of water
// (10 kN/m3) below the water table.
double Sobrecarga(const EntradaAsiento& e, double z) {
  double techo = 0, sigma = 0;
  for (int j = 0; j < e.estratos && j < kEstratosAsiento && techo < z; ++j) {
    const EstratoAsiento& p = e.e[static_cast<size_t>(j)];
    const double fondo = std::min(techo + p.espesor, z);
    const double agua = e.freatico ? std::min(std::max(e.nivel_freatico, techo), fondo) : fondo;
    sigma += p.gamma * (agua - techo) + (p.gamma - 10) * (fondo - agua);
    techo += p.espesor;
  }
  return sigma;
}

// The influence depth of the code's criterion, below the ground surface:
// the shallowest depth at which the stress the footing adds under its
// centre (the load acting at the foundation level D) is less than a tenth
// of the effective overburden there; the strata's bottom H where it never
// is. Found on steps of 1 cm and then halved down to a micron, not on the
// routine's 0.1 m grid.
double ProfundidadCriterio(const EntradaAsiento& e, double q, double hb, double hl, double H) {
  const auto cumple = [&](double z) {
    return TensionBajoElCentro(q, hb, hl, z - e.D) < Sobrecarga(e, z) / 10;
  };
  if (cumple(e.D)) return e.D;
  const double paso = 0.01;
  for (double arriba = e.D; arriba < H;) {
    double abajo = std::min(arriba + paso, H);
    if (cumple(abajo)) {
      while (abajo - arriba > 1e-6) {
        const double medio = (arriba + abajo) / 2;
        (cumple(medio) ? abajo : arriba) = medio;
      }
      return abajo;
    }
    arriba = abajo;
  }
  return H;
}

bool FueraDeCinco(double x, double cota) { return std::fabs(x - cota) > 0.005 * std::fabs(cota) + 1e-9; }

}  // namespace

std::optional<std::string> CotaAsiento(const EntradaAsiento& e, const ResultadoAsiento& r) {
  if (!(e.N > 0)) return std::nullopt;
  // The load bears centred on the plan that its eccentricities leave,
  // each side less twice the eccentricity along it.
  const double a = e.A - 2 * std::fabs(e.Mx) / e.N, b = e.B0 - 2 * std::fabs(e.My) / e.N;
  if (!(a > 0) || !(b > 0)) return std::nullopt;
  const double q = e.N / (a * b);
  if (FueraDeCinco(r.q, q))
    return "pressure " + FormatoDec2Punto(r.q) + " kN/m2 against N/(A'B') = " + FormatoDec2Punto(e.N) +
           "/(" + FormatoDec2Punto(a) + " x " + FormatoDec2Punto(b) + ") = " + FormatoDec2Punto(q);
  // The blow-count method is an empirical fit, not an elastic one: it has
  // no half-space to be held against.
  if (e.tipo == kGranularFino) return std::nullopt;

  // With no lateral strain (nu = 0) a layer's settlement is its vertical
  // stress integrated over its thickness, divided by its modulus. Its
  // Poisson's ratio takes a share back near the footing and may add one
  // far below it, where the footing acts as a point load whose axis
  // settles by (1 + nu)(3 - 2 nu)/3 times the nu = 0 figure: so a layer's
  // share lies between (1 - nu - 2 nu^2) and (1 + nu)(3 - 2 nu)/3 times its
  // integrated stress over E. The upper sum runs down to the strata's
  // bottom (the influence depth can only cut it), the lower one only to
  // the criterion's depth, which the routine's lies at or below.
  const double hb = b / 2, hl = a / 2;
  double H = 0;
  bool sobrecarga_crece = true;
  for (int j = 0; j < e.estratos && j < kEstratosAsiento; ++j) {
    H += e.e[static_cast<size_t>(j)].espesor;
    sobrecarga_crece = sobrecarga_crece && e.e[static_cast<size_t>(j)].gamma >= 10;
  }
  // The routine searches on a 0.1 m grid from D, so its depth is the first
  // grid point past the criterion's: never above it, and, while the added
  // stress falls and the overburden grows with depth (no stratum lighter
  // than water), no more than one step below it.
  const double zc = ProfundidadCriterio(e, q, hb, hl, H);
  if (r.zI < zc - 1e-4)
    return "influence depth " + FormatoDec2Punto(r.zI) + " m above the criterion's " +
           FormatoDec2Punto(zc) + " m (added stress a tenth of the overburden)";
  if (sobrecarga_crece && r.zI > std::min(zc + 0.1, H) + 1e-4)
    return "influence depth " + FormatoDec2Punto(r.zI) + " m more than a 0.1 m step below the "
           "criterion's " + FormatoDec2Punto(zc) + " m";
  double arriba = 0, abajo = 0, techo = 0;
  for (int j = 0; j < e.estratos && j < kEstratosAsiento; ++j) {
    const EstratoAsiento& p = e.e[static_cast<size_t>(j)];
    const double fondo = techo + p.espesor;
    const double z1 = std::max(techo, e.D) - e.D, z2 = fondo - e.D;
    techo = fondo;
    if (!(z2 > z1)) continue;
    // A layer the window would refuse lies below its influence depth:
    // the upper sum ends above it.
    if (!(p.E > 0) || !(p.nu >= 0) || !(p.nu <= 0.5)) break;
    const double nu = p.nu;
    arriba += (1 + nu) * (3 - 2 * nu) / 3 * TensionIntegrada(q, hb, hl, z1, z2) / p.E;
    abajo += (1 - nu - 2 * nu * nu) * TensionIntegrada(q, hb, hl, z1, std::min(z2, zc - e.D)) / p.E;
  }
  arriba *= 1000;
  abajo *= 1000;
  if (r.s > arriba * 1.005 + 1e-9)
    return "settlement " + FormatoDec2Punto(r.s) + " mm above the integrated stress's " +
           FormatoDec2Punto(arriba) + " mm";
  if (r.s < abajo * 0.995 - 1e-9)
    return "settlement " + FormatoDec2Punto(r.s) + " mm below the integrated stress's " +
           FormatoDec2Punto(abajo) + " mm down to the criterion's influence depth " +
           FormatoDec2Punto(zc) + " m";
  return std::nullopt;
}

}  // namespace zv::asiento
