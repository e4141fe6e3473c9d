#include "foundations/muro_continuo.h"

#include <algorithm>
#include <cmath>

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

}  // namespace zv::muro_sotano
