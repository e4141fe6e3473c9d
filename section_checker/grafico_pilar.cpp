#include "section_checker/grafico_pilar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "section_checker/calc_secc_flx_pil.h"

namespace zv {

namespace {

// Drawing extent and margins of the graph box (twips).
constexpr double kGrafW = kGrafAncho - 600, kGrafH = kGrafAlto - 600;
constexpr double kGrafIzq = 300, kGrafSup = 200;
// The grid's right edge: a segment that starts there or beyond is not shown.
constexpr double kGrafCorteX = 8190;
// The grid's bottom line: a circle's segment that ends below it (negative μ).
constexpr double kGrafCorteY = 3850;

constexpr double kGrafPi = 3.14159265358979323846;

struct GrafEscala {
  double ampliacion = 1;  // a circle's ordinates are drawn 1.5 times
  double X(double nu) const { return nu / 1.8 * (kGrafW + kGrafIzq) + kGrafIzq; }
  double Y(double mu) const { return (kGrafH + kGrafSup) - ampliacion * mu / 0.6 * kGrafH; }
};

bool GrafFinito(const SegmentoGrafico& s) {
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

// EHE parabola-rectangle simplified to the 0.8·x block, symmetric steel
// at both faces (δ = cover/h): μ of the section that carries ν with ratio ω.
std::vector<SegmentoGrafico> GrafCurvaRectangular(double omega, double delta, double fyd,
                                                  const GrafEscala& e) {
  std::vector<SegmentoGrafico> v;
  // Balanced neutral-axis depth: 0.0035 at the compressed face, the bars' Es.
  const double es_cu = kModuloArmaduras * 0.0035;
  const double k = 0.8 / (1 + fyd / es_cu);
  const double eta_lim = (1 - delta) * k;
  const double c = 1 - 2 * delta;
  const auto plastico = [&](double t) { return t / 2 * (1 - t) + omega * c / 2; };
  const auto lineal = [&](double t) { return (1 - t + omega) * c / 2; };
  // Tension steel below its yield strain: Es·0.0035, and 0.4 of it.
  const auto elastico = [&](double t) {
    const double B = omega / 2 * (1 + es_cu / fyd) - t;
    const double C = 0.4 * es_cu * omega * (1 - delta) / fyd;
    const double eta = (-B + std::sqrt(B * B + 4 * C)) / 2;
    return eta * (1 - eta) / 2 + omega / 4 * c * (1 - es_cu / fyd * (1 - 0.8 * (1 - delta) / eta));
  };
  float nu = 0;
  for (int i = 0; i < kGrafTramosRect; ++i, nu += 0.01f) {
    const double t1 = nu, t2 = static_cast<float>(nu + 0.01f);
    double m1 = 0, m2 = 0;
    if (t1 <= eta_lim - 0.01) {
      m1 = plastico(t1), m2 = plastico(t2);
    } else if (t1 <= 1 + omega) {
      if (2 * lineal(t1) / c + 1 > t1) m1 = elastico(t1), m2 = elastico(t2);
      else m1 = lineal(t1), m2 = lineal(t2);
    } else {
      break;  // the curve has ended
    }
    const SegmentoGrafico s{e.X(t1), e.Y(m1), e.X(t2), e.Y(m2)};
    if (!GrafFinito(s) || s.x1 >= kGrafCorteX) continue;
    v.push_back(s);
  }
  return v;
}

// The circle's boundary by strain compatibility (EHE art. 42.1), the ring
// of the check's bars carrying ω·Ac·fcd, the weaker of its two extreme
// turns (a bar on the axis, or midway between two): μ at ν = r/10, the
// curve ending where ν passes the squash load.
std::vector<SegmentoGrafico> GrafCurvaCircular(double omega, const DatosGraficoPilar& d,
                                               const GrafEscala& e) {
  std::vector<SegmentoGrafico> v;
  const int n = std::max(d.barras_circulo, 1);
  const double Uc = d.fcd * d.Ac;
  const auto mu = [&](int r) -> std::optional<double> {
    std::optional<double> m;
    for (double giro : {0.0, kGrafPi / n}) {
      const auto mg = MomentoUltimoConAxil(
          SeccionCircularBarras(d.D, d.fcd, d.coef_fcd, d.fyd, n, omega * Uc / n,
                                d.D / 2 - d.recub, giro),
          0.1 * r * Uc);
      if (!mg) return std::nullopt;
      m = m ? std::min(*m, *mg) : *mg;
    }
    return *m / (Uc * d.D);
  };
  float nu = 0;
  for (int r = 0; r < kGrafTramosCirc; ++r, nu += 0.1f) {
    const double t2 = static_cast<float>(nu + 0.1f);
    const auto m1 = mu(r), m2 = mu(r + 1);
    if (!m1 || !m2) break;  // the curve has ended
    const SegmentoGrafico s{e.X(nu), e.Y(*m1), e.X(t2), e.Y(*m2)};
    if (!GrafFinito(s) || s.x1 >= kGrafCorteX || s.y2 > kGrafCorteY) continue;
    v.push_back(s);
  }
  return v;
}

// The boundary of the section the check rated, by strain compatibility
// (EHE art. 42.1): μ = Mu(ν·fcd·Ac)/(fcd·b·h²) at ν = 0, 0.01 ... as the
// two-face curves are drawn, ending where ν passes the squash load. The
// load factor is where the ray of the factored pair meets this boundary,
// so the design point times the factor lies on it; the two equal faces of
// ω_s, a layer standing for faces of different steel and no bars between,
// are not that section.
std::vector<SegmentoGrafico> GrafCurvaSeccion(const SeccionInteraccion& s,
                                              const DatosGraficoPilar& d, const GrafEscala& e) {
  std::vector<SegmentoGrafico> v;
  const double Uc = d.fcd * d.Ac, K = d.fcd * d.b * d.h * d.h;
  const auto mu = [&](double nu) -> std::optional<double> {
    const std::optional<double> m = MomentoUltimoConAxil(s, nu * Uc);
    if (!m) return std::nullopt;
    return *m / K;
  };
  float nu = 0;
  for (int i = 0; i < kGrafTramosRect; ++i, nu += 0.01f) {
    const double t1 = nu, t2 = static_cast<float>(nu + 0.01f);
    const auto m1 = mu(t1), m2 = mu(t2);
    if (!m1 || !m2) break;  // the curve has ended
    const SegmentoGrafico g{e.X(t1), e.Y(*m1), e.X(t2), e.Y(*m2)};
    if (!GrafFinito(g) || g.x1 >= kGrafCorteX) continue;
    v.push_back(g);
  }
  return v;
}

}  // namespace

DatosGraficoPilar DatosGraficoSeccFlxPil(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
  DatosGraficoPilar d;
  d.circular = e.circular;
  d.b = r.reducida_al_ancho ? e.h : e.b;
  d.h = r.reducida_al_ancho ? e.b : e.h;
  d.D = e.D;
  d.recub = r.recub;
  d.fcd = r.fcd;
  d.fyd = r.fyd;
  d.Ac = r.Ac;
  d.Nd = e.Nd;
  d.MomentoCalculo = r.MomentoCalculo;
  // Without the rated section: the bending steel over the concrete; a
  // circle's whole ring, without the check's π/2.
  d.omega_s = e.circular ? r.Us / (r.Ac * r.fcd) : r.omega_a;
  d.barras_circulo = e.circulo.n;
  d.coef_fcd = r.coef_fcd;
  if (!e.circular && r.rechazo == 0) d.seccion = SeccionCalificadaSeccFlxPil(e, r);
  return d;
}

std::string TextoNumeroGrafico(double v) { return FormatoLibreUsuario(Redondea(v, 2)); }

GraficoPilar CalculaGraficoPilar(const DatosGraficoPilar& d) {
  GraficoPilar g;
  const double lado = d.circular ? d.D : d.h;
  const bool medidas = d.circular ? d.D > 0 : (d.b > 0 && d.h > 0);
  if (!medidas || !(d.fcd > 0) || !(d.fyd > 0) || !(d.Ac > 0) || !std::isfinite(d.recub) ||
      !std::isfinite(d.Nd) || !std::isfinite(d.MomentoCalculo) || !std::isfinite(d.omega_s) ||
      !std::isfinite(lado))
    return g;
  const double delta = d.recub / lado;
  GrafEscala e;
  if (d.circular) e.ampliacion = 1.5;

  g.nx = 18;
  g.ny = d.circular ? 8 : 12;
  for (int i = 0; i <= g.nx; ++i) {
    const double x = static_cast<double>(i) / g.nx * kGrafW + kGrafIzq;
    g.cuadricula.push_back({x, kGrafSup, x, 3725});
  }
  for (int j = 0; j <= g.ny; ++j) {
    const double y = static_cast<double>(j) / g.ny * kGrafH + kGrafSup;
    g.cuadricula.push_back({kGrafIzq, y, kGrafW + kGrafIzq, y});
  }
  // The ordinates count the true μ in steps of 0.05 for both shapes: a
  // circle's 8 rows reach 0.4 as its curves are drawn 1.5 times.
  for (int j = 0; j <= g.ny; ++j)
    g.ordenadas.push_back({20, static_cast<int>(std::lround(3500 - j * kGrafH / g.ny + 60)),
                           TextoNumeroGrafico(0.05 * j)});
  for (int i = 0; i <= g.nx; ++i)
    g.abscisas.push_back({static_cast<int>(std::lround(i * kGrafW / g.nx + 200)), 3760,
                          TextoNumeroGrafico(0.1 * i)});

  for (int k = 0; k < kGrafCurvas; ++k) {
    const double omega = k < kGrafCurvas - 1 ? 0.1 * k : d.omega_s;
    if (k == kGrafCurvas - 1 && !d.circular && d.seccion)
      g.curvas.push_back(GrafCurvaSeccion(*d.seccion, d, e));
    else
      g.curvas.push_back(d.circular ? GrafCurvaCircular(omega, d, e)
                                    : GrafCurvaRectangular(omega, delta, d.fyd, e));
  }

  const double x_d = d.Nd / (d.fcd * d.Ac);
  const double y_d = d.circular ? d.MomentoCalculo / (d.fcd * d.Ac * d.D)
                                : d.MomentoCalculo / (d.fcd * d.b * d.h * d.h);
  g.punto_x = e.X(x_d);
  g.punto_y = e.Y(y_d);
  g.valido = std::isfinite(g.punto_x) && std::isfinite(g.punto_y);
  return g;
}

}  // namespace zv
