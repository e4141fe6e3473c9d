#include "core/cota_pilar.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/compresion.h"
#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/numeros.h"

namespace zv {

namespace {

constexpr double kCotaPilarPi = 3.14159265358979323846;
// Compressed steel works at most at 400 N/mm2 (EHE art. 40.3), and the
// bars' modulus is 200 000 N/mm2 (EHE art. 38.4): t/m2, written here and
// not read from the core's constants the check uses, so a wrong core
// figure shows against the bound.
constexpr double kCotaPilarFyc = 40000.0;
constexpr double kCotaPilarEs = 2.0e7;
// Above the sound factor by more than this the window claims a strength
// the section does not have; below it lie the strips of the integration
// and the windows' own rounding.
constexpr double kCotaPilarHolgura = 1.02;
// The squash load is exact in every window: only the integration's strips.
constexpr double kCotaPilarHolguraAxil = 1.005;
constexpr double kCotaPilarNada = 1e30;

double AlfaCota(int ehe) { return ehe == 1998 ? 0.85 : 1.0; }

// n bars of capacity `total` spread evenly between -a and +a, both ends
// included (a face's bars, corner to corner); one bar stands at the centre.
void BarrasDeCara(std::vector<BarraInteraccion>& v, double total, int n, double a) {
  if (total == 0.0) return;
  if (n <= 0) {
    // Not known: half at either end, where they bend most.
    v.push_back({a, total / 2.0});
    v.push_back({-a, total / 2.0});
    return;
  }
  if (n == 1) {
    v.push_back({0.0, total});
    return;
  }
  for (int k = 0; k < n; ++k) v.push_back({-a + 2.0 * a * k / (n - 1), total / n});
}

// n bars between the corners, the corners themselves excluded.
void BarrasEntreEsquinas(std::vector<BarraInteraccion>& v, double total, int n, double a) {
  if (total == 0.0) return;
  if (n <= 0) {
    BarrasDeCara(v, total, 0, a);
    return;
  }
  AnadeBarrasEntreEsquinas(v, total, n, a);
}

// The rectangle bent across `canto` (direction 0: across h; 1: across b).
SeccionInteraccion SeccionCota(const PilarCota& p, int direccion) {
  SeccionInteraccion s;
  s.forma = FormaInteraccion::Rectangulo;
  s.ancho = direccion == 0 ? p.b : p.h;
  s.canto = direccion == 0 ? p.h : p.b;
  s.fcd = p.fcd;
  s.alfa = AlfaCota(p.ehe);
  s.fyd = p.fyd;
  s.fyc = kCotaPilarFyc;
  s.es = kCotaPilarEs;
  // Each group at its own depth from the faces.
  const auto a = [&](int g) {
    return s.canto / 2.0 - (p.recub_grupos[g] > 0.0 ? p.recub_grupos[g] : p.recub);
  };
  auto& v = s.barras;
  if (direccion == 0) {
    // The main faces and their additional bars at the faces; each side
    // face's intermediate bars between the corners.
    v.push_back({a(0), p.cara1});
    v.push_back({-a(1), p.cara2});
    v.push_back({a(3), p.adicional});
    v.push_back({-a(3), p.adicional});
    BarrasEntreEsquinas(v, 2.0 * p.lateral, p.n_lateral, s.canto / 2.0 - p.recub);
  } else {
    // Each main face's bars across it, corner to corner, its additional
    // bars between them; the side faces' bars at the faces.
    BarrasDeCara(v, p.cara1, p.n1, a(0));
    BarrasDeCara(v, p.cara2, p.n2, a(1));
    BarrasEntreEsquinas(v, p.adicional, p.n_adicional, a(3));
    BarrasEntreEsquinas(v, p.adicional, p.n_adicional, a(3));
    v.push_back({a(2), p.lateral});
    v.push_back({-a(2), p.lateral});
  }
  return s;
}

// ---- The rectangle in biaxial bending, a fibre model of its own ----

struct BarraCota2D {
  double x = 0, y = 0, capacidad = 0;
};

// n bars of capacity `total` from -a to +a along one axis, both ends
// included (not known: half at either end, where they bend most); `otro`
// the other coordinate.
void BarrasCota2D(std::vector<BarraCota2D>& v, double total, int n, double a, double otro,
                  bool en_x, bool esquinas) {
  if (!(total > 0.0)) return;
  std::vector<BarraInteraccion> linea;
  if (esquinas)
    BarrasDeCara(linea, total, n, a);
  else
    BarrasEntreEsquinas(linea, total, n, a);
  for (const BarraInteraccion& b : linea)
    v.push_back(en_x ? BarraCota2D{b.y, otro, b.capacidad} : BarraCota2D{otro, b.y, b.capacidad});
}

// x along b, y along h; face 1 at +h/2.
std::vector<BarraCota2D> BarrasCotaRectangulo(const PilarCota& p) {
  const auto r = [&](int g) { return p.recub_grupos[g] > 0.0 ? p.recub_grupos[g] : p.recub; };
  const double ax = p.b / 2.0 - p.recub, ay = p.h / 2.0 - p.recub;
  std::vector<BarraCota2D> v;
  BarrasCota2D(v, p.cara1, p.n1, ax, p.h / 2.0 - r(0), true, true);
  BarrasCota2D(v, p.cara2, p.n2, ax, -(p.h / 2.0 - r(1)), true, true);
  for (const double lado : {1.0, -1.0}) {
    BarrasCota2D(v, p.lateral, p.n_lateral, ay, lado * (p.b / 2.0 - r(2)), false, false);
    BarrasCota2D(v, p.adicional, p.n_adicional, ax, lado * (p.h / 2.0 - r(3)), true, false);
  }
  return v;
}

constexpr int kCotaFibras = 20;  // a side's fibres
constexpr int kCotaAngulos = 48;
constexpr double kCotaTope = 4.5;

struct FuerzasCota2D {
  double N = 0, M1 = 0, M2 = 0;
};

// The forces of the failure plane whose neutral axis, normal to the
// direction at angle `theta` (which it compresses), lies at depth c from
// the most compressed corner (negative: above it, the section in tension).
FuerzasCota2D FuerzasPlanoCota(const PilarCota& p, const std::vector<BarraCota2D>& barras,
                               double theta, double c) {
  const double ux = std::cos(theta), uy = std::sin(theta);
  const double R = p.b / 2.0 * std::fabs(ux) + p.h / 2.0 * std::fabs(uy), H = 2.0 * R;
  double d = 0;
  for (const BarraCota2D& b : barras) d = std::max(d, R - (b.x * ux + b.y * uy));
  if (!(d > 0.0)) d = H;
  // The curvature the first strain limit reached allows.
  double k = 1e30;
  if (d > c) k = std::min(k, 0.010 / (d - c));
  if (c > 0.0) k = std::min(k, 0.0035 / c);
  if (c > 3.0 * H / 7.0) k = std::min(k, 0.002 / (c - 3.0 * H / 7.0));
  const auto eps = [&](double x, double y) { return k * (c - (R - (x * ux + y * uy))); };
  FuerzasCota2D f;
  const double fc = AlfaCota(p.ehe) * p.fcd;
  const double dx = p.b / kCotaFibras, dy = p.h / kCotaFibras;
  for (int i = 0; i < kCotaFibras; ++i)
    for (int j = 0; j < kCotaFibras; ++j) {
      const double x = -p.b / 2.0 + (i + 0.5) * dx, y = -p.h / 2.0 + (j + 0.5) * dy;
      const double e = eps(x, y);
      if (!(e > 0.0)) continue;
      const double sigma = e >= 0.002 ? fc : fc * (1.0 - (1.0 - e / 0.002) * (1.0 - e / 0.002));
      const double F = sigma * dx * dy;
      f.N += F, f.M1 += F * y, f.M2 += F * x;
    }
  const double tope = std::min(kCotaPilarFyc, p.fyd) / p.fyd;
  for (const BarraCota2D& b : barras) {
    const double F = b.capacidad * std::clamp(kCotaPilarEs * eps(b.x, b.y) / p.fyd, -1.0, tope);
    f.N += F, f.M1 += F * b.y, f.M2 += F * b.x;
  }
  return f;
}

// Whether (N, M1, M2) lies within the section's failure surface: at the
// axial force N each angle's plane by bisection on its depth, and the point
// within the polygon of their moments.
bool DentroCota(const PilarCota& p, const std::vector<BarraCota2D>& barras, double N, double M1,
                double M2) {
  const double H = p.b + p.h;
  // The depth as an angle: c = H·tan(phi), from pure tension to pure
  // compression.
  constexpr double kLim = 1.5707963;
  std::vector<std::pair<double, double>> contorno;
  for (int a = 0; a < kCotaAngulos; ++a) {
    const double theta = 2.0 * kCotaPilarPi * a / kCotaAngulos;
    double lo = -kLim, hi = kLim;
    if (N < FuerzasPlanoCota(p, barras, theta, H * std::tan(lo)).N ||
        N > FuerzasPlanoCota(p, barras, theta, H * std::tan(hi)).N)
      return false;
    for (int i = 0; i < 40; ++i) {
      const double m = (lo + hi) / 2.0;
      (FuerzasPlanoCota(p, barras, theta, H * std::tan(m)).N < N ? lo : hi) = m;
    }
    const FuerzasCota2D f = FuerzasPlanoCota(p, barras, theta, H * std::tan((lo + hi) / 2.0));
    contorno.emplace_back(f.M1, f.M2);
  }
  // Crossings of a ray from the point along +M1.
  bool dentro = false;
  for (std::size_t i = 0, j = contorno.size() - 1; i < contorno.size(); j = i++) {
    const auto& [xi, yi] = contorno[i];
    const auto& [xj, yj] = contorno[j];
    if ((yi > M2) != (yj > M2) && M1 < xi + (xj - xi) * (M2 - yi) / (yj - yi)) dentro = !dentro;
  }
  return dentro;
}

double CapacidadTotalCota(const PilarCota& p) {
  return p.circular ? p.anillo : p.cara1 + p.cara2 + 2.0 * (p.lateral + p.adicional);
}

// Faces 1 and 2 alike: the section is symmetric about its x axis too.
bool SimetricaCota(const PilarCota& p) {
  return p.cara1 == p.cara2 && p.n1 == p.n2 && p.recub_grupos[0] == p.recub_grupos[1];
}

// Whether the factor g keeps (g·N, ±g·M1, g·M2) within the surface, either
// way round of M1 where faces 1 and 2 differ.
bool DentroEsviadaCota(const PilarCota& p, const std::vector<BarraCota2D>& barras, double g,
                       double M1, double M2) {
  for (const double signo : {1.0, -1.0}) {
    if (!DentroCota(p, barras, g * p.N, g * signo * M1, g * M2)) return false;
    if (SimetricaCota(p)) break;
  }
  return true;
}

bool ValidaEsviadaCota(const PilarCota& p, double M1, double M2) {
  return p.b > 0.0 && p.h > 0.0 && p.fcd > 0.0 && p.fyd > 0.0 &&
         p.N * p.N + M1 * M1 + M2 * M2 > 0.0;
}

// The pairs of two moments a rectangle's window rates.
std::vector<std::pair<double, double>> ParesEsviadaCota(const PilarCota& p) {
  std::vector<std::pair<double, double>> v;
  if (p.circular) return v;
  if (p.M2_mantenido > 0.0 && p.M1 > 0.0) v.emplace_back(p.M1, p.M2_mantenido);
  if (p.M1_mantenido > 0.0 && p.M2 > 0.0) v.emplace_back(p.M1_mantenido, p.M2);
  return v;
}

}  // namespace

double FactorCargaEsviadaCota(const PilarCota& p, double M1, double M2) {
  if (!ValidaEsviadaCota(p, M1, M2)) return kCotaPilarNada;
  const std::vector<BarraCota2D> barras = BarrasCotaRectangulo(p);
  if (DentroEsviadaCota(p, barras, kCotaTope, M1, M2)) return kCotaTope;
  double lo = 0.0, hi = kCotaTope;
  for (int i = 0; i < 14; ++i) {
    const double m = (lo + hi) / 2.0;
    (DentroEsviadaCota(p, barras, m, M1, M2) ? lo : hi) = m;
  }
  return lo;
}

double FactorCargaPilarCota(const PilarCota& p) {
  if (p.circular)
    return FactorCargaCircular(p.b, p.fcd, AlfaCota(p.ehe), p.fyd, p.n_anillo, p.anillo,
                               p.b / 2.0 - p.recub, p.N, p.M1, kCotaPilarFyc,
                               kCotaPilarEs);
  // A direction without moment still bounds the factor by the axial force.
  double g = std::min(FactorCargaInteraccion(SeccionCota(p, 0), p.N, p.M1),
                      FactorCargaInteraccion(SeccionCota(p, 1), p.N, p.M2));
  // Each pair with both its moments, where it has two.
  for (const auto& [M1, M2] : ParesEsviadaCota(p)) g = std::min(g, FactorCargaEsviadaCota(p, M1, M2));
  return g;
}

double FckGradoCota(int indice) { return indice >= 0 && indice <= 8 ? 100.0 * (10 + 5 * indice) : 0.0; }

double FykGradoCota(int indice) { return indice == 0 ? 40000.0 : indice == 1 ? 50000.0 : 0.0; }

void MaterialesCotaPilar(PilarCota& p, const MaterialCota& m, double fyd_grupos) {
  p.fck = m.fck, p.fyk = m.fyk;
  p.fcd = m.fck / m.gamma_c;
  p.fyd = m.fyk / m.gamma_s;
  if (m.control_reducido) {
    p.fcd = std::min(p.fcd, 1000.0);
    p.fyd *= 0.75;
  }
  const double k = fyd_grupos > 0.0 ? p.fyd / fyd_grupos : 0.0;
  for (double* x : {&p.cara1, &p.cara2, &p.lateral, &p.adicional, &p.anillo}) *x *= k;
}

namespace {

double LadoPilarCota(const PilarCota& p, int j) { return p.circular ? p.b : j == 0 ? p.h : p.b; }

double ExcentricidadMinimaPilarCota(const PilarCota& p, int j) {
  return std::max(LadoPilarCota(p, j) / 20.0, 0.02);
}

// beta = (d - d')^2 / (4 is^2) of the bars at their places, each bar's
// lever taken in units of its own side's extreme row (two faces of any
// bars give 1, bars along the sides more): a ring 2.
double BetaPilarCota(const PilarCota& p, int j) {
  if (p.circular) return 2.0;
  const std::vector<BarraCota2D> barras = BarrasCotaRectangulo(p);
  double arriba = 0, abajo = 0;
  for (const BarraCota2D& b : barras) {
    const double y = j == 0 ? b.y : b.x;
    arriba = std::max(arriba, y), abajo = std::max(abajo, -y);
  }
  double total = 0, momento = 0;
  for (const BarraCota2D& b : barras) {
    const double y = j == 0 ? b.y : b.x;
    const double extremo = y > 0.0 ? arriba : abajo;
    const double u = extremo > 0.0 ? y / extremo : 0.0;
    total += b.capacidad, momento += b.capacidad * u * u;
  }
  if (!(total > 0.0) || !(momento > 0.0)) return 1.0;
  return total / momento;
}

}  // namespace

double ExcentricidadAdicionalCota(const PilarCota& p, int j, double Md, double l0) {
  const double N = p.N;
  if (!(N > 0.0) || !(l0 > 0.0) || !(p.fcd > 0.0)) return 0.0;
  const double lado = LadoPilarCota(p, j);
  const double ic = p.circular ? lado / 4.0 : lado / std::sqrt(12.0);
  const double Ac = p.circular ? kCotaPilarPi * lado * lado / 4.0 : p.b * p.h;
  const double e2 = std::max(std::fabs(Md), ExcentricidadMinimaPilarCota(p, j) * N) / N;
  const double nu = N / (Ac * p.fcd);
  // The clause's C by layout: 0.16 where the bars stand along the bending
  // plane as evenly as the side-face class has them (beta 3) or nearer the
  // axis; otherwise its largest, 0.24.
  const double C = !p.circular && BetaPilarCota(p, j) >= 3.0 ? 0.16 : 0.24;
  const double limite =
      p.ehe == 1998 ? 35.0 : std::min(100.0, 35.0 * std::sqrt(C / nu * (1.0 + 0.24 * lado / e2)));
  if (l0 / ic < limite) return 0.0;
  const double eps = p.ehe == 1998 ? 0.0035 : 0.004;
  const double ee = e2;
  return (1.0 + 0.12 * BetaPilarCota(p, j)) * (p.fyd / kCotaPilarEs + eps) * (lado + 20.0 * ee) /
         (lado + 10.0 * ee) * l0 * l0 / (50.0 * ic);
}

void MomentosCotaPilar(PilarCota& p, double Md1, double Md2, double l0) {
  const double N = p.N;
  const auto con_minima = [&](double M, int j) {
    return std::max(std::fabs(M), ExcentricidadMinimaPilarCota(p, j) * std::max(N, 0.0));
  };
  if (p.circular) {
    const double M = std::hypot(Md1, Md2);
    p.M1 = con_minima(M, 0) + N * ExcentricidadAdicionalCota(p, 0, M, l0);
    p.M2 = p.M1_mantenido = p.M2_mantenido = 0;
    return;
  }
  const double ea1 = ExcentricidadAdicionalCota(p, 0, Md1, l0);
  const double ea2 = ExcentricidadAdicionalCota(p, 1, Md2, l0);
  p.M1 = con_minima(Md1, 0) + N * ea1;
  p.M2 = con_minima(Md2, 1) + N * ea2;
  p.M1_mantenido = Md1 == 0.0 ? 0.0 : std::fabs(Md1) + N * ea1;
  p.M2_mantenido = Md2 == 0.0 ? 0.0 : std::fabs(Md2) + N * ea2;
}

std::optional<double> FiguraFactorPilarCota(const PilarCota& p) {
  const double g = FactorCargaPilarCota(p);
  if (!(g < kCotaPilarNada)) return std::nullopt;
  return std::min(g, kCotaTope);
}

double CargaAgotamientoPilar(const PilarCota& p) {
  const double Ac = p.circular ? kCotaPilarPi * p.b * p.b / 4.0 : p.b * p.h;
  const double As = p.fyd > 0.0 ? CapacidadTotalCota(p) / p.fyd : 0.0;
  return Ac * AlfaCota(p.ehe) * p.fcd + As * kCotaPilarFyc;
}

std::optional<std::string> CotaPilar(const PilarCota& p) {
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  const std::string fuerzas = "N " + cifra(p.N) + " t, M1 " + cifra(p.M1) + " t·m" +
                              (p.circular ? std::string() : ", M2 " + cifra(p.M2) + " t·m");
  if (!std::isfinite(p.coef) || !std::isfinite(p.coef_axil))
    return fuerzas + ": the window's factor is no number";
  // The strengths the window works with are the named grade's code
  // figures: a design strength above them claims what the grade does not
  // give, one below is another grade's; either misreads every figure.
  const struct {
    const char* que;
    double ventana, codigo;
  } materiales[] = {{"fck", p.fck_ventana, p.fck},
                    {"fyk", p.fyk_ventana, p.fyk},
                    {"fcd", p.fcd_ventana, p.fcd},
                    {"fyd of the bars", p.fyd_ventana, std::min(p.fyd, kCotaPilarFyc)},
                    {"fyd of the steel", p.fyd_acero_ventana, p.fyd}};
  for (const auto& m : materiales)
    if (m.ventana > 0.0 && m.codigo > 0.0 && std::fabs(m.ventana - m.codigo) > 0.005 * m.codigo)
      return std::string("the window's ") + m.que + " " + cifra(m.ventana) +
             " t/m2 is not the named grade's code figure " + cifra(m.codigo) + " t/m2";
  // A factor shown as beyond 4 claims 4.
  const double coef = std::min(p.coef, 4.0);
  // Each direction alone (the strips of the bending plane), then each
  // pair of two moments at once: the surface asked only whether it holds
  // the window's factor (a run's bound must be cheap), its own factor
  // worked out where it does not.
  double sano = p.circular ? FactorCargaPilarCota(p)
                           : std::min(FactorCargaInteraccion(SeccionCota(p, 0), p.N, p.M1),
                                      FactorCargaInteraccion(SeccionCota(p, 1), p.N, p.M2));
  if (sano < kCotaPilarNada && coef > kCotaPilarHolgura * sano)
    return fuerzas + ": load factor " + cifra(coef) + " above " + cifra(sano) +
           " by strain compatibility with the bars at their places";
  if (coef > 0.0) {
    const std::vector<BarraCota2D> barras = BarrasCotaRectangulo(p);
    for (const auto& [M1, M2] : ParesEsviadaCota(p)) {
      if (!ValidaEsviadaCota(p, M1, M2)) continue;
      if (DentroEsviadaCota(p, barras, coef / kCotaPilarHolgura, M1, M2)) continue;
      sano = FactorCargaEsviadaCota(p, M1, M2);
      return fuerzas + ": load factor " + cifra(coef) + " above " + cifra(sano) +
             " by strain compatibility with both moments of the pair (" + cifra(M1) + ", " +
             cifra(M2) + ") at once, the neutral axis at every angle";
    }
  }
  if (p.N > 0.0) {
    const double Nu = CargaAgotamientoPilar(p);
    for (const double g : {coef, p.coef_axil})
      if (g * p.N > kCotaPilarHolguraAxil * Nu)
        return fuerzas + ": a factor " + cifra(g) + " implies " + cifra(g * p.N) +
               " t, above the squash load " + cifra(Nu) + " t";
  }
  return std::nullopt;
}

std::optional<std::string> CotaCercosPilar(bool cumplen, bool sin_cercos, double diam_cercos,
                                           double sep_cm, double diam_max, double diam_min,
                                           double lado_menor) {
  if (!cumplen) return std::nullopt;
  if (sin_cercos) return std::string("ties pass with no ties");
  const std::string ties = "ties o " + FormatoDec2Punto(diam_cercos) + " every " +
                           FormatoDec2Punto(sep_cm) + " cm pass ";
  // A thousandth of a millimetre and of a centimetre over the limits: the
  // boxes hold their figures to a hundredth.
  if (diam_cercos < diam_max / 4.0 - 1e-3)
    return ties + "below a quarter of the largest bar o " + FormatoDec2Punto(diam_max);
  if (diam_min > 0 && sep_cm > 15.0 * diam_min / 10.0 + 1e-3)
    return ties + "beyond 15 smallest bars o " + FormatoDec2Punto(diam_min);
  const double limite = std::min(100.0 * lado_menor, 30.0);
  if (sep_cm > limite + 1e-3)
    return ties + "beyond the smaller side and 30 cm, " + FormatoDec2Punto(limite) + " cm";
  return std::nullopt;
}

}  // namespace zv
