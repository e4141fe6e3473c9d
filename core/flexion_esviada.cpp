#include "core/flexion_esviada.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ehe_interaccion.h"

namespace zv {

namespace {

constexpr double kEsvPi = 3.14159265358979323846;
constexpr double kEsvNada = 1e30;
// Strips parallel to the neutral axis: the diagram's kinks fall inside
// strips; the error stays far below the results' two decimals.
constexpr int kEsvTiras = 120;
// The surface first on a coarse net of neutral-axis angles and failure
// states, then refined three times around the cell the load's ray meets.
constexpr int kEsvAngulos = 48, kEsvEstados = 36, kEsvAfinado = 10, kEsvPasadas = 3;

struct PuntoEsv {
  double N = 0, Mh = 0, Mb = 0;
};

PuntoEsv Resta(const PuntoEsv& a, const PuntoEsv& b) { return {a.N - b.N, a.Mh - b.Mh, a.Mb - b.Mb}; }
PuntoEsv Vectorial(const PuntoEsv& a, const PuntoEsv& b) {
  return {a.Mh * b.Mb - a.Mb * b.Mh, a.Mb * b.N - a.N * b.Mb, a.N * b.Mh - a.Mh * b.N};
}
double Escalar(const PuntoEsv& a, const PuntoEsv& b) { return a.N * b.N + a.Mh * b.Mh + a.Mb * b.Mb; }

// The chord of the rectangle on the line s = x·c + y·sn (the points at
// that distance along the compressed direction), as an interval of the
// coordinate v along the line (x = s·c - v·sn, y = s·sn + v·c).
bool CuerdaEsv(double s, double c, double sn, double b, double h, double& v1, double& v2) {
  v1 = -kEsvNada, v2 = kEsvNada;
  const auto corta = [&](double a, double beta, double lim) {
    if (std::fabs(beta) < 1e-12) return std::fabs(a) <= lim;
    double p = (-lim - a) / beta, q = (lim - a) / beta;
    if (p > q) std::swap(p, q);
    v1 = std::max(v1, p), v2 = std::min(v2, q);
    return v1 < v2;
  };
  return corta(s * c, -sn, b / 2.0) && corta(s * sn, c, h / 2.0) && v1 < v2;
}

// The forces of the failure state t (0 pure tension .. 3 pure compression,
// the pivots of EHE art. 42.1 as DeformacionPivote runs them) with the
// neutral axis normal to the direction at angle theta, which it compresses.
PuntoEsv EsfuerzosEsv(const SeccionEsviada& s, double theta, double t) {
  const double c = std::cos(theta), sn = std::sin(theta);
  const double R = s.b / 2.0 * std::fabs(c) + s.h / 2.0 * std::fabs(sn), H = 2.0 * R;
  double d = H;
  if (!s.barras.empty()) {
    double smin = kEsvNada;
    for (const BarraEsviada& bar : s.barras) smin = std::min(smin, bar.x * c + bar.y * sn);
    if (R - smin > 0.0) d = R - smin;
  }
  double sup = 0, inf = 0;
  DeformacionPivote(t, H, d, sup, inf);
  const auto eps = [&](double z) { return inf + (sup - inf) * (z + R) / H; };
  PuntoEsv p;
  const double fc = s.alfa * s.fcd, dz = H / kEsvTiras;
  for (int k = 0; k < kEsvTiras; ++k) {
    const double z = -R + (k + 0.5) * dz;
    const double sigma = TensionParabolaRectangulo(eps(z), fc);
    if (sigma <= 0.0) continue;
    double v1, v2;
    if (!CuerdaEsv(z, c, sn, s.b, s.h, v1, v2)) continue;
    const double F = sigma * (v2 - v1) * dz, vc = (v1 + v2) / 2.0;
    p.N += F;
    p.Mb += F * (z * c - vc * sn);
    p.Mh += F * (z * sn + vc * c);
  }
  for (const BarraEsviada& bar : s.barras) {
    const double F =
        bar.capacidad * std::clamp(kModuloArmaduras * eps(bar.x * c + bar.y * sn) / s.fyd,
                                   -1.0, 1.0);
    p.N += F;
    p.Mh += F * bar.y;
    p.Mb += F * bar.x;
  }
  return p;
}

// Where the ray from the origin along `L` meets the triangle a, b, c: its
// factor, or nothing.
std::optional<double> CorteEsv(const PuntoEsv& L, const PuntoEsv& a, const PuntoEsv& b,
                               const PuntoEsv& c) {
  const PuntoEsv e1 = Resta(b, a), e2 = Resta(c, a);
  const PuntoEsv p = Vectorial(L, e2);
  const double det = Escalar(e1, p);
  const double escala = std::sqrt(Escalar(e1, e1) * Escalar(e2, e2) * Escalar(L, L));
  if (!(std::fabs(det) > 1e-13 * escala)) return std::nullopt;
  const PuntoEsv o = {-a.N, -a.Mh, -a.Mb};
  const double u = Escalar(o, p) / det;
  constexpr double kTol = 1e-9;
  if (u < -kTol || u > 1.0 + kTol) return std::nullopt;
  const PuntoEsv q = Vectorial(o, e1);
  const double v = Escalar(L, q) / det;
  if (v < -kTol || u + v > 1.0 + kTol) return std::nullopt;
  const double g = Escalar(e2, q) / det;
  if (!(g > 0.0)) return std::nullopt;
  return g;
}

struct CorteMalla {
  double g = kEsvNada;
  double theta0 = 0, theta1 = 0, t0 = 0, t1 = 0;  // the cell met
  bool hay = false;
};

// The net of na x ne cells over [theta0, theta1] x [t0, t1], two triangles
// a cell, met by the ray along L: the nearest meeting. The surface is
// convex, so its net lies within it and the factor found is never above
// the surface's own.
CorteMalla MallaEsv(const SeccionEsviada& s, const PuntoEsv& L, double theta0, double theta1,
                    int na, double t0, double t1, int ne) {
  std::vector<PuntoEsv> red(static_cast<std::size_t>((na + 1) * (ne + 1)));
  const auto en = [&](int i, int j) -> PuntoEsv& {
    return red[static_cast<std::size_t>(i * (ne + 1) + j)];
  };
  for (int i = 0; i <= na; ++i)
    for (int j = 0; j <= ne; ++j)
      en(i, j) = EsfuerzosEsv(s, theta0 + (theta1 - theta0) * i / na, t0 + (t1 - t0) * j / ne);
  CorteMalla m;
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < ne; ++j) {
      const PuntoEsv &a = en(i, j), &b = en(i + 1, j), &c = en(i + 1, j + 1), &d = en(i, j + 1);
      for (const auto& g : {CorteEsv(L, a, b, c), CorteEsv(L, a, c, d)})
        if (g && *g < m.g) {
          m.g = *g, m.hay = true;
          m.theta0 = theta0 + (theta1 - theta0) * i / na;
          m.theta1 = theta0 + (theta1 - theta0) * (i + 1) / na;
          m.t0 = t0 + (t1 - t0) * j / ne;
          m.t1 = t0 + (t1 - t0) * (j + 1) / ne;
        }
    }
  return m;
}

// Places n bars of total `total` evenly from -a to +a along one axis, both
// ends included (one bar: at the middle); `fija` the other coordinate.
void BarrasEsvDeCara(std::vector<BarraEsviada>& v, double total, int n, double a, double fija,
                     bool a_lo_largo_de_x) {
  if (!(total > 0.0) || n <= 0) return;
  for (int k = 0; k < n; ++k) {
    const double p = n == 1 ? 0.0 : -a + 2.0 * a * k / (n - 1);
    v.push_back(a_lo_largo_de_x ? BarraEsviada{p, fija, total / n}
                                : BarraEsviada{fija, p, total / n});
  }
}

// n bars evenly between the corners at ±a, the corners excluded.
void BarrasEsvEntreEsquinas(std::vector<BarraEsviada>& v, double total, int n, double a,
                            double fija, bool a_lo_largo_de_x) {
  if (!(total > 0.0) || n <= 0) return;
  for (int k = 1; k <= n; ++k) {
    const double p = -a + 2.0 * a * k / (n + 1);
    v.push_back(a_lo_largo_de_x ? BarraEsviada{p, fija, total / n}
                                : BarraEsviada{fija, p, total / n});
  }
}

}  // namespace

