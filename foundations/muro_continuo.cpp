#include "foundations/muro_continuo.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/app_error.h"

namespace zv::muro_sotano {

namespace {

constexpr const char* kFuenteMuroContinuo = "Calc_MuroSot";

float SngContinuo(double v) { return SimpleMuro(v, kFuenteMuroContinuo); }

}  // namespace

float MomentoIsostatico(const CargaVano& v) {
  const double L2 = static_cast<double>(v.L) * v.L;
  return SngContinuo(L2 * (static_cast<double>(v.p_bajo) - v.p_alto) / (9.0 * std::sqrt(3.0)) +
             L2 * v.p_alto / 8.0);
}

float TerminoCargaApoyo(const CargaVano& abajo, const CargaVano& arriba) {
  const double Lb3 = std::pow(static_cast<double>(abajo.L), 3);
  const double La3 = std::pow(static_cast<double>(arriba.L), 3);
  const double tb = static_cast<double>(abajo.p_bajo) - abajo.p_alto;
  const double ta = static_cast<double>(arriba.p_bajo) - arriba.p_alto;
  return SngContinuo(-(Lb3 * (7.0 * tb / 60.0 + abajo.p_alto / 4.0) +
               La3 * (arriba.p_alto / 4.0 + 2.0 * ta / 15.0)));
}

float MomentoVoladizo(float hc, float p_top, float p_root) {
  const double h2 = static_cast<double>(hc) * hc;
  return SngContinuo(h2 * p_top / 2.0 + h2 * (static_cast<double>(p_root) - p_top) / 6.0);
}

ApoyosMuro MomentosApoyo(const VectorMuro& L, int n, float Mbase, const VectorMuro& rhs,
                         float Mcant) {
  ApoyosMuro r;
  if (n <= 1) {
    // 0 - x, not -x: no moment is a negative zero, which would list as "-0,00".
    r.M[0] = 0.0f - Mbase;
    r.M[1] = 0.0f - Mcant;
    return r;
  }
  MatrizMuro A = MatrizTresMomentos(L, n);
  VectorMuro B{};
  B[0] = 0.0f - Mbase;
  for (int s = 1; s < n; ++s) B[s] = rhs[s];
  if (n < 4) {
    B[n] = 0.0f - Mcant;
  } else {
    // Support 5 is no unknown: its moment -Mcant moves to the right-hand
    // side of support 4's equation, L(4) x(5).
    B[3] = SngContinuo(static_cast<double>(B[3]) + static_cast<double>(L[3]) * Mcant);
    r.M[4] = 0.0f - Mcant;
  }
  VectorMuro X{};
  r.estado = GaussGen(4, A, B, X);
  for (int s = 0; s < 4; ++s) r.M[s] = X[s] + 0.0f;
  return r;
}

ExtremosVano MomentosVano(const CargaVano& v, float M_bajo, float M_alto) {
  ExtremosVano r;
  const double L = v.L, pb = v.p_bajo, dp = static_cast<double>(v.p_alto) - v.p_bajo;
  const double Mb = M_bajo, Ma = M_alto;
  if (!(L > 0)) return r;
  const double V = (Ma - Mb) / L + pb * L / 2 + dp * L / 6;
  const auto M = [&](double z) { return Mb + V * z - pb * z * z / 2 - dp * z * z * z / (6 * L); };
  // Shear V − pb z − dp z²/(2L) = 0 within the span.
  double raices[2];
  int n = 0;
  const double a = -dp / (2 * L), b = -pb, c = V;
  if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c) + 1)) {
    if (b != 0) raices[n++] = -c / b;
  } else {
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
      const double s = std::sqrt(disc);
      // The stable pair of roots.
      const double qq = -0.5 * (b + std::copysign(s, b));
      if (qq != 0) {
        raices[n++] = qq / a;
        raices[n++] = c / qq;
      } else {
        raices[n++] = 0;
      }
    }
  }
  double maximo = std::max({Mb, Ma, 0.0});
  const double extremo_menor = std::min(Mb, Ma);
  double minimo = 0;
  for (int i = 0; i < n; ++i) {
    const double z = raices[i];
    if (!(z > 0 && z < L)) continue;
    const double m = M(z);
    maximo = std::max(maximo, m);
    if (m < extremo_menor && m < minimo) minimo = m;
  }
  r.maximo = SngContinuo(maximo);
  r.minimo = SngContinuo(minimo);
  return r;
}

double OrdenadaDiagrama(const std::vector<std::pair<double, double>>& diagrama, double z) {
  if (diagrama.empty()) return 0.0;
  if (z <= diagrama.front().first) return diagrama.front().second;
  for (std::size_t i = 1; i < diagrama.size(); ++i) {
    const auto& [z0, p0] = diagrama[i - 1];
    const auto& [z1, p1] = diagrama[i];
    if (z <= z1) return z1 > z0 ? p0 + (p1 - p0) * (z - z0) / (z1 - z0) : p1;
  }
  return diagrama.back().second;
}

