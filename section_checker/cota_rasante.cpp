#include "section_checker/cota_rasante.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"

namespace zv::talmor {

std::optional<double> ResistenciaRasanteCotaEhe08(const EntradaRasante& e) {
  if (e.ehe != 2008 || !(e.fck > 0) || !(e.horm1 > 0) || !(e.beta > 0) || !(e.perimetro > 0) ||
      !(e.fyk > 0) || !(e.tau > 0))
    return std::nullopt;
  // t/m2 to N/mm2 by 100; kN/m2 to N/mm2 by 1000.
  const double f = std::min(e.horm1, e.fck / 100.0);
  const double fctd = 0.21 * std::pow(f, 2.0 / 3.0) / 1.5;
  const double K = 1.30 - 0.30 * f / 25.0;
  const double cohesion = e.beta * K * fctd;
  const double tau_d = e.tau / 1000.0;
  double rho = 0;
  if (e.barras && e.cosido_sep > 0 && e.cosido.n > 0 && e.cosido.diametro > 0) {
    // Bars within one spacing (mm2) over the spacing by the width (mm).
    const double area = e.cosido.n * 3.14159265358979 * e.cosido.diametro * e.cosido.diametro / 4;
    rho = area / (10.0 * e.cosido_sep * 10.0 * e.perimetro);
  }
  if (rho < 0.001) return std::max(K, 0.70) * e.beta * fctd;
  const double fyd = std::min(e.fyk / 1.15, 40000.0) / 100.0;
  const double a = e.angulo * 3.14159265358979 / 180.0;
  const double mu = 0.9;
  const double cosido = rho * fyd * (mu * std::sin(a) + std::cos(a)) + mu * std::max(e.sigma / 1000.0, 0.0);
  const double tau = (tau_d <= 2.5 * cohesion ? cohesion : 0.0) + cosido;
  return std::min(tau, 0.25 * f / 1.5);
}

std::optional<std::string> CotaRasanteEhe08(const EntradaRasante& e, const ResultadoRasante& r) {
  if (!r.calculado) return std::nullopt;
  const std::optional<double> cota = ResistenciaRasanteCotaEhe08(e);
  if (!cota || r.tau_R <= *cota * (1 + 1e-3) + 1e-6) return std::nullopt;
  return "tau_d " + FormatoDec2Punto(e.tau) + " kN/m2, beta " + FormatoDec2Punto(e.beta) +
         ", old concrete " + FormatoDec2Punto(e.horm1) + " N/mm2: interface strength " +
         FormatoDec2Punto(1000.0 * r.tau_R) + " kN/m2 above EHE-08's " +
         FormatoDec2Punto(1000.0 * *cota);
}

}  // namespace zv::talmor