double FactorCargaEsviada(const SeccionEsviada& s, double N, double Mh, double Mb) {
  if (!(N * N + Mh * Mh + Mb * Mb > 0.0)) return kEsvNada;
  if (!(s.b > 0.0) || !(s.h > 0.0) || !(s.fcd > 0.0) || !(s.fyd > 0.0)) return kEsvNada;
  const PuntoEsv L = {N, Mh, Mb};
  CorteMalla m = MallaEsv(s, L, 0.0, 2.0 * kEsvPi, kEsvAngulos, 0.0, 3.0, kEsvEstados);
  if (!m.hay) return 0.0;
  for (int k = 0; k < kEsvPasadas; ++k) {
    // The cell met and its neighbours, finer.
    const double da = m.theta1 - m.theta0, de = m.t1 - m.t0;
    const CorteMalla fina =
        MallaEsv(s, L, m.theta0 - da, m.theta1 + da, kEsvAfinado, std::max(0.0, m.t0 - de),
                 std::min(3.0, m.t1 + de), kEsvAfinado);
    if (!fina.hay) break;
    m = fina;
  }
  return m.g;
}

SeccionEsviada SeccionEsviadaPilar(const ArmadoEsviada& a, double fcd, double alfa, double fyd) {
  SeccionEsviada s;
  s.b = a.b, s.h = a.h, s.fcd = fcd, s.alfa = alfa, s.fyd = fyd;
  auto& v = s.barras;
  const auto& g = a.grupos;
  // Corners' places: each face at its own cover, spread across b from the
  // corners' cover.
  const double ax = a.b / 2.0 - a.recub, ay = a.h / 2.0 - a.recub;
  // A group of unknown count (a column given by its capacities) stands
  // where it bends least, at its face's middle, beyond the corner bars every
  // main face holds (EHE art. 54): the section the one-direction rating
  // takes (CapaParPilar), so the two ratings agree, and never more than the
  // section is sure to have.
  const auto cara = [&](const CapaFlexion& c, int n, double y) {
    if (n > 0) return BarrasEsvDeCara(v, c.capacidad, n, ax, y, true);
    const double esquina = EsquinaLateral(c.capacidad, n, a.esquina);
    BarrasEsvDeCara(v, 2.0 * esquina, 2, ax, y, true);
    BarrasEsvDeCara(v, c.capacidad - 2.0 * esquina, 1, ax, y, true);
  };
  cara(g[0], a.n1, a.h / 2.0 - g[0].recub);
  cara(g[1], a.n2, -(a.h / 2.0 - g[1].recub));
  const auto entre = [](int n) { return n > 0 ? n : 1; };
  for (const double lado : {1.0, -1.0}) {
    BarrasEsvEntreEsquinas(v, g[2].capacidad, entre(a.n_laterales), ay,
                           lado * (a.b / 2.0 - g[2].recub), false);
    BarrasEsvEntreEsquinas(v, g[3].capacidad, entre(a.n_adicionales), ax,
                           lado * (a.h / 2.0 - g[3].recub), true);
  }
  return s;
}

