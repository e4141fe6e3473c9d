#include "foundations/calc_talud.h"

#include <cmath>
#include <limits>

namespace zv::talud {

namespace {

constexpr double kPiTalud = 3.14159265358979;
// The table's cell for a slope stable whatever its cohesion.
constexpr double kEstableSiempre = 200;

}  // namespace

const Tabla& TablaEstabilidad() {
  static const Tabla t{{
      {},
      {0, 25, 20, 16, 12, 6.9, 5.85, 200, 200, 200, 200, 200, 200},
      {0, 15, 15.2, 10, 7.65, 6.1, 5.5, 24, 22, 200, 200, 200, 200},
      {0, 11.5, 9.25, 7.75, 6.6, 5.75, 5.5, 15, 14.3, 40, 200, 200, 200},
      {0, 9.15, 7.65, 6.7, 6.1, 5.6, 5.5, 11.3, 11, 22, 50, 200, 200},
      {0, 8.2, 7, 6.3, 5.85, 5.55, 5.5, 10.3, 10, 16, 30, 70, 200},
      {0, 7.45, 6.55, 6.05, 5.75, 5.55, 5.5, 9.2, 9.05, 13.5, 21, 36, 100},
      {0, 6.9, 6.25, 5.9, 5.7, 5.5, 5.5, 8.4, 8.4, 11.8, 16.5, 25, 45},
      {0, 6.45, 6.05, 5.8, 5.65, 5.5, 5.5, 7.8, 7.8, 10.2, 14, 20, 28},
      {0, 6.1, 5.85, 5.75, 5.6, 5.5, 5.5, 7.35, 7.35, 9.2, 12, 16, 22},
      {0, 5.65, 5.65, 5.65, 5.6, 5.5, 5.5, 6.85, 6.85, 8.4, 10.6, 13.5, 18},
      {0, 5.45, 5.45, 5.45, 5.45, 5.45, 5.45, 6.45, 6.45, 7.75, 9.4, 12, 14.5},
      {0, 5.2, 5.2, 5.2, 5.2, 5.2, 5.2, 6.1, 6.1, 7.2, 8.55, 10.2, 12.5},
      {0, 5, 5, 5, 5, 5, 5, 5.75, 5.75, 6.7, 7.9, 9.15, 10.7},
      {0, 4.8, 4.8, 4.8, 4.8, 4.8, 4.8, 5.45, 5.45, 6.25, 7.2, 8.3, 9.55},
      {0, 4.6, 4.6, 4.6, 4.6, 4.6, 4.6, 5.15, 5.15, 5.8, 6.6, 7.55, 8.55},
      {0, 4.35, 4.35, 4.35, 4.35, 4.35, 4.35, 4.85, 4.85, 5.4, 6.05, 6.8, 7.65},
      {0, 4.1, 4.1, 4.1, 4.1, 4.1, 4.1, 4.55, 4.55, 5, 5.55, 6.15, 6.85},
      {0, 3.85, 3.85, 3.85, 3.85, 3.85, 3.85, 4.2, 4.2, 4.6, 5, 5.55, 6.05},
  }};
  return t;
}

int ColumnaEstabilidad(double phi, double D) {
  // The depth-factor limits compared in single precision, as the chart's
  // bands were read.
  const float d = static_cast<float>(D);
  if (phi < 5) {
    if (d <= 1.0f) return 1;
    if (d <= 1.2f) return 2;
    if (d <= 1.5f) return 3;
    if (d <= 2.0f) return 4;
    if (d <= 4.0f) return 5;
    return 6;
  }
  if (phi < 10) return d <= 1.0f ? 7 : 8;
  if (phi < 15) return 9;
  if (phi < 20) return 10;
  if (phi < 25) return 11;
  return 12;
}

int FilaEstabilidad(double beta) {
  const double r = std::ceil(beta / 5);
  if (!(r >= 1)) return 1;
  return r >= 18 ? 18 : static_cast<int>(r);
}

double InversoEstabilidad(double phi, double beta, double D) {
  const auto& fila = TablaEstabilidad()[static_cast<std::size_t>(FilaEstabilidad(beta))];
  const auto Ns = [&](double angulo) {
    const double N = fila[static_cast<std::size_t>(ColumnaEstabilidad(angulo, D))];
    return N >= kEstableSiempre ? 0.0 : 1 / N;
  };
  if (!(phi > 0)) return Ns(0);
  if (phi >= 25) return Ns(25);
  const double abajo = 5 * std::floor(phi / 5);
  const double t = (phi - abajo) / 5;
  return Ns(abajo) + t * (Ns(abajo + 5) - Ns(abajo));
}

double NumeroEstabilidad(double phi, double beta, double D) {
  const double ns = InversoEstabilidad(phi, beta, D);
  return ns > 0 ? 1 / ns : std::numeric_limits<double>::infinity();
}

ResultadoTalud calc_taludes(const EntradaTalud& e) {
  ResultadoTalud r;
  // The surcharge as an equivalent height of soil: it drives the slide, so
  // it enters the height in F only. Taylor's depth factor is the
  // geometry's, the slope's own height over the hard stratum's depth below
  // its crest: a surcharge must not pick a more favourable column.
  r.He = e.q / e.gamma + e.H;
  r.D = e.estrato ? (e.H + e.Dh) / e.H : 10;
  r.fila = FilaEstabilidad(e.beta);
  r.columna = ColumnaEstabilidad(e.phi, r.D);
  r.N = TablaEstabilidad()[static_cast<std::size_t>(r.fila)][static_cast<std::size_t>(r.columna)];
  if (e.c > 0 && e.phi > 0) {
    // A safety factor divides both strength terms, c/F and tan φ/F: the
    // slope stands when c/(γ·He·F) = Ns(φd) with tan φd = tan φ/F. F·Ns(φd)
    // grows with F (φd falls, Ns rises), so the one root is bracketed by
    // doubling and found by halving.
    const double tanphi = std::tan(e.phi * kPiTalud / 180);
    const double lambda = e.c / (e.gamma * r.He);
    const auto g = [&](double F) {
      const double phid = std::atan(tanphi / F) * 180 / kPiTalud;
      return lambda - F * InversoEstabilidad(phid, e.beta, r.D);
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 200 && g(hi) > 0; ++i) lo = hi, hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
      const double m = (lo + hi) / 2;
      (g(m) > 0 ? lo : hi) = m;
    }
    const double F = (lo + hi) / 2;
    r.phi_d = std::atan(tanphi / F) * 180 / kPiTalud;
    r.N = NumeroEstabilidad(r.phi_d, e.beta, r.D);
    r.F = F / kCoefRequeridoTalud;
  } else if (e.c > 0) {
    r.F = e.c * r.N / (kCoefRequeridoTalud * e.gamma * r.He);
  } else {
    // Without cohesion the critical surface is the infinite slope's plane.
    const double rad = kPiTalud / 180;
    r.F = std::tan(e.phi * rad) / (kCoefRequeridoTalud * std::tan(e.beta * rad));
  }
  r.insuficiente = r.F < 1;
  return r;
}

}  // namespace zv::talud
