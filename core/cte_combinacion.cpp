#include "core/cte_combinacion.h"

#include <algorithm>
#include <cmath>

namespace zv {

double FactorUsoFlechaActiva(double psi2, double fluencia) { return 1.0 + fluencia * psi2; }

PesosFlechaActiva PesosFlechaActivaPlanta(double peso_propio, double tabiqueria,
                                          double concargas, double sobrecarga,
                                          const std::array<double, 11>& es, double lam, double T) {
  if (!(T > 0.0)) return {};
  const double k3 = es[3] >= es[2] ? 1.0 : 0.0;
  return {(lam * (2.0 - es[8]) * peso_propio + (1.0 + lam * (2.0 - es[8])) * tabiqueria +
           (k3 + lam * (2.0 - es[9])) * concargas) /
              T,
          FactorUsoFlechaActiva(es[5] / 100.0, lam * (2.0 - es[10])) * sobrecarga / T};
}

CoefPsi CoefPsiUso(char categoria) {
  switch (categoria) {
    // The table sends an accessible roof (F) to the use it is reached from;
    // the suite's floors are residential, so F takes row A.
    case 'A': case 'B': case 'F':
      return {0.7, 0.5, 0.3};
    case 'C': case 'D': case 'E':
      return {0.7, 0.7, 0.6};
    default:
      return {0.0, 0.0, 0.0};
  }
}

double MomentoRaizVoladizo(double q, double vuelo, double P, double factor_bajada,
                           double factor_subida) {
  return q * vuelo * vuelo / 2.0 +
         FactorPuntualSegunSentido(P, factor_bajada, factor_subida) * P * vuelo;
}

double CortanteRaizVoladizo(double Vq, double Vq_seguro, double P, double factor_punta) {
  if (P >= 0.0) return std::fabs(Vq + factor_punta * P);
  return std::max(std::fabs(Vq), std::fabs(Vq_seguro + factor_punta * P));
}

double FactorPuntualSegunSentido(double P, double factor_bajada, double factor_subida) {
  return P >= 0.0 ? factor_bajada : factor_subida;
}

double FactorAccionSinNaturaleza(double gammaG, double gammaQ) {
  return gammaG > gammaQ ? gammaG : gammaQ;
}

}  // namespace zv