double FactorCargaParesEsviada(const SeccionEsviada& s, double N, const MomentoDireccion& h_dir,
                               const MomentoDireccion& b_dir) {
  // The moments' signs are not known: a section whose faces 1 and 2
  // differ is weaker one way round (the bars are symmetric across b).
  bool simetrica = true;
  {
    std::vector<std::pair<double, double>> arriba, abajo;
    for (const BarraEsviada& b : s.barras) {
      if (b.y > 0.0) arriba.emplace_back(b.y, b.capacidad);
      if (b.y < 0.0) abajo.emplace_back(-b.y, b.capacidad);
    }
    std::sort(arriba.begin(), arriba.end());
    std::sort(abajo.begin(), abajo.end());
    simetrica = arriba == abajo;
  }
  double g = kEsvNada;
  const std::pair<double, double> pares[2] = {{h_dir.con_minima, b_dir.mantenido},
                                              {h_dir.mantenido, b_dir.con_minima}};
  for (const auto& [Mh, Mb] : pares) {
    // A pair of one moment bends one plane: the reduction rates it alone.
    if (Mh == 0.0 || Mb == 0.0) continue;
    g = std::min(g, FactorCargaEsviada(s, N, std::fabs(Mh), std::fabs(Mb)));
    if (!simetrica) g = std::min(g, FactorCargaEsviada(s, N, -std::fabs(Mh), std::fabs(Mb)));
  }
  return g;
}

}  // namespace zv
