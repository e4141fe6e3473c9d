/*
 * Bounds a frame's support forces by superposing influences. InfluenciaMinimaApoyosPortico runs
 * Portico once with only the favourable permanent load, then once per floor and span with that
 * span's variable load alone, keeping only the parts that worsen each end. CotaInfluenciaApoyos
 * then holds a window's figures to those bounds, with a tolerance. MomentosTresMomentos solves the
 * three-moment equation for a continuous beam's support moments.
 */
#include "core/cota_portico.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"

namespace zv {

CotaInfluenciaPortico InfluenciaMinimaApoyosPortico(const EntradaPortico& p, double gammaG,
                                                    double gammaQ, double parte_perm,
                                                    double voladizo_favorable,
                                                    double puntual_favorable) {
  CotaInfluenciaPortico c;
  const size_t np = static_cast<size_t>(std::max(p.Nplan + p.Nsot, 0));
  // Spans 1..nv are loaded one at a time: five when lista_tramos is 0, otherwise 4 - lista_tramos.
  const int nv = p.lista_tramos == 0 ? 5 : 4 - p.lista_tramos;
  const double g = parte_perm, s = 1 - parte_perm;
  // The storey's factor is taken from slot 1 of its row, or 1.0 where p has no row r.
  const auto nivel = [&](size_t r) { return r < p.factor_viga.size() ? p.factor_viga[r][1] : 1.0; };
  // A copy of p whose load factors are all emptied across np rows, so that each run carries only
  // the loads set after it.
  const auto vacia = [&] {
    EntradaPortico e = p;
    e.factor_viga.assign(np, {});
    e.factor_puntual.assign(np, {});
    e.factor_puntual_vano.assign(np, 0.0);
    return e;
  };
  EntradaPortico base = vacia();
  for (size_t r = 0; r < np; ++r) {
    for (size_t j = 1; j <= 5; ++j) base.factor_viga[r][j] = nivel(r) * gammaG * g;
    // Slots 0 and 6 take the favourable cantilever factor rather than gammaG.
    base.factor_viga[r][0] = base.factor_viga[r][6] = nivel(r) * voladizo_favorable * g;
    base.factor_puntual[r] = {puntual_favorable, puntual_favorable};
    base.factor_puntual_vano[r] = nivel(r) * gammaG * g;
  }
  const ResultadoPortico b = Portico(base);
  if (b.error != 0) {
    c.error = b.error;
    return c;
  }
  double MI = b.MomIzq, MD = b.MomDer;
  std::array<double, 2> VI{b.CorIzq, b.CorIzq}, VD{b.CorDer, b.CorDer};  // up, down
  // Shears are summed separately by sign from the same base, so the larger of the upward and
  // downward totals bounds the end whichever way it acts.
  for (size_t r = 0; r < np; ++r)
    for (int j = 1; j <= nv; ++j) {
      EntradaPortico e = vacia();
      e.factor_viga[r][static_cast<size_t>(j)] = nivel(r) * gammaQ * s;
      const ResultadoPortico u = Portico(e);
      // An error in any run aborts with its code and no bound.
      if (u.error != 0) {
        c.error = u.error;
        return c;
      }
      MI += std::min(0.0, double{u.MomIzq});
      MD += std::min(0.0, double{u.MomDer});
      VI[0] += std::max(0.0, double{u.CorIzq}), VI[1] += std::min(0.0, double{u.CorIzq});
      VD[0] += std::max(0.0, double{u.CorDer}), VD[1] += std::min(0.0, double{u.CorDer});
    }
  c.MomIzq = MI, c.MomDer = MD;
  c.CorIzq = std::max(std::fabs(VI[0]), std::fabs(VI[1]));
  c.CorDer = std::max(std::fabs(VD[0]), std::fabs(VD[1]));
  return c;
}

std::optional<std::string> CotaInfluenciaApoyos(const CotaInfluenciaPortico& cota, double MomIzq,
                                                double MomDer, double CorIzq, double CorDer) {
  // A bound that could not be computed breaches nothing.
  if (cota.error != 0) return std::nullopt;
  // The frame gives single-precision figures.
  const auto menor = [](double ventana, double sano) {
    // With sano 10, a figure breaches below 10·0.998 − 0.005 = 9.975.
    return std::fabs(ventana) < std::fabs(sano) * (1 - 2e-3) - 5e-3;
  };
  const auto texto = [](const char* que, double v, double s) {
    return std::string(que) + " " + FormatoDec2Punto(v) + " below its influence's " +
           FormatoDec2Punto(s);
  };
  // Only hogging is compared, and the window's sagging counts as 0. A positive window moment
  // therefore breaches against any bound clearly below zero.
  if (cota.MomIzq < 0 && menor(std::min(MomIzq, 0.0), cota.MomIzq))
    return texto("left support's hogging", MomIzq, cota.MomIzq);
  if (cota.MomDer < 0 && menor(std::min(MomDer, 0.0), cota.MomDer))
    return texto("right support's hogging", MomDer, cota.MomDer);
  if (menor(CorIzq, cota.CorIzq)) return texto("left end's shear", CorIzq, cota.CorIzq);
  if (menor(CorDer, cota.CorDer)) return texto("right end's shear", CorDer, cota.CorDer);
  return std::nullopt;
}

std::array<double, 2> MomentosTresMomentos(const std::vector<double>& luces,
                                           const std::vector<double>& w, int vano, double M_izq,
                                           double M_der) {
  // Unknowns: the interior supports' moments M_1 .. M_{n-1}; M_0 and M_n
  // the cantilevers' roots. M_{i-1} L_i + 2 M_i (L_i + L_{i+1}) + M_{i+1}
  // L_{i+1} = -(w_i L_i^3 + w_{i+1} L_{i+1}^3)/4, solved by elimination of
  // the tridiagonal system.
  const size_t n = luces.size();
  std::vector<double> M(n + 1, 0.0);
  M[0] = M_izq, M[n] = M_der;
  if (n >= 2) {
    const size_t k = n - 1;
    std::vector<double> a(k), d(k), cc(k), rhs(k);
    for (size_t i = 1; i <= k; ++i) {
      const double L1 = luces[i - 1], L2 = luces[i];
      a[i - 1] = L1, d[i - 1] = 2 * (L1 + L2), cc[i - 1] = L2;
      rhs[i - 1] = -(w[i - 1] * L1 * L1 * L1 + w[i] * L2 * L2 * L2) / 4;
    }
    // The known end moments are moved to the right-hand side.
    rhs[0] -= a[0] * M[0];
    rhs[k - 1] -= cc[k - 1] * M[n];
    // Forward elimination for the tridiagonal system, with the superdiagonal unchanged.
    for (size_t i = 1; i < k; ++i) {
      const double f = a[i] / d[i - 1];
      d[i] -= f * cc[i - 1];
      rhs[i] -= f * rhs[i - 1];
    }
    M[k] = rhs[k - 1] / d[k - 1];
    // Two spans of 4 under w = 1 with free ends give d = 16 and rhs = −32, so M_1 = −2.
    for (size_t i = k - 1; i >= 1; --i) M[i] = (rhs[i - 1] - cc[i - 1] * M[i + 1]) / d[i - 1];
  }
  // The span is clamped to 1..n, and the moments returned are those at its two ends.
  const size_t v = static_cast<size_t>(std::clamp(vano, 1, static_cast<int>(n)));
  return {M[v - 1], M[v]};
}

}  // namespace zv