CargaVanoQuebrada CargaDeDiagrama(const VectorMuro& L, int k,
                                  const std::vector<std::pair<double, double>>& diagrama,
                                  double factor) {
  CargaVanoQuebrada v;
  double H = 0;
  for (int j = 0; j < 4; ++j) H += L[j];
  double fondo = H;  // depth of span k's lower support
  for (int j = 0; j < k; ++j) fondo -= L[j];
  v.L = L[k];
  const double techo = fondo - v.L;
  v.x.push_back(0.0);
  // The corners within the span, from its lower support up.
  for (auto it = diagrama.rbegin(); it != diagrama.rend(); ++it)
    if (it->first > techo && it->first < fondo) v.x.push_back(fondo - it->first);
  v.x.push_back(v.L);
  for (const double x : v.x) v.p.push_back(factor * OrdenadaDiagrama(diagrama, fondo - x));
  return v;
}

namespace {

// The simply supported span's shear and moment at each breakpoint.
struct EstaticaQuebrada {
  std::vector<double> V, M;
};

EstaticaQuebrada Estatica(const CargaVanoQuebrada& v) {
  EstaticaQuebrada e;
  const std::size_t n = v.x.size();
  // R at the lower support: the load's moment about the upper one over L.
  double momento_alto = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const double l = v.x[i] - v.x[i - 1], a = v.L - v.x[i];
    // The piece's load and its moment about its upper end: l (p0 + p1)/2
    // and l² (p0/3 + p1/6); then moved by a.
    momento_alto += l * l * (v.p[i - 1] / 3.0 + v.p[i] / 6.0) + a * l * (v.p[i - 1] + v.p[i]) / 2.0;
  }
  double V = v.L > 0 ? momento_alto / v.L : 0.0, M = 0;
  e.V.push_back(V);
  e.M.push_back(M);
  for (std::size_t i = 1; i < n; ++i) {
    const double l = v.x[i] - v.x[i - 1], p0 = v.p[i - 1], dp = v.p[i] - p0;
    M += V * l - p0 * l * l / 2.0 - dp * l * l / 6.0;
    V -= (p0 + dp / 2.0) * l;
    e.V.push_back(V);
    e.M.push_back(M);
  }
  return e;
}

}  // namespace

double TerminoVanoQuebrado(const CargaVanoQuebrada& v, bool alto) {
  if (!(v.L > 0) || v.x.size() < 2) return 0.0;
  const EstaticaQuebrada e = Estatica(v);
  // Gauss-Legendre in three points: Ms·x is a quartic on each piece.
  static constexpr double kNodo[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr double kPeso[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double suma = 0;
  for (std::size_t i = 1; i < v.x.size(); ++i) {
    const double x0 = v.x[i - 1], l = v.x[i] - x0, p0 = v.p[i - 1], dp = v.p[i] - p0;
    for (int g = 0; g < 3; ++g) {
      const double s = l * (1.0 + kNodo[g]) / 2.0, x = x0 + s;
      const double Ms = e.M[i - 1] + e.V[i - 1] * s - p0 * s * s / 2.0 - dp * s * s * s / (6.0 * l);
      suma += kPeso[g] * l / 2.0 * Ms * (alto ? x : v.L - x);
    }
  }
  return 6.0 / v.L * suma;
}

ExtremosVano MomentosVanoQuebrado(const CargaVanoQuebrada& v, double M_bajo, double M_alto) {
  ExtremosVano r;
  if (!(v.L > 0) || v.x.size() < 2) return r;
  const EstaticaQuebrada e = Estatica(v);
  const auto M = [&](std::size_t i) {
    return e.M[i] + M_bajo + (M_alto - M_bajo) * v.x[i] / v.L;
  };
  // Each piece between its own end moments; its extremes are the span's
  // where the shear vanishes (never at a corner, where it is continuous).
  double maximo = std::max({M_bajo, M_alto, 0.0}), minimo = 0;
  const double extremo_menor = std::min(M_bajo, M_alto);
  for (std::size_t i = 1; i < v.x.size(); ++i) {
    const CargaVano pieza{static_cast<float>(v.x[i] - v.x[i - 1]), static_cast<float>(v.p[i - 1]),
                          static_cast<float>(v.p[i])};
    const ExtremosVano x = MomentosVano(pieza, static_cast<float>(M(i - 1)), static_cast<float>(M(i)));
    maximo = std::max(maximo, static_cast<double>(x.maximo));
    if (x.minimo < extremo_menor && x.minimo < minimo) minimo = x.minimo;
  }
  r.maximo = SngContinuo(maximo);
  r.minimo = SngContinuo(minimo);
  return r;
}

double CargaTotalVano(const CargaVanoQuebrada& v) {
  double F = 0;
  for (std::size_t i = 1; i < v.x.size(); ++i) F += (v.x[i] - v.x[i - 1]) * (v.p[i - 1] + v.p[i]) / 2.0;
  return F;
}

}  // namespace zv::muro_sotano
